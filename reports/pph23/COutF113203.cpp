#include "COutF113203.h"

#include "TaxOffice.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113203"),
                                                      [] { return std::make_unique<COutF113203>(); });

}  // namespace

void COutF113203::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code);
}
