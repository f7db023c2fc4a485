// The deposit-interest slip window: the two variants, the placement of the
// rows, the exemption certificates through frmInputSKB and the lock they
// put on a row's tax, and the completeness check on the gross amounts.

#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "SlipWindowFixture4_2.h"
#include "forms/pph4/frmF113310.h"
#include "forms/pph4/frmInputSKB.h"
#include "mv/ActionScope.h"
#include "mv/EntryState.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Runs `act` on the modal dialog as soon as it shows.
void onDialog(std::function<void(frmInputSKB&)> act) {
    // Call this before the click that opens the dialog. The click blocks in the dialog's own event
    // loop, where the zero timer then fires.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* d = dynamic_cast<frmInputSKB*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        act(*d);
        // Closes a dialog that `act` left open, for instance after a refused OK; otherwise the
        // click that opened it would never return to the test.
        if (d->isVisible()) d->reject();
    });
}

// No window is opened by the constructor, because the variant has to be in gJenisBP first; each
// test opens its own through openNew() or openListed().
class DepositSlipWindowTest : public SlipWindowTest {
  protected:
    // Puts the variant back to 0, so that one chosen here is not left in the shell for whatever
    // runs next.
    ~DepositSlipWindowTest() override { shell().gJenisBP = 0; }

    // The old window goes before the variant changes, and the variant is set before the new window
    // opens, which takes its caption and its enabled controls from it.
    void openNew(int variant) {
        w.reset();
        shell().gJenisBP = variant;
        w = open(QStringLiteral("frmF113310"));
    }
    // A resident payee's slip stored as the class saves it: rows 1b and 4
    // with a certificate, row 1a 1,000,001.
    void storeSlip(const QString& number) {
        CF113310 slip;
        // Groups the create, the read and the update into one action, which ends with the commit()
        // at the bottom. An assertion that fails on the way returns before it.
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pCreateF113310Hdr(kNpwp, QStringLiteral("F113310"), QStringLiteral("03"), 3, 2009, 0,
                                           QStringLiteral("-"), QStringLiteral("113"), kName, kAddress,
                                           QDate(2009, 4, 10), 1));
        // The slip is created under "-" and read back under the same number; the final number is
        // given only further down, and pUpdate() stores the slip under it.
        ASSERT_TRUE(slip.pGetF113310(kNpwp, QStringLiteral("F113310"), QStringLiteral("03"), 3, 2009, 0,
                                     QStringLiteral("-")));
        slip.pHitPjk(1);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk(1);
        slip.aNoBukti(number);
        slip.aNPWPLT(kPartner);
        slip.aNMWPLT(QStringLiteral("PT TEST"));
        slip.aALMLT(QStringLiteral("JL TEST"));
        slip.aTGL_POTONG(QDate(2009, 3, 15));
        // Row 1a gets a certificate too, which RowsWithACertificateAreLockedAtZero later clears in
        // the window to see the tax come back.
        slip.aAssignNoSKB1(QStringLiteral("SKB-1A"));
        slip.aAssignNoSKB2(QStringLiteral("SKB-1B"));
        slip.aAssignNoSKB6(QStringLiteral("SKB-4"));
        slip.aB1A3(1000001);
        slip.aB1B3(500000);
        slip.aB43(300000);
        // Run again after the certificates and amounts are set, so that the stored taxes match
        // them.
        slip.pHitPjk(1);
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    // Leaves every gross empty, which the completeness test relies on for its first, refused save.
    void fillHeader() {
        type(npwp(), kPartner);
        type(box(11), QStringLiteral("7"));
        date()->setDate(QDate(2009, 3, 15));
    }
};

TEST_F(DepositSlipWindowTest, PayeeAndNumberBoxes) {
    payeeAndNumberCases([this] { openNew(1); }, {5, 4, 11, "DTPicker3"});
}

