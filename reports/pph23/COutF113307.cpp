/*
 * Gives the inherited SlipPrintout the two things this slip differs in: a static shape, passed
 * with the report at construction, and a load that fills slip_. record() reads its form record
 * from that same slip_, so what it returns follows the last load.
 */
#include "COutF113307.h"

#include "mdlGeneral.h"
#include "rptF113307.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113307"),
                                                      [] { return std::make_unique<COutF113307>(); });
}  // namespace

const SlipPrintout::Shape& COutF113307::shape() {
    // One line, whose amounts print together; the words follow the tax alone.
    static const Shape s{
        {{"JMLPHSL", {{"JmlPhsl", "JMLPHSL", F::Amount}, {"PPhDiptg", "PPHDIPTG", F::Amount}}}},
        nullptr,
        "PPHDIPTG",
        "terbilang",
        23,
        "TGL_POTONG",
        " Rupiah "};
    return s;
}

COutF113307::COutF113307() : SlipPrintout(std::make_shared<rptF113307>(), shape()) {}

// The NPWP comes from the print context, which must therefore be set before a load.
void COutF113307::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113307(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113307"), QStringLiteral("04"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("114"), QStringLiteral("-"),
                      QStringLiteral("-"), QStringLiteral("-"), QDate(2002, 10, 22));
}
