// The bond slip saved and deleted: its line in collection A of D113206 with
// A6 / A7, and line 3 of the return of its period by the status and the
// not-withheld mark.

#include "SaleRentFixture4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// Each test runs once per display locale in the suite's parameter list, and expects the same
// stored text under either. The helpers build, reopen or delete a bond slip; storing a built or
// reopened slip is left to the test, through save().
class BondSaveTest : public SaleRentTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
    BondSaveTest() {
        // The two periods use different layouts of the return: March 2009 stores 107 items,
        // October 2008 stores 56.
        addPeriod(3, 2009);
        addPeriod(10, 2008);
    }
    // The carries' bond: no interest, a discount of 10,000,000 (JML
    // 10,000,000, PPhFinal 2,000,000 at the shipped 20 %).
    std::unique_ptr<CF113317> newBond(const QString& number, int month = 3, int year = 2009, int mark = 0) {
        auto slip = startBond(month, year);
        payee(*slip, number);
        slip->aI1(10000000.0);
        slip->aOPTPPhFINTdkDiptg(qint16(mark));
        // The cells and the mark must be set before this call, which works out the total and the
        // tax from them. The slip is still unsaved when it is returned.
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    std::unique_ptr<CF113317> openBond(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113317>();
        EXPECT_TRUE(slip->pGetF113317(kNpwp, q("F113317"), q("07"), month, year, 0, number));
        slip->pAssignStatus(false, true, false);
        // The old values are taken while the slip still holds what was stored, so a test must
        // change cells only after this helper returns.
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    bool removeBond(const QString& number, int month = 3, int year = 2009) {
        CF113317 slip;
        mv::ActionScope scope;
        const bool done = slip.pDeleteF113317(kNpwp, q("F113317"), q("07"), month, year, 0, number, q("113"));
        // The commit stands first so that it runs even when the delete reports failure; true needs
        // both.
        return scope.commit() && done;
    }
    QString line3(int month = 3, int year = 2009) {
        QStringList out;
        // Base, rate, tax and the slip count, in that order. Fifteen digits keep whole amounts
        // readable, where the default six would turn 10000000 into 1e+07.
        for (const char* c : {"B33", "B34", "B35", "C4"})
            out << QString::number(returnCell(month, year, c), 'g', 15);
        return out.join(u'/');
    }
};

TEST_P(BondSaveTest, ANewSlipReachesItsListAndThe2009Return) {
    // Taken before the save, to show that a March 2009 slip leaves the return of another period
    // untouched.
    const QString older = datForm(q("F113204"), 10, 2008);
    auto slip = newBond(q("000044/PPH4"));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(
        lines(q("D113206"), 3, 2009),
        QStringList{q("1:3;2009;1;987654324012000;JL TEST 2;PT PENERIMA;000044/PPH4;15/03/2009;10000000;"
                      "2000000")});
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("10000000;2000000;0;0"));
    EXPECT_EQ(line3(), q("10000000/20/2000000/1"));
    EXPECT_EQ(returnItems(3, 2009), 107);
    EXPECT_EQ(datForm(q("F113204"), 10, 2008), older);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_P(BondSaveTest, ATickedSlipAddsItsTotalAndNoTax) {
    auto slip = newBond(q("000044/PPH4"), 3, 2009, 1);
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_TRUE(lines(q("D113206"), 3, 2009).value(0).endsWith(q(";10000000;0")));
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("10000000;0;0;0"));
    // The base still carries and the slip is still counted, but a tax of 0 over 10,000,000 brings
    // the rate down to 0.
    EXPECT_EQ(line3(), q("10000000/0/0/1"));
}

TEST_P(BondSaveTest, MovingTheMarkMovesOnlyTheTax) {
    ASSERT_TRUE(save(*newBond(q("000044/PPH4"))));
    auto slip = openBond(q("000044/PPH4"));
    slip->aOPTPPhFINTdkDiptg(1);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("10000000;0;0;0"));
    EXPECT_EQ(line3(), q("10000000/0/0/1"));
    // Loaded afresh, so that the old values are those of the ticked save and not of the first one.
    slip = openBond(q("000044/PPH4"));
    slip->aOPTPPhFINTdkDiptg(0);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("10000000;2000000;0;0"));
    EXPECT_EQ(line3(), q("10000000/20/2000000/1"));
    // Two edits have replaced the slip's line; a second line here would mean that an edit adds
    // instead.
    EXPECT_EQ(lines(q("D113206"), 3, 2009).size(), 1);
}

