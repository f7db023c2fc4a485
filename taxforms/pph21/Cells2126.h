#pragma once
// The cell tables of the PPh 21/26 forms (see CellTable.h): the return, the
// slip list header and the three slips.

#include <array>
#include <vector>

#include "CD113201.h"
#include "CF113201.h"
#include "CF113301.h"
#include "CF113302.h"
#include "CF113308_A.h"
#include "CellTable.h"

namespace Family2126 {

const std::vector<cells::Cell<CF113201>>& cellsF113201();
const std::vector<cells::Cell<CD113201>>& cellsD113201();
const std::vector<cells::Cell<CF113301>>& cellsF113301();
const std::vector<cells::Cell<CF113302>>& cellsF113302();
// The PPh 26 slip's setters take the value as typed.
const std::vector<cells::Cell<CF113308_A, const QVariant&>>& cellsF113308_A();

// The return's rows as its table gives them, each a recipients' count
// followed by its gross and tax: part B's fourteen rows, the first of them
// typed in the return window (their gross in a box), the others fed by the
// slips; the final rows after the totals; and the totals, the amounts
// outside any row.
struct ReturnRows {
    using Row = std::array<const char*, 3>;
    std::vector<Row> partB;
    size_t typed = 0;
    std::vector<Row> finals;
    std::vector<const char*> totals;
};
const ReturnRows& returnRows();

}  // namespace Family2126
