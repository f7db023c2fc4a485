/*
 * Carries a stored return from its table row to an editable form record and back. A load fills
 * row_ and builds form_ from it, the cell and rate members then work on form_, and store() hands
 * both, with what known_ remembers of the row's text, to store::saveFormText. So a load has to
 * come before cells are read or a save is tried. The copies and counts bypass the loaded return
 * and use the connection, the builder and an article.
 */
#include "ReturnCore.h"

#include "DocumentStore.h"
#include "PaymentCounts.h"
#include "TwoStoreCopy.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"

ReturnCore::ReturnCore(int article) : article_(article) {
    cn_ = store::openConnection();
}

ReturnCore::~ReturnCore() = default;

// known_ belongs to the former row; kept for the new one, it would have the save compare against
// the wrong text.
void ReturnCore::setRow(const mv::Recordset& rs) {
    row_ = rs;
    known_.forget();
}

void ReturnCore::clear() {
    row_ = {};
    known_.forget();
    form_ = {};
}

bool ReturnCore::load(const QString& query, const mv::Params& key, const QString& schema,
                      const QString& unreadable, bool rowNeeded) {
    return load(
        query, key, schema, [&] { return unreadable; }, rowNeeded);
}

bool ReturnCore::load(const QString& query, const mv::Params& key, const QString& schema,
                      const std::function<QString()>& unreadable, bool rowNeeded) {
    // Cleared before the query, so that a failed read does not leave the previous return behind
    // for a later save to write.
    clear();
    try {
        row_ = cn_.query(query, key);
        if (!row_.isEmpty()) row_.moveFirst();
        form_ = builder_.pBuildSPT(schema, row_);
        if (form_.isNull()) throw mv::Error(mv::err::DataError, unreadable());
        // No return stored: the data layer's "no current record".
        if (rowNeeded && row_.isEmpty()) row_.value(0);
        if (!row_.isEmpty()) row_.moveFirst();
        if (!form_.isEmpty()) form_.moveFirst();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Since rowNeeded is false, a period without a row still answers true; the caller has to test the
// record for being empty.
bool ReturnCore::loadPeriod(const QString& npwp, const QString& form, const QString& kind, int month,
                            int year, int correction, const QString& taxKind, const QString& schema,
                            const QString& unreadable) {
    return load(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                               "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                               "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                {npwp, form, kind, month, year, correction, taxKind}, schema, unreadable, false);
}

bool ReturnCore::store() {
    // Inside the caller's action the store takes no savepoint: a failure
    // fails the action, which rolls back whole.
    store::StepScope scope;
    // A refused save leaves before the commit, so true means that both the write and the commit
    // succeeded.
    if (!store::saveFormText(cn_, builder_, form_, row_, known_)) return false;
    return scope.commit();
}

void ReturnCore::set(QStringView cell, const QVariant& v) {
    store::setCell(form_, cell, v);
}

QVariant ReturnCore::value(QStringView cell) const {
    return store::variantCell(form_, cell);
}

double ReturnCore::number(QStringView cell) const {
    return store::doubleCell(form_, cell);
}

std::optional<double> ReturnCore::defaultRate(int article, const QString& item, const QString& form) {
    return RateSettings::defaultRate(cn_, article, item, form);
}

bool ReturnCore::fillRates(std::span<const RateSettings::Entry> entries,
                           std::span<const char* const> zeroed) {
    return RateSettings::fill(cn_, article_, form_, entries, zeroed);
}

// The commit is reached only when the copy raised nothing; an error is shown and the scope ends
// without one.
bool ReturnCore::copy(const store::CorrectionCopy& c) {
    mv::ActionScope scope;
    try {
        store::copyCorrection(cn_, builder_, c);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool ReturnCore::copyHalf(const store::TwoStoreCopy& c, bool ssp) {
    mv::ActionScope scope;
    try {
        store::copyHalf(cn_, builder_, c, ssp);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

std::optional<double> ReturnCore::paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                               bool total) {
    return PaymentCounts::paymentSlips(cn_, article_, npwp, month, year, total);
}

// The article is the caller's here, while paymentSlips counts for article_; a family can thus
// count transfers for another article than its own.
std::optional<double> ReturnCore::transfers(const QString& npwp, int article, int month, int year,
                                            bool total) {
    return PaymentCounts::transfers(cn_, npwp, article, month, year, total);
}

std::optional<double> ReturnCore::slips(const QString& npwp, int correction, int month, int year,
                                        const QStringList& forms, const QString& provisional) {
    return PaymentCounts::savedSlips(cn_, npwp, correction, month, year, forms, provisional);
}
