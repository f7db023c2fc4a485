/*
 * Reads and rewrites the profile, slip-number, tax office and history tables. The reads share one
 * helper that turns an invalid record set into an exception; the read members let it pass, while
 * pSimpanProfile catches it and records it on its scope. Both writers do several steps in one
 * action, leave at the first failure and otherwise end in commit. The date and NPWP helpers only
 * calculate.
 */
#include "ProfileStore.h"

#include "CGeneralClass.h"
#include "mv/ActionScope.h"
#include "mv/Error.h"
#include "mv/Vb.h"

namespace {

mv::Recordset readOrRaise(const QString& sql, const mv::Params& params = {}) {
    CGeneralClass gc;
    QString error;
    mv::Recordset rs = gc.pGetRecordDbase(sql, params, &error);
    if (!rs) throw mv::Error(mv::err::DataError, error);
    return rs;
}

}  // namespace

mv::Recordset ProfileStore::readProfile() {
    return readOrRaise(QStringLiteral("SELECT * FROM PROFILE"));
}

mv::Recordset ProfileStore::readSlipSettings() {
    return readOrRaise(QStringLiteral("SELECT * FROM SETTING_NOBUKTI_PPH ORDER BY PASAL ASC"));
}

bool ProfileStore::kppHistoryEmpty() {
    const mv::Recordset rs =
        readOrRaise(QStringLiteral("SELECT COUNT(ID_HSTRY) AS CntHstryKPP FROM KPP_HISTORY"));
    // COUNT gives one row holding 0 for an empty table, so the value has to be tested and not just
    // the presence of a row.
    return rs.isEmpty() || mv::vb::CDbl(rs.value(0)) == 0;
}

std::optional<QString> ProfileStore::officeName(const QString& code) {
    const mv::Recordset rs = readOrRaise(QStringLiteral("SELECT NM_KPP FROM KPP WHERE KD_KPP = ?"), {code});
    if (rs.isEmpty()) return std::nullopt;
    const QVariant name = rs.value(0);
    // A listed office with a Null name gives an empty string, which the caller can tell from the
    // nullopt of an unlisted code.
    return mv::vb::IsNull(name) ? QString() : name.toString().trimmed();
}

bool ProfileStore::pSimpanProfile(const QVariantMap& columns, const QString& npwp,
                                  const QList<SlipSetting>& slips) {
    mv::ActionScope scope;
    try {
        mv::Recordset rs = readOrRaise(QStringLiteral("SELECT * FROM PROFILE"));
        const int rows = rs.recordCount();
        // A single row is edited in place, and npwp is not written to it even if it differs. With
        // 0 rows one is added; with 3 rows all are deleted first and one is added.
        if (rows == 1) {
            rs.moveFirst();
        } else {
            if (rows > 1) {
                CGeneralClass gc;
                const auto deleted = gc.pExecQuery(QStringLiteral("DELETE FROM PROFILE"));
                if (!deleted) return scope.fail(deleted.error);
            }
            rs.addNew();
            rs.setValue(QStringLiteral("NPPKP"), npwp);
            rs.setValue(QStringLiteral("NPWP"), npwp);
        }
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            rs.setValue(it.key(), it.value());
        rs.update();

        mv::Recordset counters =
            readOrRaise(QStringLiteral("SELECT * FROM SETTING_NOBUKTI_PPH ORDER BY PASAL ASC"));
        counters.moveFirst();
        while (!counters.eof()) {
            // All old rows go before the new ones are added, so an article missing from slips ends
            // up without a row.
            counters.deleteRecord();
            counters.moveNext();
        }
        for (const SlipSetting& s : slips) {
            counters.addNew();
            counters.setValue(QStringLiteral("PASAL"), s.pasal);
            counters.setValue(QStringLiteral("NO_URUT"), s.noUrut);
            counters.setValue(QStringLiteral("FORMAT_STRING"), s.formatString);
            counters.update();
        }
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

QDate ProfileStore::firstDayOfMonth(const QDate& day) {
    return QDate(day.year(), day.month(), 1);
}

QDate ProfileStore::lastDayOfMonth(const QDate& day) {
    return QDate(day.year(), day.month(), day.daysInMonth());
}

QDate ProfileStore::bookYearEnd(const QDate& start) {
    // Stepping from the first of the month means addMonths never has to shorten a day. A start of
    // 15 April 2023 becomes 1 April 2023, then 1 March 2024, and ends as 31 March 2024.
    return lastDayOfMonth(firstDayOfMonth(start).addMonths(11));
}

QString ProfileStore::movedNpwp(const QString& npwp, const QString& officeCode) {
    // For 012345678901000 and office 045 this joins 012345678, 045 and 000 into 012345678045000.
    // The number must be unformatted and the code three digits long, or the positions shift.
    return npwp.left(9) + officeCode + npwp.mid(12, 3);
}

bool ProfileStore::moveOffice(const QString& oldNpwp, const QString& newNpwp) {
    mv::ActionScope scope;
    CGeneralClass gc;
    const auto moved = gc.pExecQuery(QStringLiteral("UPDATE PROFILE SET NPWP = ?, NPPKP = ? WHERE NPWP = ?"),
                                     {newNpwp, newNpwp, oldNpwp});
    if (!moved) return scope.fail(moved.error);
    // No match and several matches both fail here, before the history row is written.
    if (moved.rows != 1)
        return scope.fail(QStringLiteral("Data Profile Dengan NPWP %1 Harus Tepat Satu, Ditemukan %2")
                              .arg(mv::vb::Format(oldNpwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")))
                              .arg(moved.rows));
    const auto recorded =
        gc.pExecQuery(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES (?)"), {oldNpwp});
    if (!recorded) return scope.fail(recorded.error);
    return scope.commit();
}
