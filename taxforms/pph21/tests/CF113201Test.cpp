/*
 * These tests drive the article 21 return through its life on the fixture's database: creation
 * together with its list header, totalling, cell access, payment and slip counts, and the copy
 * into the next correction. Test rows go in through fixture helpers or direct SQL, a CF113201
 * object acts on them, and the outcome is read back from the stored semicolon texts, the loaded
 * record or row counts. The shared message list is checked as well, since a refused or failed call
 * is expected to show exactly one message; tests clear it between steps to keep those counts
 * exact. Most cases use March 2009, correction 0, which the helpers take as default. The copy
 * tests extend the basic fixture with a complete family of return, header, slips and lines.
 */
#include <cmath>

#include "CF113201.h"
#include "CodeSets.h"
#include "Fixture2126.h"
#include "FormSchema.h"
#include "PaymentCodes.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"

using namespace fixture2126;

namespace {

// Adds readers and raw inserts for the payment tables to the family fixture. The inserts bypass
// the product's own saving code, so a test can store rows that differ from a matching one in a
// single column.
class ReturnTest : public Family2126Test {
  protected:
    QString header(int month = 3, int year = 2009, int corr = 0) {
        return datForm(QStringLiteral("D113201"), month, year, corr);
    }
    // The period is one text of month and year, such as 012009 for January 2009, and is
    // independent of the payment date. The amount is a QVariant so that a test can store an empty
    // one. The bound values must stay in the order of the question marks, which skip the fixed
    // columns.
    void addSsp(const QString& npwp, const QString& period, int article, const QString& map,
                const QVariant& amount, const QDate& paid = QDate(2009, 4, 5)) {
        cn.execute(QStringLiteral(
                       "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, "
                       "JmlByr) VALUES (1, ?, ?, ?, ?, '100', ?, '0000000000000000', ?)"),
                   {article, npwp, period, map, paid, amount});
    }
    // Unlike the payments above, these rows keep month and year as two numbers and carry the
    // taxpayer in NPWPTertuju. A number of "-" marks a row that is not saved yet.
    void addPbk(const QString& npwp, int article, int month, int year, const QString& number, double amount) {
        cn.execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                           "JumlahPBK, KodeJnsPjk) VALUES (?, ?, ?, ?, ?, ?, '411121')"),
            {article, number, month, year, npwp, amount});
    }
};

// ---------------------------------------------------------------------------
// Creating the return of a period

