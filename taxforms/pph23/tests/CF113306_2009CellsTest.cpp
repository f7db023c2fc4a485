// The cells of the 2009 PPh 23 slip: each line's tax as its setters
// compute it, the no-NPWP rule, the default tariffs and the normalisation.

#include "SlipFixture23.h"

using namespace slips23;

namespace {

// Drives slip objects through their cell setters and reads the cells back, once for each locale in
// kLocales. Setting a gross, share or tariff recomputes that line's tax from the cells held at
// that moment, so the order of calls in a case is part of what it tests. The tax stays unrounded
// until pHitPjk(1) floors it and sums the line taxes into JMLA6. The fixture's newSlip hands out
// slips already normalised and with default tariffs; tests that need Null cells create and load
// the record themselves. Tests of the tariff tables edit them through cn, and later blocks of a
// test build on those edits.
class Slip2009CellsTest : public SlipTest23 {};
INSTANTIATE_TEST_SUITE_P(Locales, Slip2009CellsTest, ::testing::ValuesIn(kLocales));

// A rent share ending in exactly .33 is taken as a third and one ending in .66 or .67 as two
// thirds, also behind other whole parts: 33.33 of 10000000 at 15 gives 500000 and not 499950, and
// 15.67 counts as 15.6667 and gives 235000 and not 235050. Near neighbours are used as typed, so
// 33.333 gives 499995.
TEST_P(Slip2009CellsTest, RentLineSharesThatStandForAThird) {
    struct Case {
        // EXPECT_EQ compares these doubles without tolerance. The tail in 500100.00000000006 is
        // part of the expectation, so even reordering the multiplications in the setter can break
        // the case.
        double share, tax;
    } cases[] = {
        {33.33, 500000}, {66.67, 1000000}, {66.66, 1000000},
        {3.33, 50000},   {15.67, 235000},  {33.34, 500100.00000000006},
        {33.3, 499500},  {33.333, 499995}, {12.5, 187500},
        {50, 750000},
    };
    auto slip = newSlip(3, 2009, kPayee);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        // One slip serves all the cases. The share goes last because the two setters before it
        // recompute the tax with the share of the previous case; only the call of aA64a yields the
        // tax of this row.
        slip->aA65a(15);
        slip->aA63a(10000000);
        slip->aA64a(c.share);
        EXPECT_EQ(amount(*slip, "A66a"), c.tax);
        EXPECT_EQ(amount(*slip, "A66b"), 0);
    }
    // Line 6b reads its own cells only.
    slip->aA63b(10000000);
    slip->aA65b(15);
    // The share arrives here as text in the current locale, with whatever decimal sign that has.
    // It must parse to the same 33.33 and still be recognised as a third.
    slip->aA64b(QLocale().toString(33.33));
    EXPECT_EQ(amount(*slip, "A66b"), 500000);
    EXPECT_EQ(amount(*slip, "A66a"), 750000);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(Slip2009CellsTest, LineTaxesAndTheNoNpwpRule) {
    struct Case {
        const char* name;
        int month, year;
        QString payee;
        // The lambdas chain their setters with the comma operator, which runs them strictly from
        // left to right. Cases that differ only in that order, such as gross first and tariff
        // first, rely on it.
        std::function<void(CF113306_2009&)> set;
        const char* taxCell;
        // The tax before and after pHitPjk(1). Doubling comes before the floor: 100 at 0.5 is 0.5,
        // doubled to 1 and kept as 1, where flooring first would give 0.
        double unrounded, normalised;
    } cases[] = {
        {"rent at 2, a third", 3, 2009, kPayee,
         [](CF113306_2009& s) { s.aA65a(2), s.aA63a(10000000), s.aA64a(33.33); }, "A66a", 66666.66666666666,
         66666},
        {"rent without NPWP, 2009", 3, 2009, kNoNpwp,
         [](CF113306_2009& s) { s.aA65a(15), s.aA63a(10000000), s.aA64a(33.33); }, "A66a", 1000000, 1000000},
        {"rent without NPWP, 11/2008", 11, 2008, kNoNpwp,
         [](CF113306_2009& s) { s.aA65a(15), s.aA63a(10000000), s.aA64a(33.33); }, "A66a", 500000, 500000},
        {"line 1, gross first", 3, 2009, kPayee, [](CF113306_2009& s) { s.aA13(1234567), s.aA15(15); }, "A16",
         185185.05000000002, 185185},
        {"line 1, tariff first", 3, 2009, kPayee, [](CF113306_2009& s) { s.aA15(15), s.aA13(q("1234567")); },
         "A16", 185185.05000000002, 185185},
        {"7a in 12/2008, net 40", 12, 2008, kPayee,
         [](CF113306_2009& s) { s.aA73a(10000000), s.aA74a(40), s.aA75a(15); }, "A76a", 600000, 600000},
        {"7a in 12/2008, net 50", 12, 2008, kPayee,
         [](CF113306_2009& s) { s.aA73a(10000000), s.aA75a(15), s.aA74a(40), s.aA74a(50); }, "A76a", 750000,
         750000},
        {"7a in 12/2008, net 33.33 is no third", 12, 2008, kPayee,
         [](CF113306_2009& s) { s.aA73a(1000000), s.aA74a(33.33), s.aA75a(15); }, "A76a", 49995, 49995},
        {"7c without NPWP, 2009", 3, 2009, q("000000000123456"),
         [](CF113306_2009& s) { s.aA73c(5000000), s.aA75c(2); }, "A76c", 200000, 200000},
        {"8a, 2009", 3, 2009, kPayee, [](CF113306_2009& s) { s.aA8a3(1500000), s.aA8a5(2); }, "A8a6", 30000,
         30000},
        {"8a without NPWP, 2009", 3, 2009, kNoNpwp, [](CF113306_2009& s) { s.aA8a3(1500000), s.aA8a5(2); },
         "A8a6", 60000, 60000},
        {"8a, 2008", 11, 2008, kNoNpwp, [](CF113306_2009& s) { s.aA8a3(1500000), s.aA8a4(50), s.aA8a5(15); },
         "A8a6", 112500, 112500},
        {"8b, 2009", 3, 2009, kPayee, [](CF113306_2009& s) { s.aA8b5(2), s.aA8b3(12345); }, "A8b6", 246.9,
         246},
        {"doubling before the floor", 3, 2009, kNoNpwp, [](CF113306_2009& s) { s.aA53(100), s.aA55(0.5); },
         "A56", 1, 1},
        {"eight zeros are an NPWP", 3, 2009, q("000000001123000"),
         [](CF113306_2009& s) { s.aA13(1000000), s.aA15(15); }, "A16", 150000, 150000},
        {"the gross twice does not quadruple", 3, 2009, kNoNpwp,
         [](CF113306_2009& s) { s.aA13(1000000), s.aA15(15), s.aA13(1000000); }, "A16", 300000, 300000},
        {"a typed tax is kept", 3, 2009, kNoNpwp,
         [](CF113306_2009& s) { s.aA65a(15), s.aA63a(1000000), s.aA66a(123456.78); }, "A66a", 123456.78,
         123456},
        {"a typed tax until the next computation", 3, 2009, kPayee,
         [](CF113306_2009& s) { s.aA13(100000), s.aA16(5000); }, "A16", 5000, 5000},
        {"... which recomputes it", 3, 2009, kPayee,
         [](CF113306_2009& s) { s.aA13(100000), s.aA16(5000), s.aA15(10); }, "A16", 10000, 10000},
        {"the 7b share changes nothing from 2009", 3, 2009, kPayee,
         [](CF113306_2009& s) { s.aA73b(1000000), s.aA75b(2), s.aA74b(40); }, "A76b", 20000, 20000},
        {"bond interest 0", 3, 2009, kNoNpwp, [](CF113306_2009& s) { s.aA33(0); }, "A36", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh slip, since a typed tax or a changed tariff would otherwise
        // carry over into the next one and into JMLA6.
        auto slip = newSlip(c.month, c.year, c.payee);
        c.set(*slip);
        EXPECT_EQ(amount(*slip, c.taxCell), c.unrounded);
        EXPECT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(amount(*slip, c.taxCell), c.normalised);
        // Only one line of the slip has a tax, so the total must equal that line's floored value.
        EXPECT_EQ(amount(*slip, "JMLA6"), c.normalised);
        EXPECT_TRUE(messages->texts().isEmpty());
    }
    // The 7b share is stored.
    auto slip = newSlip(3, 2009, kPayee);
    slip->aA74b(40);
    EXPECT_EQ(amount(*slip, "A74b"), 40);
}

// The rule for a missing NPWP must come from the payee number read from the stored text, as no
// NPWP setter is called after the load. Entering the same gross again recomputes 5000000 at 2,
// doubled, to 200000; with the rule lost it would fall to 100000.
TEST_P(Slip2009CellsTest, TheNpwpOfALoadedSlipKeepsItsRule) {
    // A slip of a payee without NPWP, as stored, then opened from the list.
    mv::test::addDocument(cn, {kNpwp, q("F113306"), 3, 2009, 0, q("000042/PPH23")}, q("03"), q("114"),
                          mv::test::textOf(cn, q("F113306_2009"),
                                           {{q("NPWP"), kNpwp},
                                            {q("MS_PAJAK"), 3},
                                            {q("TH_PAJAK"), 2009},
                                            {q("KD_PEMBETULAN_KE"), 0},
                                            {q("NOBUKTI"), q("000042/PPH23")},
                                            {q("NPWPLT"), q("000000000123456")},
                                            {q("A73c"), 5000000},
                                            {q("A75c"), 2},
                                            {q("A76c"), 200000}}));
    CF113306_2009 slip;
    ASSERT_TRUE(slip.pGetF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, q("000042/PPH23"), q("114")));
    slip.pAssignStatus(false, true, false);
    ASSERT_TRUE(slip.pAssignOldValues());
    ASSERT_TRUE(slip.pHitPjk(1));
    slip.aA73c(5000000);
    EXPECT_EQ(amount(slip, "A76c"), 200000);
}

TEST_P(Slip2009CellsTest, RefusedValuesAndCellsNotYetNormalised) {
    auto slip = newSlip(3, 2009, kPayee);
    slip->aA13(1000);
    slip->aA15(15);
    slip->aA75a(2);
    messages->clear();
    // Text that is no number is refused as a whole: one message, the old gross of 1000 kept, and
    // the tax still 1000 at 15, that is 150.
    slip->aA13(q("abc"));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(amount(*slip, "A13"), 1000);
    EXPECT_EQ(amount(*slip, "A16"), 150);
    for (const QVariant& refused : {QVariant(), QVariant(q(""))}) {
        messages->clear();
        slip->aA75a(refused);
        EXPECT_EQ(messages->texts().size(), 1);
        EXPECT_EQ(amount(*slip, "A75a"), 2);
    }

    // A record that was never normalised: the own cell is stored, the tax
    // kept, the message is the invalid use of Null.
    CF113306_2009 fresh;
    ASSERT_TRUE(fresh.pCreateF113306_2009Hdr(kNpwp, q("F113306"), q("03"), 4, 2009, 0, q("-"), q("114"),
                                             q("u"), kName, kAddress, QDate(2009, 4, 1)));
    ASSERT_TRUE(fresh.pGetF113306_2009(kNpwp, q("F113306"), q("03"), 4, 2009, 0, q("-"), q("114")));
    // Until pHitPjk(1) has run, the code cells have no "00" and the amounts are Null, unlike in a
    // slip from newSlip.
    EXPECT_EQ(fresh.aA8a2(), QString());
    messages->clear();
    // The setter stores the tariff first and then fails on the Null gross while computing the tax.
    // The tariff therefore stays at 15 although a message appears.
    fresh.aA65a(15);
    EXPECT_EQ(amount(fresh, "A65a"), 15);
    EXPECT_TRUE(mv::vb::IsNull(cell(fresh, "A66a")));
    EXPECT_EQ(messages->texts(), QStringList{mv::invalidUseOfNullError().description()});
    ASSERT_TRUE(fresh.pHitPjk(1));
    EXPECT_EQ(fresh.aA8a2(), q("00"));
}

// Before 2009 an empty net share fails the factor of lines 8a to 8c: aA8a5
// and aA8b3 work it out before they store, the other setters after.
TEST_P(Slip2009CellsTest, TheFactorOf8a5And8b3ComesBeforeTheirStore) {
    CF113306_2009 slip;
    ASSERT_TRUE(slip.pCreateF113306_2009Hdr(kNpwp, q("F113306"), q("03"), 12, 2008, 0, q("-"), q("114"),
                                            q("u"), kName, kAddress, QDate(2008, 12, 1)));
    ASSERT_TRUE(slip.pGetF113306_2009(kNpwp, q("F113306"), q("03"), 12, 2008, 0, q("-"), q("114")));
    // Each of the four calls meets the Null net share and reports it, hence four messages at the
    // end. What differs is whether the value itself survives: the tariff of 8a and the gross of 8b
    // are lost, the gross of 8a and the tariff of 8b are kept.
    slip.aA8a5(15);
    slip.aA8b3(1000);
    slip.aA8a3(2000);
    slip.aA8b5(15);
    EXPECT_TRUE(mv::vb::IsNull(cell(slip, "A8a5")));
    EXPECT_TRUE(mv::vb::IsNull(cell(slip, "A8b3")));
    EXPECT_EQ(amount(slip, "A8a3"), 2000);
    EXPECT_EQ(amount(slip, "A8b5"), 15);
    EXPECT_TRUE(mv::vb::IsNull(cell(slip, "A8a6")));
    EXPECT_EQ(messages->texts().size(), 4);
}

TEST_P(Slip2009CellsTest, DefaultTariffsByTaxYear) {
    // Reads the expected rate from the reference table itself, so the test holds whatever rates
    // the table carries.
    const auto pmk = [&](const char* code) {
        return cn.scalar(q("SELECT TARIF_NETTO FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = ?"), {q(code)})
            .toDouble();
    };
    {
        auto slip = newSlip(3, 2009);
        for (const char* c : {"A15", "A25", "A35", "A45", "A55", "A65a", "A65b"})
            EXPECT_EQ(amount(*slip, c), 15) << c;
        for (const char* c : {"A74a", "A74b", "A74c"}) EXPECT_EQ(amount(*slip, c), 0) << c;
        EXPECT_EQ(amount(*slip, "A75a"), pmk("01"));
        EXPECT_EQ(amount(*slip, "A75b"), pmk("02"));
        EXPECT_EQ(amount(*slip, "A75c"), pmk("03"));
        for (const char* c : {"A8a5", "A8b5", "A8c5"}) EXPECT_EQ(amount(*slip, c), 2) << c;
        // A second call after the user changed a rate restores it.
        slip->aA15(10);
        ASSERT_TRUE(slip->getTaxRate());
        EXPECT_EQ(amount(*slip, "A15"), 15);
    }
    {
        auto slip = newSlip(11, 2008);
        for (const char* c : {"A15", "A55", "A65a", "A65b", "A75a", "A75b", "A75c", "A8a5", "A8b5", "A8c5"})
            EXPECT_EQ(amount(*slip, c), 15) << c;
        for (const char* c : {"A74a", "A74b", "A74c"}) EXPECT_EQ(amount(*slip, c), 30) << c;
    }
    // "A75" never reaches the 2009 slip.
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 99 WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A75'"));
    {
        auto slip = newSlip(3, 2009);
        EXPECT_EQ(amount(*slip, "A75a"), pmk("01"));
    }
    // Rows without "A85": the service lines keep what they hold.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A85'"));
    {
        auto slip = newSlip(3, 2009);
        slip->aA74a(40);
        slip->aA75a(7);
        slip->aA8a5(9);
        // The "A85" row also gates the rates from the service table: without it A75a keeps 7 and
        // does not go back to the rate of code 01. The other lines are still reset, as A15 shows.
        ASSERT_TRUE(slip->getTaxRate());
        EXPECT_EQ(amount(*slip, "A15"), 15);
        EXPECT_EQ(amount(*slip, "A74a"), 40);
        EXPECT_EQ(amount(*slip, "A75a"), 7);
        EXPECT_EQ(amount(*slip, "A8a5"), 9);
    }
    // No PPh 23 row of F113306: the tariffs 0, the net shares kept.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND KODE_FORM = 'F113306'"));
    {
        auto slip = newSlip(11, 2008);
        slip->aA74a(30);
        slip->aA15(15);
        ASSERT_TRUE(slip->getTaxRate());
        for (const char* c : {"A15", "A25", "A35", "A45", "A55", "A65a", "A65b", "A75a", "A75b", "A75c",
                              "A8a5", "A8b5", "A8c5"})
            EXPECT_EQ(amount(*slip, c), 0) << c;
        EXPECT_EQ(amount(*slip, "A74a"), 30);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// A code missing from the service table leaves that one tariff at the 0 of a new slip; it does not
// fall back to 15 or to the rate of a neighbouring code. Code 02 is still read and gives 4.
TEST_P(Slip2009CellsTest, AServiceCodeWithoutARowKeepsTheObjectsRate) {
    cn.execute(q("DELETE FROM REF_JASA_PMK244 WHERE KODE_KOMODITI IN ('01', '03')"));
    cn.execute(q("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 4 WHERE KODE_KOMODITI = '02'"));
    auto slip = newSlip(3, 2009);
    for (const char* c : {"A15", "A65a"}) EXPECT_EQ(amount(*slip, c), 15) << c;
    for (const char* c : {"A74a", "A74b", "A74c", "A75a", "A75c"}) EXPECT_EQ(amount(*slip, c), 0) << c;
    EXPECT_EQ(amount(*slip, "A75b"), 4);
    EXPECT_EQ(amount(*slip, "A8b5"), 2);
}

TEST_P(Slip2009CellsTest, NormalisationAndOldValuesOfANewSlip) {
    // Without tariff rows the defaults are 0, so the loop below sees what normalisation puts into
    // the cells and not tariffs laid over it.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23"));
    auto slip = newSlip(3, 2009);
    const mv::Recordset r = slip->rs2326Form();
    // These fields are the line cells. A name ending in 2 marks a code cell, which is filled with
    // "00"; the others become 0.
    for (int i = 11; i < 61; ++i) {
        const QString name = r.field(i).name;
        SCOPED_TRACE(name.toStdString());
        if (name.endsWith(u'2'))
            EXPECT_EQ(r.value(i), QVariant(q("00")));
        else
            EXPECT_EQ(r.value(i).toDouble(), 0);
    }
    EXPECT_EQ(amount(*slip, "JMLA6"), 0);
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    EXPECT_EQ(slip->oldValue("A13"), 0);
    EXPECT_EQ(slip->oldValue("JMLA6"), 0);
    EXPECT_EQ(slip->oldCode("A8b2"), q("00"));

    // Floors, kept rates, idempotence.
    slip->aA15(1.5);
    slip->aA64a(33.33);
    // The typed taxes come after the rate, because setting A15 recomputes A16 and would overwrite
    // 1500.75.
    slip->aA16(1500.75);
    slip->aA26(-10.2);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(amount(*slip, "A16"), 1500);
    // The floor goes towards minus infinity, so -10.2 becomes -11. Lines are floored before they
    // are summed: 1500 - 11 is 1489, while flooring the raw sum of 1490.55 would give 1490.
    EXPECT_EQ(amount(*slip, "A26"), -11);
    EXPECT_EQ(amount(*slip, "A15"), 1.5);
    EXPECT_EQ(amount(*slip, "A64a"), 33.33);
    EXPECT_EQ(amount(*slip, "JMLA6"), 1489);
    QVariantList before;
    for (int i = 0; i < r.fields().size(); ++i) before << r.value(i);
    ASSERT_TRUE(slip->pHitPjk(1));
    for (int i = 0; i < r.fields().size(); ++i) EXPECT_EQ(r.value(i), before[i]);
}

}  // namespace
