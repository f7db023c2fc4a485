// The PPh 23 slip and return windows of both layouts and the PPh 26 slip
// window against their forms' cell tables: every box of a table is in its
// window and shows its own cell, amounts whole and rates with their two
// decimals.

#include "Cells2326.h"
#include "WindowFixture2326.h"
#include "forms/pph23/frmF113203.h"
#include "forms/pph23/frmF113203_2009.h"
#include "forms/pph23/frmF113306.h"
#include "forms/pph23/frmF113306_2009.h"
#include "forms/pph23/frmF113307.h"
#include "forms/pph23/frmF113308.h"
#include "mv/test/CellBoxes.h"
#include "mv/test/CellTables.h"

using namespace windows2326;

namespace {

class Cells2326WindowTest : public WindowTest {
  protected:
    LandingUpdates updates{"F113306", "F113306_2009", "F113306_2009_PMK"};

    Cells2326WindowTest() {
        addPartnerAndCounter();
        createOlderReturn(5, 2007);
        createReturn(11, 2008);
        createReturn(1, 2009);
    }

    std::unique_ptr<QWidget> openIn(const char* window, int month, int year) {
        setPeriod(month, year);
        shell().gTglSetor = QDate(year, month, 15);
        return open(window);
    }
    auto boxes(QWidget* w) {
        return [w](int index) { return fld(w, index); };
    }
};

TEST_F(Cells2326WindowTest, EverySlipBoxShowsItsCell) {
    {
        SCOPED_TRACE("frmF113306");
        std::unique_ptr<QWidget> w = openIn("frmF113306", 5, 2007);
        ASSERT_TRUE(w);
        mv::test::expectBoxesShowTheirCells(static_cast<frmF113306*>(w.get())->slip()->rs2326Form(),
                                            Family2326::cellsF113306(),
                                            static_cast<frmF113306*>(w.get())->boxCells(), boxes(w.get()));
    }
    {
        // Before tax year 2009: from then on the services' net shares are
        // no rates and show as whole numbers.
        SCOPED_TRACE("frmF113306_2009");
        std::unique_ptr<QWidget> w = openIn("frmF113306_2009", 11, 2008);
        ASSERT_TRUE(w);
        mv::test::expectBoxesShowTheirCells(
            static_cast<frmF113306_2009*>(w.get())->slip()->rs2326Form(), Family2326::cellsF113306_2009(),
            static_cast<frmF113306_2009*>(w.get())->boxCells(), boxes(w.get()));
    }
    {
        SCOPED_TRACE("frmF113308");
        std::unique_ptr<QWidget> w = openIn("frmF113308", 1, 2009);
        ASSERT_TRUE(w);
        mv::test::expectBoxesShowTheirCells(static_cast<frmF113308*>(w.get())->slip()->rs2326Form(),
                                            Family2326::cellsF113308(), frmF113308::boxCells(),
                                            boxes(w.get()));
    }
}

TEST_F(Cells2326WindowTest, EveryReturnBoxShowsItsCell) {
    {
        SCOPED_TRACE("frmF113203");
        std::unique_ptr<QWidget> w = openIn("frmF113203", 5, 2007);
        ASSERT_TRUE(w);
        mv::test::expectBoxesShowTheirCells(static_cast<frmF113203*>(w.get())->returnObject()->record(),
                                            Family2326::cellsF113203(),
                                            static_cast<frmF113203*>(w.get())->boxCells(), boxes(w.get()));
    }
    {
        SCOPED_TRACE("frmF113203_2009");
        std::unique_ptr<QWidget> w = openIn("frmF113203_2009", 1, 2009);
        ASSERT_TRUE(w);
        mv::test::expectBoxesShowTheirCells(
            static_cast<frmF113203_2009*>(w.get())->returnObject()->record(), Family2326::cellsF113203_2009(),
            static_cast<frmF113203_2009*>(w.get())->boxCells(), boxes(w.get()));
    }
}

// Every window's map of its boxes against its form's table in each layout:
// each box once, bound to a cell the table has, of a kind that fits it.
TEST_F(Cells2326WindowTest, EveryWindowMapsItsBoxesToCellsOfItsTable) {
    struct Case {
        const char* window;
        int month, year;
        const cells::Table& table;
        const forms::BoxCells& (*boxCells)(QWidget*);
    };
    const Case cases[] = {
        {"frmF113306", 5, 2007, Family2326::cellsF113306(),
         [](QWidget* w) -> const forms::BoxCells& { return static_cast<frmF113306*>(w)->boxCells(); }},
        {"frmF113306_2009", 1, 2009, Family2326::cellsF113306_2009(),
         [](QWidget* w) -> const forms::BoxCells& { return static_cast<frmF113306_2009*>(w)->boxCells(); }},
        {"frmF113307", 1, 2009, Family2326::cellsF113307(),
         [](QWidget*) -> const forms::BoxCells& { return frmF113307::boxCells(); }},
        {"frmF113203", 5, 2007, Family2326::cellsF113203(),
         [](QWidget* w) -> const forms::BoxCells& { return static_cast<frmF113203*>(w)->boxCells(); }},
        {"frmF113203_2009", 1, 2009, Family2326::cellsF113203_2009(),
         [](QWidget* w) -> const forms::BoxCells& { return static_cast<frmF113203_2009*>(w)->boxCells(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> w = openIn(c.window, c.month, c.year);
        ASSERT_TRUE(w);
        EXPECT_GT(mv::test::expectBoxCellsFitTable(c.boxCells(w.get()), c.table, boxes(w.get())), 0);
    }
    // The PPh 26 slip builds its map from its rows.
    std::unique_ptr<QWidget> w = openIn("frmF113308", 1, 2009);
    ASSERT_TRUE(w);
    EXPECT_EQ(
        mv::test::expectBoxCellsFitTable(frmF113308::boxCells(), Family2326::cellsF113308(), boxes(w.get())),
        32);
}

}  // namespace
