// The oil and gas SSP input windows: the NTPP, gross and tax boxes, the two
// agent kinds, the save's refusals in their order, the save into the list
// and the return as one action, the sequence, No and close, the partner row
// of a buyer without NPWP, the fault sweeps, and the hand-over with the list.

#include <QClipboard>

#include "PartnerReceiver.h"
#include "SspWindowFixture22.h"
#include "forms/pph22/frmPPh22Migas.h"
#include "mv/test/ScriptedServices.h"

namespace {

using namespace ssp22windows;
using mv::Answer;

const QString kAsk = q("Apakah Data Tersebut Akan Disimpan ?");
const QString kTaken = q("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP");
const QString kLow = q("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString kHigh = q("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan");
// A buyer without NPWP: the name and address boxes are then open for typing, and the save adds a
// partner row.
const QString kNil = q("000000000000000");
// The commodities' places in the list's box.
constexpr int kPelumas = 2, kPremium = 3, kSolar = 5;

class OilGasInputTest : public SspWindowTest {
  protected:
    // Not owned: the window belongs to the menu once it is opened. After a save or close that
    // shuts the window the pointer is stale, so set it again through openInput or window() before
    // use.
    QWidget* in = nullptr;

    // The taxpayer is the collector here, so the tests type the buyer; OilGasInputNotCollectorTest
    // turns this round.
    void SetUp() override { setUpPeriod(kCollector); }

    // The window as the list hands over to it: a new SSP (seq 0) or the
    // stored one of the NTPP and sequence.
    QWidget* openInput(bool final, const QString& commodity, int index, double seq = 0,
                       const QString& ntpp = {}) {
        // Windows of an earlier call go first, so that looking up the new one by name cannot find
        // an old one, and closing a new SSP removes its provisional row.
        closeAll();
        // The modes are reset before the flags of a stored SSP are set below; in the other order
        // the reset would wipe them. All of it is done before the window is created.
        mCommon::InitFormMode();
        Shell& s = shell();
        // "-" is the number of a provisional SSP and stays in place for a new one.
        s.gNoBukti = q("-");
        // Sequences start at 1, so 0 is free to mean a new SSP. For a stored one the NTPP replaces
        // "-" as the number to open.
        if (seq > 0) {
            s.gModeBaru = 0;
            s.gModeDaftar = 1;
            s.gModeUbah = 1;
            s.gNoBukti = ntpp;
        }
        const char* name = final ? "frmPPh22MigasFinal" : "frmPPh22MigasTdkFinal";
        std::unique_ptr<QWidget> w = mv::WindowRegistry::create(q(name));
        auto* input = dynamic_cast<frmPPh22Migas*>(w.get());
        // The function returns a pointer, and the ASSERT macros only work in functions returning
        // void, so a failed cast is reported here and left by the plain return below. Callers
        // assert on the result.
        EXPECT_TRUE(input);
        if (!input) return nullptr;
        // Sequence, place and commodity have to be set before openChild shows the window, as the
        // list does when it hands over.
        input->dSeqNumber(seq);
        input->intIndex(index);
        input->strPenjualan(commodity);
        // release() gives up ownership, so the unique_ptr does not delete a window that the menu
        // now holds.
        menu->openChild(w.release());
        in = window(name);
        return in;
    }
    // Every work window closed (an input window shows its list as it closes).
    void closeAll() {
        // One round is not enough: closing an input window brings up its list, which needs a
        // second round. The limit of three keeps the loop from running on if a window refuses to
        // close.
        for (int i = 0; i < 3 && openWindows() > 0; ++i)
            for (QMdiSubWindow* sub : menu->mdiArea()->subWindowList()) sub->close();
        openWindows();
    }
    QLineEdit* ntpp() { return box(in, 0); }
    QWidget* payeeNpwp() { return child<QWidget>(in, q("mskNPWPLT")); }
    QDateEdit* date() { return child<QDateEdit>(in, q("DTPicker3")); }
    QComboBox* combo() { return child<QComboBox>(in, q("Combo1")); }
    // Read from the window's own object each time, so a cell shows the present state, including a
    // value not yet formatted for a box.
    mv::Recordset record() { return static_cast<frmPPh22Migas*>(in)->ssp()->rs22Form(); }
    QString cell(const char* name) { return mv::vb::CStr(record().value(q(name))); }

    // The buyer (a partner, or one without NPWP with name and address), the
    // NTPP, 05/03/2009 and the gross.
    void fill(const QString& ntppText = kNtpp, const QString& gross = q("1000000"),
              const QString& buyer = kBuyer) {
        type(payeeNpwp(), buyer);
        // A partner's name and address come with its NPWP. Any other buyer needs them typed, and
        // the same two are used each time, which lets a test enter the same buyer twice.
        if (buyer != kBuyer) {
            type(box(in, 2), q("TOKO A"));
            type(box(in, 3), q("JL A"));
        }
        type(ntpp(), ntppText);
        date()->setDate(QDate(2009, 3, 5));
        QTest::keyClick(date(), Qt::Key_Return);
        // Typed last, which computes the tax: 1,000,000 gives 3,000. The commodity stays the one
        // handed over, as Combo1 is not touched.
        type(box(in, 4), gross);
    }
    // The buyer PT TEST, the NTPP and the date: the focus then in Combo1.
    void head(const QString& ntppText = kNtpp) {
        // Unlike fill, this stops before the gross, for tests that go on with the commodity or
        // type several amounts.
        type(payeeNpwp(), kBuyer);
        type(ntpp(), ntppText);
        date()->setDate(QDate(2009, 3, 5));
        QTest::keyClick(date(), Qt::Key_Return);
    }
    void save(Answer a) {
        // The answer has to be ready before the click, because the question comes up while the
        // click is being handled.
        messages->answer(a);
        child(in, q("cmdSimpan"))->click();
    }
    // The final and the non-final form keep separate provisional rows, so the form has to be
    // named.
    int provisionalRows(const char* form) {
        return cn
            .scalar(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI = '-'"),
                    {QString::fromLatin1(form)})
            .toInt();
    }
    int partners() { return cn.scalar(q("SELECT COUNT(*) FROM PARTNER_INFO")).toInt(); }
};

TEST_F(OilGasInputTest, TheNtppBox) {
    // One NTPP is stored on each side, so the cases can show that the final window looks for
    // duplicates among final SSPs only.
    addSsp<CInputMigasFinal>(q("SOLAR"), q("5555555555555555"), 100000, 300);
    addSsp<CInputMigasTdkFinal>(q("SOLAR"), q("6666666666666666"), 100000, 300);
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    // The other text boxes take capitals, without the refused characters.
    type(payeeNpwp(), kNil);
    type(box(in, 2), q("a;b'c*d+e"));
    EXPECT_EQ(box(in, 2)->text(), q("ABCDE"));
    type(box(in, 3), q("JL A"));
    EXPECT_EQ(in->windowTitle(), q("Input SSP PPh Pasal 22 Atas Penjualan Migas (Final)"));
    struct Case {
        const char* typed;
        const char* message;
        // What is left in the box differs: a number that is too short stays for correction, one
        // already taken is cleared, and spaces around a valid one are removed.
        const char* shown;
        const char* focus;
    } cases[] = {
        {"", "NTPP Harus Diisi", "", "txtfld_0"},
        {"123456789012345", "Data NTPP Harus 16 Digit", "123456789012345", "txtfld_0"},
        {" 1234567890123456 ", "", "1234567890123456", "DTPicker3"},
        {"0000000000000000", "", "0000000000000000", "DTPicker3"},
        {"5555555555555555", "NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP", "", "txtfld_0"},
        // A non-final SSP's NTPP is not the final window's concern.
        {"6666666666666666", "", "6666666666666666", "DTPicker3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(ntpp(), q(c.typed));
        EXPECT_EQ(texts().join(u'|'), q(c.message));
        EXPECT_EQ(ntpp()->text(), q(c.shown));
        EXPECT_EQ(mv::test::focusName(), q(c.focus));
    }
    // Digits only, typed or pasted; a paste that does not fit is refused whole.
    type(ntpp(), q("1234,5678"), Qt::Key_unknown);
    EXPECT_EQ(ntpp()->text(), q("12345678"));
    messages->clear();
    QApplication::clipboard()->setText(q("1234,567890123456"));
    // The cursor stands after the eight digits. The clipboard holds sixteen more, which would make
    // 24 in a box for 16, so the text stays as it was and one message appears.
    ntpp()->setCursorPosition(8);
    QTest::keyClick(ntpp(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ntpp()->text(), q("12345678"));
    EXPECT_EQ(texts().size(), 1);
}

// A new SSP's payment date starts on a date of the return's month.
TEST_F(OilGasInputTest, ANewSspStartsOnADateOfItsPeriod) {
    for (const mv::test::StartDate& c : mv::test::startDates(3, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The day must be set before the window opens, because the starting date is chosen then.
        mv::test::setToday(c.today);
        ASSERT_TRUE(openInput(true, q("PREMIUM"), kPremium));
        EXPECT_EQ(date()->date(), c.shown);
    }
}

TEST_F(OilGasInputTest, AStoredSspKeepsItsOwnNtpp) {
    addSsp<CInputMigasFinal>(q("SOLAR"), kNtpp, 1000000, 3000);
    addSsp<CInputMigasFinal>(q("SOLAR"), q("5555555555555555"), 100000, 300);
    // The first SSP added has sequence 1, so 1 together with kNtpp opens it.
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar, 1, kNtpp));
    type(payeeNpwp(), kBuyer);
    EXPECT_EQ(ntpp()->text(), kNtpp);
    messages->clear();
    type(ntpp(), kNtpp);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    type(ntpp(), q("5555555555555555"));
    EXPECT_EQ(texts(), QStringList{kTaken});
    // A new SSP has its box cleared when the NTPP is taken; a stored one goes back to its own
    // number.
    EXPECT_EQ(ntpp()->text(), kNtpp);
}

TEST_F(OilGasInputTest, GrossTaxAndCommodity) {
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    // The focus is then in Combo1, where the commodity handed over must already be chosen.
    head();
    EXPECT_EQ(combo()->currentText(), q("SOLAR"));
    struct Case {
        const char* gross;
        // 0.3 % of the gross, floored: 999 gives 2.997 and so 2, and 333 gives 0.999 and so 0.
        const char* tax;
    } cases[] = {{"1000000", "3000"}, {"999", "2"}, {"333", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gross);
        type(box(in, 4), q(c.gross));
        EXPECT_EQ(cell("PPH"), q(c.tax));
        EXPECT_EQ(mv::test::focusName(), q("txtfld_6"));
    }
    // The tax floored to 0 must be typed again.
    messages->clear();
    type(box(in, 6), q("0"));
    EXPECT_EQ(texts(), QStringList{kLow});
    messages->clear();
    // The gross is still 333 from the last case, so 1 is within both bounds.
    type(box(in, 6), q("1"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(mv::test::focusName(), q("txtfld_13"));

    struct Tax {
        const char* gross;
        const char* tax;
        const QString& message;
    } taxes[] = {{"1000000", "1000000", kHigh}, {"0", "5", kHigh}, {"0", "0", QString()}};
    for (const Tax& t : taxes) {
        SCOPED_TRACE(std::string(t.gross) + " " + t.tax);
        type(box(in, 4), q(t.gross));
        messages->clear();
        type(box(in, 6), q(t.tax));
        EXPECT_EQ(texts().join(u'|'), t.message);
    }

    // The taxes above were typed, so the gross is entered again to get the computed 3,000 back
    // before the words are read.
    type(box(in, 4), q("1000000"));
    EXPECT_EQ(box(in, 9)->text(), q("Tiga Ribu Rupiah"));
    // A commodity chosen after the gross leaves the tax until the gross is checked again.
    choose(combo(), q("PREMIUM"));
    EXPECT_EQ(cell("PENJUALAN"), q("PREMIUM"));
    EXPECT_EQ(cell("PPH"), q("3000"));
    messages->clear();
    type(box(in, 4), QString());
    EXPECT_EQ(texts(), QStringList{q("Invalid Number Format")});
    EXPECT_EQ(messages->shown().last().title, q("WARNING"));
}

TEST_F(OilGasInputTest, TheCollectorTypesTheBuyer) {
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    // A collector is named by the return itself: its own NPWP and name are filled in, and the
    // focus starts at the buyer.
    EXPECT_EQ(box(in, 33)->text(), q("01.234.567.4-123.000"));
    EXPECT_EQ(box(in, 32)->text(), kName);
    EXPECT_EQ(mv::test::focusName(), q("mskNPWPLT"));
    // Twelve digits are refused with a message, and the same box then takes the full number.
    type(payeeNpwp(), q("000000000123"));
    EXPECT_EQ(texts(), QStringList{q("Data NPWP Harus 15 Karakter")});
    type(payeeNpwp(), kNil);
    EXPECT_FALSE(mv::isEntryLocked(box(in, 2)));
    EXPECT_EQ(mv::test::focusName(), q("txtfld_2"));
}

class OilGasInputNotCollectorTest : public OilGasInputTest {
  protected:
    // Replaces the base SetUp instead of adding to it; calling both would set the period up twice.
    void SetUp() override { setUpPeriod(kNotCollector); }
    void pick(const QString& npwp, const QString& name, const QString& address) {
        // The caller has to be named before the partner is delivered, since that decides which
        // window receives it. This helper therefore serves the final window only.
        shell().gKdFormPemanggil = q("frmPPh22MigasFinal");
        ASSERT_TRUE(PartnerReceiver::deliver({npwp, name, address}, PartnerReceiver::Source::Picker));
    }
};

TEST_F(OilGasInputNotCollectorTest, TheTaxpayerNamesItsCollector) {
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    // With a taxpayer who is not the collector the roles change: it is itself the one collected
    // from, so its boxes are filled and locked and the focus goes to the button for the collector.
    EXPECT_EQ(child<mv::NpwpBox>(in, q("mskNPWPLT"))->digits(), kNpwp);
    EXPECT_FALSE(payeeNpwp()->isEnabled());
    EXPECT_TRUE(mv::isEntryLocked(box(in, 2)));
    EXPECT_TRUE(mv::isEntryLocked(box(in, 3)));
    EXPECT_EQ(box(in, 2)->text(), kName);
    EXPECT_EQ(mv::test::focusName(), q("cmdNext"));
    pick(kMigas, q("PT MIGAS"), q("JL MINYAK"));
    EXPECT_EQ(box(in, 33)->text(), q("02.345.678.3-123.000"));
    EXPECT_EQ(box(in, 32)->text(), q("PT MIGAS"));
    EXPECT_EQ(box(in, 35)->text(), q("JL MINYAK"));

    // Saved: the collector named, the taxpayer collected from, no partner row.
    const int before = partners();
    type(ntpp(), kNtpp);
    date()->setDate(QDate(2009, 3, 5));
    type(box(in, 4), q("1000000"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    const QStringList stored = rows("PPh22MigasFinal");
    // The saved SSP and the fresh provisional one. Asserted because stored[0] is read next.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(
        stored[0].startsWith(kNtpp + q("|") + kMigas + q(";PT MIGAS;JL MINYAK;3;2009;0;SOLAR;05/03/2009;")))
        << stored[0].toStdString();
    // The 1 is the sequence given by the save; after it comes the taxpayer as the one collected
    // from, with gross and tax.
    EXPECT_TRUE(stored[0].contains(q(";1;") + kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;1000000;3000;")));
    EXPECT_EQ(partners(), before);
}

TEST_F(OilGasInputNotCollectorTest, ANilCollectorIsRefusedFirst) {
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    pick(q("000000000123000"), q("X"), q("Y"));
    // A second mistake on purpose: the date is outside the period too, so a single message about
    // the collector shows which check comes first.
    date()->setDate(QDate(2009, 2, 28));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), QStringList{q("Data NPWP Pemungut Tidak Boleh Nihil")});
    EXPECT_EQ(mv::test::focusName(), q("cmdNext"));
    // The refused SSP is still there as the provisional one.
    EXPECT_EQ(provisionalRows("PPh22MigasFinal"), 1);
}

TEST_F(OilGasInputTest, TheSaveRefusesInItsOrder) {
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    fill();
    struct Case {
        QDate date;
        const char* message;
    } dates[] = {{QDate(2009, 2, 28), "Tanggal Pembayaran SSP Tidak Valid"}};
    for (const Case& c : dates) {
        date()->setDate(c.date);
        messages->clear();
        // Cancel keeps the SSP on screen unsaved even where the question does come up, so one
        // entry serves the whole sequence of refusals.
        save(Answer::Cancel);
        EXPECT_EQ(texts(), QStringList{q(c.message)});
        EXPECT_EQ(mv::test::focusName(), q("DTPicker3"));
    }
    // Only the question appears, so both dates pass. 15 May shows that a payment may lie after the
    // month of the return, whereas 28 February, before it, is refused.
    for (const QDate d : {QDate(2009, 3, 1), QDate(2009, 5, 15)}) {
        date()->setDate(d);
        messages->clear();
        save(Answer::Cancel);
        EXPECT_EQ(texts(), QStringList{kAsk});
    }
    // An NTPP taken meanwhile.
    addSsp<CInputMigasFinal>(q("PREMIUM"), kNtpp, 1000, 3);
    messages->clear();
    save(Answer::Cancel);
    EXPECT_EQ(texts(), QStringList{kTaken});
    EXPECT_EQ(ntpp()->text(), QString());
    messages->clear();
    save(Answer::Cancel);
    EXPECT_EQ(texts(), QStringList{q("NTPP Harus Diisi")});
    // Complete: NTPP, the buyer and a tax.
    type(ntpp(), q("7777777777777777"));
    // Gross and tax of 0 pass the boxes together, so the completeness check of the save is what
    // refuses them.
    type(box(in, 4), q("0"));
    type(box(in, 6), q("0"));
    messages->clear();
    save(Answer::Cancel);
    EXPECT_EQ(texts(),
              QStringList{q("*  NTPP dan/atau Identitas Wajib Pajak Dipungut Harus Diisi Dengan Lengkap\r\n"
                            "** Jumlah PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")});
}

TEST_F(OilGasInputTest, YesStoresTheSspWithItsListAndReturn) {
    // C2 is compared as an increase of one for the new SSP; saving the same SSP again must leave
    // it there.
    const double c2 = returnCell("C2");
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    fill();
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // Two rows are expected: the saved SSP with sequence 1, and the next provisional one under "-"
    // with sequence 0 and the buyer still missing.
    EXPECT_EQ(
        rows("PPh22MigasFinal"),
        QStringList{kNtpp + q("|") + kNpwp +
                    q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;SOLAR;05/03/2009;1234567890123456;1;"
                      "987654324012000;PT TEST;JL TEST;1000000;3000;")} +
            QStringList{q("-|") + kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;SOLAR;10/04/2009;-;0;")});
    EXPECT_EQ(lines(0),
              QStringList{q("1|") + kNtpp +
                          q("|3;2009;SOLAR;1;987654324012000;PT TEST;05/03/2009;1000000;3000;") + kNtpp});
    // The last four fields are gross and tax of the final SSPs, then of the non-final ones; the
    // non-final window fills the second pair.
    EXPECT_EQ(tail(header(q("SOLAR")), 4), q("1000000;3000;0;0"));
    EXPECT_EQ(returnCell("B6a3"), 1000000);
    EXPECT_EQ(returnCell("B6a5"), 3000);
    EXPECT_EQ(returnCell("C2"), c2 + 1);
    // A fresh SSP is on screen.
    EXPECT_EQ(provisionalRows("PPh22MigasFinal"), 1);
    EXPECT_EQ(ntpp()->text(), QString());

    // Saved again from the list with a lower tax: the next sequence.
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar, 1, kNtpp));
    EXPECT_EQ(box(in, 6)->text(), q("3.000"));
    // Buyer, NTPP and date are confirmed again unchanged, which shows that a stored SSP accepts
    // its own data.
    head();
    QTest::keyClick(combo(), Qt::Key_Return);
    type(box(in, 4), q("1000000"));
    // Has to follow the gross, because confirming the gross computes 3,000 again and would
    // overwrite the typed tax.
    type(box(in, 6), q("2400"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    ASSERT_EQ(lines(0).size(), 1);
    // Saving a stored SSP gives it a new sequence, 2 in place of 1, and still leaves a single
    // line. Reopening it therefore needs the new number.
    EXPECT_TRUE(lines(0)[0].startsWith(q("2|")));
    EXPECT_EQ(tail(header(q("SOLAR")), 4), q("1000000;2400;0;0"));
    // The old tax is taken out before the new one counts: 2,400, not 5,400.
    EXPECT_EQ(returnCell("B6a5"), 2400);
    EXPECT_EQ(returnCell("C2"), c2 + 1);
    // The list is shown again.
    EXPECT_FALSE(window("frmPPh22MigasFinal"));
    EXPECT_TRUE(window("frmD113202"));

    // Moved to PREMIUM: the amounts go with it, line 6a stays.
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar, 2, kNtpp));
    choose(combo(), q("PREMIUM"));
    QTest::keyClick(combo(), Qt::Key_Return);
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // Both totals must change: if SOLAR kept its amounts, the SSP would count twice once PREMIUM
    // has them.
    EXPECT_EQ(tail(header(q("SOLAR")), 4), q("0;0;0;0"));
    EXPECT_EQ(tail(header(q("PREMIUM")), 4), q("1000000;2400;0;0"));
    EXPECT_EQ(returnCell("B6a3"), 1000000);
    EXPECT_EQ(returnCell("B6a5"), 2400);
}

TEST_F(OilGasInputTest, TheNonFinalWindowUsesCollectionOneAndLine6b) {
    const double c2 = returnCell("C2");
    ASSERT_TRUE(openInput(false, q("SOLAR"), kSolar));
    EXPECT_EQ(in->windowTitle(), q("Input SSP PPh Pasal 22 Atas Penjualan Migas (Tidak Final)"));
    fill();
    save(Answer::Yes);
    EXPECT_TRUE(texts().contains(kSaved));
    // Collection 1 holds the non-final lines and 0 the final ones, so the line must be in the
    // first and absent from the second.
    EXPECT_EQ(lines(1).size(), 1);
    EXPECT_TRUE(lines(0).isEmpty());
    EXPECT_EQ(tail(header(q("SOLAR")), 4), q("0;0;1000000;3000"));
    EXPECT_EQ(returnCell("B6b3"), 1000000);
    EXPECT_EQ(returnCell("B6b5"), 3000);
    EXPECT_EQ(returnCell("C2"), c2 + 1);
}

TEST_F(OilGasInputTest, TheSequenceRunsOverEveryCommodity) {
    // Four PREMIUM SSPs take the sequences 1 to 4, so the first SOLAR one gets 5 and not 1.
    for (int i = 1; i <= 4; ++i)
        addSsp<CInputMigasFinal>(q("PREMIUM"), q("100000000000000%1").arg(i), 1000, 3);
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    fill();
    save(Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved));
    EXPECT_TRUE(lines(0).last().startsWith(q("5|") + kNtpp));
}

TEST_F(OilGasInputTest, TheAllZeroNtppMayRepeat) {
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    for (int i = 0; i < 2; ++i) {
        // The second round types the same NTPP into the fresh SSP that the first save left on
        // screen.
        fill(q("0000000000000000"));
        messages->clear();
        save(Answer::Yes);
        EXPECT_EQ(texts(), (QStringList{kAsk, kSaved})) << i;
    }
    // Two stored SSPs and the provisional one.
    EXPECT_EQ(rows("PPh22MigasFinal").size(), 3);
}

TEST_F(OilGasInputTest, NoAndClose) {
    addSsp<CInputMigasFinal>(q("SOLAR"), kNtpp, 1000000, 3000);
    // No on a new SSP: a fresh one.
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    // kNtpp belongs to the stored SSP, so another number is needed to get past the box.
    fill(q("7777777777777777"));
    save(Answer::No);
    EXPECT_EQ(provisionalRows("PPh22MigasFinal"), 1);
    EXPECT_EQ(ntpp()->text(), QString());
    // The stored SSP and the fresh provisional one; the discarded entry left no row.
    EXPECT_EQ(rows("PPh22MigasFinal").size(), 2);
    // Closing a new SSP leaves no provisional row and shows the list.
    child(in, q("cmdTutup"))->click();
    EXPECT_EQ(provisionalRows("PPh22MigasFinal"), 0);
    EXPECT_TRUE(window("frmD113202"));

    // No on a stored SSP: back to the list, unchanged.
    const QStringList before = state();
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar, 1, kNtpp));
    type(box(in, 6), q("2000"));
    save(Answer::No);
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(window("frmPPh22MigasFinal"));
    EXPECT_TRUE(window("frmD113202"));
}

TEST_F(OilGasInputTest, ALeftoverProvisionalSspOfAnotherCommodityIsCleared) {
    CInputMigasFinal leftover;
    // Creates the provisional SSP directly, as the window would for PELUMAS, and then gives it a
    // name, so there is something to recognise if it is taken over.
    ASSERT_TRUE(leftover.pCreateHdr(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress,
                                    QDate(2009, 4, 1), q("PELUMAS"), kCollector));
    ASSERT_TRUE(leftover.pGet(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, QDate(2009, 4, 1),
                              0, q("PELUMAS")));
    leftover.aNMWPLT(q("SISA"));
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    // One row, not two: the leftover is replaced although its commodity differs from the one being
    // opened, and its name is gone.
    EXPECT_EQ(provisionalRows("PPh22MigasFinal"), 1);
    EXPECT_EQ(box(in, 2)->text(), QString());
    EXPECT_EQ(cell("PENJUALAN"), q("SOLAR"));
    fill();
    save(Answer::Yes);
    EXPECT_TRUE(texts().contains(kSaved));
}

TEST_F(OilGasInputTest, ABuyerWithoutNpwpBecomesOnePartner) {
    const int before = partners();
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    fill(kNtpp, q("1000000"), kNil);
    save(Answer::Yes);
    // Another NTPP, but the same name and address as before, so the partner from the first save is
    // reused.
    fill(q("7777777777777777"), q("1000000"), kNil);
    save(Answer::Yes);
    // The messages are not cleared between the saves, so both confirmations are counted together.
    EXPECT_EQ(texts().count(kSaved), 2);
    EXPECT_EQ(partners(), before + 1);
}

// A failure at any statement of the save keeps every table as it was, with
// one message, and the SSP on screen.
TEST_F(OilGasInputTest, AFailedSaveStoresNothing) {
    // The first sweep saves a stored SSP again, where the old amounts have to be replaced; the
    // second saves a new one.
    addSsp<CInputMigasFinal>(q("SOLAR"), q("5555555555555555"), 100000, 300);
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar, 1, q("5555555555555555")));
    type(box(in, 6), q("200"));
    // The sweep repeats the lambda with a failing statement until it reports a landed save,
    // comparing state() in between. The required count of more than 5 keeps it from passing when
    // hardly any statement was reached.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return state(); },
                  [this] {
                      // Nothing is typed again between the attempts, so each one relies on the
                      // failed save before it having left the SSP on screen.
                      save(Answer::Yes);
                      const bool landed = texts().contains(kSaved);
                      if (!landed) {
                          EXPECT_EQ(ntpp()->text(), q("5555555555555555"));
                      }
                      return landed;
                  },
                  true),
              5);

    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    // kNil adds the partner row to what a failed save must undo.
    fill(kNtpp, q("1000000"), kNil);
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return state(); },
                  [this] {
                      save(Answer::Yes);
                      const bool landed = texts().contains(kSaved);
                      if (!landed) {
                          EXPECT_EQ(ntpp()->text(), kNtpp);
                      }
                      return landed;
                  },
                  true),
              5);
    // One line for each SSP: the failed attempts left nothing behind, and each save landed once.
    EXPECT_EQ(lines(0).size(), 2);
}

