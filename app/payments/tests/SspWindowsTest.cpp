// The slip list and the slip entry dialog, driven as a user would.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "CF113201.h"
#include "PaymentFixture.h"
#include "Shell.h"
#include "frmSSP.h"
#include "frmSSPDetail.h"
#include "mv/AmountBox.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"
#include "mv/test/ScriptedServices.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;
const QString kNtpp = QStringLiteral("1234567890123456");

// Adds to the payment fixture an open return for January 2009, both in the shell and in the
// database. The windows are then built and clicked as they are in the application, with the
// questions they ask answered in advance through messages.
class SspWindows : public PaymentFixture {
  public:
    void SetUp() override {
        PaymentFixture::SetUp();
        // A fixed clock keeps whatever the windows derive from today the same on every run. The
        // slips paid on 5 February lie just before it.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 2, 10), QTime(9, 0))));
        Shell& s = shell();
        // The shell is reached by reference and outlives a single test, so it is emptied first.
        // Otherwise a form or period set by an earlier test would carry over.
        s = Shell{};
        s.gNPWP = npwp();
        s.gNamaWP = QStringLiteral("PT Maju");
        s.gAlamatWP = QStringLiteral("Jl. Satu");
        s.gKdForm = QStringLiteral("F113201");
        s.period(CodeSets::Article::PPh21).month = QStringLiteral("01");
        s.period(CodeSets::Article::PPh21).year = QStringLiteral("2009");
        s.period(CodeSets::Article::PPh21).correction = QStringLiteral("0");
        // This flag makes the return editable. With it off, the slip list offers viewing instead
        // of changing and disables its new and delete buttons.
        s.period(CodeSets::Article::PPh21).active = true;
        CF113201 ret;
        // The header row must exist because storedCount() reads it back. A failed assertion in
        // SetUp keeps googletest from running the test body.
        ASSERT_TRUE(ret.pCreateF113201Hdr(npwp(), QStringLiteral("F113201"), QStringLiteral("01"), 1, 2009, 0,
                                          QStringLiteral("-"), QStringLiteral("111"),
                                          QStringLiteral("PT Maju"), QStringLiteral("Jl. Satu"),
                                          QDate(2009, 2, 1), QDate(2009, 2, 1)));
    }
    // Takes the text of every column, hidden ones included, so the key in column 8 can be compared
    // as well.
    QStringList row(QTreeWidget* list, int r) {
        QStringList out;
        for (int c = 0; c < list->columnCount(); ++c) out << list->topLevelItem(r)->text(c);
        return out;
    }
    // Reads the slip count from the stored return, not from a window. EXPECT is used because an
    // ASSERT cannot stand in a function that returns a value.
    double storedCount() {
        CF113201 ret;
        EXPECT_TRUE(ret.pGetF113201(npwp(), 1, 2009, 0));
        return ret.rs2126Form().value(QStringLiteral("C1")).toDouble();
    }
};

}  // namespace

TEST_F(SspWindows, TheListShowsThePaidSlipsAndTheCaption) {
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5),
            1250000, kNtpp);
    frmSSP w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* list = child<QTreeWidget>(&w, "lstSSP");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The row shows the old code 0111 next to its account code 411121, and the amount with dots
    // between the thousands. The last value is the slip's key, in a column the user does not see.
    EXPECT_EQ(row(list, 0), QStringList({"1", "05/02/2009", "Januari 2009", "0111", "411121", "100",
                                         "1.250.000", kNtpp, "0"}));
    EXPECT_TRUE(list->isColumnHidden(8));
    EXPECT_EQ(child<QLineEdit>(&w, "txtJmlSSP")->text(), QStringLiteral("1.250.000"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Daftar SSP : PT Maju (01.234.567.8-901.000)"));
    EXPECT_EQ(child<QLineEdit>(&w, "txtJmlDbyr")->text(), QStringLiteral("0"));
}

TEST_F(SspWindows, ThePeriodColumnShowsEveryMonthWhole) {
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5),
            1000, kNtpp);
    frmSSP w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* list = child<QTreeWidget>(&w, "lstSSP");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* item = list->topLevelItem(0);
    EXPECT_EQ(item->text(2), QStringLiteral("Januari 2009"));
    // Every month as the list writes it, November and September the widest.
    for (int m = 1; m <= 12; ++m) {
        item->setText(2, mv::vb::displayLocale().monthName(m, QLocale::LongFormat) + QStringLiteral(" 2009"));
        // The width the list itself finds its text needs.
        const int shown = list->columnWidth(2);
        list->resizeColumnToContents(2);
        EXPECT_GE(shown, list->columnWidth(2)) << item->text(2).toStdString();
        // The original width is put back before the next month. Otherwise each name would be
        // measured against the width fitted to the one before it.
        list->setColumnWidth(2, shown);
    }
}

