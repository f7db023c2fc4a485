// The slips a return asks to be paid: the due-line tables of every family,
// the free lines of PPh 23/26, the zero-sum rule and the numbering.

#include <gtest/gtest.h>

#include <QDate>

#include "CF113201.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "SspDueList.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/MessageService.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Layouts.h"
#include "mv/test/TestDatabase.h"

namespace {

using Cells = QList<std::pair<const char*, QVariant>>;

// The cells the due list reads of each family's record, as the family's
// normalisation leaves them: tax cells 0, free-line codes of the new set.
const char* const k21Cells[] = {"B15",  "B35",  "B45",  "B55",  "B65",  "B75",  "B85",  "B95",
                                "B105", "B115", "B125", "B135", "B145", "B155", "B195", "B205"};
// The fill test sums several of these cells into one row. B15 = 5 and B6b5 = 10 give 15 under
// 0112/100, and B4a5 = 2 and B4b5 = 1 give 3 under 0113/100, while B6a5 and B25 stand as rows of
// their own.
const char* const k22Cells[] = {"B15", "B35", "B55", "B6b5", "B6a5", "B25", "B4a5", "B4b5"};
const char* const k15Cells[] = {"B15", "B2D1", "B35", "B4a5", "B55"};
// Holds the cells of both layouts at once, B176 beside its split cells B176a and B176b, and B186
// beside B186a to B186c. A case can therefore fill the cells of the other layout and show that
// they are left out of the sum.
const char* const k23Cells[] = {"B166", "B176",  "B176a", "B176b", "B116",  "B126", "B146",
                                "B156", "B186",  "B186a", "B186b", "B186c", "B136", "B246",
                                "B266", "B276",  "B286",  "B296",  "B216",  "B226", "B236",
                                "B256", "B2106", "B19A6", "B19B6", "B19C6", "B1106"};
// The code cells of the four free lines. Each belongs to the amount cell of the same prefix, so
// B19A2 names the payment code for the amount in B19A6, and B1102 the one for B1106.
const char* const k23Codes[] = {"B19A2", "B19B2", "B19C2", "B1102"};
// Again the cells of both layouts in one list. The older case sets B7B5 to 1 and the 2009 case
// sets B75 to 99, and neither amount may show up in the total.
const char* const k4Cells[] = {"B55",    "B6a5", "B6b5", "B1a51", "B1a52", "B1b5",    "B45",     "B2a5",
                               "B2b5",   "B35",  "B75",  "B8a5",  "B8b5",  "B1a51_2", "B1A52_2", "B1B5_2",
                               "B1C5_2", "B7A5", "B7B5", "B7C5",  "B8A51", "B9A5"};

// Builds a one-row record in memory, so the due list can be tested without a stored return. The
// array is taken by reference to let the compiler deduce its length N. `withCodes` adds the text
// cells of the free lines, which the PPh 23/26 cases need.
template <size_t N>
mv::Recordset record(const char* const (&cells)[N], const Cells& values, bool withCodes = false) {
    QList<mv::Field> fields;
    for (const char* c : cells) fields << mv::Field{QLatin1StringView(c), mv::FieldType::Double, 0};
    if (withCodes)
        for (const char* c : k23Codes) fields << mv::Field{QLatin1StringView(c), mv::FieldType::Text, 10};
    // The fields must be complete before the record is made from them, and the row appended below
    // has one value per field in the same order.
    mv::Recordset rs = mv::Recordset::fromFields(fields);
    QVector<QVariant> row;
    // A free line that a case leaves alone keeps the code 411124/104 with amount 0, so it adds no
    // row. If a case uses that same code for another line, the untouched ones add 0 to it.
    for (const mv::Field& f : fields)
        row << (f.type == mv::FieldType::Text ? QVariant(QStringLiteral("411124/104")) : QVariant(0.0));
    rs.appendRecord(row);
    // The case's own values go in last, over the defaults of the row just appended; a cell the
    // case does not name stays 0 or keeps the default code.
    for (const auto& [name, v] : values) rs.setValue(QLatin1StringView(name), v);
    return rs;
}

// "number old new amount" per row, then the total.
QStringList shown(const SspDueList::Result& r) {
    // Turns a result into plain strings so that one comparison covers numbering, both codes,
    // amounts, row order and total, and a failure prints readably. Amounts are written without
    // decimals, so 15.0 becomes "15".
    QStringList out;
    for (const auto& row : r.rows)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(row.number)
                   .arg(row.oldPair, row.newPair)
                   .arg(row.amount, 0, 'f', 0);
    // The total is taken from the result and not summed from the rows, because the two can differ:
    // a due line below zero has no row but still lowers the total. An empty list still gives the
    // one entry "= 0".
    out << QStringLiteral("= %1").arg(r.total, 0, 'f', 0);
    return out;
}

// One table entry: the form code and layout handed to the due list, the cells that differ from the
// defaults, and the expected lines in the form `shown` writes, total included.
struct Case {
    const char* what;
    const char* form;
    // Picks the layout passed to the due list, not the cells put in the record, since the cell
    // lists serve both layouts.
    bool layout2009;
    Cells cells;
    QStringList expected;
};

// Calls `fill` directly with form, layout and record, so no database or return class takes part.
// It uses EXPECT and prints `what`, so a failing case is named and the rest of the table still
// runs.
void check(const Case& c, const mv::Recordset& rs) {
    EXPECT_EQ(shown(SspDueList::fill(QString::fromLatin1(c.form),
                                     mv::test::layoutOf(QString::fromLatin1(c.form), c.layout2009), rs)),
              c.expected)
        << c.what;
}

}  // namespace

