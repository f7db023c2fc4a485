// The 2009 PPh 23 slip window: the payee and number boxes, the taxes of the
// rows as typed, the services kinds of the tax year, and the save with its
// refusals, its answers and its faults.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>

#include "CGeneralClass.h"
#include "SlipReturnUpdaters.h"
#include "WindowFixture2326.h"
#include "forms/pph23/frmF113306_2009.h"
#include "mv/EntryState.h"
#include "mv/ReportDispatcher.h"
#include "mv/Vb.h"
#include "mv/test/MessageHook.h"
#include "mv/test/ScriptedServices.h"

namespace {

using namespace windows2326;
using mv::Answer;

const QString kPartner = QStringLiteral("987654324012000");
// The number of a payee without an NPWP. Name and address are typed by hand for it, and the tax of
// a services row is doubled.
const QString kNil = QStringLiteral("000000000000000");

// Each test starts with a new slip for January 2009. The return of November 2008 is there for the
// rules this same window applies to the earlier tax year.
class Slip23WindowTest : public WindowTest {
  protected:
    mv::RecordingReportDispatcher::Installed printer;
    LandingUpdates updates{"F113306_2009", "F113306_2009_PMK"};
    std::unique_ptr<QWidget> w;

    // Partner, counter and returns are stored before the window is opened on them.
    Slip23WindowTest() {
        addPartnerAndCounter();
        createReturn(1, 2009);
        createReturn(11, 2008);
        shell().gTglSetor = QDate(2009, 2, 10);
        w = open("frmF113306_2009");
    }
    ~Slip23WindowTest() override { w.reset(); }

    // Changes the period but leaves gTglSetor at the constructor's date. The old window goes
    // first, so its clean-up runs under its own period.
    void reopen(int month, int year) {
        w.reset();
        setPeriod(month, year);
        w = open("frmF113306_2009");
    }
    // The return updates as the program makes them, for the cases that look
    // at the return.
    void useReturnUpdates() { updates.restore(); }
    // Reads from the stored return, so it shows the effect of a save and not the content of the
    // window.
    double cell(const char* name) { return mv::vb::CDbl(stored().value(QString::fromLatin1(name))); }
    QString text(int index) { return fld(w.get(), index)->text(); }
    QComboBox* kind(int k) {
        return mv::test::child<QComboBox>(w.get(), QStringLiteral("cmbJasa_%1").arg(k));
    }
    QWidget* npwp() { return mv::test::child<QWidget>(w.get(), "mskNPWPLT"); }
    QDateEdit* date() { return mv::test::child<QDateEdit>(w.get(), "DTPicker3"); }
    // The assertion stops an unknown name before its index of -1 could clear the box.
    void pick(int k, const QString& name) {
        const int i = kind(k)->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        kind(k)->setCurrentIndex(i);
    }
    // The slips are stored under form code F113306, without the year in the window's name. The
    // number "-" is the provisional row of a slip not yet saved.
    int slipRows(const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND "
                                   "NOBUKTI = ?"),
                    {number})
            .toInt();
    }
    // Returns the lines of the slip list as stored, fields separated by semicolons, in the order
    // of their row ids. A save that carried no slip into the list leaves it empty.
    QStringList listLines() {
        QStringList out;
        mv::Cursor c = cn.cursor(
            QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113205' AND COLLNO = 0 "
                           "ORDER BY rowid"));
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The slip of the save cases: PT TEST, number 7, 15/01/2009, row 1
    // gross 1,000,000 at the default tariff.
    void fillSlip() {
        type(npwp(), kPartner);
        type(fld(w.get(), 7), QStringLiteral("7"));
        date()->setDate(QDate(2009, 1, 15));
        type(fld(w.get(), 11), QStringLiteral("1000000"));
    }
};

TEST_F(Slip23WindowTest, PayeeAndNumberBoxes) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmF113306_2009"));
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    // Gives the shared cases a fresh window on demand. The fixture still owns it, so a pointer
    // from an earlier call must not be used again.
    payeeAndNumberCases([this] {
        reopen(1, 2009);
        return w.get();
    });
}

