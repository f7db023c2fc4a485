#pragma once
// What the two class faces of the PPh 4(2) return (`CF113204` for the older
// layout, `CF113204_2009` for the 2009 layout) have in common: every member
// of the older layout's cells and every behaviour, over the family's return
// core (`Return4_2`) built with the face's layout table. The 2009 face adds
// the cells of its own lines. Members stand in the order of the class's
// interface.
//
// Members that write or compute answer whether their work landed, values
// answer nothing after a failed read; every failure has been shown (or
// recorded on the caller's ActionScope) by then. Cell members work on the
// loaded record in memory until pUpdate; a failure shows one message and
// leaves the cell as it was:
//   - value setters (the two dates, the line-9 descriptions) store the value
//     as given (the record refuses a text longer than its field);
//   - amount, rate and count setters store the number, unrounded and
//     unchecked: no setter computes a tax or a total;
//   - number getters read the cell; an empty cell shows invalid use of Null
//     and reads 0; aJmlB5 and the date getters give the cell, Null when
//     empty, without a message;
//   - tick getters store 1 into an empty tick first (the only getters that
//     change the record);
//   - aB1C3, aB1C4 and aB1C5 refuse on every record (no layout has them);
//   - each setter is `set` of its cell, which takes the value by the cell's
//     row in the layout's table.
// Cells without an accessor (NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, ...) are reached through rs4_2Form.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "LineMap4_2.h"
#include "Return4_2.h"

// The layouts' tables that are the same in both.
namespace ReturnFace4_2Tables {

using namespace Return4_2Cells;

// clang-format off
// The self-paid copy sets, the same in both layouts.
inline constexpr CopyForm kSelfPaidForms[] = {{"DJasaKonstruksi", "DJasaKonstruksi"},
                                              {"DSewaTnhBgn", "DSewaTnhBgn"},
                                              {"FJasaKonstruksi", "FJasaKonstruksi"},
                                              {"FSewaTnhBgn", "FSewaTnhBgn"}};
// clang-format on

}  // namespace ReturnFace4_2Tables

class ReturnFace4_2 {
    MV_CELL_NAMES(ReturnFace4_2)

  public:
    ReturnFace4_2(const ReturnFace4_2&) = delete;
    ReturnFace4_2& operator=(const ReturnFace4_2&) = delete;

    // The stored row and the record of the loaded return.
    mv::Recordset rs4_2Hdr() const { return core_.header(); }
    void rs4_2Hdr(const mv::Recordset& rs) { core_.header(rs); }
    mv::Recordset rs4_2Form() const { return core_.form(); }
    void rs4_2Form(const mv::Recordset& rs) { core_.form(rs); }

