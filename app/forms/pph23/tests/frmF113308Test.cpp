// The PPh 26 slip window of the PPh 23/26 return: its rows taxed as typed,
// the treaty note, the save into the Pasal 26 list and the return, the
// discard, and the bond-interest attachment behind row 2.

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "WindowFixture2326.h"
#include "forms/pph23/frmF113308.h"
#include "mv/GuiServices.h"
#include "mv/ReportDispatcher.h"
#include "mv/Vb.h"

namespace {

using namespace windows2326;
using mv::Answer;

const QString kPartner = QStringLiteral("987654324012000");
// With this number the tests type name and address themselves; a save still leaves a partner row
// under it.
const QString kNil = QStringLiteral("000000000000000");
const QString kTreaty =
    QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)");
// The tariff boxes of the ten rows. The step is 3 (gross, tariff, tax) except around row 8, whose
// net-income box 33 pushes its tariff to 34, and row 9, which comes after the extra box 36.
const int kRates[] = {12, 15, 18, 21, 24, 27, 30, 34, 38, 41};

// Every test begins with an open window on the January 2009 return, and so with one provisional
// slip in the store. The helpers then drive the boxes by index and read the results back from the
// database, not only from the window.
class Slip26WindowTest : public WindowTest {
  protected:
    mv::RecordingReportDispatcher::Installed printer;
    std::unique_ptr<QWidget> w;

    Slip26WindowTest() {
        cn.execute(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                                  "VALUES (?, 'PT TEST', 'JL TEST')"),
                   {kPartner});
        // The counter's format string supplies the ending of each number: a typed 9 becomes
        // 000009/PPH23. REPLACE lets the insert succeed where such a counter row already exists.
        cn.execute(
            QStringLiteral("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (23, '000041', '/PPH23')"));
        createReturn(1, 2009);
        shell().gTglSetor = QDate(2009, 2, 10);
        w = open("frmF113308");
    }
    ~Slip26WindowTest() override { w.reset(); }

    // The old window is destroyed before the new one is built; otherwise two windows would exist
    // at once, each with a provisional slip.
    void reopen() {
        w.reset();
        w = open("frmF113308");
    }
    // Opens a saved slip instead of a new one. The shell's modes and number are set first, because
    // the window is created from them. With `active` false the slip can only be viewed and
    // printed.
    void openStored(const QString& number, bool active = true) {
        w.reset();
        setPeriod(1, 2009, 0, active);
        Shell& s = shell();
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = number;
        w = mv::WindowRegistry::create(QStringLiteral("frmF113308"));
        ASSERT_TRUE(w && mv::test::showActive(*w));
    }
    QString text(int index) { return fld(w.get(), index)->text(); }
    QWidget* npwp() { return mv::test::child<QWidget>(w.get(), "mskNPWPLT"); }
    QDateEdit* date() { return mv::test::child<QDateEdit>(w.get(), "DTPicker3"); }
    double cell(const char* name) { return mv::vb::CDbl(stored().value(QString::fromLatin1(name))); }
    // The form is a parameter because the slip (F113308) and its bond-interest attachment
    // (F113318) lie in the same table and share the slip number.
    int rows(const char* form, const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ?"),
                    {QString::fromLatin1(form), number})
            .toInt();
    }
    // Collection 1 holds the Pasal 26 lines and collection 0 the final ones, so a test can also
    // prove that a slip did not go into the wrong list.
    QStringList listLines(int collection) {
        QStringList out;
        mv::Cursor c = cn.cursor(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = "
                                                "'D113205' AND COLLNO = ? ORDER BY rowid"),
                                 {collection});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The slip of the save cases: a payee without NPWP abroad, number 9,
    // 17/01/2009, row 5 gross 1,000,007 at the default tariff.
    void fillSlip() {
        // The tax at 20 % is 200,001.4, cut to 200,001; the odd gross makes the cut visible.
        type(npwp(), kNil);
        type(fld(w.get(), 9), QStringLiteral("JOHN DOE"));
        type(fld(w.get(), 10), QStringLiteral("SINGAPORE"));
        type(fld(w.get(), 7), QStringLiteral("9"));
        date()->setDate(QDate(2009, 1, 17));
        type(fld(w.get(), 23), QStringLiteral("1000007"));
    }
    // The tables a save or discard may touch. Attachments are covered as well, since they are rows
    // of DS_FORM_INDUK.
    QStringList store() {
        return mv::test::snapshot(cn,
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    }
    // Runs `inside` on the modal dialog once it is up, then presses nothing:
    // `inside` ends it.
    static void whenModal(std::function<void(QWidget*)> inside) {
        // The zero timer fires in the next running event loop, which has to be the dialog's own: a
        // blocking dialog keeps the test from going on, so the work must be queued beforehand. The
        // function is moved into the timer, but anything it captures by reference must live until
        // the dialog has ended.
        QTimer::singleShot(0, [inside = std::move(inside)] {
            QWidget* modal = QApplication::activeModalWidget();
            // Fails if the timer fired with no modal dialog up, which means it was queued at the
            // wrong moment.
            ASSERT_TRUE(modal);
            inside(modal);
        });
    }
};