TEST_F(Slip23WindowTest, ANumberUsedInTheYearIsRefused) {
    // The number is taken by another form and in March, while the window works on January: a
    // number has to be unique over the whole year and across both kinds of slip.
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113308"), 3, 2009, 0, QStringLiteral("000009/PPH23")},
                          QStringLiteral("05"), QStringLiteral("114"), QStringLiteral("x"));
    type(npwp(), kPartner);
    type(fld(w.get(), 7), QStringLiteral("9"));
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
    // The refused number is removed and the focus stays, so the user has to give another one.
    EXPECT_EQ(text(7), QString());
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_7"));
}

TEST_F(Slip23WindowTest, RowsAreTaxedAsTyped) {
    type(npwp(), kPartner);
    type(fld(w.get(), 21), QStringLiteral("3000000"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_22"));
    // 33,33 counts as one third: 3,000,000 / 3 at 10 % gives 100,000, where plain arithmetic would
    // give 99,990.
    type(fld(w.get(), 22), QStringLiteral("33,33"));
    type(fld(w.get(), 55), QStringLiteral("10"));
    QTest::keyClick(focus(), Qt::Key_Return);  // the tax as computed
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(23), QStringLiteral("100.000"));

    // Each refused box gets a good value again before the next case, since the rows stay on the
    // same window. Box 50 is the tariff of the first row, the others belong to the second.
    struct Refusal {
        int box;
        const char* typed;
        const char* message;
    } refusals[] = {
        {50, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
        {50, "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {22, "101", "Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"},
        {22, "0", "Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {23, "3000000",
         "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto"},
        {23, "", "Invalid Number Format"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.box);
        messages->clear();
        type(fld(w.get(), r.box), QString::fromLatin1(r.typed));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(r.message));
        EXPECT_EQ(focusName(), QStringLiteral("txtFld_%1").arg(r.box));
        fld(w.get(), r.box)
            ->setText(r.box == 50   ? QStringLiteral("15")
                      : r.box == 22 ? QStringLiteral("33,33")
                                    : QStringLiteral("100000"));
        messages->clear();
        QTest::keyClick(fld(w.get(), r.box), Qt::Key_Return);
    }

    // A gross too small for any tax: the tax box refuses it.
    messages->clear();
    // 15 % of 5 is 0.75, which comes to a tax of 0 in whole rupiah.
    type(fld(w.get(), 11), QStringLiteral("5"));
    type(fld(w.get(), 50), QStringLiteral("15"));
    QTest::keyClick(fld(w.get(), 12), Qt::Key_Return);
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
}

TEST_F(Slip23WindowTest, APasteIntoAnAmountIsTakenWholeOrRefused) {
    type(npwp(), kPartner);
    type(fld(w.get(), 11), QStringLiteral("1000000"));
    const QString tax = text(12);
    // The cases share one window, so the gross of 1,000,000 has to survive the first two pastes
    // before the third replaces it.
    struct Case {
        const char* pasted;
        const char* gross;  // shown once the box is left
        const char* message;
    } cases[] = {
        {"75O000", "1.000.000", "Invalid Number Format"},
        {"12abc34", "1.000.000", "Invalid Number Format"},
        {"750.000", "750.000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        messages->clear();
        fld(w.get(), 11)->setFocus();
        // With everything selected the paste replaces the old amount; otherwise it would be put in
        // at the cursor.
        fld(w.get(), 11)->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(fld(w.get(), 11), Qt::Key_V, Qt::ControlModifier);
        // Checked before Enter: the message comes with the paste itself, not when the box is left.
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
        QTest::keyClick(fld(w.get(), 11), Qt::Key_Return);
        EXPECT_EQ(text(11), QLatin1StringView(c.gross));
    }
    // 15 % of 750,000 is 112,500, against 150,000 before.
    EXPECT_NE(text(12), tax);  // taxed on the amount taken, 750.000
}

TEST_F(Slip23WindowTest, OtherServicesTakeTheirKindFromTheListOfTheTaxYear) {
    for (int k = 0; k < 3; ++k) {
        ASSERT_GT(kind(k)->count(), 1);
        EXPECT_EQ(kind(k)->itemText(0), QString());
        EXPECT_EQ(kind(k)->currentText(), QString());
    }
    CGeneralClass g;
    mv::Recordset inForce = g.rsJasaLain(2009);
    // The blank first item is part of the list for the year, so the two counts are equal.
    EXPECT_EQ(kind(0)->count(), inForce.recordCount());

    struct Case {
        QString payee;
        const char* tax;
    } cases[] = {{kPartner, "20.000"}, {kNil, "40.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payee.toStdString());
        // A fresh window for each payee, so the checks of the net income boxes see their first
        // state.
        reopen(1, 2009);
        // Under PMK-244 the services rows have no net income: their boxes
        // hold 0 and show it as a whole "0".
        for (const int net : {28, 31, 34, 38, 42, 46}) {
            EXPECT_EQ(text(net), QStringLiteral("0")) << net;
            EXPECT_FALSE(fld(w.get(), net)->isEnabled()) << net;
        }
        type(npwp(), c.payee);
        if (c.payee == kNil) {
            // No partner is found for the nil number, so name and address have to be typed.
            type(fld(w.get(), 9), QStringLiteral("BUDI"));
            type(fld(w.get(), 10), QStringLiteral("JL BUDI"));
        }
        pick(0, QStringLiteral("Jasa Penilai (Appraisal)"));
        type(fld(w.get(), 37), QStringLiteral("1000000"));
        // Enter passes over the disabled net income and goes straight to the tariff.
        EXPECT_EQ(focusName(), QStringLiteral("txtFld_60"));
        EXPECT_EQ(text(60), QStringLiteral("2,00"));
        EXPECT_EQ(text(38), QStringLiteral("0"));
        EXPECT_FALSE(fld(w.get(), 38)->isEnabled());
        EXPECT_EQ(text(39), QLatin1StringView(c.tax));
    }
    type(fld(w.get(), 27), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_57"));

    // For November 2008 the same window uses the other list, with a net income per kind and a
    // tariff of 15 %. The net income boxes are enabled again and back in the Enter walk.
    reopen(11, 2008);
    type(npwp(), kPartner);
    pick(0, QStringLiteral("Jasa perencanaan konstruksi"));
    type(fld(w.get(), 37), QStringLiteral("1000000"));
    EXPECT_EQ(text(38), QStringLiteral("26,66"));
    EXPECT_TRUE(fld(w.get(), 38)->isEnabled());
    EXPECT_EQ(text(60), QStringLiteral("15,00"));
    // 1,000,000 x 26.66 % x 15 % = 39,990. This window does not treat 26,66 as 26 2/3; the window
    // for the older periods does, and shows 40.000 for the same row.
    EXPECT_EQ(text(39), QStringLiteral("39.990"));
    type(fld(w.get(), 27), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_28"));
}

TEST_F(Slip23WindowTest, ATaxOfAnOtherServiceNeedsItsKind) {
    type(npwp(), kPartner);
    type(fld(w.get(), 37), QStringLiteral("1000000"));
    QTest::keyClick(focus(), Qt::Key_Return);  // the tariff
    messages->clear();
    // A tax is typed while the row has a gross but no kind. The refusal moves the focus to the
    // kind, as that is what is missing.
    type(fld(w.get(), 39), QStringLiteral("1000"));
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Jenis Jasa Harus Diisi"));
    EXPECT_EQ(focusName(), QStringLiteral("cmbJasa_0"));

    // A row left without gross and tax loses its kind.
    pick(1, QStringLiteral("Jasa Penilai (Appraisal)"));
    // The kind is dropped when the tax box is left with gross and tax both 0. The focus then goes
    // on to the next row's kind box.
    type(fld(w.get(), 41), QStringLiteral("0"));
    QTest::keyClick(focus(), Qt::Key_Return);
    messages->clear();
    type(fld(w.get(), 43), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(kind(1)->currentText(), QString());
    EXPECT_EQ(text(42), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("cmbJasa_2"));
    auto* window = static_cast<frmF113306_2009*>(w.get());
    // The code in the slip has to go as well as the text in the box, otherwise the dropped kind
    // would be saved.
    EXPECT_EQ(window->slip()->aA8b2(), QStringLiteral("00"));
}

TEST_F(Slip23WindowTest, ASaveCarriesTheSlipIntoTheListAndStartsTheNext) {
    fillSlip();
    // After Cancel the number is still in its box, the provisional row remains and no list line
    // exists, so the next click saves the same slip.
    messages->answer(Answer::Cancel);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(text(7), QStringLiteral("000007/PPH23"));
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_TRUE(listLines().isEmpty());

    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // The line carries the gross of 1,000,000 and its tax of 150,000, 15 %, as plain digits
    // without separators.
    EXPECT_EQ(listLines(),
              QStringList{QStringLiteral(
                  "1;2009;1;987654324012000;JL TEST;PT TEST;000007/PPH23;15/01/2009;1000000;150000;TF")});
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH23")), 1);
    // The window has already started the next slip, with a provisional row of its own.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(7), QString());
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
}

// A new slip starts on a date of the return's month, whenever the return is
// prepared, and is saved with it untouched.
TEST_F(Slip23WindowTest, ANewSlipStartsOnADateOfItsPeriod) {
    for (const mv::test::StartDate& c : mv::test::startDates(1, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The date has to be set before the window is made, because a new slip picks its date
        // while opening.
        mv::test::setToday(c.today);
        reopen(1, 2009);
        EXPECT_EQ(date()->date(), c.shown);
    }
    // Goes on with the window of the last start date, which shows 31/01/2009. Enter passes the
    // date box without a change, and the list line carries that date.
    type(npwp(), kPartner);
    type(fld(w.get(), 7), QStringLiteral("7"));
    QTest::keyClick(date(), Qt::Key_Return);
    type(fld(w.get(), 11), QStringLiteral("1000000"));
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(listLines(),
              QStringList{QStringLiteral(
                  "1;2009;1;987654324012000;JL TEST;PT TEST;000007/PPH23;31/01/2009;1000000;150000;TF")});
}

TEST_F(Slip23WindowTest, ANumberSavedElsewhereWhileTheQuestionIsOpenIsRefusedByTheSave) {
    fillSlip();
    {
        // Another program saves a PPh 26 slip under the number meanwhile.
        mv::test::MessageHook other(kAsk, [this] {
            mv::test::addDocument(
                cn, {kNpwp, QStringLiteral("F113308"), 1, 2009, 0, QStringLiteral("000007/PPH23")},
                QStringLiteral("05"), QStringLiteral("114"), QStringLiteral("x"));
        });
        messages->answer(Answer::Yes);
        // The hook lives only in this block. Left in place, it would add the document again when
        // the second save asks its question.
        button(w.get(), "cmdSimpan")->click();
    }
    EXPECT_EQ(texts(), (QStringList{kAsk, QStringLiteral("Nomor Bukti Potong 000007/PPH23 Sudah Ada")}));
    // The number is held by the other program's slip; none of this window's data may be stored
    // under it, in the slips or in the list.
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH23")), 0);
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_EQ(text(7), QString());
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_7"));

    // The slip stays on screen and is saved under another number.
    messages->clear();
    // Only the number is typed again. That the save succeeds shows that payee, date and gross
    // stayed in the window.
    type(fld(w.get(), 7), QStringLiteral("8"));
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(slipRows(QStringLiteral("000008/PPH23")), 1);
}

TEST_F(Slip23WindowTest, ASaveCountsTheSlipInTheReturn) {
    useReturnUpdates();
    // Read before the slip is filled, so the checks hold whatever the return contains at first.
    const double gross = cell("B113"), tax = cell("B116"), count = cell("C4");
    fillSlip();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    EXPECT_EQ(cell("B113"), gross + 1000000);
    EXPECT_EQ(cell("B116"), tax + 150000);
    EXPECT_EQ(cell("C4"), count + 1);
}

TEST_F(Slip23WindowTest, ASlipSavedUnderANewNumberTakesItsLineAndAttachmentAlong) {
    useReturnUpdates();
    fillSlip();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    ASSERT_TRUE(texts().contains(kSaved));
    const QString old = QStringLiteral("000007/PPH23");
    // Stores an attachment under the slip's number. Its text names the number too, in NOBUKTIPTG.
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113318"), 1, 2009, 0, old}, QStringLiteral("06"),
                          QStringLiteral("114"),
                          mv::test::textOf(cn, QStringLiteral("F113318"),
                                           {{QStringLiteral("NPWP"), kNpwp},
                                            {QStringLiteral("MS_PAJAK"), 1},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("NOBUKTIPTG"), old}}));
    // Read after the first save, with the slip counted once. Saving it again under another number
    // has to end at the same figures: counting it anew without taking out the old one would give
    // 150,000 too much tax and one slip too many.
    const double tax = cell("B116"), count = cell("C4");

    // Opens the stored slip from the list for change. The flags and the number have to be in the
    // shell before the window is made.
    w.reset();
    Shell& s = shell();
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    s.gNoBukti = old;
    w = mv::WindowRegistry::create(QStringLiteral("frmF113306_2009"));
    ASSERT_TRUE(w && mv::test::showActive(*w));
    type(npwp(), kPartner);
    type(fld(w.get(), 7), QStringLiteral("8"));
    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    const QStringList lines = listLines();
    // The old line is replaced and not joined by a second one. Field 6, counted from 0, is the
    // slip number.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].split(u';').value(6), QStringLiteral("000008/PPH23"));
    EXPECT_EQ(slipRows(old), 0);
    EXPECT_EQ(slipRows(QStringLiteral("000008/PPH23")), 1);
    const auto attachments = [this](const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113318' AND "
                                   "NOBUKTI = ?"),
                    {number})
            .toInt();
    };
    // An attachment left under the old number would belong to no slip.
    EXPECT_EQ(attachments(old), 0);
    EXPECT_EQ(attachments(QStringLiteral("000008/PPH23")), 1);
    // The slip is counted once, as before.
    EXPECT_EQ(cell("B116"), tax);
    EXPECT_EQ(cell("C4"), count);
}

TEST_F(Slip23WindowTest, RefusedSavesChangeNothing) {
    fillSlip();
    // Taken with the slip filled in but not saved, so it includes the provisional row. Every
    // refusal below has to leave both tables like this.
    const QStringList before =
        mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    date()->setDate(QDate(2008, 12, 15));
    messages->clear();
    // No answer is set up, because a refused save must stop before it asks its question.
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid")});
    date()->setDate(QDate(2009, 1, 15));

    // The first services row is complete, so the refusal has to come from the second one and put
    // the focus on cmbJasa_1.
    pick(0, QStringLiteral("Jasa Penilai (Appraisal)"));
    type(fld(w.get(), 37), QStringLiteral("1000"));
    fld(w.get(), 41)->setFocus();
    kind(1)->setCurrentIndex(-1);
    // Typed without Enter, so the save starts while the box still has the focus and has to include
    // its value in the check.
    type(fld(w.get(), 41), QStringLiteral("1000"), Qt::Key_unknown);
    messages->clear();
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Jenis Jasa Harus Diisi")});
    EXPECT_EQ(focusName(), QStringLiteral("cmbJasa_1"));

    reopen(1, 2009);
    type(npwp(), kPartner);
    type(fld(w.get(), 7), QStringLiteral("7"));
    // Number and payee are complete here and only the tax is missing. One warning covers both
    // cases, so its first line appears although that part is filled in.
    date()->setDate(QDate(2009, 1, 15));
    messages->clear();
    button(w.get(), "cmdSimpan")->click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(
        messages->shown()[0].text,
        QStringLiteral("*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi "
                       "Dengan Lengkap !\r\n** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama "
                       "Dengan Nol "));
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("PERINGATAN"));
    // The window has been closed and opened again since the snapshot, so this also shows that the
    // old provisional row was removed and the new one is the same.
    EXPECT_EQ(mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")}),
              before);
}

TEST_F(Slip23WindowTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    fillSlip();
    // Besides slips and list lines this covers the number counter and the partners, as a save can
    // touch those too. None of them may keep half of a failed save.
    const auto state = [this] {
        return mv::test::snapshot(cn,
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    };
    const int swept = mv::test::sweepFaults(
        *messages, state,
        [this] {
            // The answer is set on every run, since each attempt may get as far as the question.
            // The result tells the sweep whether the save went through.
            messages->answer(Answer::Yes);
            button(w.get(), "cmdSimpan")->click();
            return texts().contains(kSaved);
        },
        true);
    // Guards against an empty test: a sweep that met hardly any points of failure would otherwise
    // pass without showing anything.
    EXPECT_GT(swept, 3);
}

TEST_F(Slip23WindowTest, NoDiscardsTheNewSlipAndClosingLeavesNoProvisionalRow) {
    messages->answer(Answer::No);
    fillSlip();
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH23")), 0);
    // The discarded slip is followed by a new one at once, so one provisional row is expected
    // until the window is closed.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(7), QString());
    w->close();
    EXPECT_EQ(slipRows(QStringLiteral("-")), 0);
}

TEST_F(Slip23WindowTest, APayeeWithoutNpwpBecomesOnePartnerPerNameAndAddress) {
    const auto partners = [this] {
        return cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kNil})
            .toInt();
    };
    const char* addresses[] = {"JL BUDI", "JL BUDI", "JL LAIN"};
    // The second slip repeats name and address and must find the partner made by the first. The
    // third has the same name at another address and becomes a new one.
    const int expected[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        type(npwp(), kNil);
        type(fld(w.get(), 9), QStringLiteral("BUDI"));
        type(fld(w.get(), 10), QString::fromLatin1(addresses[i]));
        // Each round needs a number of its own, because a number used in the year is refused.
        type(fld(w.get(), 7), QString::number(20 + i));
        date()->setDate(QDate(2009, 1, 15));
        type(fld(w.get(), 11), QStringLiteral("1000000"));
        messages->clear();
        messages->answer(Answer::Yes);
        button(w.get(), "cmdSimpan")->click();
        EXPECT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
        EXPECT_EQ(partners(), expected[i]);
    }
}

TEST_F(Slip23WindowTest, ViewOnlyAndPrint) {
    fillSlip();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    w.reset();
    setPeriod(1, 2009, 0, false);
    Shell& s = shell();
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    s.gNoBukti = QStringLiteral("000007/PPH23");
    w = mv::WindowRegistry::create(QStringLiteral("frmF113306_2009"));
    ASSERT_TRUE(w && mv::test::showActive(*w));
    EXPECT_FALSE(button(w.get(), "cmdSimpan")->isEnabled());
    EXPECT_EQ(text(11), QStringLiteral("1.000.000"));
    type(npwp(), kPartner);
    // With the save button disabled, Enter in the last box leads to the print button.
    type(fld(w.get(), 63), QStringLiteral("X"));
    EXPECT_EQ(focusName(), QStringLiteral("cmdCetak"));
    QPushButton* print = button(w.get(), "cmdCetak");
    EXPECT_TRUE(print->isVisible());
    print->click();
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113306"), 1, 2009, QStringLiteral("000007/PPH23"), 0,
                                QString(), true, 1}));
}

