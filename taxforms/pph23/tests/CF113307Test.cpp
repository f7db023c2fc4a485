// The final PPh 23 slip: its tax above the minimum, the 2009 doubling for a
// payee without NPWP, its normalisation, and its save and deletion with the
// Pasal 23 line and totals and line 3 and C5 of the return.

#include "CF113307.h"
#include "SlipFixture2326.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"
#include "mv/test/Text.h"

using namespace slipfixture2326;
using mv::test::q;

namespace {

const QString kNoNpwp = QStringLiteral("000000000000000");

// Most tests here store a return, start a slip on its provisional row, fill and normalise it, and
// save it inside an ActionScope. The effects are then read back from the database: ret() gives a
// cell of the return and list() a total of the slip list. A test that only works out tax needs no
// return, since start() runs without one.
class FinalSlipTest : public SlipTest2326 {
  protected:
    void createReturn(int month = 3, int year = 2009) {
        // The return is created, loaded, computed and stored in that order, each step working on
        // what the one before left. Its date argument is the first day of the following month, so
        // 3/2009 gives 1 April 2009 and 12/2008 rolls over into January.
        cf113203_2009 ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114"),
                                          kToday, kName, kAddress, QDate(year, month, 1).addMonths(1)));
        ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ret.rs2326Form().setValue(q("B135"), 15.0);  // the default tariff of line 3
        ASSERT_TRUE(ret.pUpdate());
    }
    // Cells are looked up by name in the 2009 layout, so this fits a return that createReturn()
    // stored. A return in the older layout has to be read with its own schema.
    double ret(const char* cell, int month = 3, int year = 2009) {
        return mv::test::stored(cn, {kNpwp, q("F113203"), month, year, 0}, q("F113203_2009"))
            .value(QString::fromLatin1(cell))
            .toDouble();
    }
    double list(const char* cell) { return stored(q("D113205")).value(QString::fromLatin1(cell)).toDouble(); }
    // Makes the provisional row under the number "-", loads it, fetches the tariff and marks the
    // slip as new. The old values are taken before a test changes anything, so that a later save
    // has a state to compare with.
    std::unique_ptr<CF113307> start(int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113307>();
        EXPECT_TRUE(slip->pCreateF113307Hdr(kNpwp, q("F113307"), q("04"), month, year, 0, q("-"), q("114"),
                                            {}, kName, kAddress, kWorkingDate));
        EXPECT_TRUE(slip->pGetF113307(kNpwp, q("F113307"), q("04"), month, year, 0, q("-")));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        // The window never saves a slip without its payee's NPWP.
        slip->aNPWPLT(kPayee);
        return slip;
    }
    // Opens a stored slip for editing. Unlike start() it does not call getTaxRate(), so the slip
    // keeps the tariff it was saved with.
    std::unique_ptr<CF113307> open(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113307>();
        EXPECT_TRUE(slip->pGetF113307(kNpwp, q("F113307"), q("04"), month, year, 0, number));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    static double tax(const CF113307& s) { return s.rs2326Form().value(q("PPHDIPTG")).toDouble(); }
    // commit() stands on the left of && so that the scope is closed even when pUpdate() has
    // failed. The result is true only if both succeeded.
    static bool save(CF113307& slip) {
        mv::ActionScope scope;
        const bool saved = slip.pUpdate();
        return scope.commit() && saved;
    }
    // The tariff goes in before the interest because aJMLPHSL() works out the tax at once from the
    // tariff it finds: 1,000,000 at 10 gives 100,000. Without a tariff argument the one fetched by
    // start() stays.
    bool saveNew(const QString& number, double interest, std::optional<double> tariff = {}, int month = 3) {
        auto slip = start(month);
        slip->aNoBukti(number);
        slip->aNPWPLT(kPayee);
        slip->aNMWPLT(q("KOPERASI"));
        if (tariff) slip->aTARIFPHSL(*tariff);
        slip->aJMLPHSL(interest);
        EXPECT_TRUE(slip->pHitPjk(1));
        return save(*slip);
    }
};

