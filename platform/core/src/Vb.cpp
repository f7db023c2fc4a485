/*
 * Gives QVariant values the conversion, rounding, formatting, comparison and arithmetic rules of a
 * Basic dialect, with Null and Empty as states of their own. Values are first sorted into a kind;
 * CDbl and CStr then turn them into a double or a text, and the operators build on these two.
 * Arithmetic runs from operand through CDbl to a finiteness check, while the six comparison
 * operators share one ordering routine whose missing result becomes Tri::Null. Decimal rounding
 * and number formatting both work on the 15-digit decimal form of a double, so a rounded value and
 * a displayed one agree on what a tie is. Format picks a number, mask or date path from the
 * pattern alone and hands back plain text where value and pattern do not fit. The shared mutable
 * state is the display locale, which is read and replaced under a mutex.
 */
#include "mv/Vb.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

#include "GeneralNumber.h"
#include "mv/Error.h"
#include "mv/StoredText.h"

namespace mv::vb {

namespace {

// ---------------------------------------------------------------- kinds

enum class Kind { Null, Empty, Number, Text, Date, Other };

// Bool counts as a number here, so it takes part in arithmetic and comparison through numberOf,
// which maps True to -1.
bool isNumberType(int id) {
    switch (id) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

// Null and Empty are tested before the type id, so a typed variant that IsNull accepts is Null and
// does not reach the Date or Text branch.
Kind kindOf(const QVariant& v) {
    if (IsNull(v)) return Kind::Null;
    if (IsEmpty(v)) return Kind::Empty;
    const int id = v.typeId();
    if (isNumberType(id)) return Kind::Number;
    if (id == QMetaType::QString || id == QMetaType::QChar) return Kind::Text;
    if (id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime) return Kind::Date;
    return Kind::Other;
}

// A number held by a numeric Variant; True is -1 as it always was.
double numberOf(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
    return v.toDouble();
}

// Date and time of day of a date Variant, read as a wall clock.
QDateTime wallClockOf(const QVariant& v) {
    // The clock reading is kept and only its zone is replaced by UTC: 08:00 in any zone becomes
    // 08:00 UTC. Two values therefore compare by what they show, with no shift from offsets or
    // daylight saving. A time alone is placed on 1899-12-30, the same day that stands for the zero
    // date.
    switch (v.typeId()) {
        case QMetaType::QDate:
            return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            return QDateTime(dt.date(), dt.time(), Qt::UTC);
        }
        case QMetaType::QTime:
            return QDateTime(QDate(1899, 12, 30), v.toTime(), Qt::UTC);
        default:
            return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);  // Empty as a date
    }
}

// Results of double arithmetic pass through here, so an infinity or NaN, such as 1e308 * 10,
// surfaces as an overflow error and is not carried on in a variant.
double checked(double x) {
    if (!std::isfinite(x)) throw overflowError();
    return x;
}

Error invalidProcedureCall() {
    return Error(5, QStringLiteral("Invalid procedure call or argument"));
}

// ------------------------------------------------------- decimal digits

// |x| to 15 significant digits: digits d1..d15 with |x| ~ d1.d2...d15 x 10^exp.
struct Decimal {
    std::string digits;
    int exp = 0;
};

// The sign is dropped, so callers put it back themselves. With 15 digits 1234.5 is written as
// 1.23450000000000e+03, giving digits "123450000000000" and exp 3. x must be finite, because the
// letters of "inf" or "nan" would be collected as digits; both callers test this first.
Decimal decimalOf(double x, int significant = 15) {
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, significant - 1);
    // Read where it was written: "d.ddd…e±xx".
    Decimal d;
    const char* at = buf;
    for (; at != r.ptr && *at != 'e'; ++at)
        if (*at != '.') d.digits += *at;
    if (at != r.ptr) ++at;
    // from_chars does not accept a leading plus, so it is stepped over; a minus is left in place
    // for it to read.
    if (at != r.ptr && *at == '+') ++at;
    std::from_chars(at, r.ptr, d.exp);
    return d;
}

