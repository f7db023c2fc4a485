/*
 * Registers the 2009 printout by name and supplies the step that fills the tax office into its
 * designer.
 */
#include "COutF113204_2009.h"

#include "TaxOffice.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113204_2009"),
                                                      [] { return std::make_unique<COutF113204_2009>(); });

}  // namespace

void COutF113204_2009::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code);
}
