// Every window fits the main window of a 1280 x 800 work area, or that
// area's scroll bars reach all of it: no part of a window lies out of reach,
// and no frame is wider than the area.
// And every amount box of every window shows the largest amount whole.

#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>

#include "EveryWindow.h"
#include "frmMenu.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

// How far the scroll bars of `area` must reach to show the whole of `frame`.
bool reachable(const QMdiArea* area, const QRect& frame) {
    const QRect room = area->viewport()->rect();
    const auto reaches = [](const QScrollBar* bar, int beyond) {
        return beyond <= 0 || (bar->isVisible() && bar->maximum() >= beyond);
    };
    return frame.left() >= 0 && frame.top() >= 0 &&
           reaches(area->horizontalScrollBar(), frame.right() - room.right()) &&
           reaches(area->verticalScrollBar(), frame.bottom() - room.bottom());
}

TEST(WindowsFit, EveryWindowFitsAWorkAreaOf1280By800OrScrolls) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    const QSize workArea(1280, 800);
    for (const QString& code : everywindow::codes()) {
        SCOPED_TRACE(code.toStdString());
        std::unique_ptr<QWidget> host;
        std::unique_ptr<QWidget> w = everywindow::create(code, host);
        ASSERT_TRUE(w);
        if (qobject_cast<QDialog*>(w.get())) {
            // The dialogs stand over the main window, as large as they ask.
            const QSize asked = w->sizeHint().expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize());
            EXPECT_LE(asked.width(), workArea.width());
            EXPECT_LE(asked.height(), workArea.height() - 40);  // below the frame's title bar
            continue;
        }
        frmMenu menu;
        menu.resize(workArea);
        ASSERT_TRUE(mv::test::showActive(menu));
        QPointer<QWidget> open = menu.openChild(w.release());
        QApplication::processEvents();
        if (!open) continue;  // a window that found nothing to show closed itself
        auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget());
        ASSERT_TRUE(sub);
        const QRect room = menu.mdiArea()->viewport()->rect();
        // The frame's title bar and close box stay in the area: a window
        // wider than the area would hide them behind a sideways scroll.
        EXPECT_GE(sub->x(), 0);
        EXPECT_LE(sub->geometry().right(), room.right())
            << sub->width() << " wide at " << sub->x() << " in " << room.width();
        if (!room.contains(sub->geometry())) {
            EXPECT_TRUE(reachable(menu.mdiArea(), sub->geometry()))
                << sub->geometry().width() << "x" << sub->geometry().height() << " at " << sub->x() << ","
                << sub->y() << " in " << room.width() << "x" << room.height();
        }
    }
}

// The largest amount the store keeps, 999.999.999.999.999, fits every amount
// box of every window, its leading digits never cut.
TEST(WindowsFit, EveryAmountBoxShowsFifteenDigitsWhole) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(everywindow::prepare());
    int boxes = 0;
    for (const QString& code : everywindow::codes()) {
        SCOPED_TRACE(code.toStdString());
        std::unique_ptr<QWidget> host;
        std::unique_ptr<QWidget> w = everywindow::create(code, host);
        ASSERT_TRUE(w);
        QPointer<QWidget> open = w.release();
        open->show();
        QApplication::processEvents();
        // A window that found nothing to show closed itself.
        if (open && open->isVisible()) boxes += mv::test::expectAmountsWhole(open);
        delete open;
    }
    // The slip and return windows of the five families have hundreds.
    EXPECT_GT(boxes, 300);
}

}  // namespace
