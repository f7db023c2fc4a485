/*
 * Puts mv::pickOnly on a filled combo box and sends it simulated keys, first with its list closed
 * and then with it open. Typed characters must leave the choice alone, while arrows, Home, End,
 * Page Up, Enter, Escape, F4 and Tab must still work. The steps form one chain: each key starts
 * from the index the one before it left, so adding or moving a step shifts the numbers expected
 * after it.
 */
#include "mv/PickOnly.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include "mv/test/Windows.h"

namespace {

// Letters and digits would pick the entry that begins with them; a drop-down
// of fixed choices takes none, while the keys that move through it still do.
TEST(PickOnlyTest, TypedCharactersDoNothingAndNavigationStillWorks) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* box = new QComboBox(&form);
    box->addItems({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("Data SSP"),
                   QStringLiteral("SPT PPh Pasal 15")});
    auto* after = new QComboBox(&form);
    layout->addWidget(box);
    layout->addWidget(after);
    mv::pickOnly(box);
    ASSERT_TRUE(mv::test::showActive(form));
    box->setFocus();

    // An ordinary box would jump to index 3 on "S" and to index 2 on "D".
    for (const char* typed : {"S", "s", "2", "D", " "}) {
        QTest::keyClicks(box, QString::fromLatin1(typed));
        EXPECT_EQ(box->currentIndex(), 0) << typed;
    }
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(box->currentIndex(), 3);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->currentIndex(), 2);
    // On a closed box Page Up goes back one entry, here from 2 to 1.
    QTest::keyClick(box, Qt::Key_PageUp);
    EXPECT_EQ(box->currentIndex(), 1);
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(box->currentIndex(), 0);

    // The open list: no letters, arrows and Enter pick.
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    // The open list is a window of its own, so the keys that follow go to its view and not to the
    // box.
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::keyClicks(list, QStringLiteral("S"));
    EXPECT_EQ(list->currentIndex().row(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(box->currentIndex(), 1);
    QTRY_VERIFY(!list->window()->isVisible());
    QTest::keyClick(box, Qt::Key_F4);
    EXPECT_TRUE(list->window()->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->window()->isVisible());

    // Tab goes to the second box because it was created after this one.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
}

}  // namespace