TEST_F(Slip26WindowTest, PayeeAndNumberBoxes) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmF113308"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26"));
    EXPECT_EQ(rows("F113308", QStringLiteral("-")), 1);
    // The same cases as for the final slip; each call hands over a new window that `w` owns, and
    // the previous pointer becomes invalid.
    payeeAndNumberCases([this] {
        reopen();
        return w.get();
    });
}

TEST_F(Slip26WindowTest, RowsAreTaxedAsTyped) {
    for (int rate : kRates) EXPECT_EQ(text(rate), QStringLiteral("20,00")) << rate;
    type(npwp(), kPartner);
    messages->clear();
    type(fld(w.get(), 23), QStringLiteral("1000007"));
    // Row 5 is the only row filled, so the total in box 43 equals its tax, and the words are built
    // from that total.
    EXPECT_EQ(text(25), QStringLiteral("200.001"));
    EXPECT_EQ(text(43), QStringLiteral("200.001"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(),
              QStringLiteral("Dua Ratus Ribu Satu Rupiah"));

    // Row 8 on its net income.
    type(fld(w.get(), 32), QStringLiteral("10000000"));
    type(fld(w.get(), 33), QStringLiteral("25"));
    type(fld(w.get(), 34), QStringLiteral("20"));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(text(35), QStringLiteral("500.000"));
    // Without a net income the tax box sends the user to it.
    reopen();
    type(npwp(), kPartner);
    // Enter is left out so that the focus doesn't walk on to the net-income box; the mouse click
    // then jumps over it straight to the tax.
    type(fld(w.get(), 32), QStringLiteral("1000000"), Qt::Key_unknown);
    QTest::mouseClick(fld(w.get(), 35), Qt::LeftButton);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_35"));
    messages->clear();
    QTest::keyClicks(focus(), QStringLiteral("100000"));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama "
                             "Dengan Nol"));
    // The tax was typed in box 35, but the focus goes to box 33, where the missing value belongs.
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_33"));
    type(fld(w.get(), 33), QStringLiteral("10"));

    // A tax the recompute cuts to 0 is refused.
    type(fld(w.get(), 37), QStringLiteral("10"));
    // 20 % of 1 is 0.2, which is cut to 0. Unlike the final slip under its minimum, this window
    // has no case in which a tax of 0 passes.
    type(fld(w.get(), 11), QStringLiteral("1"));
    type(fld(w.get(), 12), QStringLiteral("20"));
    EXPECT_EQ(text(13), QStringLiteral("0"));
    messages->clear();
    QTest::keyClick(fld(w.get(), 13), Qt::Key_Return);
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_13"));
}

TEST_F(Slip26WindowTest, TheTreatyNoteComesOncePerEntryIntoATariffWithAGross) {
    type(npwp(), kPartner);
    // The gross is typed without a closing key, so the Tab below is the one and only way into the
    // tariff box.
    type(fld(w.get(), 23), QStringLiteral("1000000"), Qt::Key_unknown);
    messages->clear();
    QTest::keyClick(fld(w.get(), 23), Qt::Key_Tab);
    // The note is read only after pending events have run, since it need not come up within the
    // key press itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_24"));
    EXPECT_EQ(texts(), QStringList{kTreaty});
    // The note's box gives the focus back: no second note.
    QCoreApplication::processEvents();
    EXPECT_EQ(texts().size(), 1);
    // Left and entered again by Tab: the note again.
    QTest::keyClick(fld(w.get(), 24), Qt::Key_Backtab);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_23"));
    QTest::keyClick(fld(w.get(), 23), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), (QStringList{kTreaty, kTreaty}));

    // A row without gross shows none, and the net-income box never does.
    messages->clear();
    // Row 3 has no gross, so its tariff box is entered silently.
    fld(w.get(), 17)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fld(w.get(), 17), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_18"));
    // Row 8 does have a gross, but Tab leads to its net-income box, which is no tariff.
    type(fld(w.get(), 32), QStringLiteral("1000000"), Qt::Key_unknown);
    QTest::keyClick(fld(w.get(), 32), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_33"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
}

