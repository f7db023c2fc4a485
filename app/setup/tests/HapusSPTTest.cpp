// The deletion screen: which corrections it lists, that only the latest can
// go, one confirmation and one result per deletion, the wording by the
// agent's kind, and that a failure deletes nothing and claims nothing.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "SetupFixture.h"
#include "frmHapusSPT.h"
#include "mv/CheckListView.h"
#include "mv/HelpService.h"
#include "mv/MenuLock.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Windows.h"

using mv::test::child;

namespace {

// Shared end of the messages for kind 0 in July 2008, which is what choose() selects by default.
// The parenthesis is left open on purpose: the caller closes it with " )" when no correction is
// named, or with " Dan Pembetulan Ke: 1)" when one is.
const QString kTail = QStringLiteral("(SPT PPh Pasal 21/26 Untuk Zuvu Pajak: 07/2008");

// Drives the screen the way a user does: open() goes through the menu, choose() sets the period,
// press() clicks a button, and the outcome is read from the list, the recorded messages and the
// tables. The helpers that look up controls start from w, so open() has to succeed before them.
class HapusSPT : public SetupFixture {
  protected:
    // The same item is triggered in open(), and a disabled QAction ignores trigger(), so the login
    // must grant it.
    HapusSPT() { logIn({"mnuHapusSPT"}); }

    // Looks the window up afresh on each call, so w is replaced when a test closes and reopens the
    // screen. The EXPECT only records a failure; callers wrap the call in ASSERT_TRUE so that a
    // null w is never used.
    frmHapusSPT* open() {
        menu->item(QStringLiteral("mnuHapusSPT"))->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmHapusSPT*>();
        EXPECT_TRUE(w);
        return w;
    }
    // July 2008 in the selectors.
    void choose(int kind = 0, int month = 7, int year = 2008) {
        // Qt's setters signal only a real change. Choosing the values already selected therefore
        // does not reload the list, which is why some tests go to June and back.
        child<QComboBox>(w, "cmbSPT")->setCurrentIndex(kind);
        // The index counts from 0, so month 7 is index 6.
        child<QComboBox>(w, "cmbBln")->setCurrentIndex(month - 1);
        // Only the year counts. 1 January keeps a 2009 date below the selector's maximum of 10
        // June 2009.
        child<QDateEdit>(w, "dtpThPajak")->setDate(QDate(year, 1, 1));
    }
    mv::CheckListView* list() { return child<mv::CheckListView>(w, "lvData"); }
    // Reads column 4 from the top row down, so comparing the result checks the order of the
    // corrections as well as which ones are listed.
    QStringList corrections() {
        QStringList c;
        for (int r = 0; r < list()->rowTotal(); ++r) c << list()->item(r, 4)->text();
        return c;
    }
    void press(const char* name) { child<QPushButton>(w, name)->click(); }
    // Puts one row for article 21, July 2008 in each of the two payment tables, so payments()
    // gives 2 afterwards. datSSP holds the period as one text, '072008', while datGorvine keeps
    // month and year in separate columns.
    void addPayments() {
        cn.execute(
            QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, "
                           "NTPP, JmlByr) VALUES (1, 21, ?, '072008', '0111', '100', ?, "
                           "'0000000000000000', 1000)"),
            {kNpwp, QDate(2008, 8, 5)});
        cn.execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                           "JumlahPBK, KodeJnsPjk) VALUES (21, 'PBK1', 7, 2008, ?, 500, '411121')"),
            {kNpwp});
    }
    // Adds up both tables for the agent whatever the period, so 2 after addPayments() means that
    // neither row was removed.
    int payments() {
        return count(QStringLiteral("SELECT COUNT(*) FROM datSSP WHERE NPWP = ?"), {kNpwp}) +
               count(QStringLiteral("SELECT COUNT(*) FROM datGorvine WHERE NPWPTertuju = ?"), {kNpwp});
    }
    // Counts rows of any form code for July 2008, so a stored correction may give more than 1.
    // Tests compare with 0 for gone and use "greater than 0" for still there.
    int stored(int k) {
        return count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = 7 AND "
                                    "TH_PAJAK = 2008 AND KD_PEMBETULAN_KE = ?"),
                     {kNpwp, k});
    }

    // Set by open() and not owned here: the window belongs to the menu's object tree, and the
    // pointer is stale once that window is destroyed.
    frmHapusSPT* w = nullptr;
};

