// The reporting screen: the corrections it lists, the amounts of a tick, the
// checks of the report command before the writer runs, and the file it
// leaves.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <tuple>

#include "CF113201.h"
#include "CF113202.h"
#include "CF113204.h"
#include "CF113204_2009.h"
#include "CF113205.h"
#include "CSSP.h"
#include "CodeSets.h"
#include "ReportingFile.h"
#include "SetupFixture.h"
#include "frmLaporData.h"
#include "mv/HelpService.h"
#include "mv/Progress.h"
#include "mv/test/Windows.h"

using mv::test::child;

namespace {

// The filter texts of the save dialog. The chosen one decides which extension the command accepts,
// so they are given with the answer and compared with the request.
const QString kCsv = QStringLiteral("Ms. Excel CSV File (*.csv)");
const QString kTxt = QStringLiteral("Text File (*.txt)");

// Drives the real screen, opened from the menu, with scripted dialogs and messages. open() has to
// come first: it sets `w`, through which choose, tick, box, press and report reach their controls.
class LaporData : public SetupFixture {
  protected:
    LaporData() {
        // The user is logged in with this menu entry, the one open() triggers.
        logIn({"mnuLaporData"});
        CSSP().CreateNewRefSSP();  // as start-up does
        dialogs = std::make_shared<mv::ScriptedFileDialogs>();
        mv::setFileDialogs(dialogs);
    }
    ~LaporData() override { mv::setFileDialogs(nullptr); }

    frmLaporData* open() {
        // Opened as the user does it. The window is then looked up among the menu's children, so
        // `w` is a plain pointer the fixture does not delete.
        menu->item(QStringLiteral("mnuLaporData"))->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmLaporData*>();
        EXPECT_TRUE(w);
        return w;
    }
    // January 2009 in the pickers.
    void choose(int kind = 0, int month = 1, int year = 2009) {
        // The month picker's entries start at index 0, hence month - 1. Setting a picker to the
        // value it already has emits no change signal, so a test that wants the list filled again
        // must choose another period in between.
        child<QComboBox>(w, "cmbSPT")->setCurrentIndex(kind);
        child<QComboBox>(w, "cmbMsPajak")->setCurrentIndex(month - 1);
        child<QDateEdit>(w, "DtThPajak")->setDate(QDate(year, 1, 1));
    }
    QTreeWidget* list() { return child<QTreeWidget>(w, "lvData"); }
    // The five columns in order: caption, month, year, correction and form.
    QStringList row(int r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c) cells << list()->topLevelItem(r)->text(c);
        return cells;
    }
    void tick(int r) {
        QTreeWidgetItem* item = list()->topLevelItem(r);
        // Emits the list's signal directly instead of clicking with the mouse. A second call on
        // the same row takes the tick off again.
        emit list()->itemClicked(item, 0);
    }
    QString box(const char* name) { return child<QLineEdit>(w, name)->text(); }
    void press(const char* name) { child<QPushButton>(w, name)->click(); }

    // The due tax of a stored correction, in its return's totals.
    void setDue(double b185, double b215 = 0, int corr = 0, int month = 1) {
        // The return is loaded by its key, changed and stored through its own class, so the screen
        // later reads it as a regular return. A failed ASSERT in here ends only this helper, not
        // the test calling it.
        CF113201 ret;
        ASSERT_TRUE(ret.pGetF113201(kNpwp, month, 2009, corr));
        mv::Recordset rs = ret.rs2126Form();
        rs.setValue(QStringLiteral("JmlB185"), b185);
        rs.setValue(QStringLiteral("JmlB215"), b215);
        // The same amount goes into B15 as into JmlB185, so that line and total agree.
        rs.setValue(QStringLiteral("B15"), b185);
        ASSERT_TRUE(ret.pUpdate());
    }
    void pay(double amount) {
        // Adds a payment for January 2009 to those already stored; a test that needs one exact sum
        // has to empty datSSP first.
        cn.execute(
            QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, "
                           "NTPP, JmlByr) VALUES (0, 21, ?, '012009', '0111', '100', ?, "
                           "'1234567890123456', ?)"),
            {kNpwp, QDate(2009, 2, 5), amount});
    }
    // The proposed file name without its extension: taxpayer, month and year, correction, form.
    // Correction 0 gives 0120090F113201 after the taxpayer number.
    QString name(int corr = 0) const {
        return kNpwp + QStringLiteral("012009") + QString::number(corr) + QStringLiteral("F113201");
    }

    // The article's return kind and the period chosen by keyboard from the
    // kind picker.
    void chooseArticle(int article, int month = 3, int year = 2009) {
        auto* kinds = child<QComboBox>(w, "cmbSPT");
        // The position is found by caption, so it does not depend on which other kinds the picker
        // holds.
        const int at = kinds->findText(QString(CodeSets::familyOfArticle(article)->captions.picker));
        ASSERT_GE(at, 0) << article;
        // The arrow keys reach the picker only when it has the focus. They move it one entry at a
        // time, so it passes through the kinds in between, as it does for a user.
        kinds->setFocus();
        while (kinds->currentIndex() < at) QTest::keyClick(kinds, Qt::Key_Down);
        while (kinds->currentIndex() > at) QTest::keyClick(kinds, Qt::Key_Up);
        child<QComboBox>(w, "cmbMsPajak")->setCurrentIndex(month - 1);
        child<QDateEdit>(w, "DtThPajak")->setDate(QDate(year, 1, 1));
    }
    // Writes the ticked return's file by keyboard: the report command, the
    // name the dialog proposes, Yes.
    QString report() {
        // The command is run twice. The first run is cancelled just to learn the proposed name. If
        // the number of requests has not grown, the screen refused before asking for a file, and
        // an empty path tells the caller so.
        const int asked = dialogs->requests().size();
        dialogs->answer(std::nullopt);  // cancelled: the proposed name, read below
        child<QPushButton>(w, "cmdEkspor")->setFocus();
        QTest::keyClick(child<QPushButton>(w, "cmdEkspor"), Qt::Key_Space);
        if (dialogs->requests().size() == asked) return {};
        const QString path = out.path() + u'/' + dialogs->requests().last().fileName + QStringLiteral(".csv");
        // Drops the messages of the first run, so that a test reads only the question and the
        // result of the second.
        messages->clear();
        dialogs->answer(path, kCsv);
        // Answers the question whether to report. The path is returned without a look at the file,
        // so the caller must read it to know that it was written.
        messages->answer(mv::Answer::Yes);
        QTest::keyClick(child<QPushButton>(w, "cmdEkspor"), Qt::Key_Space);
        return path;
    }

    std::shared_ptr<mv::ScriptedFileDialogs> dialogs;
    QTemporaryDir out;
    frmLaporData* w = nullptr;
};

