// The PPh 15 slip list: its three chapters on two tabs, pages, sort, the
// marks of the two lists of tab 0, edit by the stored variant, the PPh 24
// entries, delete in one action and print.

#include <QCheckBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "WindowFixture15.h"
#include "mv/CheckListView.h"
#include "mv/Validation.h"
#include "mv/test/Windows.h"

namespace windows15 {
namespace {

// Fills the list in two ways. addLine() writes only a list line, which is enough for display,
// paging and sorting. saveSlip() goes through the slip's window, so the document, the list line
// and the return's totals agree, as the edit and delete tests need.
class List15 : public WindowTest15 {
  protected:
    // A line of a chapter, as a slip window writes it.
    void addLine(int chapter, int n, const QString& npwp, const QString& name) {
        // For chapter 1, n = 2, kPartner and PT KAPAL the number is "000002/PPH15" and the line
        // "3;2009;2;987654324012000;PT KAPAL;000002/PPH15;2000;24". As `n` also makes the number,
        // give it a different value in each chapter.
        const QString number = q("%1/PPH15").arg(n, 6, 10, QLatin1Char('0'));
        cn.execute(
            q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
              "NOBUKTI, DAT_FORM) VALUES ('D113209', 3, 2009, 0, ?, ?, ?, ?)"),
            {chapter, n, number,
             q("3;2009;%1;%2;%3;%4;%5;%6").arg(n).arg(npwp, name, number).arg(n * 1000).arg(n * 12)});
    }
    void openList() { open("frmD113209"); }
    mv::CheckListView* list(const char* name) { return child<mv::CheckListView>(name); }
    QCheckBox* check(const char* name) { return child<QCheckBox>(name); }
    // Runs the box's check directly, with no key press and no change of focus; setText() alone
    // would not trigger it.
    static void enter(QLineEdit* box, const QString& text) {
        box->setText(text);
        mv::Validation::validate(box);
    }
    // A slip saved through its window.
    void saveSlip(const char* window, int variant, const char* number, const char* npwpBox) {
        // The box for the partner's number depends on the variant: the tests use mskNPWP with
        // variant 4, whose slip lands in lvPPh, and mskNPWPLT with variant 1, whose slip lands in
        // lvPPhLain.
        open(window, variant);
        child<QDateEdit>("DTPicker1")->setDate(QDate(2009, 3, 31));
        type(child<QLineEdit>(npwpBox), kPartner);
        // Only the counter is typed; "1" is stored as "000001/PPH15".
        type(child<QLineEdit>("txtfld_2"), q(number));
        type(child<QLineEdit>("txtfld_6"), q("1000000"));
        // The answer is queued before the click because the question is asked and answered inside
        // it.
        messages->answer(mv::Answer::Yes);
        child("cmdUpdate")->click();
        ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
        // Clears the saved message and closes the slip window, so that the test starts with an
        // empty message log.
        messages->clear();
        w.reset();
    }
};

TEST_F(List15, TheChaptersStandOnTheirTabs) {
    addLine(0, 1, kPartner, q("PT LAIN"));
    addLine(1, 2, kPartner, q("PT KAPAL"));
    openList();
    EXPECT_EQ(w->windowTitle(), q("DAFTAR BUKTI PEMOTONGAN PPh PASAL 15"));
    auto* tabs = child<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->tabText(0), q("PPh Pasal 15"));
    EXPECT_EQ(tabs->tabText(1), q("Perhitungan PPh Pasal 24"));
    // Chapters 0 and 1 are separate lists, so each must show its own line and not the other's.
    EXPECT_EQ(mv::test::columnTexts(list("lvPPh"), 3), QStringList{q("PT LAIN")});
    EXPECT_EQ(mv::test::columnTexts(list("lvPPhLain"), 2), QStringList{q("98.765.432.4-012.000")});
    // The line was added with n = 2, so its amount is 2000, which the Indonesian display locale
    // groups with a dot.
    EXPECT_EQ(mv::test::columnTexts(list("lvPPhLain"), 4), QStringList{q("2.000")});
    EXPECT_EQ(child<QLineEdit>("txtfld_0")->text(), q("01.234.567.4-123.000"));
}

