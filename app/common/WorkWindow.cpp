#include "WorkWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include "mv/ChildPlacement.h"
#include "mv/MessageService.h"
#include "mv/WindowRegistry.h"

namespace {

// A scroll area that asks for its page's whole size, where the toolkit's
// own caps its wish at a few dozen lines; its least height is a few lines,
// its least width the page's own.
class PageScroll : public QScrollArea {
  public:
    explicit PageScroll(QWidget* parent) : QScrollArea(parent) {
        // The page follows the focus, however it moves (Tab, Enter along a
        // window's walk, a check that keeps or sends it): the box the user
        // types into is in sight.
        following_ =
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }
    // The page's boxes go after this area's own part, and the focus one of
    // them gives up is told still: the page follows it no more.
    ~PageScroll() override { disconnect(following_); }
    QSize sizeHint() const override { return around(widget() ? widget()->sizeHint() : QSize()); }
    QSize minimumSizeHint() const override {
        const QSize page = widget() ? widget()->minimumSizeHint() : QSize();
        return around(QSize(page.width(), std::min(page.height(), 6 * fontMetrics().height())));
    }

  protected:
    // The page's least width grows as its texts are filled in: the window is
    // told, so that it grows with it and the page keeps its whole width.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

  private:
    void follow(QWidget* focus) {
        if (!focus || !widget() || !widget()->isAncestorOf(focus)) return;
        // A control larger than the view (a list that fills its tab) and
        // already in sight stays where it is: the page would otherwise slide
        // it away from under the pointer that is clicking into it, and the
        // click would land on another line or on nothing.
        const QRect view = viewport()->rect();
        const QRect at(focus->mapTo(viewport(), QPoint(0, 0)), focus->size());
        if ((at.height() > view.height() || at.width() > view.width()) && at.intersects(view)) return;
        ensureWidgetVisible(focus);
    }
    QSize around(const QSize& page) const {
        return page + QSize(verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 2 * frameWidth());
    }

    QMetaObject::Connection following_;
};

const QString kPageName = QStringLiteral("scrollPage");

WorkArea& installed() {
    static WorkArea area;
    return area;
}

// The page that scrolls inside `window`, put into `outer` at `index`.
QWidget* scrolledPageAt(QBoxLayout* outer, QWidget* window, int index) {
    auto* scroll = new PageScroll(window);
    scroll->setObjectName(kPageName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    scroll->setWidget(page);
    outer->insertWidget(index, scroll, 1);
    return page;
}

// Whether a row of a window's layout holds a button, however deep.
bool holdsButton(QLayoutItem* item) {
    if (QWidget* w = item->widget()) return qobject_cast<QPushButton*>(w) || w->findChild<QPushButton*>();
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (holdsButton(l->itemAt(i))) return true;
    return false;
}

}  // namespace

void installWorkArea(WorkArea area) {
    installed() = std::move(area);
}

QWidget* scrolledPage(QBoxLayout* outer, QWidget* window) {
    return scrolledPageAt(outer, window, outer->count());
}

void showPageTop(QWidget* window) {
    if (auto* page = window->findChild<QScrollArea*>(kPageName)) page->verticalScrollBar()->setValue(0);
}

bool scrollAboveCommands(QWidget* window, int height) {
    auto* outer = qobject_cast<QBoxLayout*>(window->layout());
    if (!outer || outer->direction() != QBoxLayout::TopToBottom) return false;
    if (window->findChild<QScrollArea*>(kPageName)) return false;
    const int least = window->minimumSizeHint().expandedTo(window->minimumSize()).height();
    if (least <= height) return false;
    int commands = outer->count();
    while (commands > 0 && !holdsButton(outer->itemAt(commands - 1))) --commands;
    if (--commands <= 0) return false;
    // The page is in the window before anything moves into it: what moves
    // keeps its place in the window's focus chain, so Tab still walks the
    // content before the commands.
    QWidget* page = scrolledPageAt(outer, window, 0);
    auto* content = new QVBoxLayout(page);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(outer->spacing());
    for (int i = 0; i < commands; ++i) {
        const int stretch = outer->stretch(1);
        QLayoutItem* item = outer->takeAt(1);
        if (QWidget* w = item->widget()) {
            const Qt::Alignment alignment = item->alignment();
            delete item;
            content->addWidget(w, stretch, alignment);
        } else if (QLayout* l = item->layout()) {
            l->setParent(nullptr);
            content->addLayout(l, stretch);
        } else {
            content->addItem(item);
            content->setStretch(content->count() - 1, stretch);
        }
    }
    // A window of a fixed size keeps its width, widened by the page's scroll
    // bar, and takes the height it is given.
    if (window->minimumHeight() == window->maximumHeight()) {
        outer->activate();
        window->setFixedSize(std::max(window->minimumWidth(), window->sizeHint().width()), height);
    }
    // The frame takes the window's new least size at once.
    outer->activate();
    window->updateGeometry();
    return true;
}

QWidget* openWorkWindow(const QString& code) {
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(code, nullptr);
    if (!w) return nullptr;
    return showWorkWindow(std::move(w));
}

QWidget* bringWorkWindow(const QString& code) {
    if (QMdiArea* area = installed().area)
        for (QMdiSubWindow* sub : area->subWindowList())
            if (QWidget* open = sub->widget(); open && open->objectName() == code) {
                area->setActiveSubWindow(sub);
                return open;
            }
    return openWorkWindow(code);
}

QWidget* showWorkWindow(std::unique_ptr<QWidget> w) {
    if (const WorkArea& main = installed(); main.openChild) return main.openChild(w.release());
    QWidget* window = w.release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void placeOverMainWindow(QWidget* dialog) {
    QWidget* menu = installed().mainWindow;
    if (!menu) return;
    const QRect main = menu->frameGeometry();
    dialog->move(main.topLeft() + mv::childPosition(main.size(), dialog->frameGeometry().size()));
}

void widenForCaption(QWidget* window) {
    // The room the frame's buttons and borders take beside the caption, as
    // the style lays out the title bar of a child window.
    QStyleOptionTitleBar bar;
    bar.initFrom(window);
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
    if (const QScreen* screen = window->screen()) need = std::min(need, screen->availableGeometry().width());
    window->resize(need, hint.height());
}

std::function<void(const mv::PrintRequest&)> askPreviewOrPrint() {
    const bool preview =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?"),
                   mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) == mv::Answer::Yes;
    std::shared_ptr<mv::ReportDispatcher> out =
        mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    if (!out) return {};
    return [out, preview](const mv::PrintRequest& r) {
        if (preview)
            out->pCetakSPT(r);
        else
            out->pCetakSPTLNG(r);
    };
}
