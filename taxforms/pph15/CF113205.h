#pragma once
// The PPh 15 monthly return (form F113205, tax kind "118", its 41-item
// record read with the schema "F113205"): creates the return of a period
// with the headers of its three lists (D113209, DImblnPelPenLN, DWklDagang),
// loads it into its form record, reaches its cells, normalises and totals
// it, fills its default rates, rebuilds it from the period's stored slips,
// PPh 24 entries and self-paid payments, stores it, copies the family into
// the next correction (also from the NPWP held before a move) and counts the
// period's payment documents and slips. Members stand in the order of the
// class's interface; the store, the default rate, the correction copies and
// the payment counts are those of every family kept in both stores
// (TwoStoreReturn).
//
// Members that write or compute answer whether their work landed, values
// answer nothing after a failed read; every failure has been shown (or
// recorded on the caller's ActionScope) by then. Members that write open an
// ActionScope of their own, nested in the caller's when there is one. Cell
// members work on the loaded record in memory until pUpdate; a failure shows
// one message and leaves the cell as it was:
//   - value setters store the value as given;
//   - number setters convert with vb::CDbl first (a number, a numeric text
//     in the display or the stored form, Empty as 0); Null or another text
//     shows the type mismatch and keeps the cell;
//   - value getters give the cell, Null when empty, without a message;
//   - number getters read the cell; an empty cell shows invalid use of Null
//     and reads 0.
// Cells are found by name without regard to case.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "TwoStoreReturn.h"
#include "mv/Database.h"

class CF113205 : public TwoStoreReturn {
    MV_CELL_NAMES(CF113205)

  public:
    CF113205();
    ~CF113205();
    CF113205(const CF113205&) = delete;
    CF113205& operator=(const CF113205&) = delete;

    // The record of the loaded return.
    mv::Recordset rs15Form() const { return core_.form(); }
    void rs15Form(const mv::Recordset& rs) { core_.setForm(rs); }

