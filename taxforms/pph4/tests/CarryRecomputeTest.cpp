// The per-slip carries and the full recomputation agree: a period built by
// saving, editing and deleting slips of every form through their classes
// and self-paid entries through theirs, then a copy of its return rebuilt
// from the stored documents, in either layout.

#include "ConstructionFixture4_2.h"
#include "Recompute4_2.h"
#include "SelfPaidEntry4_2.h"
#include "mv/test/Layouts.h"

using namespace slipfixture4_2;

namespace {

// The parameter picks the layout: true builds March 2009, false June 2008. Each helper stores one
// document through its own class, so the return grows by the carries alone until the test
// recomputes it.
class CarryRecomputeTest : public ConstructionTest4_2, public ::testing::WithParamInterface<bool> {
  protected:
    // The order of these members matters: the day is worked out from the month, so the month must
    // be declared first.
    int month = GetParam() ? 3 : 6;
    int year = GetParam() ? 2009 : 2008;
    QDate day = month == 6 ? shareDate() : withheld(3, 2009);
    int next_ = 200;

    CarryRecomputeTest() { addPeriod(month, year); }
    // The counter steps before use, so the first number is 000201/PPH4, and the run stays well
    // below the 000999 that the test gives its renumbered slip.
    QString nextNumber() { return QStringLiteral("%1/PPH4").arg(++next_, 6, 10, QLatin1Char('0')); }