// Checks which cells feed which fixed due line and that a negative cell there counts as nothing:
// with B15 = 1000000 and B35 = -200000 the row stays 1000000 and is not lowered to 800000.
TEST(SspDueList, FixedDueLinesOfEveryFamily) {
    // In the older PPh 4 case, B1a51 = 500000 with B1b5 = -100000 gives 500000 under 0118/404, and
    // B75 = 300000 with B8a5 = 200000 gives 500000 under 0118/409. With 1000000 from B55 the total
    // is 2000000. Rows are numbered after the empty lines are dropped, so B155 and B205 alone
    // become 1 and 2.
    const Case cases[] = {
        {"21: nothing due", "F113201", false, {}, {"= 0"}},
        {"21: negative cells add nothing",
         "F113201",
         false,
         {{"B15", 1000000}, {"B35", -200000}},
         {"1 0111/100 411121/100 1000000", "= 1000000"}},
        {"21: no gaps in the numbers",
         "F113201",
         false,
         {{"B155", 70000}, {"B205", 30000}},
         {"1 0117/100 411127/100 70000", "2 0119/100 411129/100 30000", "= 100000"}},
        {"22",
         "F113202",
         false,
         {{"B6b5", 10}, {"B15", 5}, {"B6a5", 7}, {"B25", 3}, {"B4a5", 2}, {"B4b5", 1}},
         {"1 0112/100 411122/100 15", "2 0112/401 411122/401 7", "3 0112/402 411122/402 3",
          "4 0113/100 411123/100 3", "= 28"}},
        {"15: credits above the tax add nothing",
         "F113205",
         false,
         {{"B2D1", -500}, {"B15", 100}, {"B4a5", 40}, {"B55", 9}},
         {"1 0118/410 411128/410 100", "2 0118/411 411128/411 40", "3 0118/412 411128/412 9", "= 149"}},
        {"4 older",
         "F113204",
         false,
         {{"B55", 1000000},
          {"B1a51", 500000},
          {"B1b5", -100000},
          {"B75", 300000},
          {"B8a5", 200000},
          {"B7B5", 1}},
         {"1 0118/403 411128/403 1000000", "2 0118/404 411128/404 500000", "3 0118/409 411128/409 500000",
          "= 2000000"}},
        {"4 older: tax withheld by others alone", "F113204", false, {{"B6b5", 10}, {"B8b5", 20}}, {"= 0"}},
        {"4 older: other shares and interest abroad count",
         "F113204",
         false,
         {{"B2b5", 10}, {"B1a52", 5}},
         {"1 0118/404 411128/404 5", "2 0118/406 411128/406 10", "= 15"}},
        {"4 2009",
         "F113204",
         true,
         {{"B7B5", 150000}, {"B75", 99}},
         {"1 0118/409 411128/409 150000", "= 150000"}},
        {"4 2009: cells of no due line",
         "F113204",
         true,
         {{"B1A52_2", 1}, {"B1B5_2", 1}, {"B1C5_2", 1}, {"B2b5", 1}, {"B6B5", 1}, {"B8A51", 1}, {"B9A5", 1}},
         {"= 0"}},
        {"4 2009: a negative cell reduces nothing",
         "F113204",
         true,
         {{"B2a5", 400000}, {"B35", -50000}},
         {"1 0118/406 411128/406 400000", "= 400000"}},
        {"another form code", "f113201", false, {{"B15", 10}}, {"= 0"}},
    };
    for (const Case& c : cases) {
        const QString form = QString::fromLatin1(c.form);
        // Case is ignored here on purpose of the last table entry: "f113201" gets a record that
        // really has B15 = 10, so its "= 0" comes from the form code not being recognised and not
        // from an absent cell.
        if (form.compare(u"F113201", Qt::CaseInsensitive) == 0)
            check(c, record(k21Cells, c.cells));
        else if (form == u"F113202")
            check(c, record(k22Cells, c.cells));
        else if (form == u"F113205")
            check(c, record(k15Cells, c.cells));
        else
            check(c, record(k4Cells, c.cells));
    }
}

