#pragma once
// The cell tables of the PPh 21/26 forms (see CellTable.h): the return, the
// slip list header and the three slips.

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

}  // namespace Family2126
