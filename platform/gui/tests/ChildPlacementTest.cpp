#include "mv/ChildPlacement.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "mv/BusyCursor.h"
#include "mv/test/Windows.h"

namespace {

TEST(ChildPlacementTest, CentresLessSixHundredTwipsAndNeverOutOfReach) {
    EXPECT_EQ(mv::twipsToPixels(600), 40);
    EXPECT_EQ(mv::twipsToPixels(mv::kTwipsPerInch), 96);
    EXPECT_EQ(mv::pixelsToTwips(96), 1440);
    struct Case {
        QSize main, own;
        QPoint at;
    } cases[] = {
        {{800, 600}, {400, 300}, {200, 110}},
        {{801, 600}, {400, 301}, {201, 110}},  // halves of a pixel round up
        {{800, 600}, {900, 700}, {0, 0}},
        {{800, 600}, {400, 560}, {200, 0}},  // 20 - 40 would hide the title bar
    };
    for (const Case& c : cases) EXPECT_EQ(mv::childPosition(c.main, c.own), c.at);

    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(800, 600);
    ASSERT_TRUE(mv::test::showActive(main));
    QMdiSubWindow* sub = area->addSubWindow(new QWidget);
    sub->resize(400, 300);
    sub->show();
    mv::placeChild(sub);
    EXPECT_EQ(sub->pos(), mv::childPosition(main.frameGeometry().size(), sub->frameGeometry().size()));
    EXPECT_EQ(sub->size(), QSize(400, 300));
}

// A window wider or taller than the area opened with its buttons out of
// sight: it is fitted into the area, but never below its minimum.
TEST(ChildPlacementTest, AWindowLargerThanTheAreaFitsIntoIt) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(800, 600);
    ASSERT_TRUE(mv::test::showActive(main));
    const QSize room = area->viewport()->size();
    struct Case {
        QSize own, minimum, expected;
    } cases[] = {
        {{1560, 900}, {0, 0}, room},
        {{1560, 200}, {0, 0}, {room.width(), 200}},
        {{300, 900}, {0, 0}, {300, room.height()}},
        // Wider than the area: the area's scroll bar across its foot takes
        // the bar's height from the room.
        {{1560, 900},
         {900, 100},
         {900, room.height() - area->style()->pixelMetric(QStyle::PM_ScrollBarExtent)}},
    };
    for (const Case& c : cases) {
        auto* inside = new QWidget;
        inside->setMinimumSize(c.minimum);
        QMdiSubWindow* sub = area->addSubWindow(inside);
        sub->resize(c.own);
        sub->show();
        mv::placeChild(sub);
        EXPECT_EQ(sub->size().width(), std::max(c.expected.width(), sub->minimumSizeHint().width()));
        EXPECT_EQ(sub->size().height(), c.expected.height());
        EXPECT_GE(sub->pos().x(), 0);
        EXPECT_GE(sub->pos().y(), 0);
        delete sub;
    }
}

// The main window may be wider or taller than its area (a side panel, the
// menu and status bars): a window fitted to the area is not centred on the
// main window past the area's edge, where its close box would be cut.
TEST(ChildPlacementTest, AFittedFrameStaysInsideTheArea) {
    QMainWindow main;
    auto* centre = new QWidget;
    auto* row = new QHBoxLayout(centre);
    auto* side = new QWidget;
    side->setFixedWidth(200);
    row->addWidget(side);
    auto* area = new QMdiArea;
    row->addWidget(area);
    main.setCentralWidget(centre);
    main.resize(800, 600);
    ASSERT_TRUE(mv::test::showActive(main));
    const QRect room = area->viewport()->rect();
    struct Case {
        QSize own, minimum;
    } cases[] = {{{1560, 900}, {0, 0}}, {{1560, 300}, {0, 0}}, {{400, 900}, {0, 0}}, {{1560, 900}, {0, 700}}};
    for (const Case& c : cases) {
        auto* inside = new QWidget;
        inside->setMinimumSize(c.minimum);
        QMdiSubWindow* sub = area->addSubWindow(inside);
        sub->resize(c.own);
        sub->show();
        mv::placeChild(sub);
        QApplication::processEvents();
        const QRect now = area->viewport()->rect();
        EXPECT_GE(sub->x(), 0);
        EXPECT_LE(sub->geometry().right(), now.right()) << sub->width() << " in " << now.width();
        if (c.minimum.height() <= room.height()) {
            EXPECT_TRUE(room.contains(sub->geometry()));
        }
        delete sub;
    }
}

TEST(BusyCursorTest, HourglassWhileTheHandlerRunsHoweverItEnds) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        mv::BusyCursor busy;
        {
            mv::BusyCursor nested;
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
