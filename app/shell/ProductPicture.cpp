/*
 * Gives the shell's windows their picture, from an image file if it loads and otherwise from
 * painter calls scaled to the size asked for.
 */
#include "ProductPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "mv/Settings.h"

namespace ProductPicture {

QPixmap pixmap(int width, int height) {
    const QString file = QDir(mv::Settings::applicationFolder()).filePath(QStringLiteral("Logo.png"));
    if (QFileInfo(file).isFile()) {
        QPixmap own(file);
        // Keeping the proportions can make the result smaller than asked in one direction; the
        // drawn emblem has exactly the size asked for. A file that does not load falls through to
        // the emblem.
        if (!own.isNull()) return own.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin keeps the 3-pixel outline inside the picture: 72 by 72 gives a disc of 68 at (2,
    // 2).
    const int side = qMin(width, height) - 4;
    const QRectF disc((width - side) / 2.0, (height - side) / 2.0, side, side);
    p.setPen(QPen(QColor(0, 70, 120), 3));
    p.setBrush(QColor(230, 238, 245));
    p.drawEllipse(disc);
    p.setPen(QPen(QColor(0, 70, 120), 2));
    const QRectF sheet = disc.adjusted(side * 0.3, side * 0.22, -side * 0.3, -side * 0.22);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    for (int i = 1; i <= 4; ++i) {
        const double y = sheet.top() + sheet.height() * i / 5.0;
        p.drawLine(QPointF(sheet.left() + 6, y), QPointF(sheet.right() - 6, y));
    }
    return picture;
}

}  // namespace ProductPicture