// Free lines are matched to due lines by the old code, after blanks around it are dropped. "
// 0114/104 " with 300000 joins the 200000 of B186 to make 500000, while "411124/104" finds no old
// code equal to it and gets its own row, with that code shown as both old and new.
TEST(SspDueList, FreeLinesOfPph23JoinOrAddDueLines) {
    // Unlike a negative fixed cell, a negative free line does count. B156 = 100000 less 150000
    // leaves -50000 for 0114/103: no row, but with the 100000 of 0114/100 the total is 50000. If
    // the sum over the lines is zero, as with 100000 and -100000 under two codes, even the
    // positive line is not listed.
    const Case cases[] = {
        {"older line 1",
         "F113203",
         false,
         {{"B166", 100000}, {"B176", 50000}, {"B176a", 7}},
         {"1 0114/100 411124/100 150000", "= 150000"}},
        {"2009 line 1 and 5 read the split cells",
         "F113203",
         true,
         {{"B166", 1},
          {"B176a", 2},
          {"B176b", 3},
          {"B176", 100},
          {"B186a", 4},
          {"B186b", 5},
          {"B186c", 6},
          {"B186", 100}},
         {"1 0114/100 411124/100 6", "2 0114/104 411124/104 15", "= 21"}},
        {"an old code joins its due line, a new code stands alone",
         "F113203",
         false,
         {{"B186", 200000},
          {"B19A2", " 0114/104 "},
          {"B19A6", 300000},
          {"B19B2", "411124/104"},
          {"B19B6", 300000}},
         {"1 0114/104 411124/104 500000", "2 411124/104 411124/104 300000", "= 800000"}},
        {"a negative free line lowers its due line",
         "F113203",
         false,
         {{"B156", 100000}, {"B19A2", "0114/103"}, {"B19A6", -40000}},
         {"1 0114/103 411124/103 60000", "= 60000"}},
        {"a due line below zero: no row, a lower total",
         "F113203",
         false,
         {{"B156", 100000}, {"B166", 100000}, {"B19A2", "0114/103"}, {"B19A6", -150000}},
         {"1 0114/100 411124/100 100000", "= 50000"}},
        {"a zero sum lists nothing",
         "F113203",
         false,
         {{"B19A2", "0117/101"}, {"B19A6", 100000}, {"B19B2", "0117/102"}, {"B19B6", -100000}},
         {"= 0"}},
        {"two free lines of one new code make one due line",
         "F113203",
         false,
         {{"B19A2", "0999/100"}, {"B19A6", 10}, {"B19C2", "0999/100"}, {"B19C6", 5}},
         {"1 0999/100 0999/100 15", "= 15"}},
        {"four new codes: sixteen due lines, the free ones last",
         "F113203",
         true,
         {{"B2106", 1},
          {"B19A2", "A1"},
          {"B19A6", 2},
          {"B19B2", "B1"},
          {"B19B6", 3},
          {"B19C2", "C1"},
          {"B19C6", 4},
          {"B1102", "D1"},
          {"B1106", 5}},
         {"1 0117/105 411127/105 1", "2 A1 A1 2", "3 B1 B1 3", "4 C1 C1 4", "5 D1 D1 5", "= 15"}},
    };
    // These cases need the code cells, hence `true`; without them there would be no text field for
    // a case to put its free-line code in.
    for (const Case& c : cases) check(c, record(k23Cells, c.cells, true));
}

