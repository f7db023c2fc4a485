// The bond slip window: the interest, discount and final tax as typed, a
// loss in parentheses, the tick that no final tax is withheld, the period
// and rate tests, and the save with the bond's dates into the list and the
// return as one action.

#include <QCheckBox>
#include <QDateEdit>
#include <QTimer>

#include "COutputPPh.h"
#include "EntryRules.h"
#include "Quillet.h"
#include "SlipWindowFixture4_2.h"
#include "forms/pph4/frmF113317.h"
#include "frmDaftarWajibPajak.h"
#include "mv/ReportDispatcher.h"
#include "mv/report/Document.h"
#include "mv/report/PrintSink.h"
#include "mv/test/ScriptedServices.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Belongs to the time period's box: with a holding period of 30, a time period of 29 is refused
// and 30 is accepted.
const QString kTimeBelowHolding = QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Dari Holding Periode");

// Unlike the construction slip's fixture, this one opens its window in the constructor, so a test
// starts with a new slip on screen and a provisional row in the store.
class BondSlipWindowTest : public SlipWindowTest {
  protected:
    // Records print requests for the tests to inspect. As a member it is in place before the
    // constructor's body opens the window.
    mv::RecordingReportDispatcher::Installed printer;

    BondSlipWindowTest() { w = open(QStringLiteral("frmF113317")); }

    // The cast is unchecked, so call this only while w holds the bond slip window; the test of
    // negative amounts puts other windows there.
    CF113317* slip() { return static_cast<frmF113317*>(w.get())->slip(); }
    QDateEdit* withholding() { return child<QDateEdit>(QStringLiteral("DTPicker4")); }
    QCheckBox* tick() { return child<QCheckBox>(QStringLiteral("Check12")); }
    QString words() { return mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(); }
    int slipRows(const QString& number) { return formRows("F113317", number); }
    // Reads the stored return anew at each call, so a test can take a figure before the save and
    // compare it afterwards.
    double returnCell(const char* name) { return mv::vb::CDbl(stored().value(QString::fromLatin1(name))); }

    // The bond: nominal, interest rate, holding and time periods, the
    // acquisition and sale prices.
    void fillBond(const char* nominal, const char* acquired, const char* sold) {
        // Leaves a complete bond with its interest and tax computed. The holding period is typed
        // before the time period because the entry of the time period is compared with it. The
        // three dates of the bond are left as they are.
        type(box(4), QStringLiteral("OBLIGASI ABC"));
        type(box(5), QString::fromLatin1(nominal));
        type(box(6), QStringLiteral("SERI 1"));
        type(box(7), QStringLiteral("10"));
        type(box(8), QString::fromLatin1(acquired));
        type(box(9), QString::fromLatin1(sold));
        type(box(1), QStringLiteral("30"));
        type(box(16), QStringLiteral("365"));
        // Enter alone on the tax box ends the filling and moves the focus to box 14. Typing a tax
        // here would be pointless, since the window replaces it with the computed one.
        QTest::keyClick(box(13), Qt::Key_Return);
    }
    // PT TEST, number "7", withheld 15/03/2009.
    void fillPayee() {
        type(npwp(), kPartner);
        type(box(0), QStringLiteral("7"));
        withholding()->setDate(QDate(2009, 3, 15));
        QTest::keyClick(withholding(), Qt::Key_Return);
    }
};

