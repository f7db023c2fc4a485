// The PPh 21/26 return window: what an activation shows and counts, the
// entry rules of its boxes, the Enter walk, the save and the print.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include "WindowFixture2126.h"
#include "forms/pph21/frmF113201.h"
#include "mv/HelpService.h"
#include "mv/ReportDispatcher.h"
#include "mv/test/Faults.h"

namespace {

using namespace windows2126;
using mv::Answer;

// The window is opened as soon as the base constructor has the period and the return ready, and it
// is destroyed before the base cleans up. A test that adds rows or changes the period afterwards
// has to call reopen for the window to show them.
class ReturnWindowTest : public WindowTest {
  protected:
    std::unique_ptr<QWidget> w = open("frmF113201");

    QCheckBox* chk(int i) {
        return mv::test::child<QCheckBox>(w.get(), QStringLiteral("chkF113201C%1").arg(i));
    }
    QString text(int index) { return fld(w.get(), index)->text(); }
    QDateEdit* picker(const char* name) { return mv::test::child<QDateEdit>(w.get(), name); }
    QPushButton* button(const char* name) { return mv::test::child<QPushButton>(w.get(), name); }

    // Reads through a new object, so tests compare what was saved and not what the window still
    // holds.
    mv::Recordset stored(int month = 5, int year = 2009) {
        CF113201 ret;
        EXPECT_TRUE(ret.pGetF113201(kNpwp, month, year, 0));
        return ret.rs2126Form();
    }
    // Selects by month and not by year, so it suits a test whose database holds a single May
    // return.
    QString datForm() {
        return cn
            .scalar(QStringLiteral(
                "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113201' AND MS_PAJAK = 5"))
            .toString();
    }
    // Writes a bare header row with an empty DAT_FORM and no attachment lines, which is all that
    // counting needs. The period is fixed at 5/2009, correction 0.
    void addSlip(const QString& form, const QString& kind, const QString& number) {
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 5, 2009, 0, ?, '111', '', '01/05/2009', '01/05/2009', '-')"),
            {kNpwp, form, kind, number});
    }
    // Seven rows of which five count: three article 21 payments in datSSP and two numbered rows in
    // datGorvine. The article 23 payment and the row numbered "-" are there to be left out;
    // counting either would turn the expected 5 into 6.
    void addPayments() {
        const auto ssp = [this](int article, const char* map) {
            cn.execute(
                QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, "
                               "TglSSP, NTPP, JmlByr) VALUES (1, ?, ?, '052009', ?, '100', ?, "
                               "'0000000000000000', 1000)"),
                {article, kNpwp, QString::fromLatin1(map), QDate(2009, 6, 2)});
        };
        for (int i = 0; i < 3; ++i) ssp(21, "0111");
        ssp(23, "0111");  // another article's payment
        for (const char* number : {"PBK-1", "PBK-2", "-"})
            cn.execute(
                QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                               "JumlahPBK, KodeJnsPjk) VALUES (21, ?, 5, 2009, ?, 1000, '411121')"),
                {QString::fromLatin1(number), kNpwp});
    }
    // Opens the window again on what is stored now.
    void reopen(bool staysOpen = true) {
        // The old window is destroyed first. Assigning directly would create the new one while the
        // old one still existed.
        w.reset();
        w = open("frmF113201", staysOpen);
    }
};

