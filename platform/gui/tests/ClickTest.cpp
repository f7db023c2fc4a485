/*
 * Checks that a handler given to mv::onClick runs when the state changes, whether setChecked,
 * setCurrentIndex or the user's input changed it, and stays silent when the same value is set
 * again. The tests count the runs in locals that the handlers capture by reference.
 */
#include "mv/Click.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "mv/test/Windows.h"

namespace {

TEST(ClickTest, CheckBoxRunsItsHandlerForTheUserAndForTheProgram) {
    QCheckBox box;
    int clicks = 0;
    mv::onClick(&box, [&] { ++clicks; });
    ASSERT_TRUE(mv::test::showActive(box));
    box.setChecked(true);
    EXPECT_EQ(clicks, 1);
    box.setChecked(true);  // no change, no click
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box.isChecked());
}

// Radio buttons under one parent exclude each other, so checking the second unchecks the first.
// That loss must not run the first one's handler: its count stays 1.
TEST(ClickTest, OptionButtonRunsItsHandlerWhenItBecomesTheChosenOne) {
    QWidget form;
    auto* first = new QRadioButton(&form);
    auto* second = new QRadioButton(&form);
    int firstClicks = 0;
    int secondClicks = 0;
    mv::onClick(first, [&] { ++firstClicks; });
    mv::onClick(second, [&] { ++secondClicks; });
    first->setChecked(true);
    second->setChecked(true);  // takes the choice from the first
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);
}

TEST(ClickTest, ComboBoxRunsItsHandlerForTheUserAndForTheProgram) {
    QComboBox box;
    box.addItems({QStringLiteral("Januari"), QStringLiteral("Februari"), QStringLiteral("Maret")});
    int clicks = 0;
    mv::onClick(&box, [&] { ++clicks; });
    ASSERT_TRUE(mv::test::showActive(box));
    box.setCurrentIndex(1);
    EXPECT_EQ(clicks, 1);
    box.setCurrentIndex(1);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box.currentIndex(), 2);
}

}  // namespace