TEST_F(BondSlipWindowTest, PayeeAndNumberBoxes) {
    EXPECT_EQ(
        w->windowTitle(),
        QStringLiteral(
            "BUKTI PEMOTONGAN FINAL PPh PASAL 4 (2) ATAS BUNGA DAN DISKONTO OBLIGASI YANG DIPERDAGANGKAN"));
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    payeeAndNumberCases(
        [this] {
            // The old window is released before the next one opens, so a case does not start
            // beside the slip of the case before.
            w.reset();
            w = open(QStringLiteral("frmF113317"));
        },
        {2, 3, 0, "DTPicker4"});
    w.reset();
    w = open(QStringLiteral("frmF113317"));
    type(npwp(), kPartner);
    // After the withholding date, the bond's name.
    type(box(0), QStringLiteral("7"));
    QTest::keyClick(withholding(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_4"));
    box(4)->setFocus();
    // Letters are raised to capitals, and the semicolon, quote, asterisk and plus sign are dropped
    // while typing.
    QTest::keyClicks(box(4), QStringLiteral("a;b'c*d+e"));
    EXPECT_EQ(text(4), QStringLiteral("ABCDE"));
}

// The boxes on the tax line show their whole text beside the captions.
TEST_F(BondSlipWindowTest, TheRateAndPeriodBoxesShowTheirWholeText) {
    type(npwp(), kPartner);
    type(box(1), QStringLiteral("30"));
    type(box(16), QStringLiteral("365"));
    // An empty box would fit at any width, so the rate must be there before the widths are
    // compared; the two periods are typed above for the same reason.
    ASSERT_EQ(text(15), QStringLiteral("20,00"));
    for (int index : {15, 1, 16}) {
        SCOPED_TRACE(index);
        QLineEdit* b = box(index);
        const QMargins margins = b->textMargins();
        // The frame and the box's own inner margin on either side.
        const int room = b->contentsRect().width() - margins.left() - margins.right() - 4;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), room) << b->text().toStdString();
    }
}

TEST_F(BondSlipWindowTest, InterestDiscountAndTax) {
    type(npwp(), kPartner);
    EXPECT_EQ(text(15), QStringLiteral("20,00"));
    EXPECT_EQ(text(11), QStringLiteral("0"));
    fillBond("1000000000", "980000000", "1000000000");
    // Interest is nominal times rate times holding over time period: 1,000,000,000 x 10% x 30 /
    // 365 = 8,219,178.08, kept as 8,219,178. The discount is the sale price less the acquisition
    // price, 20,000,000. The tax is 20% of their sum, 28,219,178, or 5,643,835.6, rounded to
    // 5,643,836 rather than truncated.
    EXPECT_EQ(text(11), QStringLiteral("8.219.178"));
    EXPECT_EQ(text(10), QStringLiteral("20.000.000"));
    EXPECT_EQ(text(12), QStringLiteral("28.219.178"));
    EXPECT_EQ(text(13), QStringLiteral("5.643.836"));
    EXPECT_EQ(words(), EntryRules::wordsLine(5643836).value());
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_14"));
    // A typed tax is replaced at once; a typed interest holds.
    type(box(13), QStringLiteral("1"));
    EXPECT_EQ(text(13), QStringLiteral("5.643.836"));
    type(box(11), QStringLiteral("1000000"));
    // The typed interest enters the sum in place of the computed one: 1,000,000 + 20,000,000 =
    // 21,000,000, and 20% of that is 4,200,000.
    EXPECT_EQ(text(12), QStringLiteral("21.000.000"));
    EXPECT_EQ(text(13), QStringLiteral("4.200.000"));
    // An emptied box is no number: the focus stays, nothing recomputed.
    messages->clear();
    type(box(9), QString());
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Invalid Number Format"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_9"));
    // The slip still holds the last valid sale price and the typed interest, although the box on
    // screen is empty.
    EXPECT_EQ(slip()->aI1(), 1000000000);
    EXPECT_EQ(slip()->aK2(), 1000000);
}

