/*
 * Checks which menus are enabled as windows open and close and rights change. The lock counts its
 * holders: while there are some, every menu is off; with none, the gated menus follow the
 * permission callback and the Program menu is on.
 */
#include "mv/MenuLock.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <array>

namespace {

class MenuLockTest : public ::testing::Test {
  protected:
    // The callback reads the member at the time of the call, so a test changes permitted and then
    // calls refresh() to bring the menus up to date.
    MenuLockTest() : lock([this] { return permitted; }) {
        for (QMenu* m : {&mnuSetting, &mnuPPh, &mnuTools}) lock.addGated(m);
        lock.addAlways(&mnuFile);
    }

    // Setting, PPh, Tools, then Program.
    std::array<bool, 4> enabled() const {
        return {mnuSetting.menuAction()->isEnabled(), mnuPPh.menuAction()->isEnabled(),
                mnuTools.menuAction()->isEnabled(), mnuFile.menuAction()->isEnabled()};
    }
    static void closeWindow(QWidget* w) {
        delete w;
        QCoreApplication::processEvents();
    }

    bool permitted = false;
    QMenu mnuSetting, mnuPPh, mnuTools, mnuFile;
    // Declared last, so it is destroyed first, while the menus and the flag it refers to still
    // exist.
    mv::MenuLock lock;
};

using State = std::array<bool, 4>;

TEST_F(MenuLockTest, BeforeLoginAClosedWindowGivesBackOnlyTheProgramMenu) {
    EXPECT_EQ(enabled(), (State{false, false, false, true}));
    auto* about = new QWidget;
    lock.holdWhileOpen(about);
    EXPECT_EQ(enabled(), (State{false, false, false, false}));
    closeWindow(about);
    EXPECT_EQ(enabled(), (State{false, false, false, true}));
}

TEST_F(MenuLockTest, MenusComeBackOnlyWhenTheLastWindowCloses) {
    permitted = true;
    lock.refresh();  // a user holding rights logged in
    EXPECT_EQ(enabled(), (State{true, true, true, true}));
    auto* first = new QWidget;
    auto* second = new QWidget;
    lock.holdWhileOpen(first);
    lock.holdWhileOpen(second);
    EXPECT_EQ(lock.count(), 2);
    closeWindow(first);
    // The count went from 2 to 1, so the menus stay off.
    EXPECT_EQ(enabled(), (State{false, false, false, false}));
    closeWindow(second);
    EXPECT_EQ(enabled(), (State{true, true, true, true}));

    // A release too many does not leave the lock open for the next window.
    lock.release();
    // The extra release left the count at 0, not -1, so this one acquire brings it to 1 and locks.
    lock.acquire();
    EXPECT_EQ(enabled(), (State{false, false, false, false}));
    lock.release();

    permitted = false;
    lock.refresh();  // logout
    EXPECT_EQ(enabled(), (State{false, false, false, true}));
}

}  // namespace
