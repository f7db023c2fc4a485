// The PPh 26 slip's save and deletion: one action over the slip row, the
// counter, its line in the Pasal 26 chapter with the list's totals, section
// 2 and C4 of the return, and its attachment.

#include "CD113205.h"
#include "CF113308.h"
#include "CF113318.h"
#include "FormSchema.h"
#include "LineRates2326.h"
#include "Return2326.h"
#include "SlipFixture2326.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"
#include "mv/test/Locale.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

#include <clocale>

using namespace slipfixture2326;
using mv::test::q;

namespace {

// Tests what saving and deleting a PPh 26 slip does to the rows around it. createReturn() and
// setReturn() prepare the period, saveNew(), openSlip() with save(), and remove() run the action
// under test, and ret(), list() and lines() read the stored result back. A save needs its period's
// return to exist, so createReturn() or an equivalent comes first, except where its absence is the
// point. The slip's lines feed section 2 of the return: gross, net %, tariff and tax in A82 to A85
// go to B283 to B286, and A12 goes to B213 in the same way.
class Pph26SaveTest : public SlipTest2326 {
  protected:
    // The return and its list header, as the set-up makes them.
    void createReturn(int month = 3, int year = 2009, int corr = 0) {
        // Create, load, compute and store have to follow in this order. The last argument is the
        // first day of the month after the period, so 12/2008 gives 1 January 2009.
        cf113203_2009 ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114"),
                                          kToday, kName, kAddress, QDate(year, month, 1).addMonths(1)));
        ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    // Sets cells of the stored return as a test period needs them.
    void setReturn(const QVariantMap& cells, int month = 3, int year = 2009) {
        cf113203_2009 ret;
        ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114")));
        // The recordset shares its row with the return object: what is set through r is what
        // pUpdate() stores. pHitPjk3203() is not called in between, so a test can set up a line
        // whose cells do not follow from one another.
        mv::Recordset r = ret.rs2326Form();
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) r.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pUpdate());
    }
    // Reads correction 0 of the period through the 2009 schema. A return stored with the older 101
    // items has other positions, and its test reads the items by index instead.
    double ret(const char* cell, int month = 3, int year = 2009) {
        return mv::test::stored(cn, {kNpwp, q("F113203"), month, year, 0}, q("F113203_2009"))
            .value(QString::fromLatin1(cell))
            .toDouble();
    }
    double list(const char* cell) { return stored(q("D113205")).value(QString::fromLatin1(cell)).toDouble(); }

    // Loads a stored slip and marks it as an edit. pAssignOldValues() must run before a test
    // changes a cell, because the list and the return are moved by the difference between old and
    // new amounts.
    std::unique_ptr<CF113308> openSlip(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113308>();
        EXPECT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), month, year, 0, number));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // Cells by name (setters of the class), then the normalisation.
    static void fill(CF113308& slip, const QString& number, const QVariantMap& cells) {
        slip.aNoBukti(number);
        slip.aNPWPLT(kPayee);
        slip.aNMWPLT(q("JOHN DOE"));
        slip.aALMLT(QVariant(q("1 MAIN STREET, SINGAPORE")));
        slip.aTGL_POTONG(QDate(2009, 3, 20));
        // Writing through the recordset goes past the setters, so nothing is worked out from these
        // cells on the way. A caller that wants a tax has to give it next to its gross, as in A12
        // = 1,000,000 with A15 = 200,000.
        mv::Recordset r = slip.rs2326Form();
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) r.setValue(it.key(), it.value());
        ASSERT_TRUE(slip.pHitPjk(1));
    }
    // commit() is evaluated first so that the scope is ended whatever pUpdate() returned; a
    // failure of either one gives false.
    static bool save(CF113308& slip) {
        mv::ActionScope scope;
        const bool saved = slip.pUpdate();
        return scope.commit() && saved;
    }
    bool saveNew(const QString& number, const QVariantMap& cells, int month = 3, int year = 2009) {
        auto slip = startSlip(month, year);
        fill(*slip, number, cells);
        return save(*slip);
    }
    // Uses a fresh object with no slip loaded, so the deletion has to find the old amounts itself
    // from the key.
    bool remove(const QString& number, int month = 3, int year = 2009) {
        CF113308 slip;
        mv::ActionScope scope;
        const bool done = slip.pDeleteF113308(kNpwp, q("F113308"), q("05"), month, year, 0, number, q("114"));
        return scope.commit() && done;
    }
    // Gives the number and the last item of the text for the lines of one chapter, 0 for Pasal 23
    // and 1 for Pasal 26. The rowid order lets a test see where an edited slip's line ends up.
    QStringList lines(int collNo) {
        QStringList out;
        mv::Cursor c = cn.cursor(
            q("SELECT NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113205' AND COLLNO = ? "
              "ORDER BY rowid"),
            {collNo});
        while (c.next()) out << c.value(0).toString() + u'|' + c.value(1).toString().split(u';').last();
        return out;
    }
};

