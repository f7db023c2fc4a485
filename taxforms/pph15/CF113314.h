#pragma once
// The PPh 15 slip of foreign shipping and airline companies (F113314, kind
// "03", tax kind "118"): the charter fees paid or owed to them, and the
// fees they received on which another party withheld the tax. Its variant
// KD_PEMOTONG, written once at the start, picks the return row: 1 row 3,
// 2 row 4a, any other row 4b; the windows list variant 3 in chapter 0 of
// D113209, the others in chapter 1. Tax = gross x (rate / 100).
//
// Record (schema "F113314", 16 items): as F113313's.
//
// A face of Slip15, which holds every step; the members are those of the
// class's interface, in its order.

#include "CellNames.h"
#include "Slip15.h"

class CF113314 : public Slip15 {
    MV_CELL_NAMES(CF113314)

  public:
    CF113314();

    using Slip15::pAssignOldValues;
    using Slip15::pAssignStatus;
    using Slip15::pUpdate;
    using Slip15::pUpdF113205;
    using Slip15::rs15Form;
    // The provisional slip, as CF113313::pCreateF113313Hdr.
    bool pCreateF113314Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk, int iKdP,
                           const QString& iNoBuk, const QString& sStr, const QVariant& sDate1 = {},
                           const QVariant& sDate2 = {}, const QString& sNIP = {}) {
        return startSlip15(sNPWP, sNmWP, iMsPjk, iThPjk, iKdP, iNoBuk, sStr, sDate1, sDate2, sNIP);
    }
    // The slip of that number, whatever its kind codes.
    bool pGetF113314(const QString& sNPWP, const QString& iNOBUKTI, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
        return loadSlip(sNPWP, iNOBUKTI, iMs_Pjk, iTh_Pjk, iCorrSeq);
    }
    // Every slip of the form of the period (no caller).
    bool pGetF113314sum(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
        return loadPeriod(sNPWP, iMs_Pjk, iTh_Pjk, iCorrSeq);
    }
    using Slip15::pHitPjk;

    void aNPWP(const QVariant& v) { set(named<"NPWP">(), v); }
    using Slip15::aNPWPLT;
    // The gross as a window hands it: a number or a text.
    void ajmlBruto(const QVariant& v) { set(named<"JMLBRUTO">(), v); }
    using Slip15::aNMWPLT;
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    using Slip15::aPPhDiptg;
    using Slip15::aTarif;
    QVariant aNoBuk() const { return cell(named<"NoBukti">()); }
    void aNoBuk(const QVariant& v) { set(named<"NoBukti">(), v); }
    // The correction; the setter drops a failure without a message.
    void aKdP(const QVariant& v) { set(named<"KD_PEMBETULAN_KE">(), v); }
    QVariant aKdP() const { return cell(named<"KD_PEMBETULAN_KE">()); }
    QVariant aNPWP() const { return cell(named<"NPWP">()); }
    using Slip15::aINVOICE;
    using Slip15::getNoBuktiHdr;
    using Slip15::pCheckNoBukti;
    using Slip15::pDelete_Bukti;
    QVariant aDtP() const { return cell(named<"DtP">()); }
    void aDtP(const QVariant& v) { set(named<"DtP">(), v); }
    using Slip15::getTaxRate;
    // Deletes a saved slip: its line in chapter iCollNo of D113209 and its
    // row, one action; the slip stays loaded for pUpdAfterDelete.
    bool pDeleteF113314(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                        int iCollNo) {
        return deleteSaved(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, iCollNo);
    }
    // Takes the slip's line out of I4B, I5B, I4A, I5A, then the slip off the return.
    using Slip15::pUpdAfterDelete;

    static const Face& faceRow();
};
