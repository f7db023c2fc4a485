// The 2009 PPh 23/26 return: creation with its slip-list header, load,
// cells, computation, rates, store, delete and the layout test.

#include <algorithm>
#include <functional>

#include "CGeneralClass.h"
#include "Fixture2326.h"
#include "mv/ActionScope.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

using namespace fixture2326;

namespace {

using Return2009 = Family2326Test;

// QString::split keeps empty parts by default, so an empty cell still takes a place and the
// position of an item stays equal to the position of its field. An empty text gives a list of one
// empty item, not an empty list.
QStringList itemsOf(const QString& text) {
    return text.split(u';');
}

TEST_F(Return2009, CreationStoresTheEightItemsAndAZeroListHeaderThenTheSetUpTheWholeRecord) {
    cf113203_2009 ret;
    ASSERT_TRUE(create(ret, 5, 2009));
    EXPECT_EQ(stored(q("F113203")),
              q("012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;5;2009;0;01/06/2009;01/06/2009"));
    EXPECT_EQ(stored(q("D113205")),
              q("012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;5;2009;0;0;0;0;0"));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205' AND JENIS_DOKUMEN = '08' "
                      "AND KD_JENIS_PAJAK = '114' AND NOBUKTI = '-'")),
              1);
    CGeneralClass g;
    // With just the eight header items stored, the schema check answers false. The same call after
    // pUpdate below answers true, so the answer turns on the stored text and not on the row merely
    // being there.
    EXPECT_FALSE(g.IsNewSchema(q("5"), q("2009"), q("0"), kNpwp, q("F113203")));

    // Loaded, every cell after the dates is empty; a number read says so.
    ASSERT_TRUE(load(ret, 5, 2009));
    // The recordset hands back the Null as it is, while the numeric accessor turns it into 0 and
    // shows a message. The message is cleared afterwards so that the isEmpty check further down
    // covers just the computation, the rates and the store.
    EXPECT_TRUE(mv::vb::IsNull(ret.rs2326Form().value(q("B113"))));
    EXPECT_EQ(ret.aB116(), 0);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, mv::invalidUseOfNullError().description());
    messages->clear();

    ASSERT_TRUE(ret.pHitPjk3203(1));
    ASSERT_TRUE(ret.getTaxRate());
    ASSERT_TRUE(ret.pUpdate());
    const QString once = stored(q("F113203"));
    ASSERT_TRUE(ret.pUpdate());  // twice without a change: the same text
    const QString text = stored(q("F113203"));
    EXPECT_EQ(text, once);
    // The eight items of the creation have grown to 115. The fixed count also guards the table
    // below, because QStringList::value returns an empty string for a place past the end, and item
    // 65 is expected to be empty.
    EXPECT_EQ(itemsOf(text).size(), 115);
    EXPECT_TRUE(g.IsNewSchema(q("5"), q("2009"), q("0"), kNpwp, q("F113203")));
    EXPECT_EQ(cn.scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'"))
                  .toString(),
              q("10/06/2009|10/06/2009"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();

    // The stored items after the set-up, by their place (from 1): the
    // shipped rates, services at 2 from 2009, the older nets before.
    setUpReturn(11, 2008);
    struct Item {
        int month, year, at;
        const char* value;
    } items[] = {
        {5, 2009, 10, "15"},  {5, 2009, 29, "15"},  {5, 2009, 33, "15"},         {5, 2009, 36, "0"},
        {5, 2009, 37, "2"},   {5, 2009, 47, "00"},  {5, 2009, 48, "411124/104"}, {5, 2009, 51, "2"},
        {5, 2009, 65, ""},    {5, 2009, 69, "0"},   {5, 2009, 73, "20"},         {11, 2008, 36, "30"},
        {11, 2008, 37, "15"}, {11, 2008, 51, "15"},
    };
    for (const Item& i : items) {
        // Places in the table count from 1 and the list counts from 0, hence the minus one. For
        // example, item 37 is read at index 36 and must be 2 for 5/2009 but 15 for 11/2008.
        EXPECT_EQ(itemsOf(stored(q("F113203"), i.month, i.year)).value(i.at - 1), q(i.value))
            << i.month << "/" << i.year << " item " << i.at;
    }
    // Skipping 104 items leaves places 105 to 115, the last eleven of the 115.
    EXPECT_EQ(itemsOf(text).mid(104).join(u';'), q("1;0;0;1;1;0;1;0;0;0;0"));
}

// The cases share one database and must run in this order. The first two have to leave the altered
// slip-list header alone, and the third, with neither return nor line, has it rewritten with zero
// amounts. Placed earlier, the third would destroy the header text that the others expect to find.
TEST_F(Return2009, ASecondCreationKeepsTheReturnAndAListInUse) {
    setUpReturn();
    const QString text = stored(q("F113203"));
    // The short address and the amounts 100 and 10 differ from what a creation writes, so a header
    // that was rewritten can be told from one that was kept.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113205'"),
               {q("012345678901000;PT MAJU MUNDUR;JL;5;2009;0;100;10;0;0")});
    struct Case {
        const char* what;
        bool keepReturn;
        bool line;
        const char* header;
    } cases[] = {
        {"the return stands", true, false, "012345678901000;PT MAJU MUNDUR;JL;5;2009;0;100;10;0;0"},
        {"a line of the period stands", false, true, "012345678901000;PT MAJU MUNDUR;JL;5;2009;0;100;10;0;0"},
        {"a bare leftover", false, false,
         "012345678901000;PT MAJU MUNDUR;JL. MERDEKA NO. 1, JAKARTA;5;2009;0;0;0;0;0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.keepReturn) cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'"));
        // Clears the line that the second case added, since otherwise the third case would still
        // count as a list in use.
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        if (c.line) addLine(q("D113205"), 0, 1, q("000001/PPH23"), q("5;2009;1"));
        cf113203_2009 ret;
        ASSERT_TRUE(create(ret, 5, 2009));
        // In the other two cases the return was deleted and is created afresh, so its text is back
        // to the short creation form and cannot equal the saved one.
        if (c.keepReturn) {
            EXPECT_EQ(stored(q("F113203")), text);
        }
        EXPECT_EQ(stored(q("D113205")), q(c.header));
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205'")), 1);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return2009, APeriodHeldUnderAnotherNpwpIsRefused) {
    setUpReturn(5, 2009, 0, kOldNpwp);
    // The expected message is taken from the joiner itself, which rejects a semicolon because that
    // is the separator of the stored text. If join stopped throwing, the string would stay empty
    // and the assertion below would end the test before it compared against nothing.
    QString joinerError;
    try {
        mv::stored::join({q("PT A;B")});
    } catch (const mv::Error& e) {
        joinerError = e.description();
    }
    ASSERT_FALSE(joinerError.isEmpty());
    struct Case {
        const char* what;
        // The second case uses month 6 because month 5 is already held by the other NPWP and would
        // be refused for that reason before the name mattered.
        int month;
        QString name;
        QString message;
    } cases[] = {
        {"another NPWP holds the period", 5, kName,
         q("SPT Zuvu PPh Pasal 23/26 5/2009 Pembetulan Ke-0 Sudah Ada Dengan NPWP 098765432123000")},
        {"a name the stored text cannot hold", 6, q("PT A;B"), joinerError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = snapshot();
        messages->clear();
        cf113203_2009 ret;
        // The last argument is the first day of the month after the period, so month 5 gives 1
        // June 2009. The sum works for months up to 11; a case for month 12 would build an invalid
        // date.
        EXPECT_FALSE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), c.month, 2009, 0, q("-"), q("114"),
                                           kToday, c.name, kAddress, QDate(2009, c.month + 1, 1)));
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text, c.message);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(Return2009, ATaxYearFrom2009LoadsWithTheServicesRateOfThatYear) {
    // The 2009 reference table rates technical services at 2 (on gross), the
    // older one at its deemed net income.
    struct Case {
        int month, year;
        double technical;
    } cases[] = {{11, 2008, 30}, {12, 2008, 30}, {1, 2009, 2}, {5, 2010, 2}};
    for (const Case& c : cases) {
        // Labels a failure with the period as one number, such as 200811 for 11/2008.
        SCOPED_TRACE(c.year * 100 + c.month);
        setUpReturn(c.month, c.year);
        cf113203_2009 ret;
        ASSERT_TRUE(load(ret, c.month, c.year));
        EXPECT_EQ(ret.pGetDefaultTaxRateTeknik(23, q("01")), c.technical);
    }
    // An object that loaded nothing reads the older table.
    cf113203_2009 none;
    // With no year loaded the rate falls back to 30, the same as for 2008, and a second argument
    // of "99" gives 0.
    EXPECT_EQ(none.pGetDefaultTaxRateTeknik(23, q("01")), 30);
    EXPECT_EQ(none.pGetDefaultTaxRateTeknik(23, q("99")), 0);
}

