#pragma once
// The one reader of the rate settings (SETTING_TARIF_PPH) for the return
// and slip classes of the later families: the rows of an article, of one
// form when a form is given, in the order of their income item and then of
// their storing. Income items are compared exactly ("a15" is no "A15"),
// although the column ignores letter case in the store's own lookups.
//
//     const auto rows = RateSettings::rowsOf(cn, 23);
//     if (!rows) return false;                     // the failure was shown
//     for (const RateSettings::Row& r : *rows) ...; // a later row of an item wins
//
// The PPh 21/26 classes keep their own queries.

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <span>

#include "mv/Database.h"

namespace RateSettings {

struct Row {
    QString item;        // ITEM_PENGHASILAN as stored
    QVariant grossRate;  // TARIF_JML_BRUTO (Null when empty)
    QVariant netRate;    // TARIF_PERKIRAAN_NETTO
    QString form;        // KODE_FORM
};

// The rows of the article (of that form when `form` is not empty). Nothing
// after the failed query's message.
std::optional<QList<Row>> rowsOf(const mv::Connection& connection, int article, const QString& form = {});

// The first row of the list (by storing, within the item) whose item is
// `item` exactly; null when none is.
const Row* firstOf(const QList<Row>& rows, const QString& item);

// The first row's gross rate of the article, item and form: 0 without a
// row; nothing after the message of a failed read or of an empty rate (no
// caller resets a line to 0 on it).
std::optional<double> defaultRate(const mv::Connection& connection, int article, const QString& item,
                                  const QString& form);

// A rate setting (KODE_FORM, ITEM_PENGHASILAN, compared exactly) and the
// cells of a return its TARIF_JML_BRUTO fills.
struct Entry {
    const char* form;
    const char* item;
    std::span<const char* const> cells;
};
// The default rates of a return: each row of the article that an entry
// names fills the entry's cells, in the order of the rows (a later row of an
// item wins); without any row of the article the `zeroed` cells become 0.
// False after the message of a failed read, an empty rate or a missing cell.
bool fill(const mv::Connection& connection, int article, mv::Recordset& record,
          std::span<const Entry> entries, std::span<const char* const> zeroed);

// The rows the rate settings window keeps in SETTING_TARIF_PPH, article by
// article in the order they are written (4, 15, 17, 21, 22, 23, 26), each
// with the window field whose rate (TARIF_JML_BRUTO) it stores. One row also
// stores an amount (TARIF_PERKIRAAN_NETTO): the cooperative minimum, from
// `netField`. The window, its save and the tests use this one table.
struct CatalogueRow {
    qint16 article;           // PASAL
    int no;                   // the row's number within its article
    const char* form;         // KODE_FORM
    const char* item;         // ITEM_PENGHASILAN
    const char* description;  // KETERANGAN
    const char* field;        // the rate field's objectName
    const char* netField;     // the amount field's objectName, or null
};
std::span<const CatalogueRow> catalogue();

// The articles of the catalogue, in the order their rows are written.
std::span<const qint16> articles();
// The articles in the order the window reads them.
std::span<const qint16> readingOrder();

// The ten bounds of SETTING_TARIF1 (LAPISAN_0 to LAPISAN_9), the article
// whose scale each bound belongs to (the older Pasal 17 scale, the
// severance-pay scale of article 21) and the field each lower bound is shown
// and typed in.
struct BoundField {
    const char* column;
    qint16 article;
    const char* field;
    // The upper bound of the layer before, which shows the same amount;
    // null for the first bound of a scale.
    const char* upperField;
};
std::span<const BoundField> boundFields();
// Whether the article's fields hold the bounds of a scale.
bool hasScale(qint16 article);

// The values of the rate settings window by field objectName.
using FieldValues = QHash<QString, double>;

// Stores 0 into every empty rate of the catalogue's articles, the empty
// cooperative minimum (article 23) and every empty bound of SETTING_TARIF1,
// in one action; rows that hold values are left as they are. Whether it
// landed (after the one message of a failure, nothing changed).
bool repairEmptyCells(const mv::Connection& connection);

// Rewrites the rows of one article from the window's values: every row of
// the article goes (rows the catalogue lacks too), then the catalogue's rows
// are written in order. Other articles are never touched. In a scope of its
// own, nested in the caller's; a value missing for a field fails it.
bool rewriteArticle(const mv::Connection& connection, qint16 article, const FieldValues& values);

// SETTING_TARIF1 gets exactly one row: the ten lower bounds of the values.
bool rewriteBounds(const mv::Connection& connection, const FieldValues& values);

// What the rate settings window shows: the values by field (a field that
// no row fills is absent) and the articles that had rows.
struct Loaded {
    FieldValues values;
    QList<qint16> articles;
};
// Reads the articles in the order 23, 26, 4, 22, 15, 17, 21; a row fills the
// field whose form and item equal its own exactly, a later row of the same
// field winning. The last SETTING_TARIF1 row gives the bounds, each inner
// bound into both of its fields. Nothing after the message of a failed read.
std::optional<Loaded> load(const mv::Connection& connection);

}  // namespace RateSettings
