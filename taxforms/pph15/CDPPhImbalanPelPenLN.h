#pragma once
// The list of the self-paid PPh 15 on fees of foreign shipping and airline
// companies: header "DImblnPelPenLN" (kind "07", its totals) in
// DAT_SSP_PPh22, one line per payment ("DImblnPelPenLN-Coll") in
// LAMPIRAN_SSP_PPh22; their cells are Family15::cellsDImblnPelPenLN and
// cellsDImblnPelPenLNLines (Cells15.h). The members are the self-paid
// list's (SelfPaidList.h).

#include "SelfPaid15.h"

class CDPPhImbalanPelPenLN : public selfpaid15::List15 {
  public:
    CDPPhImbalanPelPenLN() : List15(selfpaid15::foreignFeesList()) {}

    bool pGetD113203(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan) {
        return load(sNPWP, bulan, tahun, Pembetulan, true);
    }
    bool pGetD113203Induk(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan) {
        return load(sNPWP, bulan, tahun, Pembetulan, false);
    }
    bool pCreateD113203Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QDate& dtBayarSSP, const QString& sKet, double dPhsl, double dJmlPjk,
                           double dSeq) {
        return writeLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dtBayarSSP, sKet, dPhsl, dJmlPjk, dSeq,
                         {});
    }
    // `snmForm` is not used: this list's own lines are meant.
    bool pDeleteD113203Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo, double dSeq) {
        Q_UNUSED(snmForm);
        return removeLine(iMsPjk, iThPjk, iCorrSeq, sNoBukti, iCollNo, dSeq);
    }
};
