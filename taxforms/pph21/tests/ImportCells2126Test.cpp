// The slip import's column table of the PPh 21/26 slips against their cell
// tables.

#include <gtest/gtest.h>

#include "Cells2126.h"
#include "mv/test/ImportCells.h"

using mv::test::expectFormReadsCells;

// The wage slip's table lists its cells in another order than its stored
// text; its items follow the stored text.
TEST(ImportCells2126Test, EachSlipReadsTheCellsOfItsTable) {
    expectFormReadsCells("21", 52, "F113301", Family2126::cellsF113301());
    expectFormReadsCells("21", 52, "F113302", Family2126::cellsF113302());
    expectFormReadsCells("21", 52, "F113308_A", Family2126::cellsF113308_A());
}
