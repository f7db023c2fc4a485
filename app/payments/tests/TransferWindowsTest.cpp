// The transfer list and the transfer entry window taking turns: what is
// stored, deleted and counted, the checks of every field, the Enter path and
// that a failure at any statement leaves the database as it was.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "CF113201.h"
#include "PaymentFixture.h"
#include "Shell.h"
#include "cCheckNPWP.h"
#include "frmDaftarPBK.h"
#include "frmMenu.h"
#include "frmPBK.h"
#include "mCommon.h"
#include "mv/AmountBox.h"
#include "mv/EntryState.h"
#include "mv/HelpService.h"
#include "mv/NpwpBox.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Faults.h"
#include "mv/test/Windows.h"

using mv::test::child;

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The success notice after Save. The fault sweep further down also looks for this text to tell a
// completed save from a failed one, so a change of wording in the window must be matched here.
const QString kYes = QStringLiteral("Data Berhasil Disimpan");
// The refusal of a number already in use. It spans two lines, so the table in FieldChecks stands
// for it with an empty message string instead of repeating it.
const QString kTaken =
    QStringLiteral("Nomor Bukti PemindahBukuan Tersebut Telah Dipakai\r\nSilahkan Ganti Nomor Bukti");

// Fixture for the transfer tests: one taxpayer, an open return for March 2009 and a shown menu
// whose MDI area holds the list and the entry window. Tests drive the windows through their
// controls and then read datGorvine directly, so what a window shows and what it stored are
// checked separately. The two windows replace each other, so a pointer to one must be fetched
// again with list() or entry() after any step that hands over.
class TransferWindows : public PaymentFixture {
  protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        // shell() returns a reference to state that outlives a single test. It is reset before the
        // fields below are set, so that a period made view-only by one test does not leak into the
        // next.
        shell() = Shell{};
        // Today is fixed at 15 April 2009. A new transfer takes this day as its date, which is why
        // tests expect 15/04/2009 although the period is March.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 15), QTime(9, 0))));
        Shell& s = shell();
        s.gNPWP = npwp();
        s.period(21).month = QStringLiteral("03");
        s.period(21).year = QStringLiteral("2009");
        s.period(21).correction = QStringLiteral("0");
        s.period(21).active = true;
        cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
                   {npwp(), QStringLiteral("PT MAJU"), QStringLiteral("JL SATU")});
        // The return of the period, which the list's count writes into.
        CF113201 ret;
        // Month 3, year 2009 and correction 0 must agree with period(21) above. The closing list
        // writes its count into field C1 of this return, and the lambda c1 further down reads it
        // back under the same key.
        ASSERT_TRUE(ret.pCreateF113201Hdr(npwp(), QStringLiteral("F113201"), QStringLiteral("01"), 3, 2009, 0,
                                          QStringLiteral("-"), QStringLiteral("111"),
                                          QStringLiteral("PT MAJU"), QStringLiteral("JL SATU"),
                                          QDate(2009, 4, 1), QDate(2009, 4, 1)));
        menu = std::make_unique<frmMenu>();
        menu->resize(1300, 900);
        // Many tests compare QApplication::focusWidget(), which is null unless the application has
        // an active window. The menu is therefore shown and activated before any test body runs.
        ASSERT_TRUE(mv::test::showActive(*menu));
    }
    void TearDown() override {
        // A test that stops at an ASSERT can leave a fault armed, so faults are cleared first. The
        // menu and its child windows are destroyed next, while the fixed clock is still in place,
        // and the clock is let go last.
        mv::FaultInjection::clear();
        menu.reset();
        mv::setClock(nullptr);
    }

    // The list as the menu opens it.
    frmDaftarPBK* openList() {
        // The globals must be set before the window is created. "-" is the number under which a
        // provisional transfer is stored, so it stands here for no particular transfer.
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        shell().gKdForm = QStringLiteral("F113201");
        // release() gives up the test's ownership: the window now belongs to the menu's MDI area
        // and must not be deleted by the test.
        menu->openChild(mv::WindowRegistry::create(QStringLiteral("frmDaftarPBK")).release());
        return current<frmDaftarPBK>();
    }
    template <typename T>
    T* current() {
        // Finds the open window of type T, or null if there is none. Windows closed with
        // deleteLater() stay in the object tree until their DeferredDelete event is delivered, and
        // processEvents() alone does not deliver it outside a running event loop. Without this
        // line findChild() could return a window that has already been closed, and checks such as
        // EXPECT_FALSE(entry()) would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        T* w = menu->findChild<T*>();
        if (w) {
            // The window's parent has to be its QMdiSubWindow. If the cast gave null,
            // setActiveSubWindow(nullptr) would deactivate the subwindows, and the focus checks
            // that follow would no longer mean anything.
            menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
            QApplication::processEvents();
        }
        return w;
    }
    frmPBK* entry() { return current<frmPBK>(); }
    frmDaftarPBK* list() { return current<frmDaftarPBK>(); }
    // click() fires the button without moving the focus to it, so the field being edited gets no
    // focus-out event, and a disabled button ignores it. Tests that need the focus to move as it
    // does for a user call QTest::mouseClick instead.
    void press(QWidget* w, const char* name) { child<QPushButton>(w, name)->click(); }
    QLineEdit* box(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("txtFld_%1").arg(i)); }
    // Types into a box and confirms it with Enter.
    void enter(QWidget* control, const QString& text = {}) {
        control->setFocus();
        // A null text, the default, leaves the contents alone and just presses Enter; an empty but
        // non-null text clears the box first. FieldChecks relies on this difference to confirm an
        // emptied field. For a control that is not a QLineEdit the text is ignored.
        if (auto* line = qobject_cast<QLineEdit*>(control); line && !text.isNull()) {
            line->selectAll();
            line->del();
            // Real key events are sent, not setText(), so that validators, filters and
            // upper-casing act on each character as they do for a user.
            QTest::keyClicks(line, text);
        }
        QTest::keyClick(control, Qt::Key_Return);
    }
    // "&Baru" and the entry window it opens.
    frmPBK* startNew() {
        // The list hands over to the entry window, so the pointer from openList() must not be used
        // after this click. The result is null if no entry window opened, which callers test with
        // ASSERT_TRUE.
        press(openList(), "cmdBaru");
        return entry();
    }
    // Writes a finished transfer past the windows. The month argument goes into MsPjkPBK, which
    // ties the row to a period, while MsPjk stays 3; with month 4 the row lies outside the return
    // under test. The map argument fills KodeJnsPjk, the source code, and the destination code
    // stays 0111. The effective date is 5 March and the other dates 2 March, so a test can tell
    // which one the list shows.
    void addTransfer(const QString& number, double amount, int month = 3,
                     const QString& map = QStringLiteral("0111")) {
        cn.execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                           "JumlahPBK, OptDasarPBK, KodeJnsPjk, KodeJnsPjkTertuju, KodeJnsSetoran, "
                           "KodeJnsSetoranTertuju, OptSKPLB, OptSKPKB, TanggalPBK, TanggalBerlaku, "
                           "TanggalPembuatanPBK, MsPjk) VALUES (21, ?, ?, 2009, ?, ?, 1, ?, '0111', '100', "
                           "'100', 'STP', 'STP', '2009-03-02', '2009-03-05', '2009-03-02', 3)"),
            {number, month, npwp(), amount, map});
    }
    // Reads the table in rowid order, so a transfer that is updated in place keeps its position
    // while a new one comes last. Several tests use last() on the result for that reason. The
    // column list is pasted into the SQL text as it stands.
    QStringList stored(const QString& columns = QStringLiteral("NoBuktiPBK, JumlahPBK")) {
        QStringList out;
        mv::Recordset rs = cn.query(QStringLiteral("SELECT %1 FROM datGorvine ORDER BY rowid").arg(columns));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << (mv::vb::IsNull(rs.value(i)) ? QString() : mv::vb::CStr(rs.value(i)));
            out << f.join(u'|');
        }
        return out;
    }
    QStringList rows(frmDaftarPBK* w) {
        QStringList out;
        auto* l = child<QTreeWidget>(w, "lstPBK");
        for (int r = 0; r < l->topLevelItemCount(); ++r) {
            QStringList f;
            for (int c = 0; c < 6; ++c) f << l->topLevelItem(r)->text(c);
            out << f.join(u'|');
        }
        return out;
    }
    void select(frmDaftarPBK* w, int row) {
        auto* l = child<QTreeWidget>(w, "lstPBK");
        // A row beyond the end gives a null item, which clears the current row instead of failing.
        // The following press would then report that nothing was chosen.
        l->setCurrentItem(l->topLevelItem(row));
    }
    // Builds a number that passes the check: nine digits from NPCD, the given eight plus the check
    // digit at index 8, then three for the office and 000, which makes 15.
    static QString validNpwp(const QString& first8, const QString& office = QStringLiteral("901")) {
        return cCheckNPWP().NPCD(first8) + office + QStringLiteral("000");
    }

    mv::Connection cn = db.connection();
    std::unique_ptr<frmMenu> menu;
};

}  // namespace

