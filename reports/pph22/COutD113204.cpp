/*
 * Prints the collection-slip list with the general one-layout report instead of a designer class
 * of its own. The entry function gives listentry::run the callbacks that load, expose and release
 * one cd113204, and its designer callback passes that list's lines and header to the report. rowOf
 * then turns each line into field texts, guided by the list window's columns and the cell table,
 * and totals names the header amounts to print.
 */
#include "COutD113204.h"

#include <memory>

#include "Cells22.h"
#include "ListEntry.h"
#include "ListRows22.h"
#include "OneLayoutListReport.h"
#include "cd113204.h"
#include "mdlGeneral.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113204"),
                                                      [] { return std::make_unique<COutD113204>(); });

const QString kLayout = QStringLiteral(":/layouts/pph22/rptD113204.json");

// The row's fields after its number A1, one for each column of the list
// window but the collectee's NPWP and address, which print together.
constexpr const char* kFields[] = {"A2", "A3", "A4", "A5", "A6", "A7"};

OneLayoutListReport::Row rowOf(const mv::Recordset& line) {
    const auto& table = Family22::cellsD113204Line();
    const std::vector<const char*>& columns = Family22::slipListColumns();
    OneLayoutListReport::Row row;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const cells::Cell* cell = cells::cellNamed(table, columns[i]);
        // The next free field is found from the cells already in the row, not from i, because the
        // NPWP case uses up two columns. If the NPWP stood at index 1, it and the address at index
        // 2 would share A3, and the column at index 3 would go into A4.
        const char* field = kFields[row.size()];
        switch (cell->display) {
            case cells::Display::Npwp:
                // The address must be the column right after the NPWP. The increment steps over it
                // so that the loop does not print it again, and at() throws if no column follows.
                row.push_back({field, rows22::npwpAndAddress(line, cell->name, columns.at(++i))});
                break;
            case cells::Display::Date:
                row.push_back({field, rows22::date(line, cell->name)});
                break;
            case cells::Display::Amount:
                row.push_back({field, rows22::amount(line, cell->name)});
                break;
            default:
                row.push_back({field, rows22::text(line, cell->name)});
                break;
        }
    }
    return row;
}

// The header's totals, each in the layout's field of its name.
OneLayoutListReport::Totals totals() {
    OneLayoutListReport::Totals out;
    // Only amount cells count as totals; the header's other cells are left out.
    for (const auto& cell : Family22::cellsD113204())
        if (cell.kind == cells::Kind::Amount) out.emplace_back(cell.name, cell.name);
    return out;
}

void entry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    std::unique_ptr<cd113204> list;
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 22,
                    .load =
                        [&] {
                            list = std::make_unique<cd113204>();
                            return list->pGetD113204(mdlGeneral::context().gCetakNPWP, iMsPjk,
                                                     QString::number(iThPjk), QString::number(iCorrSeq));
                        },
                    .header = [&] { return list->rs22Form(); },
                    .release = [&] { list.reset(); },
                    .designer =
                        [&](bool stored) {
                            // The report is given the recordsets of the loaded list, so this
                            // callback needs load to have run and release not yet.
                            return std::make_shared<OneLayoutListReport>(kLayout, stored, "A1", totals(),
                                                                         list->rs22FormColl1(),
                                                                         list->rs22Form(), rowOf);
                        }});
}

}  // namespace

// The third argument and the extras are not used: period and correction alone, with the context's
// taxpayer number, select the list.
void COutD113204::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113204::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}
