#include "COutD113205.h"

#include <memory>

#include "CD113205.h"
#include "ListEntry.h"
#include "mdlGeneral.h"
#include "rptD113205.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113205"),
                                                      [] { return std::make_unique<COutD113205>(); });

void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    std::unique_ptr<CD113205> list;
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 23,
                    .load =
                        [&] {
                            list = std::make_unique<CD113205>();
                            return list->pGetD113205(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk,
                                                     iCorrSeq);
                        },
                    .header = [&] { return list->rs2326Form(); },
                    .release = [&] { list.reset(); },
                    .designer = [](bool stored) { return std::make_shared<rptD113205>(stored); }});
}

}  // namespace

void COutD113205::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113205::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}
