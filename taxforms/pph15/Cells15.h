#pragma once
// The cell tables of the PPh 15 forms (see CellTable.h): the three
// withholding slips, the return, the PPh 24 credit entry, the slip list and
// the self-paid payments and their lists. Each table lists its form's cells
// in the order of the stored text.

#include <initializer_list>
#include <vector>

#include "CellTable.h"
#include "Slip15.h"
#include "SlipRules.h"

namespace Family15 {

// How the classes of the family take a value of a cell (cells::Cell::rule,
// their `set`).
enum class Rule15 {
    // Stored as given.
    Plain = 0,
    // A slip's gross or rate (as a window hands it: a number, a text as
    // shown or stored; Null and other texts refused, nothing stored), then
    // the tax of its line by the slip's tax rule, unrounded.
    Computes,
    // A slip's tax as typed, nothing computed.
    Tax,
    // Stored as given; a failure is dropped without a message.
    Quiet,
    // Converted with vb::CDbl first; Null or another text shows the type
    // mismatch and keeps the cell.
    Number,
};

const cells::Table& cellsF113313();
const cells::Table& cellsF113314();
const cells::Table& cellsF113315();

// The return. The taxes of rows 1 and 3 to 5 (Tax) are added into JmlB5 with B2D1, what
// row 2 leaves to pay; the taxes of row 2 (Gross) are floored only.
const cells::Table& cellsF113205();
// The return's count of withholding slips, as its table marks it: each slip
// saved adds one to it, each deleted takes one off.
const char* returnSlipCount();

// A line of the return that slips move, named by its gross cell: that cell
// and the rate and the tax that follow it in the return's table, taken by
// the slips of `variant` (Slip15::ReturnRow).
Slip15::ReturnRow returnLine(int variant, const char* gross);

// The return's reporting line adds its gross items up in an order of its
// own, row 2a before row 1 and then the rows in turn: the first item that
// is no number is the one the refusal names. Their places in the stored
// text, in that order.
const std::vector<int>& reportedGrossF113205();

// The rows of the return from row 1 to row 5, in the table's order, as its
// printout lays them out: a line's gross, rate and tax (its rate follows
// its gross); rows 2c and 2d a tax alone, floored as a gross is; what row 2
// leaves to pay (B2D1) a gross alone. A null cell: the row has none there.
struct ReturnRow15 {
    const char* gross;
    const char* rate;
    const char* tax;
};
const std::vector<ReturnRow15>& returnRowsF113205();

// The airline slip's reporting line: the places of its items in the order
// of the stored text, save the agent's address (ALMP), which the file gives
// before the income row.
const std::vector<int>& reportedItemsF113315();

// The PPh 24 credit entry. Its amounts are kept as typed, each empty one as 0 before the entry is
// shown (CFPPh24::Inisialisasi).
const cells::Table& cellsPPh24();

// The slip list's header: the agent, the period and the seven totals the
// list keeps; its lines are its slips' and entries' cells.
const cells::Table& cellsD113209();

// The lines of the slip list's chapter `chapter` (kOtherPartyChapter,
// kSlipChapter or kPPh24Chapter of Family15.h), in the order of their
// stored text. Each amount names the header cell that totals it
// (returnCell), in the chapter's order: the gross, then the tax (a PPh 24
// entry's foreign tax, then its credit).
const cells::Table& cellsD113209Lines(int chapter);

// The self-paid payments: on fees of foreign shipping and airline
// companies and of a trade-representative office. A fees payment's gross and tax move the
// return cells of row 4a (returnCell); it is a line of the slip exchange
// file, the trade representative's payment is not.
const cells::Table& cellsFImblnPelPenLN();
const cells::Table& cellsFWklDagang();

// The two self-paid lists: each header with its totals, and its lines.
const cells::Table& cellsDImblnPelPenLN();
const cells::Table& cellsDImblnPelPenLNLines();
const cells::Table& cellsDWklDagang();
const cells::Table& cellsDWklDagangLines();

// The first cell a table normalises by `rule`; null for none.
const cells::Cell* cellByNorm(const cells::Table& table, cells::Norm rule);

// The normalised cells of a table by rule, in the order of `rules`, each
// rule's cells in form order: a cell that fails stops the normalisation, so
// the order decides which cells it already changed.
std::vector<slips::NormCell> normCellsByRule(const cells::Table& table,
                                             std::initializer_list<cells::Norm> rules);

}  // namespace Family15
