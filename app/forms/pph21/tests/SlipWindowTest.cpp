// The PPh 21 slip window: its field rules, its save and its lifecycle, as a
// user drives them with the keyboard.

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

#include "CF113201.h"
#include "CF113301.h"
#include "WindowFixture21.h"
#include "forms/pph21/frmF113301.h"
#include "mv/NpwpBox.h"
#include "mv/ReportDispatcher.h"
#include "mv/test/ScriptedServices.h"

namespace {

using mv::Answer;
using mv::test::child;

// Tests drive the real window through widgets looked up by object name. open() or fillSlip()
// brings the slip to a known state, save() answers the question and clicks Simpan, and the tests
// then read the boxes, the recorded messages and the store.
class SlipWindow : public Window21Test {
  public:
    // The window as the menu opens it; with `payee` its NPWP is typed first
    // (the box keeps the focus until it holds one), and a payee without NPWP
    // gets a name and an address.
    std::unique_ptr<frmF113301> open(const QString& payee = {}) {
        auto w = std::make_unique<frmF113301>();
        // The window must really be active, because many tests compare the focused widget and the
        // field rules run when a box is left.
        EXPECT_TRUE(mv::test::showActive(*w));
        if (!payee.isEmpty()) {
            enter(npwp(w.get()), payee);
            // Nine leading zeros mark a payee without NPWP. Only then are boxes 4 and 5 writable;
            // for a registered payee the window fills them itself and keeps them read-only.
            if (payee.startsWith(QLatin1StringView("000000000"))) {
                enter(fld(w.get(), 4), QStringLiteral("TOKO A"));
                enter(fld(w.get(), 5), QStringLiteral("PASAR A"));
            }
        }
        return w;
    }
    // The number in the object name is the box's identity: 2 is the slip number, 4 and 5 the
    // payee's name and address, 10 and 11 the prize and its tax, 22 to 24 the experts' gross, net
    // share and tax, 49 the remark.
    QLineEdit* fld(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("txtfld_%1").arg(i)); }
    mv::NpwpBox* npwp(QWidget* w) { return child<mv::NpwpBox>(w, "mskNPWPLT"); }

    // The payee, the number, a May date and a prize of 30,000,000.
    void fillSlip(QWidget* w, const QString& payee = kPartner, const QString& number = QStringLiteral("7")) {
        // The payee has to come first, since its box does not give up the focus until it holds an
        // accepted NPWP.
        enter(npwp(w), payee);
        if (payee.startsWith(QLatin1StringView("000000000"))) {
            enter(fld(w, 4), QStringLiteral("TOKO A"));
            enter(fld(w, 5), QStringLiteral("PASAR A"));
        }
        enter(fld(w, 2), number);
        auto* date = child<QDateEdit>(w, "DTPicker2");
        // setDate() only changes the value. The focus and the Return key that follow make the
        // window see the date box being left, as it would with a user.
        date->setDate(QDate(2009, 5, 15));
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Return);
        enter(fld(w, 10), QStringLiteral("30000000"));
    }
    void save(QWidget* w, Answer answer) {
        // The answer is queued before the click because the question is asked and answered inside
        // click(). Queued afterwards, it would come too late for this save.
        messages->answer(answer);
        child<QPushButton>(w, "cmdSimpan")->click();
    }
    double returnCell(const char* name) {
        // A fresh object loads the agent's return for May 2009, correction 0, so the cell comes
        // from the store and not from what the open window holds in memory.
        CF113201 ret;
        EXPECT_TRUE(ret.pGetF113201(kAgent, 5, 2009, 0));
        return ret.rs2126Form().value(QString::fromLatin1(name)).toDouble();
    }
};

