// The slip store: keys of slips without receipt number, the existence and
// duplicate checks, which slips a return lists, rewrites, refused widths and
// checks that give no answer when their query fails.

#include <QDate>

#include "PaymentFixture.h"
#include "mv/Database.h"

namespace {

// Falls in February while the period is January 2009, so a test that mixed up the payment date
// with the period would fail.
const QDate kDay(2009, 2, 5);
const QString kPeriod = QStringLiteral("012009");
const QString kNtpp = QStringLiteral("1234567890123456");

class SlipStore : public PaymentFixture {};

// Collects one field of every row in recordset order, so comparing the result checks sorting and
// row count as well as values. Numbers come out as text, which is why the expected amounts are
// strings such as "100".
QStringList column(mv::Recordset rs, const char* name) {
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.value(QLatin1StringView(name)).toString();
    return out;
}

}  // namespace

// The cases depend on their order: each stores its slip under the key it was given, and the next
// call counts on from there. Three slips on 5 February get 0, 1 and 2; the slip of 6 February
// differs in one value and starts at 0 again.
TEST_F(SlipStore, SlipsWithoutReceiptNumberCountUpWithinTheirValues) {
    CSSP ssp;
    struct Case {
        QDate day;
        double key;
    } cases[] = {{kDay, 0}, {kDay, 1}, {kDay, 2}, {kDay.addDays(1), 0}};
    for (const Case& c : cases) {
        const auto key =
            ssp.pGetMaxKey(21, npwp(), kPeriod, QStringLiteral("0111"), QStringLiteral("100"), c.day);
        // Tests that there is an answer, not that it is non-zero: an optional holding key 0
        // passes, and only a failed lookup stops the test here.
        ASSERT_TRUE(key);
        EXPECT_EQ(*key, c.key) << c.day.toString().toStdString();
        ASSERT_TRUE(ssp.pCreateSSP(21, npwp(), kPeriod, QStringLiteral("0111"), CSSP::noNtpp(), 1000,
                                   QStringLiteral("100"), c.day, *key));
    }
    // A slip with a receipt number takes 0 and no key of its own.
    EXPECT_EQ(*ssp.pGetMaxKey(21, npwp(), kPeriod, QStringLiteral("0111"), QStringLiteral("300"), kDay), 0);
}

