#pragma once
// The PPh 22 industry and exporter collection slip (F113304, kind "03", tax
// kind "112"): the PPh 22 an industry or exporter collected from its buyers
// on seven lines: cement, paper, steel, automotive, a line of a sector the
// user names (B52), and two lines of the forestry, plantation, farming and
// fishery sector whose names the user types (B62, B72). A saved slip has a
// line in D113204 (base the seven prices, PPh JmlB5, date Tgl_Potong) and
// counts in line 1 of the return with the sector of the slip saved last.
//
// Record (schema "F113304", 37 items): NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, Tgl_Potong, NoBukti, NPWPLT, NmWPLT, ALMLT, then line by
// line price, tariff and PPh (B13 .. B45; B52 the sector of line 5, B53 ..
// B55; B62, B63 .. B65; B72, B73 .. B75), JmlB5, INVOICE.
//
// A price or tariff setter stores its cell, then the line's PPh (tariff /
// 100) x price x the rate multiplier, unrounded, Null when either is Null; a
// PPh setter stores only.

#include <QDate>
#include <QString>
#include <QVariant>

#include "CellNames.h"
#include "Slip22.h"

class CF113304 : public Slip22 {
    MV_CELL_NAMES(CF113304)

  public:
    CF113304();

    // As CF113303's: the provisional row of eight items.
    bool pCreateF113304Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
        return startSlip22(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, sNmWP,
                           sAlamat, dTgl_Setor);
    }
    // Loads the slip of that number by the schema "F113304".
    bool pGetF113304(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sNmWP = {}, const QString& sAlamat = {}, const QDate& dTgl_Setor = {}) {
        return loadSlip22(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, sNmWP,
                          sAlamat, dTgl_Setor);
    }

    // Normalises the slip: the seven PPh cells floored (0 when empty), then
    // each line's price floored and tariff 0 when empty, then JmlB5 the sum
    // of the seven PPh cells. `nrec` is not used.
    bool pHitPjk3304(int nrec = 1);

    // ---- Plain cells.
    using SlipDocument::aALMLT;
    void aALMLT(const QString& v) { set(named<"ALMLT">(), v); }
    QVariant aNPWP() const { return variantCell(named<"NPWP">()); }
    void aNPWP(const QVariant& v) { set(named<"NPWP">(), v); }
    void aMS_PAJAK(const QVariant& v) { set(named<"MS_PAJAK">(), v); }
    void aTH_PAJAK(const QVariant& v) { set(named<"TH_PAJAK">(), v); }
    QVariant aTGL_POTONG() const { return variantCell(named<"Tgl_Potong">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"Tgl_Potong">(), v); }
    // The sector names of lines 5, 6 and 7.
    void aB52(const QVariant& v) { set(named<"B52">(), v); }
    void aB62(const QVariant& v) { set(named<"B62">(), v); }
    void aB72(const QVariant& v) { set(named<"B72">(), v); }

    // ---- Lines 1 to 7: price, tariff, PPh.
    void aB13(const QVariant& v) { set(named<"B13">(), v); }
    void aB14(const QVariant& v) { set(named<"B14">(), v); }
    void aB15(const QVariant& v) { set(named<"B15">(), v); }
    void aB23(const QVariant& v) { set(named<"B23">(), v); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    void aB25(const QVariant& v) { set(named<"B25">(), v); }
    void aB33(const QVariant& v) { set(named<"B33">(), v); }
    void aB34(const QVariant& v) { set(named<"B34">(), v); }
    void aB35(const QVariant& v) { set(named<"B35">(), v); }
    void aB43(const QVariant& v) { set(named<"B43">(), v); }
    void aB44(const QVariant& v) { set(named<"B44">(), v); }
    void aB45(const QVariant& v) { set(named<"B45">(), v); }
    void aB53(const QVariant& v) { set(named<"B53">(), v); }
    void aB54(const QVariant& v) { set(named<"B54">(), v); }
    void aB55(const QVariant& v) { set(named<"B55">(), v); }
    void aB63(const QVariant& v) { set(named<"B63">(), v); }
    void aB64(const QVariant& v) { set(named<"B64">(), v); }
    void aB65(const QVariant& v) { set(named<"B65">(), v); }
    void aB73(const QVariant& v) { set(named<"B73">(), v); }
    void aB74(const QVariant& v) { set(named<"B74">(), v); }
    void aB75(const QVariant& v) { set(named<"B75">(), v); }

    // The tariffs from the rate settings of article 22, form F113304: "B14",
    // "B24", "B34", "B44" into their cells, "B64" into B64 and B74 (exact, a
    // later row wins; B54 is the user's); all seven 0 when the settings hold
    // no row for the form.
    bool getTaxRate();

    // Deletes a saved slip as one action (Slip22).
    bool pDeleteF113304(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }

    // The sector text the last carry gave line 1 of the return ("" before).
    const QString& sectorText() const { return sektor_; }

  private:
    // The sector of the change being carried: add or edit, the name of the
    // last line whose PPh is not 0; the delete status, the last whose PPh
    // grew (none, on a deletion); no status: unchanged. A line whose name is
    // empty is passed over.
    void pGetSektor();
    std::vector<const char*> oldCells() const override;
    std::vector<const char*> oldTextCells() const override;
    bool returnLines(CF113202& ret, store::StoredCells& cells) override;

    QString sektor_;
};
