#pragma once
// The PPh 15 slip of domestic shipping (F113313, kind "02", tax kind "118"):
// the fees paid or owed to domestic shipping companies and the taxpayer's
// own shipping income. Its variant KD_PEMOTONG, written once at the start,
// picks the return row: 1 row 1, 2 row 2a, 3 row 2b, any other the tax of
// row 2d alone; the windows list variant 4 in chapter 0 of D113209, the
// others in chapter 1. Tax = gross x (rate / 100).
//
// Record (schema "F113313", 16 items): NPWP, NMWP, ALM (the agent), NPWPLT,
// NMWPLT, ALMLT (the payee), MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, DtP,
// KD_PEMOTONG, NoBukti, JMLBRUTO, Tarif, PPHDIPTG, INVOICE.
//
// A face of Slip15, which holds every step; the members are those of the
// class's interface, in its order.

#include "CellNames.h"
#include "Slip15.h"

class CF113313 : public Slip15 {
    MV_CELL_NAMES(CF113313)

  public:
    CF113313();

    using Slip15::pAssignOldValues;
    using Slip15::pAssignStatus;
    using Slip15::pUpdate;
    using Slip15::pUpdF113205;
    using Slip15::rs15Form;
    // The provisional slip: sStr is the window's text (sNmWP is not used;
    // its name is item 2), stored under iNoBuk ("" for a new slip) with the
    // store's record dates and NIP, which stand for sDate1, sDate2, sNIP.
    bool pCreateF113313Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk, int iKdP,
                           const QString& iNoBuk, const QString& sStr, const QVariant& sDate1 = {},
                           const QVariant& sDate2 = {}, const QString& sNIP = {}) {
        return startSlip15(sNPWP, sNmWP, iMsPjk, iThPjk, iKdP, iNoBuk, sStr, sDate1, sDate2, sNIP);
    }
    // Every slip of the form of the period (no caller).
    bool pGetF113313sum(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
        return loadPeriod(sNPWP, iMs_Pjk, iTh_Pjk, iCorrSeq);
    }
    // The slip of that number, whatever its kind codes.
    bool pGetF113313(const QString& sNPWP, const QString& iNOBUKTI, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
        return loadSlip(sNPWP, iNOBUKTI, iMs_Pjk, iTh_Pjk, iCorrSeq);
    }
    using Slip15::pHitPjk;

    QVariant aNoBuk() const { return cell(named<"NoBukti">()); }
    void aNoBuk(const QVariant& v) { set(named<"NoBukti">(), v); }
    using Slip15::aNoBukti;
    QVariant aNPWPLT() const { return cell(named<"NPWPLT">()); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }
    using Slip15::aNMWPLT;
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    void ajmlBruto(double v) { set(named<"JMLBRUTO">(), v); }
    using Slip15::aINVOICE;
    using Slip15::aPPhDiptg;
    using Slip15::aTarif;
    using Slip15::getNoBuktiHdr;
    using Slip15::pCheckNoBukti;
    QVariant aTGL_POTONG() const { return cell(named<"DtP">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"DtP">(), v); }
    using Slip15::getTaxRate;
    using Slip15::pDelete_Bukti;
    // Deletes a saved slip: its line in chapter iCollNo of D113209 and its
    // row, one action; the slip stays loaded for pUpdAfterDelete.
    bool pDeleteF113313(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                        int iCollNo) {
        return deleteSaved(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, iCollNo);
    }
    // Takes the slip's line out of I4B, I5B, I4A, I5A, then the slip off the return.
    using Slip15::pUpdAfterDelete;

    static const Face& faceRow();
};