// |x| rounded to `decimals` places, as the digits of the whole number
// |x| x 10^decimals. A tie is a 5 followed by zeros in the 15-digit decimal
// form of |x|: the value the user sees, not the binary fraction below it.
std::string roundedDigits(const Decimal& d, int decimals, bool halfEven) {
    // The count of leading digits that survive. For 2.345 at two places exp is 0, so keep is 3:
    // "234" stays and the rest starts with 5 followed by zeros, a tie. Half-even leaves 234
    // because 4 is even; otherwise it becomes 235.
    const int keep = d.exp + 1 + decimals;
    const int n = static_cast<int>(d.digits.size());
    // All digits survive and the missing places are filled with zeros: 12 at 14 places has keep 16
    // against 15 digits, so one zero is added.
    if (keep >= n) return d.digits + std::string(static_cast<std::size_t>(keep - n), '0');
    // A negative keep means the value is under a tenth of the last place, too small to round up. A
    // keep of exactly 0 goes on, since 0.05 at one place is a tie that may still become 1.
    if (keep < 0) return "0";
    std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    const std::string rest = d.digits.substr(static_cast<std::size_t>(keep));
    bool up;
    if (rest[0] != '5') {
        up = rest[0] > '5';
    } else if (rest.find_first_not_of('0', 1) != std::string::npos) {
        up = true;
    } else if (halfEven) {
        // With nothing kept the digit before the tie is an implied 0, which is even, so half-even
        // rounds down: 0.05 at one place gives "0".
        up = !kept.empty() && ((kept.back() - '0') % 2 == 1);
    } else {
        up = true;
    }
    if (up) {
        // The carry turns trailing nines into zeros and raises the digit before them: "129"
        // becomes "130". When all digits are nines, or none are kept, a new leading 1 is inserted,
        // so "999" becomes "1000" and the result is one digit longer.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    if (kept.empty()) return "0";
    return kept;
}

std::string roundedDigits(double x, int decimals, bool halfEven) {
    return roundedDigits(decimalOf(x), decimals, halfEven);
}

// from_chars ignores the C locale, so a process-wide decimal comma cannot change how these
// composed texts are read.
double parseAscii(const char* from, const char* to) {
    double v = 0;
    const auto r = std::from_chars(from, to, v);
    if (r.ec == std::errc::result_out_of_range) throw overflowError();
    return v;
}

double parseAscii(const std::string& s) {
    return parseAscii(s.data(), s.data() + s.size());
}

// The general number form with up to `significant` digits.
QString generalNumber(double x, int significant) {
    QString out;
    detail::appendGeneralNumber(out, x, significant);
    return out;
}

// Judges the tie on the binary value itself, unlike roundedDigits. 2.5 gives 2 and 3.5 gives 4;
// for -2.5 the floor is -3, which is odd, so the result is -2.
double roundHalfEvenBinary(double x) {
    const double f = std::floor(x);
    const double diff = x - f;  // exact for every finite double
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// -------------------------------------------------------------- Format

QString groupDigits(const QString& digits, const QString& separator) {
    // A separator goes in wherever a multiple of three digits remains: in "1234567" that is before
    // index 1 and index 4. The input must be bare digits, since a sign would be counted as one of
    // them.
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

bool isNumberPlaceholder(QChar c) {
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// The span from the first to the last placeholder is the number; what lies outside is copied as it
// is. The pattern must hold at least one placeholder, which patternKind has established. With '.'
// for groups and ',' for decimals, -1234.5 under "Rp #,##0.00" yields digits "123450", split into
// 1234 and 50, and the text "-Rp 1.234,50", the sign standing before the prefix.
QString formatNumber(double x, const QString& pattern, const QLocale& locale) {
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isNumberPlaceholder(pattern[i])) {
            if (first < 0) first = i;
            last = i;
        }
    }
    const QString prefix = pattern.left(first);
    const QString body = pattern.mid(first, last - first + 1);
    const QString suffix = pattern.mid(last + 1);
    const qsizetype dot = body.indexOf(u'.');
    const QString intPart = dot < 0 ? body : body.left(dot);
    const QString fracPart = dot < 0 ? QString() : body.mid(dot + 1);
    const int intZeros = static_cast<int>(intPart.count(u'0'));
    const bool grouping = intPart.contains(u',');
    const int fracZeros = static_cast<int>(fracPart.count(u'0'));
    // The value is rounded to all places, required and optional; zeros beyond the required ones
    // are stripped afterwards. 1.5 under "0.0##" is first "500" after the point and then "5".
    const int decimals = fracZeros + static_cast<int>(fracPart.count(u'#'));

    if (!std::isfinite(x)) throw overflowError();
    const std::string k = x == 0.0 ? std::string(static_cast<std::size_t>(decimals + 1), '0')
                                   : roundedDigits(x, decimals, /*halfEven=*/false);
    const bool zero = k.find_first_not_of('0') == std::string::npos;
    std::string padded = k;
    // Small values have fewer digits than places, so zeros are put in front to leave at least one
    // whole digit for the split. 0.05 at two places arrives as "5" and becomes "005": whole "0",
    // fraction "05".
    if (static_cast<int>(padded.size()) <= decimals)
        padded.insert(0, static_cast<std::size_t>(decimals + 1) - padded.size(), '0');
    std::string whole = padded.substr(0, padded.size() - static_cast<std::size_t>(decimals));
    std::string frac = padded.substr(padded.size() - static_cast<std::size_t>(decimals));
    // Leading zeros go first and only as many as the pattern's '0' signs come back. 0.5 under
    // "#.00" thus shows no whole digit, and 5 under "000" shows 005.
    const auto lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? std::string() : whole.substr(lead);
    if (static_cast<int>(whole.size()) < intZeros)
        whole.insert(0, static_cast<std::size_t>(intZeros) - whole.size(), '0');
    while (static_cast<int>(frac.size()) > fracZeros && frac.back() == '0') frac.pop_back();

    QString wholeText = QString::fromLatin1(whole.data(), static_cast<qsizetype>(whole.size()));
    if (grouping) wholeText = groupDigits(wholeText, locale.groupSeparator());
    QString out;
    // A value that rounds to zero shows no sign: "-0" has no place on a return.
    if (x < 0 && !zero) out += locale.negativeSign();
    out += prefix + wholeText;
    // The point depends on the pattern and not on the digits left, so 3 under "0.##" keeps its
    // point with nothing after it.
    if (dot >= 0)
        out += locale.decimalPoint() + QString::fromLatin1(frac.data(), static_cast<qsizetype>(frac.size()));
    out += suffix;
    return out;
}

// With "@@@-@@" and the text "1234" there are five places and one blank, giving " 12-34". Other
// pattern characters are copied where they stand and use up no text.
QString formatMask(const QString& text, const QString& pattern) {
    const qsizetype places = pattern.count(u'@');
    // Placeholders fill from the right: a shorter text leaves the leftmost
    // blank; characters beyond the placeholders follow at the end.
    qsizetype blanks = std::max<qsizetype>(0, places - text.size());
    qsizetype next = 0;
    QString out;
    for (const QChar c : pattern) {
        if (c != u'@') {
            out += c;
        } else if (blanks > 0) {
            out += u' ';
            --blanks;
        } else if (next < text.size()) {
            out += text[next++];
        } else {
            out += u' ';
        }
    }
    return out + text.mid(next);
}

struct DateToken {
    char kind = 0;  // d m y h n s, 'A' for AM/PM, 'a' for A/P, 0 for literal
    int count = 0;
    QString literal;
    // Taken from the first letter of the marker, so "am/pm" writes its result in lower case.
    bool upper = true;
};

QList<DateToken> dateTokens(const QString& pattern) {
    QList<DateToken> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // Characters outside ASCII become 0, so narrowing to char cannot make one of them look
        // like a date letter.
        const char lc = static_cast<char>(c.toLower().unicode() < 128 ? c.toLower().unicode() : 0);
        // The markers are tried before single letters; otherwise the M in "AM/PM" would be taken
        // for a month.
        if (QStringView(pattern).mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0) {
            tokens.append({'A', 1, {}, c.isUpper()});
            i += 5;
        } else if (QStringView(pattern).mid(i, 3).compare(u"A/P", Qt::CaseInsensitive) == 0) {
            tokens.append({'a', 1, {}, c.isUpper()});
            i += 3;
        } else if (lc && std::string_view("dmyhns").find(lc) != std::string_view::npos) {
            // A run of one letter in either case is a single token, and its length later selects
            // the form: "m" is a number, "mmm" a short name.
            qsizetype j = i;
            while (j < pattern.size() && pattern[j].toLower() == c.toLower()) ++j;
            tokens.append({lc, static_cast<int>(j - i), {}, true});
            i = j;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            tokens.append({0, 0, QString(pattern[i + 1]), true});
            i += 2;
        } else if (c == u'"') {
            // A quote that is never closed takes the rest of the pattern as literal text. i then
            // passes the end and the loop stops.
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.append({0, 0, pattern.mid(i + 1, stop - i - 1), true});
            i = stop + 1;
        } else {
            tokens.append({0, 0, QString(c), true});
            ++i;
        }
    }
    // "m" next to an hour or a second is the minute.
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        // Literals are skipped when looking for neighbours, so in "hh:mm:ss" the middle token
        // becomes minutes, while in "dd/mm/yyyy" it stays the month. Three or more letters ask for
        // a month name and are left alone. Only an hour before or a second after counts: in "dd/mm
        // hh:mm" the first "mm" is followed by an hour and remains a month.
        if (tokens[t].kind != 'm' || tokens[t].count > 2) continue;
        qsizetype p = t - 1, q = t + 1;
        while (p >= 0 && tokens[p].kind == 0) --p;
        while (q < tokens.size() && tokens[q].kind == 0) ++q;
        if ((p >= 0 && tokens[p].kind == 'h') || (q < tokens.size() && tokens[q].kind == 's'))
            tokens[t].kind = 'n';
    }
    return tokens;
}

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString formatDate(const QDateTime& dt, const QString& pattern, const QLocale& locale) {
    const QList<DateToken> tokens = dateTokens(pattern);
    bool twelve = false;
    // This needs its own pass because the marker usually stands after the hour it affects.
    for (const auto& t : tokens) twelve = twelve || t.kind == 'A' || t.kind == 'a';
    const QDate d = dt.date();
    const QTime tm = dt.time();
    QString out;
    for (const auto& t : tokens) {
        switch (t.kind) {
            case 0:
                out += t.literal;
                break;
            case 'd':
                if (t.count == 1)
                    out += QString::number(d.day());
                else if (t.count == 2)
                    out += two(d.day());
                else
                    out += locale.dayName(d.dayOfWeek(),
                                          t.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            case 'm':
                if (t.count == 1)
                    out += QString::number(d.month());
                else if (t.count == 2)
                    out += two(d.month());
                else
                    out += locale.monthName(d.month(),
                                            t.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            case 'y':
                // A single y is the day of the year, two are the year within its century, and
                // three or more write at least four digits.
                if (t.count == 1)
                    out += QString::number(d.dayOfYear());
                else if (t.count == 2)
                    out += two(d.year() % 100);
                else
                    out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
                break;
            case 'h': {
                int h = tm.hour();
                // Midnight and noon both show as 12, and 13 becomes 1.
                if (twelve) h = h % 12 == 0 ? 12 : h % 12;
                out += t.count == 1 ? QString::number(h) : two(h);
                break;
            }
            case 'n':
                out += t.count == 1 ? QString::number(tm.minute()) : two(tm.minute());
                break;
            case 's':
                out += t.count == 1 ? QString::number(tm.second()) : two(tm.second());
                break;
            case 'A': {
                const QString s = tm.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                out += t.upper ? s : s.toLower();
                break;
            }
            case 'a': {
                const QString s = tm.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
                out += t.upper ? s : s.toLower();
                break;
            }
        }
    }
    return out;
}

enum class PatternKind { Number, Mask, Date, Other };

// The order decides mixed patterns. Number signs are looked for before date letters, so "#,##0
// hari" is a number pattern although it contains an h. An '@' outranks both.
PatternKind patternKind(const QString& pattern) {
    if (pattern.contains(u'@')) return PatternKind::Mask;
    if (pattern.contains(u'0') || pattern.contains(u'#')) return PatternKind::Number;
    for (const QChar c : pattern)
        if (QStringLiteral("dmyhnsDMYHNS").contains(c)) return PatternKind::Date;
    return PatternKind::Other;
}

// ------------------------------------------------------ display locale

std::mutex& localeMutex() {
    static std::mutex m;
    return m;
}

// Hands out the bare reference without locking. The caller must hold localeMutex for as long as it
// uses it, as displayLocale and setDisplayLocale do.
QLocale& localeSetting() {
    static QLocale l(QLocale::Indonesian, QLocale::Indonesia);
    return l;
}

// ---------------------------------------------------------- comparison

std::optional<int> compare(const QVariant& a, const QVariant& b) {
    // The result is -1, 0 or 1, or nothing when either side is Null. Null is tested before
    // unsupported types, so Null against such a type gives no result instead of a type mismatch.
    Kind ka = kindOf(a), kb = kindOf(b);
    if (ka == Kind::Null || kb == Kind::Null) return std::nullopt;
    if (ka == Kind::Other || kb == Kind::Other) throw typeMismatchError();
    const auto sign = [](auto x, auto y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (ka == Kind::Empty && kb == Kind::Empty) return 0;
    // Empty takes the kind of the other side: 0, "" or the zero date.
    if (ka == Kind::Empty) {
        if (kb == Kind::Text) return sign(QString(), b.toString());
        if (kb == Kind::Number) return sign(0.0, numberOf(b));
        return sign(wallClockOf(a), wallClockOf(b));
    }
    // Swapped once and negated. The other call finds Empty on its left and returns directly, and
    // the optional holds a value because Null was ruled out above.
    if (kb == Kind::Empty) return -*compare(b, a);
    if (ka == Kind::Number && kb == Kind::Number) return sign(numberOf(a), numberOf(b));
    // QString::compare is case-sensitive by default and goes by code unit, so "B" sorts below "a".
    if (ka == Kind::Text && kb == Kind::Text) return sign(QString::compare(a.toString(), b.toString()), 0);
    if (ka == Kind::Date && kb == Kind::Date) return sign(wallClockOf(a), wallClockOf(b));
    if (ka == Kind::Number && kb == Kind::Text) {
        const auto y = stored::parseNumber(b.toString());
        if (!y) return -1;  // a number is below any text that is not one
        return sign(numberOf(a), *y);
    }
    if (ka == Kind::Date && kb == Kind::Text) {
        const auto y = stored::parseDate(b.toString());
        // A date is stricter than a number here: text that cannot be read as a date raises an
        // error where an unreadable number would still be ordered.
        if (!y) throw typeMismatchError();
        return sign(wallClockOf(a), *y);
    }
    // Negating the mirrored call keeps both directions consistent: 5 against "abc" is -1, so "abc"
    // against 5 is 1.
    if ((ka == Kind::Text && kb == Kind::Number) || (ka == Kind::Text && kb == Kind::Date))
        return -*compare(b, a);
    throw typeMismatchError();  // a date against a number
}

// No result from compare becomes Tri::Null before the test is run, so the tests deal only with -1,
// 0 and 1.
Tri fromCompare(const QVariant& a, const QVariant& b, bool (*test)(int)) {
    const auto c = compare(a, b);
    if (!c) return Tri::Null;
    return ToTri(test(*c));
}

// ---------------------------------------------------------- arithmetic

double operand(const QVariant& v) {
    // Text and Empty are accepted through CDbl: "12" counts as 12 and Empty as 0.
    if (kindOf(v) == Kind::Date) throw typeMismatchError();
    return CDbl(v);
}

template <typename Op>
QVariant arithmetic(const QVariant& a, const QVariant& b, Op op) {
    // Null has to be caught before the operands are converted, because CDbl throws on it. A Null
    // on one side also means that the other side is not converted, so an unreadable text there
    // raises nothing. Results other than Null are doubles, even for two integers.
    if (IsNull(a) || IsNull(b)) return QVariant();
    return checked(op(operand(a), operand(b)));
}

}  // namespace

namespace detail {

// buf must offer kGeneralNumberChars characters. The text is not terminated; the return value is
// its length.
int generalNumberChars(char* buf, double x, int significant) {
    if (!std::isfinite(x)) throw overflowError();
    // Negative zero equals 0.0 and is caught here too, since to_chars would write it as "-0".
    if (x == 0.0) {
        buf[0] = '0';
        return 1;
    }
    // printf's %g has the shape of the general number form: exponent form
    // below 1E-04 and from 10^significant up, no trailing zeros, an exponent
    // of two digits at least.
    // A whole number of fewer digits than `significant` reads the same in
    // that form; most stored amounts are whole.
    if (significant >= 15 && std::fabs(x) < 1e15 && x == std::trunc(x))
        return static_cast<int>(std::to_chars(buf, buf + kGeneralNumberChars, static_cast<long long>(x)).ptr -
                                buf);
    // Limiting the digits hides binary noise: 0.1 + 0.2 at 15 digits is written as 0.3. to_chars
    // does not look at the locale, so the point is always '.'.
    const auto r = std::to_chars(buf, buf + kGeneralNumberChars, x, std::chars_format::general, significant);
    for (char* c = buf; c != r.ptr; ++c)
        if (*c == 'e') *c = 'E';
    return static_cast<int>(r.ptr - buf);
}

// Starts from the general form and writes out its exponent with zeros. 1.5E-07 has digits "15" and
// power 7, giving "0.", six zeros and "15"; 1.23E+20 becomes 123 followed by 18 zeros. buf must be
// sized for the expanded text, as 1E+308 alone takes 309 digits.
int plainNumberChars(char* buf, double x) {
    char general[kGeneralNumberChars];
    const int n = generalNumberChars(general, x, 15);
    const char* const end = general + n;
    const char* const e = std::find(static_cast<const char*>(general), end, 'E');
    if (e == end) {
        std::memcpy(buf, general, std::size_t(n));
        return n;
    }
    // d.ddd E[+-]xx: the digits and the place of the first one.
    const char* p = general;
    char* o = buf;
    if (*p == '-') *o++ = *p++;
    char digits[kGeneralNumberChars];
    int count = 0;
    for (; p != e; ++p)
        if (*p != '.') digits[count++] = *p;
    const char* q = e + 1;
    const bool below = *q == '-';
    if (*q == '+' || *q == '-') ++q;
    int power = 0;
    std::from_chars(q, end, power);
    if (below) {
        *o++ = '0';
        *o++ = '.';
        // Starting at 1 gives power - 1 zeros, because the first digit itself occupies place
        // number power after the point.
        for (int i = 1; i < power; ++i) *o++ = '0';
        for (int i = 0; i < count; ++i) *o++ = digits[i];
    } else {
        for (int i = 0; i <= power || i < count; ++i) {
            if (i == power + 1) *o++ = '.';
            *o++ = i < count ? digits[i] : '0';
        }
    }
    return static_cast<int>(o - buf);
}

void appendGeneralNumber(QString& out, double x, int significant) {
    char buf[kGeneralNumberChars];
    // The characters are made before out is touched, so a value that is not finite throws and
    // leaves out as it was.
    out += QLatin1StringView(buf, generalNumberChars(buf, x, significant));
}

// Reads the whole trimmed text or rejects it. Both '.' and ',' are taken as the decimal mark and
// grouping is not known: "1,5" is 1.5, but "1.234.567" is not a number. value may be null when
// only the verdict matters, and it is written only on Ok.
NumberScan scanStoredNumber(QStringView text, double* value) {
    const QStringView t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    // The bounds test is part of the lambda, so the digit loops can run on it alone. Only ASCII
    // digits match.
    const auto digit = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
    bool negative = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
    const qsizetype wholeFrom = i;
    while (digit(i)) ++i;
    const qsizetype wholeTo = i;
    qsizetype fracFrom = i, fracTo = i;
    if (i < n && (t[i] == u'.' || t[i] == u',')) {
        fracFrom = ++i;
        while (digit(i)) ++i;
        fracTo = i;
    }
    // One side of the mark may be empty, as in ".5" or "5.", but not both.
    if (wholeFrom == wholeTo && fracFrom == fracTo) return NumberScan::NotNumber;
    qsizetype expFrom = i, expTo = i;
    bool expNegative = false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) expNegative = t[i++] == u'-';
        // An exponent mark without digits makes the whole text invalid, whereas Val would ignore
        // it.
        if (!digit(i)) return NumberScan::NotNumber;
        expFrom = i;
        while (digit(i)) ++i;
        expTo = i;
    }
    if (i != n) return NumberScan::NotNumber;

    // Most stored numbers are amounts of a few digits: with at most 15 of
    // them the digits make an exact integer, and one division by an exact
    // power of ten rounds it as from_chars would round the text.
    if (expFrom == expTo && (wholeTo - wholeFrom) + (fracTo - fracFrom) <= 15) {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        qint64 digits = 0;
        for (qsizetype k = wholeFrom; k < wholeTo; ++k) digits = digits * 10 + (t[k].unicode() - u'0');
        for (qsizetype k = fracFrom; k < fracTo; ++k) digits = digits * 10 + (t[k].unicode() - u'0');
        const double x = static_cast<double>(digits) / kTens[fracTo - fracFrom];
        if (value) *value = negative ? -x : x;
        return NumberScan::Ok;
    }

    // The number in the form from_chars reads: [-]whole.frac[e[-]exp]. It is
    // composed on the stack; only an unusually long text needs the heap.
    const qsizetype length = (wholeTo - wholeFrom) + (fracTo - fracFrom) + (expTo - expFrom) + 6;
    char stack[96];
    std::string heap;
    char* const buf =
        length <= qsizetype(sizeof stack) ? stack : (heap.resize(std::size_t(length)), heap.data());
    char* o = buf;
    const auto copy = [&](qsizetype from, qsizetype to) {
        if (from == to) *o++ = '0';
        for (qsizetype k = from; k < to; ++k) *o++ = static_cast<char>(t[k].unicode());
    };
    if (negative) *o++ = '-';
    copy(wholeFrom, wholeTo);
    *o++ = '.';
    copy(fracFrom, fracTo);
    long exponent = 0;
    if (expFrom != expTo) {
        *o++ = 'e';
        if (expNegative) *o++ = '-';
        for (qsizetype k = expFrom; k < expTo; ++k) *o++ = static_cast<char>(t[k].unicode());
        // The exponent is needed below only to tell huge from tiny, so a long one is capped
        // instead of being summed up, which could overflow the long.
        if (expTo - expFrom > 6) {
            exponent = 1000000;
        } else {
            for (qsizetype k = expFrom; k < expTo; ++k) exponent = exponent * 10 + (t[k].unicode() - u'0');
        }
        if (expNegative) exponent = -exponent;
    }
    double v = 0;
    const auto r = std::from_chars(buf, o, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large is an overflow; too small reads as 0.
        qsizetype nzWhole = wholeFrom;
        while (nzWhole < wholeTo && t[nzWhole] == u'0') ++nzWhole;
        qsizetype nzFrac = fracFrom;
        while (nzFrac < fracTo && t[nzFrac] == u'0') ++nzFrac;
        // from_chars reports too large and too small with the same code, so the place of the first
        // nonzero digit decides. "1e400" gives 1 + 400 = 401, an overflow; "1e-400" gives -399 and
        // reads as 0. For a number below one, the zeros after the point are subtracted from the
        // exponent.
        const long magnitude = nzWhole < wholeTo ? static_cast<long>(wholeTo - nzWhole) + exponent
                                                 : exponent - static_cast<long>(nzFrac - fracFrom);
        if (magnitude > 0) return NumberScan::Overflow;
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != o) {
        return NumberScan::NotNumber;
    }
    if (value) *value = v;
    return NumberScan::Ok;
}

}  // namespace detail

