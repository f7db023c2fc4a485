/*
 * Prints a list from records handed over ready loaded. The base class fetches them through load(),
 * walks the rows and writes what the row function returns; this class adds the stored totals and
 * the table rules. Once the band named as the list's end has printed, a flag tells the page
 * footers to drop their rule.
 */
#include "OneLayoutListReport.h"

#include "FillFormats.h"

using mv::report::SectionEvent;
using mv::report::SectionKind;

// The base gets no totals, because its own loop lets an empty one raise; reportStart() writes them
// here instead.
OneLayoutListReport::OneLayoutListReport(const QString& layoutFile, bool listStored, const char* number,
                                         Totals totals, mv::Recordset lines, mv::Recordset header,
                                         RowOf rowOf, HeadRule headRule, SectionKind listEnded)
    : SlipListSection(layoutFile, listStored, number, std::vector<const char*>{}),
      lines_(std::move(lines)),
      header_(std::move(header)),
      rowOf_(std::move(rowOf)),
      listStored_(listStored),
      listTotals_(std::move(totals)),
      headRule_(headRule),
      listEnded_(listEnded) {}

void OneLayoutListReport::reportStart() {
    SlipListSection::reportStart();
    if (!listStored_) return;
    for (const auto& [name, cell] : listTotals_)
        field(QLatin1String(name)).text =
            fill::orBlank([&] { return fill::amount(header_.value(QLatin1String(cell))); });
}

std::pair<mv::Recordset, mv::Recordset> OneLayoutListReport::load() {
    return {lines_, header_};
}

void OneLayoutListReport::release() {
    lines_ = mv::Recordset();
    header_ = mv::Recordset();
}

SlipListSection::Row OneLayoutListReport::row(const mv::Recordset& line) const {
    return rowOf_(line);
}

void OneLayoutListReport::beforePrint(SectionEvent& e) {
    if (e.section() == SectionKind::PageHeader) {
        // This branch sets the rule on each page, so it comes back on page 2; the other branch
        // only hides it, and it stays hidden.
        if (headRule_ == HeadRule::HiddenOnPage1Only)
            this->line(QStringLiteral("LineHeader")).visible = e.pageNumber() != 1;
        else if (e.pageNumber() == 1)
            this->line(QStringLiteral("LineHeader")).visible = false;
    }
    if (e.section() == SectionKind::PageFooter && ended_)
        this->line(QStringLiteral("LineFooter")).visible = false;
}

void OneLayoutListReport::afterPrint(SectionEvent& e) {
    if (e.section() == listEnded_) ended_ = true;
}
