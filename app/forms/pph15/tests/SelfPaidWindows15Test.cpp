// The self-paid PPh 15 windows on fees of foreign shipping and airline
// companies: the entry window's checks and its save into the list and
// return row 4a, and the list's open, delete and print; the
// trade-representative list and entry (the importer, the NTPP once in the
// return, the date in the tax month, the partner row of a nil importer).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <functional>

#include "CDPPhImbalanPelPenLN.h"
#include "CDWklDagang.h"
#include "CFWklDagang.h"
#include "CPPhImbalanPelPenLN.h"
#include "WindowFixture15.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "forms/common/SelfPaidListWindow.h"
#include "mv/CheckListView.h"
#include "mv/HelpService.h"
#include "mv/NpwpBox.h"

namespace {

using namespace windows15;
using mv::Answer;

// Sixteen digits, the length the entry check takes without a message. The foreign fees tests reuse
// it freely, because that window accepts a number that is already stored.
const QString kNtpp = QStringLiteral("1234567890123456");
// One message of two lines, joined by \r\n. It is expected when gross and tax are both zero; a
// zero tax on a gross of 1000 has a message of its own.
const QString kIncomplete = QStringLiteral(
    "*  NTPP Harus Diisi (Tidak Boleh Kosong)\r\n** Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol "
    "!");
// Serves both as the name given to the window registry and as the object name by which open
// windows are found again, so the two must stay equal. The same holds for the list's name below.
const QString kEntry = QStringLiteral("frmFImbalanPelPenLN");
const QString kList = QStringLiteral("frmDImbalanPelPenLN");

// Fixture for the foreign fees windows and the base of both trade-representative fixtures. The
// window under test sits in w, while windows that the tested code opens itself are reached through
// shownTop. Results are read back from the database rather than from the window, so a test sees
// what was really stored.
class ForeignFeesWindows : public WindowTest15 {
  protected:
    // Releases the window held in w first, then closes the lists and entries that the windows
    // opened themselves. w does not hold those, and one left visible could be picked up by
    // shownTop in a later test.
    ~ForeignFeesWindows() override {
        w.reset();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == kList || top->objectName() == kEntry) top->close();
    }

    // The entry window as its list opens it: a new payment, or the stored one.
    void openEntry(const QString& nttp = {}, double seq = 0, const QString& window = kEntry) {
        // Closing before the reset matters: deleting a widget sends no close event, and it is the
        // close that removes the placeholder row of an unsaved new payment.
        if (w) w->close();
        w.reset();
        mCommon::InitFormMode();
        Shell& s = shell();
        // "-" is the number a placeholder row carries, so a call without arguments opens a new
        // payment. A stored number replaces it together with the three mode flags for changing an
        // entry from the list.
        s.gNoBukti = QStringLiteral("-");
        if (!nttp.isEmpty()) {
            s.gNoBukti = nttp;
            s.gModeBaru = 0;
            s.gModeDaftar = 1;
            s.gModeUbah = 1;
        }
        w = mv::WindowRegistry::create(window);
        ASSERT_TRUE(w);
        // The cast is unchecked, so the window name passed in must be one of the self-paid entry
        // windows. The line number is set before the window is shown; 0 stands for a new payment.
        static_cast<SelfPaidEntryWindow*>(w.get())->setSeqNumber(seq);
        ASSERT_TRUE(mv::test::showActive(*w));
        // Drops whatever was reported while opening, so that texts() afterwards holds just what
        // the test itself provokes.
        messages->clear();
    }
    // Replaces the window in w by a fresh list. Tests call it again after changing the tables, so
    // that the rows shown come from the changed data.
    void openList() {
        if (w) w->close();
        w.reset();
        mCommon::InitFormMode();
        w = mv::WindowRegistry::create(kList);
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
        messages->clear();
    }
    QLineEdit* box(int i) { return child<QLineEdit>(QStringLiteral("txtfld_%1").arg(i)); }
    QDateEdit* picker() { return child<QDateEdit>("DTPicker3"); }
    // Sets the date while the picker has the focus and confirms it with Return, as a user would;
    // setDate alone sends no key to the window.
    void setDate(const QDate& d) {
        picker()->setFocus(Qt::TabFocusReason);
        picker()->setDate(d);
        QTest::keyClick(picker(), Qt::Key_Return);
    }
    // The tax goes in last, so that a check of the tax against the gross finds the gross already
    // in its box.
    void typePayment(const QString& nttp, const QDate& date, const QString& gross, const QString& tax) {
        type(box(0), nttp);
        setDate(date);
        type(box(4), gross);
        type(box(6), tax);
    }
    // The answer has to be set before the click: click() runs the whole save, its question
    // included, before it returns.
    void saveYes() {
        messages->answer(Answer::Yes);
        child("cmdSimpan")->click();
    }
    // Returns the list lines in the order of their rows in the table, not by line number. A
    // changed payment is written as a new line and therefore comes last here.
    QStringList lines() {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT DAT_FORM FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'DImblnPelPenLN' "
                        "ORDER BY rowid"));
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // Counts real payments only. The placeholder "-" is left out, so an entry window open for a
    // new payment does not change the result.
    int payments() {
        return cn
            .scalar(
                q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FImblnPelPenLN' AND NOBUKTI <> '-'"))
            .toInt();
    }
    // Expected to be 1 while a new-payment window waits for input, also right after a save, and 0
    // once that window is closed.
    int placeholders() {
        return cn
            .scalar(
                q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FImblnPelPenLN' AND NOBUKTI = '-'"))
            .toInt();
    }
    // Loads the list's totals into a new object, so the value is the stored one and not what a
    // window shows. The period is fixed at March 2009, correction 0.
    double listTotal(const char* field) {
        CDPPhImbalanPelPenLN list;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(list.pGetD113203Induk(kNpwp, 3, q("2009"), q("0")));
        return mv::vb::CDbl(list.rs15Form().value(q(field)));
    }
    // Snapshot of the tables a save or delete may touch, compared before and after an action.
    // PARTNER_INFO belongs to it because saving a trade payment can also add a partner row.
    QStringList tables() {
        return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN"), q("DAT_SSP_PPh22"),
                                       q("LAMPIRAN_SSP_PPh22"), q("PARTNER_INFO")});
    }
    // A payment stored through its class, as the entry window stores one.
    void addPayment(const QString& nttp, double gross, double tax, const QDate& date) {
        // Goes the way of a new entry: create the placeholder "-", load it, put the payment's
        // values over it and store it. The update also writes the list line and carries the
        // totals, which the tests rely on.
        const Shell& s = shell();
        CPPhImbalanPelPenLN e;
        const QString form = q("FImblnPelPenLN"), kind = q("08"), tk = q("118");
        ASSERT_TRUE(e.pCreateHdr(kNpwp, form, kind, 3, 2009, 0, q("-"), tk, kName, kAddress, s.gTglSetor));
        ASSERT_TRUE(e.pGet(kNpwp, form, kind, 3, 2009, 0, q("-"), tk, kName, kAddress, s.gTglSetor, 0));
        e.pAssignStatus(true, false, false);
        e.pAssignOldValues();
        e.pHitPjk(1);
        e.aNTTP(nttp);
        e.aTGL_POTONG(date);
        e.ajmlBruto(gross);
        e.aPPH(tax);
        // Gives the number for the new line. Two payments added to an empty list get 1 and 2, and
        // tests pass these numbers to openEntry, so the order of the addPayment calls counts.
        const std::optional<double> seq = e.pGetMaxSeqNo(3, 2009, 0, 0);
        ASSERT_TRUE(seq);
        e.aSEQ(*seq);
        ASSERT_TRUE(e.pUpdate());
    }
    mv::CheckListView* list() { return child<mv::CheckListView>("lvFinal"); }
    QStringList column(int c) { return mv::test::columnTexts(list(), c); }
    QString pageText() { return child<QLineEdit>("txtPageFinal")->text(); }
    // Looks for a window by name among all top-level widgets. It must be visible, since a closed
    // window's object may still exist; without a match the result is null.
    QWidget* shownTop(const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible()) return top;
        return nullptr;
    }
};