// The note comes up as the user moves on to type the tariff: the digits
// typed while it is up land in the tariff box once Enter has closed it.
TEST_F(Slip26WindowTest, WhatIsTypedWhileTheTreatyNoteIsUpLandsInTheTariff) {
    type(npwp(), kPartner);
    type(fld(w.get(), 23), QStringLiteral("1000000"), Qt::Key_unknown);
    // The scripted messages show no window that could take keys, so real message boxes are
    // installed for this test. The call returns the previous service, which must be put back
    // before the fixture is used again.
    const auto scripted = mv::setMessageService(std::make_shared<mv::WidgetMessages>());
    QString shown;
    QTest::keyClick(fld(w.get(), 23), Qt::Key_Tab);
    // Queued after the Tab, so that the timer fires while the note is up; the loop run by
    // processEvents below then carries both.
    whenModal([&shown](QWidget* note) {
        if (auto* box = qobject_cast<QMessageBox*>(note)) shown = box->text();
        // The digits go where a user's would, to the note's focused widget, or to the note itself
        // when nothing in it has the focus.
        QWidget* keys = note->focusWidget() ? note->focusWidget() : note;
        QTest::keyClicks(keys, QStringLiteral("15"));
        QTest::keyClick(keys, Qt::Key_Return);
    });
    QCoreApplication::processEvents();
    mv::setMessageService(scripted);
    // `shown` stays empty if the modal window was not a message box, so this also proves that the
    // note was the one answered.
    EXPECT_EQ(shown, kTreaty);
    // The typed digits replace the default 20,00 instead of being added to it.
    EXPECT_EQ(text(24), QStringLiteral("15"));
}

TEST_F(Slip26WindowTest, EnterWalk) {
    type(npwp(), kPartner);
    fld(w.get(), 11)->setFocus(Qt::TabFocusReason);
    // Row 1 leads to the attachment button and not to box 14, because row 2 gets its gross from
    // the attachment.
    EXPECT_EQ(enterWalk(3), QStringLiteral("txtFld_12 txtFld_13 cmdLampiran"));
    fld(w.get(), 32)->setFocus(Qt::TabFocusReason);
    // Row 8 has one more stop than the others: the net income comes between gross and tariff.
    EXPECT_EQ(enterWalk(4), QStringLiteral("txtFld_33 txtFld_34 txtFld_35 txtFld_36"));
    fld(w.get(), 40)->setFocus(Qt::TabFocusReason);
    // The last row jumps from box 42 to 46, passing over the computed total in box 43, and ends on
    // the save button.
    EXPECT_EQ(enterWalk(4), QStringLiteral("txtFld_41 txtFld_42 txtFld_46 cmdSimpan"));
}

TEST_F(Slip26WindowTest, RefusedSavesChangeNothing) {
    // One text covers both kinds of gap, so each of the three cases below expects exactly this
    // message.
    const QString incomplete = QStringLiteral(
        "*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi "
        "Dengan Lengkap !\r\n** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama "
        "Dengan Nol ");
    // Each gap spoils a complete slip in one place: no gross and thus no tax, no name, or no
    // address.
    const std::function<void()> gaps[] = {
        [this] { type(fld(w.get(), 23), QStringLiteral("0")); },
        [this] { fld(w.get(), 9)->clear(); },
        [this] { fld(w.get(), 10)->clear(); },
    };
    for (size_t i = 0; i < std::size(gaps); ++i) {
        SCOPED_TRACE(i);
        // A new window for each gap, so that a refusal is caused by this gap alone.
        reopen();
        fillSlip();
        gaps[i]();
        // Taken after the slip is filled in, since entering it may itself write to the store; only
        // the refused save has to leave no trace.
        const QStringList before = store();
        messages->clear();
        button(w.get(), "cmdSimpan")->click();
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text, incomplete);
        EXPECT_EQ(messages->shown()[0].title, QStringLiteral("PERINGATAN"));
        EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Exclamation);
        EXPECT_EQ(store(), before);
    }
}

