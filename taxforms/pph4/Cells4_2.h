#pragma once
// The cell tables of the PPh 4(2) slips, their self-paid entries and the
// headers of their lists (see CellTable.h). Each table lists its form's
// cells in the order of the form data text, so a cell's row is also its
// place in the stored text: the reporting file's gross totals and the
// slip exchange columns are read from it. A slip class takes a cell's
// value by the cell's rule (Rule4_2), and a cell of a line whose setting
// moves the line's other cells names the line.

#include <QLatin1StringView>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "CellTable.h"
#include "ListCore.h"
#include "SlipRules.h"

namespace Family4_2 {

// How a slip class takes a value of a cell (cells::Cell::rule); a cell a
// table lacks is stored as given.
enum class Rule4_2 {
    Plain = 0,     // stored as given
    Number,        // a number as a window hands it, stored unrounded
    Operand,       // the same, then the other cells of its line computed again
    Whole,         // a number as a window hands it, in whole rupiah
    WholeOperand,  // the same, then its line computed again
    Days,          // a number of days (a 16-bit integer), then its line computed again
    Mark,          // a tick stored without its sign
    Tick,          // a tick of a return, stored as a whole number
};

const cells::Table& cellsF113309();
const cells::Table& cellsF113310();
const cells::Table& cellsF113311();
const cells::Table& cellsF113312();
const cells::Table& cellsF113316();
const cells::Table& cellsF113317();
// The self-paid rent and construction entries, whose cells are written by
// the self-paid windows' records.
const cells::Table& cellsFSewaTnhBgn();
const cells::Table& cellsFJasaKonstruksi();
// The lists' headers: the agent, the period and the totals each keeps.
const cells::Table& cellsD113206();
const cells::Table& cellsD113207();
const cells::Table& cellsD113208();
// Their lines: the slip list's in collections A and B, the daily
// share-sale list's and the securities-broker list's. A header's totals
// are its amounts; each collection's totals sum the amounts of its lines,
// rank by rank (see totalsOf). A line cell that copies a cell of the slips
// that write the line names it (its source): the slip import and the
// slips' list steps read the slip's cell from there.
const cells::Table& cellsD113206Coll();  // either collection
const cells::Table& cellsD113207Coll();
const cells::Table& cellsD113208Coll();

// The deposit-interest slip's placement ticks of rows 1a to 3, each row's
// pair (placed at home, placed abroad), and its exemption certificates of
// rows 1a to 4, in the order of the main table.
struct Placement {
    const char* home;
    const char* abroad;
};
const std::vector<Placement>& placementsF113310();
const std::vector<const char*>& certificatesF113310();

// The place of a cell in the stored text (counted from 0), without regard
// to case; -1 for none.
inline int placeOf(const cells::Table& table, const char* name) {
    const cells::Cell* cell = cells::cellNamed(table, name);
    return cell ? int(cell - table.data()) : -1;
}

// The header totals of a list's collection, each with the line cell it
// sums: the header's amounts are taken as many at a time as a line has,
// the first ones for collection 0 (A), the next for collection 1 (B); a
// total sums the line's amount of its rank.
inline std::vector<lists::TotalColumn> totalsOf(const cells::Table& header, const cells::Table& line,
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
inline std::vector<slips::NormCell> normCells(const cells::Table& table) {
    std::vector<slips::NormCell> out;
    for (const auto& cell : table)
        if (cell.norm != cells::Norm::None) out.push_back({cell.name, cell.norm});
    return out;
}

// The places in the stored text (counted from 0) of the gross cells whose
// sum the reporting file adds to a slip's line.
inline std::vector<int> grossPlaces(const cells::Table& table) {
    std::vector<int> out;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].norm == cells::Norm::Gross) out.push_back(int(i));
    return out;
}

}  // namespace Family4_2
