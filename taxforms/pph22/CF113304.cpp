/*
 * Fills the tariffs of a seven-line slip, normalises and totals it, and carries a change of it
 * into the monthly return. A carry runs through returnLines, which first moves the amounts, then
 * has pGetSektor choose one sector name, then rewrites the sector and rate of the return line from
 * its new sums. The chosen name stays in sektor_ until another carry replaces it.
 */
#include "CF113304.h"

#include "CF113202.h"
#include "Cells22.h"
#include "Family22.h"
#include "RateSettings.h"
#include "SlipRules.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// kByForm at the end takes its key from this during static initialisation, so the definition has
// to stay above it.
const QString kForm = QString(Family22::kIndustrySlip);

// The seven lines: their cells, sectors and rate items are the slip's
// table's.
const std::vector<Family22::IndustryLine>& lines() {
    return Family22::industryLines();
}

}  // namespace

CF113304::CF113304() : Slip22(Family22::kIndustrySlip) {}

bool CF113304::pHitPjk3304(int nrec) {
    Q_UNUSED(nrec);
    static const std::vector<slips::NormCell> order = Family22::normCellsTaxesFirst(Family22::cellsF113304());
    return shown([&] { slips::normalise(record_, order, Family22::slipTotal(Family22::kIndustrySlip)); });
}

bool CF113304::getTaxRate() {
    const std::optional<QList<RateSettings::Row>> rates =
        RateSettings::rowsOf(cn_, Family22::article(), kForm);
    if (!rates) return false;  // the failure was shown
    return shown([&] {
        // An empty list is a successful read without rows and zeroes all seven tariffs; a failed
        // read has already returned and leaves them as they were.
        if (rates->isEmpty()) {
            for (const auto& l : lines()) record_.setValue(QString::fromLatin1(l.cells.rate), 0.0);
            return;
        }
        // In the reader's order, so that a later row of an item wins.
        for (const RateSettings::Row& row : *rates)
            for (const auto& l : lines())
                if (l.rateItem && row.item == QLatin1StringView(l.rateItem))
                    record_.setValue(QString::fromLatin1(l.cells.rate), vb::CDbl(row.grossRate));
    });
}

// ---------------------------------------------------------------------------
// What the slip carries

std::vector<const char*> CF113304::oldTextCells() const {
    std::vector<const char*> cells;
    // Only lines with a typed sector have such a cell; the others hold a null pointer.
    for (const auto& l : lines())
        if (l.cells.sector) cells.push_back(l.cells.sector);
    return cells;
}

std::vector<const char*> CF113304::oldCells() const {
    std::vector<const char*> cells;
    for (const auto& l : lines()) {
        cells.push_back(l.cells.base);
        cells.push_back(l.cells.rate);
        cells.push_back(l.cells.tax);
    }
    cells.push_back(Family22::slipTotal(Family22::kIndustrySlip));
    return cells;
}

void CF113304::pGetSektor() {
    if (!changing() && !bDeleteData_) return;
    QString sector;
    for (const auto& l : lines()) {
        const double tax = store::amount(record_.value(l.cells.tax));
        // On an add or edit a tax of 500 counts even if it was 500 before; under the delete status
        // 500 falling to 0 gives -500, so the line is passed over.
        const bool taxed = changing() ? tax != 0 : tax - old(l.cells.tax) > 0;
        if (!taxed) continue;
        const QString name =
            l.fixedSector ? QString::fromLatin1(l.fixedSector) : textOrEmpty(l.cells.sector).trimmed();
        // Trimming only decides whether a typed name is blank; the text is kept with its spaces.
        // Each hit overwrites the one before, so the last line wins.
        if (!name.isEmpty()) sector = l.fixedSector ? name : textOrEmpty(l.cells.sector);
    }
    sektor_ = sector;
}

bool CF113304::returnLines(CF113202& ret, store::StoredCells& cells) {
    static const auto moves = Family22::carries(Family22::cellsF113304());
    static const auto moved = Family22::movedLines(Family22::cellsF113304());
    // The sums move first because the loop below reads the return's base and tax as they stand
    // after this change.
    for (const Family22::Carry& c : moves) carrySum(cells, c.returnCell, c.slipCells);
    pGetSektor();
    // The return's line the slip's prices move: named by the slip's sector,
    // its rate the share of its tax in its base.
    mv::Recordset r = ret.rs22Form();
    for (const Family22::MovedLine& m : moved) {
        const Family22::Line& l = *m.line;
        const double base = cells.get(l.base);
        if (base == 0) {
            r.setValue(l.sector, QString());
            cells.set(l.rate, 0);
        } else {
            r.setValue(l.sector, sektor_);
            cells.set(l.rate, slips::lineRate(base, cells.get(l.tax), 0));
        }
    }
    return true;
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113304>(); });
}  // namespace