TEST_F(Slip26WindowTest, ASaveCarriesTheSlipIntoThePasal26ListAndTheReturn) {
    // Baselines for the return's Pasal 26 gross, tax and slip count; the checks below look at the
    // increase.
    const double gross = cell("B253"), tax = cell("B256"), count = cell("C4");
    fillSlip();
    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    const QStringList lines = listLines(1);
    ASSERT_EQ(lines.size(), 1);
    // The line carries plain numbers without grouping dots: 1,000,007 at 20 % is 200,001.4, stored
    // as 200001.
    EXPECT_TRUE(lines[0].contains(QStringLiteral(";000009/PPH23;17/01/2009;1000007;200001;")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(";F"))) << lines[0].toStdString();
    EXPECT_TRUE(listLines(0).isEmpty());
    EXPECT_EQ(cell("B253"), gross + 1000007);
    EXPECT_EQ(cell("B256"), tax + 200001);
    EXPECT_EQ(cell("C4"), count + 1);
    // Saving also records the payee without NPWP, under the all-zero number.
    EXPECT_EQ(
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kNil}).toInt(),
        1);
    EXPECT_EQ(rows("F113308", QStringLiteral("000009/PPH23")), 1);
    // The next slip has started.
    EXPECT_EQ(rows("F113308", QStringLiteral("-")), 1);
    EXPECT_EQ(text(7), QString());
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
}

TEST_F(Slip26WindowTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    fillSlip();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return store(); },
        [this] {
            // Set again for each attempt. The attempt succeeds only once the saved message has
            // been shown; until then the snapshot must match the one from before.
            messages->answer(Answer::Yes);
            button(w.get(), "cmdSimpan")->click();
            return texts().contains(kSaved);
        },
        true);
    EXPECT_GT(swept, 3);
}

TEST_F(Slip26WindowTest, AFailureAnywhereInTheDiscardLeavesTheStoreAsItWas) {
    fillSlip();
    // The slip is remembered by rowid, because the next slip also gets the number "-" and a count
    // by number could not tell the two apart.
    const QVariant provisional = cn.scalar(
        QStringLiteral("SELECT rowid FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308' AND NOBUKTI = '-'"));
    // The discard has landed once the provisional slip is gone (the next
    // slip then starts in an action of its own).
    const int discarded = mv::test::sweepFaults(
        *messages, [this] { return store(); },
        [this, provisional] {
            messages->answer(Answer::No);
            button(w.get(), "cmdSimpan")->click();
            return cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE rowid = ?"),
                             {provisional})
                       .toInt() == 0;
        },
        true);
    EXPECT_GT(discarded, 0);
}

TEST_F(Slip26WindowTest, NoAndCloseRemoveTheProvisionalSlipAndItsAttachment) {
    // Plants an attachment under the same payer, period and provisional number as the open slip,
    // without going through the attachment window.
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113318"), 1, 2009, 0, QStringLiteral("-")},
                          QStringLiteral("06"), QStringLiteral("114"),
                          mv::test::textOf(cn, QStringLiteral("F113318"),
                                           {{QStringLiteral("NPWP"), kNpwp},
                                            {QStringLiteral("MS_PAJAK"), 1},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("NOBUKTIPTG"), QStringLiteral("-")}}));
    fillSlip();
    messages->answer(Answer::No);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(rows("F113308", QStringLiteral("000009/PPH23")), 0);
    // The attachment goes with the discarded slip, and the next slip starts without one.
    EXPECT_EQ(rows("F113318", QStringLiteral("-")), 0);
    EXPECT_EQ(rows("F113308", QStringLiteral("-")), 1);  // the next slip
    w->close();
    EXPECT_EQ(rows("F113308", QStringLiteral("-")), 0);
    EXPECT_EQ(rows("F113318", QStringLiteral("-")), 0);
}

