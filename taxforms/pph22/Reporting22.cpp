#include "Reporting22.h"

#include "Cells22.h"
#include "CodeSets.h"
#include "Family22.h"
#include "mv/Error.h"

using namespace ReportingLines;

namespace {

bool collector(const ReportingRequest& r) {
    return Family22::descriptor().isCollector(r.strJenisWP);
}

// The forms of the table that the agent reports: those admitted for its
// kind, without the lists, and without the return for a non-collector.
QStringList reportedForms(const ReportingRequest& r, CodeSets::DocTable table) {
    const FamilyDescriptor& family = Family22::descriptor();
    QStringList forms;
    for (const QString& form : family.formsFor(r.strJenisWP, table)) {
        bool list = false;
        for (const CodeSets::FormCode* l : family.listForms) list = list || form == QString(l->form);
        if (list || (form == Family22::returnForm() && !collector(r))) continue;
        forms << form;
    }
    return forms;
}

}  // namespace

ReportingContent::Query Reporting22::documentQuery(const ReportingRequest& r) const {
    const QStringList store = reportedForms(r, CodeSets::DocTable::DsFormInduk);
    const QStringList ssp = reportedForms(r, CodeSets::DocTable::DatSspPPh22);
    const QStringList numbered = Family22::numberedForms();
    // A slip or SSP input still being entered carries "-" and is no document
    // of the return yet; the return carries it too and is reported.
    const auto part = [&](const char* table, int source, const QStringList& forms, mv::Params& p) {
        p << r.sNPWP << r.iKdPembetulan << r.year << r.month;
        for (const QString& f : forms) p << f;
        p << Family22::provisionalNoBukti();
        for (const QString& f : numbered) p << f;
        return QStringLiteral(
                   "SELECT JENIS_DOKUMEN, KD_FORM, NOBUKTI, DAT_FORM, %1 AS SRC, rowid AS RID FROM %2 "
                   "WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND MS_PAJAK = ? AND KD_FORM IN "
                   "(%3) "
                   "AND NOT (IFNULL(NOBUKTI, '') = ? AND KD_FORM IN (%4))")
            .arg(source)
            .arg(QLatin1StringView(table), mv::placeholders(forms.size()), mv::placeholders(numbered.size()));
    };
    mv::Params p;
    QStringList parts;
    if (!store.isEmpty()) parts << part("DS_FORM_INDUK", 0, store, p);
    if (!ssp.isEmpty()) parts << part("DAT_SSP_PPh22", 1, ssp, p);
    const QString documents = parts.join(QStringLiteral(" UNION ALL "));
    return {documents + QStringLiteral(" ORDER BY JENIS_DOKUMEN, SRC, RID"), p,
            QStringLiteral("SELECT COUNT(*) FROM (") + documents + u')'};
}

QString Reporting22::line(const mv::Cursor& row, const ReportingRequest& r) const {
    const QString form = row.value(QStringLiteral("KD_FORM")).toString();
    const QString text = row.value(QStringLiteral("DAT_FORM")).toString();
    // Forms compared exactly, as stored; a line gives the gross of its form's
    // reported cells.
    const auto withGross = [&](const std::vector<int>& gross, const auto& head) {
        const QList<QStringView> it = items(text, gross.back() + 1);
        return head() + grossTotal(it, gross) + u';';
    };
    if (form == Family22::returnForm()) {
        static const std::vector<int> gross = Family22::reportedGross(Family22::cellsF113202());
        return withGross(gross, [&] { return returnLine(r, row); });
    }
    if (form == Family22::kImportSlip) {
        static const std::vector<int> gross = Family22::reportedGross(Family22::cellsF113303());
        return withGross(gross, [&] { return plainLine(r.taxKind, row); });
    }
    if (form == Family22::kIndustrySlip) {
        static const std::vector<int> gross = Family22::reportedGross(Family22::cellsF113304());
        return withGross(gross, [&] { return plainLine(r.taxKind, row); });
    }
    return plainLine(r.taxKind, row);
}

bool Reporting22::paymentLines(const ReportingRequest& r) const {
    return collector(r);
}

QString Reporting22::missingHead(const ReportingRequest& r, const QString& articleText) const {
    if (collector(r)) return ReportingContent::missingHead(r, articleText);
    return QStringLiteral("Data Input SSP Migas Atau Input SSP Impor REd Evuv ") + articleText;
}

QString Reporting22::successHead(const ReportingRequest& r, const QString& articleText) const {
    if (collector(r)) return ReportingContent::successHead(r, articleText);
    return QStringLiteral("Pelaporan Data SSP REd Evuv ") + articleText;
}

namespace {

const mv::Registration<ReportingContents> kContent(CodeSets::formKey(Family22::returnForm()),
                                                   [] { return std::make_unique<Reporting22>(); });

}  // namespace
