#pragma once
// The PTKP periods (RefPTKP) for their maintenance window: list, propose a
// new period, add, change and delete. Each read opens a new connection and
// keeps it in `Cn` with its record set in `Rs`, which the window reads; the
// writes run on the connection of the last read.
//
// Members show the error's description and report failure through their
// result; a change (delete and insert under one code) lands whole or not
// at all.

#include <QDate>
#include <QString>

#include "mv/Database.h"

class clsSettingPTKP {
  public:
    clsSettingPTKP() = default;
    clsSettingPTKP(const clsSettingPTKP&) = delete;
    clsSettingPTKP& operator=(const clsSettingPTKP&) = delete;

    // The connection and the record set of the last read.
    mv::Connection Cn;
    mv::Recordset Rs;

    // Opens a new connection and Rs on the query, trying once more when the
    // first attempt fails. Shows nothing: the second failure is raised.
    void Koneksi(const QString& sSql, const mv::Params& params = {});
    // Rs = every period in ascending code.
    bool pGetData();
    // Deletes the period of that code; a code no period has is no failure.
    bool pHapusData(int iKdJns);
    // Rs = one row: MAKSIMAL, the highest code, and MaksTgl, the latest last
    // day; both Null when there is no period.
    bool pBaru();
    // Adds a period under the code given.
    bool pSimpan(int iKdPTKP, double dPTKP, double dPTKPTng, const QDate& dtTglAwal, const QDate& dtTglAkhir);
    // Stores the edited period under its code: the old row is replaced, or
    // nothing changes when any step fails.
    bool pUbahData(int iKdPTKP, double dPTKP, double dPTKPTng, const QDate& dtTglAwal,
                   const QDate& dtTglAkhir);

  private:
    // The writes need the connection of a read.
    const mv::Connection& connection() const;
    void insert(int iKdPTKP, double dPTKP, double dPTKPTng, const QDate& dtTglAwal, const QDate& dtTglAkhir);
    bool opened_ = false;
};
