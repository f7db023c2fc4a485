#pragma once
// The final PPh 23 slip on the interest a cooperative pays on its members'
// savings (F113307, kind "04", tax kind "114"): one line of interest
// (JMLPHSL), tariff (TARIFPHSL) and tax (PPHDIPTG). Tax is due only on
// interest above the minimum the rate settings keep for the form, and is
// doubled from tax year 2009 for a payee without NPWP. A saved slip has a
// line in the Pasal 23 chapter (collection 0) of the slip list and counts in
// line 3 and C5 of the return.
//
// A window drives it as every slip: pCreateF113307Hdr (number "-"),
// pGetF113307, getTaxRate, pAssignStatus, pAssignOldValues, pHitPjk; each
// edit through a setter; pUpdate inside the window's ActionScope; pDelete to
// discard a provisional slip.
//
// Record (schema "F113307", 15 items): NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, Tgl_Potong, NoBukti, NPWPLT, NmWPLT, ALMLT, JMLPHSL,
// TARIFPHSL, PPHDIPTG, INVOICE.

#include <QDate>
#include <QString>
#include <QVariant>

#include "CellNames.h"
#include "SlipCarry2326.h"

class CF113307 : public SlipCarry2326 {
    MV_CELL_NAMES(CF113307)

  public:
    // Reads the minimum interest once (pGetMinPhsl).
    CF113307();

    mv::Recordset rs2326Form() const { return record_; }
    void rs2326Form(const mv::Recordset& rs) { record_ = rs; }

    // Kept, and read by nothing.
    void pAssignStatusPemungut(bool bIspemungut) { isPemungut_ = bIspemungut; }
    // Remembers the slip as loaded: its number, interest and tax (empty as
    // 0) and its tax year (0 when empty), which decides the doubling.
    bool pAssignOldValues() override;

    // The provisional row (seven items), dated dTgl_Setor, unless a slip of
    // the number is stored; a leftover one of the period is cleared first.
    bool pCreateF113307Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                           const QDate& dTgl_Setor);
    // Loads the slip of the number; the payee's NPWP as loaded becomes the
    // copy the doubling tests.
    bool pGetF113307(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sUserName = {}, const QString& sNmWP = {}, const QString& sAlamat = {},
                     const QDate& dTgl_Setor = {});

    // pUpdate saves as one action (status, old values, number, row,
    // counter), then the old Pasal 23 line out, the new one in with TOTA6 /
    // TOTA7, and line 3 and C5 of the return. pUpdD113205, pUpdF113203 (also
    // as pUpdF113203_2009) and pDelete: SlipCarry2326.
    // Deletes a saved slip as one action: its row and list line, the Pasal
    // 23 totals summed again, its amounts out of line 3 and C5.
    bool pDeleteF113307(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }
    // JMLPHSL and PPHDIPTG to their floor, TARIFPHSL kept (each empty as 0).
    bool pHitPjk(int nrec = 1);

    // Takes a value of a cell of the slip's table by the cell's rule
    // (RuleF113307, Cells2326.h). A cell the table lacks is refused (cells::noCell).
    void set(const char* cell, const QVariant& v);

    // ---- Cells. The interest and the tariff recompute the tax: (tariff x
    // interest) x 0.01 when the interest is above the minimum, else 0,
    // doubled from tax year 2009 when the payee's NPWP begins with nine
    // zeros. A tax typed holds until either is set again.
    QVariant aTGL_POTONG() const { return variantCell(named<"Tgl_Potong">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"Tgl_Potong">(), v); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }
    void aNMWPLT(const QVariant& v) { set(named<"NmWPLT">(), v); }
    using SlipDocument::aALMLT;
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    void aJMLPHSL(const QVariant& v) { set(named<"JMLPHSL">(), v); }
    void aTARIFPHSL(const QVariant& v) { set(named<"TARIFPHSL">(), v); }
    void aPPhDiptg(const QVariant& v) { set(named<"PPHDIPTG">(), v); }
    QVariant aNPWP() const { return variantCell(named<"NPWP">()); }

    // TARIFPHSL from the rate settings (article 23, "TARIFPHSL" of
    // "F113307"); 0 when the form has no row.
    bool getTaxRate();
    // The minimum interest on which tax is due, as read at creation.
    double pGetMinPhsl() const { return minPhsl_; }

  private:
    const std::vector<const char*>& lineCells() const override;
    double gross() const override;
    double tax() const override;
    // The slip's interest, tax or tariff, as store::amount reads it.
    enum class Amount { Interest, Tax, Tariff };
    double amount(Amount a) const;
    double oldGross() const override { return old(named<"JMLPHSL">()); }
    double oldTax() const override { return old(named<"PPHDIPTG">()); }
    bool moveTotals(CD113205& list, double gross, double tax) override;
    bool moveCells(SlipReturn2326& ret, store::StoredCells& cells) override;
    const char* countCell() const override { return "C5"; }
    void setComputing(QStringView cell, const QVariant& v);

    double minPhsl_ = 0;
    bool isPemungut_ = false;
    int taxYear_ = 0;
    QString payeeNpwp_;
};
