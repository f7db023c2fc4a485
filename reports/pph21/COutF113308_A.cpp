#include "COutF113308_A.h"

#include "mdlGeneral.h"
#include "rptF113308.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113308_A"),
                                                      [] { return std::make_unique<COutF113308_A>(); });
}  // namespace

const SlipPrintout::Shape& COutF113308_A::shape() {
    static const Shape s{
        {{"A52", {{"A52", "A52", F::Amount}, {"A54", "A54", F::Rate}, {"A55", "A55", F::Amount}}},
         {"A62", {{"A62", "A62", F::Amount}, {"A64", "A64", F::Rate}, {"A65", "A65", F::Amount}}},
         {"A72", {{"A72", "A72", F::Amount}, {"A74", "A74", F::Rate}, {"A75", "A75", F::Amount}}}},
        "JmlA5",
        "JMLA5",
        "terbilang",
        21,
        "DtP",
        " Rupiah "};
    return s;
}

COutF113308_A::COutF113308_A() : SlipPrintout(std::make_shared<rptF113308>(), shape()) {}

void COutF113308_A::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetDataF113308(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, inb, iCorrSeq);
}