// A list opens at its top: the agent's header in sight, with slips in one
// chapter or both, in the main window of a 1280 x 800 screen.
TEST_F(List15, TheListOpensAtItsTopWithTheAgentInSight) {
    for (const QList<int>& chapters : {QList<int>{1}, QList<int>{0, 1}, QList<int>{0}}) {
        SCOPED_TRACE(chapters.size() == 2 ? "both chapters" : chapters[0] ? "own slips" : "others' slips");
        // The three passes share one database, so the lines of the previous pass are removed
        // first.
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209'"));
        // The chapter shifts the numbers, giving 1 to 3 for chapter 0 and 11 to 13 for chapter 1,
        // so no slip number occurs twice.
        for (int chapter : chapters)
            for (int n = 1; n <= 3; ++n) addLine(chapter, 10 * chapter + n, kPartner, q("PT KAPAL"));
        // The window lives in this area and not in `w`, and goes with it at the end of the pass.
        QMdiArea area;
        QWidget* open = mv::test::openInArea(area, q("frmD113209"));
        ASSERT_TRUE(open);
        // Handling layout events can post further ones, so the queue is run twice before positions
        // are read.
        QApplication::processEvents();
        QApplication::processEvents();
        auto* page = open->findChild<QScrollArea*>(q("scrollPage"));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->verticalScrollBar()->value(), 0);
        auto* npwp = open->findChild<QLineEdit*>(q("txtfld_0"));
        ASSERT_TRUE(npwp);
        // The box's rectangle is mapped into the viewport's coordinates. contains() wants all of
        // it inside, so a header cut off at the edge fails as well.
        const QRect box(npwp->mapTo(page->viewport(), QPoint(0, 0)), npwp->size());
        EXPECT_TRUE(page->viewport()->rect().contains(box))
            << box.y() << " in " << page->viewport()->height();
    }
}

TEST_F(List15, PagesOfAHundred) {
    // At 100 lines a page, 250 lines make three pages, the last holding 50.
    for (int n = 1; n <= 250; ++n) addLine(1, n, kPartner, q("PT %1").arg(n, 3, 10, QLatin1Char('0')));
    openList();
    child("cmdFirstLastPgTdFinal_1")->click();
    EXPECT_EQ(child<QLineEdit>("txtPageTdFinal")->text(), q("Halaman 3 Dari 3 Halaman"));
    const QStringList numbers = mv::test::columnTexts(list("lvPPhLain"), 1);
    ASSERT_EQ(numbers.size(), 50);
    // The number column starts again at 1 on each page, so the last page reads 1 to 50 and not 201
    // to 250.
    EXPECT_EQ(numbers.first(), q("1"));
    EXPECT_EQ(numbers.last(), q("50"));
    messages->clear();
    // A page size of zero is refused with a message and the box returns to the value in force,
    // 100.
    enter(child<QLineEdit>("txtDataTdFinal"), q("0"));
    EXPECT_EQ(texts(), QStringList{q("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol")});
    EXPECT_EQ(child<QLineEdit>("txtDataTdFinal")->text(), q("100"));
}