    // Deletes the rows of the table DAT_FORM of the form and period, which
    // the database does not have: reports its error and answers false.
    // Nothing calls it.
    bool pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq);
    // Stores the record; refused when another program changed or deleted
    // the row since the load, and after a pGetBukti that found more than one
    // row.
    bool pUpdate();
    // Creates the return of a period with the empty headers of the family's
    // lists (see Return4_2::create). `snmForm` and `sNoBukti` are not used.
    bool pCreateF113204Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor,
                           const QDate& dTgl_Rekam);
    // Loads the return (an empty record for a period without one: the next
    // cell member or pUpdate then fails with one message). `snmForm` and
    // `sNoBukti` are not used.
    bool pGetF113204(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // ---- Correction copy of the family's documents and list lines in the
    // document store into correction iCorrSeq + 1, and of the self-paid
    // records and their lines. Each refused (nothing written) when the
    // target holds a document or line of the copy sets, or the source holds
    // none; provisional slips and entries ("-") stay behind.
    bool pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq);
    bool pCopyAllDataSSP(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                         int iCorrSeq);
    // Defaults, whole rupiah and JmlB5. `nrec` is not used.
    bool pHitPjk3204(int nrec = 1);
    // Loads every return of the NPWP with that number and correction.
    bool pGetBukti(const QString& sNPWP, const QString& NoBukti, const QString& Pembetulan);

    // ---- Cells (in memory until pUpdate).
    // A cell's value as its row in the layout's table takes it: a number
    // cell's as a number, a tick's as a whole number, a text's or a date's
    // as given. A cell the layout lacks is refused with one message.
    void set(const char* cell, const QVariant& v);
    QVariant aTGL_SETOR() const { return core_.value(named<"TGL_SETOR">()); }
    void aTGL_SETOR(const QVariant& v) { set(named<"TGL_SETOR">(), v); }
    QVariant aTGL_LAPOR() const { return core_.value(named<"TGL_LAPOR">()); }
    void aTGL_LAPOR(const QVariant& v) { set(named<"TGL_LAPOR">(), v); }

    void aB1a31(double v) { set(named<"B1a31">(), v); }
    void aB1A41(double v) { set(named<"B1A41">(), v); }
    void aB1A32(double v) { set(named<"B1A32">(), v); }
    void aB1A42(double v) { set(named<"B1A42">(), v); }
    void aB1B3(double v) { set(named<"B1B3">(), v); }
    void aB1B4(double v) { set(named<"B1B4">(), v); }
    void aB1C3(double v) { set(named<"B1C3", cells::Held::Lacked>(), v); }
    void aB1C4(double v) { set(named<"B1C4", cells::Held::Lacked>(), v); }
    void aB2a3(double v) { set(named<"B2a3">(), v); }
    void aB2a4(double v) { set(named<"B2a4">(), v); }
    void aB2b3(double v) { set(named<"B2b3">(), v); }
    void aB2b4(double v) { set(named<"B2b4">(), v); }
    double aB33() const { return core_.number(named<"B33">()); }
    void aB33(double v) { set(named<"B33">(), v); }
    void aB34(double v) { set(named<"B34">(), v); }
    void aB43(double v) { set(named<"B43">(), v); }
    void aB44(double v) { set(named<"B44">(), v); }
    void aB53(double v) { set(named<"B53">(), v); }
    void aB54(double v) { set(named<"B54">(), v); }
    void aB6a3(double v) { set(named<"B6a3">(), v); }
    void aB6a4(double v) { set(named<"B6a4">(), v); }
    void aB6b3(double v) { set(named<"B6b3">(), v); }
    void aB6b4(double v) { set(named<"B6b4">(), v); }
    void aB73(double v) { set(named<"B73">(), v); }
    void aB74(double v) { set(named<"B74">(), v); }
    void aB8a3(double v) { set(named<"B8a3">(), v); }
    void aB8a4(double v) { set(named<"B8a4">(), v); }
    void aB8b3(double v) { set(named<"B8b3">(), v); }
    void aB8b4(double v) { set(named<"B8b4">(), v); }
    void aB1A51(double v) { set(named<"B1A51">(), v); }
    void aB1A52(double v) { set(named<"B1A52">(), v); }
    void aB1B5(double v) { set(named<"B1B5">(), v); }
    void aB1C5(double v) { set(named<"B1C5", cells::Held::Lacked>(), v); }
    void aB2A5(double v) { set(named<"B2A5">(), v); }
    void aB2B5(double v) { set(named<"B2B5">(), v); }
    void aB35(double v) { set(named<"B35">(), v); }
    void aB45(double v) { set(named<"B45">(), v); }
    void aB55(double v) { set(named<"B55">(), v); }
    void aB6a5(double v) { set(named<"B6a5">(), v); }
    void aB6b5(double v) { set(named<"B6b5">(), v); }
    void aB75(double v) { set(named<"B75">(), v); }
    void aB8A5(double v) { set(named<"B8A5">(), v); }
    void aB8B5(double v) { set(named<"B8B5">(), v); }

    void aCHKC1(qint16 v) { set(named<"CHKC1">(), v); }
    qint16 aCHKC1() { return core_.tick(named<"CHKC1">()); }
    void aCHKC2(qint16 v) { set(named<"CHKC2">(), v); }
    qint16 aCHKC2() { return core_.tick(named<"CHKC2">()); }
    void aCHKC3(qint16 v) { set(named<"CHKC3">(), v); }
    qint16 aCHKC3() { return core_.tick(named<"CHKC3">()); }
    void aCHKC4(qint16 v) { set(named<"CHKC4">(), v); }
    qint16 aCHKC4() { return core_.tick(named<"CHKC4">()); }
    void aCHKC5(qint16 v) { set(named<"CHKC5">(), v); }
    qint16 aCHKC5() { return core_.tick(named<"CHKC5">()); }
    void aCHKC6(qint16 v) { set(named<"CHKC6">(), v); }
    qint16 aCHKC6() { return core_.tick(named<"CHKC6">()); }

    QString aNPWP() const { return core_.value(named<"NPWP">()).toString(); }

    // ---- Rates. The rate of the first settings row of the article, item
    // and form; 0 without one; nothing after a failed read or an empty rate.
    std::optional<double> pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl,
                                             const QString& strKdForm);
    // The default rates of article 4 into the loaded record.
    bool getTaxRate();

    void aC1(double v) { set(named<"C1">(), v); }
    double aC1() const { return core_.number(named<"C1">()); }
    void aC4(double v) { set(named<"C4">(), v); }
    double aC4() const { return core_.number(named<"C4">()); }

    // ---- Counts of the period; nothing after a failed read or an empty
    // amount. Payments by period (the month read as a number), slips by
    // correction, "-" left out.
    std::optional<double> aJumlahSSP(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk);
    std::optional<double> aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    std::optional<double> aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk);

    // The full recomputation of the return from the stored slips and
    // self-paid entries of the period (the slip import's).
    bool pUpdF113204(int iMsPjk, int iThPjk, int iKdPemb);

    QVariant aJmlB5() const { return core_.value(named<"JmlB5">()); }
    std::optional<double> aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk);
    std::optional<double> aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);

    double aB1A51() const { return core_.number(named<"B1A51">()); }
    double aB1A52() const { return core_.number(named<"B1A52">()); }
    double aB1B5() const { return core_.number(named<"B1B5">()); }
    double aB2A5() const { return core_.number(named<"B2A5">()); }
    double aB2B5() const { return core_.number(named<"B2B5">()); }
    double aB35() const { return core_.number(named<"B35">()); }
    double aB45() const { return core_.number(named<"B45">()); }
    double aB55() const { return core_.number(named<"B55">()); }
    double aB6a5() const { return core_.number(named<"B6a5">()); }
    double aB6b5() const { return core_.number(named<"B6b5">()); }
    double aB75() const { return core_.number(named<"B75">()); }
    double aB8A5() const { return core_.number(named<"B8A5">()); }
    double aB8B5() const { return core_.number(named<"B8B5">()); }

    // The copies from the NPWP the agent had before a move to another tax
    // office: as pCopyAllData and pCopyAllDataSSP, the copies under
    // sNpwpNew, in their NPWP column and NPWP field; payees stay.
    bool pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                            int iMsPjk, int iThPjk, int iCorrSeq);
    bool pCopyAllDataSSPOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                               int iMsPjk, int iThPjk, int iCorrSeq);

    // ---- The carry of a slip's or self-paid entry's change into the loaded
    // return (the slip and entry classes' return step): the placements of
    // LineMap4_2 added into their lines, each line's rate by its rule, C4
    // moved by slipCountChange (+1 a new slip, -1 a deleted one). The caller
    // loads the return first and runs pHitPjk3204 and pUpdate after, in its
    // own action.
    bool carrySlip(const LineMap4_2::Placements& change, int slipCountChange);

  protected:
    explicit ReturnFace4_2(const Layout4_2& layout);
    ~ReturnFace4_2();

    Return4_2 core_;
    const cells::Table& table_;

  private:
    // The interest slip's split by placement (LineMap4_2::interestSums).
    LineMap4_2::InterestSums pHitBungaDNLN(const LineMap4_2::InterestSlip& slip) const;
};
