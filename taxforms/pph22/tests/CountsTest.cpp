/*
 * Checks the payment counts and sums that CF113202 reads for a taxpayer and period. The tests
 * insert SSP and PBK rows by SQL, or collected SSP inputs through the fixture, then compare the
 * class's answers with hand-worked figures. A count of zero and a failed read are kept apart: the
 * first gives 0 without a message, the second an empty optional with one. The last test follows
 * the count into the stored return.
 */
#include "Fixture22.h"
#include "PaymentRecount.h"

using namespace fixture22;

namespace {

class Counts22 : public Family22Fixture {
  protected:
    // The period is month and year run together, as "032009". NTPP is built from period, MAP and
    // article, so rows alike in all three need a different `n` to get distinct numbers.
    void ssp(const char* period, int article, const char* map, const QVariant& amount, int n = 0) {
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, ?, ?, ?, '100', ?, '2009-04-05', ?)"),
            {kNpwp, q(period), article, q(map),
             q(period) + q(map) + QString::number(article) + QString::number(n), amount});
    }
    void pbk(const char* number, int article, double amount) {
        cn.execute(q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) "
                     "VALUES (?, ?, ?, 3, 2009, ?)"),
                   {q(number), kNpwp, article, amount});
    }
    // Two SSPs (100,000 + 50,000 = 150,000) and one PBK of 25,000 should count; each other row
    // fails on one point alone: its MAP, its article or its "-" number.
    void payments() {
        ssp("032009", 22, "0112", 100'000.0);
        ssp("032009", 22, "0119", 50'000.0);
        ssp("032009", 22, "0114", 7.0);  // no PPh 22 account
        ssp("032009", 23, "0112", 9.0);  // another article
        pbk("PBK-1", 22, 25'000);
        pbk("-", 22, 1);  // a transfer being entered
        pbk("PBK-2", 23, 1);
    }
};

}  // namespace

// The month must match with or without its leading zero. The entry's document count joins both
// kinds: 2 SSPs + 1 PBK = 3.
TEST_F(Counts22, PaymentsCountByPeriodWhateverTheCorrection) {
    payments();
    CF113202 ret;
    for (const char* month : {"3", "03"}) {
        EXPECT_EQ(ret.aJumlahSSP(kNpwp, q(month), q("2009")), 2) << month;
        EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q(month), q("2009")), 150'000) << month;
    }
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 22, 3, 2009), 1);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 22, 3, 2009), 25'000);
    auto entry = ReturnClasses::instance().create(q("F113202"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->paymentDocuments(kNpwp, 3, 2009), 3);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Counts22, NothingStoredCountsNothing) {
    CF113202 ret;
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, q("3"), q("2009")), 0);
    EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q("3"), q("2009")), 0);
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 22, 3, 2009), 0);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 22, 3, 2009), 0);
    EXPECT_EQ(ret.aJumlahSSPMigasImpor(kNpwp, 3, 2009, 0), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// One empty amount among three voids the whole sum, rather than yielding 150,000 from the other
// two. Messages are cleared in between, so the final 2 belongs to the two failed reads.
TEST_F(Counts22, ASumOverAnEmptyAmountOrAFailedReadGivesNothing) {
    ssp("032009", 22, "0112", 100'000.0, 1);
    ssp("032009", 22, "0112", QVariant(), 2);
    ssp("032009", 22, "0112", 50'000.0, 3);
    CF113202 ret;
    EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q("03"), q("2009")), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 1);
    messages->clear();
    mv::FaultInjection::failTable(q("datGorvine"), true);
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 22, 3, 2009), std::nullopt);
    mv::FaultInjection::failTable(q("DAT_SSP_PPh22"), true);
    EXPECT_EQ(ret.aJumlahSSPMigasImpor(kNpwp, 3, 2009, 0), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 2);
}

// Of five inputs under correction 1, the two with a real number on counted forms remain; the
// self-paid import, the "-" number and the D113203 row drop out.
TEST_F(Counts22, TheCollectedSspInputsCountByCorrection) {
    addSsp(q("PPh22MigasFinal"), q("05"), q("1234567890123456"), q("x"), 3, 2008, 1);
    addSsp(q("PPh22Impor"), q("10"), q("2234567890123456"), q("x"), 3, 2008, 1);
    addSsp(q("PPh22ImporDbyrSdr"), q("11"), q("3234567890123456"), q("x"), 3, 2008, 1);
    addSsp(q("PPh22Impor"), q("10"), q("-"), q("x"), 3, 2008, 1);
    addSsp(q("D113203"), q("08"), q("-"), q("x"), 3, 2008, 1);
    CF113202 ret;
    EXPECT_EQ(ret.aJumlahSSPMigasImpor(kNpwp, 3, 2008, 1), 2);
    EXPECT_EQ(ret.aJumlahSSPMigasImpor(kNpwp, 3, 2008, 0), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The return is saved with its C3 check at 0 first, then read back into a fresh object, so the 3
// comes from storage and the check is seen to stay untouched.
TEST_F(Counts22, TheRecountStoresTheCountInC3Only) {
    ASSERT_TRUE(setUp(3, 2009));
    payments();
    {
        CF113202 ret;
        ASSERT_TRUE(load(ret, 3, 2009));
        ret.aCHKC3(0);
        ASSERT_TRUE(ret.pUpdate());
    }
    EXPECT_TRUE(PaymentRecount::run(cn, kNpwp, q("F113202"), 3, 2009, 0));
    CF113202 ret;
    ASSERT_TRUE(load(ret, 3, 2009));
    EXPECT_EQ(ret.rs22Form().value(q("C3")).toDouble(), 3);
    EXPECT_EQ(ret.gChk3().toInt(), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
