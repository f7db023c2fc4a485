/*
 * Checks how a stored monthly return is recomputed from its slips and how payments are counted
 * into it. The rebuild tests store documents, run the import's sequence inside one action and
 * compare cells, snapshots and messages. The counting tests write payment rows straight into the
 * tables, then read counts directly, through the registered class, after a recount and after the
 * SSP/PBK import. The fixture's connection and message recorder are shared by the helpers and the
 * checks, so a test can demand both a result and silence.
 */
#include "CImporSSPPBK.h"
#include "Fixture15.h"
#include "PaymentRecount.h"

using namespace fixture15;

namespace {

class Rebuild15 : public Family15Fixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(setUp());
        addRebuildDocuments();
    }
    // The import's sequence on the return, in one action.
    bool rebuild(CF113205& ret) {
        // The chain stops at the first step that returns false, so commit is reached only when
        // each step before it succeeded.
        mv::ActionScope scope;
        return load(ret) && ret.pHitPjk(1) && ret.pUpdF113205(3, 2009, 0) && ret.pHitPjk(1) &&
               ret.pUpdate() && scope.commit();
    }
    QString cells(const CF113205& ret, std::initializer_list<const char*> names) {
        // Sixteen significant digits keep a derived rate such as 2.743859649122807 whole. An empty
        // cell converts to 0, so this text cannot tell an empty cell from a zero one.
        QStringList out;
        for (const char* n : names) out << QString::number(ret.rs15Form().value(q(n)).toDouble(), 'g', 16);
        return out.join(u' ');
    }
};

}  // namespace

// The figures tie together. B2D1 is 24000 + 6000 - 10000 - 9600 = 10400, and JmlB5 is 12000 +
// 10400 + 79200 + 156400 + 52800 + 18000 = 328800. B4a4 is an effective rate, 156400 / 5700000 in
// percent, not a fixed one.
TEST_F(Rebuild15, TheReturnIsRebuiltFromEveryStoredDocument) {
    CF113205 ret;
    ASSERT_TRUE(rebuild(ret));
    const struct {
        std::initializer_list<const char*> cells;
        const char* want;
    } rows[] = {
        {{"B13", "B14", "B15"}, "1000000 1.2 12000"},
        {{"B2a3", "B2a4", "B2A5"}, "2000000 1.2 24000"},
        {{"B2b3", "B2b4", "B2B5"}, "500000 1.2 6000"},
        {{"B2C5", "B2D5", "B2D1"}, "10000 9600 10400"},
        {{"B33", "B34", "B35"}, "3000000 2.64 79200"},
        {{"B4a3", "B4a4", "B4a5"}, "5700000 2.743859649122807 156400"},
        {{"B4b3", "B4b4", "B4b5"}, "2000000 2.64 52800"},
        {{"B53", "B54", "B55"}, "1000000 1.8 18000"},
        {{"C4", "JmlB5"}, "9 328800"},
    };
    for (const auto& r : rows) EXPECT_EQ(cells(ret, r.cells), q(r.want));
    // The option-4 slip's gross is nowhere.
    EXPECT_FALSE(storedReturn().split(u';').contains(q("800000")));
    CF113205 counts;
    EXPECT_EQ(counts.aJumlahBP(kNpwp, 0, 3, 2009), 9);
    // Nothing is stored under 1, and that must read as a count of 0 rather than as a failed read.
    EXPECT_EQ(counts.aJumlahBP(kNpwp, 1, 3, 2009), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The option-5 slip raises C4 from 9 to 10 and moves no amount. Deleting it with 000005 leaves 8
// documents and takes the whole of row 3 away: 328800 - 79200 = 249600. The rate 2.64 stays
// although its gross is 0.
TEST_F(Rebuild15, ASlipOfAnotherOptionCountsOnlyAndADeletedSlipNoMore) {
    addSlip("F113314", q("000009/PPH15"), 5, 7'000'000.0, 7'000.0);
    CF113205 ret;
    ASSERT_TRUE(rebuild(ret));
    EXPECT_EQ(cells(ret, {"C4", "B33", "B4a3", "B4b3", "JmlB5"}), q("10 3000000 5700000 2000000 328800"));
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI IN ('000005/PPH15', '000009/PPH15')"));
    CF113205 again;
    ASSERT_TRUE(rebuild(again));
    EXPECT_EQ(cells(again, {"C4", "B33", "B34", "B35", "JmlB5"}), q("8 0 2.64 0 249600"));
}

// The null tax must not pass as 0: the rebuild stops with a single message and the database stays
// as it was after the slip was added.
TEST_F(Rebuild15, AnEmptyAmountFailsTheRebuildAndItsImport) {
    addSlip("F113313", q("000010/PPH15"), 1, 1'000.0, QVariant());
    const QStringList before = snapshot();
    CF113205 ret;
    EXPECT_FALSE(rebuild(ret));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), before);
}

// The snapshot lambda lets the sweep compare the stored state around each failed run. The lower
// bound on the faults guards against a sweep that hardly injected any.
TEST_F(Rebuild15, AFailureAnywhereInTheRebuildLeavesNothing) {
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); },
        [&] {
            CF113205 ret;
            return rebuild(ret);
        });
    EXPECT_GT(faults, 4);
}

