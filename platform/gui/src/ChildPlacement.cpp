#include "mv/ChildPlacement.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace mv {

namespace {

// Marks a frame that already keeps to its minimum.
constexpr char kKeepsMinimum[] = "mvKeepsMinimum";

// A child window's frame is no window of the screen's own: the toolkit sizes
// it to its content's minimum as it opens, and never again. Content that asks
// for more room later (a wrapped caption laid out at the width it was given
// needs more lines, a text filled in once the window is active widens a
// column) was squeezed into the frame, its captions drawn over their
// neighbours. The frame grows to its minimum instead, as a window of the
// screen does; a maximised or minimised frame is the area's to size.
class KeepsMinimum : public QObject {
  public:
    explicit KeepsMinimum(QMdiSubWindow* child) : QObject(child), child_(child) {
        child->setProperty(kKeepsMinimum, true);
        child->installEventFilter(this);
        if (QWidget* content = child->widget()) content->installEventFilter(this);
        later();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A caption wraps anew as its width changes, in the middle of a
        // layout pass: the frame's minimum is known once the pass is over.
        const QEvent::Type type = event->type();
        if (type == QEvent::LayoutRequest || type == QEvent::Resize || type == QEvent::Show) later();
        return false;
    }

  private:
    void later() {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            if (child_->isMaximized() || child_->isMinimized()) return;
            const QSize grown =
                child_->size().expandedTo(child_->minimumSizeHint()).expandedTo(child_->minimumSize());
            if (grown != child_->size()) child_->resize(grown);
        });
    }

    QMdiSubWindow* child_;
    bool pending_ = false;
};

}  // namespace

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QPoint childPosition(const QSize& main, const QSize& own) {
    const double left = (main.width() - own.width()) / 2.0;
    const double top = (main.height() - own.height()) / 2.0 - twipsToPixels(600);
    return {std::max(0, static_cast<int>(std::lround(left))),
            std::max(0, static_cast<int>(std::lround(top)))};
}

void placeChild(QMdiSubWindow* child) {
    QMdiArea* area = child->mdiArea();
    if (!area) return;
    // A window larger than the area would open with its buttons out of
    // sight; it opens as large as the area allows, never below its minimum.
    const QSize least = child->minimumSizeHint().expandedTo(child->minimumSize());
    QSize room = area->viewport()->size();
    // A frame taller (or wider) than the area brings in the area's scroll bar
    // across it, and that bar narrows the room the other way.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (least.height() > room.height() && !area->verticalScrollBar()->isVisible()) room.rwidth() -= bar;
    if (least.width() > room.width() && !area->horizontalScrollBar()->isVisible()) room.rheight() -= bar;
    const QSize fit = child->size().boundedTo(room).expandedTo(least);
    if (fit != child->size()) child->resize(fit);
    // Centred on the main window, yet never past the area's right or bottom
    // edge: the title bar and its close box stay in sight.
    const QSize frame = child->frameGeometry().size();
    const QPoint centred = childPosition(area->window()->frameGeometry().size(), frame);
    child->move(std::max(0, std::min(centred.x(), room.width() - frame.width())),
                std::max(0, std::min(centred.y(), room.height() - frame.height())));
    if (!child->property(kKeepsMinimum).toBool()) new KeepsMinimum(child);
}

}  // namespace mv