TEST_F(Pph26SaveTest, ANewSlipTakesItsProvisionalRow) {
    createReturn();
    const QString dates =
        cn.scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = "
                    "'F113308'"))
            .toString();
    auto slip = startSlip();
    fill(*slip, q("000043/PPH23"), {{"A12", 1000000.0}, {"A15", 200000.0}});
    ASSERT_TRUE(save(*slip)) << messages->texts().join(u'\n').toStdString();
    // One row and not two: the save turned the provisional row "-" into the numbered slip instead
    // of adding another.
    EXPECT_EQ(rowsOf(q("F113308")), 1);
    EXPECT_EQ(datForm(q("F113308"), 3, 2009, 0, q("000043/PPH23")).split(u';').size(), 45);
    EXPECT_EQ(cn.scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308'"))
                  .toString(),
              q("31/03/2009|31/03/2009"));  // the working date its window passed
    Q_UNUSED(dates);
    // The counter belongs to the row of PASAL 23 although this is a PPh 26 slip. It holds the six
    // digits before the slash of the number just saved.
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 23")).toString(),
              q("000043"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The Pasal 26 line and TOTB6 / TOTB7 move by the difference; the Pasal 23
// totals never move.
TEST_F(Pph26SaveTest, TheListMovesByTheDifference) {
    createReturn();
    // Taken before the first save, so the end of the test can show that the Pasal 23 totals stood
    // still through new slips and edits alike.
    const double a6 = list("TOTA6"), a7 = list("TOTA7");
    // The totals add up the slip's lines: 5,000,000 + 2,000,000 of gross and 1,000,000 + 400,000
    // of tax.
    ASSERT_TRUE(saveNew(q("000043/PPH23"),
                        {{"A12", 5000000.0}, {"A15", 1000000.0}, {"A52", 2000000.0}, {"A55", 400000.0}}));
    EXPECT_EQ(list("TOTB6"), 7000000);
    EXPECT_EQ(list("TOTB7"), 1400000);
    EXPECT_EQ(lines(1), QStringList{q("000043/PPH23|F")});

    ASSERT_TRUE(saveNew(q("000044/PPH23"), {{"A22", 10000000.0}, {"A25", 2000000.0}}));
    // The second slip goes from 10,000,000 to 12,000,000, so TOTB6 rises by 2,000,000 to
    // 19,000,000 and TOTB7 by 400,000 to 3,800,000.
    auto edit = openSlip(q("000044/PPH23"));
    edit->rs2326Form().setValue(q("A22"), 12000000.0);
    edit->rs2326Form().setValue(q("A25"), 2400000.0);
    ASSERT_TRUE(edit->pHitPjk(1));
    ASSERT_TRUE(save(*edit));
    EXPECT_EQ(list("TOTB6"), 7000000 + 12000000);
    EXPECT_EQ(list("TOTB7"), 1400000 + 2400000);

    // Here 1,000,000 of gross moves from one line of the slip to another, so its sum and the
    // totals stay equal. The tax cells are left alone, and TOTB7 at 3,800,000 shows that pHitPjk()
    // does not work the tax out again from the changed gross.
    auto moved = openSlip(q("000043/PPH23"));
    moved->rs2326Form().setValue(q("A12"), 4000000.0);
    moved->rs2326Form().setValue(q("A22"), 1000000.0);
    ASSERT_TRUE(moved->pHitPjk(1));
    ASSERT_TRUE(save(*moved));
    EXPECT_EQ(list("TOTB6"), 19000000);
    EXPECT_EQ(list("TOTB7"), 3800000);
    // The edited slip's line now comes last, behind that of 000044, which was saved after it.
    EXPECT_EQ(lines(1), (QStringList{q("000044/PPH23|F"), q("000043/PPH23|F")}));
    EXPECT_EQ(list("TOTA6"), a6);
    EXPECT_EQ(list("TOTA7"), a7);
    EXPECT_TRUE(lines(0).isEmpty());
}

TEST_F(Pph26SaveTest, SectionTwoOfTheReturn) {
    const struct {
        const char* name;
        QVariantMap before;
        QVariantMap slip;
        QVariantMap after;
    } cases[] = {
        {"same tariff",
         {{"B253", 10000000.0}, {"B255", 20.0}, {"B256", 2000000.0}},
         {{"A52", 5000000.0}, {"A54", 20.0}, {"A55", 1000000.0}},
         {{"B253", 15000000.0}, {"B255", 20.0}, {"B256", 3000000.0}}},
        {"another tariff",
         {{"B253", 10000000.0}, {"B255", 20.0}, {"B256", 2000000.0}},
         {{"A52", 5000000.0}, {"A54", 15.0}, {"A55", 750000.0}},
         {{"B253", 15000000.0}, {"B255", 18.33}, {"B256", 2750000.0}}},
        {"only the net differs: the line's own tariff",
         {{"B283", 1000000.0}, {"B284", 25.0}, {"B285", 20.0}, {"B286", 50000.0}},
         {{"A82", 1000000.0}, {"A83", 50.0}, {"A84", 20.0}, {"A85", 100000.0}},
         {{"B283", 2000000.0}, {"B284", 0.0}, {"B285", 7.5}, {"B286", 150000.0}}},
        {"both differ: the line's own tariff",
         {{"B283", 1000000.0}, {"B284", 30.0}, {"B285", 20.0}, {"B286", 60000.0}},
         {{"A82", 1000000.0}, {"A83", 50.0}, {"A84", 10.0}, {"A85", 50000.0}},
         {{"B284", 0.0}, {"B285", 5.5}}},
        {"a line the slip leaves alone",
         {{"B283", 1000000.0}, {"B284", 30.0}, {"B285", 10.0}, {"B286", 30000.0}},
         {{"A12", 5000000.0}, {"A14", 20.0}, {"A15", 1000000.0}},
         {{"B283", 1000000.0},
          {"B284", 30.0},
          {"B285", 10.0},
          {"B213", 5000000.0},
          {"B215", 20.0},
          {"B216", 1000000.0}}},
        {"a line of no tariff",
         {{"B283", 1000000.0}, {"B284", 25.0}, {"B285", 0.0}, {"B286", 50000.0}},
         {{"A82", 1000000.0}, {"A83", 50.0}, {"A84", 0.0}, {"A85", 0.0}},
         {{"B283", 2000000.0}, {"B284", 0.0}, {"B285", 2.5}, {"B286", 50000.0}}},
        {"first slip of an empty section",
         {},
         {{"A12", 1000000.0}, {"A14", 20.0}, {"A15", 200000.0}},
         {{"B213", 1000000.0},
          {"B216", 200000.0},
          {"B215", 20.0},
          {"B225", 20.0},
          {"B2105", 20.0},
          {"B284", 0.0},
          {"B285", 20.0},
          {"B294", 0.0},
          {"B295", 20.0},
          {"C4", 1.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse one slip number and one period, so both tables are emptied before a new
        // return is made.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        createReturn();
        setReturn(c.before);
        const double c4 = ret("C4");
        ASSERT_TRUE(saveNew(q("000043/PPH23"), c.slip)) << messages->texts().join(u'\n').toStdString();
        for (auto it = c.after.cbegin(); it != c.after.cend(); ++it)
            EXPECT_EQ(ret(it.key().toLatin1()), it.value().toDouble()) << it.key().toStdString();
        // A case that does not name C4 still has it checked: one new slip raises the count by
        // exactly one, however many lines it fills.
        if (!c.after.contains(q("C4"))) {
            EXPECT_EQ(ret("C4"), c4 + 1);
        }
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

// Lines 8 and 9 describe the slips they carry: a lone slip's own rates, the
// rates its slips share, else no net % and the tariff of the line's own
// amounts; a slip deleted or edited off a line leaves the one slip that
// remains there its own rates. Every state multiplies out, and saving the
// slip again unchanged moves no cell of the return.
TEST_F(Pph26SaveTest, LinesEightAndNineDescribeTheirSlips) {
    struct Step {
        int slip;  // a new slip when first named
        bool remove;
        int line;  // 8 or 9, where the slip's amounts go
        double gross, net, rate;
        double line8[2], line9[2];  // net % and tariff after the step
    };
    // Where rates differ, the expected tariff is the summed tax over the summed gross. Slips of
    // 3,000,000 at 40 and 10 and of 2,000,000 at 50 and 15 bear 120,000 + 150,000, and 270,000 x
    // 100 / 5,000,000 = 5.4. A third slip with 100,000 of tax on 1,000,000 gives 370,000 over
    // 6,000,000, rounded to 6.17. An empty line expects net 0 and tariff 20.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a lone slip saved three times",
         {{0, false, 8, 3000000, 33.33, 10, {33.33, 10}, {0, 20}},
          {0, false, 8, 3000000, 33.33, 10, {33.33, 10}, {0, 20}},
          {0, false, 8, 3000000, 33.33, 10, {33.33, 10}, {0, 20}}}},
        {"two slips of equal rates",
         {{0, false, 8, 3000000, 40, 10, {40, 10}, {0, 20}},
          {1, false, 8, 1500000, 40, 10, {40, 10}, {0, 20}}}},
        {"two slips of different rates, then one deleted",
         {{0, false, 8, 3000000, 40, 10, {40, 10}, {0, 20}},
          {1, false, 8, 2000000, 50, 15, {0, 5.4}, {0, 20}},
          {1, true, 8, 0, 0, 0, {40, 10}, {0, 20}}}},
        {"three slips of different rates, then one deleted",
         {{0, false, 8, 3000000, 40, 10, {40, 10}, {0, 20}},
          {1, false, 8, 2000000, 50, 15, {0, 5.4}, {0, 20}},
          {2, false, 8, 1000000, 100, 10, {0, 6.17}, {0, 20}},
          {1, true, 8, 0, 0, 0, {0, 5.5}, {0, 20}}}},
        {"a slip edited from line 8 to line 9",
         {{0, false, 8, 3000000, 40, 10, {40, 10}, {0, 20}},
          {1, false, 8, 2000000, 50, 15, {0, 5.4}, {0, 20}},
          {1, false, 9, 2000000, 50, 15, {40, 10}, {50, 15}}}},
        {"a lone slip's rates changed",
         {{0, false, 9, 4000000, 50, 10, {0, 20}, {50, 10}},
          {0, false, 9, 4000000, 40, 15, {0, 20}, {40, 15}}}},
        {"line 9: different rates, then the first deleted",
         {{0, false, 9, 1000000, 50, 15, {0, 20}, {50, 15}},
          {1, false, 9, 1000000, 100, 11, {0, 20}, {0, 9.25}},
          {0, true, 9, 0, 0, 0, {0, 20}, {100, 11}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        createReturn();
        int made = 0;
        for (const Step& st : c.steps) {
            SCOPED_TRACE(st.slip);
            // Slip 0 becomes 000001/PPH23, slip 1 becomes 000002/PPH23, so a later step that names
            // the same slip finds the same row.
            const QString number = QStringLiteral("%1/PPH23").arg(st.slip + 1, 6, 10, QChar(u'0'));
            if (st.remove) {
                ASSERT_TRUE(remove(number)) << messages->texts().join(u'|').toStdString();
            } else {
                QVariantMap cells;
                for (const char* cell : {"A82", "A83", "A84", "A85", "A92", "A93", "A94", "A95"})
                    cells.insert(QLatin1String(cell), 0.0);
                const auto cell = [&](int k) { return QStringLiteral("A%1%2").arg(st.line).arg(k); };
                cells.insert(cell(2), st.gross);
                cells.insert(cell(3), st.net);
                cells.insert(cell(4), st.rate);
                // Net and rate are both percentages, hence the division by 100 twice: 3,000,000 x
                // 40 x 10 / 10,000 = 120,000.
                cells.insert(cell(5), st.gross * st.net * st.rate / 10000);
                // A slip is new when its index equals the number made so far, so the steps must
                // introduce slips in the order 0, 1, 2. A lower index opens the stored slip for
                // editing.
                if (st.slip == made) {
                    ++made;
                    ASSERT_TRUE(saveNew(number, cells)) << messages->texts().join(u'|').toStdString();
                } else {
                    auto slip = openSlip(number);
                    fill(*slip, number, cells);
                    ASSERT_TRUE(save(*slip)) << messages->texts().join(u'|').toStdString();
                }
            }
            EXPECT_EQ(ret("B284"), st.line8[0]);
            EXPECT_EQ(ret("B285"), st.line8[1]);
            EXPECT_EQ(ret("B294"), st.line9[0]);
            EXPECT_EQ(ret("B295"), st.line9[1]);
            // Gross, net %, tariff and tax of both lines have to agree with one another after the
            // step. The check must allow for the rounding of the rates: 6.17 percent of 6,000,000
            // is 370,200, while the line holds 370,000.
            for (const char* l : {"B28", "B29"}) {
                const auto cell = [&](char k) { return ret((QLatin1String(l) + QChar(k)).toLatin1()); };
                EXPECT_TRUE(multipliesOut(cell('3'), cell('4'), cell('5'), cell('6'))) << l;
            }
            // A slip just deleted cannot be opened again, so the check of an unchanged save is
            // left out for it.
            if (st.remove) continue;
            // The slip saved again unchanged: no cell of the return moves.
            const QString before = datForm(q("F113203"), 3, 2009, 0, q("-"));
            auto slip = openSlip(number);
            ASSERT_TRUE(save(*slip));
            // The whole text is compared and not just the rates, so a drift in any cell of the
            // return would show, for instance from working out a rounded tariff anew.
            EXPECT_EQ(datForm(q("F113203"), 3, 2009, 0, q("-")), before);
        }
    }
}

TEST_F(Pph26SaveTest, AnEmptyCountOfTheStoredReturnFailsTheSave) {
    createReturn();
    // The position of C4 is looked up by name in the 2009 schema and that one item is emptied,
    // leaving the number of items as it was. The return still loads, but its slip count is empty
    // instead of 0.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"), {[&] {
                   QStringList items = datForm(q("F113203")).split(u';');
                   const QList<mv::Field> f = FormSchema::fields(cn, q("F113203_2009"));
                   for (qsizetype i = 0; i < f.size(); ++i)
                       if (f[i].name.compare(q("C4"), Qt::CaseInsensitive) == 0) items[i].clear();
                   return items.join(u';');
               }()});
    // Taken before saveNew(), which starts its own provisional slip. That row is the one by which
    // the snapshot grows, and the failed save adds none.
    const QStringList before = snapshot();
    EXPECT_FALSE(saveNew(q("000043/PPH23"), {{"A12", 1000000.0}, {"A15", 200000.0}}));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts().value(0), q("Invalid use of Null"));
    // The provisional start is this test's own; the save wrote nothing.
    QStringList after = snapshot();
    EXPECT_EQ(after.size(), before.size() + 1);
}

TEST_F(Pph26SaveTest, APeriodWithoutItsReturnIsRefused) {
    // The original return and a correction are refused with different texts, the second naming the
    // correction number as well.
    for (const int corr : {0, 1}) {
        SCOPED_TRACE(corr);
        messages->clear();
        auto slip = std::make_unique<CF113308>();
        // The slip is set up by hand here because the correction number has to reach both its
        // header and its loading.
        ASSERT_TRUE(slip->pCreateF113308Hdr(kNpwp, q("F113308"), q("05"), 3, 2009, corr, q("-"), q("114"), {},
                                            kName, kAddress, kWorkingDate));
        ASSERT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), 3, 2009, corr, q("-")));
        slip->pAssignStatus(true, false, false);
        ASSERT_TRUE(slip->pAssignOldValues());
        ASSERT_TRUE(slip->pHitPjk(1));
        fill(*slip, q("000043/PPH23"), {{"A12", 1000000.0}});
        // Taken once the provisional row exists, so the refused save must leave that row as it is
        // too.
        const QStringList before = snapshot();
        EXPECT_FALSE(save(*slip));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(
            messages->texts(),
            QStringList{corr == 0 ? q("SPT PPh Untuk Zuvu Pajak: 3/2009 Tidak Ada, Silahkan Tentukan Pilihan "
                                      "Lain")
                                  : q("SPT PPh Untuk Zuvu Pajak: 3/2009 & Pembetulan Ke: 1 Tidak Ada, "
                                      "Silahkan Tentukan Pilihan Lain")});
    }
}

