// The slip import's column table of the PPh 15 slips and the PPh 24 entry
// against their cell tables.

#include <gtest/gtest.h>

#include "Cells15.h"
#include "SlipImportItems.h"
#include "mv/test/ImportCells.h"
#include "mv/test/Text.h"

using mv::test::expectItemsReadCells;
using mv::test::q;

namespace {

template <class Form, class Value>
void expectForm(const char* code, const std::vector<cells::Cell<Form, Value>>& table) {
    const SlipImportItems::Form* f = SlipImportItems::findForm(q("15"), 15, q(code));
    ASSERT_TRUE(f) << code;
    expectItemsReadCells(f->items, f->schema, table);
}

}  // namespace

TEST(ImportCells15Test, EachSlipAndThePph24EntryReadTheCellsOfTheirTables) {
    expectForm("F113313", Family15::cellsF113313());
    expectForm("F113314", Family15::cellsF113314());
    expectForm("F113315", Family15::cellsF113315());
    expectForm("PPh24", Family15::cellsPPh24());
}
