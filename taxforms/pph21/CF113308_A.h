#pragma once
// The PPh 26 slip of the PPh 21/26 return (F113308_A, kind "04", tax kind
// "111"): what a withholding agent paid to a payee abroad as fees for
// services (row 5), prizes (row 6) or pensions (row 7), and the Pasal 26 tax
// withheld. A saved slip has a line in chapter B of the slip list and counts
// in row 14 and the slip count C4 of the return.
//
// A window drives it so:
//   new slip:    pCreateF113308Hdr(..., "TempleteKodeNoBukti", ...),
//                pGetDataF113308, getTaxRate, pAssignStatus(true, false,
//                false), pAssignOldValues, pHitPjk
//   stored slip: pGetEditF113308, pAssignStatus(false, true, false),
//                pAssignOldValues, pHitPjk
//   each edit:   the cell's setter, then pHitPjk
//   save:        pUpdate inside the window's ActionScope
//   discard:     pDelF113308_A with the provisional number
//
// Saving and deleting carry the difference between the slip as it now
// stands and as it was loaded into the list and the return; each runs in
// one ActionScope and lands whole or not at all.
//
// Slip record (schema "F113308_A"): NPWP, DtP, NoBukti, NmWP, ALM, MS_PAJAK,
// TH_PAJAK, KD_PEMBETULAN_KE, ALMLT, A52, A54, A55, A62, A64, A65, A72, A74,
// A75, JMLA5, NMWPLT, NPWPLT, INVOICE (column 2 gross, 4 tariff, 5 tax).

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "SlipDocument.h"

class CF113308_A : public SlipDocument {
    MV_CELL_NAMES(CF113308_A)

  public:
    CF113308_A();

    mv::Recordset rs2126Form() const { return record_; }
    void rs2126Form(const mv::Recordset& rs) { record_ = rs; }

    // Remembers the slip as loaded: its number ("TempleteKodeNoBukti" when
    // it has none) and its gross cells and total tax (empty as 0).
    bool pAssignOldValues() override;

