#include "COutF113203_2009.h"

#include "ReturnEntry2326.h"
#include "TaxOffice.h"
#include "cf113203_2009.h"
#include "rptF113203_2009.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113203_2009"),
                                                      [] { return std::make_unique<COutF113203_2009>(); });

}  // namespace

COutF113203_2009::COutF113203_2009() : designer_(std::make_shared<rptF113203_2009>()) {}

COutF113203_2009::~COutF113203_2009() = default;

void COutF113203_2009::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                                 const PrintExtras&) {
    entry(Mode::Preview, iMsPjk, iThPjk, inb, iCorrSeq);
}

void COutF113203_2009::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                                    const PrintExtras&) {
    entry(Mode::Print, iMsPjk, iThPjk, inb, iCorrSeq);
}

void COutF113203_2009::entry(Mode mode, qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    returnfill2326::runEntry<cf113203_2009, true>({mode == Mode::Preview, iMsPjk, iThPjk, iCorrSeq, inb},
                                                  designer_, [this](const QString& code) { pGetKPP(code); });
}

void COutF113203_2009::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code);
}