TEST_F(TransferWindows, TheWordsOfALongAmountShowWhole) {
    frmPBK* w = startNew();
    ASSERT_TRUE(w);
    w->show();
    enter(box(w, 17), QStringLiteral("1234567"));
    QLineEdit* words = box(w, 18);
    const QString text =
        QStringLiteral("Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam Puluh Tujuh Rupiah");
    EXPECT_EQ(words->text(), text);
    EXPECT_EQ(words->toolTip(), text);
    EXPECT_EQ(words->cursorPosition(), 0);
    // Lets pending layout and font changes take effect before the width is measured. The check
    // then proves that the whole text fits in the box, and the cursor at 0 that its beginning is
    // in view.
    QCoreApplication::processEvents();
    EXPECT_GE(words->contentsRect().width(), words->fontMetrics().horizontalAdvance(text));
    // A short amount is back at the window's own size.
    enter(box(w, 17), QStringLiteral("1500000"));
    EXPECT_EQ(words->font().pointSizeF(), w->font().pointSizeF());
}

TEST_F(TransferWindows, NewTransferSavedUnderItsNumberWithTheProfilesDestination) {
    frmPBK* w = startNew();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("FORMULIR BUKTI PEMINDAH BUKUAN (REd EVUV PASAL 21/26)"));
    EXPECT_TRUE(box(w, 0)->text().isEmpty());
    EXPECT_TRUE(child<QRadioButton>(w, "optDasarPBK_1")->isChecked());
    EXPECT_EQ(child<QComboBox>(w, "cmbSKPLB")->currentText(), QStringLiteral("STP"));
    EXPECT_EQ(child<QComboBox>(w, "cmbKodeJnsPjk_0")->currentText(), QStringLiteral("411121(0111)"));
    EXPECT_EQ(box(w, 10)->text(), QStringLiteral("PT MAJU"));
    // Typed in lower case and expected in upper case, both in the table and in the list.
    enter(box(w, 0), QStringLiteral("pbk-1"));
    enter(box(w, 17), QStringLiteral("1500000"));
    EXPECT_EQ(box(w, 18)->text(), QStringLiteral("Satu Juta Lima Ratus Ribu Rupiah"));
    // Answers are queued in the order the boxes appear: Yes for the question whether to save, Ok
    // for the success notice.
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(w, "cmdSimpan");
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), kYes}));
    EXPECT_EQ(stored(QStringLiteral("NoBuktiPBK, JumlahPBK, NPWPTertuju, NamaTertuju, KodeJnsPjk, OptSKPKB")),
              QStringList{QStringLiteral("PBK-1|1500000|%1|PT MAJU|0111|STP").arg(npwp())});
    frmDaftarPBK* l = list();
    ASSERT_TRUE(l);
    EXPECT_FALSE(entry());
    // The list is rebuilt when the entry window closes. The date comes from the fixed clock and
    // the amount is shown with Indonesian grouping, while the table holds the plain 1500000.
    EXPECT_EQ(rows(l), QStringList{QStringLiteral("1|PBK-1|3|2009|15/04/2009|1.500.000")});
    EXPECT_EQ(child<QLineEdit>(l, "txtJmlPBK")->text(), QStringLiteral("1.500.000"));
}

