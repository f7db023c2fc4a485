#pragma once
// What a stored slip may hold, written once for the slip windows, the slip
// classes and the slip import: the largest amount, the sign of an amount,
// the characters of a text, the payee's NPWP, and the amount text that
// reads two ways. Each rule gives the refusal its callers show.

#include <QString>
#include <QStringView>
#include <optional>

#include "mv/Database.h"

namespace storedValues {

// The largest amount a document keeps: fifteen digits, all that the stored
// text holds to the rupiah (a total the save would move to 10^15 is
// refused by the joiner of stored texts). A whole field of the schema
// (Integer) holds 32 bits.
inline constexpr double kMostAmount = 999999999999999.0;
double mostFor(mv::FieldType type);
// "<what> Melebihi Batas Nilai: "<shown>""
QString tooLarge(const QString& what, const QString& shown);

// Amounts are never below zero, save those a slip gives a sign (a bond's
// discount and its totals): "<what> Harus Lebih Besar Atau Sama Dengan Nol".
QString negative(const QString& what);

// A text is stored, exported and reported in Windows-1252: the first
// character it cannot hold gives "<what> Memuat Karakter "<c>" Yang Tidak
// Dapat Disimpan". Nothing when the text fits.
std::optional<QString> unstorable(const QString& what, QStringView text);

// A payee without an NPWP: the slip window's "Data NPWP Harus Diisi".
QString npwpEmpty();

// A whole-rupiah amount written with one "." or "," followed by exactly
// three digits and nothing else ("792.000", "1,000") reads as a decimal
// mark here and as a thousands separator in a spreadsheet saved under the
// Indonesian number format: it is refused rather than read as 792.
bool readsTwoWays(QStringView text);
// "<what> Format Angka Tidak Jelas: "<shown>""
QString twoWays(const QString& what, const QString& shown);

}  // namespace storedValues
