// The construction slip saved and deleted: its line in the collection of its
// mode with that collection's totals, and its mode's lines of the return of
// its period: older line 7, 8a or 8b with the rows summed; in the 2009
// layout each row on the line of its service.

#include "ConstructionFixture4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// Saves, edits and deletes slips against a June 2008 return of 56 items and a March 2009 return of
// 107. The mode picks the pair of list totals and the line of the return; the layout decides
// whether the rows are only summed or also kept apart by service.
class ConstructionSaveTest : public ConstructionTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
    ConstructionSaveTest() {
        addPeriod(6, 2008);
        addPeriod(3, 2009);
    }
    // Row 1 only, at the rate 4.
    std::unique_ptr<CF113316> olderSlip(const QString& number, int mode, double gross) {
        Rows r;
        r.gross[0] = gross;
        r.rate[0] = 4;
        return newConstruction(number, mode, r, 6, 2008);
    }
    // The 2009 slip of the tables: execution 10,000,000 at 2, planning
    // 5,000,000 at 4, supervision 2,000,000 at 4.
    std::unique_ptr<CF113316> slip2009(const QString& number, int mode) {
        // No rates are set, so those of Rows apply: the taxes are 200,000, 200,000 and 80,000, in
        // all 480,000 on 17,000,000.
        Rows r;
        r.gross[0] = 10000000;
        r.gross[1] = 5000000;
        r.gross[2] = 2000000;
        return newConstruction(number, mode, r);
    }
};

TEST_P(ConstructionSaveTest, OlderLayoutModeOneAndItsEdit) {
    ASSERT_TRUE(save(*olderSlip(q("000046/PPH4"), 1, 10000000))) << shown().toStdString();
    EXPECT_EQ(
        lines(q("D113206"), 6, 2008),
        QStringList{q("1:6;2008;1;987654324012000;JL TEST 2;PT PENERIMA;000046/PPH4;16/06/2008;10000000;"
                      "400000")});
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("10000000;400000;0;0"));
    // The cells are named in the order base, tax, rate, then C4.
    EXPECT_EQ(returnCells({"B73", "B75", "B74", "C4"}, 6, 2008), q("10000000/400000/4/1"));

    auto slip = openConstruction(q("000046/PPH4"), 6, 2008);
    // Only the gross is set; the tax follows at the slip's rate of 4 to 480,000. The earlier
    // 10,000,000 is replaced, not added to.
    slip->aB13(12000000);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("12000000;480000;0;0"));
    EXPECT_EQ(returnCells({"B73", "B75", "B74", "C4"}, 6, 2008), q("12000000/480000/4/1"));
    EXPECT_EQ(lines(q("D113206"), 6, 2008).size(), 1);
    EXPECT_EQ(returnItems(6, 2008), 56);

    // Amounts that no slip produced: saving the slip unchanged must take the rate from the cells
    // of the return, 150,000 / 7,000,000 = 2.14, and not from the slip's 4.
    setReturnCells(6, 2008, {{q("B73"), 7000000}, {q("B75"), 150000}});
    ASSERT_TRUE(save(*openConstruction(q("000046/PPH4"), 6, 2008))) << shown().toStdString();
    EXPECT_EQ(returnCell(6, 2008, "B74"), 2.14);
}

TEST_P(ConstructionSaveTest, OlderLayoutModesThreeAndTwo) {
    // Read before any save and without C4, which rises with a slip of another mode too.
    const QString line7 = returnCells({"B73", "B75", "B74"}, 6, 2008);
    ASSERT_TRUE(save(*olderSlip(q("000047/PPH4"), 3, 5000000))) << shown().toStdString();
    EXPECT_TRUE(lines(q("D113206"), 6, 2008, 0).isEmpty());
    EXPECT_EQ(lines(q("D113206"), 6, 2008, 1).size(), 1);
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("0;0;5000000;200000"));
    EXPECT_EQ(returnCells({"B8b3", "B8b5", "B8b4"}, 6, 2008), q("5000000/200000/4"));
    EXPECT_EQ(returnCells({"B73", "B75", "B74"}, 6, 2008), line7);
    EXPECT_EQ(returnCells({"B8a3", "B8a5"}, 6, 2008), q("0/0"));

    ASSERT_TRUE(save(*olderSlip(q("000048/PPH4"), 2, 3000000))) << shown().toStdString();
    EXPECT_EQ(returnCells({"B8a3", "B8a5", "B8a4", "C4"}, 6, 2008), q("3000000/120000/4/2"));
    ASSERT_TRUE(removeConstruction(q("000048/PPH4"), 6, 2008)) << shown().toStdString();
    // With nothing left on the line the rate returns to 4 and is not divided out of zeros. The
    // mode 3 slip keeps its list line, its totals and a C4 of 1.
    EXPECT_EQ(returnCells({"B8a3", "B8a5", "B8a4", "C4"}, 6, 2008), q("0/0/4/1"));
    EXPECT_TRUE(lines(q("D113206"), 6, 2008, 0).isEmpty());
    EXPECT_EQ(lines(q("D113206"), 6, 2008, 1).size(), 1);
    EXPECT_EQ(totalsOf(q("D113206"), 6, 2008), q("0;0;5000000;200000"));
}

