// The lottery-prize slip window: the payee and number boxes, the six prize
// rows and their tax tests, the save checks in their order, the save into
// the list and the return as one action, and the No and the close.

#include <QDateEdit>

#include "SlipWindowFixture4_2.h"
#include "forms/pph4/frmF113309.h"
#include "frmDaftarWajibPajak.h"
#include "mv/EntryState.h"
#include "mv/ReportDispatcher.h"

#include <QTimer>

namespace {

using namespace windows4_2;
using mv::Answer;

// Kept without a trailing blank, because the table in TaxTestsOfARow expects both forms: with a
// blank added for a gross of 1000000, without it for a gross of 0,4.
const QString kHigh =
    QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Nilai Bruto");
const QString kLow =
    QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");

// The constructor opens the window, so every test here starts on a fresh slip that is already
// stored as a provisional row under the number "-".
class LotterySlipWindowTest : public SlipWindowTest {
  protected:
    // A member, so it is constructed before the constructor body opens the window; a test then
    // reads from calls() what a click on cmdCetak asked to print.
    mv::RecordingReportDispatcher::Installed printer;

    LotterySlipWindowTest() { w = open(QStringLiteral("frmF113309")); }

    // The old window must go first: a plain assignment would run open() while the previous window
    // and its provisional slip still exist.
    void reopen() {
        w.reset();
        w = open(QStringLiteral("frmF113309"));
    }
    int slipRows(const QString& number) { return formRows("F113309", number); }
    // Reads the March 2009 header of list D113206 from the store, not from a window, so it shows
    // what a save really wrote. CDbl lets the stored cell compare as a number.
    double listCell(const char* name) {
        return mv::vb::CDbl(
            mv::test::stored(cn, {kNpwp, QStringLiteral("D113206"), 3, 2009, 0, QStringLiteral("-")})
                .value(QString::fromLatin1(name)));
    }
    // Tests take this value before the save and compare the difference afterwards, so they don't
    // depend on what the return already holds.
    double returnCell(const char* name) { return mv::vb::CDbl(stored().value(QString::fromLatin1(name))); }
    // PT TEST, number "7", 15/03/2009, row 1 MOBIL 1,000,000 at 25.
    void fillSlip() {
        type(npwp(), kPartner);
        type(box(0), QStringLiteral("7"));
        // setDate() changes the value without any key event; the Return after it goes through the
        // widget's own key handling, as a user's would.
        date()->setDate(QDate(2009, 3, 15));
        QTest::keyClick(date(), Qt::Key_Return);
        type(box(4), QStringLiteral("MOBIL"));
        // The gross goes in last, since the row's tax follows from it: 1000000 at 25 gives 250000.
        type(box(5), QStringLiteral("1000000"));
    }
};

TEST_F(LotterySlipWindowTest, PayeeAndNumberBoxes) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN/PEMUNGUTAN PPh HADIAH UNDIAN"));
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    // The shared cases get reopen() as a callback to start again on an untouched slip. The braces
    // name this window's boxes: 2 for the name, 3 for the address, 0 for the number, then the date
    // picker.
    payeeAndNumberCases([this] { reopen(); }, {2, 3, 0, "DTPicker3"});
    // The prize kind takes capitals and no separators.
    box(4)->setFocus();
    // Sent key by key so that the box's own filter sees each one: the letters turn to capitals,
    // and ; ' * and + are dropped.
    QTest::keyClicks(box(4), QStringLiteral("a;b'c*d+e"));
    EXPECT_EQ(text(4), QStringLiteral("ABCDE"));
}