// ------------------------------------------------------------- values

QVariant Empty() {
    // Empty is a valid variant holding a tag type. A default-constructed variant has no valid type
    // and counts as Null, so the two stay apart.
    return QVariant::fromValue(EmptyTag{});
}

bool detail::isEmptyTag(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<EmptyTag>();
}

bool detail::isNullOfItsType(const QVariant& v) {
    // A pointer type is Null when it points nowhere; a date when it is not
    // a valid one.
    const QVariant::Private& d = v.data_ptr();
    if (d.is_null) return true;
    const QMetaType type = v.metaType();
    if (!type.isValid()) return true;
    // The pointer is read straight from the variant's storage, which fits any pointer type without
    // naming it.
    if (type.flags() & QMetaType::IsPointer) return d.get<void*>() == nullptr;
    switch (type.id()) {
        case QMetaType::QDate:
            return !v.toDate().isValid();
        case QMetaType::QDateTime:
            return !v.toDateTime().isValid();
        case QMetaType::QTime:
            return !v.toTime().isValid();
        default:
            return false;
    }
}

double CDbl(const QVariant& v) {
    // Most of what a computation converts is an amount already.
    if (!v.data_ptr().is_null) {
        switch (detail::typeIdOf(v)) {
            case QMetaType::Double:
                // get reads the storage without converting, so its type must match the case label
                // exactly. Only the double needs the finiteness check.
                return checked(v.data_ptr().get<double>());
            // A count or a code read from its column: widened as it is held,
            // without the general conversion.
            case QMetaType::Int:
                return static_cast<double>(v.data_ptr().get<int>());
            case QMetaType::LongLong:
                return static_cast<double>(v.data_ptr().get<qlonglong>());
            default:
                break;
        }
    }
    switch (kindOf(v)) {
        case Kind::Null:
            throw invalidUseOfNullError();
        case Kind::Empty:
            return 0.0;
        case Kind::Number:
            return checked(numberOf(v));
        case Kind::Text: {
            double x = 0;
            // A text is read where it lies; only a character is made one.
            const QString made = v.typeId() == QMetaType::QString ? QString() : v.toString();
            const QStringView text = v.typeId() == QMetaType::QString
                                         ? QStringView(v.data_ptr().get<QString>())
                                         : QStringView(made);
            switch (detail::scanStoredNumber(text, &x)) {
                case detail::NumberScan::Ok:
                    return x;
                case detail::NumberScan::Overflow:
                    throw overflowError();
                case detail::NumberScan::NotNumber:
                    throw typeMismatchError();
            }
            throw typeMismatchError();
        }
        default:
            throw typeMismatchError();
    }
}

