/*
 * Reads and writes the rows of one table through a connection taken once, at construction. No rows
 * are kept between calls, so a call works on the table as it then stands. An mv::Error is caught
 * inside the member that met it, shown, and turned into an empty record set or false.
 */
#include "clsSettingUMP.h"

#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

clsSettingUMP::clsSettingUMP() {
    try {
        cn_ = mv::Connection::current();
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

clsSettingUMP::~clsSettingUMP() = default;

mv::Recordset clsSettingUMP::pGetData() {
    try {
        return cn_.query(
            QStringLiteral("SELECT KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR "
                           "FROM SETTING_UMP_PPH_ZUVU ORDER BY KODE_UMP ASC"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

bool clsSettingUMP::pHapusData(int iKdJns) {
    try {
        cn_.execute(QStringLiteral("DELETE FROM SETTING_UMP_PPH_ZUVU WHERE KODE_UMP = ?"), {iKdJns});
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

mv::Recordset clsSettingUMP::pBaru() {
    try {
        const QVariant maks =
            cn_.scalar(QStringLiteral("SELECT MAX(KODE_UMP) AS MAKSIMAL FROM SETTING_UMP_PPH_ZUVU"));
        // MAX over an empty table gives NULL; 0 then takes its place so that the query below still
        // runs. With codes 1, 2 and 5 stored it selects the row of code 5.
        const int code = vb::IsNull(maks) ? 0 : maks.toInt();
        return cn_.query(QStringLiteral("SELECT KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR "
                                        "FROM SETTING_UMP_PPH_ZUVU WHERE KODE_UMP = ?"),
                         {code});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

bool clsSettingUMP::pSimpan(int iKdUMP, double dUMP, const QDate& dtTglAwal, const QDate& dtTglAkhir) {
    try {
        mv::Recordset rs =
            cn_.query(QStringLiteral("SELECT KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR "
                                     "FROM SETTING_UMP_PPH_ZUVU WHERE KODE_UMP = ?"),
                      {iKdUMP});
        // Adding and changing share the lines below: a code without a row starts a new one,
        // otherwise the row found is overwritten. The column numbers follow the order of the
        // SELECT list.
        if (rs.isEmpty()) rs.addNew();
        rs.setValue(0, iKdUMP);
        rs.setValue(1, dUMP);
        rs.setValue(2, dtTglAwal);
        rs.setValue(3, dtTglAkhir);
        rs.update();
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}
