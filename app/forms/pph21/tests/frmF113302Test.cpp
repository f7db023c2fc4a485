// The final PPh 21 slip window: taxes as typed, the box rules, the save with
// its refusals, the answers No and Cancel, closing, and opening from the list.

#include <QDateEdit>
#include <QStyle>

#include "CF113302.h"
#include "WindowFixture2126.h"
#include "forms/pph21/frmF113302.h"
#include "mv/HelpService.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows2126;
using mv::Answer;

// The payees entered with this number are told apart by name and address, so tests that use it
// pass both to payee().
const QString kNoNpwp = QStringLiteral("000000000123000");

// Each test starts with a freshly opened window, because w is opened while the fixture is
// constructed, before the test body runs. A test that changes the period or the shell's data
// afterwards has to open the window again for the change to count from the start.
class FinalSlipWindowTest : public WindowTest {
  protected:
    std::unique_ptr<QWidget> w = open("frmF113302");

    QString text(int index) { return fld(w.get(), index)->text(); }
    // The Tab goes to whichever widget has the focus, not to a named box, so the number of calls
    // matters. After type() has moved on from a box, one call leaves the box that follows it.
    static void leave() { QTest::keyClick(focus(), Qt::Key_Tab); }
    void reopen() {
        // The old window must be gone first. A plain assignment would build the new window while
        // the old one still lived, and both would work on the same tables.
        w.reset();
        w = open("frmF113302");
    }
    void reopenFromList(const QString& number) {
        w.reset();
        w = openFromList("frmF113302", number);
    }
    // The slip of the save cases: the partner, number 8, 16 May, B13 60,000,000.
    void fillSlip() {
        // The other boxes follow the payee. Number 8 becomes 000008/PPH21, which is what the save
        // and list cases look for, and the date has to stay in May 2009 because a date in June is
        // refused on saving.
        payee(w.get(), kPartner);
        type(fld(w.get(), 2), QStringLiteral("8"));
        mv::test::child<QDateEdit>(w.get(), "DTPicker2")->setDate(QDate(2009, 5, 16));
        type(fld(w.get(), 4), QStringLiteral("60000000"));
    }
};

// Box 4 is the gross of the first row and box 5 its tax. Boxes 6, 7 and 8 are the gross, rate and
// tax of the second row, and box 9 is the total.
TEST_F(FinalSlipWindowTest, TaxesFollowTheGrossTheRateAndThePayee) {
    // The window stores a slip under a provisional number as soon as it opens, before anything is
    // typed.
    EXPECT_EQ(provisionalSlips(QStringLiteral("F113302")), 1);
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
    EXPECT_EQ(text(7), QStringLiteral("15,00"));
    payee(w.get(), kPartner);
    type(fld(w.get(), 4), QStringLiteral("60000000"));
    leave();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(5), QStringLiteral("2.250.000"));
    // With nothing in the second row the total equals the first tax. The box in words spells out
    // the same 2,250,000.
    EXPECT_EQ(text(9), QStringLiteral("2.250.000"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(),
              QStringLiteral("Dua Juta Dua Ratus Lima Puluh Ribu Rupiah"));
    // 10,000,000 at the preset 15 % gives 1,500,000. The two Tabs carry the focus past the rate
    // and past the tax box, since a box being edited shows its number without grouping.
    type(fld(w.get(), 6), QStringLiteral("10000000"));
    leave();
    leave();
    EXPECT_EQ(text(8), QStringLiteral("1.500.000"));

    // For a payee without a number the taxes of 2009 are 20 % higher than those of 2008: 2,250,000
    // x 1.2 = 2,700,000 and 1,500,000 x 1.2 = 1,800,000.
    struct Case {
        int year;
        const char *row1, *row2;
    } cases[] = {{2009, "2.700.000", "1.800.000"}, {2008, "2.250.000", "1.500.000"}};
    // The 2008 case needs a return for May 2008 to belong to, so it is created before the loop
    // switches to that year.
    createReturn(5, 2008);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        setPeriod(5, c.year);
        // Reopening comes after setPeriod so that the window starts in the year of the case.
        reopen();
        payee(w.get(), kNoNpwp, 1, QStringLiteral("BUDI"), 0, QStringLiteral("JL BUDI"));
        EXPECT_EQ(focusName(), QStringLiteral("txtfld_2"));
        type(fld(w.get(), 4), QStringLiteral("60000000"));
        leave();
        EXPECT_EQ(text(5), QLatin1StringView(c.row1));
        type(fld(w.get(), 6), QStringLiteral("10000000"));
        leave();
        leave();
        EXPECT_EQ(text(8), QLatin1StringView(c.row2));
    }
}

