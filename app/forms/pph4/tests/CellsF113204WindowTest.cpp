// The PPh 4(2) return windows against their layouts' cell tables: every box
// of a table is in its window and shows its own cell, amounts whole and
// rates with their two decimals; a box that shows another cell shows here.

#include "CellsF113204.h"
#include "WindowFixture4_2.h"
#include "forms/pph4/ReturnWindow4_2.h"
#include "mv/test/CellTables.h"

namespace {

using namespace windows4_2;

class CellsF113204WindowTest : public WindowTest {
  protected:
    template <class Form>
    void expectBoxes(const char* window, const Family4_2::ReturnCells<Form>& table) {
        SCOPED_TRACE(window);
        w.reset();
        w = open(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        auto* ret = static_cast<ReturnWindow4_2*>(w.get())->returnObject();
        ASSERT_TRUE(ret);
        mv::test::expectBoxesShowTheirCells(ret->record(), table.cells,
                                            [this](int index) { return fld(w.get(), index); });
    }
    std::unique_ptr<QWidget> w;
};

TEST_F(CellsF113204WindowTest, EveryReturnBoxShowsItsCell) {
    setPeriod(10, 2008);
    createReturn("F113204", 10, 2008);
    expectBoxes("frmF113204", Family4_2::cellsF113204());
    setPeriod(3, 2009);
    createReturn("F113204_2009", 3, 2009);
    expectBoxes("frmF113204_2009", Family4_2::cellsF113204_2009());
}

}  // namespace
