#pragma once
// The PPh 15 slip of domestic airline charter (F113315, kind "04", tax kind
// "118"): the aircraft charter fees paid or owed to domestic airlines. It
// has no variant: every slip moves row 5 of the return and is listed in
// chapter 1 of D113209. Tax = (gross x rate) x 0.01.
//
// Record (schema "F113315", 15 items): NPWP, NmWP (the agent), NPWPLT,
// NMWPLT, ALM (the airline: its address is ALM here), MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, DtP, NoBukti, JMLBRUTO, Tarif, PPHDIPTG, ALMP (the
// agent's address), INVOICE.
//
// A face of Slip15, which holds every step; the members are those of the
// class's interface, in its order.

#include "CellNames.h"
#include "Slip15.h"

class cf113315 : public Slip15 {
    MV_CELL_NAMES(cf113315)

  public:
    cf113315();

    using Slip15::pAssignOldValues;
    using Slip15::pAssignStatus;
    using Slip15::pUpdate;
    using Slip15::pUpdF113205;
    using Slip15::rs15Form;
    // The provisional slip, as CF113313::pCreateF113313Hdr (the window's
    // text ends after ALMP).
    bool pCreateF113315Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk, int iKdP,
                           const QString& iNoBuk, const QString& sStr, const QVariant& sDate1 = {},
                           const QVariant& sDate2 = {}, const QString& sNIP = {}) {
        return startSlip15(sNPWP, sNmWP, iMsPjk, iThPjk, iKdP, iNoBuk, sStr, sDate1, sDate2, sNIP);
    }
    // Every slip of the form of the period (no caller).
    bool pGetF113315sum(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
        return loadPeriod(sNPWP, iMs_Pjk, iTh_Pjk, iCorrSeq);
    }
    // The slip of that number, whatever its kind codes.
    bool pGetF113315(const QString& sNPWP, const QString& iNOBUKTI, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
        return loadSlip(sNPWP, iNOBUKTI, iMs_Pjk, iTh_Pjk, iCorrSeq);
    }
    using Slip15::pHitPjk;

    // The month and year of the record (MS_PAJAK, TH_PAJAK).
    using Slip15::aMsPjk;
    QVariant aNoBuk() const { return cell(named<"NoBukti">()); }
    void aNoBuk(const QVariant& v) { set(named<"NoBukti">(), v); }
    void aKdP(const QVariant& v) { set(named<"KD_PEMBETULAN_KE">(), v); }
    QVariant aKdP() const { return cell(named<"KD_PEMBETULAN_KE">()); }
    using Slip15::aThPjk;
    QVariant aDtP() const { return cell(named<"DtP">()); }
    void aDtP(const QVariant& v) { set(named<"DtP">(), v); }
    using Slip15::aNoBukti;
    void aNPWP(const QVariant& v) { set(named<"NPWP">(), v); }
    using Slip15::aNMWP;
    void aALMP(const QVariant& v) { set(named<"ALMP">(), v); }
    using Slip15::aNMWPLT;
    using Slip15::aNPWPLT;
    // The airline's address.
    void aALM(const QVariant& v) { set(named<"ALM">(), v); }
    // The gross; tax = (gross x rate) x 0.01.
    void ajmlBruto(double v) { set(named<"JMLBRUTO">(), v); }
    using Slip15::aPPhDiptg;
    using Slip15::aTarif;
    QVariant aNPWP() const { return cell(named<"NPWP">()); }
    using Slip15::aINVOICE;
    using Slip15::getNoBuktiHdr;
    using Slip15::getTaxRate;
    using Slip15::pCheckNoBukti;
    using Slip15::pDelete_Bukti;
    // Deletes a saved slip: its line in chapter iCollNo of D113209 and its
    // row, one action; the slip stays loaded for pUpdAfterDelete.
    bool pDeleteF113315(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                        int iCollNo) {
        return deleteSaved(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, iCollNo);
    }
    // Takes the slip's line out of I4B and I5B (chapter 0 stays), then the slip off row 5.
    using Slip15::pUpdAfterDelete;

    static const Face& faceRow();
};
