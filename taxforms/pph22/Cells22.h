#pragma once
// The cell tables of the PPh 22 forms (see CellTable.h): the three
// collection slips, the return and the header of the collection-slip list.
// A slip's export column is its place in the slip exchange line, its norm
// how its save normalises it, its rule how its class takes a value of it
// (Rule22) and its line the cells that value moves.

#include <QAnyStringView>
#include <QVariant>
#include <algorithm>
#include <string_view>
#include <vector>

#include "CellTable.h"
#include "Family22.h"
#include "SlipRules.h"

// How a class of the family takes a value of a cell (Cell::rule).
enum class Rule22 {
    Plain = 0,  // stored as given
    // Stored as a number: a slip's as its entry converts it (a value that
    // does not convert stores nothing), the return's Null as 0.
    Number,
    // The collectee's NPWP of a slip: stored, and the rate multiplier
    // follows it and the slip's year.
    Payee,
    // A base or rate of a slip's line, stored as a number, then the line's
    // tax ((rate x base) / 100) x the rate multiplier, unrounded; a tax that
    // no total sums takes no multiplier. A Null operand keeps the tax.
    Times,
    // The same, the tax (rate / 100) x base x the rate multiplier.
    Share,
    // The same, the tax Null while the base or the rate is empty.
    ShareOrNull,
    // A base or rate of a return's line, stored as a number (Null as 0),
    // then the line's tax rate x base x 0.01, Null while either is empty.
    Percent,
};

namespace Family22 {

// The last column of the slip exchange line.
inline constexpr int kLastExportColumn = 39;

const cells::Table& cellsF113303();
const cells::Table& cellsF113304();
const cells::Table& cellsF113305();
// The table of a collection slip by its form code.
const cells::Table& slipCells(QAnyStringView slip);
// The return.
const cells::Table& cellsF113202();
// The list's header: the agent, the period and its two totals, which sum
// the base and the PPh of its lines.
const cells::Table& cellsD113204();
// A line of the list: the slip's period, its place in the list, then the
// list window's columns: the collectee, the slip's number and date, its
// base and its PPh. Each column but the base names the cell of the slip it
// copies (Cell::source) as the slip `slip` spells it (the import slip's
// where none is named); the base is the sum of the slip's gross cells that
// its exchange line carries (listBaseCells), which no one cell holds.
const cells::Table& cellsD113204Line(QAnyStringView slip = {});
// The list window's and printout's columns: a line's cells after its
// period and place, in the table's order.
const std::vector<const char*>& slipListColumns();
// A slip's total: the cell its list line's PPh copies.
const char* slipTotal(QAnyStringView slip);
// The cells a slip's list line sums into its base (listBaseCells).
const std::vector<const char*>& slipListBase(QAnyStringView slip);

// The oil and gas list of a commodity: the agent, the period, the
// commodity and its net tariff, then the totals of its two chapters (I the
// final sales, II the others), each the base and the PPh of its lines.
const cells::Table& cellsD113202();
// A line of chapter 0 (final) or 1 of the oil and gas list: its period and
// commodity, its place in the list, the buyer, the payment's date, its base
// and PPh, each moving the chapter's total of it, and the payment's number;
// all but the period and place copy the cells of its SSP (cellsSspInput).
const cells::Table& cellsD113202Line(int chapter);
// The import list: the agent, the period and the total of its lines' PPh.
const cells::Table& cellsD113203();
// A line of the import list: its period and place, the importer, its PPh
// (moving the list's total), the payment's number and the remark, each
// copying the cell of its SSP (cellsSspInput).
const cells::Table& cellsD113203Line();
// The self-paid import list: the importer, the period and the totals of
// its lines' base and PPh.
const cells::Table& cellsDImporDbyrSdr();
// A line of the self-paid import list: its period and place, its base and
// PPh (each moving the list's total of it), the payment's number and date
// and the import document's number.
const cells::Table& cellsDImporDbyrSdrLine();

// An SSP input of a form (PPh22MigasFinal, PPh22MigasTdkFinal, PPh22Impor,
// PPh22ImporDbyrSdr): the payer and the period, the oil and gas commodity,
// the payment's date, NTPP and line number, the importer (not on a
// self-paid SSP), the gross and the PPh its list line takes (empty as 0 on
// the entry's count), each moving its line 6 cell of the return for oil
// and gas, then its remark.
const cells::Table& cellsSspInput(QLatin1StringView form);

// The cell of a class's table it is asked to set: a name the table lacks
// is refused with the record's message for a field it lacks
// (cells::noCell).
const cells::Cell& settable(const cells::Table& table, const char* name);

// The cells of the line a cell belongs to (Cell::line): its base (its first
// gross), its rate and its tax (its last cell); null where it has none.
struct LineCells {
    const cells::Cell* base = nullptr;
    const cells::Cell* rate = nullptr;
    const cells::Cell* tax = nullptr;
};
LineCells lineOf(const cells::Table& table, const cells::Cell& cell);

// How a save normalises a cell.
inline slips::NormCell normCell(const cells::Cell& cell) {
    return {cell.name, cell.norm, cell.whenEmpty.value_or(0.0)};
}

// The cells a table normalises, in the table's order.
std::vector<slips::NormCell> normCells(const cells::Table& table);
// The same with every tax first: a slip whose taxes add up to its total
// takes them whole before its other cells.
std::vector<slips::NormCell> normCellsTaxesFirst(const cells::Table& table);

// The cells of a rule, in the table's order: the bases of the slip's list
// line and of the return's total gross.
std::vector<const char*> cellsOfRule(const cells::Table& table, cells::Norm rule);

// The gross cells a form reports: those its slip exchange line carries (an
// import slip's value added and luxury-goods lines are no income), every
// one for the return, which has no exchange line. Each by its place in the
// stored text, which is the table's order.
std::vector<int> reportedGross(const cells::Table& table);

// The cells a slip's list line sums into its base: the gross cells its
// exchange line carries, in the table's order.
std::vector<const char*> listBaseCells(const cells::Table& table);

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
std::vector<Line> linesOf(const cells::Table& table);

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
std::vector<Carry> carries(const cells::Table& table);

// A return line a slip's save moves, and the slip's rate cell whose
// configured tariff the line takes while its base is 0: the rate of the one
// slip line that moves its base, none where several lines move it.
struct MovedLine {
    const Line* line;
    const char* slipRate;
    // The rate cell's name as the rate settings' item (null without one).
    QString rateItem;
};
std::vector<MovedLine> movedLines(const cells::Table& table);

}  // namespace Family22
