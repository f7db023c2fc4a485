/*
 * Prints slip lists as a host report with two or three section reports, built when the host starts
 * and dropped when it ends. A section loads its records at its start, then fills the detail band
 * row by row, asking for the band again until the records run out. The host handles the table
 * rules.
 */
#include "SlipListReport.h"

#include "FillFormats.h"

using mv::report::SectionEvent;
using mv::report::SectionKind;

SlipListHost::SlipListHost(const QString& layoutFile, bool listStored, Make first, Make second,
                           SectionKind listEnded, Make third)
    : Report(layoutFile),
      listStored_(listStored),
      first_(std::move(first)),
      second_(std::move(second)),
      listEnded_(listEnded),
      third_(std::move(third)) {}

void SlipListHost::reportStart() {
    subReport(QStringLiteral("SubReport1")).report = first_(listStored_);
    subReport(QStringLiteral("SubReport2")).report = second_(listStored_);
    if (third_) subReport(QStringLiteral("SubReport3")).report = third_(listStored_);
}

void SlipListHost::reportEnd() {
    subReport(QStringLiteral("SubReport1")).report.reset();
    subReport(QStringLiteral("SubReport2")).report.reset();
    if (third_) subReport(QStringLiteral("SubReport3")).report.reset();
}

void SlipListHost::beforePrint(SectionEvent& e) {
    // Hidden once, the rules stay hidden for the rest of the run: the footer
    // rule closes the table on every page the list goes on from.
    if (e.section() == SectionKind::PageHeader && e.pageNumber() == 1)
        line(QStringLiteral("LineHeader")).visible = false;
    if (e.section() == SectionKind::PageFooter && ended_) line(QStringLiteral("LineFooter")).visible = false;
}

// For a list ending on page 3, the footers of pages 1 and 2 keep their rule; page 3's footer comes
// after the band and finds the flag set.
void SlipListHost::afterPrint(SectionEvent& e) {
    if (e.section() == listEnded_) ended_ = true;
}

SlipListSection::SlipListSection(const QString& layoutFile, bool listStored, const char* number,
                                 std::vector<const char*> totals)
    : Report(layoutFile), listStored_(listStored), number_(number), totals_(std::move(totals)) {}

SlipListSection::~SlipListSection() = default;

void SlipListSection::reportStart() {
    counter_ = 0;
    if (!listStored_) {
        // A list that is not stored takes no room in the host: its bands shrink to nothing and
        // load() is not called.
        for (mv::report::Section& s : layout().sections) {
            s.height = 0;
            for (mv::report::Control& c : s.controls) c.visible = false;
        }
        return;
    }
    mv::Recordset header;
    std::tie(rows_, header) = load();
    for (const char* total : totals_)
        field(QLatin1String(total)).text = fill::amount(header.value(QLatin1String(total)));
    if (!rows_.isNull() && !rows_.isEmpty()) rows_.moveFirst();
}

void SlipListSection::reportEnd() {
    rows_ = mv::Recordset();
    // Runs also for a list that was never loaded, so release() must cope with having nothing.
    release();
}

void SlipListSection::format(SectionEvent& e) {
    if (e.section() != SectionKind::Detail || rows_.isNull() || rows_.eof()) return;
    // Built in full before the counter or a field changes, so a row that fails leaves neither a
    // number nor half its text.
    const Row values = row(rows_);
    counter_ += 1;
    field(QLatin1String(number_)).text = QString::number(static_cast<qint64>(counter_));
    for (const auto& [name, text] : values) field(QLatin1String(name)).text = text;
    rows_.moveNext();
    // With two rows, passes one and two write the numbers 1 and 2 and ask again; the third meets
    // eof and returns without asking.
    e.printAgain();
}
