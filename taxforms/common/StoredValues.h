#pragma once
// What a stored slip may hold, written once for the slip windows, the slip
// classes and the slip import: the largest amount, the sign of an amount,
// the characters of a text, the payee's NPWP, and the amount text that
// reads two ways. Each rule gives the refusal its callers show.
//
// The limits of a cell are its form's cell table's (CellTable.h): a table
// registered under its schema here is what the save reads them from; a form
// without one has those of its fields' stored types.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cmath>
#include <optional>
#include <vector>

#include "CellTable.h"
#include "mv/AnsiText.h"
#include "mv/Database.h"
#include "mv/Vb.h"

namespace storedValues {

// The largest amount a document keeps: fifteen digits, all that the stored
// text holds to the rupiah (a total the save would move to 10^15 is
// refused by the joiner of stored texts). A whole field of the schema
// (Integer) holds 32 bits.
inline constexpr double kMostAmount = cells::kMostAmount;
double mostFor(mv::FieldType type);

// The limits a field has by its stored type alone.
cells::Limits limitsOf(mv::FieldType type);
// The limits of a field of a form's schema: its cell's, when a cell table
// is registered for the schema and names the field (without regard to
// case), else those of its type.
cells::Limits limitsOf(QStringView schema, const mv::Field& field);
// The same; an import asks for the fields of a few schemas on every row, so
// the answer is kept per schema and field name as given.
cells::Limits limitsOf(const QString& schema, const mv::Field& field);
// The limits of every field of a record built with the schema, in field
// order, for each field the first field of its name (where a name repeats,
// the record's cell of that name is the first one's), and whether it is the
// payee's NPWP (NPWPLT). A save asks for them on every slip: they are made
// once per schema and field list.
struct FieldLimits {
    std::vector<cells::Limits> limits;
    std::vector<int> firstOfName;
    std::vector<bool> payee;
};
const FieldLimits& limitsOfFields(const QString& schema, const QList<mv::Field>& fields);

// A form's cell table, registered once under the schema its records are
// built with.
void registerLimits(const QString& schema, std::vector<std::pair<QString, cells::Limits>> cells);
// What the return sums each cell of the table into, by cell: the return
// cell it moves (Cell::returnCell), and kGrossTotal or kTaxTotal for a
// gross or tax amount (Norm::Gross, Norm::Tax), all of which the return's
// totals add up.
inline constexpr const char* kGrossTotal = "=GROSS";
inline constexpr const char* kTaxTotal = "=TAX";
void registerSums(const QString& schema, std::vector<std::pair<QString, QStringList>> sums);
inline bool registerCells(const QString& schema, const cells::Table& table) {
    std::vector<std::pair<QString, cells::Limits>> limits;
    std::vector<std::pair<QString, QStringList>> sums;
    limits.reserve(table.size());
    for (const cells::Cell& cell : table) {
        limits.emplace_back(cell.field(), cell.limits);
        QStringList into;
        if (cell.returnCell) into << QString::fromLatin1(cell.returnCell);
        if (cell.norm == cells::Norm::Gross) into << QString::fromLatin1(kGrossTotal);
        if (cell.norm == cells::Norm::Tax) into << QString::fromLatin1(kTaxTotal);
        if (!into.isEmpty()) sums.emplace_back(cell.field(), into);
    }
    registerLimits(schema, std::move(limits));
    registerSums(schema, std::move(sums));
    return true;
}

// What the return sums the cell `field` of a form of the schema into, as
// registered (upper-case); empty when its table names nothing (or the
// schema registers no table).
QStringList sumsOf(const QString& schema, const QString& field);

// The refusal of a stored value past the limits of its field `what`, of
// stored type `type`: too large, below zero, or a text its code page cannot
// hold. Nothing when it fits, or when it is no number its type takes (the
// normalisation refuses that).
std::optional<QString> beyond(const QString& what, mv::FieldType type, const cells::Limits& limits,
                              const QVariant& value);
// Whether the value is within its limits as beyond() finds it, where that is
// plain at sight: a double or a whole number in a number field, a text in a
// text field. False where beyond() must look further (or word a refusal). A
// save asks this of every cell of its slip.
// The value's type is read in place (mv::vb::detail::typeIdOf).
inline bool plainlyWithin(mv::FieldType type, const cells::Limits& limits, const QVariant& value) {
    const int id = mv::vb::detail::typeIdOf(value);
    if (type == mv::FieldType::Text)
        return id == QMetaType::QString &&
               !mv::ansi::firstUnencodable(*static_cast<const QString*>(value.constData()));
    if (type != mv::FieldType::Double && type != mv::FieldType::Integer) return false;
    double n;
    if (id == QMetaType::Double)
        n = *static_cast<const double*>(value.constData());
    else if (id == QMetaType::Int)
        n = *static_cast<const int*>(value.constData());
    else
        return false;
    return !(limits.most > 0 && std::fabs(n) > limits.most) && !(n < 0 && !limits.sign);
}
// "<what> Melebihi Batas Nilai: "<shown>""
QString tooLarge(const QString& what, const QString& shown);

// Amounts are never below zero, save those a slip gives a sign (a bond's
// discount and its totals): "<what> Harus Lebih Besar Atau Sama Dengan Nol".
QString negative(const QString& what);

// A tariff or net share in percent as its window box takes it: below 100
// when rounded to two decimals (99.995 is refused), "Tarif Tidak Boleh
// Lebih Besar Atau Sama Dengan 100 %", and above 0, or at 0 when
// `zeroAllowed`, "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol".
// Nothing when the window takes it. The slip windows and the slip import
// ask this one rule.
std::optional<QString> rateRefusal(double rate, bool zeroAllowed);

// The refusal of a number for a cell of these limits, as its window refuses
// it, the value's name `what` and its text `shown` added: a share in
// percent by rateRefusal (0 taken: a line left empty), any other below zero
// without a sign (negative), past its largest (tooLarge) or, kept whole,
// with fractions (fractional). Nothing when it fits.
std::optional<QString> numberRefusal(const QString& what, const cells::Limits& limits, double value,
                                     const QString& shown);

// A count or whole amount whose box takes digits only: "<what> Harus
// Bilangan Bulat: "<shown>"".
QString fractional(const QString& what, const QString& shown);

// A text is stored, exported and reported in Windows-1252: the first
// character it cannot hold gives "<what> Memuat Karakter "<c>" Yang Tidak
// Dapat Disimpan". Nothing when the text fits.
std::optional<QString> unstorable(const QString& what, QStringView text);

// A payee without an NPWP: the slip window's "Data NPWP Harus Diisi".
QString npwpEmpty();

// A whole-rupiah amount written with one "." or "," followed by exactly
// three digits and nothing else ("792.000", "1,000") reads as a decimal
// mark here and as a thousands separator in a spreadsheet saved under the
// Indonesian number format, and in the amount boxes of the windows: it is
// refused rather than read as 792.
bool readsTwoWays(QStringView text);
// "<what> Format Angka Tidak Jelas: "<shown>""
QString twoWays(const QString& what, const QString& shown);

// A whole amount as every import reads it from a file from outside (the
// slip exchange file, the SSP/PBK exchange file), once the import's own
// rule found the number `value` in the cell `text`: a text that reads two
// ways is refused, named `what` (twoWays, the text trimmed); any other
// gives the whole part that is stored, floored as the classes floor.
struct WholeAmount {
    double whole = 0;
    std::optional<QString> refusal;
};
// Asked of every whole amount a file holds: inline, so that the reading
// costs no more than the test it makes.
inline WholeAmount wholeAmount(const QString& what, const QString& text, double value) {
    if (readsTwoWays(text)) return {0, twoWays(what, text.trimmed())};
    return {mv::vb::Int(value), std::nullopt};
}

}  // namespace storedValues