TEST_F(LotterySlipWindowTest, RowTaxesTotalAndWords) {
    type(npwp(), kPartner);
    type(box(4), QStringLiteral("MOBIL"));
    type(box(5), QStringLiteral("1000000"));
    // Box 40 holds the row's rate, 6 its tax and 22 the slip's total, which equals the tax while
    // only one row is filled.
    EXPECT_EQ(text(40), QStringLiteral("25,00"));
    EXPECT_EQ(text(6), QStringLiteral("250.000"));
    EXPECT_EQ(text(22), QStringLiteral("250.000"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(),
              QStringLiteral("Dua Ratus Lima Puluh Ribu Rupiah"));
    // A quarter of 10001 is 2500.25, but the box shows whole rupiah, 2.500.
    type(box(5), QStringLiteral("10001"));
    EXPECT_EQ(text(6), QStringLiteral("2.500"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_40"));
}

// Covers both limits of a row's tax. A tax equal to the gross is already too high and 0 is too
// low, yet on a gross of 0,4 a tax of 0 passes, while 1 is refused.
TEST_F(LotterySlipWindowTest, TaxTestsOfARow) {
    type(npwp(), kPartner);
    type(box(4), QStringLiteral("MOBIL"));
    struct Case {
        const char* gross;
        const char* tax;
        QString message;
    } cases[] = {
        {"1000000", "1000000", kHigh + u' '},
        {"1000000", "0", kLow},
        {"0,4", "1", kHigh},
        {"0,4", "0", QString()},
        {"1000000", "", QStringLiteral("Invalid Number Format")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " / " + c.tax);
        enter(box(5), QString::fromLatin1(c.gross));
        // Cleared after the gross is entered, so that only what the tax box reports is compared.
        messages->clear();
        type(box(6), QString::fromLatin1(c.tax));
        EXPECT_EQ(texts().join(u'|'), c.message);
        // A refused tax keeps the focus in its own box 6; an accepted one moves on to box 7, the
        // kind of the next row.
        EXPECT_EQ(focusName(), c.message.isEmpty() ? QStringLiteral("txtfld_7") : QStringLiteral("txtfld_6"));
    }
}

TEST_F(LotterySlipWindowTest, ATaxWithoutItsKindSendsTheUserToTheKind) {
    type(npwp(), kPartner);
    type(box(8), QStringLiteral("1000000"));
    // Read after the gross is typed, so it holds the row's tax as the slip has it then; the last
    // check shows that the 500 never replaced it.
    const double before =
        mv::vb::CDbl(static_cast<frmF113309*>(w.get())->slip()->rs4_2Form().value(QStringLiteral("B25")));
    messages->clear();
    box(9)->setFocus();
    // The text is set without keys and the click on another box takes the focus away, so the check
    // has to run on leaving the box and not on Return. The focus then lands on the empty kind, not
    // on the box clicked.
    box(9)->setText(QStringLiteral("500"));
    QTest::mouseClick(box(24), Qt::LeftButton);
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Jenis Hadiah Undian Harus Diisi"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_7"));
    EXPECT_EQ(
        mv::vb::CDbl(static_cast<frmF113309*>(w.get())->slip()->rs4_2Form().value(QStringLiteral("B25"))),
        before);
}

TEST_F(LotterySlipWindowTest, SaveChecksRunInOrder) {
    // The payee first: Simpan checks the box it leaves, an empty NPWP box too.
    type(npwp(), kPartner);
    date()->setDate(QDate(2009, 2, 15));
    date()->setFocus();
    messages->clear();
    save(Answer::Yes);
    // value(0) gives an empty string when no message came, so the comparison fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(texts().value(0), QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);

    // A negative total is refused: a gross of -1000 at 25, as a slip may
    // hold it (the boxes take no sign).
    fillSlip();
    auto* slip = static_cast<frmF113309*>(w.get())->slip();
    // Goes round the boxes and sets the gross on the slip itself; pHitPjk() then works out the
    // total, -1000 at 25 giving -250. That total is checked first, so the refusal below is known
    // to come from a negative one.
    slip->aB13(-1000);
    slip->pHitPjk(1);
    EXPECT_EQ(mv::vb::CDbl(slip->rs4_2Form().value(QStringLiteral("JmlB5"))), -250);
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("PERINGATAN"));
}

TEST_F(LotterySlipWindowTest, YesCarriesTheSlipIntoTheListAndTheReturn) {
    // Taken before the save, as the return's cells are checked by how much they rise: B45 by the
    // tax of 250000, C4 by one slip.
    const double b45 = returnCell("B45"), c4 = returnCell("C4");
    fillSlip();
    messages->clear();
    // Cancel must only ask and leave the typed slip alone, since the Yes below saves it without
    // filling it again.
    save(Answer::Cancel);
    EXPECT_EQ(texts(), QStringList{kSlipAsk});
    EXPECT_TRUE(listLines().isEmpty());
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    EXPECT_EQ(listLines(),
              QStringList{QStringLiteral(
                  "3;2009;1;987654324012000;JL TEST;PT TEST;000007/PPH4;15/03/2009;1000000;250000")});
    EXPECT_EQ(listCell("A6"), 1000000);
    EXPECT_EQ(listCell("A7"), 250000);
    EXPECT_EQ(returnCell("B45"), b45 + 250000);
    EXPECT_EQ(returnCell("C4"), c4 + 1);
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 1);
    // The next slip already has its provisional row beside the saved one, and its boxes are back
    // to empty and 0.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(0), QString());
    EXPECT_EQ(text(5), QStringLiteral("0"));
}

TEST_F(LotterySlipWindowTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    fillSlip();
    sweepTheSave();
    // Exactly one row after the sweep: the failed tries left no copy beside the save that landed.
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 1);
}

