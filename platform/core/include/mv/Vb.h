#pragma once
// The value rules the business code was written against: Variant with Null
// and Empty, the conversions, the roundings and the display formats. Each
// rounding has a name (Int floors, Fix truncates, CInt/CLng/Round round
// halves to even, Format rounds halves away from zero) so that a reader sees
// every rounding step of a tax computation.
//
// Texts that are stored or exchanged never depend on a locale: numbers use
// "." and dates "DD/MM/YYYY" (see mv/StoredText.h). Only Format and the entry
// parser use the display locale.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace mv::vb {

// Variant. Null is an invalid QVariant, or one that holds a typed null (as
// Qt SQL returns for a column without a value), or an invalid date.
using Variant = QVariant;

// The tag that Empty holds: a Variant that was never assigned. It counts as
// 0 in arithmetic and as "" in text.
struct EmptyTag {
    friend bool operator==(EmptyTag, EmptyTag) { return true; }
};

QVariant Empty();
inline bool IsEmpty(const QVariant& v);
inline bool IsNull(const QVariant& v);

// Conversions. Text is read in the stored form: "." or "," as the decimal
// separator, optional sign, no grouping, blanks around it ignored, exponent
// allowed. Null raises 94, text that is not a number 13, a value out of
// range 6.
double CDbl(const QVariant& v);
qint16 CInt(const QVariant& v);
qint32 CLng(const QVariant& v);
// The general number form of a double: up to 15 significant digits, "."
// decimal, no trailing zeros, exponent form from 1E+15 up and below 0.0001
// ("1.5E-05"). Dates "DD/MM/YYYY" (+ " HH:mm:ss" when not midnight), True
// and False, Empty "", Null raises 94.
QString CStr(const QVariant& v);

double Int(double x);  // floor
double Fix(double x);  // toward zero
// Halves to even on the decimal value as the general number form shows it,
// so Round(2.675, 2) is 2.68 although the nearest double lies below. A
// negative digit count raises 5.
double Round(double x, int digits = 0);
// What Format shows with that many decimals ("0.00" for 2, "#,##0" for 0),
// read back as a number: halves away from zero on the same decimal value,
// so RoundAsFormat(2.675, 2) is 2.68 and RoundAsFormat(-0.5, 0) is -1.
// Works on the number, never through a display text, so no display locale
// can change it. A negative digit count raises 5.
double RoundAsFormat(double x, int digits);

// The longest number at the start of the text: blanks anywhere are skipped,
// only "." is a decimal point, "" gives 0.
double Val(const QString& text);
// True when CDbl would succeed (Empty counts; Null and dates do not).
bool IsNumeric(const QVariant& v);

// Display formats: "#,##0", "0.00", "000000", ... (halves away from zero on
// the decimal value), "@" masks ("@@.@@@.@@@.@-@@@.@@@": a shorter text
// leaves the leftmost placeholders blank), dates ("DD/MM/YYYY", "MMMM",
// "MMMM-yyyy", "hh:mm:ss", "hh:mm AM/PM"). Null gives "".
QString Format(const QVariant& value, const QString& pattern, const QLocale& locale);
QString Format(const QVariant& value, const QString& pattern);

// The application's locale for amounts and dates on screen, on entry and on
// printouts; Indonesian unless set otherwise.
QLocale displayLocale();
void setDisplayLocale(const QLocale& locale);

// An amount typed into a box, in the display locale: grouping allowed in
// groups of three, the locale's decimal separator, optional sign.
std::optional<double> parseDisplayNumber(const QString& text, const QLocale& locale);

// Three-valued logic: any comparison with Null is undecided; a test that
// ends undecided counts as not met (IsTrue).
enum class Tri { False, True, Null };
constexpr Tri ToTri(bool b) {
    return b ? Tri::True : Tri::False;
}
constexpr bool IsTrue(Tri t) {
    return t == Tri::True;
}
Tri And(Tri a, Tri b);
Tri Or(Tri a, Tri b);
Tri Not(Tri a);

// Comparisons of Variants: numbers (and Empty, and text that reads as a
// number) as numbers, dates as dates, text with text by character codes; a
// number is below a text that is not a number.
Tri Equal(const QVariant& a, const QVariant& b);
Tri NotEqual(const QVariant& a, const QVariant& b);
Tri Less(const QVariant& a, const QVariant& b);
Tri LessEqual(const QVariant& a, const QVariant& b);
Tri Greater(const QVariant& a, const QVariant& b);
Tri GreaterEqual(const QVariant& a, const QVariant& b);

// Arithmetic: Null in, Null out; Empty counts as 0; a result beyond the
// range of a double raises 6. Div by zero raises 11, and 0 / 0 raises 6.
// IntDiv and Mod round their operands to whole numbers (halves to even)
// first and raise 11 for a zero divisor.
QVariant Add(const QVariant& a, const QVariant& b);
QVariant Sub(const QVariant& a, const QVariant& b);
QVariant Mul(const QVariant& a, const QVariant& b);
QVariant Div(const QVariant& a, const QVariant& b);
QVariant IntDiv(const QVariant& a, const QVariant& b);
QVariant Mod(const QVariant& a, const QVariant& b);

namespace detail {
// The stored-number reader shared by CDbl and mv::stored::parseNumber; value
// may be null when only the verdict is wanted.
enum class NumberScan { Ok, NotNumber, Overflow };
NumberScan scanStoredNumber(QStringView text, double* value);
// Appends the general number form of x (CStr of a double) to out.
void appendGeneralNumber(QString& out, double x, int significant = 15);

// The type id a value holds, read in place (0 for none, and for a type not
// registered yet, which no built-in type is). The cells of a record are
// asked their kind for every value a form's computation reads or sets.
inline int typeIdOf(const QVariant& v) {
    const QtPrivate::QMetaTypeInterface* type = v.data_ptr().typeInterface();
    return type ? type->typeId.loadRelaxed() : 0;
}
// Whether the value holds a type that is not one of Qt's own: only such a
// value can be Empty.
inline bool holdsOwnType(const QVariant& v) {
    const int id = typeIdOf(v);
    return id == 0 || id >= QMetaType::User;
}
bool isEmptyTag(const QVariant& v);
// IsNull for the types that may hold a Null of their own (dates, pointers).
bool isNullOfItsType(const QVariant& v);
}  // namespace detail

inline bool IsEmpty(const QVariant& v) {
    return detail::holdsOwnType(v) && v.data_ptr().typeInterface() && detail::isEmptyTag(v);
}

inline bool IsNull(const QVariant& v) {
    // QVariant::isNull() read in place. A typed Null holds no value.
    const QVariant::Private& d = v.data_ptr();
    if (d.is_null || !d.typeInterface()) return true;
    switch (detail::typeIdOf(v)) {
        case QMetaType::Double:
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            return false;
        default:
            return detail::isNullOfItsType(v);
    }
}

}  // namespace mv::vb

Q_DECLARE_METATYPE(mv::vb::EmptyTag)
