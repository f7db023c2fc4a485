// The oil and gas SSP list: the commodity and its header, the rate, the
// collector of a taxpayer who is none, the close's check and store, the two
// sections with their pages, marks and order, the delete as one action and
// the print.

#include <functional>

#include "SspWindowFixture22.h"
#include "forms/pph22/frmD113202.h"

namespace {

using namespace ssp22windows;
using mv::Answer;

// The list shows this on close when its header was changed while no complete collector is named.
// The tests compare whole message lists against it, so a second showing fails them as well.
const QString kIncompleteCollector = q("Informasi Pemungut Pajak Belum Lengkap");
const QString kDeleted = q("Data Berhasil Dihapus");

// Shared ground of the list tests. A test sets the period first, stores its SSPs, and only then
// opens the list through openList() or openOn(), which fills the list pointer that the accessors
// below search in. After close() the pointer has to be set again before any accessor is used.
class OilGasListTest : public SspWindowTest {
  protected:
    QWidget* list = nullptr;

    QComboBox* combo() { return child<QComboBox>(list, q("Combo1")); }
    // True picks the section that CInputMigasFinal SSPs appear in, false the one for
    // CInputMigasTdkFinal.
    mv::CheckListView* section(bool final) {
        return child<mv::CheckListView>(list, final ? q("lvFinal") : q("lvtdFinal"));
    }
    QWidget* npwp() { return child<QWidget>(list, q("mskNPWP")); }
    // Rows count from 0. The data begin at column 1, which holds the running number on the page.
    static QString cell(mv::CheckListView* l, int row, int column) {
        return mv::test::cellText(l, row, column);
    }
    static QStringList column(mv::CheckListView* l, int c) { return mv::test::columnTexts(l, c); }
    // A line of SOLAR's collection stored as another program would.
    void addLine(int coll, int seq, const QString& npwp, const QString& name, const QString& ntpp,
                 double gross = 1000, double tax = 3) {
        // COLLNO 0 puts the line in the final section and 1 in the other. DAT_FORM holds ten items
        // split by semicolons, so sequence 1 of the paging test becomes
        // "3;2009;SOLAR;1;987654324010001;PEMBELI 001;05/03/2009;1000;3;1000000000000001". The 'f'
        // format with no decimals matters: the default one would write 1000000 as 1e+06. The
        // header's totals are not touched by this insert.
        cn.execute(
            q("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
              "NOBUKTI, DAT_FORM) VALUES ('D113202', 3, 2009, 0, ?, ?, ?, ?)"),
            {coll, seq, ntpp,
             q("3;2009;SOLAR;%1;%2;%3;05/03/2009;%4;%5;%6")
                 .arg(seq)
                 .arg(npwp, name)
                 .arg(gross, 0, 'f', 0)
                 .arg(tax, 0, 'f', 0)
                 .arg(ntpp)});
    }
    // Leaves the list on the given commodity with an empty message record, so that texts()
    // afterwards holds just what the test itself provokes.
    void openOn(const QString& commodity) {
        list = openList();
        ASSERT_TRUE(list);
        choose(combo(), commodity);
        messages->clear();
    }
    void close() {
        // As a user's click: the focus moves to the button first.
        QTest::mouseClick(child(list, q("cmdTutup")), Qt::LeftButton);
        // Lets events posted by the close run before a test asks window() whether the list is
        // gone.
        QApplication::processEvents();
    }
};

TEST_F(OilGasListTest, TheCommodityShowsItsHeaderAndBothSections) {
    setUpPeriod(kCollector);
    // The two SSPs differ in gross and tax, so a total or a row shown in the wrong section cannot
    // pass unnoticed. Both work out at the rate expected below: 3,000 of 1,000,000 and 1,500 of
    // 500,000 are each 0.30 %.
    addSsp<CInputMigasFinal>(q("SOLAR"), kNtpp, 1000000, 3000);
    addSsp<CInputMigasTdkFinal>(q("SOLAR"), q("2222222222222222"), 500000, 1500, kMigas, q("PT MIGAS"));
    list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(),
              q("DAFTAR SURAT SETORAN PPH ATAS PENJUALAN MIGAS (OLEH PERTAMINA/BADAN USAHA "
                "SELAIN PERTAMINA)"));
    QStringList names;
    for (int i = 0; i < combo()->count(); ++i) names << combo()->itemText(i);
    EXPECT_EQ(names, (QStringList{q("GAS LPG"), q("MINYAK TANAH"), q("PELUMAS"), q("PREMIUM"),
                                  q("PREMIX/SUPER TT"), q("SOLAR")}));
    // The list opens on the first commodity of the box. Nothing is stored for it, so its section
    // is empty until SOLAR is chosen.
    EXPECT_EQ(combo()->currentText(), q("GAS LPG"));
    EXPECT_EQ(mv::test::focusName(), q("Combo1"));
    EXPECT_EQ(section(true)->rowTotal(), 0);

