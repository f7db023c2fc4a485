/*
 * Supplies what is particular to the one-line cigarette slip, namely its normalising order, its
 * single tariff item and its moves into the monthly return, and leaves the work to shared helpers.
 */
#include "CF113305.h"

#include "CF113202.h"
#include "Cells22.h"
#include "Family22.h"
#include "SlipRules.h"

namespace {

// kByForm below takes its key from this during static initialisation, so the order of the two
// matters.
const QString kForm = QString(Family22::kCigaretteSlip);

}  // namespace

CF113305::CF113305() : Slip22(Family22::kCigaretteSlip) {}

// The PPh is the slip's total: normalised, it is its own sum.
bool CF113305::pHitPjk() {
    static const std::vector<slips::NormCell> order = Family22::normCells(Family22::cellsF113305());
    return shown([&] { slips::normalise(record_, order, Family22::slipTotal(kForm)); });
}

bool CF113305::getTaxRate() {
    return defaultRates(Family22::article(), kForm, {"B2"}, {"B2"});
}

bool CF113305::returnLines(CF113202& ret, store::StoredCells& cells) {
    static const LineMoves moves{
        Family22::carries(Family22::cellsF113305()), Family22::movedLines(Family22::cellsF113305()), {}};
    return moveLines(ret, cells, moves);
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113305>(); });
}  // namespace