TEST_F(List15, RangesAndTheTwoListsOfTabZero) {
    for (int n = 1; n <= 10; ++n) addLine(1, n, kPartner, q("PT %1").arg(n));
    for (int n = 11; n <= 12; ++n) addLine(0, n, kPartner, q("PT %1").arg(n));
    openList();
    check("Check4")->setChecked(true);
    // The bounds count rows from 1 and may come in reverse: 7 and 3 tick rows 3 to 7, which are
    // indexes 2 to 6.
    enter(child<QLineEdit>("Text8"), q("7"));
    enter(child<QLineEdit>("Text9"), q("3"));
    EXPECT_EQ(mv::test::tickedRows(list("lvPPhLain")), (QList<int>{2, 3, 4, 5, 6}));
    // A lower bound of zero counts as the first row, so "00" to 2 ticks indexes 0 and 1. The
    // earlier range is unticked, not added to.
    enter(child<QLineEdit>("Text8"), q("00"));
    enter(child<QLineEdit>("Text9"), q("2"));
    EXPECT_EQ(mv::test::tickedRows(list("lvPPhLain")), (QList<int>{0, 1}));
    // The two lists of the tab exclude each other: ticking all of lvPPh clears lvPPhLain, and a
    // click on a row of lvPPhLain clears lvPPh in turn.
    check("Check1")->setChecked(true);
    EXPECT_EQ(mv::test::tickedRows(list("lvPPh")), (QList<int>{0, 1}));
    EXPECT_TRUE(mv::test::tickedRows(list("lvPPhLain")).isEmpty());
    emit list("lvPPhLain")->rowClicked(0);
    EXPECT_TRUE(mv::test::tickedRows(list("lvPPh")).isEmpty());
    EXPECT_EQ(mv::test::tickedRows(list("lvPPhLain")), QList<int>{0});
}

TEST_F(List15, SortByNameOrNpwp) {
    addLine(1, 1, q("111111111111111"), q("PT B"));
    addLine(1, 2, q("333333333333333"), q("PT A"));
    addLine(1, 3, q("222222222222222"), q("PT C"));
    openList();
    QHeaderView* header = list("lvPPhLain")->horizontalHeader();
    // The list opens in ascending order of NPWP (1.., 2.., 3..), which gives B, C, A, although the
    // lines were stored as B, A, C.
    EXPECT_EQ(mv::test::columnTexts(list("lvPPhLain"), 3), (QStringList{q("PT B"), q("PT C"), q("PT A")}));
    // The first click on the name column sorts downwards and the second upwards.
    emit header->sectionClicked(3);
    EXPECT_EQ(mv::test::columnTexts(list("lvPPhLain"), 3), (QStringList{q("PT C"), q("PT B"), q("PT A")}));
    emit header->sectionClicked(3);
    EXPECT_EQ(mv::test::columnTexts(list("lvPPhLain"), 3), (QStringList{q("PT A"), q("PT B"), q("PT C")}));
    // On the NPWP column the first click also sorts downwards: 3.. is PT A, 2.. is PT C, 1.. is PT
    // B.
    emit header->sectionClicked(2);
    EXPECT_EQ(mv::test::columnTexts(list("lvPPhLain"), 3), (QStringList{q("PT A"), q("PT C"), q("PT B")}));
    // The number column is no sort key, so a click on it leaves the order alone.
    emit header->sectionClicked(1);
    EXPECT_EQ(mv::test::columnTexts(list("lvPPhLain"), 3), (QStringList{q("PT A"), q("PT C"), q("PT B")}));
}

TEST_F(List15, EditOpensTheSlipOnItsVariant) {
    saveSlip("frmF113313", 4, "1", "mskNPWP");
    openList();
    messages->clear();
    // With nothing ticked the button only asks for a choice.
    child("cmdUpdate")->click();
    EXPECT_EQ(texts(), QStringList{q("Pilih Data Yang Akan Diubah")});
    list("lvPPh")->setTickedRow(0, true);
    // Opening the list left 1 here. Setting 0 makes sure that the 4 checked below comes from the
    // stored slip and not from an earlier window.
    shell().gJenisBP = 0;
    messages->clear();
    child("cmdUpdate")->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(shell().gJenisBP, 4);
    EXPECT_EQ(shell().gNoBukti, q("000001/PPH15"));
}