// A prize of 30,000,000 in 2009 is taxed at 5 percent, giving 1,500,000; without NPWP the tax is a
// fifth higher, 1,800,000. In 2008 the first bracket ends at 25,000,000, so the tax is 1,250,000
// plus 10 percent of the other 5,000,000, together 1,750,000.
TEST_F(SlipWindow, PrizeTaxFollowsTheBracketsOfTheYearAndThePayee) {
    struct Case {
        const char* payee;
        int year;
        const char* tax;
    } cases[] = {{"987654324012000", 2009, "1.500.000"},
                 {"000000000123000", 2009, "1.800.000"},
                 {"987654324012000", 2008, "1.750.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payee);
        // The period is set before the window opens, so that the slip is started in the year whose
        // brackets are under test.
        setPeriod(5, c.year);
        auto w = open(QString::fromLatin1(c.payee));
        enter(fld(w.get(), 10), QStringLiteral("30000000"));
        EXPECT_EQ(fld(w.get(), 11)->text(), QString::fromLatin1(c.tax));
        // The prize is the only income typed, so box 25 must show the same amount as box 11.
        EXPECT_EQ(fld(w.get(), 25)->text(), QString::fromLatin1(c.tax));
        EXPECT_EQ(focusName(), QStringLiteral("txtfld_12"));
        // The amount in words is spelled out for one case only, the registered payee in 2009; the
        // first digit 9 tells that payee from the one starting with zeros.
        if (c.year == 2009 && c.payee[0] == '9') {
            EXPECT_EQ(child<QLineEdit>(w.get(), "txtTerbilang")->text(),
                      QStringLiteral("Satu Juta Lima Ratus Ribu Rupiah"));
        }
        w->close();
    }
}

// The limits differ by box. Box 23 accepts exactly 100 and refuses 100,5, while box 39 must stay
// below 100, so 99,99 passes and 100 does not. The tax in box 24 must lie above zero and below the
// gross, which is why a tax of 10 against a gross of 0 is refused as too large.
TEST_F(SlipWindow, AmountAndRateBoxesRefuseWhatTheRulesRefuse) {
    struct Case {
        int box;
        double b93;  // typed into the experts' gross first (-1: nothing)
        const char* typed;
        const char* message;  // "" when accepted
    } cases[] = {
        {10, -1, "", "Invalid Number Format"},
        {23, -1, "100", ""},
        {23, -1, "100,5", "Tarif Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"},
        {23, 1000000, "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {39, -1, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
        {39, -1, "99,99", ""},
        {24, 1000000, "1000000",
         "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto"},
        {24, 1000000, "0", "PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {24, 0, "10", "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.box).arg(QLatin1StringView(c.typed)).toStdString());
        auto w = open(kPartner);
        // A gross of 0 is really typed; only -1 skips this step. The 'f' format with no decimals
        // matters, because the default format would turn 1000000 into 1e+06.
        if (c.b93 >= 0) enter(fld(w.get(), 22), QString::number(c.b93, 'f', 0));
        // Cleared after the gross is typed, so that the messages compared below come from the box
        // under test alone.
        messages->clear();
        const QString before = fld(w.get(), c.box)->text();
        enter(fld(w.get(), c.box), QString::fromLatin1(c.typed));
        if (*c.message) {
            ASSERT_EQ(texts(), QStringList{QString::fromLatin1(c.message)});
            // A refused value keeps the focus in its box, and an accepted one lets it move on; the
            // other branch checks the opposite.
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_%1").arg(c.box));
            if (c.box == 10) {
                EXPECT_EQ(messages->shown()[0].title, QStringLiteral("WARNING"));
                EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Critical);
                // An amount that is not a number must not reach the slip's record either, so the
                // gross there is still 0.
                EXPECT_EQ(w->objF113301()->rs2126Form().value(QStringLiteral("B33")).toDouble(), 0.0);
            } else {
                EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
            }
        } else {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_NE(focusName(), QStringLiteral("txtfld_%1").arg(c.box));
        }
        (void)before;
        w->close();
    }
}

