// The PPh 4(2) slip windows against their forms' cell tables: every box of
// a table is in its window and shows its own cell, amounts whole and rates
// with their two decimals; a box that shows another cell shows here. The
// list windows' agent boxes show the header cells their tables give them.

#include "CD113206.h"
#include "CD113208.h"
#include "Cells4_2.h"
#include "SlipWindowFixture4_2.h"
#include "forms/pph4/frmF113309.h"
#include "forms/pph4/frmF113310.h"
#include "forms/pph4/frmF113311.h"
#include "forms/pph4/frmF113312.h"
#include "forms/pph4/frmF113316.h"
#include "forms/pph4/frmF113317.h"
#include "mv/test/CellBoxes.h"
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

    // Each of the six agent cells has a box in the list window, which shows
    // what the header stores in it.
    template <class List>
    void expectAgentBoxes(const char* window, const mv::Recordset& header,
                          const Family4_2::Cells<List>& table) {
        SCOPED_TRACE(window);
        w.reset();
        w = open(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        EXPECT_EQ(mv::test::expectHeaderBoxesShowTheirCells(header, table,
                                                            [this](int index) { return box(index); }),
                  6);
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

TEST_F(Cells4_2WindowTest, EveryListAgentBoxShowsItsCell) {
    CD113206 slips;
    ASSERT_TRUE(slips.pCreateD113206Hdr(3, 2009, 0, 0, QStringLiteral("000001/PPH4"), kPartner,
                                        QStringLiteral("JL TEST"), QStringLiteral("PT TEST"),
                                        QDate(2009, 3, 2), 1000.0, 100.0));
    ASSERT_TRUE(slips.pGetD113206(kNpwp, 3, 2009, 0));
    expectAgentBoxes("frmD113206", slips.rs4_2Form(), Family4_2::cellsD113206());
    CD113208 brokers;
    ASSERT_TRUE(brokers.pCreateD113208Hdr(3, 2009, 0, 0, QStringLiteral("000002/PPH4"), kPartner,
                                          QStringLiteral("JL TEST"), QStringLiteral("PT TEST"),
                                          QDate(2009, 3, 2), QStringLiteral("BEI"), 1000.0, 0, 0, 5.0));
    ASSERT_TRUE(brokers.pGetD113208(kNpwp, 3, 2009, 0));
    expectAgentBoxes("frmD113208", brokers.rs4_2Form(), Family4_2::cellsD113208());
}

}  // namespace
