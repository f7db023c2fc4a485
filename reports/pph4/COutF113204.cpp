/*
 * Registers the printout by name and supplies the step that fills the tax office into its
 * designer.
 */
#include "COutF113204.h"

#include "TaxOffice.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113204"),
                                                      [] { return std::make_unique<COutF113204>(); });

}  // namespace

void COutF113204::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code);
}