TEST_F(OilGasInputTest, AFailedDiscardKeepsTheProvisionalSsp) {
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    fill();
    const QStringList before = state();
    int failures = 0;
    // Each round lets the next statement of the discard fail. The limit of 40 only stops the loop
    // if the discard does not succeed.
    for (int n = 1; n < 40; ++n) {
        messages->clear();
        mv::FaultInjection::failStatement(n);
        save(Answer::No);
        // Cleared before the checks, or a fault not yet used up could hit the count query instead
        // of the discard.
        mv::FaultInjection::clear();
        // The old NTPP still on screen means that the discard failed. One that succeeds leaves an
        // empty NTPP box, which ends the loop.
        if (provisionalRows("PPh22MigasFinal") == 1 && ntpp()->text() == kNtpp) {
            EXPECT_EQ(state(), before) << n;
            ++failures;
            continue;
        }
        break;
    }
    // Without this the test would pass if the very first discard went through and no failure had
    // been seen.
    EXPECT_GT(failures, 0);
}

TEST_F(OilGasInputTest, ViewOnlyStartsAndRemovesAnSspWithoutSaving) {
    // Set before the window opens, since the save button is checked right after it.
    shell().period(CodeSets::Article::PPh22).active = false;
    ASSERT_TRUE(openInput(true, q("SOLAR"), kSolar));
    EXPECT_FALSE(child(in, q("cmdSimpan"))->isEnabled());
    EXPECT_EQ(provisionalRows("PPh22MigasFinal"), 1);
    child(in, q("cmdTutup"))->click();
    EXPECT_EQ(provisionalRows("PPh22MigasFinal"), 0);
}