namespace {

// Has no SetUp of its own, so a test that needs a stored return calls setUp() first; the pure
// counting tests do without one.
class Counts15 : public Family15Fixture {
  protected:
    void ssp(const char* period, int article, const char* map, const char* kjs, const QVariant& amount,
             int n = 0) {
        // The NTPP is joined from period, map, kjs, article and n, so two payments alike in the
        // first four need a different n to get different numbers.
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, ?, ?, ?, ?, ?, '2009-04-05', ?)"),
            {kNpwp, q(period), article, q(map), q(kjs),
             q(period) + q(map) + q(kjs) + QString::number(article) + QString::number(n), amount});
    }
    void pbk(const char* number, int article, double amount) {
        cn.execute(q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) "
                     "VALUES (?, ?, ?, 3, 2009, ?)"),
                   {q(number), kNpwp, article, amount});
    }
    void payments() {
        ssp("032009", 15, "0118", "410", 300'000.0);
        ssp("032009", 15, "0118", "390", 26'000.0);
        ssp("032009", 15, "0119", "100", 50'000.0);  // no PPh 15 account
        ssp("032009", 23, "0118", "410", 9.0);       // another article
        pbk("PBK-1", 15, 25'000);
        pbk("PBK-2", 15, 5'000);
        pbk("-", 15, 1);  // a transfer being entered
        pbk("PBK-3", 22, 1);
    }
};

}  // namespace

// Of the rows in payments() two SSPs count, 300,000 + 26,000 = 326,000, and two transfers, 25,000
// + 5,000 = 30,000. The registered class adds both kinds, 2 + 2 = 4. Both "3" and "03" must find
// the period stored as 032009.
TEST_F(Counts15, PaymentsCountWithKjs390WhateverTheMonthsForm) {
    payments();
    CF113205 ret;
    for (const char* month : {"3", "03"}) {
        EXPECT_EQ(ret.aJumlahSSP(kNpwp, q(month), q("2009")), 2) << month;
        EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q(month), q("2009")), 326'000) << month;
    }
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 15, 3, 2009), 2);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 15, 3, 2009), 30'000);
    auto entry = ReturnClasses::instance().create(q("F113205"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->paymentDocuments(kNpwp, 3, 2009), 4);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Counts15, NothingStoredCountsNothing) {
    CF113205 ret;
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, q("3"), q("2009")), 0);
    EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q("3"), q("2009")), 0);
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 15, 3, 2009), 0);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 15, 3, 2009), 0);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 0, 3, 2009), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// With the tables renamed each read fails, giving nullopt and one message per call. Callers can
// thus tell a failure from the plain 0 of an empty table.
TEST_F(Counts15, AFailedReadGivesNothing) {
    cn.execute(q("ALTER TABLE datSSP RENAME TO datSSP_gone"));
    cn.execute(q("ALTER TABLE datGorvine RENAME TO datGorvine_gone"));
    cn.execute(q("ALTER TABLE DS_FORM_INDUK RENAME TO DS_FORM_INDUK_gone"));
    CF113205 ret;
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, q("3"), q("2009")), std::nullopt);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 15, 3, 2009), std::nullopt);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 0, 3, 2009), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 3);
}

// The recount of the payment components stores the same count.
TEST_F(Counts15, TheRecountStoresTheSspAndPbkCount) {
    ASSERT_TRUE(setUp());
    payments();
    ASSERT_TRUE(PaymentRecount::run(cn, kNpwp, q("F113205"), 3, 2009, 0));
    EXPECT_EQ(itemOf(storedReturn(), 35), q("4"));
}

// The SSP/PBK import writes the count into the latest correction only.
TEST_F(Counts15, TheImportCountsIntoTheLatestCorrection) {
    ASSERT_TRUE(setUp());
    {
        auto ret = ReturnClasses::instance().create(q("F113205"));
        mv::ActionScope scope;
        ASSERT_TRUE(ret->copyCorrection(kNpwp, 3, 2009, 0) && ret->load(kNpwp, 3, 2009, 1) && ret->total() &&
                    ret->store() && scope.commit());
    }
    {
        CF113205 ret;
        ASSERT_TRUE(load(ret, 3, 2009, 1));
        // Cleared and stored beforehand, so that the 1 found after the import can only have been
        // set by the import.
        ret.aCHKC1(0);
        ASSERT_TRUE(ret.pUpdate());
    }
    // Taken before the import, to show that correction 0 is left untouched while correction 1
    // changes.
    const QString first = storedReturn(0);
    ssp("032009", 15, "0118", "410", 300'000.0);
    CImporSSPPBK import;
    ASSERT_TRUE(import.pUpdateSPTPPh15(kNpwp, 3, 2009)) << messages->texts().join(u'|').toStdString();
    const QString latest = storedReturn(1);
    EXPECT_EQ(itemOf(latest, 34), q("1"));  // CHKC1
    EXPECT_EQ(itemOf(latest, 35), q("1"));  // C1
    EXPECT_EQ(storedReturn(0), first);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
