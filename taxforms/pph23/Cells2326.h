#pragma once
// The cell tables of the PPh 23/26 forms (see CellTable.h). The PPh 23 slip
// of the 2009 layout is its older layout changed: lines 6 and 7 divided
// into 6a/6b and 7a to 7c, and the tariff boxes of the window moved behind
// them.

#include <QVariant>
#include <array>
#include <memory>
#include <vector>

#include "CD113205.h"
#include "CF113306.h"
#include "CF113306_2009.h"
#include "CF113307.h"
#include "CF113308.h"
#include "CF113318.h"
#include "CListJasaPs23.h"
#include "CellTable.h"
#include "DocumentStore.h"
#include "Return2326.h"
#include "cf113203.h"
#include "cf113203_2009.h"

namespace Family2326 {

template <class Slip>
using SlipCells = std::vector<cells::BoundCell<Slip, const QVariant&>>;

const SlipCells<CF113306>& cellsF113306();
const SlipCells<CF113306_2009>& cellsF113306_2009();
const SlipCells<CF113308>& cellsF113308();
// The final PPh 23 slip and the bond-interest attachment, alike in both
// layouts.
const SlipCells<CF113307>& cellsF113307();
const std::vector<cells::BoundCell<CF113318, const QVariant&>>& cellsF113318();
// The slip list's header: the agent, the period and the four totals the
// list keeps, a line of gross and tax for each chapter.
const std::vector<cells::BoundCell<CD113205, const QVariant&>>& cellsD113205();
// A line of the slip list, alike in its two chapters.
const std::vector<cells::BoundCell<CD113205, const QVariant&>>& cellsD113205Line();
// The services list of a period (frmListJasa): the agent and the period,
// the two totals (a line of gross and tax), then the 37 slots, each a
// service code and its gross and tax.
const std::vector<cells::BoundCell<CListJasaPs23, const QVariant&>>& cellsListJasa();
// The return in both layouts.
const std::vector<cells::BoundCell<cf113203, const QVariant&>>& cellsF113203();
const std::vector<cells::BoundCell<cf113203_2009, const QVariant&>>& cellsF113203_2009();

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
template <class Older>
std::vector<ReportItem> reportItems(const std::vector<cells::BoundCell<Older, const QVariant&>>& older,
                                    const std::vector<Division>& divisions) {
    std::vector<ReportItem> out;
    out.reserve(older.size());
    for (const auto& cell : older) out.push_back({dividedCells(divisions, cell.name)});
    return out;
}
// The 2009 return's reporting text: the older return's 101 items.
const std::vector<ReportItem>& reportF113203_2009();

using cells::cellAt;
using cells::setterOf;

// What a slip's normalisation reads of its table: the normalised cells in
// form order and the gross cells its slip-list line adds up.
template <class Slip>
std::vector<slips::NormCell> normCells(const SlipCells<Slip>& table) {
    std::vector<slips::NormCell> out;
    for (const auto& cell : table)
        if (cell.norm != cells::Norm::None) out.push_back({cell.name, cell.norm});
    return out;
}
// The PPh 26 slip's order: every gross first, then the net shares, the
// tariffs and last the taxes, each in form order. A cell that fails stops
// the normalisation, so the order decides which cells it already changed.
template <class Slip>
std::vector<slips::NormCell> normCellsByRule(const SlipCells<Slip>& table) {
    std::vector<slips::NormCell> out;
    for (const cells::Norm rule :
         {cells::Norm::Gross, cells::Norm::Net, cells::Norm::Rate, cells::Norm::Tax, cells::Norm::Code})
        for (const auto& cell : table)
            if (cell.norm == rule) out.push_back({cell.name, cell.norm});
    return out;
}
template <class Slip>
std::vector<const char*> grossCells(const SlipCells<Slip>& table) {
    std::vector<const char*> out;
    for (const auto& cell : table)
        if (cell.norm == cells::Norm::Gross) out.push_back(cell.name);
    return out;
}
// A line of a form: its gross, net share (null on a line on the gross),
// tariff and tax cells.
struct Line {
    const char* gross;
    const char* net;
    const char* rate;
    const char* tax;
};
// The lines of a table in form order, each a gross cell and the net share,
// tariff and tax after it up to its tax. A normalised cell outside a line
// (the 2009 return's no-NPWP taxes) belongs to none.
template <class Form, class Value>
std::vector<Line> linesOf(const std::vector<cells::BoundCell<Form, Value>>& table) {
    std::vector<Line> out;
    bool open = false;
    for (const auto& cell : table) {
        if (cell.norm == cells::Norm::Gross) {
            out.push_back({cell.name, nullptr, nullptr, nullptr});
            open = true;
        }
        if (!open) continue;
        if (cell.norm == cells::Norm::Net) out.back().net = cell.name;
        if (cell.norm == cells::Norm::Rate) out.back().rate = cell.name;
        if (cell.norm == cells::Norm::Tax) {
            out.back().tax = cell.name;
            open = false;
        }
    }
    return out;
}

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
// cell with the line of the first gross after it.
struct CodedLine {
    const char* code;
    Line line;
};
template <class Form, class Value>
std::vector<CodedLine> codedLinesOf(const std::vector<cells::BoundCell<Form, Value>>& table) {
    std::vector<CodedLine> out;
    const std::vector<Line> lines = linesOf(table);
    const char* code = nullptr;
    for (const auto& cell : table) {
        if (cell.norm == cells::Norm::Code) code = cell.name;
        if (cell.norm != cells::Norm::Gross || !code) continue;
        for (const Line& l : lines)
            if (qstrcmp(l.gross, cell.name) == 0) out.push_back({code, l});
        code = nullptr;
    }
    return out;
}

// The cell of a kind: the services code cells of lines 8a to 8c in order.
template <class Slip>
const char* codeCell(const SlipCells<Slip>& table, int k) {
    for (const auto& cell : table)
        if (cell.norm == cells::Norm::Code && k-- == 0) return cell.name;
    return nullptr;
}

}  // namespace Family2326