qint16 CInt(const QVariant& v) {
    // The range is tested after rounding and before the cast, which would be undefined outside the
    // target type. 32767.4 becomes 32767 and passes; 32767.5 is a tie next to an odd number,
    // becomes 32768 and overflows.
    const double r = roundHalfEvenBinary(CDbl(v));
    if (!(r >= -32768.0 && r <= 32767.0)) throw overflowError();
    return static_cast<qint16>(r);
}

qint32 CLng(const QVariant& v) {
    // Rounds as CInt does, so 2.5 gives 2. IntDiv and Mod rely on this for their operands.
    const double r = roundHalfEvenBinary(CDbl(v));
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw overflowError();
    return static_cast<qint32>(r);
}

QString CStr(const QVariant& v) {
    switch (kindOf(v)) {
        case Kind::Null:
            throw invalidUseOfNullError();
        case Kind::Empty:
            return QString();
        case Kind::Text:
            return v.toString();
        case Kind::Date:
            if (v.typeId() == QMetaType::QTime) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
            if (v.typeId() == QMetaType::QDate) return stored::dateText(v.toDate());
            return stored::dateText(v.toDateTime());
        case Kind::Number:
            switch (v.typeId()) {
                case QMetaType::Bool:
                    // As text a Bool is a word, although it counts as -1 or 0 in calculations.
                    return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
                case QMetaType::Double:
                    return generalNumber(v.toDouble(), 15);
                case QMetaType::Float:
                    // A float carries about seven digits. Shown with 15, the float 0.1 would read
                    // 0.100000001490116.
                    return generalNumber(static_cast<double>(v.toFloat()), 7);
                // Unsigned types have their own path because values above the signed 64-bit
                // maximum would not survive toLongLong.
                case QMetaType::ULongLong:
                case QMetaType::ULong:
                case QMetaType::UInt:
                    return QString::number(v.toULongLong());
                default:
                    return QString::number(v.toLongLong());
            }
        case Kind::Other:
            break;
    }
    throw typeMismatchError();
}