// ---- Entry window -----------------------------------------------------------

TEST_F(ForeignFeesWindows, TheNtppHoldsSixteenDigits) {
    openEntry();
    EXPECT_EQ(w->windowTitle(), q("Input PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan "
                                  "Pelayaran dan/atau Penerbangan LN"));
    // One typed text with what stays in the box and what is reported. Fifteen digits stay but are
    // reported, an empty box is reported, a comma is dropped so that the remaining 16 digits pass,
    // and of 17 digits the first 16 stay.
    const struct {
        QString typed, kept;
        QStringList told;
    } cases[] = {
        {q("123456789012345"), q("123456789012345"), {q("Data NTPP Harus 16 Digit")}},
        {QString(), QString(), {q("NTPP Harus Diisi")}},
        // A comma or a letter never gets in: the NTPP goes into the
        // reporting and exchange files as 16 digits.
        {q("1234,567890123456"), kNtpp, {}},
        {q("12345678901234567"), kNtpp, {}},
    };
    // The cases share one window, and each types over the text of the one before. The messages are
    // cleared every time so that a report is not counted twice.
    for (const auto& c : cases) {
        messages->clear();
        type(box(0), c.typed);
        EXPECT_EQ(box(0)->text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(texts(), c.told) << c.typed.toStdString();
    }
    // Pasted text goes through the same filter.
    box(0)->clear();
    box(0)->setFocus();
    // insert() puts the text in as one piece, unlike single key strokes; "12,34" must come out as
    // "1234".
    box(0)->insert(q("12,34"));
    EXPECT_EQ(box(0)->text(), q("1234"));
}

TEST_F(ForeignFeesWindows, TheAmountAndDateChecks) {
    // The tax must be above zero and below the gross: 999 of 1000 passes, 1000 of 1000 does not.
    // The date may not lie before the tax month, so 28 February is refused and 1 March accepted. A
    // date after the month, 15 April, is accepted here, while the trade-representative entry
    // refuses it.
    const struct {
        QDate date;
        QString gross, tax;
        QStringList told;
    } cases[] = {
        {QDate(2009, 3, 10), q("1000"), q("999"), {kAsk, kSaved}},
        {QDate(2009, 3, 10),
         q("1000"),
         q("1000"),
         {q("Jumlah PPh Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan")}},
        {QDate(2009, 3, 10),
         q("1000"),
         q("0"),
         {q("Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")}},
        {QDate(2009, 3, 10), q("0"), q("0"), {kIncomplete}},
        {QDate(2009, 2, 28), q("1000"), q("100"), {q("Tanggal Pembayaran SSP Tidak Valid")}},
        {QDate(2009, 3, 1), q("1000"), q("100"), {kAsk, kSaved}},
        {QDate(2009, 4, 15), q("1000"), q("100"), {kAsk, kSaved}},
    };
    for (const auto& c : cases) {
        // A new window for every case keeps the messages apart. The accepted cases all store the
        // same NTPP, which this window allows.
        openEntry();
        typePayment(kNtpp, c.date, c.gross, c.tax);
        // A message that came up during typing settles the case, and Save is not pressed.
        // Otherwise the save has to bring the expected texts, so the table does not say at which
        // of the two moments a check speaks.
        if (!texts().isEmpty()) {
            EXPECT_EQ(texts(), c.told) << c.date.toString().toStdString() << " " << c.tax.toStdString();
            continue;
        }
        saveYes();
        EXPECT_EQ(texts(), c.told) << c.date.toString().toStdString() << " " << c.tax.toStdString();
    }
}

TEST_F(ForeignFeesWindows, ANewPaymentMovesItsListAndRow4a) {
    openEntry();
    // The comma is the decimal sign. The fraction is cut off and not rounded: 1500,75 is stored as
    // 1500 and goes with that value into the line, the list total and the return.
    typePayment(kNtpp, QDate(2009, 3, 10), q("1500,75"), q("150"));
    type(box(13), q("KAPAL A"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(payments(), 1);
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 1);
    // The line holds month, year, line number, gross, tax, NTPP, date and the remark from box 13,
    // separated by semicolons. The date is written day first.
    EXPECT_EQ(l[0], q("3;2009;1;1500;150;1234567890123456;10/03/2009;KAPAL A"));
    EXPECT_EQ(listTotal("JMLPHSL"), 1500);
    EXPECT_EQ(listTotal("JmlPPh"), 150);
    EXPECT_EQ(returnCell("B4a3"), 1500);
    EXPECT_EQ(returnCell("B4a5"), 150);
    // The window is ready for the next payment, on a fresh placeholder.
    EXPECT_TRUE(box(0)->text().isEmpty());
    EXPECT_EQ(placeholders(), 1);

    // No on a new payment and the close leave no placeholder.
    messages->clear();
    typePayment(q("2222222222222222"), QDate(2009, 3, 11), q("2000"), q("200"));
    // No is set before the click, like Yes in saveYes. The payment typed must not reach the table,
    // and the placeholder that still belongs to the open window goes with the close.
    messages->answer(Answer::No);
    child("cmdSimpan")->click();
    EXPECT_EQ(payments(), 1);
    child("cmdTutup")->click();
    EXPECT_EQ(placeholders(), 0);
}

TEST_F(ForeignFeesWindows, AChangedPaymentTakesTheNextLineNumber) {
    addPayment(kNtpp, 1000, 100, QDate(2009, 3, 5));
    addPayment(q("2222222222222222"), 2000, 200, QDate(2009, 3, 6));
    openEntry(kNtpp, 1);
    EXPECT_EQ(box(4)->text(), q("1.000"));
    type(box(6), q("300"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 2);
    // The changed line is second because lines() follows the order of the rows. It ends in a
    // semicolon, since the payment has no remark.
    EXPECT_EQ(l[1], q("3;2009;3;1000;300;1234567890123456;05/03/2009;"));
    // 300 for the changed payment and 200 for the other make 500. The old tax of 100 must have
    // left the total, both in the list and in row 4a of the return.
    EXPECT_EQ(listTotal("JmlPPh"), 500);
    EXPECT_EQ(returnCell("B4a5"), 500);
    EXPECT_EQ(payments(), 2);
    // Back to a fresh list.
    EXPECT_TRUE(shownTop(kList));
}

TEST_F(ForeignFeesWindows, AFailedSaveChangesNothing) {
    addPayment(kNtpp, 1000, 100, QDate(2009, 3, 5));
    // The window is opened and filled once; the action handed to the sweep then just presses Save.
    // It reports success by finding the saved message among the texts.
    const auto sweep = [this](const std::function<void()>& open) {
        open();
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return tables(); },
            [this] {
                saveYes();
                return texts().contains(kSaved);
            },
            true);
        EXPECT_GT(swept, 0);
    };
    // The first sweep goes over the save of a new payment, the second over that of a stored one
    // whose NTPP changes, where the old row and line have to be replaced as well.
    sweep([this] {
        openEntry();
        typePayment(q("2222222222222222"), QDate(2009, 3, 15), q("2000"), q("200"));
    });
    sweep([this] {
        openEntry(kNtpp, 1);
        type(box(0), q("3333333333333333"));
    });
}

// ---- List window ------------------------------------------------------------

TEST_F(ForeignFeesWindows, TheListShowsItsColumnsAndPages) {
    openList();
    EXPECT_EQ(w->windowTitle(),
              q("Daftar PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan "
                "Pelayaran dan/atau Penerbangan LN"));
    QStringList titles;
    // Titles are read from column 1 on, leaving out column 0. The numbers passed to column() count
    // the same way, so column(2) is the gross in this list.
    for (int c = 1; c < list()->columnCount(); ++c) titles << list()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles, (QStringList{q("No."), q("Jumlah Penghasilan (Rp.)"), q("Jumlah PPh (Rp.)"),
                                   q("Tanggal SSP"), q("NTPP"), q("Sequence")}));
    EXPECT_EQ(pageText(), q("Halaman 1 Dari 1 Halaman"));
    // Nothing is ticked on the empty list, so both buttons must answer with their own request to
    // choose a row.
    child("cmdUbahLvFinal")->click();
    child("cmdHapusLvFinal")->click();
    EXPECT_EQ(texts(), (QStringList{q("Pilih Data Yang Akan Diubah"), q("Pilih Data Yang Akan Dihapus")}));
    messages->answer(Answer::Yes);
    child("cmdCetak")->click();
    ASSERT_EQ(printer.calls().size(), 1);
    // The whole request is compared. Its flag before the last number is true here, where no signer
    // was picked, and false in the trade-representative test after the second signer is clicked.
    const mv::PrintRequest r{kNpwp, q("DImblnPelPenLN"), 3, 2009, q("-"), 0, QString(), true, 1};
    EXPECT_EQ(printer.calls()[0].request, r);

    CDPPhImbalanPelPenLN l;
    for (int n = 1; n <= 250; ++n)
        ASSERT_TRUE(l.pCreateD113203Hdr(3, 2009, 0, 0, QStringLiteral("%1").arg(n, 16, 10, QLatin1Char('0')),
                                        QDate(2009, 3, 1 + n % 28), {}, 1000 + n, 100, n));
    openList();
    child("cmdFirstLastPgFinal_1")->click();
    EXPECT_EQ(pageText(), q("Halaman 3 Dari 3 Halaman"));
    EXPECT_EQ(list()->rowTotal(), 50);
    EXPECT_EQ(column(2).first(), q("1.201"));
}

