#pragma once
// The product picture of the logo and about windows: a file "Logo.png" in
// the application folder when there is one, else a neutral emblem drawn
// here.

#include <QPixmap>

namespace ProductPicture {
QPixmap pixmap(int width, int height);
}  // namespace ProductPicture
