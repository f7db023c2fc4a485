#pragma once
// The PPh 22 import collection slip (F113303, kind "02", tax kind "112"):
// the taxes the customs treasurer collected on an import, with the value
// added tax and the luxury-goods sales tax beside PPh 22 with and without an
// importer identification number (API). A saved slip has a line in D113204
// (base B3a3 + B3b3, PPh JmlB5, date Tgl_Potong) and counts in lines 4a and
// 4b of the return. It shares the article-22 numbering with the industry and
// cigarette slips.
//
// Record (schema "F113303", 50 items): npwp, NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, Tgl_Potong, NoBukti, NPWPLT, NMWPLT, ALMLT, JnsBrg,
// BykBrg, SatBrg, Nil_Impor, B3a3 .. B3b5 (rows 3a and 3b: value, tariff,
// PPh), JmlB5, INVOICE, then rows 1 (b1, B2, B3) and 2a to 2h (B4 .. B27).
//
// The computed rows: a value or rate setter stores its cell, then the row's
// tax ((rate x value) / 100) x the row's multiplier, unrounded; a Null
// operand fails the computation and keeps the tax. Only the PPh 22 rows 3a
// and 3b take the rate multiplier; rows 1 to 2h take 1. A tax setter stores
// only; no setter touches JmlB5.

#include <QDate>
#include <QString>
#include <QVariant>

#include "CellNames.h"
#include "Slip22.h"

class CF113303 : public Slip22 {
    MV_CELL_NAMES(CF113303)

  public:
    CF113303();

    // Stores the provisional row (eight items: the agent, the period, the
    // date and the number; record dates today, NIP "-") unless a slip of
    // that number is stored; a leftover provisional slip nobody holds is
    // cleared first. `snmForm`, `sJnsDok` and `sJnsPjk` are not used.
    bool pCreateF113303Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
        return startSlip22(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, sNmWP,
                           sAlamat, dTgl_Setor);
    }
    // Loads the slip of that number by the schema "F113303" (an empty
    // record when none is stored). Name, address and date are not used;
    // neither are the form, kind and tax kind.
    bool pGetF113303(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sNmWP = {}, const QString& sAlamat = {}, const QDate& dTgl_Setor = {}) {
        return loadSlip22(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, sNmWP,
                          sAlamat, dTgl_Setor);
    }

    // Normalises the slip by its cell table: PPh 22 taxes first, then the
    // other cells in the table's order; values and taxes floored, BykBrg,
    // Nil_Impor and the tariffs 0 when empty, an empty tariff of rows 1 to
    // 2h its row's default; JmlB5 = B3a5 + B3b5.
    bool pHitPjk(int nrec = 1);

    // ---- Plain cells: stored as given (the record refuses a text longer
    // than its field); the two numbers converted.
    using SlipDocument::aALMLT;
    void aALMLT(const QString& v) { set(named<"ALMLT">(), v); }
    QVariant aNPWP() const { return variantCell(named<"npwp">()); }
    void aNPWP(const QVariant& v) { set(named<"npwp">(), v); }
    void aJnsBrg(const QVariant& v) { set(named<"JnsBrg">(), v); }
    void aSatBrg(const QVariant& v) { set(named<"SatBrg">(), v); }
    void aNil_Impor(const QVariant& v) { set(named<"Nil_Impor">(), v); }
    void aBykBrg(const QVariant& v) { set(named<"BykBrg">(), v); }
    void aMS_PAJAK(const QVariant& v) { set(named<"MS_PAJAK">(), v); }
    void aTH_PAJAK(const QVariant& v) { set(named<"TH_PAJAK">(), v); }
    QVariant aTGL_POTONG() const { return variantCell(named<"Tgl_Potong">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"Tgl_Potong">(), v); }

    // ---- PPh 22 rows 3a and 3b.
    void aB3a3(const QVariant& v) { set(named<"B3a3">(), v); }
    void aB3a4(const QVariant& v) { set(named<"B3a4">(), v); }
    void aB3a5(const QVariant& v) { set(named<"B3a5">(), v); }
    void aB3b3(const QVariant& v) { set(named<"B3b3">(), v); }
    void aB3b4(const QVariant& v) { set(named<"B3b4">(), v); }
    void aB3b5(const QVariant& v) { set(named<"B3b5">(), v); }

    // The two PPh 22 tariffs from the rate settings of article 22, form
    // F113303 ("B3a4", "B3b4", exact; a later row wins); both 0 when the
    // settings hold no row for the form.
    bool getTaxRate();

    // Deletes a saved slip as one action (Slip22).
    bool pDeleteF113303(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }

    // ---- Rows 1 (value added tax) and 2a to 2h (luxury goods).
    void aB1(const QVariant& v) { set(named<"b1">(), v); }
    void aB2(const QVariant& v) { set(named<"B2">(), v); }
    void aB3(const QVariant& v) { set(named<"B3">(), v); }
    void aB4(const QVariant& v) { set(named<"B4">(), v); }
    void aB5(const QVariant& v) { set(named<"B5">(), v); }
    void aB6(const QVariant& v) { set(named<"B6">(), v); }
    void aB7(const QVariant& v) { set(named<"B7">(), v); }
    void aB8(const QVariant& v) { set(named<"B8">(), v); }
    void aB9(const QVariant& v) { set(named<"B9">(), v); }
    void aB10(const QVariant& v) { set(named<"B10">(), v); }
    void aB11(const QVariant& v) { set(named<"B11">(), v); }
    void aB12(const QVariant& v) { set(named<"B12">(), v); }
    void aB13(const QVariant& v) { set(named<"B13">(), v); }
    void aB14(const QVariant& v) { set(named<"B14">(), v); }
    void aB15(const QVariant& v) { set(named<"B15">(), v); }
    void aB16(const QVariant& v) { set(named<"B16">(), v); }
    void aB17(const QVariant& v) { set(named<"B17">(), v); }
    void aB18(const QVariant& v) { set(named<"B18">(), v); }
    void aB19(const QVariant& v) { set(named<"B19">(), v); }
    void aB20(const QVariant& v) { set(named<"B20">(), v); }
    void aB21(const QVariant& v) { set(named<"B21">(), v); }
    void aB22(const QVariant& v) { set(named<"B22">(), v); }
    void aB23(const QVariant& v) { set(named<"B23">(), v); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    void aB25(const QVariant& v) { set(named<"B25">(), v); }
    void aB26(const QVariant& v) { set(named<"B26">(), v); }
    void aB27(const QVariant& v) { set(named<"B27">(), v); }

  private:
    std::vector<const char*> oldCells() const override;
    bool returnLines(CF113202& ret, store::StoredCells& cells) override;
};