TEST_F(ForeignFeesWindows, TheListOpensTheEntryWhateverTheDisplayedDate) {
    addPayment(kNtpp, 1000, 100, QDate(2009, 3, 5));
    // Another display pattern for dates changes nothing in the look-up.
    mv::vb::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    openList();
    // Buttons that act on rows go by the ticks, so the row has to be ticked before Change is
    // clicked.
    list()->setTickedRow(0, true);
    child("cmdUbahLvFinal")->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    QWidget* entry = shownTop(kEntry);
    ASSERT_TRUE(entry);
    // The list must hand over the line number as well as the NTPP, because a later save needs the
    // number to find the line it replaces.
    EXPECT_EQ(static_cast<SelfPaidEntryWindow*>(entry)->seqNumber(), 1);
    EXPECT_EQ(mv::test::child<QLineEdit>(entry, "txtfld_0")->text(), kNtpp);
    // The entry was opened by the list and is not held by w, so it is closed here.
    entry->close();

    // A payment stored twice under one line is no single entry.
    cn.execute(q("INSERT INTO DAT_SSP_PPh22 SELECT * FROM DAT_SSP_PPh22 WHERE NOBUKTI = ?"), {kNtpp});
    openList();
    list()->setTickedRow(0, true);
    child("cmdUbahLvFinal")->click();
    EXPECT_EQ(texts(), QStringList{q("Tidak Ada Data Yang Dapat Diubah")});
}

