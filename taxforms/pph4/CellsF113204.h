#pragma once
// The cell tables of the monthly PPh 4(2) return in both layouts (see
// CellTable.h), in the order of the form data text: the older layout's 56
// cells, and the 2009 layout's as a change of them (its own 51 cells of its
// own lines, the older lines it no longer shows kept in the record). The
// return class takes a number cell's value as a number, a tick's as a whole
// number (Rule4_2::Tick) and a text's or a date's as given.
//
// A line's base is floored on normalisation, its rate kept and its tax
// floored and added into JmlB5 (cells::Norm); an empty tick takes its
// default and an empty count 0 (`whenEmpty`). The rates the settings fill
// by default name their setting beside them. The return core reads its
// steps from here (returnLayout).

#include <QLatin1StringView>
#include <span>
#include <utility>
#include <vector>

#include "CellTable.h"
#include "Cells4_2.h"
#include "CodeSets.h"
#include "Return4_2.h"

namespace Family4_2 {

// The rate setting of article 4 (KODE_FORM, ITEM_PENGHASILAN, compared
// exactly) whose TARIF_JML_BRUTO a rate cell takes by default.
struct RateSetting {
    const char* form = nullptr;
    const char* item = nullptr;
};

struct ReturnCells {
    cells::TableOf<Rule4_2> cells;  // every cell of the schema
    // The rate cells the settings fill, in the order of the main table.
    std::vector<std::pair<const char*, RateSetting>> rates;
    // The addends of JmlB5, in the order of their lines on the form.
    std::vector<const char*> totalTerms;
};

const ReturnCells& cellsF113204();
const ReturnCells& cellsF113204_2009();

// What the return core reads of a layout's table: every cell in it, the
// cells the normalisation changes in their order, the addends of JmlB5,
// and the default rates' settings with their cells, each of which is
// zeroed when the settings hold no row of the article.
Layout4_2 returnLayout(const ReturnCells& table, QLatin1StringView schema, CodeSets::Layout layout,
                       std::span<const Return4_2Cells::CopyForm> copyForms,
                       std::span<const Return4_2Cells::CopyForm> selfPaidForms);

}  // namespace Family4_2
