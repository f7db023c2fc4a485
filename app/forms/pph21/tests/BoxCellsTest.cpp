// Every PPh 21/26 window's map of its boxes against its form's cell table:
// each box once, bound to a cell the table has, of a kind that fits the
// cell's display; and on the slips, each box shows the cell it maps.

#include "CF113301.h"
#include "Cells2126.h"
#include "WindowFixture2126.h"
#include "forms/pph21/frmF113201.h"
#include "forms/pph21/frmF113301.h"
#include "forms/pph21/frmF113302.h"
#include "forms/pph21/frmF113308_A.h"
#include "mv/test/CellBoxes.h"

namespace {

using namespace windows2126;

class BoxCellsTest : public WindowTest {};

TEST_F(BoxCellsTest, EveryWindowsBoxesShowCellsOfItsFormThatFitThem) {
    struct Case {
        const char* window;
        const forms::BoxCells& boxes;
        const cells::Table& table;
        size_t count;
        // The slip the window shows, for the boxes to show its cells; none
        // for the return.
        std::function<mv::Recordset(QWidget*)> record;
    };
    const Case cases[] = {
        {"frmF113201", frmF113201::boxCells(), Family2126::cellsF113201(), 62, {}},
        {"frmF113301", frmF113301::boxCells(), Family2126::cellsF113301(), 36,
         [](QWidget* w) { return static_cast<frmF113301*>(w)->objF113301()->rs2126Form(); }},
        {"frmF113302", frmF113302::boxCells(), Family2126::cellsF113302(), 17,
         [](QWidget* w) { return static_cast<frmF113302*>(w)->slip()->rs2126Form(); }},
        {"frmF113308_A", frmF113308_A::boxCells(), Family2126::cellsF113308_A(), 20,
         [](QWidget* w) { return static_cast<frmF113308_A*>(w)->slip()->rs2126Form(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        auto w = open(c.window);
        ASSERT_TRUE(w);
        const auto boxOf = [&](int box) { return fld(w.get(), box); };
        EXPECT_EQ(size_t(mv::test::expectBoxCellsFitTable(c.boxes, c.table, boxOf)), c.count);
        if (c.record) mv::test::expectBoxesShowTheirCells(c.record(w.get()), c.table, c.boxes, boxOf);
    }
}

}  // namespace