TEST(SspDueList, AmountsFollowTheDisplayLocale) {
    // Both locales are named outright, so the expected separators do not depend on the settings of
    // the machine that runs the test.
    EXPECT_EQ(SspDueList::amountText(1200000, QLocale(QLocale::Indonesian, QLocale::Indonesia)),
              QStringLiteral("1.200.000"));
    EXPECT_EQ(SspDueList::amountText(1200000, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("1,200,000"));
}

// Base of the tests that go through `ofReturn`, which takes just the key of a return and reads it
// from the database. GoogleTest makes a new fixture object for each test, so no stored return or
// recorded message carries over from one test to the next.
class DueListOfAStoredReturn : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    // Records the messages raised during a test. An empty list at the end shows that loading and
    // listing reported no trouble, which the "= 0" result alone could not tell.
    mv::ScopedScriptedMessages messages;
    const QString npwp = QStringLiteral("012345678901000");
};

// Follows one return from creation to due list: the header is created, the return loaded and
// totalled, one cell changed and the record stored. `ofReturn` then gets only the key, so the
// 250000 must have come back from the database.
TEST_F(DueListOfAStoredReturn, ThePph2126ReturnThroughItsClass) {
    CF113201 ret;
    ASSERT_TRUE(ret.pCreateF113201Hdr(npwp, QStringLiteral("F113201"), QStringLiteral("01"), 3, 2009, 0,
                                      QStringLiteral("-"), QStringLiteral("111"), QStringLiteral("PT Maju"),
                                      QStringLiteral("Jl. Satu"), QDate(2009, 4, 1), QDate(2009, 4, 1)));
    ASSERT_TRUE(ret.pGetF113201(npwp, 3, 2009, 0));
    ASSERT_TRUE(ret.pHitPjk(1));
    // Set after the totalling and followed directly by the store, so the amount expected below is
    // this value as written.
    ret.rs2126Form().setValue(QStringLiteral("B155"), 250000.0);
    ASSERT_TRUE(ret.pUpdate());
    EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113201"), npwp, 3, 2009, 0)),
              QStringList({"1 0117/100 411127/100 250000", "= 250000"}));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Same path for the 2009 class, with the split cells. B176a = 600000 and B176b = 150000 give
