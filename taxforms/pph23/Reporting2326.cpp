/*
 * Turns the stored documents of a PPh 23/26 return into lines of its reporting file, and works out
 * the tax due and payments that the reporting screen asks for. For the file, documentQuery selects
 * the rows and line then writes each one, choosing by form code and layout whether the text goes
 * out as stored or folded into the older items. For the screen, compute finds the layout, loads
 * the return through Return2326 and reads its totals. The two paths fail differently: a line
 * raises mv::Error, while compute gives no amounts.
 */
#include "Reporting2326.h"

#include "CGeneralClass.h"
#include "Cells2326.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family2326.h"
#include "ReportingAmounts.h"
#include "Return2326.h"
#include "cf113203_2009.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

using namespace ReportingLines;

namespace {

// A PPh 23 slip is reported as the older layout's cells, in their order; a
// 2009 slip gives the sum of the lines it divides an older line into.
const std::vector<ReportItem>& slipReport() {
    // Built at the first call and kept for the whole run, so each slip passes the same terms to
    // foldedItems, which can then reuse the field names it has made for them.
    static const std::vector<ReportItem> items =
        Family2326::reportItems(Family2326::cellsF113306(), Family2326::divisionsF113306_2009());
    return items;
}

const QString kSlip23 = QStringLiteral("F113306");
const QString kSlip26 = QStringLiteral("F113308");

// The typed record of a row's own text, so that no document is read twice.
mv::Recordset recordOf(CSPTBuilder& builder, const QString& schema, const QVariant& datForm) {
    // A recordset of one field and one row stands in for the stored row, since the builder takes a
    // recordset and the cursor has already delivered the text.
    mv::Recordset source = mv::Recordset::fromFields({mv::Field{QStringLiteral("DAT_FORM")}});
    source.appendRecord({datForm});
    source.moveFirst();
    mv::Recordset record = builder.pBuildSPT(schema, source);
    if (record.isNull() || record.isEmpty())
        throw mv::Error(mv::err::DataError, QStringLiteral("Data formulir tidak dapat dibaca"));
    // The folding reads the current record, so the record must stand on its first row when it is
    // handed back.
    record.moveFirst();
    return record;
}

}  // namespace

// An item with one term passes the cell's value on unchecked; an item with two or three terms
// gives their sum, so sub-lines of 100, 200 and 50 go out as 350.
QString Reporting2326::slipText(const mv::Recordset& slip) {
    return Return2326::foldedItems(slipReport(), slip);
}

ReportingContent::Query Reporting2326::documentQuery(const ReportingRequest& r) const {
    // Slips and attachments still being entered carry "-" and are no
    // documents of the return yet; the slip list is not reported.
    const QString documents = QStringLiteral(
        " FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? AND TH_PAJAK = ? AND MS_PAJAK = ? "
        "AND KD_JENIS_PAJAK = ? AND KD_FORM IN (?, ?, ?, ?, ?, ?) "
        "AND NOT (NOBUKTI = ? AND KD_FORM IN (?, ?, ?, ?))");
    // The values follow the question marks in order: five for the return, six form codes, the
    // provisional number, then four form codes again. The numbered forms are added twice and must
    // be exactly four, or the sixteen places no longer match.
    mv::Params p{r.sNPWP,
                 r.iKdPembetulan,
                 r.year,
                 r.month,
                 Family2326::taxKind(),
                 Family2326::returnForm(),
                 QString(Family2326::kServicesForm)};
    for (const QString& f : Family2326::numberedForms()) p << f;
    p << Family2326::provisionalNoBukti();
    for (const QString& f : Family2326::numberedForms()) p << f;
    const QString columns = QStringLiteral("SELECT JENIS_DOKUMEN, KD_FORM, NOBUKTI, DAT_FORM");
    // The rows, the count and the kinds share one condition, so they speak of the same documents.
    // The last query has one more question mark than the list has values: the document kind, which
    // must be bound after them.
    return {columns + documents + QStringLiteral(" ORDER BY JENIS_DOKUMEN, rowid"), p,
            QStringLiteral("SELECT COUNT(*)") + documents, kindsOf(documents),
            columns + documents + QStringLiteral(" AND JENIS_DOKUMEN = ? ORDER BY rowid")};
}

