/*
 * Prints one stored slip through the shared slip frame: the shape names the fields and the extra
 * fill callback, load fetches the record.
 */
#include "COutF113314.h"

#include "PartyBlocks.h"
#include "SlipSteps15.h"
#include "mdlGeneral.h"
#include "rptF113314.h"

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113314"),
                                                      [] { return std::make_unique<COutF113314>(); });

void amountsAndParties(SlipPrintout::FillSteps& s) {
    slip15::grossAndRate(s);
    exchangePartiesWhen(s, 3, "ALMLT");
}
}  // namespace

const SlipPrintout::Shape& COutF113314::shape() {
    // A static local is built at the first call and lives until the program ends, so the reference
    // given to the SlipPrintout base stays valid.
    static const Shape s{{},      "PPhDiptg", "PPHDIPTG", "terbilang",       15,
                         "DtP",   " Rupiah ", false,      amountsAndParties, slip15::kGrossAndRate,
                         "ALMLT", false,      "ALMLT"};
    return s;
}

COutF113314::COutF113314() : SlipPrintout(std::make_shared<rptF113314>(), shape()) {}

void COutF113314::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113314(mdlGeneral::context().gCetakNPWP, inb, iMsPjk, iThPjk, iCorrSeq);
}