TEST_F(TransferWindows, LeavingTheEntryWindowWithoutSaving) {
    struct Case {
        const char* what;
        std::function<void(frmPBK*)> leave;
    } cases[] = {
        {"Tutup", [this](frmPBK* w) { press(w, "cmdTutup"); }},
        {"No to the question",
         [this](frmPBK* w) {
             enter(box(w, 0), QStringLiteral("A1"));
             enter(box(w, 17), QStringLiteral("100"));
             messages->answer(mv::Answer::No);
             press(w, "cmdSimpan");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmPBK* w = startNew();
        ASSERT_TRUE(w);
        // Opening the entry window already stores a provisional row with number "-" and amount 0.
        // Each way of leaving without saving has to delete it again, otherwise it would show up as
        // a transfer in the list and in its total.
        EXPECT_EQ(stored(), QStringList{QStringLiteral("-|0")});
        c.leave(w);
        EXPECT_TRUE(stored().isEmpty());
        frmDaftarPBK* l = list();
        ASSERT_TRUE(l);
        EXPECT_TRUE(rows(l).isEmpty());
        EXPECT_EQ(child<QLineEdit>(l, "txtJmlPBK")->text(), QStringLiteral("0"));
        messages->clear();
        // The list is empty, so no row can be current. Both buttons must say so and leave the list
        // open, because the same pointer is used again for the close below.
        press(l, "cmdUbah");
        press(l, "cmdHapus");
        EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Pilih Data Yang Akan Diubah"),
                                                  QStringLiteral("Pilih Data Yang Akan Dihapus")}));
        press(l, "cmdTutup");
        messages->clear();
    }
    // Cancel keeps the window and what was typed.
    frmPBK* w = startNew();
    enter(box(w, 0), QStringLiteral("A1"));
    enter(box(w, 17), QStringLiteral("100"));
    // Cancel is the third answer to the question. Unlike No, it keeps the window open and the
    // provisional row in place, so the user can go on typing.
    messages->answer(mv::Answer::Cancel);
    press(w, "cmdSimpan");
    EXPECT_EQ(entry(), w);
    EXPECT_EQ(box(w, 0)->text(), QStringLiteral("A1"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("-|0")});
}

