// The slip import's column table of the PPh 15 slips and the PPh 24 entry
// against their cell tables.

#include <gtest/gtest.h>

#include "Cells15.h"
#include "mv/test/ImportCells.h"

using mv::test::expectFormReadsCells;

TEST(ImportCells15Test, EachSlipAndThePph24EntryReadTheCellsOfTheirTables) {
    expectFormReadsCells("15", 15, "F113313", Family15::cellsF113313());
    expectFormReadsCells("15", 15, "F113314", Family15::cellsF113314());
    expectFormReadsCells("15", 15, "F113315", Family15::cellsF113315());
    expectFormReadsCells("15", 15, "PPh24", Family15::cellsPPh24());
}

TEST(ImportCells15Test, TheSelfPaidFeesPaymentReadsTheCellsOfItsTable) {
    expectFormReadsCells("15", 15, "FImblnPelPenLN", Family15::cellsFImblnPelPenLN());
}
