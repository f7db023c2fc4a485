#include "COutF113304.h"

#include <string_view>

#include "Cells22.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "rptF113304.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113304"),
                                                      [] { return std::make_unique<COutF113304>(); });

// The cells the user types the sectors of lines 5 to 7 in.
const std::vector<const char*>& sectorCells() {
    static const std::vector<const char*> cells = [] {
        std::vector<const char*> out;
        for (const Family22::IndustryLine& l : Family22::industryLines())
            if (l.cells.sector) out.push_back(l.cells.sector);
        return out;
    }();
    return cells;
}

// The sector texts print whether or not their line has amounts.
void sectors(SlipPrintout::FillSteps& s) {
    for (const char* sector : sectorCells())
        s.step([&] {
            s.report.field(QLatin1String(sector)).text = fill::text(s.record.value(QLatin1String(sector)));
        });
}

// The layout's field of a cell: the cell's name, but for line 1's rate and
// tax, which the layout spells b14 and b15.
const char* layoutField(const char* cell) {
    if (std::string_view(cell) == "B14") return "b14";
    if (std::string_view(cell) == "B15") return "b15";
    return cell;
}

}  // namespace

const SlipPrintout::Shape& COutF113304::shape() {
    static const Shape s = [] {
        std::vector<Row> rows;
        for (const Family22::IndustryLine& line : Family22::industryLines()) {
            const Family22::Line& l = line.cells;
            rows.push_back({l.base,
                            {{layoutField(l.base), l.base, F::Amount},
                             {layoutField(l.rate), l.rate, F::Rate},
                             {layoutField(l.tax), l.tax, F::Amount}}});
        }
        const char* total = Family22::slipTotal(Family22::kIndustrySlip);
        return Shape{std::move(rows), total,      total, "terbilang", 22,
                     "TGL_POTONG",    " Rupiah ", false, sectors,     sectorCells()};
    }();
    return s;
}

COutF113304::COutF113304() : SlipPrintout(std::make_shared<rptF113304>(), shape()) {}

void COutF113304::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113304(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113304"), QStringLiteral("03"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("112"), QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 10, 22));
}
