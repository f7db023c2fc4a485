// The PPh 15 slip, return, PPh 24 and self-paid entry windows against their
// forms' cell tables: every box of a table is in its window and shows its
// own cell, amounts whole and rates with their two decimals.

#include "Cells15.h"
#include "WindowFixture15.h"
#include "forms/pph15/frmF113205.h"
#include "forms/pph15/frmF113313.h"
#include "forms/pph15/frmF113314.h"
#include "forms/pph15/frmF113315.h"
#include "forms/pph15/frmPPhPs24.h"
#include "mv/RecordBinding.h"
#include "mv/test/CellTables.h"

namespace windows15 {
namespace {

class Cells15WindowTest : public WindowTest15 {
  protected:
    auto boxes(const char* prefix) {
        return [this, prefix](int index) { return child<QLineEdit>(q(prefix) + QString::number(index)); };
    }
    template <class Window, class Slip>
    void expectSlipBoxes(const char* window, const char* prefix) {
        SCOPED_TRACE(window);
        open(window);
        auto* slipWindow = dynamic_cast<Window*>(w.get());
        ASSERT_TRUE(slipWindow && slipWindow->slip());
        mv::test::expectBoxesShowTheirCells(slipWindow->slip()->rs15Form(), Family15::cellsOf<Slip>(),
                                            boxes(prefix));
    }
};

TEST_F(Cells15WindowTest, EverySlipBoxShowsItsCell) {
    expectSlipBoxes<frmF113313, CF113313>("frmF113313", "txtfld_");
    expectSlipBoxes<frmF113314, CF113314>("frmF113314", "txtFld_");
    expectSlipBoxes<frmF113315, cf113315>("frmF113315", "txtfld_");
}

TEST_F(Cells15WindowTest, EveryReturnBoxShowsItsCell) {
    open("frmF113205");
    auto* window = dynamic_cast<frmF113205*>(w.get());
    ASSERT_TRUE(window && window->returnObject());
    mv::test::expectBoxesShowTheirCells(window->returnObject()->rs15Form(), Family15::cellsF113205(),
                                        boxes("txtFld_"));
}

TEST_F(Cells15WindowTest, EveryEntryBoxShowsItsCell) {
    openPPh24();
    auto* window = dynamic_cast<frmPPhPs24*>(w.get());
    ASSERT_TRUE(window && window->entry());
    mv::test::expectBoxesShowTheirCells(window->entry()->rs15Form(), Family15::cellsPPh24(),
                                        boxes("txtfld_"));
}

// The shared self-paid entry window shows a PPh 15 payment in the boxes its
// table gives.
TEST_F(Cells15WindowTest, EverySelfPaidBoxShowsItsCell) {
    const auto expectEntry = [this](const char* window, const auto& table) {
        SCOPED_TRACE(window);
        open(window);
        const auto* binding = w->findChild<mv::RecordBinding*>();
        ASSERT_TRUE(binding && !binding->record().isNull());
        mv::test::expectBoxesShowTheirCells(binding->record(), table, boxes("txtfld_"));
    };
    expectEntry("frmFImbalanPelPenLN", Family15::cellsFImblnPelPenLN());
    expectEntry("frmFWklDagang", Family15::cellsFWklDagang());
}

}  // namespace
}  // namespace windows15
