#include <gtest/gtest.h>

#include "IsValidNPWP.h"
#include "cCheckNPWP.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace {

struct DigitCase {
    const char* np;
    qint16 cd;
};

// Leading digits with their check digit; the whole number gives the same
// result as its first eight digits.
const DigitCase kDigitCases[] = {
    // clang-format off
    {"01234567", 4},         // weighted 0 2 2 6 4 1 6 5, sum 26
    {"12345678", 2},
    {"99999999", 8},         // sum 72
    {"31415926", 0},         // sum 30: a multiple of ten ends at 10
    {"10000000", 9},         // sum 1
    {"00000001", 8},         // the last weight is 2
    {"00000000", 10},        // sum 0: no ninth digit can match
    {"012345674123000", 4},  // characters beyond the eighth are ignored
    // clang-format on
};

TEST(cCheckNPWP, CheckDigitTable) {
    mv::ScopedScriptedMessages boxes;
    cCheckNPWP check;
    for (const auto& c : kDigitCases) {
        const QString np = QString::fromLatin1(c.np);
        EXPECT_EQ(check.CD(np), c.cd) << c.np;
        EXPECT_EQ(check.NPCD(np), np.left(8) + QString::number(c.cd)) << c.np;
    }
    EXPECT_TRUE(boxes->shown().isEmpty());
    EXPECT_EQ(check.NPCD(QStringLiteral("00000000")).size(), 10);
}

TEST(cCheckNPWP, WeightedValueBeyondRangeShowsOverflowAndGivesZero) {
    mv::ScopedScriptedMessages boxes;
    EXPECT_EQ(cCheckNPWP().K(300, 200), 0);
    ASSERT_EQ(boxes->shown().size(), 1);
    EXPECT_EQ(boxes->shown()[0].text, mv::overflowError().description());
}

// A position of the first eight that holds no digit: one box per call, and
// the digit 0 after the characters as they stand.
TEST(cCheckNPWP, NonDigitShowsOneBoxAndGivesZero) {
    struct {
        const char* np;
        const char* npcd;
    } const cases[] = {
        {"01.234.5", "01.234.50"}, {"0123-567", "0123-5670"},
        {"0123 567", "0123 5670"}, {"0123456", "01234560"},  // the eighth position holds nothing
        {"  123456", "1234560"},                             // blanks are trimmed off the result
    };
    cCheckNPWP check;
    for (const auto& c : cases) {
        mv::ScopedScriptedMessages boxes;
        EXPECT_EQ(check.NPCD(QString::fromLatin1(c.np)), QString::fromLatin1(c.npcd)) << c.np;
        ASSERT_EQ(boxes->shown().size(), 1) << c.np;
        const auto& box = boxes->shown()[0];
        EXPECT_EQ(box.text, mv::typeMismatchError().description());
        EXPECT_EQ(box.buttons, mv::Buttons::Ok);
        EXPECT_TRUE(box.title.isEmpty());
    }
}

TEST(IsValidNPWP, AcceptsTheTwentyFourRangeAndCorrectCheckDigits) {
    mv::ScopedScriptedMessages boxes;
    struct {
        const char* npwp;
        bool valid;
    } const cases[] = {
        {"012345674123000", true},   // right check digit
        {"012345675123000", false},  // wrong check digit
        {"012345674", true},         // nine characters are enough
        {"01234567", false},         // eight are not
        {"000000000000000", false},  // eight zeros never pass
        {"000000010", false},
        {"000000018", true},
        {"241212349000000", true},   // "24", digits 5 to 8 = 1234: ninth digit not looked at
        {"241215209000000", true},   // 1520 is still in the range
        {"241200009000000", true},   // and so is 0000
        {"241215999000000", false},  // 1599: the check digit decides
        {"241215995000000", true},   // ... and here it is right
        {"24", false},
        {"2412123", false},  // short of nine digits, even in the "24" range
        {"24121234X", false},
        {"01.234.567.4-123.000", false},  // the mask is no part of the digits
        {" 12345678", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidNPWP(QString::fromLatin1(c.npwp)), c.valid) << c.npwp;
    EXPECT_TRUE(boxes->shown().isEmpty());
}

}  // namespace
