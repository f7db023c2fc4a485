#pragma once
// The PPh 26 slip of the PPh 23/26 return (F113308, kind "05", tax kind
// "114"): what a withholding agent paid to a payee abroad on ten income
// lines and the Pasal 26 tax withheld. A saved slip has a line in the Pasal
// 26 chapter (collection 1) of the slip list D113205 and counts in section 2
// and the slip count C4 of the return. It shares the article-23 numbering
// with the PPh 23 and final PPh 23 slips.
//
// A window drives it so:
//   new slip:    pCreateF113308Hdr(..., "-", ...), pGetF113308, getTaxRate,
//                pAssignStatus(true, false, false), pAssignOldValues, pHitPjk
//   stored slip: pGetF113308, pAssignStatus(false, true, false),
//                pAssignOldValues, pHitPjk
//   each edit:   set(cell, value) or the cell's member, then pHitPjk
//   save:        pUpdate inside the window's ActionScope
//   discard:     pDelete with the provisional number
//
// Record (schema "F113308", 45 items): NPWP, NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, TGL_POTONG, NOBUKTI, NPWPLT, NMWPLT, ALMLT, then line by
// line gross (column 2), net income % (column 3, lines 8 and 9), tariff
// (column 4) and tax (column 5), JMLA5 (the total tax), INVOICE.

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>

#include "CellNames.h"
#include "CellTable.h"
#include "SlipCarry2326.h"

class CF113308 : public SlipCarry2326 {
    MV_CELL_NAMES(CF113308)

  public:
    CF113308();

    mv::Recordset rs2326Form() const { return record_; }
    void rs2326Form(const mv::Recordset& rs) { record_ = rs; }

    // Remembers the slip as loaded: its number ("-" when it has none) and
    // every cell and JMLA5 (empty as 0).
    bool pAssignOldValues() override;

    // Stores the provisional row (seven items: the agent, the period and
    // the working date), dated that day, unless a slip of that number is
    // stored; a leftover provisional slip of the period, and its attachment,
    // are cleared first.
    // `snmForm`, `sJnsDok`, `sJnsPjk` and `sUserName` are not used.
    bool pCreateF113308Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                           const QDate& dTgl_Setor);
    // Loads the slip of that number into rs2326Form (an empty record when
    // none is stored). Only the NPWP, period and number are used.
    bool pGetF113308(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sUserName = {}, const QString& sNmWP = {}, const QString& sAlamat = {},
                     const QDate& dTgl_Setor = {});

    // pUpdate saves the slip as one action (status, old values, number,
    // row, counter), then the old Pasal 26 line out, the new one in with
    // TOTB6 / TOTB7, the attachment moved on a renumbering, and section 2 and
    // C4 of the return. pUpdD113205, pUpdF113203 (also as pUpdF113203_2009)
    // and pDelete: SlipCarry2326.
    // Deletes a saved slip as one action: read again inside it (a number not
    // stored is refused), its row and its list line, its attachments, the
    // Pasal 26 totals summed again, and its amounts out of the return.
    bool pDeleteF113308(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }

    // Normalises the slip: gross and tax cells to their floor, net income
    // and tariffs kept (each empty as 0), JMLA5 the sum of the ten taxes.
    bool pHitPjk(int nrec = 1);

    // ---- Cells (in memory; a failure shows and stops where it failed).
    // A gross, net income or tariff stores its cell, then the line's tax
    // unrounded: (gross x tariff) x 0.01, on lines 8 and 9 (((gross x net)
    // x tariff) x 0.01) x 0.01. A tax holds until the line's next setter.
    // Takes a value of a cell of the slip's table by the cell's rule
    // (RuleF113308, Cells2326.h). A cell the table lacks is refused (cells::noCell).
    void set(const char* cell, const QVariant& v);

    void aA12(const QVariant& v) { set(named<"A12">(), v); }
    void aA22(const QVariant& v) { set(named<"A22">(), v); }
    void aA32(const QVariant& v) { set(named<"A32">(), v); }
    void aA42(const QVariant& v) { set(named<"A42">(), v); }
    void aA52(const QVariant& v) { set(named<"A52">(), v); }
    void aA62(const QVariant& v) { set(named<"A62">(), v); }
    void aA72(const QVariant& v) { set(named<"A72">(), v); }
    void aA82(const QVariant& v) { set(named<"A82">(), v); }
    void aA92(const QVariant& v) { set(named<"A92">(), v); }
    void aA102(const QVariant& v) { set(named<"A102">(), v); }
    void aA83(const QVariant& v) { set(named<"A83">(), v); }
    void aA93(const QVariant& v) { set(named<"A93">(), v); }
    void aA14(const QVariant& v) { set(named<"A14">(), v); }
    void aA24(const QVariant& v) { set(named<"A24">(), v); }
    void aA34(const QVariant& v) { set(named<"A34">(), v); }
    void aA44(const QVariant& v) { set(named<"A44">(), v); }
    void aA54(const QVariant& v) { set(named<"A54">(), v); }
    void aA64(const QVariant& v) { set(named<"A64">(), v); }
    void aA74(const QVariant& v) { set(named<"A74">(), v); }
    void aA84(const QVariant& v) { set(named<"A84">(), v); }
    void aA94(const QVariant& v) { set(named<"A94">(), v); }
    void aA104(const QVariant& v) { set(named<"A104">(), v); }
    void aA15(const QVariant& v) { set(named<"A15">(), v); }
    void aA25(const QVariant& v) { set(named<"A25">(), v); }
    void aA35(const QVariant& v) { set(named<"A35">(), v); }
    void aA45(const QVariant& v) { set(named<"A45">(), v); }
    void aA55(const QVariant& v) { set(named<"A55">(), v); }
    void aA65(const QVariant& v) { set(named<"A65">(), v); }
    void aA75(const QVariant& v) { set(named<"A75">(), v); }
    void aA85(const QVariant& v) { set(named<"A85">(), v); }
    void aA95(const QVariant& v) { set(named<"A95">(), v); }
    void aA105(const QVariant& v) { set(named<"A105">(), v); }
    QVariant aTGL_POTONG() const { return variantCell(named<"TGL_POTONG">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"TGL_POTONG">(), v); }
    using SlipDocument::aALMLT;
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    QVariant aNPWP() const { return variantCell(named<"NPWP">()); }

    // The ten default tariffs from the rate settings of article 26 and form
    // "F113308" (items named as the cells, letter case included); all ten 0
    // when the settings hold no row for the form.
    bool getTaxRate();

  private:
    const std::vector<const char*>& lineCells() const override;
    double gross() const override;
    double tax() const override { return store::amount(record_.value(QStringLiteral("JMLA5"))); }
    double oldGross() const override;
    double oldTax() const override { return old(named<"JMLA5">()); }
    bool moveTotals(CD113205& list, double gross, double tax) override;
    bool moveCells(SlipReturn2326& ret, store::StoredCells& cells) override;
    const char* countCell() const override { return "C4"; }
    bool afterSave(const Period& p) override;
    bool afterDelete(const Period& p) override;
    void setOperand(const cells::Cell& cell, const QVariant& v);
    void setTax(QStringView cell, const QVariant& v);

    // Each line's gross and tax as the slip was loaded (old()), kept beside
    // the old values by pAssignOldValues: a save reads each several times.
    struct OldLine {
        double gross = 0, tax = 0;
    };
    std::array<OldLine, 10> oldLines_{};
};
