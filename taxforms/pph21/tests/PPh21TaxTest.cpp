// The PPh 21 tax rules of both slips, each test run under a decimal-point
// and two decimal-comma display locales: the same doubles in every one.

#include <cmath>

#include "PPh21Tax.h"
#include "SlipFixture21.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

class TaxTest : public SlipTest, public ::testing::WithParamInterface<const char*> {
  protected:
    LocaleGuard locale{GetParam()};

    // A slip record of the year for a payee, as the window holds it.
    std::unique_ptr<CF113301> slipFor(int year, const QVariant& payeeNpwp) {
        auto slip = newSlip(3, year);
        fill(slip->rs2126Form(), {{q("NPWPLT"), payeeNpwp}});
        return slip;
    }
    std::unique_ptr<CF113302> finalSlipFor(int year, const QVariant& payeeNpwp) {
        auto slip = newFinalSlip(3, year);
        fill(slip->rs2126Form(), {{q("NPWPLT"), payeeNpwp}});
        return slip;
    }
};

INSTANTIATE_TEST_SUITE_P(Locales, TaxTest, ::testing::ValuesIn(kLocales));

// ---------------------------------------------------------------------------
// Brackets

TEST_P(TaxTest, BracketsOfBothLawsAsOneTable) {
    enum Law { Older, Uu36 };
    struct Case {
        Law law;
        double base;
        const QString& npwp;
        double tax;
    } cases[] = {
        {Older, 0, kPayeeNpwp, 0},
        {Older, 25000000, kPayeeNpwp, 1250000},  // a base equal to a bound stays below it
        {Older, 25001000, kPayeeNpwp, 1250100},
        {Older, 50000000, kPayeeNpwp, 3750000},
        {Older, 200000000, kPayeeNpwp, 36250000},
        {Older, 250000000, kPayeeNpwp, 53750000},
        {Older, 60000000, kNoNpwp, 5250000},  // no surcharge under the older rules
        {Uu36, 0, kPayeeNpwp, 0},
        {Uu36, 50000000, kPayeeNpwp, 2500000},
        {Uu36, 50001000, kPayeeNpwp, 2500150},
        {Uu36, 60000000, kPayeeNpwp, 4000000},
        {Uu36, 250000000, kPayeeNpwp, 32500000},
        {Uu36, 500000000, kPayeeNpwp, 95000000},
        {Uu36, 600000000, kPayeeNpwp, 125000000},
        {Uu36, 60000000, kNoNpwp, 4800000},
        {Uu36, 60000000, QString(15, u'0'), 4800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.law == Older ? "older " : "2008 law ") << c.base << " " << c.npwp.toStdString());
        auto slip = slipFor(2009, c.npwp);
        const std::optional<double> tax = c.law == Older ? slip->taxRate(c.base) : slip->taxRateUU36(c.base);
        ASSERT_TRUE(tax);
        EXPECT_EQ(*tax, c.tax);
    }
    EXPECT_TRUE(messages->shown().isEmpty());

    // An empty payee NPWP takes no surcharge here.
    auto slip = slipFor(2009, QVariant());
    EXPECT_EQ(slip->taxRateUU36(60000000), 4000000);
}

TEST_P(TaxTest, TheBracketRuleAtItsEdges) {
    const PPh21Tax::Brackets older{{0, 25000000, 50000000, 100000000, 200000000}, {5, 10, 15, 25, 35}};
    using PPh21Tax::LowerBound;
    // The slip's brackets begin one rupiah above a bound; between the two a
    // base belongs to none (bases are whole thousands, or only their sign
    // counts). The final slip's steps begin just above the bound.
    EXPECT_EQ(PPh21Tax::bracketTax(older, 25000000.5, LowerBound::NextRupiah), 0);
    EXPECT_EQ(PPh21Tax::bracketTax(older, 25000000.5, LowerBound::Above), 1250000.05);
    EXPECT_EQ(PPh21Tax::bracketTax(older, 0.5, LowerBound::NextRupiah), 0);
    EXPECT_EQ(PPh21Tax::bracketTax(older, -1000, LowerBound::NextRupiah), 0);
    // Above the top bound: every full bracket, then the rest at the top rate.
    EXPECT_EQ(PPh21Tax::bracketTax(older, 200000000.5, LowerBound::NextRupiah), 36250000.175);
}

