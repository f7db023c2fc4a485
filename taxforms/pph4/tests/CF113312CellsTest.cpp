// The rent slip's cells: the provisional text with its mode, the tax as the
// setters and the normalisation leave it, the default rate, the cells of its
// own; the same under a decimal-comma display.

#include "SaleRentFixture4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// As with the share slip, the expected values are the same for each display locale, so a decimal
// comma that leaks into a cell or a stored text shows up as a failure.
class RentCellsTest : public SaleRentTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
};

TEST_P(RentCellsTest, ANewModeOneSlip) {
    auto slip = startRent(1);
    // The last field of the stored header is the mode, here 1.
    EXPECT_EQ(datForm(q("F113312"), 6, 2008),
              q("012345674123000;PT CONTOH;JL MERDEKA 1;6;2008;0;16/06/2008;1"));
    EXPECT_EQ(cell(*slip, "Tarif"), 10);
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    EXPECT_EQ(slip->oldValue("JMLBRUTO"), 0);
    EXPECT_EQ(slip->oldValue("PPHDIPTG"), 0);
    slip->ajmlBruto(48000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    // The rate is a percentage: 48,000,000 * 10 / 100 = 4,800,000.
    EXPECT_EQ(cell(*slip, "PPHDIPTG"), 4800000);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// The setters leave the exact value and pHitPjk(1) takes it down to the next lower whole number:
// 123456.7 becomes 123456 and -10.5 becomes -11. A typed tax of 777.9 becomes 777 and isn't worked
// out again from the rate.
TEST_P(RentCellsTest, TheTaxAsTheSettersAndTheNormalisationLeaveIt) {
    struct Case {
        const char* what;
        std::function<void(CF113312&)> edit;
        const char* cellName;
        double unrounded;
        double normalised;
    };
    const Case cases[] = {
        {"1,234,567 at 10", [](CF113312& s) { s.ajmlBruto(1234567.0); }, "PPHDIPTG", 123456.7, 123456},
        {"a gross of -10.5", [](CF113312& s) { s.ajmlBruto(-10.5); }, "JMLBRUTO", -10.5, -11},
        {"the rate after the gross",
         [](CF113312& s) {
             s.ajmlBruto(1000);
             // The rate comes as text with a decimal point and must be read as 2.5 under a
             // decimal-comma display too; with the point taken as a thousands mark, the tax would
             // be 250 instead of 25.
             s.aTarif(q("2.5"));
         },
         "PPHDIPTG", 25, 25},
        {"a typed tax", [](CF113312& s) { s.aPPhDiptg(777.9); }, "PPHDIPTG", 777.9, 777},
    };
    for (const Case& c : cases) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startRent(1);
        c.edit(*slip);
        EXPECT_DOUBLE_EQ(cell(*slip, c.cellName), c.unrounded) << c.what;
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(cell(*slip, c.cellName), c.normalised) << c.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(RentCellsTest, DefaultRate) {
    // No row of the form: 0. Only an item "tarif": the rate stays empty
    // until the normalisation makes it 0.
    dropRates(q("F113312"));
    {
        auto slip = startRent(1);
        EXPECT_EQ(cell(*slip, "Tarif"), 0);
    }
    addRate(q("F113312"), q("tarif"), 15);
    cn.execute(q("DELETE FROM DS_FORM_INDUK"));
    CF113312 slip;
    ASSERT_TRUE(slip.pCreateF113312Hdr(kNpwp, q("F113312"), q("05"), 6, 2008, 0, q("-"), q("113"), 1, kName,
                                       kAddress, shareDate()));
    ASSERT_TRUE(slip.pGetF113312(kNpwp, q("F113312"), q("05"), 6, 2008, 0, q("-")));
    // getTaxRate succeeds even though it finds no item spelt "Tarif". A caller can't take its
    // result as proof that the rate is set, and the cell stays null rather than 0.
    ASSERT_TRUE(slip.getTaxRate());
    EXPECT_TRUE(isNull(slip, "Tarif"));
    ASSERT_TRUE(slip.pHitPjk(1));
    EXPECT_EQ(cell(slip, "Tarif"), 0);
}

TEST_P(RentCellsTest, OnlyModesOneToThreeAreStarted) {
    for (const int mode : {2, 3}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        // The returned slip isn't needed: the header that startRent stores is what the next line
        // checks.
        startRent(mode);
        EXPECT_TRUE(datForm(q("F113312"), 6, 2008).endsWith(q(";") + QString::number(mode)));
    }
    // The table is emptied so that the count of 0 below shows that the refused mode 9 stored no
    // header.
    cn.execute(q("DELETE FROM DS_FORM_INDUK"));
    CF113312 slip;
    EXPECT_FALSE(slip.pCreateF113312Hdr(kNpwp, q("F113312"), q("05"), 6, 2008, 0, q("-"), q("113"), 9, kName,
                                        kAddress, shareDate()));
    EXPECT_EQ(messages->texts(), QStringList{CF113312::modeText()});
    EXPECT_EQ(rowsOf(q("F113312")), 0);
}

// The location reads back as it was set. The user name has no such cell: setting it shows one
// message, reading it shows a second and gives Empty.
TEST_P(RentCellsTest, TheLocationAndTheMissingUserName) {
    auto slip = startRent(1);
    slip->aLokasi(q("JL SEWA 5"));
    EXPECT_EQ(slip->aLokasi(), QVariant(q("JL SEWA 5")));
    slip->aNMUSER(q("ADMIN"));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(mv::vb::IsEmpty(slip->aNMUSER()));
    EXPECT_EQ(messages->shown().size(), 2);
}

// Text, a null value and an empty text are each refused with one message. The rate stays 10 and
// the tax 1000 * 10 / 100 = 100, so a refused rate doesn't disturb the tax either.
TEST_P(RentCellsTest, AValueThatIsNoNumberStoresNothing) {
    for (const QVariant& value : {QVariant(q("abc")), QVariant(), QVariant(q(""))}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startRent(1);
        slip->ajmlBruto(1000);
        messages->clear();
        slip->aTarif(value);
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(cell(*slip, "Tarif"), 10);
        EXPECT_EQ(cell(*slip, "PPHDIPTG"), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, RentCellsTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