// 750000 for 0114/100, and B186a = 40000 and B186b = 60000 give 100000 for 0114/104.
TEST_F(DueListOfAStoredReturn, The2009Pph2326ReturnThroughItsClass) {
    cf113203_2009 ret;
    ASSERT_TRUE(ret.pCreateF113203Hdr(npwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2009, 0,
                                      QStringLiteral("-"), QStringLiteral("114"), QDate(2009, 6, 1),
                                      QStringLiteral("PT Maju"), QStringLiteral("Jl. Satu"),
                                      QDate(2009, 6, 1)));
    ASSERT_TRUE(ret.pGetF113203(npwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2009, 0,
                                QStringLiteral("-"), QStringLiteral("114")));
    ASSERT_TRUE(ret.pHitPjk3203(1));
    ret.aB116(150000);
    ret.aB176a(600000);
    ret.aB176b(150000);
    ret.aB186a(40000);
    ret.aB186b(60000);
    // Totalled again because the cells have changed since the first call; the store below should
    // write totals that match them.
    ASSERT_TRUE(ret.pHitPjk3203(1));
    ASSERT_TRUE(ret.pUpdate());
    // Must be in place before `ofReturn` is called, as the listing of a 2009 return is expected to
    // use this layout's split cells.
    shell().gSkema2009 = mv::test::layoutOf(QStringLiteral("F113203"), true);
    const QStringList lines = shown(SspDueList::ofReturn(QStringLiteral("F113203"), npwp, 5, 2009, 0));
    EXPECT_EQ(lines, QStringList({"1 0114/100 411124/100 750000", "2 0114/101 411124/101 150000",
                                  "3 0114/104 411124/104 100000", "= 1000000"}));
    // The free line with its normalised code is a row of its own.
    ret.aB1106(5000);
    // Only the amount of the free line was set. Its code is the one the class itself supplies,
    // 411124/104, which does not equal the old code 0114/104, so the 5000 becomes row 4 and the
    // 100000 of row 3 stays as it was.
    ASSERT_TRUE(ret.pHitPjk3203(1));
    ASSERT_TRUE(ret.pUpdate());
    const QStringList free = shown(SspDueList::ofReturn(QStringLiteral("F113203"), npwp, 5, 2009, 0));
    EXPECT_EQ(free,
              QStringList({"1 0114/100 411124/100 750000", "2 0114/101 411124/101 150000",
                           "3 0114/104 411124/104 100000", "4 411124/104 411124/104 5000", "= 1005000"}));
    shell().gSkema2009 = {};
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The PPh 4(2) return of either layout through its own class, the layout by
// the stored return.
TEST_F(DueListOfAStoredReturn, ThePph4ReturnOfEitherLayoutThroughItsClass) {
    const mv::Connection cn = db.connection();
    // A local type that hides the `Case` of the fill tests: it needs a period and the name of the
    // schema the text is written in, which `ofReturn` is not told.
    struct Case {
        const char* what;
        int month, year;
        const char* schema;
        QVariantMap cells;
        QStringList expected;
    } cases[] = {
        {"older",
         10,
         2008,
         "F113204",
         {{"B55", 1000000}, {"B1a51", 500000}, {"B1b5", -100000}, {"B75", 300000}, {"B8a5", 200000}},
         {"1 0118/403 411128/403 1000000", "2 0118/404 411128/404 500000", "3 0118/409 411128/409 500000",
          "= 2000000"}},
        {"2009", 3, 2009, "F113204_2009", {{"B7B5", 150000}}, {"1 0118/409 411128/409 150000", "= 150000"}},
        {"2009: tax withheld by others alone",
         3,
         2009,
         "F113204_2009",
         {{"B6b5", 10}, {"B8b5", 20}},
         {"= 0"}},
    };
    for (const Case& c : cases) {
        // The two 2009 cases share the same key, March 2009 with correction 0. Emptying the table
        // first leaves one return for `ofReturn` to find, the one of the current case.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        QVariantMap cells = c.cells;
        // The taxpayer number goes into the document text as well as into the key, so that the
        // stored content and its key agree.
        cells.insert(QStringLiteral("NPWP"), npwp);
        mv::test::addDocument(cn, {npwp, QStringLiteral("F113204"), c.month, c.year, 0}, QStringLiteral("01"),
                              QStringLiteral("113"),
                              mv::test::textOf(cn, QString::fromLatin1(c.schema), cells));
        EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113204"), npwp, c.month, c.year, 0)),
                  c.expected)
            << c.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The PPh 22 return through its own class.
TEST_F(DueListOfAStoredReturn, ThePph22ReturnThroughItsClass) {
    const mv::Connection cn = db.connection();
    // The document is written straight to the table as text, and only the reading side goes
    // through the class. B15 = 1000 and B35 = 2000 share 0112/100 and make 3000; with 3000 from
    // B6a5 and 4000 from B25 the total is 10000.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113202"), 3, 2009, 0}, QStringLiteral("01"),
                          QStringLiteral("112"),
                          mv::test::textOf(cn, QStringLiteral("F113202"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("B15"), 1000},
                                            {QStringLiteral("B35"), 2000},
                                            {QStringLiteral("B6a5"), 3000},
                                            {QStringLiteral("B25"), 4000}}));
    EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113202"), npwp, 3, 2009, 0)),
              QStringList({"1 0112/100 411122/100 3000", "2 0112/401 411122/401 3000",
                           "3 0112/402 411122/402 4000", "= 10000"}));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Both situations give the same empty result, so the message is what tells them apart: a form with