// Only the gross is typed, so the share and rate the window starts with apply: together they make
// 7.5 percent, and 1,000,000 gives 75.000. The focus then stops at box 23, where the share can be
// changed.
TEST_F(SlipWindow, ExpertsTaxIsGrossTimesNetShareTimesRate) {
    auto w = open(kPartner);
    enter(fld(w.get(), 22), QStringLiteral("1000000"));
    EXPECT_EQ(fld(w.get(), 24)->text(), QStringLiteral("75.000"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_23"));
}

// One to six digits are padded to six and get the suffix, so 7 becomes 000007/PPH21. An empty box
// takes the proposed number, while seven digits or a letter leave the text as typed. 99 becomes
// 000099/PPH21, which a slip of another form and another month already holds, so numbers must be
// unique across forms and months of the tax year.
TEST_F(SlipWindow, SlipNumberIsCompletedAndMustBeFree) {
    // A final slip of March holds 000099/PPH21 in the same tax year.
    cn().execute(
        QStringLiteral(
            "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
            "NOBUKTI, "
            "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113302', '03', 3, 2009, 0, "
            "'000099/PPH21', '111', '', '01/03/2009', '01/03/2009', '-')"),
        {kAgent});
    struct Case {
        const char* typed;
        const char* shown;
        const char* focus;
    } cases[] = {{"7", "000007/PPH21", "DTPicker2"},
                 {"", "000042/PPH21", "DTPicker2"},
                 {"1234567", "1234567", "DTPicker2"},
                 {"12A", "12A", "DTPicker2"},
                 {"99", "", "txtfld_2"}};
    // One window serves all cases. Nothing is saved between them, so no accepted number is used up
    // and the proposal is still 000042 when its turn comes.
    auto w = open(kPartner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        enter(fld(w.get(), 2), QString::fromLatin1(c.typed));
        EXPECT_EQ(fld(w.get(), 2)->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
        if (QByteArray(c.typed) == "99")
            EXPECT_EQ(texts(), QStringList{QStringLiteral(
                                   "Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti")});
        else
            EXPECT_TRUE(texts().isEmpty());
    }
}

// Zeros in the first nine digits mean no NPWP and free the name and address, but the next three
// digits still count: 123 is accepted and 000 is refused when the last three are not zero as well.
// Fifteen zeros are accepted. A refused number keeps the focus and leaves the name read-only.
TEST_F(SlipWindow, PayeeNpwpDecidesWhetherNameAndAddressAreTyped) {
    struct Case {
        const char* digits;
        const char* message;
        const char* focus;
        bool free;
    } cases[] = {
        {"000000000000000", "", "txtfld_4", true},
        {"000000000123456", "", "txtfld_4", true},
        {"000000000000123", "Kode KPP Tidak Valid", "mskNPWPLT", false},
        {"98765432401200", "Data NPWP Harus 15 Karakter", "mskNPWPLT", false},
        {"012345675123000", "NPWP Tersebut Tidak Valid", "mskNPWPLT", false},
        {"987654324012000", "", "txtfld_2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        auto w = open();
        messages->clear();
        enter(npwp(w.get()), QString::fromLatin1(c.digits));
        EXPECT_EQ(texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
        EXPECT_EQ(fld(w.get(), 4)->isReadOnly(), !c.free);
        if (QByteArray(c.digits) == "987654324012000") {
            // Name and address were not typed here; the window took them from the stored partner
            // with this NPWP.
            EXPECT_EQ(fld(w.get(), 4)->text(), QStringLiteral("PT TEST"));
            EXPECT_EQ(fld(w.get(), 5)->text(), QStringLiteral("JL TEST"));
        }
        w->close();
    }
}

TEST_F(SlipWindow, AnUnknownPayeeOpensTheNewPartnerDialogWithItsNpwp) {
    auto w = open();
    // type() leaves the cursor in the box. The Return that submits the number is sent separately
    // below, once the handler for the dialog is in place.
    type(npwp(w.get()), kAgent);
    QString offered;
    // Return opens a modal dialog and keyClick() does not come back until it is closed, so the
    // handler must be registered first and must close the dialog itself.
    mv::test::whenModal([&offered](QWidget* dialog) {
        ASSERT_TRUE(dialog);
        offered = child<mv::NpwpBox>(dialog, "txtfld_0")->digits();
        dialog->close();
    });
    QTest::keyClick(npwp(w.get()), Qt::Key_Return);
    EXPECT_EQ(texts(),
              QStringList{QStringLiteral("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru")});
    EXPECT_EQ(offered, kAgent);
    // The dialog is shared between forms, and this global names the form that called it.
    EXPECT_EQ(shell().gKdFormPemanggil, QStringLiteral("F113301"));
    EXPECT_EQ(w->focusWidget(), npwp(w.get()));

    // What the dialog saves comes back into the three boxes.
    PartnerReceiver::deliver({kAgent, QStringLiteral("PT BARU"), QStringLiteral("JL BARU")},
                             PartnerReceiver::Source::NewPartnerDialog);
    EXPECT_EQ(npwp(w.get())->digits(), kAgent);
    EXPECT_EQ(fld(w.get(), 4)->text(), QStringLiteral("PT BARU"));
    EXPECT_EQ(fld(w.get(), 5)->text(), QStringLiteral("JL BARU"));
}

// The semicolon separates the fields of the stored slip and list lines, as in 5;2009;0;..., so one
// inside a text would shift the fields after it.
TEST_F(SlipWindow, TextBoxesTakeCapitalsAndNeverTheSeparator) {
    auto w = open();
    // The payee without NPWP is chosen because boxes 4 and 5 would otherwise be read-only and take
    // no keys.
    enter(npwp(w.get()), QStringLiteral("000000000000000"));
    for (int i : {4, 5, 2, 49}) {
        fld(w.get(), i)->setFocus();
        QTest::keyClicks(fld(w.get(), i), QStringLiteral("ab;c"));
        EXPECT_EQ(fld(w.get(), i)->text(), QStringLiteral("ABC")) << i;
        fld(w.get(), i)->clear();
        // Pasted text does not arrive as key presses, so refusing the separator while typing does
        // not cover it and it is checked on its own.
        QApplication::clipboard()->setText(QStringLiteral("x;y"));
        fld(w.get(), i)->paste();
        EXPECT_FALSE(fld(w.get(), i)->text().contains(u';')) << i;
    }
}

// Each case starts from a complete slip and spoils one thing, so the single message must come from
// that rule. No answer is queued: the refusal has to come before the question whether to save.
TEST_F(SlipWindow, SaveRefusesAnIncompleteSlipAndLeavesTheStoreAlone) {
    struct Case {
        const char* what;
        std::function<void(SlipWindow*, QWidget*)> spoil;
        const char* message;
        const char* title;
        mv::Icon icon;
    } cases[] = {
        {"date",
         [](SlipWindow*, QWidget* w) { child<QDateEdit>(w, "DTPicker2")->setDate(QDate(2009, 4, 15)); },
         "Tanggal Bukti Pemotongan Tidak Valid", "INFORMASI", mv::Icon::Information},
        {"number used",
         [](SlipWindow* t, QWidget* w) {
             // The number was free when its box was left and is taken only now, by a March slip of
             // another form. The save therefore has to check it again.
             t->cn().execute(
                 QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, "
                                "TH_PAJAK, KD_PEMBETULAN_KE, "
                                "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, "
                                "'F113308_A', '04', 3, "
                                "2009, 0, '000007/PPH21', '111', '', '01/03/2009', '01/03/2009', '-')"),
                 {kAgent});
             (void)w;
         },
         "Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti", "INFORMASI",
         mv::Icon::Information},
        {"name", [](SlipWindow* t, QWidget* w) { t->fld(w, 4)->clear(); },
         "Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !",
         "PERINGATAN", mv::Icon::Exclamation},
        {"no tax", [](SlipWindow* t, QWidget* w) { enter(t->fld(w, 10), QStringLiteral("0")); },
         "Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!", "PERINGATAN",
         mv::Icon::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = open();
        fillSlip(w.get());
        c.spoil(this, w.get());
        // The snapshot is taken after the spoiling step, because the case of the used number
        // writes a row of its own.
        const QStringList before = storeSnapshot();
        messages->clear();
        child<QPushButton>(w.get(), "cmdSimpan")->click();
        ASSERT_EQ(texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(messages->shown()[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(messages->shown()[0].icon, c.icon);
        EXPECT_EQ(storeSnapshot(), before);
        w->close();
        // The next case types number 7 again, so the row that occupied it has to go.
        cn().execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308_A'"));
    }
}

// A save does four things together: it stores the slip, adds a line to the list, updates the
// totals of the return and starts the next slip. The assertions below follow that chain.
TEST_F(SlipWindow, YesSavesTheSlipWithItsListLineAndReturnThenStartsTheNext) {
    auto w = open();
    fillSlip(w.get());
    messages->clear();
    save(w.get(), Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                    QStringLiteral("Data Berhasil Disimpan")}));
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("KONFIRMASI"));
    EXPECT_EQ(messages->shown()[0].buttons, mv::Buttons::YesNoCancel);
    // The line holds month, year, correction, payee's NPWP, address, name, slip number, date,
    // gross and tax, in that order. The address stands before the name, and amounts are stored
    // without thousands separators.
    EXPECT_EQ(
        cn().scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' AND "
                                   "COLLNO = 0"))
            .toString(),
        QStringLiteral("5;2009;0;987654324012000;JL TEST;PT TEST;000007/PPH21;15/05/2009;30000000;1500000"));
    EXPECT_EQ(returnCell("B143"), 1);
    EXPECT_EQ(returnCell("B144"), 30000000);
    EXPECT_EQ(returnCell("B145"), 1500000);
    EXPECT_EQ(returnCell("C4"), 1);
    // The next slip has already been started: its provisional row is in the store and the global
    // number points to it again.
    EXPECT_EQ(provisionalRows(), 1);
    EXPECT_EQ(shell().gNoBukti, kProvisional);
    for (int i : {2, 4, 5, 10, 11, 25})
        EXPECT_TRUE(fld(w.get(), i)->text().isEmpty() || fld(w.get(), i)->text() == u"0") << i;
    EXPECT_TRUE(npwp(w.get())->digits().isEmpty());
}

// A new slip starts on a date of the return's month, whenever the return is
// prepared, and is saved with it untouched.
TEST_F(SlipWindow, ANewSlipStartsOnADateOfItsPeriod) {
    // Today's date is set before the window opens, because the proposed date is chosen while the
    // slip is started.
    for (const mv::test::StartDate& c : mv::test::startDates(5, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        mv::test::setToday(c.today);
        // The temporary window lives until the end of this statement, long enough for its date to
        // be read, and is destroyed before the next round opens another.
        EXPECT_EQ(child<QDateEdit>(open().get(), "DTPicker2")->date(), c.shown);
    }
    // Today still has the value of the last round, for which the window proposes 31 May 2009;
    // Return confirms that date unchanged and the stored line below must carry it.
    auto w = open(kPartner);
    enter(fld(w.get(), 2), QStringLiteral("7"));
    QTest::keyClick(child<QDateEdit>(w.get(), "DTPicker2"), Qt::Key_Return);
    enter(fld(w.get(), 10), QStringLiteral("30000000"));
    messages->clear();
    save(w.get(), Answer::Yes);
    EXPECT_EQ(texts().value(1), QStringLiteral("Data Berhasil Disimpan"));
    EXPECT_EQ(
        cn().scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' AND "
                                   "COLLNO = 0"))
            .toString(),
        QStringLiteral("5;2009;0;987654324012000;JL TEST;PT TEST;000007/PPH21;31/05/2009;30000000;1500000"));
}

TEST_F(SlipWindow, NoStartsAfreshCancelKeepsAndClosingLeavesNoProvisionalSlip) {
    auto w = open();
    fillSlip(w.get());
    // This snapshot already contains the provisional slip that opening the window stored, so
    // Cancel must keep that row as well.
    const QStringList before = storeSnapshot();
    save(w.get(), Answer::Cancel);
    EXPECT_EQ(storeSnapshot(), before);
    EXPECT_EQ(fld(w.get(), 11)->text(), QStringLiteral("1.500.000"));
    // No drops what was typed but leaves the window open on a new slip: one provisional row, no
    // list line and an empty number. Closing the window then removes the provisional row.
    save(w.get(), Answer::No);
    EXPECT_EQ(provisionalRows(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN")), 0);
    EXPECT_TRUE(fld(w.get(), 2)->text().isEmpty());
    w->close();
    EXPECT_EQ(provisionalRows(), 0);
}

// Payees without NPWP share the fifteen zeros. Two slips with the same name and address must give
// one partner row but two list lines; the slip numbers differ because a used one would be refused.
TEST_F(SlipWindow, APayeeWithoutNpwpBecomesOnePartner) {
    auto w = open();
    fillSlip(w.get(), QStringLiteral("000000000000000"), QStringLiteral("1"));
    save(w.get(), Answer::Yes);
    fillSlip(w.get(), QStringLiteral("000000000000000"), QStringLiteral("2"));
    save(w.get(), Answer::Yes);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '000000000000000'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN")), 2);
}

TEST_F(SlipWindow, AFailedSaveChangesNothingAndKeepsTheSlipOnScreen) {
    auto w = open();
    fillSlip(w.get(), QStringLiteral("000000000000000"));
    const QStringList before = storeSnapshot();
    // The box left for Simpan is checked on the way, as a click does.
    child<QPushButton>(w.get(), "cmdSimpan")->setFocus();
    int failures = 0;
    // Each round makes the next statement of the save fail, first the 1st, then the 2nd, and so
    // on, until a round gets through the save. The limit of 200 only keeps the loop from running
    // on for ever.
    for (int n = 1; n < 200; ++n) {
        messages->clear();
        messages->answer(Answer::Yes);
        // The fault is armed just before the click and cleared right after it, so that the queries
        // of the snapshot below are not hit.
        mv::FaultInjection::failStatement(n);
        child<QPushButton>(w.get(), "cmdSimpan")->click();
        mv::FaultInjection::clear();
        QStringList shown = texts();
        // Without the question, which comes up in each round, the first remaining text tells
        // whether the save failed or succeeded.
        shown.removeAll(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        // A fault past the save falls on the next slip's start.
        if (shown.value(0) == u"Data Berhasil Disimpan") break;
        ++failures;
        SCOPED_TRACE(n);
        EXPECT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
        // Whichever statement failed, the ones before it must have been undone too, and the slip
        // stays on screen so that the next round can save it again without retyping.
        EXPECT_EQ(storeSnapshot(), before);
        EXPECT_EQ(fld(w.get(), 10)->text(), QStringLiteral("30.000.000"));
        ASSERT_TRUE(w->objF113301());
    }
    // Guards against a loop that ends at once: without this check the test would pass even if no
    // fault had ever reached the save.
    EXPECT_GT(failures, 5);  // slip, counter, line, totals, return, partner
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '000000000000000'")), 1);
}

TEST_F(SlipWindow, ViewOnlyAndPrintFollowTheModeAndTheDispatcher) {
    // With the period inactive the window is view only: Simpan is disabled, and no provisional
    // slip remains after closing.
    shell().period(CodeSets::Article::PPh21).active = false;
    auto w = open();
    EXPECT_FALSE(child<QPushButton>(w.get(), "cmdSimpan")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w.get(), "cmdCetak")->isVisible());
    w->close();
    EXPECT_EQ(provisionalRows(), 0);

    // A saved slip opened from the list.
    shell().period(CodeSets::Article::PPh21).active = true;
    w = open();
    fillSlip(w.get());
    save(w.get(), Answer::Yes);
    w->close();
    // The flag drives two things at once, whether a report dispatcher is installed and whether the
    // period is active, so both rounds expect Simpan and Cetak to be enabled or disabled together.
    for (bool dispatcher : {true, false}) {
        SCOPED_TRACE(dispatcher);
        // Both holders are declared inside the loop, so the dispatcher chosen for a round lasts
        // until its end and is gone before the next one.
        std::unique_ptr<mv::RecordingReportDispatcher::Installed> recording;
        std::unique_ptr<mv::NoReportDispatcher> none;
        if (dispatcher)
            recording = std::make_unique<mv::RecordingReportDispatcher::Installed>();
        else
            none = std::make_unique<mv::NoReportDispatcher>();
        Shell& s = shell();
        // These globals tell the window to load the stored slip named in gNoBukti instead of
        // starting a new one. They are read on opening and so must be set before open().
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = QStringLiteral("000007/PPH21");
        s.period(CodeSets::Article::PPh21).active = dispatcher;
        w = open();
        EXPECT_EQ(fld(w.get(), 2)->text(), QStringLiteral("000007/PPH21"));
        EXPECT_EQ(child<QPushButton>(w.get(), "cmdSimpan")->isEnabled(), dispatcher);
        auto* print = child<QPushButton>(w.get(), "cmdCetak");
        EXPECT_TRUE(print->isVisible());
        EXPECT_EQ(print->isEnabled(), dispatcher);
        if (dispatcher) {
            print->click();
            mv::PrintRequest r{kAgent,
                               QStringLiteral("F113301"),
                               5,
                               2009,
                               QStringLiteral("000007/PPH21"),
                               0,
                               QString(),
                               true,
                               1};
            ASSERT_EQ(recording->calls().size(), 1);
            EXPECT_EQ(recording->calls()[0].kind, mv::RecordingReportDispatcher::Call::Preview);
            EXPECT_TRUE(recording->calls()[0].request == r);
        }
        w->close();
        // A list window still open at this point would carry over into the next round, so it is
        // closed by its object name.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == u"frmD113201") top->close();
    }
}

TEST_F(SlipWindow, NoInEditModeGoesBackToTheListWithTheSlipAsStored) {
    auto w = open();
    fillSlip(w.get());
    save(w.get(), Answer::Yes);
    w->close();
    // Taken after the window is closed, when the provisional slip is gone, so it shows only the
    // saved slip and its totals.
    const QStringList before = storeSnapshot();
    Shell& s = shell();
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    s.gNoBukti = QStringLiteral("000007/PPH21");
    w = open();
    enter(fld(w.get(), 10), QStringLiteral("40000000"));
    // For a new slip No starts afresh, but here it has to close the window, discard the 40,000,000
    // and bring up the list again.
    save(w.get(), Answer::No);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(storeSnapshot(), before);
    QWidget* list = nullptr;
    // The list is opened by the window and not by the test, so it can only be found among the
    // application's top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"frmD113201" && top->isVisible()) list = top;
    ASSERT_TRUE(list);
    list->close();
}

TEST_F(SlipWindow, EnterInTheRemarkGoesToSaveOrToCloseWhenViewOnly) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active);
        shell().period(CodeSets::Article::PPh21).active = active;
        auto w = open(kPartner);
        enter(fld(w.get(), 49), QStringLiteral("CATATAN"));
        // Simpan is disabled when the period is inactive and cannot take the focus, so Return
        // moves on to the close button instead.
        EXPECT_EQ(focusName(), active ? QStringLiteral("cmdSimpan") : QStringLiteral("cmdTutup"));
        EXPECT_EQ(w->objF113301()->rs2126Form().value(QStringLiteral("INVOICE")).toString(),
                  QStringLiteral("CATATAN"));
        w->close();
    }
}

TEST_F(SlipWindow, HelpShowsTheSlipPage) {
    auto w = open();
    child<QPushButton>(w.get(), "cmdHelp")->click();
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].context, 10043);
}

}  // namespace

