#pragma once
// What a window's box shows of a form's stored cell, by the display its
// cell table gives it, for the families' window tests.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QVariant>

#include "CellTable.h"
#include "mv/Database.h"
#include "mv/Vb.h"

namespace mv::test {

// The text a box shows of a stored value in a cell's display: the NPWP
// masked, whole numbers whole, amounts to the rupiah with the display
// locale's separators, texts as they stand.
inline QString shownText(cells::Display display, const QVariant& stored) {
    switch (display) {
        case cells::Display::Npwp:
            return mv::vb::Format(stored, QStringLiteral("@@.@@@.@@@.@-@@@.@@@"));
        case cells::Display::Whole:
            return QString::number(stored.toInt());
        case cells::Display::Amount:
            return mv::vb::Format(mv::vb::CDbl(stored), QStringLiteral("#,##0"), mv::vb::displayLocale());
        default:
            return stored.toString();
    }
}

// The box is there and shows the record's cell in the cell's display.
template <class Cell>
void expectBoxShowsCell(const QLineEdit* box, const mv::Recordset& record, const Cell& cell) {
    SCOPED_TRACE(cell.name);
    ASSERT_TRUE(box) << "no box shows the cell";
    EXPECT_EQ(box->text(), shownText(cell.display, record.value(cell.field())));
}

// A list window's header boxes against the header's cell table: each cell
// with a box is in the window (`boxOf(index)`, a line edit or null) and
// shows what `header` stores in the cell. Gives how many boxes it saw.
template <class Form, class Value, class BoxOf>
int expectHeaderBoxesShowTheirCells(const mv::Recordset& header,
                                    const std::vector<cells::Cell<Form, Value>>& table, BoxOf boxOf) {
    int shown = 0;
    for (const cells::Cell<Form, Value>& cell : table) {
        if (cell.box < 0) continue;
        expectBoxShowsCell(boxOf(cell.box), header, cell);
        ++shown;
    }
    return shown;
}

}  // namespace mv::test
