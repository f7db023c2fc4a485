// The daily share-sale list window: the exchanges of the period, the 31 day
// rows with their sums, a period without lists, and the print.

#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>

#include "CD113207.h"
#include "WindowFixture4_2.h"
#include "forms/pph4/frmD113207.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Checks the daily list window, which shows one exchange at a time as 31 day rows with their sums.
// addList stores the header, lines and totals of an exchange, reopen builds a window that reads
// them, and the combo box chooses the exchange shown. The tests read the table through filledRows
// and the header boxes through text. Print requests are caught by the recorder, which lasts as
// long as the fixture.
class DailyListWindow : public WindowTest {
  protected:
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;

    // The header of an exchange, and its lines {date, founder, other, bonds}
    // with the totals the list keeps.
    static void addList(const char* exchange, const QList<std::tuple<QDate, double, double, double>>& lines) {
        const QString bursa = QString::fromLatin1(exchange);
        CD113207 list;
        // The header is created before its lines, and each exchange has one of its own.
        ASSERT_TRUE(list.pCreateHdrInduk(3, 2009, 0, bursa, kNpwp, kAddress, kName, QDate(2009, 4, 1)));
        int n = 0;
        // The number starts with the exchange, as in "JAKARTA1/PPH4", so lines of two exchanges
        // never share one although the count starts again.
        for (const auto& [date, founder, other, bonds] : lines)
            ASSERT_TRUE(list.pCreateD113207Hdr(
                3, 2009, 0, 0, QStringLiteral("%1%2/PPH4").arg(exchange).arg(++n),
                QStringLiteral("098765432123000"), QStringLiteral("JL B"), QStringLiteral("PT B"), date,
                bursa, founder, other, bonds, founder + other + bonds));
        // The totals are worked out only after all lines are stored: load the list, calculate,
        // then save. Without these steps the header would not hold the sums that the window's
        // total boxes are checked against.
        ASSERT_TRUE(list.pGetD113207(kNpwp, 3, 2009, 0, bursa));
        ASSERT_TRUE(list.pPPhPs4(1));
        ASSERT_TRUE(list.pUpdate());
    }
    void reopen() {
        w.reset();
        w = open(QStringLiteral("frmD113207"));
    }
    QComboBox* combo() { return mv::test::child<QComboBox>(w.get(), "Combo1"); }
    QTableWidget* days() { return mv::test::child<QTableWidget>(w.get(), "LvTrans"); }
    QString text(int index) { return fld(w.get(), index)->text(); }
    // The rows with more than their day number, as "day:sums:remark".
    QStringList filledRows() {
        QStringList out;
        for (int r = 0; r < days()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c < 6; ++c) cells << mv::test::cellText(days(), r, c);
            // Joined without a separator, so five empty cells give an empty string and the row is
            // left out. With a space between them no row would ever count as empty.
            if (cells.join(QString()).isEmpty()) continue;
            out << mv::test::cellText(days(), r, 0) + u':' + cells.join(u' ');
        }
        return out;
    }
};