TEST_F(ReturnTest, CreatesTheEightItemReturnAndAFreshListHeader) {
    // The December case checks the step over the year end: 2008-12-01 plus one month gives
    // 01/01/2009 in both date items. The return text has eight items, while the header text puts a
    // 0 before month and year and ends in six zero totals.
    struct Case {
        int month, year;
        const char* returnText;
        const char* headerText;
    } cases[] = {
        {3, 2009, "012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;3;2009;0;01/04/2009;01/04/2009",
         "012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;0;3;2009;0;0;0;0;0;0"},
        {12, 2008,
         "012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;12;2008;0;01/01/2009;01/01/2009",
         "012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;0;12;2008;0;0;0;0;0;0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        CF113201 ret;
        // The set-up passes the first day of the month after the period.
        ASSERT_TRUE(ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), c.month,
                                          c.year, 0, QStringLiteral("-"), QStringLiteral("111"), kName,
                                          kAddress, QDate(c.year, c.month, 1).addMonths(1), kToday));
        EXPECT_EQ(datForm(QStringLiteral("F113201"), c.month, c.year), QString::fromLatin1(c.returnText));
        EXPECT_EQ(header(c.month, c.year), QString::fromLatin1(c.headerText));
        // Sorting by form code puts D113201 ahead of F113201, the order in which the loop below
        // expects the two rows. Each pass has to end with moveNext to keep the row and the
        // expected pair in step.
        mv::Recordset rows = cn.query(
            QStringLiteral("SELECT KD_FORM, JENIS_DOKUMEN, KD_JENIS_PAJAK, NOBUKTI, TGL_REKAM, TGL_UBAH, NIP "
                           "FROM DS_FORM_INDUK WHERE MS_PAJAK = ? AND TH_PAJAK = ? ORDER BY KD_FORM"),
            {c.month, c.year});
        ASSERT_EQ(rows.recordCount(), 2);
        for (const char* expected : {"D113201|05", "F113201|01"}) {
            EXPECT_EQ(rows.value(0).toString() + u'|' + rows.value(1).toString(),
                      QString::fromLatin1(expected));
            EXPECT_EQ(rows.value(2).toString(), u"111");
            EXPECT_EQ(rows.value(3).toString(), u"-");
            // Both periods expect the same two dates, so these columns do not follow the period or
            // the first day of the next month that is passed beside kToday.
            EXPECT_EQ(rows.value(4).toString(), u"10/04/2009");
            EXPECT_EQ(rows.value(5).toString(), u"10/04/2009");
            EXPECT_EQ(rows.value(6).toString(), u"");
            rows.moveNext();
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Creation may rewrite a header with zeros only when neither a return nor a list line belongs to
// it. If either is there, the totals in the header are still meaningful and have to survive a
// repeated call.
TEST_F(ReturnTest, CreatingAgainNeverZeroesAHeaderWhoseReturnOrLinesStay) {
    // The short address and the non-zero totals make a kept header distinguishable from a fresh
    // one, which would carry the full address and six zeros.
    const QString totals = QStringLiteral("012345678901000;PT MAJU MUNDUR;JL;0;3;2009;100;10;0;0;100;10");
    struct Case {
        const char* name;
        bool returnStored, lineStored;
        bool headerKept;
        const char* headerKind = "05";  // the loaders find a header of either kind
    } cases[] = {
        {"return and header stored", true, false, true},
        {"header and lines left without their return", false, true, true},
        {"a bare header left behind", false, false, false},
        {"return and a kind 11 header", true, false, true, "11"},
        {"a kind 11 header with its lines", false, true, true, "11"},
        {"a bare kind 11 header", false, false, false, "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. A line left over from an earlier case would make a bare
        // header look like one in use and turn the expected result around.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_LAMPIRAN"));
        // The old name and the trailing 1;2;3 would be lost if creation replaced the stored
        // return, so comparing the whole text later shows that it was left alone.
        const QString returnText =
            QStringLiteral("012345678901000;OLD NAME;OLD;3;2009;0;01/04/2009;01/04/2009;1;2;3");
        if (c.returnStored)
            addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"), returnText);
        addDocument(QStringLiteral("D113201"), QString::fromLatin1(c.headerKind), QStringLiteral("-"),
                    totals);
        if (c.lineStored)
            addLine(0, QStringLiteral("000001/PPH21"), QStringLiteral("3;2009;0;;;;000001/PPH21;;100;10"));

        CF113201 ret;
        ASSERT_TRUE(ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), 3, 2009, 0,
                                          QStringLiteral("-"), QStringLiteral("111"), kName, kAddress,
                                          QDate(2009, 4, 1), kToday));
        EXPECT_EQ(header(), c.headerKept ? totals
                                         : QStringLiteral("012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, "
                                                          "JAKARTA;0;3;2009;0;0;0;0;0;0"));
        // One header must remain whichever kind was stored. A kind 11 header that went unnoticed
        // would gain a kind 05 neighbour, and this count would be 2.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113201'")), 1);
        if (c.returnStored) {
            EXPECT_EQ(datForm(QStringLiteral("F113201")), returnText);
        }
    }
}

TEST_F(ReturnTest, CreationIsWholeOrNothing) {
    // A name longer than its field is refused before anything is written.
    CF113201 ret;
    EXPECT_FALSE(ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), 3, 2009, 0,
                                       QStringLiteral("-"), QStringLiteral("111"), QString(51, u'N'),
                                       kAddress, QDate(2009, 4, 1), kToday));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK")), 0);

    // Whichever statement fails, the return insert goes back with it.
    messages->clear();
    // Each round makes the n-th statement of the call fail, until n lies beyond the last one and
    // the call succeeds. If creation ran four statements, rounds 1 to 4 would fail and round 5
    // would end the loop.
    int n = 1;
    for (;; ++n) {
        mv::FaultInjection::failStatement(n);
        const bool ok = ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), 3, 2009,
                                              0, QStringLiteral("-"), QStringLiteral("111"), kName, kAddress,
                                              QDate(2009, 4, 1), kToday);
        // The fault is disarmed before anything else touches the database, so that the counting
        // queries below cannot be the statement that fails.
        mv::FaultInjection::clear();
        if (ok) break;
        // The loop has no upper limit of its own. ASSERT leaves the test at the first round that
        // keeps a row, where EXPECT would go on with a database that is no longer empty.
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK")), 0) << n;
        ASSERT_EQ(messages->shown().size(), n) << n;  // one message per failed action
    }
    EXPECT_GE(n, 5);  // existence checks and both inserts were swept
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK")), 2);

    // The same period and correction under another NPWP of this database
    // would share the list lines: refused.
    messages->clear();
    EXPECT_FALSE(ret.pCreateF113201Hdr(QStringLiteral("012345678902000"), QStringLiteral("F113201"),
                                       QStringLiteral("01"), 3, 2009, 0, QStringLiteral("-"),
                                       QStringLiteral("111"), kName, kAddress, QDate(2009, 4, 1), kToday));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK")), 2);
}

