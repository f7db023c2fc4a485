// The slip import's column table of the PPh 4(2) slips and self-paid
// entries against their cell tables.

#include <gtest/gtest.h>

#include "Cells4_2.h"
#include "mv/test/ImportCells.h"

using mv::test::expectFormReadsCells;

TEST(ImportCells4_2Test, EachSlipAndEntryReadsTheCellsOfItsTable) {
    expectFormReadsCells("4", 59, "F113309", Family4_2::cellsF113309());
    expectFormReadsCells("4", 59, "F113310", Family4_2::cellsF113310());
    expectFormReadsCells("4", 59, "F113311", Family4_2::cellsF113311());
    expectFormReadsCells("4", 59, "F113312", Family4_2::cellsF113312());
    expectFormReadsCells("4", 59, "F113316", Family4_2::cellsF113316());
    expectFormReadsCells("4", 59, "F113317", Family4_2::cellsF113317());
    expectFormReadsCells("4", 59, "FSewaTnhBgn", Family4_2::cellsFSewaTnhBgn());
    expectFormReadsCells("4", 59, "FJasaKonstruksi", Family4_2::cellsFJasaKonstruksi());
}
