// The construction slip's cells: its initial text, the row and tax setters,
// the normalisation and the default rates.

#include "ConstructionFixture4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// No test here calls a save. They read the cells of the object in memory and the text put into the
// store by starting a slip or by addSlip.
class ConstructionCellsTest : public ConstructionTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
};

TEST_P(ConstructionCellsTest, ANewModeOneSlip) {
    auto slip = startConstruction(1);
    // The stored text of a new slip ends with its mode; the rates checked below are not in it yet.
    EXPECT_EQ(datForm(q("F113316")), q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;15/03/2009;1"));
    EXPECT_EQ(cell(*slip, "B14"), 2);
    EXPECT_EQ(cell(*slip, "B24"), 4);
    EXPECT_EQ(cell(*slip, "B34"), 4);
    for (const char* c : {"B13", "B15", "B23", "B25", "B33", "B35", "JmlB5"}) {
        EXPECT_FALSE(isNull(*slip, c)) << c;
        EXPECT_EQ(cell(*slip, c), 0) << c;
    }
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    for (const char* c : {"B13", "B15", "B23", "B25", "B33", "B35", "JmlB5"}) EXPECT_EQ(slip->oldValue(c), 0);
    EXPECT_TRUE(messages->texts().isEmpty()) << shown().toStdString();
}

TEST_P(ConstructionCellsTest, RowTaxes) {
    struct Case {
        const char* name;
        std::function<void(CF113316&)> edit;
        const char* taxCell;
        double before, after;  // the tax before and after pHitPjk
    };
    // The setters compute with fractions and pHitPjk floors: 1,234,567 at 2 gives 24,691.34, then
    // 24,691. A typed tax is floored but not recomputed: 123.9 becomes 123, not the 200,000 that
    // 5,000,000 at 4 would give.
    const Case cases[] = {
        {"row 1 at a typed 4",
         [](CF113316& s) {
             s.aB14(4);
             s.aB13(10000000);
         },
         "B15", 400000, 400000},
        {"row 1 at 2", [](CF113316& s) { s.aB13(1234567); }, "B15", 24691.34, 24691},
        {"row 2 at 2.65",
         [](CF113316& s) {
             s.aB24(2.65);
             s.aB23(7500000);
         },
         "B25", 198750, 198750},
        {"row 3 at 0",
         [](CF113316& s) {
             s.aB33(5000000);
             s.aB34(0);
         },
         "B35", 0, 0},
        {"a typed tax",
         [](CF113316& s) {
             s.aB33(5000000);
             // The tax comes after the gross, whose setter would overwrite it.
             s.aB35(123.9);
         },
         "B35", 123.9, 123},
        {"a rate given as shown",
         [](CF113316& s) {
             s.aB13(1000);
             // Passed as text in the display's format, where 2.5 is written 2,5. Read correctly,
             // it turns the tax on 1,000 from 20 into 25.
             s.aB14(QLocale().toString(2.5));
         },
         "B15", 25, 25},
    };
    for (const Case& c : cases) {
        auto slip = startConstruction(1);
        c.edit(*slip);
        // A tolerance, because 24,691.34 has no exact binary form; after pHitPjk the whole amounts
        // compare exactly.
        EXPECT_NEAR(cell(*slip, c.taxCell), c.before, 1e-6) << c.name;
        const double totalBefore = cell(*slip, "JmlB5");
        EXPECT_EQ(totalBefore, 0) << c.name;  // JmlB5 follows at the next pHitPjk
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(cell(*slip, c.taxCell), c.after) << c.name;
        EXPECT_EQ(cell(*slip, "JmlB5"), cell(*slip, "B15") + cell(*slip, "B25") + cell(*slip, "B35"))
            << c.name;
        EXPECT_TRUE(messages->texts().isEmpty()) << c.name << shown().toStdString();
        // Removes the provisional slip so that the next case starts without one.
        ASSERT_TRUE(slip->pDelete(kNpwp, q("F113316"), q("06"), 3, 2009, 0, q("-"), q("113")));
    }
    auto slip = startConstruction(1);
    // pHitPjk floors amounts but leaves a rate its decimals.
    slip->aB24(2.65);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(cell(*slip, "B24"), 2.65);
}

TEST_P(ConstructionCellsTest, StoredAmountsAreFloored) {
    addSlip(q("F113316"), q("06"), q("000050/PPH4"),
            {{q("KD_PEMOTONG"), 1}, {q("NoBukti"), q("000050/PPH4")}, {q("B13"), -2.5}, {q("B15"), 1000.7}});
    auto slip = openConstruction(q("000050/PPH4"));
    // Flooring goes downwards, so -2.5 becomes -3. The old value keeps the stored 1,000.7, and the
    // rate missing from the stored slip reads as 0, not as the default 2.
    EXPECT_EQ(cell(*slip, "B13"), -3);
    EXPECT_EQ(cell(*slip, "B15"), 1000);
    EXPECT_EQ(cell(*slip, "B14"), 0);
    EXPECT_EQ(cell(*slip, "JmlB5"), 1000);
    EXPECT_EQ(slip->oldValue("B15"), 1000.7);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(cell(*slip, "JmlB5"), 1000);
}

TEST_P(ConstructionCellsTest, AnEmptyTextIsRefused) {
    auto slip = startConstruction(1);
    slip->aB13(1000);
    messages->clear();
    // The refused text must leave the gross and its tax as they were: 1,000 at the default 2 is
    // 20.
    slip->aB13(q(""));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(cell(*slip, "B13"), 1000);
    EXPECT_EQ(cell(*slip, "B15"), 20);
}

TEST_P(ConstructionCellsTest, DefaultRates) {
    dropRates(q("F113316"));
    // Only B14 has a stored rate, so the other two start at 0; no built-in 4 steps in.
    addRate(q("F113316"), q("B14"), 2);
    {
        auto slip = startConstruction(3);
        EXPECT_EQ(cell(*slip, "B14"), 2);
        EXPECT_EQ(cell(*slip, "B24"), 0);
        EXPECT_EQ(cell(*slip, "B34"), 0);
        ASSERT_TRUE(slip->pDelete(kNpwp, q("F113316"), q("06"), 3, 2009, 0, q("-"), q("113")));
    }
    addRate(q("F113316"), q("b24"), 9);  // letter case counts
    addRate(q("F113316"), q("B34"), 3);
    {
        auto slip = startConstruction(2);
        EXPECT_EQ(cell(*slip, "B24"), 0);
        EXPECT_EQ(cell(*slip, "B34"), 3);
        ASSERT_TRUE(slip->pDelete(kNpwp, q("F113316"), q("06"), 3, 2009, 0, q("-"), q("113")));
    }
    dropRates(q("F113316"));
    auto slip = startConstruction(1);
    for (const char* c : {"B14", "B24", "B34"}) EXPECT_EQ(cell(*slip, c), 0) << c;
    EXPECT_TRUE(messages->texts().isEmpty()) << shown().toStdString();
}

TEST_P(ConstructionCellsTest, AModeOtherThanOneTwoOrThreeIsNotStarted) {
    // Compared once after all the modes, so none of the attempts may leave a provisional slip
    // behind.
    const QStringList before = snapshot();
    for (const int mode : {0, 4, 9, -1}) {
        CF113316 slip;
        messages->clear();
        EXPECT_FALSE(slip.pCreateF113316Hdr(kNpwp, q("F113316"), q("06"), 3, 2009, 0, q("-"), q("113"), mode,
                                            kName, kAddress, withheld(3, 2009)));
        EXPECT_EQ(messages->texts(), QStringList{CF113316::modeText()}) << mode;
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_P(ConstructionCellsTest, TheReportingFileReadsTheGrossAtItsPositions) {
    addSlip(q("F113316"), q("06"), q("000051/PPH4"),
            {{q("KD_PEMOTONG"), 3}, {q("B13"), 111}, {q("B23"), 222}, {q("B33"), 333}});
    const QStringList items = datForm(q("F113316"), 3, 2009, 0, q("000051/PPH4")).split(u';');
    // Positions count from 0. The mode is item 7, as in the text of a new slip, and the gross
    // amounts sit three items apart from 12 on.
    EXPECT_EQ(items.size(), 23);
    EXPECT_EQ(items.value(7), q("3"));
    EXPECT_EQ(items.value(12), q("111"));
    EXPECT_EQ(items.value(15), q("222"));
    EXPECT_EQ(items.value(18), q("333"));
}

// Indonesian and German both write a comma for decimals and a dot for thousands.
INSTANTIATE_TEST_SUITE_P(DisplayLocales, ConstructionCellsTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