// ---- The hand-over from the list ----------------------------------------------------

class OilGasHandOverTest : public OilGasInputTest {
  protected:
    // Not owned, and stale once the list closes; openListOn sets it again.
    QWidget* list = nullptr;
    QComboBox* listCombo() { return child<QComboBox>(list, q("Combo1")); }
    void openListOn(const QString& commodity) {
        list = openList();
        ASSERT_TRUE(list);
        choose(listCombo(), commodity);
        // Messages from opening the list and choosing the commodity are dropped, so the tests see
        // only what follows.
        messages->clear();
    }
};

TEST_F(OilGasHandOverTest, NewOnTheThirdCommodity) {
    openListOn(q("PELUMAS"));
    child(list, q("cmdBaruLvFinal"))->click();
    // The list gives way to the input window instead of staying open behind it, which the count of
    // one window confirms below.
    EXPECT_FALSE(window("frmD113202"));
    in = window("frmPPh22MigasFinal");
    ASSERT_TRUE(in);
    EXPECT_EQ(combo()->currentText(), q("PELUMAS"));
    // The commodity has to reach the record as well as the box, because the record is what gets
    // saved.
    EXPECT_EQ(cell("PENJUALAN"), q("PELUMAS"));
    EXPECT_EQ(openWindows(), 1);
    child(in, q("cmdTutup"))->click();
    EXPECT_TRUE(window("frmD113202"));
}

