// The slip import's column table of the PPh 15 slips and the PPh 24 entry
// against their cell tables.

#include <gtest/gtest.h>

#include "Cells15.h"
#include "Family15.h"
#include "mv/test/ImportCells.h"

using mv::test::expectFormReadsCells;
using mv::test::expectLineReadsCells;

// These are the same tables Cells15Test holds against the schemas, so renaming a cell means
// changing schema, table and import columns together.
TEST(ImportCells15Test, EachSlipAndThePph24EntryReadTheCellsOfTheirTables) {
    expectFormReadsCells("15", 15, "F113313", Family15::cellsF113313());
    expectFormReadsCells("15", 15, "F113314", Family15::cellsF113314());
    expectFormReadsCells("15", 15, "F113315", Family15::cellsF113315());
    expectFormReadsCells("15", 15, "PPh24", Family15::cellsPPh24());
}

TEST(ImportCells15Test, TheSelfPaidFeesPaymentReadsTheCellsOfItsTable) {
    expectFormReadsCells("15", 15, "FImblnPelPenLN", Family15::cellsFImblnPelPenLN());
}

TEST(ImportCells15Test, EachListLineReadsTheCellsOfItsLineTable) {
    // The three slips share one line table, that of the slip chapter, so a column changed there
    // affects all of them. The PPh 24 entry has a chapter of its own, and the fees payment's lines
    // belong to a separate list.
    for (const char* slip : {"F113313", "F113314", "F113315"})
        expectLineReadsCells("15", 15, slip, Family15::cellsD113209Lines(Family15::kSlipChapter));
    expectLineReadsCells("15", 15, "PPh24", Family15::cellsD113209Lines(Family15::kPPh24Chapter));
    expectLineReadsCells("15", 15, "FImblnPelPenLN", Family15::cellsDImblnPelPenLNLines());
}