// Corrections 0, 1 and 2 are stored, and the newest must stand first: row 0 shows 2, row 2 shows
// 0.
TEST_F(LaporData, ListsEveryCorrectionLatestFirst) {
    storeCorrections(1, 2009, 2);
    ASSERT_TRUE(open());
    choose();
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(row(r),
                  (QStringList{QStringLiteral("SPT REd Evuv Pasal 21/26"), QStringLiteral("1"),
                               QStringLiteral("2009"), QString::number(2 - r), QStringLiteral("F113201")}));

    // Nothing stored in February: an empty list, and the command says so.
    choose(0, 2);
    // The empty list must come from the change of month, as the three January returns are still
    // stored.
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    press("cmdEkspor");
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Tidak Ada Data SPT REd Evuv Yang Dapat Dilaporkan Ke KPP")});
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
}

// The two refusals differ: with a row listed but not ticked the user is told to choose one, with
// an empty list that there is nothing to report.
TEST_F(LaporData, PPh22OfANonCollectorShowsNoAmounts) {
    shell().gJenisWP = QStringLiteral("Bukan Pemungut");
    // Put into the table directly with a content of just "R". The row is listed all the same, and
    // this test does not tick it.
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, 'F113202', '01', 1, 2009, 0, '-', '112', 'R', '', '', '-')"),
        {kNpwp});
    ASSERT_TRUE(open());
    // The picker as it stands once PPh 22 is built.
    const CodeSets::Family* pph22 = CodeSets::familyOfArticle(CodeSets::Article::PPh22);
    auto* kinds = child<QComboBox>(w, "cmbSPT");
    // The entry carries the article number as its data, next to the caption. Being added last, it
    // has the index count() - 1.
    kinds->addItem(QString(pph22->captions.picker), pph22->article);
    const int pph22Kind = kinds->count() - 1;
    choose(pph22Kind);
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(row(0)[0], QStringLiteral("Data SSP REd Evuv Pasal 22"));
    EXPECT_FALSE(child<QLineEdit>(w, "txtSPT")->isVisible());
    press("cmdEkspor");
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Pilih Data SSP PPh Pasal 22 Zuvu Yang Akan Dilaporkan Ke KPP")});
    choose(pph22Kind, 2);
    messages->clear();
    press("cmdEkspor");
    EXPECT_EQ(
        messages->texts(),
        QStringList{QStringLiteral("Tidak Ada Data SSP REd Evuv Pasal 22 Yang Dapat Dilaporkan Ke KPP")});
}