TEST_F(ForeignFeesWindows, TheListDeletesAsOneAction) {
    addPayment(q("1111111111111111"), 1000, 100, QDate(2009, 3, 5));
    addPayment(q("2222222222222222"), 2000, 200, QDate(2009, 3, 6));
    addPayment(q("3333333333333333"), 3000, 300, QDate(2009, 3, 7));
    openList();
    ASSERT_EQ(list()->rowTotal(), 3);
    // Ticks the first two of the three rows. The third payment, 3000 with a tax of 300, must be
    // what is left in the totals afterwards.
    const auto tick = [this] {
        for (int r = 0; r < 2; ++r) list()->setTickedRow(r, true);
    };
    tick();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [&] {
            // The ticks are set again within the action, so an attempt does not depend on those an
            // earlier attempt left behind.
            tick();
            messages->answer(Answer::Yes);
            child("cmdHapusLvFinal")->click();
            return texts().contains(q("Data Berhasil Dihapus"));
        },
        true);
    EXPECT_GT(swept, 0);
    EXPECT_EQ(payments(), 1);
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(listTotal("JMLPHSL"), 3000);
    EXPECT_EQ(returnCell("B4a3"), 3000);
    EXPECT_EQ(returnCell("B4a5"), 300);

    // A payment gone meanwhile stops the delete: nothing is deleted.
    addPayment(q("5555555555555555"), 5000, 500, QDate(2009, 3, 9));
    openList();
    list()->setTickedRow(0, true);
    list()->setTickedRow(1, true);
    // Removes the row behind the open list, which still shows it. The snapshot follows after this
    // step, so it measures the refused delete alone: the other ticked payment, which does exist,
    // must stay too.
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE NOBUKTI = '5555555555555555'"));
    const QStringList before = tables();
    messages->clear();
    messages->answer(Answer::Yes);
    child("cmdHapusLvFinal")->click();
    // Two texts are expected: the first from the confirmation, the second naming the NTPP that
    // could not be found.
    ASSERT_EQ(texts().size(), 2);
    EXPECT_TRUE(texts()[1].contains(q("5555555555555555"))) << texts()[1].toStdString();
    EXPECT_EQ(tables(), before);
}

TEST_F(ForeignFeesWindows, AViewOnlyPeriodOnlyShows) {
    addPayment(kNtpp, 1000, 100, QDate(2009, 3, 5));
    setPeriod(3, 2009, 0, false);
    openList();
    EXPECT_FALSE(child("cmdBaruLvFinal")->isEnabled());
    EXPECT_FALSE(child("cmdHapusLvFinal")->isEnabled());
    EXPECT_EQ(child("cmdUbahLvFinal")->text(), q("&Lihat"));
    // Taken once the list is open, so the comparison covers opening and closing the entry. In a
    // view-only period this may not leave even a placeholder behind.
    const QStringList before = tables();
    openEntry(kNtpp, 1);
    EXPECT_FALSE(child("cmdSimpan")->isEnabled());
    child("cmdTutup")->click();
    EXPECT_EQ(tables(), before);
}

// ---- Trade-representative list ----------------------------------------------

class TradeOfficeList : public ForeignFeesWindows {
  protected:
    TradeOfficeList() {
        CDWklDagang l;
        // The return's set-up made the list's header.
        EXPECT_EQ(l.pCheckHdr(kNpwp, 3, 2009, 0), std::optional<bool>(true));
        EXPECT_TRUE(l.pCreateDaftarHdr(q("987654324012000"), q("PT IMPOR"), q("JL PASAR 1"), 3, 2009, 0, 0,
                                       kNtpp, QDate(2009, 3, 12), {}, 5000000, 500000, 1));
        // Writing the line does not carry the sums, so the header is loaded into a second object,
        // the amounts are added and it is stored again. Without this the total boxes would not
        // match the line.
        CDWklDagang totals;
        EXPECT_TRUE(totals.pGetDaftarInduk(kNpwp, 3, q("2009"), q("0")));
        totals.pAssignStatus(true, false, false);
        EXPECT_TRUE(totals.pJmlPajak(5000000, 500000));
        EXPECT_TRUE(totals.pUpdate());
    }
    void openTradeList() {
        w.reset();
        mCommon::InitFormMode();
        w = mv::WindowRegistry::create(q("frmDWklDagang"));
        ASSERT_TRUE(w);
        ASSERT_TRUE(mv::test::showActive(*w));
        messages->clear();
    }
    // Reads the date through a new object, so it shows what is stored and not what the picker
    // holds: the deposit date for true, the reporting date for false.
    QDate storedDate(bool deposit) {
        CDWklDagang l;
        EXPECT_TRUE(l.pGetDaftarInduk(kNpwp, 3, q("2009"), q("0")));
        return deposit ? l.aTGL_SETOR() : l.aTGL_LAPOR();
    }
    // Tab moves the focus out of the picker, and it is this leaving that stores the header dates.
    // Setting the date alone would not take the focus away.
    void leaveWithDate(const char* name, const QDate& d) {
        auto* picker = child<QDateEdit>(name);
        picker->setFocus(Qt::TabFocusReason);
        picker->setDate(d);
        QTest::keyClick(picker, Qt::Key_Tab);
    }
};

TEST_F(TradeOfficeList, ShowsTheImporterAndItsColumns) {
    openTradeList();
    EXPECT_EQ(w->windowTitle(),
              q("SPT PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia"));
    QStringList titles;
    for (int c = 1; c < list()->columnCount(); ++c) titles << list()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles,
              (QStringList{q("No."), q("Nama / Alamat Importir Di Indonesia"), q("Nilai Ekspor Bruto (Rp.)"),
                           q("PPh Terutang (Rp.)"), q("Tanggal SSP"), q("NTPP"), q("Sequence")}));
    // Name and address share one column, joined by " / ". This extra column moves the amounts and
    // the date one place to the right of where the foreign fees list has them.
    EXPECT_EQ(column(2), QStringList{q("PT IMPOR / JL PASAR 1")});
    EXPECT_EQ(column(3), QStringList{q("5.000.000")});
    EXPECT_EQ(column(5), QStringList{q("12/03/2009")});
    EXPECT_EQ(child<QLineEdit>("txtfld_1")->text(), q("5.000.000"));
    EXPECT_EQ(child<QLineEdit>("txtfld_5")->text(), q("500.000"));
}

TEST_F(TradeOfficeList, TheHeaderShowsTheAgentsWholeName) {
    openTradeList();
    const QLineEdit* name = child<QLineEdit>("txtfld_7");
    EXPECT_EQ(name->text(), kName);
    // The name must fit its box with 8 pixels to spare, or the end of it would be scrolled out of
    // sight.
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(kName) + 8);
    // A name of the field's full fifty characters, in capitals.
    const QString longest = q("PT PERWAKILAN DAGANG MAKMUR WIBAWA SEJAHTERA ABADI");
    ASSERT_EQ(longest.size(), 50);
    child<QLineEdit>("txtfld_7")->setText(longest);
    // Lets pending layout events run, so that the width read next is the one after the text
    // changed.
    QApplication::processEvents();
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(longest) + 8);
}