// Measures the text against the box at the smallest size of the window, where a long name or
// address would be cut off first.
TEST_F(FinalSlipWindowTest, TheAgentsNameAndAddressShowWholeInTheFinalAndThePph26Window) {
    // Both values are set before the windows open. The window from the fixture was opened earlier,
    // so the loop discards it and opens a new one.
    shell().gNamaWP = QStringLiteral("PT SENTRAL KARYA ABADI SEJAHTERA");
    shell().gAlamatWP = QStringLiteral("JL. JEND. SUDIRMAN KAV. 52-53 GEDUNG SENTRAL LT. 5");
    const struct {
        const char* window;
        int name, address;
    } cases[] = {{"frmF113302", 10, 12}, {"frmF113308_A", 41, 44}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        w.reset();
        w = open(c.window);
        w->resize(200, 200);  // as small as its layout lets it be
        // The new size reaches the boxes through the layout, which needs the pending events to run
        // before any width is read.
        QApplication::processEvents();
        for (int index : {c.name, c.address}) {
            QLineEdit* box = fld(w.get(), index);
            // The full text has to be there before its width means anything: an empty or shortened
            // text would fit in any box.
            ASSERT_EQ(box->text(), index == c.name ? shell().gNamaWP : shell().gAlamatWP);
            // The usable width is the box less its frame on both sides and 4 more pixels.
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 2 * frame - 4)
                << box->text().toStdString();
        }
    }
}

