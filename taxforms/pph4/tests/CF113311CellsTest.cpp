// The share-sale slip's cells: the row taxes as the setters and the
// normalisation leave them, the default rates, the old values and the
// exchange cell; the same under a decimal-comma display.

#include "SaleRentFixture4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// The test parameter is the name of a display locale. The expected texts and numbers are the same
// for each locale, so a test fails if a cell or a stored text picks up the display's decimal
// comma.
class ShareCellsTest : public SaleRentTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    // GoogleTest sets the parameter before it constructs the fixture, which is why GetParam() can
    // be used in a member initialiser. The base fixture is built before this member and torn down
    // after it.
    mv::test::DisplayLocale display{GetParam()};
};

TEST_P(ShareCellsTest, ANewSlipAtTheShippedRates) {
    auto slip = startShare();
    EXPECT_EQ(datForm(q("F113311"), 6, 2008),
              q("012345674123000;PT CONTOH;JL MERDEKA 1;6;2008;0;16/06/2008"));
    EXPECT_EQ(cell(*slip, "B14"), 0.5);
    EXPECT_EQ(cell(*slip, "B24"), 0.1);
    slip->aB13(2000000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    slip->aB23(q("500000000"));
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(cell(*slip, "B15"), 10000000);
    EXPECT_EQ(cell(*slip, "B25"), 500000);
    EXPECT_EQ(cell(*slip, "JmlB5"), 10500000);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// Each case is read twice. The setter leaves the exact product, then pHitPjk(1) takes amounts down
// to the next lower whole number, so 123456.789 becomes 123456 but -10.5 becomes -11, not -10.
// Rates are exempt: 0.125 stays.
TEST_P(ShareCellsTest, RowTaxesAsTheSettersAndTheNormalisationLeaveThem) {
    struct Case {
        const char* what;
        std::function<void(CF113311&)> edit;
        const char* cellName;
        double unrounded;
        double normalised;
    };
    const Case cases[] = {
        {"123,456,789 at 0.1", [](CF113311& s) { s.aB23(123456789.0); }, "B25", 123456.789, 123456},
        {"the rate set after the gross",
         [](CF113311& s) {
             // The gross first gives a tax of 5 at the default rate of 0.5; setting the rate to
             // 2.5 must work out the tax again, 1000 * 2.5 / 100 = 25.
             s.aB13(1000);
             s.aB14(2.5);
         },
         "B15", 25, 25},
        {"a negative gross", [](CF113311& s) { s.aB13(-10.5); }, "B13", -10.5, -11},
        {"a tax of -0.5", [](CF113311& s) { s.aB25(-0.5); }, "B25", -0.5, -1},
        {"a rate keeps its fractions", [](CF113311& s) { s.aB24(0.125); }, "B24", 0.125, 0.125},
    };
    for (const Case& c : cases) {
        // Each pass starts the same new slip again, so the one left by the previous case has to go
        // first.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startShare();
        c.edit(*slip);
        EXPECT_DOUBLE_EQ(cell(*slip, c.cellName), c.unrounded) << c.what;
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(cell(*slip, c.cellName), c.normalised) << c.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// pHitPjk rounds and sums but doesn't work a tax out from its rate: the typed 13,000,000 survives
// it and JmlB5 becomes 13,500,000. Setting the gross replaces the typed tax, even when the gross
// is the same as before.
TEST_P(ShareCellsTest, ATypedTaxStandsUntilItsRowIsSetAgain) {
    auto slip = startShare();
    slip->aB13(2000000000.0);
    slip->aB23(500000000.0);
    slip->aB15(13000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(cell(*slip, "B15"), 13000000);
    EXPECT_EQ(cell(*slip, "JmlB5"), 13500000);
    slip->aB13(2000000000.0);
    EXPECT_EQ(cell(*slip, "B15"), 10000000);
}

TEST_P(ShareCellsTest, DefaultRates) {
    // No row of the form: both rates 0. A row spelt "b14" matches nothing.
    dropRates(q("F113311"));
    {
        auto slip = startShare();
        EXPECT_EQ(cell(*slip, "B14"), 0);
        EXPECT_EQ(cell(*slip, "B24"), 0);
        slip->aB13(1000);
        EXPECT_EQ(cell(*slip, "B15"), 0);
    }
    addRate(q("F113311"), q("b14"), 0.7);
    addRate(q("F113311"), q("B24"), 0.3);
    // No header is created here: the slip numbered "-" that startShare made in the block above is
    // loaded again.
    CF113311 slip;
    ASSERT_TRUE(slip.pGetF113311(kNpwp, q("F113311"), q("04"), 6, 2008, 0, q("-")));
    // The 0.4 tells a rate left alone from one reset to 0. With rows for the form but none spelt
    // B14, getTaxRate keeps the 0.4 and fills only B24.
    slip.aB14(0.4);
    ASSERT_TRUE(slip.getTaxRate());
    EXPECT_EQ(cell(slip, "B14"), 0.4);
    EXPECT_EQ(cell(slip, "B24"), 0.3);
}

TEST_P(ShareCellsTest, OldValuesAndTheExchange) {
    CF113311 slip;
    ASSERT_TRUE(slip.pCreateF113311Hdr(kNpwp, q("F113311"), q("04"), 6, 2008, 0, q("-"), q("113"), {}, kName,
                                       kAddress, shareDate()));
    ASSERT_TRUE(slip.pGetF113311(kNpwp, q("F113311"), q("04"), 6, 2008, 0, q("-")));
    ASSERT_TRUE(slip.pAssignOldValues());
    EXPECT_EQ(slip.oldNoBukti(), q("-"));
    for (const char* c : {"B13", "B14", "B15", "B23", "B24", "B25"}) EXPECT_EQ(slip.oldValue(c), 0) << c;
    // An empty exchange reads "" after its message; a name is kept as typed.
    EXPECT_EQ(slip.aBursa(), QString());
    EXPECT_EQ(messages->shown().size(), 1);
    // The apostrophe must come back as it was typed, neither doubled nor dropped.
    slip.aBursa(q("BURSA D'ORO"));
    EXPECT_EQ(slip.aBursa(), q("BURSA D'ORO"));
}

TEST_P(ShareCellsTest, AValueThatIsNoNumberStoresNothing) {
    for (const QVariant& value : {QVariant(q("abc")), QVariant(), QVariant(q(""))}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startShare();
        slip->aB13(1000);
        // Clearing the messages makes the count below cover the refused value alone.
        messages->clear();
        slip->aB13(value);
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(cell(*slip, "B13"), 1000);
        EXPECT_EQ(cell(*slip, "B15"), 5);
    }
}

// This test calls neither getTaxRate nor pHitPjk before the setter. The gross is stored all the
// same, the tax stays null and one message is shown, unlike a value that is no number, which
// leaves the gross untouched too.
TEST_P(ShareCellsTest, AGrossOnASlipNotYetNormalisedKeepsTheTax) {
    CF113311 slip;
    ASSERT_TRUE(slip.pCreateF113311Hdr(kNpwp, q("F113311"), q("04"), 6, 2008, 0, q("-"), q("113"), {}, kName,
                                       kAddress, shareDate()));
    ASSERT_TRUE(slip.pGetF113311(kNpwp, q("F113311"), q("04"), 6, 2008, 0, q("-")));
    slip.aB23(1000);
    EXPECT_EQ(cell(slip, "B23"), 1000);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(isNull(slip, "B25"));
}

TEST_P(ShareCellsTest, ASlipLoadedByNumberWhateverItsPeriod) {
    addDocument(q("F113311"), q("04"), q("000043/PPH4"),
                textOf(q("F113311"), {{q("npwp"), kNpwp}, {q("NoBukti"), q("000043/PPH4")}, {q("B13"), 700}}),
                6, 2008);
    CF113311 slip;
    ASSERT_TRUE(slip.pGetBukti(kNpwp, q("000043/PPH4"), q("0")));
    EXPECT_EQ(cell(slip, "B13"), 700);
    // Finding nothing is not a failure: the call still returns true, so a caller has to look at
    // rs4_2Form() to learn whether a slip was loaded.
    ASSERT_TRUE(slip.pGetBukti(kNpwp, q("000043/PPH4"), q("1")));
    EXPECT_TRUE(slip.rs4_2Form().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, ShareCellsTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
