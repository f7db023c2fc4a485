#pragma once
// Rules that slips of several families apply alike, written once: the tax
// on an estimated net income (the "thirds" rule), the value a cell setter
// takes, the normalisation of a slip record by its cell table, and the
// refusal of a save whose pending change was never set.

#include <QVariant>
#include <initializer_list>
#include <vector>

#include "CellTable.h"
#include "mv/Database.h"

namespace slips {

// The tax of a line on an estimated net income: gross G, net share P (in
// percent) and tariff T (in percent), unrounded. A share whose decimals read
// .33, .66 or .67 stands for an exact third: its general number form (15
// significant digits, "." decimal, so the rule reads the same whatever the
// display locale) is split when it has 5 characters (two digits, the point,
// two decimals) or 4 (one digit, then the 3rd and 4th characters), W and D;
// D = 33 makes the multiplier m = 3W + 1, D = 66 or 67 m = 3W + 2, and the
// tax is ((((T / 3) x m) x G) x 0.01) x 0.01. Any other share takes
// (((G x P) x 0.01) x T) x 0.01. Each product in exactly that order: the
// truncation to whole rupiah that follows depends on it.
// Raises mv::Error: 13 when a piece of the share is not a number, 6 on an
// overflow.
double netIncomeTax(double gross, double percent, double tariff);

// The number a cell setter takes from what a window hands it: a number as
// it is, Empty as 0, a text as the user sees numbers (the display locale),
// else in the stored form. Null raises invalid use of Null; the empty text
// and any other text the conversion error. Raises before anything is stored.
double entryDouble(const QVariant& v);

// How a slip's normalisation treats a cell (see CellTable.h).
using Norm = cells::Norm;
struct NormCell {
    const char* name;
    Norm rule;
    // What an empty Rate or Net cell takes.
    double whenEmpty = 0.0;
};

// Runs the table over the current record, in its order, then stores in
// `total` the sum of the Tax cells, added left to right from the values
// just normalised. Raises mv::Error at the first cell that fails; the cells
// before it stay normalised, the rest and the total as they were.
void normalise(mv::Recordset& record, const std::vector<NormCell>& table, const char* total);

// The rate of a return line after a slip's change was carried into it:
// tax x 100 / base, or `defaultRate` (the configured rate of the line's
// item) when the base is 0; both rounded to two decimals on the number,
// halves away from zero (vb::RoundAsFormat), whatever the display locale.
double lineRate(double base, double tax, double defaultRate);

// A save needs to know what it carries: a new or an edited slip, and the
// slip as it was loaded (its old values). Otherwise it is refused, before
// anything is written, with "Status Data Belum Ditentukan, Data Tidak
// Disimpan" (shown, or recorded on the open action) and false.
bool saveStatusSet(bool bAddData, bool bEditData, bool oldValuesTaken = true);

}  // namespace slips
