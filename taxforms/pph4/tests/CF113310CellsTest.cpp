// The deposit-interest slip's cells: ticks, certificates, the row tax, the
// normalisation and the default rates of either payee kind; the same under
// a decimal-comma display.

#include <functional>

#include "SlipFixture4_2.h"
#include "mv/Vb.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// Checks the deposit-interest slip in memory for both payee kinds, 1 for a resident and 2 for a
// non-resident. startInterest supplies the slip, setters change ticks, certificates, rates and
// amounts, and pHitPjk floors the amounts without computing a row again. A certificate therefore
// acts only when the gross or the rate of its row is set after it. The sums by domestic and abroad
// are taken by pAssignOldValues from the cells as they stand at that moment.
class InterestCellsTest : public SlipTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
    // Hands out the raw value, so that a test can tell an empty cell from a stored 0 or an empty
    // text.
    static QVariant value(const CF113310& slip, const char* name) {
        return slip.rs4_2Form().value(QString::fromLatin1(name));
    }
    static double cell(const CF113310& slip, const char* name) { return value(slip, name).toDouble(); }
};

constexpr const char* kRates[] = {"B1A4", "B1B4", "B1C4", "B24", "B34", "B44", "B54", "B64"};

TEST_P(InterestCellsTest, AResidentSlipAfterItsNormalisation) {
    auto slip = startInterest(1);
    EXPECT_EQ(slip->aOPTDN1(), 1);
    EXPECT_EQ(slip->aOPTLN1(), 0);
    EXPECT_EQ(slip->aOPTDN5(), 1);
    EXPECT_EQ(slip->aOPTLN5(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slip->aGetNoSKB(i), q("")) << i;
    EXPECT_EQ(value(*slip, "B62").toString(), q(""));
    // The text comparison above would also pass for a null value, so this line pins that the cell
    // is really filled.
    EXPECT_FALSE(mv::vb::IsNull(value(*slip, "B62")));
    for (const char* amount : {"B1A3", "B1A5", "B1C5", "B45", "B63", "B65", "JmlB5"})
        EXPECT_EQ(cell(*slip, amount), 0) << amount;
    for (const char* rate : kRates) EXPECT_EQ(cell(*slip, rate), 20) << rate;
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(InterestCellsTest, ANonResidentSlipKeepsItsTicksAndTakesItemWpLn) {
    // Without a rate row for the non-resident item the rates fall to 0 and the start still
    // succeeds.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND ITEM_PENGHASILAN = 'WP LN'"));
    {
        auto slip = startInterest(2);
        for (const char* rate : kRates) EXPECT_EQ(cell(*slip, rate), 0) << rate;
        // The ticks were written 0 by the start; an empty one stays empty.
        EXPECT_EQ(slip->aOPTDN1(), 0);
        // Writes the record directly to empty the tick, and the normalisation must not fill it
        // with 0.
        slip->rs4_2Form().setValue(q("OPTDN2"), QVariant());
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_TRUE(mv::vb::IsNull(value(*slip, "OPTDN2")));
        // Removes the provisional slip, so that the second start does not meet a row left by this
        // block.
        ASSERT_TRUE(slip->pDelete(kNpwp, q("F113310"), q("03"), 3, 2009, 0, q("-"), q("113")));
    }
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
          "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (4, 'WP LN', 20, 0, 'F113310')"));
    auto slip = startInterest(2);
    for (const char* rate : kRates) EXPECT_EQ(cell(*slip, rate), 20) << rate;
}