TEST_F(BondSlipWindowTest, ALossShowsInParenthesesAndSavesOnlyTicked) {
    fillPayee();
    fillBond("100000000", "1000000000", "990000000");
    // The interest is 100,000,000 x 10% x 30 / 365, rounded to 821,918, and the discount is
    // 990,000,000 - 1,000,000,000. The sum is -9,178,082 and 20% of it, rounded, is -1,835,616. A
    // negative tax has no words, so that line stays empty.
    EXPECT_EQ(text(11), QStringLiteral("821.918"));
    EXPECT_EQ(text(10), QStringLiteral("(10.000.000)"));
    EXPECT_EQ(text(12), QStringLiteral("(9.178.082)"));
    EXPECT_EQ(text(13), QStringLiteral("(1.835.616)"));
    EXPECT_EQ(slip()->aPPhFinal(), -1835616);
    EXPECT_EQ(words(), QString());
    // The discount passed through by Tab keeps its sign.
    box(10)->setFocus(Qt::TabFocusReason);
    // Leaving the box reads its text back, so the parentheses must be understood as a minus;
    // otherwise the sum would turn into 10,821,918.
    QTest::keyClick(box(10), Qt::Key_Tab);
    EXPECT_EQ(slip()->aJ2(), -10000000);
    EXPECT_EQ(text(10), QStringLiteral("(10.000.000)"));

    messages->clear();
    save(Answer::Yes);
    // The negative tax stops the save before the question is asked.
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("PERINGATAN"));

    // The tick sets the tax to 0 and leaves the interest, the discount and their sum alone. A tax
    // of 0 has words, unlike a negative one.
    tick()->click();
    EXPECT_EQ(text(13), QStringLiteral("0"));
    EXPECT_EQ(words(), QStringLiteral("Nol Rupiah"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    const mv::Recordset stored =
        mv::test::stored(cn, {kNpwp, QStringLiteral("F113317"), 3, 2009, 0, QStringLiteral("000007/PPH4")});
    EXPECT_EQ(mv::vb::CDbl(stored.value(QStringLiteral("OptPPhFinTdkDiptg"))), 1);
    EXPECT_EQ(mv::vb::CDbl(stored.value(QStringLiteral("PPhFinal"))), 0);
    // The loss is stored with its sign; the parentheses belong to the window.
    EXPECT_EQ(mv::vb::CDbl(stored.value(QStringLiteral("JML"))), -9178082);
    // Cleared again, the tax comes back.
    EXPECT_FALSE(tick()->isChecked());
    type(npwp(), kPartner);
    fillBond("1000000000", "980000000", "1000000000");
    // The first click sets the tax to 0, the second computes it again from the bond still in the
    // boxes.
    tick()->click();
    tick()->click();
    EXPECT_EQ(text(13), QStringLiteral("5.643.836"));
}

// The tax is 0 here just as on a ticked slip, so the tick alone tells a tax deliberately not
// withheld from a slip left incomplete.
TEST_F(BondSlipWindowTest, AnUntickedSlipWithoutTaxIsRefused) {
    fillPayee();
    type(box(4), QStringLiteral("OBLIGASI ABC"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 0);
}

TEST_F(BondSlipWindowTest, CellTests) {
    type(npwp(), kPartner);
    // While the time period is 0 (a new slip) the interest stays 0.
    type(box(5), QStringLiteral("1000000000"));
    type(box(6), QStringLiteral("SERI"));
    type(box(7), QStringLiteral("10"));
    // The interest formula divides by the time period, which is still 0 here. The slip must give 0
    // instead of dividing, even with the nominal, the rate and the holding period filled in.
    type(box(1), QStringLiteral("30"), Qt::Key_unknown);
    type(box(4), QStringLiteral("OBLIGASI"));
    EXPECT_EQ(slip()->aK2(), 0);

    const QString low = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    const QString invalid = QStringLiteral("Invalid Number Format");
    // A refused entry keeps the focus; the box is then left with `fix`.
    struct Case {
        int box;
        const char* typed;
        QString message;
        // Null marks an accepted entry: no message, and the focus has moved on.
        const char* fix;
    } cases[] = {
        {4, "", QStringLiteral("Nama Obligasi Harus Diisi"), "OBLIGASI"},
        {6, "", QStringLiteral("Nomor Seri Obligasi Harus Diisi"), "SERI"},
        {7, "99,995", kRateTooHigh, "10"},
        {7, "100", kRateTooHigh, "10"},
        {7, "0", low, "10"},
        {7, "99,99", QString(), nullptr},
        {15, "100", kRateTooHigh, "20"},
        {15, "0", low, "20"},
        {1, "0", QStringLiteral("Holding Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"), "30"},
        {16, "0", QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"), "365"},
        {16, "29", kTimeBelowHolding, "365"},
        {16, "30", QString(), nullptr},
        // Only the time period's entry compares the two.
        {1, "31", QString(), nullptr},
        {16, "30", kTimeBelowHolding, "365"},
        {5, "", invalid, "1000000000"},
        {1, "", invalid, "30"},
    };
    // The cases share one slip, so a case meets the values left by those before it. The time
    // period of 30 passes against a holding period of 30; once the holding period is raised to 31,
    // the same 30 is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " / " + c.typed);
        messages->clear();
        type(box(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), c.message);
        const QString name = QStringLiteral("txtfld_%1").arg(c.box);
        if (c.fix) {
            EXPECT_EQ(focusName(), name);
            type(box(c.box), QString::fromLatin1(c.fix));
        }
        EXPECT_NE(focusName(), name);
    }
    // A rate of 99,99 is accepted and shown with three decimals, while 99,995 was refused as too
    // high although it is below 100.
    EXPECT_EQ(text(7), QStringLiteral("99,990"));
    // With both periods filled in, the interest that stayed 0 at the start is now computed.
    EXPECT_GT(slip()->aK2(), 0);
}

TEST_F(BondSlipWindowTest, TheEnterWalk) {
    type(npwp(), kPartner);
    type(box(4), QStringLiteral("OBLIGASI ABC"));
    const char* walk[] = {"txtfld_6",  "txtfld_7",  "DTPicker2", "DTPicker1", "DTPicker3", "txtfld_8",
                          "txtfld_9",  "txtfld_10", "txtfld_11", "txtfld_15", "txtfld_1",  "txtfld_16",
                          "txtfld_13", "txtfld_14", "Check12",   "cmdSimpan"};
    for (const char* next : walk) {
        // A new slip's empty or zero boxes would refuse to be left, so a valid value is put in
        // just before the key is pressed. setText is used because type presses a key itself and
        // would move the focus one step too early.
        if (focusName() == QStringLiteral("txtfld_1")) box(1)->setText(QStringLiteral("30"));
        if (focusName() == QStringLiteral("txtfld_16")) box(16)->setText(QStringLiteral("365"));
        if (focusName() == QStringLiteral("txtfld_6")) box(6)->setText(QStringLiteral("SERI"));
        if (focusName() == QStringLiteral("txtfld_7")) box(7)->setText(QStringLiteral("10"));
        // The last step, from the tick to the Save button, is made with Tab. The std::string makes
        // this a comparison of texts; two char pointers would be compared by address.
        QTest::keyClick(focus(), next == std::string("cmdSimpan") ? Qt::Key_Tab : Qt::Key_Return);
        EXPECT_EQ(focusName(), QLatin1StringView(next));
    }
}

TEST_F(BondSlipWindowTest, YesCarriesTheSlipAndItsDatesIntoTheListAndTheReturn) {
    // Taken before the slip is filled, so the increases below measure this save alone: the sum
    // goes to B33, the tax to B35, and C4 grows by one slip.
    const double b33 = returnCell("B33"), b35 = returnCell("B35"), c4 = returnCell("C4");
    fillPayee();
    fillBond("1000000000", "980000000", "1000000000");
    // The bond's dates in any order, outside the period too.
    child<QDateEdit>(QStringLiteral("DTPicker2"))->setDate(QDate(2009, 6, 30));
    child<QDateEdit>(QStringLiteral("DTPicker1"))->setDate(QDate(2008, 1, 2));
    child<QDateEdit>(QStringLiteral("DTPicker3"))->setDate(QDate(2007, 12, 31));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("3;2009;1;987654324012000;JL TEST;PT TEST;000007/PPH4;"
                                                      "15/03/2009;28219178;5643836")});
    EXPECT_EQ(returnCell("B33"), b33 + 28219178);
    EXPECT_EQ(returnCell("B35"), b35 + 5643836);
    EXPECT_EQ(returnCell("C4"), c4 + 1);
    // The next slip starts.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(0), QString());
    EXPECT_EQ(text(13), QStringLiteral("0"));

    // Listed, it shows its dates and prints; view-only disables Save.
    setPeriod(3, 2009, 0, false);
    openListed("frmF113317", QStringLiteral("000007/PPH4"));
    // View-only blocks the saving but not the printing, which is tried below.
    EXPECT_FALSE(child(QStringLiteral("cmdSimpan"))->isEnabled());
    // The bond's dates as saved.
    EXPECT_EQ(child<QDateEdit>(QStringLiteral("DTPicker2"))->date(), QDate(2009, 6, 30));
    EXPECT_EQ(child<QDateEdit>(QStringLiteral("DTPicker1"))->date(), QDate(2008, 1, 2));
    EXPECT_EQ(child<QDateEdit>(QStringLiteral("DTPicker3"))->date(), QDate(2007, 12, 31));
    EXPECT_EQ(withholding()->date(), QDate(2009, 3, 15));
    EXPECT_EQ(text(13), QStringLiteral("5.643.836"));
    ASSERT_TRUE(child(QStringLiteral("cmdCetak"))->isVisible());
    child(QStringLiteral("cmdCetak"))->click();
    // An assertion that ends the test, because the next check reads the first recorded call.
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113317"), 3, 2009, QStringLiteral("000007/PPH4"), 0,
                                QString(), true, 1}));
}

