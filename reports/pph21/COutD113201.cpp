/*
 * Preview and direct print go through one function and differ in the mode alone. It gives
 * listentry::run the callbacks that load the list, return its header, build the designer and
 * release the list. The list object is local to that call and shared by the callbacks, so load has
 * to run before the header is read.
 */
#include "COutD113201.h"

#include <memory>

#include "CD113201.h"
#include "ListEntry.h"
#include "mdlGeneral.h"
#include "rptD113201.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113201"),
                                                      [] { return std::make_unique<COutD113201>(); });

void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    std::unique_ptr<CD113201> list;
    // The designer callback captures nothing: it passes on the stored flag, not the rows loaded
    // here.
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 21,
                    .load =
                        [&] {
                            list = std::make_unique<CD113201>();
                            return list->pGetD113201(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk,
                                                     iCorrSeq);
                        },
                    .header = [&] { return list->rs2126Form(); },
                    .release = [&] { list.reset(); },
                    .designer = [](bool stored) { return std::make_shared<rptD113201>(stored); }});
}

}  // namespace

void COutD113201::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113201::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}
