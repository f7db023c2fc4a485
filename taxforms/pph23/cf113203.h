#pragma once
// The monthly PPh 23/26 return (form F113203, tax kind "114") in its older
// layout: the periods before November 2008, and a return of a later period
// whose stored text has the older item count (101 items). Created with the
// header of its slip list, loaded into the form record `rs2326Form`, edited
// cell by cell (the free line 10's tax follows its three factors),
// normalised and totalled, given its default tariffs, stored, copied into
// the next correction (also from the NPWP held before a move), counting its
// payments and slips.
//
// Everything but the older layout's table is the return core both layouts
// share (`Return2326`), and every member the layouts have in common is the
// shared face's (`ReturnFace2326`, where the members' rules stand); this
// class adds what the older layout has alone: lines 7 and 8 as single
// lines, and the 56-column slip row of its import.
//
// Cells are found by name without regard to case: `aC1` addresses "c1",
// `aNPWP` "npwp". Cells without a member (NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, the columns 2 to 5 without a setter) are reached
// through `rs2326Form`.

#include <QString>
#include <QVariant>

#include "CellNames.h"
#include "ImportRow23.h"
#include "ReturnFace2326.h"
#include "mv/Database.h"

class cf113203 : public ReturnFace2326 {
    MV_CELL_NAMES(cf113203)

  public:
    cf113203();
    ~cf113203();

    // The older layout's table.
    static const Layout2326& layout();

    // ---- The count of payment slips and the agent's NPWP cell.
    void aC1(const QVariant& v) { set(named<"c1">(), v); }
    QVariant aC1() const { return core_.value(named<"c1">()); }
    QVariant aNPWP() const { return core_.value(named<"npwp">()); }

    // ---- Pasal 23 lines 7 and 8: gross, net, tariff and tax.
    void aB173(const QVariant& v) { set(named<"B173">(), v); }
    void aB174(const QVariant& v) { set(named<"B174">(), v); }
    void aB175(const QVariant& v) { set(named<"B175">(), v); }
    void aB176(const QVariant& v) { set(named<"B176">(), v); }
    double aB176() const { return core_.number(named<"B176">()); }
    void aB183(const QVariant& v) { set(named<"B183">(), v); }
    void aB184(const QVariant& v) { set(named<"B184">(), v); }
    void aB185(const QVariant& v) { set(named<"B185">(), v); }
    void aB186(const QVariant& v) { set(named<"B186">(), v); }
    double aB186() const { return core_.number(named<"B186">()); }

    // ---- The slip import's accumulation of one row of the exchange file
    // into the loaded record (normalised by pHitPjk3203 first); the services
    // list is written at once, the record stays in memory until pUpdate.
    // A row of another form code adds nothing. False after the one message
    // of a failure: the caller then drops the record and rolls the services
    // list back.
    // Every form, by the 56-column row.
    bool pUpdF113203(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb);

  private:
    template <class>
    friend class ImportRow23::FaceList;
    template <class>
    friend class ImportRow23::FaceRates;

    // The insert is part of the creation here.
    bool pCreateListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
};