// Adds its rows before reopening, because the fixture's window was opened on a period without
// payments or slips.
TEST_F(ReturnWindowTest, ActivationShowsZerosDefaultTicksAndTheCountsOfThePeriod) {
    addPayments();
    addSlip(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000001/PPH21"));
    addSlip(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("000002/PPH21"));
    addSlip(QStringLiteral("F113308_A"), QStringLiteral("04"), QStringLiteral("000003/PPH21"));
    // The fourth slip still has its provisional number, so box 62 must show 3 and not 4.
    addSlip(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("TempleteKodeNoBukti"));
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    for (int i : {3, 4, 5, 8, 9, 10, 11, 12, 13, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 59})
        EXPECT_EQ(text(i), QStringLiteral("0")) << i;
    // Three payments plus two datGorvine rows.
    EXPECT_EQ(text(61), QStringLiteral("5"));
    EXPECT_EQ(text(62), QStringLiteral("3"));
    EXPECT_TRUE(chk(1)->isChecked());
    EXPECT_FALSE(chk(2)->isChecked());
    EXPECT_TRUE(chk(3)->isChecked());
    EXPECT_TRUE(chk(4)->isChecked());
    EXPECT_EQ(text(0), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(), QStringLiteral("Nol Rupiah"));
    EXPECT_EQ(focusName(), QStringLiteral("dtTglPsl2126"));

    // Unticking writes 0; ticking again counts again.
    CF113201* ret = static_cast<frmF113201*>(w.get())->returnObject();
    chk(1)->setChecked(false);
    EXPECT_EQ(text(61), QStringLiteral("0"));
    // Both the count and the tick in the return object have to follow the box on screen.
    EXPECT_EQ(ret->aC1().toDouble(), 0);
    EXPECT_EQ(ret->aCHKC1().toDouble(), 0);
    chk(1)->setChecked(true);
    EXPECT_EQ(text(61), QStringLiteral("5"));

    // A count that fails writes nothing: tick and box stay, one message.
    for (auto [box, table, shown] : {std::tuple{1, "datGorvine", "5"}, {4, "DS_FORM_INDUK", "3"}}) {
        // Earlier messages are dropped so that the size check below sees only those of this
        // attempt.
        messages->clear();
        mv::FaultInjection::failTable(QString::fromLatin1(table), true);
        chk(box)->setChecked(false);
        // Cleared before the checks, so that the fault covers the untick alone.
        mv::FaultInjection::clear();
        EXPECT_TRUE(chk(box)->isChecked()) << table;
        EXPECT_EQ(text(box == 1 ? 61 : 62), QString::fromLatin1(shown));
        EXPECT_EQ(messages->shown().size(), 1) << table;
    }
}

// Up to 2006 the captions show four-digit codes, from 2007 six-digit ones. In the 2007 case row 14
// no longer differs from rows 1 to 13.
TEST_F(ReturnWindowTest, MapCaptionsFollowTheTaxYear) {
    // The fixture creates only the 2009 return, and the window closes itself when its period has
    // none. The 2007 return is added in the loop for the same reason.
    createReturn(5, 2006);
    struct Case {
        int year;
        const char *rows, *row14, *final1, *final2;
    } cases[] = {{2006, "0111/100", "0117/100", "0111/401", "0119/100"},
                 {2007, "411121/100", "411121/100", "411121/401", "411121/402"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        if (c.year == 2007) createReturn(5, 2007);
        setPeriod(5, c.year);
        reopen();
        const auto label = [this](const QString& n) { return mv::test::child<QLabel>(w.get(), n)->text(); };
        for (int r = 1; r <= 13; ++r)
            EXPECT_EQ(label(QStringLiteral("lblMAP_%1").arg(r)), QLatin1StringView(c.rows));
        EXPECT_EQ(label(QStringLiteral("lblMAP_14")), QLatin1StringView(c.row14));
        EXPECT_EQ(label(QStringLiteral("lblMAPFinal_1")), QLatin1StringView(c.final1));
        EXPECT_EQ(label(QStringLiteral("lblMAPFinal_2")), QLatin1StringView(c.final2));
    }
}

TEST_F(ReturnWindowTest, TheRowOneTaxIsCheckedAgainstItsGross) {
    const QString& low = kLow;
    const QString& high = kHigh;
    struct Case {
        // Box 4 takes the gross, box 5 the tax. A tax of 0 on a gross of 1000000 is too low;
        // 1000000 and 1200000 are too high because the tax must stay below the gross. Both at 0 is
        // accepted, while 10 on a gross of 0 is again too high.
        const char *gross, *tax;
        QString refusal;  // empty: accepted
    } cases[] = {{"1000000", "0", low},
                 {"1000000", "1000000", high},
                 {"1000000", "1200000", high},
                 {"1000000", "50000", {}},
                 {"0", "0", {}},
                 {"0", "10", high}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " / " + c.tax);
        // A new window per case brings both boxes back to 0, so a refused entry cannot affect the
        // next case.
        reopen();
        type(fld(w.get(), 4), QString::fromLatin1(c.gross), Qt::Key_Return);
        // Cleared between the two entries, so only the check of the tax is counted.
        messages->clear();
        type(fld(w.get(), 5), QString::fromLatin1(c.tax), Qt::Key_Return);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(texts().isEmpty());
            // An accepted tax lets Enter go on to the next row; a refused one keeps the focus in
            // box 5.
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_8"));
        } else {
            ASSERT_EQ(messages->shown().size(), 1);
            EXPECT_EQ(messages->shown()[0].text, c.refusal);
            EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
            EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Information);
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_5"));
        }
    }
    // The last case was the refused 10, and it must not have reached the total.
    EXPECT_EQ(text(48), QStringLiteral("0"));
    reopen();
    type(fld(w.get(), 4), QStringLiteral("1000000"));
    type(fld(w.get(), 5), QStringLiteral("50000"));
    EXPECT_EQ(text(48), QStringLiteral("50.000"));
    // Row 2 takes any tax.
    messages->clear();
    // The gross of row 2 is still 0, so the row 1 rule would refuse this. Here it is added to the
    // total: 50000 + 5000000 = 5050000, shown with dots.
    type(fld(w.get(), 10), QStringLiteral("5000000"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(text(48), QStringLiteral("5.050.000"));
}

TEST_F(ReturnWindowTest, BoxesTakeDigitsAndCommaAndAnEmptiedBoxBecomesZero) {
    // The letter, the dot and the minus are dropped while typing, and the comma with nothing
    // behind it is gone once Tab leaves the box: 123 remains.
    type(fld(w.get(), 3), QStringLiteral("12a.-3,"));
    EXPECT_EQ(text(3), QStringLiteral("123"));
    type(fld(w.get(), 3), QString());
    EXPECT_EQ(text(3), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty());
    CF113201* ret = static_cast<frmF113201*>(w.get())->returnObject();
    // The decimals are cut off, not rounded: 1500,7 is stored as 1500, where rounding would give
    // 1501. Box 47, the gross total, follows.
    type(fld(w.get(), 4), QStringLiteral("1500,7"));
    EXPECT_EQ(ret->rs2126Form().value(QStringLiteral("B14")).toDouble(), 1500);
    EXPECT_EQ(text(4), QStringLiteral("1.500"));
    EXPECT_EQ(text(47), QStringLiteral("1.500"));
}

TEST_F(ReturnWindowTest, AnOverpaymentBeyondTheTaxGivesANegativeAmountInWords) {
    type(fld(w.get(), 10), QStringLiteral("1700001"));
    type(fld(w.get(), 49), QStringLiteral("2000000"));
    // 1700001 - 2000000 = -299999. The sign has to show in the figure and as "Minus" in the words.
    EXPECT_EQ(text(50), QStringLiteral("-299.999"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(),
              QStringLiteral("Minus Dua Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh "
                             "Sembilan Rupiah"));
}

// With printing available "&Cetak" follows the overpayment box in the Tab
// chain and causes no check: Tab still checks and stores the box and goes on
// as Enter does.
TEST_F(ReturnWindowTest, TabFromTheOverpaymentStoresItWhenPrintingIsAvailable) {
    // Installed before reopen, so that the window opens with printing available, and kept to the
    // end of the test so that a print started by mistake would be recorded.
    mv::RecordingReportDispatcher::Installed recording;
    reopen();
    // A disabled button is left out of the Tab chain, and the case under test would not arise.
    ASSERT_TRUE(button("Command1")->isEnabled());
    type(fld(w.get(), 10), QStringLiteral("1700001"));
    type(fld(w.get(), 49), QStringLiteral("2000000"));
    CF113201* ret = static_cast<frmF113201*>(w.get())->returnObject();
    EXPECT_EQ(ret->rs2126Form().value(QStringLiteral("JmlB175")).toDouble(), 2000000);
    EXPECT_EQ(text(50), QStringLiteral("-299.999"));
    // Index 1 is the second tab: the focus has to jump over the print button to the first box
    // there.
    EXPECT_EQ(mv::test::child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_52"));
    // Passing the button with Tab must not start a print.
    EXPECT_TRUE(recording.calls().isEmpty());
}

// Opened in the main window's area of a 1280 x 800 screen, then made
// narrower and wider there, the window shows every wrapped caption of both
// tabs whole, clear of the boxes, the codes and the rows beside it.
TEST_F(ReturnWindowTest, WrappedCaptionsStayClearOfTheirNeighboursInTheMainWindowsArea) {
    w.reset();
    QMdiArea area;
    // The same preparation as in the fixture's open, which cannot serve here because it shows the
    // window on its own and not inside an area.
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    // This local name hides the fixture's open for the rest of the test.
    QWidget* open = mv::test::openInArea(area, QStringLiteral("frmF113201"));
    ASSERT_TRUE(open);
    // No faults joined give an empty string. When the check fails, each fault is printed on a line
    // of its own.
    EXPECT_EQ(mv::test::wrappedCaptionFaultsAtWidths(open).join(u'\n'), QString());
}

TEST_F(ReturnWindowTest, EnterWalksTheEditableCellsAcrossBothTabs) {
    auto* tabs = mv::test::child<QTabWidget>(w.get(), "SSTab1");
    // Enter skips boxes 12 and 13 and stops at the next box that can be edited.
    type(fld(w.get(), 11), QStringLiteral("1"), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_14"));
    // Box 49 is the last stop on the first tab, so Enter also has to bring the second tab forward.
    type(fld(w.get(), 49), QStringLiteral("0"), Qt::Key_Return);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_52"));
    type(fld(w.get(), 55), QStringLiteral("2"), Qt::Key_Return);
    QStringList walk{focusName()};
    // Four Enters from the first tick box give five names, the starting point included.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(focus(), Qt::Key_Return);
        walk << focusName();
    }
    EXPECT_EQ(walk.join(u' '),
              QStringLiteral("chkF113201C1 chkF113201C2 chkF113201C3 chkF113201C4 DTPicker1"));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdsave"));

    // View-only: the reporting date goes on to "&Tutup".
    setPeriod(5, 2009, 0, false);
    reopen();
    EXPECT_FALSE(button("cmdsave")->isEnabled());
    // A widget on a hidden tab page cannot take the focus, so the page is brought forward first.
    mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
    picker("DTPicker1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmd_tutup"));
}

TEST_F(ReturnWindowTest, SaveStoresCellsTicksCountsAndBothDatesOnYesOnly) {
    addPayments();
    reopen();
    type(fld(w.get(), 3), QStringLiteral("2"));
    chk(2)->setChecked(true);
    chk(3)->setChecked(false);
    // Reporting on 1 June lies before the payment on 2 June. The save is refused before the
    // question is asked, so exactly one message appears and the focus goes to the date at fault.
    picker("dtTglPsl2126")->setDate(QDate(2009, 6, 2));
    picker("DTPicker1")->setDate(QDate(2009, 6, 1));
    messages->clear();
    button("cmdsave")->click();
    ASSERT_EQ(texts(),
              QStringList{QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT "
                                         "Tidak Boleh Kurang Dari Tanggal Penyetoran SPT)")});
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker1"));

    const QString before = datForm();
    // Equal dates are allowed: the rule refuses only a reporting date earlier than the payment.
    picker("DTPicker1")->setDate(QDate(2009, 6, 2));
    messages->clear();
    messages->answer(Answer::No);
    button("cmdsave")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?")});
    // Answering No must leave the stored text exactly as it was.
    EXPECT_EQ(datForm(), before);

    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdsave")->click();
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                    QStringLiteral("Data Berhasil Disimpan")}));
    const mv::Recordset rs = stored();
    EXPECT_EQ(rs.value(QStringLiteral("B13")).toDouble(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("CHKC1")).toDouble(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("CHKC2")).toDouble(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("CHKC3")).toDouble(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("CHKC4")).toDouble(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("C1")).toDouble(), 5);
    // Box 4 is ticked, yet its count is 0, because this test adds payments but no slips.
    EXPECT_EQ(rs.value(QStringLiteral("C4")).toDouble(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("DtB")).toDate(), QDate(2009, 6, 2));
    EXPECT_EQ(rs.value(QStringLiteral("TGL_LAPOR")).toDate(), QDate(2009, 6, 2));
    // The window stays open for further changes after a save.
    EXPECT_TRUE(button("cmdsave")->isEnabled());
}

