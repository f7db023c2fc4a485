#include "CF113303.h"

#include "CF113202.h"
#include "Cells22.h"
#include "Family22.h"
#include "SlipRules.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QString(Family22::kImportSlip);

}  // namespace

CF113303::CF113303() : Slip22(Family22::kImportSlip) {}

bool CF113303::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    // The PPh 22 taxes add up to the total; the value added tax and the
    // luxury-goods taxes are floored beside them.
    static const std::vector<slips::NormCell> order = Family22::normCellsTaxesFirst(Family22::cellsF113303());
    return shown([&] { slips::normalise(record_, order, Family22::slipTotal(kForm)); });
}

bool CF113303::getTaxRate() {
    return defaultRates(Family22::article(), kForm, {"B3a4", "B3b4"}, {"B3a4", "B3b4"});
}

// ---------------------------------------------------------------------------
// What the slip carries

std::vector<const char*> CF113303::oldCells() const {
    return {"B3a3", "B3a4", "B3a5", "B3b3", "B3b4", "B3b5", "JmlB5"};
}

bool CF113303::returnLines(CF113202& ret, store::StoredCells& cells) {
    // Both lines take their rates again, whichever the slip touched.
    static const LineMoves moves{
        Family22::carries(Family22::cellsF113303()), Family22::movedLines(Family22::cellsF113303()), {}};
    return moveLines(ret, cells, moves);
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113303>(); });
}  // namespace
