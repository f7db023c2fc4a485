// The cells of the three PPh 22 collection slips: the computing setters with
// the rate multiplier, the normalisation, the default tariffs.

#include "SlipFixture22.h"
#include "mv/Vb.h"
#include "mv/test/Locale.h"

using namespace fixture22;

namespace {

// Adds slips that have only been created and loaded: no rates read, no status set, no
// normalisation run. The tests can thus tell a Null cell from one holding 0 and choose themselves
// which operands are filled.
class SlipCells22Test : public Slip22Fixture {
  protected:
    // A bare provisional slip of the period: every cell after item 8 Null.
    template <class Slip>
    std::unique_ptr<Slip> bare(int year,
                               bool (Slip::*create)(const QString&, const QString&, const QString&, int, int,
                                                    int, const QString&, const QString&, const QString&,
                                                    const QString&, const QDate&),
                               bool (Slip::*get)(const QString&, const QString&, const QString&, int, int,
                                                 int, const QString&, const QString&, const QString&,
                                                 const QString&, const QDate&)) {
        auto slip = std::make_unique<Slip>();
        // The form code and the kind come from the slip itself, so the callers pass only the
        // create and get methods of their class.
        const QString form = slip->slipForm().form();
        const QString kind = slip->slipForm().kind();
        // EXPECT and not ASSERT, since the fatal form can only return from a void function.
        EXPECT_TRUE(((*slip).*create)(kNpwp, form, kind, 3, year, 0, q("-"), q("112"), kName, kAddress,
                                      QDate(year, 4, 1)));
        // The record just created is found again by its provisional number "-"; name, address and
        // date go in empty.
        EXPECT_TRUE(((*slip).*get)(kNpwp, form, kind, 3, year, 0, q("-"), q("112"), {}, {}, {}));
        return slip;
    }
    std::unique_ptr<CF113303> bareImport(int year = 2009) {
        return bare<CF113303>(year, &CF113303::pCreateF113303Hdr, &CF113303::pGetF113303);
    }
    std::unique_ptr<CF113304> bareIndustry(int year = 2009) {
        return bare<CF113304>(year, &CF113304::pCreateF113304Hdr, &CF113304::pGetF113304);
    }
    std::unique_ptr<CF113305> bareCigarette(int year = 2009) {
        return bare<CF113305>(year, &CF113305::pCreateF113305Hdr, &CF113305::pGetF113305);
    }
    // Gives the raw value, so that a test can tell Null from 0.
    static QVariant cell(const Slip22& slip, const char* name) {
        return slip.rs22Form().value(QString::fromLatin1(name));
    }
    // A Null cell reads as 0 here; where the difference matters the tests ask IsNull on cell() as
    // well.
    static double number(const Slip22& slip, const char* name) { return cell(slip, name).toDouble(); }
    // Removes the article 22 rates of one form and leaves those of the other forms in place.
    void dropRates(const char* form) {
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 22 AND KODE_FORM = ?"), {q(form)});
    }
};

// ---------------------------------------------------------------------------
// Import slip

TEST_F(SlipCells22Test, ImportPph22FollowsTheMultiplier) {
    // The plain tax is 1,000,000 x 2.5 / 100 = 25,000. It becomes 50,000 in 2009 for a number that
    // starts with nine zeros, even behind a leading blank. Eight zeros, an empty number, a real
    // number or the year 2008 leave it at 25,000.
    const struct {
        int year;
        const char* npwp;
        double tax;
    } cases[] = {
        {2009, "000000000123000", 50000}, {2008, "000000000123000", 25000}, {2009, "987654324012000", 25000},
        {2009, "000000000000000", 50000}, {2009, "00000000", 25000},        {2009, "", 25000},
        {2009, " 000000000123", 50000},
    };
    for (const auto& c : cases) {
        auto slip = bareImport(c.year);
        slip->aNPWPLT(q(c.npwp));
        // Tariff and second base go in without a computation, so each setter below finds its other
        // operand filled. An empty operand would bring a message, and the test ends by expecting
        // none.
        cells(*slip, {{q("B3a4"), 2.5}, {q("B3b3"), 1000000.0}});
        slip->aB3a3(1000000.0);
        EXPECT_DOUBLE_EQ(number(*slip, "B3a5"), c.tax) << c.year << " " << c.npwp;
        slip->aB3b4(7.5);
        // The same base at 7.5 percent gives three times the tax at 2.5 percent, with the same
        // multiplier: 75,000 or 150,000.
        EXPECT_DOUBLE_EQ(number(*slip, "B3b5"), c.tax * 3) << c.year << " " << c.npwp;
    }
    EXPECT_EQ(told().toStdString(), "");
}

// Value added tax and luxury-goods tax are no PPh 22: never doubled.
TEST_F(SlipCells22Test, OnlyPph22IsDoubledOnTheImportSlip) {
    auto slip = bareImport();
    slip->aNPWPLT(q("000000000123000"));
    // Fatal, because at a multiplier of 1 the amounts below would prove nothing.
    ASSERT_EQ(slip->rateMultiplier(), 2);
    cells(*slip, {{q("B2"), 10.0}});
    slip->aB1(1000000.0);
    // 1,000,000 at 10 percent, taken once; the multiplier of 2 would have given 200,000. The cell
    // at 75 percent below works the same way.
    EXPECT_DOUBLE_EQ(number(*slip, "B3"), 100000);
    cells(*slip, {{q("B22"), 1000000.0}});
    slip->aB23(75.0);
    EXPECT_DOUBLE_EQ(number(*slip, "B24"), 750000);
}

// The setter stores the exact product, 333 x 7.5 / 100 = 24.975. Only pHitPjk cuts the tax to 24
// and writes the total, while the tariff keeps its fraction.
TEST_F(SlipCells22Test, ImportTaxesStayUnroundedUntilNormalised) {
    auto slip = bareImport();
    slip->aNPWPLT(kParty);
    cells(*slip, {{q("B3a4"), 7.5}});
    slip->aB3a3(333.0);
    EXPECT_DOUBLE_EQ(number(*slip, "B3a5"), 24.975);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(number(*slip, "B3a5"), 24);
    EXPECT_EQ(number(*slip, "B3a4"), 7.5);
    EXPECT_EQ(number(*slip, "JmlB5"), 24);
}

// On a slip with nearly every cell Null, pHitPjk fills amounts with 0 and some tariff cells with
// fixed defaults, such as 10 in B2 and 75 in B23. Quantity and import value keep their fractions,
// and the text cell JnsBrg stays Null.
TEST_F(SlipCells22Test, ImportNormalisationOfAnEmptySlip) {
    auto slip = bareImport();
    slip->aBykBrg(2.5);
    slip->aNil_Impor(1000.75);
    ASSERT_TRUE(slip->pHitPjk(1));
    const struct {
        const char* cell;
        double value;
    } expected[] = {
        {"b1", 0},
        {"B2", 10},
        {"B3", 0},
        {"B4", 0},
        {"B5", 10},
        {"B6", 0},
        {"B8", 20},
        {"B11", 30},
        {"B14", 40},
        {"B17", 50},
        {"B20", 60},
        {"B23", 75},
        {"B26", 0},
        {"B27", 0},
        {"B3a3", 0},
        {"B3a4", 0},
        {"B3a5", 0},
        {"B3b3", 0},
        {"B3b4", 0},
        {"B3b5", 0},
        {"JmlB5", 0},
        {"BykBrg", 2.5},
        {"Nil_Impor", 1000.75},
    };
    for (const auto& e : expected) {
        // Needed beside the value check, since number() would show a cell left Null as 0.
        EXPECT_FALSE(mv::vb::IsNull(cell(*slip, e.cell))) << e.cell;
        EXPECT_EQ(number(*slip, e.cell), e.value) << e.cell;
    }
    EXPECT_TRUE(mv::vb::IsNull(cell(*slip, "JnsBrg")));

    // Each tax is cut before the sum: 10.6 and 10.6 become 10 and 10, so the total is 20 and not
    // 21. Cutting goes downwards and not towards zero, so -0.5 becomes -1.
    cells(*slip, {{q("B3a5"), 10.6}, {q("B3b5"), 10.6}, {q("B3a3"), -0.5}});
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(number(*slip, "JmlB5"), 20);
    EXPECT_EQ(number(*slip, "B3a3"), -1);
}

// A slip started on an open window before its NPWP was checked computes at
// 1; a saved slip of a party without NPWP opened later computes doubled.
TEST_F(SlipCells22Test, TheMultiplierFollowsTheLoadedSlip) {
    auto fresh = bareImport();
    EXPECT_EQ(fresh->rateMultiplier(), 1);
    cells(*fresh, {{q("B3a4"), 2.5}});
    fresh->aB3a3(1000000.0);
    EXPECT_DOUBLE_EQ(number(*fresh, "B3a5"), 25000);

    // newImport has already normalised this slip, so the setters below find 0 and not Null in the
    // operand that is still to come.
    auto slip = newImport();
    slip->aNoBukti(q("000042/PPH22"));
    slip->aNPWPLT(q("000000000123000"));
    slip->aTGL_POTONG(kSlipDate);
    slip->aB3a4(2.5);
    slip->aB3a3(1000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << told().toStdString();

    // One object loads a real party's slip, then the saved one.
    CF113303 reused;
    // The provisional row "-" that fresh created can still be loaded after the other slip was
    // saved under its own number.
    ASSERT_TRUE(reused.pGetF113303(kNpwp, q("F113303"), q("02"), 3, 2009, 0, q("-"), q("112")));
    reused.aNPWPLT(kParty);
    ASSERT_EQ(reused.rateMultiplier(), 1);
    ASSERT_TRUE(reused.pGetF113303(kNpwp, q("F113303"), q("02"), 3, 2009, 0, q("000042/PPH22"), q("112")));
    // The second load has to replace what the multiplier was worked out from: the party set on the
    // first slip gave 1, the stored number gives 2. The next amount shows it in the tax, 2,000,000
    // x 2.5 / 100 x 2 = 100,000.
    EXPECT_EQ(reused.rateMultiplier(), 2);
    reused.aB3a3(2000000.0);
    EXPECT_DOUBLE_EQ(number(reused, "B3a5"), 100000);
}

// A text, an empty text and Null each bring one message and leave both the amount 1,000 and its
// tax 25 as they were.
TEST_F(SlipCells22Test, ARefusedValueChangesNothing) {
    auto slip = bareImport();
    cells(*slip, {{q("B3a4"), 2.5}});
    slip->aB3a3(1000.0);
    const struct {
        const char* name;
        QVariant value;
    } refused[] = {{"a text", q("abc")}, {"an empty text", q("")}, {"Null", QVariant()}};
    for (const auto& r : refused) {
        // Cleared for each value, so that the count of one belongs to that value alone.
        messages->clear();
        slip->aB3a3(r.value);
        EXPECT_EQ(messages->texts().size(), 1) << r.name;
        EXPECT_EQ(number(*slip, "B3a3"), 1000) << r.name;
        EXPECT_EQ(number(*slip, "B3a5"), 25) << r.name;
    }
    // An operand still empty: the cell is stored, the tax kept.
    messages->clear();
    // B3b4 is Null here, so no tax can be computed. The amount itself is valid and is stored, with
    // one message, and B3b5 stays Null.
    slip->aB3b3(500.0);
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(number(*slip, "B3b3"), 500);
    EXPECT_TRUE(mv::vb::IsNull(cell(*slip, "B3b5")));
}

// In this locale the dot groups digits and the comma marks decimals, so "1.000,75" reads as
// 1000.75 and "1.000.000" as one million.
TEST_F(SlipCells22Test, EntryTextsReadInTheDisplayLocale) {
    mv::test::DisplayLocale comma("id_ID");
    auto slip = bareImport();
    slip->aNil_Impor(q("1.000,75"));
    slip->aBykBrg(q("2,5"));
    // A base of 0 gives the tariff setter its other operand; with a Null base it would tell a
    // message and break the last check.
    cells(*slip, {{q("B3a3"), 0.0}});
    slip->aB3a4(q("2,5"));
    slip->aB3a3(q("1.000.000"));
    EXPECT_EQ(number(*slip, "Nil_Impor"), 1000.75);
    EXPECT_EQ(number(*slip, "BykBrg"), 2.5);
    EXPECT_DOUBLE_EQ(number(*slip, "B3a5"), 25000);
    EXPECT_EQ(told().toStdString(), "");
}

// Three outcomes of getTaxRate: a matching rate is taken over; a form without rate rows gets 0; a
// form that has rows, but none matching the item, keeps what the cell held.
TEST_F(SlipCells22Test, ImportTariffsFromTheRateSettings) {
    auto slip = bareImport();
    ASSERT_TRUE(slip->getTaxRate());
    EXPECT_EQ(number(*slip, "B3a4"), 2.5);
    EXPECT_EQ(number(*slip, "B3b4"), 7.5);

    dropRates("F113303");
    // The 9 is a marker no setting holds, so a 0 afterwards shows that the cells were overwritten.
    cells(*slip, {{q("B3a4"), 9.0}, {q("B3b4"), 9.0}});
    ASSERT_TRUE(slip->getTaxRate());
    EXPECT_EQ(number(*slip, "B3a4"), 0);
    EXPECT_EQ(number(*slip, "B3b4"), 0);

    // The second item is written 'b3b4' on purpose: item names match by case, so this rate of 4 is
    // not found and the marker 9 stays in B3b4.
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
          "KODE_FORM) VALUES (22, 'B3a4', 2.5, 0, 'F113303'), (22, 'b3b4', 4, 0, 'F113303')"));
    cells(*slip, {{q("B3b4"), 9.0}});
    ASSERT_TRUE(slip->getTaxRate());
    EXPECT_EQ(number(*slip, "B3a4"), 2.5);
    EXPECT_EQ(number(*slip, "B3b4"), 9);
}

