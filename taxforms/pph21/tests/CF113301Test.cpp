// The PPh 21 slip's life: the provisional slip, loading and normalising,
// saving and deleting with the slip's list line, the list totals, the slip
// counter and the return, each whole or not at all.

#include <QFile>

#include "SlipFixture21.h"
#include "mv/ActionScope.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

const QString kNumber = QStringLiteral("000123/PPH21");

// The helpers here run the same steps in the same order: fill the record, normalise it with
// pHitPjk3302(1), save it with pUpdate. The normalisation has to follow the fill, since it rounds
// the amounts and works out JmlB6 from them. An ASSERT that fails inside one of these void helpers
// ends the helper, not the test that called it.
class Pph21SlipTest : public SlipTest {
  protected:
    // The checkpoint copies pages still in the write-ahead log into the main file and empties the
    // log. Without it the file read here could lack committed changes, and two reads could compare
    // equal although the stored data differs.
    QByteArray databaseBytes() {
        cn.scalar(q("PRAGMA wal_checkpoint(TRUNCATE)"));
        QFile f(db.file());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    int slipRows(const QString& number) {
        return count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301' AND NOBUKTI = ?"),
                     {number});
    }
    // D113201 keeps its lists apart by COLLNO, and these slips have their lines under 0. Each line
    // comes back as SEQ|NOBUKTI|DAT_FORM, in rowid order, so that a test can compare the whole
    // list at once.
    QStringList lines(int collNo = 0) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' "
                        "AND COLLNO = ? ORDER BY rowid"),
                      {collNo});
        while (c.next())
            out << c.value(0).toString() + u'|' + c.value(1).toString() + u'|' + c.value(2).toString();
        return out;
    }
    // A new slip saved under `number` with the cells given.
    void saveNew(const QString& number, const QVariantMap& cells) {
        auto slip = newSlip();
        QVariantMap all = cells;
        all.insert(q("NoBukti"), number);
        all.insert(q("NPWPLT"), kPayeeNpwp);
        all.insert(q("NMWPLT"), q("BUDI"));
        all.insert(q("ALMLT"), q("JL. MAWAR 2"));
        fill(slip->rs2126Form(), all);
        ASSERT_TRUE(slip->pHitPjk3302(1));
        ASSERT_TRUE(slip->pUpdate());
    }
    void edit(const QString& number, const QVariantMap& cells) {
        auto slip = openSlip(number);
        fill(slip->rs2126Form(), cells);
        ASSERT_TRUE(slip->pHitPjk3302(1));
        ASSERT_TRUE(slip->pUpdate());
    }
    void remove(const QString& number) {
        CF113301 slip;
        ASSERT_TRUE(slip.pDel(kNpwp, q("F113301"), q("02"), 3, 2009, 0, number, q("111")));
    }
};

// ---------------------------------------------------------------------------
// The provisional slip and the record

TEST_F(Pph21SlipTest, ANewSlipStartsAsAnEightItemProvisionalSlip) {
    auto slip = std::make_unique<CF113301>();
    ASSERT_TRUE(slip->pCreateF113301Hdr(kNpwp, kName, 3, 2009, kProvisional, 0, kAddress));
    EXPECT_EQ(
        datForm(q("F113301"), 3, 2009, 0, kProvisional),
        kNpwp + q(";PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;3;2009;0;TempleteKodeNoBukti;10/04/2009"));
    mv::Recordset row =
        cn.query(q("SELECT JENIS_DOKUMEN, KD_JENIS_PAJAK, TGL_REKAM, TGL_UBAH, NIP FROM "
                   "DS_FORM_INDUK WHERE KD_FORM = 'F113301'"));
    ASSERT_EQ(row.recordCount(), 1);
    row.moveFirst();
    EXPECT_EQ(row.value(0).toString(), q("02"));
    EXPECT_EQ(row.value(1).toString(), q("111"));
    EXPECT_EQ(row.value(2).toString(), q("10/04/2009"));
    EXPECT_EQ(row.value(3).toString(), q("10/04/2009"));
    EXPECT_EQ(row.value(4).toString(), q("-"));

    ASSERT_TRUE(slip->pGetDataF113301(kNpwp, 3, 2009, kProvisional, 0));
    // rs shares its rows with the slip: it is taken before pHitPjk3302 runs, and the checks after
    // that call expect it to show the normalised values.
    const mv::Recordset rs = slip->rs2126Form();
    EXPECT_EQ(rs.value(q("DtP")).toDate(), kToday);
    EXPECT_TRUE(mv::vb::IsNull(rs.value(q("b13"))));
    EXPECT_TRUE(mv::vb::IsNull(rs.value(q("Cmb1"))));
    messages->clear();
    EXPECT_EQ(slip->aB16(), 0);  // a reader before the normalisation reports the empty cell
    EXPECT_EQ(messages->shown().size(), 1);
    ASSERT_TRUE(slip->pHitPjk3302(1));
    for (const mv::Field& f : rs.fields()) {
        if (f.type == mv::FieldType::Double || f.type == mv::FieldType::Integer) {
            EXPECT_FALSE(mv::vb::IsNull(rs.value(f.name))) << f.name.toStdString();
        }
    }
    // 50 is a starting value and not a fixed one: a B94 already entered, such as the 45 in the
    // rounding test, is kept.
    EXPECT_EQ(rs.value(q("B94")).toDouble(), 50);
    EXPECT_EQ(slip->aJmlB6().toDouble(), 0);

    // Discarding it removes the row; nothing else was touched.
    ASSERT_TRUE(slip->pDelF113301(kNpwp, 3, 2009, 0, kProvisional));
    EXPECT_EQ(slipRows(kProvisional), 0);
}

