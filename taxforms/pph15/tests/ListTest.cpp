/*
 * Checks how CD113209 keeps a month's list of slips: lines in DS_FORM_LAMPIRAN, grouped into
 * chapters by COLLNO, and a header in DS_FORM_INDUK with the chapters' totals. The tests write
 * lines with write() or addLine(), load the header, total it, store it with pUpdateInduk() and
 * compare what the database then holds. Totals are reached in three ways, by summing loaded lines,
 * by recounting stored ones and by moving the stored totals by single lines, and must come out as
 * the same doubles. A header has to be loaded before it can be totalled or stored. Other tests
 * check that a failed call reports a message and leaves the stored data as it was.
 */
#include "CD113209.h"
#include "DocumentStore.h"
#include "Fixture15.h"

using namespace fixture15;

namespace {

class List15 : public Family15Fixture {
  protected:
    // The fatal assertion makes GoogleTest skip the test body when the fixture could not be built.
    void SetUp() override { ASSERT_TRUE(setUp()); }
    // The lines of the list, "COLLNO/SEQ/NOBUKTI/DAT_FORM" in storing order.
    QStringList lines() {
        QStringList out;
        // There is no filter on month or correction, so the result is the whole list in the
        // database. The rowid order puts the line written last at the end, which the tests using
        // lines().last() rely on.
        mv::Cursor c =
            cn.cursor(q("SELECT COLLNO, SEQ, NOBUKTI, DAT_FORM, KD_PEMBETULAN_KE FROM DS_FORM_LAMPIRAN "
                        "WHERE KD_FORM = 'D113209' ORDER BY rowid"));
        // The correction number follows as a fifth part. A NOBUKTI such as 000001/PPH15 holds a
        // slash itself, so splitting an entry at slashes is dependable only for COLLNO and SEQ.
        while (c.next())
            out << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(c.value(0).toString(), c.value(1).toString(), c.value(2).toString(),
                            c.value(3).toString(), c.value(4).toString());
        return out;
    }
    // Writes one line of month 3/2009. An empty old falls back to number, so old matters only when
    // a slip changes its number; flag 1 replaces the line stored under old, flag 0 just adds one.
    bool write(CD113209& list, int coll, const QString& number, int flag = 0, const QString& old = {},
               int corr = 0, const char* gross = "1000000", const char* tax = "12000") {
        // The text goes in as two pieces because the call works out the SEQ and puts it between
        // them: "3;2009" and "987654324012000;..." are stored as "3;2009;1;987654324012000;..."
        // for a first line.
        return list.pCreateD113209Br(
            kNpwp, 3, 2009, corr, coll, old.isEmpty() ? number : old, q("3;2009"),
            q("987654324012000;PT KAPAL;") + number + u';' + q(gross) + u';' + q(tax), flag, number);
    }
};

}  // namespace