QString Reporting2326::line(const mv::Cursor& row, const ReportingRequest& r) const {
    // One builder for the whole file, reading its schemas on one connection.
    if (!builder_) builder_.emplace(mv::Connection::current());
    // Trimmed here and compared without regard to case below, so that padding or letter case in
    // the stored code does not send a return or slip to the plain line at the end.
    const QString form = trimBlanks(row.value(QStringLiteral("KD_FORM")).toString());
    const QVariant datForm = row.value(QStringLiteral("DAT_FORM"));
    const QString text = datForm.toString();
    if (form.compare(Family2326::returnForm(), Qt::CaseInsensitive) == 0) {
        if (r.layout.isFirst()) {
            // The number is the least count of items the text must have, one more than the highest
            // position totalled: position 88 needs 89 items. The same holds for each pair below,
            // and both must change together.
            const QList<QStringView> it = items(text, 89);
            const QString gross23 = grossTotal(it, {8, 11, 14, 17, 20, 23, 26, 30, 36, 42, 48, 54});
            const QString gross26 = grossTotal(it, {59, 62, 65, 68, 71, 74, 77, 80, 84, 88});
            return returnLine(r, row) + gross23 + u';' + gross26 + u';';
        }
        // The gross totals come from the stored 2009 text, before folding, so the positions are
        // those of the divided lines and not of the items written out.
        const QList<QStringView> it = items(text, 101);
        const QString gross23 = grossTotal(it, {8, 11, 14, 17, 20, 23, 26, 30, 34, 38, 42, 48, 54, 60, 66});
        const QString gross26 = grossTotal(it, {71, 74, 77, 80, 83, 86, 89, 92, 96, 100});
        // layoutOf falls back to the nearest earlier layout that has a table, so a later layout
        // without one of its own is read and folded by that table's schema.
        const Layout2326* table = layoutOf(r.layout);
        if (!table) throw mv::Error(mv::err::DataError, QStringLiteral("SPT PPh Pasal 23/26 Belum Tersedia"));
        const mv::Recordset record = recordOf(*builder_, table->schema, datForm);
        return prefix(r.taxKind, row) + u';' + QString::number(r.btStatusSPT) + u';' +
               mv::stored::numberText(r.dJmlNKLB) + u';' +
               trimBlanks(Return2326::foldedText(*table, record)) + u';' + gross23 + u';' + gross26 + u';';
    }
    if (form.compare(kSlip23, Qt::CaseInsensitive) == 0) {
        if (r.layout.isFirst()) {
            const QList<QStringView> it = items(text, 46);
            return plainLine(r.taxKind, row) + grossTotal(it, {11, 14, 17, 20, 23, 26, 30, 35, 40, 45}) +
                   u';';
        }
        // Three positions more than in the older slip, because the divided lines are totalled by
        // sub-line; the text written beside the total is the folded one.
        const QList<QStringView> it = items(text, 58);
        const QString gross = grossTotal(it, {11, 14, 17, 20, 23, 26, 30, 34, 38, 42, 47, 52, 57});
        const mv::Recordset record = recordOf(*builder_, CodeSets::schemaName(kSlip23, r.layout), datForm);
        return prefix(r.taxKind, row) + u';' + trimBlanks(slipText(record)) + u';' + gross + u';';
    }
    // Goes out as stored in either layout, with its total read at the same positions.
    if (form.compare(kSlip26, Qt::CaseInsensitive) == 0) {
        const QList<QStringView> it = items(text, 41);
        return plainLine(r.taxKind, row) + grossTotal(it, {11, 14, 17, 20, 23, 26, 29, 32, 36, 40}) + u';';
    }
    // The services list and the remaining numbered forms carry no gross total.
    return plainLine(r.taxKind, row);
}