namespace {

// Saved straight from the box being typed in, the number box never visited:
// the gross typed counts as left, and the number box takes its proposal,
// whether Simpan is clicked or pressed with the focus still in the box.
TEST_F(SlipWindow, ASaveFromTheBoxBeingTypedInTakesItsValueAndTheProposedNumber) {
    auto w = open();
    // The second round uses the same window and relies on the first save having started an empty
    // slip.
    for (const mv::test::Press how : {mv::test::Press::Mouse, mv::test::Press::FocusStays}) {
        SCOPED_TRACE(int(how));
        mv::test::clickAndType(npwp(w.get()), kPartner);
        mv::test::clickAndType(fld(w.get(), 10), QStringLiteral("30000000"));
        // Confirms that the number is still missing before the save, so the numbers found below
        // can only be the proposed ones.
        EXPECT_EQ(fld(w.get(), 2)->text(), QString());
        messages->clear();
        messages->answer(Answer::Yes);
        mv::test::press(child<QPushButton>(w.get(), "cmdSimpan"), how);
        EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                        QStringLiteral("Data Berhasil Disimpan")}));
    }
    // Both slips count in the return: twice 30,000,000 and twice the tax of 1,500,000. Their
    // numbers follow each other, 42 and then 43.
    EXPECT_EQ(returnCell("B144"), 60000000);
    EXPECT_EQ(returnCell("B145"), 3000000);
    for (const char* number : {"000042/PPH21", "000043/PPH21"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301' AND "
                                       "NOBUKTI = ?"),
                        {QString::fromLatin1(number)}),
                  1)
            << number;
}