// The total is due tax less payments, in whole Rupiah rounded down, with negative amounts in
// brackets. A return can be reported when that total is not above zero.
TEST_F(LaporData, AmountsOfATick) {
    storeCorrections(1, 2009, 1);
    struct Case {
        const char* name;
        double due;
        double paid;
        QString total;
        bool reportable;
    };
    // Rounding down works differently on the two sides of zero: 1,000.40 - 1,000 = 0.40 becomes 0,
    // while 1,000 - 1,000.40 = -0.40 becomes -1, shown as (1).
    const Case cases[] = {
        {"paid in full", 1000, 1000, QStringLiteral("0"), true},
        {"paid 1,500 above", 1000, 2500, QStringLiteral("(1.500)"), true},
        {"a fraction due stays under one Rupiah", 1000.40, 1000, QStringLiteral("0"), true},
        {"a fraction paid above rounds down", 1000, 1000.40, QStringLiteral("(1)"), true},
        {"underpaid by 1", 1001, 1000, QStringLiteral("1"), false},
    };
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Payments add up, so those of the previous case are removed first.
        cn.execute(QStringLiteral("DELETE FROM datSSP"));
        // Written to correction 1, which is row 0 of the list because the latest stands first.
        setDue(c.due, 0, 1);
        pay(c.paid);
        // Going to February and back makes the pickers change, so the list is filled again with no
        // row ticked. Without it, tick(0) would take off the tick of the previous case.
        choose(0, 2);
        choose();
        messages->clear();
        tick(0);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(box("txtTotal"), c.total);
        EXPECT_EQ(w->bolDapatLapor(), c.reportable);
        // Due tax is above zero in all five cases, so the return counts as not nil whether or not
        // it is paid.
        EXPECT_EQ(w->btTidakNihil(), 1);
        EXPECT_DOUBLE_EQ(w->dJmlNKLB(), c.due);
    }
    // These are the amounts of the last case, 1,001 due and 1,000 paid; the command's refusal
    // below rests on it being underpaid by 1.
    EXPECT_EQ(box("txtSPT"), QStringLiteral("1.001"));
    EXPECT_EQ(box("txtSSP"), QStringLiteral("1.000"));
    EXPECT_EQ(box("txtPBK"), QStringLiteral("0"));
    press("cmdEkspor");
    EXPECT_EQ(
        messages->texts(),
        QStringList{QStringLiteral("* (Jumlah PPh Terutang) Masih Lebih Besar Dari (Jumlah SSP + Jumlah PBK) "
                                   "Yang Dibayarkan\r\n* Status Pelaporan Data : SPT Kurang Bayar\r\n\r\n"
                                   "Proses Pelaporan Data SPT Tidak Dapat Dilakukan")});

    // Untick: the boxes empty, the flags kept.
    tick(0);
    EXPECT_EQ(box("txtTotal"), QString());
    EXPECT_FALSE(w->bolDapatLapor());
    EXPECT_EQ(w->btTidakNihil(), 1);
    messages->clear();
    press("cmdEkspor");
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Pilih Data SPT REd Evuv Yang Akan Dilaporkan Ke KPP")});

    // A paid row, then a row that cannot be computed: nothing reportable.
    tick(1);
    // Needed as the starting point: only after a reportable row does the false further down show
    // that a failed tick clears the flag.
    ASSERT_TRUE(w->bolDapatLapor());
    // The return as the set-up first stores it, before any total.
    const QString where = QStringLiteral(" WHERE KD_FORM = 'F113201' AND KD_PEMBETULAN_KE = 1");
    const QStringList items =
        cn.scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK") + where).toString().split(u';');
    // The stored text is cut to its first eight items, so the row is still listed but its amounts
    // cannot be worked out.
    cn.execute(QStringLiteral("UPDATE DS_FORM_INDUK SET DAT_FORM = ?") + where, {items.mid(0, 8).join(u';')});
    messages->clear();
    tick(0);
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_FALSE(w->bolDapatLapor());
    // The amounts of the row ticked before must not stay in the box beside a row that failed.
    EXPECT_EQ(box("txtTotal"), QString());

    // A listed correction that is not stored: one message.
    cn.execute(
        QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113201' AND KD_PEMBETULAN_KE = 0"));
    // The row was deleted behind the screen's back and the list not filled again, so it still
    // offers a correction that no longer exists.
    messages->clear();
    tick(1);
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_FALSE(w->bolDapatLapor());
}

