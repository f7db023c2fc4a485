#pragma once
// The cell tables of the PPh 4(2) slips, their self-paid entries and the
// headers of their lists (see CellTable.h). Each table lists its form's
// cells in the order of the form data text, so a cell's row is also its
// place in the stored text: the reporting file's gross totals and the
// slip exchange columns are read from it. The slip windows hand a box's
// value to the setter of the cell the box shows.

#include <QLatin1StringView>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "CD113206.h"
#include "CD113207.h"
#include "CD113208.h"
#include "CF113309.h"
#include "CF113310.h"
#include "CF113311.h"
#include "CF113312.h"
#include "CF113316.h"
#include "CF113317.h"
#include "CellTable.h"
#include "ListCore.h"
#include "SelfPaidEntry4_2.h"
#include "SlipRules.h"

namespace Family4_2 {

template <class Form>
using Cells = std::vector<cells::BoundCell<Form, const QVariant&>>;

const Cells<CF113309>& cellsF113309();
const Cells<CF113310>& cellsF113310();
const Cells<CF113311>& cellsF113311();
const Cells<CF113312>& cellsF113312();
const Cells<CF113316>& cellsF113316();
const Cells<CF113317>& cellsF113317();
// The self-paid rent and construction entries: no setters, their cells
// are written by the self-paid windows' records.
const Cells<CPPhSewaTanahBangunan>& cellsFSewaTnhBgn();
const Cells<CPPhJasaKonstruksi>& cellsFJasaKonstruksi();
// The lists' headers: the agent, the period and the totals each keeps.
const Cells<CD113206>& cellsD113206();
const Cells<CD113207>& cellsD113207();
const Cells<CD113208>& cellsD113208();
// Their lines: the slip list's in collections A and B, the daily
// share-sale list's and the securities-broker list's. A header's totals
// are its amounts; each collection's totals sum the amounts of its lines,
// rank by rank (see totalsOf). A line cell that copies a cell of the slips
// that write the line names it (its source): the slip import and the
// slips' list steps read the slip's cell from there.
const Cells<CD113206>& cellsD113206Coll();  // either collection
const Cells<CD113207>& cellsD113207Coll();
const Cells<CD113208>& cellsD113208Coll();

// The deposit-interest slip's cells that are not handed a typed value: the
// placement ticks of rows 1a to 3 (a whole number) and the exemption
// certificates of rows 1a to 4 (a text), in the order of the main table.
const std::vector<cells::BoundCell<CF113310, int>>& ticksF113310();
const std::vector<cells::BoundCell<CF113310, const QString&>>& certificatesF113310();

// The cell of a table by name, without regard to case; null for none.
template <class Form, class Value>
const cells::BoundCell<Form, Value>* cellNamed(const std::vector<cells::BoundCell<Form, Value>>& table,
                                          QLatin1StringView name) {
    for (const auto& cell : table)
        if (name.compare(QLatin1StringView(cell.name), Qt::CaseInsensitive) == 0) return &cell;
    return nullptr;
}

// Hands a value to the setter of the cell a window box shows. A cell
// without a setter, or a box that shows none, changes nothing.
template <class Form, class Value, class V>
void setAtBox(Form& form, const std::vector<cells::BoundCell<Form, Value>>& table, int box, const V& v) {
    const auto* cell = box < 0 ? nullptr : cells::cellOfBox(table, box);
    if (cell && cell->setter) (form.*(cell->setter))(v);
}

// The place of a cell in the stored text (counted from 0), without regard
// to case; -1 for none.
template <class Form, class Value>
int placeOf(const std::vector<cells::BoundCell<Form, Value>>& table, QLatin1StringView name) {
    const auto* cell = cellNamed(table, name);
    return cell ? int(cell - table.data()) : -1;
}

// The header totals of a list's collection, each with the line cell it
// sums: the header's amounts are taken as many at a time as a line has,
// the first ones for collection 0 (A), the next for collection 1 (B); a
// total sums the line's amount of its rank.
template <class List>
std::vector<lists::TotalColumn> totalsOf(const Cells<List>& header, const Cells<List>& line,
                                         int collection = 0) {
    std::vector<const char*> totals, amounts;
    for (const auto& c : header)
        if (c.kind == cells::Kind::Amount) totals.push_back(c.name);
    for (const auto& c : line)
        if (c.kind == cells::Kind::Amount) amounts.push_back(c.name);
    std::vector<lists::TotalColumn> out;
    const size_t first = size_t(collection) * amounts.size();
    for (size_t i = 0; i < amounts.size() && first + i < totals.size(); ++i)
        out.push_back({totals[first + i], amounts[i]});
    return out;
}

// The changes a slip's amounts bring to those totals, in the order of the
// line's amounts.
inline std::vector<lists::TotalChange> changesOf(const std::vector<lists::TotalColumn>& totals,
                                                 std::initializer_list<double> amounts) {
    std::vector<lists::TotalChange> out;
    out.reserve(std::min(totals.size(), amounts.size()));
    auto amount = amounts.begin();
    for (const auto& t : totals) {
        if (amount == amounts.end()) break;
        out.push_back({t.header, *amount++});
    }
    return out;
}

// What a slip's normalisation reads of its table: the normalised cells in
// the order of the stored text. A cell that fails stops it, so the order
// decides which cells it already changed.
template <class Form>
std::vector<slips::NormCell> normCells(const Cells<Form>& table) {
    std::vector<slips::NormCell> out;
    for (const auto& cell : table)
        if (cell.norm != cells::Norm::None) out.push_back({cell.name, cell.norm});
    return out;
}

// The places in the stored text (counted from 0) of the gross cells whose
// sum the reporting file adds to a slip's line.
template <class Form, class Value>
std::vector<int> grossPlaces(const std::vector<cells::BoundCell<Form, Value>>& table) {
    std::vector<int> out;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].norm == cells::Norm::Gross) out.push_back(int(i));
    return out;
}

}  // namespace Family4_2
