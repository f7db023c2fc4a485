// The PPh 15 return window against its form's cell table: every box of the
// table is in the window and shows its own cell, amounts whole and rates
// with their two decimals.

#include "Cells15.h"
#include "WindowFixture15.h"
#include "forms/pph15/frmF113205.h"
#include "mv/test/CellTables.h"

namespace windows15 {
namespace {

class Cells15WindowTest : public WindowTest15 {
  protected:
    auto boxes(const char* prefix) {
        return [this, prefix](int index) { return child<QLineEdit>(q(prefix) + QString::number(index)); };
    }
};

TEST_F(Cells15WindowTest, EveryReturnBoxShowsItsCell) {
    open("frmF113205");
    auto* window = dynamic_cast<frmF113205*>(w.get());
    ASSERT_TRUE(window && window->returnObject());
    mv::test::expectBoxesShowTheirCells(window->returnObject()->rs15Form(), Family15::cellsF113205(),
                                        boxes("txtFld_"));
}

}  // namespace
}  // namespace windows15