TEST_F(ReturnWindowTest, AFailedSaveLeavesTheReturnAsStoredAndShowsNoSuccess) {
    type(fld(w.get(), 3), QStringLiteral("7"));
    // The table is the state to compare between attempts, and the lambda is one attempt at saving.
    // It returns true only when the success message appears, so a failed attempt that still
    // reported success would be noticed.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")}); },
        [this] {
            // Each attempt asks the question again and needs its own answer.
            messages->answer(Answer::Yes);
            button("cmdsave")->click();
            const bool ok = texts().contains(QStringLiteral("Data Berhasil Disimpan"));
            // Checked after every attempt: a failed save must not take the user's entry out of the
            // box.
            EXPECT_EQ(text(3), QStringLiteral("7"));
            return ok;
        },
        true);
    // Makes sure that at least one statement was made to fail; with none, the sweep would prove
    // nothing.
    EXPECT_GT(swept, 0);
    EXPECT_EQ(stored().value(QStringLiteral("B13")).toDouble(), 7);
}

TEST_F(ReturnWindowTest, PrintSendsTheStoredReturnWithoutCheckingTheBoxLeft) {
    {
        // The block removes this dispatcher again before the recording one is installed. The
        // window has to be opened inside it, since the button state is checked on a window opened
        // without printing.
        mv::NoReportDispatcher none;
        reopen();
        EXPECT_FALSE(button("Command1")->isEnabled());
    }
    mv::RecordingReportDispatcher::Installed recording;
    reopen();
    ASSERT_TRUE(button("Command1")->isEnabled());
    // The gross is still 0, so a tax of 10 would bring up the "too high" message if the box were
    // checked.
    fld(w.get(), 5)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(fld(w.get(), 5), QStringLiteral("10"));  // refused by the row 1 rule on leaving
    messages->clear();
    button("Command1")->click();
    EXPECT_TRUE(texts().isEmpty());
    ASSERT_EQ(recording.calls().size(), 1);
    EXPECT_EQ(recording.calls()[0].kind, mv::RecordingReportDispatcher::Call::Preview);
    // Comparing the whole request at once means that a change in any of its fields fails the test.
    const mv::PrintRequest expected{
        kNpwp, QStringLiteral("F113201"), 5, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[0].request, expected);

    auto help = std::make_shared<mv::RecordingHelp>();
    auto previous = mv::setHelpService(help);
    button("cmd_help")->click();
    // Put back by hand, because the base destructor does not reset the help service. It comes
    // before the assertions, since a failing ASSERT would leave the test with the recorder still
    // installed.
    mv::setHelpService(previous);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].context, 10067);
}

TEST_F(ReturnWindowTest, AMissingReturnIsToldAndTheWindowCloses) {
    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113201'"));
    // Taken after the delete, so the comparison at the end covers only what the two openings do.
    const QStringList before = mv::test::snapshot(cn);
    // Neither the original return nor correction 2 exists now. The message names the correction
    // only when it is not 0.
    for (auto [corr, suffix] : {std::pair{0, ""}, {2, " & Pembetulan Ke: 2"}}) {
        setPeriod(5, 2009, corr);
        messages->clear();
        // Passing false skips the wait for an active window, which a window that closes itself
        // would not satisfy.
        reopen(false);
        // Lets the event loop run briefly, so that closing work still queued is done before the
        // checks.
        QTest::qWait(10);
        EXPECT_EQ(texts(),
                  QStringList{QStringLiteral("SPT PPh Untuk Zuvu Pajak: 5/2009") + QLatin1StringView(suffix) +
                              QStringLiteral(" Tidak Ada, Silahkan Tentukan Pilihan Lain")});
        EXPECT_FALSE(w->isVisible());
    }
    // Opening a period without a return must not create one or write anything else.
    EXPECT_EQ(mv::test::snapshot(cn), before);
}

}  // namespace
