// The slip import's column table of the PPh 22 slips against their cell
// tables, for a collector and for any other agent.

#include <gtest/gtest.h>

#include "Cells22.h"
#include "mv/test/ImportCells.h"

using mv::test::expectFormReadsCells;

TEST(ImportCells22Test, EachSlipReadsTheCellsOfItsTable) {
    for (const bool collector : {false, true}) {
        SCOPED_TRACE(collector ? "collector" : "other agent");
        expectFormReadsCells("22", 39, "F113303", Family22::cellsF113303(), nullptr, collector);
        expectFormReadsCells("22", 39, "F113304", Family22::cellsF113304(), nullptr, collector);
        expectFormReadsCells("22", 39, "F113305", Family22::cellsF113305(), nullptr, collector);
    }
}