// First come the answers that must stop the command without a file, then a real run, an existing
// file and a cancelled one. The later steps need the file the real run leaves.
TEST_F(LaporData, ReportCommandChecksTheNameThenWritesTheFile) {
    storeCorrections(1, 2009);
    ASSERT_TRUE(open());
    choose();
    tick(0);  // a nil return: status 0
    ASSERT_TRUE(w->bolDapatLapor());
    // The set-up stores no due tax and no payment is added, so the return is nil; the file's
    // status 0 further down follows from this.
    ASSERT_EQ(w->btNihil(), 1);
    const QString csv = out.filePath(name() + QStringLiteral(".csv"));

    // A path without a value is a cancelled dialog, an empty string a dialog confirmed without a
    // name. Only the second earns a message.
    struct Case {
        const char* name;
        std::optional<QString> path;
        QString filter;
        QStringList texts;
    };
    // The name must match the proposed one exactly, upper and lower case included, with the
    // extension of the chosen filter. Only the last case has such a name, and so it alone gets as
    // far as the question.
    const Case refused[] = {
        {"cancelled", std::nullopt, {}, {}},
        {"empty", QString(), {}, {QStringLiteral("Nama File Masih Kosong")}},
        {"another name",
         out.filePath(QStringLiteral("laporan.csv")),
         {},
         {QStringLiteral("Nama File Pelaporan Data Tidak Valid")}},
        {"another case",
         out.filePath(name().toLower() + QStringLiteral(".csv")),
         {},
         {QStringLiteral("Nama File Pelaporan Data Tidak Valid")}},
        {"no extension", out.filePath(name()), {}, {QStringLiteral("Nama File Pelaporan Data Tidak Valid")}},
        {"extension of the other filter",
         csv,
         kTxt,
         {QStringLiteral("Nama File Pelaporan Data Tidak Valid")}},
        {"No to the question", csv, {}, {QStringLiteral("Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?")}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        messages->clear();
        if (c.path && !c.filter.isEmpty())
            dialogs->answer(*c.path, c.filter);
        else
            dialogs->answer(c.path);
        // Queued for all cases, though only the last one asks anything.
        messages->answer(mv::Answer::No);
        press("cmdEkspor");
        EXPECT_EQ(messages->texts(), c.texts);
        // Checked after every refusal, so the file found later can only come from the confirmed
        // run.
        EXPECT_FALSE(QFile::exists(csv));
    }
    const mv::FileDialogRequest& r = dialogs->requests().last();
    EXPECT_EQ(r.title, QStringLiteral("Tentukan Lokasi Dan Nama File Data SPT Yang Akan Dilaporkan Ke KPP"));
    EXPECT_EQ(r.fileName, name());
    EXPECT_EQ(r.selectedFilter, kCsv);
    EXPECT_EQ(r.kind, mv::FileDialogRequest::Save);
    // The dialog must not ask about overwriting, because the command does so itself; otherwise the
    // user would be asked twice.
    EXPECT_FALSE(r.confirmOverwrite);

    // Yes: the writer's success, and the file holds status 0.
    messages->clear();
    dialogs->answer(csv);
    messages->answer(mv::Answer::Yes);
    // The plain pointer lets the test read the runs and set a cancellation after the service has
    // been handed over. It may be used only until setProgress(nullptr) at the end.
    mv::ScriptedProgress* progress = nullptr;
    {
        auto p = std::make_shared<mv::ScriptedProgress>();
        progress = p.get();
        mv::setProgress(p);
    }
    press("cmdEkspor");
    // Two messages in this order: the question, then the success naming the file.
    ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(u'|').toStdString();
    EXPECT_TRUE(messages->texts()[1].endsWith(QStringLiteral("Berhasil Diekspor Ke File : [") + csv + u']'));
    EXPECT_EQ(progress->runs.size(), 1);
    const ReportingFile::Contents contents = ReportingFile::read(csv);
    ASSERT_TRUE(contents.ok()) << contents.error.toStdString();
    // The line opens with tax code, document kind and form; the two zeros after them are the
    // status of a nil return and its amount.
    EXPECT_TRUE(contents.plain.startsWith("111;01;F113201;0;0;"));

    // An existing file: asked once about it, and No leaves it.
    const QByteArray before = contents.plain;
    // This time the same path already exists, so the question about overwriting takes the place of
    // the one about reporting.
    messages->clear();
    dialogs->answer(csv);
    messages->answer(mv::Answer::No);
    press("cmdEkspor");
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("File [") + csv +
                          QStringLiteral("] Telah Ada, \r\nApakah File Tersebut Akan Di OverWrite?")});
    // Compared by content, since the file would also exist if it had been written anew.
    EXPECT_EQ(ReportingFile::read(csv).plain, before);

    // Cancelling the progress writes nothing and claims nothing.
    const QString txt = out.filePath(name() + QStringLiteral(".txt"));
    messages->clear();
    // The .txt name passes the check here because it comes with the text filter. It is also a new
    // file, so no question about overwriting gets in between.
    dialogs->answer(txt, kTxt);
    messages->answer(mv::Answer::Yes);
    // Cancelled at the very first step, after the user has said Yes. Only that question may then
    // have been shown.
    progress->cancelAt(0);
    press("cmdEkspor");
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?")});
    EXPECT_FALSE(QFile::exists(txt));
    mv::setProgress(nullptr);
}

// Nothing may cut the correction to one digit: 15 for the taxpayer, 6 for the period, 2 for the
// correction and 7 for the form make 30 characters.
TEST_F(LaporData, CorrectionTenGivesALongerName) {
    storeCorrections(1, 2009, 10);
    ASSERT_TRUE(open());
    choose();
    tick(0);
    // Cancelling is enough, as the request already holds the proposed name.
    dialogs->answer(std::nullopt);
    press("cmdEkspor");
    ASSERT_EQ(dialogs->requests().size(), 1);
    EXPECT_EQ(dialogs->requests()[0].fileName, name(10));
    // 34 is the length with ".csv", and the proposed name comes without those four characters.
    EXPECT_EQ(dialogs->requests()[0].fileName.size(), 34 - 4);
}