TEST_F(List15, TwoTickedSlipsGoInOneAction) {
    saveSlip("frmF113313", 1, "1", "mskNPWPLT");
    saveSlip("frmF113313", 1, "2", "mskNPWPLT");
    // Two slips of 1,000,000 at 1.2 percent: 2 x 12,000 = 24,000. This shows that there is a total
    // for the deletion to take back.
    ASSERT_EQ(returnCell("B15"), 24000);
    openList();
    messages->clear();
    list("lvPPhLain")->setTickedRow(0, true);
    list("lvPPhLain")->setTickedRow(1, true);
    child("cmdCetak");
    const QStringList before = mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")});
    // The snapshot covers both tables because one deletion changes documents, list lines and
    // totals together.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages,
                  [this] {
                      return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")});
                  },
                  [this] {
                      // The action may run many times, so each run ticks both rows and queues its
                      // own Yes instead of relying on what a failed run left behind.
                      list("lvPPhLain")->setTickedRow(0, true);
                      list("lvPPhLain")->setTickedRow(1, true);
                      messages->answer(mv::Answer::Yes);
                      child("cmdDelete")->click();
                      return texts().contains(q("Data Berhasil Dihapus"));
                  },
                  true),
              4);
    // Guards against a sweep that ends without the deletion ever having gone through.
    EXPECT_NE(mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")}), before);
    EXPECT_EQ(rows("F113313", q("000001/PPH15")), 0);
    EXPECT_EQ(rows("F113313", q("000002/PPH15")), 0);
    EXPECT_TRUE(listLines(1).isEmpty());
    // The list's total, the return's cell and the rows on screen must all follow the deletion, not
    // just the slips themselves.
    EXPECT_EQ(listCell("I4B"), 0);
    EXPECT_EQ(returnCell("B15"), 0);
    EXPECT_EQ(list("lvPPhLain")->rowTotal(), 0);
}

TEST_F(List15, PrintTheSlipsOrTheList) {
    addLine(1, 1, kPartner, q("PT A"));
    addLine(1, 2, kPartner, q("PT B"));
    // A list line carries no form code, so these documents tell which form each number belongs to.
    // The numbers must match those that addLine() makes from 1 and 2.
    addDocument("F113313", "02", q("000001/PPH15"));
    addDocument("F113315", "04", q("000002/PPH15"));
    // Set before the list opens, so that the window finds the PPh 24 report unavailable when it
    // sets up its print options.
    printer.setCanPrint(q("PPh24"), false);
    openList();
    EXPECT_FALSE(child<QRadioButton>("Opt_5")->isEnabled());
    messages->clear();
    child("cmdCetak")->click();
    EXPECT_EQ(texts(), QStringList{q("Pilih Salah Satu Menu Cetak Yang Telah Disediakan")});
    list("lvPPhLain")->setTickedRow(0, true);
    list("lvPPhLain")->setTickedRow(1, true);
    // This option prints the list itself: one request with "-" as slip number, whatever is ticked,
    // and the ticks stay.
    child<QRadioButton>("Opt_6")->setChecked(true);
    messages->answer(mv::Answer::Yes);
    child("cmdCetak")->click();
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].request.formCode, q("D113209"));
    EXPECT_EQ(printer.calls()[0].request.slipNumber, q("-"));
    EXPECT_EQ(mv::test::tickedRows(list("lvPPhLain")), (QList<int>{0, 1}));
    // This option prints each ticked slip with its own form. The recorder keeps earlier calls, so
    // two slips bring the total from 1 to 3 and stand at indexes 1 and 2. The ticks are cleared
    // afterwards.
    child<QRadioButton>("Opt_4")->setChecked(true);
    messages->answer(mv::Answer::Yes);
    child("cmdCetak")->click();
    ASSERT_EQ(printer.calls().size(), 3);
    EXPECT_EQ(printer.calls()[1].request.formCode, q("F113313"));
    EXPECT_EQ(printer.calls()[2].request.formCode, q("F113315"));
    EXPECT_TRUE(mv::test::tickedRows(list("lvPPhLain")).isEmpty());
}

