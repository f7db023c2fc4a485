/*
 * Reads and writes the RefPTKP rows through two public members, Cn and Rs, which Koneksi replaces
 * together. pGetData and pBaru fill Rs; pHapusData, pSimpan and pUbahData write through
 * connection(), so one of the reads has to come first. Helpers throw, and the bool methods turn
 * the error into a box and a false result.
 */
#include "clsSettingPTKP.h"

#include "mv/ActionScope.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

void clsSettingPTKP::Koneksi(const QString& sSql, const mv::Params& params) {
    // Set before the first attempt, so it records that a read was tried, not that it succeeded.
    opened_ = true;
    for (int attempt = 1;; ++attempt) {
        try {
            Cn = mv::Connection::current();
            Rs = Cn.query(sSql, params);
            return;
        } catch (const mv::Error&) {
            // What a failed read leaves is no connection to write on.
            Cn = mv::Connection();
            // Clearing the rows keeps the result of an earlier query from passing for that of the
            // failed one.
            Rs = mv::Recordset();
            // The first failure falls through to a second attempt; the second goes to the caller
            // with its original error.
            if (attempt == 2) throw;
        }
    }
}

bool clsSettingPTKP::pGetData() {
    try {
        Koneksi(
            QStringLiteral("SELECT KdPTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir FROM RefPTKP "
                           "ORDER BY KdPTKP ASC"));
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool clsSettingPTKP::pHapusData(int iKdJns) {
    try {
        connection().execute(QStringLiteral("DELETE FROM RefPTKP WHERE KdPTKP = ?"), {iKdJns});
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool clsSettingPTKP::pBaru() {
    try {
        Koneksi(QStringLiteral("SELECT MAX(KdPTKP) AS MAKSIMAL, MAX(TglAkhir) AS MaksTgl FROM RefPTKP"));
        // An aggregate has no column type of its own: give the window a code
        // and a date, as the columns hold them.
        const QVariant maks = Rs.value(QStringLiteral("MAKSIMAL"));
        const QVariant maksTgl = Rs.value(QStringLiteral("MaksTgl"));
        mv::Recordset typed = mv::Recordset::fromFields({{QStringLiteral("MAKSIMAL"), mv::FieldType::Integer},
                                                         {QStringLiteral("MaksTgl"), mv::FieldType::Date}});
        typed.addNew();
        if (!vb::IsNull(maks)) typed.setValue(0, maks.toInt());
        // Only the first ten characters are parsed, so a time part does no harm: "2020-12-31
        // 00:00:00" is read as 2020-12-31. A Null maximum leaves the field unset.
        if (!vb::IsNull(maksTgl))
            typed.setValue(1, QDate::fromString(maksTgl.toString().left(10), QStringLiteral("yyyy-MM-dd")));
        typed.update();
        Rs = typed;
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool clsSettingPTKP::pSimpan(int iKdPTKP, double dPTKP, double dPTKPTng, const QDate& dtTglAwal,
                             const QDate& dtTglAkhir) {
    try {
        insert(iKdPTKP, dPTKP, dPTKPTng, dtTglAwal, dtTglAkhir);
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool clsSettingPTKP::pUbahData(int iKdPTKP, double dPTKP, double dPTKPTng, const QDate& dtTglAwal,
                               const QDate& dtTglAkhir) {
    // Deleting the old row and inserting the edited one go together: a
    // refused insert must not lose the period.
    mv::ActionScope scope;
    try {
        connection().execute(QStringLiteral("DELETE FROM RefPTKP WHERE KdPTKP = ?"), {iKdPTKP});
        insert(iKdPTKP, dPTKP, dPTKPTng, dtTglAwal, dtTglAkhir);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

const mv::Connection& clsSettingPTKP::connection() const {
    // Thrown inside the try block of the writing methods, so writing before a read ends in their
    // box.
    if (!opened_) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    return Cn;
}

void clsSettingPTKP::insert(int iKdPTKP, double dPTKP, double dPTKPTng, const QDate& dtTglAwal,
                            const QDate& dtTglAkhir) {
    // The statement names no columns, so the five values must stand in the table's own column
    // order.
    connection().execute(QStringLiteral("INSERT INTO RefPTKP VALUES (?, ?, ?, ?, ?)"),
                         {iKdPTKP, dPTKP, dPTKPTng, dtTglAwal, dtTglAkhir});
}
