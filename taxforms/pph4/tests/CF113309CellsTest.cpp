// The lottery-prize slip's cells: the row tax as each setter leaves it, the
// normalisation, the default rates; the same under a decimal-comma display.

#include <functional>

#include "SlipFixture4_2.h"
#include "mv/Vb.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// Takes a lottery-prize slip from startPrize through its setters and pHitPjk, and reads the cells
// back from the record the slip holds. A setter leaves the row tax unrounded, and pHitPjk then
// floors the amounts, so the tests look at a cell before and after that call. The locale is a
// member of the fixture, so it covers the body of a test from start to end.
class PrizeCellsTest : public SlipTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
    double cell(const CF113309& slip, const char* name) {
        return slip.rs4_2Form().value(QString::fromLatin1(name)).toDouble();
    }
};

TEST_P(PrizeCellsTest, ANewSlipTakesItemB14AndNormalisesToZero) {
    auto slip = startPrize();
    for (const char* rate : {"B14", "B24", "B34", "B44", "B54", "B64"})
        EXPECT_EQ(cell(*slip, rate), 25) << rate;
    // Each amount must be a stored 0 and not merely empty, which the cell check alone could not
    // show.
    for (const char* amount :
         {"B13", "B15", "B23", "B25", "B33", "B35", "B43", "B45", "B53", "B55", "B63", "B65", "JmlB5"}) {
        EXPECT_FALSE(mv::vb::IsNull(slip->rs4_2Form().value(QString::fromLatin1(amount)))) << amount;
        EXPECT_EQ(cell(*slip, amount), 0) << amount;
    }
}

TEST_P(PrizeCellsTest, RowTaxesAsTheSettersAndTheNormalisationLeaveThem) {
    struct Case {
        const char* what;
        std::function<void(CF113309&)> edit;
        const char* cellName;
        double unrounded;
        double normalised;
    };
    // The tax is compared exactly, so the order of the arithmetic counts: 100 at 29 gives
    // 28.999999999999996 because the rate is divided by 100 first, and the floor makes that 28.
    // The case of -0.5 ends at -1, which shows a floor and not a cut towards zero. Rates keep
    // their fraction.
    const Case cases[] = {
        {"567 at 25", [](CF113309& s) { s.aB13(567); }, "B15", 141.75, 141},
        {"100 at 29",
         [](CF113309& s) {
             s.aB14(29);
             s.aB13(100);
         },
         "B15", 28.999999999999996, 28},
        {"100.9 at 10",
         [](CF113309& s) {
             s.aB14(10);
             s.aB13(100.9);
         },
         "B15", 10.090000000000002, 10},
        {"100.9 at 10, the gross",
         [](CF113309& s) {
             s.aB14(10);
             s.aB13(100.9);
         },
         "B13", 100.9, 100},
        {"rate 2.5 stays", [](CF113309& s) { s.aB24(2.5); }, "B24", 2.5, 2.5},
        {"a tax of -0.5", [](CF113309& s) { s.aB25(-0.5); }, "B25", -0.5, -1},
        {"the gross as shown", [](CF113309& s) { s.aB63(QVariant(q("1000"))); }, "B65", 250, 250},
    };
    for (const Case& c : cases) {
        // Empties the form table so that no case starts from rows of the case before.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startPrize();
        c.edit(*slip);
        EXPECT_EQ(cell(*slip, c.cellName), c.unrounded) << c.what;
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(cell(*slip, c.cellName), c.normalised) << c.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(PrizeCellsTest, ATypedTaxStaysUntilTheRowIsSetAgain) {
    auto slip = startPrize();
    slip->aB33(5000);
    // The typed 700 replaces the 1250 that the gross setter computed from 5000 at 25. It has to
    // come after the gross, whose setter would overwrite it.
    slip->aB35(700);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(cell(*slip, "B35"), 700);
    EXPECT_EQ(cell(*slip, "JmlB5"), 700);
    // Setting the rate to the value it already has still computes the row again, so the typed 700
    // gives way to 1250.
    slip->aB34(25);
    EXPECT_EQ(cell(*slip, "B35"), 1250);
}

TEST_P(PrizeCellsTest, AValueThatIsNoNumberStoresNothing) {
    for (const QVariant& value : {QVariant(q("abc")), QVariant(), QVariant(q(""))}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startPrize();
        // Gives the row a known state, 400 at 25 and so a tax of 100, which the refused value must
        // leave alone.
        slip->aB13(400);
        messages->clear();
        slip->aB13(value);
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(cell(*slip, "B13"), 400);
        EXPECT_EQ(cell(*slip, "B15"), 100);
    }
}

TEST_P(PrizeCellsTest, AGrossOnASlipNotYetNormalisedKeepsTheTax) {
    CF113309 slip;
    // Creates and loads the slip by hand instead of through startPrize, so pHitPjk has not yet run
    // on it.
    ASSERT_TRUE(slip.pCreateF113309Hdr(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113"), kName,
                                       kAddress, QDate(2009, 3, 15)));
    ASSERT_TRUE(slip.pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-")));
    slip.aB13(1000);
    // The gross is stored even though no tax can be set: 1000 stands, one message is shown and B15
    // stays empty.
    EXPECT_EQ(cell(slip, "B13"), 1000);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(mv::vb::IsNull(slip.rs4_2Form().value(q("B15"))));
}

TEST_P(PrizeCellsTest, DefaultRatesFromTheRateSettings) {
    // The last row of the item wins; another item fills nothing.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND KODE_FORM = 'F113309'"));
    {
        auto slip = startPrize();
        for (const char* rate : {"B14", "B24", "B34", "B44", "B54", "B64"}) EXPECT_EQ(cell(*slip, rate), 0);
    }
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
          "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (4, 'b14', 30, 0, 'F113309')"));
    CF113309 slip;
    // Loads the provisional slip that the block above left stored, since nothing is created here.
    ASSERT_TRUE(slip.pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-")));
    slip.aB14(7.5);
    // The call succeeds, yet B14 keeps 7.5 and does not take the 30 of the row just inserted.
    ASSERT_TRUE(slip.getTaxRate());
    EXPECT_EQ(cell(slip, "B14"), 7.5);
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, PrizeCellsTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