TEST_F(SspWindows, ChangeAndDeleteNeedAChosenStoredSlip) {
    struct Case {
        const char* button;
        bool slips;
        bool select;
        bool removeMeanwhile;
        const char* message;
    } cases[] = {
        {"cmdEdit", false, false, false, "Tidak Ada Data Yang Dapat Diubah!"},
        {"cmdEdit", true, false, false, "Pilih Data Yang Akan Di Ubah!"},
        {"cmdEdit", true, true, true, "Tidak Ada Data Yang Dapat Diubah!"},
        {"cmdDel", false, false, false, "Tidak Ada Data Yang Dapat Dihapus!"},
        {"cmdDel", true, false, false, "Pilih Data Yang Akan Dihapus!"},
        {"cmdDel", true, true, true, "Tidak Ada Data Yang Dapat Dihapus!"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty slip table. The return's header from SetUp stays, so the
        // window can still open.
        db.connection().execute(QStringLiteral("DELETE FROM datSSP"));
        if (c.slips)
            addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"),
                    QDate(2009, 2, 5));
        frmSSP w;
        ASSERT_TRUE(mv::test::showActive(w));
        auto* list = child<QTreeWidget>(&w, "lstSSP");
        if (c.select)
            list->setCurrentItem(list->topLevelItem(0));
        else
            list->clearSelection();
        // The row is deleted behind the open window, which still lists it. The button has to look
        // in the database rather than rely on its list.
        if (c.removeMeanwhile) db.connection().execute(QStringLiteral("DELETE FROM datSSP"));
        messages->clear();
        // Deleting asks a question first, so a Yes is queued before the click.
        messages->answer(mv::Answer::Yes);
        child<QPushButton>(&w, c.button)->click();
        ASSERT_FALSE(messages->shown().isEmpty()) << c.button;
        // Only the last message is compared, since the delete question may come before it.
        EXPECT_EQ(messages->shown().last().text, QString::fromLatin1(c.message)) << c.button;
        EXPECT_EQ(messages->shown().last().title, QStringLiteral("INFORMASI"));
    }
}

