/*
 * Puts work windows on the screen and sizes them, with or without the main menu window. A window
 * made by its code through the registry passes as an owned pointer to showWorkWindow, which gives
 * it to the menu's MDI area or, when there is no menu, shows it as a window of its own. Each call
 * asks frmMenu::instance() afresh, so nothing is held here between calls. The other helpers wrap a
 * page in a scroll area, place a dialog over the menu, fit the width to the caption and choose
 * between preview and print.
 */
#include "forms/common/WorkWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include "frmMenu.h"
#include "mv/ChildPlacement.h"
#include "mv/MessageService.h"
#include "mv/WindowRegistry.h"

namespace {

// A scroll area that asks for its page's whole size, where the toolkit's
// own caps its wish at a few dozen lines; its least height is a few lines,
// its least width the page's own.
class PageScroll : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return around(widget() ? widget()->sizeHint() : QSize()); }
    QSize minimumSizeHint() const override {
        const QSize page = widget() ? widget()->minimumSizeHint() : QSize();
        // With a font 16 pixels high the least height stops at 96, so a tall page can shrink and
        // scroll.
        return around(QSize(page.width(), std::min(page.height(), 6 * fontMetrics().height())));
    }

  private:
    QSize around(const QSize& page) const {
        // The vertical bar's width is counted even while the bar is hidden, so its coming does not
        // narrow the page.
        return page + QSize(verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 2 * frameWidth());
    }
};

}  // namespace

QWidget* scrolledPage(QBoxLayout* outer, QWidget* window) {
    auto* scroll = new PageScroll(window);
    scroll->setObjectName(QStringLiteral("scrollPage"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    scroll->setWidget(page);
    outer->addWidget(scroll, 1);
    return page;
}

QWidget* openWorkWindow(const QString& code) {
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(code, nullptr);
    if (!w) return nullptr;
    return showWorkWindow(std::move(w));
}

QWidget* bringWorkWindow(const QString& code) {
    // A window already open is found by its object name, which must equal the code.
    if (frmMenu* menu = frmMenu::instance())
        for (QMdiSubWindow* sub : menu->mdiArea()->subWindowList())
            if (QWidget* open = sub->widget(); open && open->objectName() == code) {
                menu->mdiArea()->setActiveSubWindow(sub);
                return open;
            }
    return openWorkWindow(code);
}

QWidget* showWorkWindow(std::unique_ptr<QWidget> w) {
    if (frmMenu* menu = frmMenu::instance()) return menu->openChild(w.release());
    QWidget* window = w.release();
    // Nothing owns the released window here, so it has to delete itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void placeOverMainWindow(QWidget* dialog) {
    frmMenu* menu = frmMenu::instance();
    if (!menu) return;
    const QRect main = menu->frameGeometry();
    dialog->move(main.topLeft() + mv::childPosition(main.size(), dialog->frameGeometry().size()));
}

void widenForCaption(QWidget* window) {
    // The room the frame's buttons and borders take beside the caption, as
    // the style lays out the title bar of a child window.
    QStyleOptionTitleBar bar;
    bar.initFrom(window);
    // The 1000 is only a trial width: a label of 880 in it means 120 for buttons and borders.
    bar.rect = QRect(0, 0, 1000, 30);
    bar.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    bar.subControls = QStyle::SC_All;
    QStyle* style = window->style();
    const int label =
        style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, window).width();
    const int frame = 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    int need =
        QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + (bar.rect.width() - label) - frame + 8;
    const QSize hint = window->sizeHint();
    need = std::max(need, hint.width());
    // The screen's limit comes last, so it wins over both caption and size hint.
    if (const QScreen* screen = window->screen()) need = std::min(need, screen->availableGeometry().width());
    window->resize(need, hint.height());
}

std::function<void(const mv::PrintRequest&)> askPreviewOrPrint() {
    const bool preview =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?"),
                   mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) == mv::Answer::Yes;
    std::shared_ptr<mv::ReportDispatcher> out =
        mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    // An empty function is returned, which the caller must test before calling.
    if (!out) return {};
    return [out, preview](const mv::PrintRequest& r) {
        if (preview)
            out->pCetakSPT(r);
        else
            out->pCetakSPTLNG(r);
    };
}
