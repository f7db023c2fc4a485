/*
 * Tests how mv::setEntryLocked switches entry boxes between locked and open, for one widget or a
 * list of them. Locking is checked through the read-only flag, the background colour, the tab
 * order and the cursor's place, and unlocking must bring the earlier values back.
 */
#include "mv/EntryState.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "mv/test/Windows.h"

namespace {

TEST(EntryStateTest, LockSetsReadOnlyBackgroundAndTabStopTogetherAndUnlockGivesThemBack) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* txtA = new QLineEdit;
    auto* txtB = new QLineEdit;
    auto* txtC = new QLineEdit;
    auto* chk = new QCheckBox;
    // The order of adding sets the tab order: A, B, C, then the check box. The casts give the
    // braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(txtA), static_cast<QWidget*>(txtB), static_cast<QWidget*>(txtC),
                       static_cast<QWidget*>(chk)})
        layout->addWidget(w);
    ASSERT_TRUE(mv::test::showActive(form));
    const QColor ownBase = txtB->palette().color(QPalette::Base);
    const QColor tooltip = txtB->palette().color(QPalette::ToolTipBase);
    // With equal colours the background checks below would prove nothing.
    ASSERT_NE(ownBase, tooltip);

    // Twice: the second lock must not take the locked look for the box's own.
    mv::setEntryLocked({txtB, chk}, true);
    mv::setEntryLocked(txtB, true);
    EXPECT_TRUE(mv::isEntryLocked(txtB));
    EXPECT_TRUE(txtB->isReadOnly());
    EXPECT_EQ(txtB->palette().color(QPalette::Base), tooltip);
    EXPECT_FALSE(chk->isEnabled());
    txtA->setFocus();
    QTest::keyClick(txtA, Qt::Key_Tab);
    // Tab passes over the locked B and lands on C.
    EXPECT_EQ(QApplication::focusWidget(), txtC);

    mv::setEntryLocked({txtB, chk}, false);
    EXPECT_FALSE(txtB->isReadOnly());
    EXPECT_EQ(txtB->palette().color(QPalette::Base), ownBase);
    EXPECT_EQ(txtB->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(chk->isEnabled());
    txtA->setFocus();
    QTest::keyClick(txtA, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), txtB);
}

TEST(EntryStateTest, ALockedBoxShowsTheBeginningOfItsText) {
    QWidget form;
    auto* box = new QLineEdit(&form);
    // Too narrow for the whole address, so the cursor decides which part shows.
    box->setFixedWidth(80);
    ASSERT_TRUE(mv::test::showActive(form));
    const QString address =
        QStringLiteral("Jl. Jenderal Sudirman Kav. 52-53, Senayan, Kebayoran Baru, Jakarta");
    struct Case {
        const char* what;
        bool setBeforeLocking;
    };
    for (const Case c : {Case{"set, then locked", true}, Case{"locked, then set", false}}) {
        SCOPED_TRACE(c.what);
        // Unlocked and emptied first, so that the second case does not inherit the first one's
        // lock and text.
        mv::setEntryLocked(box, false);
        box->clear();
        if (c.setBeforeLocking) box->setText(address);
        mv::setEntryLocked(box, true);
        if (!c.setBeforeLocking) box->setText(address);
        EXPECT_EQ(box->cursorPosition(), 0);
    }
    // An open box keeps the cursor where typing left it.
    mv::setEntryLocked(box, false);
    box->setText(address);
    EXPECT_EQ(box->cursorPosition(), address.size());
}

}  // namespace
