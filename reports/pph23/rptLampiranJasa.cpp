/*
 * Prints the services attachment as two nested reports. The host writes the title and attaches a
 * fresh rows report, which at its own start loads the period's document and the reference lists
 * and resolves the entries into rows_. Formatting the detail section then only walks rows_, one
 * row per call, with next_ as the position. Period and document are picked by the shared print
 * context, which must therefore be filled in before the report starts.
 */
#include "rptLampiranJasa.h"

#include "CListJasaPs23.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "Regulations2326.h"
#include "mdlGeneral.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using mv::report::SectionEvent;
using mv::report::SectionKind;

namespace services {

// The QDate serves only as a range test: month 13 or year 0 gives no valid date and raises the
// error before regulationOfPeriod is asked. Each month has a 9th, so the day itself never decides.
const Regulation& regulationOfMonth(int month, int year) {
    if (!QDate(year, month, 9).isValid()) throw mv::typeMismatchError();
    return regulationOfPeriod(month, year);
}

}  // namespace services

namespace {

// The services list of a period holds 37 entries of code, gross and tax
// from item 8 on.
constexpr int kEntries = 37;
constexpr int kFirstEntry = 8;

}  // namespace

ServicesHost::ServicesHost(const QString& layoutFile, Title title, Make rows)
    : Report(layoutFile), title_(title), rows_(rows) {}

void ServicesHost::reportStart() {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    const services::Regulation& regulation =
        services::regulationOfMonth(vb::CInt(ctx.gCetakZuvu), vb::CInt(ctx.gCetakTahun));
    // title_ is a pointer to member, so this one start serves both printouts, each naming the
    // string of the regulation it wants.
    label(QStringLiteral("Label539")).text = QString::fromUtf8(regulation.*title_);
    subReport(QStringLiteral("subRptLampiran")).report = rows_();
}

void ServicesHost::reportEnd() {
    subReport(QStringLiteral("subRptLampiran")).report.reset();
}

rptLampiranJasa::rptLampiranJasa()
    : ServicesHost(layoutFile(), &services::Regulation::attachmentTitle,
                   [] { return std::shared_ptr<Report>(std::make_shared<rptLampiranJasaA>()); }) {}

rptLampiranJasaA::rptLampiranJasaA() : Report(layoutFile()) {}
rptLampiranJasaA::~rptLampiranJasaA() = default;

// Resets the counters and rows first, so a second run of the same report numbers from 1 again.
void rptLampiranJasaA::reportStart() {
    counter_ = 0;
    rows_.clear();
    next_ = 0;
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    const qint16 month = vb::CInt(ctx.gCetakZuvu), year = vb::CInt(ctx.gCetakTahun);
    list_ = std::make_unique<CListJasaPs23>();
    document_ = list_->rsReportJasa(ctx.gCetakNPWP, month, year, vb::CInt(ctx.gCetakPembetulan));
    lists_.firstDay = QDate(year, month, 1);
    // Every regulation's list is read; a digit names the one of the year.
    for (const services::Regulation& r : services::regulations()) {
        const mv::Recordset list = services::listOf(*list_, r);
        // The comparison is by address, so r has to be a reference to the table's own element. If
        // two regulations share a tag, the year decides which of them fills the slot of that
        // digit, and the other's list is read but not kept.
        if (services::regulationTagged(r.tag, year) == &r) lists_.byDigit[r.tag.digitValue()] = list;
    }
    lists_.inForce = list_->rsListJasa(1, month, year);
    // A period without a document says so once, here: its totals cannot be
    // read, and no row is built.
    if (document_.isNull()) return;
    FillRunner step(FillRunner::SkipEmpty);
    step([&] { field(QStringLiteral("jmlPHSL")).text = fill::amount(document_.value(6)); });
    step([&] { field(QStringLiteral("jmlPAJAK")).text = fill::amount(document_.value(7)); });
    // Rows are built only if the runner has not ended while writing the two totals; otherwise the
    // table stays empty.
    if (!step.ended()) pBuildListJasa();
}

void rptLampiranJasaA::pBuildListJasa() {
    for (int k = 0; k < kEntries; ++k) {
        // Each entry takes three items: k = 0 reads 8, 9 and 10, and the last, k = 36, reads 116,
        // 117 and 118.
        const int at = kFirstEntry + 3 * k;
        const QVariant gross = document_.value(at + 1), tax = document_.value(at + 2);
        // One amount is enough to keep an entry: gross 0 with tax 500 goes on to the name lookup.
        if (!fill::notZero(gross) || !fill::notZero(tax)) continue;
        const QVariant code = document_.value(at);
        services::Lookup lookup;
        try {
            lookup = services::lookupOf(code.toString(), lists_);
        } catch (const mv::Error& e) {
            // A code that does not end in its list's digit: said, and left out.
            mv::msgBox(e.description());
            continue;
        }
        if (!lookup.list || lookup.list->isNull()) continue;
        QString name;
        try {
            name = services::nameIn(*lookup.list, lookup.code);
        } catch (const mv::Error&) {
            continue;  // a code its list lacks names no service
        }
        rows_.push_back({name, gross, tax});
    }
}

void rptLampiranJasaA::reportEnd() {
    rows_.clear();
    document_ = mv::Recordset();
    lists_ = services::EntryLists();
    list_.reset();
}

// With two rows, calls one and two each fill a row and ask for the section again; call three finds
// next_ at 2 and writes nothing. Entries left out earlier take no number, since counter_ moves
// only here.
void rptLampiranJasaA::format(SectionEvent& e) {
    if (e.section() != SectionKind::Detail || next_ >= rows_.size()) return;
    const Row& row = rows_[next_];
    const QString gross = fill::orBlank([&] { return fill::amount(row.gross); });
    const QString tax = fill::orBlank([&] { return fill::amount(row.tax); });
    counter_ += 1;
    field(QStringLiteral("NO")).text = QString::number(static_cast<qint64>(counter_));
    field(QStringLiteral("URAIAN")).text = row.name;
    field(QStringLiteral("PHSL")).text = gross;
    field(QStringLiteral("PAJAK")).text = tax;
    ++next_;
    e.printAgain();
}
