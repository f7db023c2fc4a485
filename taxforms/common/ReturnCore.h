#pragma once
// The loaded return of a family's return class and what every family does
// alike with it: the class's own connection and record builder, the stored
// row and the form record built from it, the load of a period's row, the
// save (refused over a row another program changed since the load), the
// cells, the default rates, the correction copy and the counts of the
// period's payments and slips. The family keeps its own choices: which row
// it loads and with which schema, its messages, its copy sets, the article
// it counts for.
//
// Members that write open an ActionScope of their own (nested in the
// caller's when there is one; the store takes the caller's as it is) and
// answer whether their work landed; values
// answer nothing after a failed read. Every failure has been shown (or
// recorded on the caller's ActionScope) by then.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <functional>
#include <optional>
#include <span>

#include "CSPTBuilder.h"
#include "KnownText.h"
#include "RateSettings.h"
#include "mv/Database.h"

namespace store {
struct CorrectionCopy;
struct TwoStoreCopy;
}  // namespace store

class ReturnCore {
  public:
    // Opens the core's connection (see store::openConnection); `article` is
    // the one the payments are counted and the rates read for.
    explicit ReturnCore(int article);
    ~ReturnCore();
    ReturnCore(const ReturnCore&) = delete;
    ReturnCore& operator=(const ReturnCore&) = delete;

    int article() const { return article_; }
    const mv::Connection& connection() const { return cn_; }
    CSPTBuilder& builder() { return builder_; }

    // The stored row and the form record of the loaded return. Another row
    // is read afresh at the next save.
    const mv::Recordset& row() const { return row_; }
    void setRow(const mv::Recordset& rs);
    mv::Recordset& form() { return form_; }
    const mv::Recordset& form() const { return form_; }
    void setForm(const mv::Recordset& rs) { form_ = rs; }

    // ---- Loading and storing.
    // Forgets the loaded return.
    void clear();
    // The rows `query` finds for `key`, built with `schema` into the form
    // record, both on their first row. A record the builder cannot read
    // raises `unreadable`; with `rowNeeded`, a period without a row raises
    // the data layer's "no current record" (else it loads as an empty
    // record). A failure is shown and gives false.
    bool load(const QString& query, const mv::Params& key, const QString& schema, const QString& unreadable,
              bool rowNeeded);
    // The same, the text of `unreadable` made only where it is raised.
    bool load(const QString& query, const mv::Params& key, const QString& schema,
              const std::function<QString()>& unreadable, bool rowNeeded);
    // The return of a period as `load` gives it: the row of the agent's
    // form and kind, period, correction and tax kind numbered "-", or an
    // empty record where none is stored.
    bool loadPeriod(const QString& npwp, const QString& form, const QString& kind, int month, int year,
                    int correction, const QString& taxKind, const QString& schema, const QString& unreadable);
    // The form record's text into the stored row (store::saveFormText).
    bool store();

    // ---- Cells of the loaded record; a failure is shown and changes
    // nothing. Found by name without regard to case.
    // The value as given.
    void set(QStringView cell, const QVariant& v);
    void set(const char* cell, const QVariant& v) { set(QString::fromLatin1(cell), v); }
    // The cell, Null when empty, without a message.
    QVariant value(QStringView cell) const;
    QVariant value(const char* cell) const { return value(QString::fromLatin1(cell)); }
    // The cell as a number; an empty cell shows invalid use of Null and
    // reads 0.
    double number(QStringView cell) const;
    double number(const char* cell) const { return number(QString::fromLatin1(cell)); }

    // ---- Rates.
    // The first row's rate of the article, item and form; 0 without a row,
    // nothing after the message of a failed read or an empty rate.
    std::optional<double> defaultRate(int article, const QString& item, const QString& form);
    // The default rates of the core's article into the loaded record
    // (RateSettings::fill).
    bool fillRates(std::span<const RateSettings::Entry> entries, std::span<const char* const> zeroed);

    // ---- Correction copies into correction + 1: within the document store
    // (or the tables the copy names), or one half of a family kept in both
    // stores.
    bool copy(const store::CorrectionCopy& c);
    bool copyHalf(const store::TwoStoreCopy& c, bool ssp);

    // ---- Counts of the period. Nothing after a failed read or an empty
    // amount.
    // The payment slips of the core's article: their number, or with
    // `total` the sum of their amounts.
    std::optional<double> paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                       bool total);
    // The transfers of payment of `article` received for the period.
    std::optional<double> transfers(const QString& npwp, int article, int month, int year, bool total);
    // The saved slips of the forms, those numbered `provisional` left out.
    std::optional<double> slips(const QString& npwp, int correction, int month, int year,
                                const QStringList& forms, const QString& provisional);

  private:
    int article_;
    mv::Connection cn_;
    CSPTBuilder builder_;
    mv::Recordset row_;
    // The one text the stored row is known to hold.
    store::KnownText known_;
    mv::Recordset form_;
};