TEST_F(DailyListWindow, APeriodWithoutListsShowsTheAgentAndEmptyDays) {
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The period has no list, so there is no exchange to choose; the agent's details and the
    // period are still filled in.
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_EQ(text(11), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(text(1), kName);
    EXPECT_EQ(text(10), kAddress);
    EXPECT_EQ(text(0), QStringLiteral("3"));
    EXPECT_EQ(text(6), QStringLiteral("2009"));
    EXPECT_EQ(text(7), QStringLiteral("0"));
    for (int total : {2, 3, 4, 5}) EXPECT_EQ(text(total), QStringLiteral("0")) << total;
    ASSERT_EQ(days()->rowCount(), 31);
    EXPECT_EQ(mv::test::cellText(days(), 30, 0), QStringLiteral("31"));
    EXPECT_TRUE(filledRows().isEmpty()) << filledRows().join(u'|').toStdString();
    EXPECT_TRUE(mv::test::child<QRadioButton>(w.get(), "Opt_5")->isChecked());

    // Printing still names the (empty) exchange.
    messages->answer(Answer::Yes);
    mv::test::child<QPushButton>(w.get(), "cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    // With no exchange in the combo box the filter is empty, but the request is sent all the same.
    EXPECT_EQ(recording.calls()[0].request.filter, QString());
}

TEST_F(DailyListWindow, EachDayShowsTheSumsOfItsLines) {
    // The two lines of 3 March are stored apart, with the 17th between them, so the sums must not
    // rely on neighbouring lines. Row 3 gets 600 + 1000 + 5 = 1605 founder shares and 300 others,
    // 1905 together.
    addList("JAKARTA", {{QDate(2009, 3, 3), 600, 300, 0},
                        {QDate(2009, 3, 17), 50, 0, 0},
                        {QDate(2009, 3, 3), 1000, 0, 0},
                        {QDate(2009, 2, 3), 5, 0, 0}});
    addList("SURABAYA", {{QDate(2009, 3, 9), 70, 0, 0}});
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(combo()->count(), 2);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("JAKARTA"));
    ASSERT_EQ(days()->rowCount(), 31);
    // The line of 3 February counts on row 3 too.
    EXPECT_EQ(filledRows().join(u'|'), QStringLiteral("3:1.605 300 0 1.905 TF|17:50 0 0 50 TF"));
    // Row 2, counted from 0, is day 3; its sums must be aligned to the right.
    EXPECT_EQ(days()->item(2, 1)->textAlignment() & Qt::AlignRight, Qt::AlignRight);
    // The total covers every line of the exchange: 1605 + 50 = 1655, and with the 300 others 1955.
    EXPECT_EQ(text(2), QStringLiteral("1.655"));
    EXPECT_EQ(text(5), QStringLiteral("1.955"));

    // Another exchange, by the keyboard: its header and days.
    combo()->setFocus();
    // The Down key moves to the next exchange and Return confirms it; the checks follow only after
    // both.
    QTest::keyClick(combo(), Qt::Key_Down);
    QTest::keyClick(combo(), Qt::Key_Return);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("SURABAYA"));
    EXPECT_EQ(filledRows().join(u'|'), QStringLiteral("9:70 0 0 70 TF"));
    EXPECT_EQ(text(2), QStringLiteral("70"));
    // Choosing it again reads it again.
    CD113207 list;
    // Stored behind the open window, so the new line can appear only if the window reads the days
    // again.
    ASSERT_TRUE(list.pCreateD113207Hdr(
        3, 2009, 0, 0, QStringLiteral("X/PPH4"), QStringLiteral("098765432123000"), QStringLiteral("JL B"),
        QStringLiteral("PT B"), QDate(2009, 3, 10), QStringLiteral("SURABAYA"), 1, 0, 0, 1));
    // The exchange does not change here, so reading again must not depend on a change of the
    // current item.
    QTest::keyClick(combo(), Qt::Key_Return);
    EXPECT_EQ(filledRows().join(u'|'), QStringLiteral("9:70 0 0 70 TF|10:1 0 0 1 TF"));

    // Typed letters choose nothing.
    QTest::keyClicks(combo(), QStringLiteral("JAK"));
    // Still SURABAYA, although JAKARTA starts with the letters typed.
    EXPECT_EQ(combo()->currentText(), QStringLiteral("SURABAYA"));
}

TEST_F(DailyListWindow, PrintSendsTheChosenExchangesList) {
    addList("JAKARTA", {{QDate(2009, 3, 3), 600, 300, 0}});
    reopen();
    struct Case {
        Answer answer;
        mv::RecordingReportDispatcher::Call::Kind kind;
    } cases[] = {{Answer::Yes, mv::RecordingReportDispatcher::Call::Preview},
                 {Answer::No, mv::RecordingReportDispatcher::Call::Direct}};
    for (const Case& c : cases) {
        messages->clear();
        // One question is asked for each print: Yes leads to a preview and No straight to the
        // printer.
        messages->answer(c.answer);
        mv::test::child<QPushButton>(w.get(), "cmdCetak")->click();
        EXPECT_EQ(texts(),
                  QStringList{QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?")});
    }
    ASSERT_EQ(recording.calls().size(), 2);
    // Both ways of printing must send the same request, with the chosen exchange as its filter.
    const mv::PrintRequest expected{kNpwp, QStringLiteral("D113207"), 3,    2009, QStringLiteral("-"),
                                    0,     QStringLiteral("JAKARTA"), true, 1};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(recording.calls()[i].request, expected);
        EXPECT_EQ(recording.calls()[i].kind, cases[i].kind);
    }
    // Changed before reopening, because the check is made on a newly opened window.
    recording.setCanPrint(QStringLiteral("D113207"), false);
    reopen();
    EXPECT_FALSE(mv::test::child<QPushButton>(w.get(), "cmdCetak")->isEnabled());
}

}  // namespace