TEST_F(LaporData, KeysTabOrderAndActivation) {
    storeCorrections(1, 2009, 1);
    ASSERT_TRUE(open());
    QStringList order;
    QWidget* first = child<QWidget>(w, "cmbSPT");
    QWidget* at = first;
    // Follows the focus chain for the seven controls a user can reach with Tab, skipping widgets
    // that do not take the focus that way. Stopping at the first control keeps the inner loop from
    // running round the chain forever.
    for (int i = 0; i < 7; ++i) {
        order << at->objectName();
        at = at->nextInFocusChain();
        // The year box's own line edit belongs to the box.
        while (at != first && ((at->focusPolicy() & Qt::TabFocus) != Qt::TabFocus ||
                               at->objectName().startsWith(QStringLiteral("qt_"))))
            at = at->nextInFocusChain();
    }
    EXPECT_EQ(order, (QStringList{"cmbSPT", "cmbMsPajak", "DtThPajak", "cmdEkspor", "lvData", "cmdHelp",
                                  "cmdTutup"}));

    // Enter on the year takes it and moves on to the command.
    choose();
    auto* year = child<QDateEdit>(w, "DtThPajak");
    year->setFocus();
    QTest::keyClick(year, Qt::Key_Return);
    // Enter must do both: move on to the command and leave the list filled for the year, with
    // corrections 1 and 0.
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, "cmdEkspor"));
    EXPECT_EQ(list()->topLevelItemCount(), 2);

    // Space on a row ticks it and unticks the others.
    tick(1);
    // Changes the current row without clicking it, so row 1 is still ticked when Space is pressed
    // on row 0.
    list()->setCurrentItem(list()->topLevelItem(0));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(list()->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(list()->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(w->bolDapatLapor());

    // Another child window, then this one again: back to today and the first
    // kind, and the last tick's flags kept.
    choose(0, 1, 2009);
    tick(0);
    // Makes sure the flag is set before the windows change; otherwise its value afterwards would
    // show nothing.
    ASSERT_EQ(w->btNihil(), 1);
    auto other = std::make_unique<QWidget>();
    // Ownership passes to the menu's window through release(); the QPointer only watches the
    // widget.
    QPointer<QWidget> otherWindow = menu->openChild(other.release(), false);
    // A child window is activated through the QMdiSubWindow around it, which is its parent widget.
    // Leaving the screen and coming back is what triggers its reset.
    menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(otherWindow->parentWidget()));
    menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    EXPECT_EQ(child<QComboBox>(w, "cmbSPT")->currentIndex(), 0);
    // June 2009 is today for this fixture, not the January chosen above. Nothing is stored for
    // that month, so the list is empty.
    EXPECT_EQ(child<QComboBox>(w, "cmbMsPajak")->currentText(), QStringLiteral("06"));
    EXPECT_EQ(child<QDateEdit>(w, "DtThPajak")->date().year(), 2009);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_EQ(w->btNihil(), 1);
    EXPECT_DOUBLE_EQ(w->dJmlNKLB(), 0);

    // Each caption leads to its box; Help and F1 open the screen's page.
    for (const auto& [caption, box] :
         {std::pair{"&Jenis SPT REd Evuv :", "cmbSPT"}, std::pair{"&Zuvu Pajak :", "cmbMsPajak"},
          std::pair{"Tahun &Pajak :", "DtThPajak"}}) {
        QLabel* found = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QLatin1StringView(caption)) found = l;
        // The buddy is read next, so a caption that was not found has to end the test here.
        ASSERT_TRUE(found) << caption;
        // Without a buddy the underlined letter of a caption would not move the focus to its box.
        EXPECT_EQ(found->buddy(), child<QWidget>(w, box)) << caption;
    }
    auto help = std::make_shared<mv::RecordingHelp>();
    // The earlier service is put back before the checks, as a failing ASSERT would leave the test
    // at once.
    auto previous = mv::setHelpService(help);
    press("cmdHelp");
    QTest::keyClick(child<QComboBox>(w, "cmbSPT"), Qt::Key_F1);
    mv::setHelpService(previous);
    ASSERT_EQ(help->calls.size(), 2);
    // The first call is from the Help button, the second from F1 on the kind picker; both must
    // open the same page.
    EXPECT_EQ(help->calls[0].context, 10203);
    EXPECT_EQ(help->calls[1].context, 10203);
}

// PPh 4(2) chosen: its returns set up through the set-up, then their cells
// as the slips' carries leave them, totalled and stored by their class.
class LaporData4_2 : public LaporData {
  protected:
    LaporData4_2() {
        // The right is added to the session after log-in and before the screen is opened.
        shell().gHakMenu.set(QStringLiteral("mnuPPh4"), true);
        mv::setProgress(std::make_shared<mv::ScriptedProgress>());
    }
    ~LaporData4_2() override { mv::setProgress(nullptr); }