    // Deletes from DatForms, a table of an earlier storage that the database
    // does not have: the database's error is shown and the answer is false.
    bool pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq);
    // Creates the return of a period (kept when it exists) with the headers
    // of its three lists: a header is kept while the return or a line of its
    // list is there; a bare leftover is replaced, a missing one created.
    // Refused: a period and correction held under another NPWP.
    bool pCreateF113205Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk, int iCorrSeq,
                           const QDate& dTglSetor, const QDate& dTglRekam, const QString& sAlamat);
    // Loads the return by NPWP, form, month, year and correction; document
    // kind, number and tax kind take no part. A period without a return
    // shows one message and gives false.
    bool pGetF113205(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    // Defaults, whole rupiah, B2D1 and JmlB5. `nrec` is not used.
    bool pHitPjk(int nrec = 1);
    // The same for a return no window shows (the one a slip's save carries
    // into): an amount already whole is not written again, since that would
    // change nothing and no one watches the record.
    bool computeUnwatched() { return compute(false); }

    // ---- Cells.
    // A cell by its name, taken by the rule the return's table gives it
    // (Family15::Rule15): a number setter or a value setter (see above).
    void set(const char* cell, const QVariant& v);
    QVariant aTgl() const;
    void aTgl(const QVariant& v) { set(named<"dtb">(), v); }
    QVariant aKPemb() const;
    void aKPemb(const QVariant& v) { set(named<"KD_PEMBETULAN_KE">(), v); }
    QVariant aMsPjk() const;
    void aMsPjk(const QVariant& v) { set(named<"MS_PAJAK">(), v); }
    void aThPjk(const QVariant& v) { set(named<"TH_PAJAK">(), v); }
    QVariant aTglL() const;
    void aTglL(const QVariant& v) { set(named<"DtL">(), v); }
    QVariant aThPjk() const;
    void aB13(const QVariant& v) { set(named<"B13">(), v); }
    double aB14() const;
    void aB14(const QVariant& v) { set(named<"B14">(), v); }
    void aB15(const QVariant& v) { set(named<"B15">(), v); }
    void aB2a3(const QVariant& v) { set(named<"B2a3">(), v); }
    double aB2a4() const;
    void aB2a4(const QVariant& v) { set(named<"B2a4">(), v); }
    void aB2A5(const QVariant& v) { set(named<"B2A5">(), v); }
    void aB2b3(const QVariant& v) { set(named<"B2b3">(), v); }
    void aB2b4(const QVariant& v) { set(named<"B2b4">(), v); }
    void aB2B5(const QVariant& v) { set(named<"B2B5">(), v); }
    void aB2C5(const QVariant& v) { set(named<"B2C5">(), v); }
    void aB2D5(const QVariant& v) { set(named<"B2D5">(), v); }
    void aB33(const QVariant& v) { set(named<"B33">(), v); }
    double aB34() const;
    void aB34(const QVariant& v) { set(named<"B34">(), v); }
    void aB35(const QVariant& v) { set(named<"B35">(), v); }
    void aB4a3(const QVariant& v) { set(named<"B4a3">(), v); }
    void aB4a4(const QVariant& v) { set(named<"B4a4">(), v); }
    void aB4a5(const QVariant& v) { set(named<"B4a5">(), v); }
    void aB4b3(const QVariant& v) { set(named<"B4b3">(), v); }
    double aB4b4() const;
    void aB4b4(const QVariant& v) { set(named<"B4b4">(), v); }
    double aB4b5() const;
    void aB4b5(const QVariant& v) { set(named<"B4b5">(), v); }
    void aB53(const QVariant& v) { set(named<"B53">(), v); }
    double aB54() const;
    void aB54(const QVariant& v) { set(named<"B54">(), v); }
    void aB55(const QVariant& v) { set(named<"B55">(), v); }
    double aB2D1() const;
    QVariant aTglPsl15() const;
    void aTglPsl15(const QVariant& v) { set(named<"Tanggal">(), v); }
    QVariant gChkC1() const;
    void aCHKC1(const QVariant& v) { set(named<"CHKC1">(), v); }
    QVariant gChkC2() const;
    void aCHKC2(const QVariant& v) { set(named<"CHKC2">(), v); }
    QVariant gChkC3() const;
    void aCHKC3(const QVariant& v) { set(named<"CHKC3">(), v); }
    QVariant gChkC4() const;
    void aCHKC4(const QVariant& v) { set(named<"CHKC4">(), v); }
    QVariant gChkC5() const;
    void aCHKC5(const QVariant& v) { set(named<"CHKC5">(), v); }
    QVariant aC1() const;
    void aC1(const QVariant& v) { set(named<"C1">(), v); }
    QVariant aC4() const;
    void aC4(const QVariant& v) { set(named<"C4">(), v); }

    // ---- Rates.
    // The default rates of article 15 into the loaded record, item "Tarif"
    // exactly: F113313 into B14, B2a4, B2b4; F113314 into B34, B4a4, B4b4;
    // F113315 into B54 (later rows win); without any article-15 row the
    // seven rate cells become 0.
    bool getTaxRate();

    // ---- Counts and totals. The counts need no loaded return; nothing
    // after a failed read or an empty amount. The payment slips
    // (TwoStoreReturn::aJumlahSSP) count KJS 390 too.
    // The saved slips and PPh 24 entries of the correction, provisional ones
    // left out.
    std::optional<double> aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk);
    // The rebuild of the loaded return from the period's stored slips, PPh 24
    // entries and self-paid payments of the loaded return's NPWP, provisional
    // ones left out: the cells of
    // rows 1 to 5, their rates where the gross is not 0, and C4. In memory;
    // pHitPjk and pUpdate follow. False after one message (an empty amount
    // among them); the caller rolls back.
    bool pUpdF113205(int iMsPjk, int iThPjk, int iKdPemb);
    // JmlB5 as stored in the record, Null when empty.
    QVariant aJmlB5() const;
    double aB15() const;
    double aB2B5() const;
    double aB2C5() const;
    double aB2D5() const;
    double aB2A5() const;
    double aB35() const;
    double aB4a5() const;
    double aB55() const;

  private:
    bool compute(bool watched);
    void setNumber(const char* cell, const QVariant& v);
};
