// The rent slip window in its three variants: the counterparty in the right
// group (1, 2) or in the left one (3), the number, the one row's tax tests,
// the save checks, the save into the variant's list collection and return
// line as one action, and the No.

#include "PartySlipWindowFixture4_2.h"
#include "forms/pph4/frmF113312.h"
#include "frmDaftarWajibPajak.h"
#include "mv/EntryState.h"
#include "mv/ReportDispatcher.h"

#include <QTimer>

namespace {

using namespace windows4_2;
using mv::Answer;

// The caption all variants share; the suffix that tells them apart is added in each check.
const QString kCaption =
    QStringLiteral("BUKTI PEMOTONGAN PPh ATAS PERSEWAAN TANAH DAN/ATAU BANGUNAN (FINAL)");
// Reported by the tax box when gross and tax are both 0. The save refuses the same slip with
// kIncomplete instead.
const QString kBothZero =
    QStringLiteral("Jumlah Bruto Nilai Sewa dan PPh Yang Dipotong Tidak Boleh Sama Dengan Nol");

// Opens no window by itself: the variant decides which group holds the counterparty, so each test
// calls openVariant() or openListed() first.
class RentSlipWindowTest : public PartySlipWindowTest {
  protected:
    mv::RecordingReportDispatcher::Installed printer;

