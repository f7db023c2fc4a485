#pragma once
// The cell tables of the monthly PPh 4(2) return in both layouts (see
// CellTable.h), in the order of the form data text: the older layout's 56
// cells, and the 2009 layout's as a change of them (its own boxes, the
// setters its window writes, and its 51 cells of its own lines). A cell's
// box is the return window's box that shows it; its setter is the member
// the window hands a typed value to. The ticks and the texts and dates the
// window writes have their own tables, of the value their setters take.
//
// A line's base is floored on normalisation, its rate kept and its tax
// floored and added into JmlB5 (cells::Norm); an empty tick takes its
// default and an empty count 0 (`whenEmpty`). The rates the settings fill
// by default name their setting beside them. The return core reads its
// steps from here (returnLayout).

#include <QLatin1StringView>
#include <QVariant>
#include <span>
#include <utility>
#include <vector>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "CellTable.h"
#include "CodeSets.h"

namespace Family4_2 {

// The rate setting of article 4 (KODE_FORM, ITEM_PENGHASILAN, compared
// exactly) whose TARIF_JML_BRUTO a rate cell takes by default.
struct RateSetting {
    const char* form = nullptr;
    const char* item = nullptr;
};

template <class Form>
struct ReturnCells {
    std::vector<cells::Cell<Form, double>> cells;           // every cell of the schema
    std::vector<cells::Cell<Form, qint16>> ticks;           // the attachment ticks the window writes
    std::vector<cells::Cell<Form, const QVariant&>> texts;  // the texts and dates it writes
    // The rate cells the settings fill, in the order of the main table.
    std::vector<std::pair<const char*, RateSetting>> rates;
};

const ReturnCells<CF113204>& cellsF113204();
const ReturnCells<CF113204_2009>& cellsF113204_2009();

// What the return core reads of a layout's table: every cell in it, the
// cells the normalisation changes in their order, the addends of JmlB5 in
// the order of their lines on the form (their boxes), and the default
// rates' settings with their cells, each of which is zeroed when the
// settings hold no row of the article.
template <class Form>
Layout4_2 returnLayout(const ReturnCells<Form>& table, QLatin1StringView schema, CodeSets::Layout layout,
                       std::span<const Return4_2Cells::CopyForm> copyForms,
                       std::span<const Return4_2Cells::CopyForm> selfPaidForms);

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