// Goes down for negative numbers, so -2.5 gives -3, where Fix gives -2.
double Int(double x) {
    return std::floor(x);
}

double Fix(double x) {
    const double t = std::trunc(x);
    // Truncating -0.5 leaves a negative zero, which is replaced by a plain one.
    return t == 0.0 ? 0.0 : t;
}

namespace {

// 1.005 is stored slightly below its decimal value, but its 15-digit form is 1.00500000000000, a
// tie at two places. Half-even keeps "100" and returns 1; the other mode makes "101", which is
// read back from "101e-2" as 1.01. Going through decimal text gives the double nearest to the
// rounded decimal.
double roundTo(double x, int digits, bool halfEven) {
    if (digits < 0) throw invalidProcedureCall();
    if (x == 0.0) return 0.0;
    // Infinities and NaN come back unchanged, without an error. So does a value with more than 400
    // places asked for, since 15 digits of even the smallest double end well before that.
    if (!std::isfinite(x) || digits > 400) return x;
    // A whole number has no digits after its point to round away, whatever
    // its size: the decimal path below would hand it back as it is.
    if (x == std::trunc(x)) return x;
    const Decimal d = decimalOf(x);
    // When all 15 digits survive, x itself is returned, because reading the digits back would lose
    // bits beyond them: 0.30000000000000004 at 17 places stays exactly as it is.
    if (d.exp + 1 + digits >= static_cast<int>(d.digits.size())) return x;
    // The rounded digits, read back as "<digits>e-<places>", written in place.
    const std::string k = roundedDigits(d, digits, halfEven);
    char text[64];
    double r = 0;
    // The reserve of 16 leaves room for "e-" and the place count, which is at most 400.
    if (k.size() + 16 > sizeof text) {
        r = parseAscii(k + "e-" + std::to_string(digits));
    } else {
        char* end = std::copy(k.begin(), k.end(), text);
        *end++ = 'e';
        *end++ = '-';
        end = std::to_chars(end, text + sizeof text, digits).ptr;
        r = parseAscii(text, end);
    }
    // Keeps a small negative value that rounds away from coming back as negative zero.
    if (r == 0.0) return 0.0;
    return x < 0 ? -r : r;
}

}  // namespace

