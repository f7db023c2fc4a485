// The tax of the three PPh 15 slips: the two rules and their neighbouring
// doubles, the floor of the normalisation, the default rate.

#include "SlipFixture15.h"

using namespace slipfixture15;

namespace {

class SlipComputeTest15 : public SlipTest15 {};
// Each TEST_P body runs once for every entry of kLocales, so an expected number or message must
// hold in all of them.
INSTANTIATE_TEST_SUITE_P(Locales, SlipComputeTest15, ::testing::ValuesIn(kLocales));

// tax is the unrounded double left by the setters; normal is the same cell after pHitPjk has
// floored it.
struct Computed {
    double tax;
    double normal;
};

// Gross and rate set through the class's setters, then the tax as computed
// and after pHitPjk.
template <class Slip>
Computed compute(Slip& slip, double rate, double gross) {
    // Each setter recomputes the tax from its own value and the one already in the other cell.
    // When a slip is reused, the tax after aTarif still rests on the previous gross; ajmlBruto
    // then replaces it.
    slip.aTarif(rate);
    slip.ajmlBruto(gross);
    // This must be read before pHitPjk, which overwrites the same cell with the floored value.
    const double tax = slip.rs15Form().value(q("PPHDIPTG")).toDouble();
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and this
    // function returns a Computed.
    EXPECT_TRUE(slip.pHitPjk(1));
    return {tax, slip.rs15Form().value(q("PPHDIPTG")).toDouble()};
}

TEST_P(SlipComputeTest15, TheTwoTaxRulesAndTheirNeighbouringDoubles) {
    struct Case {
        double rate, gross;
        Computed shipping, airline;
    };
    // The expected doubles are exact, since an error in the last bit decides a whole unit after
    // flooring. For 0.12 percent of 2500000 the shipping and foreign slips hold
    // 2999.9999999999995, which floors to 2999, while the airline slip holds 3000. For 1.8 percent
    // of 1000000 the difference lies just above the whole number and flooring hides it. 12.06 is
    // the same under both rules.
    const Case cases[] = {
        {0.12, 2500000, {2999.9999999999995, 2999}, {3000, 3000}},
        {1.8, 1000000, {18000.000000000004, 18000}, {18000, 18000}},
        {1.2, 1005, {12.06, 12}, {12.06, 12}},
    };
    auto f13 = start<CF113313>(1);
    auto f14 = start<CF113314>(1);
    auto f15 = start<cf113315>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gross);
        const Computed a = compute(*f13, c.rate, c.gross);
        const Computed b = compute(*f14, c.rate, c.gross);
        const Computed e = compute(*f15, c.rate, c.gross);
        // EXPECT_EQ compares the doubles exactly; EXPECT_DOUBLE_EQ would accept neighbouring
        // values and no longer tell the two rules apart.
        EXPECT_EQ(a.tax, c.shipping.tax);
        EXPECT_EQ(a.normal, c.shipping.normal);
        EXPECT_EQ(b.tax, c.shipping.tax);
        EXPECT_EQ(b.normal, c.shipping.normal);
        EXPECT_EQ(e.tax, c.airline.tax);
        EXPECT_EQ(e.normal, c.airline.normal);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_P(SlipComputeTest15, TheNormalisationFloorsGrossAndTaxAndKeepsTheRate) {
    auto slip = start<CF113313>(1);
    slip->aTarif(1.25);
    slip->ajmlBruto(1000000.75);
    // The tax is set last because a later gross or rate would compute it anew. A negative fraction
    // tells floor from truncation: -0.5 must become -1, not 0.
    slip->aPPhDiptg(-0.5);
    ASSERT_TRUE(slip->pHitPjk(7));
    const mv::Recordset rs = slip->rs15Form();
    EXPECT_EQ(rs.value(q("JMLBRUTO")).toDouble(), 1000000);
    EXPECT_EQ(rs.value(q("Tarif")).toDouble(), 1.25);
    EXPECT_EQ(rs.value(q("PPHDIPTG")).toDouble(), -1);
    // Empty cells become 0.
    for (const char* name : {"JMLBRUTO", "Tarif", "PPHDIPTG"}) slip->rs15Form().setValue(q(name), QVariant());
    ASSERT_TRUE(slip->pHitPjk(1));
    for (const char* name : {"JMLBRUTO", "Tarif", "PPHDIPTG"}) {
        EXPECT_FALSE(slip->rs15Form().value(q(name)).isNull()) << name;
        EXPECT_EQ(slip->rs15Form().value(q(name)).toDouble(), 0) << name;
    }
}

TEST_P(SlipComputeTest15, ATypedTaxStandsUntilTheNextGrossOrRate) {
    auto slip = start<cf113315>();
    slip->aTarif(1.2);
    slip->ajmlBruto(1000000);
    // The computed tax at this point is 12000, so 11500 surviving pHitPjk shows that the
    // normalisation floors the cell without recomputing it.
    slip->aPPhDiptg(11500);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(slip->rs15Form().value(q("PPHDIPTG")).toDouble(), 11500);
    // Above the gross, 0 or negative: the windows check it.
    slip->aPPhDiptg(2000000);
    EXPECT_EQ(slip->rs15Form().value(q("PPHDIPTG")).toDouble(), 2000000);
    // The gross is the one already stored; setting it again is still enough to replace the typed
    // 2000000 with 1.2 percent of 1000000, 12000.
    slip->ajmlBruto(1000000);
    EXPECT_EQ(slip->rs15Form().value(q("PPHDIPTG")).toDouble(), 12000);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_P(SlipComputeTest15, AnEmptyPartnerCellKeepsTheTax) {
    auto slip = start<CF113313>(1);
    slip->aPPhDiptg(500);
    // Written straight into the recordset, so no setter runs and the tax of 500 is still there
    // when the gross arrives.
    slip->rs15Form().setValue(q("Tarif"), QVariant());
    messages->clear();
    slip->ajmlBruto(1000000);
    // The missing rate costs one message, yet the gross itself is stored; only the computation is
    // skipped.
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(slip->rs15Form().value(q("JMLBRUTO")).toDouble(), 1000000);
    EXPECT_EQ(slip->rs15Form().value(q("PPHDIPTG")).toDouble(), 500);
}

TEST_P(SlipComputeTest15, TheForeignSlipTakesItsGrossAsText) {
    auto slip = start<CF113314>(1);
    slip->ajmlBruto(QVariant(q("2500000")));
    EXPECT_EQ(slip->rs15Form().value(q("JMLBRUTO")).toDouble(), 2500000);
    // 66000 is 2.64 percent of 2500000, with the rate the slip already holds after start.
    EXPECT_EQ(slip->rs15Form().value(q("PPHDIPTG")).toDouble(), 66000);
    // Empty, null and unparsable text are each refused with one message. Unlike an empty rate, a
    // refused gross leaves both the gross and the tax as they were.
    for (const QVariant& refused : {QVariant(q("")), QVariant(), QVariant(q("abc"))}) {
        messages->clear();
        slip->ajmlBruto(refused);
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(slip->rs15Form().value(q("JMLBRUTO")).toDouble(), 2500000);
        EXPECT_EQ(slip->rs15Form().value(q("PPHDIPTG")).toDouble(), 66000);
    }
}

TEST_P(SlipComputeTest15, TheDefaultRateIsTheLastTarifRowOfTheForm) {
    struct Case {
        std::vector<std::pair<const char*, double>> rows;  // item, rate of the class's form
        double expected;                                   // 9 where Tarif is kept
    };
    // Without rows for the form the rate becomes 0, but with rows of which none is named Tarif the
    // cell keeps its 9. The item name is compared with case, so "tarif" counts as another item. No
    // case expects 7, the rate of the row stored for F113314.
    const Case cases[] = {
        {{}, 0},
        {{{"Tarif", 1.2}}, 1.2},
        {{{"Lain", 3.0}}, 9},
        {{{"tarif", 3.0}}, 9},
        {{{"Lain", 3.0}, {"Tarif", 1.2}}, 1.2},
    };
    for (const Case& c : cases) {
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
        // A row of another form never counts.
        cn.execute(
            q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
              "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (15, 'Tarif', 7, 0, 'F113314')"));
        for (const auto& [item, rate] : c.rows)
            cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                         "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (15, ?, ?, 0, 'F113315')"),
                       {q(item), rate});
        auto slip = start<cf113315>();
        slip->aPPhDiptg(500);
        // 9 is no rate in the table, so finding it afterwards means that getTaxRate left the cell
        // alone, as distinct from writing 0.
        slip->rs15Form().setValue(q("Tarif"), 9.0);
        ASSERT_TRUE(slip->getTaxRate());
        EXPECT_EQ(slip->rs15Form().value(q("Tarif")).toDouble(), c.expected);
        // The tax follows only the next gross or rate.
        EXPECT_EQ(slip->rs15Form().value(q("PPHDIPTG")).toDouble(), 500);
        // The next case starts without any F113315 row left over from this one.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113315'"));
    }
}

TEST_P(SlipComputeTest15, AFailedRateReadAnswersFalse) {
    auto slip = start<CF113313>(1);
    messages->clear();
    // The fault is armed after start, when Tarif already holds 1.2; the failed read must report
    // once and leave that rate in place.
    mv::FaultInjection::failTable(q("SETTING_TARIF_PPH"), true);
    EXPECT_FALSE(slip->getTaxRate());
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(slip->rs15Form().value(q("Tarif")).toDouble(), 1.2);
}

}  // namespace
