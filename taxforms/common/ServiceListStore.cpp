/*
 * Reads and writes one services list's PASAL 23 rows, with load and save each working inside one
 * ActionScope. Both fetch the rows through rows() and compare their number with the built-in list;
 * a wrong number sends them to rebuild(). Rows, fields and percentages are matched by position
 * alone, so the matching depends on the ORDER BY in rows().
 */
#include "ServiceListStore.h"

#include <cmath>

#include "mv/ActionScope.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace ServiceListStore {

namespace {

constexpr int kArticle = 23;

using ServiceLists::List;

// Rounds to two decimals, halves away from zero; 26.664 becomes 26.66.
double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

mv::Recordset rows(const mv::Connection& cn, List list) {
    // Codes are written as zero-padded text, so sorting by code gives position order: "00", "01",
    // up to N.
    return cn.query(QStringLiteral("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM %1 "
                                   "WHERE PASAL = ? ORDER BY KODE_KOMODITI")
                        .arg(ServiceLists::table(list)),
                    {kArticle});
}

// The list as the built-in one has it, with `percentage(p)` for position p.
template <typename Percentage>
void rebuild(const mv::Connection& cn, List list, Percentage percentage) {
    const QString t = ServiceLists::table(list);
    // Runs inside the caller's ActionScope; without it a failed insert would leave the list
    // emptied or short.
    cn.execute(QStringLiteral("DELETE FROM %1 WHERE PASAL = ?").arg(t), {kArticle});
    const QString insert =
        QStringLiteral(
            "INSERT INTO %1 (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES (?, ?, ?, ?)")
            .arg(t);
    cn.execute(insert, {ServiceLists::GetKodeJasa(list, 0), QString(), kArticle, 0.0});
    for (int p = 1; p <= ServiceLists::count(list); ++p)
        cn.execute(insert, {ServiceLists::GetKodeJasa(list, p), ServiceLists::GetNamaJasa(list, p), kArticle,
                            percentage(p)});
}

}  // namespace

std::optional<Loaded> load(const mv::Connection& cn, List list) {
    const int n = ServiceLists::count(list);
    mv::ActionScope scope;
    Loaded loaded;
    try {
        mv::Recordset rs = rows(cn, list);
        if (rs.recordCount() != n + 1) {
            rebuild(cn, list, [list](int p) { return cents(ServiceLists::GetNettoDefault(list, p)); });
            loaded.reseeded = true;
            rs = rows(cn, list);
        }
        int p = 0;
        for (rs.moveFirst(); !rs.eof() && p <= n; rs.moveNext(), ++p) {
            // The "00" row is skipped, yet p still advances, so the next row is position 1.
            if (p == 0) continue;
            Field f;
            f.code = rs.value(0).toString();
            const QVariant name = rs.value(1);
            const QVariant rate = rs.value(2);
            f.name = name.isNull() ? ServiceLists::GetNamaJasa(list, p) : name.toString();
            f.percentage = rate.isNull() ? ServiceLists::GetNettoDefault(list, p) : rate.toDouble();
            loaded.fields << f;
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    // A caught error may leave loaded half filled; it is returned only when the commit succeeds.
    if (!scope.commit()) return std::nullopt;
    return loaded;
}

bool save(const mv::Connection& cn, List list, const QList<double>& percentages) {
    const int n = ServiceLists::count(list);
    mv::ActionScope scope;
    try {
        // Checked first because both branches below index percentages up to n - 1.
        if (percentages.size() != n) {
            scope.fail(QStringLiteral("Jumlah Jasa Tidak Sesuai"));
            return scope.commit();
        }
        mv::Recordset rs = rows(cn, list);
        if (rs.recordCount() == n + 1) {
            const QString update =
                QStringLiteral("UPDATE %1 SET TARIF_NETTO = ? WHERE PASAL = ? AND KODE_KOMODITI = ?")
                    .arg(ServiceLists::table(list));
            QStringList codes;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) codes << rs.value(0).toString();
            // Row 0 is "00", so percentages.at(0) goes to codes.at(1). The stored code picks the
            // row, which keeps codes that differ from the built-in ones.
            for (int p = 1; p <= n; ++p)
                cn.execute(update, {cents(percentages.at(p - 1)), kArticle, codes.at(p)});
        } else {
            rebuild(cn, list, [&percentages](int p) { return cents(percentages.at(p - 1)); });
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    return scope.commit();
}

}  // namespace ServiceListStore
