// The PPh 4(2) return windows against their layouts' cell tables: every box
// of a table is in its window and shows its own cell, amounts whole and
// rates with their two decimals; a box that shows another cell shows here.

#include <QSet>
#include "CellsF113204.h"

#include "WindowFixture4_2.h"
#include "forms/pph4/ReturnWindow4_2.h"
#include "forms/pph4/frmF113204.h"
#include "forms/pph4/frmF113204_2009.h"
#include "mv/EntryState.h"
#include "mv/test/CellBoxes.h"
#include "mv/test/CellTables.h"

namespace {

using namespace windows4_2;

class CellsF113204WindowTest : public WindowTest {
  protected:
    void expectBoxes(const char* window, const Family4_2::ReturnCells& table, const forms::BoxCells& boxes) {
        SCOPED_TRACE(window);
        w.reset();
        w = open(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        auto* ret = static_cast<ReturnWindow4_2*>(w.get())->returnObject();
        ASSERT_TRUE(ret);
        mv::test::expectBoxesShowTheirCells(ret->record(), table.cells, boxes,
                                            [this](int index) { return fld(w.get(), index); });
    }
    // Each box of the window's map is open to typing exactly when it is one
    // of `open`.
    void expectOpen(const char* window, const forms::BoxCells& boxes, const QSet<int>& open) {
        SCOPED_TRACE(window);
        w.reset();
        w = open_(window);
        ASSERT_TRUE(w);
        for (const forms::BoxCell& b : boxes.all()) {
            SCOPED_TRACE(b.cell);
            QLineEdit* box = fld(w.get(), b.box);
            ASSERT_TRUE(box);
            EXPECT_EQ(!mv::isEntryLocked(box), open.contains(b.box));
        }
    }
    std::unique_ptr<QWidget> open_(const char* window) { return open(QString::fromLatin1(window)); }
    std::unique_ptr<QWidget> w;
};

TEST_F(CellsF113204WindowTest, EveryReturnBoxShowsItsCell) {
    setPeriod(10, 2008);
    createReturn("F113204", 10, 2008);
    expectBoxes("frmF113204", Family4_2::cellsF113204(), frmF113204::boxCells());
    setPeriod(3, 2009);
    createReturn("F113204_2009", 3, 2009);
    expectBoxes("frmF113204_2009", Family4_2::cellsF113204_2009(), frmF113204_2009::boxCells());
}

}  // namespace

// The older window types only the rates; the 2009 window types in full the
// lines whose bases it writes (1, 8 and 9) and only the rates of the lines
// whose bases come from the documents (2 to 7).
TEST_F(CellsF113204WindowTest, TheBoxesOpenToTypingFollowTheCellsTheWindowWrites) {
    setPeriod(10, 2008);
    createReturn("F113204", 10, 2008);
    expectOpen("frmF113204", frmF113204::boxCells(), {4, 7, 10, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43});
    setPeriod(3, 2009);
    createReturn("F113204_2009", 3, 2009);
    QSet<int> open{16, 19, 22, 25, 28, 31, 34, 37, 40, 43};
    for (int box = 3; box <= 14; ++box) open.insert(box);
    for (int box = 45; box <= 74; ++box) open.insert(box);
    expectOpen("frmF113204_2009", frmF113204_2009::boxCells(), open);
}
