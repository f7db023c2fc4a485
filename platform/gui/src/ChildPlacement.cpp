#include "mv/ChildPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace mv {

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
}

}  // namespace mv
