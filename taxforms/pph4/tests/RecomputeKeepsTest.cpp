// What the full recomputation leaves alone or counts without amounts: the
// cells the import's payment step and the return screen own, a slip of no
// known payee kind, slips that share a number.

#include "ConstructionFixture4_2.h"

using namespace slipfixture4_2;

namespace {

class RecomputeKeepsTest : public ConstructionTest4_2,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    int month() const { return GetParam().first; }
    int year() const { return GetParam().second; }
    RecomputeKeepsTest() { addPeriod(month(), year()); }
    void interest(const QString& number, int optWp) {
        addSlip(q("F113310"), q("03"), number,
                {{q("OPTWP"), optWp},
                 {q("OPTDN1"), 1},
                 {q("OPTLN1"), 0},
                 {q("B1A3"), 100},
                 {q("B1A5"), 20},
                 {q("JmlB5"), 20}},
                month(), year());
    }
    void lottery(const QString& number, double gross, double tax) {
        addSlip(q("F113309"), q("02"), number, {{q("B13"), gross}, {q("JmlB5"), tax}}, month(), year());
    }
};

TEST_P(RecomputeKeepsTest, APayeeKindOfNoCaseCountsInC4AndAddsNothing) {
    interest(q("000101/PPH4"), 3);
    ASSERT_TRUE(recompute(month(), year(), false)) << shown().toStdString();
    EXPECT_EQ(recomputedCells({"C4", "B1a31", "B1a51", "B1a32", "B1a52", "B1b3", "B1b5"}),
              q("1/0/0/0/0/0/0"));
    if (layout2009(month(), year())) {
        EXPECT_EQ(recomputedCells({"B1a31_2", "B1a51_2", "B1b3_2", "B1C3_2"}), q("0/0/0/0"));
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << shown().toStdString();
}

// The slip number is no key: imported slips of different forms bearing one
// number each count.
TEST_P(RecomputeKeepsTest, SlipsSharingANumberEachCount) {
    lottery(q("000101/PPH4"), 300, 30);
    interest(q("000101/PPH4"), 1);
    ASSERT_TRUE(recompute(month(), year(), false)) << shown().toStdString();
    EXPECT_EQ(recomputedCells({"C4", "B43", "B45", "B1a31", "B1a51"}), q("2/300/30/100/20"));
}

// The payment count, its tick, the signer tick and the total are the
// import's and the screen's: the recomputation writes none of them.
TEST_P(RecomputeKeepsTest, TheCountTicksAndTotalAreNotWritten) {
    lottery(q("000101/PPH4"), 100, 10);
    setReturnCells(month(), year(), {{q("C1"), 7}, {q("CHKC1"), 1}, {q("CHKC2"), 1}, {q("JmlB5"), 12345}});
    ASSERT_TRUE(recompute(month(), year(), false)) << shown().toStdString();
    EXPECT_EQ(recomputedCells({"C1", "CHKC1", "CHKC2", "JmlB5", "B43"}), q("7/1/1/12345/100"));
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, RecomputeKeepsTest,
                         ::testing::Values(std::pair{3, 2009}, std::pair{6, 2008}));

}  // namespace