// no family behind it stays silent, a known family whose return is not stored reports it.
TEST_F(DueListOfAStoredReturn, AnAbsentFamilySaysNothingAMissingReturnSaysSo) {
    for (const char* form : {"F113206", "X"})
        EXPECT_EQ(shown(SspDueList::ofReturn(QString::fromLatin1(form), npwp, 3, 2009, 0)),
                  QStringList{"= 0"});
    EXPECT_TRUE(messages->shown().isEmpty());
    for (const char* form : {"F113201", "F113202", "F113203", "F113204", "F113205"}) {
        // Cleared for each form, or the message of the first one would satisfy the check for those
        // after it.
        messages->clear();
        EXPECT_EQ(shown(SspDueList::ofReturn(QString::fromLatin1(form), npwp, 3, 2009, 0)),
                  QStringList{"= 0"})
            << form;
        EXPECT_FALSE(messages->shown().isEmpty()) << form;
    }
}

namespace {

mv::Recordset both23Layouts() {
    // The amounts mark the layout used: the older one reads B176 and lists 100, the 2009 one reads
    // B176a and lists 2009.
    return record(k23Cells, {{"B176", 100}, {"B176a", 2009}}, true);
}

// A PPh 23/26 return class of either layout whose record holds the cells of
// both; only which one the due list asks for is under test.
class Fixture23 final : public ReturnClass {
  public:
    QString formCode() const override { return QStringLiteral("F113203"); }
    QString taxKind() const override { return QStringLiteral("114"); }
    bool createReturn(const QString&, int, int, int, const QString&, const QString&, const QDate&,
                      const QDate&) override {
        // Creating, copying and storing are refused, since the listing is expected to work with
        // loading, totalling and the record alone.
        return false;
    }
    bool copyCorrection(const QString&, int, int, int) override { return false; }
    bool copyCorrectionFromOldNpwp(const QString&, const QString&, int, int, int) override { return false; }
    // Accepts whatever key it is given and ignores the stored text. The amounts listed can then
    // differ only through the layout chosen, not through what was saved.
    bool load(const QString&, int, int, int) override {
        record_ = both23Layouts();
        return true;
    }
    // Reports success without recalculating, which keeps the two marker amounts as `load` set
    // them.
    bool total() override { return true; }
    bool store() override { return false; }
    mv::Recordset record() const override { return record_; }
    QString paymentCountCell() const override { return QStringLiteral("C1"); }
    std::optional<double> paymentDocuments(const QString&, int, int) override { return 0.0; }
    QString paymentCountTickCell() const override { return QStringLiteral("CHKC1"); }
    QString proxyTickCell() const override { return QString(); }

  private:
    mv::Recordset record_;
};

}  // namespace

TEST_F(DueListOfAStoredReturn, ThePph2326LayoutFollowsTheStoredReturnNotThePeriod) {
    auto& registry = ReturnClasses::instance();
    // The family's own classes step aside for the fixture and come back.
    const QStringList keys{QStringLiteral("F113203"), QStringLiteral("F113203_2009")};
    // Keeps the removed factories in the order of `keys`, because the loop at the end puts them
    // back by index.
    QList<ReturnClasses::Factory> real;
    for (const QString& key : keys) {
        real << registry.remove(key);
        // Both keys get the same fixture, so the result does not hinge on which key is asked for
        // but on the layout then applied to the record.
        registry.add(key, [] { return std::make_unique<Fixture23>(); });
    }
    // Stores a return whose text is nothing but empty items, so its number of items is the sole
    // content: 60 items are 59 semicolons in a row.
    auto store = [&](int month, int year, int items) {
        QStringList text;
        for (int i = 0; i < items; ++i) text << QString();
        db.connection().execute(
            QStringLiteral(
                "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113203', '01', ?, ?, 0, "
                "'-', '114', ?)"),
            {npwp, month, year, text.join(u';')});
    };
    store(12, 2008, 60);   // set up in the older layout after the 2009 layout began
    store(1, 2009, 115);   // the 2009 layout
    store(10, 2008, 115);  // before the 2009 layout, whatever its text
    // With the 2009 layout set, both returns below are read: the one of 60 items must list 100,
    // the older cell, and the one of 115 items must list 2009, the split cell.
    shell().gSkema2009 = mv::test::layoutOf(QStringLiteral("F113203"), true);
    EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113203"), npwp, 12, 2008, 0)),
              QStringList({"1 0114/100 411124/100 100", "= 100"}));
    EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113203"), npwp, 1, 2009, 0)),
              QStringList({"1 0114/100 411124/100 2009", "= 2009"}));
    // Emptied before the last call, so that the October 2008 return is listed with no 2009 layout
    // at hand. It must give 100 although its text has 115 items like the January one.
    shell().gSkema2009 = {};
    EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113203"), npwp, 10, 2008, 0)),
              QStringList({"1 0114/100 411124/100 100", "= 100"}));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The fixture's factory is taken out before the real one is added under the same key. A
        // key that had no factory to begin with is left without one.
        registry.remove(keys[i]);
        if (real[i]) registry.add(keys[i], real[i]);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The older PPh 23/26 return through its own class: lines 1 and 5 of the
