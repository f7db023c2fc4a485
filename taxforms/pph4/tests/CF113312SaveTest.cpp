// The rent slip saved and deleted: its line in the collection of its mode
// with that collection's totals, and the line of its mode in the return of
// its period (5, 6a or 6b).

#include "SaleRentFixture4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// Saves, edits and deletes slips under the display locale named by the parameter, then reads the
// stored rows back: the lines and totals of the list D113206 and the cells of the period's return.
class RentSaveTest : public SaleRentTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
    RentSaveTest() {
        addPeriod(6, 2008);
        addPeriod(3, 2009);
    }
    // Starts a slip, fills in payee and gross, and lets pHitPjk work out the tax; it gets its
    // number in the list only when the caller passes it to save(). The checks are EXPECT because a
    // function that returns a value cannot use ASSERT.
    std::unique_ptr<CF113312> newRent(const QString& number, int mode = 1, int month = 6, int year = 2008,
                                      double gross = 48000000) {
        auto slip = startRent(mode, month, year, month == 6 ? shareDate() : withheld(month, year));
        payee(*slip, number);
        slip->ajmlBruto(gross);
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // Reads a stored slip for an edit. The order counts: the old values are taken from the slip as
    // stored, before pHitPjk normalises its cells.
    std::unique_ptr<CF113312> openRent(const QString& number, int month = 6, int year = 2008) {
        auto slip = std::make_unique<CF113312>();
        EXPECT_TRUE(slip->pGetF113312(kNpwp, q("F113312"), q("05"), month, year, 0, number));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    bool removeRent(const QString& number, int month = 6, int year = 2008) {
        CF113312 slip;
        mv::ActionScope scope;
        const bool done = slip.pDeleteF113312(kNpwp, q("F113312"), q("05"), month, year, 0, number, q("113"));
        // commit() stands first so that it is called even after a refused deletion; true needs
        // both the commit and the deletion.
        return scope.commit() && done;
    }
    // Joins base, rate, tax and C4 with slashes. QString::number ignores the display locale, and
    // 15 significant digits keep 48000000 from turning into exponent form.
    QString returnLine(const char* base, const char* rate, const char* tax, int month = 6, int year = 2008) {
        QStringList out;
        for (const char* c : {base, rate, tax, "C4"})
            out << QString::number(returnCell(month, year, c), 'g', 15);
        return out.join(u'/');
    }
};

TEST_P(RentSaveTest, AModeOneSlipAndItsEdit) {
    ASSERT_TRUE(save(*newRent(q("000045/PPH4")))) << shown().toStdString();
    EXPECT_EQ(
        lines(q("D113206"), 6, 2008),
        QStringList{q("1:6;2008;1;987654324012000;JL TEST 2;PT PENERIMA;000045/PPH4;16/06/2008;48000000;"
                      "4800000")});
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("48000000;4800000;0;0"));
    EXPECT_EQ(returnLine("B53", "B54", "B55"), q("48000000/10/4800000/1"));

    auto slip = openRent(q("000045/PPH4"));
    // The edit must replace the first amount: the total becomes 50,000,000 with a tax of
    // 5,000,000, not 98,000,000, and C4 stays 1.
    slip->ajmlBruto(50000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("50000000;5000000;0;0"));
    EXPECT_EQ(returnLine("B53", "B54", "B55"), q("50000000/10/5000000/1"));
    EXPECT_EQ(lines(q("D113206"), 6, 2008).size(), 1);
    EXPECT_EQ(returnItems(6, 2008), 56);
}

