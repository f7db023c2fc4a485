#include "CF113304.h"

#include "CF113202.h"
#include "Cells22.h"
#include "Family22.h"
#include "RateSettings.h"
#include "SlipRules.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QString(Family22::kIndustrySlip);

// A line: price, tariff and PPh cells, its sector (a fixed name or the cell
// the user types it in) and the rate item its tariff comes from.
struct Line {
    const char* price;
    const char* tariff;
    const char* tax;
    const char* sector;
    const char* sectorCell;
    const char* rateItem;
};
constexpr Line kLines[] = {
    {"B13", "B14", "B15", "Semen", nullptr, "B14"}, {"B23", "B24", "B25", "Kertas", nullptr, "B24"},
    {"B33", "B34", "B35", "Baja", nullptr, "B34"},  {"B43", "B44", "B45", "Otomotif", nullptr, "B44"},
    {"B53", "B54", "B55", nullptr, "B52", nullptr}, {"B63", "B64", "B65", nullptr, "B62", "B64"},
    {"B73", "B74", "B75", nullptr, "B72", "B64"},
};

}  // namespace

CF113304::CF113304() : Slip22(Family22::kIndustrySlip) {}

// ---------------------------------------------------------------------------
// Cells

void CF113304::setLine(int line, const char* cell, const QVariant& v) {
    const Line& l = kLines[line];
    setComputed(cell, v, l.tax, [&] {
        if (isEmptyCell(l.price) || isEmptyCell(l.tariff)) return QVariant();
        return QVariant((operand(l.tariff) / 100) * operand(l.price) * rateMultiplier());
    });
}

bool CF113304::pHitPjk3304(int nrec) {
    Q_UNUSED(nrec);
    static const std::vector<slips::NormCell> order = Family22::normCellsTaxesFirst(Family22::cellsF113304());
    return shown([&] { slips::normalise(record_, order, "JmlB5"); });
}

bool CF113304::getTaxRate() {
    const std::optional<QList<RateSettings::Row>> rates =
        RateSettings::rowsOf(cn_, Family22::article(), kForm);
    if (!rates) return false;  // the failure was shown
    return shown([&] {
        if (rates->isEmpty()) {
            for (const Line& l : kLines) record_.setValue(QString::fromLatin1(l.tariff), 0.0);
            return;
        }
        // In the reader's order, so that a later row of an item wins.
        for (const RateSettings::Row& row : *rates)
            for (const Line& l : kLines)
                if (l.rateItem && row.item == QLatin1StringView(l.rateItem))
                    record_.setValue(QString::fromLatin1(l.tariff), vb::CDbl(row.grossRate));
    });
}

// ---------------------------------------------------------------------------
// What the slip carries

std::vector<const char*> CF113304::oldCells() const {
    std::vector<const char*> cells;
    for (const Line& l : kLines) {
        cells.push_back(l.price);
        cells.push_back(l.tariff);
        cells.push_back(l.tax);
    }
    cells.push_back("JmlB5");
    return cells;
}

double CF113304::listBase() const {
    double sum = 0;
    for (const Line& l : kLines) sum += store::amount(record_.value(QString::fromLatin1(l.price)));
    return sum;
}

double CF113304::oldListBase() const {
    double sum = 0;
    for (const Line& l : kLines) sum += old(l.price);
    return sum;
}

void CF113304::pGetSektor() {
    if (!changing() && !bDeleteData_) return;
    QString sector;
    for (const Line& l : kLines) {
        const double tax = store::amount(record_.value(QString::fromLatin1(l.tax)));
        const bool taxed = changing() ? tax != 0 : tax - old(l.tax) > 0;
        if (!taxed) continue;
        const QString name = l.sector ? QString::fromLatin1(l.sector) : textOrEmpty(l.sectorCell).trimmed();
        if (!name.isEmpty()) sector = l.sector ? name : textOrEmpty(l.sectorCell);
    }
    sektor_ = sector;
}

bool CF113304::returnLines(CF113202& ret, store::StoredCells& cells) {
    for (const Family22::Carry& c : Family22::carries(Family22::cellsF113304()))
        carrySum(cells, c.returnCell, c.slipCells);
    pGetSektor();
    // The return's line the slip's prices move: named by the slip's sector,
    // its rate the share of its tax in its base.
    mv::Recordset r = ret.rs22Form();
    for (const Family22::MovedLine& m : Family22::movedLines(Family22::cellsF113304())) {
        const Family22::Line& l = *m.line;
        const double base = cells.get(l.base);
        if (base == 0) {
            r.setValue(QString::fromLatin1(l.sector), QString());
            cells.set(l.rate, 0);
        } else {
            r.setValue(QString::fromLatin1(l.sector), sektor_);
            cells.set(l.rate, slips::lineRate(base, cells.get(l.tax), 0));
        }
    }
    return true;
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113304>(); });
}  // namespace