TEST_F(TransferWindows, ChangeDeleteAndTheCountWhenTheListCloses) {
    // Reads the return anew from the database at each call, so it shows what has been written and
    // not what a window still holds. The value is null until a list has been closed.
    const auto c1 = [this] {
        CF113201 r;
        EXPECT_TRUE(r.pGetF113201(npwp(), 3, 2009, 0));
        return r.rs2126Form().value(QStringLiteral("C1"));
    };
    addTransfer(QStringLiteral("A"), 1000);
    addTransfer(QStringLiteral("B"), 2000);
    frmDaftarPBK* l = openList();
    EXPECT_EQ(rows(l), (QStringList{QStringLiteral("1|A|3|2009|05/03/2009|1.000"),
                                    QStringLiteral("2|B|3|2009|05/03/2009|2.000")}));
    // Nothing chosen.
    press(l, "cmdUbah");
    press(l, "cmdHapus");
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Pilih Data Yang Akan Diubah"),
                                              QStringLiteral("Pilih Data Yang Akan Dihapus")}));
    EXPECT_EQ(messages->shown().at(0).title, QStringLiteral("INFORMASI"));
    EXPECT_TRUE(mv::vb::IsNull(c1()));

    select(l, 0);
    press(l, "cmdUbah");
    frmPBK* w = entry();
    ASSERT_TRUE(w);
    EXPECT_EQ(box(w, 0)->text(), QStringLiteral("A"));
    EXPECT_EQ(c1().toDouble(), 2);  // the hand-over closed the list
    // Renaming A to B collides with the other transfer and is refused, while C is free. The save
    // then updates the row in place: C comes first in rowid order and still has A's amount of
    // 1000.
    enter(box(w, 0), QStringLiteral("B"));
    EXPECT_EQ(messages->texts().last(), kTaken);
    enter(box(w, 0), QStringLiteral("C"));
    messages->clear();
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(w, "cmdSimpan");
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("C|1000"), QStringLiteral("B|2000")}));

    l = list();
    select(l, 1);
    messages->clear();
    messages->answer(mv::Answer::No);
    press(l, "cmdHapus");
    EXPECT_EQ(stored().size(), 2);
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(l, "cmdHapus");
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Data Berhasil Dihapus"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("C|1000")});
    EXPECT_EQ(rows(l), QStringList{QStringLiteral("1|C|3|2009|05/03/2009|1.000")});
    EXPECT_EQ(child<QLineEdit>(l, "txtJmlPBK")->text(), QStringLiteral("1.000"));
    // The row is gone but C1 still says 2, because the count is written when the list closes and
    // not at the deletion. After the close below it is 1.
    EXPECT_EQ(c1().toDouble(), 2);
    press(l, "cmdTutup");
    EXPECT_EQ(c1().toDouble(), 1);

    // A view-only return writes no count.
    shell().period(21).active = false;
    // With D there are two transfers while C1 still says 1 from the previous close. If the
    // view-only list wrote its count, the last check of this test would find 2.
    addTransfer(QStringLiteral("D"), 10);
    l = openList();
    EXPECT_EQ(child<QPushButton>(l, "cmdUbah")->text(), QStringLiteral("&Lihat"));
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(l, "cmdUbah"));
    EXPECT_FALSE(child<QPushButton>(l, "cmdBaru")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(l, "cmdHapus")->isEnabled());
    select(l, 0);
    press(l, "cmdUbah");
    ASSERT_TRUE(entry());
    EXPECT_FALSE(child<QPushButton>(entry(), "cmdSimpan")->isEnabled());
    enter(box(entry(), 21));  // the last field leads to Close when nothing can be saved
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(entry(), "cmdTutup"));
    press(entry(), "cmdTutup");
    press(list(), "cmdTutup");
    EXPECT_EQ(c1().toDouble(), 1);
}

TEST_F(TransferWindows, ALeftoverProvisionalTransferIsReplacedByAFreshOne) {
    // Number, name, amount and date all differ from what a fresh row gets, except the "-" itself.
    // A reused row would still show OLD, 5 and 2008, so the expected values prove that it was
    // replaced. No effective date is inserted, and that is the date the list displays.
    cn.execute(
        QStringLiteral(
            "INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
            "NamaTertuju, JumlahPBK, TanggalPBK) VALUES (21, '-', 3, 2009, ?, 'OLD', 5, '2008-01-01')"),
        {npwp()});
    frmDaftarPBK* l = openList();
    EXPECT_EQ(rows(l), QStringList{QStringLiteral("1|-|3|2009||5")});  // an empty date stays empty
    press(l, "cmdBaru");
    EXPECT_EQ(stored(QStringLiteral("NoBuktiPBK, NamaTertuju, JumlahPBK, TanggalPBK")),
              QStringList{QStringLiteral("-|PT MAJU|0|15/04/2009")});
}

TEST_F(TransferWindows, FieldChecks) {
    addTransfer(QStringLiteral("TAKEN"), 10);
    addTransfer(QStringLiteral("ELSEWHERE"), 10, 4);
    frmPBK* w = startNew();
    ASSERT_TRUE(w);
    // The cases run in order on one window, so what one leaves behind is there for the next and
    // the last accepted value of a field is what Save stores at the end. A null message means
    // accepted, an empty one stands for kTaken. ELSEWHERE exists in the table but in month 4, so
    // it is free here, and "-" is refused like a used number.
    struct Case {
        int box;
        const char* typed;
        const char* message;  // none: accepted
        const char* shown;
    } cases[] = {
        {0, "", "Nomor Bukti PemindahBukuan Harus Diisi", ""},
        {0, "TAKEN", "", "TAKEN"},  // the two-line message
        {0, "-", "", "-"},
        {0, "ELSEWHERE", nullptr, "ELSEWHERE"},
        {6, "0", "Kode Zuvu Pajak Harus Dalam Kisaran (1 - 12)", "0"},
        {6, "13", "Kode Zuvu Pajak Harus Dalam Kisaran (1 - 12)", "13"},
        {6, "", nullptr, ""},
        {22, "99", nullptr, "99"},
        {3, "pt a&b;c,(d)", nullptr, "PT ABCD"},
        {17, "12a", nullptr, "12"},
        {17, "", nullptr, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.box).arg(QLatin1StringView(c.typed)).toStdString());
        messages->clear();
        QLineEdit* b = box(w, c.box);
        enter(b, QLatin1StringView(c.typed));
        if (c.message) {
            const QString expected = *c.message ? QLatin1StringView(c.message) : kTaken;
            EXPECT_EQ(messages->texts(), QStringList{expected});
            EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("INFORMASI"));
            // A refused field holds the focus and keeps the typed text, so the user can correct
            // it; an accepted one passes the focus on.
            EXPECT_EQ(QApplication::focusWidget(), b);
        } else {
            EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
            EXPECT_NE(QApplication::focusWidget(), b);
        }
        EXPECT_EQ(b->text(), QLatin1StringView(c.shown));
    }
    EXPECT_EQ(box(w, 18)->text(), QStringLiteral("Nol Rupiah"));

    auto* source = child<mv::NpwpBox>(w, "mskNPWP_0");
    QString wrongDigit = validNpwp(QStringLiteral("01234567"));
    // Adding 1 modulo 10 gives a digit that differs from the right one, with 9 wrapping to 0. The
    // rest of the number stays valid, so nothing but the check digit can cause the refusal.
    wrongDigit[8] = QChar(u'0' + (wrongDigit[8].digitValue() + 1) % 10);
    // One case for each refusal: 14 digits instead of 15, office 000, and a wrong check digit. An
    // empty number counts as fifteen zeros and is accepted. The valid number has to stay last,
    // because it is the one expected in the table after Save.
    struct Npwp {
        QString digits;
        const char* message;
        QString shown;
    } npwps[] = {
        {QString(), nullptr, QStringLiteral("000000000000000")},
        {QStringLiteral("000000000000000"), nullptr, QStringLiteral("000000000000000")},
        {QStringLiteral("01234567890123"), "Data NPWP Harus 15 Karakter", {}},
        {QStringLiteral("012345674000000"), "Kode KPP Tidak Valid", {}},
        {wrongDigit, "NPWP Tersebut Tidak Valid", {}},
        {QStringLiteral("240015209123000"), nullptr, QStringLiteral("240015209123000")},
        {validNpwp(QStringLiteral("01234567")), nullptr, validNpwp(QStringLiteral("01234567"))},
    };
    for (const Npwp& n : npwps) {
        SCOPED_TRACE(n.digits.toStdString());
        messages->clear();
        source->setDigits(n.digits);
        enter(source);
        EXPECT_EQ(messages->texts(), n.message ? QStringList{QLatin1StringView(n.message)} : QStringList{});
        if (!n.message) {
            EXPECT_EQ(source->digits(), n.shown);
        }
    }
    // The stored values reach the table at Save.
    enter(box(w, 0), QStringLiteral("NEW"));
    enter(box(w, 17), QStringLiteral("5"));
    messages->clear();
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(w, "cmdSimpan");
    // Box 6 was last left empty and is stored as month 0, box 22 as year 99. The provisional row
    // was added after the two others, so it is the last one and now carries the number NEW.
    EXPECT_EQ(stored(QStringLiteral("NoBuktiPBK, MsPjk, ThPjk, Nama, npwp")).last(),
              QStringLiteral("NEW|0|99|PT ABCD|%1").arg(validNpwp(QStringLiteral("01234567"))));
}

