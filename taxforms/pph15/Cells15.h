#pragma once
// The cell tables of the PPh 15 forms (see CellTable.h): the three
// withholding slips, the return, the PPh 24 credit entry and the header of
// the slip list. Each table lists its form's cells in the order of the
// stored text. The slips' payee and agent are bound by the slip window's
// header boxes, whose side depends on the variant, so only the one row of
// gross, rate and tax carries boxes there.

#include <QStringView>
#include <QVariant>
#include <initializer_list>
#include <vector>

#include "CD113209.h"
#include "CDPPhImbalanPelPenLN.h"
#include "CDWklDagang.h"
#include "CF113205.h"
#include "CF113313.h"
#include "CF113314.h"
#include "CFPPh24.h"
#include "CFWklDagang.h"
#include "CPPhImbalanPelPenLN.h"
#include "CellTable.h"
#include "SlipRules.h"
#include "cf113315.h"

namespace Family15 {

template <class Form>
using FormCells = std::vector<cells::BoundCell<Form, const QVariant&>>;

const FormCells<CF113313>& cellsF113313();
const FormCells<CF113314>& cellsF113314();
const FormCells<cf113315>& cellsF113315();

// The return: its boxes those of the return window's control array. The
// taxes of rows 1 and 3 to 5 (Tax) are added into JmlB5 with B2D1, what
// row 2 leaves to pay; the taxes of row 2 (Gross) are floored only.
const FormCells<CF113205>& cellsF113205();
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

// The PPh 24 credit entry: its boxes those of its window's control array.
// Its amounts are kept as typed, each empty one as 0 before the entry is
// shown (CFPPh24::Inisialisasi).
const FormCells<CFPPh24>& cellsPPh24();

// The slip list's header: the agent, the period and the seven totals the
// list keeps, its boxes those of the list window; its lines are its slips'
// and entries' cells.
const FormCells<CD113209>& cellsD113209();

// The lines of the slip list's chapter `chapter` (kOtherPartyChapter,
// kSlipChapter or kPPh24Chapter of Family15.h), in the order of their
// stored text. A cell's box is its column in the list window, and its item
// "A<box + 2>" on the printout; each amount names the header cell that
// totals it (returnCell), in the chapter's order: the gross, then the tax
// (a PPh 24 entry's foreign tax, then its credit).
const FormCells<CD113209>& cellsD113209Lines(int chapter);

// The self-paid payments: on fees of foreign shipping and airline
// companies and of a trade-representative office, their boxes those of the
// shared self-paid entry window. A fees payment's gross and tax move the
// return cells of row 4a (returnCell); it is a line of the slip exchange
// file, the trade representative's payment is not.
const FormCells<CPPhImbalanPelPenLN>& cellsFImblnPelPenLN();
const FormCells<CFWklDagang>& cellsFWklDagang();

// The two self-paid lists: each header with its totals, and its lines.
const FormCells<CDPPhImbalanPelPenLN>& cellsDImblnPelPenLN();
const FormCells<CDPPhImbalanPelPenLN>& cellsDImblnPelPenLNLines();
const FormCells<CDWklDagang>& cellsDWklDagang();
const FormCells<CDWklDagang>& cellsDWklDagangLines();

// The table of a form's class.
template <class Form>
const FormCells<Form>& cellsOf();
template <>
inline const FormCells<CF113313>& cellsOf<CF113313>() {
    return cellsF113313();
}
template <>
inline const FormCells<CF113314>& cellsOf<CF113314>() {
    return cellsF113314();
}
template <>
inline const FormCells<cf113315>& cellsOf<cf113315>() {
    return cellsF113315();
}

using cells::cellAt;

// The first cell a table normalises by `rule`; null for none.
template <class Form>
const cells::BoundCell<Form, const QVariant&>* cellByNorm(const FormCells<Form>& table, cells::Norm rule) {
    for (const auto& cell : table)
        if (cell.norm == rule) return &cell;
    return nullptr;
}

// The cell of that name, without regard to case; null for none.
template <class Form>
const cells::BoundCell<Form, const QVariant&>* cellNamed(const FormCells<Form>& table, QStringView name) {
    for (const auto& cell : table)
        if (name.compare(QLatin1StringView(cell.name), Qt::CaseInsensitive) == 0) return &cell;
    return nullptr;
}

// The normalised cells of a table by rule, in the order of `rules`, each
// rule's cells in form order: a cell that fails stops the normalisation, so
// the order decides which cells it already changed.
template <class Form>
std::vector<slips::NormCell> normCellsByRule(const FormCells<Form>& table,
                                             std::initializer_list<cells::Norm> rules) {
    std::vector<slips::NormCell> out;
    for (const cells::Norm rule : rules)
        for (const auto& cell : table)
            if (cell.norm == rule) out.push_back({cell.name, cell.norm});
    return out;
}

}  // namespace Family15
