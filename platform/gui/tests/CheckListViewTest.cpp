#include "mv/CheckListView.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "mv/SpareWidth.h"
#include "mv/test/Windows.h"

namespace {

QStringList keys(int from, int to) {
    QStringList k;
    for (int i = from; i < to; ++i) k.append(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')));
    return k;
}

class CheckListViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list.setHeaders({QString(), QStringLiteral("Nomor Bukti"), QStringLiteral("Nama")});
        QList<mv::CheckListView::Row> rows;
        for (const QString& k : keys(0, 25))
            rows.append({k, {k + QStringLiteral("/PPh"), QStringLiteral("Nama ") + k}});
        list.setRows(rows);
        list.setPageSize(10);
    }
    mv::CheckListView list;
};

TEST_F(CheckListViewTest, PagesTheLinesAndKeepsTicksAcrossPages) {
    EXPECT_EQ(list.pageCount(), 3);
    EXPECT_EQ(list.keysOnPage(), keys(0, 10));
    EXPECT_EQ(list.item(0, 1)->text(), QStringLiteral("K00/PPh"));
    EXPECT_FALSE(list.previousPage());

    ASSERT_TRUE(list.nextPage());
    list.tickAllOnPage();
    EXPECT_EQ(list.tickedKeys(), keys(10, 20));

    ASSERT_TRUE(list.previousPage());
    list.item(3, 0)->setCheckState(Qt::Checked);  // the user ticks one line
    ASSERT_TRUE(list.nextPage());
    ASSERT_TRUE(list.nextPage());
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_FALSE(list.nextPage());
    EXPECT_EQ(list.tickedKeys(), QStringList{QStringLiteral("K03")} + keys(10, 20));

    list.setPage(1);
    list.tickAllOnPage(false);
    EXPECT_EQ(list.tickedKeys(), QStringList{QStringLiteral("K03")});
    EXPECT_EQ(list.item(0, 0)->checkState(), Qt::Unchecked);
}

TEST_F(CheckListViewTest, NewLinesStartUntickedOnTheFirstPage) {
    list.setPage(2);
    list.tickAllOnPage();
    list.setRows({{QStringLiteral("A"), {}}, {QStringLiteral("B"), {}}});
    EXPECT_EQ(list.page(), 0);
    EXPECT_EQ(list.pageCount(), 1);
    EXPECT_TRUE(list.tickedKeys().isEmpty());

    list.setRows({});
    EXPECT_EQ(list.pageCount(), 1);
    EXPECT_EQ(list.rowCount(), 0);
    list.tickAllOnPage();
    EXPECT_TRUE(list.tickedKeys().isEmpty());
}

