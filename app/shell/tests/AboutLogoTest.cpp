// The about window (its system-information button and its hold on the menus)
// and the logo in the middle of the main window.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include "StartUpFixture.h"
#include "frmAbout.h"
#include "frmLogo.h"
#include "frmMaintainUser.h"

namespace {

class AboutLogo : public StartUpFixture {
  protected:
    frmAbout* openAbout() {
        menu->item(QStringLiteral("mnuHelpAbout"))->trigger();
        const auto windows = menu->mdiArea()->subWindowList();
        if (windows.size() != 1) return nullptr;
        return qobject_cast<frmAbout*>(windows.first()->widget());
    }
    bool anyMainMenu() {
        for (const char* m : {"mnuSetting", "mnuPPh", "mnuTools"})
            if (menu->item(QLatin1StringView(m))->isEnabled()) return true;
        return false;
    }
};

TEST_F(AboutLogo, AboutBeforeAnyLoginLeavesTheWorkMenusShutAndGivesProgramBack) {
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    frmAbout* about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral(" ABOUT MyApp"));
    EXPECT_FALSE(menu->item(QStringLiteral("mnuFile"))->isEnabled());
    about->cmdOK()->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(menu->item(QStringLiteral("mnuFile"))->isEnabled());
    EXPECT_FALSE(anyMainMenu());
}

TEST_F(AboutLogo, SystemInformationStartsTheConfiguredProgramOrSaysItIsUnavailable) {
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    frmAbout* about = openAbout();
    ASSERT_NE(about, nullptr);
    const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");

    // None configured, then one that cannot start.
    about->cmdSystem()->click();
    EXPECT_EQ(messages->texts().last(), unavailable);
    EXPECT_EQ(messages->shown().last().title, QStringLiteral("INFORMATION"));
    mv::Settings::open()->setValue(QStringLiteral("Commands/SystemInformation"),
                                   QStringLiteral("\"sys info\" --all"));
    commands->fail = true;
    messages->clear();
    about->cmdSystem()->click();
    EXPECT_EQ(messages->texts(), QStringList{unavailable});

    commands->fail = false;
    commands->started.clear();
    messages->clear();
    about->cmdSystem()->click();
    EXPECT_TRUE(messages->shown().isEmpty());
    ASSERT_EQ(commands->started.size(), 1);
    EXPECT_EQ(commands->started.first(), (QStringList{QStringLiteral("sys info"), QStringLiteral("--all")}));
}

// A window of a fixed size, or one whose minimum exceeds what its layout
// asks, fills its frame: borders of one width all round, no empty bands.
TEST_F(AboutLogo, AWindowFillsItsFrame) {
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    for (QWidget* window :
         {static_cast<QWidget*>(new frmAbout), static_cast<QWidget*>(new frmMaintainUser)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        menu->openChild(window);
        QApplication::processEvents();
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_NE(frame, nullptr);
        const QRect inside = window->geometry();
        const int left = inside.left();
        EXPECT_EQ(frame->width() - 1 - inside.right(), left);
        EXPECT_EQ(frame->height() - 1 - inside.bottom(), left);
        frame->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A fixed-size window taller than the area (the PPh 4(2) return before 2009
// on a 1000-pixel screen) cannot be fitted into it: the area scrolls, so that
// its buttons stay within reach of the mouse.
TEST_F(AboutLogo, AWindowTallerThanTheAreaCanBeScrolledTo) {
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    menu->resize(1000, 600);
    QApplication::processEvents();
    auto* window = new QWidget;
    window->setFixedSize(400, 1200);
    menu->openChild(window, false);
    QApplication::processEvents();
    QScrollBar* bar = menu->mdiArea()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GE(bar->maximum() + menu->mdiArea()->viewport()->height(), 1200);
    qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AboutLogo, TheLogoStaysCentredBehindTheWorkWindows) {
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    for (const QSize size : {QSize(1000, 800), QSize(1400, 900), QSize(400, 300)}) {
        menu->resize(size);
        QApplication::processEvents();
        frmLogo* logo = frmLogo::instance(*menu);
        const QSize area = menu->mdiArea()->viewport()->size();
        EXPECT_EQ(logo->pos(),
                  QPoint((area.width() - logo->width()) / 2, (area.height() - logo->height()) / 2));
        EXPECT_EQ(logo->size(), QSize(530, 344));  // 7950 x 5160 twips
        EXPECT_TRUE(logo->isVisible());
    }
    // Not one of the work windows: it neither counts nor closes with them.
    EXPECT_TRUE(menu->mdiArea()->subWindowList().isEmpty());
}

}  // namespace