// A new slip's withholding date and the bond's dates e, f and g start on a
// date of the return's month, whenever the return is prepared; the save
// takes them as they stand.
TEST_F(BondSlipWindowTest, ANewSlipsDatesStartInItsPeriod) {
    for (const mv::test::StartDate& c : mv::test::startDates(3, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The day is set before the window opens, because a new slip takes its starting dates
        // then.
        mv::test::setToday(c.today);
        w = open(QStringLiteral("frmF113317"));
        for (const char* picker : {"DTPicker4", "DTPicker2", "DTPicker1", "DTPicker3"})
            EXPECT_EQ(child<QDateEdit>(QString::fromLatin1(picker))->date(), c.shown) << picker;
    }
    // Goes on in the window of the last starting day. fillPayee is not used because it would set
    // the withholding date to 15 March; untouched, the date reaches the list as 31/03/2009.
    type(npwp(), kPartner);
    type(box(0), QStringLiteral("7"));
    QTest::keyClick(withholding(), Qt::Key_Return);
    fillBond("1000000000", "980000000", "1000000000");
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("3;2009;1;987654324012000;JL TEST;PT TEST;000007/PPH4;"
                                                      "31/03/2009;28219178;5643836")});
    openListed("frmF113317", QStringLiteral("000007/PPH4"));
    for (const char* picker : {"DTPicker4", "DTPicker2", "DTPicker1", "DTPicker3"})
        EXPECT_EQ(child<QDateEdit>(QString::fromLatin1(picker))->date(), QDate(2009, 3, 31)) << picker;
}