TEST_F(OilGasHandOverTest, EditOpensTheMarkedSsp) {
    addSsp<CInputMigasFinal>(q("SOLAR"), kNtpp, 1000000, 3000);
    addSsp<CInputMigasFinal>(q("SOLAR"), q("5555555555555555"), 100000, 300);
    // Although two final SSPs are there already, this one gets sequence 1: final and non-final
    // SSPs are numbered apart.
    addSsp<CInputMigasTdkFinal>(q("SOLAR"), q("6666666666666666"), 200000, 600);
    openListOn(q("SOLAR"));
    // After this click there is no single marked SSP, so the edit button asks for one. The second
    // click below undoes it before one row is marked.
    child<QCheckBox>(list, q("Check1"))->click();
    child(list, q("cmdUbahLvFinal"))->click();
    EXPECT_EQ(texts(), QStringList{q("Pilih Salah Satu Data Yang Akan Diubah")});

    // A marked SSP deleted meanwhile: nothing to open, the list afresh.
    messages->clear();
    child<QCheckBox>(list, q("Check1"))->click();
    // The signal is sent directly instead of clicking the row. Rows count from 0, so 1 is the SSP
    // with sequence 2, the one deleted next.
    emit child<mv::CheckListView>(list, q("lvFinal"))->rowClicked(1);
    CInputMigasFinal gone;
    // Deleted in the store behind the list's back, so the list still shows a row that is gone.
    ASSERT_TRUE(gone.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, q("5555555555555555"), q("112"), q("SOLAR"), 2));
    child(list, q("cmdUbahLvFinal"))->click();
    EXPECT_EQ(texts(), QStringList{q("Tidak Ada Data Yang Dapat Diubah")});
    EXPECT_EQ(listCombo()->currentText(), q("GAS LPG"));

    messages->clear();
    // The list has gone back to its first commodity, so SOLAR must be chosen again before its rows
    // can be marked.
    choose(listCombo(), q("SOLAR"));
    emit child<mv::CheckListView>(list, q("lvtdFinal"))->rowClicked(0);
    child(list, q("cmdUbahLvTdFinal"))->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    in = window("frmPPh22MigasTdkFinal");
    ASSERT_TRUE(in);
    EXPECT_EQ(ntpp()->text(), q("6666666666666666"));
    EXPECT_EQ(cell("SEQ"), q("1"));
    EXPECT_EQ(box(in, 4)->text(), q("200.000"));
    EXPECT_FALSE(window("frmD113202"));
}

