// The PPh 4(2) slip windows against their forms' cell tables: every box of
// a table is in its window and shows its own cell, amounts whole and rates
// with their two decimals; a box that shows another cell shows here.

#include "Cells4_2.h"
#include "SlipWindowFixture4_2.h"
#include "forms/pph4/frmF113309.h"
#include "forms/pph4/frmF113310.h"
#include "forms/pph4/frmF113311.h"
#include "forms/pph4/frmF113312.h"
#include "forms/pph4/frmF113316.h"
#include "forms/pph4/frmF113317.h"
#include "mv/test/CellTables.h"

namespace {

using namespace windows4_2;

class Cells4_2WindowTest : public SlipWindowTest {
  protected:
    ~Cells4_2WindowTest() override {
        shell().gJenisBP = 0;
        shell().gJenisBP2 = 0;
    }

    template <class Window, class Form>
    void expectBoxes(const char* window, const Family4_2::Cells<Form>& table) {
        SCOPED_TRACE(window);
        w.reset();
        w = open(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        mv::test::expectBoxesShowTheirCells(static_cast<Window*>(w.get())->slip()->rs4_2Form(), table,
                                            [this](int index) { return box(index); });
    }
};

TEST_F(Cells4_2WindowTest, EverySlipBoxShowsItsCell) {
    shell().gJenisBP = 1;
    shell().gJenisBP2 = 1;
    expectBoxes<frmF113309>("frmF113309", Family4_2::cellsF113309());
    expectBoxes<frmF113310>("frmF113310", Family4_2::cellsF113310());
    expectBoxes<frmF113311>("frmF113311", Family4_2::cellsF113311());
    expectBoxes<frmF113312>("frmF113312", Family4_2::cellsF113312());
    expectBoxes<frmF113316>("frmF113316", Family4_2::cellsF113316());
    expectBoxes<frmF113317>("frmF113317", Family4_2::cellsF113317());
}

}  // namespace
