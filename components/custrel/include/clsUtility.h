#pragma once
// Amounts in Indonesian words (the "Terbilang" line of forms and screens) and
// the percentage of an amount. No state; no member handles errors: each
// raises mv::Error to its caller.

#include <QString>
#include <QStringView>
#include <QtGlobal>

class clsUtility {
  public:
    // Spells an amount given in the stored number form ("." decimal, no
    // grouping, optionally signed). The decimals follow "Koma ": digit by
    // digit when iMode is 1, else read as a whole number. Only the text up
    // to a second "." is read. A negative amount reads "Minus " followed by
    // the words of its absolute value. Every non-empty result ends with one
    // blank; the caller appends the currency word.
    // Raises type mismatch (13) for a text that is no such number, overflow
    // (6) for a whole part of more than fifteen digits.
    QString ToString(const QString& strValue, qint16 iMode) const;

    // lValue * fPercent / 100, rounded half to even when bRound. Raises
    // overflow (6) when the result leaves the double range.
    double GetPPhValue(double lValue, double fPercent, bool bRound) const;

  private:
    // An amount in ten-thousandths, without its sign: 64 bits hold every
    // amount of fifteen whole digits and four decimals.
    using Amount = quint64;

    static Amount toAmount(QStringView digits);
    static QString pNumberWords(Amount amount);
    static QString pGroupWords(QStringView group);
    static QString pDigitWords(QStringView digits);
};
