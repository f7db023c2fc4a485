// The PPh 15 windows against their forms' cell tables through each window's
// map of its boxes: every mapped box is in the window once, of a kind that
// fits its cell, and shows its own cell, amounts whole and rates with their
// two decimals.

#include "Cells15.h"
#include "WindowFixture15.h"
#include "forms/pph15/Boxes15.h"
#include "forms/pph15/frmF113205.h"
#include "forms/pph15/frmF113313.h"
#include "forms/pph15/frmF113314.h"
#include "forms/pph15/frmF113315.h"
#include "forms/pph15/frmPPhPs24.h"
#include "mv/RecordBinding.h"
#include "mv/test/CellBoxes.h"

namespace windows15 {
namespace {

class Cells15WindowTest : public WindowTest15 {
  protected:
    auto boxes(const char* prefix) {
        return [this, prefix](int index) { return child<QLineEdit>(q(prefix) + QString::number(index)); };
    }
    // The record the open window shows.
    mv::Recordset shownRecord() {
        const auto* binding = w->findChild<mv::RecordBinding*>();
        return binding ? binding->record() : mv::Recordset();
    }
};

// Every window of the family, each variant of a slip window, and the
// self-paid entries as the shared entry window shows them.
TEST_F(Cells15WindowTest, EveryWindowsMapFitsItsFormsTable) {
    const struct {
        const char* window;
        int variant;
        const char* prefix;
        const forms::BoxCells& boxes;
        const cells::Table& table;
        bool shows;  // whether the map's boxes show their cells (the window binds a record)
    } windows[] = {
        {"frmF113313", 1, "txtfld_", boxes15::slipRow(u"F113313"), Family15::cellsF113313(), true},
        {"frmF113313", 4, "txtfld_", boxes15::slipRow(u"F113313"), Family15::cellsF113313(), true},
        {"frmF113314", 1, "txtFld_", boxes15::slipRow(u"F113314"), Family15::cellsF113314(), true},
        {"frmF113314", 3, "txtFld_", boxes15::slipRow(u"F113314"), Family15::cellsF113314(), true},
        {"frmF113315", 0, "txtfld_", boxes15::slipRow(u"F113315"), Family15::cellsF113315(), true},
        {"frmF113205", 1, "txtFld_", boxes15::slipReturn(), Family15::cellsF113205(), true},
        {"frmD113209", 1, "txtfld_", boxes15::slipListHeader(), Family15::cellsD113209(), false},
        {"frmFImbalanPelPenLN", 1, "txtfld_", boxes15::foreignFeesEntry(), Family15::cellsFImblnPelPenLN(),
         true},
        {"frmFWklDagang", 1, "txtfld_", boxes15::tradeOfficeEntry(), Family15::cellsFWklDagang(), true},
    };
    for (const auto& c : windows) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.variant));
        open(c.window, c.variant);
        ASSERT_TRUE(w);
        EXPECT_EQ(mv::test::expectBoxCellsFitTable(c.boxes, c.table, boxes(c.prefix)),
                  int(c.boxes.all().size()));
        if (!c.shows) continue;
        const mv::Recordset shown = shownRecord();
        ASSERT_FALSE(shown.isNull());
        mv::test::expectBoxesShowTheirCells(shown, c.table, c.boxes, boxes(c.prefix));
    }
    // The PPh 24 entry opens from its list.
    SCOPED_TRACE("frmPPhPs24");
    openPPh24();
    auto* window = dynamic_cast<frmPPhPs24*>(w.get());
    ASSERT_TRUE(window && window->entry());
    mv::test::expectBoxCellsFitTable(boxes15::pph24Entry(), Family15::cellsPPh24(), boxes("txtfld_"));
    mv::test::expectBoxesShowTheirCells(window->entry()->rs15Form(), Family15::cellsPPh24(),
                                        boxes15::pph24Entry(), boxes("txtfld_"));
}

// The list's columns name cells of their chapter's lines.
TEST_F(Cells15WindowTest, TheListsColumnsAreCellsOfTheirLines) {
    for (const int chapter :
         {Family15::kOtherPartyChapter, Family15::kSlipChapter, Family15::kPPh24Chapter}) {
        SCOPED_TRACE(chapter);
        const forms::BoxCells& columns = boxes15::slipListColumns(chapter);
        ASSERT_EQ(columns.all().size(), 4u);
        for (const forms::BoxCell& b : columns.all())
            EXPECT_TRUE(cells::cellNamed(Family15::cellsD113209Lines(chapter), b.cell)) << b.cell;
    }
}

}  // namespace
}  // namespace windows15