    // Deletes the slip rows of the number (a discarded provisional slip);
    // the list, the return and the counter are not touched.
    bool pDelF113308_A(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sbukti) {
        return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sbukti);
    }

    // Stores a new slip row under `NoBukti` with the agent, today as the
    // date of withholding and the period, unless a slip of that number is
    // stored. A provisional number first clears whatever provisional slip of
    // the period was left behind, so a new slip always starts empty.
    bool pCreateF113308Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                           const QString& NoBukti, int iCorrSeq, const QString& sAlm);

    // Load one slip by number, or every slip of the period, into rs2126Form
    // (positioned on the first). False only when the load itself failed.
    bool pGetDataF113308(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& NoBukti,
                         int Pembetulan) {
        return loadSlips(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &NoBukti);
    }
    bool pGetEditF113308(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& sbukti,
                         int Pembetulan) {
        return loadSlips(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &sbukti);
    }
    bool pGetF113308(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
        return loadSlips(sNPWP, bulan, tahun, Pembetulan, nullptr);
    }

    // Normalises the slip: row taxes and gross amounts to their floor (empty
    // as 0), empty tariffs 0, JMLA5 = A55 + A65 + A75. `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // Saves the slip under its current number (the stored row is found under
    // its old number), advances the slip counter of article 21, replaces the
    // slip's list line and carries the change into the list totals and the
    // return. Needs the status set (add or edit) and the old values taken.
    bool pUpdate();
    // The list step and the return step of a save or deletion.
    bool pUpdD113201();
    bool pUpdF113201();

    // ---- Cells and attributes (in memory; a failure shows and changes
    // nothing). Setting a gross or a tariff of a row also computes the row's
    // tax, gross x (tariff / 100), unrounded; pHitPjk truncates it. Rows 5
    // to 7 take a number, an empty value (0) or a number typed as text;
    // the record holds no cell of rows 1 to 4 and 8 to 10, so their members
    // fail as a missing cell does. A cell takes a value by the rule of the
    // slip's table (Cells2126.h); any other, as given.
    void set(const char* cell, const QVariant& v);
    QVariant aNPWP() const { return field(named<"NPWP">()); }
    void aA12(const QVariant& v) { set(named<"A12", cells::Held::Lacked>(), v); }
    void aA14(const QVariant& v) { set(named<"A14", cells::Held::Lacked>(), v); }
    void aA15(const QVariant& v) { set(named<"A15", cells::Held::Lacked>(), v); }
    void aA22(const QVariant& v) { set(named<"A22", cells::Held::Lacked>(), v); }
    void aA24(const QVariant& v) { set(named<"A24", cells::Held::Lacked>(), v); }
    void aA25(const QVariant& v) { set(named<"A25", cells::Held::Lacked>(), v); }
    void aA32(const QVariant& v) { set(named<"A32", cells::Held::Lacked>(), v); }
    void aA34(const QVariant& v) { set(named<"A34", cells::Held::Lacked>(), v); }
    void aA35(const QVariant& v) { set(named<"A35", cells::Held::Lacked>(), v); }
    void aA42(const QVariant& v) { set(named<"A42", cells::Held::Lacked>(), v); }
    void aA44(const QVariant& v) { set(named<"A44", cells::Held::Lacked>(), v); }
    void aA45(const QVariant& v) { set(named<"A45", cells::Held::Lacked>(), v); }
    void aA52(const QVariant& v) { set(named<"A52">(), v); }
    void aA54(const QVariant& v) { set(named<"A54">(), v); }
    void aA55(const QVariant& v) { set(named<"A55">(), v); }
    void aA62(const QVariant& v) { set(named<"A62">(), v); }
    void aA64(const QVariant& v) { set(named<"A64">(), v); }
    void aA65(const QVariant& v) { set(named<"A65">(), v); }
    void aA72(const QVariant& v) { set(named<"A72">(), v); }
    void aA74(const QVariant& v) { set(named<"A74">(), v); }
    void aA75(const QVariant& v) { set(named<"A75">(), v); }
    void aA82(const QVariant& v) { set(named<"A82", cells::Held::Lacked>(), v); }
    void aA83(const QVariant& v) { set(named<"A83", cells::Held::Lacked>(), v); }
    void aA84(const QVariant& v) { set(named<"A84", cells::Held::Lacked>(), v); }
    void aA85(const QVariant& v) { set(named<"A85", cells::Held::Lacked>(), v); }
    void aA92(const QVariant& v) { set(named<"A92", cells::Held::Lacked>(), v); }
    void aA93(const QVariant& v) { set(named<"A93", cells::Held::Lacked>(), v); }
    void aA94(const QVariant& v) { set(named<"A94", cells::Held::Lacked>(), v); }
    void aA95(const QVariant& v) { set(named<"A95", cells::Held::Lacked>(), v); }
    void aA102(const QVariant& v) { set(named<"A102", cells::Held::Lacked>(), v); }
    void aA104(const QVariant& v) { set(named<"A104", cells::Held::Lacked>(), v); }
    void aA105(const QVariant& v) { set(named<"A105", cells::Held::Lacked>(), v); }
    QVariant aA15() const { return field(named<"A15", cells::Held::Lacked>()); }
    QVariant aA25() const { return field(named<"A25", cells::Held::Lacked>()); }
    QVariant aA35() const { return field(named<"A35", cells::Held::Lacked>()); }
    QVariant aA45() const { return field(named<"A45", cells::Held::Lacked>()); }
    QVariant aA55() const { return field(named<"A55">()); }
    QVariant aA65() const { return field(named<"A65">()); }
    QVariant aA75() const { return field(named<"A75">()); }
    QVariant aA85() const { return field(named<"A85", cells::Held::Lacked>()); }
    QVariant aA95() const { return field(named<"A95", cells::Held::Lacked>()); }
    QVariant aA105() const { return field(named<"A105", cells::Held::Lacked>()); }
    QVariant aJmlA5() const { return field(named<"JMLA5">()); }
    void aDtP(const QDate& v) { set(named<"DtP">(), v); }
    // An empty date shows the failure and reads 30/12/1899.
    QDate aDtP() const;

    // The default tariffs of rows 5 to 7 from the rate settings of article
    // 26 (items "A54", "A64", "A74"); all three 0 when the settings hold no
    // row for the slip.
    bool getTaxRate();

  private:
    bool carry() override { return pUpdD113201() && pUpdF113201(); }
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    Unreadable unreadable(int, int, int) const override;
    QVariant field(QStringView name) const { return variantCell(name); }
};