QString n4(int n) {
    return QStringLiteral("Apakah Data SPT Pembetulan Ke: %1 Tersebut Akan Dihapus?").arg(n);
}
// Fits July 2008 only, because of kTail; n5(1) ends in "07/2008 Dan Pembetulan Ke: 1)".
QString n5(int n) {
    return QStringLiteral("Data Berhasil Dihapus\r\n") + kTail +
           QStringLiteral(" Dan Pembetulan Ke: %1)").arg(n);
}

// Rows are handled from the top, 2, 1, 0, so each deletion makes the next row the latest and the
// whole selection can go in one press.
TEST_F(HapusSPT, SelectAllAndYesDeletesFromTheLatestDown) {
    storeCorrections(7, 2008, 2);
    addPayments();
    ASSERT_TRUE(open());
    choose();
    EXPECT_EQ(corrections(), (QStringList{"2", "1", "0"}));
    EXPECT_EQ(list()->item(0, 1)->text(), QStringLiteral("SPT REd Evuv Pasal 21/26"));
    EXPECT_EQ(list()->item(0, 2)->text(), QStringLiteral("7"));
    EXPECT_EQ(list()->item(0, 3)->text(), QStringLiteral("2008"));
    EXPECT_EQ(list()->item(0, 5)->text(), QStringLiteral("F113201"));

    child<QCheckBox>(w, "chkAll")->click();
    // Confirmations and results alternate, so the answers do too. Five are queued for six
    // messages; the last result, n5(0), has none of its own.
    messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::Yes, mv::Answer::Ok, mv::Answer::Yes});
    press("cmdHapusSPT");
    EXPECT_EQ(messages->texts(), (QStringList{n4(2), n5(2), n4(1), n5(1), n4(0), n5(0)}));
    EXPECT_EQ(messages->shown().at(0).title, QStringLiteral("KONFIRMASI"));
    EXPECT_EQ(messages->shown().at(0).icon, mv::Icon::Question);
    EXPECT_EQ(messages->shown().at(1).title, QStringLiteral("INFORMASI"));
    EXPECT_TRUE(corrections().isEmpty());
    for (int k : {0, 1, 2}) EXPECT_EQ(stored(k), 0) << k;
    // The payments go once correction 0 is deleted as well; while an earlier correction remains
    // they stay, as a later test checks.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datGorvine")), 0);
}

// Refusing 2 leaves it stored, so 1 is not the latest when its turn comes. That message ends the
// run: 0 is never asked about, and all three stay.
TEST_F(HapusSPT, NoToTheLatestStopsAtTheNextRowWhichIsNoLongerTheLatest) {
    storeCorrections(7, 2008, 2);
    ASSERT_TRUE(open());
    choose();
    child<QCheckBox>(w, "chkAll")->click();
    messages->answer(mv::Answer::No);
    press("cmdHapusSPT");
    EXPECT_EQ(messages->texts(),
              (QStringList{n4(2), QStringLiteral("Data SPT Pembetulan Ke: 1 Tersebut Bukan Data Pembetulan "
                                                 "Terakhir, \r\nPilih Data SPT Yang Akan Dihapus Dengan Kode "
                                                 "Pembetulan Terakhir\r\n") +
                                      kTail + QStringLiteral(" Dan Pembetulan Ke: 1)")}));
    for (int k : {0, 1, 2}) EXPECT_GT(stored(k), 0) << k;
    EXPECT_EQ(corrections(), (QStringList{"2", "1", "0"}));
    EXPECT_FALSE(list()->isTickedRow(0));  // rebuilt
}