TEST_F(Pph21SlipTest, LoadersTakeOneNumberOrTheWholePeriod) {
    for (const char* number : {"000001/PPH21", "000002/PPH21", "000003/PPH21"})
        addSlip(q("F113301"), q(number), {{q("B13"), 100.0}});
    addSlip(q("F113301"), q("000004/PPH21"), {}, 4);
    CF113301 slip;
    ASSERT_TRUE(slip.pGetF113301(kNpwp, 3, 2009, 0));
    EXPECT_EQ(slip.rs2126Form().recordCount(), 3);
    EXPECT_EQ(slip.rs2126Form().position(), 0);
    EXPECT_EQ(slip.rs2126Form().value(q("NoBukti")).toString(), q("000001/PPH21"));
    // The loaders take the number before the final 0, whereas pDelF113301 and pDel take it after.
    ASSERT_TRUE(slip.pGetEditF113301(kNpwp, 3, 2009, q("000002/PPH21"), 0));
    EXPECT_EQ(slip.rs2126Form().recordCount(), 1);
    // A number that is not stored gives an empty record: reading it reports.
    ASSERT_TRUE(slip.pGetDataF113301(kNpwp, 3, 2009, q("000009/PPH21"), 0));
    EXPECT_TRUE(slip.rs2126Form().isEmpty());
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(slip.aB16(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(Pph21SlipTest, TheNormalisationRoundsDownAndTotals) {
    auto slip = newSlip();
    // Amounts and rates are treated differently: B16, B36, B96 and B13 get fractions to lose,
    // while B15 holds 2.5 and has to keep it. The null JMLHARIKERJA has to come out as 0.
    fill(slip->rs2126Form(), {{q("B16"), 12345.67},
                              {q("B36"), -0.5},
                              {q("B96"), 10.9},
                              {q("B15"), 2.5},
                              {q("B94"), 45.0},
                              {q("B13"), 1000.99},
                              {q("JMLHARIKERJA"), QVariant()}});
    ASSERT_TRUE(slip->pHitPjk3302(1));
    const mv::Recordset rs = slip->rs2126Form();
    EXPECT_EQ(rs.value(q("B16")).toDouble(), 12345);
    // -0.5 becomes -1 because the rounding goes towards minus infinity; cutting off the fraction
    // would give 0.
    EXPECT_EQ(rs.value(q("B36")).toDouble(), -1);
    EXPECT_EQ(rs.value(q("B15")).toDouble(), 2.5);
    EXPECT_EQ(rs.value(q("B94")).toDouble(), 45);
    EXPECT_EQ(rs.value(q("B13")).toDouble(), 1000);
    EXPECT_EQ(slip->aJMLHARIKERJA(), 0);
    // Each tax is rounded before it is added: 12345 - 1 + 10 = 12354. Adding first would give
    // 12356.07, rounded to 12356.
    EXPECT_EQ(slip->aJmlB6().toDouble(), 12345 - 1 + 10);
}

TEST_F(Pph21SlipTest, AccessorsReachTheirFields) {
    auto slip = newSlip();
    // The same 15 goes to four setters. B15 and B75 keep it, while B35 and B45 are expected to
    // read 0 afterwards.
    slip->aB35(15);
    slip->aB45(15);
    slip->aB15(15);
    slip->aB75(15);
    // aALM writes the payee's ALMLT and not the field ALM, which holds the address the slip was
    // created with. aTgl likewise lands in DtP. A caller going by the names alone would look in
    // the wrong cell.
    slip->aALM(q("JL. MAWAR 2"));
    slip->aCMB1(2);
    slip->aTgl(QDate(2009, 3, 31));
    slip->aINVOICE(q("catatan"));
    const mv::Recordset rs = slip->rs2126Form();
    EXPECT_EQ(rs.value(q("B35")).toDouble(), 0);
    EXPECT_EQ(rs.value(q("B45")).toDouble(), 0);
    EXPECT_EQ(rs.value(q("B15")).toDouble(), 15);
    EXPECT_EQ(rs.value(q("B75")).toDouble(), 15);
    EXPECT_EQ(slip->aALMLT(), q("JL. MAWAR 2"));
    EXPECT_EQ(rs.value(q("ALM")).toString(), kAddress);  // the agent's address stays
    EXPECT_EQ(slip->aCMB1(), 2);
    EXPECT_EQ(slip->aDtP().toDate(), QDate(2009, 3, 31));
    EXPECT_EQ(rs.value(q("invoice")).toString(), q("catatan"));
    EXPECT_TRUE(messages->shown().isEmpty());
    // A name too long for its field is refused, never cut.
    slip->aNMWPLT(QString(51, u'X'));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(mv::vb::IsNull(rs.value(q("NMWPLT"))));
}

TEST_F(Pph21SlipTest, ALeftoverProvisionalSlipIsClearedAndTheNewSlipCarriedInFull) {
    createReturn();
    // An earlier run stopped with amounts typed into its provisional slip.
    addSlip(q("F113301"), kProvisional,
            {{q("B13"), 400.0}, {q("B16"), 20.0}, {q("JmlB6"), 20.0}, {q("CMB1"), 0}});
    auto slip = newSlip();
    EXPECT_EQ(slipRows(kProvisional), 1);
    EXPECT_EQ(slip->rs2126Form().value(q("B13")).toDouble(), 0);
    fill(slip->rs2126Form(), {{q("NoBukti"), kNumber}, {q("B13"), 700.0}, {q("B16"), 35.0}, {q("CMB1"), 0}});
    ASSERT_TRUE(slip->pHitPjk3302(1));
    ASSERT_TRUE(slip->pUpdate());
    // A save adds the difference between the slip's new and stored amounts to the totals. Had the
    // leftover's 400 and 20 stayed as the starting point, the totals would have taken 700 - 400 =
    // 300 and 35 - 20 = 15.
    EXPECT_EQ(listTotals()[q("TOTA6")], 700);
    EXPECT_EQ(listTotals()[q("TOTA7")], 35);
    EXPECT_EQ(returnCells()[q("B44")], 700);
    EXPECT_EQ(returnCells()[q("B45")], 35);
    EXPECT_EQ(slipRows(kProvisional), 0);
}

// ---------------------------------------------------------------------------
// Saving and deleting

TEST_F(Pph21SlipTest, SaveEditRenumberAndDeleteKeepOneRowOneLineAndTheTotals) {
    createReturn();
    useCounter(q("000100"));
    auto slip = newSlip();
    fill(slip->rs2126Form(), {{q("NoBukti"), kNumber},
                              {q("NPWPLT"), kPayeeNpwp},
                              {q("NMWPLT"), q("BUDI")},
                              {q("ALMLT"), q("JL. MAWAR 2")},
                              {q("DtP"), QDate(2009, 3, 31)},
                              {q("CMB1"), 0},
                              {q("B13"), 2000000.0},
                              {q("B16"), 100000.0},
                              {q("B93"), 500000.0},
                              {q("B96"), 0.0}});
    ASSERT_TRUE(slip->pHitPjk3302(1));
    {
        // The scope of the save nests in this one, so the save becomes final at the commit below
        // and not when pUpdate returns.
        mv::ActionScope scope;  // the window's
        ASSERT_TRUE(slip->pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(slipRows(kNumber), 1);
    EXPECT_EQ(slipRows(kProvisional), 0);
    mv::Recordset row =
        cn.query(q("SELECT TGL_REKAM, NIP, DAT_FORM FROM DS_FORM_INDUK WHERE NOBUKTI = ?"), {kNumber});
    row.moveFirst();
    EXPECT_EQ(row.value(0).toString(), q("10/04/2009"));  // the provisional row's
    EXPECT_EQ(row.value(1).toString(), q("-"));
    EXPECT_EQ(row.value(2).toString().split(u';').size(), 47);
    // The line holds the sequence 0 and the number, then month, year, 0, the payee's NPWP, address
    // and name, the number again, the date, gross and tax. Gross adds up the slip's rows: B13
    // 2,000,000 + B93 500,000 = 2,500,000; tax is 100,000 + 0.
    EXPECT_EQ(lines(), QStringList{q("0|000123/PPH21|3;2009;0;098765432109000;JL. MAWAR 2;BUDI;000123/PPH21;"
                                     "31/03/2009;2500000;100000")});
    EXPECT_EQ(listTotals()[q("TOTA6")], 2500000);
    EXPECT_EQ(listTotals()[q("TOTA7")], 100000);
    EXPECT_EQ(listTotals()[q("TOTAB6")], 2500000);
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21")).toString(),
              q("000123"));
    // C4 counts slips: a new slip adds 1, an edit or a new number leaves it, and a deletion takes
    // 1 away.
    EXPECT_EQ(returnCells()[q("C4")], 1);

    // Raised by 1,000,000 and 50,000, and renumbered: the row and the line
    // move to the new number, the totals take the difference.
    auto edited = openSlip(kNumber);
    fill(edited->rs2126Form(),
         {{q("NoBukti"), q("000130/PPH21")}, {q("B13"), 3000000.0}, {q("B16"), 150000.0}});
    ASSERT_TRUE(edited->pHitPjk3302(1));
    ASSERT_TRUE(edited->pUpdate());
    EXPECT_EQ(slipRows(kNumber), 0);
    EXPECT_EQ(slipRows(q("000130/PPH21")), 1);
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(lines()[0].startsWith(q("0|000130/PPH21|")));
    EXPECT_EQ(listTotals()[q("TOTA6")], 3500000);
    EXPECT_EQ(listTotals()[q("TOTA7")], 150000);
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21")).toString(),
              q("000130"));
    EXPECT_EQ(returnCells()[q("C4")], 1);

    // A number that does not begin with six digits leaves the counter.
    edit(q("000130/PPH21"), {{q("NoBukti"), q("ABC")}});
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21")).toString(),
              q("000130"));

    // After a save, two edits and this deletion, the totals and the return must be back at 0. A
    // difference taken twice or left out along the way would remain here as a leftover.
    remove(q("ABC"));
    EXPECT_EQ(slipRows(q("ABC")), 0);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(listTotals()[q("TOTA6")], 0);
    EXPECT_EQ(listTotals()[q("TOTA7")], 0);
    EXPECT_EQ(listTotals()[q("TOTAB7")], 0);
    EXPECT_EQ(returnCells()[q("C4")], 0);
    EXPECT_EQ(returnCells()[q("B44")], 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Pph21SlipTest, ASaveThatCannotFinishLeavesTheDatabaseAsItWas) {
    createReturn();
    useCounter(q("000000"));
    auto slip = newSlip();
    fill(slip->rs2126Form(), {{q("NoBukti"), q("000001/PPH21")},
                              {q("CMB1"), 1},
                              {q("B13"), 900000.0},
                              {q("B16"), 45000.0},
                              {q("B63"), 300.0}});
    ASSERT_TRUE(slip->pHitPjk3302(1));
    // Every statement of the save made to fail in turn, the last being the
    // return's own update.
    EXPECT_GE(sweepFaults([&] { return slip->pUpdate(); }), 12);
    // The sweep ends with the slip stored, and the failed attempts before that added nothing: B54
    // is 900,000 once, not a multiple, and C4 is 1.
    EXPECT_EQ(returnCells()[q("B54")], 900000);
    EXPECT_EQ(returnCells()[q("B124")], 300);
    EXPECT_EQ(returnCells()[q("C4")], 1);

    // Each attempt deletes through a new object, so no state from a failed attempt carries into
    // the next.
    EXPECT_GE(sweepFaults([this] {
                  CF113301 del;
                  return del.pDel(kNpwp, q("F113301"), q("02"), 3, 2009, 0, q("000001/PPH21"), q("111"));
              }),
              8);
    EXPECT_EQ(returnCells()[q("B54")], 0);
    EXPECT_EQ(returnCells()[q("C4")], 0);

    // The return's own update, the last write of a save, refused: the
    // database file is byte for byte as it was, and the window is told.
    auto again = newSlip();
    fill(again->rs2126Form(), {{q("NoBukti"), q("000002/PPH21")}, {q("B13"), 100.0}});
    int statements = 0;
    // Counted as the failing run will go: after a rolled-back action, which
    // reads the form schemas anew.
    for (int run = 0; run < 2; ++run) {
        mv::ActionScope dryRun;
        mv::FaultInjection::clear();
        ASSERT_TRUE(again->pUpdate());
        statements = mv::FaultInjection::statementCount();
        // Undoing the save puts the provisional row back, so the same object can be saved again in
        // the next pass and in the failing run.
        dryRun.rollback();
    }
    const QByteArray bytes = databaseBytes();
    messages->clear();
    // The return's update; after it come its reread and the releases of the
    // three scopes it runs in.
    mv::FaultInjection::failStatement(statements - 4);
    {
        // If 30 statements were counted, for example, statement 26 is the one made to fail; the
        // reread would be 27 and the three releases 28 to 30.
        mv::ActionScope scope;
        EXPECT_FALSE(again->pUpdate());
        // The failure inside also spoils the outer scope, so a caller that overlooks the result of
        // pUpdate still cannot commit half a save.
        EXPECT_FALSE(scope.commit());
    }
    // Cleared before the file is read, because databaseBytes runs a statement of its own that an
    // armed fault could hit.
    mv::FaultInjection::clear();
    EXPECT_EQ(databaseBytes(), bytes);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(Pph21SlipTest, RefusedSavesChangeNothing) {
    createReturn();
    const QStringList before = snapshot();
    auto slip = newSlip();
    fill(slip->rs2126Form(), {{q("B13"), 100.0}});  // no number yet
    EXPECT_FALSE(slip->pUpdate());
    fill(slip->rs2126Form(), {{q("NoBukti"), kNumber}});
    // With all three flags false pUpdate refuses, though the slip now has its number. Further down
    // the first flag is set to true, so that the missing return is what stops the save.
    slip->pAssignStatus(false, false, false);
    EXPECT_FALSE(slip->pUpdate());
    EXPECT_EQ(messages->shown().size(), 2);
    // A period without its return: the save fails whole.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113201'"));
    // The comparison has to start from here, since removing the return has itself changed the
    // database.
    const QStringList withoutReturn = snapshot();
    slip->pAssignStatus(true, false, false);
    EXPECT_FALSE(slip->pUpdate());
    EXPECT_EQ(snapshot(), withoutReturn);
    Q_UNUSED(before);
}

// ---------------------------------------------------------------------------
// Carrying a slip into the return, case by case

struct CarryCase {
    const char* name;
    QVariantMap before;  // return cells before the slip is first saved
    QVariantMap first;   // the slip as first saved
    enum Action { Add, Edit, Delete } action;
    QVariantMap edit;              // the cells changed by the edit
    // The changes are signed. A cell missing here is still checked, as one that must not move.
    QMap<QString, double> change;  // every return cell the action changes, by how much (C4 aside)
};

// GoogleTest finds this overload through the namespace of CarryCase and prints the name for a
// failed case; without it the raw bytes of the struct would be shown.
void PrintTo(const CarryCase& c, std::ostream* os) {
    *os << c.name;
}

class CarryTest : public Pph21SlipTest, public ::testing::WithParamInterface<CarryCase> {};

// A cell missing from the map counts as 0, since an invalid QVariant converts to 0.0. An empty map
// therefore gives 0, which stands for a slip that does not exist yet or no longer exists.
double grossOf(const QVariantMap& slip) {
    double g = 0;
    for (const char* cell : {"B13", "B33", "B43", "B53", "B63", "B73", "B83", "B93"})
        g += slip.value(QString::fromLatin1(cell)).toDouble();
    return g;
}
// The tax of a row sits three numbers after its gross, from B13 with B16 to B93 with B96, so the
// two lists of cells must stay in step.
double taxOf(const QVariantMap& slip) {
    double t = 0;
    for (const char* cell : {"B16", "B36", "B46", "B56", "B66", "B76", "B86", "B96"})
        t += slip.value(QString::fromLatin1(cell)).toDouble();
    return t;
}

// The baseline is taken after the preparation and right before the action. The return must become
// that baseline plus the signed changes of the case, while the list totals are checked separately,
// from the slip's own cells.
TEST_P(CarryTest, MovesTheReturnAndTheListByTheSlipsDifference) {
    const CarryCase& c = GetParam();
    createReturn();
    if (!c.before.isEmpty()) setReturnCells(c.before);
    if (c.action != CarryCase::Add) saveNew(kNumber, c.first);
    // For Edit and Delete the first save is already in these figures. In "edit 500 to 600" B44
    // starts at 500 and must end at 600, a change of 100.
    const QMap<QString, double> before = returnCells();
    const QMap<QString, double> listBefore = listTotals();

    QVariantMap after = c.first;
    switch (c.action) {
        case CarryCase::Add:
            saveNew(kNumber, c.first);
            break;
        case CarryCase::Edit:
            edit(kNumber, c.edit);
            // Laying the edit over the first cells gives the slip as stored afterwards; cells the
            // edit leaves out keep counting towards gross and tax.
            for (auto it = c.edit.begin(); it != c.edit.end(); ++it) after.insert(it.key(), it.value());
            break;
        case CarryCase::Delete:
            remove(kNumber);
            after.clear();
            break;
    }
    const QVariantMap was = c.action == CarryCase::Add ? QVariantMap() : c.first;

    QMap<QString, double> expected = before;
    // operator[] of QMap makes a missing cell 0 before the change is added, so a case may name a
    // cell the baseline does not hold.
    for (auto it = c.change.begin(); it != c.change.end(); ++it) expected[it.key()] += it.value();
    expected[q("C4")] += c.action == CarryCase::Add ? 1 : c.action == CarryCase::Delete ? -1 : 0;
    const QMap<QString, double> actual = returnCells();
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(actual.value(it.key()), it.value()) << it.key().toStdString();

    const QMap<QString, double> list = listTotals();
    // The list takes the full difference whatever the kind is. A slip of kind 5 with a gross of
    // 500 adds 500 here, although none of it reaches the return.
    EXPECT_EQ(list[q("TOTA6")] - listBefore[q("TOTA6")], grossOf(after) - grossOf(was));
    EXPECT_EQ(list[q("TOTA7")] - listBefore[q("TOTA7")], taxOf(after) - taxOf(was));
    EXPECT_EQ(list[q("TOTAB6")], list[q("TOTA6")] + list[q("TOTB6")]);
    EXPECT_EQ(list[q("TOTB6")], 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// kind picks the return row: 0 feeds B43 to B45, 1 feeds B53 to B55 and 2 feeds B63 to B65, as
// recipients, gross and tax. The recipient count follows the gross across 0: from 0 to 500 adds 1,
// from 500 to 600 adds none, from 500 to 0 takes 1 away. A change of kind takes the old amounts
// out of one row and puts the new ones into another.
QVariantMap wages(int kind, double g, double t) {
    return {{q("CMB1"), kind}, {q("B13"), g}, {q("B16"), t}};
}
// kind sends g and t to B73 to B75 for 0, B83 to B85 for 1 and B143 to B145 for 2, while the prize
// p and its tax pt go to B143 to B145 under each of these kinds. With kind 2 both meet in one row:
// 1,000,000 + 2,000,000 gives 3,000,000, counted as one recipient. Leaving out p and pt writes 0,
// so an edit built this way also clears an earlier prize.
QVariantMap honoraria(int kind, double g, double t, double p = 0, double pt = 0) {
    return {{q("CMB8"), kind}, {q("B83"), g}, {q("B86"), t}, {q("B33"), p}, {q("B36"), pt}};
}

// clang-format off
const CarryCase kWagesCases[] = {
    {"new kind 0", {}, wages(0, 500, 25), CarryCase::Add, {},
     {{q("B43"), 1}, {q("B44"), 500}, {q("B45"), 25}}},
    {"new kind 2 goes through the change from kind 0", {}, wages(2, 500, 25), CarryCase::Add, {},
     {{q("B63"), 1}, {q("B64"), 500}, {q("B65"), 25}}},
    {"new kind 0 of gross 0 counts nobody", {}, wages(0, 0, 0), CarryCase::Add, {}, {}},
    {"edit to gross 0", {}, wages(0, 500, 25), CarryCase::Edit, wages(0, 0, 0),
     {{q("B43"), -1}, {q("B44"), -500}, {q("B45"), -25}}},
    {"edit from gross 0", {}, wages(0, 0, 0), CarryCase::Edit, wages(0, 500, 25),
     {{q("B43"), 1}, {q("B44"), 500}, {q("B45"), 25}}},
    {"edit 500 to 600", {}, wages(0, 500, 25), CarryCase::Edit, wages(0, 600, 30),
     {{q("B44"), 100}, {q("B45"), 5}}},
    {"edit kind 0 to 1, the slip was all of row 3", {}, wages(0, 500, 25), CarryCase::Edit, wages(1, 500, 25),
     {{q("B43"), -1}, {q("B44"), -500}, {q("B45"), -25}, {q("B53"), 1}, {q("B54"), 500}, {q("B55"), 25}}},
    {"edit kind 0 to 1, row 3 holds others too and still loses the slip's recipient",
     {{q("B43"), 1.0}, {q("B44"), 300.0}}, wages(0, 500, 25), CarryCase::Edit, wages(1, 500, 25),
     {{q("B43"), -1}, {q("B44"), -500}, {q("B45"), -25}, {q("B53"), 1}, {q("B54"), 500}, {q("B55"), 25}}},
    {"edit kind 1 to 0 with gross 0 both times counts nobody", {}, wages(1, 0, 0), CarryCase::Edit,
     wages(0, 0, 0), {}},
    {"edit kind 0 to 2 falling to 0 counts nobody in row 5", {{q("B63"), 1.0}}, wages(0, 500, 25),
     CarryCase::Edit, wages(2, 0, 0), {{q("B43"), -1}, {q("B44"), -500}, {q("B45"), -25}}},
    {"row 3 is not kept from going below 0", {{q("B43"), -1.0}}, wages(0, 500, 25), CarryCase::Edit,
     wages(1, 500, 25),
     {{q("B43"), -1}, {q("B44"), -500}, {q("B45"), -25}, {q("B53"), 1}, {q("B54"), 500}, {q("B55"), 25}}},
    {"delete kind 1 of gross 0 takes out its tax only", {}, wages(1, 0, 40), CarryCase::Delete, {},
     {{q("B55"), -40}}},
    {"delete kind 2", {}, wages(2, 500, 25), CarryCase::Delete, {},
     {{q("B63"), -1}, {q("B64"), -500}, {q("B65"), -25}}},
    {"a kind outside 0 to 2 carries no wages", {}, wages(5, 500, 25), CarryCase::Add, {}, {}},
    // The rows that always feed the same return row.
    {"new fixed rows", {},
     {{q("B43"), 100.0}, {q("B46"), 5.0}, {q("B53"), 200.0}, {q("B56"), 10.0}, {q("B63"), 300.0},
      {q("B66"), 15.0}, {q("B73"), 400.0}, {q("B76"), 20.0}, {q("B93"), 500.0}, {q("B96"), 25.0}},
     CarryCase::Add, {},
     {{q("B103"), 1}, {q("B104"), 100}, {q("B105"), 5}, {q("B113"), 1}, {q("B114"), 200}, {q("B115"), 10},
      {q("B123"), 1}, {q("B124"), 300}, {q("B125"), 15}, {q("B93"), 1}, {q("B94"), 400}, {q("B95"), 20},
      {q("B133"), 1}, {q("B134"), 500}, {q("B135"), 25}}},
    {"edit fixed rows across 0", {}, {{q("B43"), 100.0}, {q("B46"), 5.0}, {q("B73"), 0.0}}, CarryCase::Edit,
     {{q("B43"), 0.0}, {q("B46"), 0.0}, {q("B73"), 700.0}, {q("B76"), 35.0}},
     {{q("B103"), -1}, {q("B104"), -100}, {q("B105"), -5}, {q("B93"), 1}, {q("B94"), 700}, {q("B95"), 35}}},
    {"delete the MLM row", {}, {{q("B63"), 300.0}, {q("B66"), 15.0}}, CarryCase::Delete, {},
     {{q("B123"), -1}, {q("B124"), -300}, {q("B125"), -15}}},
};

// Unlike row 3 in the wages cases, the cells that start below 0 here are raised to 0 once the slip
// has been carried. B74 at -300,000 becomes 200,000 with the slip's 500,000; deleting the slip
// leads back to -300,000, which ends at 0, so the expected change is -200,000. The last case
// carries nothing, yet its B143 of -2 still rises to 0.
const CarryCase kHonorariaCases[] = {
    {"new kind 0", {}, honoraria(0, 1000000, 50000), CarryCase::Add, {},
     {{q("B73"), 1}, {q("B74"), 1000000}, {q("B75"), 50000}}},
    {"new kind 2 with a prize counts once in row 13", {}, honoraria(2, 1000000, 50000, 2000000, 100000),
     CarryCase::Add, {}, {{q("B143"), 1}, {q("B144"), 3000000}, {q("B145"), 150000}}},
    {"new kind 0 with a prize counts in both rows", {}, honoraria(0, 1000000, 50000, 2000000, 100000),
     CarryCase::Add, {},
     {{q("B73"), 1}, {q("B74"), 1000000}, {q("B75"), 50000}, {q("B143"), 1}, {q("B144"), 2000000},
      {q("B145"), 100000}}},
    {"new kind 1", {}, honoraria(1, 800000, 40000), CarryCase::Add, {},
     {{q("B83"), 1}, {q("B84"), 800000}, {q("B85"), 40000}}},
    {"edit kind 0 to gross 0", {}, honoraria(0, 500000, 25000), CarryCase::Edit, honoraria(0, 0, 0),
     {{q("B73"), -1}, {q("B74"), -500000}, {q("B75"), -25000}}},
    {"edit kind 0 from gross 0", {}, honoraria(0, 0, 0), CarryCase::Edit, honoraria(0, 500000, 25000),
     {{q("B73"), 1}, {q("B74"), 500000}, {q("B75"), 25000}}},
    {"edit kind 0 500,000 to 600,000", {}, honoraria(0, 500000, 25000), CarryCase::Edit,
     honoraria(0, 600000, 30000), {{q("B74"), 100000}, {q("B75"), 5000}}},
    {"edit kind 1 to 0, the slip was all of row 7", {}, honoraria(1, 800000, 40000), CarryCase::Edit,
     honoraria(0, 900000, 45000),
     {{q("B83"), -1}, {q("B84"), -800000}, {q("B85"), -40000}, {q("B73"), 1}, {q("B74"), 900000},
      {q("B75"), 45000}}},
    {"edit kind 0 to 1, row 6 holds others too and still loses the slip's recipient",
     {{q("B73"), 1.0}, {q("B74"), 100000.0}}, honoraria(0, 700000, 35000), CarryCase::Edit,
     honoraria(1, 700000, 35000),
     {{q("B73"), -1}, {q("B74"), -700000}, {q("B75"), -35000}, {q("B83"), 1}, {q("B84"), 700000},
      {q("B85"), 35000}}},
    {"edit kind 0 to 1, the slip was all of row 6", {}, honoraria(0, 700000, 35000), CarryCase::Edit,
     honoraria(1, 700000, 35000),
     {{q("B73"), -1}, {q("B74"), -700000}, {q("B75"), -35000}, {q("B83"), 1}, {q("B84"), 700000},
      {q("B85"), 35000}}},
    {"edit only the prize from 0", {}, honoraria(0, 500000, 25000), CarryCase::Edit,
     honoraria(0, 500000, 25000, 2000000, 100000), {{q("B143"), 1}, {q("B144"), 2000000}, {q("B145"), 100000}}},
    {"edit the prize from 0 while the kind changes 0 to 1", {{q("B73"), 1.0}, {q("B74"), 1.0}},
     honoraria(0, 500000, 25000), CarryCase::Edit, honoraria(1, 500000, 25000, 2000000, 100000),
     {{q("B73"), -1}, {q("B74"), -500000}, {q("B75"), -25000}, {q("B83"), 1}, {q("B84"), 500000}, {q("B85"), 25000},
      {q("B143"), 1}, {q("B144"), 2000000}, {q("B145"), 100000}}},
    {"edit kind 2 to 0 out of row 13", {}, honoraria(2, 500000, 25000), CarryCase::Edit,
     honoraria(0, 500000, 25000),
     {{q("B143"), -1}, {q("B144"), -500000}, {q("B145"), -25000}, {q("B73"), 1}, {q("B74"), 500000},
      {q("B75"), 25000}}},
    {"edit kind 0 to 2 leaves row 6", {{q("B143"), 0.0}}, honoraria(0, 500000, 25000), CarryCase::Edit,
     honoraria(2, 600000, 30000),
     {{q("B73"), -1}, {q("B74"), -500000}, {q("B75"), -25000}, {q("B143"), 1}, {q("B144"), 600000},
      {q("B145"), 30000}}},
    {"edit kind 0 to 2 from gross 0 was never counted in row 6", {{q("B73"), 2.0}}, honoraria(0, 0, 0),
     CarryCase::Edit, honoraria(2, 600000, 30000),
     {{q("B143"), 1}, {q("B144"), 600000}, {q("B145"), 30000}}},
    {"delete kind 2 with a prize", {}, honoraria(2, 1000000, 50000, 2000000, 100000), CarryCase::Delete, {},
     {{q("B143"), -1}, {q("B144"), -3000000}, {q("B145"), -150000}}},
    {"delete kind 1 with a prize", {}, honoraria(1, 800000, 40000, 2000000, 100000), CarryCase::Delete, {},
     {{q("B83"), -1}, {q("B84"), -800000}, {q("B85"), -40000}, {q("B143"), -1}, {q("B144"), -2000000},
      {q("B145"), -100000}}},
    {"row 6 driven below 0 ends at 0", {{q("B74"), -300000.0}}, honoraria(0, 500000, 25000), CarryCase::Delete,
     {}, {{q("B73"), -1}, {q("B74"), -200000}, {q("B75"), -25000}}},
    {"a kind outside 0 to 2 carries nothing; the clamp still runs", {{q("B143"), -2.0}},
     honoraria(5, 500000, 25000, 100, 5), CarryCase::Add, {}, {{q("B143"), 2}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WagesAndFixedRows, CarryTest, ::testing::ValuesIn(kWagesCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });
// The generated name uses the index since the case names hold blanks and commas, which GoogleTest
// does not accept in test names. A case inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(HonorariaAndPrizes, CarryTest, ::testing::ValuesIn(kHonorariaCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

// expectSlipRefusals is handed a factory and not a slip. Each call builds a new slip with number,
// payee and amount filled in, and returns setters that change one value at a time.
TEST_F(Pph21SlipTest, WhatNoWindowLetsThroughIsRefusedAtTheSave) {
    createReturn();
    useCounter(q("000000"));
    // Held outside the lambda because the setters returned below keep a plain pointer to it; a
    // slip local to the lambda would be gone by the time they run.
    std::unique_ptr<CF113301> slip;
    mv::test::expectSlipRefusals(cn, *messages, [&] {
        // Destroys the previous slip before the next one is made; plain assignment would build the
        // new one while the old still exists. Setters from an earlier call must not be used after
        // this.
        slip.reset();
        slip = newSlip();
        fill(slip->rs2126Form(), {{q("NoBukti"), q("000001/PPH21")},
                                  {q("NPWPLT"), kPayeeNpwp},
                                  {q("NMWPLT"), q("BUDI")},
                                  {q("ALMLT"), q("JL. MAWAR 2")},
                                  {q("CMB1"), 1}});
        slip->aB13(900000);
        CF113301* s = slip.get();
        return mv::test::SlipUnderTest{
            [s](double v) { s->aB13(v); }, [s](const QString& v) { s->aNPWPLT(v); },
            [s](const QString& v) { s->aNMWPLT(v); },
            [s] { return s->pHitPjk3302(1) && windowAction([s] { return s->pUpdate(); }); }};
    });
}

}  // namespace

namespace {

// The surcharge for a payee without NPWP follows the NPWP the slip holds,
// whichever was set first: the amounts or the NPWP.
TEST_F(Pph21SlipTest, TaxesFollowTheNpwpTheSlipHolds) {
    const QString nil = q("000000000123000");
    auto slip = newSlip();
    slip->aNPWPLT(kPayeeNpwp);
    // The tax of this row is gross times B94 percent times B95 percent: 10,000,000 x 50 % x 15 % =
    // 750,000. Without NPWP it is 20 % more, 900,000.
    slip->aB94(50);
    slip->aB95(15);
    slip->aB93(10000000);
    slip->aB33(30000000);
    const double prize = slip->aB36();
    ASSERT_GT(prize, 0);
    EXPECT_EQ(slip->aB96(), 750000);
    slip->aNPWPLT(nil);
    EXPECT_EQ(slip->aB96(), 900000);
    EXPECT_DOUBLE_EQ(slip->aB36(), prize * 1.2);
    // Going back must give the first figures again, so the surcharge is worked out anew and does
    // not pile up on the tax already there.
    slip->aNPWPLT(kPayeeNpwp);
    EXPECT_EQ(slip->aB96(), 750000);
    EXPECT_DOUBLE_EQ(slip->aB36(), prize);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The rows the PTKP dialog works out follow the NPWP too, from the status,
// dependants, working days and gross the slip stores (a slip opened from the
// list has only those); a row that cannot be worked out again says why and
// keeps its tax. With the 2009 PTKP (15.840.000 and 1.320.000 a year):
// wages of 3.000.000 over 20 days for K/I with one dependant deduct
// 20/360 of 34.320.000 and take 54.650; MLM commissions of 5.000.000 for K
// with two take 167.500; 20 % more without NPWP.
TEST_F(Pph21SlipTest, TheRowsOfThePtkpDialogFollowTheNpwpFromWhatTheSlipStores) {
    // This period ends on 31 December 2012, which leaves the case dated 15 March 2013 without a
    // PTKP.
    cn.execute(
        q("INSERT INTO RefPTKP (KdPTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir) "
          "VALUES (4, 15840000, 1320000, '2009-01-01', '2012-12-31')"));
    const QString nil = q("000000000123000");
    // The yearly PTKP of the wages case is 2 x 15,840,000 + 2 x 1,320,000 = 34,320,000. Its 20/360
    // is 1,906,666, leaving 1,093,333, cut to 1,093,000, and 5 % of that is 54,650. For the MLM
    // case the year is 15,840,000 + 3 x 1,320,000 = 19,800,000 and a twelfth is 1,650,000; 5 % of
    // the remaining 3,350,000 is 167,500.
    struct Case {
        const char* what;
        QVariantMap cells;
        QDate date;
        const char* tax;
        double withNpwp, withoutNpwp;
        // Empty where the row can be worked out again. Otherwise it is the text that each of the
        // two NPWP changes must show, while the tax stays as it was.
        QString message;
    } cases[] = {
        {"wages",
         {{q("OPTPTKP1"), 2}, {q("JMLTNGGN1"), 1}, {q("JMLHARIKERJA"), 20}, {q("B13"), 3000000}},
         QDate(2009, 3, 15),
         "B16",
         54650,
         54650 * 1.2,
         {}},
        {"MLM commissions",
         {{q("OPTPTKP6"), 1}, {q("JMLTNGGN6"), 2}, {q("B63"), 5000000}},
         QDate(2009, 3, 15),
         "B66",
         167500,
         167500 * 1.2,
         {}},
        {"wages within a tenth of the month's PTKP a day",
         {{q("JMLHARIKERJA"), 5}, {q("B13"), 600000}},
         QDate(2009, 3, 15),
         "B16",
         0,
         0,
         {}},
        {"a status no option shows",
         {{q("OPTPTKP6"), 7}, {q("B63"), 5000000}, {q("B66"), 1000}},
         QDate(2009, 3, 15),
         "B66",
         1000,
         1000,
         q("Subscript out of range")},
        {"no PTKP period on the slip date",
         {{q("B13"), 3000000}, {q("JMLHARIKERJA"), 20}, {q("B16"), 1000}},
         QDate(2013, 3, 15),
         "B16",
         1000,
         1000,
         q("Tabel PTKP Untuk Tanggal 15/03/2013 Belum Ada, Silahkan Lengkapi Tabel PTKP")},
    };
    // In the third case the pay is 600,000 / 5 = 120,000 a day, under a tenth of the monthly PTKP,
    // 15,840,000 / 12 / 10 = 132,000, so the tax is 0 with or without NPWP.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto slip = newSlip();
        slip->aDtP(c.date);
        fill(slip->rs2126Form(), c.cells);
        // Turns the cells a case leaves out, such as status or dependants, into 0, so that reading
        // them later shows no message of its own.
        ASSERT_TRUE(slip->pHitPjk3302(1));
        const auto tax = [&] { return slip->rs2126Form().value(q(c.tax)).toDouble(); };
        // The cases with a message bring their 1,000 in cells instead, a tax that has to survive
        // both changes.
        if (c.message.isEmpty()) {
            // The tax the dialog stored for the payee with NPWP.
            slip->set(c.tax, c.withNpwp);
        }
        messages->clear();
        slip->aNPWPLT(nil);
        EXPECT_DOUBLE_EQ(tax(), c.withoutNpwp);
        slip->aNPWPLT(kPayeeNpwp);
        EXPECT_DOUBLE_EQ(tax(), c.withNpwp);
        const QStringList expected = c.message.isEmpty() ? QStringList() : QStringList{c.message, c.message};
        EXPECT_EQ(messages->texts(), expected);
    }
}

}  // namespace
