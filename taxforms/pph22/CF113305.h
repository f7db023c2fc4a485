#pragma once
// The PPh 22 cigarette collection slip (F113305, kind "04", tax kind
// "112"): the PPh 22 a cigarette maker collected on its domestic sales. A
// saved slip has a line in D113204 (base b1, PPh B3, date tglrekam) and
// counts in line 2 of the return.
//
// Record (schema "F113305", 15 items): npwp, NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, tglrekam, NoBukti, NPWPLT, NMWPLT, ALMLT, b1 (sales), B2
// (tariff), B3 (PPh), INVOICE.
//
// aB1 and aB2 store their cell, then B3 = (B2 / 100) x b1 x the rate
// multiplier, unrounded; an empty operand fails the computation and keeps
// B3. aB3 stores only.

#include <QDate>
#include <QString>
#include <QVariant>

#include "CellNames.h"
#include "Slip22.h"

class CF113305 : public Slip22 {
    MV_CELL_NAMES(CF113305)

  public:
    CF113305();

    // As CF113303's: the provisional row of eight items.
    bool pCreateF113305Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
        return startSlip22(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, sNmWP,
                           sAlamat, dTgl_Setor);
    }
    // Normalises the slip: b1 floored, B2 0 when empty, B3 floored (each
    // empty as 0).
    bool pHitPjk();
    // Loads the slip of that number by the schema "F113305".
    bool pGetF113305(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sNmWP = {}, const QString& sAlamat = {}, const QDate& dTgl_Setor = {}) {
        return loadSlip22(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, sNmWP,
                          sAlamat, dTgl_Setor);
    }

    void aB1(const QVariant& v) { set(named<"b1">(), v); }
    void aB2(const QVariant& v) { set(named<"B2">(), v); }
    void aB3(const QVariant& v) { set(named<"B3">(), v); }
    using SlipDocument::aALMLT;
    void aALMLT(const QString& v) { set(named<"ALMLT">(), v); }
    void aNPWP(const QVariant& v) { set(named<"npwp">(), v); }
    QVariant aNPWP() const { return variantCell(named<"npwp">()); }
    void aTglRekam(const QVariant& v) { set(named<"tglrekam">(), v); }
    QVariant aTglRekam() const { return variantCell(named<"tglrekam">()); }

    // The tariff from the rate settings of article 22, form F113305: each
    // "B2" row sets B2; 0 when the settings hold no row for the form; kept
    // when they hold rows of other items only.
    bool getTaxRate();

    // Deletes a saved slip as one action (Slip22).
    bool pDeleteF113305(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }

  private:
    std::vector<const char*> oldCells() const override { return {"b1", "B3"}; }
    bool returnLines(CF113202& ret, store::StoredCells& cells) override;
};