TEST_F(TransferWindows, SaveTakesInEveryFieldAndTestsCompletenessInOrder) {
    addTransfer(QStringLiteral("TAKEN"), 10);
    frmPBK* w = startNew();
    ASSERT_TRUE(w);
    // Typed, then the focus moved to another text box: no check ran.
    box(w, 0)->setFocus();
    QTest::keyClicks(box(w, 0), QStringLiteral("TAKEN"));
    box(w, 6)->setFocus();
    QTest::keyClicks(box(w, 6), QStringLiteral("14"));
    box(w, 3)->setFocus();
    EXPECT_TRUE(messages->texts().isEmpty());
    // Save has to run the skipped field checks itself and stop at the first failure. Number and
    // month are both wrong here, yet one message appears, the one for the number; the month is
    // reported after the number has been put right.
    press(w, "cmdSimpan");
    EXPECT_EQ(messages->texts(), QStringList{kTaken});
    EXPECT_EQ(QApplication::focusWidget(), box(w, 0));
    box(w, 0)->setText(QStringLiteral("FREE"));
    messages->clear();
    press(w, "cmdSimpan");
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Kode Zuvu Pajak Harus Dalam Kisaran (1 - 12)")});
    box(w, 6)->setText(QStringLiteral("7"));

    // Each step repairs what the previous one complained about and brings in the next fault, so
    // the steps cannot be reordered or run alone. For example, LAIN in box 8 is incomplete until
    // box 9 has a text, and the same holds for boxes 15 and 16. The window stays open throughout.
    struct Case {
        std::function<void()> set;
        const char* message;
        int focus;
    } cases[] = {
        {[&] { child<QRadioButton>(w, "optDasarPBK_4")->setChecked(true); },
         "Dasar Dilakukannya PemindahBukuan Harus Diisi", 1},
        {[&] {
             child<QRadioButton>(w, "optDasarPBK_2")->setChecked(true);
             box(w, 8)->setText(QStringLiteral("LAIN"));
         },
         "Data Belum Lengkap", 8},
        {[&] {
             box(w, 9)->setText(QStringLiteral("KET"));
             box(w, 15)->setText(QStringLiteral("LAIN"));
         },
         "Data Belum Lengkap", 15},
        {[&] {
             box(w, 16)->setText(QStringLiteral("KET"));
             box(w, 0)->clear();
         },
         "Nomor PemindahBukuan Harus Diisi", 0},
        {[&] { box(w, 0)->setText(QStringLiteral("FREE")); },
         "Jumlah PemindahBukuan Harus Lebih Besar Dari Nol", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        c.set();
        messages->clear();
        press(w, "cmdSimpan");
        EXPECT_EQ(messages->texts(), QStringList{QLatin1StringView(c.message)});
        EXPECT_EQ(QApplication::focusWidget(), box(w, c.focus));
        // The provisional row must still be untouched after each refusal, which shows that nothing
        // is written before the checks have passed.
        EXPECT_EQ(stored(), (QStringList{QStringLiteral("TAKEN|10"), QStringLiteral("-|0")}));
    }
    // Switching to another window and back keeps what was typed.
    child<mv::AmountBox>(w, "txtFld_17")->setValue(250);
    auto* other = new QWidget;
    // Takes the activation away from the entry window; entry() gives it back. Neither change may
    // reload the fields from the stored row, which would lose what was typed.
    menu->openChild(other, false);
    QApplication::processEvents();
    EXPECT_EQ(entry(), w);
    EXPECT_EQ(box(w, 0)->text(), QStringLiteral("FREE"));
    EXPECT_EQ(box(w, 6)->text(), QStringLiteral("7"));
    messages->clear();
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(w, "cmdSimpan");
    // Option 2 stores an empty basis.
    EXPECT_EQ(stored(QStringLiteral("NoBuktiPBK, MsPjk, OptDasarPBK, DasarPBK, UraianLainTertuju, JumlahPBK"))
                  .last(),
              QStringLiteral("FREE|7|2||LAIN|250"));
}

TEST_F(TransferWindows, AStoredCodeMissingFromTheListIsKept) {
    // 9999 has no entry in the combo box, so the window can only fall back to index 0. Saving
    // without touching the box must keep 9999 and not store the code that happens to be shown.
    addTransfer(QStringLiteral("A"), 10, 3, QStringLiteral("9999"));
    frmDaftarPBK* l = openList();
    select(l, 0);
    press(l, "cmdUbah");
    frmPBK* w = entry();
    ASSERT_TRUE(w);
    EXPECT_EQ(child<QComboBox>(w, "cmbKodeJnsPjk_0")->currentIndex(), 0);
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(w, "cmdSimpan");
    EXPECT_EQ(stored(QStringLiteral("KodeJnsPjk, KodeJnsPjkTertuju")),
              QStringList{QStringLiteral("9999|0111")});
}

TEST_F(TransferWindows, EnterWalksEveryFieldToSave) {
    for (int option : {1, 4}) {
        SCOPED_TRACE(option);
        frmPBK* w = startNew();
        ASSERT_TRUE(w);
        child<QRadioButton>(w, QStringLiteral("optDasarPBK_%1").arg(option).toLatin1().constData())
            ->setChecked(true);
        box(w, 0)->setFocus();
        QTest::keyClicks(box(w, 0), QStringLiteral("N%1").arg(option));
        if (option == 4) box(w, 1)->setText(QStringLiteral("ALASAN"));
        QStringList path;
        auto* save = child<QPushButton>(w, "cmdSimpan");
        // The limit of 60 ends the loop if Enter ever runs in a circle and does not reach Save.
        // The walk takes 33 steps, or 34 with option 4, which adds box 1 for the reason.
        for (int guard = 0; guard < 60 && QApplication::focusWidget() != save; ++guard) {
            QWidget* f = QApplication::focusWidget();
            path << f->objectName();
            QTest::keyClick(f, Qt::Key_Return);
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(path.size(), option == 4 ? 34 : 33) << path.join(u' ').toStdString();
        EXPECT_EQ(path.value(1), QStringLiteral("optDasarPBK_%1").arg(option));
        const QString third = option == 4 ? QStringLiteral("txtFld_1") : QStringLiteral("txtFld_2");
        EXPECT_EQ(path.value(2), third);
        EXPECT_EQ(path.last(), QStringLiteral("txtFld_21"));
        press(w, "cmdTutup");
        press(list(), "cmdTutup");
    }
}

// In the transfer window as in the slip windows: a click keeps the box it
// chose after the NPWP passed, Enter keeps the order, the amount box entered
// by a click or Tab is typed over, and a 16-digit paste into the NPWP box is
// refused whole.
TEST_F(TransferWindows, TypedDataLandsWhereTheUserTypedIt) {
    frmPBK* w = startNew();
    ASSERT_TRUE(w);
    enter(box(w, 0), QStringLiteral("N1"));
    auto* npwpBox = child<mv::NpwpBox>(w, "mskNPWP_0");
    auto* amount = child<mv::AmountBox>(w, "txtFld_17");
    const auto typeNpwp = [&] {
        // The reason for the focus change matters, because the boxes may treat Tab differently
        // from a click or a plain setFocus(). The text is then selected explicitly, so that the
        // typed digits replace what is there.
        npwpBox->setFocus(Qt::TabFocusReason);
        npwpBox->selectAll();
        QTest::keyClicks(npwpBox, validNpwp(QStringLiteral("01234567")));
    };
    // Clicks near the left edge, where the caret would normally land beside the existing text.
    // Typing 5 into a 0 must therefore give 5 and not 50 or 05.
    const auto click = [](QWidget* target) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(4, target->height() / 2));
    };

    struct Case {
        const char* what;
        std::function<void()> act;
        QWidget* focusAfter;
        const char* typed;  // then typed into the focused control
        QLineEdit* holds;   // the box that then holds ...
        const char* text;   // ... this text
    } cases[] = {
        {"a click after a valid NPWP",
         [&] {
             typeNpwp();
             click(amount);
         },
         amount, "4000000", amount, "4000000"},
        {"Enter after a valid NPWP",
         [&] {
             typeNpwp();
             QTest::keyClick(npwpBox, Qt::Key_Return);
         },
         box(w, 5), nullptr, nullptr, nullptr},
        {"a click into 0",
         [&] {
             amount->setValue(0.0);
             box(w, 5)->setFocus();
             click(amount);
         },
         amount, "5", amount, "5"},
        {"Tab into 0",
         [&] {
             amount->setValue(0.0);
             box(w, 5)->setFocus();
             amount->setFocus(Qt::TabFocusReason);
         },
         amount, "5", amount, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        c.act();
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        if (c.typed) QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        if (c.holds) {
            EXPECT_EQ(c.holds->text(), QString::fromLatin1(c.text));
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
    }

    npwpBox->setFocus(Qt::TabFocusReason);
    npwpBox->selectAll();
    const QString before = npwpBox->digits();
    // Sixteen digits, one more than the box takes. The paste must not be cut to the first fifteen,
    // which would look like a complete but different number, so the old digits stay and one
    // message explains why.
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567820130009"));
    QTest::keyClick(npwpBox, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(npwpBox->digits(), before);
    EXPECT_EQ(messages->texts().size(), 1);
    press(w, "cmdTutup");
    press(list(), "cmdTutup");
}

TEST_F(TransferWindows, AFaultAtAnyStatementOfSaveOrDeleteChangesNothing) {
    addTransfer(QStringLiteral("A"), 10);
    frmPBK* w = startNew();
    ASSERT_TRUE(w);
    enter(box(w, 0), QStringLiteral("B"));
    enter(box(w, 17), QStringLiteral("20"));
    // The confirming service answers the boxes itself, since the number of attempts in a sweep is
    // not known beforehand. It wraps the fixture's recorder, so texts can still be read from
    // messages. The previous service is put back at the end.
    auto previous = mv::setMessageService(std::make_shared<mv::test::ConfirmingMessages>(*messages));
    const auto state = [this] { return mv::test::snapshot(cn, {QStringLiteral("datGorvine")}); };
    // The lambda makes one attempt and reports success by the notice it finds, while state gives
    // the table contents to compare after a failed one. Requiring at least 2 keeps the test from
    // passing when the sweep met hardly any statement.
    EXPECT_GE(mv::test::sweepFaults(*messages, state,
                                    [&] {
                                        press(w, "cmdSimpan");
                                        return messages->texts().contains(kYes);
                                    }),
              2);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("A|10"), QStringLiteral("B|20")}));
    frmDaftarPBK* l = list();
    ASSERT_TRUE(l);
    EXPECT_GE(
        mv::test::sweepFaults(*messages, state,
                              [&] {
                                  // The row is chosen anew in each attempt, so that an attempt
                                  // does not depend on the selection a failed one left behind.
                                  select(l, 0);
                                  press(l, "cmdHapus");
                                  return messages->texts().contains(QStringLiteral("Data Berhasil Dihapus"));
                              }),
        2);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("B|20")});
    mv::setMessageService(previous);
}