TEST_F(List15, ASlipsLineIsNumberedAfterEveryLineOfTheMonth) {
    CD113209 list;
    ASSERT_TRUE(write(list, 1, q("000001/PPH15")));
    EXPECT_EQ(
        lines(),
        (QStringList{q("1/1/000001/PPH15/3;2009;1;987654324012000;PT KAPAL;000001/PPH15;1000000;12000/0")}));

    // SEQ 1, 2 and 5 over two chapters and two corrections.
    clearFamily();
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 1, q("A"), q("3;2009;1;;;A;1;1"), 3, 2009, 0, 0);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 2, q("B"), q("3;2009;2;;;B;1;1"), 3, 2009, 0, 1);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 5, q("C"), q("3;2009;5;;;C;1;1"), 3, 2009, 1, 1);
    // The highest SEQ, 5, belongs to a line of another chapter and another correction, yet it
    // counts: the replacement for A gets 5 + 1 = 6, not a number counted within chapter 0.
    ASSERT_TRUE(write(list, 0, q("A"), 1));
    EXPECT_EQ(lines().last().section(u'/', 0, 1), q("0/6"));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = 'A'")), 1);
    clearFamily();
    // The same three lines are set up afresh, because the write above took SEQ 1 away and added
    // SEQ 6.
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 1, q("A"), q("3;2009;1;;;A;1;1"), 3, 2009, 0, 0);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 2, q("B"), q("3;2009;2;;;B;1;1"), 3, 2009, 0, 1);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 5, q("C"), q("3;2009;5;;;C;1;1"), 3, 2009, 1, 1);
    // Here the replaced line itself holds the highest SEQ. It is gone before the new number is
    // taken, so the highest left is B's 2 and the new line gets 3; numbering first would give 6.
    ASSERT_TRUE(write(list, 1, q("C"), 1, {}, 1));
    EXPECT_EQ(lines().last().section(u'/', 0, 1), q("1/3"));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = 'C'")), 1);

    // FlagdUpd 1 without an old line inserts; 0 beside an existing one adds
    // a second.
    ASSERT_TRUE(write(list, 1, q("D"), 1));
    ASSERT_TRUE(write(list, 1, q("D"), 0));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = 'D'")), 2);
    // A renumbered slip's old line goes.
    ASSERT_TRUE(write(list, 1, q("E"), 1, q("D")));
    // Both lines of D are gone, the duplicate included: the removal goes by number, not by a
    // single row.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = 'D'")), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(List15, TheTotalsSumTheirChapters) {
    CD113209 list;
    ASSERT_TRUE(write(list, 0, q("000001/PPH15"), 0, {}, 0, "800000", "9600"));
    ASSERT_TRUE(write(list, 0, q("000002/PPH15"), 0, {}, 0, "2000000", "52800"));
    ASSERT_TRUE(write(list, 1, q("000003/PPH15"), 0, {}, 0, "1000000", "12000"));
    ASSERT_TRUE(write(list, 1, q("000004/PPH15"), 0, {}, 0, "-100", "-100"));
    ASSERT_TRUE(write(list, 1, q("000005/PPH15"), 0, {}, 1, "5", "5"));  // another correction
    // Only correction 0 is loaded, so the line written under correction 1 is missing from
    // rs15FormColl2, which holds two records instead of three. rs15FormColl1, rs15FormColl2 and
    // rs15FormColl3 are the lines with COLLNO 0, 1 and 2.
    ASSERT_TRUE(list.pGetD113209(kNpwp, 3, 2009, 0));
    EXPECT_EQ(list.rs15FormColl1().recordCount(), 2);
    EXPECT_EQ(list.rs15FormColl2().recordCount(), 2);
    EXPECT_EQ(list.rs15FormColl3().recordCount(), 0);
    // The methods share one signature, so a loop over member pointers can run them all on the same
    // loaded list before its header is stored.
    for (bool (CD113209::*total)() :
         {&CD113209::pHitJmlBruto, &CD113209::pHitJmlBrutoPhkLn, &CD113209::pHitPPhDiptg,
          &CD113209::pHitPPhDiptgPhkLn, &CD113209::pHitJmlBrutoPPh24, &CD113209::pHitJmlPjkLNPPh24,
          &CD113209::pHitPPh24})
        ASSERT_TRUE((list.*total)());
    ASSERT_TRUE(list.pUpdateInduk()) << messages->texts().join(u'|').toStdString();
    // After six identifying fields come I4A, I5A, I4B, I5B, II3, II4 and II5. Chapter 0 gives
    // 800000 + 2000000 = 2800000 and 9600 + 52800 = 62400. Chapter 1 gives 1000000 - 100 = 999900
    // and 12000 - 100 = 11900, so negative amounts lower a total. Chapter 2 has no lines and gives
    // zeros.
    EXPECT_EQ(
        stored(q("DS_FORM_INDUK"), q("D113209")),
        q("012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;3;2009;0;2800000;62400;999900;11900;0;0;0"));
    // A total over no lines is still a Double cell, not an empty one.
    EXPECT_EQ(list.rs15Form().value(q("II3")).typeId(), QMetaType::Double);
    EXPECT_EQ(list.aNPWP().toString(), kNpwp);
    // Every correction: the variants.
    CD113209 every;
    ASSERT_TRUE(every.pGetD113209Corrseq(kNpwp, 3, 2009, 0));
    EXPECT_EQ(every.rs15FormColl2().recordCount(), 3);
    CD113209 one;
    // The number narrows rs15FormColl2 to one record but leaves rs15FormColl1 at its two. The slip
    // is found although it is stored under correction 1 and the call passes 0.
    ASSERT_TRUE(one.pGetD113209Upd(kNpwp, q("000005/PPH15"), 3, 2009, 0));
    EXPECT_EQ(one.rs15FormColl2().recordCount(), 1);
    EXPECT_EQ(one.rs15FormColl1().recordCount(), 2);
    // The final and not-final sums name fields the schemas lack.
    EXPECT_FALSE(list.pHitPjk(1));
    // Shown messages accumulate over a test, so a count of one also proves that the loads, totals
    // and store above were silent.
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(List15, WithoutAHeaderTheLoadFails) {
    clearFamily();
    CD113209 list;
    EXPECT_FALSE(list.pGetD113209(kNpwp, 3, 2009, 0));
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text,
              q("Daftar Bukti Pemotongan PPh Pasal 15 3/2009 Pembetulan Ke-0 Tidak Ditemukan"));
    // Without a loaded header, storing and totalling fail too and report it, which brings the
    // messages to three.
    EXPECT_FALSE(list.pUpdateInduk());
    EXPECT_FALSE(list.pHitJmlBruto());
    EXPECT_EQ(messages->shown().size(), 3);
}

