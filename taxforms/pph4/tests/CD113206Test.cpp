/*
 * Exercises the D113206 list, whose header holds gross and tax totals for collections A and B and
 * whose lines are stored apart from it, one for each slip number in a collection. A save writes
 * the line, loads the header, applies a change to the totals and stores them; a deletion removes
 * the line first and then sums what is left. The tests compare these two ways of reaching the
 * totals, and check line numbering, refused input and rollback. Both helpers run their steps in
 * one ActionScope, so line and totals are stored together or not at all.
 */
#include "CD113206.h"
#include "ListFixture4_2.h"
#include "mv/ActionScope.h"

using namespace fixture4_2;

namespace {

class SlipList4_2Test : public Period4_2Test {
  protected:
    // A slip's save as the slip classes carry it (calling order 1), in one
    // action.
    bool save(int coll, const char* number, double gross, double tax, bool add = true, bool edit = false,
              double grossChange = 0, double taxChange = 0) {
        // A new slip changes the totals by its whole amounts. An edit passes only the difference:
        // from 800 to 900 gross, the caller gives 100.
        if (add && !edit) grossChange = gross, taxChange = tax;
        mv::ActionScope scope;
        CD113206 list;
        // The && chain stops at the first step that fails. The comma expressions set the add, edit
        // and delete flags just before the header is loaded, since the update after it reads them
        // to choose whether to add or subtract.
        const bool done =
            list.pCreateD113206Hdr(3, 2009, 0, coll, q(number), q("098765432109000"), q("JL. SAMPING 2"),
                                   q("CV PENERIMA"), QDate(2009, 3, 15), gross, tax) &&
            (list.pAssignStatus(add, edit, false), list.pGetDaftarInduk(kNpwp, 3, 2009, 0)) &&
            (coll == 0 ? list.pUpdDaftarPPhTdkFinal(grossChange, taxChange)
                       : list.pUpdDaftarPPhFinal(grossChange, taxChange)) &&
            list.pUpdate();
        // commit() stands first so that it runs even when a step failed. After a failed step it
        // answers false, as APeriodWithoutItsHeaderStoresNothing expects.
        return scope.commit() && done;
    }
    // A slip's deletion (calling order 2).
    bool remove(int coll, const char* number) {
        mv::ActionScope scope;
        CD113206 list;
        // The line must be gone before pGetD113206() loads the collections, or the recomputed
        // totals would still include it. Only the totals of the slip's own collection are computed
        // again.
        const bool done = list.pDeleteD113206Coll(q("X"), 3, 2009, 0, q(number), coll) &&
                          list.pGetD113206(kNpwp, 3, 2009, 0) &&
                          (coll == 0 ? list.pJmlPPhTdFinal(1) : list.pJmlPPhFinal(1)) && list.pUpdate();
        return scope.commit() && done;
    }
};

TEST_F(SlipList4_2Test, ALotterySlipSavedAndDeleted) {
    createReturn(3, 2009);
    createReturn(10, 2008);
    ASSERT_TRUE(save(0, "000001/PPH4", 800, 200));
    // The four totals are A gross, A tax, B gross and B tax. A slip in collection 0 moves the
    // first two only.
    EXPECT_EQ(totals(q("D113206"), 6), q("800;200;0;0"));
    EXPECT_EQ(lines(q("D113206")),
              QStringList{q("000001/PPH4:1:3;2009;1;098765432109000;JL. SAMPING 2;CV PENERIMA;000001/PPH4;"
                            "15/03/2009;800;200")});
    ASSERT_TRUE(remove(0, "000001/PPH4"));
    EXPECT_EQ(totals(q("D113206"), 6), q("0;0;0;0"));
    EXPECT_TRUE(lines(q("D113206")).isEmpty());
    // The return of another period keeps its zeros, so neither the save nor the deletion reached
    // beyond 3/2009.
    EXPECT_EQ(totals(q("D113206"), 6, 10, 2008), q("0;0;0;0"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

// SEQ is no key: a new line takes the collection's highest SEQ + 1 (a gap
// left by a deletion never repeats a number in use), a line rewritten
// under its number keeps its SEQ.
TEST_F(SlipList4_2Test, LineNumbers) {
    struct Case {
        const char* what;
        std::function<void(SlipList4_2Test&)> run;
        const char* seqs;
    } cases[] = {
        {"a removed middle line: the next new line takes 4, not 3 in use",
         [](SlipList4_2Test& t) {
             CD113206 list;
             ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("2"), 0));
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("4"), {}, {}, {}, {}, 1, 1));
             Q_UNUSED(t);
         },
         "1,3,4"},
        {"line 1 written again without removal keeps 1",
         [](SlipList4_2Test&) {
             CD113206 list;
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, {}, 5, 5));
         },
         "2,3,1"},
        {"line 1 written again after its removal: 2, 3, 4",
         [](SlipList4_2Test&) {
             CD113206 list;
             ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("1"), 0));
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, {}, 5, 5));
         },
         "2,3,4"},
        // A save removes the slip's line and writes it again in one action:
        // the write knows then that no line of the number is left, and only
        // then.
        {"line 1 removed and written again in one action: 2, 3, 4",
         [](SlipList4_2Test&) {
             mv::ActionScope scope;
             CD113206 list;
             ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("1"), 0));
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, {}, 5, 5));
             ASSERT_TRUE(scope.commit());
         },
         "2,3,4"},
        {"line 1 removed, line 2 written in the same action keeps 2",
         [](SlipList4_2Test&) {
             mv::ActionScope scope;
             CD113206 list;
             ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("1"), 0));
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("2"), {}, {}, {}, {}, 5, 5));
             ASSERT_TRUE(scope.commit());
         },
         "3,2"},
        {"line 1 removed in collection B, written in A keeps 1",
         [](SlipList4_2Test&) {
             mv::ActionScope scope;
             CD113206 list;
             ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("1"), 1));
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, {}, 5, 5));
             ASSERT_TRUE(scope.commit());
         },
         "2,3,1"},
        {"line 1 removed in an earlier action and written since by another list: its line is replaced",
         [](SlipList4_2Test&) {
             CD113206 list;
             ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("1"), 0));
             CD113206 other;
             ASSERT_TRUE(other.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, {}, 5, 5));
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, {}, 6, 6));
         },
         "2,3,4"},
        {"line 1 removed under a savepoint rolled back: line 1 is back and keeps 1",
         [](SlipList4_2Test&) {
             mv::ActionScope scope;
             // The list object outlives the inner scope. What it remembers of the removal has to
             // lapse with the rollback, because the line is stored again.
             CD113206 list;
             {
                 mv::ActionScope undone;
                 ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("1"), 0));
                 undone.rollback();
             }
             ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, {}, 5, 5));
             ASSERT_TRUE(scope.commit());
         },
         "2,3,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the lines makes the cases independent of each other. No header is added:
        // writing and deleting lines works without one, and only the totals need it.
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        for (int seq = 1; seq <= 3; ++seq) {
            CD113206 list;
            ASSERT_TRUE(list.pCreateD113206Hdr(3, 2009, 0, 0, QString::number(seq), {}, {}, {}, {}, 1, 1));
        }
        ASSERT_EQ(seqs(q("D113206")), q("1,2,3"));
        c.run(*this);
        EXPECT_EQ(seqs(q("D113206")), q(c.seqs));
    }
}

