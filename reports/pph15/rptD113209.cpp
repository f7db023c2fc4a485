#include "rptD113209.h"

#include "FillFormats.h"

using mv::report::SectionKind;

namespace {

QString cellText(const mv::Recordset& line, const char* name, QString (*format)(const QVariant&)) {
    return fill::orBlank([&] { return format(line.value(QLatin1String(name))); });
}

// Chapter I: the counterparty's masked NPWP, its name, gross and tax.
D113209Chapter::Row slipRow(const mv::Recordset& line) {
    return {{"A2", cellText(line, "NPWPdetails", fill::npwp)},
            {"A3", cellText(line, "Nmdetails", fill::text)},
            {"A4", cellText(line, "JmlBruto", fill::amount)},
            {"A5", cellText(line, "PPhDiptg", fill::amount)}};
}

// Chapter II: the country, gross, the tax paid abroad and the PPh 24.
D113209Chapter::Row creditRow(const mv::Recordset& line) {
    return {{"A2", cellText(line, "NegSP", fill::text)},
            {"A3", cellText(line, "JmlBruto", fill::amount)},
            {"A4", cellText(line, "JmlPjkLN", fill::amount)},
            {"A5", cellText(line, "PPh24", fill::amount)}};
}

}  // namespace

rptD113209::rptD113209(bool listStored, const Loaded& loaded)
    : SlipListHost(
          layoutFile(), listStored,
          [loaded](bool stored) { return std::make_shared<rptD113209a>(stored, loaded); },
          [loaded](bool stored) { return std::make_shared<rptD113209b>(stored, loaded); },
          SectionKind::ReportFooter,
          [loaded](bool stored) { return std::make_shared<rptD113209c>(stored, loaded); }) {}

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

void D113209Chapter::reportStart() {
    SlipListSection::reportStart();
    if (!listStored_) return;
    for (const char* total : totals_)
        field(QLatin1String(total)).text = cellText(header_, total, fill::amount);
}

std::pair<mv::Recordset, mv::Recordset> D113209Chapter::load() {
    return {lines_, header_};
}

void D113209Chapter::release() {
    lines_ = mv::Recordset();
    header_ = mv::Recordset();
}

rptD113209a::rptD113209a(bool listStored, const rptD113209::Loaded& loaded)
    : D113209Chapter(layoutFile(), listStored, {"I4A", "I5A"}, loaded.coll1, loaded.header, slipRow) {}
rptD113209b::rptD113209b(bool listStored, const rptD113209::Loaded& loaded)
    : D113209Chapter(layoutFile(), listStored, {"I4B", "I5B"}, loaded.coll2, loaded.header, slipRow) {}
rptD113209c::rptD113209c(bool listStored, const rptD113209::Loaded& loaded)
    : D113209Chapter(layoutFile(), listStored, {"II4", "II5"}, loaded.coll3, loaded.header, creditRow) {}
