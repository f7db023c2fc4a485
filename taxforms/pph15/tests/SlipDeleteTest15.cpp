// The deletion of a saved PPh 15 slip from the list window: its line and
// row, the list's totals less what the line held, the return; each deletion
// once, a number not stored refused.

#include "SlipFixture15.h"

using namespace slipfixture15;

namespace {

class SlipDeleteTest15 : public SlipTest15 {
  protected:
    // Chapter 1 of three slips of the form, row of the return holding them,
    // chapter 0 totals left by an earlier run.
    void threeSlips(const char* form) {
        // The sums are 3500000 gross and 52500 tax, a rate of 1.5 percent. Every slip has that
        // same rate, so deleting one leaves the rate of the return's row unchanged.
        const double gross[] = {1000000, 2000000, 500000};
        const double tax[] = {15000, 30000, 7500};
        for (int i = 0; i < 3; ++i) {
            const QString n = q("00000%1/PPH15").arg(i + 1);
            addSlip(form, n, 1, gross[i], tax[i]);
            addLine(1, n, gross[i], tax[i], 0, i + 1);
        }
        // 777 and 77 match no stored lines on purpose: a deletion that summed chapter 0 afresh,
        // instead of subtracting what the line held, would change them.
        setList({{q("I4A"), 777}, {q("I5A"), 77}, {q("I4B"), 3500000}, {q("I5B"), 52500}});
        if (q(form) == u"F113315")
            setReturn({{q("B53"), 3500000}, {q("B55"), 52500}, {q("B54"), 1.5}, {q("C4"), 3}});
        else
            setReturn({{q("B13"), 3500000}, {q("B15"), 52500}, {q("B14"), 1.5}, {q("C4"), 3}});
    }
    // Runs the deletion and its finishing step in one action scope and commits only if both
    // succeed. Both calls go to the same object, and the finishing step is not told the chapter. A
    // failure in either step short-circuits past the commit.
    template <class Slip>
    bool remove(Slip& slip, const char* form, const char* kind, const QString& number, int chapter) {
        mv::ActionScope scope;
        bool deleted = false;
        // The branches must be if constexpr: each class is called by a method name of its own, and
        // a plain if would have to compile all three calls for every Slip.
        if constexpr (std::is_same_v<Slip, CF113313>)
            deleted = slip.pDeleteF113313(kNpwp, q(form), q(kind), 3, 2009, 0, number, q("118"), chapter);
        else if constexpr (std::is_same_v<Slip, CF113314>)
            deleted = slip.pDeleteF113314(kNpwp, q(form), q(kind), 3, 2009, 0, number, q("118"), chapter);
        else
            deleted = slip.pDeleteF113315(kNpwp, q(form), q(kind), 3, 2009, 0, number, q("118"), chapter);
        return deleted && slip.pUpdAfterDelete(kNpwp, q(form), q(kind), 3, 2009, 0, number, q("118")) &&
               scope.commit();
    }
};
INSTANTIATE_TEST_SUITE_P(Locales, SlipDeleteTest15, ::testing::ValuesIn(kLocales));

TEST_P(SlipDeleteTest15, TheShippingSlipLeavesItsLineRowAndReturnRow) {
    threeSlips("F113313");
    // The same number in chapter 0 and in another correction stays.
    addLine(0, q("000002/PPH15"), 5, 1);
    // The fifth argument is the correction, 0 when left out. The two extra lines differ from the
    // deleted one only in chapter or correction, so a delete that ignored either key would take
    // them too.
    addLine(1, q("000002/PPH15"), 5, 1, 1);
    CF113313 slip;
    ASSERT_TRUE(remove(slip, "F113313", "02", q("000002/PPH15"), 1));
    const mv::Recordset list = storedList();
    // 3500000 less the slip's 2000000, and below it 52500 less 30000. The return's row must follow
    // with the same two figures, and C4 drops from 3 to 2.
    EXPECT_EQ(list.value(q("I4B")).toDouble(), 1500000);
    EXPECT_EQ(list.value(q("I5B")).toDouble(), 22500);
    // Chapter 0 lost no line: its totals move by nothing and stay as stored.
    EXPECT_EQ(list.value(q("I4A")).toDouble(), 777);
    EXPECT_EQ(list.value(q("I5A")).toDouble(), 77);
    EXPECT_EQ(cell("B13"), 1500000);
    EXPECT_EQ(cell("B15"), 22500);
    EXPECT_EQ(cell("B14"), 1.5);
    EXPECT_EQ(cell("C4"), 2);
    EXPECT_EQ(slipRows(q("F113313"), q("000002/PPH15")), 0);
    EXPECT_EQ(lines(1, q("000002/PPH15")), 0);
    EXPECT_EQ(lines(0, q("000002/PPH15")), 1);
    EXPECT_EQ(lines(1, q("000002/PPH15"), 1), 1);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_P(SlipDeleteTest15, TheAirlineSlipLeavesChapterZerosTotalsAsStored) {
    threeSlips("F113315");
    cf113315 slip;
    ASSERT_TRUE(remove(slip, "F113315", "04", q("000002/PPH15"), 1));
    const mv::Recordset list = storedList();
    EXPECT_EQ(list.value(q("I4B")).toDouble(), 1500000);
    EXPECT_EQ(list.value(q("I5B")).toDouble(), 22500);
    EXPECT_EQ(list.value(q("I4A")).toDouble(), 777);
    EXPECT_EQ(list.value(q("I5A")).toDouble(), 77);
    // The airline slip's row of the return is B53 to B55, where the shipping slip has B13 to B15;
    // C4 counts the slips for both.
    EXPECT_EQ(cell("B53"), 1500000);
    EXPECT_EQ(cell("B55"), 22500);
    EXPECT_EQ(cell("C4"), 2);
}

// The row's last slip gone: its rate returns to the form's default.
TEST_P(SlipDeleteTest15, TheLastSlipOfARowGivesItTheDefaultRate) {
    for (bool rateRow : {true, false}) {
        SCOPED_TRACE(rateRow);
        // The second pass leaves the rate table without a row for F113314, so the default the
        // return falls back to is 0 instead of 2.64.
        if (!rateRow) setRates({{"F113313", 1.2}});
        addSlip("F113314", q("000009/PPH15"), 1, 3000000, 79200);
        addLine(1, q("000009/PPH15"), 3000000, 79200);
        setReturn({{q("B33"), 3000000}, {q("B35"), 79200}, {q("B34"), 2.64}, {q("C4"), 1}});
        CF113314 slip;
        ASSERT_TRUE(remove(slip, "F113314", "03", q("000009/PPH15"), 1));
        EXPECT_EQ(cell("B33"), 0);
        EXPECT_EQ(cell("B35"), 0);
        // With gross and tax both 0 there is no rate to derive from them, so the expected value
        // comes from the rate table alone.
        EXPECT_EQ(cell("B34"), rateRow ? 2.64 : 0);
        EXPECT_EQ(cell("C4"), 0);
    }
}

TEST_P(SlipDeleteTest15, ANumberNotStoredChangesNothing) {
    threeSlips("F113313");
    // A line of the list without a slip row behind it: the deletion goes by the slip's row and
    // refuses, and the line must survive.
    addLine(1, q("000099/PPH15"), 5, 1);
    const QStringList before = snapshot();
    messages->clear();
    CF113313 slip;
    {
        mv::ActionScope scope;
        EXPECT_FALSE(
            slip.pDeleteF113313(kNpwp, q("F113313"), q("02"), 3, 2009, 0, q("000099/PPH15"), q("118"), 1));
        // After a refused deletion the scope does not commit either, so a caller that ignores the
        // first answer still gets false here.
        EXPECT_FALSE(scope.commit());
    }
    EXPECT_EQ(messages->texts(),
              QStringList{q("Bukti Potong PPh Pasal 15 Nomor 000099/PPH15 Tidak Ditemukan")});
    EXPECT_EQ(snapshot(), before);
    // Nor does the finishing step after it.
    messages->clear();
    EXPECT_FALSE(slip.pUpdAfterDelete(kNpwp, q("F113313"), q("02"), 3, 2009, 0, q("000099/PPH15"), q("118")));
    EXPECT_EQ(messages->texts(), QStringList{Slip15::noDeletionText()});
    EXPECT_EQ(snapshot(), before);
}

TEST_P(SlipDeleteTest15, TheFinishingStepRunsOncePerDeletion) {
    threeSlips("F113313");
    CF113313 fresh;
    messages->clear();
    // The slip 000001 exists, but this object has deleted nothing, so the step is refused instead
    // of adjusting the totals for a slip still stored.
    EXPECT_FALSE(
        fresh.pUpdAfterDelete(kNpwp, q("F113313"), q("02"), 3, 2009, 0, q("000001/PPH15"), q("118")));
    EXPECT_EQ(messages->texts(), QStringList{Slip15::noDeletionText()});
    CF113313 slip;
    ASSERT_TRUE(remove(slip, "F113313", "02", q("000001/PPH15"), 1));
    const QStringList after = snapshot();
    messages->clear();
    // The first run has used up the deletion. Were it to run again, the slip's amounts would be
    // subtracted twice and C4 would fall to 1.
    EXPECT_FALSE(slip.pUpdAfterDelete(kNpwp, q("F113313"), q("02"), 3, 2009, 0, q("000001/PPH15"), q("118")));
    EXPECT_EQ(messages->texts(), QStringList{Slip15::noDeletionText()});
    EXPECT_EQ(snapshot(), after);
    EXPECT_EQ(cell("C4"), 2);
}

// The provisional slip of a window, discarded: its row alone.
TEST_P(SlipDeleteTest15, DiscardingRemovesTheProvisionalRowOnly) {
    threeSlips("F113313");
    auto slip = start<CF113313>(1);
    const QStringList before = snapshot();
    ASSERT_TRUE(slip->pDelete_Bukti(kNpwp, q("F113313"), q("02"), 3, 2009, 0, kUnnumbered, q("118")));
    EXPECT_EQ(slipRows(q("F113313"), kUnnumbered), 0);
    EXPECT_EQ(slipRows(q("F113313")), 3);
    // The snapshot was taken with the provisional row present, so it has to differ once the row is
    // gone, while the three saved slips remain.
    EXPECT_NE(snapshot(), before);
    // Another form's key removes nothing.
    auto other = start<CF113313>(1);
    const QStringList kept = snapshot();
    // Matching no row is not a failure: the call answers true and changes nothing, even though the
    // object holds a provisional slip of another form.
    ASSERT_TRUE(other->pDelete_Bukti(kNpwp, q("F113314"), q("03"), 3, 2009, 0, kUnnumbered, q("118")));
    EXPECT_EQ(snapshot(), kept);
}

TEST_P(SlipDeleteTest15, AFailureAnywhereInTheDeletionWritesNothing) {
    threeSlips("F113313");
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); },
        [&] {
            // Each attempt builds a new slip object, so nothing remembered from a failed deletion
            // reaches the next one.
            CF113313 slip;
            return remove(slip, "F113313", "02", q("000003/PPH15"), 1);
        });
    EXPECT_GT(faults, 4);
    // The final state shows exactly one deletion: 3500000 less the 500000 of slip 000003, and a
    // count of 2. A failed attempt that had written part of its work would make these figures too
    // low.
    EXPECT_EQ(cell("B13"), 3000000);
    EXPECT_EQ(storedList().value(q("I4B")).toDouble(), 3000000);
    EXPECT_EQ(cell("C4"), 2);
}

}  // namespace
