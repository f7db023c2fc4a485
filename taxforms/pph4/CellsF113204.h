#pragma once
// The cell tables of the monthly PPh 4(2) return in both layouts (see
// CellTable.h), in the order of the form data text: the older layout's 56
// cells, and the 2009 layout's as a change of them (its own boxes, the
// setters its window writes, and its 51 cells of its own lines). A cell's
// box is the return window's box that shows it; its setter is the member
// the window hands a typed value to. The ticks and the texts and dates the
// window writes have their own tables, of the value their setters take.

#include <QVariant>
#include <vector>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "CellTable.h"

namespace Family4_2 {

template <class Form>
struct ReturnCells {
    std::vector<cells::Cell<Form, double>> cells;           // every cell of the schema
    std::vector<cells::Cell<Form, qint16>> ticks;           // the attachment ticks the window writes
    std::vector<cells::Cell<Form, const QVariant&>> texts;  // the texts and dates it writes
};

const ReturnCells<CF113204>& cellsF113204();
const ReturnCells<CF113204_2009>& cellsF113204_2009();

// Hands a value to the setter of the cell by name (without regard to
// case), as the setter takes it; a cell without one changes nothing.
template <class Form>
void setCell(Form& form, const ReturnCells<Form>& table, const QString& name, const QVariant& v) {
    const auto named = [&name](const char* cell) {
        return name.compare(QLatin1StringView(cell), Qt::CaseInsensitive) == 0;
    };
    for (const auto& c : table.cells)
        if (c.setter && named(c.name)) return (form.*(c.setter))(v.toDouble());
    for (const auto& c : table.ticks)
        if (c.setter && named(c.name)) return (form.*(c.setter))(static_cast<qint16>(v.toDouble()));
    for (const auto& c : table.texts)
        if (c.setter && named(c.name)) return (form.*(c.setter))(v);
}

}  // namespace Family4_2