// The result is an optional: 0 stands for no variant to report and comes without a message, while
// nullopt means the stored slip could not be evaluated.
TEST_F(List15, TheVariantOfAStoredShippingSlip) {
    addSlip("F113313", q("000001/PPH15"), 4, 1.0, 1.0);
    addSlip("F113314", q("000002/PPH15"), 3, 1.0, 1.0);
    addSlip("F113315", q("000003/PPH15"), 1, 1.0, 1.0);
    addSlip("F113313", q("000004/PPH15"), 2, 1.0, 1.0);
    // A second row of the number, under another document kind.
    addDocument(q("F113313"), q("99"), q("000004/PPH15"), stored(q("DS_FORM_INDUK"), q("F113313")));
    addPPh24(q("1"), 1, 1, 1.0);
    CD113209 list;
    // Variants 4 and 3 come back as stored. The F113315 slip, the PPh24 entry and the number that
    // is not stored give 0, and so does 000004/PPH15: its variant is 2, but two rows carry the
    // number.
    const struct {
        const char* number;
        const char* form;
        std::optional<int> variant;
    } cases[] = {
        {"000001/PPH15", "F113313", 4}, {"000002/PPH15", "F113314", 3},
        {"000003/PPH15", "F113315", 0}, {"1", "PPh24", 0},
        {"000009/PPH15", "F113313", 0}, {"000004/PPH15", "F113313", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.pGetOptWP(kNpwp, q(c.number), 3, q(c.form), 2009, 0), c.variant) << c.number;
    EXPECT_TRUE(messages->shown().isEmpty());
    // The row still exists under its number, but its replaced text yields no variant. That is a
    // failure with a message, unlike the silent 0 for a number that is not stored.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE NOBUKTI = '000001/PPH15'"),
               {kNpwp + q(";N;A;000001/PPH15;;;3;2009;0;;x;;1;1;1;")});
    EXPECT_EQ(list.pGetOptWP(kNpwp, q("000001/PPH15"), 3, q("F113313"), 2009, 0), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 1);
}

// The old line goes only with the new one written.
TEST_F(List15, AFailureInTheLineWriteLosesNoLine) {
    CD113209 list;
    ASSERT_TRUE(write(list, 1, q("000001/PPH15")));
    // The line already exists, so the swept write with flag 1 has to remove it and insert its
    // successor as one unit.
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); }, [&] { return write(list, 1, q("000001/PPH15"), 1); });
    // A replacement needs at least a deletion and an insertion, so fewer than two faults would
    // mean that the sweep missed one of them.
    EXPECT_GE(faults, 2);
}

// Both lists must load the header before either stores it. The store by b then makes the copy in a
// outdated, and a must be refused instead of overwriting I4A = 5 with 7.
TEST_F(List15, TheHeaderStoreIsRefusedAfterAnotherChange) {
    CD113209 a;
    ASSERT_TRUE(a.pGetD113209(kNpwp, 3, 2009, 0));
    CD113209 b;
    ASSERT_TRUE(b.pGetD113209(kNpwp, 3, 2009, 0));
    b.rs15Form().setValue(q("I4A"), 5.0);
    ASSERT_TRUE(b.pUpdateInduk());
    a.rs15Form().setValue(q("I4A"), 7.0);
    EXPECT_FALSE(a.pUpdateInduk());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text, DocumentStore::changedByOtherText());
}