TEST_F(HapusSPT, NothingToDeleteOrNothingTicked) {
    ASSERT_TRUE(open());
    choose();
    press("cmdHapusSPT");
    // With no row there is no correction to name, so the tail is closed directly with " )".
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Tidak Ada Data SPT Yang Dapat Dihapus\r\n") +
                                             kTail + QStringLiteral(" )")});
    EXPECT_EQ(messages->shown().at(0).title, QStringLiteral("INFORMASI"));
    EXPECT_TRUE(corrections().isEmpty());
    // "&Pilih Semua" on an empty list clears itself.
    child<QCheckBox>(w, "chkAll")->click();
    EXPECT_FALSE(child<QCheckBox>(w, "chkAll")->isChecked());

    // Stored while the window is already open, so the list does not know these rows yet. Going to
    // June and back to July makes the selectors change and the list load again.
    storeCorrections(7, 2008, 1);
    choose(0, 6);
    choose();
    ASSERT_EQ(corrections(), (QStringList{"1", "0"}));
    // Drops the message of the empty list, so that the next comparison sees only the one about
    // nothing being ticked.
    messages->clear();
    press("cmdHapusSPT");
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Pilih Data SPT Yang Akan Dihapus !")});
}

// A click toggles its line and clears the others; "&Pilih Semua" ticks all,
// and a click then leaves only the clicked line ticked. N2 keeps the ticks.
TEST_F(HapusSPT, ClicksTickOneLineAtATime) {
    storeCorrections(7, 2008, 2);
    ASSERT_TRUE(open());
    choose();
    auto* lv = list();
    // Item views receive mouse events on their viewport, and visualItemRect() gives viewport
    // coordinates, so the click has to be sent there and not to the list itself.
    const auto click = [lv](int row) {
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->item(row, 1)).center());
    };
    // One character per row from the top, so with corrections 2, 1, 0 the text ".x." means that
    // correction 1 is ticked.
    const auto ticks = [lv] {
        QString t;
        for (int r = 0; r < lv->rowTotal(); ++r) t += lv->isTickedRow(r) ? u'x' : u'.';
        return t;
    };
    click(1);
    EXPECT_EQ(ticks(), QStringLiteral(".x."));
    click(2);
    EXPECT_EQ(ticks(), QStringLiteral("..x"));
    click(2);
    EXPECT_EQ(ticks(), QStringLiteral("..."));
    child<QCheckBox>(w, "chkAll")->click();
    EXPECT_EQ(ticks(), QStringLiteral("xxx"));
    click(0);
    EXPECT_EQ(ticks(), QStringLiteral("x.."));
    EXPECT_FALSE(child<QCheckBox>(w, "chkAll")->isChecked());
    // Space on the current line does what a click does.
    lv->setFocus();
    // Row 1 holds correction 1, which is not the latest; the deletion below relies on this tick.
    lv->setCurrentCell(1, 1);
    QTest::keyClick(lv, Qt::Key_Space);
    EXPECT_EQ(ticks(), QStringLiteral(".x."));

    // Only the latest can be deleted: N3, nothing gone, ticks cleared.
    press("cmdHapusSPT");
    // value(0) gives an empty string if no message was shown, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(
        messages->texts().value(0).startsWith(QStringLiteral("Data SPT Pembetulan Ke: 1 Tersebut Bukan")));
    EXPECT_EQ(ticks(), QStringLiteral("..."));
    EXPECT_GT(stored(1), 0);
}

