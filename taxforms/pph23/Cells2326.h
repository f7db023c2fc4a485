#pragma once
// The cell tables of the PPh 23/26 forms (see CellTable.h). The PPh 23 slip
// of the 2009 layout is its older layout changed: lines 6 and 7 divided
// into 6a/6b and 7a to 7c. A cell's `rule` says how its class's `set`
// takes a value of it (Rule23 below); the cells of one form line share
// their `line`.

#include <QVariant>
#include <array>
#include <memory>
#include <vector>

#include "CellTable.h"
#include "DocumentStore.h"
#include "Return2326.h"
#include "SlipRules.h"

// How a class of the family takes a value of a cell (cells::Cell::rule):
// each form's own rules, one type a form, so that each class's `set` takes
// every rule its table can hold and no other.
//
// The PPh 23 slip, both layouts.
enum class Rule23 {
    Plain,  // stored as given
    // A gross or tariff of a line on the gross: the line's tax := (gross x
    // tariff) x 0.01, unrounded.
    Product,
    // A gross, net share or tariff of a line on an estimated net income: the
    // line's tax by the thirds rule (slips::netIncomeTax).
    NetIncome,
    // A gross, net share or tariff of a services line of the 2009 slip:
    // ((gross x f) x tariff) x 0.01, f = 1 from tax year 2009, else the net
    // share x 0.01; the second rule works f out before the value is stored.
    Service,
    ServiceFactorFirst,
    // A tax typed over the computed one, as a number.
    Tax,
    // The payee's NPWP, kept for the no-NPWP rule of the computing cells.
    Payee,
};
// The final PPh 23 slip.
enum class RuleF113307 {
    Plain,
    Payee,     // the payee's NPWP, kept for the no-NPWP rule
    Interest,  // the interest or tariff: its tax recomputed
    Tax,       // a tax typed over the computed one, as a number
};
// The PPh 26 slip: a gross, net share or tariff gives the line's tax from
// its operands, a Null operand refused; a tax typed over it.
enum class RuleF113308 { Plain, Operand, Tax };
// The bond attachment: a whole amount; the nominal (whole) and the yearly
// rate (as a number), each giving the interest k2; the price paid or the
// price at maturity (whole), each giving the discount j2.
enum class RuleF113318 { Plain, Whole, Nominal, YearlyRate, Price };
// The return: a number cell takes vb::CDbl of the value; a factor of a
// line whose tax follows its factors as written (the free line) is a
// number cell whose setting recomputes the tax.
enum class RuleF113203 { Plain, Number, Factor };

namespace Family2326 {

const cells::Table& cellsF113306();
const cells::Table& cellsF113306_2009();
const cells::Table& cellsF113308();
// The final PPh 23 slip and the bond-interest attachment, alike in both
// layouts.
const cells::Table& cellsF113307();
const cells::Table& cellsF113318();
// The slip list's header: the agent, the period and the four totals the
// list keeps, a line of gross and tax for each chapter.
const cells::Table& cellsD113205();
// A line of the slip list, alike in its two chapters.
const cells::Table& cellsD113205Line();
// The services list of a period (frmListJasa): the agent and the period,
// the two totals (a line of gross and tax), then the 37 slots, each a
// service code and its gross and tax.
const cells::Table& cellsListJasa();
// The return in both layouts.
const cells::Table& cellsF113203();
const cells::Table& cellsF113203_2009();

// The row of a cell that a class takes a value of (its `set`), by name
// without regard to case. A name the table lacks is refused with the
// record's message for a field it lacks (cells::noCell).
const cells::Cell& cellOf(const cells::Table& table, const char* name);
const cells::Cell& cellOf(const cells::Table& table, QStringView name);

// The cell of `cell`'s line kept by a rule of normalisation, or null. The
// cells of a line stand together in their table, so only they are read.
const char* lineCellOf(const cells::Table& table, const cells::Cell& cell, cells::Norm norm);

// How the 2009 layout divides a cell of its older one: the 2009 cells whose
// sum the older cell is. A divided tariff or net share is its first line's.
struct Division {
    const char* older;
    std::array<const char*, 3> cells;  // the unused ones null
};
const std::vector<Division>& divisionsF113306_2009();
// The 2009 cells an older cell stands for: its division, or the cell itself.
std::array<const char*, 3> dividedCells(const std::vector<Division>& divisions, const char* older);

// How the 2009 return divides lines 7 and 8 of its older layout (rent into
// 7a/7b, services into 8a to 8c).
const std::vector<Division>& divisionsF113203_2009();

// The items of a reporting text: the older layout's cells in their order,
// each the sum of the cells a later layout divides it into.
std::vector<ReportItem> reportItems(const cells::Table& older, const std::vector<Division>& divisions);
// The 2009 return's reporting text: the older return's 101 items.
const std::vector<ReportItem>& reportF113203_2009();

// What a slip's normalisation reads of its table: the normalised cells in
// form order and the gross cells its slip-list line adds up.
std::vector<slips::NormCell> normCells(const cells::Table& table);
// The PPh 26 slip's order: every gross first, then the net shares, the
// tariffs and last the taxes, each in form order. A cell that fails stops
// the normalisation, so the order decides which cells it already changed.
std::vector<slips::NormCell> normCellsByRule(const cells::Table& table);
std::vector<const char*> grossCells(const cells::Table& table);
// A line of a form: its gross, net share (null on a line on the gross),
// tariff and tax cells.
struct Line {
    const char* gross;
    const char* net;
    const char* rate;
    const char* tax;
};
// The lines of a table in form order, each by its key (cells::Cell::line):
// its gross, net share, tariff and tax cells. A normalised cell outside a
// line (the 2009 return's no-NPWP taxes) belongs to none.
std::vector<Line> linesOf(const cells::Table& table);

// The cells of lines one after another, four to a line: its gross, net
// share (null on a line on the gross), tariff and tax.
std::vector<const char*> cellsOfLines(const std::vector<Line>& lines);

// A table's cells are read and written at places found once per field list
// (taxforms/common).
using store::amountAt;
using store::numberAt;
using store::placesOf;
using store::setAt;

// The lines a code cell heads (the other services) in form order: each code
// cell with the line of its key.
struct CodedLine {
    const char* code;
    Line line;
};
std::vector<CodedLine> codedLinesOf(const cells::Table& table);

// What a return's computation reads of its table, each in the table's
// order: its gross, net share, tariff and tax cells; the totals named, in
// the order given, each with the taxes of its part of the return; and the
// lines whose tax follows its factors (RuleF113203::Factor). The tariffs the
// rate settings fill are the others: a factor line keeps the tariff the user
// entered. The reporting screen tests a nil return on the taxes, each part
// of another tax left out.
struct ReturnColumns {
    std::vector<const char*> gross, nets, rates, taxes;
    std::vector<std::vector<const char*>> terms;
    std::vector<TotalCell> totals;
    std::vector<FactorLine> factorLines;
    std::vector<const char*> zeroedRates, nilCells;
};
ReturnColumns returnColumns(const cells::Table& table, std::initializer_list<const char*> totals);

// The cell of a kind: the services code cells of lines 8a to 8c in order.
const char* codeCell(const cells::Table& table, int k);

}  // namespace Family2326
