// The PPh 4(2) slip windows against their forms' cell tables: every box of
// a table is in its window and shows its own cell, amounts whole and rates
// with their two decimals; a box that shows another cell shows here. The
// list windows' agent and total boxes show the header cells their tables
// give them.

#include "CD113206.h"
#include "CD113207.h"
#include "CD113208.h"
#include "Cells4_2.h"
#include "CellsF113204.h"
#include "SlipWindowFixture4_2.h"
#include "forms/pph4/frmD113206.h"
#include "forms/pph4/frmD113207.h"
#include "forms/pph4/frmD113208.h"
#include "forms/pph4/frmF113204.h"
#include "forms/pph4/frmF113204_2009.h"
#include "forms/pph4/frmF113309.h"
#include "forms/pph4/frmF113310.h"
#include "forms/pph4/frmF113311.h"
#include "forms/pph4/frmF113312.h"
#include "forms/pph4/frmF113316.h"
#include "forms/pph4/frmF113317.h"
#include "mv/test/CellBoxes.h"
#include "mv/test/CellTables.h"
#include "mv/test/DocumentStore.h"

namespace {

using namespace windows4_2;

class Cells4_2WindowTest : public SlipWindowTest {
  protected:
    ~Cells4_2WindowTest() override {
        shell().gJenisBP = 0;
        shell().gJenisBP2 = 0;
    }

    template <class Window>
    void expectBoxes(const char* window, const cells::Table& table) {
        SCOPED_TRACE(window);
        w.reset();
        w = open(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        mv::test::expectBoxesShowTheirCells(static_cast<Window*>(w.get())->slip()->rs4_2Form(), table,
                                            Window::boxCells(), [this](int index) { return box(index); });
    }

    // Each of the six agent cells and each total has a box in the list
    // window, which shows what the header stores in it. The header is
    // stored again first with totals 1.111, 2.222, ... (each its own, so a
    // total shown in another's box shows here).
    void expectHeaderBoxes(const char* window, const cells::Table& table, const forms::BoxCells& boxes,
                           int firstTotal, const std::function<mv::Recordset()>& header) {
        SCOPED_TRACE(window);
        const QString form = QString::fromLatin1(window).mid(3);
        const mv::Recordset stored = header();
        QVariantMap values;
        int totals = 0;
        for (const auto& cell : table)
            values.insert(cell.field(), cell.kind == cells::Kind::Amount ? QVariant(1111 * ++totals)
                                                                         : stored.value(cell.field()));
        cn.execute(QStringLiteral("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = ?"),
                   {mv::test::textOf(cn, form, values), form});
        w.reset();
        w = open(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        const mv::Recordset shown = header();
        EXPECT_EQ(mv::test::expectHeaderBoxesShowTheirCells(shown, table, boxes,
                                                            [this](int index) { return box(index); }),
                  6 + totals);
        EXPECT_EQ(totals, 4);
        EXPECT_EQ(int(boxes.all().size()), 6 + totals);
        // The totals stand in the window's boxes from `firstTotal` on, in the
        // order of the table.
        for (int n = 0; n < totals; ++n)
            EXPECT_EQ(box(firstTotal + n)->text(), QStringLiteral("%1.%1%1%1").arg(n + 1))
                << "txtfld_" << firstTotal + n;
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

TEST_F(Cells4_2WindowTest, EveryListAgentAndTotalBoxShowsItsCell) {
    CD113206 slips;
    ASSERT_TRUE(slips.pCreateD113206Hdr(3, 2009, 0, 0, QStringLiteral("000001/PPH4"), kPartner,
                                        QStringLiteral("JL TEST"), QStringLiteral("PT TEST"),
                                        QDate(2009, 3, 2), 1000.0, 100.0));
    expectHeaderBoxes("frmD113206", Family4_2::cellsD113206(), frmD113206::boxCells(), 6, [] {
        CD113206 list;
        EXPECT_TRUE(list.pGetD113206(kNpwp, 3, 2009, 0));
        return list.rs4_2Form();
    });
    CD113208 brokers;
    ASSERT_TRUE(brokers.pCreateD113208Hdr(3, 2009, 0, 0, QStringLiteral("000002/PPH4"), kPartner,
                                          QStringLiteral("JL TEST"), QStringLiteral("PT TEST"),
                                          QDate(2009, 3, 2), QStringLiteral("BEI"), 1000.0, 0, 0, 5.0));
    expectHeaderBoxes("frmD113208", Family4_2::cellsD113208(), frmD113208::boxCells(), 3, [] {
        CD113208 list;
        EXPECT_TRUE(list.pGetD113208(kNpwp, 3, 2009, 0));
        return list.rs4_2Form();
    });
    CD113207 daily;
    ASSERT_TRUE(
        daily.pCreateHdrInduk(3, 2009, 0, QStringLiteral("BEI"), kNpwp, kAddress, kName, QDate(2009, 4, 1)));
    expectHeaderBoxes("frmD113207", Family4_2::cellsD113207(), frmD113207::boxCells(), 2, [] {
        CD113207 list;
        EXPECT_TRUE(list.pGetD113207(kNpwp, 3, 2009, 0, QStringLiteral("BEI")));
        return list.rs4_2Form();
    });
}

// Every entry window of the family maps its boxes to cells of its form's
// table, in each layout: each box once, in the window, of a kind that fits
// its cell. The list windows show their header cells in plain boxes; the
// test above holds their maps, each box showing its own cell.
TEST_F(Cells4_2WindowTest, EveryWindowsMapFitsItsFormsTable) {
    shell().gJenisBP = 1;
    shell().gJenisBP2 = 1;
    createReturn("F113204", 10, 2008);
    createReturn("F113204_2009", 3, 2009);
    const struct {
        const char* window;
        const forms::BoxCells& boxes;
        const cells::Table& table;
        int month, year;
    } cases[] = {
        {"frmF113204", frmF113204::boxCells(), Family4_2::cellsF113204().cells, 10, 2008},
        {"frmF113204_2009", frmF113204_2009::boxCells(), Family4_2::cellsF113204_2009().cells, 3, 2009},
        {"frmF113309", frmF113309::boxCells(), Family4_2::cellsF113309(), 3, 2009},
        {"frmF113310", frmF113310::boxCells(), Family4_2::cellsF113310(), 3, 2009},
        {"frmF113311", frmF113311::boxCells(), Family4_2::cellsF113311(), 3, 2009},
        {"frmF113312", frmF113312::boxCells(), Family4_2::cellsF113312(), 3, 2009},
        {"frmF113316", frmF113316::boxCells(), Family4_2::cellsF113316(), 3, 2009},
        {"frmF113317", frmF113317::boxCells(), Family4_2::cellsF113317(), 3, 2009},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        setPeriod(c.month, c.year);
        w.reset();
        w = open(QString::fromLatin1(c.window));
        ASSERT_TRUE(w);
        EXPECT_EQ(
            mv::test::expectBoxCellsFitTable(c.boxes, c.table, [this](int index) { return box(index); }),
            int(c.boxes.all().size()));
    }
}

}  // namespace