TEST_F(BondSlipWindowTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    fillPayee();
    fillBond("1000000000", "980000000", "1000000000");
    sweepTheSave();
    // One row after the failed attempts and the final save: the slip is neither missing nor
    // doubled.
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 1);
}

TEST_F(BondSlipWindowTest, NoStartsAFreshSlipAndTheCloseLeavesNoProvisionalRow) {
    fillPayee();
    fillBond("1000000000", "980000000", "1000000000");
    // Ticked on purpose, so that the cleared tick below shows that the fresh slip does not inherit
    // it.
    tick()->click();
    save(Answer::No);
    // The discarded provisional slip is replaced by one new row, not joined by a second.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(5), QStringLiteral("0"));
    EXPECT_FALSE(tick()->isChecked());
    EXPECT_TRUE(listLines().isEmpty());
    w->close();
    EXPECT_EQ(slipRows(QStringLiteral("-")), 0);
}

TEST_F(BondSlipWindowTest, ComingBackFromThePartnerListKeepsTheTypedBond) {
    type(npwp(), kPartner);
    fillBond("1000000000", "980000000", "1000000000");
    // Queued before the click, because the click opens a modal list and does not return until it
    // closes. The timer fires inside the list's own event loop and closes it without a choice.
    QTimer::singleShot(0, [] {
        auto* picker = qobject_cast<frmDaftarWajibPajak*>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        picker->reject();
    });
    child(QStringLiteral("cmdNext"))->click();
    // Returning without a choice must not reload or clear the slip, so the typed bond and its
    // computed tax are still there.
    EXPECT_EQ(text(4), QStringLiteral("OBLIGASI ABC"));
    EXPECT_EQ(text(13), QStringLiteral("5.643.836"));
}

}  // namespace