    // A failed ASSERT leaves just this helper and the calling test goes on, so later mismatches
    // may stem from a slip that was never stored.
    template <class Slip>
    void saved(Slip& slip) {
        ASSERT_TRUE(slip.pHitPjk(1));
        ASSERT_TRUE(save(slip)) << shown().toStdString();
    }
    void prize(double gross) {
        auto s = startPrize(month, year);
        payee(*s, nextNumber());
        s->aB13(gross);
        saved(*s);
    }
    void interest(int payeeKind, bool abroad) {
        auto s = startInterest(payeeKind, month, year);
        payee(*s, nextNumber());
        s->aB1A3(1000000.0);
        s->aB1B3(2000000.0);
        if (abroad) {
            // The domestic and abroad ticks form a pair, so one is cleared as the other is set.
            s->aOPTDN2(0);
            s->aOPTLN2(1);
        }
        s->aB43(300000.0);
        s->aB53(400000.0);
        saved(*s);
    }
    void share(double founder, double other) {
        auto s = startShare(month, year, day);
        payee(*s, nextNumber());
        s->aBursa(q("JAKARTA"));
        s->aB13(founder);
        s->aB23(other);
        saved(*s);
    }
    void bond(int mark, double discount) {
        auto s = startBond(month, year);
        payee(*s, nextNumber());
        s->aI1(discount);
        s->aOPTPPhFINTdkDiptg(qint16(mark));
        saved(*s);
    }
    void rent(int mode, double gross) {
        auto s = startRent(mode, month, year, day);
        payee(*s, nextNumber());
        s->ajmlBruto(gross);
        saved(*s);
    }
    QString construction(int mode, double execution, double planning, double supervision) {
        auto s = startConstruction(mode, month, year);
        const QString number = nextNumber();
        payee(*s, number);
        s->aB13(execution);
        s->aB23(planning);
        s->aB33(supervision);
        saved(*s);
        // Handed back so that the test can reopen or delete this very slip.
        return number;
    }
    void selfPaid(bool rent, const QString& ntpp, double gross, double tax) {
        // One action spans the header, the sequence number and the update, so nothing is kept
        // before the commit at the end.
        mv::ActionScope scope;
        std::unique_ptr<selfpaid4_2::SelfPaidEntry> e;
        if (rent)
            e = std::make_unique<CPPhSewaTanahBangunan>();
        else
            e = std::make_unique<CPPhJasaKonstruksi>();
        const QString form = rent ? q("FSewaTnhBgn") : q("FJasaKonstruksi");
        const QString kind = rent ? q("12") : q("14");
        ASSERT_TRUE(e->pCreateHdr(kNpwp, form, kind, month, year, 0, q("-"), q("113"), kName, kAddress, day));
        ASSERT_TRUE(e->pGet(kNpwp, form, kind, month, year, 0, q("-"), q("113"), kName, kAddress, day, 0));
        e->pAssignStatus(true, false, false);
        ASSERT_TRUE(e->pAssignOldValues() && e->pHitPjk(1));
        e->aNTTP(ntpp);
        e->ajmlBruto(gross);
        // The tax is given by the caller, not derived from the gross here.
        e->aPPH(tax);
        e->aTGL_POTONG(day);
        const std::optional<double> seq = e->pGetMaxSeqNo(month, year, 0, 0);
        // The sequence number is optional, and must be checked before it is dereferenced below.
        ASSERT_TRUE(seq);
        e->aSEQ(*seq);
        ASSERT_TRUE(e->pUpdate()) << shown().toStdString();
        ASSERT_TRUE(scope.commit()) << shown().toStdString();
    }
};

TEST_P(CarryRecomputeTest, TheCarriedReturnIsTheRecomputedOne) {
    prize(1000000);
    prize(2500000);
    interest(1, false);
    interest(1, true);
    interest(2, false);
    share(2000000000, 500000000);
    bond(0, 10000000);
    bond(1, 20000000);
    // Adding the mode gives each slip its own gross, 48,000,001 to 48,000,003, so a slip taken
    // twice or left out changes the sum recognisably.
    for (const int mode : {1, 2, 3}) rent(mode, 48000000.0 + mode);
    for (const int mode : {1, 2, 3}) construction(mode, 10000000 + mode, 5000000, 2000000);
    // One renumbered, one edited, one deleted.
    const QString renumbered = construction(1, 3000000, 0, 1000000);
    {
        auto s = openConstruction(renumbered, month, year);
        s->aNoBukti(q("000999/PPH4"));
        // The planning row was 0 when first saved, so the edit brings in an amount as well as a
        // new number.
        s->aB23(700000);
        saved(*s);
    }
    const QString gone = construction(2, 1000000, 1000000, 1000000);
    ASSERT_TRUE(removeConstruction(gone, month, year)) << shown().toStdString();
    selfPaid(true, q("1234567890123456"), 2000000, 200000);
    selfPaid(false, q("2234567890123456"), 3000000, 120000);
    ASSERT_TRUE(messages->texts().isEmpty()) << shown().toStdString();

    // Read before the recomputation, which runs with storing off and totalling on: the stored
    // return stays as the carries left it, and the rebuilt record also has its total tax.
    const mv::Recordset carried = returnOf(month, year);
    ASSERT_TRUE(recompute(month, year, false, true)) << shown().toStdString();
    // Two prizes, three interest slips, one share sale, two bonds, three rents and four
    // construction slips make 15; the deleted slip and the two self-paid entries do not count.
    EXPECT_EQ(recomputed.value(q("C4")).toDouble(), 15);
    for (const char* c : {"C4", "JmlB5"})
        EXPECT_EQ(recomputed.value(q(c)).toDouble(), carried.value(q(c)).toDouble()) << c;
    for (const LineMap4_2::Line* line :
         Recompute4_2::slipFedLines(mv::test::layoutOf(q("F113204"), GetParam()))) {
        const double base = recomputed.value(q(line->base)).toDouble();
        const double tax = recomputed.value(q(line->tax)).toDouble();
        EXPECT_EQ(base, carried.value(q(line->base)).toDouble()) << line->base;
        EXPECT_EQ(tax, carried.value(q(line->tax)).toDouble()) << line->tax;
        if (base != 0) {
            // The carried rate is checked against one derived from the rebuilt base and tax. Lines
            // without a base are passed over, as they have nothing to derive a rate from.
            EXPECT_EQ(LineMap4_2::rateOf(*line, base, tax, 0), carried.value(q(line->rate)).toDouble())
                << line->rate;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CarryRecomputeTest, ::testing::Values(false, true));

}  // namespace
