#pragma once
// The provincial minimum-wage periods (SETTING_UMP_PPH_ZUVU) for their
// maintenance window: list, the latest period, delete, and save a new or
// changed period. One connection for the object's life.
//
// Members show the error's description and report failure through their
// result (no record set, or false).

#include <QDate>

#include "mv/Database.h"

class clsSettingUMP {
  public:
    // Opens the connection; on failure shows the description once and lives
    // on without one, each member then failing with its own message.
    clsSettingUMP();
    ~clsSettingUMP();
    clsSettingUMP(const clsSettingUMP&) = delete;
    clsSettingUMP& operator=(const clsSettingUMP&) = delete;

    // Every period in ascending code.
    mv::Recordset pGetData();
    // Deletes the period of that code; a code no period has is no failure.
    bool pHapusData(int iKdJns);
    // The period of the highest code; a set without rows when there is none.
    mv::Recordset pBaru();
    // Writes the period of that code: overwrites it when it exists, else
    // adds it.
    bool pSimpan(int iKdUMP, double dUMP, const QDate& dtTglAwal, const QDate& dtTglAkhir);

  private:
    mv::Connection cn_;
};
