#pragma once
// The one joiner for every text that goes into a stored form data text, and
// the readers of its items. The forms are the same on every machine, whatever
// its locale: numbers with "." and up to 15 significant digits (no ".0" on
// whole numbers), dates "DD/MM/YYYY", with " HH:mm:ss" when not midnight.
// Reading also accepts "," as the decimal separator, as older texts hold it.
//
// Items are separated by ";" without quoting, so a value holding ";" or a
// line break is refused here, never written misaligned.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

namespace mv::stored {

QString numberText(double value);
QString dateText(const QDate& date);
QString dateText(const QDateTime& dateTime);
// One value as an item: Null, Empty and empty text give ""; raises
// err::StoredTextInvalid when the text holds ";", CR or LF.
QString itemText(const QVariant& value);
// The items of the values, joined by ";". A number of 10^15 or more (either
// sign), which the form's 15 digits cannot hold, raises
// err::StoredTextInvalid naming it: the save it belongs to stores nothing.
QString join(const QVariantList& values);
// The same, telling for each number item whose digits are not its value's
// own (a fraction, -0) the number those digits read back as: a whole amount
// reads back as itself.
struct NumberReadBack {
    qsizetype item;
    double value;
};
QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack);
// A join made before (`text` is the join of `values`, which told
// `readBack`), as the next join of the same fields may take from it: a save
// changes a few dozen of a form record's items and joins them all.
struct JoinedBefore {
    const QString& text;
    const QVariantList& values;
    const std::vector<qsizetype>& starts;  // where each item begins in `text`
    const std::vector<NumberReadBack>& readBack;
};
// The same join, telling where each item begins in `starts`; the item of a
// value that is the very value `before` joined at its place (of the same
// type, bit for bit) is copied from there, with what the join told of it.
// `before` of another number of values is not looked at. `copied` is told
// the runs of items copied so, each as its first and last item.
using CopiedItems = std::vector<std::pair<qsizetype, qsizetype>>;
QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack, const JoinedBefore* before,
             std::vector<qsizetype>& starts, CopiedItems* copied = nullptr);

// What a join wrote of its values, as the next join of the same fields
// compares its own with, without holding them: the record joined goes on
// holding and changing its values, none of them copied for the comparison.
// Each item's type and bits are noted, a text by the characters joined, a
// moment by a copy of its own. A join fills the notes of its values when
// asked to.
class JoinedValues {
  public:
    qsizetype size() const { return qsizetype(items_.size()); }

  private:
    friend struct Marks;
    struct Item {
        int type;  // the value's type id, 0 for none
        quint8 kind;
        quint64 bits;  // a value's bits, or where its moment is in `moments_`
    };
    std::vector<Item> items_;
    std::vector<QDateTime> moments_;
};
// A join made before by its notes: `text` is the join of the values `values`
// notes, which told `readBack`.
struct NotedBefore {
    const QString& text;
    const JoinedValues& values;
    const std::vector<qsizetype>& starts;  // where each item begins in `text`
    const std::vector<NumberReadBack>& readBack;
};
// The same join as the one from JoinedBefore, the very values told by their
// notes; the notes of `values` go into `noted` (when given).
QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack, const NotedBefore* before,
             std::vector<qsizetype>& starts, CopiedItems* copied, JoinedValues* noted);

// The items of a stored text: one more than its separators.
qsizetype itemCount(QStringView text);

// Numbers in the stored form ("." or "," decimal, optional sign, exponent,
// no grouping; blanks around them ignored).
std::optional<double> parseNumber(QStringView text);

// A whole number of 32 bits: optional sign and digits.
std::optional<qint32> parseInteger(const QString& text);
// Strictly "DD/MM/YYYY", optionally followed by " HH:mm:ss" (or " H:mm:ss").
// The result is a wall-clock time (Qt::UTC, so no time zone shifts it).
std::optional<QDateTime> parseDate(const QString& text);

}  // namespace mv::stored