    // Drops the old window, sets the variant and only then opens, because the window reads
    // gJenisBP while it sets itself up.
    void openVariant(int variant) {
        w.reset();
        shell().gJenisBP = variant;
        w = open(QStringLiteral("frmF113312"));
    }
    // Asked anew each time and not kept in a variable: the slip comes from the current window,
    // which openVariant() destroys and replaces.
    CF113312* slip() { return static_cast<frmF113312*>(w.get())->slip(); }
    int slipRows(const QString& number) { return formRows("F113312", number); }
    int partners() { return cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt(); }
    // Variant 1: PT TEST, number "7", 15/03/2009, RUKO A, gross `gross`.
    void fillSlip(const char* gross = "48000000") {
        // In variant 1 the counterparty stands in the right group. The default gross of 48000000
        // at 10 per cent gives a tax of 4800000.
        type(right(), kPartner);
        type(box(1), QStringLiteral("7"));
        date()->setDate(QDate(2009, 3, 15));
        QTest::keyClick(date(), Qt::Key_Return);
        type(box(4), QStringLiteral("RUKO A"));
        type(box(5), QString::fromLatin1(gross));
    }
    // Variant 3: the withholder without NPWP PT PEMOTONG, JL X, number "8".
    void fillWithheld() {
        // The counterparty goes into the left group here, which is why fillSlip() can't serve
        // variant 3. 12000000 at 10 per cent gives 1200000.
        typeWithholder();
        type(box(1), QStringLiteral("8"));
        date()->setDate(QDate(2009, 3, 15));
        QTest::keyClick(date(), Qt::Key_Return);
        type(box(4), QStringLiteral("GUDANG B"));
        type(box(5), QStringLiteral("12000000"));
    }
    // Every statement of the save (Yes) or of the discard (No) made to fail
    // in turn leaves the store as it was, with one message and the typed
    // slip still on screen.
    void sweep(Answer answer, int gross) {
        // One try of the action. It reports whether the action landed: a save by its success
        // message, a discard by the gross back at 0 or the provisional row gone.
        const auto act = [this, answer] {
            messages->answer(answer);
            child(QStringLiteral("cmdSimpan"))->click();
            // A discard has landed once the provisional slip went, also where
            // the next slip could not start.
            return answer == Answer::Yes
                       ? texts().contains(kSaved)
                       : text(5) == QStringLiteral("0") || slipRows(QStringLiteral("-")) == 0;
        };
        // state() is the picture of the store that has to be the same after each failed try.
        const int failed = mv::test::sweepFaults(
            *messages, [this] { return state(); },
            [&] {
                const bool done = act();
                if (!done) {
                    // After a failure the slip must still hold the typed gross, so the next try
                    // works on the same slip without filling it again.
                    EXPECT_EQ(mv::vb::CDbl(slip()->rs4_2Form().value(QStringLiteral("JMLBRUTO"))), gross);
                }
                return done;
            },
            true);
        // Guards against a sweep that made nothing fail and so proved nothing: a save must have
        // failed at least five times, a discard at least once.
        EXPECT_GT(failed, answer == Answer::Yes ? 4 : 0);
    }
};

// Variants 1 and 3 mirror each other: the NPWP box that takes the counterparty in one shows the
// agent's own number in the other. Variant 2 is checked in AStoredSelfPaidSlipOpensOnItsVariant.
TEST_F(RentSlipWindowTest, TheVariantSetsTheCaptionAndTheCounterpartysGroup) {
    struct Case {
        int variant;
        const char* suffix;
        const char* counterparty;  // the NPWP box that takes the focus
        const char* own;           // the box with the agent's NPWP
        const char* button;        // the one "Tabel &WP" shown
        const char* hidden;
    } cases[] = {
        {1, " (PENYEWA SEBAGAI PEMOTONG PAJAK)", "mskNPWPLT", "mskNPWP", "Command1_1", "Command1_2"},
        {3, " (PPh YANG DIPOTONG PIHAK LAIN)", "mskNPWP", "mskNPWPLT", "Command1_2", "Command1_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        openVariant(c.variant);
        EXPECT_EQ(w->windowTitle(), kCaption + QLatin1StringView(c.suffix));
        EXPECT_EQ(focusName(), QLatin1StringView(c.counterparty));
        auto* own = mv::test::child<mv::NpwpBox>(w.get(), c.own);
        EXPECT_EQ(own->text(), QStringLiteral("01.234.567.4-123.000"));
        EXPECT_TRUE(child(QLatin1StringView(c.button))->isVisible());
        EXPECT_FALSE(child(QLatin1StringView(c.hidden))->isVisible());
        // The agent's own box ignores typing and checks nothing.
        own->setFocus();
        messages->clear();
        // The two digits must not reach the box, and the Return must not set off the check that a
        // counterparty's NPWP goes through.
        QTest::keyClicks(own, QStringLiteral("99"));
        QTest::keyClick(own, Qt::Key_Return);
        EXPECT_EQ(own->digits(), kNpwp);
        EXPECT_TRUE(texts().isEmpty());
        // The counterparty's group stands left in variant 3.
        auto* theirs = mv::test::child<mv::NpwpBox>(w.get(), c.counterparty);
        // The positions are mapped to the window because a widget's x() counts from its parent,
        // and the boxes stand in groups of their own. The comparison is true for variant 3 only.
        EXPECT_EQ(theirs->mapTo(w.get(), QPoint()).x() < own->mapTo(w.get(), QPoint()).x(), c.variant == 3);
        // The slip's record carries the variant's number itself, not only the layout.
        EXPECT_EQ(slip()->rs4_2Form().value(QStringLiteral("KD_PEMOTONG")).toInt(), c.variant);
    }
    // Its name and address refuse to be empty in the withholder's words.
    type(left(), QStringLiteral("000000000000000"));
    // Still the window of the last case, variant 3. An NPWP of fifteen zeros leaves the name to be
    // typed, so the focus goes to box 32.
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_32"));
    struct Empty {
        int box;
        const char* message;
    } empties[] = {{32, "Nama Pemotong Harus Diisi"}, {35, "Alamat Pemotong Harus Diisi"}};
    for (const Empty& e : empties) {
        messages->clear();
        type(box(e.box), QString());
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(e.message));
        // Filling the box lets the focus go on, so the next case can test the address and the
        // check after the loop finds the number box.
        type(box(e.box), QStringLiteral("X"));
    }
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_1"));
}

TEST_F(RentSlipWindowTest, AnUnknownVariantStartsNoSlip) {
    // Variant 4 has no layout. The steps for a new slip are done by hand here, as the window is
    // expected to report the variant instead of starting.
    shell().gJenisBP = 4;
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    messages->clear();
    w = mv::WindowRegistry::create(QStringLiteral("frmF113312"));
    ASSERT_TRUE(w);
    (void)mv::test::showActive(*w);
    // Exactly one message and no provisional row: the variant is refused before anything is
    // stored.
    EXPECT_EQ(texts(), QStringList{CF113312::modeText()});
    EXPECT_EQ(slipRows(QStringLiteral("-")), 0);
}

TEST_F(RentSlipWindowTest, CounterpartyNpwpAndNumber) {
    openVariant(1);
    // In the two long numbers with nine leading zeros, the next three digits decide: 000 is
    // refused as an office, 123 is accepted and leads to the name box. The partner's number fills
    // name and address and goes on to the slip number.
    struct Payee {
        const char* typed;
        const char* message;
        const char* focus;
    } payees[] = {
        {"0000000001", "Data NPWP Harus 15 Karakter", "mskNPWPLT"},
        {"000000000000123", "Kode KPP Tidak Valid", "mskNPWPLT"},
        {"000000000123000", "", "txtfld_37"},
        {"987654324012000", "", "txtfld_1"},
    };
    for (const Payee& p : payees) {
        SCOPED_TRACE(p.typed);
        // A new window for each case, so that a refused number can't hold the focus or leave text
        // for the next one.
        openVariant(1);
        messages->clear();
        type(right(), QString::fromLatin1(p.typed));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(p.message));
        EXPECT_EQ(focusName(), QLatin1StringView(p.focus));
    }
    // The last case left its window open with the known partner, so its looked-up name and address
    // can be read here; the name is locked against typing.
    EXPECT_EQ(text(37), QStringLiteral("PT TEST"));
    EXPECT_EQ(text(0), QStringLiteral("JL TEST"));
    EXPECT_TRUE(mv::isEntryLocked(box(37)));
    // One to six digits are padded to six and get the suffix, so 7 becomes 000007/PPH4. Seven
    // digits, or text with a letter, stay as typed. An empty box takes the proposed number.
    struct Number {
        const char* typed;
        const char* shown;
    } numbers[] = {{"", "000124/PPH4"},
                   {"7", "000007/PPH4"},
                   {"123456", "123456/PPH4"},
                   {"1234567", "1234567"},
                   {"A12", "A12"}};
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.typed);
        messages->clear();
        type(box(1), QString::fromLatin1(n.typed));
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(text(1), QLatin1StringView(n.shown));
        EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
    }
    // The date moves on to the location.
    QTest::keyClick(date(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_4"));
    // Nine zeros with an office: name and address open, nothing looked up.
    openVariant(1);
    type(right(), QStringLiteral("000000000123000"));
    // The name box is open because no partner was found for it, unlike the locked one above.
    EXPECT_FALSE(mv::isEntryLocked(box(37)));
    EXPECT_EQ(slip()->aNPWPLT(), QStringLiteral("000000000123000"));
}

TEST_F(RentSlipWindowTest, TheRowsTaxTests) {
    openVariant(1);
    type(right(), kPartner);
    EXPECT_EQ(text(6), QStringLiteral("10,00"));
    // Capitals only, and the characters ; ' * + are dropped on the way in.
    type(box(4), QStringLiteral("ruko a;'*+"));
    EXPECT_EQ(text(4), QStringLiteral("RUKO A"));
    type(box(5), QStringLiteral("1000001"));
    // 10 per cent of 1000001 is 100000.1, shown in whole rupiah; the amount in words follows the
    // same figure.
    EXPECT_EQ(text(7), QStringLiteral("100.000"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(),
              QStringLiteral("Seratus Ribu Rupiah"));

    const QString high =
        QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Nilai Sewa");
    const QString low = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    struct Case {
        const char* gross;
        const char* tax;
        QString message;
        const char* focus;
        // Shows whether the typed tax was taken over. On 5000000 at 10 the slip already holds
        // 500000, which stays when 5000000 or 0 is refused and becomes 400000 when that is
        // accepted.
        double stored;  // PPHDIPTG afterwards
    } cases[] = {
        {"5000000", "5000000", high, "txtfld_7", 500000},
        {"5000000", "0", low, "txtfld_7", 500000},
        {"5000000", "400000", QString(), "txtfld_2", 400000},
        {"0", "1",
         QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan"),
         "txtfld_7", 0},
        {"0", "0", kBothZero, "txtfld_5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " / " + c.tax);
        type(box(5), QString::fromLatin1(c.gross));
        // Typing the rate again works the tax out afresh, so a tax accepted in an earlier case
        // doesn't carry over into this one.
        type(box(6), QStringLiteral("10"));
        messages->clear();
        type(box(7), QString::fromLatin1(c.tax));
        EXPECT_EQ(texts().join(u'|'), c.message);
        EXPECT_EQ(focusName(), QLatin1StringView(c.focus));
        EXPECT_EQ(mv::vb::CDbl(slip()->rs4_2Form().value(QStringLiteral("PPHDIPTG"))), c.stored);
        // A refused tax keeps the focus in box 7. It is overwritten with 0 before the next case
        // goes back to the gross, and a message this may bring is cleared before the next tax is
        // typed.
        if (QLatin1StringView(c.focus) == u"txtfld_7") type(box(7), QStringLiteral("0"), Qt::Key_unknown);
    }
    // Both 0 passes the box; the save refuses the slip.
    type(box(1), QStringLiteral("7"));
    date()->setDate(QDate(2009, 3, 15));
    messages->clear();
    // Number and date are valid by now, so only the two zero amounts can stop the save.
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("PERINGATAN"));

    // Rates.
    struct Rate {
        const char* typed;
        QString message;
    } rates[] = {{"100", kRateTooHigh},
                 {"0", QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")},
                 {"", QStringLiteral("Invalid Number Format")},
                 {"99,99", QString()}};
    for (const Rate& r : rates) {
        SCOPED_TRACE(r.typed);
        messages->clear();
        type(box(6), QString::fromLatin1(r.typed));
        EXPECT_EQ(texts().join(u'|'), r.message);
    }
}

// Spoils one thing at a time and repairs it before the next, so each message belongs to one check:
// first the date, then the location, then the amounts, and last the question.
TEST_F(RentSlipWindowTest, TheSaveChecksInTheirOrder) {
    openVariant(1);
    fillSlip();
    // A February date on a slip for March 2009. The refusal also puts the focus on the date.
    date()->setDate(QDate(2009, 2, 15));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
    date()->setDate(QDate(2009, 3, 15));

    // Two blanks count as empty. setText() puts them in without keys, so it is the save that has
    // to notice them.
    box(4)->setText(QStringLiteral("  "));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_4"));
    type(box(4), QStringLiteral("RUKO A"));

    // A sign is never typed into an amount; a tax below 0 (a slip stored
    // so by an import) is refused as incomplete.
    type(box(5), QStringLiteral("-1000"));
    // The minus key is dropped and the digits stay, which leaves a positive 1.000.
    EXPECT_EQ(text(5), QStringLiteral("1.000"));
    // Set on the slip directly, since the box can't take a sign. The tax box follows at once,
    // -1000 at 10 giving -100, with no separate call to recalculate.
    slip()->ajmlBruto(-1000);
    EXPECT_EQ(text(7), QStringLiteral("-100"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 0);

    messages->clear();
    // Correcting the gross is enough for the same slip to reach the question, so the refusals
    // before it did no lasting harm. Cancel then stores nothing.
    type(box(5), QStringLiteral("48000000"));
    save(Answer::Cancel);
    EXPECT_EQ(texts(), QStringList{kSlipAsk});
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 0);
}

TEST_F(RentSlipWindowTest, YesCarriesATenantsSlipIntoListAAndLine5) {
    openVariant(1);
    // Starting values, because the save adds to the return's line; see the differences checked
    // below.
    const double b53 = returnCell("B53"), b55 = returnCell("B55"), c4 = returnCell("C4");
    fillSlip();
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    // Amounts in the list line carry no separators, while the date keeps its slashes.
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("3;2009;1;987654324012000;JL TEST;PT TEST;000007/PPH4;"
                                                      "15/03/2009;48000000;4800000")});
    EXPECT_EQ(listCell("A6"), 48000000);
    EXPECT_EQ(listCell("A7"), 4800000);
    EXPECT_EQ(returnCell("B53"), b53 + 48000000);
    EXPECT_EQ(returnCell("B55"), b55 + 4800000);
    // B54 is the rate of the line, so it is compared as it is and not as a rise: 4800000 is 10 per
    // cent of 48000000.
    EXPECT_EQ(returnCell("B54"), 10);
    EXPECT_EQ(returnCell("C4"), c4 + 1);
    // The next slip starts.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    // The number is empty again rather than already filled: its proposal comes only when the box
    // is left or the slip is saved.
    EXPECT_EQ(text(1), QString());
    EXPECT_EQ(text(7), QStringLiteral("0"));

    // Listed, view-only, it prints.
    setPeriod(3, 2009, 0, false);
    // The stored slip can be read and printed in a closed period, but cmdSimpan is disabled.
    openListed("frmF113312", QStringLiteral("000007/PPH4"));
    EXPECT_FALSE(child(QStringLiteral("cmdSimpan"))->isEnabled());
    EXPECT_EQ(right()->digits(), kPartner);
    EXPECT_EQ(text(5), QStringLiteral("48.000.000"));
    // Asserted, since the click below needs the button on screen; the count of calls is asserted
    // for the same reason before the first one is read.
    ASSERT_TRUE(child(QStringLiteral("cmdCetak"))->isVisible());
    child(QStringLiteral("cmdCetak"))->click();
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113312"), 3, 2009, QStringLiteral("000007/PPH4"), 0,
                                QString(), true, 1}));
}

