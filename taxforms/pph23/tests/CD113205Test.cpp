/*
 * Runs the list document CD113205 against stored header and line rows. A slip save writes the
 * slip's line, loads the header, moves its totals by the change and stores it; a deletion removes
 * the line, reloads the list and sums what is left. The SlipListTest fixture wraps both sequences
 * in one action, so a step that fails takes the earlier ones back with it. The tests then compare
 * lines, SEQ numbers and the four totals with worked figures, and cover refused input, failed
 * statements and a header changed by a second writer. Header totals live in the CD113205 object
 * until pUpdate stores them, so a load has to come before any move or recompute.
 */
#include "CD113205.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "ListFixture23.h"
#include "mv/ActionScope.h"

#include <functional>

using namespace fixture23;

namespace {

// The text names the period and correction that the header-less test asks for, 5/2009 and 0;
// another period there would need another text here.
const QString kNotFound = q("Daftar Bukti Pemotongan PPh Pasal 23/26 5/2009 Pembetulan Ke-0 Tidak Ditemukan");

// Its two helpers return true only when every step and the commit succeeded, so a test can assert
// on one value. Period23Test supplies the rows, the message recorder and the readers lines and
// totals.
class SlipListTest : public Period23Test {
  protected:
    struct Slip {
        const char* form;
        const char* number;
        double gross, tax;
    };
    // F113308 goes to collection 1 and any other form to 0, so the final slip F113307 shares
    // collection 0, its SEQ run and TOTA6/TOTA7 with F113306.
    static int collectionOf(const QString& form) { return form == u"F113308" ? 1 : 0; }