// A line whose return gross falls to 0 takes its default rate; a lookup
// that fails fails the save, and a missing rate row gives 0.
TEST_F(Pph26SaveTest, TheDefaultRateOfALineAtNought) {
    createReturn();
    auto slip = startSlip();
    fill(*slip, q("000043/PPH23"), {{"A12", 1000000.0}, {"A15", 200000.0}});
    const QStringList before = snapshot();
    // The save needs the rate table for the lines left at a gross of 0. When the lookup fails the
    // save gives one message and changes nothing; a failed lookup is not treated as a rate of 0.
    mv::FaultInjection::failTable(q("SETTING_TARIF_PPH"), true);
    EXPECT_FALSE(save(*slip));
    // The fault has to be lifted before the table is used again. The same slip object is saved
    // further down, so the failed attempt must have left it fit for another try.
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(snapshot(), before);

    messages->clear();
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 26 AND ITEM_PENGHASILAN = 'A24'"));
    ASSERT_TRUE(save(*slip)) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(ret("B225"), 0);
    EXPECT_EQ(ret("B235"), 20);

    // Every save reads the rates as the settings hold them then.
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 7 WHERE PASAL = 26 AND ITEM_PENGHASILAN = 'A34'"));
    ASSERT_TRUE(saveNew(q("000044/PPH23"), {{"A12", 1000000.0}, {"A15", 200000.0}}))
        << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(ret("B235"), 7);
}