TEST_F(RentSlipWindowTest, YesCarriesAWithheldSlipIntoListBAndLine6b) {
    openVariant(3);
    const double b6b3 = returnCell("B6b3"), b6b5 = returnCell("B6b5");
    const int before = partners();
    fillWithheld();
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    // Nothing may go into list A. The line belongs to the other collection of the same form
    // D113206, with its totals in B6 and B7 instead of A6 and A7.
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_EQ(lineTexts("D113206", 1),
              QStringList{QStringLiteral("3;2009;1;000000000000000;JL X;PT PEMOTONG;000008/PPH4;15/03/2009;"
                                         "12000000;1200000")});
    EXPECT_EQ(listCell("B6"), 12000000);
    EXPECT_EQ(listCell("B7"), 1200000);
    EXPECT_EQ(returnCell("B6b3"), b6b3 + 12000000);
    EXPECT_EQ(returnCell("B6b5"), b6b5 + 1200000);
    // The withholder was typed without an NPWP, so the save adds it as a partner.
    EXPECT_EQ(partners(), before + 1);
    const mv::Recordset saved =
        mv::test::stored(cn, {kNpwp, QStringLiteral("F113312"), 3, 2009, 0, QStringLiteral("000008/PPH4")});
    // The names keep their roles in the stored slip although the groups change sides: NMWP is the
    // agent and NMWPLT the counterparty, typed on the left here.
    EXPECT_EQ(mv::vb::CStr(saved.value(QStringLiteral("NMWP"))), kName);
    EXPECT_EQ(mv::vb::CStr(saved.value(QStringLiteral("NMWPLT"))), QStringLiteral("PT PEMOTONG"));

    // Opened from the list on its variant, renumbered and saved: its line
    // moves within list B.
    shell().gJenisBP = 3;
    openListed("frmF113312", QStringLiteral("000008/PPH4"));
    EXPECT_EQ(left()->digits(), QStringLiteral("000000000000000"));
    EXPECT_EQ(text(32), QStringLiteral("PT PEMOTONG"));
    EXPECT_EQ(right()->digits(), kNpwp);
    // The same withholder is entered once more, so the count of partners at the end shows that
    // this second save did not add it again.
    typeWithholder();
    type(box(1), QStringLiteral("9"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    const QStringList lines = lineTexts("D113206", 1);
    // One line, not two: the renumbered slip replaces its old line. The size is asserted because
    // the next check reads the first entry.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral(";000009/PPH4;")));
    // Still the tax of one slip. Had the old amount not been taken off first, it would be 2400000.
    EXPECT_EQ(listCell("B7"), 1200000);
    EXPECT_EQ(partners(), before + 1);
}

TEST_F(RentSlipWindowTest, AStoredSelfPaidSlipOpensOnItsVariant) {
    // Stored without the window, under variant 2. The same variant is then set in the shell before
    // the slip is opened.
    ASSERT_TRUE(saveRent(QStringLiteral("000050/PPH4"), 1000000, 2));
    shell().gJenisBP = 2;
    openListed("frmF113312", QStringLiteral("000050/PPH4"));
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral(" (PPh YANG DISETOR SENDIRI)"));
    // A self-paid slip uses the layout of variant 1, with the counterparty in the right group and
    // that group's button shown.
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
    EXPECT_EQ(right()->digits(), QStringLiteral("098765432123000"));
    EXPECT_TRUE(child(QStringLiteral("Command1_1"))->isVisible());
    // No on a listed slip leaves it as stored.
    const QStringList before = state();
    save(Answer::No);
    EXPECT_EQ(state(), before);
}

TEST_F(RentSlipWindowTest, AFailureAnywhereInTheSaveOrTheDiscardLeavesTheStoreAsItWas) {
    // Both variants are swept because their saves write to different list collections and
    // different lines of the return.
    for (int variant : {1, 3}) {
        SCOPED_TRACE(variant);
        openVariant(variant);
        variant == 1 ? fillSlip() : fillWithheld();
        sweep(Answer::Yes, variant == 1 ? 48000000 : 12000000);
        // The sweep ends with a save that lands, and it must have stored the slip exactly once.
        EXPECT_EQ(slipRows(variant == 1 ? QStringLiteral("000007/PPH4") : QStringLiteral("000008/PPH4")), 1);
    }
    openVariant(1);
    // Uses a gross of its own, which the sweep expects to find still on the slip after each failed
    // discard.
    fillSlip("1000000");
    sweep(Answer::No, 1000000);
    // The discard started another provisional slip, and closing the window has to remove that one
    // too.
    w->close();
    EXPECT_EQ(slipRows(QStringLiteral("-")), 0);
}

TEST_F(RentSlipWindowTest, ALeftoverProvisionalSlipStartsEmpty) {
    // No window is open yet, so the key "-" is free for the leftover. It is of variant 3 while the
    // window opens as variant 1, so its variant has to be replaced as well as its amounts.
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113312"), 3, 2009, 0, QStringLiteral("-")},
                          QStringLiteral("05"), QStringLiteral("113"),
                          mv::test::textOf(cn, QStringLiteral("F113312"),
                                           {{QStringLiteral("NPWP"), kNpwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("KD_PEMOTONG"), 3},
                                            {QStringLiteral("NOBUKTI"), QStringLiteral("-")},
                                            {QStringLiteral("JMLBRUTO"), 1000000},
                                            {QStringLiteral("PPHDIPTG"), 100000}}));
    openVariant(1);
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(5), QStringLiteral("0"));
    EXPECT_EQ(slip()->rs4_2Form().value(QStringLiteral("KD_PEMOTONG")).toInt(), 1);
    // Its first save carries only its own amounts, into list A.
    fillSlip("2000000");
    save(Answer::Yes);
    // With the leftover's amounts carried along, A6 would be 3000000 and A7 300000. B6 at 0 shows
    // that nothing went where a slip of variant 3 goes.
    EXPECT_EQ(listCell("A6"), 2000000);
    EXPECT_EQ(listCell("A7"), 200000);
    EXPECT_EQ(listCell("B6"), 0);
}

