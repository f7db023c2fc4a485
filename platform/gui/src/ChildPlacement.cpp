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
    child->move(childPosition(area->window()->frameGeometry().size(), child->frameGeometry().size()));
}

}  // namespace mv
