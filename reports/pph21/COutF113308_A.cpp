/*
 * Prints the PPh 26 slip through SlipPrintout, with its form, its cell table and the loader that
 * fills slip_ for record().
 */
#include "COutF113308_A.h"

#include "Cells2126.h"
#include "mdlGeneral.h"
#include "rptF113308.h"

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113308_A"),
                                                      [] { return std::make_unique<COutF113308_A>(); });
}  // namespace

const SlipPrintout::Shape& COutF113308_A::shape() {
    // Built on the first call and kept. Unlike the F113302 slip, no rate cell is taken out of any
    // row.
    static const Shape s{
        rowsOf(Family2126::cellsF113308_A(), {cells::Norm::Gross, cells::Norm::Rate, cells::Norm::Tax}),
        "JmlA5",
        "JMLA5",
        "terbilang",
        21,
        "DtP",
        " Rupiah "};
    return s;
}

COutF113308_A::COutF113308_A() : SlipPrintout(std::make_shared<rptF113308>(), shape()) {}

// The taxpayer's number comes from the print context, so that must be set before loading.
void COutF113308_A::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetDataF113308(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, inb, iCorrSeq);
}
