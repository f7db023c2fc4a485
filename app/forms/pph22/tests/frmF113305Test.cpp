// The cigarette slip window: the collectee and number boxes, the one line
// with its tariff and PPh tests and the doubled rate of a collectee without
// NPWP, the save checks, the save into the list and the return as one
// action, the No, view-only and print.

#include "SlipWindowFixture22.h"
#include "forms/pph22/frmF113305.h"

namespace {

using namespace windows22;
using mv::Answer;

// Equality counts as too high: with sales of 1,000 a PPh of 1,000 gets this text and 999 passes.
const QString kHigh =
    QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penjualan");
// One message covers both an incomplete number or collectee and a PPh of 0, so a test that expects
// it cannot tell from the text which half was at fault.
const QString kIncomplete = QStringLiteral(
    "*  Nomor Bukti Pungut dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap\r\n** Jumlah "
    "PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");

class CigaretteSlipWindowTest : public SlipWindowTest {
  protected:
    CigaretteSlipWindowTest() { open("frmF113305"); }

    // Valid only while w holds a frmF113305, since the cast does not check the type.
    CF113305* slip() { return static_cast<frmF113305*>(w.get())->slip(); }
    // PT TEST, number "7", 15/03/2009, sales 2,000,000.
    void fillSlip(const QString& payee = kPartner) {
        // The collectee goes in first because the tax depends on it: when the sales are typed
        // last, the PPh is computed for the right kind of collectee. For kPartner the sales of
        // 2,000,000 at 0.15 % give 3,000, which stands unless the test types over it.
        collectee(payee);
        type(box(0), QStringLiteral("7"));
        date()->setDate(QDate(2009, 3, 15));
        QTest::keyClick(date(), Qt::Key_Return);
        type(box(4), QStringLiteral("2000000"));
    }
};

TEST_F(CigaretteSlipWindowTest, CollecteeAndNumberBoxes) {
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("BUKTI PEMUNGUTAN PPH PASAL 22 PENJUALAN ROKOK DI DALAM NEGERI (FINAL)"));
    // Opening the window alone stores one provisional row under the number "-"; the later tests
    // count on that row being there exactly once.
    EXPECT_EQ(formRows("F113305", QStringLiteral("-")), 1);
    payeeAndNumberCases("frmF113305");
}

TEST_F(CigaretteSlipWindowTest, TheTaxFollowsSalesRateAndCollectee) {
    EXPECT_EQ(text(5), QStringLiteral("0,15"));
    struct Case {
        int month, year;
        const QString& payee;
        const char* sales;
        const char* tax;
        const char* words;
    } cases[] = {
        {3, 2009, kPartner, "12345678", "18.518", nullptr},
        {3, 2009, kNil, "12345678", "37.037", nullptr},
        {3, 2009, kNil, "1000000", "3.000", "Tiga Ribu Rupiah"},
        {12, 2008, kNil, "1000000", "1.500", "Seribu Lima Ratus Rupiah"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sales) + " " + std::to_string(c.year));
        // The period has to be set before the window opens, because the doubling depends on it:
        // for kNil, 1,000,000 gives 3,000 in March 2009 but 1,500 in December 2008.
        setPeriod(c.month, c.year);
        open("frmF113305");
        collectee(c.payee);
        type(box(4), QString::fromLatin1(c.sales));
        // The tax is doubled before it is floored. 12,345,678 at 0.15 % is 18,518.517, shown as
        // 18.518; at 0.30 % it is 37,037.034, shown as 37.037, where doubling the floored tax
        // would give 37.036.
        EXPECT_EQ(text(6), QLatin1StringView(c.tax));
        EXPECT_EQ(focusName(), QStringLiteral("txtfld_5"));
        // Cases with a null text leave the amount in words unchecked.
        if (c.words) {
            EXPECT_EQ(words(), QLatin1StringView(c.words));
        }
    }
}

// A collectee given a nil NPWP after the sales were typed has the PPh
// computed again at the doubled rate.
TEST_F(CigaretteSlipWindowTest, ANewNpwpRecomputesTheTax) {
    type(npwp(), kPartner);
    type(box(4), QStringLiteral("1000000"));
    EXPECT_EQ(text(6), QStringLiteral("1.500"));
    collectee(kNil);
    EXPECT_EQ(text(6), QStringLiteral("3.000"));
    EXPECT_EQ(words(), QStringLiteral("Tiga Ribu Rupiah"));
}