TEST_F(SlipStore, ChecksMatchAllValuesAndTheDayOnly) {
    // The two slips differ only in receipt number and key. Each case below changes at most one
    // value of the first slip, so a wrong answer points to the value that was not compared.
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay, 5000, kNtpp, 0);
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay, 5000, CSSP::noNtpp(), 3);
    CSSP ssp;
    const QString map = QStringLiteral("0111"), kjs = QStringLiteral("100");
    struct Case {
        const char* what;
        QString period;
        QString ntpp;
        QDate day;
        double key;
        // The expected answer of pCheck: true when no slip has these values, false when one does.
        bool free;
    } cases[] = {
        {"the stored slip", kPeriod, kNtpp, kDay, 0, false},
        {"a slip that does not exist", kPeriod, QStringLiteral("9999999999999999"), kDay, 0, true},
        {"the next day", kPeriod, kNtpp, kDay.addDays(1), 0, true},
        {"the day before", kPeriod, kNtpp, kDay.addDays(-1), 0, true},
        {"another key", kPeriod, kNtpp, kDay, 1, true},
        {"a one-digit month", QStringLiteral("12009"), kNtpp, kDay, 0, true},
        {"a two-digit year", QStringLiteral("0109"), kNtpp, kDay, 0, true},
    };
    for (const Case& c : cases) {
        const auto free =
            ssp.pCheck(21, npwp(), c.period, map, c.ntpp, kjs, kDay == c.day ? kDay : c.day, c.key);
        ASSERT_TRUE(free) << c.what;
        EXPECT_EQ(*free, c.free) << c.what;
    }
    // The rewrite check ignores the key: the zero-NTPP slip of key 3 is found.
    EXPECT_FALSE(*ssp.pCheckUpdate(21, npwp(), kPeriod, map, CSSP::noNtpp(), kjs, kDay));
    // Same values as the line above but with key 0: pCheck compares the key, so the slip of key 3
    // does not count as a match.
    EXPECT_TRUE(*ssp.pCheck(21, npwp(), kPeriod, map, CSSP::noNtpp(), kjs, kDay, 0));
    EXPECT_TRUE(*ssp.pCheckUpdate(21, npwp(), kPeriod, map, CSSP::noNtpp(), kjs, kDay.addDays(1)));
    // Finding a match or finding none is a normal answer, and neither may raise a message.
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipStore, AReturnListsItsOwnSlipsEachOnce) {
    const QDate d1(2009, 2, 3), d2(2009, 2, 4), d3(2009, 2, 5);
    // Stored first but paid last, on 6 February, so the expected order cannot come from the order
    // of insertion. The amounts differ from slip to slip and serve as their names in the cases.
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), d3.addDays(1), 300);
    addSlip(21, kPeriod, QStringLiteral("0119"), QStringLiteral("100"), d1, 100);
    addSlip(23, kPeriod, QStringLiteral("0171"), QStringLiteral("100"), d1, 700);
    // No reference row has the old code 0171: listed with an empty new code.
    addSlip(21, kPeriod, QStringLiteral("0171"), QStringLiteral("100"), d2, 200);
    // 0117 has reference rows of one new code but not of payment type 999.
    addSlip(21, kPeriod, QStringLiteral("0117"), QStringLiteral("999"), d3, 250);
    // Payment type 311 is not among the choices of F113204, so 900 is missing from that return's
    // list while 910, of type 310, appears.
    addSlip(4, kPeriod, QStringLiteral("0118"), QStringLiteral("311"), d1, 900);
    addSlip(4, kPeriod, QStringLiteral("0118"), QStringLiteral("310"), d2, 910);
    // Article 0 is what the unknown form code "X" selects in the last case.
    addSlip(0, kPeriod, QStringLiteral("0118"), QStringLiteral("310"), d2, 920);
    // Paid on the same day as a listed slip but belonging to the February period, so it must stay
    // out of every list.
    addSlip(21, QStringLiteral("022009"), QStringLiteral("0111"), QStringLiteral("100"), d2, 400);
    CSSP ssp;
    struct Case {
        const char* form;
        QStringList amounts;
        QStringList newCodes;
    } cases[] = {
        {"F113201", {"100", "200", "250", "300"}, {"411129", "", "411127", "411121"}},
        {"F113203", {"700"}, {""}},
        {"F113204", {"910"}, {"411128"}},
        {"X", {"920"}, {"411128"}},
    };
    for (const Case& c : cases) {
        const mv::Recordset rs = ssp.aListSSP(npwp(), kPeriod, QString::fromLatin1(c.form));
        // A failed query gives no object, whereas a return without slips gives an empty one; this
        // keeps the two apart.
        ASSERT_TRUE(rs) << c.form;
        EXPECT_EQ(column(rs, "JmlByr"), c.amounts) << c.form;
        EXPECT_EQ(column(rs, "KDMAP_BARU"), c.newCodes) << c.form;
    }
    EXPECT_TRUE(ssp.aListSSP(npwp(), QStringLiteral("12009"), QStringLiteral("F113201")).isEmpty());
}

// Unlike the list, which shows a slip of 0171 with an empty new code, fetching that slip gives no
// row at all.
TEST_F(SlipStore, OpeningASlipNeedsItsReferencePair) {
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay, 300, kNtpp);
    addSlip(21, kPeriod, QStringLiteral("0171"), QStringLiteral("100"), kDay, 200, kNtpp);
    CSSP ssp;
    mv::Recordset rs =
        ssp.aGetSSP(21, npwp(), kPeriod, QStringLiteral("0111"), kNtpp, QStringLiteral("100"), kDay, 0);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("KDMAP_BARU")).toString(), QStringLiteral("411121"));
    EXPECT_TRUE(
        ssp.aGetSSP(21, npwp(), kPeriod, QStringLiteral("0171"), kNtpp, QStringLiteral("100"), kDay, 0)
            .isEmpty());
}