// ---------------------------------------------------------------------------
// Normalising and totals

TEST_F(ReturnTest, TotalsNormaliseEveryCellAsOneTable) {
    // One row per cell: what the stored text holds and what the record must hold after totalling.
    // All rows are loaded into a single return, so the expected sums depend on the other rows of
    // the table.
    struct Cell {
        const char* name;
        QVariant stored;  // Null: an empty item
        QVariant expected;
    };
    const QVariant empty;
    // Sums and differences work on cells that are already floored. JmlB185 is 1750000 - 2000000 =
    // -250000; the raw values would give 1750000.75 - 2000000.9 = -250000.15, whose floor is
    // -250001. Stored totals are ignored, as the 7 in that row shows. CHKC3 defaults to 1 when
    // empty, so its stored 0 proves that a default fills only an empty tick.
    const Cell cells[] = {
        {"B15", 1500000.75, 1500000.0},  // tax to its floor
        {"B14", -0.25, -1.0},            // floor, not truncation
        {"B13", 2.7, 2.0},               // counts too
        {"B34", 1000.0, 1000.0},
        {"B35", 250000.0, 250000.0},
        {"B44", empty, 0.0},  // empty amount cell
        {"B194", 300.4, 300.0},
        {"B204", 200.0, 200.0},
        {"B195", 30.0, 30.0},
        {"B205", empty, 0.0},
        {"C1", 2.5, 2.5},  // counts are taken as they stand
        {"C4", empty, 0.0},
        {"CHKC1", empty, 1.0},  // empty ticks take their defaults
        {"CHKC2", empty, 0.0},
        {"CHKC3", 0.0, 0.0},  // a tick that holds 0 keeps it
        {"CHKC4", empty, 1.0},
        {"JmlB164", 12345.0, 999.0},  // totals are recomputed: -1 + 1000
        {"JmlB165", 1.0, 1750000.0},  // 1500000 + 250000
        {"JmlB175", 2000000.9, 2000000.0},
        {"JmlB185", 7.0, -250000.0},  // JmlB165 - JmlB175, overpaid
        {"JmlB214", empty, 500.0},    // B194 + B204
        {"JmlB215", empty, 30.0},     // B195 + B205
    };
    QVariantMap values{{QStringLiteral("NPWPLT"), kNpwp},
                       {QStringLiteral("MS_PAJAK"), 3},
                       {QStringLiteral("TH_PAJAK"), 2009},
                       {QStringLiteral("KD_PEMBETULAN_KE"), 0}};
    for (const Cell& c : cells) values.insert(QString::fromLatin1(c.name), c.stored);
    addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"),
                textOf(QStringLiteral("F113201"), values));

    // The return a slip's save carries into is totalled unwatched, and ends
    // as the watched one does, item for item.
    QVariantList totalled[2];
    // Each pass loads the return anew and never stores it, so both start from the same text. The
    // flag doubles as the array index: the watched values land in totalled[1], the unwatched ones
    // in totalled[0].
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "unwatched");
        CF113201 ret;
        ASSERT_TRUE(ret.pGetF113201(kNpwp, 3, 2009, 0));
        // Totalling has to be repeatable, because the cells it reads on the second run are the
        // ones it wrote on the first. A rule that shifted a floored value or a filled default
        // again would show up here.
        for (int run = 1; run <= 2; ++run) {  // a second run changes nothing
            SCOPED_TRACE(run);
            ASSERT_TRUE(watched ? ret.pHitPjk(1) : ret.totalUnwatched());
            for (const Cell& c : cells) {
                SCOPED_TRACE(c.name);
                const QVariant v = ret.rs2126Form().value(QString::fromLatin1(c.name));
                // A Null converts to 0.0, which is the expected value of several rows. Without
                // this check a cell that was never filled would pass as a correct zero.
                ASSERT_FALSE(mv::vb::IsNull(v));
                EXPECT_EQ(v.toDouble(), c.expected.toDouble());
            }
        }
        totalled[watched] = ret.rs2126Form().currentValues();
        if (!watched) continue;
        // Line 2 of the form has no cells to take part.
        ret.aB23(5);
        // The single message belongs to the refused write just above, so the two watched totalling
        // runs before it raised none.
        EXPECT_EQ(messages->shown().size(), 1);
    }
    EXPECT_EQ(totalled[0], totalled[1]);
}

