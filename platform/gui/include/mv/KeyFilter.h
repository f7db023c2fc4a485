#pragma once
// What a box takes, typed or pasted: the filter cleans every change of the
// box's text (a key, a paste, a drop, a text set by code), so that a box of
// digits never holds a letter, whatever way the text came in. A box whose
// text is stored never takes ";" (the stored texts' separator) nor a line
// break, and no box takes a character that Windows-1252 lacks.

#include <QLocale>
#include <QString>
#include <functional>

class QLineEdit;

namespace mv {

struct KeyFilter {
    enum class Kind {
        Text,    // every character but the refused ones
        Digits,  // "0" to "9" only
        Amount,  // digits, one decimal separator of the locale, a leading "-";
                 // the locale's grouping is dropped, so a pasted display text
                 // ("1.234.567") reads as its number
    };

    Kind kind = Kind::Text;
    bool upperCase = false;  // letters are taken as capitals
    QString refused;         // characters never taken, besides those of `stored`
                             // (Amount: "-" refuses the sign, the locale's
                             // decimal separator whole numbers' fractions)
    int maxLength = 0;       // 0: no limit
    bool stored = true;      // ";" and line breaks are never taken
    // Characters that Windows-1252 lacks are never taken: what a box holds
    // goes into the program's files, which are written in that code page.
    bool codePage = true;
    QLocale locale;  // Amount: whose separators
    // A paste or a drop holding a character the box does not take is
    // refused whole with this text ("WARNING", the error icon), the box
    // unchanged, rather than taken with the character left out: "75O000"
    // would be 75.000, "-5000" in a box without a sign 5.000. Empty: the
    // paste is cleaned as typing is. Amount boxes refuse with "Invalid
    // Number Format"; blanks around the pasted text count for nothing, nor
    // does the locale's grouping.
    QString pasteRefusal;

    static KeyFilter text(int maxLength = 0, const QString& refused = {});
    static KeyFilter upperText(int maxLength = 0, const QString& refused = {});
    static KeyFilter digits(int maxLength = 0);
    static KeyFilter amount(const QLocale& locale);

    // The text as the box takes it. `cursor`, when given, is a position in
    // `text` and is moved to the same place in the result. Past maxLength the
    // characters just before the cursor go, which after a key or a paste are
    // the ones just put in: a paste is cut to what fits, the rest stays.
    QString clean(const QString& text, int* cursor = nullptr) const;

    // Puts the filter on `box` (as its validator, in place of any other, and
    // in place of the box's own maximum length) and cleans its present text.
    // With a limit, a paste that does not fit is refused whole (below).
    void apply(QLineEdit* box) const;

    // A paste or a drop that would make the box hold more than `limit`
    // characters, as `length` counts them in the text it would hold, is
    // refused whole: one message, the box unchanged. Cutting it would keep a
    // value the user never gave (15 of 16 pasted NPWP digits). In a masked
    // box the paste overwrites what follows the cursor, as the mask does.
    // A limit of 0 takes the guard off.
    static void refuseLongPastes(QLineEdit* box, int limit, std::function<qsizetype(const QString&)> length);

    // Whether the filter takes `inserted` whole at that place of `text`
    // (from `start`, over `replaced` characters): nothing of it would be
    // left out but blanks around it and the locale's grouping.
    bool takesWhole(const QString& text, int start, int replaced, const QString& inserted) const;
};

}  // namespace mv
