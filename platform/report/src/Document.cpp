/*
 * Holds one laid-out report, finds items in it and draws it. paint() puts a page's items on a
 * painter whose unit is the twip, and writePdf() runs it over the pages at 1440 dpi. Text goes
 * through textRuns(), which places the lines already broken and sized at layout time by box,
 * alignment and insets; nothing is broken or shrunk here. Search, drawing and dump all reach a
 * page through items(), which gives an empty list for a page that does not exist.
 */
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

// Starts with empty data rather than a null pointer, because the accessors dereference d_ without
// a check.
Document::Document() : d_(std::make_shared<DocumentData>()) {}

// The data is shared, not copied, and must not be null. Pointers handed out by find() and
// findAll() point into it, so they hold only while some Document or other owner keeps it alive.
Document::Document(std::shared_ptr<const DocumentData> data) : d_(std::move(data)) {}

const std::vector<Item>& Document::items(int page) const {
    static const std::vector<Item> none;
    if (page < 1 || page > pageCount()) return none;
    return d_->pages[static_cast<size_t>(page - 1)];
}

const Item* Document::find(const QString& name, int page) const {
    // Page 0 runs from 1 to pageCount(); page 3 runs from 3 to 3, a single pass. A page out of
    // range meets the empty list of items() and finds nothing.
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

QFont drawnFont(const Item& item) {
    return reportFont(item.style.font, item.shrunkTo > 0 ? item.shrunkTo : item.style.size, item.style.bold,
                      item.style.italic);
}

void drawText(QPainter& p, const Item& item) {
    p.setFont(drawnFont(item));
    p.setPen(item.style.color);
    for (const TextRun& run : textRuns(item)) p.drawText(run.origin, run.text);
}

// A picture that cannot be loaded is cached as well, as a null image that paint() skips. A file
// changed after its first use is not read again while the program runs.
QImage loadImage(const QString& source) {
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(source);
    if (it != cache.constEnd()) return *it;
    QImage img(source);
    cache.insert(source, img);
    return img;
}

}  // namespace

// An inset of 30 keeps 30 - (30 - 20) = 20 twips; an inset of 0 keeps none.
std::pair<int, int> keptInsets(const Item& item) {
    if (item.kind != ControlKind::Field || item.style.align == Align::Center) return {0, 0};
    return {keptInset(item.insetLeft), keptInset(item.insetRight)};
}

std::vector<TextRun> textRuns(const Item& item) {
    std::vector<TextRun> out;
    if (item.lines.isEmpty()) return out;
    const QFont drawn = drawnFont(item);
    const QFontMetricsF fm(drawn);
    const QRectF box =
        QRectF(item.rect).adjusted(item.kind == ControlKind::Check ? kCheckTextLeft : 0, 0, 0, 0);
    // A line's own box sets where the first line stands; the face's line
    // height sets how far each further line stands below it.
    const double slot = fm.lineSpacing(), pitch = lineSpacing(drawn);
    // Decides where the lines start: with a block of 400 and a pitch of 200, a box 500 high is
    // below 600 and the block starts 50 under its top, while a box 700 high is filled from the
    // top.
    const double block = linesHeight(drawn, item.lines.size());
    // "A line" is the face's own line height: Qt's spacing of some faces
    // (Wine's Tahoma) is a size tall, which would set a one-line box of a
    // list row, or a grown one, from its top, against the rule above it.
    const double top = box.height() < block + pitch ? box.top() + (box.height() - block) / 2 : box.top();
    double baseline = top + (slot + fm.capHeight()) / 2;  // the capitals centred in the line's height
    const QFont ownFont = reportFont(item.style.font, item.style.size, item.style.bold, item.style.italic);
    const QFontMetricsF own(ownFont);
    // The test measures the style's own size, not the shrunk one, so shrinking a text cannot
    // change which rule its box falls under. A box 240 high with capitals of 120 puts the baseline
    // (240 + 120) / 2 = 180 below its top.
    if (item.lines.size() == 1 && box.height() < linesHeight(ownFont, 2)) {
        // A one-line box: the capitals of the style's own size centred on
        // it, so a text drawn smaller stays on the baseline of its row.
        baseline = box.top() + (box.height() + own.capHeight()) / 2;
    }
    const auto [keptLeft, keptRight] = keptInsets(item);
    for (const QString& line : item.lines) {
        const double w = fm.horizontalAdvance(line);
        // The margins, or what the line leaves of them, in their proportion,
        // beyond the part that is always kept.
        const double wanted = item.insetLeft - keptLeft + item.insetRight - keptRight;
        // Take a box 1000 wide, both insets 30 with 20 kept, and a line of 950: wanted is 20, the
        // room left is 10, so share is 0.5 and each margin becomes 25. A wider line drives share
        // to 0 and leaves the kept 20; without insets wanted is 0 and must not divide.
        const double share =
            wanted > 0 ? std::clamp((box.width() - keptLeft - keptRight - w) / wanted, 0.0, 1.0) : 0;
        const double left = box.left() + keptLeft + (item.insetLeft - keptLeft) * share,
                     right = box.right() - keptRight - (item.insetRight - keptRight) * share;
        // A line wider than the room runs out on the right when left-aligned, on the left when
        // right-aligned, and evenly on both sides when centred. The width w counts blanks at the
        // ends, so they shift the visible text.
        double x = left;
        if (item.style.align == Align::Right) x = right - w;
        if (item.style.align == Align::Center) x = left + (right - left - w) / 2;
        // Blanks at either end are no ink (measured only where there are any).
        qsizetype first = 0, end = line.size();
        while (end > 0 && line.at(end - 1) == u' ') --end;
        while (first < end && line.at(first) == u' ') ++first;
        // For two blanks, "A" and one blank, first is 2 and end is 3: the ink runs from the
        // advance of two characters to that of three. A line of blanks alone ends with end at 0
        // and an ink box of no width.
        const double inkLeft = first ? x + fm.horizontalAdvance(line.left(first)) : x;
        const double inkRight = end == line.size() ? x + w : x + fm.horizontalAdvance(line.left(end));
        out.push_back({line, QPointF(x, baseline),
                       QRectF(inkLeft, baseline - fm.capHeight(), std::max(inkRight - inkLeft, 0.0),
                              fm.capHeight() + fm.descent())});
        baseline += pitch;
    }
    return out;
}

