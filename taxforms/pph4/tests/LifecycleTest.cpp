// A month of PPh 4(2) slips lived through at random, through the members
// the windows call: after every action the stored return and the slip list
// equal their rebuild from the stored slips (the import's recompute), and
// every slip has its one list line. The rates of the return's lines are
// left out: the save keeps a line's rate by its rule of two decimals and
// its default, the rebuild the plain quotient.

#include "CF113309.h"
#include "CellsF113204.h"
#include "ConstructionFixture4_2.h"
#include "SlipImport4_2.h"
#include "mv/test/Layouts.h"
#include "mv/test/Lifecycle.h"

using namespace slipfixture4_2;
namespace lc = mv::test::lifecycle;

namespace {

bool deleted(const std::function<bool()>& members) {
    mv::ActionScope scope;
    const bool done = members();
    return scope.commit() && done;
}

class LifecycleTest : public ConstructionTest4_2 {
  protected:
    template <class T>
    static lc::Slip held(std::shared_ptr<T> slip) {
        lc::Slip s;
        s.object = slip;
        T* p = slip.get();
        s.record = [p] { return p->rs4_2Form(); };
        s.normalise = [p] { return p->pHitPjk(1); };
        s.save = [p] { return save(*p); };
        s.again = [p] { return keepEditing(*p); };
        return s;
    }

    LifecycleTest() { addPeriod(3, 2009); }

    lc::Family family() {
        lc::Family f;
        f.cn = cn;
        f.messages = [this] { return messages->texts().join(u'\n'); };
        f.period = {kNpwp, 3, 2009, 0};
        f.documents = {{q("F113204"), q("F113204_2009")}, {q("D113206"), q("D113206")}};
        f.rebuild = [] {
            return SlipImport4_2::recompute(kNpwp, 3, 2009, 0, {}, mv::test::layoutOf(q("F113204"), true));
        };
        f.derived = lc::rateCells(q("F113204"), Family4_2::cellsF113204_2009().cells);
        f.number = [](int n) { return QStringLiteral("%1/PPH4").arg(n, 6, 10, QChar(u'0')); };
        const QVariantMap party{{q("NMWPLT"), kPayeeName}, {q("ALMLT"), kPayeeAddress}};

        lc::SlipKind prize;
        prize.form = q("F113309");
        for (const char* row : {"B1", "B2", "B3", "B4", "B5", "B6"})
            prize.rows.push_back({q(row) + u'3', q(row) + u'5'});
        prize.fixedCells = party;
        prize.start = [this] { return held<CF113309>(std::shared_ptr<CF113309>(startPrize())); };
        prize.open = [](const QString& n) {
            auto slip = std::make_shared<CF113309>();
            EXPECT_TRUE(slip->pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, n));
            slip->pAssignStatus(false, true, false);
            EXPECT_TRUE(slip->pAssignOldValues());
            EXPECT_TRUE(slip->pHitPjk(1));
            return held<CF113309>(slip);
        };
        prize.remove = [](const QString& n) {
            return deleted([&] {
                return CF113309().pDeleteF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, n, q("113"));
            });
        };
        f.kinds.push_back(prize);

        // The rent and construction slips of each withholding mode: the mode
        // is the window's, fixed when the slip starts.
        for (const int mode : {1, 2, 3}) {
            lc::SlipKind rent;
            rent.form = q("F113312");
            rent.rows = {{q("JMLBRUTO"), q("PPHDIPTG")}};
            rent.fixedCells = party;
            rent.start = [this, mode] {
                return held<CF113312>(std::shared_ptr<CF113312>(startRent(mode, 3, 2009, withheld(3, 2009))));
            };
            rent.open = [](const QString& n) {
                auto slip = std::make_shared<CF113312>();
                EXPECT_TRUE(slip->pGetF113312(kNpwp, q("F113312"), q("05"), 3, 2009, 0, n));
                slip->pAssignStatus(false, true, false);
                EXPECT_TRUE(slip->pAssignOldValues());
                EXPECT_TRUE(slip->pHitPjk(1));
                return held<CF113312>(slip);
            };
            rent.remove = [](const QString& n) {
                return deleted([&] {
                    return CF113312().pDeleteF113312(kNpwp, q("F113312"), q("05"), 3, 2009, 0, n, q("113"));
                });
            };
            f.kinds.push_back(rent);

            lc::SlipKind building;
            building.form = q("F113316");
            building.rows = {{q("B13"), q("B15")}, {q("B23"), q("B25")}, {q("B33"), q("B35")}};
            building.fixedCells = party;
            building.start = [this, mode] {
                return held<CF113316>(std::shared_ptr<CF113316>(startConstruction(mode)));
            };
            building.open = [this](const QString& n) {
                return held<CF113316>(std::shared_ptr<CF113316>(openConstruction(n)));
            };
            building.remove = [this](const QString& n) { return removeConstruction(n); };
            f.kinds.push_back(building);
        }
        return f;
    }
};

TEST_F(LifecycleTest, EveryActionLeavesTheReturnAndTheListAsTheirRebuild) {
    lc::Family f = family();
    lc::expectCleanRuns(f, {4u, 42u, 20090302u});
    EXPECT_TRUE(messages->texts().isEmpty()) << shown().toStdString();
}

// A construction slip withheld by another party keeps the older line 8b of
// a 2009 return, as the rebuild fills it.
TEST_F(LifecycleTest, AConstructionSlipOfModeThreeIsSavedAsItIsRebuilt) {
    Rows rows;
    rows.gross[0] = 10000000;
    ASSERT_TRUE(save(*newConstruction(q("000050/PPH4"), 3, rows))) << shown().toStdString();
    EXPECT_EQ(returnCells({"B8b3", "B8b4", "B8b5", "JmlB5"}), q("10000000/2/200000/200000"));
    EXPECT_EQ(lc::differencesFromRebuild(family()), QStringList());
}

}  // namespace