TEST_F(SspWindows, NoToTheDeleteQuestionKeepsTheSlipAndYesDeletesIt) {
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5));
    frmSSP w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* list = child<QTreeWidget>(&w, "lstSSP");
    list->setCurrentItem(list->topLevelItem(0));
    messages->answer(mv::Answer::No);
    child<QPushButton>(&w, "cmdDel")->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), 1);
    // The slip is not chosen again: after a No the selection still stands, and the second click
    // acts on the same row.
    messages->answer(mv::Answer::Yes);
    child<QPushButton>(&w, "cmdDel")->click();
    EXPECT_EQ(messages->shown().last().text, QStringLiteral("Data Berhasil Dihapus"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), 0);
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(SspWindows, ClosingCountsOnlyAnEditableReturn) {
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5));
    // The order matters. The read-only pass expects a stored count of 0 and leaves it so, then the
    // editable pass raises it to 1. The other way round, the first close would already have stored
    // the 1 and the read-only pass would fail.
    for (bool editable : {false, true}) {
        shell().period(CodeSets::Article::PPh21).active = editable;
        auto w = std::make_unique<frmSSP>();
        ASSERT_TRUE(mv::test::showActive(*w));
        EXPECT_EQ(child<QPushButton>(w.get(), "cmdEdit")->text(),
                  editable ? QStringLiteral("&Ubah") : QStringLiteral("&Lihat"));
        EXPECT_EQ(child<QPushButton>(w.get(), "cmdNew")->isEnabled(), editable);
        EXPECT_EQ(child<QPushButton>(w.get(), "cmdDel")->isEnabled(), editable);
        // The count is written on closing, so it is read only after this call.
        w->close();
        EXPECT_EQ(storedCount(), editable ? 1 : 0);
    }
}

TEST_F(SspWindows, F5RefreshesThePaidSlipsAndEnterOpensTheChosenOne) {
    frmSSP w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* list = child<QTreeWidget>(&w, "lstSSP");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Added after the window is open, so the list can only learn of it through F5.
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5),
            700, kNtpp);
    QTest::keyClick(&w, Qt::Key_F5);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    QString opened;
    // The handler must be set up before the key press, because the dialog opened by Return is
    // modal and keyClick does not come back until it closes. The handler therefore reads the
    // fields and also closes the dialog.
    mv::test::whenModal([&](QWidget* d) {
        ASSERT_TRUE(d);
        opened = child<QLineEdit>(d, "txtMAP")->text() + u' ' + child<QLabel>(d, "lblUraian")->text();
        child<QPushButton>(d, "cmdClose")->click();
    });
    QTest::keyClick(list, Qt::Key_Return);
    // For a stored slip the label shows the two names side by side. Picking a code for a new slip
    // puts the second name in parentheses instead.
    EXPECT_EQ(opened, QStringLiteral("411121(0111) PPh Pasal 21 Zuvu PPh Pasal 21"));
}

// The names of a lump-sum severance's payment take two lines: both show whole
// in the window's fixed size.
TEST_F(SspWindows, ALongPaymentNameShowsWhole) {
    // Without a chosen slip the dialog opens for a new one, which is how most tests here use it.
    frmSSPDetail d(nullptr, std::nullopt);
    ASSERT_TRUE(mv::test::showActive(d));
    child<QPushButton>(&d, "cmdLovMAP")->click();
    auto* pick = child<QListWidget>(&d, "lstData");
    // The dash before and the space after tie the match to the payment type 401, so the same
    // digits inside an account code do not count.
    const auto found = pick->findItems(QStringLiteral("-401 "), Qt::MatchContains);
    ASSERT_FALSE(found.isEmpty());
    QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualItemRect(found.first()).center());
    auto* names = child<QLabel>(&d, "lblUraian");
    ASSERT_TRUE(names->text().contains(QStringLiteral("Pesangon"))) << names->text().toStdString();
    // First makes sure the text really wraps: the height it needs must exceed one line with a
    // little to spare. With a text of one line the next check would prove nothing.
    EXPECT_GT(names->heightForWidth(names->contentsRect().width()), names->fontMetrics().lineSpacing() + 4);
    // The height needed includes the frame, the contents rectangle does not, so the frame is taken
    // off at top and bottom before the two are compared.
    EXPECT_GE(names->contentsRect().height(),
              names->heightForWidth(names->contentsRect().width()) - 2 * names->frameWidth());
}

