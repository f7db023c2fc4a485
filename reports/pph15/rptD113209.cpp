/*
 * Builds the slip list's printout from records loaded beforehand. The host makes one section
 * report per chapter through factories; a chapter writes its header totals at the report start and
 * then turns each line into item texts. Which cells a line shows comes from a short item list
 * joined to the family's cell table, so the formats follow that table.
 */
#include "rptD113209.h"

#include "Cells15.h"
#include "Family15.h"
#include "FillFormats.h"

using mv::report::SectionKind;

namespace {

QString cellText(const mv::Recordset& line, const char* name, QString (*format)(const QVariant&)) {
    return fill::orBlank([&] { return format(line.value(QLatin1String(name))); });
}

// The items of a chapter's line on the printout and the cells they show.
struct Item {
    const char* item;
    const char* cell;
    QString (*format)(const QVariant&);
};

// Each item shown as the chapter's line table displays its cell (a masked
// NPWP, an amount "#,##0").
std::vector<Item> itemsOf(int chapter) {
    // Both arrays must keep the same length, four pairs here: the loop below picks one with a
    // conditional, which yields an array only when the two types match.
    const std::pair<const char*, const char*> slips[] = {
        {"A2", "NPWPdetails"}, {"A3", "Nmdetails"}, {"A4", "JmlBruto"}, {"A5", "PPhDiptg"}};
    const std::pair<const char*, const char*> credits[] = {
        {"A2", "NegSP"}, {"A3", "JmlBruto"}, {"A4", "JmlPjkLN"}, {"A5", "PPh24"}};
    const cells::Table& lines = Family15::cellsD113209Lines(chapter);
    std::vector<Item> out;
    for (const auto& [item, name] : chapter == Family15::kPPh24Chapter ? credits : slips) {
        // Each name above must exist in the chapter's table; the assertion checks this in debug
        // builds. The item keeps the table's name pointer, so that name must outlive the static
        // lists in lineRow.
        const cells::Cell* cell = cells::cellNamed(lines, name);
        Q_ASSERT(cell);
        out.push_back({item, cell->name,
                       cell->display == cells::Display::Npwp     ? fill::npwp
                       : cell->display == cells::Display::Amount ? fill::amount
                                                                 : fill::text});
    }
    return out;
}

// The chapter is a template argument so that lineRow remains a plain function, as RowOf requires,
// and so that each chapter has its own item list, built once at its first line.
template <int Chapter>
D113209Chapter::Row lineRow(const mv::Recordset& line) {
    static const std::vector<Item> items = itemsOf(Chapter);
    D113209Chapter::Row row;
    for (const Item& i : items) row.emplace_back(i.item, cellText(line, i.cell, i.format));
    return row;
}

// The header totals a chapter's page shows: those of its lines' amounts,
// save the PPh 24 entries' gross, which the page leaves out.
std::vector<const char*> printedTotals(int chapter) {
    std::vector<const char*> out;
    for (const cells::Cell& cell : Family15::cellsD113209Lines(chapter))
        if (cell.returnCell) out.push_back(cell.returnCell);
    // Dropping the first entry relies on the gross being the first cell of this chapter's table
    // that has a header total.
    if (chapter == Family15::kPPh24Chapter) out.erase(out.begin());
    return out;
}

}  // namespace

// Each factory captures its own copy of loaded, since the reference may no longer be valid when a
// section is made.
rptD113209::rptD113209(bool listStored, const Loaded& loaded)
    : SlipListHost(
          layoutFile(), listStored,
          [loaded](bool stored) { return std::make_shared<rptD113209a>(stored, loaded); },
          [loaded](bool stored) { return std::make_shared<rptD113209b>(stored, loaded); },
          SectionKind::ReportFooter,
          [loaded](bool stored) { return std::make_shared<rptD113209c>(stored, loaded); }) {}

// Visibility is set on each page header, not just the first, so the rule hidden on page 1 returns
// from page 2 on.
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

// A list that is not stored leaves the total fields as laid out. A header column and its field
// share one name, so a single string serves both.
void D113209Chapter::reportStart() {
    SlipListSection::reportStart();
    if (!listStored_) return;
    for (const char* total : totals_)
        field(QLatin1String(total)).text = cellText(header_, total, fill::amount);
}

std::pair<mv::Recordset, mv::Recordset> D113209Chapter::load() {
    return {lines_, header_};
}

// After this, load hands out null recordsets, so it must come after the last use of the lines.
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
