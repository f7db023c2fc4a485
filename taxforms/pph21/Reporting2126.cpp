/*
 * Supplies the reporting of the PPh 21/26 return: which stored documents are reported, how each
 * becomes a line of text, and what amounts the return declares. The two registrations at the end
 * put a content class and an amounts class under the return's form key. The content side selects
 * the return with its slips and then formats each row according to its form code. The amounts side
 * loads the return through CF113201 and gives either a complete set of amounts or none.
 */
#include "Reporting2126.h"

#include "CF113201.h"
#include "CodeSets.h"
#include "Family2126.h"
#include "ReportingAmounts.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

using namespace ReportingLines;

// The ten values are bound by position, in the order of the question marks in the shared
// condition. The last query, for one JENIS_DOKUMEN, puts its extra question mark after them, so
// its value must come eleventh.
ReportingContent::Query Reporting2126::documentQuery(const ReportingRequest& r) const {
    // Slips still being entered carry the provisional number and are no
    // slips of the return yet; the slip list is not reported.
    const QString documents = QStringLiteral(
        " FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND MS_PAJAK = ? "
        "AND KD_JENIS_PAJAK = ? AND KD_FORM IN (?, ?, ?, ?) AND NOBUKTI <> ?");
    const QString columns = QStringLiteral("SELECT JENIS_DOKUMEN, KD_FORM, NOBUKTI, DAT_FORM");
    return {columns + documents + QStringLiteral(" ORDER BY JENIS_DOKUMEN, rowid"),
            {r.sNPWP, r.iKdPembetulan, r.year, r.month, Family2126::taxKind(), Family2126::returnForm(),
             Family2126::slip21().form(), Family2126::slipFinal().form(), Family2126::slip26().form(),
             Family2126::provisionalNoBukti()},
            QStringLiteral("SELECT COUNT(*)") + documents,
            kindsOf(documents),
            columns + documents + QStringLiteral(" AND JENIS_DOKUMEN = ? ORDER BY rowid")};
}

// The form code picks the layout. The query admits four forms, so a row that is neither the return
// nor one of the first two slips is a PPh 26 slip. Each slip's line ends with its gross total and
// a semicolon.
QString Reporting2126::line(const mv::Cursor& row, const ReportingRequest& r) const {
    const QString form = row.value(QStringLiteral("KD_FORM")).toString();
    const QString tax = r.taxKind;
    if (form == Family2126::returnForm()) return returnLine(r, row);
    const QString text = row.value(QStringLiteral("DAT_FORM")).toString();
    if (form == Family2126::slip21().form()) {
        // Positions count from 0, so 41 is the last of the 42 items.
        const QList<QStringView> it = items(text, 42);
        const QString gross = grossTotal(it, {18, 11, 21, 24, 27, 32, 35, 41});
        return plainLine(tax, row) + gross + u';';
    }
    if (form == Family2126::slipFinal().form()) {
        const QList<QStringView> it = items(text, 19);
        const QString gross = grossTotal(it, {11, 8});
        // This list sets the order of output: items 15 to 17 go out ahead of item 8. The positions
        // given to grossTotal refer to the stored order and are not affected by it.
        return itemisedLine(tax, row, it,
                            {0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 8, 9, 10, 11, 12, 13, 14, 18}) +
               gross + u';';
    }
    const QList<QStringView> it = items(text, 22);
    const QString gross = grossTotal(it, {12, 9, 15});
    // Items 19 and 20 move up to follow item 8, and each of the 22 items is still named once.
    return itemisedLine(tax, row, it,
                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21}) +
           gross + u';';
}

namespace {

class Amounts2126 : public ReportingAmount {
  public:
    // Gives no value as soon as one step fails, so a caller never gets the due tax without the
    // payments.
    std::optional<ReturnAmounts> compute(const QString& sNPWP, int month, int year, int correction,
                                         const QString& sMsPjk, const QString& sThPjk) override {
        CF113201 ret;
        if (!ret.pGetF113201(sNPWP, month, year, correction)) return std::nullopt;
        // Read no cell of a return that is not there: each would tell it.
        if (ret.rs2126Form().isNull() || ret.rs2126Form().isEmpty()) {
            mv::showError(QStringLiteral("SPT REd Evuv Pasal 21/26 Pembetulan Ke %1 Tidak Ada Pada DataBase")
                              .arg(correction));
            return std::nullopt;
        }
        const QVariant b185 = ret.aJmlB185();
        const QVariant b215 = ret.aJmlB215();
        // A return created but never computed has no totals yet.
        const auto empty = [](const QVariant& v) {
            // Text of blanks alone counts as empty too, so it is caught here before CDbl has to
            // convert it.
            return mv::vb::IsNull(v) || mv::vb::IsEmpty(v) || v.toString().trimmed().isEmpty();
        };
        if (empty(b185) || empty(b215)) {
            mv::showError(mv::invalidUseOfNullError());
            return std::nullopt;
        }
        ReturnAmounts a;
        a.dueTax = mv::vb::CDbl(b185) + mv::vb::CDbl(b215);
        // A due tax of 0 is not enough for a nil return. With a part B tax of 500,000 fully
        // credited, JmlB185 is 0, yet the row holding that tax is not, so the return is not nil.
        // The cells tested are those of the family's due lines, and the two lists should stay in
        // step.
        a.nil = a.dueTax == 0;
        for (double cell : {ret.aB15(), ret.aB35(), ret.aB45(), ret.aB55(), ret.aB65(), ret.aB75(),
                            ret.aB85(), ret.aB95(), ret.aB105(), ret.aB115(), ret.aB125(), ret.aB135(),
                            ret.aB145(), ret.aB155(), ret.aB195(), ret.aB205()})
            a.nil = a.nil && cell == 0;
        // The SSP total takes the period as the text passed in, the PBK total as numbers together
        // with the article.
        const std::optional<double> ssp = ret.aTotalNominalSSP(sNPWP, sMsPjk, sThPjk);
        if (!ssp) return std::nullopt;
        const std::optional<double> pbk = ret.aTotalNominalPBK(sNPWP, Family2126::article(), month, year);
        if (!pbk) return std::nullopt;
        a.ssp = *ssp;
        a.pbk = *pbk;
        return a;
    }
};

// Each call of a registered factory makes a new object, so nothing is carried from one report to
// the next.
const mv::Registration<ReportingAmounts> kAmounts(CodeSets::formKey(Family2126::returnForm()),
                                                  [] { return std::make_unique<Amounts2126>(); });
const mv::Registration<ReportingContents> kContent(CodeSets::formKey(Family2126::returnForm()),
                                                   [] { return std::make_unique<Reporting2126>(); });
}  // namespace
