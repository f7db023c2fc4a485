#include "COutF113302.h"

#include "mdlGeneral.h"
#include "rptF113302.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113302"),
                                                      [] { return std::make_unique<COutF113302>(); });
}  // namespace

const SlipPrintout::Shape& COutF113302::shape() {
    // Row 1's rate column prints its fixed "*)", whatever B14 holds.
    static const Shape s{
        {{"B13", {{"B13", "B13", F::Amount}, {"B15", "B15", F::Amount}}},
         {"B23", {{"B23", "B23", F::Amount}, {"B24", "B24", F::Rate}, {"b25", "B25", F::Amount}}}},
        "JmlB5",
        "JmlB5",
        "terbilang",
        21,
        "DtP",
        " Rupiah "};
    return s;
}

COutF113302::COutF113302() : SlipPrintout(std::make_shared<rptF113302>(), shape()) {}

void COutF113302::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetEditF113302(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, inb, iCorrSeq);
}