TEST_F(DepositSlipWindowTest, TheNonResidentVariantHasNoPlacementAndNoCertificate) {
    openNew(2);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("(WAJIB PAJAK LUAR NEGERI)")));
    for (int i = 1; i <= 5; ++i) {
        for (const char* side : {"OptDN_%1", "OptLN_%1"}) {
            // Both halves of each pair are off as well as disabled, so the slip shows no placement
            // at all.
            auto* b = child<QRadioButton>(QString::fromLatin1(side).arg(i));
            EXPECT_FALSE(b->isEnabled()) << side << i;
            EXPECT_FALSE(b->isChecked()) << side << i;
        }
    }
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(child(QStringLiteral("cmdSKB_%1").arg(k))->isEnabled());
    type(npwp(), kPartner);
    type(box(11), QStringLiteral("7"));
    // With the certificate buttons disabled, Return on the date goes straight to box 58; in the
    // resident variant it stops at cmdSKB_0.
    QTest::keyClick(date(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_58"));
}

TEST_F(DepositSlipWindowTest, TheResidentVariantStartsWithEveryRowDomestic) {
    openNew(1);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("(WAJIB PAJAK DALAM NEGERI)")));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptDN_%1").arg(i))->isChecked()) << i;
        EXPECT_FALSE(child<QRadioButton>(QStringLiteral("OptLN_%1").arg(i))->isChecked()) << i;
    }
    type(npwp(), kPartner);
    type(box(11), QStringLiteral("7"));
    QTest::keyClick(date(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdSKB_0"));
    // One click has to change both flags on the slip: OPTLN2 becomes 1 and OPTDN2 falls back to 0.
    child<QRadioButton>(QStringLiteral("OptLN_2"))->click();
    auto* slip = static_cast<frmF113310*>(w.get())->slip();
    EXPECT_EQ(slip->aOPTLN2(), 1);
    EXPECT_EQ(slip->aOPTDN2(), 0);
}

TEST_F(DepositSlipWindowTest, RowsWithACertificateAreLockedAtZero) {
    storeSlip(QStringLiteral("000007/PPH4"));
    shell().gJenisBP = 1;
    openListed("frmF113310", QStringLiteral("000007/PPH4"));
    // The tax boxes of rows 1a, 1b and 4, the three that storeSlip() gives a certificate. Each has
    // an amount stored, so the 0 comes from the certificate and not from an empty row.
    for (int tax : {56, 53, 32}) {
        SCOPED_TRACE(tax);
        EXPECT_TRUE(mv::isEntryLocked(box(tax)));
        // A locked tax is also left out of the Tab order, so the keyboard passes it by.
        EXPECT_FALSE(box(tax)->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(text(tax), QStringLiteral("0"));
    }
    EXPECT_FALSE(mv::isEntryLocked(box(50)));

    // The certificate of row 1a cleared: its tax is the rate's again.
    onDialog([](frmInputSKB& d) {
        auto* tick = d.findChild<QCheckBox*>(QStringLiteral("chkSKB"));
        EXPECT_TRUE(tick->isChecked());
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtNoSKB"))->text(), QStringLiteral("SKB-1A"));
        // The dialog opens ticked with the stored number; clicking the tick clears it, and OK
        // confirms that the row has no certificate any more.
        tick->click();
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    });
    child(QStringLiteral("cmdSKB_0"))->click();
    EXPECT_FALSE(mv::isEntryLocked(box(56)));
    // 1000001 at 20 per cent is 200000.2, shown as 200.000. The total in box 29 is the same,
    // because rows 1b and 4 are still held at 0.
    EXPECT_EQ(text(56), QStringLiteral("200.000"));
    EXPECT_EQ(text(29), QStringLiteral("200.000"));
}

TEST_F(DepositSlipWindowTest, TheCertificateDialog) {
    openNew(1);
    // Ticked with a blank number.
    onDialog([this](frmInputSKB& d) {
        // Ticked without a number, OK is refused and the dialog stays up. onDialog() then rejects
        // it, and the row must still be unlocked.
        d.findChild<QCheckBox*>(QStringLiteral("chkSKB"))->click();
        messages->clear();
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        EXPECT_EQ(texts().join(u'|'), QStringLiteral("Nomor SKB Yang Berlaku Harus Diisi"));
        EXPECT_TRUE(d.isVisible());
    });
    child(QStringLiteral("cmdSKB_0"))->click();
    EXPECT_FALSE(mv::isEntryLocked(box(56)));

    // "&Tutup" after typing changes nothing.
    onDialog([](frmInputSKB& d) {
        d.findChild<QCheckBox*>(QStringLiteral("chkSKB"))->click();
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("txtNoSKB")), QStringLiteral("kep-1/a"));
        d.findChild<QPushButton*>(QStringLiteral("cmdTutup"))->click();
        EXPECT_FALSE(d.bOK);
        // strOutput holds the typed text, in capitals, even though the dialog was closed without
        // OK. A caller has to look at bOK before using it.
        EXPECT_EQ(d.strOutput, QStringLiteral("KEP-1/A"));
    });
    child(QStringLiteral("cmdSKB_0"))->click();
    EXPECT_FALSE(mv::isEntryLocked(box(56)));
    EXPECT_EQ(static_cast<frmF113310*>(w.get())->slip()->aGetNoSKB(0), QString());

    // A confirmed number locks the row.
    onDialog([](frmInputSKB& d) {
        d.findChild<QCheckBox*>(QStringLiteral("chkSKB"))->click();
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("txtNoSKB")), QStringLiteral("kep-1"));
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    });
    child(QStringLiteral("cmdSKB_0"))->click();
    EXPECT_TRUE(mv::isEntryLocked(box(56)));
    // Only now has the number reached the slip, in capitals, together with the lock on the row's
    // tax.
    EXPECT_EQ(static_cast<frmF113310*>(w.get())->slip()->aGetNoSKB(0), QStringLiteral("KEP-1"));

    // View-only: only "&Tutup".
    shell().period(CodeSets::Article::PPh4_2).active = false;
    // Run on its own, without the slip window's buttons. The certificate number is set before
    // exec(), and the timer can hold `d` by reference because it fires while exec() is running.
    frmInputSKB d;
    d.strNoSKB = QStringLiteral("KEP-9");
    QTimer::singleShot(0, [&d] {
        EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("chkSKB"))->isEnabled());
        EXPECT_FALSE(d.findChild<QLineEdit*>(QStringLiteral("txtNoSKB"))->isEnabled());
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->isEnabled());
        d.findChild<QPushButton*>(QStringLiteral("cmdTutup"))->click();
    });
    d.exec();
    EXPECT_FALSE(d.bOK);
}

