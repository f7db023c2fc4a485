/*
 * Loads and saves a four-layer tax scale kept in two tables, the bounds as columns of one and the
 * rates as rows of the other. Each direction runs in a single ActionScope: an error is shown
 * inside the scope, and the scope's commit then gives the outcome. Layer n has its rate at index n
 * - 1, while LAPISAN_i has its bound at index i.
 */
#include "Tarif17UU36.h"

#include "RateSettings.h"
#include "mv/ActionScope.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace Tarif17UU36 {

namespace {

QString layer(int n) {
    return QStringLiteral("Lapisan%1").arg(n);
}

void repair(const mv::Connection& cn) {
    cn.execute(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? "
                              "WHERE PASAL = ? AND TARIF_JML_BRUTO IS NULL"),
               {0.0, kArticle});
    // A column name cannot be a bound parameter, so it goes into the text. arg fills both places:
    // i = 2 gives SET LAPISAN_2 = ? WHERE LAPISAN_2 IS NULL.
    for (int i = 0; i < 4; ++i) {
        const QString column = QStringLiteral("LAPISAN_%1").arg(i);
        cn.execute(QStringLiteral("UPDATE SETTING_PS_17_UU36 SET %1 = ? WHERE %1 IS NULL").arg(column),
                   {0.0});
    }
}

}  // namespace

// The repair and the reads are one action: a failed read leaves the empty
// cells as they were too.
std::optional<Scale> load(const mv::Connection& cn) {
    mv::ActionScope scope;
    Scale scale;
    try {
        repair(cn);
        const auto rows = RateSettings::rowsOf(cn, kArticle);
        if (!rows) {
            scope.commit();  // rolls back and shows the read's message
            return std::nullopt;
        }
        for (const RateSettings::Row& r : *rows) {
            if (r.form != u"-") continue;
            for (int n = 1; n <= 4; ++n)
                if (r.item == layer(n)) scale.rates[static_cast<size_t>(n - 1)] = r.grossRate;
        }
        mv::Recordset rs = cn.query(QStringLiteral(
            "SELECT LAPISAN_0, LAPISAN_1, LAPISAN_2, LAPISAN_3 FROM SETTING_PS_17_UU36 ORDER BY rowid"));
        if (!rs.isEmpty()) {
            rs.moveLast();
            for (int i = 0; i < 4; ++i) scale.bounds[static_cast<size_t>(i)] = rs.value(i);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    // Also reached after the catch, where the commit fails, so a half-filled scale is never
    // returned.
    if (!scope.commit()) return std::nullopt;
    return scale;
}

bool save(const mv::Connection& cn, const std::array<double, 4>& bounds, const std::array<double, 4>& rates) {
    mv::ActionScope scope;
    try {
        // Clearing the table first leaves one row whether it held none, one or several.
        cn.execute(QStringLiteral("DELETE FROM SETTING_PS_17_UU36"));
        cn.execute(
            QStringLiteral("INSERT INTO SETTING_PS_17_UU36 (LAPISAN_0, LAPISAN_1, LAPISAN_2, LAPISAN_3) "
                           "VALUES (?, ?, ?, ?)"),
            {bounds[0], bounds[1], bounds[2], bounds[3]});
        for (int n = 1; n <= 4; ++n) {
            const double rate = rates[static_cast<size_t>(n - 1)];
            const int touched =
                cn.execute(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? "
                                          "WHERE PASAL = ? AND UPPER(ITEM_PENGHASILAN) = UPPER(?)"),
                           {rate, kArticle, layer(n)});
            // No row of this item in any letter case: the new one takes the form "-" and the exact
            // spelling of layer(n), the two things load matches on.
            if (touched == 0)
                cn.execute(
                    QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                                   "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (?, ?, ?, ?, ?, ?)"),
                    {kArticle, layer(n), rate, 0.0, QStringLiteral("-"),
                     QStringLiteral("Perhitungan PPh Pasal 17 UU PPh No. 36 2008")});
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    return scope.commit();
}

}  // namespace Tarif17UU36
