// Either PPh 4(2) return window inside the main window, printed through the
// real dispatcher: what the user typed outlives the preview window and its
// close, and a switch to another child window and back reads the stored
// return again.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "Quillet.h"
#include "WindowFixture4_2.h"
#include "forms/pph4/ReturnWindow4_2.h"
#include "frmMenu.h"
#include "mv/report/PreviewWindow.h"

namespace {

using namespace windows4_2;
using mv::report::PreviewWindow;

// Hosts each return window as a child of a real frmMenu and prints from it. The constructor sends
// report output to preview windows and stores the profile before it builds the menu; the test then
// stores a return, opens its window, types a rate, prints, and finds the preview among the
// application's top-level widgets. Which window is active decides whether the return is read
// again, so activation is forced and pending events are processed at every change of window.
class ReturnWindowInTheMainWindow : public WindowTest {
  protected:
    std::shared_ptr<mv::report::WindowOutput> windows = std::make_shared<mv::report::WindowOutput>();
    std::unique_ptr<frmMenu> menu;

    ReturnWindowInTheMainWindow() {
        Quillet::init();
        mv::report::setOutput(windows);
        // The agent's profile, which the printout reads.
        cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT4, "
                                  "JbtnPjSPT4, NmKuasaSPT4, JbtnKuasaSPT4) VALUES (?, ?, ?, 'Jakarta', "
                                  "'Budi Santoso', 'Direktur', 'Siti Aminah', 'Kuasa')"),
                   {kNpwp, kName, kAddress});
        menu = std::make_unique<frmMenu>();
        menu->resize(1600, 1000);
        EXPECT_TRUE(mv::test::showActive(*menu));
    }
    ~ReturnWindowInTheMainWindow() override {
        // Previews are top-level widgets the menu does not own, so they are deleted by hand while
        // the menu and the output still exist. The list is a copy, which makes deleting during the
        // loop possible.
        for (PreviewWindow* p : previews()) delete p;
        menu.reset();
        mv::report::setOutput(nullptr);
    }
    static QList<PreviewWindow*> previews() {
        QList<PreviewWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(w)) out << p;
        return out;
    }
    // The window as the menu item opens it, in its child window.
    ReturnWindow4_2* openChild(const char* window) {
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        shell().gKdForm = QStringLiteral("F113204");
        menu->openChild(mv::WindowRegistry::create(QString::fromLatin1(window)).release());
        QApplication::processEvents();
        // The windows carry no meta-object of their own: found by name.
        return static_cast<ReturnWindow4_2*>(menu->findChild<QWidget*>(QString::fromLatin1(window)));
    }
    void activate(QWidget* child) {
        // A child's parent must be its QMdiSubWindow; with another parent the cast gives null, and
        // Qt then deactivates the current child window.
        menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
        QApplication::processEvents();
    }
};

TEST_F(ReturnWindowInTheMainWindow, ATypedRateOutlivesThePreviewAndASwitchToAnotherWindowReloads) {
    struct Case {
        const char* window;
        const char* layout;
        int month, year;
    } cases[] = {
        {"frmF113204", "F113204", 10, 2008},
        {"frmF113204_2009", "F113204_2009", 3, 2009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        setPeriod(c.month, c.year);
        createReturn(c.layout, c.month, c.year, {{QStringLiteral("B2a3"), 1000000.0}});
        ReturnWindow4_2* w = openChild(c.window);
        ASSERT_TRUE(w);
        QLineEdit* rate = fld(w, 16);  // line 2a
        const QString storedRate = rate->text();
        const double stored = w->returnObject()->record().value(QStringLiteral("B2a4")).toDouble();
        // The reload at the end can only be told from the typed value if the stored rate is not
        // already 12.
        ASSERT_NE(stored, 12);
        type(rate, QStringLiteral("12"));
        ASSERT_EQ(rate->text(), QStringLiteral("12,00"));

        auto* print = mv::test::child<QPushButton>(w, "cmdcetak");
        ASSERT_TRUE(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        const QList<PreviewWindow*> open = previews();
        ASSERT_EQ(open.size(), 1);
        QPointer<PreviewWindow> preview = open.first();
        ASSERT_TRUE(mv::test::showActive(*preview));
        QApplication::processEvents();
        preview->close();
        // Delivers pending deleteLater calls at once, so the QPointer turns null here if closing
        // the preview deletes it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(preview);
        ASSERT_TRUE(mv::test::showActive(*menu));
        QApplication::processEvents();
        EXPECT_EQ(menu->mdiArea()->activeSubWindow(), w->parentWidget());
        EXPECT_EQ(rate->text(), QStringLiteral("12,00"));
        // The box alone would not show that the record behind it was reloaded, so the cell is
        // checked as well.
        EXPECT_DOUBLE_EQ(w->returnObject()->record().value(QStringLiteral("B2a4")).toDouble(), 12);

        // Another child window, then this one again: the stored return.
        QPointer<QWidget> other = menu->openChild(new QWidget, false);
        activate(other);
        activate(w);
        EXPECT_EQ(rate->text(), storedRate);
        EXPECT_DOUBLE_EQ(w->returnObject()->record().value(QStringLiteral("B2a4")).toDouble(), stored);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();

        // Each layout starts with no child window left from the one before.
        menu->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

}  // namespace