    // A return set up as the user does it, then its cells as the slips'
    // carries leave them, totalled and stored by its class.
    template <class Return>
    void storeReturn(int month, int year, const QVariantMap& cells) {
        // The return must exist before it can be loaded, so the set-up runs first, for a new
        // return of article 4 with correction 0.
        ASSERT_EQ(SetingSPT::SetupSPT(choice("New", month, year, "0", 4)), SetingSPT::Outcome::Done)
            << messages->texts().join(u'|').toStdString();
        Return ret;
        ASSERT_TRUE(ret.pGetF113204(kNpwp, QStringLiteral("F113204"), QStringLiteral("01"), month, year, 0,
                                    QStringLiteral("-"), QStringLiteral("113")));
        // Order matters: cells first, then the totals worked out from them, then the store.
        // Storing before pHitPjk3204 would keep the totals from before these cells.
        for (auto it = cells.begin(); it != cells.end(); ++it) ret.rs4_2Form().setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pHitPjk3204(1));
        ASSERT_TRUE(ret.pUpdate());
        // Messages of the set-up are dropped, so a test sees only what the screen says.
        messages->clear();
    }
    void pay(const QString& period, const char* kind, double amount) {
        // Takes the period and the payment kind as well, and stores under article 4. The NTPP is
        // built from the amount, so the payments of 19,000,000 and 675,000 get different ones.
        cn.execute(
            QStringLiteral("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, "
                           "JmlByr) VALUES (?, ?, 4, '0118', ?, ?, '2009-04-05', ?)"),
            {kNpwp, period, QLatin1String(kind), QStringLiteral("N%1").arg(amount), amount});
    }

    // The first row ticked by keyboard: focus on the list, space.
    void tickFirst() {
        list()->setFocus();
        list()->setCurrentItem(list()->topLevelItem(0));
        emit list()->itemClicked(list()->topLevelItem(0), 0);
    }
    // The 2009 return of 03/2009 of the reporting fixture: due tax
    // 20,935,000 - 1,200,000 - 60,000 = 19,675,000.
    static QVariantMap cells2009() {
        // Matched with `values` by position, so both arrays must keep the same length and order.
        // The cells come in threes of base, rate in per cent and tax: 1,000,000 at 20 gives
        // 200,000.
        const char* names[] = {"B1a31_2", "B1a41_2", "B1a51_2", "B1a32_2", "B1a42_2", "B1a52_2", "B1b3_2",
                               "B1b4_2",  "B1b5_2",  "B1C3_2",  "B1C4_2",  "B1C5_2",  "B2a3",    "B2a4",
                               "B2a5",    "B2b3",    "B2b4",    "B2b5",    "B33",     "B34",     "B35",
                               "B43",     "B44",     "B45",     "B53",     "B54",     "B55",     "B6a3",
                               "B6a4",    "B6a5",    "B6b3",    "B6b4",    "B6b5",    "B7A3",    "B7A4",
                               "B7A5",    "B7B3",    "B7B4",    "B7B5",    "B7C3",    "B7C4",    "B7C5",
                               "B8B31",   "B8B41",   "B8B51",   "B8B32",   "B8B42",   "B8B52"};
        const double values[] = {
            1000000,    20,  200000,   500000,    20,  100000, 50000,    20, 10000,   300000,  15, 45000,
            2000000000, 0.5, 10000000, 500000000, 0.1, 500000, 10000000, 20, 2000000, 5000000, 25, 1250000,
            48000000,   10,  4800000,  2000000,   10,  200000, 12000000, 10, 1200000, 5000000, 4,  200000,
            10000000,   2,   200000,   2000000,   4,   80000,  1000000,  4,  40000,   3000000, 2,  60000};
        QVariantMap out;
        // The tax cells add up to 20,885,000; B9A5 below brings that to 20,935,000. The two
        // amounts taken off again are those in B6b5 and B8B52.
        for (size_t i = 0; i < std::size(names); ++i) out.insert(QLatin1String(names[i]), values[i]);
        // Set apart from the arrays because this cell is text. The rest of its line is 5 per cent
        // of 1,000,000, which is 50,000.
        out.insert(QStringLiteral("B9A2"), QStringLiteral("SEWA ALAT"));
        out.insert(QStringLiteral("B9A3"), 1000000);
        out.insert(QStringLiteral("B9A4"), 5);
        out.insert(QStringLiteral("B9A5"), 50000);
        // The sum of the three bases B7A3, B7B3 and B7C3: 5,000,000 + 10,000,000 + 2,000,000.
        out.insert(QStringLiteral("B73"), 17000000);
        out.insert(QStringLiteral("B8a3"), 1000000);
        return out;
    }
    // The older return of 10/2008: due tax 20,875,000 - 1,200,000 - 60,000.
    static QVariantMap cellsOlder() {
        // Bases and taxes only, with no rates. The taxes, from B1a51 to B8b5, add up to
        // 20,875,000; less 1,200,000 and 60,000 that leaves the 19,615,000 the screen has to show.
        return {{QStringLiteral("B1a31"), 1300000},   {QStringLiteral("B1a32"), 500000},
                {QStringLiteral("B2a3"), 2000000000}, {QStringLiteral("B2b3"), 500000000},
                {QStringLiteral("B33"), 10000000},    {QStringLiteral("B43"), 5000000},
                {QStringLiteral("B53"), 48000000},    {QStringLiteral("B6a3"), 2000000},
                {QStringLiteral("B6b3"), 12000000},   {QStringLiteral("B73"), 17000000},
                {QStringLiteral("B8a3"), 1000000},    {QStringLiteral("B8b3"), 3000000},
                {QStringLiteral("B1a51"), 245000},    {QStringLiteral("B1a52"), 100000},
                {QStringLiteral("B2a5"), 10000000},   {QStringLiteral("B2b5"), 500000},
                {QStringLiteral("B35"), 2000000},     {QStringLiteral("B45"), 1250000},
                {QStringLiteral("B55"), 4800000},     {QStringLiteral("B6a5"), 200000},
                {QStringLiteral("B6b5"), 1200000},    {QStringLiteral("B75"), 480000},
                {QStringLiteral("B8a5"), 40000},      {QStringLiteral("B8b5"), 60000}};
    }
};

