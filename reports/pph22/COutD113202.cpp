/*
 * Prints one commodity's list by giving listentry::run callbacks that work on a single CD113202
 * held by entry. The load callback creates it and reads the period, correction and commodity asked
 * for, header exposes its header record, and release drops it. Preview and direct print take the
 * same path and differ only in the mode they pass.
 */
#include "COutD113202.h"

#include <memory>

#include "FillFormats.h"
#include "FillRunner.h"
#include "ListEntry.h"
#include "SspLists22.h"
#include "mdlGeneral.h"
#include "rptD113202.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113202"),
                                                      [] { return std::make_unique<COutD113202>(); });

void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq, const QString& commodity) {
    // Empty until load runs and again after release, so header may only be called between the two.
    // The callbacks capture this local by reference and must not be used once entry has returned.
    std::unique_ptr<CD113202> list;
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 22,
                    .load =
                        [&] {
                            list = std::make_unique<CD113202>();
                            return list->pGetD113202Induk(mdlGeneral::context().gCetakNPWP, iMsPjk,
                                                          QString::number(iThPjk), QString::number(iCorrSeq),
                                                          commodity);
                        },
                    .header = [&] { return list->rs22Form(); },
                    .release = [&] { list.reset(); },
                    .designer = [&](bool stored) { return std::make_shared<rptD113202>(stored); },
                    .more =
                        [](FillRunner& step, mv::report::Report& r, const mv::Recordset& header) {
                            // Both values come from the header record passed in, so this callback
                            // captures nothing and does not depend on the list still being held.
                            step([&] {
                                r.field(QStringLiteral("komoditi")).text =
                                    fill::text(header.value(QStringLiteral("PENJUALAN")));
                            });
                            step([&] {
                                r.field(QStringLiteral("Tarif")).text =
                                    fill::rate(header.value(QStringLiteral("TARIF")));
                            });
                        }});
}

}  // namespace

void COutD113202::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras& extras) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq, extras.strTemp);
}

void COutD113202::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras& extras) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq, extras.strTemp);
}