// ---------------------------------------------------------------------------
// Industry slip

TEST_F(SlipCells22Test, IndustryLines) {
    // First case: 1,234,567 x 0.3 / 100 = 3,703.701, cut to 3,703 by the normalisation. The number
    // with nine leading zeros doubles 15,000 to 30,000 in 2009 but not in 2008.
    const struct {
        int year;
        const char* npwp;
        double price, tariff, tax;
        double floored;
    } cases[] = {
        {2009, "987654324012000", 1234567, 0.3, 3703.701, 3703},
        {2009, "000000000123000", 1000000, 1.5, 30000, 30000},
        {2008, "000000000123000", 1000000, 1.5, 15000, 15000},
    };
    for (const auto& c : cases) {
        auto slip = bareIndustry(c.year);
        slip->aNPWPLT(q(c.npwp));
        // The tariff goes in while the price is still Null, so the tax appears only with the price
        // on the next line.
        slip->aB24(c.tariff);
        slip->aB23(c.price);
        EXPECT_NEAR(number(*slip, "B25"), c.tax, 1e-9) << c.year << " " << c.npwp;
        ASSERT_TRUE(slip->pHitPjk3304(1));
        EXPECT_EQ(number(*slip, "B25"), c.floored);
        EXPECT_EQ(number(*slip, "JmlB5"), c.floored);
    }
}

