#include "mv/ChildPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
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
    const QSize fit = child->size()
                          .boundedTo(area->viewport()->size())
                          .expandedTo(child->minimumSizeHint())
                          .expandedTo(child->minimumSize());
    if (fit != child->size()) child->resize(fit);
    child->move(childPosition(area->window()->frameGeometry().size(), child->frameGeometry().size()));
}

}  // namespace mv
