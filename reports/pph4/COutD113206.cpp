/*
 * Prints one stored list, as a preview or directly. Both public methods go through entry(), which
 * hands listentry::run a set of callbacks around a single CD113206. The load callback creates that
 * object and the header and designer callbacks dereference it, so load must run first and release
 * last.
 */
#include "COutD113206.h"

#include <memory>

#include "CD113206.h"
#include "ListEntry.h"
#include "mdlGeneral.h"
#include "rptD113206.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113206"),
                                                      [] { return std::make_unique<COutD113206>(); });

// The callbacks hold the local list and the parameters by reference, so they must not be called
// after this function has returned.
void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    std::unique_ptr<CD113206> list;
    listentry::run(
        mode, iMsPjk, iThPjk,
        {.article = 4,
         .load =
             [&] {
                 list = std::make_unique<CD113206>();
                 return list->pGetD113206(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, iCorrSeq);
             },
         .header = [&] { return list->rs4_2Form(); },
         .release = [&] { list.reset(); },
         .designer =
             [&](bool stored) {
                 return std::make_shared<rptD113206>(
                     stored,
                     rptD113206::Loaded{list->rs4_2Form(), list->rs4_2FormColl1(), list->rs4_2FormColl2()});
             }});
}

}  // namespace

void COutD113206::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113206::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}
