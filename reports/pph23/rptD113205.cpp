/*
 * Builds the list printout from a host and two section reports that share one layout file and one
 * class, told apart by a collection number. Each section loads its own CD113205 for the period in
 * the print context, hands out its collection with the form record, and turns each line into a row
 * of texts.
 */
#include "rptD113205.h"

#include "CD113205.h"
#include "FillFormats.h"
#include "mdlGeneral.h"
#include "mv/Settings.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using mv::report::SectionKind;

// The footer rule goes from the page on which the sections end.
rptD113205::rptD113205(bool listStored)
    : SlipListHost(
          layoutFile(), listStored, [](bool stored) { return std::make_shared<rptD113205a>(stored); },
          [](bool stored) { return std::make_shared<rptD113205b>(stored); }, SectionKind::Detail) {}

rptD113205a::rptD113205a(bool listStored) : D113205SectionReport(layoutFile(), 1, listStored) {}
rptD113205b::rptD113205b(bool listStored) : D113205SectionReport(layoutFile(), 2, listStored) {}

namespace {

// Any number other than 1 counts as the second collection, here as in load().
std::vector<const char*> totalsOf(int collection) {
    if (collection == 1) return {"TotA6", "TotA7"};
    return {"TotB6", "TotB7"};
}

}  // namespace

D113205SectionReport::D113205SectionReport(const QString& layoutFile, int collection, bool listStored)
    : SlipListSection(layoutFile, listStored, "A1", totalsOf(collection)), collection_(collection) {}

// Defined here because destroying list_ needs the complete CD113205.
D113205SectionReport::~D113205SectionReport() = default;

std::pair<mv::Recordset, mv::Recordset> D113205SectionReport::load() {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    // Kept as a member so that the list outlives this call, until release() or the next load.
    list_ = std::make_unique<CD113205>();
    list_->pGetD113205(ctx.gCetakNPWP, vb::CInt(ctx.gCetakZuvu), vb::CInt(ctx.gCetakTahun),
                       vb::CInt(ctx.gCetakPembetulan));
    return {collection_ == 1 ? list_->rs2326FormColl1() : list_->rs2326FormColl2(), list_->rs2326Form()};
}

void D113205SectionReport::release() {
    list_.reset();
}

// Each cell is formatted under its own orBlank, so one cell's result does not affect the others.
SlipListSection::Row D113205SectionReport::row(const mv::Recordset& line) const {
    auto cell = [&line](const char* name) { return line.value(QLatin1String(name)); };
    auto text = [&](const char* name) { return fill::orBlank([&] { return fill::text(cell(name)); }); };
    auto amount = [&](const char* name) { return fill::orBlank([&] { return fill::amount(cell(name)); }); };
    const QString npwp = fill::orBlank([&] { return fill::npwp(cell("NPWPLT")); });
    // The separator is always written: with no NPWP the text starts with " / ", followed by the
    // address.
    return {{"A2", npwp + QStringLiteral(" / ") + text("ALMLT")},
            {"A3", text("NMWPLT")},
            {"A4", text("NOBUKTI")},
            {"A5", fill::orBlank([&] {
                 return fill::date(cell("TGL_POTONG"), mv::Settings::shortDatePatternInUse());
             })},
            {"A6", amount("JMLOBJPJK")},
            {"A7", amount("PPHDIPTG")},
            {"A8", text("KETERANGAN")}};
}
