/*
 * Prints the final slip through SlipPrintout: shape() tells the base class which cells go on the
 * form, and load() reads the stored record into slip_, which record() hands back.
 */
#include "COutF113302.h"

#include "Cells2126.h"
#include "mdlGeneral.h"
#include "rptF113302.h"

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113302"),
                                                      [] { return std::make_unique<COutF113302>(); });

// The slip's rows, but row 1's rate column prints its fixed "*)", whatever
// its tariff holds.
std::vector<SlipPrintout::Row> printedRows() {
    std::vector<SlipPrintout::Row> rows = SlipPrintout::rowsOf(
        Family2126::cellsF113302(), {cells::Norm::Gross, cells::Norm::Rate, cells::Norm::Tax});
    auto& first = rows.front().cells;
    // Cells follow the order of the norms given above, so index 1 is the rate and gross and tax
    // remain. The table must therefore have a first row with a rate cell.
    first.erase(first.begin() + 1);
    return rows;
}

}  // namespace

const SlipPrintout::Shape& COutF113302::shape() {
    static const Shape s{printedRows(), "JmlB5", "JmlB5", "terbilang", 21, "DtP", " Rupiah "};
    return s;
}

COutF113302::COutF113302() : SlipPrintout(std::make_shared<rptF113302>(), shape()) {}

void COutF113302::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetEditF113302(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, inb, iCorrSeq);
}