// Every payment a return's list of payments due asks for can be entered:
// the code list offers its old code and payment type with the account code.
TEST_F(SspWindows, TheCodeListOffersEveryPaymentTheReturnsAskFor) {
    const struct Case {
        const char* form;
        int article;
        QStringList due;  // account(old code)-payment type
    } cases[] = {
        {"F113201", 21, {"411121(0111)-100", "411127(0117)-100", "411121(0111)-401", "411129(0119)-100"}},
        {"F113202", 22, {"411122(0112)-100", "411122(0112)-401", "411122(0112)-402", "411123(0113)-100"}},
        {"F113203",
         23,
         {"411124(0114)-100", "411124(0114)-101", "411124(0114)-102", "411124(0114)-103", "411124(0114)-104",
          "411124(0114)-401", "411127(0117)-100", "411127(0117)-101", "411127(0117)-102", "411127(0117)-103",
          "411127(0117)-104", "411127(0117)-105"}},
        {"F113204",
         4,
         {"411128(0118)-403", "411128(0118)-404", "411128(0118)-405", "411128(0118)-406",
          "411128(0118)-409"}},
        {"F113205", 15, {"411128(0118)-410", "411128(0118)-411", "411128(0118)-412", "411128(0118)-413"}},
    };
    // Form code and period are set together for each return, since the dialog takes its return
    // from the shell. The fixture's own values serve only article 21.
    for (const Case& c : cases) {
        Shell& s = shell();
        s.gKdForm = QString::fromLatin1(c.form);
        Shell::Period& p = s.period(c.article);
        p.month = QStringLiteral("01");
        p.year = QStringLiteral("2009");
        p.correction = QStringLiteral("0");
        p.active = true;
        for (const QString& pair : c.due) {
            SCOPED_TRACE(pair.toStdString());
            frmSSPDetail d(nullptr, std::nullopt);
            ASSERT_TRUE(mv::test::showActive(d));
            child<QPushButton>(&d, "cmdLovMAP")->click();
            auto* pick = child<QListWidget>(&d, "lstData");
            // The space closes the payment type, so "411121(0111)-100" cannot match a longer code.
            // Exactly one hit also means that no payment is offered twice.
            const auto found = pick->findItems(pair + u' ', Qt::MatchStartsWith);
            ASSERT_EQ(found.size(), 1);
            // A click reaches only what is visible, and visualItemRect gives the position after
            // scrolling, so the entry is brought into view before its rectangle is asked for.
            pick->scrollToItem(found.first());
            QTest::mouseClick(pick->viewport(), Qt::LeftButton, {},
                              pick->visualItemRect(found.first()).center());
            // The text is split at its dash: "411121(0111)-100" gives "411121(0111)" for the code
            // field and "100" for the payment type.
            EXPECT_EQ(child<QLineEdit>(&d, "txtMAP")->text(), pair.section(u'-', 0, 0));
            EXPECT_EQ(child<QLineEdit>(&d, "txtKdJnsByr")->text(), pair.section(u'-', 1));
            EXPECT_FALSE(child<QLabel>(&d, "lblUraian")->text().isEmpty());
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SspWindows, TheSaveButtonWaitsForACompleteSlipOfThePeriod) {
    frmSSPDetail d(nullptr, std::nullopt);
    ASSERT_TRUE(mv::test::showActive(d));
    auto* save = child<QPushButton>(&d, "cmdSave");
    auto* period = child<QDateEdit>(&d, "dtMsPjk");
    auto* paid = child<QDateEdit>(&d, "dtTglSetor");
    auto* ntpp = child<QLineEdit>(&d, "txtNTPP");
    auto* amount = child<mv::AmountBox>(&d, "txtJumlahBayar");
    child<QPushButton>(&d, "cmdLovMAP")->click();
    auto* pick = child<QListWidget>(&d, "lstData");
    ASSERT_TRUE(pick->isVisible());
    // The number of entries offered for the return set up in SetUp. It changes when codes are
    // added to or taken from the reference data for that form.
    ASSERT_EQ(pick->count(), 33);
    QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualItemRect(pick->item(0)).center());
    EXPECT_FALSE(pick->isVisible());
    EXPECT_EQ(child<QLineEdit>(&d, "txtMAP")->text(), QStringLiteral("411121(0111)"));
    EXPECT_EQ(child<QLineEdit>(&d, "txtKdJnsByr")->text(), QStringLiteral("100"));
    EXPECT_EQ(child<QLabel>(&d, "lblUraian")->text(), QStringLiteral("PPh Pasal 21 (Zuvu PPh Pasal 21)"));
    // From here the slip is complete apart from its dates, so each step below can break one
    // condition by itself.
    ntpp->setText(kNtpp);
    amount->setValue(1000.0);
    // The disabled button's tooltip names the first condition not met.
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* missing;  // empty: the button is enabled
    } steps[] = {
        {"a period of another month", [&] { period->setDate(QDate(2009, 2, 10)); },
         "Zuvu Pajak - Tahun Pajak Harus 01/2009"},
        {"the return's period", [&] { period->setDate(QDate(2009, 1, 20)); }, ""},
        {"paid the day before the period", [&] { paid->setDate(QDate(2008, 12, 31)); },
         "Tanggal Setor Paling Awal 01/01/2009"},
        {"paid on its first day", [&] { paid->setDate(QDate(2009, 1, 1)); }, ""},
        {"an NTPP of 15 digits", [&] { ntpp->setText(kNtpp.left(15)); }, "NTPP Harus 16 Karakter"},
        {"an NTPP of 16 digits", [&] { ntpp->setText(kNtpp); }, ""},
        {"an amount of 0", [&] { amount->setValue(0.0); }, "Jumlah Pembayaran Belum Diisi"},
        {"an empty amount", [&] { amount->setValue(QVariant()); }, "Jumlah Pembayaran Belum Diisi"},
        {"an amount again", [&] { amount->setValue(5.0); }, ""},
        {"no payment type", [&] { child<QLineEdit>(&d, "txtKdJnsByr")->clear(); },
         "Kode Jenis Setoran Belum Diisi"},
        {"a payment type again", [&] { child<QLineEdit>(&d, "txtKdJnsByr")->setText(QStringLiteral("100")); },
         ""},
        {"no MAP code", [&] { child<QLineEdit>(&d, "txtMAP")->clear(); }, "Kode MAP Belum Diisi"},
    };
    for (const Step& s : steps) {
        s.change();
        const QString missing = QString::fromLatin1(s.missing);
        // An empty expected text stands for a complete slip, so button and tooltip are checked
        // from the same value and cannot disagree.
        EXPECT_EQ(save->isEnabled(), missing.isEmpty()) << s.what;
        EXPECT_EQ(save->toolTip(), missing) << s.what;
    }
}

