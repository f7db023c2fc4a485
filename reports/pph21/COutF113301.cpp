#include "COutF113301.h"

#include "Cells2126.h"
#include "mdlGeneral.h"
#include "rptF113301.h"

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113301"),
                                                      [] { return std::make_unique<COutF113301>(); });
}  // namespace

const SlipPrintout::Shape& COutF113301::shape() {
    // The rate column prints its fixed captions; only the experts' row shows
    // a figure there, its estimated-net share.
    static const Shape s{
        rowsOf(Family2126::cellsF113301(), {cells::Norm::Gross, cells::Norm::Net, cells::Norm::Tax}),
        "JmlB6",
        "JmlB6",
        "Terbilang",
        21,
        "DtP",
        " Rupiah "};
    return s;
}

COutF113301::COutF113301() : SlipPrintout(std::make_shared<rptF113301>(), shape()) {}

void COutF113301::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetDataF113301(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, inb, iCorrSeq);
}