// The return is read in the layout it is stored in: a period from
// November 2008 stored in the 2009 layout keeps its 115 items.
TEST_F(Pph26SaveTest, ReturnsOfTheTwoThousandNineLayout) {
    // November 2008 and January 2009 lie on either side of the turn of the year and are both
    // stored here in the 2009 layout, so the year alone does not decide how the return is read.
    for (const auto& [month, year] : {std::pair{11, 2008}, std::pair{1, 2009}}) {
        SCOPED_TRACE(testing::Message() << month << "/" << year);
        createReturn(month, year);
        ASSERT_TRUE(saveNew(q("%1/PPH23").arg(month, 6, 10, QLatin1Char('0')),
                            {{"A12", 1000000.0}, {"A15", 200000.0}}, month, year))
            << messages->texts().join(u'\n').toStdString();
        EXPECT_EQ(datForm(q("F113203"), month, year).split(u';').size(), 115);
        EXPECT_EQ(ret("B213", month, year), 1000000);
        EXPECT_EQ(ret("C4", month, year), 1);
    }
}

// A saved slip given another number takes its attachment with it: its
// row's number and the number in its text.
TEST_F(Pph26SaveTest, ARenumberedSlipKeepsItsAttachment) {
    createReturn();
    ASSERT_TRUE(saveNew(q("000043/PPH23"), {{"A22", 1000000.0}, {"A25", 200000.0}}));
    CF113318 attachment;
    // The attachment is tied to the slip by the number it is created with, so it has to be made
    // while the slip is still 000043.
    ASSERT_TRUE(attachment.pCreateF113318HdrInduk(q("F113318"), kNpwp, kName, kAddress, kPayee, q("JOHN DOE"),
                                                  q("X"), 3, 2009, 0, q("000043/PPH23"), kWorkingDate,
                                                  q("06"), q("114"), 1, 0));
    auto slip = openSlip(q("000043/PPH23"));
    slip->aNoBukti(q("000050/PPH23"));
    ASSERT_TRUE(save(*slip)) << messages->texts().join(u'\n').toStdString();
    // The attachment's row must have left the old number and be found under the new one. Its text
    // repeats the number as item 9, counted from 0, and has to follow along. The slip is renamed
    // and not copied, so there is still one row and C4 stays at 1.
    EXPECT_TRUE(datForm(q("F113318"), 3, 2009, 0, q("000043/PPH23")).isEmpty());
    EXPECT_EQ(datForm(q("F113318"), 3, 2009, 0, q("000050/PPH23")).split(u';').value(9), q("000050/PPH23"));
    EXPECT_EQ(rowsOf(q("F113308")), 1);
    EXPECT_EQ(ret("C4"), 1);
}

