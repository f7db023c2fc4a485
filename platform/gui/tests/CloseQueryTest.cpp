/*
 * Tests the question put to a window before it closes, both when closeChildren closes a whole
 * QMdiArea and when one subwindow is closed alone. The fixture opens three subwindows whose
 * callbacks count in asked and answer from refuses, so a test sets refuses first, closes, then
 * reads asked and open().
 */
#include "mv/CloseQuery.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "mv/test/Windows.h"

namespace {

class CloseQueryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.setCentralWidget(area);
        for (int i = 0; i < 3; ++i) {
            auto* w = new QWidget;
            mv::CloseQuery::attach(w, [this, i] {
                ++asked[i];
                return !refuses[i];
            });
            area->addSubWindow(w)->show();
        }
        ASSERT_TRUE(mv::test::showActive(main));
    }
    qsizetype open() {
        // A window deleted through deleteLater stays in the list until its event is handled, so
        // pending deletions are run before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return area->subWindowList().size();
    }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    int asked[3] = {0, 0, 0};
    bool refuses[3] = {false, false, false};
};

TEST_F(CloseQueryTest, OneRefusalKeepsEveryWindowOpen) {
    refuses[1] = true;
    EXPECT_FALSE(mv::CloseQuery::closeChildren(area));
    EXPECT_EQ(open(), 3);
    EXPECT_EQ(asked[0], 1);
    EXPECT_EQ(asked[1], 1);
    EXPECT_EQ(asked[2], 0);  // the asking stopped
}

TEST_F(CloseQueryTest, WithoutRefusalAllCloseAskedOnce) {
    EXPECT_TRUE(mv::CloseQuery::closeChildren(area));
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(asked[0], 1);
    EXPECT_EQ(asked[1], 1);
    EXPECT_EQ(asked[2], 1);
}

TEST_F(CloseQueryTest, WindowAsksItselfWhenTheUserClosesIt) {
    refuses[0] = true;
    EXPECT_FALSE(area->subWindowList()[0]->close());
    EXPECT_EQ(open(), 3);
    refuses[0] = false;
    EXPECT_TRUE(area->subWindowList()[0]->close());
    EXPECT_EQ(open(), 2);
    // The refused close and the granted one each asked once.
    EXPECT_EQ(asked[0], 2);
}

}  // namespace
