/*
 * Prints the stored list with the general TableListReport. This code supplies only the layout, the
 * names of the header totals and rowOf, which turns one record into the cells of a row. Both
 * public methods go through entry(), whose callbacks share one CD113208. The load callback creates
 * it and the release callback frees it, so the header and designer callbacks, which dereference
 * it, may run only in between.
 */
#include "COutD113208.h"

#include <memory>

#include "CD113208.h"
#include "FillFormats.h"
#include "ListEntry.h"
#include "TableListReport.h"
#include "mdlGeneral.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113208"),
                                                      [] { return std::make_unique<COutD113208>(); });

const QString kLayout = QStringLiteral(":/layouts/pph4/rptD113208.json");

// Each value goes through its own orBlank, so one that cannot be shown leaves only its own text
// blank and the other cells are still filled.
TableListReport::Row rowOf(const mv::Recordset& line) {
    auto cell = [&line](const char* name) { return line.value(QLatin1String(name)); };
    auto amount = [&](const char* name) { return fill::orBlank([&] { return fill::amount(cell(name)); }); };
    const QString npwp = fill::orBlank([&] { return fill::npwp(cell("NPWPdetails")); });
    const QString exchange = fill::orBlank([&] { return fill::text(cell("BURSA")); });
    // The separator is written in any case: with a blank exchange the cell is the number followed
    // by a space, a slash and a space.
    return {{"A2", npwp + QStringLiteral(" / ") + exchange},
            {"A3", amount("SP")},
            {"A4", amount("BSP")},
            {"A5", amount("Obl")},
            {"A6", amount("PPh")}};
}

void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    std::unique_ptr<CD113208> list;
    listentry::run(
        mode, iMsPjk, iThPjk,
        {.article = 4,
         .load =
             [&] {
                 list = std::make_unique<CD113208>();
                 return list->pGetD113208(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk, iCorrSeq);
             },
         .header = [&] { return list->rs4_2Form(); },
         .release = [&] { list.reset(); },
         .designer =
             [&](bool stored) {
                 // Column A1 is named to the report here because rowOf fills only A2 to A6. The
                 // lines and the header are passed from the same load, so rows and totals belong
                 // to one list.
                 return std::make_shared<TableListReport>(kLayout, stored, "A1",
                                                          TableListReport::Totals{{"TotSP", "TotSP"},
                                                                                  {"TotBSP", "TotBSP"},
                                                                                  {"TotObl", "TotObl"},
                                                                                  {"TotPPh", "TotPPh"}},
                                                          list->rs4_2FormColl1(), list->rs4_2Form(), rowOf);
             }});
}

}  // namespace

void COutD113208::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113208::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}
