#include "mv/NpwpBox.h"

#include <gtest/gtest.h>

#include <QTest>

#include "mv/test/Windows.h"

namespace {

TEST(NpwpBoxTest, DigitsWithoutTheMaskLiterals) {
    mv::NpwpBox box;
    struct Case {
        QString set;
        QString shown;
        QString digits;
    } cases[] = {
        {QStringLiteral("012345678901000"), QStringLiteral("01.234.567.8-901.000"),
         QStringLiteral("012345678901000")},
        {QStringLiteral("01.234.567.8-901.000"), QStringLiteral("01.234.567.8-901.000"),
         QStringLiteral("012345678901000")},
        {QStringLiteral("0123456789010009"), QStringLiteral("01.234.567.8-901.000"),
         QStringLiteral("012345678901000")},
        {QString(), QStringLiteral("__.___.___._-___.___"), QString()},
    };
    for (const Case& c : cases) {
        box.setDigits(c.set);
        EXPECT_EQ(box.displayText(), c.shown) << c.set.toStdString();
        EXPECT_EQ(box.digits(), c.digits) << c.set.toStdString();
    }
}

TEST(NpwpBoxTest, TypingTakesDigitsOnlyAndAHalfTypedNumberGivesItsDigits) {
    mv::NpwpBox box;
    ASSERT_TRUE(mv::test::showActive(box));
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("0a12b3"));
    EXPECT_EQ(box.digits(), QStringLiteral("0123"));
    EXPECT_EQ(box.displayText(), QStringLiteral("01.23_.___._-___.___"));
}

}  // namespace
