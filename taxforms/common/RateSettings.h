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

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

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

}  // namespace RateSettings