// The two payments have different kinds and together equal the due tax, so the return is fully
// paid only if both are counted.
TEST_F(LaporData4_2, The2009ReturnWeighsThePaymentsTheFileCarries) {
    storeReturn<CF113204_2009>(3, 2009, cells2009());
    pay(QStringLiteral("032009"), "409", 19000000);
    pay(QStringLiteral("032009"), "390", 675000);
    ASSERT_TRUE(open());
    chooseArticle(4, 3, 2009);
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(0), QString(CodeSets::familyOfArticle(4)->captions.row));
    EXPECT_EQ(list()->topLevelItem(0)->text(4), QStringLiteral("F113204"));
    tickFirst();
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(box("txtSPT"), QStringLiteral("19.675.000"));
    EXPECT_EQ(box("txtSSP"), QStringLiteral("19.675.000"));
    EXPECT_EQ(box("txtTotal"), QStringLiteral("0"));
    ASSERT_TRUE(w->bolDapatLapor());
    // Presses the command for real; what follows checks the file by reading it back, not just the
    // success message.
    const QString path = report();
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(u'|').toStdString();
    const ReportingFile::Contents contents = ReportingFile::read(path);
    ASSERT_TRUE(contents.ok()) << contents.error.toStdString();
    // After the form come status 1, as tax is due, the due amount without separators and the
    // taxpayer.
    EXPECT_TRUE(contents.plain.startsWith("113;01;F113204;1;19675000;012345674123000;"))
        << contents.plain.left(80).toStdString();
    // The 2009 line: 63 items.
    EXPECT_EQ(contents.plain.left(contents.plain.indexOf('\r')).count(';'), 63);

    // Without the 390 payment the return is underpaid by it.
    cn.execute(QStringLiteral("DELETE FROM datSSP WHERE KdJnsStr = '390'"));
    // February and back again, so that the list is filled anew and the next tick counts the
    // payments as they now stand.
    chooseArticle(4, 2, 2009);
    chooseArticle(4, 3, 2009);
    tickFirst();
    // 19,675,000 due less the remaining 19,000,000.
    EXPECT_EQ(box("txtTotal"), QStringLiteral("675.000"));
    EXPECT_FALSE(w->bolDapatLapor());
}

// Paying too much does not stand in the way of reporting: 19,615,000 less 19,616,500 is -1,500,
// shown in brackets, and the file is still written.
TEST_F(LaporData4_2, TheOlderReturnPaidAboveItsDueTax) {
    // October 2008 takes the older return class with its own cell names; the 2009 cells would not
    // fit it.
    storeReturn<CF113204>(10, 2008, cellsOlder());
    pay(QStringLiteral("102008"), "409", 19616500);
    ASSERT_TRUE(open());
    chooseArticle(4, 10, 2008);
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    tickFirst();
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(box("txtSPT"), QStringLiteral("19.615.000"));
    EXPECT_EQ(box("txtTotal"), QStringLiteral("(1.500)"));
    ASSERT_TRUE(w->bolDapatLapor());
    const QString path = report();
    ASSERT_FALSE(path.isEmpty());
    const ReportingFile::Contents contents = ReportingFile::read(path);
    ASSERT_TRUE(contents.ok()) << contents.error.toStdString();
    // The older layout's line: the stored text whole, n + 6 items.
    const QByteArray line = contents.plain.left(contents.plain.indexOf('\r'));
    EXPECT_TRUE(line.startsWith("113;01;F113204;")) << line.left(60).toStdString();
    // 62 separators, against 63 in the line of the 2009 return, so a mix-up of the two layouts is
    // noticed.
    EXPECT_EQ(line.count(';'), 56 + 6);
}

// PPh 22 chosen by keyboard: the return set up through the set-up, its
// line 1 as the slips leave it and its payment; the "22" file is written for
// a collector and for a taxpayer who is none.
class LaporData22 : public LaporData {
  protected:
    // Without this right the set-up and the screen would be tried as a user who has no PPh 22.
    LaporData22() {
        shell().gHakMenu.set(QStringLiteral("mnuPPh22"), true);
        mv::setProgress(std::make_shared<mv::ScriptedProgress>());
    }
    ~LaporData22() override { mv::setProgress(nullptr); }

    void storeReturn(const QString& kind) {
        // The taxpayer's kind is held both in the session and in the PROFILE table. Both are set,
        // and before the set-up runs, so that they cannot disagree.
        shell().gJenisWP = kind;
        cn.execute(QStringLiteral("UPDATE PROFILE SET JENIS_WP = ?"), {kind});
        ASSERT_EQ(SetingSPT::SetupSPT(choice("New", 3, 2009, "0", 22)), SetingSPT::Outcome::Done)
            << messages->texts().join(u'|').toStdString();
        CF113202 ret;
        ASSERT_TRUE(ret.pGetF113202(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
        // One line that agrees with itself: 1.5 per cent of 3,000,000 is 45,000, and the payment
        // stored below is the same amount, so the return is paid in full.
        ret.rs22Form().setValue(QStringLiteral("B13"), 3000000);
        ret.rs22Form().setValue(QStringLiteral("B14"), 1.5);
        ret.rs22Form().setValue(QStringLiteral("B15"), 45000);
        // Works out the totals from the cells just set, so it has to come after them and before
        // pUpdate().
        ASSERT_TRUE(ret.pHitPjk3202(1));
        ASSERT_TRUE(ret.pUpdate());
        cn.execute(
            QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, "
                           "NTPP, JmlByr) VALUES (0, 22, ?, '032009', '0112', '100', ?, "
                           "'1234567890123456', 45000)"),
            {kNpwp, QDate(2009, 4, 5)});
        messages->clear();
    }
};

// Due tax and payment are both 45,000, so nothing is left to pay and the command goes through to
// the file.
TEST_F(LaporData22, TheCollectorsReturnIsListedWeighedAndReported) {
    storeReturn(QStringLiteral("Pemungut"));
    ASSERT_TRUE(open());
    chooseArticle(22);
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(4), QStringLiteral("F113202"));
    list()->setFocus();
    tick(0);
    EXPECT_EQ(box("txtSPT"), QStringLiteral("45.000"));
    EXPECT_EQ(box("txtSSP"), QStringLiteral("45.000"));
    ASSERT_TRUE(w->bolDapatLapor());
    const QString path = report();
    ASSERT_FALSE(path.isEmpty());
    const ReportingFile::Contents contents = ReportingFile::read(path);
    ASSERT_TRUE(contents.ok()) << contents.error.toStdString();
    EXPECT_TRUE(contents.plain.startsWith("112;01;F113202;")) << contents.plain.left(80).toStdString();
}

