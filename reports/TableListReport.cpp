/*
 * Lays out a list whose lines and header were loaded before the report was made: load() hands both
 * record sets to the base section, and row() turns a line into its fields. The header's totals are
 * written at the start, and the print events hide rule lines at the list's beginning and end.
 */
#include "TableListReport.h"

#include "FillFormats.h"

using mv::report::SectionEvent;
using mv::report::SectionKind;

// The base gets no totals, since here a field and its cell may differ in name and the value is
// formatted as an amount.
TableListReport::TableListReport(const QString& layoutFile, bool listStored, const char* number,
                                 Totals totals, mv::Recordset lines, mv::Recordset header, RowOf rowOf,
                                 SectionKind listEnded)
    : SlipListSection(layoutFile, listStored, number, std::vector<const char*>{}),
      lines_(std::move(lines)),
      header_(std::move(header)),
      rowOf_(std::move(rowOf)),
      listStored_(listStored),
      listTotals_(std::move(totals)),
      listEnded_(listEnded) {}

void TableListReport::reportStart() {
    SlipListSection::reportStart();
    if (!listStored_) return;
    for (const auto& [name, cell] : listTotals_)
        field(QLatin1String(name)).text =
            fill::orBlank([&] { return fill::amount(header_.value(QLatin1String(cell))); });
}

std::pair<mv::Recordset, mv::Recordset> TableListReport::load() {
    return {lines_, header_};
}

void TableListReport::release() {
    lines_ = mv::Recordset();
    header_ = mv::Recordset();
}

SlipListSection::Row TableListReport::row(const mv::Recordset& line) const {
    return rowOf_(line);
}

void TableListReport::beforePrint(SectionEvent& e) {
    if (e.section() == SectionKind::PageHeader && e.pageNumber() == 1)
        this->line(QStringLiteral("LineHeader")).visible = false;
    if (e.section() == SectionKind::PageFooter && ended_)
        this->line(QStringLiteral("LineFooter")).visible = false;
}

void TableListReport::afterPrint(SectionEvent& e) {
    // If this band prints on page 3, the footers of pages 1 and 2 keep their line and footers
    // printed afterwards lose it.
    if (e.section() == listEnded_) ended_ = true;
}
