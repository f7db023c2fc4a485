// The older PPh 23 slip window (periods before November 2008): the payee and
// number boxes, the taxes of the rows as typed with the thirds rule, the
// services kinds of the deduction date's regulation and their reset when the
// date moves into another one, the Enter walk, and the save into the older
// return.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

#include "PartnerReceiver.h"
#include "WindowFixture2326.h"
#include "forms/pph23/frmF113306.h"
#include "mv/NpwpBox.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows2326;
using mv::Answer;

// The test data knows this payee as PT TEST, JL TEST, so typing the number alone gives a slip its
// name and address.
const QString kPartner = QStringLiteral("987654324012000");

// Owns one slip window at a time, opened on May 2007. The period and the mode flags live in the
// shared shell, so they have to be set before a window is made.
class OlderSlip23WindowTest : public WindowTest {
  protected:
    mv::RecordingReportDispatcher::Installed printer;
    LandingUpdates updates{"F113306"};
    // Declared last, so it would go before the printer and the updates even without the explicit
    // reset in the destructor.
    std::unique_ptr<QWidget> w;

    // The partner, the number counter and the returns are stored first, so that they are there
    // when reopen() builds the window.
    OlderSlip23WindowTest() {
        addPartnerAndCounter();
        createOlderReturn(5, 2007);
        createOlderReturn(5, 2008);
        reopen(5, 2007);
    }
    ~OlderSlip23WindowTest() override { w.reset(); }

    // The old window is destroyed before the period changes, so its clean-up still runs under the
    // period it was opened with. Pointers taken from it earlier are dead after this call.
    void reopen(int month, int year) {
        w.reset();
        setPeriod(month, year);
        shell().gTglSetor = QDate(year, month, 15);
        w = open("frmF113306");
    }
    // Opens a stored slip the way the list does: not new, from the list, for change, with its
    // number in the shell. With active false the return is view only.
    void openListed(const QString& number, bool active = true) {
        w.reset();
        setPeriod(5, 2007, 0, active);
        Shell& s = shell();
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = number;
        w = mv::WindowRegistry::create(QStringLiteral("frmF113306"));
        // ASSERT leaves only this helper and not the test, so a failure here lets the caller go on
        // with a window that may be null.
        ASSERT_TRUE(w && mv::test::showActive(*w));
    }
    void useReturnUpdates() { updates.restore(); }
    frmF113306* window() { return static_cast<frmF113306*>(w.get()); }
    QString text(int index) { return fld(w.get(), index)->text(); }
    QComboBox* kind(int k) {
        return mv::test::child<QComboBox>(w.get(), QStringLiteral("cmbJasa_%1").arg(k));
    }
    QWidget* npwp() { return mv::test::child<QWidget>(w.get(), "mskNPWPLT"); }
    QDateEdit* date() { return mv::test::child<QDateEdit>(w.get(), "DTPicker3"); }
    QString caption() { return mv::test::child<QLabel>(w.get(), "Label3_34")->text(); }
    // findText gives -1 for a name that is not in the list. The assertion stops there, because
    // setCurrentIndex(-1) would quietly clear the choice and the test would go on without a kind.
    void pick(int k, const QString& name) {
        const int i = kind(k)->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        kind(k)->setCurrentIndex(i);
    }
    // Counts stored documents by form code and number. The number "-" marks the provisional row
    // that a new slip holds until it is saved or dropped.
    int rows(const char* form, const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ?"),
                    {QString::fromLatin1(form), number})
            .toInt();
    }
    // A table name cannot be bound as a parameter, so it goes into the text of the query. The
    // tests expect a kind box to hold exactly this many items, its blank first item included.
    int servicesOf(const char* table) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PASAL = 23").arg(QLatin1StringView(table)))
            .toInt();
    }
    // Loads the return afresh on each call, so it shows what a save wrote and not what a window
    // holds. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    double returnCell(const char* name) {
        cf113203 ret;
        EXPECT_TRUE(load(ret, 5, 2007));
        return mv::vb::CDbl(ret.rs2326Form().value(QString::fromLatin1(name)));
    }
    // PT TEST, number 7, 20/05/2007, row 1 gross 1,000,000 at the default
    // tariff.
    void fillSlip() {
        type(npwp(), kPartner);
        type(fld(w.get(), 7), QStringLiteral("7"));
        date()->setDate(QDate(2007, 5, 20));
        type(fld(w.get(), 11), QStringLiteral("1000000"));
    }
    // Earlier messages are cleared so that texts() holds only those of this save. The answer is
    // set before the click, since the question is asked and answered while click() is still
    // running.
    void save(Answer answer) {
        messages->clear();
        messages->answer(answer);
        button(w.get(), "cmdSimpan")->click();
    }
};