TEST_F(Slip26WindowTest, TheAttachmentGivesRow2ItsGrossAndFollowsTheSlip) {
    type(npwp(), kNil);
    type(fld(w.get(), 9), QStringLiteral("JOHN DOE"));
    type(fld(w.get(), 10), QStringLiteral("SINGAPORE"));
    type(fld(w.get(), 7), QStringLiteral("9"));
    date()->setDate(QDate(2009, 1, 17));
    bool opened = false;
    // Queued before the button is clicked, because the click returns only after the attachment
    // dialog has closed.
    whenModal([this, &opened](QWidget* d) {
        opened = d->objectName() == u"frmF113318";
        ASSERT_TRUE(mv::test::showActive(*d));
        // The attachment learns from this shell value which form called it.
        EXPECT_EQ(shell().gKdFormPemanggil, QStringLiteral("F113308"));
        EXPECT_EQ(rows("F113318", QStringLiteral("-")), 1);
        type(fld(d, 11), QStringLiteral("OBLIGASI A"));
        type(fld(d, 12), QStringLiteral("1000000"));
        type(fld(d, 13), QStringLiteral("SERI 1"));
        type(fld(d, 14), QStringLiteral("12,5"));
        type(fld(d, 15), QStringLiteral("950000"));
        type(fld(d, 16), QStringLiteral("900000"));
        mv::test::child<QDateEdit>(d, "DTPicker6")->setDate(QDate(2009, 1, 15));
        messages->answer(Answer::Yes);
        button(d, "cmdSimpan")->click();
        // A successful save closes the dialog by itself.
        EXPECT_FALSE(d->isVisible()) << texts().join(u'|').toStdString();
        // If the save failed, the dialog is closed here; otherwise its event loop would go on and
        // the test would hang.
        if (auto* dialog = qobject_cast<QDialog*>(d); dialog && dialog->isVisible()) dialog->reject();
    });
    button(w.get(), "cmdLampiran")->click();
    EXPECT_TRUE(opened);
    ASSERT_TRUE(w->focusWidget());
    // Asked of the window itself, before showActive makes it the active one again.
    EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("cmdLampiran"));
    ASSERT_TRUE(mv::test::showActive(*w));
    EXPECT_EQ(text(14), QStringLiteral("75.000"));
    // Row 2 is taxed like any other row: 20 % of 75,000 is 15,000, and as the only filled row it
    // makes up the total.
    EXPECT_EQ(text(16), QStringLiteral("15.000"));
    EXPECT_EQ(text(43), QStringLiteral("15.000"));

    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // Saving the slip moves its attachment from the provisional number to the final one; no copy
    // stays behind under "-".
    EXPECT_EQ(rows("F113318", QStringLiteral("-")), 0);
    ASSERT_EQ(rows("F113318", QStringLiteral("000009/PPH23")), 1);
    const QStringList items =
        mv::test::datForm(cn, {kNpwp, QStringLiteral("F113318"), 1, 2009, 0, QStringLiteral("000009/PPH23")})
            .split(u';');
    // The payee's name and the slip number are carried into the attachment's own text, and its
    // gross is stored there without grouping dots.
    EXPECT_EQ(items[4], QStringLiteral("JOHN DOE"));
    EXPECT_EQ(items[9], QStringLiteral("000009/PPH23"));
    EXPECT_EQ(items[24], QStringLiteral("75000"));
}

TEST_F(Slip26WindowTest, ViewOnlyAndPrint) {
    fillSlip();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    // Stops here if nothing was saved, as there would be no slip to open below.
    ASSERT_TRUE(texts().contains(kSaved));
    openStored(QStringLiteral("000009/PPH23"), false);
    EXPECT_FALSE(button(w.get(), "cmdSimpan")->isEnabled());
    EXPECT_EQ(text(23), QStringLiteral("1.000.007"));
    type(npwp(), kNil);
    type(fld(w.get(), 9), QStringLiteral("JOHN DOE"));
    type(fld(w.get(), 10), QStringLiteral("SINGAPORE"));
    type(fld(w.get(), 46), QStringLiteral("X"));
    // Enter from box 46 reaches the print button here, where EnterWalk finds the save button on an
    // editable slip.
    EXPECT_EQ(focusName(), QStringLiteral("cmdCetak"));
    QPushButton* print = button(w.get(), "cmdCetak");
    EXPECT_TRUE(print->isVisible());
    print->click();
    ASSERT_EQ(printer.calls().size(), 1);
    // Compares the complete request, so the form, period and slip number must all be those of the
    // slip on view.
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113308"), 1, 2009, QStringLiteral("000009/PPH23"), 0,
                                QString(), true, 1}));
}

}  // namespace
