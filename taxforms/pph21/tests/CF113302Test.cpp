// The final PPh 21 slip's life: provisional slip, normalisation, saving and
// deleting with its chapter B line, the chapter B totals and rows 19 and 20
// of the return, each whole or not at all.

#include "SlipFixture21.h"
#include "mv/ActionScope.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

const QString kNumber = QStringLiteral("000200/PPH21");

// The helpers take a final slip through fill, pHitPjk3302(1) and pUpdate in that order; the middle
// step rounds the amounts and works out JmlB5, so it has to follow the fill. A failed ASSERT
// inside leaves the helper, not the calling test.
class FinalSlipTest : public SlipTest {
  protected:
    // Chapter B lines sit in D113201 under COLLNO 1, next to the list under 0. Asking for both in
    // turn lets a test show that a final slip wrote to its own list and left the other empty.
    QStringList lines(int collNo) {
        QStringList out;
        mv::Cursor c = cn.cursor(q("SELECT NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' "
                                   "AND COLLNO = ? ORDER BY rowid"),
                                 {collNo});
        while (c.next()) out << c.value(0).toString() + u'|' + c.value(1).toString();
        return out;
    }
    void saveNew(const QString& number, const QVariantMap& cells) {
        auto slip = newFinalSlip();
        QVariantMap all = cells;
        all.insert(q("NoBukti"), number);
        all.insert(q("NPWPLT"), kPayeeNpwp);
        all.insert(q("NMWPLT"), q("SITI"));
        all.insert(q("ALMLT"), q("JL. MELATI 3"));
        // The date goes in after the caller's cells and replaces any DtP among them, which fixes
        // the 20/03/2009 expected in the list line.
        all.insert(q("DtP"), QDate(2009, 3, 20));
        fill(slip->rs2126Form(), all);
        ASSERT_TRUE(slip->pHitPjk3302(1));
        ASSERT_TRUE(slip->pUpdate());
    }
    void edit(const QString& number, const QVariantMap& cells) {
        auto slip = openFinalSlip(number);
        fill(slip->rs2126Form(), cells);
        ASSERT_TRUE(slip->pHitPjk3302(1));
        ASSERT_TRUE(slip->pUpdate());
    }
    void remove(const QString& number) {
        CF113302 slip;
        ASSERT_TRUE(slip.pDel(kNpwp, q("F113302"), q("03"), 3, 2009, 0, number, q("111")));
    }
};

TEST_F(FinalSlipTest, ANewSlipStartsProvisionalAndNormalises) {
    auto slip = newFinalSlip();
    // The packed fields are not in the order of F113301: here the number comes second and the
    // address before the name.
    EXPECT_EQ(datForm(q("F113302"), 3, 2009, 0, kProvisional),
              kNpwp + q(";TempleteKodeNoBukti;JL. MERDEKA NO. 1, JAKARTA;PT MAJU "
                        "MUNDUR;3;2009;0;;;;;;;;;;;10/04/2009"));
    const mv::Recordset rs = slip->rs2126Form();
    EXPECT_EQ(slip->aDtP().toDate(), kToday);
    EXPECT_EQ(slip->aTgl().toDate(), kToday);
    EXPECT_EQ(rs.value(q("JmlB5")).toDouble(), 0);
    // fill writes through rs, and the slip's own accessors see the result, so the two share their
    // rows. The amounts B13 and B15 lose their fractions, the rate B24 keeps its 7.5, and JmlB5
    // adds 10 from B15 and 0 from the null B25.
    fill(rs, {{q("B13"), 1234567.89}, {q("B24"), 7.5}, {q("B15"), 10.5}, {q("B25"), QVariant()}});
    ASSERT_TRUE(slip->pHitPjk3302(1));
    EXPECT_EQ(rs.value(q("B13")).toDouble(), 1234567);
    EXPECT_EQ(rs.value(q("B24")).toDouble(), 7.5);
    EXPECT_EQ(slip->aJmlB5().toDouble(), 10);
    // Reading the missing cell B35 reports it.
    EXPECT_TRUE(mv::vb::IsEmpty(slip->aB35()));
    EXPECT_EQ(messages->shown().size(), 1);

    ASSERT_TRUE(slip->pDelF113302(kNpwp, 3, 2009, 0, kProvisional));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113302'")), 0);
}

