#pragma once
// Positions and sizes of the windows as the system gives them: in twips,
// 1440 to the inch, 15 to a pixel at 96 dots per inch (Qt's pixels are
// device-independent at that density).

#include <QPoint>
#include <QSize>

class QMdiSubWindow;

namespace mv {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel.
int twipsToPixels(double twips);
inline constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Where a work window goes inside the main window's area: left =
// (main width - own width) / 2, top = (main height - own height) / 2 - 600
// twips. Never above or left of the area, so that a window larger than the
// main window keeps its title bar in reach.
QPoint childPosition(const QSize& main, const QSize& own);

// Places `child` by childPosition, with the size of the main window that
// holds its area, after fitting a child larger than the area into it (never
// below its minimum size). From then on the child grows to its minimum size
// whenever its content asks for more room.
void placeChild(QMdiSubWindow* child);

}  // namespace mv