// A new slip is one of the open return, whenever it is entered: its period
// is the return's and its payment date one the save takes, so that a code,
// an NTPP and an amount typed are all it needs.
TEST_F(SspWindows, ANewSlipStartsInTheReturnsPeriod) {
    for (const mv::test::StartDate& c : mv::test::startDates(1, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // Today is set before the dialog is built, because the dialog chooses its starting dates
        // when it opens.
        mv::test::setToday(c.today);
        frmSSPDetail d(nullptr, std::nullopt);
        ASSERT_TRUE(mv::test::showActive(d));
        EXPECT_EQ(child<QDateEdit>(&d, "dtMsPjk")->text(), QStringLiteral("Januari  -  2009"));
        EXPECT_EQ(child<QDateEdit>(&d, "dtTglSetor")->date(), c.shown);
        child<QPushButton>(&d, "cmdLovMAP")->click();
        auto* pick = child<QListWidget>(&d, "lstData");
        // From here on the keys go to whichever field has the focus. The pick must leave it on the
        // period, and each Return must move it on, first to the NTPP and then to the amount. A
        // change in that order sends the digits to the wrong field.
        QTest::mouseClick(pick->viewport(), Qt::LeftButton, {}, pick->visualItemRect(pick->item(0)).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the period, as it stands
        QTest::keyClicks(QApplication::focusWidget(), kNtpp);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Shows that the typed digits really landed in the NTPP field, which the enabled button
        // alone would not tell.
        EXPECT_EQ(child<QLineEdit>(&d, "txtNTPP")->text(), kNtpp);
        EXPECT_TRUE(child<QPushButton>(&d, "cmdSave")->isEnabled());
    }
}

TEST_F(SspWindows, SavingANewSlipAsksStoresAndRefusesADuplicate) {
    // Fills in a whole slip, picking the code by keyboard where other tests use the mouse. Only
    // the NTPP varies, so two calls with the same one describe the same slip.
    auto enter = [&](frmSSPDetail& d, const QString& ntpp) {
        child<QPushButton>(&d, "cmdLovMAP")->click();
        auto* pick = child<QListWidget>(&d, "lstData");
        pick->setCurrentRow(0);
        QTest::keyClick(pick, Qt::Key_Return);
        child<QDateEdit>(&d, "dtMsPjk")->setDate(QDate(2009, 1, 15));
        child<QDateEdit>(&d, "dtTglSetor")->setDate(QDate(2009, 2, 5));
        child<QLineEdit>(&d, "txtNTPP")->setText(ntpp);
        auto* amount = child<mv::AmountBox>(&d, "txtJumlahBayar");
        amount->setFocus();
        // Selecting everything first lets the typed digits replace what the box already holds
        // instead of being added to it.
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("1234567"));
        // Moving the focus away ends the entry in the amount box before its grouped text is
        // compared.
        child<QDateEdit>(&d, "dtTglSetor")->setFocus();
        EXPECT_EQ(amount->text(), QStringLiteral("1.234.567"));
    };
    // The cases share one database, and stored is the running total, not the number added: 0, 0,
    // 1, 1, 2, 3. The fourth case is a duplicate only because the third stored the slip. A refusal
    // leaves the dialog open with its entries.
    struct Case {
        const char* what;
        QString ntpp;
        QList<mv::Answer> answers;
        int stored;
        const char* last;
        bool open;
    } cases[] = {
        {"Cancel stays", kNtpp, {mv::Answer::Cancel}, 0, "Apakah Data SSP Tersebut Akan Disimpan ?", true},
        {"No closes", kNtpp, {mv::Answer::No}, 0, "Apakah Data SSP Tersebut Akan Disimpan ?", false},
        {"Yes stores", kNtpp, {mv::Answer::Yes}, 1, "Data Berhasil Disimpan", false},
        {"the same slip again", kNtpp, {mv::Answer::Yes}, 1, "Data SSP Tersebut Sudah Ada", true},
        {"no receipt number", CSSP::noNtpp(), {mv::Answer::Yes}, 2, "Data Berhasil Disimpan", false},
        {"no receipt number again", CSSP::noNtpp(), {mv::Answer::Yes}, 3, "Data Berhasil Disimpan", false},
    };
    for (const Case& c : cases) {
        frmSSPDetail d(nullptr, std::nullopt);
        ASSERT_TRUE(mv::test::showActive(d));
        enter(d, c.ntpp);
        messages->clear();
        // Queued after the clearing and before the click, because the question is asked while the
        // click is still being handled.
        for (mv::Answer a : c.answers) messages->answer(a);
        child<QPushButton>(&d, "cmdSave")->click();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), c.stored) << c.what;
        EXPECT_EQ(messages->shown().last().text, QString::fromLatin1(c.last)) << c.what;
        EXPECT_EQ(d.isVisible(), c.open) << c.what;
    }
    // One slip with an NTPP and two without. All carry the old code 0111 and the plain number
    // 1234567, not the grouped text the box shows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP WHERE JmlByr = 1234567 AND KdMAP = '0111'")),
              3);
    // The two slips without a receipt number take the keys 0 and 1, and the one with an NTPP has
    // 0, so the highest is 1.
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(TableKey) FROM datSSP")), 1);
}

