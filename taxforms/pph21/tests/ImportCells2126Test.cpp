// The slip import's column table of the PPh 21/26 slips against their cell
// tables.

#include <gtest/gtest.h>

#include "Cells2126.h"
#include "SlipImportItems.h"
#include "mv/test/ImportCells.h"
#include "mv/test/Text.h"

using mv::test::expectItemsReadCells;
using mv::test::q;

namespace {

template <class Form, class Value>
void expectForm(const char* code, const std::vector<cells::Cell<Form, Value>>& table) {
    const SlipImportItems::Form* f = SlipImportItems::findForm(q("21"), 52, q(code));
    ASSERT_TRUE(f) << code;
    expectItemsReadCells(f->items, f->schema, table);
}

}  // namespace

// The wage slip's table lists its cells in another order than its stored
// text; its items follow the stored text.
TEST(ImportCells2126Test, EachSlipReadsTheCellsOfItsTable) {
    expectForm("F113301", Family2126::cellsF113301());
    expectForm("F113302", Family2126::cellsF113302());
    expectForm("F113308_A", Family2126::cellsF113308_A());
}
