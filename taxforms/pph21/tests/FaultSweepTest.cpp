// Every statement of each write path of the family made to fail in turn:
// each failure leaves the database as it was, with one message, and the
// path then lands when nothing fails.

#include "CD113201.h"
#include "CF113308_A.h"
#include "SlipFixture21.h"
#include "mv/ActionScope.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

const QString kFirst = QStringLiteral("000001/PPH21");

// Declared ahead because WritePath takes a reference to the fixture while the fixture derives from
// an interface parameterized on WritePath.
class WritePathTest;

// One row of the table below, in two stages: prepare runs once before any fault is swept, and the
// function it returns is what gets repeated. Statements issued while preparing are therefore
// outside the sweep, so put only the writes under test, and the reads they depend on, into the
// returned action.
struct WritePath {
    const char* name;
    // Prepares the period and gives the action, run once per statement.
    std::function<std::function<bool()>(WritePathTest&)> prepare;
    // Whether the whole database is compared, not only the document store.
    bool everyTable = false;
};

// The using-declarations republish inherited helpers as public, since the lambdas in the parameter
// table are not members and could not call them otherwise.
class WritePathTest : public SlipTest, public ::testing::WithParamInterface<WritePath> {
  public:
    using SlipTest::fill;
    using SlipTest::openSlip;
    using SlipTest::setReturnCells;
    using SlipTest::windowAction;

    // Stores the March 2009 return, correction 0, which is the period each path below works on.
    void SetUp() override {
        createReturn();
        useCounter(q("0"));
    }
    // Hides the inherited helper of the same name, so the call inside must be qualified. Tax is a
    // twentieth of gross: 4000000 stores 200000 in B16, while B33 stays at 100000 whatever the
    // gross.
    void saveSlip21(const QString& number, int kind, double gross) {
        SlipTest::saveSlip21(
            number, {{q("CMB1"), kind}, {q("B13"), gross}, {q("B16"), gross / 20}, {q("B33"), 100000.0}});
    }
    // Adds one slip of each of the two other forms beside kFirst. A failed ASSERT here returns
    // from this helper only, not from the prepare lambda that called it.
    void saveOtherSlips() {
        auto final = newFinalSlip();
        fill(final->rs2126Form(),
             {{q("NoBukti"), q("000002/PPH21")}, {q("B23"), 2000000.0}, {q("B24"), 15.0}});
        ASSERT_TRUE(final->pHitPjk3302(1));
        ASSERT_TRUE(windowAction([&] { return final->pUpdate(); }));
        CF113308_A abroad;
        // The slip is created under the provisional number and loaded by it; its own number is set
        // only afterwards, before the calculation and the save.
        ASSERT_TRUE(abroad.pCreateF113308Hdr(kNpwp, kName, 3, 2009, kProvisional, 0, kAddress));
        ASSERT_TRUE(abroad.pGetDataF113308(kNpwp, 3, 2009, kProvisional, 0));
        abroad.pAssignStatus(true, false, false);
        ASSERT_TRUE(abroad.pAssignOldValues());
        abroad.aNoBukti(q("000003/PPH21"));
        abroad.aNPWPLT(kPayeeNpwp);
        abroad.aA52(5000000);
        abroad.aA54(20);
        ASSERT_TRUE(abroad.pHitPjk(1));
        ASSERT_TRUE(windowAction([&] { return abroad.pUpdate(); }));
    }
    // Uses the default period, so the row has the same number and period that
    // ProvisionalStartOverALeftover then tries to create.
    void addLeftoverProvisional() { addSlip(q("F113301"), kProvisional, {{q("B13"), 999.0}}); }
    // A slip an action keeps between its runs, as a window keeps its slip.
    std::unique_ptr<CF113301> held;
};