TEST_F(LotterySlipWindowTest, NoStartsAFreshSlipAndTheCloseLeavesNoProvisionalRow) {
    fillSlip();
    save(Answer::No);
    // The count is again one because a new provisional row takes the place of the discarded one;
    // only the close brings it to 0.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(5), QStringLiteral("0"));
    EXPECT_TRUE(listLines().isEmpty());
    w->close();
    EXPECT_EQ(slipRows(QStringLiteral("-")), 0);
}

TEST_F(LotterySlipWindowTest, ALeftoverProvisionalSlipStartsEmpty) {
    // The constructor has already opened a window, whose provisional row uses the same key.
    // Closing it clears that key before the leftover is planted.
    w->close();
    w.reset();
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113309"), 3, 2009, 0, QStringLiteral("-")},
                          QStringLiteral("02"), QStringLiteral("113"),
                          mv::test::textOf(cn, QStringLiteral("F113309"),
                                           {{QStringLiteral("NPWP"), kNpwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("NOBUKTI"), QStringLiteral("-")},
                                            {QStringLiteral("B13"), 1000000},
                                            {QStringLiteral("B14"), 25},
                                            {QStringLiteral("B15"), 250000},
                                            {QStringLiteral("JmlB5"), 250000}}));
    w = open(QStringLiteral("frmF113309"));
    EXPECT_EQ(text(5), QStringLiteral("0"));
    EXPECT_EQ(text(22), QStringLiteral("0"));
    // Its first save carries only its own amounts.
    type(npwp(), kPartner);
    type(box(0), QStringLiteral("7"));
    date()->setDate(QDate(2009, 3, 15));
    type(box(4), QStringLiteral("TV"));
    type(box(5), QStringLiteral("400000"));
    save(Answer::Yes);
    // Had the leftover's 1000000 and 250000 been carried along, the list would show 1400000 and
    // 350000.
    EXPECT_EQ(listCell("A6"), 400000);
    EXPECT_EQ(listCell("A7"), 100000);
}

TEST_F(LotterySlipWindowTest, ViewOnlyDisablesSaveAndAListedSlipPrints) {
    fillSlip();
    save(Answer::Yes);
    // Switched off only after the save, which needs the button that view-only disables.
    setPeriod(3, 2009, 0, false);
    openListed("frmF113309", QStringLiteral("000007/PPH4"));
    EXPECT_FALSE(child(QStringLiteral("cmdSimpan"))->isEnabled());
    EXPECT_EQ(text(5), QStringLiteral("1.000.000"));
    ASSERT_TRUE(child(QStringLiteral("cmdCetak"))->isVisible());
    child(QStringLiteral("cmdCetak"))->click();
    // An assertion and not an expectation, as the next check reads calls()[0].
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113309"), 3, 2009, QStringLiteral("000007/PPH4"), 0,
                                QString(), true, 1}));
}

TEST_F(LotterySlipWindowTest, ComingBackFromThePartnerListKeepsTheTypedRow) {
    type(npwp(), kPartner);
    type(box(4), QStringLiteral("MOBIL"));
    type(box(5), QStringLiteral("1000000"));
    // Must be queued before the click: the click blocks in the modal dialog's event loop, and the
    // timer fires inside that loop. Rejecting the dialog comes back without a choice.
    QTimer::singleShot(0, [] {
        auto* picker = qobject_cast<frmDaftarWajibPajak*>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        picker->reject();
    });
    child(QStringLiteral("cmdNext"))->click();
    EXPECT_EQ(text(4), QStringLiteral("MOBIL"));
    EXPECT_EQ(text(5), QStringLiteral("1.000.000"));
    EXPECT_EQ(text(22), QStringLiteral("250.000"));
}

TEST_F(LotterySlipWindowTest, TwoSavesOfAPayeeWithoutNpwpAddOnePartnerRow) {
    const auto partners = [this] {
        return cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt();
    };
    const int before = partners();
    // The slip numbers differ and the payee doesn't, so a second partner row could only come from
    // the payee being added twice.
    for (const char* number : {"21", "22"}) {
        SCOPED_TRACE(number);
        type(npwp(), QStringLiteral("000000000000000"));
        type(box(2), QStringLiteral("BUDI"));
        type(box(3), QStringLiteral("JL BUDI"));
        type(box(0), QString::fromLatin1(number));
        date()->setDate(QDate(2009, 3, 15));
        type(box(4), QStringLiteral("TV"));
        type(box(5), QStringLiteral("400000"));
        messages->clear();
        save(Answer::Yes);
        EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    }
    EXPECT_EQ(partners(), before + 1);
}

}  // namespace