TEST_F(TransferWindows, HelpOfBothWindows) {
    auto help = std::make_shared<mv::RecordingHelp>();
    auto previous = mv::setHelpService(help);
    frmDaftarPBK* l = openList();
    press(l, "cmdHelp");
    press(l, "cmdBaru");
    // One call comes from the list's button and one from F1 in the entry window. Both must lead to
    // the same help context.
    QTest::keyClick(entry(), Qt::Key_F1);
    ASSERT_EQ(help->calls.size(), 2);
    EXPECT_EQ(help->calls[0].context, 10062);
    EXPECT_EQ(help->calls[1].context, 10062);
    mv::setHelpService(previous);
}

// Every button of the list answers a key of its own: Alt+H deletes the row
// chosen, as in the other payment lists, and help has Alt+P.
TEST_F(TransferWindows, TheListsButtonKeysAreTheirOwn) {
    auto help = std::make_shared<mv::RecordingHelp>();
    auto previous = mv::setHelpService(help);
    addTransfer(QStringLiteral("A"), 1000);
    addTransfer(QStringLiteral("B"), 2000);
    frmDaftarPBK* l = openList();
    QStringList keys;
    for (auto* b : l->findChildren<QPushButton*>()) {
        const qsizetype at = b->text().indexOf(u'&');
        if (at >= 0) keys << b->text().mid(at + 1, 1).toUpper();
    }
    EXPECT_EQ(keys.size(), 5);
    // A set drops duplicates, so equal sizes mean that no two buttons share a letter. With a
    // shared one, Qt treats the shortcut as ambiguous and moves the focus between the buttons
    // instead of clicking.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << keys.join(u' ').toStdString();

    select(l, 1);
    auto* rowsList = child<QTreeWidget>(l, "lstPBK");
    rowsList->setFocus();
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    QTest::keyClick(rowsList, Qt::Key_H, Qt::AltModifier);
    // value() returns an empty text if no message was shown, so the check fails cleanly where
    // last() on an empty list would stop the whole run.
    EXPECT_EQ(messages->texts().value(messages->texts().size() - 1), QStringLiteral("Data Berhasil Dihapus"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("A|1000")});
    EXPECT_TRUE(help->calls.isEmpty());

    rowsList->setFocus();
    QTest::keyClick(rowsList, Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].context, 10062);
    mv::setHelpService(previous);
}