TEST_P(WritePathTest, EveryFailedStatementLeavesTheDatabaseAsItWas) {
    const std::function<bool()> action = GetParam().prepare(*this);
    // Stops when an ASSERT failed inside a preparing helper, since the sweep would run on a
    // half-built period. A failed EXPECT, as used around pHitPjk3302, does not stop it.
    if (HasFatalFailure()) return;
    // Drops whatever the preparation showed, so that only messages from the sweep are judged.
    messages->clear();
    const int swept = GetParam().everyTable
                          ? mv::test::sweepFaults(
                                *messages, [this] { return mv::test::snapshot(cn); }, action)
                          : sweepFaults(action);
    // Guards against a passing sweep that hardly exercised the path, for example an action that
    // returns before its writes.
    EXPECT_GT(swept, 2);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WritePathTest,
    ::testing::Values(
        WritePath{"SlipEditUnderANewNumber",
                  [](WritePathTest& t) -> std::function<bool()> {
                      t.saveSlip21(kFirst, 0, 4000000);
                      // Kept in the fixture because the action runs many times and must reuse this
                      // one slip; a local would be gone when prepare returns.
                      t.held = t.openSlip(kFirst);
                      WritePathTest::fill(
                          t.held->rs2126Form(),
                          {{q("NoBukti"), q("000009/PPH21")}, {q("CMB1"), 2}, {q("B13"), 5000000.0}});
                      // Calculated once here, so the repeated action consists of pUpdate alone.
                      EXPECT_TRUE(t.held->pHitPjk3302(1));
                      return [&t] { return WritePathTest::windowAction([&t] { return t.held->pUpdate(); }); };
                  }},
        // Repeated by the same window after each failure: what a failed save
        // wrote is gone, so the slip is still the one it loaded.
        WritePath{"SlipEditUnderItsNumber",
                  [](WritePathTest& t) -> std::function<bool()> {
                      t.saveSlip21(kFirst, 0, 4000000);
                      t.held = t.openSlip(kFirst);
                      WritePathTest::fill(t.held->rs2126Form(), {{q("B13"), 4500000.0}});
                      EXPECT_TRUE(t.held->pHitPjk3302(1));
                      return [&t] { return WritePathTest::windowAction([&t] { return t.held->pUpdate(); }); };
                  }},
        WritePath{"ProvisionalStartOverALeftover",
                  [](WritePathTest& t) -> std::function<bool()> {
                      t.addLeftoverProvisional();
                      return [] {
                          // A new object for each run, so nothing held in memory carries over from
                          // a failed attempt.
                          CF113301 slip;
                          return WritePathTest::windowAction([&] {
                              return slip.pCreateF113301Hdr(kNpwp, kName, 3, 2009, kProvisional, 0, kAddress);
                          });
                      };
                  }},
        WritePath{"ReturnSave",
                  [](WritePathTest&) -> std::function<bool()> {
                      return [] {
                          return WritePathTest::windowAction([] {
                              CF113201 ret;
                              // Loading is part of the action: each attempt starts again from the
                              // stored return instead of an object left over from a failed save.
                              if (!ret.pGetF113201(kNpwp, 3, 2009, 0)) return false;
                              ret.rs2126Form().setValue(q("B13"), 7.0);
                              return ret.pHitPjk(1) && ret.pUpdate();
                          });
                      };
                  }},
        WritePath{"RebuildFromTheSlips",
                  [](WritePathTest& t) -> std::function<bool()> {
                      t.saveSlip21(kFirst, 1, 4000000);
                      t.saveOtherSlips();
                      // Totals that drifted, for the rebuild to mend.
                      t.setReturnCells({{q("B54"), 1.0}, {q("C4"), 9.0}});
                      // The drifted totals belong to the state compared after a failure: a failed
                      // rebuild must leave C4 at 9, not half mended. The list is saved before the
                      // return is updated, and a false result from the first skips the second.
                      return [] {
                          return WritePathTest::windowAction([] {
                              CD113201 list;
                              if (!list.pGetD113201(kNpwp, 3, 2009, 0)) return false;
                              list.pHitDaftarAfterImpor();
                              return list.pUpdate() && list.pUpdF113201(kNpwp, 3, 2009, 0);
                          });
                      };
                  }},
        WritePath{"WholeCorrectionCopy",
                  [](WritePathTest& t) -> std::function<bool()> {
                      t.saveSlip21(kFirst, 0, 4000000);
                      t.saveOtherSlips();
                      return [] {
                          // Copies the period with all three slip forms present. The trailing true
                          // makes the sweep compare every table, not just those the family's own
                          // snapshot reads.
                          return WritePathTest::windowAction(
                              [] { return CF113201().pCopyAllData(kNpwp, q("111"), 3, 2009, 0); });
                      };
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
