#include "mv/CheckListView.h"

#include <gtest/gtest.h>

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

}  // namespace
