/*
 * Turns one half of a two-store correction copy into a CorrectionCopy for copyCorrection, with the
 * ssp flag choosing the provisional number, the forms and the tables.
 */
#include "TwoStoreCopy.h"

#include "CodeSets.h"
#include "DocumentStore.h"

namespace store {

void copyHalf(const mv::Connection& cn, CSPTBuilder& builder, const TwoStoreCopy& t, bool ssp) {
    const QString provisional = ssp ? t.sspProvisional : t.storeProvisional;
    CorrectionCopy c{
        t.sourceNpwp, t.targetNpwp, t.taxKind, t.month, t.year, t.correction, t.sourceNpwp != t.targetNpwp,
        provisional,  t.caption,    {}};
    // leavesProvisional is called here for each form, so it must be set: an empty std::function
    // throws std::bad_function_call, which a handler of mv::Error may not catch.
    for (const QString& f : ssp ? t.sspForms : t.storeForms)
        c.forms.append({f, CodeSets::schemaName(f, {}), QStringLiteral("NPWP"),
                        t.leavesProvisional(f, provisional), t.npwpWhenHeld});
    const QString sspDocuments = QStringLiteral("DAT_SSP_PPh22");
    const QString sspLines = QStringLiteral("LAMPIRAN_SSP_PPh22");
    if (ssp) {
        c.documents = sspDocuments;
        c.lines = sspLines;
    } else {
        // The document store's half comes first: the target's DAT_SSP_PPh22
        // rows refuse it too.
        c.alsoEmpty = {{sspDocuments, t.sspForms}, {sspLines, t.sspForms}};
    }
    copyCorrection(cn, builder, c);
}

}  // namespace store
