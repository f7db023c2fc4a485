// The SSP/PBK import's update of the PPh 4(2) return: the payment count of
// the period into the latest correction, in the layout it is stored in.

#include "CImporSSPPBK.h"
#include "ReportingFixture4_2.h"
#include "mv/Vb.h"

using namespace reporting4_2;

namespace {

// Adds the payment rows that the import counts to the reporting fixture, which brings the stored
// returns.
class Import4_2Test : public Reporting4_2Fixture {
  protected:
    // Two imported SSPs (409 and 390), one by hand (100) and one PBK.
    void payments(const QString& period = q("032009"), int month = 3, int year = 2009) {
        // datSSP holds the period as one text, "032009", while datGorvine holds month and year
        // apart. A caller that changes one must change the other to match. The three SSPs have
        // different KdJnsStr values, yet all are expected in the count.
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, ?, 4, '0118', '409', 'N1', '2009-04-05', 19000000), "
              "(?, ?, 4, '0118', '390', 'N2', '2009-04-05', 675000), "
              "(?, ?, 4, '0118', '100', 'N3', '2009-04-06', 1000)"),
            {kNpwp, period, kNpwp, period, kNpwp, period});
        cn.execute(q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) "
                     "VALUES ('PBK-1', ?, 4, ?, ?, 30)"),
                   {kNpwp, month, year});
    }
};

TEST_F(Import4_2Test, TheLatestCorrectionGetsTheCountAndItsTick) {
    store2009(cells2009(), 0);
    store2009(cells2009(), 1);
    payments();
    // Correction 1's total left stale: the update totals it again.
    {
        CF113204_2009 ret;
        ASSERT_TRUE(load(ret, 3, 2009, 1));
        ret.rs4_2Form().setValue(q("JmlB5"), 1);
        ASSERT_TRUE(ret.pUpdate());
    }
    // Taken before the import, so that the last comparison can prove correction 0 untouched,
    // character for character.
    const QString first = stored(q("F113204"));
    CImporSSPPBK import;
    ASSERT_TRUE(import.pUpdateSPTPPh4_2009(kNpwp, 3, 2009)) << messages->texts().join(u'|').toStdString();
    CF113204_2009 latest;
    ASSERT_TRUE(load(latest, 3, 2009, 1));
    // Three SSPs and one PBK make 4, and a count above zero comes with the tick aCHKC1.
    EXPECT_EQ(latest.aC1(), 4);
    EXPECT_EQ(latest.aCHKC1(), 1);
    // Counts the same payments again through the return's own counters, which take the SSP period
    // as text and the PBK period as numbers.
    EXPECT_EQ(*latest.aJumlahSSP(kNpwp, q("3"), q("2009")) + *latest.aJumlahPBK(kNpwp, 4, 3, 2009), 4);
    // The stored total was 1, so this value can only come from adding up the lines again during
    // the import.
    EXPECT_EQ(mv::vb::CDbl(latest.aJmlB5()), 20935000);
    // The 2009 layout has 107 items and the older one 56, as the next test expects. A save in the
    // wrong layout would show up here.
    EXPECT_EQ(stored(q("F113204"), 3, 2009, 1).split(u';').size(), 107);
    EXPECT_EQ(stored(q("F113204")), first);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// One payment in the older period must give a count of 1 without the text growing to the 2009
// length.
TEST_F(Import4_2Test, AnOlderReturnKeepsItsItems) {
    storeOlder(cellsOlder());
    cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
                 "(?, '102008', 4, '0118', '409', 'N1', '2008-11-05', 19615000)"),
               {kNpwp});
    CImporSSPPBK import;
    ASSERT_TRUE(import.pUpdateSPTPPh4(kNpwp, 10, 2008)) << messages->texts().join(u'|').toStdString();
    CF113204 ret;
    ASSERT_TRUE(load(ret, 10, 2008));
    EXPECT_EQ(ret.aC1(), 1);
    EXPECT_EQ(ret.aCHKC1(), 1);
    EXPECT_EQ(stored(q("F113204"), 10, 2008).split(u';').size(), 56);
}

// Payments exist for March 2009 but no return does. The import reports success all the same,
// writes nothing and shows no message.
TEST_F(Import4_2Test, APeriodWithoutAReturnChangesNothing) {
    payments();
    const QStringList before = snapshot();
    CImporSSPPBK import;
    EXPECT_TRUE(import.pUpdateSPTPPh4_2009(kNpwp, 3, 2009));
    EXPECT_TRUE(import.pUpdateSPTPPh4(kNpwp, 10, 2008));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Import4_2Test, AFaultAtAnyStatementChangesNothing) {
    store2009(cells2009());
    storeOlder(cellsOlder());
    payments();
    // snapshot() leaves out datSSP and datGorvine, so this state names them itself: a failed
    // import must leave the payments as they were, too.
    const auto state = [&] {
        return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("datSSP"), q("datGorvine")});
    };
    // The import object is made inside the lambda, so no state carries over from one attempt to
    // the next.
    EXPECT_GT(mv::test::sweepFaults(*messages, state,
                                    [] {
                                        CImporSSPPBK import;
                                        return import.pUpdateSPTPPh4_2009(kNpwp, 3, 2009);
                                    }),
              2);
    EXPECT_GT(mv::test::sweepFaults(*messages, state,
                                    [] {
                                        CImporSSPPBK import;
                                        return import.pUpdateSPTPPh4(kNpwp, 10, 2008);
                                    }),
              2);
}

}  // namespace