TEST_F(RentSlipWindowTest, ComingBackFromThePartnerListKeepsTheTypedRow) {
    openVariant(3);
    type(left(), kPartner);
    EXPECT_EQ(text(32), QStringLiteral("PT TEST"));
    type(box(4), QStringLiteral("RUKO A"));
    type(box(5), QStringLiteral("1000000"));
    // Queued ahead of the click, which doesn't return until the modal partner list is closed.
    QTimer::singleShot(0, [] {
        auto* picker = qobject_cast<frmDaftarWajibPajak*>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        picker->reject();
    });
    child(QStringLiteral("Command1_2"))->click();
    // Asks the window for its own focus child, which doesn't depend on the window being active
    // again after the dialog. It is the left NPWP box, as variant 3 has its counterparty there.
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("mskNPWP"));
    EXPECT_EQ(text(4), QStringLiteral("RUKO A"));
    // The tax survives as well, 10 per cent of 1000000, so the return from the list did not reload
    // the row.
    EXPECT_EQ(text(7), QStringLiteral("100.000"));
}

}  // namespace

// Saved straight from the box being typed in, the number box never visited:
// the gross typed counts as left (its tax with it), and the number box takes
// its proposal, whether Simpan is clicked or pressed with the focus still in
// the box.
TEST_F(RentSlipWindowTest, ASaveFromTheBoxBeingTypedInTakesItsValueAndTheProposedNumber) {
    openVariant(1);
    // The window is opened once: the second pass fills the fresh slip that the first save left
    // behind.
    for (const mv::test::Press how : {mv::test::Press::Mouse, mv::test::Press::FocusStays}) {
        SCOPED_TRACE(int(how));
        mv::test::clickAndType(right(), kPartner);
        mv::test::clickAndType(box(4), QStringLiteral("RUKO A"));
        mv::test::clickAndType(box(5), QStringLiteral("30000000"));
        // The number is still empty at this point, so the one stored later must come from the save
        // itself.
        EXPECT_EQ(text(1), QString());
        messages->clear();
        // The answer is set before the press, because the question comes up while the press is
        // being handled.
        messages->answer(Answer::Yes);
        mv::test::press(child(QStringLiteral("cmdSimpan")), how);
        EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    }
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(QStringLiteral(";30000000;3000000"))) << line.toStdString();
    // Both proposals were used: 000124 for the first slip and, once that was taken, 000125 for the
    // second.
    EXPECT_EQ(slipRows(QStringLiteral("000124/PPH4")) + slipRows(QStringLiteral("000125/PPH4")), 2);
}
