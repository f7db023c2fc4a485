/*
 * Spells a decimal text as Indonesian words and computes a percentage of an amount. ToString
 * splits the text into sign, whole part and decimals, and toAmount turns digits into a scaled
 * integer that pNumberWords cuts into groups of three for pGroupWords. Decimals take the same path
 * or go digit by digit through pDigitWords. Word pieces carry their own trailing blank, so they
 * are joined without separators.
 */
#include "clsUtility.h"

#include <cmath>

#include "mv/Error.h"
#include "mv/Vb.h"

namespace {

constexpr quint64 kScale = 10000;                  // ten-thousandths
constexpr quint64 kMaxWhole = 999999999999999ULL;  // fifteen digits: five groups of three

// Zero has no word here: pGroupWords skips zero digits, and pDigitWords supplies its own.
const char* const kUnitWords[10] = {"",      "Satu ", "Dua ",   "Tiga ",    "Empat ",
                                    "Lima ", "Enam ", "Tujuh ", "Delapan ", "Sembilan "};
const char* const kScaleWords[5] = {"Triliun ", "Milyar ", "Juta ", "Ribu ", ""};

// Accepts ASCII digits only, which digitValue's subtraction of '0' relies on.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
int digitValue(QChar c) {
    return isDigit(c) ? c.unicode() - u'0' : 0;
}

// False for an empty view, so "", ".5" and "5." all raise type mismatch in ToString.
bool allDigits(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!isDigit(c)) return false;
    return true;
}

bool anyNonZero(QStringView s) {
    for (QChar c : s)
        if (c != u'0') return true;
    return false;
}

}  // namespace

QString clsUtility::ToString(const QString& strValue, qint16 iMode) const {
    QStringView text = QStringView(strValue).trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }

    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    QStringView decimals;
    if (point >= 0) {
        decimals = text.mid(point + 1);
        const qsizetype second = decimals.indexOf(u'.');
        if (second >= 0) decimals = decimals.left(second);
        // The decimals are a number in either mode, even when they are
        // spelled digit by digit.
        if (!allDigits(decimals)) throw mv::typeMismatchError();
    }

    // "1.05" gives "Satu Koma Kosong Lima " in mode 1 and "Satu Koma Lima " otherwise, since the
    // number reading drops leading zeros.
    QString words = pNumberWords(toAmount(whole));
    if (point >= 0) {
        words += QStringLiteral("Koma ");
        words += iMode == 1 ? pDigitWords(decimals) : pNumberWords(toAmount(decimals));
    }
    // The sign goes in front of the words of the absolute value; zero has none.
    if (negative && (anyNonZero(whole) || anyNonZero(decimals))) words.prepend(QStringLiteral("Minus "));
    return words;
}

double clsUtility::GetPPhValue(double lValue, double fPercent, bool bRound) const {
    const double value = lValue * fPercent / 100;
    // An infinite product stays infinite after the division, so one test covers both steps.
    if (std::isinf(value)) throw mv::overflowError();
    return bRound ? mv::vb::Round(value) : value;  // halves to even
}

clsUtility::Amount clsUtility::toAmount(QStringView digits) {
    if (!allDigits(digits)) throw mv::typeMismatchError();
    quint64 whole = 0;
    for (QChar c : digits) {
        whole = whole * 10 + quint64(digitValue(c));
        // Tested after each digit, so the next multiplication cannot wrap 64 bits. The limit is on
        // the value: leading zeros do not count.
        if (whole > kMaxWhole) throw mv::overflowError();
    }
    return whole * kScale;
}

QString clsUtility::pNumberWords(Amount amount) {
    if (amount == 0) return QStringLiteral("Nol ");
    // Rounded to a whole amount, halves away from zero; below one half there
    // is nothing to name.
    const quint64 whole = (amount + kScale / 2) / kScale;
    if (whole > kMaxWhole) return {};
    // Zero padding to fifteen digits fixes the group positions: 1500000 becomes 000 000 001 500
    // 000, read as "Satu Juta Lima Ratus Ribu ".
    const QString digits = QStringLiteral("%1").arg(whole, 15, 10, QLatin1Char('0'));

    QString words;
    for (int g = 0; g < 5; ++g) {
        const QStringView group = QStringView(digits).mid(g * 3, 3);
        if (!anyNonZero(group)) continue;
        // Only a thousands group of exactly 001 contracts: 1000 is "Seribu ", but 21000 is "Dua
        // Puluh Satu Ribu ".
        if (g == 3 && group == u"001")
            words += QStringLiteral("Seribu ");
        else
            words += pGroupWords(group) + QLatin1String(kScaleWords[g]);
    }
    return words;
}

QString clsUtility::pGroupWords(QStringView group) {
    static const char* const kPositionWords[3] = {"Ratus ", "Puluh ", ""};
    QString words;
    for (int pos = 0; pos < 3; ++pos) {
        const int d = digitValue(group[pos]);
        if (d == 0) continue;
        if (d == 1 && pos == 0) {
            words = QStringLiteral("Seratus ");
        } else if (d == 1 && pos == 1) {
            // A tens digit of 1 also consumes the units digit, hence the break below: 115 gives
            // "Seratus Lima Belas ".
            const int u = digitValue(group[2]);
            if (u == 0)
                words += QStringLiteral("Sepuluh ");
            else if (u == 1)
                words += QStringLiteral("Sebelas ");
            else
                words += QLatin1String(kUnitWords[u]) + QStringLiteral("Belas ");
            break;
        } else {
            words += QLatin1String(kUnitWords[d]) + QLatin1String(kPositionWords[pos]);
        }
    }
    return words;
}

QString clsUtility::pDigitWords(QStringView digits) {
    QString words;
    for (QChar c : digits) {
        const int d = digitValue(c);
        words += d == 0 ? QStringLiteral("Kosong ") : QLatin1String(kUnitWords[d]);
    }
    return words;
}