TEST_F(CigaretteSlipWindowTest, TariffAndTaxBounds) {
    type(npwp(), kPartner);
    struct Rate {
        const char* typed;
        // An empty message means the tariff is accepted and the focus moves on to the PPh box; a
        // refused tariff keeps the focus in box 5.
        QString message;
    } rates[] = {{"", QStringLiteral("Invalid Number Format")},
                 {"100", kRateHigh},
                 {"99,999", {}},  // five characters: "99,99"
                 {"99,99", {}},
                 {"0", kRateLow},
                 {"0,01", {}}};
    for (const Rate& r : rates) {
        SCOPED_TRACE(r.typed);
        messages->clear();
        type(box(5), QString::fromLatin1(r.typed));
        EXPECT_EQ(texts().join(u'|'), r.message);
        EXPECT_EQ(focusName(), r.message.isEmpty() ? QStringLiteral("txtfld_6") : QStringLiteral("txtfld_5"));
    }
    struct Tax {
        const char* sales;
        const char* tax;
        QString message;
    } taxes[] = {
        {"1000", "1000", kHigh}, {"1000", "999", {}}, {"1000", "0", kLow}, {"0", "1", kHigh}, {"0", "0", {}}};
    for (const Tax& t : taxes) {
        SCOPED_TRACE(std::string(t.sales) + " / " + t.tax);
        // Each pair starts on a new window, so a refused PPh does not hold up the next one. With
        // sales of 0 a PPh of 1 is already too high, while 0 on 0 passes both bounds; only the
        // save refuses that pair.
        open("frmF113305");
        collectee(kPartner);
        type(box(4), QString::fromLatin1(t.sales));
        // Cleared after the sales are in, so that what remains is the answer to the typed PPh
        // alone.
        messages->clear();
        type(box(6), QString::fromLatin1(t.tax));
        EXPECT_EQ(texts().join(u'|'), t.message);
        EXPECT_EQ(focusName(),
                  t.message.isEmpty() ? QStringLiteral("txtfld_49") : QStringLiteral("txtfld_6"));
    }
    // A typed PPh stands until the sales box is validated again, even
    // unchanged.
    type(box(5), QStringLiteral("0,15"));
    type(box(4), QStringLiteral("1000000"));
    // 50,000 is far from the 1,500 that 1,000,000 gives at 0.15 %, so the last check can tell a
    // recomputed tax from a kept one.
    type(box(6), QStringLiteral("50000"));
    EXPECT_EQ(text(6), QStringLiteral("50.000"));
    type(box(4), QStringLiteral("1000000"));
    EXPECT_EQ(text(6), QStringLiteral("1.500"));
}