// Round(0.125, 2) is 0.12, since the digit before the tie is even.
double Round(double x, int digits) {
    return roundTo(x, digits, /*halfEven=*/true);
}

// Ties go away from zero, the same rule formatNumber uses, so 0.125 at two places is 0.13 both
// here and on display.
double RoundAsFormat(double x, int digits) {
    return roundTo(x, digits, /*halfEven=*/false);
}

// Reads the longest number at the start and ignores what follows; text without one gives 0. Blanks
// are dropped even between digits, so " 12 34 km" is 1234. Only '.' is a decimal mark, so "1,5"
// gives 1, unlike the stored-number scan.
double Val(const QString& text) {
    std::string s;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (c.unicode() >= 128) break;
        s += static_cast<char>(c.unicode());
    }
    std::size_t i = 0;
    std::string ascii;
    const auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') ascii += '-';
        ++i;
    }
    std::string whole, frac;
    while (digit(i)) whole += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (digit(i)) frac += s[i++];
    }
    if (whole.empty() && frac.empty()) return 0.0;
    ascii += (whole.empty() ? "0" : whole) + "." + (frac.empty() ? "0" : frac);
    // A 'd' is accepted as an exponent mark as well and rewritten as 'e' for from_chars: "1d3" is
    // 1000.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // The exponent is read ahead with its own index and taken over only if digits follow, so
        // "12em" stays 12.
        std::size_t j = i + 1;
        std::string e;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
        if (digit(j)) {
            while (digit(j)) e += s[j++];
            ascii += "e" + e;
        }
    }
    double v = 0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // The sign of the exponent separates the two cases: "1e400" throws and "1e-400" gives 0.
        const auto e = ascii.find('e');
        if (e != std::string::npos && ascii[e + 1] != '-') throw overflowError();
        return 0.0;
    }
    return v;
}