namespace {

// Lists the entries in the order shown, so a comparison also checks their sorting.
QStringList itemsOf(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

TEST_F(SspWindows, TheRecapListsSlipsPaidInTheRangeByItsOwnCodeLists) {
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5),
            100);
    // Type 390 is left out unless it is chosen, so this amount is missing from the totals over all
    // types.
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("390"), QDate(2009, 2, 6),
            200);
    addSlip(4, QStringLiteral("012009"), QStringLiteral("0118"), QStringLiteral("390"), QDate(2009, 2, 5),
            300);
    addSlip(21, QStringLiteral("032009"), QStringLiteral("0117"), QStringLiteral("100"), QDate(2009, 3, 10),
            400);
    // Same period, code and day as the first slip, but under another taxpayer's number. Its 500
    // must not appear in any case.
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5),
            500, CSSP::noNtpp(), 0, QStringLiteral("999999999999999"));
    // The window is created by its registered name, so the test needs no header for it and covers
    // the registration too.
    auto w = mv::WindowRegistry::create(QStringLiteral("frmRekafSSP"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(mv::test::showActive(*w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rekaf Pembayaran Surat Setoran Pajak (SPP)"));
    auto* from = child<QDateEdit>(w.get(), "dtZuvuPajak1");
    auto* to = child<QDateEdit>(w.get(), "dtZuvuPajak2");
    auto* pasal = child<QComboBox>(w.get(), "cmbPasal");
    auto* map = child<QComboBox>(w.get(), "cmbMAP");
    auto* kjs = child<QComboBox>(w.get(), "cmbKJS");
    auto* list = child<QTreeWidget>(w.get(), "lvSSP");
    auto* total = child<QLineEdit>(w.get(), "txtJumlah");
    EXPECT_EQ(from->date(), QDate(2003, 9, 5));
    // Slips are already stored at this point, yet the list stays empty until a filter is set.
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(total->text(), QStringLiteral("0"));
    struct Case {
        const char* what;
        int article;  // position in cmbPasal
        QDate first, last;
        const char* kjsCode;  // null: "<Semua>"
        QStringList amounts;
        const char* total;
    } cases[] = {
        {"two periods in the range", 0, {2009, 2, 1}, {2009, 3, 31}, nullptr, {"100", "400"}, "500"},
        {"both ends included", 0, {2009, 2, 5}, {2009, 2, 5}, nullptr, {"100"}, "100"},
        {"390 when chosen", 0, {2009, 2, 1}, {2009, 3, 31}, "390", {"200"}, "200"},
        {"the first date after the second", 0, {2009, 3, 31}, {2009, 2, 1}, nullptr, {}, "0"},
        {"a PPh 4(2) slip of 390 never", 3, {2009, 2, 1}, {2009, 3, 31}, nullptr, {}, "0"},
    };
    // Each case sets all its filters anew. For article 21 from February to March that leaves 100
    // and 400, total 500: the 200 is type 390, the 300 belongs to another article and the last
    // slip to another taxpayer.
    for (const Case& c : cases) {
        pasal->setCurrentIndex(c.article);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand.
        emit pasal->activated(c.article);
        from->setDate(c.first);
        to->setDate(c.last);
        // Chosen last, because picking an article goes back to "<Semua>" in this list and would
        // undo an earlier choice. Cases without a code rely on that reset.
        if (c.kjsCode) kjs->setCurrentIndex(kjs->findText(QString::fromLatin1(c.kjsCode)));
        QStringList amounts;
        for (int r = 0; r < list->topLevelItemCount(); ++r) amounts << list->topLevelItem(r)->text(5);
        EXPECT_EQ(amounts, c.amounts) << c.what;
        EXPECT_EQ(total->text(), QString::fromLatin1(c.total)) << c.what;
    }
    // Moved off the first entry so that the jump back to 0, checked at the end, can be seen.
    kjs->setCurrentIndex(1);
    pasal->setCurrentIndex(3);
    emit pasal->activated(3);
    EXPECT_EQ(itemsOf(map), QStringList({"<Semua>", "0118"}));
    // 390 is not among the types offered for this article, so a slip of that type can never be
    // chosen here. That is why the last case above finds nothing.
    EXPECT_EQ(itemsOf(kjs), QStringList({"<Semua>", "199", "300", "310", "312", "320", "322", "403", "404",
                                         "405", "406", "409"}));
    EXPECT_EQ(kjs->currentIndex(), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SspWindows, TheCodesStoredAreThoseOfThePickedReferenceRow) {
    // A new code of five digits: cutting the shown text by position would
    // store "9(01" as the old code.
    db.connection().execute(
        QStringLiteral("INSERT INTO REF_SSP_NEW VALUES ('0119', '41129', '101', 'Jenis', 'Akun')"));
    frmSSPDetail d(nullptr, std::nullopt);
    ASSERT_TRUE(mv::test::showActive(d));
    child<QPushButton>(&d, "cmdLovMAP")->click();
    auto* pick = child<QListWidget>(&d, "lstData");
    // The old code stands in the shown text behind an account code whose length varies, so the
    // entry is looked up by its full text.
    const auto found = pick->findItems(QStringLiteral("41129(0119)-101"), Qt::MatchStartsWith);
    ASSERT_EQ(found.size(), 1);
    pick->setCurrentItem(found.first());
    QTest::keyClick(pick, Qt::Key_Return);
    child<QDateEdit>(&d, "dtMsPjk")->setDate(QDate(2009, 1, 15));
    child<QDateEdit>(&d, "dtTglSetor")->setDate(QDate(2009, 2, 5));
    child<QLineEdit>(&d, "txtNTPP")->setText(kNtpp);
    child<mv::AmountBox>(&d, "txtJumlahBayar")->setValue(900.0);
    messages->answer(mv::Answer::Yes);
    child<QPushButton>(&d, "cmdSave")->click();
    // Both values must equal the columns of the row inserted above. The query returns 1 only if
    // the old code and the payment type were stored unharmed.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP WHERE KdMAP = '0119' AND KdJnsStr = '101'")),
              1);
}

TEST_F(SspWindows, ASlipGoneWhenTheDialogSavesIsToldAndNothingIsStored) {
    addSlip(21, QStringLiteral("012009"), QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 2, 5),
            700, kNtpp);
    // The slip is passed with an amount of 0 although 700 is stored. The dialog still shows 700,
    // so it reads the amount from the database, and the amount here takes no part in finding the
    // slip.
    SspSlip chosen{QStringLiteral("0111"), QStringLiteral("100"), kNtpp, QDate(2009, 2, 5), 0, 0};
    frmSSPDetail d(nullptr, chosen);
    ASSERT_TRUE(mv::test::showActive(d));
    EXPECT_EQ(child<QLineEdit>(&d, "txtMAP")->text(), QStringLiteral("411121(0111)"));
    EXPECT_EQ(child<mv::AmountBox>(&d, "txtJumlahBayar")->text(), QStringLiteral("700"));
    child<QDateEdit>(&d, "dtMsPjk")->setDate(QDate(2009, 1, 15));
    child<mv::AmountBox>(&d, "txtJumlahBayar")->setValue(800.0);
    // Deleted only after the dialog has loaded the slip, so the save is the first to find it
    // missing.
    db.connection().execute(QStringLiteral("DELETE FROM datSSP"));
    messages->answer(mv::Answer::Yes);
    child<QPushButton>(&d, "cmdSave")->click();
    EXPECT_EQ(messages->shown().last().text, QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
    // A rewrite whose slip has gone must not turn into an insert. The table stays empty, and the
    // dialog remains open with what was entered.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), 0);
    EXPECT_TRUE(d.isVisible());
}