TEST_F(FinalSlipTest, TaxAboveTheMinimum) {
    auto slip = start();
    // The minimum is a threshold and not a deduction. Interest of exactly 240,000 bears no tax,
    // while 240,001 is taxed in full: 240,001 x 15 / 100 = 36,000.15, which pHitPjk() then floors
    // to 36,000.
    EXPECT_EQ(slip->pGetMinPhsl(), 240000);
    EXPECT_EQ(slip->rs2326Form().value(q("TARIFPHSL")).toDouble(), 15);
    slip->aJMLPHSL(240000.0);
    EXPECT_EQ(tax(*slip), 0);
    slip->aJMLPHSL(240001.0);
    EXPECT_DOUBLE_EQ(tax(*slip), 36000.15);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(tax(*slip), 36000);
    // A tax typed holds: no minimum, no doubling.
    slip->aPPhDiptg(12345.0);
    EXPECT_EQ(tax(*slip), 12345);
    // The normalisation floors the interest and the tax, keeps the tariff.
    slip->rs2326Form().setValue(q("JMLPHSL"), 1234.99);
    slip->rs2326Form().setValue(q("PPHDIPTG"), QVariant());
    slip->rs2326Form().setValue(q("TARIFPHSL"), 12.5);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(slip->rs2326Form().value(q("JMLPHSL")).toDouble(), 1234);
    EXPECT_EQ(tax(*slip), 0);
    EXPECT_EQ(slip->rs2326Form().value(q("TARIFPHSL")).toDouble(), 12.5);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(FinalSlipTest, WithoutItsRateRowTheMinimumAndTariffAre0) {
    // The row has to go before start(), which reads the tariff while it sets the slip up.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113307'"));
    auto slip = start();
    EXPECT_EQ(slip->pGetMinPhsl(), 0);
    EXPECT_EQ(slip->rs2326Form().value(q("TARIFPHSL")).toDouble(), 0);
}

// From 2009 a payee without NPWP pays twice the tax; the copy of its NPWP
// is what was last set, or what the slip was loaded with.
TEST_F(FinalSlipTest, ThePayeeWithoutNpwpPaysTwiceFrom2009) {
    // March 2009 lies after the change and December 2008 is the last month before it. On 1,000,000
    // at 15 the tax is 150,000, doubled to 300,000 in 2009 only.
    for (const int year : {2009, 2008}) {
        SCOPED_TRACE(year);
        const int month = year == 2009 ? 3 : 12;
        createReturn(month, year);
        auto slip = start(month, year);
        slip->aNPWPLT(kNoNpwp);
        slip->aNMWPLT(q("ANGGOTA"));
        slip->aJMLPHSL(1000000.0);
        EXPECT_EQ(tax(*slip), year == 2009 ? 300000 : 150000);
        if (year != 2009) continue;
        slip->aNoBukti(q("000042/PPH23"));
        ASSERT_TRUE(slip->pHitPjk(1));
        ASSERT_TRUE(save(*slip)) << messages->texts().join(u'\n').toStdString();
        // The slip is reopened and its NPWP is not set again, so the doubling has to come from the
        // loaded value: 2,000,000 x 15 / 100 x 2 = 600,000.
        auto again = open(q("000042/PPH23"), month, year);
        again->aJMLPHSL(2000000.0);
        EXPECT_EQ(tax(*again), 600000);
    }
}

TEST_F(FinalSlipTest, SaveAndEditMoveTheListAndLineThree) {
    createReturn();
    ASSERT_TRUE(saveNew(q("000042/PPH23"), 1000000.0, 10.0)) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(datForm(q("F113307"), 3, 2009, 0, q("000042/PPH23")).split(u';').size(), 15);
    EXPECT_EQ(rowsOf(q("F113307")), 1);
    EXPECT_EQ(list("TOTA6"), 1000000);
    EXPECT_EQ(list("TOTA7"), 100000);
    EXPECT_EQ(ret("B133"), 1000000);
    EXPECT_EQ(ret("B136"), 100000);
    EXPECT_EQ(ret("B135"), 10);
    EXPECT_EQ(ret("C5"), 1);
    EXPECT_EQ(
        cn.scalar(q("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE COLLNO = 0")).toString().split(u';').last(),
        q("F"));

    // The edit must replace the old amounts: adding the new ones on top would give 2,500,000
    // instead of 1,500,000. C5 counts slips, so it stays at 1, and the Pasal 26 total TOTB6 is not
    // touched.
    auto edit = open(q("000042/PPH23"));
    edit->aJMLPHSL(1500000.0);
    ASSERT_TRUE(edit->pHitPjk(1));
    ASSERT_TRUE(save(*edit));
    EXPECT_EQ(list("TOTA6"), 1500000);
    EXPECT_EQ(list("TOTA7"), 150000);
    EXPECT_EQ(ret("B133"), 1500000);
    EXPECT_EQ(ret("B136"), 150000);
    EXPECT_EQ(ret("C5"), 1);
    EXPECT_EQ(list("TOTB6"), 0);
}

TEST_F(FinalSlipTest, TheLineTariff) {
    createReturn();
    // A slip at the return's tariff leaves it, whatever tax / interest says.
    auto slip = start();
    slip->aNoBukti(q("000042/PPH23"));
    slip->aJMLPHSL(1000000.0);
    // The typed tax is 30 percent of the interest while the slip's tariff is still 15. B135
    // staying at 15 shows that equal tariffs are compared first, before any quotient of the sums.
    slip->aPPhDiptg(300000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip));
    EXPECT_EQ(ret("B135"), 15);

    // Slips, list and return are all cleared, so the second half starts again from the default
    // tariff and can reuse the number 000042.
    cn.execute(q("DELETE FROM DS_FORM_INDUK"));
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
    createReturn();
    ASSERT_TRUE(saveNew(q("000042/PPH23"), 1000000.0, 10.0));
    EXPECT_EQ(ret("B135"), 10);
    // The slips now differ in tariff, so the line takes the quotient of its sums: 100,000 +
    // 450,000 of tax on 4,000,000 of interest.
    ASSERT_TRUE(saveNew(q("000043/PPH23"), 3000000.0, 15.0));
    EXPECT_EQ(ret("B135"), 13.75);  // 550,000 x 100 / 4,000,000
}