// Items are drawn in list order, so a later one covers an earlier one. save() and restore() give
// the caller its pen, brush, font and hints back.
void Document::paint(QPainter& p, int page) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Item& item : items(page)) {
        switch (item.kind) {
            case ControlKind::Shape: {
                // The fill comes first, or it would cover the inner half of the outline, which
                // straddles the edge of the box.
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
                // A square cap carries the line half its width past each end, so two rules that
                // meet at a corner leave no notch there.
                pen.setCapStyle(Qt::SquareCap);
                p.setPen(pen);
                p.drawLine(item.line);
                break;
            }
            case ControlKind::Label:
            case ControlKind::Field:
                // A text box may carry a background of its own (a shaded cell).
                if (item.style.fill.isValid()) p.fillRect(item.rect, item.style.fill);
                drawText(p, item);
                break;
            case ControlKind::Check: {
                const int side = 150;
                // The square sits at the control's left, centred on its height: in a control 250
                // high it starts 50 below the top. Being 150 wide, it leaves 75 twips before the
                // caption at kCheckTextLeft.
                const QRect box(item.rect.left(), item.rect.top() + (item.rect.height() - side) / 2, side,
                                side);
                p.setPen(QPen(item.style.color, 15));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box);
                if (item.checked) {
                    p.drawLine(box.topLeft() + QPoint(30, 30), box.bottomRight() - QPoint(30, 30));
                    p.drawLine(box.topRight() + QPoint(-30, 30), box.bottomLeft() + QPoint(30, -30));
                }
                drawText(p, item);
                break;
            }
            case ControlKind::Image: {
                const QImage img = loadImage(item.image);
                if (img.isNull() || item.rect.isEmpty()) break;
                // The picture keeps its proportions and is centred in the box: one of 200 by 100
                // in a box of 1000 by 1000 is drawn 1000 by 500, 250 below the top.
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
        // Buffer, writer and painter live only in this block, so they are finished with the bytes
        // before these are written out. A failed begin() returns before the target path is
        // touched.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Makes one device unit one twip, as paint() requires, so item coordinates need no
        // scaling.
        writer.setResolution(kTwipsPerInch);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Morvane"));
        const PageSetup& ps = pageSetup();
        // Twips become points by dividing by 20: 12240 gives 612. The paper goes in unswapped
        // because the orientation turns it, and the margins are zero because item coordinates
        // already include them.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(ps.paperWidth / 20.0, ps.paperHeight / 20.0),
                                                   QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         ps.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error) *error = QStringLiteral("%1: the PDF cannot be written").arg(path);
            return false;
        }
        // A document without pages still gives a PDF of one blank page, since items(1) is then
        // empty. The writer starts on its first page, so newPage() is called only from the second
        // on.
        for (int p = 1; p <= qMax(1, pageCount()); ++p) {
            if (p > 1) writer.newPage();
            paint(painter, p);
        }
        painter.end();
    }
    return writeOwnerOnly(path, pdf, error);
}

// Fonts, colours, fills, insets and picture names are left out, so a change in those alone does
// not show in a golden file.
QString Document::dump() const {
    QString out;
    for (int p = 1; p <= pageCount(); ++p) {
        for (const Item& i : items(p)) {
            // A line gives its two end points, with a dash between them; other kinds give left,
            // top, width and height.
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
            // Joins with a backslash and an "n", not a real line break, so that the item stays on
            // one line.
            QString text = i.lines.join(QStringLiteral("\\n"));
            // The three strings go in with one arg() call, so a "%" and digit inside a name is not
            // taken for a placeholder.
            out += QStringLiteral("%1 %2 %3 %4").arg(p).arg(kindName(i.kind), i.name, geometry);
            if (i.kind == ControlKind::Check)
                out += i.checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
            if (!text.isEmpty()) out += QStringLiteral(" \"%1\"").arg(text);
            if (i.shrunkTo > 0) out += QStringLiteral(" @%1pt").arg(i.shrunkTo);
            out += u'\n';
        }
    }
    return out;
}

}  // namespace mv::report