TEST_F(SlipStore, PaymentCodeChoicesOfAReturn) {
    CSSP ssp;
    mv::Recordset rs = ssp.aListMAP(QStringLiteral("F113201"));
    // Fixed by the reference rows the fixture loads, so a change to those rows for this return
    // changes the number.
    ASSERT_EQ(rs.recordCount(), 33);
    QStringList pairs;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        pairs << rs.value(QStringLiteral("KDMAP_LAMA")).toString() + u'/' +
                     rs.value(QStringLiteral("KD_JNS_BYR")).toString();
    // Sorting the joined text equals sorting by old code, then payment type, because "/" comes
    // before every digit.
    QStringList sorted = pairs;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(pairs, sorted);
    // A repeated pair would still pass the order check above, so it is counted separately.
    EXPECT_EQ(pairs.count(QStringLiteral("0119/100")), 1);
    EXPECT_EQ(
        column(ssp.aListMAP(QStringLiteral("F113204")), "KD_JNS_BYR"),
        QStringList({"199", "300", "310", "312", "320", "322", "390", "403", "404", "405", "406", "409"}));
    EXPECT_EQ(ssp.aListMAP(QStringLiteral("X")).recordCount(),
              count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW")));
}

TEST_F(SlipStore, ARewriteKeepsNpwpPeriodAndArticleAndSaysWhatItTouched) {
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay, 300, kNtpp);
    CSSP ssp;
    // The new values come first and the old ones after them, with NPWP, period and article last;
    // the article is therefore the final argument here but the first in the other calls.
    const auto rows =
        ssp.pUpdateSSP(QStringLiteral("0117"), kNtpp, 450, QStringLiteral("101"), kDay.addDays(2), 0,
                       QStringLiteral("0111"), kNtpp, QStringLiteral("100"), kDay, 0, npwp(), kPeriod, 21);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, 1);
    EXPECT_EQ(count(QStringLiteral(
                        "SELECT COUNT(*) FROM datSSP WHERE NPWP = ? AND MsPjk = ? AND KODEPASAL = 21 "
                        "AND KdMAP = '0117' AND KdJnsStr = '101' AND TglSSP = '2009-02-07' AND JmlByr = 450"),
                    {npwp(), kPeriod}),
              1);
    // The old values are gone: nothing more to rewrite or delete.
    EXPECT_EQ(
        *ssp.pUpdateSSP(QStringLiteral("0117"), kNtpp, 1, QStringLiteral("101"), kDay, 0,
                        QStringLiteral("0111"), kNtpp, QStringLiteral("100"), kDay, 0, npwp(), kPeriod, 21),
        0);
    EXPECT_EQ(
        *ssp.pDelete(21, npwp(), kPeriod, QStringLiteral("0111"), kNtpp, QStringLiteral("100"), kDay, 0), 0);
    // Deleting by the new values finds the one row, which also shows that the second rewrite left
    // its date alone.
    EXPECT_EQ(*ssp.pDelete(21, npwp(), kPeriod, QStringLiteral("0117"), kNtpp, QStringLiteral("101"),
                           kDay.addDays(2), 0),
              1);
}

// The receipt number has 17 characters where 16 fit, and the later MAP code has five where the
// codes have four.
TEST_F(SlipStore, AValueLongerThanItsColumnIsRefused) {
    CSSP ssp;
    EXPECT_FALSE(ssp.pCreateSSP(21, npwp(), kPeriod, QStringLiteral("0111"),
                                QStringLiteral("12345678901234567"), 1, QStringLiteral("100"), kDay, 0));
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->texts().first().contains(QStringLiteral("NTPP")))
        << messages->texts().first().toStdString();
    EXPECT_FALSE(ssp.pCreateSSP(21, npwp(), kPeriod, QStringLiteral("01111"), kNtpp, 1, QStringLiteral("100"),
                                kDay, 0));
    // Counts the whole table: a refused slip must not be stored in shortened form either.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), 0);
}

TEST_F(SlipStore, ChecksGiveNoAnswerWhenTheirQueryFails) {
    CSSP ssp;
    // Set after the object has opened its connection, so only the queries on the slips fail.
    mv::FaultInjection::failTable(QStringLiteral("datSSP"), true);
    // Passes only for an empty optional. An optional that holds 0 or false converts to true, so a
    // failure reported as a real answer would be caught.
    EXPECT_FALSE(ssp.pGetMaxKey(21, npwp(), kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay));
    EXPECT_FALSE(
        ssp.pCheck(21, npwp(), kPeriod, QStringLiteral("0111"), kNtpp, QStringLiteral("100"), kDay, 0));
    EXPECT_FALSE(
        ssp.pCheckUpdate(21, npwp(), kPeriod, QStringLiteral("0111"), kNtpp, QStringLiteral("100"), kDay));
    EXPECT_FALSE(
        ssp.pDelete(21, npwp(), kPeriod, QStringLiteral("0111"), kNtpp, QStringLiteral("100"), kDay, 0));
    EXPECT_FALSE(ssp.aListSSP(npwp(), kPeriod, QStringLiteral("F113201")));
    // The fault is not tied to this object and has to be lifted here; the checks above use EXPECT
    // so that a failing one still reaches this line.
    mv::FaultInjection::clear();
    // One message for each of the five failed calls.
    EXPECT_EQ(messages->shown().size(), 5);
}