// An entry on SOLAR saved, the input closed with the mouse: the list comes
// back afresh, on its first commodity as every opening of it, and SOLAR's
// row is there when SOLAR is chosen again by the keyboard.
TEST_F(OilGasHandOverTest, AfterAnEntryTheListOpensAfreshOnItsFirstCommodity) {
    openListOn(q("SOLAR"));
    QTest::mouseClick(child(list, q("cmdBaruLvFinal")), Qt::LeftButton);
    in = window("frmPPh22MigasFinal");
    ASSERT_TRUE(in);
    fill();
    // The save button is clicked with the mouse here and not through save(), so the answer has to
    // be given by hand.
    messages->answer(Answer::Yes);
    QTest::mouseClick(child(in, q("cmdSimpan")), Qt::LeftButton);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    QTest::mouseClick(child(in, q("cmdTutup")), Qt::LeftButton);
    list = window("frmD113202");
    ASSERT_TRUE(list);
    EXPECT_EQ(listCombo()->currentText(), q("GAS LPG"));
    // The only SSP belongs to SOLAR, so the first commodity shows no rows.
    EXPECT_EQ(child<mv::CheckListView>(list, q("lvFinal"))->rowTotal(), 0);
    listCombo()->setFocus();
    // Moves down until SOLAR is reached; the second condition ends the loop at the last entry if
    // it is not in the box.
    while (listCombo()->currentText() != q("SOLAR") && listCombo()->currentIndex() + 1 < listCombo()->count())
        QTest::keyClick(listCombo(), Qt::Key_Down);
    QTest::keyClick(listCombo(), Qt::Key_Return);
    ASSERT_EQ(child<mv::CheckListView>(list, q("lvFinal"))->rowTotal(), 1);
    EXPECT_EQ(child<mv::CheckListView>(list, q("lvFinal"))->item(0, 7)->text(), kNtpp);
}

