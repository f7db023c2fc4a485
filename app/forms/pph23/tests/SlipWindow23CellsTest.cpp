// The PPh 23 slip and return windows of both layouts and the PPh 26 slip
// window against their forms' cell tables: every box of a table is in its
// window and shows its own cell, amounts whole and rates with their two
// decimals.

#include "Cells2326.h"
#include "WindowFixture2326.h"
#include "forms/pph23/frmD113205.h"
#include "forms/pph23/frmF113203.h"
#include "forms/pph23/frmF113203_2009.h"
#include "forms/pph23/frmF113306.h"
#include "forms/pph23/frmF113306_2009.h"
#include "forms/pph23/frmF113307.h"
#include "forms/pph23/frmF113308.h"
#include "forms/pph23/frmF113318.h"
#include "forms/pph23/frmListJasa.h"
#include "mv/WindowRegistry.h"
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
    {
        SCOPED_TRACE("frmF113318");
        const std::unique_ptr<QWidget> host = openIn("frmF113306_2009", 1, 2009);
        const std::unique_ptr<QWidget> dialog =
            mv::WindowRegistry::create(QStringLiteral("frmF113318"), host.get());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(mv::test::expectBoxCellsFitTable(frmF113318::boxCells(), Family2326::cellsF113318(),
                                                   boxes(dialog.get())),
                  20);
    }
    {
        SCOPED_TRACE("frmListJasa");
        frmListJasa list;
        EXPECT_EQ(mv::test::expectBoxCellsFitTable(frmListJasa::boxCells(), Family2326::cellsListJasa(),
                                                   boxes(&list)),
                  2);
    }
    {
        SCOPED_TRACE("frmD113205");
        frmD113205 list;
        const auto box = [&list](int index) {
            return mv::test::child<QLineEdit>(&list, QStringLiteral("txtfld_%1").arg(index));
        };
        EXPECT_EQ(mv::test::expectBoxCellsFitTable(frmD113205::boxCells(), Family2326::cellsD113205(), box),
                  10);
    }
}

// The 2009 return window's map is the older one's changed: the cells it
// moves land in their new boxes, a shift moves a run of cells in the map's
// order, and a change naming a cell the map lacks fails its building.
TEST(ReturnWindowBoxes, TheLayoutsMapsDifferOnlyByTheirChanges) {
    const forms::BoxCells& common = return2326::commonBoxes();
    const forms::BoxCells moved =
        common.with({{19, "B173"}}).moved({{61, "B115"}}).shifted("B213", "C5", 28).without({"B173"});
    EXPECT_EQ(moved.boxOf(u"B115"), 61);
    EXPECT_EQ(moved.boxOf(u"B113"), common.boxOf(u"B113"));
    EXPECT_EQ(moved.boxOf(u"B213"), common.boxOf(u"B213") + 28);
    EXPECT_EQ(moved.boxOf(u"C5"), common.boxOf(u"C5") + 28);
    EXPECT_EQ(moved.boxOf(u"B173"), -1);
    EXPECT_THROW(common.moved({{1, "B999"}}), std::logic_error);
    EXPECT_THROW(common.shifted("C5", "B213", 1), std::logic_error);
}

}  // namespace
