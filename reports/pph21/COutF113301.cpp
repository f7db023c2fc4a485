#include "COutF113301.h"

#include "mdlGeneral.h"
#include "rptF113301.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113301"),
                                                      [] { return std::make_unique<COutF113301>(); });
}  // namespace

const SlipPrintout::Shape& COutF113301::shape() {
    // The rate column prints its fixed captions; only the experts' row shows
    // a figure there, its estimated-net share.
    static const Shape s{
        {{"B13", {{"B13", "B13", F::Amount}, {"B16", "B16", F::Amount}}},
         {"B33", {{"B33", "B33", F::Amount}, {"B36", "B36", F::Amount}}},
         {"B43", {{"B43", "B43", F::Amount}, {"B46", "B46", F::Amount}}},
         {"B53", {{"B53", "B53", F::Amount}, {"B56", "B56", F::Amount}}},
         {"B63", {{"B63", "B63", F::Amount}, {"B66", "B66", F::Amount}}},
         {"B73", {{"B73", "B73", F::Amount}, {"B76", "B76", F::Amount}}},
         {"B83", {{"B83", "B83", F::Amount}, {"B86", "B86", F::Amount}}},
         {"B93", {{"B93", "B93", F::Amount}, {"B94", "B94", F::Rate}, {"B96", "B96", F::Amount}}}},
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
