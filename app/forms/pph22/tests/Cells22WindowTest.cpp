// The PPh 22 slip and return windows against their forms' cell tables:
// every box a window maps is in it, bound to a cell of its form's table
// that its kind fits, and shows its own cell, amounts whole and rates with
// their two decimals. (The slip list's map is held to its header's table
// by the list's own test.)

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "Cells22.h"
#include "SlipWindowFixture22.h"
#include "forms/pph22/ImportSspListWindow.h"
#include "forms/pph22/frmF113202.h"
#include "forms/pph22/frmF113303.h"
#include "forms/pph22/frmF113304.h"
#include "forms/pph22/frmF113305.h"
#include "mv/test/CellBoxes.h"

using namespace windows22;

namespace {

class Cells22WindowTest : public SlipWindowTest {
  protected:
    auto boxes() {
        return [this](int index) { return box(index); };
    }
    template <class Window>
    void expectSlip(const char* window, const cells::Table& table) {
        SCOPED_TRACE(window);
        open(window);
        auto* slipWindow = dynamic_cast<Window*>(w.get());
        ASSERT_TRUE(slipWindow && slipWindow->slip());
        mv::test::expectBoxesShowTheirCells(slipWindow->slip()->rs22Form(), table, Window::boxes(), boxes());
    }
};

TEST_F(Cells22WindowTest, EveryMappedBoxFitsACellOfItsFormsTable) {
    const struct {
        const char* window;
        const forms::BoxCells& boxes;
        const cells::Table& table;
        int count;
    } windows[] = {
        {"frmF113202", frmF113202::boxes(), Family22::cellsF113202(), 32},
        {"frmF113303", frmF113303::boxes(), Family22::cellsF113303(), 39},
        {"frmF113304", frmF113304::boxes(), Family22::cellsF113304(), 26},
        {"frmF113305", frmF113305::boxes(), Family22::cellsF113305(), 4},
        {"frmD113203", CollectorHeader22::boxes(), Family22::cellsD113203(), 2},
    };
    for (const auto& c : windows) {
        SCOPED_TRACE(c.window);
        open(c.window);
        EXPECT_EQ(mv::test::expectBoxCellsFitTable(c.boxes, c.table, boxes()), c.count);
    }
}

TEST_F(Cells22WindowTest, EverySlipBoxShowsItsCell) {
    expectSlip<frmF113303>("frmF113303", Family22::cellsF113303());
    expectSlip<frmF113304>("frmF113304", Family22::cellsF113304());
    expectSlip<frmF113305>("frmF113305", Family22::cellsF113305());
}

TEST_F(Cells22WindowTest, EveryReturnBoxShowsItsCell) {
    open("frmF113202");
    auto* window = dynamic_cast<frmF113202*>(w.get());
    ASSERT_TRUE(window && window->returnObject());
    mv::test::expectBoxesShowTheirCells(window->returnObject()->rs22Form(), Family22::cellsF113202(),
                                        frmF113202::boxes(), boxes());
}

// Each line of the industry slip stands on the row of its price box with
// its sector: the name of its industry beside it, or the box of the sector
// the user types.
TEST_F(Cells22WindowTest, EachIndustryLineShowsItsSectorBesideItsPrice) {
    open("frmF113304");
    const forms::BoxCells& map = frmF113304::boxes();
    for (const Family22::IndustryLine& l : Family22::industryLines()) {
        SCOPED_TRACE(l.cells.base);
        QWidget* price = box(map.boxOf(l.cells.base));
        ASSERT_TRUE(price);
        auto* grid = qobject_cast<QGridLayout*>(price->parentWidget()->layout());
        ASSERT_TRUE(grid);
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(price), &row, &column, &rows, &columns);
        QLayoutItem* beside = grid->itemAtPosition(row, 1);
        ASSERT_TRUE(beside);
        QStringList shown;
        const auto take = [&](QWidget* widget) {
            if (auto* label = qobject_cast<QLabel*>(widget)) shown << label->text();
            if (widget == box(map.boxOf(l.cells.sector ? l.cells.sector : l.cells.base)))
                shown << QStringLiteral("<box>");
        };
        if (beside->widget()) take(beside->widget());
        if (QLayout* inner = beside->layout())
            for (int i = 0; i < inner->count(); ++i) take(inner->itemAt(i)->widget());
        if (l.fixedSector) {
            EXPECT_EQ(shown, QStringList{QString::fromLatin1(l.fixedSector)});
        } else {
            EXPECT_TRUE(shown.contains(QStringLiteral("<box>"))) << shown.join(u',').toStdString();
        }
    }
}

// The eight attachment ticks are the return's tick cells in their order:
// each click turns its own cell over.
TEST_F(Cells22WindowTest, EachTickTurnsOverItsCellOfTheReturn) {
    open("frmF113202");
    auto* window = dynamic_cast<frmF113202*>(w.get());
    ASSERT_TRUE(window && window->returnObject());
    for (int i = 0; i < 8; ++i) {
        const QString cell = QStringLiteral("CHKC%1").arg(i + 1);
        SCOPED_TRACE(cell.toStdString());
        auto* tick = w->findChild<QCheckBox*>(QStringLiteral("KCheck_%1").arg(i));
        ASSERT_TRUE(tick);
        const double before = window->returnObject()->rs22Form().value(cell).toDouble();
        tick->click();
        EXPECT_EQ(window->returnObject()->rs22Form().value(cell).toDouble(), before == 0 ? 1.0 : 0.0);
    }
}

}  // namespace