// Empty counts as numeric because it converts to 0. Null and dates do not, nor does a text whose
// number is too large for a double.
bool IsNumeric(const QVariant& v) {
    switch (kindOf(v)) {
        case Kind::Empty:
        case Kind::Number:
            return true;
        case Kind::Text:
            return detail::scanStoredNumber(v.toString(), nullptr) == detail::NumberScan::Ok;
        default:
            return false;
    }
}

// ------------------------------------------------------------- Format

QString Format(const QVariant& value, const QString& pattern, const QLocale& locale) {
    // Null gives an empty text here, although CStr would throw on it.
    const Kind kind = kindOf(value);
    if (kind == Kind::Null) return QString();
    switch (patternKind(pattern)) {
        case PatternKind::Mask:
            // The mask works on the text form, so the number 1234 under "@@-@@" becomes "12-34".
            return formatMask(CStr(value), pattern);
        case PatternKind::Number:
            if (kind == Kind::Empty || kind == Kind::Number)
                return formatNumber(CDbl(value), pattern, locale);
            if (kind == Kind::Text) {
                double x = 0;
                if (detail::scanStoredNumber(value.toString(), &x) == detail::NumberScan::Ok)
                    return formatNumber(x, pattern, locale);
            }
            return CStr(value);  // text that is no number stays as it is
        case PatternKind::Date:
            if (kind == Kind::Date) return formatDate(wallClockOf(value), pattern, locale);
            if (kind == Kind::Text) {
                if (const auto d = stored::parseDate(value.toString()))
                    return formatDate(*d, pattern, locale);
            }
            // A number is not read as a date serial; under a date pattern it comes back as its
            // plain text, as does text that is no date.
            return CStr(value);
        case PatternKind::Other:
            break;
    }
    return CStr(value);
}

QString Format(const QVariant& value, const QString& pattern) {
    return Format(value, pattern, displayLocale());
}

QLocale displayLocale() {
    // The lock covers only the copying of the locale. A Format call keeps its copy to the end,
    // even if another thread sets a new locale meanwhile.
    std::lock_guard lock(localeMutex());
    return localeSetting();
}

void setDisplayLocale(const QLocale& locale) {
    std::lock_guard lock(localeMutex());
    localeSetting() = locale;
}

