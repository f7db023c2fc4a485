// The final PPh 23 slip window: the payee and number boxes, the tax against
// the minimum interest, and the save into the list and the return.

#include <QDateEdit>

#include "WindowFixture2326.h"
#include "forms/pph23/frmF113307.h"
#include "mv/EntryState.h"
#include "mv/ReportDispatcher.h"
#include "mv/Vb.h"

namespace {

using namespace windows2326;
using mv::Answer;

// The test for a known payee: CancelKeepsTheSlip expects this number to bring PT TEST into box 9,
// so it has to match the partner row that the fixture stores.
const QString kPartner = QStringLiteral("987654324012000");
const QString kNil = QStringLiteral("000000000000000");
// The bound belongs to the untaxed side: a gross of exactly 240,000 brings this text, while
// 240,001 is taxed without a message.
const QString kMinimum = QStringLiteral(
    "Bunga Simpanan Koperasi Yang Dikenakan Pemotongan PPh Pasal 23 Minimal Lebih Besar Dari Rp. 240.000");

// Every test starts with the window already open on the January 2009 return. The May 2008 return
// is stored beside it so that a case can reopen the window in a year with the older tariff rule.
class FinalSlipWindowTest : public WindowTest {
  protected:
    // Print requests end up in this recorder, where ViewOnlyAndPrint reads them back. It is
    // declared before the window, so it outlives it.
    mv::RecordingReportDispatcher::Installed printer;
    std::unique_ptr<QWidget> w;

    FinalSlipWindowTest() {
        addPartnerAndCounter();
        createReturn(1, 2009);
        createOlderReturn(5, 2008);
        // The returns and the deposit date are in place before the window opens, because opening
        // it already starts a provisional slip for the current period.
        shell().gTglSetor = QDate(2009, 2, 10);
        w = open("frmF113307");
    }
    ~FinalSlipWindowTest() override { w.reset(); }

    // Moves the test to another return. The old window is destroyed first: assigning straight to
    // `w` would build the new window while the old one still held its provisional slip.
    void reopen(int month, int year) {
        w.reset();
        setPeriod(month, year);
        w = open("frmF113307");
    }
    QString text(int index) { return fld(w.get(), index)->text(); }
    QWidget* npwp() { return mv::test::child<QWidget>(w.get(), "mskNPWPLT"); }
    QDateEdit* date() { return mv::test::child<QDateEdit>(w.get(), "DTPicker3"); }
    // With the all-zero number there is no partner row to supply name and address, so both are
    // typed by hand.
    void payeeWithoutNpwp() {
        type(npwp(), kNil);
        type(fld(w.get(), 9), QStringLiteral("BUDI"));
        type(fld(w.get(), 10), QStringLiteral("JL BUDI"));
    }
    // Counts by form and number alone, across all payees and periods. The number "-" stands for
    // the provisional slip that an open window keeps in the store.
    int slipRows(const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113307' AND "
                                   "NOBUKTI = ?"),
                    {number})
            .toInt();
    }
    // Collection 0 of the list form receives the final slips; the PPh 26 window's slips go to
    // collection 1 of the same form.
    QStringList listLines() {
        QStringList out;
        mv::Cursor c = cn.cursor(
            QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113205' AND COLLNO = 0 "
                           "ORDER BY rowid"));
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // Reads the stored return afresh on each call, so a value taken before a save can be compared
    // with one taken after it.
    double cell(const char* name) { return mv::vb::CDbl(stored().value(QString::fromLatin1(name))); }
    // The slip of the save cases: PT TEST, number 3, 20/01/2009, interest
    // 240,001 at the default tariff.
    void fillSlip() {
        // At 15 % the tax is 36,000.15, which is cut to 36,000.
        type(npwp(), kPartner);
        type(fld(w.get(), 7), QStringLiteral("3"));
        date()->setDate(QDate(2009, 1, 20));
        type(fld(w.get(), 11), QStringLiteral("240001"));
    }
};

TEST_F(FinalSlipWindowTest, PayeeAndNumberBoxes) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmF113307"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN FINAL PASAL 23 (FINAL)"));
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    // The shared cases ask for a fresh window through this callback. `w` keeps ownership, so a
    // pointer from one call is dead after the next.
    payeeAndNumberCases([this] {
        reopen(1, 2009);
        return w.get();
    });

    // A number of a PPh 26 slip of another month of the year is taken.
    reopen(1, 2009);
    type(npwp(), kPartner);
    // The planted slip differs in form and month (March against January) but shares the year.
    // Typing 9 becomes 000009/PPH23 and therefore collides with it.
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113308"), 3, 2009, 0, QStringLiteral("000009/PPH23")},
                          QStringLiteral("05"), QStringLiteral("114"), QStringLiteral("x"));
    messages->clear();
    type(fld(w.get(), 7), QStringLiteral("9"));
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
    // A refused number is removed from the box, so it can't be saved by accident.
    EXPECT_EQ(text(7), QString());
}

