// The self-paid PPh 4(2) payments: the entry windows (checks, save and its
// carry into the list and the return, the placeholder's discard) and the
// list windows (pages, sort, search, open, delete, print).

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>

#include "SelfPaidEntry4_2.h"
#include "SelfPaidList4_2.h"
#include "WindowFixture4_2.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "forms/common/SelfPaidListWindow.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/CheckListView.h"
#include "mv/ReportDispatcher.h"
#include "mv/test/ScriptedServices.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Drives the self-paid payment windows through their widgets and checks the messages, the focus
// and the stored data. A payment shows up as a row of DAT_SSP_PPh22, a semicolon-separated line of
// LAMPIRAN_SSP_PPh22, and amounts in the list totals and the F113204_2009 return, so helpers read
// each place back. A row whose NOBUKTI is "-" is the placeholder of an entry not yet saved. The
// shell's globals are set before a window is created, an answer is queued before the click that
// asks for it, and texts() is read afterwards.
const QString kAskSave = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
const QString kNtpp = QStringLiteral("1234567890123456");
// One text serves both conditions: a payment with a filled NTPP but a tax of 0 is told both lines.
const QString kIncomplete = QStringLiteral(
    "*  NTPP Harus Diisi (Tidak Boleh Kosong)\r\n** Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol "
    "!");

class SelfPaidWindows : public WindowTest {
  protected:
    SelfPaidWindows() {
        shell().gTglSetor = QDate(2009, 4, 10);
        createReturn("F113204_2009", 3, 2009);
    }
    ~SelfPaidWindows() override {
        // The entry window goes first, so that a list it brings back is already there for the loop
        // to close.
        w.reset();
        // The list the entry window shows again when it closes.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName().startsWith(u"frmD")) top->close();
    }
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;