TEST_P(TaxTest, EmptyTablesFollowTheirRulesAndUnreadableOnesAreReported) {
    auto slip = slipFor(2009, kPayeeNpwp);
    // No bounds: every base of 1 or more is in the top bracket.
    cn.execute(q("DELETE FROM SETTING_TARIF1"));
    EXPECT_EQ(slip->taxRate(1000000), 350000);
    // No rates at all: every rate is 0.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 17"));
    EXPECT_EQ(slip->taxRate(1000000), 0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A table that cannot be read, or an empty bound or rate, gives no tax
    // at all, never a tax of 0; the setters keep the tax they had.
    fill(slip->rs2126Form(), {{q("B36"), 777.0}});
    cn.execute(q("UPDATE SETTING_PS_17_UU36 SET LAPISAN_2 = NULL"));
    EXPECT_FALSE(slip->taxRateUU36(60000000));
    slip->aB33(30000000);
    EXPECT_EQ(slip->rs2126Form().value(q("B33")).toDouble(), 30000000);
    EXPECT_EQ(slip->rs2126Form().value(q("B36")).toDouble(), 777);
    EXPECT_FALSE(slip->pPPhWithPTKP(15840000, 5000000, 0, 0, 2, 0, 2009, 15840000));
    cn.execute(q("DROP TABLE SETTING_PS_17_UU36"));
    EXPECT_FALSE(slip->taxRateUU36(60000000));
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, KODE_FORM) "
          "VALUES (17, 'Lapisan2', NULL, '-')"));
    EXPECT_FALSE(slip->taxRate(30000000));
    EXPECT_EQ(messages->shown().size(), 5);

    auto finalSlip = finalSlipFor(2009, kPayeeNpwp);
    messages->clear();
    fill(finalSlip->rs2126Form(), {{q("B15"), 555.0}});
    cn.execute(q("DELETE FROM SETTING_TARIF1"));
    cn.execute(q("INSERT INTO SETTING_TARIF1 (LAPISAN_5) VALUES (0)"));  // the other bounds empty
    finalSlip->aB13(60000000);
    EXPECT_EQ(finalSlip->rs2126Form().value(q("B15")).toDouble(), 555);
    EXPECT_FALSE(finalSlip->taxRateUU36(1000));  // its table is gone too
    EXPECT_EQ(messages->shown().size(), 2);
}

// ---------------------------------------------------------------------------
// Gross setters of the prizes and commission rows

TEST_P(TaxTest, GrossSettersTaxTheGrossInWholeThousandsByTheYearsBrackets) {
    struct Case {
        const char* gross;
        const char* tax;
        int year;
        QString npwp;
        double value;
        double expectedTax;
    } cases[] = {
        {"B33", "B36", 2008, kPayeeNpwp, 30000000, 1750000},
        {"B33", "B36", 2009, kPayeeNpwp, 30000000, 1500000},
        {"B33", "B36", 2009, kPayeeNpwp, 12345678, 617250},
        {"B43", "B46", 2009, kNoNpwp, 12345678, 740700},
        {"B53", "B56", 2008, kNoNpwp, 25000999, 1250000},
        {"B53", "B56", 2009, kPayeeNpwp, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gross << " " << c.year << " " << c.value);
        auto slip = slipFor(c.year, c.npwp);
        slip->set(c.gross, c.value);
        const mv::Recordset rs = slip->rs2126Form();
        EXPECT_EQ(rs.value(q(c.gross)).toDouble(), c.value);  // the gross as typed
        EXPECT_EQ(rs.value(q(c.tax)).toDouble(), c.expectedTax);
        // The row's tariff stays as the default tariffs left it.
        EXPECT_EQ(rs.value(QString(q(c.gross)).replace(2, 1, u'5')).toDouble(), 0);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// ---------------------------------------------------------------------------
// PTKP

TEST_P(TaxTest, PtkpByStatusAndDependants) {
    struct Case {
        int dependants, status;
        double ptkp;
    } cases[] = {
        {0, 0, 15840000}, {2, 1, 19800000}, {5, 1, 21120000},  // five dependants count as three
        {3, 2, 36960000}, {1, 3, 17160000}, {1, 4, 17160000}, {0, 5, 0},
    };
    CF113301 slip;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " dependants " << c.dependants);
        EXPECT_EQ(slip.pHitPTKP(15840000, 1320000, c.dependants, c.status), c.ptkp);
    }
}

