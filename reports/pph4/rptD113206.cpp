/*
 * Puts together a slip list from a host and two sections that share one base for their data and
 * rows and differ in layout, total fields and collection. The host gives its base two factories,
 * and each captures its own copy of Loaded, so a section can be built after the constructor's
 * argument is gone. A section holds its lines and the header until release() swaps them for empty
 * recordsets, so load() has to run before that.
 */
#include "rptD113206.h"

#include "FillFormats.h"
#include "mv/Settings.h"

using mv::report::SectionKind;

// The footer rule goes from the page on which the sections end.
rptD113206::rptD113206(bool listStored, const Loaded& loaded)
    : SlipListHost(
          layoutFile(), listStored,
          [loaded](bool stored) { return std::make_shared<rptD113206a>(stored, loaded); },
          [loaded](bool stored) { return std::make_shared<rptD113206b>(stored, loaded); },
          SectionKind::Detail) {}

rptD113206a::rptD113206a(bool listStored, const rptD113206::Loaded& loaded)
    : D113206SectionReport(layoutFile(), listStored, {"A6", "A7"}, loaded.coll1, loaded.header) {}
rptD113206b::rptD113206b(bool listStored, const rptD113206::Loaded& loaded)
    : D113206SectionReport(layoutFile(), listStored, {"B6", "B7"}, loaded.coll2, loaded.header) {}

D113206SectionReport::D113206SectionReport(const QString& layoutFile, bool listStored,
                                           std::vector<const char*> totals, mv::Recordset lines,
                                           mv::Recordset header)
    : SlipListSection(layoutFile, listStored, "DA1", std::move(totals)),
      lines_(std::move(lines)),
      header_(std::move(header)) {}

std::pair<mv::Recordset, mv::Recordset> D113206SectionReport::load() {
    return {lines_, header_};
}

void D113206SectionReport::release() {
    lines_ = mv::Recordset();
    header_ = mv::Recordset();
}

// Cells are looked up inside the lambdas handed to fill::orBlank, so a lookup that throws does so
// within orBlank and not while the row is being put together.
SlipListSection::Row D113206SectionReport::row(const mv::Recordset& line) const {
    auto cell = [&line](const char* name) { return line.value(QLatin1String(name)); };
    auto text = [&](const char* name) { return fill::orBlank([&] { return fill::text(cell(name)); }); };
    auto amount = [&](const char* name) { return fill::orBlank([&] { return fill::amount(cell(name)); }); };
    const QString npwp = fill::orBlank([&] { return fill::npwp(cell("NPWPLT")); });
    // The slash is joined outside orBlank, so it stays when one half is empty: no number and the
    // address X give " / X".
    return {{"DA2", npwp + QStringLiteral(" / ") + text("ALMLT")},
            {"DA3", text("NMWPLT")},
            {"DA4", fill::orBlank([&] {
                 return fill::date(cell("TGL_POTONG"), mv::Settings::shortDatePatternInUse());
             })},
            {"DA5", text("NOBUKTI")},
            {"DA6", amount("NOP")},
            {"DA7", amount("PPHDIPTG")}};
}