TEST_F(Return2009, CellWritesAndReadsByTheirKind) {
    setUpReturn();
    cf113203_2009 ret;
    ASSERT_TRUE(load(ret, 5, 2009));
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* cell;
        QVariant expected;
        int messages;
    };
    // The cases run in order on one record and some lean on an earlier one: the refused letters
    // must leave the 1500.75 that the case before them wrote. Elsewhere a refused write leaves the
    // set-up value, 0 for the numbers and 411124/104 for the codes. The text of 11 characters is
    // refused, while codes of 10 fit.
    const Case cases[] = {
        {"a number", [&] { ret.aB113(QVariant(1500.75)); }, "B113", 1500.75, 0},
        {"letters refused, the cell kept", [&] { ret.aB113(q("abc")); }, "B113", 1500.75, 1},
        {"a whole numeric text", [&] { ret.aB113(q("1000")); }, "B113", 1000.0, 0},
        {"a numeric text", [&] { ret.aB123(q("12.5")); }, "B123", 12.5, 0},
        {"Empty as 0", [&] { ret.aB133(mv::vb::Empty()); }, "B133", 0.0, 0},
        {"Null refused", [&] { ret.aB143(QVariant()); }, "B143", 0.0, 1},
        {"letters refused", [&] { ret.aB153(q("abc")); }, "B153", 0.0, 1},
        {"letters as the description", [&] { ret.aB1101(q("abc")); }, "B1101", q("abc"), 0},
        {"a code as given", [&] { ret.aB19b2(q("411124/100")); }, "B19B2", q("411124/100"), 0},
        {"a rate", [&] { ret.aB19c5(q("1.5")); }, "B19C5", 1.5, 0},
        {"a text too long for its field", [&] { ret.aB19A2(q("12345678901")); }, "B19A2", q("411124/104"), 1},
        {"a free line code too long", [&] { ret.aB1102(q("12345678901")); }, "B1102", q("411124/104"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        c.write();
        EXPECT_EQ(ret.rs2326Form().value(q(c.cell)), c.expected);
        EXPECT_EQ(messages->shown().size(), c.messages);
    }
    messages->clear();
    EXPECT_EQ(ret.aNPWP(), kNpwp);
    EXPECT_EQ(ret.aCHKC1(), QVariant(1.0));
    // These two cells take a Null and give it back without a message, unlike the number cells,
    // whose setter refuses it (B143 above) and whose reader reports it (B116 below).
    ret.aC1(QVariant());
    EXPECT_TRUE(mv::vb::IsNull(ret.aC1()));
    ret.aCHKC1(QVariant());
    EXPECT_TRUE(mv::vb::IsNull(ret.aCHKC1()));
    EXPECT_TRUE(messages->shown().isEmpty());
    // A number read of a Null cell says so and reads 0.
    ret.rs2326Form().setValue(q("B116"), QVariant());
    EXPECT_EQ(ret.aB116(), 0);
    EXPECT_EQ(messages->texts(), QStringList{mv::invalidUseOfNullError().description()});
}

TEST_F(Return2009, TheFreeLinesTaxFollowsItsThreeFactorsUnrounded) {
    setUpReturn();
    cf113203_2009 ret;
    ASSERT_TRUE(load(ret, 5, 2009));
    // Each of the three setters recalculates B1106 from the factors, two of them percentages: 1500
    // x 50% x 15% = 112.5. The fraction stays until pHitPjk3203 floors it to 112.
    ret.aB1103(1500);
    ret.aB1104(50);
    ret.aB1105(15);
    EXPECT_EQ(ret.rs2326Form().value(q("B1106")).toDouble(), 112.5);
    ASSERT_TRUE(ret.pHitPjk3203(1));
    EXPECT_EQ(ret.aB1106(), 112);
    ret.aB1103(999);
    ret.aB1104(15);
    ret.aB1105(2);
    // 999 x 15% x 2% is 2.997, which the computation floors to 2 where rounding would give 3. The
    // comparison allows for the floating point error of the repeated factor 0.01. With the other
    // lines at 0, the total JMLB16 is 2 as well.
    EXPECT_DOUBLE_EQ(ret.rs2326Form().value(q("B1106")).toDouble(), 999.0 * 15 * 2 * 0.01 * 0.01);
    ASSERT_TRUE(ret.pHitPjk3203(1));
    EXPECT_EQ(ret.aB1106(), 2);
    EXPECT_EQ(ret.aJMLB16().toDouble(), 2);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A Null factor: the own cell is stored, the tax kept, one message.
    ret.rs2326Form().setValue(q("B1104"), QVariant());
    ret.aB1103(2000);
    EXPECT_EQ(ret.rs2326Form().value(q("B1103")).toDouble(), 2000);
    EXPECT_EQ(ret.rs2326Form().value(q("B1106")).toDouble(), 2);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, mv::invalidUseOfNullError().description());
}

