// The PPh 21/26 slip list window: paging, search, sort and marks over both
// chapters, and the edit, delete and print it hands on.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "CD113201.h"
#include "CF113201.h"
#include "CF113301.h"
#include "CF113302.h"
#include "CF113308_A.h"
#include "Cells2126.h"
#include "WindowFixture21.h"
#include "forms/pph21/frmD113201.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/Progress.h"
#include "mv/ReportDispatcher.h"
#include "mv/test/CellBoxes.h"
#include "mv/test/OtherConnection.h"
#include "mv/test/Windows.h"

namespace {

using mv::Answer;
using mv::test::child;

// Tests the slip list window against rows put into the store beforehand, either as bare list lines
// (addLine) or as complete slips saved through the slip classes (saveSlip). Bare lines are enough
// for paging, search, sort and marks; edit and delete work on saved slips with their headers. Rows
// are added before open(), so that the window finds them when it loads. Chapter A is shown in
// lvFinal and chapter B in lvtdFinal. Tests of a failed or cancelled delete compare
// storeSnapshot() before and after to show that nothing was changed.
class SlipList : public Window21Test {
  public:
    // A chapter-A line as a saved slip leaves it (the window reads only lines).
    void addLine(int n, const QString& name = {}, const QString& number = {}, int coll = 0) {
        // isNull and not isEmpty: a default argument is null and gets a made-up value (7 gives
        // 000007/PPH21 and WP 0007), while QString("") is empty but not null and is stored as an
        // empty field. AnEmptyKeywordFindsTheEmptyField needs that difference.
        const QString no = number.isNull() ? QStringLiteral("%1/PPH21").arg(n, 6, 10, QChar(u'0')) : number;
        const QString nm = name.isNull() ? QStringLiteral("WP %1").arg(n, 4, 10, QChar(u'0')) : name;
        // The line's values travel as one semicolon-separated string, address before name, and the
        // number stands both there and in NOBUKTI. COLLNO picks the chapter: 0 lands in lvFinal, 1
        // in lvtdFinal.
        cn().execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113201', 5, 2009, 0, ?, 0, ?, ?)"),
            {coll, no,
             QStringLiteral("5;2009;0;%1;JL %2;%3;%4;15/05/2009;1000;50").arg(kPartner).arg(n).arg(nm, no)});
    }
    void addLines(int count) {
        // One action holds the whole batch. An ASSERT in a helper leaves just the helper, so a
        // failed commit is recorded but the calling test goes on.
        mv::ActionScope scope;
        for (int i = 1; i <= count; ++i) addLine(i);
        ASSERT_TRUE(scope.commit());
    }
    // A PPh 21 slip saved as the slip window saves it.
    void saveSlip(const QString& number, double gross) {
        // The header is created and loaded under the provisional number, and aNoBukti gives the
        // slip its real one later. pHitPjk3302 runs a second time after aB33 so that the tax
        // belongs to the new gross: 30,000,000 is listed with 1,500,000. The period is fixed at
        // May 2009, the one the other helpers and queries here use.
        const Shell& s = shell();
        CF113301 slip;
        slip.pCreateF113301Hdr(s.gNPWP, s.gNamaWP, 5, 2009, kProvisional, 0, s.gAlamatWP);
        slip.pGetDataF113301(s.gNPWP, 5, 2009, kProvisional, 0);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk3302(1);
        slip.aNPWPLT(kPartner);
        slip.aNMWPLT(QStringLiteral("PT TEST"));
        slip.aALM(QStringLiteral("JL TEST"));
        slip.aNoBukti(number);
        slip.aDtP(QDateTime(QDate(2009, 5, 15), QTime(0, 0)));
        slip.aB33(gross);
        slip.pHitPjk3302(1);
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    std::unique_ptr<frmD113201> open() {
        auto w = std::make_unique<frmD113201>();
        EXPECT_TRUE(mv::test::showActive(*w));
        return w;
    }
    static mv::CheckListView* listA(QWidget* w) { return child<mv::CheckListView>(w, "lvFinal"); }
    static mv::CheckListView* listB(QWidget* w) { return child<mv::CheckListView>(w, "lvtdFinal"); }
    // A cell without an item reads as empty text, so a check on it fails with a readable
    // difference instead of following a null pointer.
    static QString cellText(mv::CheckListView* l, int row, int column) {
        return l->item(row, column) ? l->item(row, column)->text() : QString();
    }
    static void click(mv::CheckListView* l, int row) {
        // Column 3 holds the name. visualItemRect answers in viewport coordinates, and the
        // viewport is where an item view takes its mouse events, so the click goes there. The row
        // has to be scrolled into view for the point to hit it.
        const QRect rect = l->visualItemRect(l->item(row, 3));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Rows count from 0 here, while the window's range boxes count from 1.
    static QList<int> ticked(mv::CheckListView* l) {
        QList<int> rows;
        for (int r = 0; r < l->rowTotal(); ++r)
            if (l->isTickedRow(r)) rows << r;
        return rows;
    }
};

// The window opened wider than a screen of 1280 pixels, its buttons out of
// sight until maximised: every row of it fits within the main window's area,
// the buttons in sight and the lists' boxes where its page scrolls to them.
TEST_F(SlipList, FitsAScreenOf1280Pixels) {
    auto w = open();
    EXPECT_LE(w->minimumSizeHint().width(), 1200);
    EXPECT_LE(w->minimumSizeHint().height(), 850);
    // The smallest size the window asks for is the hard case; with more room the buttons would fit
    // more easily.
    w->resize(w->minimumSizeHint());
    auto* page = child<QScrollArea>(w.get(), "scrollPage");
    for (const char* name : {"cmdCetak", "cmdUbah", "cmdHapus", "cmdTutup", "cmdHelp", "Check2", "Text9"}) {
        auto* c = child<QWidget>(w.get(), name);
        // Boxes inside the scroll page may need scrolling to, so they are measured against its
        // viewport. The others must be in sight in the window itself, with no scrolling.
        const bool onPage = page->widget()->isAncestorOf(c);
        if (onPage) page->ensureWidgetVisible(c);
        const QWidget* room = onPage ? page->viewport() : static_cast<QWidget*>(w.get());
        // contains() wants the whole rectangle, so a button cut off at the edge fails too.
        EXPECT_TRUE(room->rect().contains(QRect(c->mapTo(room, QPoint(0, 0)), c->size()))) << name;
    }
}

// In the main window of a 1280 x 800 screen a period of final slips alone
// opens at the list's top, as every list does: the agent's header in sight,
// "B. Final" below it where the page scrolls.
TEST_F(SlipList, OnlyFinalSlipsOpenAtTheTopAt1280By800) {
    // COLLNO 1 puts the lines in chapter B and leaves chapter A empty, so the rows are all in the
    // lower list.
    for (int n = 1; n <= 3; ++n) addLine(n, {}, {}, 1);
    QMdiArea area;
    QWidget* w = mv::test::openInArea(area, QStringLiteral("frmD113201"));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(listB(w)->rowCount(), 3);
    auto* page = w->findChild<QScrollArea*>(QStringLiteral("scrollPage"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);
}

// An empty list counts as page 1 of 1. At 100 rows a page, 100 lines still fill one page and the
// 101st starts a second.
TEST_F(SlipList, PagesOfAHundredRows) {
    auto w = open();
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 1 Dari 1 Halaman"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageTdFinal")->text(),
              QStringLiteral("Halaman 1 Dari 1 Halaman"));
    auto* all = child<QCheckBox>(w.get(), "Check1");
    // With no row to mark, the select-all box drops its tick again at once.
    all->setChecked(true);
    EXPECT_FALSE(all->isChecked());
    w->close();

    addLines(100);
    w = open();
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 1 Dari 1 Halaman"));
    EXPECT_EQ(listA(w.get())->rowTotal(), 100);
    w->close();

    addLine(101);
    w = open();
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 1 Dari 2 Halaman"));
    // In these button pairs index 1 goes forward, to the next or the last page, and index 0 goes
    // back.
    child<QPushButton>(w.get(), "cmdPrevNextPgFinal_1")->click();
    ASSERT_EQ(listA(w.get())->rowTotal(), 1);
    EXPECT_EQ(cellText(listA(w.get()), 0, 1), QStringLiteral("1"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 2 Dari 2 Halaman"));
}

// A search run from page 3 stays there if its result still has a page 3. ALPHA leaves 150 lines,
// two pages, so the window starts over: page 1 of all 250 lines, with criterion and keyword reset.
// The address search matches all 250 lines, still three pages, and page 3 is kept.
TEST_F(SlipList, ASearchKeepsItsPageOrOpensTheWindowAfresh) {
    // 250 lines, 150 of them named "ALPHA".
    {
        mv::ActionScope scope;
        for (int i = 1; i <= 250; ++i)
            addLine(i, i <= 150 ? QStringLiteral("ALPHA %1").arg(i) : QStringLiteral("BETA %1").arg(i));
        ASSERT_TRUE(scope.commit());
    }
    auto w = open();
    auto* last = child<QPushButton>(w.get(), "cmdFirstLastPgFinal_1");
    auto* criterion = child<QComboBox>(w.get(), "cmbCariLvFinal");
    auto* keyword = child<QLineEdit>(w.get(), "txtCariLvFinal");
    auto* show = child<QPushButton>(w.get(), "cmdCariLvFinal");
    last->click();
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
    // The criterion's index is not a column number: 2 searches the name, 3 the address and 4 the
    // slip number, which the list shows in columns 3, 2 and 4.
    criterion->setCurrentIndex(2);
    keyword->setText(QStringLiteral("ALPHA"));
    show->click();
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 1 Dari 3 Halaman"));
    EXPECT_EQ(criterion->currentText(), QStringLiteral("Semua Data"));
    EXPECT_TRUE(keyword->text().isEmpty());

    last->click();
    criterion->setCurrentIndex(3);
    keyword->setText(QStringLiteral("jl"));  // any case
    show->click();
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 3 Dari 3 Halaman"));
}

// Zero and an empty box are refused alike, and the box goes back to 100 instead of keeping what
// was typed. A size of 2 then splits the three lines into two pages.
TEST_F(SlipList, APageSizeMustBeAboveNought) {
    addLines(3);
    auto w = open();
    for (const char* typed : {"0", ""}) {
        messages->clear();
        enter(child<QLineEdit>(w.get(), "txtDataFinal"), QString::fromLatin1(typed));
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol")});
        EXPECT_EQ(child<QLineEdit>(w.get(), "txtDataFinal")->text(), QStringLiteral("100"));
    }
    enter(child<QLineEdit>(w.get(), "txtDataFinal"), QStringLiteral("2"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPageFinal")->text(), QStringLiteral("Halaman 1 Dari 2 Halaman"));
}

TEST_F(SlipList, RowsShowTheMaskedNpwpWithTheAddressAndTheTotals) {
    saveSlip(QStringLiteral("000007/PPH21"), 30000000);
    auto w = open();
    ASSERT_EQ(listA(w.get())->rowTotal(), 1);
    // NPWP and address share one cell, joined by a slash, the NPWP with the points and dash of its
    // mask.
    EXPECT_EQ(cellText(listA(w.get()), 0, 2), QStringLiteral("98.765.432.4-012.000/JL TEST"));
    EXPECT_EQ(cellText(listA(w.get()), 0, 6), QStringLiteral("30.000.000"));
    // Columns 6 and 7 are gross and tax, here 5% of 30,000,000. With a single slip the chapter's
    // total equals its row.
    EXPECT_EQ(cellText(listA(w.get()), 0, 7), QStringLiteral("1.500.000"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtTotA6")->text(), QStringLiteral("30.000.000"));
    // The alignment may carry a vertical flag as well, so the one bit is tested and not the whole
    // value.
    EXPECT_TRUE(listA(w.get())->item(0, 6)->textAlignment() & Qt::AlignRight);
}

// Each total box and each agent box shows the header cell its table gives
// it: chapter A's totals from a saved slip, chapter B's carried apart, and
// their sums, each distinct, so a box bound to another cell shows here.
TEST_F(SlipList, EveryTotalAndAgentBoxShowsItsCell) {
    saveSlip(QStringLiteral("000007/PPH21"), 30000000);
    const Shell& s = shell();
    CD113201 list;
    ASSERT_TRUE(list.pGetIndukD113201(s.gNPWP, 5, 2009, 0));
    list.pAssignStatus(true, false, false);
    // Chapter A has 30,000,000 and 1,500,000 from the slip; with 2,000,000 and 300,000 for chapter
    // B the sums are 32,000,000 and 1,800,000, so all six amounts differ.
    ASSERT_TRUE(list.pJmlPPhFinal(2000000, 300000));
    ASSERT_TRUE(list.pUpdate());
    // Read back after the update, so the expected values come from the store that the window reads
    // too.
    ASSERT_TRUE(list.pGetD113201(s.gNPWP, 5, 2009, 0));
    const mv::Recordset header = list.rs2126Form();
    auto w = open();
    const auto& table = Family2126::cellsD113201();
    struct Case {
        const char* cell;
        const char* box;
    };
    const Case cases[] = {
        {"NPWP", "txtNPWP"},         {"NmWP", "txtNmWP"},         {"ALMWP", "txtALMWP"},
        {"MS_PAJAK", "txtMS_PAJAK"}, {"TH_PAJAK", "txtTH_PAJAK"}, {"KD_PEMBETULAN_KE", "txtKD_PEMBETULAN_KE"},
        {"TOTA6", "txtTotA6"},       {"TOTA7", "txtTotA7"},       {"TOTB6", "txtTotB6"},
        {"TOTB7", "txtTotB7"},       {"TOTAB6", "txtTotAB6"},     {"TOTAB7", "txtTotAB7"},
    };
    // Ties the cases to the cell table: a cell added there without a case here fails the test.
    ASSERT_EQ(std::size(cases), table.size());
    for (const Case& c : cases) {
        const auto* cell = cells::cellNamed(table, c.cell);
        // The pointer is dereferenced in the next step, so a name the table does not know has to
        // end the test here.
        ASSERT_TRUE(cell) << c.cell;
        mv::test::expectBoxShowsCell(w->findChild<QLineEdit*>(QString::fromLatin1(c.box)), header, *cell);
    }
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtTotB7")->text(), QStringLiteral("300.000"));
}

// One direction is shared by the sortable columns and flips at each click on one of them. The list
// opens ascending by number, so the first click on the name sorts descending, and after three
// clicks on the name the number column comes out ascending.
TEST_F(SlipList, EveryHeaderClickFlipsTheDirection) {
    addLine(1, QStringLiteral("B"), QStringLiteral("000003/PPH21"));
    addLine(2, QStringLiteral("A"), QStringLiteral("000001/PPH21"));
    addLine(3, QStringLiteral("C"), QStringLiteral("000002/PPH21"));
    auto w = open();
    auto* l = listA(w.get());
    const auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < l->rowTotal(); ++r) out << cellText(l, r, c);
        return out;
    };
    EXPECT_EQ(column(4), (QStringList{"000001/PPH21", "000002/PPH21", "000003/PPH21"}));
    // The header's signal is emitted directly in place of a mouse click on the section.
    emit l->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(column(3), (QStringList{"C", "B", "A"}));
    emit l->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(column(3), (QStringList{"A", "B", "C"}));
    emit l->horizontalHeader()->sectionClicked(3);
    emit l->horizontalHeader()->sectionClicked(4);  // ascending, as the name sort was descending
    EXPECT_EQ(column(4), (QStringList{"000001/PPH21", "000002/PPH21", "000003/PPH21"}));
    emit l->horizontalHeader()->sectionClicked(6);  // no sort
    EXPECT_EQ(column(4), (QStringList{"000001/PPH21", "000002/PPH21", "000003/PPH21"}));
}

// The lines are inserted with their numbers running down from 5 to 1, so insertion order and
// number order differ. Descending by name gives C (2), then B (5, 3), then A (4, 1), equal names
// staying as inserted. Pages of two cut this into 2 5, 3 4 and 1.
TEST_F(SlipList, ASortHoldsOverPagesAndSearchesAndEqualNamesKeepTheirOrder) {
    addLine(1, QStringLiteral("B"), QStringLiteral("000005/PPH21"));
    addLine(2, QStringLiteral("A"), QStringLiteral("000004/PPH21"));
    addLine(3, QStringLiteral("B"), QStringLiteral("000003/PPH21"));
    addLine(4, QStringLiteral("C"), QStringLiteral("000002/PPH21"));
    addLine(5, QStringLiteral("A"), QStringLiteral("000001/PPH21"));
    auto w = open();
    auto* l = listA(w.get());
    const auto numbers = [&] {
        QStringList out;
        // The first six characters are enough to tell the lines apart; the rest, /PPH21, is common
        // to them.
        for (int r = 0; r < l->rowTotal(); ++r) out << cellText(l, r, 4).left(6);
        return out.join(u' ').toStdString();
    };
    auto* next = child<QPushButton>(w.get(), "cmdPrevNextPgFinal_1");
    auto* first = child<QPushButton>(w.get(), "cmdFirstLastPgFinal_0");
    enter(child<QLineEdit>(w.get(), "txtDataFinal"), QStringLiteral("2"));
    // By name, descending: equal names stay in the order the list holds them.
    emit l->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(numbers(), "000002 000005");
    next->click();
    EXPECT_EQ(numbers(), "000003 000004");
    next->click();
    EXPECT_EQ(numbers(), "000001");
    // A search keeps the order; its pages are slices of it.
    first->click();
    child<QComboBox>(w.get(), "cmbCariLvFinal")->setCurrentIndex(4);
    // This keyword matches all five lines, so the search removes nothing and a changed order would
    // show at once.
    child<QLineEdit>(w.get(), "txtCariLvFinal")->setText(QStringLiteral("/PPH21"));
    child<QPushButton>(w.get(), "cmdCariLvFinal")->click();
    EXPECT_EQ(numbers(), "000002 000005");
    next->click();
    EXPECT_EQ(numbers(), "000003 000004");
    // The keyword changes without a press of the search button, and it too matches all five lines;
    // going to the first page must still show the sorted list.
    child<QLineEdit>(w.get(), "txtCariLvFinal")->setText(QStringLiteral("00000"));
    first->click();
    EXPECT_EQ(numbers(), "000002 000005");
    // Ascending again, then a new activation sorts by number.
    emit l->horizontalHeader()->sectionClicked(3);
    // Again 4 comes before 1, so ascending is a stable sort of its own and not the descending list
    // turned round, which would begin with 1 and 4.
    EXPECT_EQ(numbers(), "000004 000001");
    // Activation starts over: the order is by number again, and the page size of 2 is gone too, as
    // all five rows stand on one page.
    w->activate();
    EXPECT_EQ(numbers(), "000001 000002 000003 000004 000005");
}

// The range includes both ends, counts from 1 and takes them in either order: 5 and 2 mark entries
// 2 to 5, which are rows 1 to 4. Values outside the list are pulled to its ends, 0 to 1 and 250 to
// 6.
TEST_F(SlipList, MarksByRangeSelectAllAndRowClick) {
    addLines(6);
    auto w = open();
    auto* l = listA(w.get());
    child<QCheckBox>(w.get(), "Check3")->setChecked(true);
    enter(child<QLineEdit>(w.get(), "Text6"), QStringLiteral("5"));
    enter(child<QLineEdit>(w.get(), "Text7"), QStringLiteral("2"));
    EXPECT_EQ(ticked(l), (QList<int>{1, 2, 3, 4}));
    enter(child<QLineEdit>(w.get(), "Text6"), QStringLiteral("0"));
    enter(child<QLineEdit>(w.get(), "Text7"), QStringLiteral("250"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "Text6")->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "Text7")->text(), QStringLiteral("6"));

    child<QCheckBox>(w.get(), "Check1")->setChecked(true);
    EXPECT_EQ(ticked(l).size(), 6);
    // A click marks its row alone and drops the other marks, which also unticks select-all. A
    // second click on the same row takes its mark away.
    click(l, 2);
    EXPECT_EQ(ticked(l), QList<int>{2});
    EXPECT_FALSE(child<QCheckBox>(w.get(), "Check1")->isChecked());
    click(l, 2);
    EXPECT_TRUE(ticked(l).isEmpty());
}

TEST_F(SlipList, AnEmptyKeywordFindsTheEmptyField) {
    addLine(1, QStringLiteral("A"), QString(""));
    addLine(2, QStringLiteral("B"), QStringLiteral("000002/PPH21"));
    auto w = open();
    // With the number as criterion and no keyword, the search looks for lines whose number is
    // empty; a plain contains test would match both lines.
    child<QComboBox>(w.get(), "cmbCariLvFinal")->setCurrentIndex(4);
    child<QPushButton>(w.get(), "cmdCariLvFinal")->click();
    ASSERT_EQ(listA(w.get())->rowTotal(), 1);
    EXPECT_EQ(cellText(listA(w.get()), 0, 3), QStringLiteral("A"));
}

// Delete and edit both refuse an empty selection, and edit also refuses two marks. The messages
// are collected over the three clicks and compared in order.
TEST_F(SlipList, EditAndDeleteNeedTheirMarks) {
    saveSlip(QStringLiteral("000001/PPH21"), 30000000);
    saveSlip(QStringLiteral("000002/PPH21"), 20000000);
    auto w = open();
    child<QPushButton>(w.get(), "cmdHapus")->click();
    child<QPushButton>(w.get(), "cmdUbah")->click();
    child<QCheckBox>(w.get(), "Check1")->setChecked(true);
    child<QPushButton>(w.get(), "cmdUbah")->click();
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Pilih Data Yang Akan Dihapus"),
                                    QStringLiteral("Pilih Data Yang Akan Diubah"),
                                    QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah")}));
}

// Fails the nth statement of the delete for n = 1, 2, 3 and so on, until n lies beyond the last
// statement and the delete goes through. Each failure has to leave the store as it was and give
// one message besides the confirmation, whichever statement it hit. The bound of 200 ends the loop
// if no delete succeeds; the counts after it then fail.
TEST_F(SlipList, ADeleteOfMarkedSlipsIsOneAction) {
    saveSlip(QStringLiteral("000001/PPH21"), 30000000);
    saveSlip(QStringLiteral("000002/PPH21"), 20000000);
    auto w = open();
    // Taken after open(), so anything written while the window opens is not taken for a change by
    // the delete.
    const QStringList before = storeSnapshot();
    int failures = 0;
    for (int n = 1; n < 200; ++n) {
        SCOPED_TRACE(n);
        child<QCheckBox>(w.get(), "Check1")->setChecked(true);
        messages->clear();
        // The answer is set before the click, because the confirmation is asked while the click is
        // being handled.
        messages->answer(Answer::Yes);
        mv::FaultInjection::failStatement(n);
        child<QPushButton>(w.get(), "cmdHapus")->click();
        // Cleared before the checks, so that the fault cannot strike the queries that read the
        // store.
        mv::FaultInjection::clear();
        QStringList shown = texts();
        shown.removeAll(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"));
        if (shown.contains(QStringLiteral("Data Berhasil Dihapus"))) break;
        ++failures;
        EXPECT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(storeSnapshot(), before);
    }
    // Shows that the faults really reached the delete: at least five of its rounds failed before
    // one went through.
    EXPECT_GT(failures, 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN")), 0);
    EXPECT_EQ(listA(w.get())->rowTotal(), 0);
}

// A delete refused because another program holds the database's write lock
// says that nothing was deleted, and deletes once the lock is gone.
TEST_F(SlipList, ADeleteRefusedByAnotherProgramsLockSaysNothingWasDeleted) {
    saveSlip(QStringLiteral("000001/PPH21"), 30000000);
    auto w = open();
    const QStringList before = storeSnapshot();
    mv::test::OtherConnection other(db.file());
    // A named object, so that it lives to the end of the test; a temporary would be gone before
    // the click.
    const mv::test::ShortBusyTimeout wait;
    other.holdWriteLock();
    child<QCheckBox>(w.get(), "Check1")->setChecked(true);
    messages->clear();
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    // Released before the store is compared and before the delete is tried a second time.
    other.releaseWriteLock();
    QStringList shown = texts();
    shown.removeAll(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"));
    EXPECT_EQ(shown,
              QStringList{QStringLiteral("Database Sedang Dipakai Oleh Program Lain, Tidak Ada Data Yang "
                                         "Dihapus. Silahkan Ulangi Beberapa Saat Lagi")});
    EXPECT_EQ(storeSnapshot(), before);
    messages->clear();
    messages->answer(Answer::Yes);
    child<QCheckBox>(w.get(), "Check1")->setChecked(true);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    EXPECT_TRUE(texts().contains(QStringLiteral("Data Berhasil Dihapus")))
        << texts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN")), 0);
}

// Two headers now carry 000001/PPH21, one as F113301 and one as F113302, so the number alone does
// not tell which slip the line means. Edit refuses it. Delete passes over it and still reports
// success, and the row stays in the list.
TEST_F(SlipList, ASharedNumberIsPassedOverOnDeleteAndRefusedOnEdit) {
    saveSlip(QStringLiteral("000001/PPH21"), 30000000);
    cn().execute(
        QStringLiteral(
            "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
            "NOBUKTI, "
            "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113302', '03', 5, 2009, 0, "
            "'000001/PPH21', '111', '', '01/05/2009', '01/05/2009', '-')"),
        {kAgent});
    auto w = open();
    click(listA(w.get()), 0);
    child<QPushButton>(w.get(), "cmdUbah")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Tidak Ada Data Yang Dapat Diubah")});
    messages->clear();
    // A click on a marked row would take its mark away, so this relies on the refused edit having
    // left the row unmarked.
    click(listA(w.get()), 0);
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    // Entry 0 is the confirmation and entry 1 the outcome. value() gives an empty string if there
    // is no second message, where an index would be out of range.
    EXPECT_EQ(texts().value(1), QStringLiteral("Data Berhasil Dihapus"));
    EXPECT_EQ(listA(w.get())->rowTotal(), 1);
}

// With the period inactive the edit button becomes a view button and delete is disabled. The list
// passes the slip on through the shell, gNoBukti for the number and gModeUbah for the mode, and is
// out of sight once the slip window shows.
TEST_F(SlipList, EditOpensTheSlipAndViewOnlyOnlyLooks) {
    saveSlip(QStringLiteral("000001/PPH21"), 30000000);
    shell().period(CodeSets::Article::PPh21).active = false;
    auto w = open();
    EXPECT_EQ(child<QPushButton>(w.get(), "cmdUbah")->text(), QStringLiteral("&Lihat"));
    EXPECT_FALSE(child<QPushButton>(w.get(), "cmdHapus")->isEnabled());
    click(listA(w.get()), 0);
    child<QPushButton>(w.get(), "cmdUbah")->click();
    EXPECT_EQ(shell().gNoBukti, QStringLiteral("000001/PPH21"));
    EXPECT_EQ(shell().gModeUbah, 1);
    QWidget* slip = nullptr;
    // There is no main window in this test, so the slip opens as a top-level widget and is looked
    // for among those; invisible ones are passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"frmF113301" && top->isVisible()) slip = top;
    ASSERT_TRUE(slip);
    EXPECT_EQ(child<QLineEdit>(slip, "txtfld_2")->text(), QStringLiteral("000001/PPH21"));
    EXPECT_FALSE(w->isVisible());
    slip->close();
    // A further list window may be up once the slip is closed; it is closed here so that it does
    // not last beyond the test. The test's own window belongs to its unique_ptr and is left alone.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"frmD113201" && top != w.get()) top->close();
}

TEST_F(SlipList, PrintSendsEachMarkedSlipThenTheList) {
    saveSlip(QStringLiteral("000001/PPH21"), 30000000);
    saveSlip(QStringLiteral("000002/PPH21"), 20000000);
    {
        // Declared before the window, so it is still in place when the window is destroyed at the
        // end of the block.
        mv::NoReportDispatcher none;
        auto w = open();
        EXPECT_FALSE(child<QPushButton>(w.get(), "cmdCetak")->isEnabled());
        EXPECT_FALSE(child<QRadioButton>(w.get(), "Opt_3")->isEnabled());
    }
    mv::RecordingReportDispatcher::Installed recording;
    auto w = open();
    child<QPushButton>(w.get(), "cmdCetak")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan")});
    child<QRadioButton>(w.get(), "Opt_3")->setChecked(true);
    // Yes asks for a preview and No prints directly. Two slips each way and the list once make the
    // five calls expected below.
    for (Answer answer : {Answer::Yes, Answer::No}) {
        // Off and then on: setChecked(true) on a box already ticked emits nothing, so the rows
        // would not be marked afresh.
        child<QCheckBox>(w.get(), "Check1")->setChecked(false);
        child<QCheckBox>(w.get(), "Check1")->setChecked(true);
        messages->answer(answer);
        child<QPushButton>(w.get(), "cmdCetak")->click();
    }
    child<QRadioButton>(w.get(), "Opt_5")->setChecked(true);
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdCetak")->click();
    using Call = mv::RecordingReportDispatcher::Call;
    ASSERT_EQ(recording.calls().size(), 5);
    const auto request = [](const QString& form, const QString& number) {
        return mv::PrintRequest{kAgent, form, 5, 2009, number, 0, QString(), true, 1};
    };
    const Call::Kind kinds[] = {Call::Preview, Call::Preview, Call::Direct, Call::Direct, Call::Preview};
    // The marked slips go out in list order; the list itself is a single request under D113201
    // with a dash for the number.
    const QString numbers[] = {"000001/PPH21", "000002/PPH21", "000001/PPH21", "000002/PPH21", "-"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recording.calls()[i].kind, kinds[i]);
        EXPECT_TRUE(recording.calls()[i].request ==
                    request(i == 4 ? QStringLiteral("D113201") : QStringLiteral("F113301"), numbers[i]));
    }
    // The shell keeps the number of the last slip printed; the dash of the list request does not
    // replace it.
    EXPECT_EQ(shell().gNoBukti, QStringLiteral("000002/PPH21"));
}

// Saves one F113302 slip and one F113308_A slip, which both appear in chapter B, and deletes them
// with one click. List, totals and the return must all follow, so each is checked before and
// after.
TEST_F(SlipList, MarkedFinalAndPph26SlipsAreDeletedTogether) {
    const Shell& sh = shell();
    {
        CF113302 slip;
        slip.pCreateF113302Hdr(sh.gNPWP, sh.gNamaWP, 5, 2009, kProvisional, 0, sh.gAlamatWP);
        slip.pGetDataF113302(sh.gNPWP, 5, 2009, kProvisional, 0);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk3302(1);
        slip.aNPWPLT(kPartner);
        slip.aNMWPLT(QStringLiteral("PT TEST"));
        slip.aALM(QStringLiteral("JL TEST"));
        slip.aNoBukti(QStringLiteral("000001/PPH21"));
        slip.aDtP(QDateTime(QDate(2009, 5, 15), QTime(0, 0)));
        slip.aB23(5000000);
        slip.pHitPjk3302(1);
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    {
        CF113308_A slip;
        slip.pCreateF113308Hdr(sh.gNPWP, sh.gNamaWP, 5, 2009, kProvisional, 0, sh.gAlamatWP);
        slip.pGetDataF113308(sh.gNPWP, 5, 2009, kProvisional, 0);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk(1);
        slip.aNPWPLT(kPartner);
        slip.aNMWPLT(QStringLiteral("PT TEST"));
        slip.aALM(QStringLiteral("JL TEST"));
        slip.aNoBukti(QStringLiteral("000002/PPH21"));
        slip.aDtP(QDate(2009, 5, 15));
        slip.aA52(10000000.0);
        slip.aA55(2000000.0);
        // As in saveSlip, the computation runs again once the amounts are in, so that the saved
        // tax belongs to them.
        slip.pHitPjk(1);
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    // Loads the return afresh at each call and so reports the stored value: 2 with both slips
    // saved, 0 once they are deleted.
    const auto c4 = [] {
        CF113201 ret;
        EXPECT_TRUE(ret.pGetF113201(kAgent, 5, 2009, 0));
        return ret.rs2126Form().value(QStringLiteral("C4")).toDouble();
    };
    ASSERT_EQ(c4(), 2);
    auto w = open();
    ASSERT_EQ(listB(w.get())->rowTotal(), 2);
    // Gives the zero checks below their meaning: the total has to differ from 0 before the delete
    // can bring it there.
    EXPECT_NE(child<QLineEdit>(w.get(), "txtTotB6")->text(), QStringLiteral("0"));
    child<QCheckBox>(w.get(), "Check2")->setChecked(true);
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    EXPECT_EQ(texts().value(1), QStringLiteral("Data Berhasil Dihapus"));
    EXPECT_EQ(listB(w.get())->rowTotal(), 0);
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtTotB6")->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtTotB7")->text(), QStringLiteral("0"));
    EXPECT_EQ(c4(), 0);
}

// The cancel comes at 10 of 25, so slips already handled by then have to come back as well: the
// delete is one action and leaves the store as it was.
TEST_F(SlipList, CancelInTheProgressOfALongDeleteKeepsEverySlip) {
    for (int i = 1; i <= 25; ++i) saveSlip(QStringLiteral("%1/PPH21").arg(i, 6, 10, QChar(u'0')), 1000000);
    auto w = open();
    child<QCheckBox>(w.get(), "Check1")->setChecked(true);
    const QStringList before = storeSnapshot();
    auto progress = std::make_shared<mv::ScriptedProgress>();
    progress->cancelAt(10);
    mv::setProgress(progress);
    messages->clear();
    messages->answer(Answer::Yes);
    child<QPushButton>(w.get(), "cmdHapus")->click();
    // Taken out again before the ASSERT, which on failure would leave the test with the scripted
    // progress still installed.
    mv::setProgress(nullptr);
    // One run with a total of 25 means that the progress counts slips over the whole delete and
    // does not start anew for each of them.
    ASSERT_EQ(progress->runs.size(), 1);
    EXPECT_EQ(progress->runs[0].total, 25);
    EXPECT_EQ(storeSnapshot(), before);
    EXPECT_FALSE(texts().contains(QStringLiteral("Data Berhasil Dihapus")));
    EXPECT_EQ(listA(w.get())->rowTotal(), 25);
}

// The line is in the store but its D113201 header is gone. The window then shows neither chapter,
// and it raises one message, not one for each list.
TEST_F(SlipList, APeriodWithoutItsListHeaderSaysSoOnce) {
    addLine(1);
    cn().execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113201'"));
    auto w = open();
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(listA(w.get())->rowTotal(), 0);
    EXPECT_EQ(listB(w.get())->rowTotal(), 0);
}

}  // namespace
