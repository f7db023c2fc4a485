/*
 * Selects a period's PPh 15 documents for the reporting file, writes each as a text line, and
 * works out the return's amounts for the reporting screen. documentQuery hands back one sorted
 * query over two tables with its values and a matching count; line then picks the layout of a
 * fetched row by its form code. Amounts15 is a separate path that loads the trade office list,
 * then the return, and gives no amounts once a load or total fails.
 */
#include "Reporting15.h"

#include <algorithm>

#include "Cells15.h"

#include "CDWklDagang.h"
#include "CF113205.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family15.h"
#include "ReportingAmounts.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

using namespace ReportingLines;

namespace {

const QStringList& storeForms() {
    static const QStringList forms{Family15::returnForm(), QString(Family15::kDomesticShippingSlip),
                                   QString(Family15::kForeignShippingSlip),
                                   QString(Family15::kDomesticAirlineSlip), QString(Family15::kPPh24Entry)};
    return forms;
}

const QStringList& sspForms() {
    static const QStringList forms{QString(Family15::kForeignFeesEntry),
                                   QString(Family15::kTradeOfficeListForm),
                                   QString(Family15::kTradeOfficeEntry)};
    return forms;
}

}  // namespace

ReportingContent::Query Reporting15::documentQuery(const ReportingRequest& r) const {
    // The documents being entered: "" on the slips and PPh 24 entries, "-"
    // on the self-paid payments (the return and the list carry "-" too).
    const QStringList entered{QString(Family15::kDomesticShippingSlip),
                              QString(Family15::kForeignShippingSlip),
                              QString(Family15::kDomesticAirlineSlip), QString(Family15::kPPh24Entry)};
    // The trade office list is in sspForms but not here, so its row is selected even when it
    // carries the provisional self-paid number.
    const QStringList selfPaid{QString(Family15::kForeignFeesEntry), QString(Family15::kTradeOfficeEntry)};
    // Appends its values to p in the order of the question marks in its text, so a change to the
    // condition must be made in both. The first part binds 5 key values, 5 forms, 4 entered and 2
    // self-paid forms and 2 provisional numbers, 18 in all; the second, with 3 forms, binds 16.
    const auto part = [&](const char* table, int source, const QStringList& forms, mv::Params& p) {
        p << r.sNPWP << r.iKdPembetulan << r.year << r.month << Family15::taxKind();
        for (const QString& f : forms) p << f;
        p << Family15::provisionalNoBukti();
        for (const QString& f : entered) p << f;
        p << Family15::provisionalSelfPaidNoBukti();
        for (const QString& f : selfPaid) p << f;
        // IFNULL lets a missing number compare as the empty text. A bare NULL would leave the
        // condition unknown for a form in the list, and the row would drop out.
        return QStringLiteral(
                   "SELECT JENIS_DOKUMEN, KD_FORM, NOBUKTI, DAT_FORM, %1 AS SRC, rowid AS RID FROM %2 "
                   "WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND MS_PAJAK = ? "
                   "AND KD_JENIS_PAJAK = ? AND KD_FORM IN (%3) "
                   "AND NOT (IFNULL(NOBUKTI, '') = ? AND KD_FORM IN (%4)) "
                   "AND NOT (IFNULL(NOBUKTI, '') = ? AND KD_FORM IN (%5))")
            .arg(source)
            .arg(QLatin1StringView(table), mv::placeholders(forms.size()), mv::placeholders(entered.size()),
                 mv::placeholders(selfPaid.size()));
    };
    // The parameters in the order of the text: the two parts one after the other.
    mv::Params p;
    QString documents = part("DS_FORM_INDUK", 0, storeForms(), p);
    documents += QStringLiteral(" UNION ALL ");
    documents += part("DAT_SSP_PPh22", 1, sspForms(), p);
    // The sorting follows the union and so covers both parts: within a kind, SRC puts the
    // DS_FORM_INDUK rows first. The count wraps the unsorted text and takes the same values.
    return {documents + QStringLiteral(" ORDER BY JENIS_DOKUMEN, SRC, RID"), p,
            QStringLiteral("SELECT COUNT(*) FROM (") + documents + u')'};
}

QString Reporting15::line(const mv::Cursor& row, const ReportingRequest& r) const {
    const QString form = row.value(QStringLiteral("KD_FORM")).toString();
    const QString text = row.value(QStringLiteral("DAT_FORM")).toString();
    // Forms compared exactly, as stored.
    // A text is read to the last item its line takes.
    const auto itemsFor = [&](const std::vector<int>& places) {
        // Places count from 0, so a highest place of 7 asks for 8 items. The largest place need
        // not stand last, and the list must not be empty.
        return items(text, *std::max_element(places.begin(), places.end()) + 1);
    };
    if (form == Family15::returnForm()) {
        const std::vector<int>& gross = Family15::reportedGrossF113205();
        return returnLine(r, row) + grossTotal(itemsFor(gross), gross) + u';';
    }
    if (form == Family15::kDomesticAirlineSlip) {
        const std::vector<int>& places = Family15::reportedItemsF113315();
        return itemisedLine(r.taxKind, row, itemsFor(places), places);
    }
    return plainLine(r.taxKind, row);
}

namespace {

// The return on the reporting screen.
class Amounts15 : public ReportingAmount {
  public:
    std::optional<ReturnAmounts> compute(const QString& sNPWP, int month, int year, int correction,
                                         const QString& sMsPjk, const QString& sThPjk) override {
        CDWklDagang office;
        if (!office.pGetDaftarInduk(sNPWP, month, QString::number(year), QString::number(correction)))
            return std::nullopt;
        const std::optional<double> trade = office.aTotalPPh();
        if (!trade) return std::nullopt;
        CF113205 ret;
        if (!ret.pGetF113205(sNPWP, month, year, correction)) return std::nullopt;
        ReturnAmounts a;
        try {
            // An empty cell is a return never computed: no amount, not 0.
            // Row 4b's tax, withheld by another party, is credited; the
            // other rows' taxes make the return nil when all are 0.
            const char* const credited = "B4b5";
            const store::StoredCells cells(ret.rs15Form());
            // With JmlB5 at 1,000, a trade total of 200 and B4b5 at 300 the due tax is 900; with
            // 100, 0 and 300 it is held at 0.
            a.dueTax = std::max(0.0, cells.get("JmlB5") + *trade - cells.get(credited));
            a.nil = a.dueTax == 0 && *trade == 0;
            // The cell is read before a.nil is tested, so every one of these tax cells is read
            // even when the return is already known not to be nil, and an empty one still ends in
            // the catch below.
            for (const Family15::ReturnRow15& row : Family15::returnRowsF113205())
                if (row.tax && qstrcmp(row.tax, credited) != 0) a.nil = cells.get(row.tax) == 0 && a.nil;
        } catch (const mv::Error& e) {
            mv::showError(e);
            return std::nullopt;
        }
        const std::optional<double> ssp = ret.aTotalNominalSSP(sNPWP, sMsPjk, sThPjk);
        if (!ssp) return std::nullopt;
        const std::optional<double> pbk = ret.aTotalNominalPBK(sNPWP, Family15::article(), month, year);
        if (!pbk) return std::nullopt;
        a.ssp = *ssp;
        a.pbk = *pbk;
        return a;
    }
};

const mv::Registration<ReportingContents> kContent(CodeSets::formKey(Family15::returnForm()),
                                                   [] { return std::make_unique<Reporting15>(); });
const mv::Registration<ReportingAmounts> kAmounts(CodeSets::formKey(Family15::returnForm()),
                                                  [] { return std::make_unique<Amounts15>(); });

}  // namespace
