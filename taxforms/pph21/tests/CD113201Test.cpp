/*
 * Drives the list CD113201 against a test database and reads back what it stored. ListTest covers
 * the list itself: its header totals changed slip by slip, its lines replaced and deleted, and the
 * two ways of recounting it after an import. RebuildTest first stores a return with typed values
 * and stale slip-fed ones, then adds slips and lets pUpdF113201 build the return again. Most
 * checks compare the stored text or cells, and failing steps are also checked for their messages
 * or for a database left as it was.
 */
#include <functional>

#include "CD113201.h"
#include "CF113201.h"
#include "Fixture2126.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"

using namespace fixture2126;

namespace {

class ListTest : public Family2126Test {
  protected:
    QString header() { return datForm(QStringLiteral("D113201")); }
    // Ordering by rowid gives the lines as they were added. Period and correction are not
    // filtered, so lines of another correction in the same chapter would be listed too.
    QStringList lineNumbers(int collNo) {
        QStringList numbers;
        mv::Cursor c = cn.cursor(
            QStringLiteral("SELECT NOBUKTI FROM DS_FORM_LAMPIRAN WHERE COLLNO = ? ORDER BY rowid"), {collNo});
        while (c.next()) numbers << c.value(0).toString();
        return numbers;
    }
};

// ---------------------------------------------------------------------------
// Header totals

TEST_F(ListTest, TotalsFollowEachSlipChangeByItsStatus) {
    createReturn();
    // For an edit, gross and tax are the difference from the old slip and not its new amounts:
    // 500000 on a stored 1000000 gives 1500000, and -200000 then gives 1300000.
    struct Step {
        const char* what;
        bool chapterB;
        bool add, edit, del;
        double gross, tax;
        const char* totals;  // TOTA6 .. TOTAB7 of the stored header afterwards
    } steps[] = {
        {"a PPh 21 slip added", false, true, false, false, 1000000, 50000, "1000000;50000;0;0;1000000;50000"},
        {"edited by its difference", false, false, true, false, 500000, 25000,
         "1500000;75000;0;0;1500000;75000"},
        {"an edit that lowers", false, false, true, false, -200000, -10000,
         "1300000;65000;0;0;1300000;65000"},
        {"a PPh 26 slip added", true, true, false, false, 900000, 180000,
         "1300000;65000;900000;180000;2200000;245000"},
        {"add and delete both set: adds", true, true, false, true, 100, 20,
         "1300000;65000;900100;180020;2200100;245020"},
        {"no status: no change", true, false, false, false, 5, 5,
         "1300000;65000;900100;180020;2200100;245020"},
        {"the PPh 21 slip deleted", false, false, false, true, 1300000, 65000,
         "0;0;900100;180020;900100;180020"},
    };
    // The steps build on each other: every round loads a new list from the header the round before
    // stored, so the rows of the table cannot be reordered without working out the totals again.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        CD113201 list;
        ASSERT_TRUE(list.pGetIndukD113201(kNpwp, 3, 2009, 0));
        list.pAssignStatus(s.add, s.edit, s.del);
        // pJmlPPhTdFinal moves the first pair of totals and pJmlPPhFinal the second; the third
        // pair is their sum, as in 1300000 + 900000 = 2200000. Both give true even when no status
        // is set and nothing changes.
        ASSERT_TRUE(s.chapterB ? list.pJmlPPhFinal(s.gross, s.tax) : list.pJmlPPhTdFinal(s.gross, s.tax));
        ASSERT_TRUE(list.pUpdate());
        // The first six items are identity and period, so mid(6) leaves just the six totals.
        EXPECT_EQ(header().split(u';').mid(6).join(u';'), QString::fromLatin1(s.totals));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(ListTest, EmptyTotalsCountAsZero) {
    // A header with fewer than twelve items: the missing totals read empty.
    addDocument(QStringLiteral("D113201"), QStringLiteral("05"), QStringLiteral("-"),
                QStringLiteral("012345678901000;N;A;0;3;2009"));
    CD113201 list;
    ASSERT_TRUE(list.pGetIndukD113201(kNpwp, 3, 2009, 0));
    EXPECT_EQ(list.aNPWP().toString(), kNpwp);
    list.pAssignStatus(true, false, false);
    ASSERT_TRUE(list.pJmlPPhTdFinal(500, 25));
    ASSERT_TRUE(list.pUpdate());
    // The second pair was neither in the stored text nor touched by the call, yet it is written as
    // 0, and the header comes back with all twelve items.
    EXPECT_EQ(header(), QStringLiteral("012345678901000;N;A;0;3;2009;500;25;0;0;500;25"));
}

TEST_F(ListTest, AMissingHeaderFailsEveryStep) {
    CD113201 list;
    ASSERT_TRUE(list.pGetIndukD113201(kNpwp, 3, 2009, 0));  // the load runs, and finds nothing
    list.pAssignStatus(true, false, false);
    EXPECT_FALSE(list.pJmlPPhFinal(1, 1));
    EXPECT_FALSE(list.pUpdate());
    // Unlike pGetIndukD113201, the load that also takes the chapters fails when there is no
    // header.
    EXPECT_FALSE(list.pGetD113201(kNpwp, 3, 2009, 0));
    // One message for each of the three failed steps; the first load, which found nothing, showed
    // none.
    EXPECT_EQ(messages->shown().size(), 3);
}

TEST_F(ListTest, TheKindElevenHeaderIsWrittenOnce) {
    // A header of kind "05" for the same period must not be taken for the kind "11" header that
    // the calls below look for.
    addDocument(QStringLiteral("D113201"), QStringLiteral("05"), QStringLiteral("-"), QStringLiteral("x"));
    CD113201 list;
    ASSERT_TRUE(list.pCreateD113201Hdr(kNpwp, 3, 2009, 0, kName, kAddress));
    // The second call finds the header of the first and still gives true, so a caller need not ask
    // beforehand whether it exists.
    ASSERT_TRUE(list.pCreateD113201Hdr(kNpwp, 3, 2009, 0, kName, kAddress));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE JENIS_DOKUMEN = '11'")), 1);
    EXPECT_EQ(
        cn.scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE JENIS_DOKUMEN = '11'")).toString(),
        QStringLiteral("012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;0;3;2009;0;0;0;0;0;0"));
}

// ---------------------------------------------------------------------------
// Lines

TEST_F(ListTest, ReplacingALineRemovesEveryLineOfTheOldNumberInItsChapter) {
    // Two lines share the old number in the same chapter and must both go. The other two differ
    // from them in one key part each, chapter or correction, and must stay.
    addLine(0, QStringLiteral("000001/PPH21"), QStringLiteral("old"));
    addLine(0, QStringLiteral("000001/PPH21"), QStringLiteral("old twin"));
    addLine(1, QStringLiteral("000001/PPH21"), QStringLiteral("other chapter"));
    addLine(0, QStringLiteral("000001/PPH21"), QStringLiteral("other correction"), 3, 2009, 1);
    CD113201 list;
    ASSERT_TRUE(list.pCreateD113201Coll1(3, 2009, 0, QStringLiteral("000001/PPH21"), 0, QStringLiteral("new"),
                                         QStringLiteral("000007/PPH21")));
    // Two old lines out and one new line in leaves one, now under the new number.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = 0 AND COLLNO = 0")),
              1);
    EXPECT_EQ(
        cn.scalar(QStringLiteral("SELECT DAT_FORM || '|' || NOBUKTI || '|' || SEQ FROM DS_FORM_LAMPIRAN "
                                 "WHERE KD_PEMBETULAN_KE = 0 AND COLLNO = 0"))
            .toString(),
        u"new|000007/PPH21|0");
    EXPECT_EQ(lineNumbers(1), QStringList{QStringLiteral("000001/PPH21")});

    // No line under the old number: only the insert.
    ASSERT_TRUE(list.pCreateD113201Coll2(3, 2009, 0, QStringLiteral("TempleteKodeNoBukti"), 0,
                                         QStringLiteral("b"), QStringLiteral("000008/PPH21")));
    EXPECT_EQ(lineNumbers(1), (QStringList{QStringLiteral("000001/PPH21"), QStringLiteral("000008/PPH21")}));

    // Deleting takes every line of the number in the chapter named, whatever form is given.
    ASSERT_TRUE(
        list.pDeleteD113201Coll(QStringLiteral("anything"), 3, 2009, 0, QStringLiteral("000001/PPH21"), 1));
    // A number that has no line is no error; the delete gives true and removes nothing.
    ASSERT_TRUE(list.pDeleteD113201Coll(QStringLiteral("F113308_A"), 3, 2009, 0, QStringLiteral("none"), 1));
    EXPECT_EQ(lineNumbers(1), QStringList{QStringLiteral("000008/PPH21")});
    // The line of correction 1 has outlived the replacement and both deletes, although its number
    // was the one replaced and deleted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = 1")), 1);

    // The delete and the insert of a replacement land together.
    const QStringList before = snapshot();
    // The statements count from 1: the start of the transaction, the delete, then the insert.
    // Failing the third therefore tests the moment when the old line is already gone.
    mv::FaultInjection::failStatement(3);  // the insert, after the start and the delete ran
    EXPECT_FALSE(list.pCreateD113201Coll2(3, 2009, 0, QStringLiteral("000008/PPH21"), 0, QStringLiteral("c"),
                                          QStringLiteral("000009/PPH21")));
    mv::FaultInjection::clear();
    EXPECT_EQ(snapshot(), before);
}

// The two recounts after an import: from the loaded chapters, and from the
// stored lines a page at a time. Both give the same header.
TEST_F(ListTest, RecomputingAfterAnImportTakesTheStoredLines) {
    createReturn();
    // The first way: header and chapters are loaded whole and the totals counted from the loaded
    // lines.
    const auto fromLoaded = [&] {
        CD113201 list;
        if (!list.pGetD113201(kNpwp, 3, 2009, 0)) return false;
        list.pHitDaftarAfterImpor();
        return list.pUpdate();
    };
    // The second way, with the same three list steps that the import's recompute runs before it
    // carries the totals into the return.
    const auto fromStored = [&] {
        CD113201 list;
        return list.pGetIndukD113201(kNpwp, 3, 2009, 0) && list.sumStored() && list.pUpdate();
    };
    const auto totals = [&] { return header().split(u';').mid(6).join(u';'); };
    // The second recount meets a header that already holds the totals, so one that added to them
    // instead of starting from zero would show 200 for 100. An ASSERT in here leaves only the
    // lambda, and the test goes on.
    const auto bothGive = [&](const char* expected) {
        for (const auto& recount : {std::function<bool()>(fromLoaded), std::function<bool()>(fromStored)}) {
            ASSERT_TRUE(recount());
            EXPECT_EQ(totals(), QString::fromLatin1(expected));
        }
    };
    // Chapter A: gross 100, -30 and empty; tax 10, 5 and empty. Negative and
    // empty amounts stay out, each on its own.
    addLine(0, QStringLiteral("1"), QStringLiteral("3;2009;0;;;;1;10/03/2009;100;10"));
    // The gross of -30 stays out while the tax of 5 on the same line counts, which gives 100 and
    // 10 + 5 = 15.
    addLine(0, QStringLiteral("2"), QStringLiteral("3;2009;0;;;;2;10/03/2009;-30;5"));
    addLine(0, QStringLiteral("3"), QStringLiteral("3;2009;0;;;;3;10/03/2009;;"));
    addLine(0, QStringLiteral("4"), QStringLiteral("3;2009;0;;;;4;10/03/2009;40;"), 3, 2009,
            1);  // another correction
    {
        CD113201 list;
        ASSERT_TRUE(list.pGetD113201(kNpwp, 3, 2009, 0));
        // Three and not four: the line of the other correction is not loaded with the chapter.
        EXPECT_EQ(list.rs2126FormColl1().recordCount(), 3);
        EXPECT_EQ(list.rs2126FormColl2().recordCount(), 0);
        EXPECT_EQ(list.rs2126FormColl1().value(QStringLiteral("nobukti")).toString(), u"1");
    }
    bothGive("100;15;0;0;100;15");

    // The empty tax counts as 0, so only the gross of chapter B and of the sum moves: 100 + 900 =
    // 1000.
    addLine(1, QStringLiteral("5"), QStringLiteral("3;2009;0;;;;5;10/03/2009;900;"));
    bothGive("100;15;900;0;1000;15");

    // Lines over several pages, with decimals in both forms the reader takes.
    for (int i = 0; i < 1203; ++i)
        addLine(i % 3 == 0 ? 1 : 0, QStringLiteral("P%1").arg(i),
                QStringLiteral("3;2009;0;;;;P%1;10/03/2009;%2;%3")
                    .arg(i)
                    .arg(i % 7 == 0 ? QStringLiteral("-1") : QStringLiteral("%1.25").arg(i))
                    .arg(i % 5 == 0 ? QString() : QStringLiteral("%1,5").arg(i % 11)));
    // The amounts end in .25 or .5 or are whole, which a double holds exactly, so the order of
    // adding cannot change the sums. A difference between the two headers then means a line missed
    // or counted twice.
    ASSERT_TRUE(fromLoaded());
    // Kept in a variable because the next recount writes over the same header.
    const QString loaded = header();
    ASSERT_TRUE(fromStored());
    EXPECT_EQ(header(), loaded);
    EXPECT_TRUE(messages->shown().isEmpty());

    // An unreadable line reaches the caller, and nothing is stored.
    addLine(1, QStringLiteral("6"), QStringLiteral("3;2009;0;;;;6;10/03/2009;abc;1"));
    EXPECT_FALSE(fromLoaded());
    EXPECT_FALSE(fromStored());
    // Both recounts failed before their store, so the header still has the totals from before the
    // bad line.
    EXPECT_EQ(header(), loaded);
    EXPECT_TRUE(messages->texts().contains(QStringLiteral("Data D113201-CollB Tidak Dapat Dibaca")))
        << messages->texts().join(u'|').toStdString();
}

// ---------------------------------------------------------------------------
// Rebuild of the return from the stored slips

class RebuildTest : public ListTest {
  protected:
    // Each rebuild test starts from this stored return. The cells set first belong to the user and
    // have to survive; B54 and B153 are fed by slips and are given wrong values on purpose, to
    // show that a rebuild clears them.
    void SetUp() override {
        createReturn();
        // What the user typed and the slips never feed: rows 1 and 2, the
        // credited overpayment, the payment count, a tick; and a stale slip row.
        CF113201 ret;
        ASSERT_TRUE(ret.pGetF113201(kNpwp, 3, 2009, 0));
        ret.aB13(4);
        ret.aB14(20000000);
        ret.aB15(1000000);
        ret.aB35(7000);
        ret.aJmlB175(100000);
        ret.aC1(2);
        ret.aCHKC3(0);
        ret.aB54(999);
        ret.aB153(9);
        // The totals are worked out before the store, so the return is a complete one when a
        // rebuild loads it.
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    bool rebuild() {
        CD113201 list;
        return list.pUpdF113201(kNpwp, 3, 2009, 0);
    }
    // CMB1 of 0 sends the wages to row 3 of the return, cells B43 to B45, with B13 as the gross
    // and B16 as the tax.
    QVariantMap wages(double gross, double tax) {
        return {{QStringLiteral("CMB1"), 0}, {QStringLiteral("B13"), gross}, {QStringLiteral("B16"), tax}};
    }
};

TEST_F(RebuildTest, CountsTheSlipFedRowsAfreshAndKeepsWhatTheUserTyped) {
    addSlip(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"), wages(1000000, 50000));
    // A saved slip with no amounts: it raises C4, but not the recipients in B43.
    addSlip(QStringLiteral("F113301"), QStringLiteral("000002/PPH21"), wages(0, 0));
    addSlip(QStringLiteral("F113302"), QStringLiteral("000003/PPH21"),
            {{QStringLiteral("B23"), 2000000.0}, {QStringLiteral("B25"), 300000.0}});
    // Never counted: a provisional slip, another correction, another NPWP.
    addSlip(QStringLiteral("F113301"), QStringLiteral("TempleteKodeNoBukti"), wages(5, 5));
    // Same form and amounts as a counted slip, but correction 1; the next one differs only in its
    // NPWP. Either would show as 5 too much in B44.
    addSlip(QStringLiteral("F113301"), QStringLiteral("000004/PPH21"), wages(5, 5), 3, 2009, 1);
    addSlip(QStringLiteral("F113301"), QStringLiteral("000005/PPH21"), wages(5, 5), 3, 2009, 0,
            QStringLiteral("099999999999000"));

    // If the rebuild added to the stored cells, the second run would give 2000000 in B44.
    for (int run = 1; run <= 2; ++run) {  // a second run stores the same return
        SCOPED_TRACE(run);
        ASSERT_TRUE(rebuild());
        // The totals join typed and slip-fed rows: JmlB165 is 1000000 + 50000 + 7000 = 1057000,
        // and JmlB185 takes off the 100000 of JmlB175, leaving 957000. The final rows have their
        // own sums in JmlB214 and JmlB215.
        struct Expect {
            const char* cell;
            double value;
        } expected[] = {
            {"B43", 1},
            {"B44", 1000000},
            {"B45", 50000},  // row 3 from two slips, one recipient
            {"B203", 1},
            {"B204", 2000000},
            {"B205", 300000},  // final row 2
            {"B54", 0},
            {"B153", 0},  // stale slip-fed cells start again
            {"C4", 3},    // every saved slip
            {"B13", 4},
            {"B14", 20000000},
            {"B15", 1000000},  // typed rows stay
            {"B35", 7000},
            {"JmlB175", 100000},
            {"C1", 2},
            {"CHKC3", 0},
            {"CHKC1", 1},
            {"JmlB164", 21000000},
            {"JmlB165", 1057000},
            {"JmlB185", 957000},
            {"JmlB214", 2000000},
            {"JmlB215", 300000},
        };
        for (const Expect& e : expected)
            EXPECT_EQ(cell(QStringLiteral("F113201"), QString::fromLatin1(e.cell)), e.value) << e.cell;
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// In these cases CMB1 of 0, 1 or 2 picks the return row of the wages, and CMB8 of 0, 1 or 2 the
// row of the slip's B83 and B86. Another value feeds no row, though the slip still counts in C4.
TEST_F(RebuildTest, AssignsSlipRowsToReturnRows) {
    using M = QVariantMap;
    // Slip and return use the same cell names for different things: B43 of the slip is a gross
    // amount that lands in B104 of the return, while B43 of the return is a number of recipients.
    struct Case {
        const char* what;
        const char* form;
        M slip;
        std::vector<std::pair<const char*, double>> cells;  // expected return cells
        // Each case stores one slip, so C4 is expected to be 1 even where no row is fed.
        double slips = 1;
    } cases[] = {
        {"piece wages",
         "F113301",
         {{"CMB1", 1}, {"B13", 700.0}, {"B16", 35.0}},
         {{"B53", 1}, {"B54", 700}, {"B55", 35}}},
        {"lump-sum wages",
         "F113301",
         {{"CMB1", 2}, {"B13", 800.0}, {"B16", 40.0}},
         {{"B63", 1}, {"B64", 800}, {"B65", 40}}},
        {"honorary employee with a prize",
         "F113301",
         {{"CMB8", 0}, {"B33", 100.0}, {"B36", 10.0}, {"B83", 200.0}, {"B86", 20.0}},
         {{"B73", 1}, {"B74", 200}, {"B75", 20}, {"B143", 1}, {"B144", 100}, {"B145", 10}}},
        {"former employee",
         "F113301",
         {{"CMB8", 1}, {"B83", 300.0}, {"B86", 30.0}},
         {{"B83", 1}, {"B84", 300}, {"B85", 30}}},
        {"honoraria with a prize: one recipient",
         "F113301",
         {{"CMB8", 2}, {"B33", 100.0}, {"B36", 10.0}, {"B83", 200.0}, {"B86", 20.0}},
         {{"B143", 1}, {"B144", 300}, {"B145", 30}, {"B73", 0}}},
        {"fixed rows",
         "F113301",
         {{"B43", 1.0},
          {"B46", 2.0},
          {"B53", 3.0},
          {"B56", 4.0},
          {"B63", 5.0},
          {"B66", 6.0},
          {"B73", 7.0},
          {"B76", 8.0},
          {"B93", 9.0},
          {"B96", 10.0}},
         {{"B103", 1},
          {"B104", 1},
          {"B105", 2},
          {"B113", 1},
          {"B114", 3},
          {"B115", 4},
          {"B123", 1},
          {"B124", 5},
          {"B125", 6},
          {"B93", 1},
          {"B94", 7},
          {"B95", 8},
          {"B133", 1},
          {"B134", 9},
          {"B135", 10}}},
        {"unknown kinds add nothing but count",
         "F113301",
         {{"CMB1", 3}, {"B13", 700.0}, {"B33", 5.0}, {"B83", 6.0}},
         {{"B43", 0}, {"B53", 0}, {"B63", 0}, {"B144", 0}, {"B74", 0}, {"C4", 1}}},
        {"tax without gross counts no recipient",
         "F113301",
         {{"CMB1", 0}, {"B13", 0.0}, {"B16", 75.0}},
         {{"B43", 0}, {"B45", 75}}},
        {"a negative gross counts", "F113301", {{"CMB1", 0}, {"B13", -50.0}}, {{"B43", 1}, {"B44", -50}}},
        {"fractions are kept",
         "F113301",
         {{"CMB1", 0}, {"B13", 10.0}, {"B16", 1234.5}},
         {{"B45", 1234.5}, {"JmlB165", 1008234.5}}},
        {"severance", "F113302", {{"B13", 400.0}, {"B15", 20.0}}, {{"B193", 1}, {"B194", 400}, {"B195", 20}}},
        {"PPh 26 pension only",
         "F113308_A",
         {{"A72", 600.0}, {"A75", 120.0}},
         {{"B153", 1}, {"B154", 600}, {"B155", 120}}},
        {"PPh 26 three rows, one payee",
         "F113308_A",
         {{"A52", 1.0}, {"A55", 2.0}, {"A62", 3.0}, {"A65", 4.0}, {"A72", 5.0}, {"A75", 6.0}},
         {{"B153", 1}, {"B154", 9}, {"B155", 12}}},
    };
    // A recipient is counted once for each return row and not for each amount: honoraria of 100
    // and a prize of 200 both go to B144 as 300, with B143 at 1. Gross decides the count, so tax
    // alone adds none and a negative gross does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the slip of the case before but keeps the return and the list. The return
        // therefore still holds the last case's cells, and the rebuild has to clear them.
        cn.execute(
            QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM <> 'F113201' AND KD_FORM <> 'D113201'"));
        addSlip(QString::fromLatin1(c.form), QStringLiteral("000001/PPH21"), c.slip);
        ASSERT_TRUE(rebuild());
        for (const auto& [name, value] : c.cells)
            EXPECT_EQ(cell(QStringLiteral("F113201"), QString::fromLatin1(name)), value) << name;
        EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("C4")), c.slips);
    }
}

TEST_F(RebuildTest, RowFourteenGrowsByEachSlipsOwnSums) {
    // Row 14 takes A52 + A62 + A72 of one slip, then of the next; adding the
    // amounts one by one gives another double.
    addSlip(QStringLiteral("F113308_A"), QStringLiteral("000001/PPH21"), {{QStringLiteral("A52"), 8.7}});
    addSlip(QStringLiteral("F113308_A"), QStringLiteral("000002/PPH21"),
            {{QStringLiteral("A52"), 2.7}, {QStringLiteral("A62"), 0.1}, {QStringLiteral("A72"), 0.2}});
    const double bySlip = 8.7 + ((2.7 + 0.1) + 0.2);
    // Makes sure the chosen amounts really tell the two orders of adding apart; if they came out
    // equal, the comparison below would prove nothing.
    ASSERT_NE(bySlip, ((8.7 + 2.7) + 0.1) + 0.2);
    CD113201 list;
    ASSERT_TRUE(list.pUpdF113201(kNpwp, 3, 2009, 0));
    // Read from the list's own record and compared exactly, without a tolerance, since the two
    // sums differ only in their last digits.
    EXPECT_EQ(list.rs2126FormUpdate().value(QStringLiteral("B154")).toDouble(), bySlip);
    // Two slips make two recipients, although the second one fills three amounts.
    EXPECT_EQ(list.rs2126FormUpdate().value(QStringLiteral("B153")).toDouble(), 2);
}

TEST_F(RebuildTest, SlipsOfManyPagesAreEachAddedOnceInTheOrderRead) {
    // More slips than the rebuild reads at a time, with fractions, so that a
    // slip counted twice, left out or added in another order shows.
    constexpr int kSlips = 1203;
    double gross = 0, tax = 0;
    {
        // One scope around all inserts stores them together; it has to be committed before the
        // rebuild reads them.
        mv::ActionScope scope;
        for (int i = 0; i < kSlips; ++i) {
            const double g = 1000.1 + i, t = 0.3 * (i % 7);
            // Padded to six digits, 000001 to 001203, so the order of the numbers is also the
            // order of adding.
            addSlip(QStringLiteral("F113301"), QStringLiteral("%1/PPH21").arg(i + 1, 6, 10, QChar(u'0')),
                    {{QStringLiteral("CMB1"), 0}, {QStringLiteral("B13"), g}, {QStringLiteral("B16"), t}});
            // Summed one by one in the order the slips are stored, because the comparison below is
            // exact and another order could round differently.
            gross += g;
            tax += t;
        }
        ASSERT_TRUE(scope.commit());
    }
    CD113201 list;
    ASSERT_TRUE(list.pUpdF113201(kNpwp, 3, 2009, 0));
    EXPECT_EQ(list.rs2126FormUpdate().value(QStringLiteral("B43")).toDouble(), kSlips);
    EXPECT_EQ(list.rs2126FormUpdate().value(QStringLiteral("B44")).toDouble(), gross);
    EXPECT_EQ(list.rs2126FormUpdate().value(QStringLiteral("B45")).toDouble(), tax);
    // Slips without tax, every seventh one from the first, count as well.
    EXPECT_EQ(list.rs2126FormUpdate().value(QStringLiteral("C4")).toDouble(), kSlips);
}

TEST_F(RebuildTest, WithoutASlipOrAReturn) {
    ASSERT_TRUE(rebuild());  // no slips: the fed rows and C4 are 0
    EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("C4")), 0);
    EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("B153")), 0);
    // Clearing the slip-fed rows leaves the typed row 1 alone even when there is no slip to count.
    EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("B14")), 20000000);

    CD113201 list;
    EXPECT_FALSE(list.pUpdF113201(kNpwp, 4, 2009, 0));  // no return for April
    // The one message is that of the missing April return; the rebuild without slips showed none.
    EXPECT_EQ(messages->shown().size(), 1);

    // A slip that cannot be read stops the rebuild before anything is stored.
    addSlip(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"), wages(1000, 50));
    cn.execute(QStringLiteral("UPDATE DS_FORM_INDUK SET DAT_FORM = NULL WHERE KD_FORM = 'F113301'"));
    // Taken after the slip was spoiled, so that only a change made by the rebuild itself could
    // make a difference.
    const QStringList before = snapshot();
    EXPECT_FALSE(rebuild());
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
