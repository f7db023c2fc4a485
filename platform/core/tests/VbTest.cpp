/*
 * Checks the value rules of the mv::vb functions: conversion, rounding, formatting, parsing,
 * three-valued comparison and arithmetic on QVariant. The tests are mainly tables: a local Case
 * struct pairs inputs with expected results, and a loop runs the rows under a SCOPED_TRACE, so
 * that a failure says which row it came from. Raised errors pass through errorOf, which turns them
 * into numbers that can stand in a table column, with 0 for success. Tests of display text pass
 * their locale explicitly, except one that swaps the shared display locale and puts it back.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <functional>

#include "mv/Error.h"
#include "mv/Vb.h"

using namespace mv;
using namespace mv::vb;

namespace {

// The error number a call raises, or 0 when it raises none.
long errorOf(const std::function<void()>& f) {
    // Only Error is turned into a number. Another exception type leaves this function and fails
    // the running test, so it can't be mistaken for an expected error.
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    // 0 stands for success in the error columns of the tables below, so those rows demand that
    // nothing is raised.
    return 0;
}

// Groups with "." and uses "," as the decimal sign, the reverse of the C locale, so a function
// that mixes up the two gives visibly wrong text. It also supplies the month names of the date
// tests.
const QLocale kIndonesian(QLocale::Indonesian, QLocale::Indonesia);

// Builds a variant that has a type but no value. That differs from QVariant(), which has no type
// either, and the tests want both treated as Null.
QVariant typedNull(QMetaType t) {
    return QVariant(t);
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 but
// shows as "0.3". Negative zero loses its sign.
TEST(VbValues, CStrOfDoublesShowsFifteenDigitsAndSwitchesToExponentAtTheBoundaries) {
    struct Case {
        double value;
        const char* text;
    };
    // The choice of notation follows the rounded value: 999999999999999 keeps its plain form,
    // while 999999999999999.9 becomes 1E+15 at fifteen digits and so takes an exponent. At the
    // small end 0.0001 is still plain and 0.00001 is "1E-05". Exponents carry a sign and at least
    // two digits.
    const Case cases[] = {
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {100.0 / 3, "33.3333333333333"},  // 16 characters: no "third" in the net share
        {33.33, "33.33"},
        {5.67, "5.67"},
        {50.0, "50"},
        {0.1 + 0.2, "0.3"},
        {-0.5, "-0.5"},
        {-0.0, "0"},
        {-1234.5, "-1234.5"},
        {100000000000000.0, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},  // rounds to 15 digits first
        {1e15, "1E+15"},
        {-999999999999999.0, "-999999999999999"},
        {-1e15, "-1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {-1.5e-100, "-1.5E-100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStr(c.value), QString::fromLatin1(c.text));
    }
}

TEST(VbValues, CStrOfOtherValues) {
    struct Case {
        QVariant value;
        QString text;
    };
    // -9007199254740993 is -(2^53 + 1), which a double can't hold, so this row fails if 64-bit
    // integers are converted by way of double. Dates are written day first, and midnight drops the
    // time part: a QDateTime at 00:00 gives the same text as the bare QDate.
    const Case cases[] = {
        {QVariant(2009), QStringLiteral("2009")},
        {QVariant(qint64(-9007199254740993)), QStringLiteral("-9007199254740993")},
        {QVariant(true), QStringLiteral("True")},
        {QVariant(false), QStringLiteral("False")},
        {QVariant(QDate(2009, 3, 5)), QStringLiteral("05/03/2009")},
        {QVariant(QDateTime(QDate(2009, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2009")},
        {QVariant(QDateTime(QDate(2009, 3, 5), QTime(7, 8, 9))), QStringLiteral("05/03/2009 07:08:09")},
        {QVariant(QStringLiteral(" as is ")), QStringLiteral(" as is ")},
        {Empty(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CStr(c.value), c.text);
    }
    // Null has no text form and raises, typed or not, whereas Empty in the table above gives "".
    EXPECT_EQ(errorOf([] { CStr(QVariant()); }), err::InvalidUseOfNull);
    EXPECT_EQ(errorOf([] { CStr(typedNull(QMetaType::fromType<double>())); }), err::InvalidUseOfNull);
}

TEST(VbValues, NullAndEmptyAreDistinct) {
    struct Case {
        const char* name;
        QVariant value;
        bool null, empty;
    };
    // In Qt 6 QVariant::isNull() doesn't ask the held value whether it is null, so the invalid
    // date rows need IsNull to look at the date itself. A default QString is the opposite case: it
    // counts as empty text, neither Null nor Empty. No row is both Null and Empty.
    const Case cases[] = {
        {"invalid", QVariant(), true, false},
        {"typed null from a query", typedNull(QMetaType::fromType<QString>()), true, false},
        {"invalid date", QVariant(QDate()), true, false},
        {"Empty", Empty(), false, true},
        {"empty text", QVariant(QString()), false, false},
        {"zero", QVariant(0), false, false},
        {"amount", QVariant(2.5), false, false},
        {"typed null amount", typedNull(QMetaType::fromType<double>()), true, false},
        {"invalid date and time", QVariant(QDateTime()), true, false},
        {"date", QVariant(QDate(2009, 3, 31)), false, false},
        {"pointer to nothing", QVariant::fromValue(static_cast<void*>(nullptr)), true, false},
        {"False", QVariant(false), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsNull(c.value), c.null);
        EXPECT_EQ(IsEmpty(c.value), c.empty);
    }
    // Empty is 0 in arithmetic and "" in text; Null propagates or is refused.
    EXPECT_EQ(CDbl(Empty()), 0.0);
    EXPECT_EQ(CStr(Empty()), QString());
    EXPECT_EQ(Add(Empty(), 5).toDouble(), 5.0);
    EXPECT_TRUE(IsNull(Add(QVariant(), 5)));
    // Null wins over Empty: the product is Null, not 0.
    EXPECT_TRUE(IsNull(Mul(Empty(), QVariant())));
    EXPECT_EQ(errorOf([] { CDbl(QVariant()); }), err::InvalidUseOfNull);
    // Empty takes the kind of the other operand, so it equals both 0 and "", though these are
    // different values.
    EXPECT_EQ(Equal(Empty(), 0), Tri::True);
    EXPECT_EQ(Equal(Empty(), QString()), Tri::True);
    // Two Nulls don't compare as equal; the answer is undecided. Code that looks for Null
    // therefore has to use IsNull.
    EXPECT_EQ(Equal(QVariant(), QVariant()), Tri::Null);
}

TEST(VbValues, CDblReadsTheStoredNumberForm) {
    struct Case {
        QVariant value;
        double number;
        long error;
    };
    // Either "." or "," serves as the decimal sign, but not both in one text, which is why
    // "1.234,5" is a mismatch. Too small a number quietly becomes 0 (1e-400), while too large a
    // one raises Overflow (1E400). Empty converts to 0, but the empty text is refused.
    const Case cases[] = {
        {QStringLiteral("1.5"), 1.5, 0},
        {QStringLiteral("1,5"), 1.5, 0},
        {QStringLiteral(" -2.25 "), -2.25, 0},
        {QStringLiteral("+3"), 3, 0},
        {QStringLiteral(".5"), 0.5, 0},
        {QStringLiteral("5."), 5, 0},
        {QStringLiteral("1E+15"), 1e15, 0},
        {QStringLiteral("1,5E-05"), 1.5e-5, 0},
        {QStringLiteral("1e-400"), 0, 0},
        {QVariant(true), -1, 0},
        {QVariant(7), 7, 0},
        {QVariant(-7), -7, 0},
        {QVariant(qlonglong(1) << 53), 9007199254740992.0, 0},
        {typedNull(QMetaType::fromType<int>()), 0, err::InvalidUseOfNull},
        {typedNull(QMetaType::fromType<qlonglong>()), 0, err::InvalidUseOfNull},
        {Empty(), 0, 0},
        {QStringLiteral(""), 0, err::TypeMismatch},
        {QStringLiteral("abc"), 0, err::TypeMismatch},
        {QStringLiteral("1.234,5"), 0, err::TypeMismatch},  // no grouping in stored text
        {QStringLiteral("1 000"), 0, err::TypeMismatch},
        {QStringLiteral("1e"), 0, err::TypeMismatch},
        {QVariant(QDate(2009, 1, 1)), 0, err::TypeMismatch},
        {QStringLiteral("1E400"), 0, err::Overflow},
        {QVariant(), 0, err::InvalidUseOfNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        double got = 0;
        EXPECT_EQ(errorOf([&] { got = CDbl(c.value); }), c.error);
        // In error rows the number column is only a filler and got keeps its initial 0, so the two
        // are compared on success alone.
        if (c.error == 0) {
            EXPECT_EQ(got, c.number);
        }
    }
}

// Int goes down, Fix goes toward zero, and CInt, CLng and Round take halves to the even neighbour.
// For -3.5 that gives -4, -3 and -4; for 2.5 all of them give 2, so it takes several rows to tell
// the rules apart.
TEST(VbValues, RoundingsEachHaveTheirOwnRule) {
    struct Case {
        double value;
        double intOf, fixOf;
        int cintOf;
        double roundOf;
    };
    const Case cases[] = {
        {2.5, 2, 2, 2, 2},
        {3.5, 3, 3, 4, 4},
        {-2.5, -3, -2, -2, -2},
        {-3.5, -4, -3, -4, -4},
        {0.5, 0, 0, 0, 0},
        {1.5, 1, 1, 2, 2},
        {2.6, 2, 2, 3, 3},
        {-0.4, -1, 0, 0, 0},
        // CInt rounds the binary value; Round the decimal one that CStr shows ("3.5").
        {3.4999999999999996, 3, 3, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Int(c.value), c.intOf);
        EXPECT_EQ(Fix(c.value), c.fixOf);
        EXPECT_EQ(CInt(c.value), c.cintOf);
        // CLng shares the CInt column because the two differ only in range, which these small
        // values don't reach. WholeNumberConversionsOverflow covers the limits.
        EXPECT_EQ(CLng(c.value), c.cintOf);
        EXPECT_EQ(Round(c.value), c.roundOf);
    }
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the table can't see the sign of a zero. These two
    // lines check that the text shows no minus.
    EXPECT_EQ(CStr(Fix(-0.4)), QStringLiteral("0"));
    EXPECT_EQ(CStr(Round(-0.4)), QStringLiteral("0"));
}

TEST(VbValues, RoundToDigitsWorksOnTheDecimalValue) {
    struct Case {
        double value;
        int digits;
        double rounded;
    };
    // Halves are judged on the decimal digits and then go to even: 2.675 becomes 2.68 and 2.665
    // becomes 2.66, whatever side of the half their binary values lie on. The row with 400 digits
    // guards against scaling by a power of ten, since 10^400 is infinite as a double.
    const Case cases[] = {
        {2.675, 2, 2.68},  // the double lies below 2.675, the value shown does not
        {2.665, 2, 2.66}, {-2.675, 2, -2.68}, {0.125, 2, 0.12},        {0.135, 2, 0.14},
        {1.005, 2, 1.0},  {99.995, 2, 100.0}, {1234.5678, 2, 1234.57}, {0.1 + 0.2, 1, 0.3},
        {62.5, 0, 62},    {1e20, 2, 1e20},    {5.0, 400, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.digits);
        EXPECT_EQ(Round(c.value, c.digits), c.rounded);
    }
    // A negative count is refused; it doesn't mean rounding to tens or hundreds.
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), 5);
}

// What "0.00" or "#,##0" shows, read back from the number itself: halves go
// away from zero where Round goes to even, and no display locale enters.
TEST(VbValues, RoundAsFormatIsTheFormattedValueReadBack) {
    struct Case {
        double value;
        int digits;
        double rounded;
    };
    const Case cases[] = {
        {18.3333333, 2, 18.33}, {0.125, 2, 0.13},  {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {1234.5, 0, 1235},
        {-0.5, 0, -1},          {1234.4, 0, 1234}, {-2.6, 0, -3},    {1.7, 0, 2},        {2.5, 0, 3},
        {-2.5, 0, -3},          {0.001, 2, 0},     {-0.001, 2, 0},   {37.5, 2, 37.5},    {999.995, 2, 1000},
        {1e20, 2, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.digits);
        EXPECT_EQ(RoundAsFormat(c.value, c.digits), c.rounded);
        // The table uses 0 and 2 digits only. A row with another count would also need its own
        // pattern here, or it would be compared with the two-digit text.
        const QString pattern = c.digits == 0 ? QStringLiteral("0") : QStringLiteral("0.00");
        if (c.rounded != 0) {
            // The C locale writes "." as the decimal sign and these patterns have no grouping, so
            // CDbl can read the text back. This ties RoundAsFormat to Format itself and not just
            // to the numbers in the table.
            EXPECT_EQ(CDbl(Format(c.value, pattern, QLocale::c())), RoundAsFormat(c.value, c.digits));
        }
    }
    // The table row for -0.001 would also pass with -0.0, because the two zeros compare equal, so
    // the sign bit is checked separately.
    EXPECT_FALSE(std::signbit(RoundAsFormat(-0.001, 2)));
    EXPECT_EQ(errorOf([] { RoundAsFormat(1.5, -1); }), 5);
}

TEST(VbValues, AWholeNumberRoundsToItselfAtAnyDigits) {
    // Several of these have more than fifteen significant digits. 1e15 + 1, for example, would
    // come back as 1e15 if it were rounded through the fifteen-digit text that CStr shows, so
    // whole numbers must not take that path.
    const double wholes[] = {1,
                             -1,
                             62,
                             -1234567,
                             999999999999999,
                             1e15 + 1,
                             9007199254740992.0,
                             9007199254740994.0,
                             123456789012345678.0,
                             -1e300,
                             4.0e22};
    for (const double x : wholes) {
        for (const int digits : {0, 2, 15}) {
            SCOPED_TRACE(testing::Message() << x << " to " << digits);
            EXPECT_EQ(Round(x, digits), x);
            EXPECT_EQ(RoundAsFormat(x, digits), x);
        }
    }
    // Negative zero is the one whole number that doesn't come back unchanged: it loses its sign,
    // which the equality checks above couldn't show.
    EXPECT_FALSE(std::signbit(Round(-0.0, 2)));
}

TEST(VbValues, WholeNumberConversionsOverflow) {
    struct Case {
        QVariant value;
        long cintError, clngError;
    };
    // The range is checked after rounding to even, not before. 32767.49 rounds to 32767 and fits,
    // and -2147483648.5 rounds to -2147483648, which is still a valid CLng result, while
    // 2147483647.5 rounds up to 2147483648 and overflows. CInt has a 16-bit range although its
    // result is compared as an int.
    const Case cases[] = {
        {32767.49, 0, 0},
        {32767.5, err::Overflow, 0},  // rounds to 32768
        {-32768.5, 0, 0},             // rounds to -32768
        {-32769.0, err::Overflow, 0},
        {2147483647.5, err::Overflow, err::Overflow},
        {-2147483648.5, err::Overflow, 0},
        {QStringLiteral("2.5"), 0, 0},
        {QStringLiteral("x"), err::TypeMismatch, err::TypeMismatch},
        {QVariant(), err::InvalidUseOfNull, err::InvalidUseOfNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(errorOf([&] { CInt(c.value); }), c.cintError);
        EXPECT_EQ(errorOf([&] { CLng(c.value); }), c.clngError);
    }
    EXPECT_EQ(CInt(QStringLiteral("2.5")), 2);
    EXPECT_EQ(CLng(QVariant(true)), -1);
    // The lowest 32-bit value is written as a subtraction because 2147483648 on its own doesn't
    // fit an int literal.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
}

TEST(VbValues, NumberFormatsRoundHalvesAwayFromZero) {
    struct Case {
        QVariant value;
        const char* pattern;
        QString text;
    };
    // In a pattern "," and "." have fixed meanings, grouping and decimal sign; the locale decides
    // which characters appear in the result. Zeros set a minimum width and don't cut: 7 under "00"
    // is "07", but 123 stays "123". Numeric text is formatted as a number, other text comes back
    // unchanged, Empty counts as 0 and Null gives empty text. 1.005 becomes "1,01" here, where
    // Round gives 1.0.
    const Case cases[] = {
        {2.5, "0", QStringLiteral("3")},
        {-2.5, "#,##0", QStringLiteral("-3")},
        {0.125, "0.00", QStringLiteral("0,13")},
        {2.675, "0.00", QStringLiteral("2,68")},
        {1.005, "0.00", QStringLiteral("1,01")},
        {1234567.5, "#,##0", QStringLiteral("1.234.568")},
        {1234567.125, "#,##0.00", QStringLiteral("1.234.567,13")},
        {-1234.5, "#,##0.00", QStringLiteral("-1.234,50")},
        {999.995, "#,##0.00", QStringLiteral("1.000,00")},
        {123.0, "#,##0", QStringLiteral("123")},
        {0.0, "#,##0", QStringLiteral("0")},
        {-0.001, "0.00", QStringLiteral("0,00")},  // no "-0,00"
        {42, "000000", QStringLiteral("000042")},
        {7, "00", QStringLiteral("07")},
        {123, "00", QStringLiteral("123")},
        {1234567.0, "0", QStringLiteral("1234567")},
        {Empty(), "#,##0", QStringLiteral("0")},
        {QStringLiteral("1234.5"), "#,##0", QStringLiteral("1.235")},
        {QStringLiteral("abc"), "0", QStringLiteral("abc")},
        {QVariant(), "#,##0", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.toString().toStdString() << " as " << c.pattern);
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern), kIndonesian), c.text);
    }
    EXPECT_EQ(Format(1234567.125, QStringLiteral("#,##0.00"), QLocale::c()), QStringLiteral("1,234,567.13"));
}

TEST(VbValues, FormatWithoutLocaleUsesTheDisplayLocale) {
    // The display locale is shared state, so it is saved before the change. The first expectation
    // also relies on it grouping with "." and using a decimal comma when the test starts.
    const QLocale before = displayLocale();
    EXPECT_EQ(Format(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    setDisplayLocale(QLocale::c());
    EXPECT_EQ(Format(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1,234.50"));
    // Without this, later tests in the same process would format with the C locale. The checks
    // above are EXPECT and not ASSERT, so a failed one still reaches this line.
    setDisplayLocale(before);
}

TEST(VbValues, FormattedAmountsReadBackAsTheRoundedValue) {
    struct Case {
        double value;
        double readBack;
    };
    // Reading back gives the rounded amount, not the original: 1234567.125 is shown as
    // "1.234.567,13" and returns as 1234567.13. 1e12 + 0.5 survives unchanged because two decimals
    // are enough for it.
    const Case cases[] = {
        {1234567.125, 1234567.13},
        {-0.125, -0.13},
        {2.675, 2.68},
        {1e12 + 0.5, 1e12 + 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString shown = Format(c.value, QStringLiteral("#,##0.00"), kIndonesian);
        // The parser returns an optional, so text it refuses compares unequal to the number and
        // fails here with the shown text in the message.
        EXPECT_EQ(parseDisplayNumber(shown, kIndonesian), c.readBack) << shown.toStdString();
    }
}

TEST(VbValues, DisplayEntryAcceptsGroupsOfThreeOnly) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // "1.500" is 1500 but "1.5" is refused, since "." only groups in this locale and must be
    // followed by exactly three digits. CDbl differs: it reads "1.5" as one and a half. Bad input,
    // the empty text included, gives nullopt and raises no error.
    const Case cases[] = {
        {"1.234.567,5", 1234567.5},
        {"1234567", 1234567},
        {" -12 ", -12},
        {",5", 0.5},
        {"1.500", 1500},
        {"1.5", std::nullopt},  // a decimal point where the locale groups
        {"1.2345", std::nullopt},
        {"12.34.567", std::nullopt},
        {"1.234.", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDisplayNumber(QString::fromLatin1(c.text), kIndonesian), c.number);
    }
}

TEST(VbValues, DateFormats) {
    const QDate march(2009, 3, 5);
    const QDateTime afternoon(QDate(2009, 8, 17), QTime(14, 5, 9));
    struct Case {
        QVariant value;
        const char* pattern;
        QString text;
    };
    // The case of d, m and y doesn't matter, but position does: in "dd/mm/yyyy hh:mm" the first mm
    // is the month (08) and the one after hh is the minutes (05). AM/PM switches hh to the
    // twelve-hour clock, so 14:05 becomes "02:05 PM". Date text is read day first: "01/12/2009"
    // falls in December.
    const Case cases[] = {
        {march, "DD/MM/YYYY", QStringLiteral("05/03/2009")},
        {march, "dd/mm/yyyy", QStringLiteral("05/03/2009")},
        {march, "dd/MM/yyyy", QStringLiteral("05/03/2009")},
        {march, "d/m/yy", QStringLiteral("5/3/09")},
        {march, "MMMM", QStringLiteral("Maret")},
        {march, "MMMM-yyyy", QStringLiteral("Maret-2009")},
        {march, "yyyy", QStringLiteral("2009")},
        {afternoon, "MMMM", QStringLiteral("Agustus")},
        {afternoon, "hh:mm:ss", QStringLiteral("14:05:09")},
        {afternoon, "hh:mm AM/PM", QStringLiteral("02:05 PM")},
        {afternoon, "dd/mm/yyyy hh:mm", QStringLiteral("17/08/2009 14:05")},
        {QStringLiteral("01/12/2009"), "MMMM", QStringLiteral("Desember")},
        {QVariant(), "DD/MM/YYYY", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern), kIndonesian), c.text);
    }
}

TEST(VbValues, NpwpMaskFillsFromTheRight) {
    const QString mask = QStringLiteral("@@.@@@.@@@.@-@@@.@@@");
    struct Case {
        QVariant value;
        QString text;
    };
    // The mask has fifteen places. Eight digits take the last eight and leave blanks in the first
    // seven, while the fixed dots and dash stay. With sixteen characters the surplus one is
    // appended after the last place, not put in front. Empty text still prints the bare mask, but
    // Null gives empty text.
    const Case cases[] = {
        {QStringLiteral("012345678901000"), QStringLiteral("01.234.567.8-901.000")},
        {QStringLiteral("12345678"), QStringLiteral("  .   .  1.2-345.678")},
        {QStringLiteral(""), QStringLiteral("  .   .   . -   .   ")},
        {QStringLiteral("0123456789010009"), QStringLiteral("01.234.567.8-901.0009")},
        {QVariant(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(Format(c.value, mask, kIndonesian), c.text);
    }
}

TEST(VbValues, ThreeValuedLogic) {
    const Tri T = Tri::True, F = Tri::False, N = Tri::Null;
    struct Case {
        Tri a, b, andOf, orOf;
    };
    // One operand can settle the result even when the other is Null: False decides And, True
    // decides Or. In the remaining pairs with Null the outcome is undecided.
    const Case cases[] = {
        {T, T, T, T}, {T, F, F, T}, {T, N, N, T}, {F, T, F, T}, {F, F, F, F},
        {F, N, F, N}, {N, T, N, T}, {N, F, F, N}, {N, N, N, N},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.a) << "," << int(c.b));
        EXPECT_EQ(And(c.a, c.b), c.andOf);
        EXPECT_EQ(Or(c.a, c.b), c.orOf);
    }
    EXPECT_EQ(Not(T), F);
    EXPECT_EQ(Not(F), T);
    EXPECT_EQ(Not(N), N);
    // A test that ends undecided is not met: a year without a value is
    // neither before 2009 nor from 2009 on.
    const QVariant year;
    EXPECT_FALSE(IsTrue(Less(year, 2009)));
    EXPECT_FALSE(IsTrue(Not(Less(year, 2009))));
}

TEST(VbValues, ComparisonsOfVariants) {
    struct Case {
        const char* name;
        QVariant a, b;
        Tri equal, less;
    };
    const Tri T = Tri::True, F = Tri::False, N = Tri::Null;
    // A number against numeric text compares by value, so 2 is less than "10", but two texts
    // compare by character, so "2" is not less than "10". Text that isn't numeric ranks above a
    // number and raises no error. A bare date counts as midnight, which puts it before 10:00 on
    // the same day, and date text is read as a date.
    const Case cases[] = {
        {"int and double", 1, 1.0, T, F},
        {"number and numeric text", 1, QStringLiteral("1"), T, F},
        {"number and text compare as numbers", 2, QStringLiteral("10"), F, T},
        {"texts compare as texts", QStringLiteral("2"), QStringLiteral("10"), F, F},
        {"text case counts", QStringLiteral("a"), QStringLiteral("A"), F, F},
        {"number below other text", 5, QStringLiteral("abc"), F, T},
        {"Null", QVariant(), 1, N, N},
        {"typed Null", typedNull(QMetaType::fromType<int>()), 1, N, N},
        {"Empty as zero", Empty(), -1, F, F},
        {"True is -1", true, -1, T, F},
        {"dates", QDate(2009, 3, 5), QDateTime(QDate(2009, 3, 5), QTime(10, 0)), F, T},
        {"date and stored date text", QDate(2009, 3, 5), QStringLiteral("05/03/2009"), T, F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Equal(c.a, c.b), c.equal);
        EXPECT_EQ(Less(c.a, c.b), c.less);
        // The other four operators must follow from Equal and Less, so a row lists only those two.
        // Rows with a Null result stop at the two direct checks.
        if (c.equal != N) {
            EXPECT_EQ(NotEqual(c.a, c.b), Not(c.equal));
            EXPECT_EQ(GreaterEqual(c.a, c.b), Not(c.less));
            EXPECT_EQ(Greater(c.a, c.b), And(Not(c.less), Not(c.equal)));
            EXPECT_EQ(LessEqual(c.a, c.b), Or(c.less, c.equal));
        }
    }
    // A date and a number have no common ground for ordering, so this raises, unlike a number
    // against non-numeric text.
    EXPECT_EQ(errorOf([] { Less(QDate(2009, 1, 1), 5); }), err::TypeMismatch);
}

TEST(VbValues, ArithmeticRaisesWhereDoublesWouldNot) {
    using Op = QVariant (*)(const QVariant&, const QVariant&);
    struct Case {
        const char* name;
        // A plain function pointer, so that one loop can drive the different operators.
        Op op;
        QVariant a, b;
        QVariant result;  // Null when the case expects Null or an error
        long error;
    };
    const Case cases[] = {
        {"1 / 0", Div, 1, 0, {}, err::DivisionByZero},
        {"-1 / 0", Div, -1.0, 0.0, {}, err::DivisionByZero},
        {"0 / 0", Div, 0, 0, {}, err::Overflow},
        {"1 / Empty", Div, 1, Empty(), {}, err::DivisionByZero},
        {"Null / 0", Div, QVariant(), 0, {}, 0},
        {"Empty / 2", Div, Empty(), 2, 0.0, 0},
        {"7 / 2", Div, 7, 2, 3.5, 0},
        {"7 \\ 2", IntDiv, 7, 2, 3, 0},
        {"-7 \\ 2", IntDiv, -7, 2, -3, 0},
        {"2.5 \\ 1 rounds the operand to even", IntDiv, 2.5, 1, 2, 0},
        {"7 \\ 0", IntDiv, 7, 0, {}, err::DivisionByZero},
        {"0 \\ 0", IntDiv, 0, 0, {}, err::DivisionByZero},
        {"7 Mod 3", Mod, 7, 3, 1, 0},
        {"-7 Mod 3", Mod, -7, 3, -1, 0},
        {"5.5 Mod 2", Mod, 5.5, 2, 0, 0},
        {"1 Mod 0", Mod, 1, 0, {}, err::DivisionByZero},
        {"Null Mod 0", Mod, QVariant(), 0, {}, 0},
        {"1E308 * 10", Mul, 1e308, 10, {}, err::Overflow},
        {"\"5\" + 3", Add, QStringLiteral("5"), 3, 8.0, 0},
        {"\"abc\" + 1", Add, QStringLiteral("abc"), 1, {}, err::TypeMismatch},
        {"text + text is no sum", Add, QStringLiteral("1"), QStringLiteral("2"), {}, err::TypeMismatch},
        {"Null - 1", Sub, QVariant(), 1, {}, 0},
        {"0.1 + 0.2", Add, 0.1, 0.2, 0.1 + 0.2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariant got;
        EXPECT_EQ(errorOf([&] { got = c.op(c.a, c.b); }), c.error);
        if (c.error != 0) continue;
        if (IsNull(c.result)) {
            EXPECT_TRUE(IsNull(got));
        } else {
            // Compared by value through CDbl, so the test doesn't fix which numeric type the
            // operator returns.
            EXPECT_EQ(CDbl(got), CDbl(c.result));
        }
    }
}

TEST(VbValues, ValReadsTheLeadingNumber) {
    struct Case {
        QString text;
        double number;
    };
    // Reading stops at the first character that can't continue the number, and blanks, tabs and
    // line breaks are skipped even between digits, so "1 2 3" is 123. D works as an exponent
    // letter like e. An exponent without digits is dropped, so "1e" is 1, where CDbl raises
    // TypeMismatch. Text with no leading number gives 0.
    const Case cases[] = {
        {QString(), 0},
        {QStringLiteral("  12"), 12},
        {QStringLiteral("1 2 3"), 123},
        {QStringLiteral(" - 5"), -5},
        {QStringLiteral("\t7\n"), 7},
        {QStringLiteral("-1.5abc"), -1.5},
        {QStringLiteral("1,5"), 1},  // only "." is a decimal point
        {QStringLiteral("+3"), 3},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("1.2.3"), 1.2},
        {QStringLiteral("1e3"), 1000},
        {QStringLiteral("1D2"), 100},
        {QStringLiteral("1e"), 1},
        {QStringLiteral("--5"), 0},
        {QStringLiteral("abc"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Val(c.text), c.number);
    }
    // Val is lenient about form but not about size: a number beyond the range of double raises and
    // doesn't turn into infinity.
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("1e400")); }), err::Overflow);
}

TEST(VbValues, IsNumericAgreesWithCDbl) {
    struct Case {
        QVariant value;
        bool numeric;
    };
    const Case cases[] = {
        {QStringLiteral("1.5"), true},
        {QStringLiteral("1,5"), true},
        {QStringLiteral(" 3 "), true},
        {QStringLiteral(""), false},
        {QStringLiteral("abc"), false},
        {QStringLiteral("1.234,5"), false},
        {QStringLiteral("1E400"), false},
        {Empty(), true},
        {QVariant(true), true},
        {QVariant(), false},
        {QVariant(QDate(2009, 1, 1)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(IsNumeric(c.value), c.numeric);
        // CDbl is run on the same value, so the two functions can't drift apart unnoticed. Numeric
        // means that the conversion would succeed, which is why the well-formed but oversized
        // "1E400" is not numeric.
        EXPECT_EQ(errorOf([&] { CDbl(c.value); }) == 0, c.numeric);
    }
}

}  // namespace
