#include "COutD113204.h"

#include <memory>

#include "ListEntry.h"
#include "ListRows22.h"
#include "OneLayoutListReport.h"
#include "cd113204.h"
#include "mdlGeneral.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113204"),
                                                      [] { return std::make_unique<COutD113204>(); });

const QString kLayout = QStringLiteral(":/layouts/pph22/rptD113204.json");

OneLayoutListReport::Row rowOf(const mv::Recordset& line) {
    return {{"A2", rows22::npwpAndAddress(line, "NPWPLT", "ALMdetails")},
            {"A3", rows22::text(line, "NmWPdetails")},
            {"A4", rows22::text(line, "NoBukti")},
            {"A5", rows22::date(line, "DtColl5")},
            {"A6", rows22::amount(line, "JmlObjPPh22")},
            {"A7", rows22::amount(line, "PPh22")}};
}

void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    std::unique_ptr<cd113204> list;
    listentry::run(
        mode, iMsPjk, iThPjk,
        {.article = 22,
         .load =
             [&] {
                 list = std::make_unique<cd113204>();
                 return list->pGetD113204(mdlGeneral::context().gCetakNPWP, iMsPjk, QString::number(iThPjk),
                                          QString::number(iCorrSeq));
             },
         .header = [&] { return list->rs22Form(); },
         .release = [&] { list.reset(); },
         .designer =
             [&](bool stored) {
                 return std::make_shared<OneLayoutListReport>(
                     kLayout, stored, "A1",
                     OneLayoutListReport::Totals{{"TotObjPPh22", "TotObjPPh22"}, {"TotPPh22", "TotPPh22"}},
                     list->rs22FormColl1(), list->rs22Form(), rowOf);
             }});
}

}  // namespace

void COutD113204::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113204::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}
