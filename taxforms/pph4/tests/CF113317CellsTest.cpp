// The bond slip's cells: rounding as each setter stores, the interest of the
// holding period, the discount, the final tax and the not-withheld mark, the
// normalisation and the default rate; the same under a decimal-comma
// display.

#include "SaleRentFixture4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// Amounts pass two steps: a setter rounds what it stores and refreshes figures that depend on it,
// and pHitPjk then floors the amounts and brings total and final tax up to date. No test saves;
// the slip stays the provisional one.
class BondCellsTest : public SaleRentTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
};

TEST_P(BondCellsTest, ANewSlip) {
    auto slip = startBond();
    EXPECT_EQ(datForm(q("F113317")),
              q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;15/03/2009;15/03/2009;"
                "15/03/2009;15/03/2009;0"));
    EXPECT_EQ(cell(*slip, "Tarif"), 20);
    EXPECT_EQ(slip->aJML(), 0);
    EXPECT_EQ(slip->aPPhFinal(), 0);
    EXPECT_EQ(slip->rs4_2Form().value(q("a1")), QVariant(QString()));
    EXPECT_EQ(slip->aE1(), QDate(2009, 3, 15));
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    EXPECT_EQ(slip->oldValue("JML"), 0);
    EXPECT_EQ(slip->oldValue("PPhFinal"), 0);
    EXPECT_EQ(slip->aOPTPPhFINTdkDiptg(), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(BondCellsTest, TheInterestOfTheHoldingPeriod) {
    struct Case {
        const char* what;
        double b1, d1;
        QVariant holding, time;
        double k2;
    };
    // Interest is b1 * d1 / 100 * holding / time, rounded: 1,000,000 at 7.5 for 30 of 365 days is
    // 6,164.38, stored as 6164. A time period of 0 or less gives 0 instead of a division, and a
    // longer holding period is not capped: 730 of 365 days doubles the 100,000 of one year.
    const Case cases[] = {
        {"1,000,000 at 7.5 for 30 of 365 days", 1000000, 7.5, 30, 365, 6164},
        {"100,000,000 at 12 for 90 of 365 days", 100000000, 12, 90, 365, 2958904},
        {"a time period of 0", 1000000, 7.5, 30, 0, 0},
        {"a time period of -5", 1000000, 7.5, 30, -5, 0},
        {"a holding period above the time period", 1000000, 10, 730, 365, 200000},
        {"periods as typed", 1000000, 7.5, q("30"), q("365"), 6164},
    };
    for (const Case& c : cases) {
        // Each case starts on a store without the provisional slip of the one before.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startBond();
        slip->aB1(c.b1);
        slip->aD1(c.d1);
        slip->aHoldingPeriode(c.holding);
        slip->aTimePeriode(c.time);
        EXPECT_EQ(slip->aK2(), c.k2) << c.what;
        ASSERT_TRUE(slip->pHitPjk(1));
        // There is no discount, so the total is the interest alone.
        EXPECT_EQ(slip->aJML(), c.k2) << c.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(BondCellsTest, DiscountInterestTotalAndFinalTax) {
    auto slip = startBond();
    slip->aB1(100000000.0);
    slip->aD1(12);
    slip->aHoldingPeriode(90);
    slip->aTimePeriode(365);
    // The discount is i1 less h1, here 5,000,000; with the interest of 2,958,904 it makes the
    // total of 7,958,904 that is taxed at 20.
    slip->aH1(90000000.0);
    slip->aI1(95000000.0);
    slip->aTarif(20);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(slip->aK2(), 2958904);
    EXPECT_EQ(slip->aJ2(), 5000000);
    EXPECT_EQ(slip->aJML(), 7958904);
    EXPECT_EQ(slip->aPPhFinal(), 1591781);  // 1,591,780.8
}

TEST_P(BondCellsTest, RoundingOfAmountsAndPeriods) {
    struct Case {
        const char* what;
        std::function<void(CF113317&)> edit;
        const char* cellName;
        double stored;
    };
    // Two rules are at work. Amounts round halves away from zero, so -1234.5 becomes -1235 and 2.5
    // becomes 3; periods round halves to the even number, so 10.5 becomes 10 and 11.5 becomes 12.
    // The rate d1 is not rounded.
    const Case cases[] = {
        {"j2 1234.5", [](CF113317& s) { s.aJ2(1234.5); }, "j2", 1235},
        {"j2 -1234.5", [](CF113317& s) { s.aJ2(-1234.5); }, "j2", -1235},
        {"b1 as shown", [](CF113317& s) { s.aB1(QLocale().toString(1000.5, 'f', 1)); }, "b1", 1001},
        {"k2 0.5", [](CF113317& s) { s.aK2(0.5); }, "k2", 1},
        {"JML -0.5", [](CF113317& s) { s.aJML(-0.5); }, "JML", -1},
        {"PPhFinal 2.5", [](CF113317& s) { s.aPPhFinal(2.5); }, "PPhFinal", 3},
        {"holding 10.5", [](CF113317& s) { s.aHoldingPeriode(10.5); }, "HoldingPeriode", 10},
        {"holding 11.5", [](CF113317& s) { s.aHoldingPeriode(11.5); }, "HoldingPeriode", 12},
        {"d1 kept", [](CF113317& s) { s.aD1(7.125); }, "d1", 7.125},
    };
    for (const Case& c : cases) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startBond();
        c.edit(*slip);
        // Read before any pHitPjk, so the rounding is the setter's own.
        EXPECT_EQ(cell(*slip, c.cellName), c.stored) << c.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
    // A period beyond 16 bits is refused; the cell keeps its value.
    auto slip = startBond();
    // The largest signed 16-bit value is 32,767.
    slip->aTimePeriode(40000);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(cell(*slip, "TimePeriode"), 0);
}

TEST_P(BondCellsTest, ALossStaysNegative) {
    auto slip = startBond();
    slip->aH1(100000000.0);
    slip->aI1(90000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(slip->aJ2(), -10000000);
    EXPECT_EQ(slip->aJML(), -10000000);
    // The tax on a loss is negative as well: 20 per cent of -10,000,000, not cut off at 0.
    EXPECT_EQ(slip->aPPhFinal(), -2000000);
}

TEST_P(BondCellsTest, TheNotWithheldMark) {
    auto slip = startBond();
    slip->aI1(10000000.0);
    // With h1 still 0 the discount is 10,000,000, so without the mark there would be a tax. The
    // setter stores -1 as 1.
    slip->aOPTPPhFINTdkDiptg(-1);
    EXPECT_EQ(cell(*slip, "OptPPhFinTdkDiptg"), 1);
    EXPECT_EQ(slip->achk12(), 1);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(slip->aPPhFinal(), 0);
    // The rate alone computes the tax; the next normalisation applies the mark.
    slip->aTarif(15);
    EXPECT_EQ(slip->aPPhFinal(), 1500000);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(slip->aPPhFinal(), 0);
    // A mark stored negative keeps its sign for achk12 only; an empty one
    // withholds nothing.
    slip->rs4_2Form().setValue(q("OptPPhFinTdkDiptg"), -1);
    EXPECT_EQ(slip->achk12(), -1);
    EXPECT_EQ(slip->aOPTPPhFINTdkDiptg(), 1);
    slip->rs4_2Form().setValue(q("OptPPhFinTdkDiptg"), QVariant());
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(slip->aPPhFinal(), 0);
}

TEST_P(BondCellsTest, TheNormalisationFloors) {
    for (const auto& [stored, floored] : {std::pair{1000.7, 1000.0}, std::pair{-1000.7, -1001.0}}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startBond();
        // Written past the setter, which would round 1,000.7 to 1,001 and leave nothing for
        // pHitPjk to floor.
        slip->rs4_2Form().setValue(q("b1"), stored);
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(cell(*slip, "b1"), floored);
    }
}

TEST_P(BondCellsTest, DefaultRate) {
    dropRates(q("F113317"));
    {
        auto slip = startBond();
        EXPECT_EQ(cell(*slip, "Tarif"), 0);
    }
    // The rate is added after the slip was started; getTaxRate must then succeed without replacing
    // the 12 set on the slip.
    addRate(q("F113317"), q("tarif"), 30);
    CF113317 slip;
    ASSERT_TRUE(slip.pGetF113317(kNpwp, q("F113317"), q("07"), 3, 2009, 0, q("-")));
    slip.aTarif(12);
    ASSERT_TRUE(slip.getTaxRate());
    EXPECT_EQ(cell(slip, "Tarif"), 12);
}

TEST_P(BondCellsTest, AValueThatIsNoNumberStoresNothing) {
    // A word, a null and an empty text are refused alike, and none is read as 0. The discount
    // stays at 0 - 500 = -500.
    for (const QVariant& value : {QVariant(q("abc")), QVariant(), QVariant(q(""))}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startBond();
        slip->aH1(500);
        messages->clear();
        slip->aH1(value);
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(slip->aH1(), 500);
        EXPECT_EQ(slip->aJ2(), -500);
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, BondCellsTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