TEST(CheckListViewBareTest, ListsAndTicksWithoutCaptions) {
    mv::CheckListView list;
    list.setRows({{QStringLiteral("A"), {QStringLiteral("a")}}, {QStringLiteral("B"), {}}});
    EXPECT_EQ(list.keysOnPage(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    list.tickAllOnPage();
    EXPECT_EQ(list.tickedKeys(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// The window's own tick rule: the user's click on the box, on another cell
// or Space on the line is reported once and ticks nothing by itself; only
// the window's setTickedRow does, on any page.
TEST(CheckListViewWindowRuleTest, ClicksAndSpaceReportTheLineAndTickNothing) {
    mv::CheckListView list;
    list.setTickMode(mv::CheckListView::TickMode::Window);
    list.setHeaders({QString(), QStringLiteral("Uraian"), QStringLiteral("Jumlah")});
    list.setRows({{QStringLiteral("A"), {QStringLiteral("a"), QStringLiteral("1.000")}},
                  {QStringLiteral("B"), {QStringLiteral("b"), QStringLiteral("25")}},
                  {QStringLiteral("C"), {QStringLiteral("c"), QStringLiteral("7")}}});
    list.setPageSize(2);
    list.resize(400, 200);
    ASSERT_TRUE(mv::test::showActive(list));
    QSignalSpy clicked(&list, &mv::CheckListView::rowClicked);

    // On the tick box itself.
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualItemRect(list.item(1, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(list.item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(list.tickedKeys().isEmpty());

    // On another cell of a line.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0, 2)).center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 0);

    // Space on the current line of the second page: the line's place among all.
    ASSERT_TRUE(list.nextPage());
    list.setCurrentCell(0, 1);
    QTest::keyClick(&list, Qt::Key_Space);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 2);
    EXPECT_TRUE(list.tickedKeys().isEmpty());

    list.setTickedRow(2, true);
    list.setTickedRow(0, true);
    EXPECT_EQ(list.item(0, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(list.isTickedRow(0));
    EXPECT_FALSE(list.isTickedRow(1));
    EXPECT_EQ(list.tickedKeys(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    list.setTickedRow(2, false);
    EXPECT_EQ(list.item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(list.isTickedRow(7));
}

TEST(CheckListViewWindowRuleTest, UserModeSendsNoLineClicksAndColumnsKeepTheirAlignment) {
    mv::CheckListView list;
    list.setHeaders({QString(), QStringLiteral("Uraian"), QStringLiteral("Jumlah")});
    list.setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    list.setRows({{QStringLiteral("A"), {QStringLiteral("a"), QStringLiteral("1.000")}}});
    list.resize(400, 200);
    ASSERT_TRUE(mv::test::showActive(list));
    QSignalSpy clicked(&list, &mv::CheckListView::rowClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0, 1)).center());
    EXPECT_EQ(clicked.count(), 0);

    EXPECT_EQ(list.item(0, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(list.item(0, 1)->textAlignment() & Qt::AlignRight);
    // New lines and a change of mode keep it.
    list.setTickMode(mv::CheckListView::TickMode::Window);
    list.setRows({{QStringLiteral("B"), {QStringLiteral("b"), QStringLiteral("2")}}});
    EXPECT_EQ(list.item(0, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(list.item(0, 0)->flags() & Qt::ItemIsUserCheckable);
}

// How many pixel columns stand clear between the last of a cell's text and
// the rule at its right.
int roomRightOfText(QTableView& view, int row, int column) {
    const QRect cell = view.visualRect(view.model()->index(row, column));
    const QImage image = view.viewport()->grab(cell).toImage();
    const QRgb background = image.pixel(0, 0);
    // The last pixel column is the grid's rule.
    for (int x = image.width() - 2; x >= 0; --x)
        for (int y = 0; y < image.height() - 1; ++y)
            if (image.pixel(x, y) != background) return image.width() - 2 - x;
    return image.width();
}

// Amounts are right-aligned; they keep a little room before the column's
// rule, selected or not, while left-aligned texts start where they did.
TEST(CheckListViewCellsTest, RightAlignedAmountsStandClearOfTheColumnRule) {
    mv::CheckListView list;
    list.setHeaders({QString(), QStringLiteral("Nilai SSP (Rp)"), QStringLiteral("NTPP")});
    list.setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list.setRows({{QStringLiteral("K1"), {QStringLiteral("1.069.865,00"), QStringLiteral("0")}},
                  {QStringLiteral("K2"), {QStringLiteral("9.999.999.999,00"), QStringLiteral("0")}}});
    list.resizeColumnToContents(1);
    list.resize(600, 200);
    ASSERT_TRUE(mv::test::showActive(list));
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_GE(roomRightOfText(list, row, 1), 6);
    }
    list.selectRow(1);
    EXPECT_GE(roomRightOfText(list, 1, 1), 6);
}

// The column given the spare width takes what the others leave, and keeps
// its own width as its least when the list narrows.
TEST(SpareWidthTest, TheChosenColumnTakesTheRoomLeftAndKeepsItsWidthAsLeast) {
    QTableWidget list(1, 4);
    list.verticalHeader()->setVisible(false);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 4; ++c) list.setColumnWidth(c, 100);
    mv::giveSpareWidth(&list, 2);
    list.resize(700, 200);
    ASSERT_TRUE(mv::test::showActive(list));
    // The view settles its scroll bars, and so its room, after a while.
    const auto fills = [&list](int others) {
        return QTest::qWaitFor([&] { return list.columnWidth(2) == list.viewport()->width() - others; },
                               1000);
    };
    EXPECT_TRUE(fills(300)) << list.columnWidth(2) << " of " << list.viewport()->width();
    EXPECT_EQ(list.columnWidth(3), 100);
    list.resize(250, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.viewport()->width() < 300; }, 1000));
    EXPECT_EQ(list.columnWidth(2), 100);
    list.resize(700, 200);
    list.setColumnWidth(0, 200);
    EXPECT_TRUE(fills(400)) << list.columnWidth(2) << " of " << list.viewport()->width();
}

}  // namespace