// Unlike the import slip, this one takes an amount whose tariff is still Null without a message
// and leaves the tax Null until pHitPjk3304 fills both with 0.
TEST_F(SlipCells22Test, IndustryTaxesAndTheirNormalisation) {
    auto slip = bareIndustry();
    slip->aNPWPLT(kParty);
    slip->aB13(1000000.0);
    EXPECT_TRUE(mv::vb::IsNull(cell(*slip, "B15")));
    EXPECT_EQ(told().toStdString(), "");
    ASSERT_TRUE(slip->pHitPjk3304(1));
    EXPECT_EQ(number(*slip, "B14"), 0);
    EXPECT_EQ(number(*slip, "B15"), 0);

    slip->aB24(0.1);
    // A tax typed by hand is cut to 1,000 and otherwise kept by the normalisation. The next change
    // of the price computes it anew, 2,000,000 x 0.1 / 100 = 2,000.
    slip->aB25(1000.75);
    ASSERT_TRUE(slip->pHitPjk3304(1));
    EXPECT_EQ(number(*slip, "B25"), 1000);
    slip->aB23(2000000.0);
    EXPECT_DOUBLE_EQ(number(*slip, "B25"), 2000);

    slip->aB35(-0.5);
    slip->aB45(100.9);
    slip->aB55(200.9);
    // Clears the first two lines, so that the total below comes only from the three taxes typed
    // above.
    cells(*slip, {{q("B13"), 0.0}, {q("B15"), 0.0}, {q("B25"), 0.0}});
    ASSERT_TRUE(slip->pHitPjk3304(1));
    EXPECT_EQ(number(*slip, "B35"), -1);
    // -0.5, 100.9 and 200.9 are cut to -1, 100 and 200 before they are added, giving 299. With the
    // negative tax set to 0 the total is 300.
    EXPECT_EQ(number(*slip, "JmlB5"), 299);
    slip->aB35(0.0);
    ASSERT_TRUE(slip->pHitPjk3304(1));
    EXPECT_EQ(number(*slip, "JmlB5"), 300);
}