TEST_F(Return2009, TheComputationFillsDefaultsFloorsAndTotals) {
    cf113203_2009 ret;
    // Starts from a bare creation and not from the set-up, so the cells are still Null and the
    // values checked below can come only from the computation.
    ASSERT_TRUE(create(ret, 5, 2009));
    ASSERT_TRUE(load(ret, 5, 2009));
    ret.rs2326Form().setValue(q("JMLB16"), 999.0);  // a stale total
    ASSERT_TRUE(ret.pHitPjk3203(7));                // the argument changes nothing
    // The copy shares its record with the return, so the lambda below sees what later setValue
    // calls and computations write without fetching the recordset again.
    const mv::Recordset rs = ret.rs2326Form();
    const auto v = [&](const char* c) { return rs.value(q(c)); };
    for (const char* c : {"B19A1", "B19B1", "B19C1"}) EXPECT_EQ(v(c), q("00")) << c;
    EXPECT_EQ(v("B1101"), q(""));
    for (const char* c : {"B19A2", "B19B2", "B19C2", "B1102"}) EXPECT_EQ(v(c), q("411124/104")) << c;
    for (const char* c : {"B113", "B184a", "B2105", "B176a2", "C4", "JMLB16", "JMLB26"})
        EXPECT_EQ(v(c).toDouble(), 0) << c;
    const char* ticks[] = {"CHKC1", "CHKC2", "CHKC3", "CHKC4", "CHKC5", "CHKC6"};
    const double defaults[] = {1, 0, 1, 1, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v(ticks[i]).toDouble(), defaults[i]) << ticks[i];

    // Floors (negatives too), fractions of rates and nets kept, the no-NPWP
    // part left out of the total, a tick that holds 0 kept, stale totals
    // replaced.
    struct Cell {
        const char* cell;
        QVariant in;
        double out;
    } cells[] = {
        {"B116", 1234.56, 1234}, {"B126", -0.25, -1},    {"B115", 1.5, 1.5}, {"B174a", 33.33, 33.33},
        {"B176a", 1000.0, 1000}, {"B176a2", 400.9, 400}, {"CHKC1", 0.0, 0},  {"JMLB26", 999.0, 50},
        {"B2106", 50.9, 50},     {"B183c", 7.7, 7},      {"C5", 2.5, 2.5},
    };
    // Flooring goes towards minus infinity, so -0.25 becomes -1 and not 0. JMLB16 then adds the
    // floored cells, 1234 - 1 + 1000 = 2233, without the 400 of B176a2. JMLB26 drops its stale 999
    // for the 50 that B2106 floors to, and the 7 of B183c joins neither total.
    for (const Cell& c : cells) ret.rs2326Form().setValue(q(c.cell), c.in);
    ASSERT_TRUE(ret.pHitPjk3203(1));
    for (const Cell& c : cells) EXPECT_EQ(v(c.cell).toDouble(), c.out) << c.cell;
    EXPECT_EQ(v("JMLB16").toDouble(), 1234 - 1 + 1000);
    // A second run changes nothing, whatever its argument.
    const QString once = mv::stored::join(ret.rs2326Form().currentValues());
    for (int nrec : {0, 1, 7}) {
        ASSERT_TRUE(ret.pHitPjk3203(nrec));
        EXPECT_EQ(mv::stored::join(ret.rs2326Form().currentValues()), once) << nrec;
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The computation finds its cells in the record it holds now: a record
// handed in after a computation, its fields in another order, is computed
// in its own cells.
TEST_F(Return2009, ARecordHandedInIsComputedInItsOwnCells) {
    cf113203_2009 ret;
    ASSERT_TRUE(create(ret, 5, 2009));
    ASSERT_TRUE(load(ret, 5, 2009));
    ASSERT_TRUE(ret.pHitPjk3203(1));
    const mv::Recordset first = ret.rs2326Form();
    QList<mv::Field> fields = first.fields();
    QVector<QVariant> values(first.currentValues().cbegin(), first.currentValues().cend());
    // Fields and values are reversed together, so each value stays with its field while its index
    // changes. A computation that reused indexes remembered from the first record would write into
    // the wrong cells.
    std::reverse(fields.begin(), fields.end());
    std::reverse(values.begin(), values.end());
    mv::Recordset other = mv::Recordset::fromFields(fields);
    other.appendRecord(values);
    // Makes the appended record current, which the setValue calls that follow depend on.
    other.moveFirst();
    other.setValue(q("B116"), 1234.56);
    other.setValue(q("B126"), -0.25);
    ret.rs2326Form(other);
    ASSERT_TRUE(ret.pHitPjk3203(1));
    // The results are read through the local recordset, which shows that the return works on the
    // record handed to it and not on a copy. The earlier record must stay untouched, with its
    // total still 0.
    EXPECT_EQ(other.value(q("B116")).toDouble(), 1234);
    EXPECT_EQ(other.value(q("B126")).toDouble(), -1);
    EXPECT_EQ(other.value(q("JMLB16")).toDouble(), 1233);
    EXPECT_EQ(first.value(q("JMLB16")).toDouble(), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return2009, AnEmptyYearTakesTheOlderPaymentCodesAndAFailureStopsTheComputation) {
    cf113203_2009 ret;
    ASSERT_TRUE(create(ret, 5, 2009));
    ASSERT_TRUE(load(ret, 5, 2009));
    // A Null year is stored as 0 and so falls before 2009, which selects 0114/104 as the default
    // payment code. A code that is already filled, like B19B2 here, is not replaced.
    ret.rs2326Form().setValue(q("TH_PAJAK"), QVariant());
    ret.rs2326Form().setValue(q("B19B2"), q("411124/100"));
    ASSERT_TRUE(ret.pHitPjk3203(1));
    EXPECT_EQ(ret.rs2326Form().value(q("TH_PAJAK")).toInt(), 0);
    EXPECT_EQ(ret.rs2326Form().value(q("B19A2")), q("0114/104"));
    EXPECT_EQ(ret.rs2326Form().value(q("B19B2")), q("411124/100"));

    // A record without a cell of the tables: false, the totals untouched.
    mv::Recordset partial = mv::Recordset::fromFields({mv::Field{q("B19A1")}, mv::Field{q("JMLB16")}});
    partial.appendRecord({QVariant(), 5.0});
    partial.moveFirst();
    ret.rs2326Form(partial);
    EXPECT_FALSE(ret.pHitPjk3203(1));
    EXPECT_EQ(partial.value(q("B19A1")), q("00"));
    EXPECT_EQ(partial.value(q("JMLB16")).toDouble(), 5);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(Return2009, DeletingTakesTheReturnRowOnly) {
    setUpReturn();
    addSlip(q("F113306"), q("000001/PPH23"));
    addLine(q("D113205"), 0, 1, q("000001/PPH23"), q("5;2009;1"));
    cf113203_2009 ret;
    ASSERT_TRUE(ret.pDelete(kNpwp, q("F113203"), q("01"), 5, 2009, 0, q("-"), q("114"), q("admin"), kName,
                            kAddress, QDate(2009, 6, 1)));
    EXPECT_TRUE(stored(q("F113203")).isEmpty());
    EXPECT_FALSE(stored(q("D113205")).isEmpty());
    EXPECT_FALSE(stored(q("F113306"), 5, 2009, 0, q("000001/PPH23")).isEmpty());
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN")), 1);
    // Loading a period without a row succeeds and leaves an empty recordset. A true result
    // therefore does not mean that there is a record, and callers have to check isEmpty.
    ASSERT_TRUE(load(ret, 5, 2009));
    EXPECT_TRUE(ret.rs2326Form().isEmpty());
    EXPECT_TRUE(messages->shown().isEmpty());

    // Without a current record the next accessor and the store say so once
    // each; the store lands nothing. So does an object that loaded nothing.
    EXPECT_EQ(ret.aB116(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_FALSE(ret.pUpdate());
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(stored(q("F113203")).isEmpty());
    messages->clear();
    cf113203_2009 none;
    EXPECT_EQ(none.aB116(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
}

// The writes of the return, each failing at every statement in turn: the
// store stays as it was, with one message.
TEST_F(Return2009, EveryFailedStatementOfAWriteLeavesTheStoreAsItWas) {
    // Uses month 7 because the period 5/2009 is taken by the return that the save and deletion
    // paths work on.
    const std::function<bool()> creation = [this] {
        cf113203_2009 ret;
        return create(ret, 7, 2009);
    };
    // Lives outside the lambda so that repeated runs of the save share one loaded object. A run
    // that failed must leave it able to save again.
    cf113203_2009 held;
    const std::function<bool()> save = [&] {
        held.aB113(5000);
        return held.pHitPjk3203(1) && held.pUpdate();
    };
    const std::function<bool()> removal = [this] {
        cf113203_2009 ret;
        return ret.pDelete(kNpwp, q("F113203"), q("01"), 5, 2009, 0, q("-"), q("114"), {}, {}, {}, {});
    };
    setUpReturn();
    ASSERT_TRUE(load(held, 5, 2009));
    struct Path {
        const char* name;
        // Holds references, so the three functions must be std::function objects that outlive the
        // table. The order matters too: the save needs the 5/2009 row that the deletion finally
        // removes.
        const std::function<bool()>& action;
    } paths[] = {{"creation", creation}, {"save", save}, {"deletion", removal}};
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        messages->clear();
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); },
            [&] {
                // The scope is opened anew for each run and committed only if the action returned
                // true. When a statement fails, the commit is skipped and the snapshot must match
                // the one from before.
                mv::ActionScope scope;
                return p.action() && scope.commit();
            });
        // Guards against a sweep that passes because no statement was ever made to fail.
        EXPECT_GE(swept, 1);
    }
    // After the sweep the actions have also gone through once: the 7/2009 return exists and the
    // 5/2009 return is gone.
    EXPECT_TRUE(stored(q("F113203"), 7, 2009).size() > 0);
    EXPECT_TRUE(stored(q("F113203")).isEmpty());
}

// The row is stored only over what the object loaded: a save after another
// program changed or deleted it is refused, nothing written.
TEST_F(Return2009, ASaveOverARowChangedSinceTheLoadIsRefused) {
    setUpReturn();
    cf113203_2009 ret;
    ASSERT_TRUE(load(ret, 5, 2009));
    ret.aB113(100);
    // A successful save also renews the text that the object compares the row with; otherwise its
    // next save would be refused as a foreign change.
    ASSERT_TRUE(ret.pUpdate());  // its own saves pass
    // Builds the other program's version from the saved text by turning the 100 just stored into
    // 200. The separators in the pattern keep longer numbers that contain 100 from matching.
    const QString changed = stored(q("F113203")).replace(q(";100;"), q(";200;"));
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113203'"), {changed});
    ret.aB113(300);
    EXPECT_FALSE(ret.pUpdate());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(stored(q("F113203")), changed);
    messages->clear();
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'"));
    // The missing row is not inserted again: the save is refused with one message and the count
    // stays 0.
    EXPECT_FALSE(ret.pUpdate());
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'")), 0);
}

}  // namespace
