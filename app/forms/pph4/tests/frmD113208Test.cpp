// The securities-broker list window on the shared slip list with one
// chapter: the NPWP order with the exchange breaking ties, the exchange
// search, row keys across pages, the delete through the share-sale slip
// with the exchange of the row's line, and the edit.

#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>

#include "CD113207.h"
#include "CD113208.h"
#include "WindowFixture4_2.h"
#include "forms/pph4/frmD113208.h"
#include "mv/CheckListView.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Checks the broker list window, whose rows are known by slip number and exchange together. Tests
// of order, search and paging use addLine, which stores a list line and nothing else. Tests of
// delete, edit and print use saveShare, which saves a real slip with its lines in both the broker
// list and the daily list. After either, reopen builds a new window that reads the stored lines.
class BrokerListWindow : public WindowTest {
  protected:
    BrokerListWindow() { createReturn("F113204_2009", 3, 2009); }
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;

    static QString number(int n) { return QStringLiteral("%1/PPH4").arg(n, 6, 10, QLatin1Char('0')); }
    // A broker line alone (no slip behind it), numbered n.
    void addLine(int n, const QString& npwp, const QString& exchange) {
        CD113208 list;
        // The amounts follow the number so that a row can be told by them: n = 2 shows 2.000 in
        // column 3 and 10 in column 6.
        ASSERT_TRUE(list.pCreateD113208Hdr(3, 2009, 0, 0, number(n), npwp, QStringLiteral("JL B"),
                                           QStringLiteral("PT PERANTARA"), QDate(2009, 3, 2), exchange,
                                           1000.0 * n, 0, 0, 5.0 * n));
    }
    void reopen() {
        // Destroys the old window first, so widgets fetched before this call must be fetched
        // again.
        w.reset();
        w = open(QStringLiteral("frmD113208"));
    }
    mv::CheckListView* list() { return mv::test::child<mv::CheckListView>(w.get(), "LvFinal"); }
    QPushButton* button(const char* name) { return mv::test::child<QPushButton>(w.get(), name); }
    QStringList column(int c) { return mv::test::columnTexts(list(), c); }
    QString box(int i) { return fld(w.get(), i)->text(); }
};

TEST_F(BrokerListWindow, OneNpwpSortsByItsExchangeInBothDirections) {
    // Both lines have one NPWP, and the exchanges run against the numbers: by number SURABAYA
    // would come first, by exchange JAKARTA does.
    addLine(1, QStringLiteral("098765432123000"), QStringLiteral("SURABAYA"));
    addLine(2, QStringLiteral("098765432123000"), QStringLiteral("JAKARTA"));
    reopen();
    EXPECT_EQ(list()->horizontalHeaderItem(2)->text(),
              QStringLiteral("NPWP / Nama Perantara Perdagangan Efek"));
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("09.876.543.2-123.000/JAKARTA"),
                                      QStringLiteral("09.876.543.2-123.000/SURABAYA")}));
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("2.000"), QStringLiteral("1.000")}));
    EXPECT_EQ(column(6), (QStringList{QStringLiteral("10"), QStringLiteral("5")}));
    auto* header = list()->horizontalHeader();
    // This click turns the NPWP order round, but the two NPWPs are equal. JAKARTA stays on top, so
    // the exchange that breaks the tie keeps its upward order.
    header->sectionClicked(2);
    EXPECT_EQ(column(2).first(), QStringLiteral("09.876.543.2-123.000/JAKARTA"));
    header->sectionClicked(3);
    EXPECT_EQ(column(2).first(), QStringLiteral("09.876.543.2-123.000/JAKARTA"));
    // The line of JAKARTA is the one with 2.000, so this check and the one before it name the same
    // row.
    EXPECT_EQ(column(3).first(), QStringLiteral("2.000"));
    // The header and its totals.
    EXPECT_EQ(box(2), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(box(1), QStringLiteral("3"));
    EXPECT_EQ(box(0), QStringLiteral("2009"));
    // No list B.
    EXPECT_EQ(w->findChild<mv::CheckListView*>(QStringLiteral("LvFinal2")), nullptr);
}