TEST_F(OlderSlip23WindowTest, PayeeAndNumberBoxes) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmF113306"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23"));
    // Opening a new slip already stores its provisional row.
    EXPECT_EQ(rows("F113306", QStringLiteral("-")), 1);
    // Today (10/02/2009) lies after the period: the new slip starts on its last day.
    EXPECT_EQ(date()->date(), QDate(2007, 5, 31));
    // The shared cases call this back whenever they need a fresh window. The fixture keeps the
    // ownership and hands out a bare pointer, valid until the next reopen.
    payeeAndNumberCases([this] {
        reopen(5, 2007);
        return w.get();
    });
}

TEST_F(OlderSlip23WindowTest, APartnerReachesThisWindowAndItsSlip) {
    // Another slip window is open beside this one.
    createReturn(1, 2009);
    setPeriod(1, 2009);
    auto other = mv::WindowRegistry::create(QStringLiteral("frmF113306_2009"));
    ASSERT_TRUE(other && mv::test::showActive(*other));
    // The period goes back to May 2007 and this window becomes the active one again. Otherwise the
    // partner could land in the window opened last, which is what the check on the other window's
    // name box guards.
    setPeriod(5, 2007);
    ASSERT_TRUE(mv::test::showActive(*w));

    const QString unknown = QStringLiteral("012345674123000");
    QString offered;
    // Set up before the typing, because the partner dialog is modal and type() does not return
    // until it is closed. The callback notes the number offered, then closes the dialog.
    mv::test::whenModal([&offered](QWidget* dialog) {
        ASSERT_TRUE(dialog);
        offered = mv::test::child<mv::NpwpBox>(dialog, "txtfld_0")->digits();
        dialog->close();
    });
    type(npwp(), unknown);
    EXPECT_EQ(texts(),
              QStringList{QStringLiteral("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru")});
    EXPECT_EQ(offered, unknown);
    EXPECT_EQ(shell().gKdFormPemanggil, QStringLiteral("F113306"));
    PartnerReceiver::deliver({unknown, QStringLiteral("PT BARU"), QStringLiteral("JL BARU")},
                             PartnerReceiver::Source::NewPartnerDialog);
    EXPECT_EQ(text(9), QStringLiteral("PT BARU"));
    EXPECT_EQ(text(10), QStringLiteral("JL BARU"));
    EXPECT_EQ(fld(other.get(), 9)->text(), QString());

    // A partner picked from the table reaches the slip at once, and stays
    // when the NPWP box is left.
    PartnerReceiver::deliver({kPartner, QStringLiteral("PT TEST"), QStringLiteral("JL TEST")},
                             PartnerReceiver::Source::Picker);
    EXPECT_EQ(text(9), QStringLiteral("PT TEST"));
    // Reads the payee from the slip's own data, not from the box, to show that the delivery
    // reached what will be saved.
    const auto payee = [this] {
        return window()->slip()->rs2326Form().value(QStringLiteral("NPWPLT")).toString();
    };
    EXPECT_EQ(payee(), kPartner);
    // Leaving the box with Enter must not undo the payee that the picker has just set.
    npwp()->setFocus();
    QTest::keyClick(npwp(), Qt::Key_Return);
    EXPECT_EQ(payee(), kPartner);
}