// The layout the return is stored in decides: 10/2008 the older return,
// 11/2008 the 2009 one.
TEST_F(FinalSlipTest, TheReturnOfEachLayout) {
    {
        cf113203 older;
        ASSERT_TRUE(older.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), 10, 2008, 0, q("-"), q("114"),
                                            kToday, kName, kAddress, QDate(2008, 11, 1)));
        ASSERT_TRUE(older.pGetF113203(kNpwp, q("F113203"), q("01"), 10, 2008, 0, q("-"), q("114")));
        ASSERT_TRUE(older.pHitPjk3203(1));
        ASSERT_TRUE(older.pUpdate());
    }
    createReturn(11, 2008);
    for (const int month : {10, 11}) {
        SCOPED_TRACE(month);
        auto slip = start(month, 2008);
        slip->aNoBukti(q("0000%1/PPH23").arg(month));
        slip->aJMLPHSL(1000000.0);
        ASSERT_TRUE(slip->pHitPjk(1));
        ASSERT_TRUE(save(*slip)) << messages->texts().join(u'\n').toStdString();
        // The schema must match the stored layout, 101 items or 115, because the cell names are
        // resolved to positions through it.
        const QString schema = month == 10 ? q("F113203") : q("F113203_2009");
        EXPECT_EQ(datForm(q("F113203"), month, 2008).split(u';').size(), month == 10 ? 101 : 115);
        const mv::Recordset r = mv::test::stored(cn, {kNpwp, q("F113203"), month, 2008, 0}, schema);
        EXPECT_EQ(r.value(q("B133")).toDouble(), 1000000);
        EXPECT_EQ(r.value(q("C5")).toDouble(), 1);
    }
}

TEST_F(FinalSlipTest, DeletingTheOnlySlip) {
    createReturn();
    ASSERT_TRUE(saveNew(q("000042/PPH23"), 1000000.0, 10.0));
    {
        // The deletion runs on a fresh object that has loaded nothing; the key passed in is enough
        // to find the slip and take its amounts off the list and the return.
        CF113307 slip;
        mv::ActionScope scope;
        ASSERT_TRUE(
            slip.pDeleteF113307(kNpwp, q("F113307"), q("04"), 3, 2009, 0, q("000042/PPH23"), q("114")));
        ASSERT_TRUE(scope.commit()) << messages->texts().join(u'\n').toStdString();
    }
    EXPECT_EQ(ret("B133"), 0);
    EXPECT_EQ(ret("B136"), 0);
    // With no interest left on the line there is no quotient to take, and the tariff is back at
    // the default of 15.
    EXPECT_EQ(ret("B135"), 15);
    EXPECT_EQ(ret("C5"), 0);
    EXPECT_EQ(list("TOTA6"), 0);
    EXPECT_EQ(list("TOTA7"), 0);
    EXPECT_EQ(rowsOf(q("F113307")), 0);

    const QStringList before = snapshot();
    CF113307 slip;
    mv::ActionScope scope;
    EXPECT_FALSE(slip.pDeleteF113307(kNpwp, q("F113307"), q("04"), 3, 2009, 0, q("000099/PPH23"), q("114")));
    // The failed deletion also makes the commit fail, so nothing of the action is kept and the
    // snapshot matches the one taken before.
    EXPECT_FALSE(scope.commit());
    EXPECT_EQ(messages->texts().last(), q("Bukti Potong PPh Pasal 23 Nomor 000099/PPH23 Tidak Ditemukan"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FinalSlipTest, ADiscardedProvisionalSlipLeavesListReturnAndCounter) {
    createReturn();
    // The snapshot is taken before start(), so the comparison also requires the provisional row
    // itself to be gone after pDelete().
    const QStringList before = snapshot();
    auto slip = start();
    slip->aJMLPHSL(1000000.0);
    ASSERT_TRUE(slip->pDelete(kNpwp, q("F113307"), q("04"), 3, 2009, 0, q("-"), q("114")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FinalSlipTest, AFaultAnywhereInASaveOrADeletionLeavesEverythingAsItWas) {
    createReturn();
    auto slip = start();
    slip->aNoBukti(q("000042/PPH23"));
    slip->aJMLPHSL(1000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    messages->clear();
    // The sweep repeats the save with faults and compares snapshots. Requiring more than 5 guards
    // against a sweep that hardly reached the database. C5 at 1 afterwards shows that the save got
    // through in the end and that the failed attempts on the same slip object were not counted.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return snapshot(); }, [&] { return save(*slip); }),
              5);
    EXPECT_EQ(ret("C5"), 1);
    messages->clear();
    CF113307 held;  // one object, as the list window deletes with
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return snapshot(); },
                  [&] {
                      mv::ActionScope scope;
                      const bool done = held.pDeleteF113307(kNpwp, q("F113307"), q("04"), 3, 2009, 0,
                                                            q("000042/PPH23"), q("114"));
                      return scope.commit() && done;
                  }),
              5);
    EXPECT_EQ(ret("C5"), 0);
}

}  // namespace