TEST_F(BrokerListWindow, SearchByExchangeAndPagesByKey) {
    // 150 lines whose NPWPs sort as their numbers; every third on JAKARTA.
    for (int n = 1; n <= 150; ++n)
        addLine(n, QStringLiteral("%1").arg(n, 15, 10, QLatin1Char('0')),
                n % 3 == 0 ? QStringLiteral("JAKARTA") : QStringLiteral("SURABAYA"));
    reopen();
    button("cmdFirstLastPgFinal_1")->click();
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtPageFinal")->text(),
              QStringLiteral("Halaman 2 Dari 2 Halaman"));
    QStringList keys;
    // A row key is the slip number, a line break and the exchange. Changing that form breaks
    // whatever takes a key apart, so the whole text is compared here.
    for (int n = 101; n <= 150; ++n)
        keys << number(n) + u'\n' + (n % 3 == 0 ? QStringLiteral("JAKARTA") : QStringLiteral("SURABAYA"));
    EXPECT_EQ(list()->keysOnPage(), keys);

    auto* criterion = mv::test::child<QComboBox>(w.get(), "cmbCariLvFinal");
    EXPECT_EQ(criterion->itemText(2), QStringLiteral("Nama Bursa"));
    criterion->setCurrentIndex(2);
    mv::test::child<QLineEdit>(w.get(), "txtCariLvFinal")->setText(QStringLiteral("JAK"));
    // The first-page button applies the search as well, without a click on the search button.
    // Every third of the 150 lines is on JAKARTA, so 50 match, and "JAK" is enough to find them.
    button("cmdFirstLastPgFinal_0")->click();
    EXPECT_EQ(list()->rowTotal(), 50);
    for (const QString& cell : column(2)) {
        EXPECT_TRUE(cell.endsWith(u"/JAKARTA")) << cell.toStdString();
    }
}

TEST_F(BrokerListWindow, ADeleteTakesTheSlipOutOfBothListsByTheExchangeOfItsLine) {
    // The broker NPWP is what varies. The delete must work for both lengths, so it cannot cut the
    // exchange out of the column text at a fixed place.
    struct Case {
        const char* what;
        QString broker;
    };
    // A broker NPWP of 12 digits shortens the column text: the exchange
    // still comes from the line.
    for (const Case& c : {Case{"15 digits", QStringLiteral("098765432123000")},
                          Case{"12 digits", QStringLiteral("098765432123")}}) {
        SCOPED_TRACE(c.what);
        // Both slips are on JAKARTA, so its daily totals must lose the amount of the deleted slip
        // and keep the other.
        ASSERT_TRUE(saveShare(number(1), QStringLiteral("JAKARTA"), 1000000, c.broker));
        ASSERT_TRUE(saveShare(number(2), QStringLiteral("JAKARTA"), 2000000));
        reopen();
        EXPECT_EQ(box(3), QStringLiteral("3.000.000"));
        ASSERT_EQ(list()->rowTotal(), 2);
        // The first row holds slip 1: its broker NPWP sorts first.
        ASSERT_TRUE(list()->keysOnPage().first().startsWith(number(1)));
        // Only slip 1 is marked, and the checks below look for its number in both lists.
        list()->setTickedRow(0, true);
        messages->clear();
        messages->answer(Answer::Yes);
        button("cmdHapus")->click();
        EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"),
                                        QStringLiteral("Data Berhasil Dihapus")}));
        EXPECT_EQ(lineTexts("D113208").size(), 1);
        EXPECT_FALSE(lineTexts("D113208").join(u'|').contains(number(1)));
        // The daily list must lose the line as well, since one slip stands in both.
        EXPECT_EQ(lineTexts("D113207").size(), 1);
        EXPECT_FALSE(lineTexts("D113207").join(u'|').contains(number(1)));
        // The reloaded window and JAKARTA's daily totals without it.
        EXPECT_EQ(list()->rowTotal(), 1);
        EXPECT_EQ(box(3), QStringLiteral("2.000.000"));
        CD113207 daily;
        // Read through a new object, so the total comes from the store: 3,000,000 less the deleted
        // 1,000,000.
        ASSERT_TRUE(daily.pGetInduk(kNpwp, 3, 2009, 0, QStringLiteral("JAKARTA")));
        EXPECT_EQ(daily.rs4_2Form().value(QStringLiteral("TotShmPdr")).toDouble(), 2000000.0);

        // The other slip goes too, for the next case.
        list()->setTickedRow(0, true);
        // The next case saves the numbers 1 and 2 again, so the store must hold neither. The
        // ASSERT below stops the test if a line is left, before it could upset that case.
        messages->answer(Answer::Yes);
        button("cmdHapus")->click();
        ASSERT_TRUE(lineTexts("D113208").isEmpty());
    }
}

