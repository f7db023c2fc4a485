// A box that takes no typing looks like every other box that takes none,
// on the tooltip background of the locked boxes, never like a box one types
// into: a table over the windows the program registers and the dialogs they
// open, as each opens.

#include <gtest/gtest.h>

#include <QApplication>

#include "EveryWindow.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

TEST(ReadOnlyBoxes, EveryBoxThatTakesNoTypingIsLockedInEveryWindow) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    int windows = 0;
    const auto look = [&](const QString& code, QWidget& w) {
        SCOPED_TRACE(code.toStdString());
        w.show();
        // The window settles: its activation has filled and locked its boxes.
        for (int round = 0; round < 4; ++round) QApplication::processEvents();
        if (!w.isVisible()) return;  // it found nothing to show and closed
        ++windows;
        EXPECT_EQ(mv::test::untypableUnlocked(&w).join(u' ').toStdString(), "");
    };
    everywindow::eachWindow(look);
    // The work windows of the five families, the exchange and the payment
    // windows among them.
    EXPECT_GE(windows, 60) << windows;
}

}  // namespace
