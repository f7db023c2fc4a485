// The self-paid lists' printouts: one entry for both, the list class, the
// layout and the row being theirs.

#include <memory>

#include "COutDJasaKonstruksi.h"
#include "COutDSewaTnhBgn.h"
#include "FillFormats.h"
#include "ListEntry.h"
#include "SelfPaidList4_2.h"
#include "TableListReport.h"
#include "mdlGeneral.h"
#include "mv/Settings.h"

namespace {

// Each registration pairs a list name with a factory that makes a new printout on every call.
const mv::Registration<PrintoutClasses> kRent(QStringLiteral("DSewaTnhBgn"),
                                              [] { return std::make_unique<COutDSewaTnhBgn>(); });
const mv::Registration<PrintoutClasses> kConstruction(QStringLiteral("DJasaKonstruksi"),
                                                      [] { return std::make_unique<COutDJasaKonstruksi>(); });

// The returned function refers to the line and doesn't copy it, so it must not outlive the record
// passed in.
auto cellOf(const mv::Recordset& line) {
    return [&line](const char* name) { return line.value(QLatin1String(name)); };
}
// The cell is read inside the function given to orBlank, so reading and formatting are both under
// its care. The two helpers below do the same.
QString textOf(const mv::Recordset& line, const char* name) {
    return fill::orBlank([&] { return fill::text(cellOf(line)(name)); });
}
QString amountOf(const mv::Recordset& line, const char* name) {
    return fill::orBlank([&] { return fill::amount(cellOf(line)(name)); });
}
QString dateOf(const mv::Recordset& line) {
    return fill::orBlank(
        [&] { return fill::date(cellOf(line)("TGL_POTONG"), mv::Settings::shortDatePatternInUse()); });
}

// The gross goes to A6 and the tax to A5, so the field numbers don't follow the order of the
// values. A1 is left out because it is the running number's field, named in entry().
TableListReport::Row rentRow(const mv::Recordset& line) {
    return {{"A2", textOf(line, "Lokasi")},
            {"A3", textOf(line, "NTPP")},
            {"A4", dateOf(line)},
            {"A6", amountOf(line, "Phsl")},
            {"A5", amountOf(line, "PPh")}};
}

// There is no location here, so the columns move up by one against the rent list: NTPP is in A2
// and the date in A3, and the gross comes before the tax in A4 and A5.
TableListReport::Row constructionRow(const mv::Recordset& line) {
    return {{"A2", textOf(line, "NTPP")},
            {"A3", dateOf(line)},
            {"A4", amountOf(line, "Phsl")},
            {"A5", amountOf(line, "PPh")}};
}

// ListClass must offer pGetD113203, rs4_2Form and rs4_2FormColl1; apart from that the two lists
// differ only in layout and row function.
template <typename ListClass>
void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq, const QString& layout,
           TableListReport::RowOf rowOf) {
    // Shared by the callbacks below, which hold it by reference. It is null until load has run and
    // again after release, so header and designer may be called only in between.
    std::unique_ptr<ListClass> list;
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 4,
                    .load =
                        [&] {
                            list = std::make_unique<ListClass>();
                            return list->pGetD113203(mdlGeneral::context().gCetakNPWP, iMsPjk, iThPjk,
                                                     iCorrSeq);
                        },
                    .header = [&] { return list->rs4_2Form(); },
                    .release = [&] { list.reset(); },
                    .designer =
                        [&](bool stored) {
                            // The payments by their date (a stored date, so in
                            // the calendar's order).
                            mv::Recordset lines = list->rs4_2FormColl1();
                            // Sorting comes before the report takes the lines: payments of the
                            // 20th, 5th and 12th of a month print as 5th, 12th, 20th. A null
                            // record or a list that isn't stored skips the sort.
                            if (stored && !lines.isNull()) lines.setSort(QStringLiteral("TGL_POTONG ASC"));
                            // The totals are the header's stored sums, not additions of the
                            // printed rows. Both layouts must have the fields A1, TotPhsl and
                            // TotPajak, since their names are fixed here.
                            return std::make_shared<TableListReport>(
                                layout, stored, "A1",
                                TableListReport::Totals{{"TotPhsl", "JmlPHSL"}, {"TotPajak", "JmlPPh"}},
                                lines, list->rs4_2Form(), rowOf);
                        }});
}

// The leading colon makes these Qt resource paths, so the layouts have to be built into the
// program.
const QString kRentLayout = QStringLiteral(":/layouts/pph4/rptDSewaTnhBgn.json");
const QString kConstructionLayout = QStringLiteral(":/layouts/pph4/rptDJasaKonstruksi.json");

}  // namespace

// The slip-number text and the extras are ignored, because a list is found by period and
// correction alone.
void COutDSewaTnhBgn::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                const PrintExtras&) {
    entry<CDPPhSewaTanahBangunan>(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq, kRentLayout, rentRow);
}

// Differs from the preview only in the mode, so both ways of printing share one load, sort and row
// mapping.
void COutDSewaTnhBgn::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                   const PrintExtras&) {
    entry<CDPPhSewaTanahBangunan>(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq, kRentLayout, rentRow);
}

void COutDJasaKonstruksi::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                    const PrintExtras&) {
    entry<CDPPhJasaKonstruksi>(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq, kConstructionLayout,
                               constructionRow);
}

// List class, layout and row function must be changed together with those of the preview above, or
// the two would print different lists.
void COutDJasaKonstruksi::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                       const PrintExtras&) {
    entry<CDPPhJasaKonstruksi>(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq, kConstructionLayout,
                               constructionRow);
}