TEST_F(BrokerListWindow, EditOpensTheShareSaleSlipWindow) {
    ASSERT_TRUE(saveShare(number(1), QStringLiteral("JAKARTA"), 1000000));
    // The value -1 marks a factory that was never called, since the expected flags are 0 and 1.
    int modes[3] = {-1, -1, -1};
    const bool had = mv::WindowRegistry::contains(QStringLiteral("frmF113311"));
    const auto previous = mv::WindowRegistry::remove(QStringLiteral("frmF113311"));
    mv::WindowRegistry::add(QStringLiteral("frmF113311"), [&modes](QWidget* parent) {
        const Shell& s = shell();
        modes[0] = s.gModeBaru;
        modes[1] = s.gModeDaftar;
        modes[2] = s.gModeUbah;
        return std::make_unique<QWidget>(parent);
    });
    reopen();
    list()->setTickedRow(0, true);
    messages->clear();
    button("cmdUbah")->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The number of the ticked row is handed to the slip window through the shell.
    EXPECT_EQ(shell().gNoBukti, number(1));
    EXPECT_EQ(modes[0], 0);
    EXPECT_EQ(modes[1], 1);
    EXPECT_EQ(modes[2], 1);
    mv::WindowRegistry::remove(QStringLiteral("frmF113311"));
    if (had) mv::WindowRegistry::add(QStringLiteral("frmF113311"), previous);
}

TEST_F(BrokerListWindow, PrintTheMarkedSlipsOrTheList) {
    ASSERT_TRUE(saveShare(number(1), QStringLiteral("JAKARTA"), 1000000));
    reopen();
    // isVisibleTo asks whether the button would show if the window did, so the check holds even
    // when the window itself is not on screen.
    EXPECT_FALSE(mv::test::child<QRadioButton>(w.get(), "Opt_3")->isVisibleTo(w.get()));
    list()->setTickedRow(0, true);
    mv::test::child<QRadioButton>(w.get(), "Opt_4")->setChecked(true);
    messages->answer(Answer::Yes);
    button("cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    // A ticked row prints as the share-sale slip behind it, not under the code of this list.
    EXPECT_EQ(recording.calls()[0].request.formCode, QStringLiteral("F113311"));
    EXPECT_EQ(recording.calls()[0].request.slipNumber, number(1));
    // Printing the slip takes its mark away; the list print that follows needs none.
    EXPECT_FALSE(list()->isTickedRow(0));
    mv::test::child<QRadioButton>(w.get(), "Opt_5")->setChecked(true);
    messages->answer(Answer::Yes);
    button("cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 2);
    const mv::PrintRequest listRequest{
        kNpwp, QStringLiteral("D113208"), 3, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[1].request, listRequest);
}

}  // namespace
