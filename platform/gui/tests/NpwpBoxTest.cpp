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

// In the transfer window a click into the empty box near its right end put
// the cursor there: of the fifteen digits typed only the last six stayed.
TEST(NpwpBoxTest, AClickBehindTheDigitsTypedPutsTheCursorOnTheFirstEmptyPlace) {
    struct Case {
        const char* typedFirst;
        double at;  // where the click falls, as a share of the box's width
        const char* rest;
        const char* digits;
    } cases[] = {
        {"", 0.9, "123456782013000", "123456782013000"},
        {"123", 0.9, "456782013000", "123456782013000"},
        {"", 0.05, "123456782013000", "123456782013000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedFirst);
        QWidget window;
        auto* box = new mv::NpwpBox(&window);
        box->resize(220, box->sizeHint().height());
        box->setDigits(QString::fromLatin1(c.typedFirst));
        ASSERT_TRUE(mv::test::showActive(window));
        box->setFocus(Qt::OtherFocusReason);
        box->deselect();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(box->width() * c.at), box->height() / 2));
        QTest::keyClicks(box, QString::fromLatin1(c.rest));
        EXPECT_EQ(box->digits(), QString::fromLatin1(c.digits));
    }
}

}  // namespace

// A box entered by Tab has its number selected; a letter typed then is
// refused by the mask, but the selection went with it and the whole number
// was lost.
TEST(NpwpBoxTest, AKeyTheMaskRefusesLeavesASelectedNumberAsItWas) {
    for (const QString& key : {QStringLiteral("M"), QStringLiteral("*"), QStringLiteral(",")}) {
        SCOPED_TRACE(key.toStdString());
        mv::NpwpBox box;
        ASSERT_TRUE(mv::test::showActive(box));
        box.setDigits(QStringLiteral("012345674901000"));
        box.selectAll();
        QTest::keyClicks(&box, key);
        EXPECT_EQ(box.digits(), QStringLiteral("012345674901000"));
        QTest::keyClicks(&box, QStringLiteral("9"));
        EXPECT_EQ(box.digits(), QStringLiteral("9")) << "a digit still takes the selection's place";
    }
}
