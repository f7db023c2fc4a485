// The slip import's column table of the PPh 4(2) slips and self-paid
// entries against their cell tables.

#include <gtest/gtest.h>

#include "Cells4_2.h"
#include "SlipImportItems.h"
#include "mv/test/ImportCells.h"
#include "mv/test/Text.h"

using mv::test::expectItemsReadCells;
using mv::test::q;

namespace {

template <class Form, class Value>
void expectForm(const char* code, const std::vector<cells::Cell<Form, Value>>& table) {
    const SlipImportItems::Form* f = SlipImportItems::findForm(q("4"), 59, q(code));
    ASSERT_TRUE(f) << code;
    expectItemsReadCells(f->items, f->schema, table);
}

}  // namespace

TEST(ImportCells4_2Test, EachSlipAndEntryReadsTheCellsOfItsTable) {
    expectForm("F113309", Family4_2::cellsF113309());
    expectForm("F113310", Family4_2::cellsF113310());
    expectForm("F113311", Family4_2::cellsF113311());
    expectForm("F113312", Family4_2::cellsF113312());
    expectForm("F113316", Family4_2::cellsF113316());
    expectForm("F113317", Family4_2::cellsF113317());
    expectForm("FSewaTnhBgn", Family4_2::cellsFSewaTnhBgn());
    expectForm("FJasaKonstruksi", Family4_2::cellsFJasaKonstruksi());
}