TEST_F(ReturnTest, AFreshReturnTotalsToZerosWithTheDefaultTicksAndStoresEveryItem) {
    createReturn();
    const QStringList items = datForm(QStringLiteral("F113201")).split(u';');
    // The 68 items split into the 8 that creation writes, 54 amount and count cells at positions 8
    // to 61, and the last 6 ticks and counts at 62 to 67. The slices below follow this layout, so
    // a new field in the form moves them.
    ASSERT_EQ(items.size(), 68);
    EXPECT_EQ(
        items.mid(0, 8).join(u';'),
        QStringLiteral(
            "012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;3;2009;0;01/04/2009;01/04/2009"));
    EXPECT_EQ(items.mid(8, 54), QStringList(54, QStringLiteral("0")));
    EXPECT_EQ(items.mid(62).join(u';'), QStringLiteral("1;0;0;1;1;0"));  // CHKC1 C1 CHKC2 CHKC3 CHKC4 C4
    // Storing the text changes nothing else of the row.
    EXPECT_EQ(
        cn.scalar(QStringLiteral("SELECT TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113201'")).toString(),
        u"10/04/2009");
}

TEST_F(ReturnTest, CellMembersWriteUnchangedAndReadAsTheyAre) {
    CF113201 ret;
    ret.aB13(5);  // nothing loaded
    ASSERT_EQ(messages->shown().size(), 1);
    messages->clear();

    // The text stops after its seventh item. TGL_LAPOR, the eighth, and the cells behind it
    // therefore load as empty, which the reads below depend on.
    addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"),
                QStringLiteral("012345678901000;N;A;3;2009;0;01/04/2009"));
    ASSERT_TRUE(ret.pGetF113201(kNpwp, 3, 2009, 0));
    EXPECT_TRUE(mv::vb::IsNull(ret.aCHKC1()));  // an empty tick reads as Null, without a message
    EXPECT_EQ(ret.aB15(), 0);                   // an empty tax cell cannot be a number
    // Only the tax cell has reported so far; the empty tick read before it stayed silent. The date
    // read further down adds its own message, which is why the list is cleared afterwards.
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(ret.aDtB(), QDate(2009, 4, 1));
    // 30 December 1899 is day zero of a Visual Basic date, so an empty date cell yields a valid
    // QDate and not a null one.
    EXPECT_EQ(ret.aTGL_LAPOR(), QDate(1899, 12, 30));  // empty: the zero date, after a message
    EXPECT_EQ(ret.aNPWP(), kNpwp);
    messages->clear();

    // Writing JmlB175 also recalculates JmlB185 as JmlB165 - JmlB175. With JmlB165 still empty the
    // difference stays Null; treating the empty cell as 0 would have produced -500000.
    ret.aJmlB175(500000);  // JmlB165 still empty
    EXPECT_TRUE(mv::vb::IsNull(ret.rs2126Form().value(QStringLiteral("JmlB185"))));
    ret.aB14(1234.56);
    ret.aB15(300000);
    // Totalling fills the empty B35 with 0 and sets JmlB165 to 300000 + 0. Only after this does
    // writing 500000 to JmlB175 below give a number: 300000 - 500000 = -200000.
    ASSERT_TRUE(ret.pHitPjk(1));
    ret.aB14(1234.56);  // kept unrounded until the next totals
    // The lower-case name is deliberate: the record finds its fields without regard to case.
    EXPECT_EQ(ret.rs2126Form().value(QStringLiteral("b14")).toDouble(), 1234.56);
    ret.aJmlB175(500000);
    EXPECT_EQ(ret.aJmlB185().toDouble(), -200000);
    // A count cell accepts text and reads back as the number 3, without a message.
    ret.aC1(QStringLiteral("3"));
    EXPECT_EQ(ret.aC1().toDouble(), 3);
    EXPECT_TRUE(messages->shown().isEmpty());
    ret.aNMWP(QStringLiteral("X"));  // the return holds no such cell
    EXPECT_EQ(messages->shown().size(), 1);
}

// ---------------------------------------------------------------------------
// Payment and slip counts