TEST_P(InterestCellsTest, RowTaxes) {
    struct Case {
        const char* what;
        std::function<void(CF113310&)> edit;
        const char* tax;
        double unrounded;
        double normalised;
    };
    // Certificates 1, 4 and 6 belong to rows 1a, 2 and 4. With one in place, setting the gross or
    // the rate gives a tax of 0; rows 5 and 6 are always taxed, as 500 at 10 gives 50.
    const Case cases[] = {
        {"1a 500 at 20", [](CF113310& s) { s.aB1A3(500); }, "B1A5", 100, 100},
        {"1a under a certificate",
         [](CF113310& s) {
             s.aAssignNoSKB1(q("SKB-01"));
             s.aB1A3(500);
         },
         "B1A5", 0, 0},
        {"a certificate changes nothing until the row is set",
         [](CF113310& s) {
             // The gross comes first and yields 100. The certificate that follows leaves that tax
             // standing, even through pHitPjk.
             s.aB23(500);
             s.aAssignNoSKB4(q("SKB-04"));
         },
         "B25", 100, 100},
        {"row 4 under a certificate",
         [](CF113310& s) {
             s.aAssignNoSKB6(q("SKB-06"));
             s.aB44(15);
             s.aB43(500);
         },
         "B45", 0, 0},
        {"row 5 has no certificate", [](CF113310& s) { s.aB53(500); }, "B55", 100, 100},
        {"row 6 has no certificate",
         [](CF113310& s) {
             s.aB64(10);
             s.aB63(500);
         },
         "B65", 50, 50},
        {"1a 567 at 20", [](CF113310& s) { s.aB1A3(567); }, "B1A5", 113.4, 113},
        {"a typed tax",
         [](CF113310& s) {
             // The typed tax must follow the gross, whose setter would replace it with 100. The
             // normalisation then only floors 77.7 to 77.
             s.aB1A3(500);
             s.aB1A5(77.7);
         },
         "B1A5", 77.7, 77},
    };
    for (const Case& c : cases) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        auto slip = startInterest(1);
        c.edit(*slip);
        EXPECT_EQ(cell(*slip, c.tax), c.unrounded) << c.what;
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(cell(*slip, c.tax), c.normalised) << c.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(InterestCellsTest, TicksAndCertificates) {
    auto slip = startInterest(1);
    // The other tick of the row is the caller's.
    slip->aOPTDN2(0);
    // Clearing the domestic tick does not set the abroad one, so a row can have neither.
    EXPECT_EQ(slip->aOPTDN2(), 0);
    EXPECT_EQ(slip->aOPTLN2(), 0);
    slip->aAssignNoSKB3(q("SKB-03"));
    // The setters are numbered from 1 and the getter from 0, so certificate 3 is read at index 2.
    // An index outside 0 to 5 gives an empty text and no message.
    EXPECT_EQ(slip->aGetNoSKB(2), q("SKB-03"));
    for (int index : {6, -1, 100}) EXPECT_EQ(slip->aGetNoSKB(index), q("")) << index;
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(InterestCellsTest, TheInterestSumsAsLoaded) {
    auto slip = startInterest(1);
    // 1a both ways, 1b neither, 2 abroad, rows 4 to 6 domestic.
    slip->aOPTLN1(1);
    slip->aOPTDN2(0);
    // Tick pair 4 belongs to row 2, because 1a, 1b and 1c take the first three pairs.
    slip->aOPTDN4(0);
    slip->aOPTLN4(1);
    slip->aB1A3(100);
    slip->aB1B3(200);
    slip->aB23(400);
    slip->aB43(1000);
    slip->aB53(2000);
    slip->aB63(4000);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(slip->pAssignOldValues());
    const LineMap4_2::InterestSums& s = slip->oldSums();
    // Row 1a has both ticks and its 100 counts on both sides, while the 200 of row 1b counts on
    // neither. Domestic 7100 and abroad 500 therefore do not add up to the total gross of 7700,
    // which takes each row once whatever its ticks.
    EXPECT_EQ(s.grossDomestic, 100 + 1000 + 2000 + 4000);
    EXPECT_EQ(s.grossAbroad, 100 + 400);
    EXPECT_EQ(s.gross, 7700);
    EXPECT_EQ(s.taxDomestic, 20 + 200 + 400 + 800);
    EXPECT_EQ(s.taxAbroad, 20 + 80);
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, InterestCellsTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