// The PPh 24 list fills its tab, taller than the window's page shows at
// 1280 x 800: the first click on an entry's box ticks it and the page stays;
// the entry's deletion shows the list anew at its top.
TEST_F(List15, TheTallPPh24ListStaysUnderTheClickAndComesBackAtItsTop) {
    setPeriod(3, 2009);
    openPPh24();
    type(child<QLineEdit>("txtfld_6"), q("JEPANG"));
    type(child<QLineEdit>("txtfld_7"), q("800"));
    type(child<QLineEdit>("txtfld_8"), q("500"));
    type(child<QLineEdit>("txtfld_12"), q("499"));
    messages->answer(mv::Answer::Yes);
    child("cmdUpdate")->click();
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    // The entry window is closed first; the list is then opened in its own area and not in `w`.
    w.reset();
    messages->clear();
    QMdiArea area;
    QWidget* open = mv::test::openInArea(area, q("frmD113209"));
    ASSERT_TRUE(open);
    open->findChild<QTabWidget*>(q("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    auto* page = open->findChild<QScrollArea*>(q("scrollPage"));
    auto* entries = open->findChild<mv::CheckListView*>(q("lvPPh24"));
    ASSERT_TRUE(page && entries);
    // If the list fitted the page there would be nothing to scroll and the checks below would
    // prove nothing.
    ASSERT_GT(entries->height(), page->viewport()->height()) << "the list no longer outgrows the page";
    // The position after the tab change is the reference; it is measured and not assumed to be 0.
    const int shown = page->verticalScrollBar()->value();
    // A real mouse click goes through press, focus and release, any of which could move the page.
    // Emitting rowClicked would skip them.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                      entries->visualItemRect(entries->item(0, 0)).center());
    EXPECT_EQ(page->verticalScrollBar()->value(), shown);
    EXPECT_EQ(mv::test::tickedRows(entries), QList<int>{0});
    messages->answer(mv::Answer::Yes);
    QTest::mouseClick(mv::test::child<QPushButton>(open, "cmdDelete"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(texts().contains(q("Data Berhasil Dihapus"))) << texts().join(u'|').toStdString();
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);
}

TEST_F(List15, ThePPh24EntriesOpenFromTheirTab) {
    // Starts at -1, a value no mode has here, so a window that never opens cannot pass for one
    // opened with mode 0.
    int modes[3] = {-1, -1, -1};
    // The registry is shared by the whole process, so the real factory is kept and put back at the
    // end.
    const auto previous = mv::WindowRegistry::remove(q("frmPPhPs24"));
    mv::WindowRegistry::add(q("frmPPhPs24"), [&modes](QWidget* parent) {
        const Shell& s = shell();
        modes[0] = s.gModeBaru;
        modes[1] = s.gModeDaftar;
        modes[2] = s.gModeUbah;
        return std::make_unique<QWidget>(parent);
    });
    // The entry gets a document and a line in chapter 2 under the same number, a plain "1" without
    // the "/PPH15" of the slips.
    addDocument("PPh24", "05", q("1"));
    cn.execute(
        q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
          "NOBUKTI, DAT_FORM) VALUES ('D113209', 3, 2009, 0, 2, 1, '1', "
          "'3;2009;1;012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;JEPANG;800;500;499')"));
    // In an inactive period the edit button turns into a view button and deletion is disabled,
    // while the button for a new PPh 24 entry stays enabled.
    setPeriod(3, 2009, 0, false);
    openList();
    EXPECT_EQ(child("cmdUpdate")->text(), q("&Lihat"));
    EXPECT_FALSE(child("cmdDelete")->isEnabled());
    EXPECT_TRUE(child("cmdNewPPh24")->isEnabled());
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(mv::test::columnTexts(list("lvPPh24"), 2), QStringList{q("JEPANG")});
    list("lvPPh24")->setTickedRow(0, true);
    messages->clear();
    child("cmdUpdate")->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(shell().gNoBukti, q("1"));
    // Viewing hands over the same edit mode as changing does; the inactive period is not expressed
    // through this field.
    EXPECT_EQ(modes[2], 1);
    w.reset();
    // Opening the list anew resets the mode, so the values below come from the new-entry button
    // and not from the click before.
    openList();
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    child("cmdNewPPh24")->click();
    EXPECT_EQ(modes[0], 1);
    EXPECT_EQ(modes[2], 0);
    mv::WindowRegistry::remove(q("frmPPhPs24"));
    mv::WindowRegistry::add(q("frmPPhPs24"), previous);
}

}  // namespace
}  // namespace windows15