TEST_F(TradeOfficeList, StoresBothHeaderDatesOnLeavingEither) {
    openTradeList();
    leaveWithDate("dtTglSetor", QDate(2009, 4, 20));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(storedDate(true), QDate(2009, 4, 20));
    // This picker was never touched, yet its date must be stored as well: leaving one picker
    // writes both dates.
    EXPECT_EQ(storedDate(false), child<QDateEdit>("dtTglLapor")->date());
    leaveWithDate("dtTglLapor", QDate(2009, 4, 22));
    EXPECT_EQ(storedDate(false), QDate(2009, 4, 22));
    openTradeList();
    EXPECT_EQ(child<QDateEdit>("dtTglSetor")->date(), QDate(2009, 4, 20));
    EXPECT_EQ(child<QDateEdit>("dtTglLapor")->date(), QDate(2009, 4, 22));

    // A view-only return stores nothing: the pickers are read-only.
    setPeriod(3, 2009, 0, false);
    openTradeList();
    EXPECT_TRUE(child<QDateEdit>("dtTglSetor")->isReadOnly());
    const QStringList before = tables();
    // Read-only stops a user's input but not setDate() from code, so the picker does take the new
    // date. The test thereby shows that leaving it writes nothing.
    leaveWithDate("dtTglSetor", QDate(2009, 4, 25));
    EXPECT_EQ(tables(), before);
}

TEST_F(TradeOfficeList, APreviewTakesTheSignerChosen) {
    openTradeList();
    EXPECT_TRUE(child<QRadioButton>("optTTd_0")->isChecked());
    child<QRadioButton>("optTTd_1")->click();
    messages->answer(Answer::Yes);
    child("cmdCetak")->click();
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].kind, mv::RecordingReportDispatcher::Call::Preview);
    const mv::PrintRequest r{kNpwp, q("DWklDagang"), 3, 2009, q("-"), 0, QString(), false, 1};
    EXPECT_EQ(printer.calls()[0].request, r);
    // The choice of signer is not kept: a newly opened list starts with the first one again.
    openTradeList();
    EXPECT_TRUE(child<QRadioButton>("optTTd_0")->isChecked());
    // No prints at once through the dispatcher.
    messages->answer(Answer::No);
    child("cmdCetak")->click();
    ASSERT_EQ(printer.calls().size(), 2);
    EXPECT_EQ(printer.calls()[1].kind, mv::RecordingReportDispatcher::Call::Direct);
}

TEST_F(TradeOfficeList, HasItsOwnHelpPage) {
    auto recorded = std::make_shared<mv::RecordingHelp>();
    auto was = mv::setHelpService(recorded);
    openTradeList();
    child("cmdHelp")->click();
    // The former help service goes back before the checks, because a failing ASSERT ends the test
    // at once and would leave the recorder installed.
    mv::setHelpService(was);
    ASSERT_EQ(recorded->calls.size(), 1);
    EXPECT_EQ(recorded->calls[0].kind, mv::RecordingHelp::Call::Page);
    EXPECT_EQ(recorded->calls[0].keyword, q("dwkldagang.html"));
}

// ---- Trade-representative entry ---------------------------------------------

const QString kTradeEntry = QStringLiteral("frmFWklDagang");
// Reported when the NTPP already belongs to another payment of the same return, both on leaving
// the box and again on Save.
const QString kTaken = QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP");
// The exception to the once-only rule: a payment with sixteen zeros can be stored repeatedly.
const QString kZeroNtpp = QStringLiteral("0000000000000000");

class TradeOfficeEntry : public TradeOfficeList {
  protected:
    TradeOfficeEntry() {
        // Has no WHERE, so every partner row gets this name and address. The tests can then expect
        // them for any registered importer.
        cn.execute(q("UPDATE PARTNER_INFO SET NAMA_WP_PARTNER = 'PT IMPOR', ALAMAT_PARTNER = 'JL PASAR 1'"));
    }
    // The base class closes the foreign fees windows only, so the trade windows are closed here.
    // This runs before the base destructor, while w still holds its window.
    ~TradeOfficeEntry() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == kTradeEntry || top->objectName() == u"frmDWklDagang") top->close();
    }
    void openTradeEntry(const QString& nttp = {}, double seq = 0) { openEntry(nttp, seq, kTradeEntry); }
    QLineEdit* importer() { return child<QLineEdit>("mskNPWPLT"); }
    // The NPWP goes first because it decides whether the name and address boxes open. Leave both
    // arguments empty for a registered importer, whose boxes stay locked.
    void typeImporter(const QString& npwp, const QString& name = {}, const QString& address = {}) {
        type(importer(), npwp);
        if (!name.isEmpty()) type(box(2), name);
        if (!address.isEmpty()) type(box(3), address);
    }
    // Uses a nil importer throughout, so the first save through it also adds CV DAGANG as a
    // partner.
    void typeTradePayment(const QString& nttp, const QDate& date, const QString& gross, const QString& tax) {
        typeImporter(kNil, q("CV DAGANG"), q("JL NIAGA 2"));
        typePayment(nttp, date, gross, tax);
    }
    // A payment stored through its class, as the entry window stores one.
    void addTradePayment(const QString& nttp, double gross, double tax, const QDate& date, int month = 3) {
        const Shell& s = shell();
        CFWklDagang e;
        const QString form = q("FWklDagang"), kind = q("10"), tk = q("118");
        ASSERT_TRUE(
            e.pCreateHdr(kNpwp, form, kind, month, 2009, 0, q("-"), tk, kName, kAddress, s.gTglSetor));
        ASSERT_TRUE(e.pGet(kNpwp, form, kind, month, 2009, 0, q("-"), tk, kName, kAddress, s.gTglSetor, 0));
        e.pAssignStatus(true, false, false);
        e.pAssignOldValues();
        e.pHitPjk(1);
        e.aNTTP(nttp);
        e.aTGLBAYAR(date);
        e.aNPWPLT(kPartner);
        e.aNMWPLT(q("PT IMPOR"));
        e.aALMLT(q("JL PASAR 1"));
        e.ajmlBruto(gross);
        e.aPPH(tax);
        const std::optional<double> seq = e.pGetMaxSeqNo(month, 2009, 0, 0);
        ASSERT_TRUE(seq);
        e.aSEQ(*seq);
        ASSERT_TRUE(e.pUpdate());
    }
    // Ordered by line number, unlike lines(), so the highest number comes last.
    QStringList tradeLines() {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT DAT_FORM FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'DWklDagang' "
                        "ORDER BY SEQ"));
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // Pass "-" to count placeholders; any other number counts the payments stored under it, in
    // whatever month.
    int tradeRows(const QString& number) {
        return cn
            .scalar(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FWklDagang' AND NOBUKTI = ?"),
                    {number})
            .toInt();
    }
    double tradeTotal(const char* field) {
        CDWklDagang list;
        EXPECT_TRUE(list.pGetDaftarInduk(kNpwp, 3, q("2009"), q("0")));
        return mv::vb::CDbl(list.rs15Form().value(q(field)));
    }
};