TEST_F(DepositSlipWindowTest, CompletenessIsOnTheGrossAmounts) {
    openNew(1);
    fillHeader();
    messages->clear();
    // Only the header is filled, so every gross is 0 and the save stops before its question.
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("PERINGATAN"));

    // One gross on a row with a certificate: tax 0, saved.
    onDialog([](frmInputSKB& d) {
        d.findChild<QCheckBox*>(QStringLiteral("chkSKB"))->click();
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("txtNoSKB")), QStringLiteral("KEP-1"));
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    });
    child(QStringLiteral("cmdSKB_1"))->click();
    // Makes the slip window the active one again after the modal dialog, so that the typing below
    // finds its focus.
    QApplication::setActiveWindow(w.get());
    type(box(55), QStringLiteral("1000000"));
    // The certificate holds the tax at 0 on a gross of 1000000. The save still goes through, so
    // completeness can't rest on the tax.
    EXPECT_EQ(text(53), QStringLiteral("0"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    EXPECT_EQ(cn.scalar(QStringLiteral(
                            "SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113310' AND NOBUKTI = ?"),
                        {QStringLiteral("000007/PPH4")})
                  .toInt(),
              1);
}

TEST_F(DepositSlipWindowTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    openNew(1);
    fillHeader();
    // One gross is enough to make the slip complete; without it the save would be refused before
    // it wrote anything.
    type(box(58), QStringLiteral("1000000"));
    sweepTheSave();
}

TEST_F(DepositSlipWindowTest, AListedSlipWithoutAVariantKeepsThePlainCaptionAndEveryButton) {
    storeSlip(QStringLiteral("000007/PPH4"));
    // Changed after the slip is stored and before it is opened. With 0 the caption has no variant
    // suffix, and the buttons that variant 2 disables are enabled.
    shell().gJenisBP = 0;
    openListed("frmF113310", QStringLiteral("000007/PPH4"));
    EXPECT_EQ(
        w->windowTitle(),
        QStringLiteral("BUKTI PEMOTONGAN PPh BUNGA DEPOSITO/TABUNGAN, DISKONTO SBI, JASA GIRO (FINAL)"));
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(child(QStringLiteral("cmdSKB_%1").arg(k))->isEnabled());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptLN_%1").arg(i))->isEnabled());
}

}  // namespace
