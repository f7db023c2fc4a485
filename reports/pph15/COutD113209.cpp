/*
 * Prints one stored list: both public entries go to the same function and differ only in the mode.
 * It gives listentry::run a set of callbacks that share two locals, the loaded list and the
 * designer. The load has to come first, since the header and designer callbacks read the list, and
 * the tax office can be written only once the designer exists.
 */
#include "COutD113209.h"

#include <memory>

#include "CD113209.h"
#include "ListEntry.h"
#include "TaxOffice.h"
#include "mdlGeneral.h"
#include "rptD113209.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113209"),
                                                      [] { return std::make_unique<COutD113209>(); });

void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    // The callbacks capture these by reference, so none may be called after entry returns.
    std::unique_ptr<CD113209> list;
    std::shared_ptr<mv::report::Report> designer;
    listentry::run(
        mode, iMsPjk, iThPjk,
        {.article = 15,
         .load =
             [&] {
                 list = std::make_unique<CD113209>();
                 return list->pGetD113209(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, iCorrSeq);
             },
         .header = [&] { return list->rs15Form(); },
         .release = [&] { list.reset(); },
         .designer =
             [&](bool stored) {
                 // Takes the header and the three collections while the list is still there; after
                 // the release callback the pointer is null.
                 designer = std::make_shared<rptD113209>(
                     stored, rptD113209::Loaded{list->rs15Form(), list->rs15FormColl1(),
                                                list->rs15FormColl2(), list->rs15FormColl3()});
                 return designer;
             },
         .taxOffice =
             [&](const QString& code) { fillTaxOffice(*designer, code, TaxOfficeWrites::EachOnItsOwn); }});
}

}  // namespace

void COutD113209::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113209::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}