    // A slip's save as the slip classes carry it, in one action.
    bool save(const Slip& s, bool add, bool edit, double grossChange, double taxChange) {
        // Opened before the first statement, so that line and header are committed together. When
        // a step fails, the && below skips the commit and the scope ends without it.
        mv::ActionScope scope;
        const QString form = q(s.form);
        const int coll = collectionOf(form);
        CD113205 list;
        // The chain stops at the first false. The line is written before the header is loaded; the
        // status must be set before pHitDaftar23 or pHitDaftar26, which take the sign of the move
        // from it; pUpdate comes last because the moves change only the loaded header. The comma
        // expressions let pAssignStatus, whose result is not used, stand inside the chain.
        const bool done = list.pCreateD113205Hdr(form, 5, 2009, 0, coll, q(s.number), q("098765432109000"),
                                                 q("JL. SAMPING 2"), q("CV PENERIMA"), QDate(2009, 5, 15),
                                                 s.gross, s.tax) &&
                          (list.pAssignStatus(add, edit, false), list.pGetInduk(kNpwp, 5, 2009, 0)) &&
                          (coll == 0 ? list.pHitDaftar23(grossChange, taxChange)
                                     : list.pHitDaftar26(grossChange, taxChange)) &&
                          list.pUpdate();
        return done && scope.commit();
    }
    // A slip's deletion: its line goes, the collection is recomputed.
    bool remove(const char* form, const char* number) {
        mv::ActionScope scope;
        const int coll = collectionOf(q(form));
        CD113205 list;
        // The list is loaded after the line is deleted, so the recompute no longer sees it.
        // Loading first would count the deleted slip again.
        const bool done = list.pDeleteD113205Coll(q("D113205"), 5, 2009, 0, q(number), coll) &&
                          list.pGetD113205(kNpwp, 5, 2009, 0) &&
                          (coll == 0 ? list.pPPhPs23(1) : list.pPPhPs26(1)) && list.pUpdate();
        return done && scope.commit();
    }
    // The lines of a collection as "NOBUKTI:SEQ:remark".
    QStringList shortLines(int collNo) {
        // Cuts a line to what the run table compares: "000001/PPH23:1:5;2009;1;...;30000;TF"
        // becomes "000001/PPH23:1:TF". The remark is the last ';' item, so a stored text with a
        // ':' in it would be cut short here.
        QStringList out;
        for (const QString& l : lines(collNo)) {
            const QStringList parts = l.split(u':');
            out << parts[0] + u':' + parts[1] + u':' + parts[2].split(u';').last();
        }
        return out;
    }
};

// ---------------------------------------------------------------------------
// The list through a run of slip saves and deletions

TEST_F(SlipListTest, LinesAndTotalsFollowEachSlipSaveAndDelete) {
    addHeader();
    // Other saves with both add and edit false, which makes the list subtract the amounts: 400000
    // less 1000 gives 399000 in the table below.
    enum Kind { Add, Edit, Other, Delete };
    // The changes are the new amounts less the old ones, as the caller of a save works them out:
    // raising 000003/PPH23 from 200000 to 250000 passes 50000. Delete steps pass none of their
    // amounts on, since remove recomputes from the lines.
    struct Step {
        const char* what;
        Kind kind;
        Slip slip;
        double grossChange, taxChange;
        const char* ps23;    // lines of collection 0
        const char* ps26;    // lines of collection 1
        const char* totals;  // TOTA6;TOTA7;TOTB6;TOTB7 stored
    } steps[] = {
        {"first PPh 23 slip: SEQ 1",
         Add,
         {"F113306", "000001/PPH23", 1000000, 20000},
         1000000,
         20000,
         "000001/PPH23:1:TF",
         "",
         "1000000;20000;0;0"},
        {"first PPh 26 slip: SEQ 1 of its own collection",
         Add,
         {"F113308", "000002/PPH23", 500000, 100000},
         500000,
         100000,
         "000001/PPH23:1:TF",
         "000002/PPH23:1:F",
         "1000000;20000;500000;100000"},
        {"a final PPh 23 slip: collection 0, remark F",
         Add,
         {"F113307", "000003/PPH23", 200000, 4000},
         200000,
         4000,
         "000001/PPH23:1:TF|000003/PPH23:2:F",
         "000002/PPH23:1:F",
         "1200000;24000;500000;100000"},
        {"a third Pasal 23 slip",
         Add,
         {"F113306", "000004/PPH23", 300000, 6000},
         300000,
         6000,
         "000001/PPH23:1:TF|000003/PPH23:2:F|000004/PPH23:3:TF",
         "000002/PPH23:1:F",
         "1500000;30000;500000;100000"},
        {"deleting SEQ 1 recomputes from the lines",
         Delete,
         {"F113306", "000001/PPH23", 0, 0},
         0,
         0,
         "000003/PPH23:2:F|000004/PPH23:3:TF",
         "000002/PPH23:1:F",
         "500000;10000;500000;100000"},
        {"the next new line takes SEQ 4 (highest plus 1), not 3 still in use",
         Add,
         {"F113306", "000005/PPH23", 100000, 2000},
         100000,
         2000,
         "000003/PPH23:2:F|000004/PPH23:3:TF|000005/PPH23:4:TF",
         "000002/PPH23:1:F",
         "600000;12000;500000;100000"},
        {"a re-save of a number with a line keeps its SEQ",
         Edit,
         {"F113307", "000003/PPH23", 250000, 5000},
         50000,
         1000,
         "000004/PPH23:3:TF|000005/PPH23:4:TF|000003/PPH23:2:F",
         "000002/PPH23:1:F",
         "650000;13000;500000;100000"},
        {"an edit that lowers",
         Edit,
         {"F113308", "000002/PPH23", 400000, 80000},
         -100000,
         -20000,
         "000004/PPH23:3:TF|000005/PPH23:4:TF|000003/PPH23:2:F",
         "000002/PPH23:1:F",
         "650000;13000;400000;80000"},
        {"neither add nor edit lowers by the amounts",
         Other,
         {"F113308", "000002/PPH23", 1000, 20},
         1000,
         20,
         "000004/PPH23:3:TF|000005/PPH23:4:TF|000003/PPH23:2:F",
         "000002/PPH23:1:F",
         "650000;13000;399000;79980"},
        {"the last PPh 26 slip deleted: totals 0, not empty",
         Delete,
         {"F113308", "000002/PPH23", 0, 0},
         0,
         0,
         "000004/PPH23:3:TF|000005/PPH23:4:TF|000003/PPH23:2:F",
         "",
         "650000;13000;0;0"},
    };
    // The steps share one stored list and each builds on the one before, so their order is part of
    // the expectation. After the first deletion SEQ 2 and 3 remain, and the next new line gets 3 +
    // 1 = 4.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.kind == Delete)
            ASSERT_TRUE(remove(s.slip.form, s.slip.number));
        else
            ASSERT_TRUE(save(s.slip, s.kind == Add, s.kind == Edit, s.grossChange, s.taxChange));
        // The joined text also checks stored order: a re-saved line keeps its SEQ but moves to the
        // end, hence 3, 4, 2 after the edit.
        EXPECT_EQ(shortLines(0).join(u'|'), q(s.ps23));
        EXPECT_EQ(shortLines(1).join(u'|'), q(s.ps26));
        EXPECT_EQ(totals(), q(s.totals));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

// No header is added here, so the test also shows that a line can be written without one. Its
// third item is the SEQ, not the correction, although both are 1 in these lines.
TEST_F(SlipListTest, TheLineTextHoldsTheSlipInTheStoredForms) {
    CD113205 list;
    // The date is stored as day/month/year and the half rupiah with a decimal point, 1500000.5,
    // with no grouping.
    ASSERT_TRUE(list.pCreateD113205Hdr(q("F113306"), 5, 2009, 1, 0, q("000001/PPH23"), q("098765432109000"),
                                       q("JL. SAMPING 2"), q("CV PENERIMA"), QDate(2009, 5, 7), 1500000.5,
                                       30000));
    // The remark follows the form code and not the collection: F113318 in collection 1 leaves it
    // empty where F113308 would give F. A negative tax is stored as it stands.
    ASSERT_TRUE(list.pCreateD113205Hdr(q("F113318"), 5, 2009, 1, 1, q("000002/PPH23"), q(""), q(""), q(""),
                                       QDate(), 0, -5));
    EXPECT_EQ(lines(0, 5, 2009, 1), QStringList{q("000001/PPH23:1:5;2009;1;098765432109000;JL. SAMPING 2;"
                                                  "CV PENERIMA;000001/PPH23;07/05/2009;1500000.5;30000;TF")});
    // Another form code gives no remark; an empty date an empty item.
    EXPECT_EQ(lines(1, 5, 2009, 1), QStringList{q("000002/PPH23:1:5;2009;1;;;;000002/PPH23;;0;-5;")});
}

TEST_F(SlipListTest, EveryLineOfTheNumberIsReplacedUnderTheFirstOnesSeq) {
    // Two lines of the number stand in the target collection, one in the other collection and one
    // under correction 1. A replacement has to take the first two, reuse SEQ 4 rather than 7 or a
    // new 8, and leave the others alone.
    addLine(0, 4, q("000001/PPH23"), q("old"));
    addLine(0, 7, q("000001/PPH23"), q("old twin"));
    addLine(1, 2, q("000001/PPH23"), q("other collection"));
    addLine(0, 9, q("000001/PPH23"), q("other correction"), 5, 2009, 1);
    CD113205 list;
    ASSERT_TRUE(list.pCreateD113205Hdr(q("F113306"), 5, 2009, 0, 0, q("000001/PPH23"), q("1"), q("2"), q("3"),
                                       QDate(2009, 5, 1), 10, 1));
    ASSERT_EQ(lines(0).size(), 1);
    // The SEQ stands twice, in its column and as the third item of the text, and both must be 4.
    EXPECT_TRUE(lines(0).first().startsWith(q("000001/PPH23:4:5;2009;4;"))) << lines(0).first().toStdString();
    EXPECT_EQ(lines(1), QStringList{q("000001/PPH23:2:other collection")});
    EXPECT_EQ(lines(0, 5, 2009, 1), QStringList{q("000001/PPH23:9:other correction")});

    // A line without a SEQ of its own is replaced all the same, and its
    // successor has none either.
    cn.execute(
        q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
          "NOBUKTI, DAT_FORM) VALUES ('D113205', 5, 2009, 0, 0, NULL, '000002/PPH23', 'no seq')"));
    // Collection 0 holds SEQ 4 by now, so treating the missing SEQ as a new line would give 5. The
    // count of 1 shows that the old row went, and the NULL check that no number was made up.
    ASSERT_TRUE(list.pCreateD113205Hdr(q("F113306"), 5, 2009, 0, 0, q("000002/PPH23"), q("1"), q("2"), q("3"),
                                       QDate(2009, 5, 1), 10, 1));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = '000002/PPH23'")), 1);
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = '000002/PPH23' AND SEQ IS NULL")), 1);
    // Cleared so that collection 0 holds only lines of 000001/PPH23, which the emptiness check
    // after the deletions relies on.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = '000002/PPH23'"));

    // Deleting takes every line of the number in the collection named.
    addLine(0, 5, q("000001/PPH23"), q("again"));
    // The form argument does not decide which lines go: "anything" still removes SEQ 4 and 5 of
    // the number. The next call shows that a number without a line is a success, not an error.
    ASSERT_TRUE(list.pDeleteD113205Coll(q("anything"), 5, 2009, 0, q("000001/PPH23"), 0));
    ASSERT_TRUE(list.pDeleteD113205Coll(q("D113205"), 5, 2009, 0, q("none"), 0));
    EXPECT_TRUE(lines(0).isEmpty());
    EXPECT_EQ(lines(1).size(), 1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// A save removes the slip's line and writes it again in one action: the
// write knows then that no line of the number is left, and only then.
TEST_F(SlipListTest, ALineWrittenRightAfterItsNumbersRemovalTakesTheEndOnlyWhileNoneIsLeft) {
    // Writes the same slip data under a chosen number and collection, so that the SEQ list differs
    // only by how the line's place was found.
    const auto write = [](CD113205& list, const char* number, int coll) {
        return list.pCreateD113205Hdr(q("F113306"), 5, 2009, 0, coll, q(number), q("1"), q("2"), q("3"),
                                      QDate(2009, 5, 1), 10, 1);
    };
    struct Case {
        const char* what;
        std::function<void(SlipListTest&)> run;
        const char* seqs;  // of collection 0, in stored order
    };
    const Case cases[] = {
        {"line 1 removed and written again in one action: 2, 3, 4",
         [&](SlipListTest&) {
             // Nothing of number 1 is left in the open action, so the write appends: the highest
             // SEQ is 3 and the line gets 4, not its old 1.
             mv::ActionScope scope;
             CD113205 list;
             ASSERT_TRUE(list.pDeleteD113205Coll(q("D113205"), 5, 2009, 0, q("1"), 0));
             ASSERT_TRUE(write(list, "1", 0));
             ASSERT_TRUE(scope.commit());
         },
         "2,3,4"},
        {"line 1 removed, line 2 written in the same action keeps 2",
         [&](SlipListTest&) {
             mv::ActionScope scope;
             CD113205 list;
             ASSERT_TRUE(list.pDeleteD113205Coll(q("D113205"), 5, 2009, 0, q("1"), 0));
             ASSERT_TRUE(write(list, "2", 0));
             ASSERT_TRUE(scope.commit());
         },
         "3,2"},
        {"line 1 removed in collection 1, written in 0 keeps 1",
         [&](SlipListTest&) {
             // Number 1 has no line in collection 1, so this deletion removes nothing. Were the
             // collection left out of what is remembered, the write would append and give 1,2,3,4.
             mv::ActionScope scope;
             CD113205 list;
             ASSERT_TRUE(list.pDeleteD113205Coll(q("D113205"), 5, 2009, 0, q("1"), 1));
             ASSERT_TRUE(write(list, "1", 0));
             ASSERT_TRUE(scope.commit());
         },
         "2,3,1"},
        {"line 1 removed in an earlier action and written since by another list: its line is replaced",
         [&](SlipListTest&) {
             // No scope spans these calls, so the removal belongs to an action already over. The
             // other object stores number 1 as SEQ 4, and the last write must find that line;
             // relying on its own earlier removal would add a second one as SEQ 5.
             CD113205 list;
             ASSERT_TRUE(list.pDeleteD113205Coll(q("D113205"), 5, 2009, 0, q("1"), 0));
             CD113205 other;
             ASSERT_TRUE(write(other, "1", 0));
             ASSERT_TRUE(write(list, "1", 0));
         },
         "2,3,4"},
        {"line 1 removed under a savepoint rolled back: line 1 is back and keeps 1",
         [&](SlipListTest&) {
             mv::ActionScope scope;
             CD113205 list;
             {
                 mv::ActionScope undone;
                 ASSERT_TRUE(list.pDeleteD113205Coll(q("D113205"), 5, 2009, 0, q("1"), 0));
                 undone.rollback();
             }
             ASSERT_TRUE(write(list, "1", 0));
             ASSERT_TRUE(scope.commit());
         },
         "2,3,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        // Every case starts from numbers 1 to 3 with equal SEQs, so the final SEQ list shows both
        // the place and the origin of each line.
        for (int seq = 1; seq <= 3; ++seq) addLine(0, seq, QString::number(seq), q("line"));
        c.run(*this);
        QStringList seqs;
        for (const QString& l : lines(0)) seqs << l.section(u':', 1, 1);
        EXPECT_EQ(seqs.join(u','), QString::fromLatin1(c.seqs));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipListTest, RecomputingLeavesOutNegativeAndEmptyAmountsEachOnItsOwn) {
    addHeader();
    addLine(0, 1, q("1"), q("5;2009;1;;;;1;01/05/2009;100;10;TF"));
    addLine(0, 2, q("2"), q("5;2009;2;;;;2;01/05/2009;-30;5;TF"));
    addLine(0, 3, q("3"), q("5;2009;3;;;;3;01/05/2009;;;TF"));
    addLine(0, 4, q("4"), q("5;2009;4;;;;4;01/05/2009;0.5;-1;TF"));
    addLine(1, 1, q("5"), q("5;2009;1;;;;5;01/05/2009;900;;F"));
    addLine(0, 5, q("6"), q("5;2009;1;;;;6;01/05/2009;40;4;TF"), 5, 2009, 1);  // another correction
    CD113205 list;
    ASSERT_TRUE(list.pGetD113205(kNpwp, 5, 2009, 0));
    // Four lines, not five: the one under correction 1 is not loaded. The lower-case field name on
    // the next line shows that fields are found whatever the case.
    EXPECT_EQ(list.rs2326FormColl1().recordCount(), 4);
    EXPECT_EQ(list.rs2326FormColl1().value(q("nobukti")).toString(), q("1"));
    EXPECT_EQ(list.rs2326FormColl2().value(q("KETERANGAN")).toString(), q("F"));
    EXPECT_EQ(list.aNPWP().toString(), kNpwp);
    ASSERT_TRUE(list.pPPhPs23(0));
    ASSERT_TRUE(list.pPPhPs26(0));
    ASSERT_TRUE(list.pUpdate());
    EXPECT_EQ(totals(), q("100.5;15;900;0"));

    // A line that cannot be read reaches the caller.
    addLine(1, 2, q("7"), q("5;2009;2;;;;7;01/05/2009;abc;1;F"));
    // The header is still there, so the failure comes from the gross "abc". It arrives as a false
    // return with a message and is not counted as zero.
    EXPECT_FALSE(list.pGetD113205(kNpwp, 5, 2009, 0));
    EXPECT_EQ(messages->texts().value(0), q("Type mismatch"));
}

// A slip's deletion takes what its line held out of the totals instead of
// summing the lines left: the totals must be the very doubles that sum
// gives, whatever the lines hold.
TEST_F(SlipListTest, TakingOutALineGivesTheTotalsTheLinesLeftSumTo) {
    // Plain subtraction would fail the second case: 0.1 + 0.2 + 1000000 rounds to the coarser
    // steps of doubles that size, and taking 1000000 off again leaves about 0.30000000005 instead
    // of the sum of 0.1 and 0.2.
    struct Case {
        const char* what;
        bool totalled;                     // the header holds the lines' totals
        std::vector<const char*> amounts;  // "gross;tax" of the Pasal 23 lines
        // Counts from 0, while the slip numbers count from 1: taken 1 is the line with NOBUKTI 2.
        size_t taken;
        const char* totals;  // TOTA6;TOTA7;TOTB6;TOTB7 after it
    } cases[] = {
        {"whole amounts", true, {"1000000;20000", "500000;10000", "250000;5000"}, 1, "1250000;25000;0;0"},
        {"a tenth and a fifth summed before the whole amount taken out",
         true,
         {"0.1;0.1", "0.2;0.2", "1000000;20000"},
         2,
         "0.3;0.3;0;0"},
        {"a negative and an empty amount counted nothing", true, {"100;10", "-30;", "40;4"}, 1, "140;14;0;0"},
        {"a header never totalled", false, {"100;10", "40;4"}, 0, "40;4;0;0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        if (c.totalled)
            addHeader();
        else
            addDocument(q("D113205"), q("08"), q("012345678901000;N;A;5;2009;0;;;0;0"));
        QString takenText;
        for (size_t i = 0; i < c.amounts.size(); ++i) {
            const QString number = QString::number(i + 1);
            // The amounts fill two items at once because they carry their own ';'. For the first
            // line of the first case this gives "5;2009;1;;;;1;01/05/2009;1000000;20000;TF".
            const QString text = q("5;2009;%1;;;;%1;01/05/2009;%2;TF").arg(i + 1).arg(q(c.amounts[i]));
            addLine(0, int(i + 1), number, text);
            if (i == c.taken) takenText = text;
        }
        if (c.totalled) {
            CD113205 all;
            // The starting totals come from sumStored and not from literals, so the header holds
            // just what the class itself would have stored for these lines.
            ASSERT_TRUE(all.pGetInduk(kNpwp, 5, 2009, 0) && all.sumStored(0) && all.pUpdate());
        }
        // The row goes by plain SQL, which leaves the header's totals as they were. takeOut then
        // gets the saved text, since the row can no longer be read.
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = ?"), {QString::number(c.taken + 1)});

        CD113205 list;
        ASSERT_TRUE(list.pGetInduk(kNpwp, 5, 2009, 0));
        ASSERT_TRUE(list.takeOut(0, {{0, takenText}}));
        // The reference: a second object sums the lines left and is never stored. EXPECT_EQ
        // compares the doubles exactly, which the stored text with its rounded "0.3" could not do.
        CD113205 left;
        ASSERT_TRUE(left.pGetInduk(kNpwp, 5, 2009, 0) && left.sumStored(0));
        for (const char* total : {"TOTA6", "TOTA7"})
            EXPECT_EQ(list.rs2326Form().value(q(total)).toDouble(),
                      left.rs2326Form().value(q(total)).toDouble())
                << total;
        ASSERT_TRUE(list.pUpdate());
        const QString moved = totals();
        EXPECT_EQ(moved, q(c.totals));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

TEST_F(SlipListTest, WithoutAHeaderEveryStepFailsSayingSo) {
    CD113205 list;
    EXPECT_FALSE(list.pGetD113205(kNpwp, 5, 2009, 0));
    // True here means that the query ran, not that a header was found. The steps after it must
    // therefore check for a header themselves.
    ASSERT_TRUE(list.pGetInduk(kNpwp, 5, 2009, 0));  // the load runs and finds nothing
    list.pAssignStatus(true, false, false);
    EXPECT_FALSE(list.pHitDaftar23(1, 1));
    EXPECT_FALSE(list.pPPhPs26(1));
    EXPECT_FALSE(list.pUpdate());
    // One message each from pGetD113205, pHitDaftar23, pPPhPs26 and pUpdate; pGetInduk and
    // pAssignStatus add none.
    EXPECT_EQ(messages->texts(), QStringList(4, kNotFound));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK")), 0);
}

TEST_F(SlipListTest, AHeaderThatWasNeverTotalledIsNotMovedAsIfZero) {
    // TOTA6 is left empty while the other three totals are 0. Adding 500 to an empty total would
    // hide the lines it never counted, so the Pasal 23 move is refused; the Pasal 26 totals are
    // real zeros and can be moved.
    addDocument(q("D113205"), q("08"), q("012345678901000;N;A;5;2009;0;;0;0;0"));
    CD113205 list;
    ASSERT_TRUE(list.pGetInduk(kNpwp, 5, 2009, 0));
    list.pAssignStatus(true, false, false);
    EXPECT_FALSE(list.pHitDaftar23(500, 10));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(list.pHitDaftar26(500, 10));
}

TEST_F(SlipListTest, ALineTheStoredTextCannotHoldIsRefusedWhole) {
    addHeader();
    // This line has the number that the refused saves use. Were the old line removed before the
    // new text is checked, the snapshot would show it missing.
    addLine(0, 1, q("000001/PPH23"), q("kept"));
    const QStringList before = snapshot();
    struct Case {
        const char* what;
        QString name, address;
        int collNo;
    } cases[] = {
        {"a name longer than its 50 characters", QString(51, u'N'), q("A"), 0},
        {"a ';' in the address", q("N"), q("JL. A; NO. 1"), 0},
        {"a line break in the name", q("N\nM"), q("A"), 0},
        {"a collection the list does not have", q("N"), q("A"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        mv::ActionScope scope;
        CD113205 list;
        EXPECT_FALSE(list.pCreateD113205Hdr(q("F113306"), 5, 2009, 0, c.collNo, q("000001/PPH23"),
                                            q("098765432109000"), c.address, c.name, QDate(2009, 5, 1), 1,
                                            1));
        // The failed write also bars the commit, so a caller that ignored the false return could
        // still not store half a save.
        EXPECT_FALSE(scope.commit());
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(snapshot(), before);
    }
}

// ---------------------------------------------------------------------------
// Faults and a second program

TEST_F(SlipListTest, EveryFailedStatementOfASaveOrDeleteLeavesTheListAsItWas) {
    addHeader();
    ASSERT_TRUE(save({"F113306", "000001/PPH23", 1000000, 20000}, true, false, 1000000, 20000));
    ASSERT_TRUE(save({"F113308", "000002/PPH23", 500000, 100000}, true, false, 500000, 100000));
    // The paths run in turn on what the one before left: 1000000 + 300000, then + 200000, then the
    // Pasal 26 totals to 0, then - 1200000, which ends at 300000 with a tax of 6000.
    struct Path {
        const char* what;
        std::function<bool()> action;
    } paths[] = {
        {"a new slip",
         [&] {
             return save({"F113306", "000003/PPH23", 300000, 6000}, true, false, 300000, 6000);
         }},
        {"an edit",
         [&] {
             return save({"F113306", "000001/PPH23", 1200000, 24000}, false, true, 200000, 4000);
         }},
        {"a PPh 26 delete", [&] { return remove("F113308", "000002/PPH23"); }},
        {"a PPh 23 delete", [&] { return remove("F113306", "000001/PPH23"); }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        messages->clear();
        // Fails the statements of the action one after another, comparing snapshots, and lets it
        // pass at the end, as the final totals show. The lower bound on the count guards against a
        // sweep that met hardly any statement.
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); }, p.action);
        EXPECT_GT(swept, 4);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
    }
    // What all four left: the new slip's line alone, after the edited slip went.
    EXPECT_EQ(totals(), q("300000;6000;0;0"));
}

TEST_F(SlipListTest, AHeaderStoredMeanwhileByAnotherIsNotOverwritten) {
    addHeader();
    // Loaded before the other save, so it holds a header with zero totals and no lines.
    // Recomputing from that and storing it would wipe out the 1000000 and 20000 saved meanwhile.
    CD113205 window;
    ASSERT_TRUE(window.pGetD113205(kNpwp, 5, 2009, 0));
    // Another program saves a slip of the period meanwhile.
    ASSERT_TRUE(save({"F113306", "000001/PPH23", 1000000, 20000}, true, false, 1000000, 20000));
    const QStringList before = snapshot();
    ASSERT_TRUE(window.pPPhPs23(1));
    {
        mv::ActionScope scope;
        EXPECT_FALSE(window.pUpdate());
        EXPECT_FALSE(scope.commit());
    }
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(snapshot(), before);

    // A header deleted meanwhile is refused too.
    messages->clear();
    CD113205 late;
    ASSERT_TRUE(late.pGetInduk(kNpwp, 5, 2009, 0));
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205'"));
    late.pAssignStatus(true, false, false);
    // The move succeeds because it works on the loaded header only. The missing row is noticed at
    // pUpdate, which must refuse and not insert it anew.
    ASSERT_TRUE(late.pHitDaftar23(1, 1));
    EXPECT_FALSE(late.pUpdate());
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK")), 0);

    // Its own saves, one after another, always pass.
    messages->clear();
    addHeader();
    CD113205 own;
    ASSERT_TRUE(own.pGetInduk(kNpwp, 5, 2009, 0));
    own.pAssignStatus(true, false, false);
    // The second round fails if pUpdate does not bring the object's idea of the stored header up
    // to date. It also adds to the totals of the first: 10 + 10 and 1 + 1.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(own.pHitDaftar26(10, 1));
        EXPECT_TRUE(own.pUpdate());
    }
    EXPECT_EQ(totals(), q("0;0;20;2"));
    EXPECT_TRUE(messages->shown().isEmpty());
}

}  // namespace

namespace {

// Goes through the registry by form key, as code that knows only the form code would, and asks the
// created object for its code in return.
TEST_F(SlipListTest, TheListClassIsRegisteredUnderItsForm) {
    const auto list = ListClasses::instance().create(CodeSets::formKey(q("D113205")));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->formCode(), q("D113205"));
}

}  // namespace