// Stored texts and rates keep the "." decimal whatever the process's and
// the display's locale.
TEST_F(Pph26SaveTest, ADecimalCommaLocaleChangesNoStoredText) {
    // The test needs the de_DE locale installed on the machine; where it is missing the test is
    // skipped and does not count as failed.
    if (!mv::test::useProcessLocale("de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale here";
    {
        mv::test::DisplayLocale display("de_DE");
        createReturn();
        auto slip = startSlip();
        fill(*slip, q("000043/PPH23"), {});
        // These go through the setters as typed text, so the display locale decides how they are
        // read: the dots group thousands and the comma is the decimal sign. The stored items are
        // 1310800 and 17.5, and the tax is 1,310,800 x 17.5 / 100 = 229,390.
        slip->aA22(q("1.310.800"));
        slip->aA24(q("17,5"));
        ASSERT_TRUE(slip->pHitPjk(1));
        ASSERT_TRUE(save(*slip)) << messages->texts().join(u'\n').toStdString();
        const QStringList items = datForm(q("F113308"), 3, 2009, 0, q("000043/PPH23")).split(u';');
        EXPECT_EQ(items.value(14), q("1310800"));
        EXPECT_EQ(items.value(15), q("17.5"));
        EXPECT_EQ(items.value(16), q("229390"));
        EXPECT_EQ(ret("B225"), 17.5);
    }
    // The process locale outlasts the test body, unlike the display locale, which belongs to the
    // block above. It is set back so that later tests in the same process do not run under it.
    std::setlocale(LC_ALL, "C");
}

// Periods before November 2008, and a later one whose return is stored with
// the older 101 items, go through the older layout, and its text keeps its
// items.
TEST_F(Pph26SaveTest, ReturnsOfTheOlderLayout) {
    // A default-made Layout selects the older return. The pointer is checked first because it is
    // dereferenced for each period below.
    const Layout2326* older = layoutOf(CodeSets::Layout{});
    ASSERT_TRUE(older) << "the older return's layout is not registered";
    // The first two periods lie before November 2008. The third is November 2008 itself, stored in
    // the older layout, so the stored text has to decide and not the period.
    for (const auto& [month, year] : {std::pair{10, 2008}, std::pair{12, 2007}, std::pair{11, 2008}}) {
        SCOPED_TRACE(testing::Message() << month << "/" << year);
        // The return is built directly on the chosen layout, since createReturn() would store the
        // 2009 one. The steps are the same: create, load, compute, store.
        Return2326 core(*older);
        ASSERT_TRUE(core.create(kNpwp, q("01"), month, year, 0, q("114"), kToday, kName, kAddress,
                                QDate(year, month, 1).addMonths(1)));
        ASSERT_TRUE(core.load(kNpwp, q("01"), month, year, 0, q("114")));
        ASSERT_TRUE(core.compute());
        ASSERT_TRUE(core.store());
        ASSERT_EQ(datForm(q("F113203"), month, year).split(u';').size(), 101);
        // The slip number comes from month + year, so 10/2008 gives 002018/PPH23.
        ASSERT_TRUE(saveNew(q("%1/PPH23").arg(month + year, 6, 10, QLatin1Char('0')),
                            {{"A12", 1000000.0}, {"A15", 200000.0}}, month, year))
            << messages->texts().join(u'\n').toStdString();
        const QStringList items = datForm(q("F113203"), month, year).split(u';');
        ASSERT_EQ(items.size(), 101);
        EXPECT_EQ(items.value(59), q("1000000"));  // B213, counted from 0
        EXPECT_EQ(items.value(97), q("1"));        // C4
    }
}

TEST_F(Pph26SaveTest, BothNamesOfTheReturnUpdateGiveTheSameReturn) {
    createReturn();
    ASSERT_TRUE(
        saveNew(q("000043/PPH23"), {{"A82", 1000000.0}, {"A83", 50.0}, {"A84", 20.0}, {"A85", 100000.0}}));
    const QString base = datForm(q("F113203"));
    auto a = openSlip(q("000043/PPH23"));
    // The stored slip is marked as new, so the update adds its amounts to the return a second
    // time. That makes a change to compare, which the last check confirms by requiring the result
    // to differ from the starting text.
    a->pAssignStatus(true, false, false);
    ASSERT_TRUE(a->pUpdF113203());
    const QString first = datForm(q("F113203"));
    setReturn({});
    // The return's text is put back to the starting point, so the second method works from the
    // same state as the first.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"), {base});
    auto b = openSlip(q("000043/PPH23"));
    b->pAssignStatus(true, false, false);
    ASSERT_TRUE(b->pUpdF113203_2009());
    EXPECT_EQ(datForm(q("F113203")), first);
    EXPECT_NE(first, base);
}

TEST_F(Pph26SaveTest, DeletingTheOnlySlipTakesItOutOfListReturnAndAttachment) {
    createReturn();
    ASSERT_TRUE(saveNew(
        q("000043/PPH23"),
        {{"A12", 1000000.0}, {"A15", 200000.0}, {"A82", 1000000.0}, {"A83", 50.0}, {"A85", 100000.0}}));
    CF113318 attachment;
    ASSERT_TRUE(attachment.pCreateF113318HdrInduk(q("F113318"), kNpwp, kName, kAddress, kPayee, q("JOHN DOE"),
                                                  q("X"), 3, 2009, 0, q("000043/PPH23"), kWorkingDate,
                                                  q("06"), q("114"), 1, 0));
    // Confirms that the slip was counted before it is deleted, so that the 0 expected afterwards
    // means something.
    ASSERT_EQ(ret("C4"), 1);
    ASSERT_TRUE(remove(q("000043/PPH23"))) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(list("TOTB6"), 0);
    EXPECT_EQ(list("TOTB7"), 0);
    EXPECT_EQ(ret("B213"), 0);
    EXPECT_EQ(ret("B216"), 0);
    EXPECT_EQ(ret("B215"), 20);
    EXPECT_EQ(ret("B283"), 0);
    EXPECT_EQ(ret("B284"), 0);
    EXPECT_EQ(ret("B285"), 20);
    EXPECT_EQ(ret("C4"), 0);
    EXPECT_EQ(rowsOf(q("F113308")), 0);
    EXPECT_EQ(rowsOf(q("F113318")), 0);
    EXPECT_TRUE(lines(1).isEmpty());

    // A number that does not exist is refused with a message that names it, and the action leaves
    // no trace in the snapshot.
    const QStringList before = snapshot();
    EXPECT_FALSE(remove(q("000099/PPH23")));
    EXPECT_EQ(messages->texts().last(), q("Bukti Potong PPh Pasal 26 Nomor 000099/PPH23 Tidak Ditemukan"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Pph26SaveTest, AFaultAnywhereInASaveOrADeletionLeavesEverythingAsItWas) {
    createReturn();
    ASSERT_TRUE(saveNew(q("000043/PPH23"), {{"A12", 1000000.0}, {"A15", 200000.0}}));
    // The edit changes amounts and number together, so one save has to move the totals, the return
    // and the slip's number, and the faults can fall in any of these steps.
    auto slip = openSlip(q("000043/PPH23"));
    slip->rs2326Form().setValue(q("A12"), 2000000.0);
    slip->rs2326Form().setValue(q("A15"), 400000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    slip->aNoBukti(q("000045/PPH23"));
    messages->clear();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return save(*slip); });
    EXPECT_GT(swept, 5);
    // The stored sums are 2,000,000, the new amount alone. Had the old 1,000,000 stayed in, or had
    // a failed attempt left its share behind, they would be higher.
    EXPECT_EQ(list("TOTB6"), 2000000);
    EXPECT_EQ(ret("B213"), 2000000);
    messages->clear();
    // The deletion goes by 000045, the number the swept save ended with. C4 at 0 afterwards shows
    // that the deletion was carried through in the end.
    const int deleted = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return remove(q("000045/PPH23")); });
    EXPECT_GT(deleted, 5);
    EXPECT_EQ(ret("C4"), 0);
}

}  // namespace
