#include "RateSettings.h"

#include "mv/Error.h"
#include "mv/MessageService.h"

namespace RateSettings {

std::optional<QList<Row>> rowsOf(const mv::Connection& connection, int article, const QString& form) {
    try {
        mv::Params p{article};
        QString sql = QStringLiteral(
            "SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, KODE_FORM FROM "
            "SETTING_TARIF_PPH WHERE PASAL = ?");
        if (!form.isEmpty()) {
            sql += QStringLiteral(" AND KODE_FORM = ?");
            p << form;
        }
        sql += QStringLiteral(" ORDER BY ITEM_PENGHASILAN, rowid");
        QList<Row> rows;
        mv::Cursor c = connection.cursor(sql, p);
        while (c.next()) rows.append({c.value(0).toString(), c.value(1), c.value(2), c.value(3).toString()});
        return rows;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

const Row* firstOf(const QList<Row>& rows, const QString& item) {
    for (const Row& r : rows)
        if (r.item == item) return &r;
    return nullptr;
}

}  // namespace RateSettings