// B54 is typed as 2 before the rates are read and still reads 2 afterwards. Once the form has no
// rate rows, getTaxRate sets the seven tariffs to 0, the typed one included.
TEST_F(SlipCells22Test, IndustryTariffsFromTheRateSettings) {
    auto slip = bareIndustry();
    slip->aB54(2.0);
    ASSERT_TRUE(slip->getTaxRate());
    const struct {
        const char* cell;
        double rate;
    } shipped[] = {{"B14", 0.25}, {"B24", 0.1}, {"B34", 0.3}, {"B44", 0.45},
                   {"B54", 2},    {"B64", 1.5}, {"B74", 1.5}};
    for (const auto& s : shipped) EXPECT_EQ(number(*slip, s.cell), s.rate) << s.cell;

    dropRates("F113304");
    ASSERT_TRUE(slip->getTaxRate());
    for (const auto& s : shipped) EXPECT_EQ(number(*slip, s.cell), 0) << s.cell;
}

// ---------------------------------------------------------------------------
// Cigarette slip

TEST_F(SlipCells22Test, CigaretteTax) {
    // 12,345,678 x 0.15 / 100 = 18,518.517, doubled to 37,037.034 in 2009 for the number of zeros.
    // A null pointer stands for a slip whose NPWP was never set, which computes at 1.
    const struct {
        int year;
        const char* npwp;
        double tax, floored;
    } cases[] = {
        {2009, nullptr, 18518.517, 18518},
        {2009, "000000000000000", 37037.034, 37037},
        {2008, "000000000000000", 18518.517, 18518},
    };
    for (const auto& c : cases) {
        auto slip = bareCigarette(c.year);
        if (c.npwp) slip->aNPWPLT(q(c.npwp));
        // The tariff is put in without a computation, so the amount setter is the one step that
        // produces the tax.
        cells(*slip, {{q("B2"), 0.15}});
        slip->aB1(12345678.0);
        EXPECT_NEAR(number(*slip, "B3"), c.tax, 1e-6) << c.year;
        ASSERT_TRUE(slip->pHitPjk());
        EXPECT_EQ(number(*slip, "B3"), c.floored) << c.year;
    }
}

