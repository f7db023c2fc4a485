// The slip import's column table of the PPh 22 slips against their cell
// tables, for a collector and for any other agent.

#include <gtest/gtest.h>

#include "Cells22.h"
#include "SlipImportItems.h"
#include "mv/test/ImportCells.h"
#include "mv/test/Text.h"

using mv::test::expectItemsReadCells;
using mv::test::q;

namespace {

template <class Form, class Value>
void expectForm(const char* code, const std::vector<cells::Cell<Form, Value>>& table) {
    for (const bool collector : {false, true}) {
        SCOPED_TRACE(collector ? "collector" : "other agent");
        const SlipImportItems::Form* f = SlipImportItems::findForm(q("22"), 39, q(code), collector);
        ASSERT_TRUE(f) << code;
        expectItemsReadCells(f->items, f->schema, table);
    }
}

}  // namespace

TEST(ImportCells22Test, EachSlipReadsTheCellsOfItsTable) {
    expectForm("F113303", Family22::cellsF113303());
    expectForm("F113304", Family22::cellsF113304());
    expectForm("F113305", Family22::cellsF113305());
}