TEST_F(TradeOfficeEntry, ShowsTheTwoPartiesAndItsTitles) {
    openTradeEntry();
    EXPECT_EQ(w->windowTitle(),
              q("Input PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia"));
    EXPECT_EQ(focusName(), q("mskNPWPLT"));
    EXPECT_EQ(box(33)->text(), q("01.234.567.4-123.000"));
    EXPECT_EQ(box(32)->text(), kName);
    QStringList labels;
    for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
    for (const char* title : {"Nilai Ekspor Bruto  (Rp.)", "PPh Terutang (Rp.)"})
        EXPECT_TRUE(labels.contains(q(title))) << title;
    QStringList groups;
    for (const QGroupBox* g : w->findChildren<QGroupBox*>()) groups << g->title();
    EXPECT_TRUE(groups.contains(q("Kantor Perwakilan Dagang Asing :")));
    EXPECT_TRUE(groups.contains(q("Importir :")));
    // Click focus keeps the button out of the Tab order, so typing through the boxes does not stop
    // at it.
    EXPECT_EQ(child("cmdNext")->focusPolicy(), Qt::ClickFocus);
    // Name and address start locked. They open once a nil importer's NPWP is entered.
    EXPECT_TRUE(mv::isEntryLocked(box(2)));
    EXPECT_TRUE(mv::isEntryLocked(box(3)));

    auto recorded = std::make_shared<mv::RecordingHelp>();
    auto was = mv::setHelpService(recorded);
    child("cmdHelp")->click();
    mv::setHelpService(was);
    ASSERT_EQ(recorded->calls.size(), 1);
    EXPECT_EQ(recorded->calls[0].kind, mv::RecordingHelp::Call::Page);
    EXPECT_EQ(recorded->calls[0].keyword, q("fwkldagang.html"));
}

// The importer's NPWP shows whole, as the slips' payee NPWP does, even with
// the window as small as its layout lets it be.
TEST_F(TradeOfficeEntry, TheImporterNpwpShowsWhole) {
    openTradeEntry();
    type(importer(), q("987654324012000"));
    w->resize(200, 200);
    QApplication::processEvents();
    QLineEdit* npwp = importer();
    ASSERT_EQ(npwp->text(), q("98.765.432.4-012.000"));
    // The room for the text is the box's width less a frame on either side and four more pixels.
    // If the formatted NPWP is wider than that, part of it is hidden.
    const int frame = npwp->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, npwp);
    EXPECT_LE(npwp->fontMetrics().horizontalAdvance(npwp->text()), npwp->width() - 2 * frame - 4)
        << npwp->width();
}

TEST_F(TradeOfficeEntry, TheImporterThroughThePayeeRoutine) {
    // For each NPWP the message, the box that has the focus next and whether name and address
    // open. All zeros and 000000000 with office 123 open them; office 000 with branch 456 is
    // refused. 012345675123000 fails on its ninth digit, as 012345674123000 passes further below.
    // A registered importer skips the locked boxes and leads straight to the NTPP.
    const struct {
        const char* typed;
        const char* told;
        const char* focus;
        bool open;
        const char* name;
    } cases[] = {
        {"000000000000000", "", "txtfld_2", true, ""},
        {"000000000123456", "", "txtfld_2", true, ""},
        {"000000000000456", "Kode KPP Tidak Valid", "mskNPWPLT", false, ""},
        {"", "Data NPWP Harus Diisi", "mskNPWPLT", false, ""},
        {"0123456789", "Data NPWP Harus 15 Karakter", "mskNPWPLT", false, ""},
        {"012345675123000", "NPWP Tersebut Tidak Valid", "mskNPWPLT", false, ""},
        {"987654324012000", "", "txtfld_0", false, "PT IMPOR"},
    };
    for (const auto& c : cases) {
        openTradeEntry();
        type(importer(), q(c.typed));
        EXPECT_EQ(texts().join(u'|'), q(c.told)) << c.typed;
        EXPECT_EQ(focusName(), q(c.focus)) << c.typed;
        EXPECT_EQ(mv::isEntryLocked(box(2)), !c.open) << c.typed;
        EXPECT_EQ(box(2)->text(), q(c.name)) << c.typed;
    }
    // The window of the last case is still open, so this is the address filled in for the
    // registered importer.
    EXPECT_EQ(box(3)->text(), q("JL PASAR 1"));

    // A nil importer's name and address are required while they are open.
    openTradeEntry();
    type(importer(), kNil);
    type(box(2), QString());
    EXPECT_EQ(texts(), QStringList{q("Nama WP Harus Diisi")});
    EXPECT_EQ(focusName(), q("txtfld_2"));
    messages->clear();
    // Typed in small letters on purpose: the box turns the name into capitals.
    type(box(2), q("cv dagang"));
    EXPECT_EQ(box(2)->text(), q("CV DAGANG"));
    type(box(3), QString());
    EXPECT_EQ(texts(), QStringList{q("Alamat WP Harus Diisi")});

    // An unknown valid NPWP opens the new-partner dialog for it.
    openTradeEntry();
    QString dialog;
    // Has to be set up before the typing, because the modal dialog blocks inside type() until
    // something closes it. If no dialog comes, the name stays empty and the check below fails.
    mv::test::whenModal([&dialog](QWidget* d) {
        dialog = d ? d->objectName() : QString();
        if (d) d->close();
    });
    type(importer(), q("012345674123000"));
    EXPECT_EQ(texts(), QStringList{q("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru")});
    EXPECT_EQ(dialog, q("frmInputDataWP"));
    // The dialog's caller is recorded under the entry window's own name.
    EXPECT_EQ(shell().gKdFormPemanggil, kTradeEntry);
}