class OilGasHandOverNotCollectorTest : public OilGasHandOverTest {
  protected:
    void SetUp() override { setUpPeriod(kNotCollector); }
};

// "&Baru" after "Tabel &WP" confirmed without a partner keeps the collector stored.
TEST_F(OilGasHandOverNotCollectorTest, AnEmptyPickKeepsTheStoredCollector) {
    openListOn(q("SOLAR"));
    type(child<QWidget>(list, q("mskNPWP")), kMigas);
    // Closing the list stores the typed collector in the header of the commodity, which is what
    // the rest of the test relies on.
    child(list, q("cmdTutup"))->click();
    const QString stored = header(q("SOLAR"));
    // Makes sure that there is a stored collector to lose; with an empty header the final
    // comparison would prove little.
    ASSERT_EQ(item(stored, 1), q("PT MIGAS"));
    openListOn(q("SOLAR"));
    shell().gKdFormPemanggil = q("D113202");
    // An empty partner stands for a pick confirmed without a choice. It must not blank the
    // collector when the button below opens the input window.
    PartnerReceiver::deliver({}, PartnerReceiver::Source::Picker);
    child(list, q("cmdBaruLvFinal"))->click();
    EXPECT_TRUE(window("frmPPh22MigasFinal"));
    EXPECT_EQ(header(q("SOLAR")), stored);
}

}  // namespace