TEST_F(TransferWindows, TheAmountInWordsUnderEitherDisplayLocale) {
    // The display locale is global, so the one in force is kept and restored after the loop. The
    // amount is typed without separators, which reads the same in both locales; just the grouping
    // shown afterwards differs, and the words do not.
    const QLocale held = mv::vb::displayLocale();
    for (const char* name : {"id_ID", "en_US"}) {
        SCOPED_TRACE(name);
        mv::vb::setDisplayLocale(QLocale(QLatin1StringView(name)));
        frmPBK* w = startNew();
        ASSERT_TRUE(w);
        enter(box(w, 17), QStringLiteral("1500000"));
        EXPECT_EQ(box(w, 18)->text(), QStringLiteral("Satu Juta Lima Ratus Ribu Rupiah"));
        EXPECT_EQ(box(w, 17)->text(), QLatin1StringView(name) == u"id_ID" ? QStringLiteral("1.500.000")
                                                                          : QStringLiteral("1,500,000"));
        press(w, "cmdTutup");
        press(list(), "cmdTutup");
    }
    mv::vb::setDisplayLocale(held);
}

TEST_F(TransferWindows, BasisOptionsAndChecksThatHoldTheFocus) {
    addTransfer(QStringLiteral("A"), 10);
    cn.execute(QStringLiteral("UPDATE datGorvine SET OptDasarPBK = 4, DasarPBK = 'ALASAN'"));
    auto help = std::make_shared<mv::RecordingHelp>();
    auto previousHelp = mv::setHelpService(help);
    frmDaftarPBK* l = openList();
    select(l, 0);
    press(l, "cmdUbah");
    frmPBK* w = entry();
    ASSERT_TRUE(w);
    EXPECT_TRUE(child<QRadioButton>(w, "optDasarPBK_4")->isChecked());
    EXPECT_EQ(box(w, 1)->text(), QStringLiteral("ALASAN"));
    EXPECT_FALSE(mv::isEntryLocked(box(w, 1)));
    // Option 2 empties and locks the reason box, but the window remembers the text: going back to
    // option 4 restores ALASAN and puts the focus there, so trying another option loses nothing.
    child<QRadioButton>(w, "optDasarPBK_2")->setChecked(true);
    EXPECT_TRUE(box(w, 1)->text().isEmpty());
    EXPECT_TRUE(mv::isEntryLocked(box(w, 1)));
    child<QRadioButton>(w, "optDasarPBK_4")->setChecked(true);
    EXPECT_EQ(box(w, 1)->text(), QStringLiteral("ALASAN"));
    EXPECT_EQ(QApplication::focusWidget(), box(w, 1));

    // The number it was opened under is confirmed without asking the store.
    mv::FaultInjection::failTable(QStringLiteral("datGorvine"), true);
    enter(box(w, 0));
    mv::FaultInjection::clear();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), child<QRadioButton>(w, "optDasarPBK_4"));

    // A refused month keeps the focus against a click on Save; Shift+Tab,
    // Help and Close still work.
    QLineEdit* month = box(w, 6);
    month->setFocus();
    QTest::keyClicks(month, QStringLiteral("13"));
    // A real mouse click is needed here, as it would take the focus from the month box. The single
    // message shows that the check held the focus and that Save did not go on to its question.
    QTest::mouseClick(child<QPushButton>(w, "cmdSimpan"), Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Kode Zuvu Pajak Harus Dalam Kisaran (1 - 12)")});
    EXPECT_EQ(QApplication::focusWidget(), month);
    messages->clear();
    QTest::keyClick(month, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), month);
    EXPECT_TRUE(messages->texts().isEmpty());
    month->setFocus();
    // The month is still the refused one, and the box has the focus again. Help and Close must
    // work all the same, or a user with a wrong entry could not leave the window.
    QTest::mouseClick(child<QPushButton>(w, "cmdHelp"), Qt::LeftButton);
    EXPECT_EQ(help->calls.size(), 1);
    QTest::mouseClick(child<QPushButton>(w, "cmdTutup"), Qt::LeftButton);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_FALSE(entry());
    EXPECT_TRUE(list());
    mv::setHelpService(previousHelp);
}