TEST_F(ReturnTest, PaymentCountsTakeTheArticlesPaymentsOfThePeriod) {
    double expectedTotal = 0;
    double amount = 100;
    // One payment for each MAP code of the article, with amounts 100, 200, 300 and so on, so a
    // code that is left out changes both count and total. The payments are dated from 2 February
    // although they belong to January, which shows that the period column decides and not the
    // payment date.
    for (const QString& map : PaymentCodes::mapCodes(21)) {
        addSsp(kNpwp, QStringLiteral("012009"), 21, map, amount,
               QDate(2009, 2, 1).addDays(int(amount) / 100));
        expectedTotal += amount;
        amount += 100;
    }
    // Each of these four rows differs from a matching payment in one column only. The large amount
    // makes a missing condition obvious in the total as well as in the count.
    addSsp(kNpwp, QStringLiteral("012009"), 21, QStringLiteral("0114"), 1e6);  // another article's MAP
    addSsp(kNpwp, QStringLiteral("012009"), 23, QStringLiteral("0111"), 1e6);  // another article
    addSsp(QStringLiteral("099999999999000"), QStringLiteral("012009"), 21, QStringLiteral("0111"), 1e6);
    addSsp(kNpwp, QStringLiteral("022009"), 21, QStringLiteral("0111"), 1e6);  // another month

    CF113201 ret;
    const double maps = PaymentCodes::mapCodes(21).size();
    // The month may come with or without its leading zero. Both "1" and "01" have to lead to the
    // stored period 012009.
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, QStringLiteral("1"), QStringLiteral("2009")), maps);
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, QStringLiteral("01"), QStringLiteral("2009")), maps);
    EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, QStringLiteral("01"), QStringLiteral("2009")), expectedTotal);
    EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, QStringLiteral("1"), QStringLiteral("2009")), expectedTotal);
    // A month without payments is a valid 0, which callers must be able to tell from the empty
    // result that a failure gives further down.
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, QStringLiteral("3"), QStringLiteral("2009")), 0);

    addPbk(kNpwp, 21, 1, 2009, QStringLiteral("PBK-1"), 500);
    addPbk(kNpwp, 21, 1, 2009, QStringLiteral("PBK-2"), 250);
    addPbk(kNpwp, 21, 1, 2009, QStringLiteral("-"), 9999);  // held open by a window, not yet saved
    addPbk(kNpwp, 21, 2, 2009, QStringLiteral("PBK-3"), 9999);
    addPbk(kNpwp, 23, 1, 2009, QStringLiteral("PBK-4"), 9999);
    addPbk(QStringLiteral("099999999999000"), 21, 1, 2009, QStringLiteral("PBK-5"), 9999);
    // Only PBK-1 and PBK-2 match, giving a count of 2 and a total of 500 + 250 = 750. Each of the
    // four 9999 rows fails one condition: number, month, article or NPWP.
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 21, 1, 2009), 2);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 21, 1, 2009), 750);
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 21, 3, 2009), 0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // An empty amount is a failure, not a smaller total; so is a month that
    // is no number.
    addSsp(kNpwp, QStringLiteral("012009"), 21, QStringLiteral("0111"), QVariant());
    EXPECT_FALSE(ret.aTotalNominalSSP(kNpwp, QStringLiteral("01"), QStringLiteral("2009")).has_value());
    EXPECT_FALSE(ret.aJumlahSSP(kNpwp, QStringLiteral("Jan"), QStringLiteral("2009")).has_value());
    // One message for each of the two failed calls. The results are optionals, so a caller has to
    // test them before using the number.
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(ReturnTest, SlipCountTakesSavedSlipsOfItsCorrectionOnly) {
    addSlip(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"), {});
    addSlip(QStringLiteral("F113302"), QStringLiteral("000002/PPH21"), {});
    addSlip(QStringLiteral("F113308_A"), QStringLiteral("000003/PPH21"), {});
    addSlip(QStringLiteral("F113308_A"), QStringLiteral("TempleteKodeNoBukti"), {});     // provisional
    addSlip(QStringLiteral("F113301"), QStringLiteral("000004/PPH21"), {}, 3, 2009, 1);  // correction 1
    addSlip(QStringLiteral("F113301"), QStringLiteral("000005/PPH21"), {}, 4, 2009, 0);  // April
    // The return lies in the same table as the slips and for the same period, so the count has to
    // choose by form and not by period alone.
    addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"), QStringLiteral("x"));
    CF113201 ret;
    // The correction comes before month and year here, unlike in pGetF113201, where it is last.
    // All of them are plain numbers, so swapped arguments would still compile.
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 0, 3, 2009), 3);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 1, 3, 2009), 1);
}

