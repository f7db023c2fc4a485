/*
 * Loads one stored slip for the NPWP of the print context and lets the shared slip frame fill and
 * output it from the names and the callback in the shape.
 */
#include "COutF113313.h"

#include "PartyBlocks.h"
#include "SlipSteps15.h"
#include "mdlGeneral.h"
#include "rptF113313.h"

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113313"),
                                                      [] { return std::make_unique<COutF113313>(); });

void amountsAndParties(SlipPrintout::FillSteps& s) {
    slip15::grossAndRate(s);
    exchangePartiesWhen(s, 4, "ALAMAT");
}
}  // namespace

const SlipPrintout::Shape& COutF113313::shape() {
    static const Shape s{{},       "PPhDiptg", "PPHDIPTG", "terbilang",       15,
                         "DtP",    " Rupiah ", false,      amountsAndParties, slip15::kGrossAndRate,
                         "ALAMAT", false,      "ALMLT"};
    return s;
}

COutF113313::COutF113313() : SlipPrintout(std::make_shared<rptF113313>(), shape()) {}

void COutF113313::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    // The NPWP comes from the print context; the slip number goes ahead of the month and year,
    // unlike in this method's own argument order.
    slip_.pGetF113313(mdlGeneral::context().gCetakNPWP, inb, iMsPjk, iThPjk, iCorrSeq);
}