    choose(combo(), q("SOLAR"));
    EXPECT_EQ(box(list, 1)->text(), q("0,30"));
    EXPECT_EQ(box(list, 7)->text(), kName);
    EXPECT_EQ(box(list, 0)->text(), kAddress);
    EXPECT_EQ(child<mv::NpwpBox>(list, q("mskNPWP"))->digits(), kNpwp);
    // This taxpayer is the collector himself: the number comes from his profile, is locked, and
    // the button beside it is hidden. The taxpayer who is no collector gets the reverse.
    EXPECT_FALSE(npwp()->isEnabled());
    EXPECT_FALSE(child(list, q("cmdWP"))->isVisible());
    EXPECT_TRUE(child(list, q("cmdCetak"))->isVisible());
    EXPECT_EQ(box(list, 2)->text(), q("1.000.000"));
    EXPECT_EQ(box(list, 3)->text(), q("3.000"));
    EXPECT_EQ(box(list, 4)->text(), q("500.000"));
    EXPECT_EQ(box(list, 5)->text(), q("1.500"));
    ASSERT_EQ(section(true)->rowTotal(), 1);
    QStringList a;
    // Column 0 is left out because the data start at 1. Column 1 is the running number and column
    // 8 the sequence; both are 1 here since it is the only final SSP.
    for (int c = 1; c <= 8; ++c) a << cell(section(true), 0, c);
    EXPECT_EQ(a, (QStringList{q("1"), q("98.765.432.4-012.000"), q("PT TEST"), q("05/03/2009"),
                              q("1.000.000"), q("3.000"), kNtpp, q("1")}));
    ASSERT_EQ(section(false)->rowTotal(), 1);
    EXPECT_EQ(cell(section(false), 0, 3), q("PT MIGAS"));
    EXPECT_EQ(cell(section(false), 0, 6), q("1.500"));
    for (const char* name : {"txtCariLvFinal", "txtCariLvTdFinal"})
        EXPECT_EQ(child<QLineEdit>(list, q(name))->text(), QString());
    EXPECT_EQ(child<QLineEdit>(list, q("txtPageFinal"))->text(), q("Halaman 1 Dari 1 Halaman"));
}

