#include "mv/report/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <span>

#include "mv/Settings.h"

namespace mv::report {

void registerReportFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    QString folder;
    if (auto s = mv::Settings::open()) folder = s->value(QStringLiteral("Report/FontFolder")).toString();
    if (folder.isEmpty()) folder = QStringLiteral("/usr/share/wine/fonts");
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QDir(folder).filePath(QLatin1String(file)));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
}

QFont reportFont(const QString& family, double points, bool bold, bool italic) {
    registerReportFonts();
    // Qt resolves a substitution only when the family itself is missing; map
    // the designer faces directly so that the metric twins are always used.
    static const QHash<QString, QString> twins = {
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")}};
    // Every text of a run asks for one of a few fonts, many times over.
    thread_local QHash<QString, QFont> made;
    const int pixels = qMax(1, qRound(points * 20));
    const QString key = QStringLiteral("%1|%2|%3%4").arg(family).arg(pixels).arg(int(bold)).arg(int(italic));
    if (auto it = made.constFind(key); it != made.constEnd()) return *it;
    QFont f(twins.value(family.toLower(), family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    made.insert(key, f);
    return f;
}

double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

namespace {

quint16 u16(const QByteArray& t, int at) {
    return qFromBigEndian<quint16>(t.constData() + at);
}

qint16 s16(const QByteArray& t, int at) {
    return qFromBigEndian<qint16>(t.constData() + at);
}

// The line height of a face in units of its em, from its own tables; 0
// where a table is missing or short.
double lineHeightPerEm(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea"), os2 = raw.fontTable("OS/2");
    if (head.size() < 20 || hhea.size() < 10 || os2.size() < 78) return 0;
    const int unitsPerEm = u16(head, 18);
    if (unitsPerEm == 0) return 0;
    const int winAscent = u16(os2, 74), winDescent = u16(os2, 76);
    const int ascender = s16(hhea, 4), descender = s16(hhea, 6), lineGap = s16(hhea, 8);
    // The gap beyond what the Windows metrics already hold (GDI's external leading).
    const int external = std::max(0, lineGap - ((winAscent + winDescent) - (ascender - descender)));
    return double(winAscent + winDescent + external) / unitsPerEm;
}

}  // namespace

double lineSpacing(const QFont& font) {
    // Read once a face: every line of a run asks.
    thread_local QHash<QString, double> perEm;
    const QString face =
        QStringLiteral("%1|%2|%3").arg(font.family()).arg(font.weight()).arg(int(font.italic()));
    auto it = perEm.constFind(face);
    if (it == perEm.constEnd()) it = perEm.insert(face, lineHeightPerEm(font));
    if (*it > 0 && font.pixelSize() > 0) return *it * font.pixelSize();
    return QFontMetricsF(font).lineSpacing();
}

double linesHeight(const QFont& font, qsizetype lines) {
    if (lines <= 0) return 0;
    return QFontMetricsF(font).lineSpacing() + double(lines - 1) * lineSpacing(font);
}

namespace {

// One hard line broken at blank runs; a word wider than the box is cut at
// the box edge, or with `breakWords` broken after its last character that
// fits.
void breakLine(const QString& line, const QFontMetricsF& fm, int width, bool breakWords, QStringList& out) {
    QString rest = line;
    while (fm.horizontalAdvance(rest) > width) {
        // The last blank run whose text before it fits.
        int cut = -1, runEnd = -1;
        for (int i = 1; i < rest.size(); ++i) {
            if (rest.at(i) == u' ' && rest.at(i - 1) != u' ') {
                if (fm.horizontalAdvance(rest.left(i)) > width) break;
                int j = i;
                while (j < rest.size() && rest.at(j) == u' ') ++j;
                if (j >= rest.size()) break;  // trailing blanks stay on the line
                cut = i;
                runEnd = j;
            }
        }
        if (cut < 0 && breakWords) {
            int fits = 1;
            while (fits < rest.size() && fm.horizontalAdvance(rest.left(fits + 1)) <= width) ++fits;
            out << rest.left(fits);
            rest = rest.mid(fits);
            continue;
        }
        if (cut < 0) break;  // one word wider than the box: cut at the box edge
        out << rest.left(cut);
        rest = rest.mid(runEnd);
    }
    out << rest;
}

}  // namespace

QStringList breakLines(const QString& text, const QFont& font, int width, bool wrap, bool breakWords) {
    QStringList hard = text.split(u'\n');
    // A caption that ends with a line break has no empty last line to draw.
    if (hard.size() > 1 && hard.last().isEmpty()) hard.removeLast();
    if (!wrap) return hard;
    const QFontMetricsF fm(font);
    QStringList out;
    for (const QString& h : hard) breakLine(h, fm, width, breakWords, out);
    return out;
}

namespace {

// Whether lines fit a box: each as wide as `width` at most, and together
// within its height (a single line always fits a box shorter than itself).
bool fitsBox(const QStringList& lines, const QFont& f, const QFontMetricsF& fm, double width, int height) {
    // A line's last blank is no ink: a slack of a twip is the measuring's own.
    for (const QString& l : lines)
        if (fm.horizontalAdvance(l) > width + 1) return false;
    return lines.size() <= 1 || linesHeight(f, lines.size()) <= height + 1;
}

}  // namespace

FittedText fitText(const QString& text, const QString& family, double points, bool bold, bool italic,
                   int width, int height, int margins, int kept) {
    const int inner = std::max(width - margins, 1), least = std::max(width - std::min(kept, margins), 1);
    const QStringList hard = breakLines(text, QFont(), width, false);
    // Shrinking goes in steps of a quarter point; below a point nothing reads.
    for (double size = points; size >= 1; size -= 0.25) {
        const QFont f = reportFont(family, size, bold, italic);
        const QFontMetricsF fm(f);
        // At its own size a text may give up its margins but the kept
        // part; a smaller one keeps them.
        const int widths[] = {inner, least};
        for (int w : std::span(widths, size < points ? 1 : 2)) {
            if (fitsBox(hard, f, fm, w, height)) return {hard, size, size < points};
            const QStringList wrapped = breakLines(text, f, w, true);
            if (wrapped.size() > hard.size() && fitsBox(wrapped, f, fm, w, height))
                return {wrapped, size, size < points};
        }
    }
    const QFont f = reportFont(family, 1, bold, italic);
    return {breakLines(text, f, width, true), 1, true};
}

}  // namespace mv::report
