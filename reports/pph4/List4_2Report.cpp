/*
 * Feeds records loaded beforehand to the list section and turns each line into a row through the
 * caller's function. The stored totals are written at report start, and the print events switch
 * the rules off, with ended_ carrying the end of the list over to the page footer.
 */
#include "List4_2Report.h"

#include "FillFormats.h"

using mv::report::SectionEvent;
using mv::report::SectionKind;

// The base gets an empty totals list because reportStart() writes them from the header. Totals
// keeps bare pointers, so the names must outlive the report, as literals do.
List4_2Report::List4_2Report(const QString& layoutFile, bool listStored, const char* number, Totals totals,
                             mv::Recordset lines, mv::Recordset header, RowOf rowOf)
    : SlipListSection(layoutFile, listStored, number, std::vector<const char*>{}),
      lines_(std::move(lines)),
      header_(std::move(header)),
      rowOf_(std::move(rowOf)),
      listStored_(listStored),
      listTotals_(std::move(totals)) {}

void List4_2Report::reportStart() {
    SlipListSection::reportStart();
    if (!listStored_) return;
    for (const auto& [name, cell] : listTotals_)
        field(QLatin1String(name)).text =
            fill::orBlank([&] { return fill::amount(header_.value(QLatin1String(cell))); });
}

std::pair<mv::Recordset, mv::Recordset> List4_2Report::load() {
    return {lines_, header_};
}

void List4_2Report::release() {
    lines_ = mv::Recordset();
    header_ = mv::Recordset();
}

SlipListSection::Row List4_2Report::row(const mv::Recordset& line) const {
    return rowOf_(line);
}

void List4_2Report::beforePrint(SectionEvent& e) {
    if (e.section() == SectionKind::PageHeader && e.pageNumber() == 1)
        this->line(QStringLiteral("LineHeader")).visible = false;
    // ended_ is set once the report footer has printed: if that happens on page 3, pages 1 and 2
    // keep their rule and page 3 loses it.
    if (e.section() == SectionKind::PageFooter && ended_)
        this->line(QStringLiteral("LineFooter")).visible = false;
}

void List4_2Report::afterPrint(SectionEvent& e) {
    if (e.section() == SectionKind::ReportFooter) ended_ = true;
}
