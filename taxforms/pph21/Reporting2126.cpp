#include "Reporting2126.h"

#include "Family2126.h"
#include "mv/Error.h"

using namespace ReportingLines;

ReportingContent::Query Reporting2126::documentQuery(const ReportingRequest& r) const {
    // Slips still being entered carry the provisional number and are no
    // slips of the return yet; the slip list is not reported.
    return {QStringLiteral("SELECT JENIS_DOKUMEN, KD_FORM, NOBUKTI, DAT_FORM FROM DS_FORM_INDUK "
                           "WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND MS_PAJAK = ? "
                           "AND KD_JENIS_PAJAK = ? AND KD_FORM IN (?, ?, ?, ?) AND NOBUKTI <> ? "
                           "ORDER BY JENIS_DOKUMEN, rowid"),
            {r.sNPWP, r.iKdPembetulan, r.year, r.month, QString(Family2126::kTaxKind),
             QString(Family2126::kReturnForm), QString(Family2126::kSlip21), QString(Family2126::kSlipFinal),
             QString(Family2126::kSlip26), Family2126::provisionalNoBukti()}};
}

QString Reporting2126::line(const mv::Cursor& row, const ReportingRequest& r) const {
    const QString form = row.value(QStringLiteral("KD_FORM")).toString();
    const QString tax = r.taxKind;
    if (form == Family2126::kReturnForm) return returnLine(r, row);
    const QString text = row.value(QStringLiteral("DAT_FORM")).toString();
    if (form == Family2126::kSlip21) {
        const QStringList it = items(text, 42);
        const QString gross = grossTotal(it, {18, 11, 21, 24, 27, 32, 35, 41});
        return plainLine(tax, row) + gross + u';';
    }
    if (form == Family2126::kSlipFinal) {
        const QStringList it = items(text, 19);
        const QString gross = grossTotal(it, {11, 8});
        return itemisedLine(tax, row, it, {0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 8, 9, 10, 11, 12, 13, 14, 18}) +
               gross + u';';
    }
    const QStringList it = items(text, 22);
    const QString gross = grossTotal(it, {12, 9, 15});
    return itemisedLine(tax, row, it, {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21}) +
           gross + u';';
}

namespace {
const mv::Registration<ReportingContents> kContent(QStringLiteral("21"),
                                                   [] { return std::make_unique<Reporting2126>(); });
}
