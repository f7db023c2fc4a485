#pragma once
// The cell tables of the PPh 22 forms (see CellTable.h): the three
// collection slips, the return and the header of the collection-slip list.
// A slip's boxes are its window's control array; its setters are what a box
// hands its typed value to, its export column its place in the slip
// exchange line, its rule how its save normalises it.

#include <QAnyStringView>
#include <QVariant>
#include <algorithm>
#include <string_view>
#include <vector>

#include "CF113202.h"
#include "CF113303.h"
#include "CF113304.h"
#include "CF113305.h"
#include "CellTable.h"
#include "Family22.h"
#include "SlipRules.h"
#include "SspLists22.h"
#include "cd113204.h"

namespace ssp22 {
class SspInput22;
}

namespace Family22 {

template <class Form>
using Cells = std::vector<cells::BoundCell<Form, const QVariant&>>;

// The last column of the slip exchange line.
inline constexpr int kLastExportColumn = 39;

const Cells<CF113303>& cellsF113303();
const Cells<CF113304>& cellsF113304();
const Cells<CF113305>& cellsF113305();
// The return: every cell with the box of the return window that shows it.
const Cells<CF113202>& cellsF113202();
// The list's header: the agent, the period and its two totals, which sum
// the base and the PPh of its lines.
const Cells<cd113204>& cellsD113204();
// A line of the list: the slip's period, its place in the list, then the
// list window's columns: the collectee, the slip's number and date, its
// base and its PPh. Each column but the base names the cell of the slip it
// copies (Cell::source) as the slip `slip` spells it (the import slip's
// where none is named); the base is the sum of the slip's gross cells that
// its exchange line carries (listBaseCells), which no one cell holds.
const Cells<cd113204>& cellsD113204Line(QAnyStringView slip = {});
// A slip's total: the cell its list line's PPh copies.
const char* slipTotal(QAnyStringView slip);
// The cells a slip's list line sums into its base (listBaseCells).
const std::vector<const char*>& slipListBase(QAnyStringView slip);

// The oil and gas list of a commodity: the agent, the period, the
// commodity and its net tariff, then the totals of its two chapters (I the
// final sales, II the others), each the base and the PPh of its lines.
const Cells<CD113202>& cellsD113202();
// A line of chapter 0 (final) or 1 of the oil and gas list: its period and
// commodity, its place in the list, the buyer, the payment's date, its base
// and PPh, each moving the chapter's total of it, and the payment's number;
// all but the period and place copy the cells of its SSP (cellsSspInput).
const Cells<CD113202>& cellsD113202Line(int chapter);
// The import list: the agent, the period and the total of its lines' PPh.
const Cells<CD113203>& cellsD113203();
// A line of the import list: its period and place, the importer, its PPh
// (moving the list's total), the payment's number and the remark, each
// copying the cell of its SSP (cellsSspInput).
const Cells<CD113203>& cellsD113203Line();
// The self-paid import list: the importer, the period and the totals of
// its lines' base and PPh.
const Cells<CDPPh22DbyrSdr>& cellsDImporDbyrSdr();
// A line of the self-paid import list: its period and place, its base and
// PPh (each moving the list's total of it), the payment's number and date
// and the import document's number.
const Cells<CDPPh22DbyrSdr>& cellsDImporDbyrSdrLine();

// An SSP input of a form (PPh22MigasFinal, PPh22MigasTdkFinal, PPh22Impor,
// PPh22ImporDbyrSdr): the payer and the period, the oil and gas commodity,
// the payment's date, NTPP and line number, the importer (not on a
// self-paid SSP), the gross and the PPh its list line takes (empty as 0 on
// the entry's count), each moving its line 6 cell of the return for oil
// and gas, then its remark. No box shows a cell: the shared entry window
// binds them by name.
const Cells<ssp22::SspInput22>& cellsSspInput(QLatin1StringView form);

// The table of a form's class.
template <class Form>
const Cells<Form>& cellsOf();
template <>
inline const Cells<CF113303>& cellsOf<CF113303>() {
    return cellsF113303();
}
template <>
inline const Cells<CF113304>& cellsOf<CF113304>() {
    return cellsF113304();
}
template <>
inline const Cells<CF113305>& cellsOf<CF113305>() {
    return cellsF113305();
}
template <>
inline const Cells<CF113202>& cellsOf<CF113202>() {
    return cellsF113202();
}

using cells::cellAt;

// The setter of the cell a box shows; null for none.
template <class Form, class Value>
auto setterAt(const std::vector<cells::BoundCell<Form, Value>>& table, int box) -> decltype(table.front().setter) {
    const auto* cell = box < 0 ? nullptr : cells::cellOfBox(table, box);
    return cell ? cell->setter : nullptr;
}

using cells::setterOf;

// How a save normalises a cell.
template <class Form, class Value>
slips::NormCell normCell(const cells::BoundCell<Form, Value>& cell) {
    return {cell.name, cell.norm, cell.whenEmpty.value_or(0.0)};
}

// The cells a table normalises, in the table's order.
template <class Form>
std::vector<slips::NormCell> normCells(const Cells<Form>& table) {
    std::vector<slips::NormCell> out;
    for (const auto& cell : table)
        if (cell.norm != cells::Norm::None) out.push_back(normCell(cell));
    return out;
}

// The same with every tax first: a slip whose taxes add up to its total
// takes them whole before its other cells.
template <class Form>
std::vector<slips::NormCell> normCellsTaxesFirst(const Cells<Form>& table) {
    std::vector<slips::NormCell> out;
    for (const auto& cell : table)
        if (cell.norm == cells::Norm::Tax) out.push_back(normCell(cell));
    for (const auto& cell : table)
        if (cell.norm != cells::Norm::None && cell.norm != cells::Norm::Tax) out.push_back(normCell(cell));
    return out;
}

// The cells of a rule, in the table's order: the bases of the slip's list
// line and of the return's total gross.
template <class Form>
std::vector<const char*> cellsOfRule(const Cells<Form>& table, cells::Norm rule) {
    std::vector<const char*> out;
    for (const auto& cell : table)
        if (cell.norm == rule) out.push_back(cell.name);
    return out;
}

// The gross cells a form reports: those its slip exchange line carries (an
// import slip's value added and luxury-goods lines are no income), every
// one for the return, which has no exchange line. Each by its place in the
// stored text, which is the table's order.
template <class Form>
std::vector<int> reportedGross(const Cells<Form>& table) {
    bool exported = false;
    for (const auto& cell : table) exported = exported || cell.exportColumn != 0;
    std::vector<int> out;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].norm == cells::Norm::Gross && (!exported || table[i].exportColumn != 0))
            out.push_back(int(i));
    return out;
}

