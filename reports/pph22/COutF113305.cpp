#include "COutF113305.h"

#include "mdlGeneral.h"
#include "rptF113305.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113305"),
                                                      [] { return std::make_unique<COutF113305>(); });
}  // namespace

const SlipPrintout::Shape& COutF113305::shape() {
    // No total field: the words follow the tax B3 on its own test, even when
    // the sales B1 are 0; the slip is signed on its recording date.
    static const Shape s{{{"B1", {{"B1", "B1", F::Amount}, {"B2", "B2", F::Rate}, {"B3", "B3", F::Amount}}}},
                         nullptr,
                         "B3",
                         "terbilang",
                         22,
                         "TGLREKAM",
                         " Rupiah "};
    return s;
}

COutF113305::COutF113305() : SlipPrintout(std::make_shared<rptF113305>(), shape()) {}

void COutF113305::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113305(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113305"), QStringLiteral("04"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("112"), QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 10, 22));
}
