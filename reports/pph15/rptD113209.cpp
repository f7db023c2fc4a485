#include "rptD113209.h"

#include "Cells15.h"
#include "Family15.h"
#include "FillFormats.h"

using mv::report::SectionKind;

namespace {

QString cellText(const mv::Recordset& line, const char* name, QString (*format)(const QVariant&)) {
    return fill::orBlank([&] { return format(line.value(QLatin1String(name))); });
}

// A line's row: each cell of the chapter's line table with a column, in
// item "A<column + 2>", shown as the table displays it (a masked NPWP, an
// amount "#,##0").
template <int Chapter>
D113209Chapter::Row lineRow(const mv::Recordset& line) {
    static const char* const items[] = {"A2", "A3", "A4", "A5"};
    D113209Chapter::Row row;
    for (const auto& cell : Family15::cellsD113209Lines(Chapter)) {
        if (cell.box < 0) continue;
        const auto format = cell.display == cells::Display::Npwp     ? fill::npwp
                            : cell.display == cells::Display::Amount ? fill::amount
                                                                     : fill::text;
        row.emplace_back(items[cell.box], cellText(line, cell.name, format));
    }
    return row;
}

// The header totals a chapter's page shows: those of its lines' amounts,
// save the PPh 24 entries' gross, which the page leaves out.
std::vector<const char*> printedTotals(int chapter) {
    std::vector<const char*> out;
    for (const auto& cell : Family15::cellsD113209Lines(chapter))
        if (cell.returnCell) out.push_back(cell.returnCell);
    if (chapter == Family15::kPPh24Chapter) out.erase(out.begin());
    return out;
}

}  // namespace

rptD113209::rptD113209(bool listStored, const Loaded& loaded)
    : SlipListHost(
          layoutFile(), listStored,
          [loaded](bool stored) { return std::make_shared<rptD113209a>(stored, loaded); },
          [loaded](bool stored) { return std::make_shared<rptD113209b>(stored, loaded); },
          SectionKind::ReportFooter,
          [loaded](bool stored) { return std::make_shared<rptD113209c>(stored, loaded); }) {}

void rptD113209::beforePrint(mv::report::SectionEvent& e) {
    SlipListHost::beforePrint(e);
    if (e.section() == SectionKind::PageHeader)
        line(QStringLiteral("LineHeader")).visible = e.pageNumber() != 1;
}

D113209Chapter::D113209Chapter(const QString& layoutFile, bool listStored, std::vector<const char*> totals,
                               mv::Recordset lines, mv::Recordset header, RowOf rowOf)
    : SlipListSection(layoutFile, listStored, "A1", {}),
      listStored_(listStored),
      totals_(std::move(totals)),
      lines_(std::move(lines)),
      header_(std::move(header)),
      rowOf_(rowOf) {}

void D113209Chapter::reportStart() {
    SlipListSection::reportStart();
    if (!listStored_) return;
    for (const char* total : totals_)
        field(QLatin1String(total)).text = cellText(header_, total, fill::amount);
}

std::pair<mv::Recordset, mv::Recordset> D113209Chapter::load() {
    return {lines_, header_};
}

void D113209Chapter::release() {
    lines_ = mv::Recordset();
    header_ = mv::Recordset();
}

rptD113209a::rptD113209a(bool listStored, const rptD113209::Loaded& loaded)
    : D113209Chapter(layoutFile(), listStored, printedTotals(Family15::kOtherPartyChapter), loaded.coll1,
                     loaded.header, lineRow<Family15::kOtherPartyChapter>) {}
rptD113209b::rptD113209b(bool listStored, const rptD113209::Loaded& loaded)
    : D113209Chapter(layoutFile(), listStored, printedTotals(Family15::kSlipChapter), loaded.coll2,
                     loaded.header, lineRow<Family15::kSlipChapter>) {}
rptD113209c::rptD113209c(bool listStored, const rptD113209::Loaded& loaded)
    : D113209Chapter(layoutFile(), listStored, printedTotals(Family15::kPPh24Chapter), loaded.coll3,
                     loaded.header, lineRow<Family15::kPPh24Chapter>) {}