namespace {

// Every text a window shows in its boxes.
QStringList boxTexts(const QWidget* w) {
    // The search goes through nested children and takes hidden boxes too, so a match tells that
    // the text is in some box, not in which one.
    QStringList texts;
    for (const QLineEdit* box : w->findChildren<QLineEdit*>()) texts << box->text();
    return texts;
}

// A loss of the bond slip, in the windows of the family and on the
// printouts: each shows a negative amount as its own form gives it. The bond
// slip's window puts it in parentheses, the return's window and every
// printout give it a minus sign.
TEST_F(BondSlipWindowTest, NegativeAmountsInTheWindowsAgainstTheirPrintouts) {
    Quillet::init();
    // The sink keeps the printed documents in memory so their texts can be searched. It is set
    // globally, so the end of the test takes it out again.
    auto sink = std::make_shared<mv::report::RecordingSink>();
    mv::report::setPrintSink(sink);
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP) VALUES (?, ?, ?, "
                              "'Jakarta')"),
               {kNpwp, kName, kAddress});
    // Nominal 100,000,000 bought at 1,000,000,000 and sold at 990,000,000,
    // the tax not withheld: the discount and the sum below 0.
    fillPayee();
    fillBond("100000000", "1000000000", "990000000");
    // Without the tick the negative tax would have the save refused, and there would be no stored
    // loss to show.
    tick()->click();
    save(Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    const QString number = QStringLiteral("000007/PPH4");
    // Read after the save, so it already includes the slip's -9,178,082; the return's window and
    // printout must both show this figure.
    const double b33 = returnCell("B33");

    const struct {
        const char* what;
        const char* window;
        const char* form;
        QString number;
        QStringList shown, printed;
    } cases[] = {
        {"bond slip",
         "frmF113317",
         "F113317",
         number,
         {QStringLiteral("(10.000.000)"), QStringLiteral("(9.178.082)")},
         {QStringLiteral("-10.000.000"), QStringLiteral("-9.178.082")}},
        {"return",
         "frmF113204_2009",
         "F113204",
         QStringLiteral("-"),
         {mv::vb::Format(b33, QStringLiteral("#,##0"), mv::vb::displayLocale())},
         {mv::vb::Format(b33, QStringLiteral("#,##0"), mv::vb::displayLocale())}},
    };
    // If the return's figure were not negative, its case would pass without testing a minus sign.
    ASSERT_LT(b33, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The return is opened by its name; the slip, having a number, is opened from its list.
        if (c.number == u"-") {
            w.reset();
            w = open(QString::fromLatin1(c.window));
        } else {
            openListed(c.window, c.number);
        }
        // The texts are copied while the window exists; it is released before the printing.
        const QStringList shown = boxTexts(w.get());
        for (const QString& t : c.shown)
            EXPECT_TRUE(shown.contains(t)) << t.toStdString() << " in " << shown.join(u'|').toStdString();
        w.reset();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, QString::fromLatin1(c.form), 3, 2009, c.number, 0);
        ASSERT_FALSE(sink->printed.isEmpty()) << texts().join(u'|').toStdString();
        const mv::report::Document& doc = sink->printed.last();
        QStringList lines;
        // Pages count from 1. The lines of the items on each page are gathered into one list, so
        // the position on the paper plays no part.
        for (int page = 1; page <= doc.pageCount(); ++page)
            for (const mv::report::Item& item : doc.items(page)) lines << item.lines;
        for (const QString& t : c.printed)
            EXPECT_TRUE(lines.contains(t)) << t.toStdString() << " in " << lines.join(u'|').toStdString();
        // Emptied so that the next case cannot find this document as the last one if its own
        // printing yields nothing.
        sink->printed.clear();
    }
    mv::report::setPrintSink(nullptr);
}

}  // namespace