    // The entry window as its list opens it: a new payment, or the stored one.
    void openEntry(const char* name, const QString& nttp = {}, double seq = 0) {
        // Closing, and not just destroying, is the step the tests rely on to discard the previous
        // entry's placeholder.
        if (w) w->close();
        w.reset();
        mCommon::InitFormMode();
        Shell& s = shell();
        s.gNoBukti = QStringLiteral("-");
        // A given NTPP switches the globals from a new payment to a change of the stored one; they
        // must follow InitFormMode and precede the window's creation.
        if (!nttp.isEmpty()) {
            s.gNoBukti = nttp;
            s.gModeBaru = 0;
            s.gModeDaftar = 1;
            s.gModeUbah = 1;
        }
        w = mv::WindowRegistry::create(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        // Two payments may share an NTPP, so the number tells which one is meant; it is set before
        // the window is shown. A new payment keeps 0.
        static_cast<SelfPaidEntryWindow*>(w.get())->setSeqNumber(seq);
        ASSERT_TRUE(mv::test::showActive(*w));
        // Whatever was said while opening is dropped, so texts() holds only what the test itself
        // provokes.
        messages->clear();
    }
    void openList(const char* name) {
        w = open(QString::fromLatin1(name));
        messages->clear();
    }
    QLineEdit* box(int i) { return fld(w.get(), i); }
    QDateEdit* picker() { return mv::test::child<QDateEdit>(w.get(), "DTPicker3"); }
    QPushButton* button(const char* name) { return mv::test::child<QPushButton>(w.get(), name); }
    void setDate(const QDate& d) {
        picker()->setFocus(Qt::TabFocusReason);
        picker()->setDate(d);
        // Return leaves the picker the way a user does, which moves the focus on to the next box.
        QTest::keyClick(picker(), Qt::Key_Return);
    }
    // Types a whole payment into the entry window.
    void typePayment(const QString& nttp, const QDate& date, const QString& location, const QString& gross,
                     const QString& tax, bool rent = true) {
        type(box(0), nttp);
        setDate(date);
        // The construction window has no location box, so its callers pass false for `rent`.
        if (rent) type(box(1), location);
        // The gross comes before the tax because leaving the tax box compares the two.
        type(box(4), gross);
        type(box(6), tax);
    }
    void saveYes() {
        // The question is asked during the click, so its answer has to be waiting.
        messages->answer(Answer::Yes);
        button("cmdSimpan")->click();
    }

    QStringList spLines(const char* form) {
        QStringList out;
        // Ordered by rowid, the lines come back in their table order, not in the order of their
        // numbers.
        mv::Cursor c = cn.cursor(QStringLiteral("SELECT DAT_FORM FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = ? "
                                                "ORDER BY rowid"),
                                 {QString::fromLatin1(form)});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // Entries begun but neither saved nor discarded; payments() counts the others.
    int placeholders(const char* form) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI = '-'"),
                    {QString::fromLatin1(form)})
            .toInt();
    }
    int payments(const char* form) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI <> '-'"),
                    {QString::fromLatin1(form)})
            .toInt();
    }
    // Reads the stored rent list of March 2009 afresh, whatever window is open, so it shows what a
    // save really wrote.
    double listTotal(const char* field) {
        CDPPhSewaTanahBangunan list;
        EXPECT_TRUE(list.pGetD113203(kNpwp, 3, 2009, 0));
        return list.rs4_2Form().value(QString::fromLatin1(field)).toDouble();
    }
    double cell(const char* name) { return stored().value(QString::fromLatin1(name)).toDouble(); }
    // A snapshot of the six tables; two equal ones show that an action left none of them changed.
    QStringList tables() {
        return mv::test::snapshot(cn,
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("DAT_SSP_PPh22"), QStringLiteral("LAMPIRAN_SSP_PPh22"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    }

    // A rent payment stored through its class, as the entry window stores one.
    void addPayment(const QString& nttp, double gross, double tax, const QDate& date,
                    const QString& location = QStringLiteral("BLOK A")) {
        const Shell& s = shell();
        CPPhSewaTanahBangunan e;
        const QString form = QStringLiteral("FSewaTnhBgn"), kind = QStringLiteral("12"),
                      tk = QStringLiteral("113");
        // The payment starts as a "-" row, is loaded back, and only then gets its real values.
        // ASSERT_TRUE leaves just this helper when it fails, so the calling test goes on.
        ASSERT_TRUE(e.pCreateHdr(kNpwp, form, kind, 3, 2009, 0, QStringLiteral("-"), tk, kName, kAddress,
                                 s.gTglSetor));
        ASSERT_TRUE(
            e.pGet(kNpwp, form, kind, 3, 2009, 0, QStringLiteral("-"), tk, kName, kAddress, s.gTglSetor, 0));
        e.pAssignStatus(true, false, false);
        // Taken while the loaded values are still in place, before the setters below replace them.
        e.pAssignOldValues();
        e.pHitPjk(1);
        e.aNTTP(nttp);
        e.aTGL_POTONG(date);
        e.aLokasi(location);
        e.ajmlBruto(gross);
        e.aPPH(tax);
        // The number is used as it comes: the first payment stored in an empty list gets 1, which
        // the tests pass to openEntry.
        const std::optional<double> seq = e.pGetMaxSeqNo(3, 2009, 0, 0);
        ASSERT_TRUE(seq);
        e.aSEQ(*seq);
        ASSERT_TRUE(e.pUpdate());
    }
    mv::CheckListView* list() { return mv::test::child<mv::CheckListView>(w.get(), "lvFinal"); }
    QStringList column(int c) { return mv::test::columnTexts(list(), c); }
    QString pageText() { return mv::test::child<QLineEdit>(w.get(), "txtPageFinal")->text(); }
};

// ---- Entry windows ----------------------------------------------------------

TEST_F(SelfPaidWindows, TheNtppHasSixteenCharacters) {
    openEntry("frmFSewaTanahBangunan");
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Input PPh Sewa Tanah dan atau Bangunan Yang Dibayar Sendiri"));
    // Fifteen digits are refused and the focus stays in the box.
    type(box(0), QStringLiteral("123456789012345"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Data NTPP Harus 16 Digit")});
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_0"));
    messages->clear();
    // The box takes sixteen characters at most.
    type(box(0), QStringLiteral("12345678901234567"));
    // The seventeenth digit, 7, is dropped, which leaves the sixteen of kNtpp.
    EXPECT_EQ(box(0)->text(), kNtpp);
    // Sixteen zeros pass: the check looks at the length, not at the value.
    type(box(0), QStringLiteral("0000000000000000"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
    messages->clear();
    type(box(0), QString());
    EXPECT_EQ(texts(), QStringList{QStringLiteral("NTPP Harus Diisi")});
    // Digits only, typed or pasted: a comma never gets into the NTPP.
    messages->clear();
    // Seventeen characters with the comma, sixteen without: the comma takes up no place in the
    // box, so the last digit still fits.
    type(box(0), QStringLiteral("1234,567890123456"));
    EXPECT_EQ(box(0)->text(), kNtpp);
    box(0)->clear();
    // insert() sends no key events, so this holds the filter for pasted text too.
    box(0)->insert(QStringLiteral("12,34"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("1234"));
}

// Typed values show in blue; the boxes that only show a value have the
// locked look of every window.
TEST_F(SelfPaidWindows, ShownBoxesHaveTheLockedLookOfEveryWindow) {
    for (const char* entry : {"frmFSewaTanahBangunan", "frmFJasaKonstruksi"}) {
        SCOPED_TRACE(entry);
        openEntry(entry);
        EXPECT_EQ(mv::test::lockedOffStyle(w.get()), QStringList{});
        EXPECT_EQ(box(0)->palette().color(QPalette::Text), QColor(Qt::blue));
    }
}

TEST_F(SelfPaidWindows, TheChecksOfTheBoxesAndTheSave) {
    // The date is bounded below by the period: 28 February is refused, 1 March passes, and so does
    // 15 May, after both the month and the deposit date of 10 April. A refused date or location is
    // told without the save's question. A tax of 999 on 1000 is the highest whole amount that
    // passes.
    struct Case {
        QDate date;
        QString location, gross, tax;
        QStringList told;  // after the save's question where it is asked
    } cases[] = {
        {QDate(2009, 2, 28),
         QStringLiteral("BLOK A"),
         QStringLiteral("1000"),
         QStringLiteral("100"),
         {QStringLiteral("Tanggal Pembayaran SSP Tidak Valid")}},
        {QDate(2009, 3, 10),
         QStringLiteral("   "),
         QStringLiteral("1000"),
         QStringLiteral("100"),
         {QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi")}},
        {QDate(2009, 3, 10),
         QStringLiteral("BLOK A"),
         QStringLiteral("0"),
         QStringLiteral("0"),
         {kIncomplete}},
        {QDate(2009, 3, 1),
         QStringLiteral("BLOK A"),
         QStringLiteral("1000"),
         QStringLiteral("999"),
         {kAskSave, kSaved}},
        {QDate(2009, 5, 15),
         QStringLiteral("BLOK A"),
         QStringLiteral("1000"),
         QStringLiteral("999"),
         {kAskSave, kSaved}},
    };
    for (const Case& c : cases) {
        openEntry("frmFSewaTanahBangunan");
        typePayment(kNtpp, c.date, c.location, c.gross, c.tax);
        // Nothing is said while typing: the early date, the blank location and the zero amounts
        // are refused only by the save.
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        saveYes();
        EXPECT_EQ(texts(), c.told) << c.date.toString().toStdString();
    }
    // The date refused sends the user to the picker.
    openEntry("frmFSewaTanahBangunan");
    typePayment(kNtpp, QDate(2009, 2, 28), QStringLiteral("BLOK A"), QStringLiteral("1000"),
                QStringLiteral("100"));
    saveYes();
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));

    // The tax against the rent.
    messages->clear();
    // A tax equal to the gross is refused as soon as its box is left, and the focus returns there;
    // one less, 4999, is accepted and the focus goes on to box 13.
    type(box(4), QStringLiteral("5000"));
    type(box(6), QStringLiteral("5000"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral(
                           "Jumlah PPh Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan")});
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_6"));
    messages->clear();
    type(box(6), QStringLiteral("4999"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_13"));
    EXPECT_EQ(box(9)->text().right(6), QStringLiteral("Rupiah"));
}

TEST_F(SelfPaidWindows, KeysOfTheTextBoxes) {
    openEntry("frmFSewaTanahBangunan");
    for (int i : {1, 13}) {
        box(i)->setFocus();
        box(i)->clear();
        QTest::keyClicks(box(i), QStringLiteral("blok;c'1"));
        // Letters turn to capitals, and the semicolon and the apostrophe are dropped. The stored
        // lines separate their fields with semicolons, so one inside a location would shift the
        // fields after it.
        EXPECT_EQ(box(i)->text(), QStringLiteral("BLOKC1"));
    }
    box(0)->setFocus();
    box(0)->clear();
    QTest::keyClicks(box(0), QStringLiteral("12;'3"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("123"));
}

TEST_F(SelfPaidWindows, ANewPaymentThenItsChangeMoveTheLineToTheEnd) {
    openEntry("frmFSewaTanahBangunan");
    // Opening a new entry already writes its placeholder, before anything is typed or saved.
    EXPECT_EQ(placeholders("FSewaTnhBgn"), 1);
    typePayment(kNtpp, QDate(2009, 3, 15), QStringLiteral("blok c"), QStringLiteral("2000000"),
                QStringLiteral("200000"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAskSave, kSaved}));
    // The fields are month, year, number, gross, tax, location, NTPP and date; the location typed
    // in small letters is stored in capitals.
    EXPECT_EQ(spLines("DSewaTnhBgn"), QStringList{QStringLiteral("3;2009;1;2000000;200000;BLOK C;") + kNtpp +
                                                  QStringLiteral(";15/03/2009;")});
    EXPECT_EQ(listTotal("JmlPHSL"), 2000000);
    EXPECT_EQ(listTotal("JmlPPh"), 200000);
    EXPECT_EQ(cell("B6a3"), 2000000);
    EXPECT_EQ(cell("B6a5"), 200000);
    // The rate follows from the amounts: 200000 of 2000000 is 10 percent.
    EXPECT_DOUBLE_EQ(cell("B6a4"), 10.0);
    // The window goes on with a fresh payment; closing it leaves no placeholder.
    EXPECT_EQ(placeholders("FSewaTnhBgn"), 1);
    EXPECT_TRUE(box(0)->text().isEmpty());
    w->close();
    EXPECT_EQ(placeholders("FSewaTnhBgn"), 0);

    openEntry("frmFSewaTanahBangunan", kNtpp, 1);
    EXPECT_EQ(box(1)->text(), QStringLiteral("BLOK C"));
    type(box(4), QStringLiteral("3000000"));
    type(box(6), QStringLiteral("250000"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAskSave, kSaved}));
    // The change takes the next number, 2, and the line numbered 1 is gone: the old line is
    // replaced, not edited in place.
    EXPECT_EQ(spLines("DSewaTnhBgn"), QStringList{QStringLiteral("3;2009;2;3000000;250000;BLOK C;") + kNtpp +
                                                  QStringLiteral(";15/03/2009;")});
    // The old 2000000 has left the total; adding without taking it out would give 5000000.
    EXPECT_EQ(listTotal("JmlPHSL"), 3000000);
    // 250000 of 3000000 is 8.333... percent, kept with two decimals.
    EXPECT_DOUBLE_EQ(cell("B6a4"), 8.33);
    // Still one row: the change did not store a second payment.
    EXPECT_EQ(payments("FSewaTnhBgn"), 1);

    // A second payment of the same NTPP is a payment of its own.
    openEntry("frmFSewaTanahBangunan");
    typePayment(kNtpp, QDate(2009, 3, 20), QStringLiteral("BLOK D"), QStringLiteral("1000"),
                QStringLiteral("100"));
    saveYes();
    // The lines are not matched by NTPP alone, or this save would have replaced the first
    // payment's line.
    EXPECT_EQ(spLines("DSewaTnhBgn").size(), 2);
    EXPECT_EQ(payments("FSewaTnhBgn"), 2);
}

// A new payment starts on a date of the return's month, whenever the return
// is prepared, in both entry windows.
TEST_F(SelfPaidWindows, ANewPaymentStartsOnADateOfItsPeriod) {
    for (const char* window : {"frmFSewaTanahBangunan", "frmFJasaKonstruksi"})
        for (const mv::test::StartDate& c : mv::test::startDates(3, 2009)) {
            SCOPED_TRACE(std::string(window) + " " + c.today.toString(Qt::ISODate).toStdString());
            // The date of today is set before the window opens, since the picker's starting date
            // is chosen then.
            mv::test::setToday(c.today);
            openEntry(window);
            EXPECT_EQ(picker()->date(), c.shown);
        }
}

TEST_F(SelfPaidWindows, NoAndCloseDiscardThePlaceholder) {
    openEntry("frmFSewaTanahBangunan");
    typePayment(kNtpp, QDate(2009, 3, 15), QStringLiteral("BLOK C"), QStringLiteral("2000"),
                QStringLiteral("200"));
    messages->answer(Answer::No);
    button("cmdSimpan")->click();
    // No drops the typed payment altogether and the window begins another entry, which has a
    // placeholder of its own until the window closes.
    EXPECT_EQ(payments("FSewaTnhBgn"), 0);
    EXPECT_EQ(placeholders("FSewaTnhBgn"), 1);  // the fresh entry's
    EXPECT_TRUE(box(0)->text().isEmpty());
    button("cmdTutup")->click();
    EXPECT_EQ(placeholders("FSewaTnhBgn"), 0);
    EXPECT_TRUE(spLines("DSewaTnhBgn").isEmpty());
}

TEST_F(SelfPaidWindows, AViewOnlyPeriodCannotSave) {
    addPayment(kNtpp, 1000, 100, QDate(2009, 3, 5));
    // The payment is stored while the period is still open to changes; the period is then set
    // again as view-only.
    setPeriod(3, 2009, 0, false);
    // Taken before the window opens, so it also shows that opening and closing a stored payment
    // leaves no placeholder behind.
    const QStringList before = tables();
    openEntry("frmFSewaTanahBangunan", kNtpp, 1);
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    button("cmdTutup")->click();
    EXPECT_EQ(tables(), before);
}

TEST_F(SelfPaidWindows, AFailedSaveOrDiscardChangesNothing) {
    addPayment(kNtpp, 1000, 100, QDate(2009, 3, 5));
    // `open` prepares the window once, outside the sweep, and `act` is the step swept for faults;
    // it returns true only when the action went through. In the save cases the typed boxes are not
    // filled again, so they must survive a failed save.
    const auto sweep = [this](const std::function<void()>& open, const std::function<bool()>& act) {
        open();
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return tables(); }, act, true);
        // Without this, a sweep that met no fault at all would pass as a success.
        EXPECT_GT(swept, 0);
    };
    // A new payment.
    sweep(
        [this] {
            openEntry("frmFSewaTanahBangunan");
            typePayment(QStringLiteral("2222222222222222"), QDate(2009, 3, 15), QStringLiteral("BLOK C"),
                        QStringLiteral("2000"), QStringLiteral("200"));
        },
        [this] {
            saveYes();
            // The saved message is the sign of success; after a failure texts() holds other
            // messages.
            return texts().contains(kSaved);
        });
    // A stored one saved under a new NTPP.
    sweep(
        [this] {
            // Number 1 is the payment stored at the start; the one saved by the first sweep has a
            // number of its own. Only the NTPP is changed, the value the stored payment is looked
            // up by.
            openEntry("frmFSewaTanahBangunan", kNtpp, 1);
            type(box(0), QStringLiteral("3333333333333333"));
        },
        [this] {
            saveYes();
            return texts().contains(kSaved);
        });
    // The construction payment.
    sweep(
        [this] {
            openEntry("frmFJasaKonstruksi");
            typePayment(kNtpp, QDate(2009, 3, 15), {}, QStringLiteral("2000"), QStringLiteral("200"), false);
        },
        [this] {
            saveYes();
            return texts().contains(kSaved);
        });
    // The answer No on a new payment.
    sweep(
        [this] {
            openEntry("frmFSewaTanahBangunan");
            messages->clear();
        },
        [this] {
            // Typed inside the act, unlike in the saves above: an empty NTPP box is the sign of
            // success here, so each attempt has to begin with a filled one.
            typePayment(kNtpp, QDate(2009, 3, 15), QStringLiteral("BLOK C"), QStringLiteral("2000"),
                        QStringLiteral("200"));
            messages->answer(Answer::No);
            button("cmdSimpan")->click();
            // The discard landed: the window starts afresh.
            return box(0)->text().isEmpty();
        });
}

TEST_F(SelfPaidWindows, TheConstructionPaymentGoesToTheConstructionLines) {
    openEntry("frmFJasaKonstruksi");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Input PPh Jasa Konstruksi Yang Dibayar Sendiri"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("txtfld_1")), nullptr);
    type(box(0), kNtpp);
    setDate(QDate(2009, 3, 15));
    // With no location box the focus goes from the date straight to the gross.
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_4"));
    type(box(4), QStringLiteral("5000000"));
    type(box(6), QStringLiteral("150000"));
    saveYes();
    EXPECT_EQ(texts(), (QStringList{kAskSave, kSaved}));
    // The same line as for rent but without the location, so the NTPP is the sixth field here and
    // the seventh there.
    EXPECT_EQ(spLines("DJasaKonstruksi"), QStringList{QStringLiteral("3;2009;1;5000000;150000;") + kNtpp +
                                                      QStringLiteral(";15/03/2009;")});
    // The gross is carried into two cells, B8B31 and B8a3, and the tax into B8B51 and B8a5; with a
    // single payment both pairs hold the same amounts.
    EXPECT_EQ(cell("B8B31"), 5000000);
    EXPECT_EQ(cell("B8B51"), 150000);
    EXPECT_EQ(cell("B8a3"), 5000000);
    EXPECT_EQ(cell("B8a5"), 150000);
}

// ---- List windows -----------------------------------------------------------

TEST_F(SelfPaidWindows, ListPages) {
    openList("frmDSewaTanahBangunan");
    // An empty list still counts as one page.
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 1 Halaman"));
    CDPPhSewaTanahBangunan l;
    // 250 payments at 100 a page make pages of 100, 100 and 50. The NTPPs are padded with zeros to
    // sixteen digits, so their text order is their number order, and 1 + n % 28 stays within 1 to
    // 28.
    for (int n = 1; n <= 250; ++n)
        ASSERT_TRUE(l.pCreateD113203Hdr(3, 2009, 0, 0, QStringLiteral("%1").arg(n, 16, 10, QLatin1Char('0')),
                                        QDate(2009, 3, 1 + n % 28), {}, 1000.0 * n, 100.0 * n, n,
                                        QStringLiteral("BLOK")));
    openList("frmDSewaTanahBangunan");
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 3 Halaman"));
    EXPECT_EQ(list()->rowTotal(), 100);
    button("cmdFirstLastPgFinal_1")->click();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    ASSERT_EQ(list()->rowTotal(), 50);
    // The row numbers start again at 1 on each page, while the data goes on: the first row of page
    // 3 is payment 201, with a gross of 201 times 1000.
    EXPECT_EQ(column(1).first(), QStringLiteral("1"));
    EXPECT_EQ(column(1).last(), QStringLiteral("50"));
    EXPECT_EQ(column(3).first(), QStringLiteral("201.000"));
    // Next on the last page stays there and does not wrap to the first.
    button("cmdPrevNextPgFinal_1")->click();
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
}

TEST_F(SelfPaidWindows, ListSortAndSearch) {
    CDPPhSewaTanahBangunan l;
    // The dates run in another order than the NTPPs, so the two sorts can be told apart; one NTPP
    // is empty, and gross and tax are the same in all four.
    const struct {
        const char* nttp;
        QDate date;
    } lines[] = {{"1120000000000000", QDate(2009, 3, 2)},
                 {"3000000000000000", QDate(2009, 3, 11)},
                 {"", QDate(2009, 3, 3)},
                 {"2000000000000012", QDate(2009, 3, 20)}};
    int seq = 0;
    for (const auto& x : lines)
        ASSERT_TRUE(l.pCreateD113203Hdr(3, 2009, 0, 0, QString::fromLatin1(x.nttp), x.date, {}, 1000, 100,
                                        ++seq, QStringLiteral("BLOK")));
    openList("frmDSewaTanahBangunan");
    const int ntpp = 6, date = 5;
    // The list opens sorted by NTPP upwards, with the empty one first, hence the leading space in
    // the joined text.
    EXPECT_EQ(column(ntpp).join(u' '), QStringLiteral(" 1120000000000000 2000000000000012 3000000000000000"));
    // Each click flips the direction, whichever column it falls on: NTPP goes downwards, then the
    // date upwards, then the tax downwards.
    list()->horizontalHeader()->sectionClicked(ntpp);
    EXPECT_EQ(column(ntpp).join(u' '), QStringLiteral("3000000000000000 2000000000000012 1120000000000000 "));
    list()->horizontalHeader()->sectionClicked(date);
    EXPECT_EQ(column(date).join(u' '), QStringLiteral("02/03/2009 03/03/2009 11/03/2009 20/03/2009"));
    list()->horizontalHeader()->sectionClicked(4);  // "Jumlah PPh (Rp.)"
    // All the taxes are 100, so nothing may move: rows with equal values keep the order of the
    // sort before.
    EXPECT_EQ(column(date).join(u' '), QStringLiteral("02/03/2009 03/03/2009 11/03/2009 20/03/2009"));

    auto* criterion = mv::test::child<QComboBox>(w.get(), "cmbCariLvFinal");
    auto* keyword = mv::test::child<QLineEdit>(w.get(), "txtCariLvFinal");
    criterion->setCurrentIndex(1);
    keyword->setText(QStringLiteral("12"));
    button("cmdCariLvFinal")->click();
    // The keyword is found anywhere in the NTPP: after the first digit of the one, at the end of
    // the other.
    EXPECT_EQ(column(ntpp).join(u' '), QStringLiteral("1120000000000000 2000000000000012"));
    keyword->clear();
    button("cmdCariLvFinal")->click();
    // An empty keyword finds the row with the empty NTPP, not every row. The search before had
    // left that row out, so each search goes through the whole list again.
    EXPECT_EQ(column(ntpp), QStringList{QString()});
}

TEST_F(SelfPaidWindows, ListRowRangeTicks) {
    CDPPhSewaTanahBangunan l;
    for (int n = 1; n <= 6; ++n)
        ASSERT_TRUE(l.pCreateD113203Hdr(3, 2009, 0, 0, QStringLiteral("%1").arg(n, 16, 10, QLatin1Char('0')),
                                        QDate(2009, 3, n), {}, 1000, 100, n, QStringLiteral("BLOK")));
    openList("frmDSewaTanahBangunan");
    auto* range = mv::test::child<QCheckBox>(w.get(), "Check3");
    auto* from = mv::test::child<QLineEdit>(w.get(), "Text6");
    auto* to = mv::test::child<QLineEdit>(w.get(), "Text7");
    // Gives the ticked rows counted from 1, as the range boxes count them.
    const auto ticked = [this] {
        QStringList out;
        for (int r = 0; r < list()->rowTotal(); ++r)
            if (list()->isTickedRow(r)) out << QString::number(r + 1);
        return out.join(u',');
    };
    // A range typed backwards ticks the same rows and keeps its texts, so 5 to 2 ticks 2 to 5.
    // Values outside the list are brought to its ends and shown so: 0 and an empty box become 1,
    // and 99 becomes 6, the last row.
    const struct {
        const char *first, *last, *ticks, *shownFirst, *shownLast;
    } cases[] = {
        {"5", "2", "2,3,4,5", "5", "2"}, {"0", "3", "1,2,3", "1", "3"}, {"", "99", "1,2,3,4,5,6", "1", "6"}};
    for (const auto& c : cases) {
        range->click();
        // From the second case on, the first click turns the range off, so another one turns it on
        // again; each case starts from a range just switched on.
        if (!range->isChecked()) range->click();
        ASSERT_TRUE(from->isEnabled());
        type(from, QString::fromLatin1(c.first));
        type(to, QString::fromLatin1(c.last));
        EXPECT_EQ(ticked(), QString::fromLatin1(c.ticks)) << c.first << "-" << c.last;
        EXPECT_EQ(from->text(), QString::fromLatin1(c.shownFirst));
        EXPECT_EQ(to->text(), QString::fromLatin1(c.shownLast));
    }
    // "Pilih Semua" takes over from the range.
    mv::test::child<QCheckBox>(w.get(), "Check1")->click();
    EXPECT_FALSE(range->isChecked());
    EXPECT_FALSE(from->isEnabled());
    EXPECT_EQ(ticked(), QStringLiteral("1,2,3,4,5,6"));
}

TEST_F(SelfPaidWindows, ListDeleteIsOneAction) {
    addPayment(QStringLiteral("1111111111111111"), 1000, 100, QDate(2009, 3, 5));
    addPayment(QStringLiteral("2222222222222222"), 2000, 200, QDate(2009, 3, 6));
    addPayment(QStringLiteral("3333333333333333"), 3000, 300, QDate(2009, 3, 7));
    addPayment(QStringLiteral("4444444444444444"), 4000, 400, QDate(2009, 3, 8));
    openList("frmDSewaTanahBangunan");
    ASSERT_EQ(list()->rowTotal(), 4);
    // The list opens sorted by NTPP, so the first three rows are the payments 1111 to 3333 and the
    // one of 4000 remains.
    const auto tick = [this] {
        for (int r = 0; r < 3; ++r) list()->setTickedRow(r, true);
    };
    tick();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [&] {
            // Ticked again at each attempt, so that none depends on the ticks left by a failed
            // one.
            tick();
            messages->answer(Answer::Yes);
            button("cmdHapusLvFinal")->click();
            return texts().contains(QStringLiteral("Data Berhasil Dihapus"));
        },
        true);
    EXPECT_GT(swept, 0);
    EXPECT_EQ(payments("FSewaTnhBgn"), 1);
    EXPECT_EQ(spLines("DSewaTnhBgn").size(), 1);
    // Of the 10000 stored, 6000 has left the total with the deleted payments, and the return's
    // cell follows.
    EXPECT_EQ(listTotal("JmlPHSL"), 4000);
    EXPECT_EQ(cell("B6a3"), 4000);
    openList("frmDSewaTanahBangunan");
    EXPECT_EQ(list()->rowTotal(), 1);

    // A payment deleted meanwhile stops the delete.
    addPayment(QStringLiteral("5555555555555555"), 5000, 500, QDate(2009, 3, 9));
    openList("frmDSewaTanahBangunan");
    list()->setTickedRow(0, true);
    list()->setTickedRow(1, true);
    // Removes the second ticked payment behind the open list, which still shows it.
    cn.execute(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE NOBUKTI = '5555555555555555'"));
    // Taken after that removal, so the comparison below covers only what the button does.
    const QStringList before = tables();
    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdHapusLvFinal")->click();
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"),
                                    QStringLiteral("Data Dengan NTPP 5555555555555555 Tidak Ditemukan")}));
    // The first ticked payment, 4444, still exists and could have been deleted, but it stays too:
    // one missing payment stops the whole delete.
    EXPECT_EQ(tables(), before);
}

TEST_F(SelfPaidWindows, ListOpensTheEntryAndPrints) {
    addPayment(kNtpp, 1000, 100, QDate(2009, 3, 5), QStringLiteral("BLOK Z"));
    openList("frmDSewaTanahBangunan");
    button("cmdUbahLvFinal")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Data Yang Akan Diubah")});
    list()->setTickedRow(0, true);
    button("cmdUbahLvFinal")->click();
    // The list hides while the entry it opened is shown.
    EXPECT_FALSE(w->isVisible());
    QWidget* entry = nullptr;
    // The list creates the entry window itself, so the test has to find it among the application's
    // windows; the visibility check passes over hidden ones.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"frmFSewaTanahBangunan" && top->isVisible()) entry = top;
    ASSERT_TRUE(entry);
    // The number travels from the ticked row to the entry, which needs it to find the payment.
    EXPECT_EQ(static_cast<SelfPaidEntryWindow*>(entry)->seqNumber(), 1);
    EXPECT_EQ(fld(entry, 1)->text(), QStringLiteral("BLOK Z"));
    entry->close();

    openList("frmDSewaTanahBangunan");
    messages->answer(Answer::Yes);
    button("cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    const mv::PrintRequest r{
        kNpwp, QStringLiteral("DSewaTnhBgn"), 3, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[0].request, r);

    setPeriod(3, 2009, 0, false);
    openList("frmDSewaTanahBangunan");
    EXPECT_FALSE(button("cmdBaruLvFinal")->isEnabled());
    EXPECT_FALSE(button("cmdHapusLvFinal")->isEnabled());
    // In a view-only period a stored payment can still be opened, so the change button stays and
    // only its caption turns to viewing.
    EXPECT_EQ(button("cmdUbahLvFinal")->text(), QStringLiteral("&Lihat"));
}

}  // namespace

namespace {

using namespace windows4_2;

// A fixture of its own for the construction list: it opens no entry window, so it needs no cleanup
// of windows brought back. The return must exist before the list is opened.
class ConstructionList : public WindowTest {
  protected:
    ConstructionList() { createReturn("F113204_2009", 3, 2009); }
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;
};

TEST_F(ConstructionList, HasNoLocationColumnAndPrintsItsList) {
    CDPPhJasaKonstruksi l;
    ASSERT_TRUE(l.pCreateD113203Hdr(3, 2009, 0, 0, QStringLiteral("1111111111111111"), QDate(2009, 3, 9), {},
                                    5000000, 150000, 1));
    ASSERT_TRUE(l.pCreateD113203Hdr(3, 2009, 0, 0, QStringLiteral("2222222222222222"), QDate(2009, 3, 2), {},
                                    1000000, 30000, 2));
    w = open(QStringLiteral("frmDJasaKonstruksi"));
    auto* view = mv::test::child<mv::CheckListView>(w.get(), "lvFinal");
    // With no location column each later column stands one place further left than in the rent
    // list: gross 2, date 4 and NTPP 5, instead of 3, 5 and 6.
    EXPECT_EQ(view->horizontalHeaderItem(2)->text(), QStringLiteral("Jumlah Penghasilan (Rp.)"));
    EXPECT_EQ(mv::test::columnTexts(view, 2),
              (QStringList{QStringLiteral("5.000.000"), QStringLiteral("1.000.000")}));
    EXPECT_EQ(mv::test::columnTexts(view, 5),
              (QStringList{QStringLiteral("1111111111111111"), QStringLiteral("2222222222222222")}));
    view->horizontalHeader()->sectionClicked(4);  // "Tanggal SSP": flips to descending
    EXPECT_EQ(mv::test::columnTexts(view, 4),
              (QStringList{QStringLiteral("09/03/2009"), QStringLiteral("02/03/2009")}));
    messages->answer(mv::Answer::No);
    mv::test::child<QPushButton>(w.get(), "cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    // The answer No does not cancel the print: one call is still made, and it is a direct one.
    EXPECT_EQ(recording.calls()[0].kind, mv::RecordingReportDispatcher::Call::Direct);
    EXPECT_EQ(recording.calls()[0].request.formCode, QStringLiteral("DJasaKonstruksi"));
}

}  // namespace