TEST_F(FinalSlipTest, ALeftoverProvisionalSlipIsClearedAndTheNewSlipCarriedInFull) {
    createReturn();
    addSlip(q("F113302"), kProvisional, {{q("B13"), 5000.0}, {q("B15"), 250.0}, {q("JmlB5"), 250.0}});
    auto slip = newFinalSlip();
    EXPECT_EQ(slip->rs2126Form().value(q("B13")).toDouble(), 0);
    fill(slip->rs2126Form(), {{q("NoBukti"), kNumber}, {q("B13"), 8000.0}, {q("B15"), 400.0}});
    ASSERT_TRUE(slip->pHitPjk3302(1));
    ASSERT_TRUE(slip->pUpdate());
    // The totals take the new slip's full amounts. Measured against the leftover they would have
    // moved by 8,000 - 5,000 = 3,000 and 400 - 250 = 150.
    EXPECT_EQ(listTotals()[q("TOTB6")], 8000);
    EXPECT_EQ(listTotals()[q("TOTB7")], 400);
    EXPECT_EQ(returnCells()[q("B194")], 8000);
    EXPECT_EQ(returnCells()[q("B195")], 400);
    // A recipient is counted when the gross goes from 0 to more. Had the leftover's 5,000 been the
    // old gross, this cell would have stayed at 0.
    EXPECT_EQ(returnCells()[q("B193")], 1);
}

TEST_F(FinalSlipTest, SaveKeepsTheProvisionalRowsDatesAndWritesTheChapterBLine) {
    createReturn();
    useCounter(q("000150"));
    saveNew(kNumber, {{q("B13"), 100000000.0}, {q("B15"), 5000000.0}});
    mv::Recordset row =
        cn.query(q("SELECT TGL_REKAM, NIP, JENIS_DOKUMEN FROM DS_FORM_INDUK WHERE KD_FORM = 'F113302'"));
    ASSERT_EQ(row.recordCount(), 1);
    row.moveFirst();
    EXPECT_EQ(row.value(0).toString(), q("10/04/2009"));
    EXPECT_EQ(row.value(1).toString(), q("-"));
    EXPECT_EQ(row.value(2).toString(), q("03"));
    // The line takes its gross from B13 and its tax from B15, written in plain digits without
    // separators or exponent.
    EXPECT_EQ(lines(1), QStringList{q("000200/PPH21|3;2009;0;098765432109000;JL. MELATI 3;SITI;000200/PPH21;"
                                      "20/03/2009;100000000;5000000")});
    EXPECT_TRUE(lines(0).isEmpty());
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21")).toString(),
              q("000200"));

    // Only the payee's name changes: the line is rewritten, no amount moves.
    const QMap<QString, double> before = returnCells();
    const QMap<QString, double> totals = listTotals();
    edit(kNumber, {{q("NMWPLT"), q("SITI AMINAH")}});
    // A save carries differences, and here each is 0, so C4, the other cells and the totals must
    // match exactly.
    EXPECT_EQ(returnCells(), before);
    EXPECT_EQ(listTotals(), totals);
    ASSERT_EQ(lines(1).size(), 1);
    EXPECT_TRUE(lines(1)[0].contains(q(";SITI AMINAH;")));

    // Renumbered: one row and one line, under the new number.
    edit(kNumber, {{q("NoBukti"), q("000201/PPH21")}});
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113302'")), 1);
    ASSERT_EQ(lines(1).size(), 1);
    EXPECT_TRUE(lines(1)[0].startsWith(q("000201/PPH21|")));

    // Deleting leaves the counter as it was.
    remove(q("000201/PPH21"));
    EXPECT_TRUE(lines(1).isEmpty());
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113302'")), 0);
    // The counter moved from 000200 to 000201 with the renumbering and is not wound back when that
    // slip goes.
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21")).toString(),
              q("000201"));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The final rows, case by case: a new slip, the same slip edited, deleted.