TEST_F(ReturnTest, TheReturnClassOfArticle21IsRegistered) {
    // The registry ignores the case of the code it is asked for, while the object it creates
    // reports the code in capitals.
    for (const char* code : {"F113201", "f113201"}) {
        auto ret = ReturnClasses::instance().create(QString::fromLatin1(code));
        ASSERT_TRUE(ret) << code;
        EXPECT_EQ(ret->formCode(), u"F113201");
        EXPECT_EQ(ret->paymentCountCell(), u"C1");
        EXPECT_EQ(ret->paymentCountTickCell(), u"CHKC1");
        EXPECT_EQ(ret->proxyTickCell(), u"CHKC2");
    }
    // A registry of forms is keyed by the form code only.
    EXPECT_FALSE(ReturnClasses::instance().contains(QStringLiteral("21")));
    // From here the return is used only through the interface that the registry hands out: create,
    // load, total, count, store. Loading has to follow creation, and totalling needs a loaded
    // record.
    auto ret = ReturnClasses::instance().create(CodeSets::formKey(QStringLiteral("F113201")));
    ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), kToday));
    ASSERT_TRUE(ret->load(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(ret->total());
    addSsp(kNpwp, QStringLiteral("032009"), 21, QStringLiteral("0111"), 10);
    addPbk(kNpwp, 21, 3, 2009, QStringLiteral("PBK-1"), 5);
    const auto n = ret->paymentDocuments(kNpwp, 3, 2009);
    ASSERT_TRUE(n);
    // The caller writes the count into the cell that the class names, so generic code need not
    // know it is C1. One payment and one transfer make 2, whatever their amounts. The value
    // reaches the database only with the store call that follows.
    ret->record().setValue(ret->paymentCountCell(), *n);
    ASSERT_TRUE(ret->store());
    EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("C1")), 2);
    // An unknown code gives an empty pointer, so callers have to test the result before using it.
    EXPECT_FALSE(ReturnClasses::instance().create(QStringLiteral("F113299")));
}

// ---------------------------------------------------------------------------
// Correction copy

class CorrectionCopyTest : public ReturnTest {
  protected:
    // Differs from the agent's kNpwp, so a copy that rewrote the payee's number along with the
    // agent's would be noticed.
    const QString payee = QStringLiteral("555555555555000");

    // Builds correction 0 of March 2009 with seven documents and three list lines. Five documents
    // belong to the copy: the return, its header and three slips. The provisional slip and the one
    // of tax kind 114 must stay behind, and the counts in the tests below rest on these numbers.
    void SetUp() override {
        createReturn();
        CF113201 ret;
        ASSERT_TRUE(ret.pGetF113201(kNpwp, 3, 2009, 0));
        ret.aB14(7000000);
        ret.aB15(350000);
        // Totals come before the update because pUpdate stores the record as it stands. They set
        // JmlB165 to 350000 + 0, the figure the copy is checked for later.
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
        // The header totals agree with the lines added next: 1000 + 500 = 1500 and 50 + 25 = 75
        // for the first group, 900 and 90 for the second, and 2400 and 165 overall. Change them
        // together.
        cn.execute(QStringLiteral("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113201'"),
                   {QStringLiteral("012345678901000;PT MAJU MUNDUR;JL;0;3;2009;1500;75;900;90;2400;165")});
        addLine(0, QStringLiteral("000001/PPH21"),
                QStringLiteral("3;2009;0;;;;000001/PPH21;10/03/2009;1000;50"));
        addLine(0, QStringLiteral("000002/PPH21"),
                QStringLiteral("3;2009;0;;;;000002/PPH21;10/03/2009;500;25"));
        addLine(1, QStringLiteral("000003/PPH21"),
                QStringLiteral("3;2009;0;;;;000003/PPH21;10/03/2009;900;90"));
        addSlip(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"),
                {{QStringLiteral("NPWPLT"), payee},
                 {QStringLiteral("B13"), 1000.0},
                 {QStringLiteral("JmlB6"), 50.0}});
        addSlip(QStringLiteral("F113302"), QStringLiteral("000002/PPH21"),
                {{QStringLiteral("NPWPLT"), payee}, {QStringLiteral("B13"), 500.0}});
        // This form keeps its amounts in A52 and JMLA5, where the two slips above use B13 and
        // JmlB6.
        addSlip(QStringLiteral("F113308_A"), QStringLiteral("000003/PPH21"),
                {{QStringLiteral("NPWPLT"), payee},
                 {QStringLiteral("A52"), 900.0},
                 {QStringLiteral("JMLA5"), 90.0}});
        // Neither a provisional slip nor one of another tax kind goes along.
        addSlip(QStringLiteral("F113308_A"), QStringLiteral("TempleteKodeNoBukti"), {});
        addSlip(QStringLiteral("F113301"), QStringLiteral("000009/PPH21"), {}, 3, 2009, 0, kNpwp,
                QStringLiteral("114"));
    }

