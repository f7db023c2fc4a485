#include "mv/report/Document.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "mv/OwnerOnlyFile.h"
#include "mv/report/Fonts.h"

namespace mv::report {

Document::Document() : d_(std::make_shared<DocumentData>()) {}

Document::Document(std::shared_ptr<const DocumentData> data) : d_(std::move(data)) {}

const std::vector<Item>& Document::items(int page) const {
    static const std::vector<Item> none;
    if (page < 1 || page > pageCount()) return none;
    return d_->pages[static_cast<size_t>(page - 1)];
}

const Item* Document::find(const QString& name, int page) const {
    for (int p = page ? page : 1; p <= (page ? page : pageCount()); ++p)
        for (const Item& i : items(p))
            if (i.name.compare(name, Qt::CaseInsensitive) == 0) return &i;
    return nullptr;
}

std::vector<const Item*> Document::findAll(const QString& name) const {
    std::vector<const Item*> out;
    for (int p = 1; p <= pageCount(); ++p)
        for (const Item& i : items(p))
            if (i.name.compare(name, Qt::CaseInsensitive) == 0) out.push_back(&i);
    return out;
}

namespace {

void drawText(QPainter& p, const Item& item, const QRect& box) {
    const QFont font = reportFont(item.style.font, item.style.size, item.style.bold, item.style.italic);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(item.style.color);
    p.save();
    // Cut at the box's sides; a descender below the box's bottom still shows.
    p.setClipRect(QRect(box.left(), box.top() - 60, box.width(), box.height() + 120), Qt::IntersectClip);
    double y = box.top() + fm.ascent();
    for (const QString& line : item.lines) {
        if (item.oneLine && y > box.top() + fm.ascent()) break;
        double x = box.left();
        if (item.style.align != Align::Left) {
            const double w = fm.horizontalAdvance(line);
            x = item.style.align == Align::Right ? box.left() + box.width() - w
                                                 : box.left() + (box.width() - w) / 2;
        }
        p.drawText(QPointF(x, y), line);
        y += fm.lineSpacing();
    }
    p.restore();
}

QImage loadImage(const QString& source) {
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(source);
    if (it != cache.constEnd()) return *it;
    QImage img(source);
    cache.insert(source, img);
    return img;
}

}  // namespace

void Document::paint(QPainter& p, int page) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Item& item : items(page)) {
        switch (item.kind) {
            case ControlKind::Shape: {
                if (item.style.fill.isValid()) p.fillRect(item.rect, item.style.fill);
                if (item.style.outline) {
                    QPen pen(item.style.color, item.style.lineWidth);
                    pen.setJoinStyle(Qt::MiterJoin);
                    p.setPen(pen);
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(item.rect);
                }
                break;
            }
            case ControlKind::Line: {
                QPen pen(item.style.color, item.style.lineWidth);
                pen.setCapStyle(Qt::SquareCap);
                p.setPen(pen);
                p.drawLine(item.line);
                break;
            }
            case ControlKind::Label:
            case ControlKind::Field:
                drawText(p, item, item.rect);
                break;
            case ControlKind::Check: {
                const int side = 150;
                const QRect box(item.rect.left(), item.rect.top() + (item.rect.height() - side) / 2, side,
                                side);
                p.setPen(QPen(item.style.color, 15));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box);
                if (item.checked) {
                    p.drawLine(box.topLeft() + QPoint(30, 30), box.bottomRight() - QPoint(30, 30));
                    p.drawLine(box.topRight() + QPoint(-30, 30), box.bottomLeft() + QPoint(30, -30));
                }
                drawText(p, item, item.rect.adjusted(225, 0, 0, 0));
                break;
            }
            case ControlKind::Image: {
                const QImage img = loadImage(item.image);
                if (img.isNull() || item.rect.isEmpty()) break;
                const QSize s = img.size().scaled(item.rect.size(), Qt::KeepAspectRatio);
                const QRect target(item.rect.left() + (item.rect.width() - s.width()) / 2,
                                   item.rect.top() + (item.rect.height() - s.height()) / 2, s.width(),
                                   s.height());
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                p.drawImage(target, img);
                break;
            }
            case ControlKind::SubReport:
            case ControlKind::PageBreak:
                break;
        }
    }
    p.restore();
}

bool Document::writePdf(const QString& path, QString* error) const {
    // The PDF is made in memory and reaches the disk whole, for its owner
    // only: a printout holds the taxpayer's data.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kTwipsPerInch);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Morvane"));
        const PageSetup& ps = pageSetup();
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(ps.paperWidth / 20.0, ps.paperHeight / 20.0),
                                                   QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         ps.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error) *error = QStringLiteral("%1: the PDF cannot be written").arg(path);
            return false;
        }
        for (int p = 1; p <= qMax(1, pageCount()); ++p) {
            if (p > 1) writer.newPage();
            paint(painter, p);
        }
        painter.end();
    }
    return writeOwnerOnly(path, pdf, error);
}

QString Document::dump() const {
    QString out;
    for (int p = 1; p <= pageCount(); ++p) {
        for (const Item& i : items(p)) {
            QString geometry = i.kind == ControlKind::Line ? QStringLiteral("%1,%2-%3,%4")
                                                                 .arg(i.line.x1())
                                                                 .arg(i.line.y1())
                                                                 .arg(i.line.x2())
                                                                 .arg(i.line.y2())
                                                           : QStringLiteral("%1,%2,%3,%4")
                                                                 .arg(i.rect.x())
                                                                 .arg(i.rect.y())
                                                                 .arg(i.rect.width())
                                                                 .arg(i.rect.height());
            QString text = i.lines.join(QStringLiteral("\\n"));
            out += QStringLiteral("%1 %2 %3 %4").arg(p).arg(kindName(i.kind), i.name, geometry);
            if (i.kind == ControlKind::Check)
                out += i.checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
            if (!text.isEmpty()) out += QStringLiteral(" \"%1\"").arg(text);
            out += u'\n';
        }
    }
    return out;
}

}  // namespace mv::report
