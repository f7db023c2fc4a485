#pragma once
// The cell tables of the PPh 15 forms (see CellTable.h): the return. The
// table lists the form's cells in the order of the stored text.

#include <QStringView>
#include <QVariant>
#include <vector>

#include "CF113205.h"
#include "CellTable.h"
#include "Slip15.h"

namespace Family15 {

template <class Form>
using FormCells = std::vector<cells::Cell<Form, const QVariant&>>;

// The return: its boxes those of the return window's control array. The
// taxes of rows 1 and 3 to 5 (Tax) are added into JmlB5 with B2D1, what
// row 2 leaves to pay; the taxes of row 2 (Gross) are floored only.
const FormCells<CF113205>& cellsF113205();

// A line of the return that slips move, named by its gross cell: that cell
// and the rate and the tax that follow it in the return's table, taken by
// the slips of `variant` (Slip15::ReturnRow).
Slip15::ReturnRow returnLine(int variant, const char* gross);

// The cell a box shows in a table; null for none.
template <class Form>
const char* cellAt(const FormCells<Form>& table, int box) {
    if (box < 0) return nullptr;
    const auto* cell = cells::cellOfBox(table, box);
    return cell ? cell->name : nullptr;
}

// The cell of that name, without regard to case; null for none.
template <class Form>
const cells::Cell<Form, const QVariant&>* cellNamed(const FormCells<Form>& table, QStringView name) {
    for (const auto& cell : table)
        if (name.compare(QLatin1StringView(cell.name), Qt::CaseInsensitive) == 0) return &cell;
    return nullptr;
}

}  // namespace Family15