// The kind is set before each open(), and the window is opened anew for the second kind, so each
// set of texts is read from a window created under its own setting.
TEST_F(HapusSPT, WordingFollowsTheAgentsKind) {
    shell().gJenisWP = QStringLiteral("Bukan Pemungut");
    // A single article 22 document with correction 0, written directly to the table, gives the
    // list exactly one row to show for selector index 1.
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, 'F113202', '01', 7, 2008, 0, '-', '112', '', '01/08/2008', "
                       "'01/08/2008', '-')"),
        {kNpwp});
    ASSERT_TRUE(open());
    EXPECT_EQ(child<QComboBox>(w, "cmbSPT")->itemText(1), QStringLiteral("Data SSP PPh Pasal 22"));
    choose(1);
    ASSERT_EQ(corrections(), QStringList{"0"});
    EXPECT_EQ(list()->item(0, 1)->text(), QStringLiteral("Data SSP REd Evuv Pasal 22"));
    press("cmdHapusSPT");
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Pilih Data SSP PPh Pasal 22 Yang Akan Dihapus !")});

    // A collector sees the return texts.
    menu->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    // Processing events does not by itself carry out a pending deleteLater() here. Without this
    // the closed window could still be in the menu's tree, and open() might find it instead of the
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell().gJenisWP = QStringLiteral("Pemungut");
    ASSERT_TRUE(open());
    EXPECT_EQ(child<QComboBox>(w, "cmbSPT")->itemText(1), QStringLiteral("SPT PPh Pasal 22"));
}

// Deletes correction 1 while 0 remains. The context period is July 2008 with correction 0, yet its
// menu is still switched off, so the match does not depend on the correction number.
TEST_F(HapusSPT, LaterCorrectionKeepsPaymentsAndTheContextPeriodLosesItsMenu) {
    storeCorrections(7, 2008, 1);
    addPayments();
    shell().period(CodeSets::Article::PPh21).month = QStringLiteral("07");
    shell().period(CodeSets::Article::PPh21).year = QStringLiteral("2008");
    shell().period(CodeSets::Article::PPh21).correction = QStringLiteral("0");
    // Switched on first, so that finding it disabled afterwards can only come from the deletion.
    mCommon::SetArticleMenu(21, true);
    ASSERT_TRUE(open());
    choose();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(list()->item(0, 1)).center());
    messages->answer(mv::Answer::Yes);
    press("cmdHapusSPT");
    EXPECT_EQ(stored(1), 0);
    EXPECT_GT(stored(0), 0);
    EXPECT_EQ(payments(), 2);
    EXPECT_FALSE(menuEnabled("mnuPPh21"));
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).correction, QStringLiteral("0"));

    // Another period leaves the menu alone.
    storeCorrections(5, 2009);
    // Set to July 2008 again after storeCorrections(), so that the May 2009 return being deleted
    // certainly lies outside the context period.
    shell().period(CodeSets::Article::PPh21).month = QStringLiteral("07");
    shell().period(CodeSets::Article::PPh21).year = QStringLiteral("2008");
    mCommon::SetArticleMenu(21, true);
    choose(0, 5, 2009);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(list()->item(0, 1)).center());
    messages->clear();
    messages->answer(mv::Answer::Yes);
    press("cmdHapusSPT");
    // Confirmation and result: this shows that the deletion really ran, without which the
    // unchanged menu would prove nothing.
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(menuEnabled("mnuPPh21"));
}

