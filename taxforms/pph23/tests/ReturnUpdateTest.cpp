// The carry of a PPh 23 slip into the PPh 23/26 return of its period and
// its services list: the engine's tables, the three updaters on a stored
// return, and the refusals that leave the store as it was.

#include <QVariantMap>
#include <cmath>

#include "CSPTBuilder.h"
#include "Family2326.h"
#include "LineRates2326.h"
#include "ReturnUpdate2326.h"
#include "ReturnUpdateFixture.h"
#include "SlipReturnUpdaters.h"

using namespace slips23;
namespace ru = ReturnUpdate;

namespace {

// The getters below load the document from the store on each call, so an expectation sees what the
// update wrote and not a value held by some object. Both return layouts share the form code
// F113203 in their key. The layout name given last to stored() differs, and reading a return by
// the wrong one would name the wrong cells.
class ReturnUpdateTest : public ReturnUpdateFixture {
  protected:
    // The slip as stored: the next change is an edit of it.
    static void edit(Slip2326& s) {
        // The flags stand in the order add, edit, delete. pAssignOldValues then takes the slip's
        // present cells as the amounts already carried, so edit() has to run before set() writes
        // the new ones. In LineDeltas2008 a gross of 2,000,000 is kept as old, 3,000,000 is set,
        // and the line moves by 1,000,000 only.
        s.pAssignStatus(false, true, false);
        ASSERT_TRUE(s.pAssignOldValues());
    }
    static void remove(Slip2326& s) {
        // The present cells become the old values, which the next update takes off the return.
        // Nothing is carried by this call alone: the test must still call update().
        s.pAssignStatus(false, false, true);
        ASSERT_TRUE(s.pAssignOldValues());
    }
    // The slip's form stored under a number of its own, as its save stores
    // it before the return is carried (its deletion takes the row out
    // first): the return update reads what remains from the store.
    void store(Slip2326& s, const QString& number, int month, int year) {
        // Taking the row out first lets the same number be stored again, as an edited slip does,
        // without leaving two rows for one slip.
        unstore(number);
        mv::Recordset rs = s.rs2326Form();
        // The number goes into the form's own cell as well as into the document key below, so the
        // two agree for whoever reads the slip from the store.
        rs.setValue(q("NOBUKTI"), number);
        mv::test::addDocument(cn, {kNpwp, q("F113306"), month, year, 0, number}, q("03"), q("114"),
                              CSPTBuilder(cn).pConvertToString(rs));
    }
    void unstore(const QString& number) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND NOBUKTI = ?"), {number});
    }
    void setUpOlderReturn(int month, int year) { setUpFace<cf113203>(month, year); }
    // This writes the named cells straight into the return without any slip, to give a test its
    // starting line. Cells that are not named keep what the store held, so a case in a loop has to
    // name each cell it depends on.
    void setOlderReturn(int month, int year, const QVariantMap& cells) {
        cf113203 r;
        ASSERT_TRUE(r.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114")));
        mv::Recordset rs = r.rs2326Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(r.pUpdate());
    }
    double olderCell(int month, int year, const char* name) {
        return mv::test::stored(cn, {kNpwp, q("F113203"), month, year, 0, q("-")}, q("F113203"))
            .value(QString::fromLatin1(name))
            .toDouble();
    }
    QString olderText(int month, int year, const char* name) {
        return mv::test::stored(cn, {kNpwp, q("F113203"), month, year, 0, q("-")}, q("F113203"))
            .value(QString::fromLatin1(name))
            .toString();
    }

    mv::Recordset ret(int month, int year) {
        return mv::test::stored(cn, {kNpwp, q("F113203"), month, year, 0, q("-")}, q("F113203_2009"));
    }
    double cell(int month, int year, const char* name) {
        return ret(month, year).value(QString::fromLatin1(name)).toDouble();
    }
    QString text(int month, int year, const char* name) {
        return ret(month, year).value(QString::fromLatin1(name)).toString();
    }
    void setReturn(int month, int year, const QVariantMap& cells) {
        cf113203_2009 r;
        // A failed ASSERT leaves only this helper, and the calling test goes on with the return as
        // it was. The failure is still reported.
        ASSERT_TRUE(r.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114")));
        mv::Recordset rs = r.rs2326Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(r.pUpdate());
    }
    // The expected default is read from the table that holds it, so the tests follow the
    // configured rate. A missing row gives 0 here, because an empty QVariant converts to 0.
    double setting(const char* item) {
        return cn
            .scalar(q("SELECT TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND "
                      "ITEM_PENGHASILAN = ?"),
                    {q(item)})
            .toDouble();
    }
    double pmk244(const char* code) {
        return cn
            .scalar(q("SELECT TARIF_NETTO FROM REF_JASA_PMK244 WHERE PASAL = 23 AND KODE_KOMODITI = ?"),
                    {q(code)})
            .toDouble();
    }
    // The raw text has items split by semicolons: 8 leading ones, with the total gross in item 6
    // and the total tax in item 7, then code, gross and tax for each of 37 slots. Slot n starts at
    // item 5 + 3n, so slot 4 is at 17. The tests take an empty text to mean that no list is
    // stored.
    QString servicesList(int month, int year) const {
        return mv::test::datForm(cn, {kNpwp, q("frmListJasa"), month, year, 0, q("-")});
    }
};

// Left at their defaults, the old values describe an entry that was not on the return before: code
// "00" with no amounts, so nothing is taken off any slot.
ru::Entry entry(const char* code, double gross, double tax, const char* oldCode = "00", double oldGross = 0,
                double oldTax = 0) {
    return {q(code), gross, tax, q(oldCode), oldGross, oldTax};
}

// ---------------------------------------------------------------------------
// Tables of the engine

TEST(ReturnUpdateTables, RegulationDigitByWithholdingDate) {
    // The pairs sit on both sides of the two limits, 1 January 2007 and 9 April 2007. A missing
    // date gets the latest digit. The text date has to be read day first: "08/04/2007" is 8 April
    // and gives "1", while read month first it would be 4 August and give "2".
    struct Case {
        QVariant date;
        const char* digit;
    } cases[] = {
        {QDate(2006, 12, 31), "0"}, {QDate(2007, 1, 1), "1"},  {QDate(2007, 4, 8), "1"},
        {QDate(2007, 4, 9), "2"},   {QDate(2009, 3, 15), "2"}, {QVariant(), "2"},
        {q("08/04/2007"), "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ru::regulationDigit(c.date), q(c.digit)) << c.date.toString().toStdString();
    // The first argument is the period and decides whether a key has a digit at all. A March 2007
    // period has none, even for a withholding on 20 April. From the April 2007 period on the
    // withholding date picks the digit, so 8 April still gives "1".
    EXPECT_EQ(ru::periodDigit(QDate(2007, 3, 1), QDate(2007, 4, 20)), QString());
    EXPECT_EQ(ru::periodDigit(QDate(2007, 3, 1), QVariant()), QString());
    EXPECT_EQ(ru::periodDigit(QDate(2007, 4, 1), QDate(2007, 4, 8)), q("1"));
}

TEST(ReturnUpdateTables, Captions) {
    // In this layout the caption becomes the plain "Jasa Lain" in 2009, while the older layout
    // keeps the PER-70 wording for the same date. A single caption function for both layouts would
    // therefore be wrong from 2009 on.
    EXPECT_EQ(ru::caption2009Layout(QDate(2006, 12, 9)), q("Jasa Lain ex. SK Orvenda No. KEP-170/PJ./2002"));
    EXPECT_EQ(ru::caption2009Layout(QDate(2007, 3, 9)), q("Jasa Lain ex. PER Orvenda No. PER-178/PJ./2006"));
    EXPECT_EQ(ru::caption2009Layout(QDate(2007, 4, 9)), q("Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007"));
    EXPECT_EQ(ru::caption2009Layout(QDate(2009, 1, 9)), q("Jasa Lain"));
    EXPECT_EQ(ru::captionOlderLayout(QDate(2009, 1, 9)), q("Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007"));
    EXPECT_EQ(ru::captionOlderLayout(QDate(2007, 3, 9)), q("Jasa Lain ex. PER Orvenda No. PER-178/PJ./2006"));
}

TEST(ReturnUpdateTables, CodedTallyTakesTheHeldSlotBeforeAFreeOne) {
    // Slot 1 freed while four kinds remained; "052" stands in slot 3.
    ru::Slots current;
    // The index is the slot number. Slot 1 is left untouched and counts as free, which sets the
    // trap: a search that took the first free slot would list "052" a second time.
    current[2] = {q("042"), 100, 10};
    current[3] = {q("052"), 200, 20};
    const ru::Tally t = ru::tallyCoded(current, {entry("05", 50, 5), entry("00", 0, 0), entry("00", 0, 0)},
                                       true, q("2"), q("2"));
    EXPECT_TRUE(t.result[1].free());
    // Code "05" with digit "2" makes the key "052", found in slot 3: 200 + 50 = 250 gross and 20 +
    // 5 = 25 tax. Together with the 100 of "042" the total is 350 over two kinds.
    EXPECT_EQ(t.result[3].gross, 250);
    EXPECT_EQ(t.result[3].tax, 25);
    EXPECT_EQ(t.kinds, 2);
    EXPECT_EQ(t.gross, 350);
}

TEST(ReturnUpdateTables, CodedTallyMovesAndFrees) {
    ru::Slots current;
    current[1] = {q("052"), 1000, 100};
    // An edit from "05" to "07" with the same amounts: "052" falls to 0 and
    // is freed, "072" takes the first free slot, which is slot 2 (slot 1 is
    // held when the placement runs).
    ru::Tally t = ru::tallyCoded(
        current, {entry("07", 1000, 100, "05", 1000, 100), entry("00", 0, 0), entry("00", 0, 0)}, true,
        q("2"), q("2"));
    // The old amounts bring slot 1 to 1000 - 1000 = 0 gross. It becomes free only after "072" has
    // been placed, so a moved kind does not inherit the slot it leaves.
    EXPECT_TRUE(t.result[1].free());
    EXPECT_EQ(t.result[2].code, q("072"));
    EXPECT_EQ(t.result[2].gross, 1000);
    EXPECT_EQ(t.kinds, 1);
    // Gross to 0 with a tax left: freed, the tax dropped.
    t = ru::tallyCoded(current, {entry("05", 0, 30, "05", 1000, 100), entry("00", 0, 0), entry("00", 0, 0)},
                       true, q("2"), q("2"));
    // The gross is 1000 - 1000 + 0 = 0 and the tax 100 - 100 + 30 = 30. A slot lives by its gross,
    // so the 30 goes with it and does not reach the total.
    EXPECT_TRUE(t.result[1].free());
    EXPECT_EQ(t.tax, 0);
    // The old amounts leave the key of the old withholding date.
    current[2] = {q("051"), 500, 50};
    // The last two arguments are the digit of the new withholding date and that of the old one.
    // The amounts and the code are the same on both sides, yet 500 leaves "051" and joins "052",
    // which gives 1000 + 500 = 1500. Using one digit for both would leave the slots as they were.
    t = ru::tallyCoded(current, {entry("05", 500, 50, "05", 500, 50), entry("00", 0, 0), entry("00", 0, 0)},
                       true, q("2"), q("1"));
    EXPECT_TRUE(t.result[2].free());
    EXPECT_EQ(t.result[1].gross, 1500);
}

TEST(ReturnUpdateTables, CodedTallyRefusesA38thKey) {
    ru::Slots current;
    // The slots hold "012" to "372", so service 05 is listed, but under the digit "2". An entry
    // with the digit "1" asks for the key "051", which is a kind of its own and finds no free
    // slot.
    for (int i = 1; i <= 37; ++i) current[static_cast<size_t>(i)] = {ru::serviceNumber(i) + q("2"), 10, 1};
    try {
        ru::tallyCoded(current, {entry("05", 10, 1), entry("00", 0, 0), entry("00", 0, 0)}, true, q("1"),
                       q("1"));
        FAIL() << "no refusal";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.description(), ru::listFullText(q("051")));
    }
}

TEST(ReturnUpdateTables, NumberedTallyKeepsCodesAndSumsOneCode) {
    ru::Slots current;
    // In the numbered tally the slot index is the service number itself, with slot 0 for "00". No
    // slot is searched for and none can run out, and a code stays in its slot whatever the amounts
    // become.
    for (int i = 0; i <= 37; ++i) current[static_cast<size_t>(i)] = {ru::serviceNumber(i), 0, 0};
    current[5] = {q("05"), 1000, 100};
    // An edit from "05" to "07" of 600: slot 5 keeps "05" and what remains.
    ru::Tally t = ru::tallyNumbered(
        current, {entry("07", 600, 60, "05", 600, 60), entry("00", 0, 0), entry("00", 0, 0)}, true);
    EXPECT_EQ(t.result[5].code, q("05"));
    // Slot 5 is left with 1000 - 600 = 400 and slot 7 receives 600. Both have a gross above 0, so
    // both count as kinds.
    EXPECT_EQ(t.result[5].gross, 400);
    EXPECT_EQ(t.result[7].gross, 600);
    EXPECT_EQ(t.kinds, 2);
    // Two "12" entries: one slot. A slot below 0 keeps its amounts uncounted.
    t = ru::tallyNumbered(
        current, {entry("12", 100, 10), entry("12", 200, 20, "05", 1500, 100), entry("00", 0, 0)}, true);
    EXPECT_EQ(t.result[12].gross, 300);
    // The second entry takes 1500 off a slot that holds 1000, which leaves -500. The amount is
    // kept, so that a later correction can bring it back, but the totals use slots above 0 only:
    // one kind and a gross of 300, not -200.
    EXPECT_EQ(t.result[5].gross, -500);
    EXPECT_EQ(t.result[5].code, q("05"));
    EXPECT_EQ(t.kinds, 1);
    EXPECT_EQ(t.gross, 300);
}

// ---------------------------------------------------------------------------
// The hook

TEST(ReturnUpdateHook, TheThreeKeysAreRegistered) {
    for (const char* k : {"F113306_2009", "F113306_2009_PMK", "F113306"})
        EXPECT_TRUE(SlipReturnUpdaters::instance().contains(q(k))) << k;
}

// ---------------------------------------------------------------------------
// The driver

TEST_P(ReturnUpdateTest, SlipCountFollowsTheFlags) {
    setUpReturn(5, 2009);
    // C4 counts the slips carried by the return. Adding wins when add and delete are both set,
    // which gives 1 and not 0 or -1. Deleting from a count of 0 gives -1, so the count is not held
    // at 0.
    struct Case {
        bool add, edit, del;
        double c4;
    } cases[] = {{true, false, false, 1},
                 {false, true, false, 0},
                 {false, false, true, -1},
                 {true, false, true, 1},
                 {false, false, false, 0}};
    for (const Case& c : cases) {
        // The count is put back to 0 before each case, since the update before it has stored a new
        // one.
        setReturn(5, 2009, {{q("C4"), 0}});
        auto s = slip(5, 2009);
        s->pAssignStatus(c.add, c.edit, c.del);
        ASSERT_TRUE(update(*s));
        EXPECT_EQ(cell(5, 2009, "C4"), c.c4) << c.add << c.edit << c.del;
    }
    // The slip object is as it was.
    auto s = slip(5, 2009);
    set(*s, {{q("A13"), 1000000}, {q("A16"), 150000}});
    ASSERT_TRUE(update(*s));
    EXPECT_TRUE(s->addData());
    EXPECT_FALSE(s->editData());
    // The update does not turn the amounts it has just carried into old values. A second update of
    // the same slip would add them again, so a caller that goes on with the slip calls
    // pAssignOldValues first, as edit() and remove() do.
    EXPECT_EQ(s->oldValue("A13"), 0);
    EXPECT_EQ(s->msPjk(), 5);
    EXPECT_EQ(amount(*s, "A13"), 1000000);
}

TEST_P(ReturnUpdateTest, AnEmptyCountIsAnErrorAndNothingIsStored) {
    setUpReturn(5, 2009);
    // An empty QVariant leaves the cell without a value, which is not the same as 0. Counting on
    // from it is the use of a null that the message reports.
    setReturn(5, 2009, {{q("C4"), QVariant()}});
    auto s = slip(5, 2009);
    const QStringList before = mv::test::snapshot(cn);
    {
        // The update runs inside this outer action, as it does within a larger save. Its failure
        // also makes the outer commit() return false. The braces close the action before the store
        // is compared with the earlier snapshot, so whatever was undone by then is included.
        mv::ActionScope outer;
        EXPECT_FALSE(update(*s));
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(mv::test::snapshot(cn), before);
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts().value(0), mv::invalidUseOfNullError().description());
}

TEST_P(ReturnUpdateTest, AMissingReturnIsRefused) {
    // No return is set up for 3/2009, so the lookup by period finds nothing. The refusal has to
    // give its one message and must not create a return.
    auto s = slip(3, 2009);
    const QStringList before = mv::test::snapshot(cn);
    {
        mv::ActionScope outer;
        EXPECT_FALSE(update(*s));
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(messages->texts(),
              QStringList{q("SPT PPh Untuk Zuvu Pajak: 3/2009 Tidak Ada, Silahkan Tentukan "
                            "Pilihan Lain")});
    EXPECT_EQ(mv::test::snapshot(cn), before);
}

TEST_P(ReturnUpdateTest, AReturnOfTheOtherLayoutIsRefused) {
    // A return of 11/2008 stored with the older layout's 101 items.
    QStringList items(101, q("0"));
    items[0] = kNpwp;
    items[1] = kName;
    items[2] = kAddress;
    items[3] = q("11");
    items[4] = q("2008");
    items[6] = items[7] = QString();
    mv::test::addDocument(cn, {kNpwp, q("F113203"), 11, 2008, 0, q("-")}, q("01"), q("114"),
                          items.join(u';'));
    auto s = slip(11, 2008);
    const QStringList before = mv::test::snapshot(cn);
    {
        mv::ActionScope outer;
        EXPECT_FALSE(update(*s));
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(messages->texts(), QStringList{Family2326::layoutMismatchText(11, 2008, 0)});
    // The wording is also compared as a literal. The line above takes its expectation from the
    // same function as the code and could not notice a change of the text.
    EXPECT_EQ(messages->texts().value(0),
              q("SPT Zuvu PPh Pasal 23/26 11/2008 Pembetulan Ke-0 Tidak Sesuai Dengan "
                "Format Bukti Potong, Data Tidak Disimpan"));
    EXPECT_EQ(mv::test::snapshot(cn), before);
}

// ---------------------------------------------------------------------------
// Line deltas, 2008 path

TEST_P(ReturnUpdateTest, LineDeltas2008) {
    setUpReturn(11, 2008);
    setReturn(11, 2008, {{q("B113"), 10000000}, {q("B115"), 15}, {q("B116"), 1500000}});
    auto s = slip(11, 2008);
    set(*s, {{q("A13"), 2000000}, {q("A15"), 10}, {q("A16"), 200000}});
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(cell(11, 2008, "B113"), 12000000);
    EXPECT_EQ(cell(11, 2008, "B116"), 1700000);
    // The slip's 10% differs from the 15% on the line, so the tariff comes from the new amounts:
    // 1,700,000 / 12,000,000 = 14.1667%, stored as 14.17.
    EXPECT_EQ(cell(11, 2008, "B115"), 14.17);
    EXPECT_EQ(cell(11, 2008, "C4"), 1);
    edit(*s);
    set(*s, {{q("A13"), 3000000}});
    ASSERT_TRUE(update(*s));
    // The edit moves the gross by 3,000,000 - 2,000,000 and leaves the count at 1, because a slip
    // that is edited is already counted.
    EXPECT_EQ(cell(11, 2008, "B113"), 13000000);
    EXPECT_EQ(cell(11, 2008, "C4"), 1);
    // Line 3 is never touched.
    EXPECT_EQ(cell(11, 2008, "B133"), 0);
}

TEST_P(ReturnUpdateTest, RentAndServices2008) {
    // A slip that joins a line with other rates clears the net % and sets the tariff to tax over
    // gross: 300,000 / 5,000,000 = 6.00, whether or not the net percentages agree. A slip without
    // a gross leaves 50 and 10 standing. On an empty line the slip's own 40 and 15 are taken. The
    // last case gives 115,000 / 2,000,000 = 5.75.
    struct Case {
        QVariantMap ret;
        QVariantMap slipCells;
        const char* rateCell;
        double rate;
        const char* netCell;
        double net;
    } cases[] = {
        {{{q("B173a"), 4000000}, {q("B174a"), 50}, {q("B175a"), 10}, {q("B176a"), 200000}},
         {{q("A63a"), 1000000}, {q("A64a"), 50}, {q("A65a"), 20}, {q("A66a"), 100000}},
         "B175a",
         6.00,
         "B174a",
         0},
        {{{q("B173a"), 4000000}, {q("B174a"), 50}, {q("B175a"), 10}, {q("B176a"), 200000}},
         {{q("A63a"), 1000000}, {q("A64a"), 30}, {q("A65a"), 20}, {q("A66a"), 100000}},
         "B175a",
         6.00,
         "B174a",
         0},
        {{{q("B173a"), 4000000}, {q("B174a"), 50}, {q("B175a"), 10}, {q("B176a"), 200000}},
         {{q("A63a"), 0}, {q("A64a"), 30}, {q("A65a"), 20}, {q("A66a"), 0}},
         "B175a",
         10,
         "B174a",
         50},
        {{{q("B183a"), 0}, {q("B184a"), 0}, {q("B185a"), 15}, {q("B186a"), 0}},
         {{q("A73a"), 1000000}, {q("A74a"), 40}, {q("A75a"), 15}, {q("A76a"), 60000}},
         "B185a",
         15,
         "B184a",
         40.00},
        {{{q("B183a"), 1000000}, {q("B184a"), 40}, {q("B185a"), 15}, {q("B186a"), 60000}},
         {{q("A73a"), 1000000}, {q("A74a"), 50}, {q("A75a"), 11}, {q("A76a"), 55000}},
         "B185a",
         5.75,
         "B184a",
         0},
    };
    setUpReturn(11, 2008);
    for (const Case& c : cases) {
        setReturn(11, 2008, c.ret);
        auto s = slip(11, 2008);
        set(*s, c.slipCells);
        ASSERT_TRUE(update(*s));
        EXPECT_EQ(cell(11, 2008, c.rateCell), c.rate) << c.rateCell;
        EXPECT_EQ(cell(11, 2008, c.netCell), c.net) << c.netCell;
    }
}

TEST_P(ReturnUpdateTest, DeletingTheOnlySlipResetsToTheDefault) {
    setUpReturn(11, 2008);
    auto s = slip(11, 2008);
    set(*s, {{q("A73a"), 1000000}, {q("A74a"), 40}, {q("A75a"), 11}, {q("A76a"), 44000}});
    ASSERT_TRUE(update(*s));
    remove(*s);
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(cell(11, 2008, "B183a"), 0);
    EXPECT_EQ(cell(11, 2008, "B184a"), 0);
    // An emptied line has no amounts to derive a tariff from, so it falls back to the configured
    // default of its item and not to the 11 of the deleted slip.
    EXPECT_EQ(cell(11, 2008, "B185a"), setting("A85"));
    EXPECT_EQ(cell(11, 2008, "C4"), 0);
    // Without an "A85" row the default is 0.00.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A85'"));
    auto t = slip(11, 2008);
    // With no flag set and no amounts the slip changes neither count nor line, but the update
    // still settles the rate of the empty line. That is enough to show the default being read
    // again.
    t->pAssignStatus(false, false, false);
    ASSERT_TRUE(update(*t));
    EXPECT_EQ(cell(11, 2008, "B185a"), 0);
}

// ---------------------------------------------------------------------------
// Line deltas, PMK path

TEST_P(ReturnUpdateTest, LineDeltasPmk) {
    setUpReturn(5, 2009);
    setReturn(5, 2009, {{q("B123"), 1000000}, {q("B125"), 15}, {q("B126"), 150000}});
    auto s = slip(5, 2009);
    set(*s, {{q("A23"), 1000000}, {q("A25"), 10}, {q("A26"), 100000}});
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(cell(5, 2009, "B123"), 2000000);
    EXPECT_EQ(cell(5, 2009, "B126"), 250000);
    // 250,000 / 2,000,000 = 12.50, since the rates differ. In the second half both sides have 15%,
    // and 300,000 / 2,000,000 gives the same 15.
    EXPECT_EQ(cell(5, 2009, "B125"), 12.50);

    // The line is put back to its first amounts, otherwise the second slip would meet the
    // 2,000,000 left by the first.
    setReturn(5, 2009, {{q("B123"), 1000000}, {q("B125"), 15}, {q("B126"), 150000}});
    auto t = slip(5, 2009);
    set(*t, {{q("A23"), 1000000}, {q("A25"), 15}, {q("A26"), 150000}});
    ASSERT_TRUE(update(*t));
    EXPECT_EQ(cell(5, 2009, "B125"), 15);
}

TEST_P(ReturnUpdateTest, RentAndServicesPmk) {
    // The tariff takes the whole tax of the line, with the no-NPWP part included: 300,000 /
    // 10,000,000 = 3.00. Leaving out the 200,000 would give 1.00. The second case has no such part
    // and the same result. The last one gives 60,000 / 2,000,000 = 3.00.
    struct Case {
        QVariantMap ret;
        QVariantMap slipCells;
        const char* rateCell;
        double rate;
        const char* netCell;
        double net;
    } cases[] = {
        // After the delta: 10,000,000 / 300,000 with 200,000 of it no-NPWP.
        {{{q("B173a"), 9000000},
          {q("B174a"), 80},
          {q("B175a"), 2},
          {q("B176a"), 290000},
          {q("B176a2"), 200000}},
         {{q("A63a"), 1000000}, {q("A64a"), 100}, {q("A65a"), 2}, {q("A66a"), 10000}},
         "B175a",
         3.00,
         "B174a",
         0},
        {{{q("B173a"), 9000000}, {q("B174a"), 80}, {q("B175a"), 2}, {q("B176a"), 290000}, {q("B176a2"), 0}},
         {{q("A63a"), 1000000}, {q("A64a"), 100}, {q("A65a"), 2}, {q("A66a"), 10000}},
         "B175a",
         3.00,
         "B174a",
         0},
        {{{q("B173a"), 9000000}, {q("B174a"), 50}, {q("B175a"), 15}, {q("B176a"), 290000}, {q("B176a2"), 0}},
         {{q("A63a"), 1000000}, {q("A64a"), 100}, {q("A65a"), 11}, {q("A66a"), 10000}},
         "B175a",
         3.00,
         "B174a",
         0},
        {{{q("B183a"), 1000000}, {q("B184a"), 30}, {q("B185a"), 4}, {q("B186a"), 40000}},
         {{q("A73a"), 1000000}, {q("A74a"), 0}, {q("A75a"), 2}, {q("A76a"), 20000}},
         "B185a",
         3.00,
         "B184a",
         0},
    };
    setUpReturn(5, 2009);
    for (const Case& c : cases) {
        setReturn(5, 2009, c.ret);
        auto s = slip(5, 2009);
        set(*s, c.slipCells);
        ASSERT_TRUE(update(*s));
        EXPECT_EQ(cell(5, 2009, c.rateCell), c.rate) << c.rateCell;
        EXPECT_EQ(cell(5, 2009, c.netCell), c.net) << c.netCell;
    }
    // The only management-services slip deleted: the PMK-244 rate of "02".
    auto s = slip(5, 2009);
    set(*s, {{q("A73b"), 1000000}, {q("A75b"), 2}, {q("A76b"), 20000}});
    // Only the gross and the tax of the line are cleared. The slip is then the one amount on it,
    // and its deletion brings the line down to 0.
    setReturn(5, 2009, {{q("B183b"), 0}, {q("B186b"), 0}});
    ASSERT_TRUE(update(*s));
    remove(*s);
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(cell(5, 2009, "B183b"), 0);
    // The table value is rounded as the cell is, to two decimals, before the two are compared
    // exactly.
    EXPECT_EQ(cell(5, 2009, "B185b"), mv::vb::RoundAsFormat(pmk244("02"), 2));
}

TEST_P(ReturnUpdateTest, TheNoNpwpPartFollowsThePayee) {
    setUpReturn(5, 2009);
    // The pair is the whole tax of the line and the part of it withheld from payees without an
    // NPWP. Reading both each time shows a change that reaches only one of them.
    const auto at = [&] { return std::pair{cell(5, 2009, "B176b"), cell(5, 2009, "B176b2")}; };
    auto s = slip(5, 2009);
    s->aNPWPLT(kNoNpwp);
    set(*s, {{q("A63b"), 2000000}, {q("A66b"), 80000}});
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(at(), std::pair(80000.0, 80000.0));
    edit(*s);
    set(*s, {{q("A66b"), 60000}});
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(at(), std::pair(60000.0, 60000.0));
    // The payee gets an NPWP: the no-NPWP part loses the whole old tax.
    edit(*s);
    // The payee changes after edit(), so the old state still says no NPWP. The part loses the full
    // 60,000 it had received and gets none of the new 50,000, while the whole tax goes to 60,000 -
    // 60,000 + 50,000. Applying only the difference of -10,000 to the part would leave 50,000
    // there.
    s->aNPWPLT(kPayee);
    set(*s, {{q("A66b"), 50000}});
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(at(), std::pair(50000.0, 0.0));
    remove(*s);
    ASSERT_TRUE(update(*s));
    // The slip now has an NPWP, so its deletion takes 50,000 off the whole tax and leaves the part
    // at 0. Taking it off both would make the part negative.
    EXPECT_EQ(at(), std::pair(0.0, 0.0));
    // A no-NPWP slip deleted.
    auto t = slip(5, 2009);
    t->aNPWPLT(kNoNpwp);
    set(*t, {{q("A63b"), 2000000}, {q("A66b"), 80000}});
    ASSERT_TRUE(update(*t));
    remove(*t);
    ASSERT_TRUE(update(*t));
    EXPECT_EQ(at(), std::pair(0.0, 0.0));
}

// ---------------------------------------------------------------------------
// Services tally through the store

TEST_P(ReturnUpdateTest, AFourthKindMakesTheListAndTheSummary) {
    for (int year : {2008, 2009}) {
        const int month = year == 2009 ? 5 : 11;
        setUpReturn(month, year);
        std::vector<std::unique_ptr<Slip2009>> slips;
        const char* codes[] = {"04", "05", "06", "07"};
        // Up to three kinds fit on lines A, B and C of the return itself, each under its code and
        // digit, so no list is stored yet.
        for (int i = 0; i < 3; ++i) {
            slips.push_back(slip(month, year));
            set(*slips.back(),
                {{q("A8a2"), q(codes[i])}, {q("A8a3"), 1000000 * (i + 1)}, {q("A8a6"), 20000}});
            ASSERT_TRUE(update(*slips.back()));
        }
        EXPECT_EQ(text(month, year, "B19A1"), q("042"));
        EXPECT_EQ(text(month, year, "B19B1"), q("052"));
        EXPECT_EQ(text(month, year, "B19C1"), q("062"));
        EXPECT_EQ(cell(month, year, "B19C3"), 3000000);
        EXPECT_TRUE(servicesList(month, year).isEmpty());

        slips.push_back(slip(month, year));
        set(*slips.back(), {{q("A8a2"), q("07")}, {q("A8a3"), 4000000}, {q("A8a6"), 80000}});
        ASSERT_TRUE(update(*slips.back()));
        // The summary line takes a fixed tariff, 2.00 for 2009 and the "A85" default for 2008. It
        // is not derived from the amounts, which would give 140,000 / 10,000,000 = 1.40. The
        // emptied lines B and C get the same tariff.
        const double tariff = year == 2009 ? 2.00 : mv::vb::RoundAsFormat(setting("A85"), 2);
        EXPECT_EQ(text(month, year, "B19A1"), year == 2009 ? q("Jasa Lain")
                                                           : q("Jasa Lain ex. PER Orvenda No. "
                                                               "PER-70/PJ./2007"));
        EXPECT_EQ(cell(month, year, "B19A3"), 10000000);
        EXPECT_EQ(cell(month, year, "B19A6"), 140000);
        EXPECT_EQ(cell(month, year, "B19A5"), tariff);
        EXPECT_EQ(cell(month, year, "B19A4"), 0);
        EXPECT_EQ(text(month, year, "B19B1"), q("00"));
        EXPECT_EQ(cell(month, year, "B19B5"), tariff);
        EXPECT_EQ(cell(month, year, "B19C5"), tariff);
        const QStringList list = servicesList(month, year).split(u';');
        // The list has its full length even with four kinds: 8 leading items and 37 groups of
        // three make 119. The fourth kind is in slot 4, at item 5 + 3 * 4 = 17.
        ASSERT_EQ(list.size(), 119);
        EXPECT_EQ(list.mid(8, 3), (QStringList{q("042"), q("1000000"), q("20000")}));
        EXPECT_EQ(list.value(17), q("072"));
        EXPECT_EQ(list.value(6), q("10000000"));

        // Back to three kinds: the list goes and the kinds move up.
        remove(*slips.front());
        ASSERT_TRUE(update(*slips.front()));
        EXPECT_TRUE(servicesList(month, year).isEmpty());
        EXPECT_EQ(text(month, year, "B19A1"), q("052"));
        EXPECT_EQ(text(month, year, "B19B1"), q("062"));
        EXPECT_EQ(text(month, year, "B19C1"), q("072"));
        EXPECT_EQ(cell(month, year, "B19C6"), 80000);
    }
}

TEST_P(ReturnUpdateTest, AServiceWithoutCodeIsRefused) {
    setUpReturn(5, 2009);
    // The entry has a gross but the code "00", which names no service, so there is no slot to
    // carry it to. Entries with "00" and no amounts are ordinary, as the tally tests show.
    auto s = slip(5, 2009);
    set(*s, {{q("A8b2"), q("00")}, {q("A8b3"), 1000000}, {q("A8b6"), 20000}});
    const QStringList before = mv::test::snapshot(cn);
    {
        mv::ActionScope outer;
        EXPECT_FALSE(update(*s));
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(messages->texts(), QStringList{q("Jenis Jasa Harus Diisi")});
    EXPECT_EQ(mv::test::snapshot(cn), before);
}

TEST_P(ReturnUpdateTest, A38thKindIsRefused) {
    // A list of 37 kinds, all of the digit "2", and the summary on line A.
    setUpReturn(5, 2009);
    // The leading totals must agree with the groups below: 37 kinds of 1,000,000 and 20,000 make
    // 37,000,000 and 740,000. The summary on line A repeats them.
    QStringList items{kNpwp, kName, kAddress, q("5"), q("2009"), q("0"), q("37000000"), q("740000")};
    for (int i = 1; i <= 37; ++i) items << ru::serviceNumber(i) + q("2") << q("1000000") << q("20000");
    mv::test::addDocument(cn, {kNpwp, q("frmListJasa"), 5, 2009, 0, q("-")}, q("02"), q("114"),
                          items.join(u';'));
    setReturn(5, 2009, {{q("B19A1"), q("Jasa Lain")}, {q("B19A3"), 37000000}, {q("B19A6"), 740000}});
    // The digit follows the withholding date and not the period. With 10 March 2007 the entry asks
    // for "051", and the full list holds "052" but not that key.
    auto s = slip(5, 2009, QDate(2009, 3, 10));
    set(*s, {{q("A8a2"), q("05")},
             {q("A8a3"), 1000000},
             {q("A8a6"), 20000},
             {q("TGL_POTONG"), QDate(2007, 3, 10)}});
    const QStringList before = mv::test::snapshot(cn);
    {
        mv::ActionScope outer;
        EXPECT_FALSE(update(*s));
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(
        messages->texts(),
        QStringList{q("Daftar Jasa Lain Sudah Berisi 37 Jenis Jasa, Kode Jasa 051 Tidak Dapat Ditambahkan")});
    EXPECT_EQ(mv::test::snapshot(cn), before);
    // A kind already listed still finds its slot.
    messages->clear();
    set(*s, {{q("TGL_POTONG"), QDate(2009, 5, 10)}});
    // The refused update has left the slip usable, so the same object is carried now. The new date
    // gives "052", slot 5, whose group starts at item 20: 1,000,000 + 1,000,000 and 20,000 +
    // 20,000.
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(servicesList(5, 2009).split(u';').mid(20, 3),
              (QStringList{q("052"), q("2000000"), q("40000")}));
    EXPECT_EQ(cell(5, 2009, "B19A3"), 38000000);
}

TEST_P(ReturnUpdateTest, AFailedRateLookupFailsTheUpdate) {
    setUpReturn(5, 2009);
    auto s = slip(5, 2009);
    set(*s, {{q("A13"), 1000000}, {q("A16"), 150000}});
    // A table that cannot be read must not be taken for a missing row. The missing row gives a
    // default of 0.00, as another test shows, while the failed query has to stop the whole update.
    cn.execute(q("ALTER TABLE SETTING_TARIF_PPH RENAME TO SETTING_TARIF_PPH_GONE"));
    const QStringList before = mv::test::snapshot(cn);
    {
        mv::ActionScope outer;
        EXPECT_FALSE(update(*s));
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(mv::test::snapshot(cn), before);
}

TEST_P(ReturnUpdateTest, OtherServicesRatesPmk) {
    struct Case {
        QVariantMap line;  // line A after the tally holds 1,000,000 / the tax
        double n, t;
        double net, tariff;
        // Cases that leave this out use 20,000, which is 2% of the 1,000,000 gross. The others
        // give the tax that fits their own tariff, for example 40,000 for 4%.
        double tax = 20000;
    } cases[] = {
        // The slip alone on the line: its own tariff, and no net %.
        {{{q("B19A4"), 0}, {q("B19A5"), 0}}, 0, 2, 0, 2.00},
        {{{q("B19A4"), 50}, {q("B19A5"), 2}}, 25, 4, 0, 4.00, 40000},
        {{{q("B19A4"), 100}, {q("B19A5"), 2}}, 0, 2, 0, 2},
        {{{q("B19A4"), 50}, {q("B19A5"), 2}}, 50, 3, 0, 3.00, 30000},
        {{{q("B19A4"), 40}, {q("B19A5"), 0}}, 40, 2, 0, 2.00},
    };
    setUpReturn(5, 2009);
    for (const Case& c : cases) {
        // Only the rates are preset, and the gross stays 0. The slip is therefore alone on the
        // line, and its tariff must replace whatever rates were standing there. The net % comes
        // out as 0 even where line and slip both have 50.
        setReturn(5, 2009, c.line);
        auto s = slip(5, 2009);
        set(*s, {{q("A8a2"), q("05")},
                 {q("A8a3"), 1000000},
                 {q("A8a4"), c.n},
                 {q("A8a5"), c.t},
                 {q("A8a6"), c.tax}});
        ASSERT_TRUE(update(*s));
        EXPECT_EQ(cell(5, 2009, "B19A4"), c.net);
        EXPECT_EQ(cell(5, 2009, "B19A5"), c.tariff);
        remove(*s);
        ASSERT_TRUE(update(*s));
        // The emptied line: net 0, tax 0, tariff 2.00.
        EXPECT_EQ(cell(5, 2009, "B19A4"), 0);
        EXPECT_EQ(cell(5, 2009, "B19A6"), 0);
        EXPECT_EQ(cell(5, 2009, "B19A5"), 2.00);
    }
}

TEST_P(ReturnUpdateTest, OtherServicesRatesDerivedTable) {
    struct Case {
        // Each case multiplies out as gross, net % and tariff, for example 5,000,000 * 30% * 20% =
        // 300,000. Unlike the 5/2009 return, this period keeps the slip's net %, so both rates are
        // expected on the line.
        QVariantMap line;
        double gross, tax, n, t;
        double net, tariff;
    } cases[] = {
        // The slip alone on the line: its own rates, whatever the line held.
        {{{q("B19A4"), 50}, {q("B19A5"), 10}}, 5000000, 300000, 30, 20, 30, 20},
        {{{q("B19A4"), 50}, {q("B19A5"), 10}}, 5000000, 500000, 50, 20, 50, 20},
        {{{q("B19A4"), 40}, {q("B19A5"), 15}}, 4000000, 300000, 50, 15, 50, 15},
        {{{q("B19A4"), 0}, {q("B19A5"), 15}}, 3000000, 198000, 60, 11, 60, 11},
        {{{q("B19A4"), 0}, {q("B19A5"), 15}}, 10000000, 1500000, 100, 15, 100, 15},
    };
    setUpReturn(11, 2008);
    for (const Case& c : cases) {
        setReturn(11, 2008, c.line);
        auto s = slip(11, 2008);
        set(*s, {{q("A8a2"), q("05")},
                 {q("A8a3"), c.gross},
                 {q("A8a4"), c.n},
                 {q("A8a5"), c.t},
                 {q("A8a6"), c.tax}});
        ASSERT_TRUE(update(*s));
        EXPECT_EQ(cell(11, 2008, "B19A4"), c.net);
        EXPECT_EQ(cell(11, 2008, "B19A5"), c.tariff);
        // Taking the slip off brings the gross back to 0. setReturn presets only the two rates, so
        // without this the next slip would join the earlier one instead of standing alone.
        remove(*s);
        ASSERT_TRUE(update(*s));
    }
    // Two entries of one code act twice, the first first.
    setReturn(11, 2008, {{q("B19A4"), 50}, {q("B19A5"), 10}});
    auto s = slip(11, 2008);
    set(*s, {{q("A8a2"), q("05")},
             {q("A8a3"), 5000000},
             {q("A8a4"), 30},
             {q("A8a5"), 20},
             {q("A8a6"), 300000},
             {q("A8b2"), q("05")},
             {q("A8b3"), 0},
             {q("A8b4"), 40},
             {q("A8b5"), 15},
             {q("A8b6"), 0}});
    ASSERT_TRUE(update(*s));
    // 8a alone gives its rates; 8b, without a gross, leaves them.
    EXPECT_EQ(cell(11, 2008, "B19A4"), 30);
    EXPECT_EQ(cell(11, 2008, "B19A5"), 20);
}

TEST_P(ReturnUpdateTest, OtherServicesRatesDerived) {
    setUpReturn(11, 2008);
    // N = T = 0 on the line: the slip alone gives its rates.
    setReturn(11, 2008, {{q("B19A4"), 0}, {q("B19A5"), 0}});
    auto s = slip(11, 2008);
    set(*s,
        {{q("A8a2"), q("05")}, {q("A8a3"), 2000000}, {q("A8a4"), 0}, {q("A8a5"), 15}, {q("A8a6"), 300000}});
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(cell(11, 2008, "B19A5"), 15);
    // A net % of 0 means here that none applies, and the tariff works on the gross: 2,000,000 *
    // 15% = 300,000. The 0 is stored as it is and not turned into 100.
    EXPECT_EQ(cell(11, 2008, "B19A4"), 0);
    // Default 0: the emptied line's tariff 0.00, and the next save goes on.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A85'"));
    remove(*s);
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(cell(11, 2008, "B19A5"), 0);
    auto t = slip(11, 2008);
    set(*t,
        {{q("A8a2"), q("05")}, {q("A8a3"), 2000000}, {q("A8a4"), 0}, {q("A8a5"), 15}, {q("A8a6"), 300000}});
    ASSERT_TRUE(update(*t));
    EXPECT_EQ(cell(11, 2008, "B19A5"), 15);
    EXPECT_EQ(cell(11, 2008, "B19A4"), 0);
}

TEST_P(ReturnUpdateTest, AFaultAnywhereLeavesTheStoreAsItWas) {
    setUpReturn(5, 2009);
    // Four kinds stored, so that the update rewrites the list.
    for (const char* code : {"04", "05", "06", "07"}) {
        auto s = slip(5, 2009);
        set(*s, {{q("A8a2"), q(code)}, {q("A8a3"), 1000000}, {q("A8a6"), 20000}});
        ASSERT_TRUE(update(*s));
    }
    // A fifth kind together with an amount in A13 makes one update write the services list, its
    // summary line and an ordinary line, so a fault can strike between them.
    auto s = slip(5, 2009);
    set(*s, {{q("A8a2"), q("08")},
             {q("A8a3"), 1000000},
             {q("A8a6"), 20000},
             {q("A13"), 500000},
             {q("A16"), 50000}});
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return mv::test::snapshot(cn); },
        [&] {
            mv::ActionScope outer;
            // The result of update() is not looked at, because commit() already returns false once
            // the update inside it has failed.
            update(*s);
            return outer.commit();
        });
    // The lower limit guards the sweep itself: if hardly any fault had been raised, an unchanged
    // store would prove little.
    EXPECT_GT(faults, 3);
}

// ---------------------------------------------------------------------------
// Line rates

// A return line describes the slips it carries: a lone slip's own rates, the
// rates its slips share, else no net % and the tariff of its own amounts; a
// slip deleted or edited off the line leaves the one slip that remains its
// own rates, or more of them the rates they share with it, or the tariff of
// the line's own amounts. Every line multiplies out, and saving an
// unchanged slip again changes no cell.
TEST_P(ReturnUpdateTest, LineRatesDescribeTheirSlips) {
    struct Step {
        // An index equal to the number of slips so far creates the next slip. A smaller one edits
        // or removes that slip, so a case must introduce its slips in the order 0, 1, 2. For a
        // removal the amounts are ignored and only the expected line rates count.
        int slip;  // a new slip when first named
        bool remove;
        double gross, net, rate, tax;
        double lineNet, lineRate;
        const char* code = "05";  // of an other-services entry
    };
    struct Cells {
        // These are the cell names of one line, once as the slip has them and once as the return
        // does. A null code marks a line without a service code, and the slip's code cell is then
        // left alone.
        const char *code, *gross, *net, *rate, *tax;
    };
    struct Case {
        const char* what;
        bool older;
        int month, year;
        Cells slip, line;
        std::vector<Step> steps;
    };
    const Cells rent{nullptr, "A63a", "A64a", "A65a", "A66a"};
    const Cells rentLine{nullptr, "B173a", "B174a", "B175a", "B176a"};
    const Cells olderRent{nullptr, "A63", "A64", "A65", "A66"};
    const Cells olderRentLine{nullptr, "B173", "B174", "B175", "B176"};
    const Cells entry{"A8a2", "A8a3", "A8a4", "A8a5", "A8a6"};
    const Cells other{"B19A1", "B19A3", "B19A4", "B19A5", "B19A6"};
    // Where rates differ the tariff is tax over gross: 250,000 / 5,000,000 = 5.00, then 350,000 /
    // 6,000,000 = 5.83, and 200,000 / 4,000,000 = 5.00 once the second slip is gone. The older
    // services go from 900,000 / 15,000,000 at 40 and 15 to 1,150,000 / 20,000,000 = 5.75, then
    // 550,000 / 10,000,000 = 5.50. The last slip left alone gives its own 50 and 10.
    const Case cases[] = {
        {"a lone slip saved three times",
         false,
         1,
         2009,
         rent,
         rentLine,
         {{0, false, 3000000, 33.33, 10, 100000, 33.33, 10},
          {0, false, 3000000, 33.33, 10, 100000, 33.33, 10},
          {0, false, 3000000, 33.33, 10, 100000, 33.33, 10}}},
        {"two slips of equal rates",
         false,
         1,
         2009,
         rent,
         rentLine,
         {{0, false, 3000000, 33.33, 10, 100000, 33.33, 10},
          {1, false, 1500000, 33.33, 10, 50000, 33.33, 10}}},
        {"two slips of different rates, then one deleted",
         false,
         1,
         2009,
         rent,
         rentLine,
         {{0, false, 3000000, 33.33, 10, 100000, 33.33, 10},
          {1, false, 2000000, 50, 15, 150000, 0, 5.00},
          // The slip that remains alone gives the line its own rates.
          {1, true, 0, 0, 0, 0, 33.33, 10},
          {0, false, 3000000, 33.33, 10, 100000, 33.33, 10}}},
        {"three slips of different rates, then one deleted",
         false,
         1,
         2009,
         rent,
         rentLine,
         {{0, false, 3000000, 33.33, 10, 100000, 33.33, 10},
          {1, false, 2000000, 50, 15, 150000, 0, 5.00},
          {2, false, 1000000, 100, 10, 100000, 0, 5.83},
          // Two remain: the tariff of the line's own amounts.
          {1, true, 0, 0, 0, 0, 0, 5.00}}},
        {"a slip edited off the line leaves it to the one that remains",
         false,
         1,
         2009,
         rent,
         rentLine,
         {{0, false, 3000000, 33.33, 10, 100000, 33.33, 10},
          {1, false, 2000000, 50, 15, 150000, 0, 5.00},
          {1, false, 0, 0, 0, 0, 33.33, 10}}},
        {"a lone slip's rates changed",
         false,
         11,
         2008,
         rent,
         rentLine,
         {{0, false, 4000000, 50, 10, 200000, 50, 10}, {0, false, 4000000, 40, 15, 240000, 40, 15}}},
        {"older layout: different rates, then the first deleted",
         true,
         5,
         2008,
         olderRent,
         olderRentLine,
         {{0, false, 1000000, 50, 15, 75000, 50, 15},
          {1, false, 1000000, 100, 11, 110000, 0, 9.25},
          {0, true, 0, 0, 0, 0, 100, 11}}},
        {"other services under PMK-244, deleted down to no gross",
         false,
         1,
         2009,
         entry,
         other,
         {{0, false, 1000000, 0, 2, 20000, 0, 2},
          {1, false, 3000000, 0, 4, 120000, 0, 3.50},
          {0, true, 0, 0, 0, 0, 0, 4.00},
          // The zero-gross reset: no net %, no tax, the flat 2.00.
          {1, true, 0, 0, 0, 0, 0, 2.00}}},
        {"older other services: equal rates, then different ones",
         true,
         5,
         2008,
         entry,
         other,
         {{0, false, 10000000, 40, 15, 600000, 40, 15},
          {1, false, 5000000, 40, 15, 300000, 40, 15},
          {2, false, 5000000, 50, 10, 250000, 0, 5.75},
          {0, true, 0, 0, 0, 0, 0, 5.50, "05"},
          {1, true, 0, 0, 0, 0, 50, 10, "05"}}},
        {"more than three kinds: the summary row keeps its rates",
         false,
         1,
         2009,
         entry,
         other,
         {{0, false, 1000000, 0, 2, 20000, 0, 2, "04"},
          {1, false, 1000000, 0, 2, 20000, 0, 2, "05"},
          {2, false, 1000000, 0, 2, 20000, 0, 2, "06"},
          {3, false, 1000000, 0, 2, 20000, 0, 2.00, "07"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse the same slip numbers and periods. Slips left from an earlier case would
        // be read as still standing on the line and change its rates.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        if (c.older)
            setUpOlderReturn(c.month, c.year);
        else
            setUpReturn(c.month, c.year);
        const mv::test::DocumentKey key{kNpwp, q("F113203"), c.month, c.year, 0, q("-")};
        const auto line = [&](const char* name) {
            return mv::test::stored(cn, key, c.older ? q("F113203") : q("F113203_2009"))
                .value(q(name))
                .toDouble();
        };
        std::vector<std::unique_ptr<Slip2326>> slips;
        for (const Step& st : c.steps) {
            if (st.slip == int(slips.size())) {
                if (c.older)
                    slips.push_back(older(c.month, c.year));
                else
                    slips.push_back(slip(c.month, c.year));
            } else if (st.remove) {
                remove(*slips[size_t(st.slip)]);
            } else {
                edit(*slips[size_t(st.slip)]);
            }
            Slip2326& s = *slips[size_t(st.slip)];
            const QString number = QStringLiteral("%1/PPH23").arg(st.slip + 1, 6, 10, QChar(u'0'));
            // The row has to go before the update runs. The update reads the remaining slips from
            // the store and would otherwise count the deleted one among them.
            if (st.remove) unstore(number);
            if (!st.remove) {
                QVariantMap cells{{q(c.slip.gross), st.gross},
                                  {q(c.slip.net), st.net},
                                  {q(c.slip.rate), st.rate},
                                  {q(c.slip.tax), st.tax}};
                if (c.slip.code) cells.insert(q(c.slip.code), q(st.code));
                set(s, cells);
                // The new amounts are stored before the return is carried, in the order of a real
                // save, so that the store and the slip object agree when the update looks at the
                // line.
                store(s, number, c.month, c.year);
            }
            ASSERT_TRUE(update(s)) << messages->texts().join(u'|').toStdString();
            EXPECT_EQ(line(c.line.net), st.lineNet) << st.slip;
            EXPECT_EQ(line(c.line.rate), st.lineRate) << st.slip;
            EXPECT_TRUE(
                multipliesOut(line(c.line.gross), line(c.line.net), line(c.line.rate), line(c.line.tax)));
            if (st.remove) {
                // The object is dropped but its place in the vector stays, so the indexes in later
                // steps still point to the same slips.
                slips[size_t(st.slip)].reset();
                continue;
            }
            // The slip saved again unchanged: no cell of the return moves.
            const QString before = mv::test::datForm(cn, key);
            // edit() makes the amounts just carried the old ones, so each difference is 0. The
            // whole stored text is compared, which also catches a rate that would drift by
            // rounding, as 33.33% of 3,000,000 at 10% gives 99,990 against a tax of 100,000.
            edit(s);
            ASSERT_TRUE(update(s));
            EXPECT_EQ(mv::test::datForm(cn, key), before) << st.slip;
        }
    }
}

// A deletion reads what remains of the period in one query, however many
// slips the period holds, and only when it leaves a line with a gross.
TEST_P(ReturnUpdateTest, WhatRemainsOnALineIsReadInOneQuery) {
    // The last slip is the one to be deleted. It has 4% against the 2% of the others, so the line
    // has mixed rates, and after the deletion only the stored slips can tell that the rest share
    // one rate.
    const auto readsOfADeletion = [&](int others, double gross) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        setUpReturn(1, 2009);
        std::vector<std::unique_ptr<Slip2009>> slips;
        for (int i = 0; i <= others; ++i) {
            slips.push_back(slip(1, 2009));
            const double g = i == others ? gross : 1000000;
            set(*slips.back(), {{q("A63a"), g},
                                {q("A64a"), 0},
                                {q("A65a"), i == others ? 4 : 2},
                                {q("A66a"), g * (i == others ? 0.04 : 0.02)}});
            store(*slips.back(), QStringLiteral("%1/PPH23").arg(i + 1, 6, 10, QChar(u'0')), 1, 2009);
            // EXPECT is used because the lambda returns a value, and an ASSERT can only stand in a
            // function that returns void.
            EXPECT_TRUE(update(*slips.back()));
        }
        remove(*slips.back());
        unstore(QStringLiteral("%1/PPH23").arg(others + 1, 6, 10, QChar(u'0')));
        // Removing the row is done before the counting starts, so only the reads made by the
        // update itself are compared.
        return mv::test::readsOf(q("DS_FORM_INDUK"), [&] { EXPECT_TRUE(update(*slips.back())); });
    };
    const int one = readsOfADeletion(1, 500000);
    // Forty remaining slips must cost as many reads as one. A query for each slip would show up
    // here as a higher count.
    EXPECT_EQ(readsOfADeletion(40, 500000), one);
    // A slip without a gross on the line leaves nothing to look at again.
    EXPECT_EQ(readsOfADeletion(1, 0), one - 1);
}

// ---------------------------------------------------------------------------
// The older path

TEST_P(ReturnUpdateTest, LineDeltasOlder) {
    // The tariffs follow from the summed amounts: 300,000 / 2,000,000 = 15, 250,000 / 2,000,000 =
    // 12.50, 185,000 / 2,000,000 = 9.25 and 150,000 / 2,000,000 = 7.50. In the last case both
    // sides have a net of 50, yet it is cleared because the tariffs differ.
    struct Case {
        QVariantMap ret;
        QVariantMap slipCells;
        const char* cell;
        double value;
        const char* otherCell;
        double other;
    } cases[] = {
        {{{q("B113"), 1000000}, {q("B115"), 15}, {q("B116"), 150000}},
         {{q("A13"), 1000000}, {q("A15"), 15}, {q("A16"), 150000}},
         "B115",
         15,
         "B116",
         300000},
        {{{q("B113"), 1000000}, {q("B115"), 15}, {q("B116"), 150000}},
         {{q("A13"), 1000000}, {q("A15"), 10}, {q("A16"), 100000}},
         "B115",
         12.50,
         "B113",
         2000000},
        {{{q("B173"), 1000000}, {q("B174"), 50}, {q("B175"), 15}, {q("B176"), 75000}},
         {{q("A63"), 1000000}, {q("A64"), 100}, {q("A65"), 11}, {q("A66"), 110000}},
         "B175",
         9.25,
         "B174",
         0},
        {{{q("B183"), 1000000}, {q("B184"), 50}, {q("B185"), 10}, {q("B186"), 75000}},
         {{q("A73"), 1000000}, {q("A74"), 50}, {q("A75"), 20}, {q("A76"), 75000}},
         "B185",
         7.50,
         "B184",
         0},
    };
    setUpOlderReturn(5, 2008);
    for (const Case& c : cases) {
        setOlderReturn(5, 2008, c.ret);
        auto s = older(5, 2008);
        set(*s, c.slipCells);
        ASSERT_TRUE(update(*s));
        EXPECT_EQ(olderCell(5, 2008, c.cell), c.value) << c.cell;
        EXPECT_EQ(olderCell(5, 2008, c.otherCell), c.other) << c.otherCell;
    }
    // The only rent slip deleted: net 0, the "A65" default.
    setOlderReturn(5, 2008, {{q("B173"), 0}, {q("B176"), 0}});
    auto s = older(5, 2008);
    set(*s, {{q("A63"), 1000000}, {q("A64"), 50}, {q("A65"), 10}, {q("A66"), 50000}});
    ASSERT_TRUE(update(*s));
    remove(*s);
    ASSERT_TRUE(update(*s));
    EXPECT_EQ(olderCell(5, 2008, "B173"), 0);
    EXPECT_EQ(olderCell(5, 2008, "B174"), 0);
    // An emptied rent line in this layout takes its default from the "A65" row, not from the "A85"
    // row that services use.
    EXPECT_EQ(olderCell(5, 2008, "B175"), mv::vb::RoundAsFormat(setting("A65"), 2));
}

TEST_P(ReturnUpdateTest, OtherServicesRatesOlder) {
    struct Case {
        QVariantMap line;
        const char* entry;  // the slip entry that carries the kind
        double gross, tax, n, t;
        double net, tariff;
    } cases[] = {
        // The slip alone on the line: its own rates, whatever the line held.
        {{{q("B19A4"), 0}, {q("B19A5"), 0}}, "b", 10000000, 600000, 40, 15, 40, 15},
        {{{q("B19A4"), 50}, {q("B19A5"), 15}}, "a", 10000000, 440000, 40, 11, 40, 11},
        {{{q("B19A4"), 50}, {q("B19A5"), 15}}, "a", 10000000, 600000, 40, 15, 40, 15},
        {{{q("B19A4"), 50}, {q("B19A5"), 15}}, "a", 10000000, 500000, 50, 10, 50, 10},
    };
    // The default is fixed at 15 so that the cases with 11 and 10 mean something: those tariffs
    // can only have come from the slip.
    ASSERT_EQ(setting("A85"), 15);
    setUpOlderReturn(5, 2008);
    for (const Case& c : cases) {
        setOlderReturn(5, 2008, c.line);
        auto s = older(5, 2008);
        // The letter completes the cell names, so "b" gives "A8b2" to "A8b6". The kind still lands
        // on line A, since the lines are filled by kind and not by the entry it came from.
        const QString e = q(c.entry);
        set(*s, {{q("A8") + e + q("2"), q("05")},
                 {q("A8") + e + q("3"), c.gross},
                 {q("A8") + e + q("4"), c.n},
                 {q("A8") + e + q("5"), c.t},
                 {q("A8") + e + q("6"), c.tax}});
        ASSERT_TRUE(update(*s));
        EXPECT_EQ(olderText(5, 2008, "B19A1"), q("052"));
        EXPECT_EQ(olderCell(5, 2008, "B19A4"), c.net);
        EXPECT_EQ(olderCell(5, 2008, "B19A5"), c.tariff);
        remove(*s);
        ASSERT_TRUE(update(*s));
    }
}

TEST_P(ReturnUpdateTest, KindsMovingUpKeepTheRatesOfTheirPositions) {
    setUpOlderReturn(5, 2008);
    std::vector<std::unique_ptr<SlipOlder>> slips;
    for (const char* code : {"04", "05", "06"}) {
        slips.push_back(older(5, 2008));
        set(*slips.back(), {{q("A8a2"), q(code)},
                            {q("A8a3"), 1000000},
                            {q("A8a4"), 50},
                            {q("A8a5"), 15},
                            {q("A8a6"), 75000}});
        ASSERT_TRUE(update(*slips.back()));
    }
    // The six values all differ, so the result shows where each came from. The kinds "052" and
    // "062" move up to A and B while 11, 12, 21 and 22 stay with those lines. Rates that moved
    // along with their kinds would put 21 and 22 on line A.
    setOlderReturn(5, 2008,
                   {{q("B19A4"), 11},
                    {q("B19A5"), 12},
                    {q("B19B4"), 21},
                    {q("B19B5"), 22},
                    {q("B19C4"), 31},
                    {q("B19C5"), 32}});
    remove(*slips.front());
    ASSERT_TRUE(update(*slips.front()));
    EXPECT_EQ(olderText(5, 2008, "B19A1"), q("052"));
    EXPECT_EQ(olderText(5, 2008, "B19B1"), q("062"));
    EXPECT_EQ(olderCell(5, 2008, "B19A4"), 11);
    EXPECT_EQ(olderCell(5, 2008, "B19A5"), 12);
    EXPECT_EQ(olderCell(5, 2008, "B19B4"), 21);
    EXPECT_EQ(olderCell(5, 2008, "B19B5"), 22);
    EXPECT_EQ(olderText(5, 2008, "B19C1"), q("00"));
    EXPECT_EQ(olderCell(5, 2008, "B19C4"), 0);
    EXPECT_EQ(olderCell(5, 2008, "B19C6"), 0);
    // Line C has lost its kind, and its 31 and 32 go with it. An empty line has no net % and the
    // default tariff.
    EXPECT_EQ(olderCell(5, 2008, "B19C5"), mv::vb::RoundAsFormat(setting("A85"), 2));
}

TEST_P(ReturnUpdateTest, OlderPeriodsAndTheirCaptions) {
    // The key and the caption follow different dates. In the third case the withholding of 15
    // March 2007 gives the digit "1", while the April period gives the PER-70 caption. Periods
    // before April 2007 use the bare service number.
    struct Case {
        int month, year;
        QDate date;
        const char* firstKey;
        const char* caption;
    } cases[] = {
        {12, 2006, QDate(2006, 12, 10), "04", "Jasa Lain ex. SK Orvenda No. KEP-170/PJ./2002"},
        {3, 2007, QDate(2007, 3, 10), "04", "Jasa Lain ex. PER Orvenda No. PER-178/PJ./2006"},
        {4, 2007, QDate(2007, 3, 15), "041", "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007"},
        {4, 2007, QDate(2007, 4, 9), "042", "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007"},
    };
    for (const Case& c : cases) {
        setUpOlderReturn(c.month, c.year);
        std::vector<std::unique_ptr<SlipOlder>> slips;
        for (const char* code : {"04", "05", "06", "07"}) {
            slips.push_back(older(c.month, c.year, c.date));
            set(*slips.back(), {{q("A8a2"), q(code)}, {q("A8a3"), 1000000}, {q("A8a6"), 60000}});
            ASSERT_TRUE(update(*slips.back()));
            // The first key can be seen only now, because the fourth kind replaces it on line A
            // with the caption.
            if (slips.size() == 1) {
                EXPECT_EQ(olderText(c.month, c.year, "B19A1"), q(c.firstKey));
            }
        }
        EXPECT_EQ(olderText(c.month, c.year, "B19A1"), q(c.caption));
        EXPECT_EQ(olderCell(c.month, c.year, "B19A3"), 4000000);
        EXPECT_EQ(servicesList(c.month, c.year).split(u';').size(), 119);
        // The slips are taken off one at a time, so the return passes from the summary back to
        // single lines and then to an empty state, with the count back at 0.
        for (auto& s : slips) {
            remove(*s);
            ASSERT_TRUE(update(*s));
        }
        EXPECT_TRUE(servicesList(c.month, c.year).isEmpty());
        EXPECT_EQ(olderCell(c.month, c.year, "C4"), 0);
        EXPECT_EQ(olderText(c.month, c.year, "B19A1"), q("00"));
    }
}

TEST_P(ReturnUpdateTest, BeforeAprilANegativeKindStaysInTheListButNotInTheSummary) {
    setUpOlderReturn(3, 2007);
    std::vector<std::unique_ptr<SlipOlder>> slips;
    for (const char* code : {"04", "05", "06", "07"}) {
        slips.push_back(older(3, 2007));
        set(*slips.back(), {{q("A8a2"), q(code)}, {q("A8a3"), 1000000}, {q("A8a6"), 60000}});
        ASSERT_TRUE(update(*slips.back()));
    }
    // The fifth kind keeps four counted ones once "05" has dropped to a gross of 0. With three
    // left the list would be taken out, and there would be no slot to look at.
    slips.push_back(older(3, 2007));
    set(*slips.back(), {{q("A8a2"), q("08")}, {q("A8a3"), 500000}, {q("A8a6"), 30000}});
    ASSERT_TRUE(update(*slips.back()));
    // The "05" slip edited down to a gross of 0 with a tax: the slot keeps
    // its code and amounts, uncounted.
    edit(*slips[1]);
    set(*slips[1], {{q("A8a3"), 0}, {q("A8a6"), 10000}});
    ASSERT_TRUE(update(*slips[1]));
    const QStringList list = servicesList(3, 2007).split(u';');
    ASSERT_EQ(list.size(), 119);
    EXPECT_EQ(list.mid(8 + 3 * 4, 3), (QStringList{q("05"), q("0"), q("10000")}));
    // The total in the list includes the uncounted slot: 240,000 - 60,000 + 10,000 + 30,000 =
    // 220,000. The summary on the return leaves its 10,000 out and has 210,000, so the two differ
    // on purpose.
    EXPECT_EQ(list.value(7).toDouble(), 4 * 60000 - 60000 + 10000 + 30000);
    EXPECT_EQ(olderCell(3, 2007, "B19A6"), 3 * 60000 + 30000);
}

// Each TEST_P above runs once for every entry of kLocales. Amounts and rates such as 14.17 are
// stored as text and read back, which must not depend on the decimal sign of the locale. The plain
// TEST cases run once.
INSTANTIATE_TEST_SUITE_P(Locales, ReturnUpdateTest, ::testing::ValuesIn(kLocales));

}  // namespace
