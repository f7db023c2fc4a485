/*
 * Fills the two chapters of the PPh 21/26 slip list with one shared class, told apart by a
 * D113201Chapter record. The layout field names are written out here, while withCells adds the
 * source cells and totals from the Family2126 tables. For printing, load reads the stored list
 * that the print context selects and gives back the chapter's lines with the header, row turns one
 * line into field texts, and release drops the list. Each chapter section holds a list of its own.
 */
#include "rptD113201.h"

#include "CD113201.h"
#include "Cells2126.h"
#include "Family2126.h"
#include "FillFormats.h"
#include "mdlGeneral.h"
#include "mv/Settings.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using mv::report::SectionEvent;
using mv::report::SectionKind;

rptD113201::rptD113201(bool listStored)
    : SlipListHost(
          layoutFile(), listStored, [](bool stored) { return std::make_shared<rptD113201a>(stored); },
          [](bool stored) { return std::make_shared<rptD113201b>(stored); }, SectionKind::ReportFooter) {}

namespace {

// A chapter's layout fields with the cells they take, as the list's tables
// give them: the line's date, gross and tax, the chapter's totals and,
// after chapter B, the totals of both chapters.
D113201Chapter withCells(D113201Chapter fields, int chapter) {
    // The sums are read by position, gross first and tax second, so the table's order matters. The
    // chapter constants call this while statics are initialized, where an exception from at()
    // would end the program.
    const Family2126::ListTotals& totals = Family2126::listTotals();
    for (const auto& cell : Family2126::cellsD113201Line(chapter))
        if (cell.kind == cells::Kind::Date) fields.dateCell = cell.name;
    const auto& sums = totals.chapters[size_t(chapter)];
    fields.grossCell = sums.at(0).line;
    fields.taxCell = sums.at(1).line;
    for (const auto& sum : sums) fields.totals.push_back(sum.total);
    if (chapter == Family2126::kChapterB)
        fields.totals.insert(fields.totals.end(), totals.both.begin(), totals.both.end());
    return fields;
}

const D113201Chapter kChapterA = withCells({.collection = 1,
                                            .number = "NO",
                                            .npwpAddress = "A1",
                                            .name = "A2",
                                            .slip = "A3",
                                            .date = "A4",
                                            .gross = "A5",
                                            .tax = "A6"},
                                           Family2126::kChapterA);
// The running number takes A1 here, so every later field sits one place further on than in chapter
// A: the gross goes into A6, not A5.
const D113201Chapter kChapterB = withCells({.collection = 2,
                                            .number = "A1",
                                            .npwpAddress = "A2",
                                            .name = "A3",
                                            .slip = "A4",
                                            .date = "A5",
                                            .gross = "A6",
                                            .tax = "A7"},
                                           Family2126::kChapterB);

}  // namespace

rptD113201a::rptD113201a(bool listStored) : D113201ChapterReport(layoutFile(), kChapterA, listStored) {}
rptD113201b::rptD113201b(bool listStored) : D113201ChapterReport(layoutFile(), kChapterB, listStored) {}

// chapter_ keeps a reference, not a copy, so the record passed in must outlive the report; the two
// constants above do.
D113201ChapterReport::D113201ChapterReport(const QString& layoutFile, const D113201Chapter& chapter,
                                           bool listStored)
    : SlipListSection(layoutFile, listStored, chapter.number, chapter.totals), chapter_(chapter) {}

// Defined here because the header only declares CD113201, and unique_ptr needs the complete type
// to delete it.
D113201ChapterReport::~D113201ChapterReport() = default;

std::pair<mv::Recordset, mv::Recordset> D113201ChapterReport::load() {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    list_ = std::make_unique<CD113201>();
    list_->pGetD113201(ctx.gCetakNPWP, vb::CInt(ctx.gCetakZuvu), vb::CInt(ctx.gCetakTahun),
                       vb::CInt(ctx.gCetakPembetulan));
    // Lines first, header second. Any collection number other than 1 selects the second
    // collection.
    return {chapter_.collection == 1 ? list_->rs2126FormColl1() : list_->rs2126FormColl2(),
            list_->rs2126Form()};
}

void D113201ChapterReport::release() {
    list_.reset();
}

// Each value is formatted in an orBlank call of its own. The separator is added outside those
// calls, so it prints even when the number or the address comes out blank.
SlipListSection::Row D113201ChapterReport::row(const mv::Recordset& line) const {
    auto cell = [&line](const char* name) { return line.value(QLatin1String(name)); };
    const QString npwp = fill::orBlank([&] { return fill::npwp(cell("NPWPdetails")); });
    const QString address = fill::orBlank([&] { return fill::text(cell("ALMdetails")); });
    return {{chapter_.npwpAddress, npwp + QStringLiteral(" / ") + address},
            {chapter_.name, fill::orBlank([&] { return fill::text(cell("NmWPdetails")); })},
            {chapter_.slip, fill::orBlank([&] { return fill::text(cell("NoBukti")); })},
            {chapter_.date, fill::orBlank([&] {
                 return fill::date(cell(chapter_.dateCell), mv::Settings::shortDatePatternInUse());
             })},
            {chapter_.gross, fill::orBlank([&] { return fill::amount(cell(chapter_.grossCell)); })},
            {chapter_.tax, fill::orBlank([&] { return fill::amount(cell(chapter_.taxCell)); })}};
}