TEST_P(ConstructionSaveTest, Layout2009ByService) {
    struct Case {
        int mode;
        std::vector<std::pair<std::vector<const char*>, const char*>> cells;
    };
    // The letters do not follow the order of the rows: row 1 goes to the B cells, row 2 to A and
    // row 3 to C. The mode's own line holds the sums, and its rate is 480,000 / 17,000,000 = 2.82,
    // not a mean of 2, 4 and 4.
    const Case cases[] = {
        {1,
         {{{"B7B3", "B7B5", "B7B4"}, "10000000/200000/2"},
          {{"B7A3", "B7A5", "B7A4"}, "5000000/200000/4"},
          {{"B7C3", "B7C5", "B7C4"}, "2000000/80000/4"},
          {{"B73", "B75", "B74"}, "17000000/480000/2.82"},
          {{"C4", "JmlB5"}, "1/480000"}}},
        {2,
         {{{"B8B31", "B8B51", "B8B41"}, "10000000/200000/2"},
          {{"B8A31", "B8A51", "B8A41"}, "5000000/200000/4"},
          {{"B8C31", "B8C51", "B8C41"}, "2000000/80000/4"},
          {{"B8a3", "B8a5", "B8a4"}, "17000000/480000/2.82"},
          {{"C4", "JmlB5"}, "1/480000"}}},
        {3,
         {{{"B8B32", "B8B52", "B8B42"}, "10000000/200000/2"},
          {{"B8A32", "B8A52", "B8A42"}, "5000000/200000/4"},
          {{"B8C32", "B8C52", "B8C42"}, "2000000/80000/4"},
          {{"B8b3", "B8b5", "B8b4"}, "17000000/480000/2.82"},
          {{"C4", "JmlB5"}, "1/480000"}}},
    };
    for (const Case& c : cases) {
        // A number for each mode, 000061 to 000063. Each slip is deleted before the next is saved,
        // so C4 is 1 every time.
        const QString number = QStringLiteral("00006%1/PPH4").arg(c.mode);
        ASSERT_TRUE(save(*slip2009(number, c.mode))) << c.mode << shown().toStdString();
        for (const auto& [names, expected] : c.cells) EXPECT_EQ(returnCells(names), q(expected)) << c.mode;
        EXPECT_EQ(totalsOf(q("D113206"), 3, 2009),
                  c.mode == 3 ? q("0;0;17000000;480000") : q("17000000;480000;0;0"));
        // Deleted: the lines back to 0 with the rates of their rules.
        ASSERT_TRUE(removeConstruction(number)) << shown().toStdString();
        EXPECT_EQ(returnCells({"C4", "JmlB5"}), q("0/0")) << c.mode;
        // An emptied service line falls back to a rate that depends on the mode: 0 in the cells of
        // mode 1, but 4, 2 and 4 in those of mode 3. The summed line shows 4 in both.
        if (c.mode == 1) {
            EXPECT_EQ(returnCells({"B7A3", "B7A5", "B7A4", "B7B4", "B7C4"}), q("0/0/0/0/0"));
            EXPECT_EQ(returnCells({"B73", "B75", "B74"}), q("0/0/4"));
        }
        if (c.mode == 3) {
            EXPECT_EQ(returnCells({"B8A32", "B8A52", "B8A42", "B8B42", "B8C42"}), q("0/0/4/2/4"));
            EXPECT_EQ(returnCells({"B8b3", "B8b5", "B8b4"}), q("0/0/4"));
        }
        EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("0;0;0;0"));
    }
    EXPECT_EQ(returnItems(3, 2009), 107);
}

TEST_P(ConstructionSaveTest, RowRuleAndLineRule) {
    Rows r;
    r.gross[0] = 8000;
    r.rate[0] = 2.125;
    ASSERT_TRUE(save(*newConstruction(q("000070/PPH4"), 1, r))) << shown().toStdString();
    EXPECT_EQ(returnCells({"B7B5", "B7B4", "B74"}), q("170/2.12/2.13"));

    auto slip = openConstruction(q("000070/PPH4"));
    slip->aB13(0);
    // Set after the gross, whose setter recomputes the tax. With a tax but no base there is
    // nothing to divide by: the row's rate becomes 0 and the line's 4.
    slip->aB15(100);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(returnCells({"B7B3", "B7B5", "B7B4", "B73", "B74"}), q("0/100/0/0/4"));
}

