#include "rptD113201.h"

#include "CD113201.h"
#include "FillFormats.h"
#include "mdlGeneral.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Settings.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using mv::report::SectionEvent;
using mv::report::SectionKind;

rptD113201::rptD113201(bool listStored) : Report(layoutFile()), listStored_(listStored) {}

void rptD113201::reportStart() {
    subReport(QStringLiteral("SubReport1")).report = std::make_shared<rptD113201a>(listStored_);
    subReport(QStringLiteral("SubReport2")).report = std::make_shared<rptD113201b>(listStored_);
}

void rptD113201::reportEnd() {
    subReport(QStringLiteral("SubReport1")).report.reset();
    subReport(QStringLiteral("SubReport2")).report.reset();
}

void rptD113201::beforePrint(SectionEvent& e) {
    // Hidden once, the rules stay hidden for the rest of the run.
    if (e.section() == SectionKind::PageHeader && e.pageNumber() == 1)
        line(QStringLiteral("LineHeader")).visible = false;
    if (e.section() == SectionKind::PageFooter && footerPrinted_)
        line(QStringLiteral("LineFooter")).visible = false;
}

void rptD113201::afterPrint(SectionEvent& e) {
    if (e.section() == SectionKind::ReportFooter) footerPrinted_ = true;
}

namespace {

const D113201Chapter kChapterA{.collection = 1,
                               .number = "NO",
                               .npwpAddress = "A1",
                               .name = "A2",
                               .slip = "A3",
                               .date = "A4",
                               .gross = "A5",
                               .tax = "A6",
                               .dateCell = "DtA5details",
                               .grossCell = "A6details",
                               .taxCell = "A7details",
                               .totals = {"TotA6", "TotA7"}};
const D113201Chapter kChapterB{.collection = 2,
                               .number = "A1",
                               .npwpAddress = "A2",
                               .name = "A3",
                               .slip = "A4",
                               .date = "A5",
                               .gross = "A6",
                               .tax = "A7",
                               .dateCell = "DtB5details",
                               .grossCell = "B6details",
                               .taxCell = "B7details",
                               .totals = {"TotB6", "TotB7", "TotAB6", "TotAB7"}};

// An empty value prints blank; any other failure goes on to the caller.
template <typename F>
QString orBlank(F&& value) {
    try {
        return value();
    } catch (const mv::Error& e) {
        if (e.number() == mv::err::InvalidUseOfNull) return {};
        throw;
    }
}

}  // namespace

rptD113201a::rptD113201a(bool listStored) : D113201ChapterReport(layoutFile(), kChapterA, listStored) {}
rptD113201b::rptD113201b(bool listStored) : D113201ChapterReport(layoutFile(), kChapterB, listStored) {}

D113201ChapterReport::D113201ChapterReport(const QString& layoutFile, const D113201Chapter& chapter,
                                           bool listStored)
    : Report(layoutFile), chapter_(chapter), listStored_(listStored) {}

D113201ChapterReport::~D113201ChapterReport() = default;

void D113201ChapterReport::reportStart() {
    counter_ = 0;
    if (!listStored_) {
        for (mv::report::Section& s : layout().sections) {
            s.height = 0;
            for (mv::report::Control& c : s.controls) c.visible = false;
        }
        return;
    }
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    list_ = std::make_unique<CD113201>();
    list_->pGetD113201(ctx.gCetakNPWP, vb::CInt(ctx.gCetakZuvu), vb::CInt(ctx.gCetakTahun),
                       vb::CInt(ctx.gCetakPembetulan));
    rows_ = chapter_.collection == 1 ? list_->rs2126FormColl1() : list_->rs2126FormColl2();
    const mv::Recordset header = list_->rs2126Form();
    for (const char* total : chapter_.totals)
        field(QLatin1String(total)).text = fill::amount(header.value(QLatin1String(total)));
    if (!rows_.isNull() && !rows_.isEmpty()) rows_.moveFirst();
}

void D113201ChapterReport::reportEnd() {
    rows_ = mv::Recordset();
    list_.reset();
}

void D113201ChapterReport::format(SectionEvent& e) {
    if (e.section() != SectionKind::Detail || rows_.isNull() || rows_.eof()) return;
    auto cell = [this](const char* name) { return rows_.value(QLatin1String(name)); };
    // The whole row is read before any of it is written: a failure ends the
    // chapter without a half-written row.
    const QString npwp = orBlank([&] { return fill::npwp(cell("NPWPdetails")); });
    const QString address = orBlank([&] { return fill::text(cell("ALMdetails")); });
    const QString name = orBlank([&] { return fill::text(cell("NmWPdetails")); });
    const QString slip = orBlank([&] { return fill::text(cell("NoBukti")); });
    const QString date =
        orBlank([&] { return fill::date(cell(chapter_.dateCell), mv::Settings::shortDatePatternInUse()); });
    const QString gross = orBlank([&] { return fill::amount(cell(chapter_.grossCell)); });
    const QString tax = orBlank([&] { return fill::amount(cell(chapter_.taxCell)); });

    counter_ += 1;
    field(QLatin1String(chapter_.number)).text = QString::number(static_cast<qint64>(counter_));
    field(QLatin1String(chapter_.npwpAddress)).text = npwp + QStringLiteral(" / ") + address;
    field(QLatin1String(chapter_.name)).text = name;
    field(QLatin1String(chapter_.slip)).text = slip;
    field(QLatin1String(chapter_.date)).text = date;
    field(QLatin1String(chapter_.gross)).text = gross;
    field(QLatin1String(chapter_.tax)).text = tax;
    rows_.moveNext();
    e.printAgain();
}