// DatForms, a table of an earlier storage, is not in the database.
TEST_F(List15, TheDeleteOfTheEarlierStorageReportsTheDatabasesError) {
    const QStringList before = snapshot();
    CD113209 list;
    EXPECT_FALSE(list.pDelete(q("D113209"), 3, 2009, 0));
    CF113205 ret;
    EXPECT_FALSE(ret.pDelete(q("F113205"), 3, 2009, 0));
    EXPECT_EQ(messages->shown().size(), 2);
    // Each failed deletion gave one message, and neither changed any of the data in the snapshot.
    EXPECT_EQ(snapshot(), before);
}

// A slip's deletion takes what its line held out of the chapter's totals
// instead of recounting the lines left: the totals must be the very doubles
// the recount gives, whatever the lines hold.
TEST_F(List15, TakingOutADeletedLineGivesTheRecountsTotals) {
    // Each line is stored under its index plus one as number, so taken = 1 removes slip "2". In
    // the fraction case a plain subtraction would not do: doubles near 1000000 lie about 1.2e-10
    // apart, so 1000000.3 - 1000000 does not return 0.1 + 0.2 = 0.30000000000000004.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> amounts;  // gross, tax of chapter 1's lines
        size_t taken;
    } cases[] = {
        {"whole amounts", {{"1000000", "12000"}, {"2000000", "24000"}, {"500000", "6000"}}, 1},
        {"negative amounts count as they are", {{"1000000", "12000"}, {"-100", "-1"}, {"300", "3"}}, 1},
        {"a tenth and a fifth summed before the whole amount taken out",
         {{"0.1", "0.1"}, {"0.2", "0.2"}, {"1000000", "12000"}},
         2},
        {"the last line", {{"1000000", "12000"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the lines are cleared between cases; the header stays and gets new totals from the
        // recount below.
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209'"));
        QString takenText;
        for (size_t i = 0; i < c.amounts.size(); ++i) {
            CD113209 line;
            ASSERT_TRUE(
                write(line, 1, QString::number(i + 1), 0, {}, 0, c.amounts[i].first, c.amounts[i].second));
        }
        // The text has to be read before the line is deleted, since it is the only source of the
        // amounts to take out.
        takenText = cn.scalar(q("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = ?"),
                              {QString::number(c.taken + 1)})
                        .toString();
        CD113209 all;
        // The stored totals must still include the line about to go, otherwise takeOutChapter()
        // would subtract an amount that was never added.
        ASSERT_TRUE(all.pGetD113209Induk(kNpwp, 3, 2009, 0) && all.pHitStoredChapter(1) &&
                    all.pUpdateInduk());
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = ?"), {QString::number(c.taken + 1)});

        CD113209 moved, left;
        ASSERT_TRUE(moved.pGetD113209Induk(kNpwp, 3, 2009, 0));
        // The second entry belongs to chapter 0 and must be passed over: were its 5 and 5
        // subtracted, the cells would differ from the recount's.
        ASSERT_TRUE(moved.takeOutChapter(1, {{1, takenText}, {0, q("3;2009;1;N;PT;X;5;5")}}));
        ASSERT_TRUE(left.pGetD113209Induk(kNpwp, 3, 2009, 0) && left.pHitStoredChapter(1));
        // The comparison is exact on purpose, without a tolerance. I4A and I5A are included to
        // show that chapter 0 is left alone.
        for (const char* cell : {"I4B", "I5B", "I4A", "I5A"})
            EXPECT_EQ(moved.rs15Form().value(q(cell)).toDouble(), left.rs15Form().value(q(cell)).toDouble())
                << cell;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A slip's save moves its chapter's totals by the line it replaced and the
// line it stored instead of recounting the lines left: the totals are the
// very doubles the recount gives, and a new line the recount refuses is
// refused the same way, nothing stored.
TEST_F(List15, ASavesLineMovesTheTotalsToTheRecounts) {
    // For the chapter 1 cases the totals start at 1000000 + 2000000 - 100 + 0.1 = 2999900.1 gross
    // and 12000 + 24000 - 1 + 0.2 = 35999.2 tax. Replacing slip 5 by 1000 and 10 must therefore
    // give 3000900 and 36009.
    struct Case {
        const char* what;
        int chapter;
        const char* oldNumber;  // the line replaced, "" for a new slip
        const char* gross;
        const char* tax;
        bool lands;
    } cases[] = {
        {"a new slip", 1, "", "3000000", "36000", true},
        {"an edit to other amounts", 1, "2", "2500000", "30000", true},
        {"an edit to a negative amount", 1, "1", "-400", "-4", true},
        {"a new slip of the other party's chapter", 0, "", "700000", "8400", true},
        {"an edit of a line holding a fraction", 1, "5", "1000", "10", true},
        {"a new slip with a fraction", 1, "", "0.3", "0.1", true},
        {"a new slip without a gross", 1, "", "", "12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a rebuilt family, so no case depends on what an earlier one
        // stored.
        clearFamily();
        ASSERT_TRUE(setUp());
        const struct {
            int chapter;
            const char* number;
            const char* gross;
            const char* tax;
        } lines[] = {{1, "1", "1000000", "12000"}, {1, "2", "2000000", "24000"}, {0, "3", "500000", "6000"},
                     {1, "4", "-100", "-1"},       {1, "5", "0.1", "0.2"}};
        for (const auto& l : lines) {
            CD113209 line;
            ASSERT_TRUE(write(line, l.chapter, q(l.number), 0, {}, 0, l.gross, l.tax));
        }
        // Both chapters are totalled and stored first, because the save moves the stored totals
        // and can only be right if they match the lines.
        for (int chapter : {0, 1}) {
            CD113209 all;
            ASSERT_TRUE(all.pGetD113209Induk(kNpwp, 3, 2009, 0) && all.pHitStoredChapter(chapter) &&
                        all.pUpdateInduk());
        }
        const QStringList before = snapshot();
        // Number 9 is not among the prepared lines, so a new slip replaces nothing.
        const QString number = *c.oldNumber ? q(c.oldNumber) : q("9");
        CD113209 list;
        messages->clear();
        const bool landed =
            list.storeSlipLine(kNpwp, 3, 2009, 0, c.chapter, number, q("3;2009"),
                               q("987654324012000;PT KAPAL;") + number + u';' + q(c.gross) + u';' + q(c.tax),
                               *c.oldNumber ? 1 : 0, number);
        ASSERT_EQ(landed, c.lands) << messages->texts().join(u'|').toStdString();
        // The empty gross is refused with the recount's own message, and the snapshot shows that
        // neither a line nor a total was kept.
        if (!c.lands) {
            EXPECT_EQ(messages->texts(), QStringList{mv::invalidUseOfNullError().description()});
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = ?"), {number}), 1);
        // The recount stored over what the save stored changes nothing.
        const QString moved = stored(q("DS_FORM_INDUK"), q("D113209"));
        // The recount runs on a fresh object, so it depends only on stored data. Comparing the
        // whole header text also covers the cells of the other chapters.
        CD113209 recounted;
        ASSERT_TRUE(recounted.pGetD113209Induk(kNpwp, 3, 2009, 0) && recounted.pHitStoredChapter(c.chapter) &&
                    recounted.pUpdateInduk());
        EXPECT_EQ(stored(q("DS_FORM_INDUK"), q("D113209")), moved);
    }
}

TEST_F(List15, AFailureInTheHeaderStoreLeavesTheHeader) {
    CD113209 list;
    ASSERT_TRUE(write(list, 1, q("000001/PPH15")));
    ASSERT_TRUE(list.pGetD113209(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(list.pHitJmlBruto());
    ASSERT_TRUE(list.pHitPPhDiptg());
    // One loaded list serves the whole sweep, so a failed store must leave it fit to be stored
    // again; the check below finds I4B and I5B stored at the end.
    EXPECT_GE(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); }, [&] { return list.pUpdateInduk(); }),
              1);
    EXPECT_EQ(stored(q("DS_FORM_INDUK"), q("D113209")).section(u';', 8, 9), q("1000000;12000"));
}

// The recount of a slip chapter from the stored lines matches the sum over
// the loaded lines to the last bit: the same lines, the same order.
TEST_F(List15, TheStoredChapterTotalsAreTheLoadedOnes) {
    CD113209 list;
    ASSERT_TRUE(write(list, 0, q("000001/PPH15"), 0, {}, 0, "800000.1", "9600.7"));
    ASSERT_TRUE(write(list, 0, q("000002/PPH15"), 0, {}, 0, "2000000.3", "52800.01"));
    ASSERT_TRUE(write(list, 1, q("000003/PPH15"), 0, {}, 0, "1000000.2", "12000.1"));
    ASSERT_TRUE(write(list, 1, q("000004/PPH15"), 0, {}, 0, "-100", "-100.3"));
    ASSERT_TRUE(write(list, 1, q("000005/PPH15"), 0, {}, 0, "0.1", "0.2"));
    ASSERT_TRUE(write(list, 1, q("000006/PPH15"), 0, {}, 1, "5", "5"));  // another correction
    // This line differs by month and the next one by chapter; both must stay out of the two slip
    // chapters' sums.
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 9, q("X"), q("3;2009;9;;;X;77;7"), 4, 2009, 0, 1);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 9, q("1"), q("3;2009;9;N;PT;JL;NEG;1;2;3"), 3, 2009, 0, 2);
    const struct {
        int chapter;
        bool (CD113209::*gross)();
        bool (CD113209::*tax)();
        const char* grossCell;
        const char* taxCell;
    } cases[] = {
        {0, &CD113209::pHitJmlBrutoPhkLn, &CD113209::pHitPPhDiptgPhkLn, "I4A", "I5A"},
        {1, &CD113209::pHitJmlBruto, &CD113209::pHitPPhDiptg, "I4B", "I5B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        CD113209 loaded;
        ASSERT_TRUE(loaded.pGetD113209(kNpwp, 3, 2009, 0));
        ASSERT_TRUE((loaded.*c.gross)() && (loaded.*c.tax)());
        CD113209 header;
        ASSERT_TRUE(header.pGetD113209Induk(kNpwp, 3, 2009, 0));
        // pGetD113209Induk() loads the header without the lines, so the totals below can only come
        // from the stored ones.
        EXPECT_TRUE(header.rs15FormColl2().isNull());
        const char* other = c.chapter == 0 ? "I4B" : "I4A";
        const double otherBefore = header.rs15Form().value(q(other)).toDouble();
        ASSERT_TRUE(header.pHitStoredChapter(c.chapter));
        for (const char* cell : {c.grossCell, c.taxCell}) {
            const QVariant want = loaded.rs15Form().value(q(cell)), got = header.rs15Form().value(q(cell));
            EXPECT_EQ(got.typeId(), want.typeId()) << cell;
            EXPECT_EQ(got.toDouble(), want.toDouble()) << cell;
        }
        // The other chapter's cells stay as loaded.
        EXPECT_EQ(header.rs15Form().value(q(other)).toDouble(), otherBefore);
        // Storing in each pass lets the second chapter start from a header that already holds the
        // first one's totals: 800000.1 + 2000000.3 = 2800000.4, then 1000000.2 - 100 + 0.1 =
        // 999900.3.
        ASSERT_TRUE(header.pUpdateInduk());
    }
    EXPECT_EQ(stored(q("DS_FORM_INDUK"), q("D113209")).section(u';', 6, 9),
              q("2800000.4;62400.71;999900.3;11900"));
    // An empty chapter gives 0; the list of another correction holds only
    // its own lines.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE COLLNO = 0"));
    CD113209 header;
    ASSERT_TRUE(header.pGetD113209Induk(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(header.pHitStoredChapter(0));
    EXPECT_EQ(header.rs15Form().value(q("I4A")), QVariant(0));
    EXPECT_EQ(header.rs15Form().value(q("I5A")), QVariant(0));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The PPh 24 chapter's recount from the stored lines matches the sum over
// the loaded lines to the last bit, fractional and negative amounts and an
// entry numbered above 32767 (stored by an earlier release) among them.
TEST_F(List15, TheStoredPPh24TotalsAreTheLoadedOnes) {
    // SEQ 40000 is stored before SEQ 3, so storing order and SEQ order add in different sequences,
    // which can change the last bit. The four lines of this month and correction give II3 =
    // 10000000.1 - 250.25 + 0.1 + 3333.33 = 10003083.28.
    const struct {
        int seq;
        const char* number;
        const char* amounts;  // gross; foreign tax; credit
        int month, corr;
    } lines[] = {
        {1, "1", "10000000.1;2000000.7;1500000.3", 3, 0},
        {2, "2", "-250.25;-0.1;-0.3", 3, 0},
        {40000, "40000", "0.1;0.2;0.7", 3, 0},
        {3, "3", "3333.33;333.3;33.3", 3, 0},
        {4, "4", "99;9;9", 3, 1},  // another correction
        {5, "5", "77;7;7", 4, 0},  // another month
    };
    for (const auto& l : lines)
        addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), l.seq, q(l.number),
                q("%1;2009;%2;N;PT;JL;NEG;%3").arg(l.month).arg(l.seq).arg(q(l.amounts)), l.month, 2009,
                l.corr, 2);
    // A chapter 1 line in the same month and correction must not enter the PPh 24 sums.
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 9, q("X"), q("3;2009;9;;;X;77;7"), 3, 2009, 0, 1);
    CD113209 loaded;
    ASSERT_TRUE(loaded.pGetD113209(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(loaded.pHitJmlBrutoPPh24() && loaded.pHitJmlPjkLNPPh24() && loaded.pHitPPh24());
    CD113209 header;
    ASSERT_TRUE(header.pGetD113209Induk(kNpwp, 3, 2009, 0));
    const double chapter1 = header.rs15Form().value(q("I4B")).toDouble();
    ASSERT_TRUE(header.pHitStoredPPh24());
    for (const char* cell : {"II3", "II4", "II5"}) {
        const QVariant want = loaded.rs15Form().value(q(cell)), got = header.rs15Form().value(q(cell));
        EXPECT_EQ(got.typeId(), want.typeId()) << cell;
        EXPECT_EQ(got.toDouble(), want.toDouble()) << cell;
    }
    EXPECT_EQ(header.rs15Form().value(q("I4B")).toDouble(), chapter1);
    // An empty chapter gives 0.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE COLLNO = 2"));
    // The same header is recounted a second time: the cells are replaced, not added to.
    ASSERT_TRUE(header.pHitStoredPPh24());
    for (const char* cell : {"II3", "II4", "II5"}) EXPECT_EQ(header.rs15Form().value(q(cell)), QVariant(0));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A line the recount cannot read, or an empty amount, fails it with one
// message and keeps both cells.
TEST_F(List15, AStoredLineThatCannotBeSummedKeepsTheTotals) {
    const QString unreadable = q("Data D113209-Coll1B Tidak Dapat Dibaca");
    const QString null = mv::invalidUseOfNullError().description();
    // A line too short to hold the amounts counts as having empty ones. In the last case the
    // unreadable line decides the message although the empty amount comes first, so an empty
    // amount does not end the reading.
    const struct {
        const char* why;
        QStringList texts;  // a "-" stands for a line without a text
        QString message;
    } cases[] = {
        {"no text", {q("3;2009;1;;;A;1;1"), q("-")}, unreadable},
        {"gross no number", {q("3;2009;1;;;A;x;1")}, unreadable},
        {"tax no number", {q("3;2009;1;;;A;1;1x")}, unreadable},
        {"empty gross", {q("3;2009;1;;;A;;1")}, null},
        {"empty tax", {q("3;2009;1;;;A;1;")}, null},
        {"short line", {q("3;2009;1;;;A")}, null},
        {"an unreadable line after an empty amount",
         {q("3;2009;1;;;A;;1"), q("3;2009;2;;;B;y;1")},
         unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        int seq = 0;
        for (const QString& text : c.texts) {
            ++seq;
            addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), seq, q("N%1").arg(seq), text, 3, 2009, 0, 1);
        }
        // The placeholder is turned into a real NULL here, after the line has been added with a
        // text.
        cn.execute(q("UPDATE DS_FORM_LAMPIRAN SET DAT_FORM = NULL WHERE DAT_FORM = '-'"));
        CD113209 list;
        ASSERT_TRUE(list.pGetD113209Induk(kNpwp, 3, 2009, 0));
        // The marks 7 and 8 match no sum of these lines, so any write to either cell would show.
        // With only the tax unreadable, I4B must stay as well, so neither cell may be set until
        // both sums are known.
        list.rs15Form().setValue(q("I4B"), 7.0);
        list.rs15Form().setValue(q("I5B"), 8.0);
        messages->clear();
        EXPECT_FALSE(list.pHitStoredChapter(1));
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(list.rs15Form().value(q("I4B")).toDouble(), 7);
        EXPECT_EQ(list.rs15Form().value(q("I5B")).toDouble(), 8);
    }
    // Without a loaded header there is nothing to total.
    CD113209 none;
    messages->clear();
    EXPECT_FALSE(none.pHitStoredChapter(1));
    EXPECT_EQ(messages->shown().size(), 1);
}