// Reads numbers as the locale writes them, so with '.' for groups and ',' for decimals "1.234,5"
// is 1234.5. Anything left over, an exponent included, gives no result; this function does not
// throw for bad input.
std::optional<double> parseDisplayNumber(const QString& text, const QLocale& locale) {
    const QString t = text.trimmed();
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    qsizetype i = 0;
    std::string ascii;
    // A locale's minus sign may be another character than the hyphen on the keyboard, so both are
    // accepted.
    if (t.startsWith(minus)) {
        ascii += '-';
        i = minus.size();
    } else if (t.startsWith(u'-') || t.startsWith(u'+')) {
        if (t[0] == u'-') ascii += '-';
        i = 1;
    }
    const auto digit = [&](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    std::string whole;
    int run = 0;
    bool grouped = false;
    while (i < t.size()) {
        if (digit(i)) {
            whole += static_cast<char>(t[i++].unicode());
            // A group separator counts only with a digit after it; otherwise the loop ends and the
            // leftover check rejects it.
            ++run;
        } else if (!group.isEmpty() && QStringView(t).mid(i).startsWith(group) && digit(i + group.size())) {
            // Groups of three after the first: "1.234.567", never "1.5".
            if (run == 0 || (grouped ? run != 3 : run > 3)) return std::nullopt;
            grouped = true;
            run = 0;
            i += group.size();
        } else {
            break;
        }
    }
    // The last group has to be full too. "1.234.567" has runs of 1, 3 and 3 and passes; "1.5" ends
    // with a run of 1 and fails here, and "1234.567" already failed at its separator with a first
    // run of 4.
    if (grouped && run != 3) return std::nullopt;
    std::string frac;
    if (QStringView(t).mid(i).startsWith(point)) {
        i += point.size();
        while (digit(i)) frac += static_cast<char>(t[i++].unicode());
    }
    if (i != t.size() || (whole.empty() && frac.empty())) return std::nullopt;
    ascii += (whole.empty() ? "0" : whole) + "." + (frac.empty() ? "0" : frac);
    double v = 0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // A number outside the range of a double is reported as unreadable and not as an overflow.
    if (r.ec != std::errc()) return std::nullopt;
    return v;
}

// ------------------------------------------------------ three-valued

Tri And(Tri a, Tri b) {
    // False is tested first because it settles the result whatever the other side is: False And
    // Null is False, while True And Null is Null.
    if (a == Tri::False || b == Tri::False) return Tri::False;
    if (a == Tri::Null || b == Tri::Null) return Tri::Null;
    return Tri::True;
}

Tri Or(Tri a, Tri b) {
    // Here True settles it: True Or Null is True, and False Or Null is Null.
    if (a == Tri::True || b == Tri::True) return Tri::True;
    if (a == Tri::Null || b == Tri::Null) return Tri::Null;
    return Tri::False;
}

Tri Not(Tri a) {
    if (a == Tri::Null) return Tri::Null;
    return a == Tri::True ? Tri::False : Tri::True;
}

// Null is not equal to anything, itself included: the result is Tri::Null, and NotEqual gives
// Tri::Null as well, not True.
Tri Equal(const QVariant& a, const QVariant& b) {
    return fromCompare(a, b, [](int c) { return c == 0; });
}
Tri NotEqual(const QVariant& a, const QVariant& b) {
    return fromCompare(a, b, [](int c) { return c != 0; });
}
Tri Less(const QVariant& a, const QVariant& b) {
    return fromCompare(a, b, [](int c) { return c < 0; });
}
Tri LessEqual(const QVariant& a, const QVariant& b) {
    return fromCompare(a, b, [](int c) { return c <= 0; });
}
Tri Greater(const QVariant& a, const QVariant& b) {
    return fromCompare(a, b, [](int c) { return c > 0; });
}
Tri GreaterEqual(const QVariant& a, const QVariant& b) {
    return fromCompare(a, b, [](int c) { return c >= 0; });
}

// ------------------------------------------------------- arithmetic

QVariant Add(const QVariant& a, const QVariant& b) {
    // Two texts would be joined, not added; no caller does that through here.
    if (kindOf(a) == Kind::Text && kindOf(b) == Kind::Text) throw typeMismatchError();
    // A text next to a number is converted and added, so "12" and 3 give 15.
    return arithmetic(a, b, [](double x, double y) { return x + y; });
}

QVariant Sub(const QVariant& a, const QVariant& b) {
    return arithmetic(a, b, [](double x, double y) { return x - y; });
}

QVariant Mul(const QVariant& a, const QVariant& b) {
    return arithmetic(a, b, [](double x, double y) { return x * y; });
}

QVariant Div(const QVariant& a, const QVariant& b) {
    return arithmetic(a, b, [](double x, double y) {
        // Zero has to be caught before dividing, because the infinity or NaN would otherwise be
        // reported by checked as an overflow in both cases. Here 0 / 0 is an overflow and 5 / 0 a
        // division by zero.
        if (y == 0.0) throw x == 0.0 ? overflowError() : divisionByZeroError();
        return x / y;
    });
}

QVariant IntDiv(const QVariant& a, const QVariant& b) {
    if (IsNull(a) || IsNull(b)) return QVariant();
    // Both operands are rounded to whole numbers first, and the quotient is then cut towards zero:
    // 9.5 by 2 is 10 / 2 = 5, and -7 by 2 is -3. The result is a 32-bit integer and not a double.
    const qint32 x = CLng(operand(a)), y = CLng(operand(b));
    if (y == 0) throw divisionByZeroError();
    // The quotient would be 2147483648, one above the largest qint32, and dividing would be
    // undefined.
    if (x == std::numeric_limits<qint32>::min() && y == -1) throw overflowError();
    return QVariant::fromValue<qint32>(x / y);
}

QVariant Mod(const QVariant& a, const QVariant& b) {
    if (IsNull(a) || IsNull(b)) return QVariant();
    const qint32 x = CLng(operand(a)), y = CLng(operand(b));
    if (y == 0) throw divisionByZeroError();
    // The remainder by -1 is 0 for any x. Returning it directly avoids the undefined case of the
    // smallest qint32 % -1.
    if (y == -1) return QVariant::fromValue<qint32>(0);
    // The sign follows the dividend, so -7 Mod 3 is -1.
    return QVariant::fromValue<qint32>(x % y);
}

}  // namespace mv::vb