    // Counts across all periods, forms and tax kinds of one NPWP and correction, so a document
    // copied by mistake raises the number too.
    int documents(int corr, const QString& npwp = kNpwp) {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = ?"),
            {npwp, corr});
    }
    // There is no NPWP condition because list lines are shared by all NPWPs of the database that
    // use the same period and correction. That sharing is why a second NPWP is refused there.
    int lines(int corr) {
        return count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = ?"),
                     {corr});
    }
    // Items of a copied text, with the copy's correction and NPWP, compared
    // with the source's.
    void expectCopied(const QString& form, const QString& number, const QString& npwpField,
                      const QString& targetNpwp) {
        // The caller names the field that holds the agent's NPWP, because it differs by form:
        // NPWPLT in the return, but NPWP in the header and the slips, where NPWPLT is the payee.
        // Passing the wrong one would expect the payee to be rewritten.
        SCOPED_TRACE(form.toStdString());
        const QString source = datForm(form, 3, 2009, 0, number);
        const QString copy = datForm(form, 3, 2009, 1, number, targetNpwp);
        ASSERT_FALSE(copy.isEmpty());
        const QList<mv::Field> fields = FormSchema::parse(FormSchema::text(cn, form));
        // The schema gives the position of each field. A stored text may end before the last
        // field, while the copy is expected to have them all, so the source is padded with empty
        // items before the two replacements and the comparison.
        QStringList expected = source.split(u';');
        while (expected.size() < fields.size()) expected << QString();
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].name.compare(u"KD_PEMBETULAN_KE", Qt::CaseInsensitive) == 0)
                expected[i] = QStringLiteral("1");
            if (fields[i].name.compare(npwpField, Qt::CaseInsensitive) == 0) expected[i] = targetNpwp;
        }
        EXPECT_EQ(copy, expected.join(u';'));
    }
};