TEST_F(TradeOfficeEntry, TheNtppOnceInTheReturn) {
    addTradePayment(q("1111111111111111"), 1000, 100, QDate(2009, 3, 5));
    addTradePayment(kZeroNtpp, 1000, 100, QDate(2009, 3, 6));
    addTradePayment(q("4444444444444444"), 1000, 100, QDate(2009, 4, 6), 4);
    // A number already taken empties the box of a new payment, while one that is merely too short
    // stays for correction.
    const struct {
        QString typed;
        QStringList told;
        QString kept;
    } cases[] = {
        {q("1111111111111111"), {kTaken}, QString()},
        {q("4444444444444444"), {}, q("4444444444444444")},  // another month's
        {kZeroNtpp, {}, kZeroNtpp},
        {q("123456789012345"), {q("Data NTPP Harus 16 Digit")}, q("123456789012345")},
    };
    for (const auto& c : cases) {
        openTradeEntry();
        typeImporter(kPartner);
        type(box(0), c.typed);
        EXPECT_EQ(texts(), c.told) << c.typed.toStdString();
        EXPECT_EQ(box(0)->text(), c.kept) << c.typed.toStdString();
    }
    // The zero NTPP is saved any number of times.
    openTradeEntry();
    typeTradePayment(kZeroNtpp, QDate(2009, 3, 20), q("2000"), q("200"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // One of the two came from addTradePayment, the other from the save just made.
    EXPECT_EQ(tradeRows(kZeroNtpp), 2);

    // A changed payment keeps its own NTPP; another one taken gives its own back.
    openTradeEntry(q("1111111111111111"), 2);
    EXPECT_EQ(child<mv::NpwpBox>("mskNPWPLT")->digits(), kPartner);
    // Typing the payment's own number again must not find the payment itself as a clash.
    type(box(0), q("1111111111111111"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    type(box(0), kZeroNtpp);
    messages->clear();
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET NOBUKTI = '5555555555555555' WHERE NOBUKTI = ? AND "
                 "KD_FORM = 'FWklDagang'"),
               {kZeroNtpp});
    // The number refused here gives way to the stored one, not to the zeros typed just before and
    // not to an empty box as on a new payment.
    type(box(0), q("5555555555555555"));
    EXPECT_EQ(texts(), QStringList{kTaken});
    EXPECT_EQ(box(0)->text(), q("1111111111111111"));

    // Taken meanwhile: Save finds it again and stores nothing.
    openTradeEntry();
    typeTradePayment(q("6666666666666666"), QDate(2009, 3, 20), q("2000"), q("200"));
    // The number was free when it was typed and is given to another payment only now, so just a
    // second check during the save can notice it.
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET NOBUKTI = '6666666666666666' WHERE NOBUKTI = '1111111111111111'"));
    const QStringList before = tables();
    messages->clear();
    saveYes();
    // The warning stands alone, without the question first: the number is checked again before the
    // user is asked to confirm.
    EXPECT_EQ(texts(), QStringList{kTaken});
    EXPECT_EQ(focusName(), q("txtfld_0"));
    EXPECT_EQ(tables(), before);
}

TEST_F(TradeOfficeEntry, TheAmountDateAndCompletenessChecks) {
    const QString incomplete =
        q("*  NTPP dan/atau Identitas WP Importir Harus Diisi Dengan Lengkap\r\n** Jumlah PPh Terutang "
          "Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
    const QString invalidDate = q("Tanggal Pembayaran SSP Tidak Valid");
    // The date must lie within March: both 1 and 31 March pass, 28 February and 1 April do not. A
    // tax of 5 on a gross of 0 is reported as too large, whereas two zeros bring the two-line
    // warning.
    const struct {
        QDate date;
        QString gross, tax;
        QStringList told;
    } cases[] = {
        {QDate(2009, 3, 31), q("1000"), q("999"), {kAsk, kSaved}},
        {QDate(2009, 3, 1), q("1000"), q("999"), {kAsk, kSaved}},
        {QDate(2009, 4, 1), q("1000"), q("999"), {invalidDate}},
        {QDate(2009, 2, 28), q("1000"), q("999"), {invalidDate}},
        {QDate(2009, 3, 10),
         q("1000"),
         q("1000"),
         {q("PPh Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Ekspor Bruto")}},
        {QDate(2009, 3, 10),
         q("1000"),
         q("0"),
         {q("PPh Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")}},
        {QDate(2009, 3, 10),
         q("0"),
         q("5"),
         {q("PPh Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Ekspor Bruto")}},
        {QDate(2009, 3, 10), q("0"), q("0"), {incomplete}},
    };
    int n = 0;
    for (const auto& c : cases) {
        openTradeEntry();
        // The counter gives each case its own NTPP, since a saved one could not be used again. It
        // starts at 1, so the exempt number of all zeros never comes up.
        typeTradePayment(QStringLiteral("%1").arg(++n, 16, 10, QLatin1Char('0')), c.date, c.gross, c.tax);
        if (texts().isEmpty()) saveYes();
        EXPECT_EQ(texts(), c.told) << c.date.toString().toStdString() << " " << c.tax.toStdString();
    }
    // An importer's address emptied after its check: the two-line warning.
    openTradeEntry();
    typeTradePayment(q("7777777777777777"), QDate(2009, 3, 10), q("1000"), q("100"));
    // Clearing from code does not pass through the check on leaving the box, so it is left to the
    // save to find the address missing.
    box(3)->clear();
    saveYes();
    EXPECT_EQ(texts(), QStringList{incomplete});
}

TEST_F(TradeOfficeEntry, ANewAndAChangedPaymentCarryIntoTheList) {
    openTradeEntry();
    typeTradePayment(q("1234567890123456"), QDate(2009, 3, 10), q("1500,75"), q("150"));
    type(box(13), q("EKSPOR A"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // The fixture's line stays first; the new payment is line 2.
    const QStringList l = tradeLines();
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[1].contains(q("000000000000000;CV DAGANG;JL NIAGA 2;"))) << l[1].toStdString();
    EXPECT_TRUE(l[1].contains(q(";1500;150;"))) << l[1].toStdString();
    // The fixture's 5000000 plus 1500, and 500000 plus 150 for the tax. The 0,75 typed has been
    // cut off here too.
    EXPECT_EQ(tradeTotal("TOTALPHSL"), 5001500);
    EXPECT_EQ(tradeTotal("TOTALPPH"), 500150);
    // Ready for the next payment on a fresh placeholder.
    EXPECT_TRUE(box(0)->text().isEmpty());
    EXPECT_EQ(child<mv::NpwpBox>("mskNPWPLT")->digits(), QString());
    EXPECT_EQ(tradeRows(q("-")), 1);
    EXPECT_EQ(focusName(), q("mskNPWPLT"));

    // No on a new payment, then the close: no placeholder left.
    messages->clear();
    typeTradePayment(q("2222222222222222"), QDate(2009, 3, 11), q("2000"), q("200"));
    messages->answer(Answer::No);
    child("cmdSimpan")->click();
    EXPECT_EQ(tradeRows(q("2222222222222222")), 0);
    child("cmdTutup")->click();
    EXPECT_EQ(tradeRows(q("-")), 0);

    // A change takes the highest line number + 1; its old line goes.
    addTradePayment(q("3333333333333333"), 3000, 300, QDate(2009, 3, 12));
    openTradeEntry(q("1234567890123456"), 2);
    EXPECT_EQ(box(2)->text(), q("CV DAGANG"));
    type(box(6), q("250"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    const QStringList changed = tradeLines();
    ASSERT_EQ(changed.size(), 3);
    EXPECT_TRUE(changed[2].contains(q(";1500;250;1234567890123456;"))) << changed[2].toStdString();
    EXPECT_TRUE(changed[2].startsWith(q("3;2009;4;"))) << changed[2].toStdString();
    // The fixture's tax, the changed payment's 250 in place of 150, and the 300 of the payment
    // added in between.
    EXPECT_EQ(tradeTotal("TOTALPPH"), 500000 + 250 + 300);
    EXPECT_TRUE(shownTop(q("frmDWklDagang")));
}

// While "Data Berhasil Disimpan" shows, the entry still shows its header:
// the agent's NPWP and name stay in their boxes.
TEST_F(TradeOfficeEntry, TheHeaderStaysShownWhileTheSaveIsReported) {
    // Passes every message on to the service it replaced, but calls seen first. The window can
    // thus be looked at while the message is still being shown.
    class Watching : public mv::MessageService {
      public:
        std::shared_ptr<mv::MessageService> inner;
        std::function<void(const mv::Message&)> seen;
        mv::Answer show(const mv::Message& m) override {
            seen(m);
            return inner->show(m);
        }
    };
    openTradeEntry();
    typeTradePayment(q("1234567890123456"), QDate(2009, 3, 10), q("1500"), q("150"));
    auto watching = std::make_shared<Watching>();
    QStringList header;
    watching->seen = [&](const mv::Message& m) {
        if (m.text == kSaved) header = QStringList{box(33)->text(), box(32)->text()};
    };
    // Installing returns the former service, which becomes the inner one. Answers set on messages
    // and the texts it collects therefore keep working. The former service is put back after the
    // save.
    watching->inner = mv::setMessageService(watching);
    saveYes();
    mv::setMessageService(watching->inner);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(header, (QStringList{q("01.234.567.4-123.000"), kName}));
    EXPECT_EQ(box(32)->text(), kName);
}

TEST_F(TradeOfficeEntry, ANilImporterBecomesOnePartner) {
    const int before = partnerRows();
    // added counts the new partner rows since the start, not per case. The same name and address a
    // second time finds the first row, so the count stays at 1; the new name brings it to 2.
    const struct {
        QString name;
        int added;
    } cases[] = {{q("CV DAGANG"), 1}, {q("CV DAGANG"), 1}, {q("CV NIAGA"), 2}};
    int n = 0;
    for (const auto& c : cases) {
        openTradeEntry();
        typeImporter(kNil, c.name, q("JL NIAGA 2"));
        // A new NTPP for each case, as otherwise the once-only check would stop the save before a
        // partner is looked for.
        typePayment(QStringLiteral("%1").arg(++n, 16, 10, QLatin1Char('0')), QDate(2009, 3, 10), q("1000"),
                    q("100"));
        saveYes();
        EXPECT_EQ(partnerRows() - before, c.added) << c.name.toStdString();
    }
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                          "KODE_FAKTUR_PARTNER = '-' AND JENIS_WP_PARTNER = 2"),
                        {kNil})
                  .toInt(),
              2);
    // A registered importer adds nothing.
    openTradeEntry();
    typeImporter(kPartner);
    typePayment(q("9999999999999999"), QDate(2009, 3, 10), q("1000"), q("100"));
    saveYes();
    EXPECT_EQ(partnerRows() - before, 2);
}

TEST_F(TradeOfficeEntry, AFailedSaveChangesNothing) {
    addTradePayment(q("1111111111111111"), 1000, 100, QDate(2009, 3, 5));
    const auto sweep = [this](const std::function<void()>& open) {
        open();
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return tables(); },
            [this] {
                saveYes();
                return texts().contains(kSaved);
            },
            true);
        EXPECT_GT(swept, 0);
    };
    // The nil importer makes this save write a partner row too, so a failure must undo that along
    // with the payment, the line and the totals.
    sweep([this] {
        openTradeEntry();
        typeTradePayment(q("2222222222222222"), QDate(2009, 3, 15), q("2000"), q("200"));
    });
    sweep([this] {
        openTradeEntry(q("1111111111111111"), 2);
        type(box(0), q("3333333333333333"));
    });
}

TEST_F(TradeOfficeEntry, TheListOpensItForNewAndChange) {
    addTradePayment(q("1111111111111111"), 1000, 100, QDate(2009, 3, 5));
    openTradeList();
    child("cmdBaruLvFinal")->click();
    QWidget* entry = shownTop(kTradeEntry);
    ASSERT_TRUE(entry);
    // 0 tells the entry window that no list line exists yet for this payment.
    EXPECT_EQ(static_cast<SelfPaidEntryWindow*>(entry)->seqNumber(), 0);
    entry->close();
    // Closing an entry that the list opened also has to remove its placeholder.
    EXPECT_EQ(tradeRows(q("-")), 0);

    openTradeList();
    list()->setTickedRow(0, true);
    child("cmdUbahLvFinal")->click();
    entry = shownTop(kTradeEntry);
    ASSERT_TRUE(entry);
    // The first row shown is the payment with line number 2. A row's position is not its line
    // number, so the list must pass on the number and not the position.
    EXPECT_EQ(static_cast<SelfPaidEntryWindow*>(entry)->seqNumber(), 2);
    EXPECT_EQ(mv::test::child<QLineEdit>(entry, "txtfld_0")->text(), q("1111111111111111"));
    EXPECT_EQ(mv::test::child<QLineEdit>(entry, "txtfld_2")->text(), q("PT IMPOR"));
    entry->close();
}

}  // namespace