TEST_F(CigaretteSlipWindowTest, SaveChecksRunInOrder) {
    fillSlip();
    // Both form tables are compared as a whole, so a refused save that wrote to either of them
    // would show up.
    const auto state = [this] {
        return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    };
    const QStringList before = state();
    // The date is set from code and the save is pressed at once, so it is the save's own check
    // that refuses a day outside March 2009. The question whether to save is not among the
    // messages: the refusal comes before it.
    date()->setDate(QDate(2009, 2, 28));
    date()->setFocus();
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Tanggal Bukti Pemungutan Tidak Valid"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker2"));
    date()->setDate(QDate(2009, 3, 15));
    // Sales and PPh of 0 pass the box checks together, which makes this the way to reach the
    // save's completeness check.
    type(box(4), QStringLiteral("0"));
    type(box(6), QStringLiteral("0"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(state(), before);
}

TEST_F(CigaretteSlipWindowTest, YesStoresTheSlipItsListLineAndTheReturn) {
    // Taken before the slip is filled, so the return is checked by what this one slip adds.
    const double sales = returnCell("B23"), tax = returnCell("B25");
    fillSlip();
    type(box(6), QStringLiteral("50000"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    EXPECT_EQ(formRows("F113305", QStringLiteral("000007/PPH22")), 1);
    // After the save the window starts another slip, hence a provisional row beside the stored
    // one.
    EXPECT_EQ(formRows("F113305", QStringLiteral("-")), 1);
    EXPECT_EQ(listLines().size(), 1);
    EXPECT_EQ(returnCell("B23"), sales + 2000000);
    EXPECT_EQ(returnCell("B25"), tax + 50000);
    // B24 is the rate that results from the totals, 50,000 of 2,000,000 or 2.5 %, and not the
    // tariff of 0,15 on the slip.
    EXPECT_DOUBLE_EQ(returnCell("B24"), 2.5);
    EXPECT_EQ(shell().gNoBukti, QStringLiteral("-"));
}

TEST_F(CigaretteSlipWindowTest, ACollecteeWithoutNpwpIsAddedOncePerNameAndAddress) {
    const auto partners = [this] {
        return cn
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '000000000000000'"))
            .toInt();
    };
    const int before = partners();
    fillSlip(kNil);
    save(Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    fillSlip(kNil);
    // fillSlip types number 7, which the first slip now has, so it is replaced with 8 to make a
    // second slip for the same collectee.
    type(box(0), QStringLiteral("8"));
    // Without this the kSaved of the first save would still be in the list and the next assertion
    // would pass on it, as it would on any message typing 7 had raised.
    messages->clear();
    save(Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    EXPECT_EQ(partners(), before + 1);
}

TEST_F(CigaretteSlipWindowTest, AFailedSaveLeavesTheStoreAsItWas) {
    // kNil makes the save write a partner row as well, so the sweep covers that statement too.
    fillSlip(kNil);
    sweepTheSave();
}

TEST_F(CigaretteSlipWindowTest, AFailedDiscardKeepsTheProvisionalSlip) {
    fillSlip();
    mv::test::sweepDiscard(
        cn, *messages, QStringLiteral("F113305"), [this] { save(Answer::No); }, [this] { return text(0); });
}

TEST_F(CigaretteSlipWindowTest, NoDiscardsTheNewSlipAndCloseLeavesNoProvisionalRow) {
    fillSlip();
    messages->clear();
    save(Answer::No);
    EXPECT_FALSE(texts().contains(kSaved));
    // No replaces the discarded slip with an empty one, so the count stays at one while the sales
    // are back to 0.
    EXPECT_EQ(formRows("F113305", QStringLiteral("-")), 1);
    EXPECT_EQ(text(4), QStringLiteral("0"));
    EXPECT_TRUE(listLines().isEmpty());
    w->close();
    // The window is destroyed before the count, so a row removed on close or on destruction is
    // gone by then.
    w.reset();
    EXPECT_EQ(formRows("F113305", QStringLiteral("-")), 0);
}

TEST_F(CigaretteSlipWindowTest, NoOnAListedSlipReturnsToTheListWithTheStoreUnchanged) {
    fillSlip();
    type(box(6), QStringLiteral("50000"));
    save(Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved));
    openListed("frmF113305", QStringLiteral("000007/PPH22"));
    // Taken once the listed slip is open, so the comparison covers the edit and the No, not the
    // opening.
    const QStringList before = mv::test::snapshot(cn);
    type(box(4), QStringLiteral("3000000"));
    messages->clear();
    save(Answer::No);
    // The question alone, without kSaved: the changed sales were dropped.
    EXPECT_EQ(texts(), QStringList{kAsk});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(mv::test::snapshot(cn), before);
    EXPECT_EQ(formRows("F113305", QStringLiteral("000007/PPH22")), 1);
}

// A provisional slip with amounts, left by a run that ended without closing
// the window: the next slip starts empty and its save carries only its own
// amounts.
TEST_F(CigaretteSlipWindowTest, ALeftoverProvisionalSlipWithAmountsStartsEmpty) {
    // The window has its own provisional row under the same key; it must be closed first, or the
    // leftover would collide with that row.
    w->close();
    w.reset();
    // The amounts agree with each other, 5,000,000 at 0.15 % being 7,500, and differ from those of
    // fillSlip, so any that leak into the return can be recognised.
    const QVariantMap leftover{{QStringLiteral("NPWP"), kNpwp},    {QStringLiteral("MS_PAJAK"), 3},
                               {QStringLiteral("TH_PAJAK"), 2009}, {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                               {QStringLiteral("b1"), 5000000},    {QStringLiteral("B2"), 0.15},
                               {QStringLiteral("B3"), 7500}};
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113305"), 3, 2009, 0, QStringLiteral("-")},
                          QStringLiteral("04"), QStringLiteral("112"),
                          mv::test::textOf(cn, QStringLiteral("F113305"), leftover));
    const double sales = returnCell("B23"), tax = returnCell("B25");
    open("frmF113305");
    EXPECT_EQ(text(4), QStringLiteral("0"));
    EXPECT_EQ(text(6), QStringLiteral("0"));
    EXPECT_EQ(formRows("F113305", QStringLiteral("-")), 1);
    fillSlip();
    type(box(6), QStringLiteral("50000"));
    messages->clear();
    save(Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // Had the leftover been added, this would be 7,000,000 more instead of 2,000,000.
    EXPECT_EQ(returnCell("B23"), sales + 2000000);
    EXPECT_EQ(returnCell("B25"), tax + 50000);
}

TEST_F(CigaretteSlipWindowTest, AListedSlipPrintsAndRenumbers) {
    fillSlip();
    type(box(6), QStringLiteral("50000"));
    save(Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved));
    // Read with the slip already in the return: renumbering it must not add its PPh a second time.
    const double tax = returnCell("B25");
    openListed("frmF113305", QStringLiteral("000007/PPH22"));
    EXPECT_EQ(text(4), QStringLiteral("2.000.000"));
    // Its own number is accepted again.
    messages->clear();
    type(box(0), QStringLiteral("7"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker2"));
    ASSERT_TRUE(child(QStringLiteral("cmdCetak"))->isVisible());
    child(QStringLiteral("cmdCetak"))->click();
    // Asserted, not just expected, because the next line indexes the first call.
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113305"), 3, 2009, QStringLiteral("000007/PPH22"), 0,
                                QString(), true, 1}));
    type(box(0), QStringLiteral("8"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("000008/PPH22"))) << lines[0].toStdString();
    EXPECT_EQ(returnCell("B25"), tax);
    // The row moves to the new number and leaves none under the old one, which would otherwise
    // count as a second slip.
    EXPECT_EQ(formRows("F113305", QStringLiteral("000007/PPH22")), 0);
}

TEST_F(CigaretteSlipWindowTest, ViewOnlyDisablesTheSave) {
    // The last argument makes the period view-only. It has to be set before open(), as the save
    // button is checked on the new window; the provisional row is still created.
    setPeriod(3, 2009, 0, false);
    open("frmF113305");
    EXPECT_FALSE(child(QStringLiteral("cmdSimpan"))->isEnabled());
    EXPECT_EQ(formRows("F113305", QStringLiteral("-")), 1);
}

}  // namespace