TEST_F(CorrectionCopyTest, CopiesTheWholeFamilyIntoTheNextCorrectionOnce) {
    CF113201 ret;
    ASSERT_TRUE(ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0));
    // The return, the header and three slips. A count of 6 or 7 would mean that the provisional
    // slip or the one of the other tax kind went along.
    EXPECT_EQ(documents(1), 5);
    EXPECT_EQ(lines(1), 3);
    expectCopied(QStringLiteral("F113201"), QStringLiteral("-"), QStringLiteral("NPWPLT"), kNpwp);
    expectCopied(QStringLiteral("D113201"), QStringLiteral("-"), QStringLiteral("NPWP"), kNpwp);
    for (const char* slip : {"F113301", "F113302", "F113308_A"}) {
        const QString form = QString::fromLatin1(slip);
        // Each of these forms has exactly one slip in correction 1, so the form code alone finds
        // its number. A second copied slip of the same form would make this lookup ambiguous.
        const QString number =
            cn.scalar(QStringLiteral("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE KD_FORM = ? AND "
                                     "KD_PEMBETULAN_KE = 1"),
                      {form})
                .toString();
        expectCopied(form, number, QStringLiteral("NPWP"), kNpwp);
    }
    // Lines, dates and the officer are the source's.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM DS_FORM_LAMPIRAN a JOIN DS_FORM_LAMPIRAN b ON "
                  "a.KD_PEMBETULAN_KE = 0 AND b.KD_PEMBETULAN_KE = 1 AND a.NOBUKTI = b.NOBUKTI AND "
                  "a.COLLNO = b.COLLNO AND a.DAT_FORM = b.DAT_FORM AND a.SEQ = b.SEQ")),
              3);
    // The dates and NIP are compared with IS, which treats two Nulls as equal. With = a row
    // holding a Null on both sides would drop out of the count.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK a JOIN DS_FORM_INDUK b ON "
                             "a.KD_PEMBETULAN_KE = 0 AND b.KD_PEMBETULAN_KE = 1 AND a.NPWP = b.NPWP AND "
                             "a.KD_FORM = b.KD_FORM AND a.NOBUKTI = b.NOBUKTI AND "
                             "a.JENIS_DOKUMEN = b.JENIS_DOKUMEN AND a.KD_JENIS_PAJAK = b.KD_JENIS_PAJAK AND "
                             "a.TGL_REKAM IS b.TGL_REKAM AND a.TGL_UBAH IS b.TGL_UBAH AND a.NIP IS b.NIP")),
        5);
    EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("JmlB165"), 3, 2009, 1), 350000);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A second run is refused and changes nothing.
    const QStringList before = snapshot();
    EXPECT_FALSE(ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CorrectionCopyTest, APeriodOfManyPagesIsCopiedWholeInItsOrder) {
    // More slips of one form than the copy reads at a time; their numbers do
    // not follow the order they were stored in.
    {
        mv::ActionScope scope;
        // 7 and 1201 have no common factor, so i * 7 % 1201 takes each value from 0 to 1200 once
        // and the numbers are unique. They jump about: i = 0 gives 900000, i = 1 gives 899993, and
        // i = 172 gives 899997. The growing amount makes each text different too.
        for (int i = 0; i < 1201; ++i)
            addSlip(QStringLiteral("F113301"),
                    QStringLiteral("%1/PPH21").arg(900000 - i * 7 % 1201, 6, 10, QChar(u'0')),
                    {{QStringLiteral("NPWPLT"), payee}, {QStringLiteral("B13"), 1.5 + i}});
        ASSERT_TRUE(scope.commit());
    }
    // Sorting by rowid gives the order of insertion, so equal lists mean that the copy stored the
    // slips in the source's sequence. The tax kind condition leaves out the 114 slip, which has
    // the same form.
    const auto numbers = [&](int corr) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT NOBUKTI FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301' "
                                     "AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '111' ORDER BY rowid"),
                      {corr});
        while (c.next()) out << c.value(0).toString();
        return out;
    };
    CF113201 ret;
    ASSERT_TRUE(ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0));
    // The 1201 slips added here plus number 000001 from the set-up. A page boundary that lost or
    // repeated a slip would change this count or the order checked next.
    EXPECT_EQ(numbers(1).size(), 1202);
    EXPECT_EQ(numbers(1), numbers(0));
    EXPECT_EQ(documents(1), 5 + 1201);
    // This number belongs to i = 858, deep in the run, so the text of a slip well past the start
    // is compared as well.
    expectCopied(QStringLiteral("F113301"), QStringLiteral("899999/PPH21"), QStringLiteral("NPWP"), kNpwp);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(CorrectionCopyTest, FromTheOldNpwpRewritesOnlyTheAgentsNpwp) {
    const QString newNpwp = QStringLiteral("012345678902000");
    CF113201 ret;
    // Source NPWP first, then the target. No NPWP holds correction 1 yet, so its list lines are
    // free for the new one to use.
    ASSERT_TRUE(ret.pCopyAllDataOldKPP(kNpwp, newNpwp, QStringLiteral("111"), 3, 2009, 0));
    EXPECT_EQ(documents(1, newNpwp), 5);
    EXPECT_EQ(documents(1, kNpwp), 0);
    // The five documents that were copied plus the provisional slip and the 114 slip, which stay
    // only here.
    EXPECT_EQ(documents(0, kNpwp), 7);  // the old NPWP's documents stay
    EXPECT_EQ(lines(1), 3);
    expectCopied(QStringLiteral("F113201"), QStringLiteral("-"), QStringLiteral("NPWPLT"), newNpwp);
    expectCopied(QStringLiteral("D113201"), QStringLiteral("-"), QStringLiteral("NPWP"), newNpwp);
    expectCopied(QStringLiteral("F113301"), QStringLiteral("000001/PPH21"), QStringLiteral("NPWP"), newNpwp);
    expectCopied(QStringLiteral("F113308_A"), QStringLiteral("000003/PPH21"), QStringLiteral("NPWP"),
                 newNpwp);
    EXPECT_TRUE(datForm(QStringLiteral("F113308_A"), 3, 2009, 1, QStringLiteral("000003/PPH21"), newNpwp)
                    .contains(payee));  // the payee keeps its NPWP
}

TEST_F(CorrectionCopyTest, ACopyThatCannotFinishLeavesNothingBehind) {
    const QStringList before = snapshot();
    CF113201 ret;
    // The fault hits the table of list lines. Documents that were already written to the other
    // table by then have to be undone as well, and comparing the snapshot covers both outcomes.
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_LAMPIRAN"));
    EXPECT_FALSE(ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0));
    mv::FaultInjection::clear();
    EXPECT_EQ(snapshot(), before);

    // Nothing of the family to copy is a failure too: the set-up must not
    // open an empty correction.
    messages->clear();
    // April has no documents at all, so the call has nothing to take and must report that instead
    // of succeeding with zero rows.
    EXPECT_FALSE(ret.pCopyAllData(kNpwp, QStringLiteral("111"), 4, 2009, 0));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), before);

    // The target correction kept under another NPWP of this database would
    // share its list lines with the copy: refused.
    addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"), QStringLiteral("x"), 3,
                2009, 1, QStringLiteral("012345678902000"));
    // Taken after the other NPWP's return was added, because the earlier snapshot would differ by
    // that row even if the refused copy changed nothing.
    const QStringList withOther = snapshot();
    messages->clear();
    EXPECT_FALSE(ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), withOther);
}

}  // namespace
