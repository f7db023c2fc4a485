/*
 * Loads one stored slip and hands its record to the shared slip frame, whose fill is steered by
 * the shape.
 */
#include "COutF113315.h"

#include "SlipSteps15.h"
#include "mdlGeneral.h"
#include "rptF113315.h"

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113315"),
                                                      [] { return std::make_unique<COutF113315>(); });
}  // namespace

const SlipPrintout::Shape& COutF113315::shape() {
    // grossAndRate stands here directly, without a wrapper, since this slip has no party exchange
    // to add after the gross and rate.
    static const Shape s{{},       "PPhDiptg", "PPHDIPTG", "terbilang",          15,
                         "DtP",    " Rupiah ", false,      slip15::grossAndRate, slip15::kGrossAndRate,
                         "ALAMAT", false,      "ALM"};
    return s;
}

COutF113315::COutF113315() : SlipPrintout(std::make_shared<rptF113315>(), shape()) {}

void COutF113315::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113315(mdlGeneral::context().gCetakNPWP, inb, iMsPjk, iThPjk, iCorrSeq);
}