TEST_P(BondSaveTest, TheRateOfLineThree) {
    ASSERT_TRUE(save(*newBond(q("000044/PPH4"))));
    struct Case {
        double base, tax, rate;
    };
    // The rate comes from the return's own base and tax, to two decimals: 1,050,000 / 7,000,000 is
    // 15, 100,000 / 3,000,000 is 3.33, and 170 / 8,000 is 2.125, which goes up to 2.13.
    for (const Case& c : {Case{7000000, 1050000, 15}, Case{3000000, 100000, 3.33}, Case{8000, 170, 2.13}}) {
        setReturnCells(3, 2009, {{q("B33"), c.base}, {q("B35"), c.tax}});
        // The slip is saved unchanged, so it shifts neither planted amount and the rate alone is
        // worked out again.
        ASSERT_TRUE(save(*openBond(q("000044/PPH4")))) << shown().toStdString();
        EXPECT_EQ(returnCell(3, 2009, "B34"), c.rate) << c.base;
    }
}

TEST_P(BondSaveTest, DeletingTheOnlySlipOfAnOlderPeriod) {
    ASSERT_TRUE(save(*newBond(q("000044/PPH4"), 10, 2008)));
    ASSERT_TRUE(save(*newBond(q("000045/PPH4"), 10, 2008, 1)));
    // Collection B's totals, which no bond slip touches, away from its
    // lines' sums.
    QStringList header = datForm(q("D113206"), 10, 2008).split(u';');
    header[8] = q("5");
    header[9] = q("1");
    // The row is picked by form and month without the year, which is enough because October
    // belongs to just one of the two periods added here.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113206' AND MS_PAJAK = 10"),
               {header.join(u';')});
    ASSERT_TRUE(removeBond(q("000045/PPH4"), 10, 2008)) << shown().toStdString();
    ASSERT_TRUE(removeBond(q("000044/PPH4"), 10, 2008)) << shown().toStdString();
    // With the base back at zero there is nothing to divide by, and the rate cell reads 20, not 0.
    EXPECT_EQ(line3(10, 2008), q("0/20/0/0"));
    EXPECT_TRUE(lines(q("D113206"), 10, 2008).isEmpty());
    // The planted 5 and 1 survive both deletions; totals summed again from collection B's lines
    // would have lost them.
    EXPECT_EQ(totalsOf(q("D113206"), 10, 2008), q("0;0;5;1"));
    EXPECT_EQ(returnItems(10, 2008), 56);
    EXPECT_EQ(rowsOf(q("F113317")), 0);
}

TEST_P(BondSaveTest, ALossReachesTheReturnNegative) {
    // Through an import or with the mark set: the class checks no range.
    auto slip = startBond();
    payee(*slip, q("000046/PPH4"));
    slip->aH1(100000000.0);
    // The total is I1 less H1: 90,000,000 - 100,000,000 = -10,000,000, and at 20 % the tax is
    // -2,000,000.
    slip->aI1(90000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(line3(), q("-10000000/20/-2000000/1"));
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("-10000000;-2000000;0;0"));
}

// A ticked bond sold at a loss keeps its negative total in the list's
// totals when another slip of the period goes, as the return keeps it.
TEST_P(BondSaveTest, ATickedLossStaysInTheListWhenAnotherSlipGoes) {
    auto loss = startBond();
    payee(*loss, q("000046/PPH4"));
    loss->aH1(180000000.0);
    loss->aI1(100000000.0);
    // This slip brings a base of 100,000,000 - 180,000,000 = -80,000,000 and, being ticked, no
    // tax.
    loss->aOPTPPhFINTdkDiptg(1);
    ASSERT_TRUE(loss->pHitPjk(1));
    ASSERT_TRUE(save(*loss)) << shown().toStdString();
    auto gain = startBond();
    payee(*gain, q("000047/PPH4"));
    gain->aI1(22500000.0);
    ASSERT_TRUE(gain->pHitPjk(1));
    ASSERT_TRUE(save(*gain)) << shown().toStdString();
    ASSERT_TRUE(save(*newBond(q("000048/PPH4")))) << shown().toStdString();
    ASSERT_TRUE(removeBond(q("000048/PPH4"))) << shown().toStdString();
    // The two slips left give -80,000,000 + 22,500,000 = -57,500,000, with the gain's tax of
    // 4,500,000; 4.5 / -57.5 is -7.83 %.
    EXPECT_EQ(line3(), q("-57500000/-7.83/4500000/2"));
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("-57500000;4500000;0;0"));
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, BondSaveTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