TEST_P(TaxTest, TheTaxOfTheRowsThatDeductThePtkp) {
    struct Case {
        int year;
        QString npwp;
        int rowCase, kind, days;
        double gross, ptkp, personal;
        double tax;
    } cases[] = {
        {2009, kPayeeNpwp, 2, 0, 0, 5000000, 15840000, 15840000, 184000},  // honorary employees
        {2009, kNoNpwp, 2, 0, 0, 5000000, 15840000, 15840000, 220800},
        {2009, kPayeeNpwp, 2, 1, 0, 5000000, 15840000, 15840000, 250000},  // no PTKP for bonuses
        {2009, kPayeeNpwp, 1, 0, 0, 3000000, 15840000, 15840000, 84000},   // MLM commission
        {2009, kPayeeNpwp, 0, 0, 20, 2000000, 15840000, 15840000, 56000},  // by the days of the year
        {2009, kPayeeNpwp, 0, 0, 5, 750000, 15840000, 15840000, 4500},     // by the day's share
        {2009, kPayeeNpwp, 0, 0, 20, 1000000, 15840000, 15840000, 0},
        {2009, kPayeeNpwp, 0, 0, 0, 2000000, 15840000, 15840000, 0},
        {2009, kPayeeNpwp, 3, 0, 20, 2000000, 15840000, 15840000, 0},
        {2008, kPayeeNpwp, 2, 0, 0, 5000000, 13200000, 13200000, 285833},
        {2008, kPayeeNpwp, 0, 0, 20, 2000000, 13200000, 13200000, 63300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " case " << c.rowCase << " kind " << c.kind << " gross "
                                        << c.gross << " " << c.npwp.toStdString());
        auto slip = slipFor(2009, c.npwp);
        const std::optional<double> tax =
            slip->pPPhWithPTKP(c.ptkp, c.gross, 1100000, c.days, c.rowCase, c.kind, c.year, c.personal);
        ASSERT_TRUE(tax);
        EXPECT_EQ(*tax, c.tax);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// ---------------------------------------------------------------------------
// Experts' honoraria

TEST_P(TaxTest, ExpertsNetSharesThatStandForAThird) {
    struct Case {
        double share;
        double tax;
    } cases[] = {
        {33.33, 500000}, {66.67, 1000000}, {66.66, 1000000}, {16.67, 250000}, {5.33, 80000},  {5.333, 80000},
        {0.33, 5000},    {33.3, 499500},   {33.333, 499995}, {50, 750000},    {100, 1500000}, {45, 675000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        auto slip = slipFor(2008, kPayeeNpwp);
        slip->aB93(10000000);
        slip->aB95(15);
        slip->aB94(c.share);
        EXPECT_EQ(slip->rs2126Form().value(q("B96")).toDouble(), c.tax);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_P(TaxTest, ExpertsSurchargeAndTheOrderOfEntry) {
    struct Case {
        int year;
        QVariant npwp;
        double tax;
    } cases[] = {
        {2008, kNoNpwp, 75000},
        {2008, QVariant(), 75000},
        {2009, kNoNpwp, 90000},
        {2009, kPayeeNpwp, 75000},
        {2009, QVariant(), 90000},  // an NPWP not yet entered takes the
                                    // surcharge
        {2010, QString(15, u'0'), 90000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.npwp.toString().toStdString());
        auto slip = slipFor(c.year, c.npwp);
        slip->aB95(15);
        slip->aB94(50);
        slip->aB93(1000000);
        EXPECT_EQ(slip->rs2126Form().value(q("B96")).toDouble(), c.tax);
        // The other order of entry gives the same tax.
        auto other = slipFor(c.year, c.npwp);
        other->aB93(1000000);
        other->aB94(50);
        other->aB95(15);
        EXPECT_EQ(other->rs2126Form().value(q("B96")).toDouble(), c.tax);
    }

    // B96 follows only the three cells: a later NPWP leaves it; B96 typed
    // stands until one of them is set again.
    auto slip = slipFor(2009, QVariant());
    slip->aB95(15);
    slip->aB93(1000000);
    fill(slip->rs2126Form(), {{q("NPWPLT"), kPayeeNpwp}});
    EXPECT_EQ(slip->rs2126Form().value(q("B96")).toDouble(), 90000);
    slip->aB96(12345);
    EXPECT_EQ(slip->aB96(), 12345);
    slip->aB93(1000000);
    EXPECT_EQ(slip->aB96(), 75000);

    // The tax is kept with its fraction until the normalisation.
    auto fraction = slipFor(2008, kPayeeNpwp);
    fraction->aB95(15);
    fraction->aB93(1234567);
    EXPECT_NEAR(fraction->rs2126Form().value(q("B96")).toDouble(), 92592.525, 1e-6);
    ASSERT_TRUE(fraction->pHitPjk3302(1));
    EXPECT_EQ(fraction->aB96(), 92592);
    EXPECT_EQ(fraction->aJmlB6().toDouble(), 92592);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A cell without a value: the new gross stays, B96 keeps its value.
    auto empty = slipFor(2009, kPayeeNpwp);
    fill(empty->rs2126Form(), {{q("B95"), QVariant()}, {q("B96"), 10.0}});
    empty->aB93(2000000);
    EXPECT_EQ(empty->rs2126Form().value(q("B93")).toDouble(), 2000000);
    EXPECT_EQ(empty->rs2126Form().value(q("B96")).toDouble(), 10);
    EXPECT_EQ(messages->shown().size(), 1);
}

// ---------------------------------------------------------------------------
// The final slip

TEST_P(TaxTest, FinalSlipRowOneBySeveranceStepsAndRowTwoByItsTariff) {
    struct Case {
        int year;
        QString npwp;
        double b13, b15;
    } cases[] = {
        {2009, kPayeeNpwp, 60000000, 2250000},
        {2009, kPayeeNpwp, 250000000, 33750000},
        {2009, kPayeeNpwp, 25000000, 0},  // the first step is 0 % up to its bound
        {2009, kNoNpwp, 60000000, 2700000},
        {2008, kNoNpwp, 60000000, 2250000},  // the older steps in every year, surcharge from 2009
        {2010, QString(15, u'0'), 250000000, 40500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.b13 << " " << c.npwp.toStdString());
        auto slip = finalSlipFor(c.year, c.npwp);
        slip->aB13(c.b13);
        EXPECT_EQ(slip->aB15(), c.b15);
    }

    struct Row2 {
        int year;
        QString npwp;
        double b23;
        QVariant b24;
        double b25;  // after the normalisation
    } rows[] = {
        {2009, kPayeeNpwp, 360, 17.5, 62},  // 360 x 17.5 % is just below 63
        {2009, kPayeeNpwp, 2000000, 15, 300000},
        {2009, kNoNpwp, 2000000, 15, 360000},
        {2008, kNoNpwp, 2000000, QStringLiteral("15"), 300000},
    };
    for (const Row2& r : rows) {
        SCOPED_TRACE(testing::Message() << r.year << " " << r.b23 << " " << r.b24.toString().toStdString());
        auto slip = finalSlipFor(r.year, r.npwp);
        slip->aB24(r.b24);
        slip->aB23(r.b23);
        auto other = finalSlipFor(r.year, r.npwp);
        other->aB23(r.b23);
        other->aB24(r.b24);
        EXPECT_EQ(slip->aB25(), other->aB25());
        ASSERT_TRUE(slip->pHitPjk3302(1));
        EXPECT_EQ(slip->aB25(), r.b25);
        EXPECT_EQ(slip->aJmlB5().toDouble(), r.b25);
    }

    // The 2008 law's four steps take the surcharge in every year.
    auto older = finalSlipFor(2008, kNoNpwp);
    EXPECT_EQ(older->taxRateUU36(60000000), 4800000);
    auto plain = finalSlipFor(2008, kPayeeNpwp);
    EXPECT_EQ(plain->taxRateUU36(60000000), 4000000);

    // B14 is always 0; a tariff that is no number leaves B24 and B25.
    plain->aB14(7.5);
    EXPECT_EQ(plain->rs2126Form().value(q("B14")).toDouble(), 0);
    plain->aB23(1000);
    const double b25 = plain->aB25();
    plain->aB24(QStringLiteral("abc"));
    EXPECT_EQ(plain->rs2126Form().value(q("B24")).toDouble(), 15);
    EXPECT_EQ(plain->aB25(), b25);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_P(TaxTest, DefaultTariffsOfANewSlip) {
    auto slip = slipFor(2009, kPayeeNpwp);
    const mv::Recordset rs = slip->rs2126Form();
    EXPECT_EQ(rs.value(q("B15")).toDouble(), 5);
    EXPECT_EQ(rs.value(q("B95")).toDouble(), 15);
    for (const char* cell : {"B35", "B45", "B55", "B65", "B75", "B85"})
        EXPECT_EQ(rs.value(q(cell)).toDouble(), 0);
    auto finalSlip = finalSlipFor(2009, kPayeeNpwp);
    EXPECT_EQ(finalSlip->rs2126Form().value(q("B24")).toDouble(), 15);
    EXPECT_EQ(finalSlip->rs2126Form().value(q("B14")).toDouble(), 0);

    // Without rate rows for the form every tariff is 0.
    fill(rs, {{q("B15"), 3.0}, {q("B75"), 2.0}, {q("B95"), 4.0}});
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 21"));
    ASSERT_TRUE(slip->getTaxRate());
    for (const char* cell : {"B15", "B35", "B45", "B55", "B65", "B75", "B85", "B95"})
        EXPECT_EQ(rs.value(q(cell)).toDouble(), 0) << cell;
    fill(finalSlip->rs2126Form(), {{q("B24"), 9.0}});
    ASSERT_TRUE(finalSlip->getTaxRate());
    EXPECT_EQ(finalSlip->rs2126Form().value(q("B24")).toDouble(), 0);
}

}  // namespace