TEST_F(Slip23WindowTest, AServicesListThatCannotBeReadLeavesTheKindsEmpty) {
    w.reset();
    // Set once the old window is gone and cleared after the new one is built, so only the reading
    // of the list fails. The window still has to open.
    mv::FaultInjection::failTable(QStringLiteral("REF_JASA_PMK244"), true);
    messages->clear();
    reopen(1, 2009);
    mv::FaultInjection::clear();
    EXPECT_TRUE(texts().contains(QStringLiteral("Daftar Jasa Lain Tidak Dapat Dibaca")))
        << texts().join(u'|').toStdString();
    // The blank item comes with the list, so it is missing too.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(kind(k)->count(), 0);
}

}  // namespace

// Saved straight from the box being typed in, the number box never visited:
// the gross typed counts as left, and the number box takes its proposal,
// whether Simpan is clicked or pressed with the focus still in the box.
TEST_F(Slip23WindowTest, ASaveFromTheBoxBeingTypedInTakesItsValueAndTheProposedNumber) {
    // The second round goes on in the same window: after a save the boxes are empty again for the
    // next slip.
    for (const mv::test::Press how : {mv::test::Press::Mouse, mv::test::Press::FocusStays}) {
        SCOPED_TRACE(int(how));
        mv::test::clickAndType(npwp(), kPartner);
        mv::test::clickAndType(fld(w.get(), 11), QStringLiteral("1000000"));
        // Still empty just before the save, so the number stored can only come from the save
        // itself.
        EXPECT_EQ(text(7), QString());
        messages->clear();
        messages->answer(Answer::Yes);
        mv::test::press(button(w.get(), "cmdSimpan"), how);
        EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    }
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 2);
    // The tax is in the line although the gross was not left by Enter: the save has to finish the
    // box and compute the row before it stores the slip.
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(QStringLiteral(";1000000;150000;TF"))) << line.toStdString();
    // The two saves take consecutive numbers from the counter. The first one has to use up 42,
    // otherwise the second would be offered the same number.
    EXPECT_EQ(slipRows(QStringLiteral("000042/PPH23")) + slipRows(QStringLiteral("000043/PPH23")), 2);
}
