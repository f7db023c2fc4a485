#pragma once
// The store steps of the slip import that the engine and each family's
// header build share: the existence tests of a document or payment, the
// insert of a document or header, a list header's text and the document
// kind of one more list header. Every statement runs on the connection of
// the action it is called in; each raises mv::Error, except nextKind, which
// answers its failure after the message.

#include <QString>
#include <QVariantList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "SlipImportItems.h"

namespace SlipImportStore {

// A statement text naming a table ("%1"), written for each table it is run
// on. The texts of the tables given at the start are made once and kept, so
// that every row of a file runs the one text and finds its statement by
// the text's address; another table's is made at each call.
class TableText {
  public:
    TableText(QStringView sql, std::initializer_list<QStringView> tables);
    QString operator()(const QString& table) const;

  private:
    QString sql_;
    std::vector<std::pair<QString, QString>> made_;  // table, text
};

// Whether DS_FORM_INDUK holds the document of the form and number in the period.
bool indukExists(const QString& npwp, int month, int year, int corr, const QString& form,
                 const QString& number);

// A header or payment of the form in DAT_SSP_PPh22. A payment form has one
// document kind: with it the test runs on the table's index.
bool paymentExists(const QString& npwp, int month, int year, int corr, const QString& form,
                   const QString& number, const QString& kind = {});

// Inserts a document, header or payment into `table`, dated today.
void insertDocument(const QString& npwp, const QString& form, const QString& kind, int month, int year,
                    int corr, const QString& number, const QString& taxKind, const QString& text,
                    const QString& nip, const QString& table = QStringLiteral("DS_FORM_INDUK"));

// A list header of the period: identity, period, the `before` items, then
// `zeros` totals.
QString headerText(const SlipImportItems::Context& who, int month, int year, int corr, const QString& schema,
                   int zeros, const QVariantList& before = {});

// The next document kind of one more list header of the form in the period
// (over `table`): the greatest as a whole number + 1, two digits at least;
// "09" for the first. Nothing after a failed query, after its message.
std::optional<QString> nextKind(const QString& table, const QString& npwp, int month, int year, int corr,
                                const QString& form);

}  // namespace SlipImportStore