// The defaults follow from the fixture's today, 10 June 2009: month "06", year 2009, and no later
// date accepted.
TEST_F(HapusSPT, SelectorsTakeNoTypingStopAtTodayAndResetOnActivation) {
    storeCorrections(7, 2008);
    ASSERT_TRUE(open());
    auto* kind = child<QComboBox>(w, "cmbSPT");
    auto* month = child<QComboBox>(w, "cmbBln");
    auto* year = child<QDateEdit>(w, "dtpThPajak");
    EXPECT_EQ(month->currentText(), QStringLiteral("06"));
    EXPECT_EQ(year->date().year(), 2009);
    EXPECT_EQ(year->maximumDate(), QDate(2009, 6, 10));
    year->setDate(QDate(2011, 1, 1));
    EXPECT_EQ(year->date().year(), 2009);

    kind->setFocus();
    QTest::keyClicks(kind, QStringLiteral("S"));
    EXPECT_EQ(kind->currentIndex(), 0);
    // A plain QComboBox jumps to an entry that starts with the typed character, here a month such
    // as "10"; the selector must stay at "06".
    QTest::keyClicks(month, QStringLiteral("1"));
    EXPECT_EQ(month->currentText(), QStringLiteral("06"));

    // Enter takes each choice and moves on.
    choose(2, 7, 2008);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Return);
    EXPECT_TRUE(month->hasFocus());
    QTest::keyClick(month, Qt::Key_Return);
    EXPECT_TRUE(year->hasFocus());
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_TRUE(child<QPushButton>(w, "cmdHapusSPT")->hasFocus());

    // Another child window, then this one again: back to today and the first kind.
    choose(0, 7, 2008);
    // A filled list is required first; otherwise finding it empty after the reactivation would say
    // nothing.
    ASSERT_EQ(corrections(), QStringList{"0"});
    auto other = std::make_unique<QWidget>();
    // release() gives up ownership to the call, and the QPointer turns null if the widget is
    // destroyed.
    QPointer<QWidget> otherWindow = menu->openChild(other.release(), false);
    // The area activates sub-windows, which are the parents of the child widgets. The other one
    // goes first, so that returning to this window is a real change of activation.
    menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(otherWindow->parentWidget()));
    menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    EXPECT_EQ(kind->currentIndex(), 0);
    EXPECT_EQ(month->currentText(), QStringLiteral("06"));
    EXPECT_EQ(year->date().year(), 2009);
    EXPECT_TRUE(corrections().isEmpty());
}

TEST_F(HapusSPT, FailedLookupsOrDeletionsDeleteAndClaimNothing) {
    storeCorrections(7, 2008, 1);
    ASSERT_TRUE(open());
    choose();
    ASSERT_EQ(corrections(), (QStringList{"1", "0"}));
    // Snapshot taken before either fault, and compared after both the failed deletion and the
    // failed lookup.
    const QStringList before = state();

    // The deletion fails: its one message, no N5, every row still there.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(list()->item(0, 1)).center());
    messages->answer(mv::Answer::Yes);
    // The fault is set after the list is filled, so only the deletion meets it. It is cleared
    // before state() is read, or the checks could fail on the same table.
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_LAMPIRAN"));
    press("cmdHapusSPT");
    mv::FaultInjection::clear();
    // An ASSERT, because the lines below index both messages.
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(messages->texts().at(0), n4(1));
    EXPECT_FALSE(messages->texts().at(1).contains(QStringLiteral("Berhasil")));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(corrections(), (QStringList{"1", "0"}));

    // The list lookup fails: nothing listed, so nothing to delete.
    messages->clear();
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"), true);
    // Both changes happen under the fault, so the list that July showed before cannot survive from
    // an earlier lookup.
    choose(0, 6);
    choose();
    mv::FaultInjection::clear();
    EXPECT_TRUE(corrections().isEmpty());
    EXPECT_FALSE(messages->shown().isEmpty());
    EXPECT_EQ(state(), before);
}

TEST_F(HapusSPT, HelpAndF1ShowItsPage) {
    auto help = std::make_shared<mv::RecordingHelp>();
    auto previous = mv::setHelpService(help);
    ASSERT_TRUE(open());
    press("cmdHelp");
    QTest::keyClick(child<QComboBox>(w, "cmbSPT"), Qt::Key_F1);
    // Restored before the assertions: a failing ASSERT leaves the test at once and would keep the
    // recorder installed for later tests.
    mv::setHelpService(previous);
    ASSERT_EQ(help->calls.size(), 2);
    // The first call comes from the button and the second from F1 on a selector; both must name
    // the same page.
    EXPECT_EQ(help->calls[0].context, 10036);
    EXPECT_EQ(help->calls[1].context, 10036);
}

}  // namespace
