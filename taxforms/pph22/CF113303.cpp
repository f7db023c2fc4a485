#include "CF113303.h"

#include "CF113202.h"
#include "Cells22.h"
#include "Family22.h"
#include "SlipRules.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QString(Family22::kImportSlip);

// A computed row: value, rate and tax cells, and whether the row takes the
// rate multiplier.
struct Row {
    const char* value;
    const char* rate;
    const char* tax;
    bool multiplied;
};
constexpr Row kRows[] = {
    {"b1", "B2", "B3", false},      {"B4", "B5", "B6", false},      {"B7", "B8", "B9", false},
    {"B10", "B11", "B12", false},   {"B13", "B14", "B15", false},   {"B16", "B17", "B18", false},
    {"B19", "B20", "B21", false},   {"B22", "B23", "B24", false},   {"B25", "B26", "B27", false},
    {"B3a3", "B3a4", "B3a5", true}, {"B3b3", "B3b4", "B3b5", true},
};

}  // namespace

CF113303::CF113303() : Slip22(Family22::kImportSlip) {}

// ---------------------------------------------------------------------------
// Cells

void CF113303::setRow(int row, const char* cell, const QVariant& v) {
    const Row& r = kRows[row];
    setComputed(cell, v, r.tax, [&] {
        const double m = r.multiplied ? rateMultiplier() : 1.0;
        return QVariant(((operand(r.rate) * operand(r.value)) / 100) * m);
    });
}

bool CF113303::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    // The PPh 22 taxes add up to the total; the value added tax and the
    // luxury-goods taxes are floored beside them.
    static const std::vector<slips::NormCell> order = Family22::normCellsTaxesFirst(Family22::cellsF113303());
    return shown([&] { slips::normalise(record_, order, "JmlB5"); });
}

bool CF113303::getTaxRate() {
    return defaultRates(Family22::article(), kForm, {"B3a4", "B3b4"}, {"B3a4", "B3b4"});
}

// ---------------------------------------------------------------------------
// What the slip carries

std::vector<const char*> CF113303::oldCells() const {
    return {"B3a3", "B3a4", "B3a5", "B3b3", "B3b4", "B3b5", "JmlB5"};
}

double CF113303::listBase() const {
    return store::amount(record_.value(QStringLiteral("B3a3"))) +
           store::amount(record_.value(QStringLiteral("B3b3")));
}

double CF113303::oldListBase() const {
    return old("B3a3") + old("B3b3");
}

bool CF113303::returnLines(CF113202& ret, store::StoredCells& cells) {
    for (const Family22::Carry& c : Family22::carries(Family22::cellsF113303()))
        carrySum(cells, c.returnCell, c.slipCells);
    // Both lines take their rates again, whichever the slip touched.
    struct Line {
        const char* base;
        const char* rate;
        const char* tax;
        const char* item;
    };
    static constexpr Line kLines[] = {{"B4a3", "B4a4", "B4a5", "B3a4"}, {"B4b3", "B4b4", "B4b5", "B3b4"}};
    for (const Line& l : kLines) {
        const std::optional<double> configured =
            ret.pGetDefaultTaxRate(Family22::article(), QString::fromLatin1(l.item), kForm);
        if (!configured) return false;
        cells.set(l.rate, slips::lineRate(cells.get(l.base), cells.get(l.tax), *configured));
    }
    return true;
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113303>(); });
}  // namespace
