#pragma once
// The faces the forms are designed in, mapped to free fonts that have the
// same metrics: "Times New Roman" to Liberation Serif, "Arial" to Liberation
// Sans, "Tahoma" to Wine's Tahoma (registered from its file, which lies
// outside fontconfig's folders; the setting Report/FontFolder may name
// another folder), DejaVu Sans last.
//
// Text is measured once, at layout time, with unhinted metrics at 1440
// units to the inch, so preview, printer and PDF break every line alike.

#include <QFont>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace mv::report {

// Registers the fonts and the substitutions; runs once, later calls do nothing.
void registerReportFonts();

// The font of a face and size in points, sized in twips (1 pt = 20 twips),
// so that a painter whose unit is the twip draws it at its true size.
QFont reportFont(const QString& family, double points, bool bold = false, bool italic = false);

// Breaks a text into the lines drawn in a box `width` twips wide: hard
// breaks are kept, a line too wide breaks at its last blank run that fits
// (the run itself is dropped), every other blank is kept. `wrap` false gives
// the hard lines only. A single word wider than the box is cut at its edge,
// or with `breakWords` (the growing fields) broken after its last character
// that fits, so that no character is lost.
QStringList breakLines(const QString& text, const QFont& font, int width, bool wrap, bool breakWords = false);
// The room a text keeps clear of a rule or border along a side of its box,
// in twips, where the box is wide enough; a text that needs the room gives
// it up.
inline constexpr int kTextInset = 30;
// The room a left- or right-aligned field keeps from a rule's ink beside it
// even where its text needs the room: an amount never touches its column's
// rule, it draws smaller instead. Of an inner margin that keeps kTextInset
// clear of a rule, the part that stays.
inline constexpr int kRuleClear = 20;
inline int keptInset(int inset) {
    return std::max(inset - (kTextInset - kRuleClear), 0);
}

// A text fitted to a box: its lines and the size, in points, they are drawn at.
struct FittedText {
    QStringList lines;
    double size = 0;
    bool shrunk = false;  // smaller than asked for
};

// Fits a text into a box `width` by `height` twips at `points`, with
// `margins` twips of inner margins together: its hard lines where they fit
// inside the margins, else broken at blanks where the box is tall enough
// for the lines, else (margins given up but for `kept` of them) in the rest
// of the box, else drawn smaller, inside the margins, until every line
// fits. Nothing is ever cut.
FittedText fitText(const QString& text, const QString& family, double points, bool bold, bool italic,
                   int width, int height, int margins, int kept = 0);
// Width and line spacing in twips.
double textWidth(const QFont& font, const QString& text);
// The face's own line height, the distance from one line of a text to the
// next: its Windows ascent and descent plus the line gap that its
// horizontal header adds beyond them, as the print engines the forms were
// drawn for space lines. Qt's own spacing reads the typographic metrics
// where a face asks for them, and for Wine's Tahoma they are one size tall.
double lineSpacing(const QFont& font);
// The room `lines` lines of a text take: the first its own line box as Qt
// measures it (where a one-line text has always stood), each further one a
// line height of the face below the one before.
double linesHeight(const QFont& font, qsizetype lines);

}  // namespace mv::report