// The honoraria row's tax follows its kind: a kind picked in row 7 works the
// tax out again at once, and the save stores the new kind's tax.
TEST_F(SlipWindow, APickedKindOfHonorariaRecomputesTheTaxThatIsSaved) {
    auto w = open();
    fillSlip(w.get());
    CF113301* slip = w->objF113301();
    // The honoraria are set on the window's own slip object, with a tax of 295,833 that differs
    // from the result for the kind picked below.
    slip->aB83(10000000);
    slip->aB86(295833);
    slip->pHitPjk3302(1);
    auto* kind = child<QComboBox>(w.get(), "Combo2");
    ASSERT_EQ(kind->currentIndex(), 0);
    kind->setCurrentIndex(2);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test has to emit it itself.
    emit kind->activated(2);
    // The new kind taxes the 10,000,000 at 5 percent, which gives 500,000.
    EXPECT_EQ(fld(w.get(), 21)->text(), QStringLiteral("500.000"));
    messages->clear();
    save(w.get(), Answer::Yes);
    ASSERT_EQ(texts().size(), 2);
    // A new object reads the slip back from the store, because the window has already moved on to
    // the next slip after the save.
    CF113301 saved;
    ASSERT_TRUE(saved.pGetEditF113301(kAgent, 5, 2009, QStringLiteral("000007/PPH21"), 0));
    EXPECT_EQ(saved.aCMB8(), 2);
    EXPECT_EQ(saved.aB86(), 500000);
}

}  // namespace