TEST_F(OlderSlip23WindowTest, RowsAreTaxedAsTyped) {
    type(npwp(), kPartner);
    // The cases run in order on one window and build on each other: box 21 gives the gross that
    // the cases of boxes 22 and 47 are taxed on. The last column is checked after a refused box
    // has been given a good value again.
    struct Case {
        int box;
        const char* typed;
        const char* message;
        int shownBox;
        const char* shown;
    } cases[] = {
        {11, "1234567", "", 12, "185.185"},
        {21, "1000000", "", 23, "0"},
        {22, "33,33", "", 23, "50.000"},
        {22, "33,3", "", 23, "49.949"},
        {22, "100", "", 23, "150.000"},
        {22, "101", "Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %", 23, "150.000"},
        {22, "0", "Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol", 23, "150.000"},
        {47, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", 23, "150.000"},
        {47, "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol", 23, "150.000"},
        {12, "1234567", "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto",
         12, "185.185"},
        {12, "", "Invalid Number Format", 12, "185.185"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(fld(w.get(), c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
        if (*c.message) {
            // A refused box keeps the focus, so the user cannot leave it with the bad value.
            EXPECT_EQ(focusName(), QStringLiteral("txtFld_%1").arg(c.box));
            // The box gets a value it takes back before the next case.
            fld(w.get(), c.box)
                ->setText(c.box == 47   ? QStringLiteral("15")
                          : c.box == 22 ? QStringLiteral("100")
                                        : QStringLiteral("185185"));
            messages->clear();
            QTest::keyClick(fld(w.get(), c.box), Qt::Key_Return);
            // The tariff's Enter reaches the tax, which is taken as computed.
            if (c.box == 47) QTest::keyClick(focus(), Qt::Key_Return);
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        }
        EXPECT_EQ(text(c.shownBox), QLatin1StringView(c.shown));
    }

    // A net income of three decimals (more than its box takes) follows the
    // ordinary rule.
    window()->slip()->aA64(33.333);
    window()->slip()->pHitPjk(1);
    EXPECT_EQ(text(23), QStringLiteral("49.999"));

    // A gross too small for any tax: the tax box refuses it.
    messages->clear();
    // 15 % of 5 is 0.75, which is cut to 0, and a row with a gross must not have a tax of zero.
    type(fld(w.get(), 13), QStringLiteral("5"));
    QTest::keyClick(focus(), Qt::Key_Return);  // the tariff
    QTest::keyClick(focus(), Qt::Key_Return);  // the tax
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_14"));
}

TEST_F(OlderSlip23WindowTest, ATaxTypedWithoutNetIncomeSendsTheUserToIt) {
    type(npwp(), kPartner);
    // Qt::Key_unknown types without pressing Enter. Enter would move on to the net income, and
    // this case needs that box skipped.
    type(fld(w.get(), 21), QStringLiteral("1000000"), Qt::Key_unknown);
    // A click from the gross straight into the tax box.
    QTest::mouseClick(fld(w.get(), 23), Qt::LeftButton);
    ASSERT_EQ(focusName(), QStringLiteral("txtFld_23"));
    messages->clear();
    type(fld(w.get(), 23), QStringLiteral("1000"));
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_22"));
    // The typed 1000 must not stay in the slip: with a net income of 0 the tax remains 0.
    EXPECT_EQ(mv::vb::CDbl(window()->slip()->rs2326Form().value(QStringLiteral("A66"))), 0);
}

TEST_F(OlderSlip23WindowTest, OtherServicesTakeTheNetIncomeOfTheirKind) {
    // The new slip starts on 31/05/2007, so the list and the caption are those of the regulation
    // in force from 9 April 2007.
    EXPECT_EQ(caption(), QStringLiteral("Jasa lain ex. PER Orvenda No. PER-70/PJ./2007 :"));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(kind(k)->count(), servicesOf("REF_JASA_PER70_2007"));
        EXPECT_EQ(kind(k)->itemText(0), QString());
        EXPECT_EQ(kind(k)->currentText(), QString());
    }
    type(npwp(), kPartner);
    struct Case {
        const char* kind;
        const char* net;
        const char* tax;
    } cases[] = {{"Jasa pelaksanaan konstruksi", "13,33", "20.000"},
                 {"Jasa perencanaan konstruksi", "26,66", "40.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        pick(0, QString::fromLatin1(c.kind));
        type(fld(w.get(), 28), QStringLiteral("1000000"));
        // The net income comes from the kind, yet the box stays in the Enter walk and can still be
        // changed.
        EXPECT_EQ(focusName(), QStringLiteral("txtFld_29"));
        EXPECT_EQ(text(29), QLatin1StringView(c.net));
        EXPECT_EQ(text(49), QStringLiteral("15,00"));
        EXPECT_EQ(text(30), QLatin1StringView(c.tax));
    }
    EXPECT_EQ(window()->slip()->aA8a2(), QStringLiteral("05"));

    // A tax without a kind sends the user to the kind.
    type(fld(w.get(), 32), QStringLiteral("1000000"));
    type(fld(w.get(), 33), QStringLiteral("50"));
    messages->clear();
    // The row's computed tax is 1,000,000 x 50 % x 15 % = 75,000. The typed 1000 is refused for
    // want of a kind, and the slip keeps the 75,000.
    type(fld(w.get(), 34), QStringLiteral("1000"));
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Jenis Jasa Harus Diisi"));
    EXPECT_EQ(focusName(), QStringLiteral("cmbJasa_1"));
    EXPECT_EQ(mv::vb::CDbl(window()->slip()->rs2326Form().value(QStringLiteral("A8b6"))), 75000);

    // A row left without gross and tax loses its kind.
    pick(1, QStringLiteral("Jasa perencanaan konstruksi"));
    // The kind goes only when the tax box is left, with gross and tax both 0. Net income and kind
    // code go back to zero with it, and the focus moves on to the next row's kind.
    type(fld(w.get(), 32), QStringLiteral("0"));
    QTest::keyClick(focus(), Qt::Key_Return);  // the net income
    messages->clear();
    type(fld(w.get(), 34), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(kind(1)->currentText(), QString());
    EXPECT_EQ(text(33), QStringLiteral("0,00"));
    EXPECT_EQ(window()->slip()->aA8b2(), QStringLiteral("00"));
    EXPECT_EQ(focusName(), QStringLiteral("cmbJasa_2"));

    // Enter in a kind never chosen applies the no-kind item: no gross.
    kind(0)->setFocus();
    // Index -1 means nothing chosen, which Qt keeps apart from the blank item at index 0. Enter
    // has to treat both as no kind, and so empties the gross, the tax and the kind code of the
    // row.
    kind(0)->setCurrentIndex(-1);
    QTest::keyClick(kind(0), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_28"));
    EXPECT_EQ(text(28), QStringLiteral("0"));
    EXPECT_EQ(text(30), QStringLiteral("0"));
    EXPECT_EQ(window()->slip()->aA8a2(), QStringLiteral("00"));
}

TEST_F(OlderSlip23WindowTest, ADateMovedIntoAnotherRegulationResetsTheOtherServices) {
    type(npwp(), kPartner);
    pick(0, QStringLiteral("Jasa pelaksanaan konstruksi"));
    type(fld(w.get(), 28), QStringLiteral("1000000"));
    ASSERT_EQ(text(30), QStringLiteral("20.000"));

    // Within one regulation nothing changes.
    date()->setDate(QDate(2007, 5, 20));
    EXPECT_EQ(kind(0)->currentText(), QStringLiteral("Jasa pelaksanaan konstruksi"));
    EXPECT_EQ(text(28), QStringLiteral("1.000.000"));

    // The moves visit both sides of each border: 31/12/2006 and 01/01/2007, then 08/04 and
    // 09/04/2007. Each starts from the date of the one before, so their order decides which ones
    // change the regulation.
    struct Move {
        QDate to;
        const char* table;
        const char* caption;
    } moves[] = {
        {QDate(2007, 4, 5), "REF_JASA_PER178_2006", "Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :"},
        {QDate(2006, 12, 31), "JENIS_KOMODITI", "Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002 :"},
        {QDate(2007, 1, 1), "REF_JASA_PER178_2006", "Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :"},
        {QDate(2007, 4, 8), "REF_JASA_PER178_2006", "Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :"},
        {QDate(2007, 4, 9), "REF_JASA_PER70_2007", "Jasa lain ex. PER Orvenda No. PER-70/PJ./2007 :"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.to.toString().toStdString());
        // A kind and a gross on the row, to see them go.
        pick(1, kind(1)->itemText(2));
        type(fld(w.get(), 32), QStringLiteral("500000"));
        const QString before = kind(1)->currentText();
        // 8 April follows 1 January within the same regulation, so it is the one move that must
        // leave the row alone.
        const bool moved = m.to == QDate(2007, 4, 8) ? false : true;
        messages->clear();
        // Setting the date is enough to set off the change: no Enter is needed, and the reset
        // happens without a message.
        date()->setDate(m.to);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(caption(), QLatin1StringView(m.caption));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(kind(k)->count(), servicesOf(m.table));
        if (moved) {
            // All three rows lose their kind, not just the one filled in this round, because the
            // old choices belong to a list that is gone.
            for (int k = 0; k < 3; ++k) EXPECT_EQ(kind(k)->currentText(), QString());
            EXPECT_EQ(text(28), QStringLiteral("0"));
            EXPECT_EQ(text(32), QStringLiteral("0"));
            EXPECT_EQ(text(39), QStringLiteral("0"));
            EXPECT_EQ(window()->slip()->aA8b2(), QStringLiteral("00"));
        } else {
            EXPECT_EQ(kind(1)->currentText(), before);
            EXPECT_EQ(text(32), QStringLiteral("500.000"));
        }
    }
}

TEST_F(OlderSlip23WindowTest, AStoredSlipKeepsItsKindsAndItsDate) {
    fillSlip();
    date()->setDate(QDate(2007, 5, 15));
    pick(0, QStringLiteral("Jasa pelaksanaan konstruksi"));
    type(fld(w.get(), 28), QStringLiteral("1000000"));
    save(Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();

    openListed(QStringLiteral("000007/PPH23"));
    // The stored date has to win over the last day of the month that a new slip gets. Setting it
    // while loading must not reset the kinds either, as a move to another regulation would.
    EXPECT_EQ(date()->date(), QDate(2007, 5, 15));
    EXPECT_EQ(caption(), QStringLiteral("Jasa lain ex. PER Orvenda No. PER-70/PJ./2007 :"));
    EXPECT_EQ(kind(0)->currentText(), QStringLiteral("Jasa pelaksanaan konstruksi"));
    EXPECT_EQ(kind(1)->currentText(), QString());
    EXPECT_EQ(text(28), QStringLiteral("1.000.000"));
    EXPECT_EQ(text(30), QStringLiteral("20.000"));
    EXPECT_TRUE(button(w.get(), "cmdCetak")->isVisible());
}

TEST_F(OlderSlip23WindowTest, EnterWalksTheRows) {
    type(npwp(), kPartner);
    // The order matters for boxes 21, 22 and 47: the gross is set to 0 first, and only then does
    // the net income accept a 0. With a gross of 1,000,000 the same 0 is refused.
    struct Step {
        int from;
        const char* to;
    } steps[] = {{12, "txtFld_13"}, {26, "cmbJasa_0"}, {30, "cmbJasa_1"},
                 {38, "txtFld_52"}, {52, "cmdSimpan"}, {11, "txtFld_42"},
                 {21, "txtFld_22"}, {22, "txtFld_47"}, {47, "txtFld_23"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        // The tariff gets 15, because it refuses 0.
        type(fld(w.get(), s.from), s.from == 47 ? QStringLiteral("15") : QStringLiteral("0"));
        EXPECT_EQ(focusName(), QLatin1StringView(s.to));
    }
    kind(0)->setFocus();
    QTest::keyClick(kind(0), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_28"));
}

TEST_F(OlderSlip23WindowTest, ASaveCountsTheSlipInTheOlderReturn) {
    // Puts the real return updates back before the save, as this case reads what they write.
    useReturnUpdates();
    // Taken before the save, so the checks below compare differences and do not depend on what the
    // return holds at first.
    const double gross = returnCell("B113"), tax = returnCell("B116"), count = returnCell("C4");
    fillSlip();
    save(Answer::Cancel);
    // Cancel goes back to the slip: the provisional row and the typed number are still there, and
    // the second save uses them without retyping.
    EXPECT_EQ(rows("F113306", QStringLiteral("-")), 1);
    EXPECT_EQ(text(7), QStringLiteral("000007/PPH23"));

    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(rows("F113306", QStringLiteral("000007/PPH23")), 1);
    // This is a new provisional row, for the slip the window starts right after the save.
    EXPECT_EQ(rows("F113306", QStringLiteral("-")), 1);
    EXPECT_EQ(returnCell("B113"), gross + 1000000);
    EXPECT_EQ(returnCell("B116"), tax + 150000);
    EXPECT_EQ(returnCell("C4"), count + 1);
    EXPECT_EQ(text(7), QString());
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));

    // A date of another period is refused before anything else.
    fillSlip();
    date()->setDate(QDate(2007, 6, 20));
    save(Answer::Yes);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid")});
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
}

TEST_F(OlderSlip23WindowTest, ASaveRefusesAGrossWithoutItsKind) {
    fillSlip();
    // No Enter is pressed, so the row's own checks on leaving the tax box have not run. The save
    // itself has to find the gross without a kind.
    type(fld(w.get(), 36), QStringLiteral("1000"), Qt::Key_unknown);
    save(Answer::Yes);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Jenis Jasa Harus Diisi")});
    EXPECT_EQ(focusName(), QStringLiteral("cmbJasa_2"));
    EXPECT_EQ(rows("F113306", QStringLiteral("000007/PPH23")), 0);
}

TEST_F(OlderSlip23WindowTest, NoAndCloseLeaveNoProvisionalRows) {
    fillSlip();
    save(Answer::No);
    EXPECT_EQ(rows("F113306", QStringLiteral("000007/PPH23")), 0);
    // No drops the typed slip and starts another, which again holds one provisional row. Closing
    // the window then has to remove that row, and the one of the F113318 attachment too.
    EXPECT_EQ(rows("F113306", QStringLiteral("-")), 1);
    EXPECT_EQ(text(7), QString());
    w->close();
    EXPECT_EQ(rows("F113306", QStringLiteral("-")), 0);
    EXPECT_EQ(rows("F113318", QStringLiteral("-")), 0);
}

TEST_F(OlderSlip23WindowTest, ViewOnlyAndPrint) {
    fillSlip();
    save(Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved));
    openListed(QStringLiteral("000007/PPH23"), false);
    EXPECT_FALSE(button(w.get(), "cmdSimpan")->isEnabled());
    type(npwp(), kPartner);
    type(fld(w.get(), 52), QStringLiteral("X"));
    // Enter in the last box leads to the print button here, where an editable slip goes to
    // cmdSimpan, which is disabled now.
    EXPECT_EQ(focusName(), QStringLiteral("cmdCetak"));
    button(w.get(), "cmdCetak")->click();
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113306"), 5, 2007, QStringLiteral("000007/PPH23"), 0,
                                QString(), true, 1}));
}

TEST_F(OlderSlip23WindowTest, AViewOnlyReturnStillStartsAndRemovesANewSlip) {
    w.reset();
    setPeriod(5, 2007, 0, false);
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    w = mv::WindowRegistry::create(QStringLiteral("frmF113306"));
    ASSERT_TRUE(w && mv::test::showActive(*w));
    EXPECT_FALSE(button(w.get(), "cmdSimpan")->isEnabled());
    EXPECT_FALSE(button(w.get(), "cmdCetak")->isVisible());
    // Even a return that cannot be changed gets a provisional row when a new slip opens, so
    // closing has to remove it here as well.
    EXPECT_EQ(rows("F113306", QStringLiteral("-")), 1);
    w->close();
    EXPECT_EQ(rows("F113306", QStringLiteral("-")), 0);
}

TEST_F(OlderSlip23WindowTest, AServicesListThatCannotBeReadIsToldOnce) {
    w.reset();
    // The failure is set after the old window is gone and cleared right after the new one is
    // built, so it touches only the reading of the list during opening.
    mv::FaultInjection::failTable(QStringLiteral("REF_JASA_PER70_2007"), true);
    messages->clear();
    reopen(5, 2007);
    mv::FaultInjection::clear();
    // Three boxes share the list, but the user is told once. The boxes then stay without even the
    // blank item.
    EXPECT_EQ(messages->shown().size(), 1) << texts().join(u'|').toStdString();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(kind(k)->count(), 0);
}

}  // namespace