TEST_P(ConstructionSaveTest, AnEditWithoutAChange) {
    ASSERT_TRUE(save(*slip2009(q("000071/PPH4"), 1)));
    // Service lines, summed line, C4 and tax total are all read, so a slip saved twice may not be
    // counted twice in any of them.
    const QString before = returnCells({"B7A3", "B7A4", "B7A5", "B7B3", "B7B4", "B7B5", "B7C3", "B7C4",
                                        "B7C5", "B73", "B74", "B75", "C4", "JmlB5"});
    ASSERT_TRUE(save(*openConstruction(q("000071/PPH4")))) << shown().toStdString();
    EXPECT_EQ(returnCells({"B7A3", "B7A4", "B7A5", "B7B3", "B7B4", "B7B5", "B7C3", "B7C4", "B7C5", "B73",
                           "B74", "B75", "C4", "JmlB5"}),
              before);
}

TEST_P(ConstructionSaveTest, AnOlderReturnOfA2008Period) {
    addPeriod(12, 2008, false);
    Rows r;
    r.gross[0] = 1000000;
    ASSERT_TRUE(save(*newConstruction(q("000072/PPH4"), 2, r, 12, 2008))) << shown().toStdString();
    EXPECT_EQ(returnCells({"B8a3", "B8a5", "C4"}, 12, 2008), q("1000000/20000/1"));
    EXPECT_EQ(returnItems(12, 2008), 56);
}

TEST_P(ConstructionSaveTest, RefusalsChangeNothing) {
    // Written straight into the store, because starting a slip refuses mode 9.
    addDocument(q("F113316"), q("06"), q("000073/PPH4"),
                textOf(q("F113316"), {{q("npwp"), kNpwp},
                                      {q("MS_PAJAK"), 3},
                                      {q("TH_PAJAK"), 2009},
                                      {q("KD_PEMBETULAN_KE"), 0},
                                      {q("Tgl_Potong"), withheld(3, 2009)},
                                      {q("KD_PEMOTONG"), 9},
                                      {q("NPWPLT"), kPayee},
                                      {q("NoBukti"), q("000073/PPH4")},
                                      {q("B13"), 1000},
                                      {q("B14"), 2},
                                      {q("B15"), 20}}));
    const QStringList before = snapshot();
    auto slip = openConstruction(q("000073/PPH4"));
    messages->clear();
    EXPECT_FALSE(save(*slip));
    EXPECT_EQ(messages->texts(), QStringList{CF113316::modeText()});
    EXPECT_EQ(snapshot(), before);
    messages->clear();
    EXPECT_FALSE(removeConstruction(q("000073/PPH4")));
    EXPECT_EQ(messages->texts(), QStringList{CF113316::modeText()});
    EXPECT_EQ(snapshot(), before);
    messages->clear();
    EXPECT_FALSE(removeConstruction(q("000099/PPH4")));
    EXPECT_EQ(messages->texts(), QStringList{Slip4_2::notFoundText(q("000099/PPH4"))});
    EXPECT_EQ(snapshot(), before);
    // Without a status nothing is written.
    auto fresh = slip2009(q("000074/PPH4"), 1);
    // A new snapshot, since starting the slip has itself written a provisional one, which is read
    // back below without pAssignStatus.
    const QStringList started = snapshot();
    CF113316 unset;
    ASSERT_TRUE(unset.pGetF113316(kNpwp, q("F113316"), q("06"), 3, 2009, 0, q("-")));
    messages->clear();
    EXPECT_FALSE(save(unset));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(snapshot(), started);
}

TEST_P(ConstructionSaveTest, FaultSweepOverTheSaveAndTheDeletion) {
    ASSERT_TRUE(save(*slip2009(q("000075/PPH4"), 1)));
    // A mode 1 slip is already saved and a mode 3 slip waits, so the sweeps run against a return
    // that holds amounts.
    auto slip = slip2009(q("000076/PPH4"), 3);
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); }, [&] { return save(*slip); }),
              5);
    // A gross of 10,000,000 and a count of 2: the runs of the sweep have not stacked up.
    EXPECT_EQ(returnCells({"B8B32", "C4"}), q("10000000/2"));
    mv::test::sweepFaults(
        *messages, [&] { return snapshot(); }, [&] { return removeConstruction(q("000075/PPH4")); });
    EXPECT_EQ(returnCells({"B7B3", "C4"}), q("0/1"));
    // The mode 3 slip is the one left.
    EXPECT_EQ(rowsOf(q("F113316")), 1);
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, ConstructionSaveTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