// due list read B176 and B186, and a free line whose code the normalisation
// gave joins no fixed line.
TEST_F(DueListOfAStoredReturn, TheOlderPph2326ReturnThroughItsClass) {
    // Creates, fills and stores the October 2008 return. It runs twice with the same key, so the
    // second run goes over the return the first one left. It returns nothing, as the ASSERT macros
    // require of the function they stand in.
    const auto store = [&](const QString& freeCode, double freeAmount) {
        cf113203 ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(npwp, QStringLiteral("F113203"), QStringLiteral("01"), 10, 2008, 0,
                                          QStringLiteral("-"), QStringLiteral("114"), QDate(2008, 11, 10),
                                          QStringLiteral("PT CONTOH"), QStringLiteral("JL MERDEKA 1"),
                                          QDate(2008, 11, 1)));
        ASSERT_TRUE(ret.pGetF113203(npwp, QStringLiteral("F113203"), QStringLiteral("01"), 10, 2008, 0,
                                    QStringLiteral("-"), QStringLiteral("114")));
        // The cells are set through `rs` but stored through `ret`, so this depends on `rs` sharing
        // its data with the record inside `ret`.
        mv::Recordset rs = ret.rs2326Form();
        // B19A6 gets an amount but its code cell B19A2 is left alone; the 411124/104 in row 6 is
        // the code the class filled in. The rows follow the order of the due lines, not of this
        // list: B296 is listed before B216.
        const Cells cells{
            {"B116", 150000.0}, {"B176", 300000.0}, {"B186", 75000.0}, {"B19A1", QStringLiteral("05")},
            {"B19A6", 15000.0}, {"B216", 200000.0}, {"B296", 40000.0}};
        for (const auto& [name, v] : cells) rs.setValue(QLatin1StringView(name), v);
        // With no code given, the second free line stays as the class made it and `freeAmount` is
        // not used.
        if (!freeCode.isEmpty()) {
            rs.setValue(QStringLiteral("B19B2"), freeCode);
            rs.setValue(QStringLiteral("B19B6"), freeAmount);
        }
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.pUpdate());
    };
    store(QString(), 0);
    EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113203"), npwp, 10, 2008, 0)),
              QStringList({"1 0114/100 411124/100 300000", "2 0114/101 411124/101 150000",
                           "3 0114/104 411124/104 75000", "4 0117/100 411127/100 40000",
                           "5 0117/101 411127/101 200000", "6 411124/104 411124/104 15000", "= 780000"}));
    // The second free line now carries an old code with blanks around it and joins the fixed line:
    // 75000 + 300000 = 375000. The 15000 under 411124/104 remains a row of its own, and the total
    // rises from 780000 to 1080000.
    store(QStringLiteral(" 0114/104 "), 300000);
    EXPECT_EQ(shown(SspDueList::ofReturn(QStringLiteral("F113203"), npwp, 10, 2008, 0)),
              QStringList({"1 0114/100 411124/100 300000", "2 0114/101 411124/101 150000",
                           "3 0114/104 411124/104 375000", "4 0117/100 411127/100 40000",
                           "5 0117/101 411127/101 200000", "6 411124/104 411124/104 15000", "= 1080000"}));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
