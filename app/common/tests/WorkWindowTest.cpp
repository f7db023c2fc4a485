// The page of a work window that scrolls follows the focus while the window
// lives, and no longer once the window goes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "WorkWindow.h"
#include "mv/test/Windows.h"

namespace {

// A window destroyed while a box of its page holds the focus: the box gives
// the focus up after the page's scroll area has begun to go, and the program
// is told of it then. A follow of that focus would act on an area half gone,
// which only the sanitized build sees; here the page has followed the focus
// down to its last box, and the window goes whole.
TEST(WorkWindowTest, ThePageFollowsTheFocusUntilItsWindowGoes) {
    auto* window = new QWidget;
    auto* outer = new QVBoxLayout(window);
    QWidget* page = scrolledPage(outer, window);
    auto* rows = new QVBoxLayout(page);
    QLineEdit* last = nullptr;
    for (int i = 0; i < 40; ++i) rows->addWidget(last = new QLineEdit(page));
    window->resize(300, 200);
    ASSERT_TRUE(mv::test::showActive(*window));
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("scrollPage"));
    ASSERT_TRUE(scroll);
    ASSERT_EQ(scroll->verticalScrollBar()->value(), 0);

    last->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), last);
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);

    const QPointer<QLineEdit> box = last;
    delete window;
    EXPECT_FALSE(box);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

}  // namespace