// The two rows differ on a zero tax. With a gross of 1,000,000 the first row accepts 0 in box 5,
// while the second row refuses 0 in box 8. Both refuse a tax equal to the gross.
TEST_F(FinalSlipWindowTest, BoxRulesRefuseWithTheirTextsAndKeepTheFocus) {
    struct Case {
        const char* what;
        // -1 means that no gross is typed before the box under test.
        int grossBox;
        const char* gross;
        int box;
        const char* typed;
        QString refusal;  // empty: accepted
    } cases[] = {
        {"rate 0", -1, "", 7, "0", QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")},
        {"rate 100", -1, "", 7, "100",
         QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %")},
        {"rate 99,99", -1, "", 7, "99,99", {}},
        {"B15 = gross", 4, "1000000", 5, "1000000", kHigh},
        {"B15 0 with gross", 4, "1000000", 5, "0", {}},
        {"B15 without gross", 4, "0", 5, "10", kHigh},
        {"B25 0 with gross", 6, "1000000", 8, "0", kLow},
        {"B25 = gross", 6, "1000000", 8, "1000000", kHigh},
        {"B25 without gross", 6, "0", 8, "0", {}},
        {"empty gross", -1, "", 4, "", QStringLiteral("Invalid Number Format")},
        {"empty tax", -1, "", 8, "", QStringLiteral("Invalid Number Format")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        payee(w.get(), kPartner);
        if (c.grossBox >= 0) type(fld(w.get(), c.grossBox), QString::fromLatin1(c.gross));
        // Drops whatever the payee and the gross brought up, so that the count below covers the
        // box under test alone.
        messages->clear();
        type(fld(w.get(), c.box), QString::fromLatin1(c.typed));
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            // An accepted value lets the focus go on, while a refused one keeps it in the box.
            EXPECT_NE(focusName(), QStringLiteral("txtfld_%1").arg(c.box));
            continue;
        }
        // Stops here if there is no message, because the checks below read the first one.
        ASSERT_EQ(messages->shown().size(), 1) << texts().join(u'|').toStdString();
        EXPECT_EQ(messages->shown()[0].text, c.refusal);
        // Text that is no number is reported as a critical warning, while a number out of range is
        // only an information.
        const bool number = c.refusal == u"Invalid Number Format";
        EXPECT_EQ(messages->shown()[0].title,
                  number ? QStringLiteral("WARNING") : QStringLiteral("INFORMASI"));
        EXPECT_EQ(messages->shown()[0].icon, number ? mv::Icon::Critical : mv::Icon::Information);
        EXPECT_EQ(focusName(), QStringLiteral("txtfld_%1").arg(c.box));
    }
}

// Each case starts from a complete slip and spoils one thing, so the message shown can be put down
// to that change.
TEST_F(FinalSlipWindowTest, SaveRefusesAnIncompleteSlip) {
    // A PPh 21 slip of March numbered 000010/PPH21 holds the number for the year.
    createReturn(3, 2009);
    // The row belongs to another form and another month of the same year. The refusal below
    // therefore shows that a number is taken across forms and months, not just within this
    // window's return.
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, 'F113301', '02', 3, 2009, 0, '000010/PPH21', '111', '', '01/03/2009', "
                       "'01/03/2009', '-')"),
        {kNpwp});
    const QString incomplete = QStringLiteral(
        "Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !");
    // The text speaks of the tax, but it is a gross of zero that brings it up: the last part of
    // this test has a tax of zero with a gross and is let through.
    const QString empty =
        QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!");
    struct Case {
        const char* what;
        // Runs after fillSlip and just before Save.
        std::function<void(QWidget*)> change;
        QString refusal;
        const char* title;
    } cases[] = {
        {"date in June",
         [](QWidget* w) { mv::test::child<QDateEdit>(w, "DTPicker2")->setDate(QDate(2009, 6, 1)); },
         QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"), "INFORMASI"},
        {"number used in March", [](QWidget* w) { fld(w, 2)->setText(QStringLiteral("000010/PPH21")); },
         QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"), "INFORMASI"},
        {"no name", [](QWidget* w) { fld(w, 1)->clear(); }, incomplete, "PERINGATAN"},
        {"no gross", [](QWidget* w) { type(fld(w, 4), QStringLiteral("0")); }, empty, "PERINGATAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        fillSlip();
        c.change(w.get());
        messages->clear();
        button(w.get(), "cmdSimpan")->click();
        ASSERT_EQ(texts(), QStringList{c.refusal});
        EXPECT_EQ(messages->shown()[0].title, QLatin1StringView(c.title));
        // The first letter of the title picks the icon: PERINGATAN goes with the exclamation mark,
        // INFORMASI with the information sign.
        EXPECT_EQ(messages->shown()[0].icon, *c.title == 'P' ? mv::Icon::Exclamation : mv::Icon::Information);
    }
    // A gross with a zero total passes.
    reopen();
    fillSlip();
    type(fld(w.get(), 5), QStringLiteral("0"));
    EXPECT_EQ(text(9), QStringLiteral("0"));
    messages->clear();
    // The question comes after the checks, so seeing it proves that they passed. Cancel then ends
    // the attempt without storing the slip.
    messages->answer(Answer::Cancel);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), QStringList{kAsk});
}

TEST_F(FinalSlipWindowTest, YesSavesTheSlipIntoTheListAndTheReturnThenStartsAFreshSlip) {
    fillSlip();
    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), QStringList({kAsk, kSaved}));
    // The line reads month, year, correction, NPWP, address, name, number, date, gross and tax.
    EXPECT_EQ(
        chapterBLine(QStringLiteral("000008/PPH21")),
        QStringLiteral("5;2009;0;987654324012000;JL TEST;PT TEST;000008/PPH21;16/05/2009;60000000;2250000"));
    // One saved slip fills both its own row and the totals: 60,000,000 stands in B194 and JmlB214,
    // 2,250,000 in B195 and JmlB215.
    for (auto [field, value] : {std::pair{"B193", 1.0},
                                {"B194", 60000000.0},
                                {"B195", 2250000.0},
                                {"JmlB214", 60000000.0},
                                {"JmlB215", 2250000.0},
                                {"C4", 1.0}})
        EXPECT_EQ(returnCell(field), value) << field;
    // The saved slip now carries its own number, so the one provisional slip counted here belongs
    // to the fresh slip on screen.
    EXPECT_EQ(provisionalSlips(QStringLiteral("F113302")), 1);
    EXPECT_TRUE(text(2).isEmpty());
    EXPECT_EQ(text(4), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
}

TEST_F(FinalSlipWindowTest, AFailedSaveChangesNothingAndKeepsTheSlipOnScreen) {
    fillSlip();
    // The callback checks that the total and the number are still on screen.
    const int swept = sweepSave(w.get(), [this] {
        EXPECT_EQ(text(9), QStringLiteral("2.250.000"));
        EXPECT_EQ(text(2), QStringLiteral("000008/PPH21"));
    });
    // The lower bound keeps a sweep that did next to nothing from passing. The return then holds
    // the tax of a single slip, so no failed attempt was added on top.
    EXPECT_GT(swept, 3);
    EXPECT_EQ(returnCell("B195"), 2250000);
}

