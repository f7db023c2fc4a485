// The import SSP lists' printouts: one entry for both, the list class, the
// layout, the rows, the totals and the footer rule's end being theirs.

#include <memory>

#include "COutD113203.h"
#include "COutDImporDbyrSdr.h"
#include "ListEntry.h"
#include "ListRows22.h"
#include "OneLayoutListReport.h"
#include "SspLists22.h"
#include "mdlGeneral.h"

namespace {

const mv::Registration<PrintoutClasses> kCollected(QStringLiteral("D113203"),
                                                   [] { return std::make_unique<COutD113203>(); });
const mv::Registration<PrintoutClasses> kSelfPaid(QStringLiteral("DImporDbyrSdr"),
                                                  [] { return std::make_unique<COutDImporDbyrSdr>(); });

OneLayoutListReport::Row collectedRow(const mv::Recordset& line) {
    return {{"A2", rows22::npwpAndAddress(line, "NPWPLT", "ALMLT")},
            {"A3", rows22::text(line, "NMWPLT")},
            {"A4", rows22::amount(line, "PPh")},
            {"A5", rows22::text(line, "Keterangan")}};
}

OneLayoutListReport::Row selfPaidRow(const mv::Recordset& line) {
    return {{"A2", rows22::text(line, "NTPP")},
            {"A3", rows22::date(line, "TGL_PUNGUT")},
            {"A4", rows22::amount(line, "Phsl")},
            {"A5", rows22::amount(line, "PPh")}};
}

struct Shape {
    QString layout;
    OneLayoutListReport::Totals totals;
    OneLayoutListReport::RowOf rowOf;
    // The self-paid payments print by their date (a stored date, so in the
    // calendar's order); the list's own record keeps that order.
    bool byPaymentDate;
    // The band after which the footer rule no longer closes the table.
    mv::report::SectionKind listEnded;
    const char* nameField;
};

template <typename ListClass>
void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq, const Shape& shape) {
    std::unique_ptr<ListClass> list;
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 22,
                    .load =
                        [&] {
                            list = std::make_unique<ListClass>();
                            return list->pGetD113203(mdlGeneral::context().gCetakNPWP, iMsPjk,
                                                     QString::number(iThPjk), QString::number(iCorrSeq));
                        },
                    .header = [&] { return list->rs22Form(); },
                    .release = [&] { list.reset(); },
                    .designer =
                        [&](bool stored) {
                            mv::Recordset lines = list->rs22FormColl1();
                            if (shape.byPaymentDate && stored && !lines.isNull())
                                lines.setSort(QStringLiteral("TGL_PUNGUT ASC"));
                            return std::make_shared<OneLayoutListReport>(
                                shape.layout, stored, "A1", shape.totals, lines, list->rs22Form(),
                                shape.rowOf, OneLayoutListReport::HeadRule::HiddenFromPage1, shape.listEnded);
                        },
                    .nameField = shape.nameField});
}

// The import SSP list names its bank; its footer rule closes only a list
// without rows (it goes once a row has printed).
const Shape kCollectedShape{QStringLiteral(":/layouts/pph22/rptD113203.json"),
                            {{"JmlPPh", "JmlPPh"}},
                            collectedRow,
                            false,
                            mv::report::SectionKind::Detail,
                            "BANK"};
const Shape kSelfPaidShape{QStringLiteral(":/layouts/pph22/rptDImporDbyrSdr.json"),
                           {{"TotPhsl", "JmlPHSL"}, {"TotPajak", "JmlPPh"}},
                           selfPaidRow,
                           true,
                           mv::report::SectionKind::ReportFooter,
                           "NMWP"};

}  // namespace

void COutD113203::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry<CD113203>(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq, kCollectedShape);
}

void COutD113203::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry<CD113203>(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq, kCollectedShape);
}

void COutDImporDbyrSdr::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                  const PrintExtras&) {
    entry<CDPPh22DbyrSdr>(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq, kSelfPaidShape);
}

void COutDImporDbyrSdr::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                     const PrintExtras&) {
    entry<CDPPh22DbyrSdr>(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq, kSelfPaidShape);
}