// Tests the boundary itself: 240,000 is reported and gets a tax of 0, yet the entry is accepted
// and the focus moves on to the tariff.
TEST_F(FinalSlipWindowTest, InterestAtTheMinimumBearsNoTaxAndIsTaken) {
    type(npwp(), kPartner);
    messages->clear();
    type(fld(w.get(), 11), QStringLiteral("240000"));
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, kMinimum);
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
    EXPECT_EQ(text(12), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_14"));

    // Under the minimum a tax of 0 is the slip's own.
    messages->clear();
    // The same 0 is refused in RefusedTariffsAndTaxes, where the gross lies above the minimum.
    type(fld(w.get(), 12), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_15"));
}

TEST_F(FinalSlipWindowTest, TheTaxAboveTheMinimumIsDoubledFrom2009WithoutNpwp) {
    // The gross is 240,001 throughout. At 15 % that gives 36,000; the all-zero number doubles it
    // to 72,000 in 2009, but the same payee in May 2008 still pays 36,000.
    struct Case {
        int month, year;
        bool nil;
        const char* tax;
    } cases[] = {{1, 2009, false, "36.000"}, {1, 2009, true, "72.000"}, {5, 2008, true, "36.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        reopen(c.month, c.year);
        if (c.nil)
            payeeWithoutNpwp();
        else
            type(npwp(), kPartner);
        // Drops whatever the payee boxes reported, so the check below covers the gross entry
        // alone.
        messages->clear();
        type(fld(w.get(), 11), QStringLiteral("240001"));
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(text(12), QLatin1StringView(c.tax));
    }
}

TEST_F(FinalSlipWindowTest, RefusedTariffsAndTaxes) {
    type(npwp(), kPartner);
    // A gross of 1,000,000 at 15 % yields a tax of 150,000, the valid state each refusal below
    // departs from and returns to.
    type(fld(w.get(), 11), QStringLiteral("1000000"));
    // The limits are tested at equality: a tariff of 100 and a tax of 1,000,000, equal to the
    // gross, are both refused. An empty tariff counts as 0, whereas an empty gross is a format
    // error.
    struct Refusal {
        int box;
        const char* typed;
        const char* message;
    } refusals[] = {
        {14, "", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {14, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
        {12, "1000000",
         "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Yang Terutang"},
        {12, "0", "PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {11, "", "Invalid Number Format"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.box);
        messages->clear();
        type(fld(w.get(), r.box), QString::fromLatin1(r.typed));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(r.message));
        EXPECT_EQ(focusName(), QStringLiteral("txtFld_%1").arg(r.box));
        // Puts a valid value back and confirms it with Enter. This shows that the box lets go once
        // corrected, and it keeps one refusal from disturbing the next.
        fld(w.get(), r.box)
            ->setText(r.box == 14   ? QStringLiteral("15")
                      : r.box == 12 ? QStringLiteral("150000")
                                    : QStringLiteral("1000000"));
        messages->clear();
        QTest::keyClick(fld(w.get(), r.box), Qt::Key_Return);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    }
    // A typed tax replaces the computed one.
    type(fld(w.get(), 12), QStringLiteral("1000"));
    EXPECT_EQ(text(12), QStringLiteral("1.000"));
    // The box shows the grouped text 1.000, so the slip's record is read as well to prove that the
    // number 1000 reached it. The cast relies on `w` having been opened as frmF113307.
    auto* window = static_cast<frmF113307*>(w.get());
    EXPECT_EQ(mv::vb::CDbl(window->slip()->rs2326Form().value(QStringLiteral("PPHDIPTG"))), 1000);

    // With interest under the minimum a tax of 0 is accepted.
    type(fld(w.get(), 11), QStringLiteral("200000"));
    // Entering a gross under the minimum can bring its own note, which is not what the next check
    // is about.
    messages->clear();
    type(fld(w.get(), 12), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(12), QStringLiteral("0"));
}

TEST_F(FinalSlipWindowTest, CancelKeepsTheSlipAndYesCarriesItIntoTheListAndTheReturn) {
    fillSlip();
    // Baselines for the save further down; the expected values are increments, so the return's
    // starting figures don't matter.
    const double gross = cell("B133"), tax = cell("B136"), count = cell("C5");
    messages->answer(Answer::Cancel);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), QStringList{kAsk});
    // After Cancel the boxes still hold the slip, the provisional row is still there and nothing
    // has entered the list, so the same slip can be saved next.
    EXPECT_EQ(text(7), QStringLiteral("000003/PPH23"));
    EXPECT_EQ(text(11), QStringLiteral("240.001"));
    EXPECT_EQ(text(9), QStringLiteral("PT TEST"));
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_TRUE(listLines().isEmpty());

    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    ASSERT_EQ(listLines().size(), 1);
    // The list line is separated by semicolons; the slip number is its seventh item, and a final
    // slip's line ends in F.
    const QStringList line = listLines()[0].split(u';');
    EXPECT_EQ(line.value(6), QStringLiteral("000003/PPH23"));
    EXPECT_EQ(line.last(), QStringLiteral("F"));
    // The return grows by the gross, by the cut tax (240,001 at 15 % is 36,000) and by one slip.
    EXPECT_EQ(cell("B133"), gross + 240001);
    EXPECT_EQ(cell("B136"), tax + 36000);
    EXPECT_EQ(cell("C5"), count + 1);
    EXPECT_EQ(slipRows(QStringLiteral("000003/PPH23")), 1);
    // The saved slip has its own number now; the "-" row belongs to the next slip, which the
    // window starts at once with empty boxes and the focus on the payee.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(7), QString());
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
}

TEST_F(FinalSlipWindowTest, ASaveNeedsNumberNameAndAddressOnly) {
    type(npwp(), kPartner);
    type(fld(w.get(), 7), QStringLiteral("3"));
    date()->setDate(QDate(2009, 1, 20));
    // Only the name is missing here, yet the single warning also carries the line about the tax,
    // since one text serves all gaps.
    fld(w.get(), 9)->clear();
    messages->clear();
    button(w.get(), "cmdSimpan")->click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("PERINGATAN"));
    EXPECT_TRUE(messages->shown()[0].text.contains(QStringLiteral("\r\n** Jumlah Pajak")));

    // A slip without tax is saved.
    fld(w.get(), 9)->setText(QStringLiteral("PT TEST"));
    // No gross has been entered, so this slip has no tax. The PPh 26 window refuses such a slip.
    type(fld(w.get(), 7), QStringLiteral("4"));
    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(slipRows(QStringLiteral("000004/PPH23")), 1);
}

TEST_F(FinalSlipWindowTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    fillSlip();
    // The tables compared around each failed attempt: slips and returns, list lines, the number
    // counter and the partners.
    const auto state = [this] {
        return mv::test::snapshot(cn,
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    };
    const int swept = mv::test::sweepFaults(
        *messages, state,
        [this] {
            // The answer is given anew for each attempt, and an attempt counts as done only when
            // the saved message has appeared.
            messages->answer(Answer::Yes);
            button(w.get(), "cmdSimpan")->click();
            return texts().contains(kSaved);
        },
        true);
    // Guards against a sweep that hardly ran: a count of 3 or less fails the test.
    EXPECT_GT(swept, 3);
}

TEST_F(FinalSlipWindowTest, NoDiscardsTheNewSlipAndClosingLeavesNoProvisionalRow) {
    messages->answer(Answer::No);
    fillSlip();
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(slipRows(QStringLiteral("000003/PPH23")), 0);
    // This row is the next slip's, started after the discard; closing the window then removes it
    // too.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(7), QString());
    w->close();
    EXPECT_EQ(slipRows(QStringLiteral("-")), 0);
}

TEST_F(FinalSlipWindowTest, ViewOnlyAndPrint) {
    fillSlip();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    // The window goes before the period and modes change, so it never sees settings meant for its
    // successor.
    w.reset();
    setPeriod(1, 2009, 0, false);
    Shell& s = shell();
    // These shell values select the stored slip by number instead of starting a new one, and must
    // be set before the window is created.
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    s.gNoBukti = QStringLiteral("000003/PPH23");
    w = mv::WindowRegistry::create(QStringLiteral("frmF113307"));
    ASSERT_TRUE(w && mv::test::showActive(*w));
    EXPECT_FALSE(button(w.get(), "cmdSimpan")->isEnabled());
    EXPECT_EQ(text(11), QStringLiteral("240.001"));
    type(npwp(), kPartner);
    type(fld(w.get(), 15), QStringLiteral("X"));
    // In view-only mode Enter from the last box leads to the print button, as saving is disabled.
    EXPECT_EQ(focusName(), QStringLiteral("cmdCetak"));
    QPushButton* print = button(w.get(), "cmdCetak");
    EXPECT_TRUE(print->isVisible());
    print->click();
    ASSERT_EQ(printer.calls().size(), 1);
    // The whole request is compared, so a change to any one of its fields fails here.
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113307"), 1, 2009, QStringLiteral("000003/PPH23"), 0,
                                QString(), true, 1}));
}

}  // namespace