// A negative amount (a bond sold at a loss) counts, as the return counts it.
TEST_F(SlipList4_2Test, RecomputeCountsNegativeAmountsAndLeavesOutEmptyOnesAndTheOtherCollection) {
    addHeader(q("D113206"));
    // A line in collection B gives its totals 700 and 70, which must survive the recomputation of
    // A.
    ASSERT_TRUE(save(1, "B1", 700, 70));
    for (const auto& [number, nop] :
         {std::pair{"1", QVariant(500)}, {"2", QVariant(-200)}, {"3", QVariant()}})
        addLine(q("DS_FORM_LAMPIRAN"), q("D113206"), 1, q(number),
                textOf(q("D113206-CollA"), {{q("MS_PAJAK"), 3}, {q("NOP"), nop}, {q("PPHDIPTG"), 5}}));
    CD113206 list;
    ASSERT_TRUE(list.pGetD113206(kNpwp, 3, 2009, 0));
    EXPECT_EQ(list.rs4_2FormColl1().recordCount(), 3);
    EXPECT_EQ(list.rs4_2FormColl2().recordCount(), 1);
    ASSERT_TRUE(list.pJmlPPhTdFinal(7));
    ASSERT_TRUE(list.pUpdate());
    // Gross is 500 - 200 = 300, with the empty amount adding nothing. Tax is 3 x 5 = 15, so a line
    // without a gross amount still counts with its tax.
    EXPECT_EQ(totals(q("D113206"), 6), q("300;15;700;70"));
    // An empty collection gives 0 in its own two totals only.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE COLLNO = 1"));
    // A fresh object loads the header again after B's lines are gone. pJmlPPhFinal() sets B to 0
    // and leaves the 300 and 15 of A as stored.
    CD113206 again;
    ASSERT_TRUE(again.pGetD113206(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(again.pJmlPPhFinal(1));
    ASSERT_TRUE(again.pUpdate());
    EXPECT_EQ(totals(q("D113206"), 6), q("300;15;0;0"));
}

TEST_F(SlipList4_2Test, TheDeletionsReSumFromTheStoredAmountsGivesTheSameTotals) {
    addHeader(q("D113206"));
    ASSERT_TRUE(save(1, "B1", 700, 70));
    for (const auto& [number, nop] :
         {std::pair{"1", QVariant(500.25)}, {"2", QVariant(-200)}, {"3", QVariant()}, {"4", QVariant(1e12)}})
        addLine(q("DS_FORM_LAMPIRAN"), q("D113206"), 1, q(number),
                textOf(q("D113206-CollA"), {{q("MS_PAJAK"), 3}, {q("NOP"), nop}, {q("PPHDIPTG"), 5}}));
    // The loaded route sums the lines pGetD113206() has read into recordsets. The other route
    // loads the header alone and lets resumTotals() sum one collection at a time from the table.
    // Both must end in the same four values.
    CD113206 loaded;
    ASSERT_TRUE(loaded.pGetD113206(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(loaded.pHitPjk(1));
    CD113206 stored;
    ASSERT_TRUE(stored.pGetDaftarInduk(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(stored.resumTotals(0));
    ASSERT_TRUE(stored.resumTotals(1));
    for (const char* total : {"A6", "A7", "B6", "B7"})
        EXPECT_EQ(stored.rs4_2Form().value(q(total)), loaded.rs4_2Form().value(q(total))) << total;
    // The sum is 1000000000300.25. All amounts are multiples of a quarter and well within a
    // double's precision, so the order of adding cannot change it and an exact comparison holds.
    EXPECT_EQ(stored.rs4_2Form().value(q("A6")).toDouble(), 1e12 + 500.25 - 200);

    // An amount item that is no number refuses the re-sum.
    cn.execute(
        q("UPDATE DS_FORM_LAMPIRAN SET DAT_FORM = REPLACE(DAT_FORM, '500.25', '5x') WHERE NOBUKTI = '1'"));
    // The header still loads, because only the line of slip 1 was altered. The refusal comes from
    // resumTotals(), which must not count "5x" as 0 or 5.
    CD113206 bad;
    ASSERT_TRUE(bad.pGetDaftarInduk(kNpwp, 3, 2009, 0));
    EXPECT_FALSE(bad.resumTotals(0));
    EXPECT_FALSE(messages->shown().isEmpty());
}

// A slip's deletion takes what its lines held out of the totals instead of
// summing the lines left again: the totals must be the very doubles the
// re-sum gives, whatever the lines hold.
TEST_F(SlipList4_2Test, TakingOutTheLinesADeletionRemovesGivesTheReSumsTotals) {
    // taken is the zero-based index of the line to remove, and slip numbers start at 1, so index 2
    // removes slip "3". The third case is the hard one: 0.1 + 0.2 + 1000000 rounds, and plain
    // subtraction of 1000000 leaves about 0.30000000005 instead of 0.30000000000000004.
    struct Case {
        const char* what;
        std::vector<QVariant> gross;  // of collection A's lines
        size_t taken;
    } cases[] = {
        {"whole amounts", {700, 300, 1e12}, 1},
        {"a bond sold at a loss taken out", {700, -200, 300}, 1},
        {"a tenth and a fifth summed before the whole amount taken out", {0.1, 0.2, 1000000}, 2},
        {"an empty amount", {700, QVariant(), 300}, 1},
        {"the last line", {700}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        addHeader(q("D113206"));
        for (size_t i = 0; i < c.gross.size(); ++i)
            addLine(
                q("DS_FORM_LAMPIRAN"), q("D113206"), int(i + 1), QString::number(i + 1),
                textOf(q("D113206-CollA"), {{q("MS_PAJAK"), 3}, {q("NOP"), c.gross[i]}, {q("PPHDIPTG"), 5}}));
        // The stored totals must first match the lines, as taking a line out starts from them and
        // not from zero.
        CD113206 all;
        ASSERT_TRUE(all.pGetDaftarInduk(kNpwp, 3, 2009, 0) && all.resumTotals(0) && all.pUpdate());

        CD113206 moved, left;
        QList<store::TakenLine> taken;
        // removeTaking() deletes the line and hands back what it held, which takeOut() needs
        // because the table no longer has it.
        ASSERT_TRUE(moved.removeTaking(3, 2009, 0, QString::number(c.taken + 1), 0, taken));
        ASSERT_EQ(taken.size(), 1);
        // The removed line belongs to collection 0, so the call for collection 1 has to leave B's
        // totals as they were. The header is not stored afterwards, so the comparison object below
        // loads the same old totals.
        ASSERT_TRUE(moved.pGetDaftarInduk(kNpwp, 3, 2009, 0) && moved.takeOut(0, taken) &&
                    moved.takeOut(1, taken));
        ASSERT_TRUE(left.pGetDaftarInduk(kNpwp, 3, 2009, 0) && left.resumTotals(0) && left.resumTotals(1));
        // EXPECT_EQ on doubles allows no tolerance, so a difference in the last bit fails the
        // test.
        for (const char* total : {"A6", "A7", "B6", "B7"})
            EXPECT_EQ(moved.rs4_2Form().value(q(total)).toDouble(),
                      left.rs4_2Form().value(q(total)).toDouble())
                << total;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

TEST_F(SlipList4_2Test, ARentSlipMovedToMode3GetsALineInBAndKeepsItsALineUntilRemoved) {
    addHeader(q("D113206"));
    ASSERT_TRUE(save(0, "R1", 1000, 100));
    // A line's key includes its collection, so saving R1 in B does not replace the one in A. A
    // change to mode 3 therefore needs its own deletion from A.
    ASSERT_TRUE(save(1, "R1", 1000, 100));
    EXPECT_EQ(lines(q("D113206"), 0).size(), 1);
    EXPECT_EQ(lines(q("D113206"), 1).size(), 1);
    CD113206 list;
    ASSERT_TRUE(list.pDeleteD113206Coll(q("D113206"), 3, 2009, 0, q("R1"), 0));
    EXPECT_TRUE(lines(q("D113206"), 0).isEmpty());
    EXPECT_EQ(lines(q("D113206"), 1).size(), 1);
}

TEST_F(SlipList4_2Test, TheFlagsOfADeltaUpdate) {
    struct Case {
        bool add, edit, del;
        const char* totals;
    } cases[] = {
        {false, true, true, "1100;110;0;0"},  // add or edit wins
        {true, false, false, "1100;110;0;0"},
        {false, false, true, "900;90;0;0"},
        {false, false, false, "1000;100;0;0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totals);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        addHeader(q("D113206"));
        // A separate object stores 1000 and 100 first, so that the change of 100 and 10 starts
        // from known totals: 1100 and 110 when added, 900 and 90 when taken out, and unchanged
        // when no flag is set.
        CD113206 setUp;
        ASSERT_TRUE(setUp.pGetDaftarInduk(kNpwp, 3, 2009, 0));
        setUp.rs4_2Form().setValue(q("A6"), 1000);
        setUp.rs4_2Form().setValue(q("A7"), 100);
        ASSERT_TRUE(setUp.pUpdate());
        CD113206 list;
        list.pAssignStatus(c.add, c.edit, c.del);
        ASSERT_TRUE(list.pGetDaftarInduk(kNpwp, 3, 2009, 0));
        ASSERT_TRUE(list.pUpdDaftarPPhTdkFinal(100, 10));
        ASSERT_TRUE(list.pUpdate());
        EXPECT_EQ(totals(q("D113206"), 6), q(c.totals));
    }
}

TEST_F(SlipList4_2Test, TheSavedModeOfASlip) {
    // Fixture schemas of the slips: only the positions read matter.
    QStringList items;
    // The items are called I0 to I18, giving 19 positions. OPTWP takes the last of them, I18, and
    // KD_PEMOTONG takes I7.
    for (int i = 0; i < 19; ++i) items << QStringLiteral("NEW adVarChar(20) AS I%1").arg(i);
    QString interest = items.join(q(", "));
    interest.replace(q("AS I18"), q("AS OPTWP"));
    QString rent = items.join(q(", "));
    rent.replace(q("AS I7,"), q("AS KD_PEMOTONG,"));
    cn.execute(q("INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('TestF113310', ?), ('TestF113312', ?)"),
               {q("Shape Append ") + interest, q("Shape Append ") + rent});
    addDocument(q("F113310"), q("03"), q("000001/PPH4"), textOf(q("TestF113310"), {{q("OPTWP"), 2}}));
    addDocument(q("F113312"), q("05"), q("000002/PPH4"), textOf(q("TestF113312"), {{q("KD_PEMOTONG"), 3}}));
    // This slip's text holds mode 3 as well, yet 0 is expected below. The form code decides
    // whether a mode is read, not the content of the text.
    addDocument(q("F113309"), q("02"), q("000003/PPH4"), textOf(q("TestF113312"), {{q("KD_PEMOTONG"), 3}}));
    struct Case {
        const char* form;
        const char* number;
        int month;
        int expected;
    } cases[] = {
        {"F113310", "000001/PPH4", 3, 2}, {"F113312", "000002/PPH4", 3, 3},
        {"F113309", "000003/PPH4", 3, 0}, {"F113312", "000002/PPH4", 4, 0},  // not found
        {"F113310", "000002/PPH4", 3, 0},                                    // another form's number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        CD113206 list;
        EXPECT_EQ(list.pGetOptWP(kNpwp, q(c.number), c.month, q(c.form), 2009, 0),
                  std::optional<int>(c.expected));
    }
    EXPECT_TRUE(messages->texts().isEmpty());
    // A failed query answers nothing, never 0.
    CD113206 list;
    // An empty optional keeps a failed query apart from 0, the answer for a slip without a mode or
    // one not found.
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    EXPECT_EQ(list.pGetOptWP(kNpwp, q("000002/PPH4"), 3, q("F113312"), 2009, 0), std::nullopt);
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(SlipList4_2Test, APeriodWithoutItsHeaderStoresNothing) {
    const QStringList before = snapshot();
    {
        mv::ActionScope scope;
        CD113206 list;
        list.pAssignStatus(true, false, false);
        // Loading a missing header is no failure here. The refusal comes with the change of the
        // totals, while pGetD113206() below answers false straight away.
        EXPECT_TRUE(list.pGetDaftarInduk(kNpwp, 3, 2009, 0));
        EXPECT_FALSE(list.pUpdDaftarPPhTdkFinal(100, 10));
        EXPECT_FALSE(list.pUpdate());
        EXPECT_FALSE(scope.commit());
    }
    // Three calls fail, yet the message is shown once.
    EXPECT_EQ(messages->texts(),
              QStringList{q("Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2) 3/2009 Pembetulan Ke-0 "
                            "Tidak Ditemukan")});
    EXPECT_EQ(snapshot(), before);
    CD113206 list;
    EXPECT_FALSE(list.pGetD113206(kNpwp, 3, 2009, 0));
}

// Line texts go through the one joiner: a ";" or a line break in a name is
// refused, never written misaligned; numbers are plain, dates DD/MM/YYYY.
TEST_F(SlipList4_2Test, ALineTextThatCannotBeStoredIsRefused) {
    addHeader(q("D113206"));
    const QStringList before = snapshot();
    // Items are separated by ";", so such a name would shift every item after it when the text is
    // read back.
    for (const char* name : {"CV A;B", "CV A\nB"}) {
        CD113206 list;
        EXPECT_FALSE(list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, q(name), {}, 1, 1)) << name;
    }
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(snapshot(), before);
    CD113206 list;
    // The three values left empty become empty items, so the number, date and amounts after them
    // keep their positions.
    ASSERT_TRUE(
        list.pCreateD113206Hdr(3, 2009, 0, 0, q("1"), {}, {}, {}, QDate(2009, 3, 1), 1234567.5, 0.25));
    EXPECT_EQ(lines(q("D113206")), QStringList{q("1:1:3;2009;1;;;;1;01/03/2009;1234567.5;0.25")});
}

TEST_F(SlipList4_2Test, AFailedLineWriteWithItsDeltaUpdateLeavesNothing) {
    addHeader(q("D113206"));
    ASSERT_TRUE(save(0, "000001/PPH4", 800, 200));
    // The edit raises gross and tax by 100 each. The action is handed over as a callable so that
    // it can be repeated with a fault at one point after another, with the snapshot showing what a
    // failed run left behind.
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); },
        [&] { return save(0, "000001/PPH4", 900, 300, false, true, 100, 100); });
    EXPECT_GT(faults, 4);
    // 800 + 100 and 200 + 100: the change counts once. Had a failed run stored its change too, the
    // totals would be higher.
    EXPECT_EQ(totals(q("D113206"), 6), q("900;300;0;0"));
}

}  // namespace