// The cells a slip's list line sums into its base: the gross cells its
// exchange line carries, in the table's order.
template <class Form>
std::vector<const char*> listBaseCells(const Cells<Form>& table) {
    std::vector<const char*> out;
    for (const int i : reportedGross(table)) out.push_back(table[std::size_t(i)].name);
    return out;
}

// A line of a form: the text it is named by (line 1 of the return: the
// sector of its industry slips), its base, its rate and its tax, each a
// cell of the form's table, null where the line has none. In a table a line
// is its sector text, then a base, a rate and a tax in that order; a tax
// that no total sums (an import slip's value added and luxury-goods taxes)
// is floored as a base is, and is the line's tax when it follows its rate.
struct Line {
    const char* sector = nullptr;
    const char* base = nullptr;
    const char* rate = nullptr;
    const char* tax = nullptr;
};
template <class Form>
std::vector<Line> linesOf(const Cells<Form>& table) {
    std::vector<Line> out;
    bool open = false;
    for (const auto& cell : table) {
        switch (cell.norm) {
            case cells::Norm::Text:
                out.push_back({cell.name});
                open = true;
                break;
            case cells::Norm::Gross:
                if (open && out.back().base && out.back().rate) {
                    out.back().tax = cell.name;
                    open = false;
                    break;
                }
                if (!open || out.back().base) out.push_back({});
                out.back().base = cell.name;
                open = true;
                break;
            case cells::Norm::Rate:
                if (open) out.back().rate = cell.name;
                break;
            case cells::Norm::Tax:
                if (open) out.back().tax = cell.name;
                open = false;
                break;
            default:
                open = false;
                break;
        }
    }
    return out;
}

// The line whose base or rate a cell is, without regard to case; none for
// another cell.
inline const Line* lineWith(const std::vector<Line>& lines, const char* cell) {
    for (const Line& l : lines)
        if ((l.base && qstricmp(l.base, cell) == 0) || (l.rate && qstricmp(l.rate, cell) == 0)) return &l;
    return nullptr;
}

// A line of the industry and exporter slip: its price, tariff and PPh and
// the cell the user types its sector in (a Line of the slip's table; no
// sector cell on lines 1 to 4), the name those four lines have instead, and
// the item of the rate settings its tariff comes from (Cell::rateItem or the
// tariff's own name; none for a tariff the user types).
struct IndustryLine {
    Line cells;
    const char* fixedSector;
    const char* rateItem;
};
const std::vector<IndustryLine>& industryLines();

// The return's total: the cell its taxes move.
const char* returnTotal();
// The return's count of the SSP inputs it lists (those whose table says
// they count): the cell that copies an SSP input's number.
const char* sspCount();

// The return's lines, in the order of its table.
const std::vector<Line>& returnLines();
// The return line a cell is the base of, or none.
const Line* returnLineOf(const char* base);

// The return cells a slip moves, in the order of the table, each with the
// slip cells that move it together.
struct Carry {
    const char* returnCell;
    std::vector<const char*> slipCells;
};
template <class Form>
std::vector<Carry> carries(const Cells<Form>& table) {
    std::vector<Carry> out;
    for (const auto& cell : table) {
        if (!cell.returnCell) continue;
        auto into = std::find_if(out.begin(), out.end(), [&](const Carry& c) {
            return std::string_view(c.returnCell) == cell.returnCell;
        });
        if (into == out.end()) into = out.insert(out.end(), Carry{cell.returnCell, {}});
        into->slipCells.push_back(cell.name);
    }
    return out;
}

// A return line a slip's save moves, and the slip's rate cell whose
// configured tariff the line takes while its base is 0: the rate of the one
// slip line that moves its base, none where several lines move it.
struct MovedLine {
    const Line* line;
    const char* slipRate;
    // The rate cell's name as the rate settings' item (null without one).
    QString rateItem;
};
template <class Slip>
std::vector<MovedLine> movedLines(const Cells<Slip>& table) {
    std::vector<MovedLine> out;
    for (const Carry& c : carries(table)) {
        const Line* line = returnLineOf(c.returnCell);
        if (!line) continue;
        const char* rate = nullptr;
        if (c.slipCells.size() == 1)
            for (const Line& l : linesOf(table))
                if (l.base && std::string_view(l.base) == c.slipCells.front()) rate = l.rate;
        out.push_back({line, rate, QString::fromLatin1(rate)});
    }
    return out;
}

}  // namespace Family22