TEST_F(FinalSlipTest, CarriesRowsNineteenAndTwentyAndTheChapterBTotals) {
    // The steps act on one stored slip in this order, and each edit builds on the cells the step
    // before it left. Reordering them would change the expected figures.
    struct Step {
        const char* what;
        enum { Add, Edit, Delete } action;
        QVariantMap cells;
        // Return cells left out here are still compared, and must not move.
        QMap<QString, double> change;  // return cells, C4 included
        // The second step moves the gross from 100,000,000 to 2,000,000, hence -98,000,000, and
        // the tax from 5,000,000 to 300,000, hence -4,700,000.
        double gross, tax;             // change of TOTB6 and TOTB7
    } steps[] = {
        {"new slip of row 1",
         Step::Add,
         {{q("B13"), 100000000.0}, {q("B15"), 5000000.0}},
         {{q("B193"), 1}, {q("B194"), 100000000}, {q("B195"), 5000000}, {q("C4"), 1}},
         100000000,
         5000000},
        {"row 1 to 0, row 2 filled",
         Step::Edit,
         {{q("B13"), 0.0}, {q("B15"), 0.0}, {q("B23"), 2000000.0}, {q("B25"), 300000.0}},
         {{q("B193"), -1},
          {q("B194"), -100000000},
          {q("B195"), -5000000},
          {q("B203"), 1},
          {q("B204"), 2000000},
          {q("B205"), 300000}},
         -98000000,
         -4700000},
        {"row 2 raised",
         Step::Edit,
         {{q("B23"), 2500000.0}, {q("B25"), 375000.0}},
         {{q("B204"), 500000}, {q("B205"), 75000}},
         500000,
         75000},
        {"deleted",
         Step::Delete,
         {},
         {{q("B203"), -1}, {q("B204"), -2500000}, {q("B205"), -375000}, {q("C4"), -1}},
         -2500000,
         -375000},
    };
    createReturn();
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        // Taken anew for each step, so a wrong figure in one step does not show up again in the
        // next.
        const QMap<QString, double> before = returnCells();
        const QMap<QString, double> list = listTotals();
        switch (st.action) {
            case Step::Add:
                saveNew(kNumber, st.cells);
                break;
            case Step::Edit:
                edit(kNumber, st.cells);
                break;
            case Step::Delete:
                remove(kNumber);
                break;
        }
        QMap<QString, double> expected = before;
        for (auto it = st.change.begin(); it != st.change.end(); ++it) expected[it.key()] += it.value();
        const QMap<QString, double> after = returnCells();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        const QMap<QString, double> totals = listTotals();
        EXPECT_EQ(totals[q("TOTB6")] - list[q("TOTB6")], st.gross);
        EXPECT_EQ(totals[q("TOTB7")] - list[q("TOTB7")], st.tax);
        EXPECT_EQ(totals[q("TOTAB6")], totals[q("TOTA6")] + totals[q("TOTB6")]);
        EXPECT_EQ(totals[q("TOTAB7")], totals[q("TOTA7")] + totals[q("TOTB7")]);
        // Final slips must leave the total of the other slips alone.
        EXPECT_EQ(totals[q("TOTA6")], 0);
    }
    // A slip with both rows counts in both, and once in C4.
    saveNew(kNumber, {{q("B13"), 1000.0}, {q("B23"), 2000.0}});
    EXPECT_EQ(returnCells()[q("B193")], 1);
    EXPECT_EQ(returnCells()[q("B203")], 1);
    EXPECT_EQ(returnCells()[q("C4")], 1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(FinalSlipTest, ASaveOrDeletionThatCannotFinishLeavesEverythingAsItWas) {
    createReturn();
    useCounter(q("000000"));
    auto slip = newFinalSlip();
    fill(slip->rs2126Form(), {{q("NoBukti"), q("000001/PPH21")}, {q("B13"), 700.0}, {q("B15"), 35.0}});
    ASSERT_TRUE(slip->pHitPjk3302(1));
    // Down to the return's update and its reread, the last two statements.
    EXPECT_GE(sweepFaults([&] { return slip->pUpdate(); }), 10);
    // 700 and not a multiple of it shows that the failed attempts of the sweep added nothing
    // before the save went through.
    EXPECT_EQ(returnCells()[q("B194")], 700);
    // A new object for each attempt keeps a failed deletion from passing state to the next.
    EXPECT_GE(sweepFaults([this] {
                  CF113302 del;
                  return del.pDel(kNpwp, q("F113302"), q("03"), 3, 2009, 0, q("000001/PPH21"), q("111"));
              }),
              8);
    EXPECT_EQ(returnCells()[q("B194")], 0);
    EXPECT_EQ(returnCells()[q("C4")], 0);

    // Deleting a slip that is not stored is a failure that changes nothing.
    const QStringList before = snapshot();
    // Cleared so that the single message counted below comes from this deletion and not from the
    // sweeps.
    messages->clear();
    CF113302 missing;
    EXPECT_FALSE(missing.pDel(kNpwp, q("F113302"), q("03"), 3, 2009, 0, q("999999/PPH21"), q("111")));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->shown().size(), 1);
}

}  // namespace