// Both bounds are exclusive, so 0 and 100 are themselves refused, and an empty box has a message
// of its own. After each refusal the focus is still in the rate box although Tab was pressed.
TEST_F(OilGasListTest, TheRateBox) {
    setUpPeriod(kCollector);
    openOn(q("SOLAR"));
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {
        {"100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
        {"0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"},
        {"", "Invalid Number Format"},
    };
    QLineEdit* rate = box(list, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(rate, q(c.typed), Qt::Key_Tab);
        // Comparing the whole list, not searching it, also proves that one refusal gives one
        // message.
        EXPECT_EQ(texts(), QStringList{q(c.message)});
        EXPECT_EQ(mv::test::focusName(), q("txtfld_1"));
    }
    // Letters and the point are dropped while the digits stay, so "1a.5" reads 15 and not 1.5. The
    // decimal sign of this box is the comma.
    type(rate, q("1a.5"), Qt::Key_unknown);
    EXPECT_EQ(rate->text(), q("15"));
    // A rate typed and then another commodity chosen is dropped.
    type(rate, q("0,45"), Qt::Key_unknown);
    // Going to another commodity and back loads SOLAR's header again, which brings back 0,30 in
    // place of the 0,45 typed.
    choose(combo(), q("PREMIUM"));
    choose(combo(), q("SOLAR"));
    EXPECT_EQ(rate->text(), q("0,30"));
}

TEST_F(OilGasListTest, ATaxpayerWhoIsNoCollectorNamesTheCollector) {
    setUpPeriod(kNotCollector);
    list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(mv::test::focusName(), q("mskNPWP"));
    EXPECT_TRUE(npwp()->isEnabled());
    // Digits typed at once fill the mask from its start.
    QTest::keyClicks(QApplication::focusWidget(), kMigas);
    EXPECT_EQ(child<mv::NpwpBox>(list, q("mskNPWP"))->digits(), kMigas);
    EXPECT_EQ(box(list, 7)->text(), QString());
    // With a foreign collector the button beside the number appears, while the print button and
    // the print choices are hidden.
    EXPECT_TRUE(child(list, q("cmdWP"))->isVisible());
    EXPECT_FALSE(child(list, q("cmdCetak"))->isVisible());
    EXPECT_FALSE(child<QWidget>(list, q("Frame7"))->isVisible());
    EXPECT_FALSE(child<QWidget>(list, q("optPrintLvFinal"))->isVisible());
    // An empty message means that the number is accepted and the focus moves on. "000000000123456"
    // is refused as nil although its last six digits are not all zero, so nine leading zeros are
    // enough. "02345678412300" has 14 digits and fails on its length.
    struct Case {
        const char* typed;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "Data NPWP Pemungut Harus Diisi", "mskNPWP"},
        {"000000000123456", "Data NPWP Pemungut Tidak Boleh Nihil", "mskNPWP"},
        {"000000000000000", "Data NPWP Pemungut Tidak Boleh Nihil", "mskNPWP"},
        {"02345678412300", "Data NPWP Pemungut Harus 15 Karakter", "mskNPWP"},
        {"023456783123000", "", "Combo1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(npwp(), q(c.typed));
        // Joining turns no message into an empty string, which is what the accepted case expects,
        // while two messages would show a bar between them.
        EXPECT_EQ(texts().join(u'|'), q(c.message));
        EXPECT_EQ(mv::test::focusName(), q(c.focus));
    }
    // The last case of the table was the accepted number, and it is that one which filled in the
    // name and address.
    EXPECT_EQ(box(list, 7)->text(), q("PT MIGAS"));
    EXPECT_EQ(box(list, 0)->text(), q("JL MINYAK"));
}

TEST_F(OilGasListTest, TheCloseChecksTheCollectorAndStoresIt) {
    setUpPeriod(kNotCollector);
    // PREMIUM's header is kept to prove that a close writes the header of the chosen commodity and
    // leaves another one alone.
    const QString before = header(q("PREMIUM"));
    const QString solarBefore = header(q("SOLAR"));
    // Nothing named yet, nothing changed: the list just closes.
    openOn(q("SOLAR"));
    close();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_FALSE(window("frmD113202"));
    EXPECT_EQ(header(q("SOLAR")), solarBefore);

    openOn(q("SOLAR"));
    // Only the number is typed. The name and address checked in the stored header below are filled
    // in by the list.
    type(npwp(), kMigas);
    close();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_FALSE(window("frmD113202"));
    const QString solar = header(q("SOLAR"));
    EXPECT_EQ(solar.split(u';').mid(0, 3), (QStringList{kMigas, q("PT MIGAS"), q("JL MINYAK")}));
    // Items count from 0. The rate is stored with a point and without a closing zero, though the
    // box shows it as 0,30.
    EXPECT_EQ(item(solar, 7), q("0.3"));
    EXPECT_EQ(header(q("PREMIUM")), before);

    // Opening the list once more proves that the stored collector is read back as well as written.
    openOn(q("SOLAR"));
    EXPECT_EQ(child<mv::NpwpBox>(list, q("mskNPWP"))->digits(), kMigas);
    EXPECT_EQ(box(list, 7)->text(), q("PT MIGAS"));
}

// A header changed but not complete never keeps the list open, however it is
// closed: the check's message once, the header left as stored.
TEST_F(OilGasListTest, AnIncompleteCollectorNeverHoldsTheClose) {
    setUpPeriod(kNotCollector);
    const QString before = header(q("SOLAR"));
    // Each way of closing has to come to the same result, so the loop runs the same steps and
    // checks on all three.
    const struct {
        const char* how;
        std::function<void()> close;
    } ways[] = {
        {"&Tutup", [this] { close(); }},
        {"close box",
         [this] {
             // The list sits inside a parent widget, and closing that parent stands for the
             // window's own close box.
             list->parentWidget()->close();
             QApplication::processEvents();
         }},
        {"main window", [this] { EXPECT_TRUE(menu->close()); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Closing the main window hides it, so a round that follows such a close needs it shown
        // and active before a list can open in it.
        if (!menu->isVisible()) {
            ASSERT_TRUE(mv::test::showActive(*menu));
        }
        openOn(q("SOLAR"));
        // The changed rate is what makes the close run its check: with nothing changed the list
        // closes without a message. The collector's number stays empty, so the check fails and the
        // 0,5 is not stored.
        type(box(list, 1), q("0,5"), Qt::Key_Tab);
        messages->clear();
        way.close();
        EXPECT_EQ(texts(), QStringList{kIncompleteCollector});
        EXPECT_FALSE(window("frmD113202"));
        EXPECT_EQ(header(q("SOLAR")), before);
    }
}

// The main window's close is not kept from ending the program: one message,
// nothing stored.
TEST_F(OilGasListTest, TheMainWindowClosesOverAnIncompleteCollector) {
    setUpPeriod(kNotCollector);
    const QString before = header(q("SOLAR"));
    openOn(q("SOLAR"));
    type(box(list, 1), q("0,5"), Qt::Key_Tab);
    messages->clear();
    // QWidget::close() returns true only if the window did close, so this fails if the list inside
    // refuses.
    EXPECT_TRUE(menu->close());
    EXPECT_EQ(texts(), QStringList{kIncompleteCollector});
    EXPECT_EQ(header(q("SOLAR")), before);
}

TEST_F(OilGasListTest, ACollectorsHeaderWithoutNameTakesTheProfile) {
    setUpPeriod(kCollector);
    const QString solar = header(q("SOLAR"));
    QStringList items = solar.split(u';');
    items[1] = QString();
    // The full old text of the header serves as the key of the row to change. Just item 1, the
    // name, is emptied.
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET DAT_FORM = ? WHERE DAT_FORM = ?"), {items.join(u';'), solar});
    openOn(q("SOLAR"));
    EXPECT_EQ(box(list, 7)->text(), kName);
    close();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The name was never typed: closing the list wrote the profile's name, shown on opening, into
    // the header.
    EXPECT_EQ(item(header(q("SOLAR")), 1), kName);
}

TEST_F(OilGasListTest, PagesMarksAndOrder) {
    setUpPeriod(kCollector);
    // The padding with zeros makes the order of the names as text the same as their order by
    // number, which the sorting checks below count on: "PEMBELI 002" comes before "PEMBELI 010".
    for (int i = 1; i <= 250; ++i)
        addLine(0, i, q("98765432401%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                q("PEMBELI %1").arg(i, 3, 10, QLatin1Char('0')), q("1%1").arg(i, 15, 10, QLatin1Char('0')));
    for (int i = 1; i <= 3; ++i)
        addLine(1, i, kMigas, q("PT MIGAS"), q("2%1").arg(i, 15, 10, QLatin1Char('0')));
    openOn(q("SOLAR"));
    mv::CheckListView* a = section(true);
    mv::CheckListView* b = section(false);
    // 250 lines at 100 to a page make three pages, the last with 50 lines.
    EXPECT_EQ(child<QLineEdit>(list, q("txtPageFinal"))->text(), q("Halaman 1 Dari 3 Halaman"));
    EXPECT_EQ(a->rowTotal(), 100);
    child(list, q("cmdFirstLastPgFinal_1"))->click();
    EXPECT_EQ(child<QLineEdit>(list, q("txtPageFinal"))->text(), q("Halaman 3 Dari 3 Halaman"));
    ASSERT_EQ(a->rowTotal(), 50);
    // The running number starts again at 1 on each page, while the buyer in that first row is the
    // 201st.
    EXPECT_EQ(cell(a, 0, 1), q("1"));
    EXPECT_EQ(cell(a, 49, 1), q("50"));
    EXPECT_EQ(cell(a, 0, 3), q("PEMBELI 201"));

    // One click leaves at most one section marked.
    emit b->rowClicked(1);
    EXPECT_EQ(mv::test::tickedRows(b), QList<int>{1});
    // Check1 ticks the 50 rows of the page shown, not all 250 lines, and takes the tick off the
    // other section.
    child<QCheckBox>(list, q("Check1"))->click();
    EXPECT_EQ(mv::test::tickedRows(a).size(), 50);
    EXPECT_TRUE(mv::test::tickedRows(b).isEmpty());
    child<QCheckBox>(list, q("Check2"))->click();
    EXPECT_FALSE(child<QCheckBox>(list, q("Check1"))->isChecked());
    EXPECT_TRUE(mv::test::tickedRows(a).isEmpty());
    EXPECT_EQ(mv::test::tickedRows(b), (QList<int>{0, 1, 2}));

    // "Baris :" from 7 to 3; a bound past the page is its last row.
    child<QCheckBox>(list, q("Check3"))->click();
    EXPECT_TRUE(mv::test::tickedRows(b).isEmpty());
    type(child<QLineEdit>(list, q("Text6")), q("7"));
    type(child<QLineEdit>(list, q("Text7")), q("3"));
    // The bounds count from 1 and may come in either order: 7 to 3 ticks the page's rows 3 to 7,
    // which are indexes 2 to 6.
    EXPECT_EQ(mv::test::tickedRows(a), (QList<int>{2, 3, 4, 5, 6}));
    type(child<QLineEdit>(list, q("txtDataFinal")), q("40"));
    EXPECT_EQ(a->rowTotal(), 40);
    child<QCheckBox>(list, q("Check3"))->click();
    type(child<QLineEdit>(list, q("Text6")), q("1"));
    type(child<QLineEdit>(list, q("Text7")), q("999"));
    // The page now holds 40 rows, so 999 is pulled back to 40 in the box itself and the range
    // covers the whole page.
    EXPECT_EQ(child<QLineEdit>(list, q("Text7"))->text(), q("40"));
    EXPECT_EQ(mv::test::tickedRows(a).size(), 40);

    // A first click on a column sorts it descending; the sequence only turns the order.
    emit a->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(cell(a, 0, 3), q("PEMBELI 250"));
    emit a->horizontalHeader()->sectionClicked(8);
    EXPECT_EQ(cell(a, 0, 3), q("PEMBELI 001"));
    // The search: literal, capitals and small letters alike.
    choose(child<QComboBox>(list, q("cmbCariLvFinal")), q("Nama Pembeli"));
    type(child<QLineEdit>(list, q("txtCariLvFinal")), q("PEMBELI 24"), Qt::Key_unknown);
    child(list, q("cmdCariLvFinal"))->click();
    // "PEMBELI 24" finds 240 to 249. "PEMBELI 024" is no hit, because the keyword must appear
    // exactly as typed, zero included.
    EXPECT_EQ(a->rowTotal(), 10);
}

// matching() is static and works on plain lines, so neither window nor database is needed. It
// returns indexes into the given lines, already filtered and sorted.
TEST(OilGasListMatching, CriteriaAndOrder) {
    const QList<frmD113202::Line> lines{
        {q("111"), q("B"), q("9"), QDate(2009, 3, 2), 0, 0, 1},
        {q("222"), q("A"), q(""), QDate(2009, 3, 1), 0, 0, 2},
        {q("111"), q("b x"), q("7"), QDate(2009, 3, 3), 0, 0, 3},
    };
    struct Case {
        int criterion;
        const char* keyword;
        int column, direction;
        QList<int> expected;
    } cases[] = {
        {0, "", 2, 0, {0, 2, 1}},  // equal NPWPs keep their order
        {0, "", 2, 1, {1, 0, 2}}, {0, "", 3, 0, {1, 0, 2}}, {0, "", 4, 1, {2, 0, 1}},
        {2, "b", 7, 0, {2, 0}},   {3, "", 2, 0, {1}},  // an empty keyword finds the empty NTPP
        {1, "1%", 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        EXPECT_EQ(frmD113202::matching(lines, c.criterion, q(c.keyword), c.column, c.direction), c.expected);
    }
}

// One final SSP and two others, with the two others ticked through Check2. The final one is there
// to show that a delete in one section leaves the other alone.
class OilGasListDeleteTest : public OilGasListTest {
  protected:
    void SetUp() override {
        setUpPeriod(kCollector);
        addSsp<CInputMigasFinal>(q("SOLAR"), kNtpp, 1000000, 3000);
        addSsp<CInputMigasTdkFinal>(q("SOLAR"), q("2222222222222222"), 500000, 1500);
        addSsp<CInputMigasTdkFinal>(q("SOLAR"), q("3333333333333333"), 200000, 600);
        openOn(q("SOLAR"));
        child<QCheckBox>(list, q("Check2"))->click();
    }
};

TEST_F(OilGasListDeleteTest, BothMarkedNonFinalSspsGo) {
    const double c2 = returnCell("C2");
    // 500,000 and 200,000 make the 700,000. The check comes first so that the zero found after the
    // delete means something.
    ASSERT_EQ(returnCell("B6b3"), 700000);
    // The answer has to be laid ready before the click, because the question is asked while the
    // click is still being handled.
    messages->answer(Answer::Yes);
    child(list, q("cmdHapusLvTdFinal"))->click();
    EXPECT_EQ(texts(), (QStringList{q("Apakah Data Tersebut Akan Dihapus ?"), kDeleted}));
    EXPECT_TRUE(rows("PPh22MigasTdkFinal").isEmpty());
    EXPECT_EQ(rows("PPh22MigasFinal").size(), 1);
    // The last four items of the header are gross and tax of the final section, then gross and tax
    // of the other.
    EXPECT_EQ(tail(header(q("SOLAR")), 4), q("1000000;3000;0;0"));
    EXPECT_EQ(returnCell("B6b3"), 0);
    EXPECT_EQ(returnCell("B6b5"), 0);
    EXPECT_EQ(returnCell("B6a3"), 1000000);
    // C2 goes down by one for each SSP deleted, hence by 2.
    EXPECT_EQ(returnCell("C2"), c2 - 2);
    // After the delete the list is back on its first commodity, so a test that goes on has to
    // choose SOLAR again.
    EXPECT_EQ(combo()->currentText(), q("GAS LPG"));
}

// A failure at any statement keeps every SSP, line, total and return cell.
TEST_F(OilGasListDeleteTest, AFailureAnywhereDeletesNothing) {
    const QStringList before = state();
    // The action reports through the closing message whether the delete went through, and state()
    // is what must stay the same when it did not. The lower bound on the result keeps a sweep that
    // met hardly any statement from passing.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return state(); },
                  [this] {
                      child(list, q("cmdHapusLvTdFinal"))->click();
                      return texts().contains(kDeleted);
                  },
                  true),
              2);
    // The sweep ends with a delete that succeeds, so the store must now differ from the start.
    EXPECT_NE(state(), before);
    EXPECT_TRUE(rows("PPh22MigasTdkFinal").isEmpty());
}

TEST_F(OilGasListTest, AMarkedSspDeletedMeanwhileStopsTheDelete) {
    setUpPeriod(kCollector);
    addSsp<CInputMigasFinal>(q("SOLAR"), kNtpp, 1000000, 3000);
    addSsp<CInputMigasFinal>(q("SOLAR"), q("2222222222222222"), 500000, 1500);
    openOn(q("SOLAR"));
    child<QCheckBox>(list, q("Check1"))->click();
    CInputMigasFinal gone;
    // Deletes the second SSP behind the open list, which goes on showing it as a ticked row.
    ASSERT_TRUE(gone.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, q("2222222222222222"), q("112"), q("SOLAR"), 2));
    // Taken after the outside delete, so that a difference found later can come only from the
    // list's own action.
    const QStringList before = state();
    messages->clear();
    messages->answer(Answer::Yes);
    child(list, q("cmdHapusLvFinal"))->click();
    EXPECT_EQ(texts(),
              (QStringList{q("Apakah Data Tersebut Akan Dihapus ?"),
                           q("Data SSP PPh Pasal 22 Dengan NTPP 2222222222222222 Tidak Ditemukan")}));
    // The first SSP was still there and could have been deleted. That it stays shows that one SSP
    // not found undoes the whole action.
    EXPECT_EQ(state(), before);
}

TEST_F(OilGasListTest, TheCollectorPrintsTheCommodity) {
    setUpPeriod(kCollector);
    openOn(q("SOLAR"));
    EXPECT_TRUE(child<QRadioButton>(list, q("optPrintLvFinal"))->isChecked());
    messages->answer(Answer::Yes);
    child(list, q("cmdCetak"))->click();
    messages->answer(Answer::No);
    child(list, q("cmdCetak"))->click();
    // Yes and No change only the way of printing, preview or direct; the request is the same. It
    // carries "-" where a single slip would have its number, and the commodity.
    const mv::PrintRequest expected{kNpwp, q("D113202"), 3, 2009, q("-"), 0, q("SOLAR"), true, 1};
    ASSERT_EQ(printer.calls().size(), 2);
    EXPECT_EQ(printer.calls()[0].kind, mv::RecordingReportDispatcher::Call::Preview);
    EXPECT_EQ(printer.calls()[0].request, expected);
    EXPECT_EQ(printer.calls()[1].kind, mv::RecordingReportDispatcher::Call::Direct);
    EXPECT_EQ(printer.calls()[1].request, expected);

    close();
    // The permission is withdrawn while the list is closed, so the next opening has to take it
    // into account.
    printer.setCanPrint(q("D113202"), false);
    list = openList();
    EXPECT_FALSE(child(list, q("cmdCetak"))->isEnabled());
}

TEST_F(OilGasListTest, ViewOnly) {
    setUpPeriod(kNotCollector);
    // The period is switched to inactive after it is set up and before the list opens, since the
    // buttons checked below depend on it.
    shell().period(CodeSets::Article::PPh22).active = false;
    const QString before = header(q("SOLAR"));
    openOn(q("SOLAR"));
    for (const char* name : {"cmdBaruLvFinal", "cmdBaruLvTdFinal", "cmdHapusLvFinal", "cmdHapusLvTdFinal"})
        EXPECT_FALSE(child(list, q(name))->isEnabled()) << name;
    EXPECT_EQ(child(list, q("cmdUbahLvFinal"))->text(), q("&Lihat"));
    EXPECT_EQ(child(list, q("cmdUbahLvTdFinal"))->text(), q("&Lihat"));
    // The rate can still be typed in a period that is view only, and the check at the close still
    // gives its message.
    type(box(list, 1), q("0,5"), Qt::Key_Tab);
    messages->clear();
    close();
    EXPECT_EQ(texts(), QStringList{kIncompleteCollector});
    EXPECT_FALSE(window("frmD113202"));
    // This time the collector is complete, so the close has nothing to object to. The header still
    // stays as it was, which shows that the inactive period itself prevents the storing.
    openOn(q("SOLAR"));
    type(npwp(), kMigas);
    close();
    EXPECT_FALSE(window("frmD113202"));
    EXPECT_EQ(header(q("SOLAR")), before);
}

}  // namespace