// The tax follows its operands and the NPWP the slip holds; a tax typed
// over it stays until one of them changes.
TEST_F(SlipCells22Test, CigaretteTaxIsKeptUntilItsOperandsOrTheNpwpChange) {
    auto slip = bareCigarette();
    cells(*slip, {{q("b1"), 0.0}});
    slip->aB2(0.15);
    slip->aB1(2000000.0);
    EXPECT_DOUBLE_EQ(number(*slip, "B3"), 3000);
    // Setting the NPWP computes the tax again at once, from 3,000 to 6,000, without a new amount.
    slip->aNPWPLT(q("000000000000000"));
    EXPECT_DOUBLE_EQ(number(*slip, "B3"), 6000);
    // The same amount entered again must give 6,000 and not 12,000: the tax is computed from
    // amount and tariff, not from the tax already held.
    slip->aB1(2000000.0);
    EXPECT_DOUBLE_EQ(number(*slip, "B3"), 6000);
    slip->aB3(5000.0);
    EXPECT_DOUBLE_EQ(number(*slip, "B3"), 5000);

    // These cells bypass the setters, and the values do not belong together. pHitPjk cuts 1234.56
    // and 99.99 to 1234 and 99 but does not compute the tax from them; the tariff keeps its
    // fraction.
    cells(*slip, {{q("b1"), 1234.56}, {q("B2"), 0.15}, {q("B3"), 99.99}});
    ASSERT_TRUE(slip->pHitPjk());
    EXPECT_EQ(number(*slip, "b1"), 1234);
    EXPECT_EQ(number(*slip, "B2"), 0.15);
    EXPECT_EQ(number(*slip, "B3"), 99);

    // An empty cigarette slip gets 0 in its three cells, the tariff included; there is no default
    // tariff as on the import slip.
    auto empty = bareCigarette();
    ASSERT_TRUE(empty->pHitPjk());
    for (const char* c : {"b1", "B2", "B3"}) {
        EXPECT_FALSE(mv::vb::IsNull(cell(*empty, c))) << c;
        EXPECT_EQ(number(*empty, c), 0) << c;
    }
}

// Each step starts a new bare slip, so B2 is Null before the rates are read and no earlier tariff
// can show through.
TEST_F(SlipCells22Test, CigaretteTariffFromTheRateSettings) {
    auto slip = bareCigarette();
    ASSERT_TRUE(slip->getTaxRate());
    EXPECT_EQ(number(*slip, "B2"), 0.15);

    dropRates("F113305");
    auto none = bareCigarette();
    ASSERT_TRUE(none->getTaxRate());
    EXPECT_EQ(number(*none, "B2"), 0);

    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
          "KODE_FORM) VALUES (22, 'B3', 1, 0, 'F113305')"));
    // The form now has a rate row, but under another item, so getTaxRate leaves B2 Null instead of
    // writing 0. Only the normalisation turns it into 0.
    auto other = bareCigarette();
    ASSERT_TRUE(other->getTaxRate());
    EXPECT_TRUE(mv::vb::IsNull(cell(*other, "B2")));
    ASSERT_TRUE(other->pHitPjk());
    EXPECT_EQ(number(*other, "B2"), 0);
}

}  // namespace