// Same return and payment as for the collector, but listed under the caption for SSP data. The
// test asks only that a readable file results, not what amounts are shown.
TEST_F(LaporData22, ANonCollectorsReturnIsReported) {
    storeReturn(QStringLiteral("Bukan Pemungut"));
    ASSERT_TRUE(open());
    chooseArticle(22);
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(row(0)[0], QStringLiteral("Data SSP REd Evuv Pasal 22"));
    list()->setFocus();
    tick(0);
    const QString path = report();
    ASSERT_FALSE(path.isEmpty()) << messages->texts().join(u'|').toStdString();
    const ReportingFile::Contents contents = ReportingFile::read(path);
    ASSERT_TRUE(contents.ok()) << contents.error.toStdString();
}

// PPh 15 chosen by keyboard: the return set up through the set-up, its due
// tax as the slips leave it, and its payments; the "15" file is written.
class LaporData15 : public LaporData {
  protected:
    // Set up like the other articles' fixtures: the right first, then a scripted progress that the
    // destructor takes out again.
    LaporData15() {
        shell().gHakMenu.set(QStringLiteral("mnuPPh15"), true);
        mv::setProgress(std::make_shared<mv::ScriptedProgress>());
    }
    ~LaporData15() override { mv::setProgress(nullptr); }

    void storeReturn() {
        ASSERT_EQ(SetingSPT::SetupSPT(choice("New", 3, 2009, "0", 15)), SetingSPT::Outcome::Done)
            << messages->texts().join(u'|').toStdString();
        CF113205 ret;
        ASSERT_TRUE(ret.pGetF113205(kNpwp, 3, 2009, 0));
        // 1.2 per cent of 2,000,000 is 24,000. No totalling method is called here, so the total
        // JmlB5 is set by hand to the same amount as the line.
        ret.rs15Form().setValue(QStringLiteral("B13"), 2000000);
        ret.rs15Form().setValue(QStringLiteral("B14"), 1.2);
        ret.rs15Form().setValue(QStringLiteral("B15"), 24000);
        ret.rs15Form().setValue(QStringLiteral("JmlB5"), 24000);
        ASSERT_TRUE(ret.pUpdate());
        // Two payments of different kinds, 20,000 and 4,000, which only together cover the 24,000
        // due. Each has an NTPP of its own.
        for (const auto& [kjs, amount, ntpp] :
             {std::tuple{"410", 20000, "1234567890123456"}, std::tuple{"390", 4000, "1234567890123457"}})
            cn.execute(QStringLiteral(
                           "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, "
                           "NTPP, JmlByr) VALUES (0, 15, ?, '032009', '0118', ?, ?, ?, ?)"),
                       {kNpwp, QLatin1String(kjs), QDate(2009, 4, 5), QLatin1String(ntpp), amount});
        messages->clear();
    }
};

// Follows one return from the list through its amounts to the file. Leaving out either payment
// would show an underpaid return and stop before the file.
TEST_F(LaporData15, TheReturnIsListedWeighedAndReported) {
    storeReturn();
    ASSERT_TRUE(open());
    chooseArticle(15);
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(0), QString(CodeSets::familyOfArticle(15)->captions.row));
    EXPECT_EQ(list()->topLevelItem(0)->text(4), QStringLiteral("F113205"));
    list()->setFocus();
    tick(0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(box("txtSPT"), QStringLiteral("24.000"));
    EXPECT_EQ(box("txtSSP"), QStringLiteral("24.000"));  // KJS 390 counted
    EXPECT_EQ(box("txtTotal"), QStringLiteral("0"));
    ASSERT_TRUE(w->bolDapatLapor());
    const QString path = report();
    ASSERT_FALSE(path.isEmpty());
    // Month 03, year 2009, correction 0 and the form follow the taxpayer number in the name.
    EXPECT_TRUE(path.endsWith(kNpwp + QStringLiteral("0320090F113205.csv"))) << path.toStdString();
    const ReportingFile::Contents contents = ReportingFile::read(path);
    ASSERT_TRUE(contents.ok()) << contents.error.toStdString();
    EXPECT_TRUE(contents.plain.startsWith("118;01;F113205;1;24000;"))
        << contents.plain.left(80).toStdString();
    // The payments must be in the file too, not only the return: this is the beginning of a
    // payment line for March 2009.
    EXPECT_TRUE(contents.plain.contains("118;SSP15;3;2009;")) << contents.plain.toStdString();
}

}  // namespace
