#include "RateSettings.h"

#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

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

namespace {

bool isEmpty(const QVariant& v) {
    return mv::vb::IsNull(v) || mv::vb::IsEmpty(v);
}

}  // namespace

std::optional<double> defaultRate(const mv::Connection& connection, int article, const QString& item,
                                  const QString& form) {
    const auto rows = rowsOf(connection, article, form);
    if (!rows) return std::nullopt;
    try {
        const Row* row = firstOf(*rows, item);
        if (!row) return 0.0;
        if (isEmpty(row->grossRate)) throw mv::invalidUseOfNullError();
        return mv::vb::CDbl(row->grossRate);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool fill(const mv::Connection& connection, int article, mv::Recordset& rs, std::span<const Entry> entries,
          std::span<const char* const> zeroed) {
    const auto rows = rowsOf(connection, article);
    if (!rows) return false;
    try {
        if (rows->isEmpty()) {
            for (const char* c : zeroed) rs.setValue(QString::fromLatin1(c), 0.0);
            return true;
        }
        for (const Row& row : *rows) {
            for (const Entry& e : entries) {
                if (row.form != QLatin1StringView(e.form) || row.item != QLatin1StringView(e.item)) continue;
                if (isEmpty(row.grossRate)) throw mv::invalidUseOfNullError();
                const double rate = mv::vb::CDbl(row.grossRate);
                for (const char* c : e.cells) rs.setValue(QString::fromLatin1(c), rate);
                break;
            }
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

}  // namespace RateSettings