TEST_P(RentSaveTest, TheRateOfLineSixA) {
    ASSERT_TRUE(save(*newRent(q("000045/PPH4"), 2)));
    EXPECT_EQ(returnLine("B6a3", "B6a4", "B6a5"), q("48000000/10/4800000/1"));
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("48000000;4800000;0;0"));
    struct Case {
        double base, tax, rate;
    };
    // Base and tax are overwritten in the return and the slip is saved again unchanged, so the
    // rate has to come from those cells: 1,000,000 / 12,000,000 gives 8.33 and 150,000 / 7,000,000
    // gives 2.14, to two decimals.
    for (const Case& c : {Case{12000000, 1000000, 8.33}, Case{7000000, 150000, 2.14}}) {
        setReturnCells(6, 2008, {{q("B6a3"), c.base}, {q("B6a5"), c.tax}});
        ASSERT_TRUE(save(*openRent(q("000045/PPH4")))) << shown().toStdString();
        EXPECT_EQ(returnCell(6, 2008, "B6a4"), c.rate) << c.base;
    }
}

TEST_P(RentSaveTest, AModeThreeSlipGoesToCollectionBAndLineSixB) {
    const QString line5 = returnLine("B53", "B54", "B55", 3, 2009);
    auto slip = newRent(q("000046/PPH4"), 3, 3, 2009, 20000000);
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_TRUE(lines(q("D113206"), 3, 2009, 0).isEmpty());
    EXPECT_EQ(lines(q("D113206"), 3, 2009, 1).size(), 1);
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("0;0;20000000;2000000"));
    EXPECT_EQ(returnLine("B6b3", "B6b4", "B6b5", 3, 2009), q("20000000/10/2000000/1"));
    EXPECT_EQ(returnLine("B6a3", "B6a4", "B6a5", 3, 2009), q("0/10/0/1"));
    // Only the first three parts are compared, since the fourth, C4, may change with the save.
    EXPECT_EQ(returnLine("B53", "B54", "B55", 3, 2009).section(u'/', 0, 2), line5.section(u'/', 0, 2));
    EXPECT_EQ(returnItems(3, 2009), 107);
}

TEST_P(RentSaveTest, DeletingTheOnlyModeOneSlip) {
    ASSERT_TRUE(save(*newRent(q("000045/PPH4"))));
    // A mode 3 slip stays behind, so the deletion may take away the mode 1 amounts alone: C4 ends
    // at 1 and the last two totals keep 1,000,000 and 100,000.
    ASSERT_TRUE(save(*newRent(q("000046/PPH4"), 3, 6, 2008, 1000000)));
    ASSERT_TRUE(removeRent(q("000045/PPH4"))) << shown().toStdString();
    EXPECT_EQ(returnLine("B53", "B54", "B55"), q("0/10/0/1"));
    EXPECT_TRUE(lines(q("D113206"), 6, 2008, 0).isEmpty());
    EXPECT_EQ(lines(q("D113206"), 6, 2008, 1).size(), 1);
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("0;0;1000000;100000"));
}

TEST_P(RentSaveTest, AnotherModeIsRefused) {
    // A stored slip of mode 9 (as an import could write it) has no list
    // collection and no return line.
    addDocument(q("F113312"), q("05"), q("000047/PPH4"),
                textOf(q("F113312"), {{q("npwp"), kNpwp},
                                      {q("MS_PAJAK"), 6},
                                      {q("TH_PAJAK"), 2008},
                                      {q("KD_PEMBETULAN_KE"), 0},
                                      {q("Tgl_Potong"), shareDate()},
                                      {q("KD_PEMOTONG"), 9},
                                      {q("NPWPLT"), kPayee},
                                      {q("NoBukti"), q("000047/PPH4")},
                                      {q("JMLBRUTO"), 1000},
                                      {q("Tarif"), 10},
                                      {q("PPHDIPTG"), 100}}),
                6, 2008);
    const QStringList before = snapshot();
    auto slip = openRent(q("000047/PPH4"));
    EXPECT_FALSE(save(*slip));
    EXPECT_EQ(messages->texts(), QStringList{CF113312::modeText()});
    EXPECT_EQ(snapshot(), before);
    // Without this the text of the refused save would still be in the list compared after the
    // deletion.
    messages->clear();
    EXPECT_FALSE(removeRent(q("000047/PPH4")));
    EXPECT_EQ(messages->texts(), QStringList{CF113312::modeText()});
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, RentSaveTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