TEST_F(FinalSlipWindowTest, NoCancelAndCloseLeaveNoProvisionalSlipBehind) {
    // A provisional slip is an ordinary row of DS_FORM_INDUK under a placeholder number, and
    // DAT_FORM holds its box values.
    const auto provisionalGross = [this] {
        return cn
            .scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113302' AND "
                                   "NOBUKTI = 'TempleteKodeNoBukti'"))
            .toString();
    };
    fillSlip();
    // Taken after the slip is filled in, so the comparison covers only what Save and Cancel do.
    const QStringList before = slipTables();
    messages->answer(Answer::Cancel);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(slipTables(), before);
    EXPECT_EQ(text(4), QStringLiteral("60.000.000"));

    // Unlike Cancel, No gives up the typed slip and starts another.
    messages->answer(Answer::No);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(provisionalSlips(QStringLiteral("F113302")), 1);
    // The count above shows that there is a row to read. Its data must no longer hold the gross of
    // the abandoned slip.
    EXPECT_FALSE(provisionalGross().contains(QLatin1StringView("60000000")));
    EXPECT_EQ(text(4), QStringLiteral("0"));
    EXPECT_EQ(text(7), QStringLiteral("15,00"));

    button(w.get(), "cmdTutup")->click();
    EXPECT_EQ(provisionalSlips(QStringLiteral("F113302")), 0);
    EXPECT_EQ(shell().gModeBaru, 1);
}

TEST_F(FinalSlipWindowTest, APayeeWithoutNpwpBecomesOnePartnerPerNameAndAddress) {
    // The same window serves all three saves, since Yes leaves a fresh slip on screen. The number
    // differs each time because one already used is refused.
    const auto saveFor = [this](const char* address, const char* number) {
        payee(w.get(), kNoNpwp, 1, QStringLiteral("BUDI"), 0, QString::fromLatin1(address));
        type(fld(w.get(), 2), QString::fromLatin1(number));
        type(fld(w.get(), 4), QStringLiteral("1000000"));
        mv::test::child<QDateEdit>(w.get(), "DTPicker2")->setDate(QDate(2009, 5, 20));
        messages->clear();
        messages->answer(Answer::Yes);
        button(w.get(), "cmdSimpan")->click();
        EXPECT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    };
    const auto partners = [this] {
        // The three slips share one NPWP, so this counts the partners kept under it: the repeated
        // name and address add none, the new address adds one.
        return count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kNoNpwp});
    };
    saveFor("JL BUDI", "1");
    saveFor("JL BUDI", "2");
    EXPECT_EQ(partners(), 1);
    saveFor("JL LAIN", "3");
    EXPECT_EQ(partners(), 2);
}

TEST_F(FinalSlipWindowTest, AStoredSlipOpensFromTheListViewOnlyAndPrints) {
    fillSlip();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    button(w.get(), "cmdTutup")->click();
    // Makes sure that the stored slip is the one left to open, with no provisional slip beside it.
    ASSERT_EQ(provisionalSlips(QStringLiteral("F113302")), 0);

    // Must be in place before the print button is clicked, so that the request is recorded here.
    mv::RecordingReportDispatcher::Installed recording;
    // With false as the last argument the slip opens for viewing and Save is disabled. The last
    // part of this test passes true to be able to change the slip.
    setPeriod(5, 2009, 0, false);
    reopenFromList(QStringLiteral("000008/PPH21"));
    EXPECT_EQ(text(2), QStringLiteral("000008/PPH21"));
    EXPECT_EQ(text(4), QStringLiteral("60.000.000"));
    EXPECT_FALSE(button(w.get(), "cmdSimpan")->isEnabled());
    // Leaving the NPWP box hands the partner over and moves on by itself.
    fld(w.get(), 49)->setFocus(Qt::TabFocusReason);
    // The first call ends with the focus moved on, so a second is needed to reach box 49. From
    // there Enter goes to the close button, as Save is disabled.
    fld(w.get(), 49)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));

    ASSERT_TRUE(button(w.get(), "cmdcetak")->isVisible());
    button(w.get(), "cmdcetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    const mv::PrintRequest expected{
        kNpwp, QStringLiteral("F113302"), 5, 2009, QStringLiteral("000008/PPH21"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[0].request, expected);
    auto help = std::make_shared<mv::RecordingHelp>();
    // The former service is put back right after the click, so that later tests do not use this
    // recorder.
    auto previous = mv::setHelpService(help);
    button(w.get(), "cmdHelp")->click();
    mv::setHelpService(previous);
    // value(0) yields a default entry when nothing was recorded, so a missing call fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(help->calls.value(0).context, 10046);

    // No in list mode stores nothing and closes.
    const QStringList before = slipTables();
    setPeriod(5, 2009, 0, true);
    reopenFromList(QStringLiteral("000008/PPH21"));
    // The changed gross must not reach the tables. In a new slip No starts another one, but here
    // it closes the window.
    type(fld(w.get(), 4), QStringLiteral("70000000"));
    messages->answer(Answer::No);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(slipTables(), before);
    EXPECT_EQ(shell().gModeDaftar, 0);
}

}  // namespace