TEST_F(TransferWindows, ADateOrMonthEnteredWithoutItsCheckIsStored) {
    frmPBK* w = startNew();
    ASSERT_TRUE(w);
    box(w, 0)->setText(QStringLiteral("N1"));
    // setText(), setDate() and setValue() change the fields without Enter, so no field check has
    // passed the values on. Save must read the controls themselves, or the provisional row would
    // keep its initial month and date.
    box(w, 13)->setText(QStringLiteral("11"));
    child<QDateEdit>(w, "dtpTglBerlaku")->setDate(QDate(2009, 5, 20));
    child<mv::AmountBox>(w, "txtFld_17")->setValue(99);
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(w, "cmdSimpan");
    EXPECT_EQ(stored(QStringLiteral("NoBuktiPBK, MsPjkTertuju, TanggalBerlaku, JumlahPBK")),
              QStringList{QStringLiteral("N1|11|20/05/2009|99")});
}

TEST_F(TransferWindows, AFailedLookUpOrAVanishedTransferIsToldOnce) {
    addTransfer(QStringLiteral("A"), 10);
    frmDaftarPBK* l = openList();
    // "&Baru" stops when the store cannot tell whether a provisional
    // transfer is there.
    mv::FaultInjection::failTable(QStringLiteral("datGorvine"), true);
    press(l, "cmdBaru");
    mv::FaultInjection::clear();
    // A failure must be told once, not again by each step that depended on the look-up. The entry
    // window does not open, and no provisional row is added next to A.
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_FALSE(entry());
    EXPECT_EQ(stored(), QStringList{QStringLiteral("A|10")});

    // Deleted elsewhere meanwhile.
    select(l, 0);
    // The list still shows A while the table is empty, so the deletion is confirmed but finds no
    // row. The window has to notice this and may not report success.
    cn.execute(QStringLiteral("DELETE FROM datGorvine"));
    messages->clear();
    messages->answer({mv::Answer::Yes, mv::Answer::Ok});
    press(l, "cmdHapus");
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Data Berhasil Dihapus")));
}