namespace {

// The family's one entry on the reporting screen, for either layout of the
// row's return.
class Amounts2326 : public ReportingAmount {
  public:
    // Gives either a full set of amounts or none; a failed step ends the computation, so a partly
    // filled result does not reach the caller.
    std::optional<ReturnAmounts> compute(const QString& sNPWP, int month, int year, int correction,
                                         const QString& sMsPjk, const QString& sThPjk) override {
        const QString missing =
            QStringLiteral("SPT REd Evuv Pasal 23/26 Pembetulan Ke %1 Tidak Ada Pada DataBase")
                .arg(correction);
        CodeSets::Layout layout;
        {
            // The layout test reads the stored return, and tells its absence
            // in words of its own.
            qint64 stored = 0;
            try {
                // These are the conditions by which the return itself is loaded, so a count of
                // zero means that the load below would find no row either.
                stored =
                    store::openConnection()
                        .scalar(QStringLiteral(
                                    "SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND "
                                    "JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
                                    "KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                                {sNPWP, Family2326::returnForm(), Family2326::returnKind(), month, year,
                                 correction, Family2326::taxKind()})
                        .toLongLong();
            } catch (const mv::Error& e) {
                mv::showError(e);
                return std::nullopt;
            }
            if (stored == 0) {
                mv::showError(missing);
                return std::nullopt;
            }
            CGeneralClass general;
            layout = general.LayoutOf(QString::number(month), QString::number(year),
                                      QString::number(correction), sNPWP, Family2326::returnForm());
        }
        const Layout2326* table = layoutOf(layout);
        if (!table) {
            mv::showError(
                QStringLiteral("Kelas SPT untuk formulir %1 tidak tersedia.").arg(Family2326::returnForm()));
            return std::nullopt;
        }
        Return2326 ret(*table);
        if (!ret.load(sNPWP, Family2326::returnKind(), month, year, correction, Family2326::taxKind()))
            return std::nullopt;
        // Read no cell of a return that is not there: each would tell it.
        if (ret.form().isNull() || ret.form().isEmpty()) {
            mv::showError(missing);
            return std::nullopt;
        }
        ReturnAmounts a;
        try {
            // A return created but never computed has no totals yet: one
            // message, not one per cell.
            const auto cell = [&](const char* name) {
                // Read from the record rather than through ret.number, so that an empty cell
                // raises an error which the one handler below reports, ending the reading at the
                // first such cell.
                const QVariant v = ret.form().value(QString::fromLatin1(name));
                if (mv::vb::IsNull(v) || mv::vb::IsEmpty(v)) throw mv::invalidUseOfNullError();
                return mv::vb::CDbl(v);
            };
            a.dueTax = cell("JMLB16") + cell("JMLB26");
            a.nil = a.dueTax == 0;
            // The nil cells are looked at just when no tax is due: totals of 100 and 0 settle it
            // at once. With both at 0, a single nil cell of 500 makes the return not nil, and the
            // cells after it are no longer read, so an empty one among them raises nothing.
            if (a.nil)
                for (const char* c : table->nilCells) a.nil = a.nil && cell(c) == 0;
        } catch (const mv::Error& e) {
            mv::showError(e);
            return std::nullopt;
        }
        // The period goes in as the caller's own texts here, but as numbers for the transfers
        // below.
        const std::optional<double> ssp = ret.paymentSlips(sNPWP, sMsPjk, sThPjk, true);
        if (!ssp) return std::nullopt;
        const std::optional<double> pbk = ret.transfers(sNPWP, Family2326::article(), month, year, true);
        if (!pbk) return std::nullopt;
        a.ssp = *ssp;
        a.pbk = *pbk;
        return a;
    }
};

// Registered without a layout, since compute finds the layout of the stored return itself.
const mv::Registration<ReportingAmounts> kAmounts(CodeSets::formKey(Family2326::returnForm()),
                                                  [] { return std::make_unique<Amounts2326>(); });
// Both content entries make the same class; line tells the layouts apart by the request, not by
// the key it was found under.
const mv::Registration<ReportingContents> kContent(CodeSets::formKey(Family2326::returnForm(),
                                                                     CodeSets::k2009),
                                                   [] { return std::make_unique<Reporting2326>(); });
const mv::Registration<ReportingContents> kOlderContent(CodeSets::formKey(Family2326::returnForm()),
                                                        [] { return std::make_unique<Reporting2326>(); });

}  // namespace
