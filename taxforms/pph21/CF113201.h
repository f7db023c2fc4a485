#pragma once
// The monthly PPh 21/26 return (form F113201, tax kind "111"): creating the
// return of a period with its slip list header, loading it into the form
// record `rs2126Form`, its cells, normalising and totalling it, storing it,
// the payment and slip counts of its attachments, and the copy of the whole
// family into the next correction.
//
// Each instance holds its own connection and record builder. Members that
// write open an ActionScope of their own (nested in the caller's, when there
// is one) and answer whether their work landed; a failure has been reported
// through the message service (recorded on the open scope) by then, and
// nothing after the failing step has run.
//
// Cells are found by name without regard to case (`b84` is `B84`). Rows of
// the return, each count, gross and tax: row 1 B13..B15, row r of 2..14
// B(r+1)3..B(r+1)5, final rows B193..B195 and B203..B205.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "CSPTBuilder.h"
#include "CellNames.h"
#include "KnownText.h"
#include "mv/Database.h"

class CF113201 {
    MV_CELL_NAMES(CF113201)

  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    CF113201();
    // Over a connection the caller holds already, through which its records
    // are also built: a slip's save carries into its return on its own.
    explicit CF113201(const mv::Connection& connection);
    ~CF113201();
    CF113201(const CF113201&) = delete;
    CF113201& operator=(const CF113201&) = delete;

    // The loaded return record, one record per loaded row, the last current.
    mv::Recordset rs2126Form() const { return rs2126Form_; }
    void rs2126Form(const mv::Recordset& rs) { rs2126Form_ = rs; }

    // The deposit date `dtb` and the return date `TGL_LAPOR` of the loaded
    // record. Reading an empty one shows the failure and gives 30/12/1899.
    void aDtB(const QDate& d) { set(named<"dtb">(), d); }
    QDate aDtB() const;
    void aTGL_LAPOR(const QDate& d) { set(named<"TGL_LAPOR">(), d); }
    QDate aTGL_LAPOR() const;

    // Writes the loaded record back as the stored return's DAT_FORM (no
    // other column changes) and reads the row again. Does not total: callers
    // run pHitPjk first.
    bool pUpdate();

    // Creates the return of a period and the header of its slip list. A
    // missing return is inserted with the eight-item text NPWP; name;
    // address; month; year; correction; deposit date; deposit date. A stored
    // return is kept as it is, and so is a stored list header while the
    // return or the list's lines are there; otherwise a fresh header with
    // six zero totals replaces any leftover one. `snmForm` and `sNoBukti`
    // are not used; `sJnsDok` and `sJnsPjk` select the stored return.
    bool pCreateF113201Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor,
                           const QDate& dTgl_Rekam);

    // Loads the return of the period into rs2126Form (an empty record when
    // none is stored). False only when the load itself failed.
    bool pGetF113201(const QString& sNPWP, int bulan, int tahun, int Pembetulan);

    // Normalises and totals the current record: amount cells and totals to
    // their floor (empty as 0), C1 and C4 empty as 0, empty ticks to their
    // defaults (CHKC1, CHKC3, CHKC4 1; CHKC2 0), then JmlB164, JmlB165,
    // JmlB214, JmlB215 and JmlB185 = JmlB165 - JmlB175. `nrec` is not used.
    bool pHitPjk(int nrec = 1);
    // The same for a return no window shows (the one a slip's save or
    // deletion carries into): an amount already whole is not written again,
    // since that would change nothing and no one watches the record.
    bool totalUnwatched() { return total(false); }

    // ---- Cells (in memory until pUpdate; a failure shows and leaves the
    // cell as it was). A cell takes a value by the rule of the return's
    // table (Cells2126.h): the overpayment credited moves the tax left
    // due; any other cell, and a name the table lacks, takes the value
    // unchanged.
    void set(const char* cell, const QVariant& v);
    void aB13(double v) { set(named<"B13">(), v); }
    void aB14(double v) { set(named<"B14">(), v); }
    void aB15(double v) { set(named<"B15">(), v); }
    // Line 2 of the form has no cells; these fail as a missing cell does.
    void aB23(double v) { set(named<"B23", cells::Held::Lacked>(), v); }
    void aB24(double v) { set(named<"B24", cells::Held::Lacked>(), v); }
    void aB33(double v) { set(named<"B33">(), v); }
    void aB34(double v) { set(named<"B34">(), v); }
    void aB35(double v) { set(named<"B35">(), v); }
    void aB43(double v) { set(named<"B43">(), v); }
    void aB44(double v) { set(named<"B44">(), v); }
    void aB45(double v) { set(named<"B45">(), v); }
    void aB53(double v) { set(named<"B53">(), v); }
    void aB54(double v) { set(named<"B54">(), v); }
    void aB55(double v) { set(named<"B55">(), v); }
    void aB63(double v) { set(named<"B63">(), v); }
    void aB64(double v) { set(named<"B64">(), v); }
    void aB65(double v) { set(named<"B65">(), v); }
    void aB73(double v) { set(named<"B73">(), v); }
    void aB74(double v) { set(named<"B74">(), v); }
    void aB75(double v) { set(named<"B75">(), v); }
    void aB83(double v) { set(named<"B83">(), v); }
    void aB84(double v) { set(named<"B84">(), v); }
    void aB85(double v) { set(named<"B85">(), v); }
    void aB93(double v) { set(named<"B93">(), v); }
    void aB94(double v) { set(named<"B94">(), v); }
    void aB95(double v) { set(named<"B95">(), v); }
    void aB103(double v) { set(named<"B103">(), v); }
    void aB104(double v) { set(named<"B104">(), v); }
    void aB105(double v) { set(named<"B105">(), v); }
    void aB113(double v) { set(named<"B113">(), v); }
    void aB114(double v) { set(named<"B114">(), v); }
    void aB115(double v) { set(named<"B115">(), v); }
    void aB123(double v) { set(named<"B123">(), v); }
    void aB124(double v) { set(named<"B124">(), v); }
    void aB125(double v) { set(named<"B125">(), v); }
    void aB133(double v) { set(named<"B133">(), v); }
    void aB134(double v) { set(named<"B134">(), v); }
    void aB135(double v) { set(named<"B135">(), v); }
    void aB143(double v) { set(named<"B143">(), v); }
    void aB144(double v) { set(named<"B144">(), v); }
    void aB145(double v) { set(named<"B145">(), v); }
    void aB153(double v) { set(named<"B153">(), v); }
    void aB154(double v) { set(named<"B154">(), v); }
    void aB155(double v) { set(named<"B155">(), v); }
    // JmlB175, then JmlB185 = JmlB165 - the value (empty when JmlB165 is).
    void aJmlB175(double v) { set(named<"JmlB175">(), v); }
    void aB193(double v) { set(named<"B193">(), v); }
    void aB194(double v) { set(named<"B194">(), v); }
    void aB195(double v) { set(named<"B195">(), v); }
    void aB203(double v) { set(named<"B203">(), v); }
    void aB204(double v) { set(named<"B204">(), v); }
    void aB205(double v) { set(named<"B205">(), v); }

    // Attachment ticks (1 ticked, 0 not) and counts; an empty cell reads as
    // Null, a failed read as Empty.
    void aCHKC1(const QVariant& v) { set(named<"CHKC1">(), v); }
    void aCHKC2(const QVariant& v) { set(named<"CHKC2">(), v); }
    void aCHKC3(const QVariant& v) { set(named<"CHKC3">(), v); }
    void aCHKC4(const QVariant& v) { set(named<"CHKC4">(), v); }
    QVariant aCHKC1() const { return variantCell(named<"CHKC1">()); }
    QVariant aCHKC2() const { return variantCell(named<"CHKC2">()); }
    QVariant aCHKC3() const { return variantCell(named<"CHKC3">()); }
    QVariant aCHKC4() const { return variantCell(named<"CHKC4">()); }

    // The NPWP column of the loaded return's stored row; empty on failure.
    QString aNPWP() const;
    // NmWP and AlmWP are no cells of the return; these fail as a missing
    // cell does.
    void aNMWP(const QVariant& v) { set(named<"NmWP", cells::Held::Lacked>(), v); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }
    void aNMWPLT(const QVariant& v) { set(named<"NMWPLT">(), v); }
    void aAlmWP(const QVariant& v) { set(named<"AlmWP", cells::Held::Lacked>(), v); }
    void aC1(const QVariant& v) { set(named<"C1">(), v); }
    QVariant aC1() const { return variantCell(named<"C1">()); }
    void aC4(const QVariant& v) { set(named<"C4">(), v); }
    QVariant aC4() const { return variantCell(named<"C4">()); }

    // ---- Correction copy. Copies the return, the list header and lines and
    // every saved slip of correction iCorrSeq into correction iCorrSeq + 1,
    // each document's text rebuilt by its schema with the new correction.
    // Refused (nothing written) when the source holds no document of the
    // family or the target already holds one or a list line. Provisional
    // slips stay behind.
    bool pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq);

    // ---- Counts and totals of the period, for the attachment cells and
    // the reporting. Nothing when the query failed (after the message).
    // PPh 21/26 payment slips of the month ("1" and "01" alike) and year.
    std::optional<double> aJumlahSSP(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk);
    // Transfers of payment addressed to the NPWP for the article and period;
    // the provisional transfer ("-") does not count.
    std::optional<double> aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    // Saved slips of the three forms of the period and correction; a
    // provisional slip does not count.
    std::optional<double> aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk);
    QVariant aJmlB185() const { return variantCell(named<"JmlB185">()); }
    QVariant aJmlB215() const { return variantCell(named<"JmlB215">()); }
    // The amounts paid on the slips aJumlahSSP counts; an empty amount is a
    // failure.
    std::optional<double> aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk);
    std::optional<double> aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);

    // Tax cells as numbers; an empty cell shows the failure and reads 0.
    double aB15() const { return doubleCell(named<"B15">()); }
    double aB35() const { return doubleCell(named<"B35">()); }
    double aB45() const { return doubleCell(named<"B45">()); }
    double aB55() const { return doubleCell(named<"B55">()); }
    double aB65() const { return doubleCell(named<"B65">()); }
    double aB75() const { return doubleCell(named<"B75">()); }
    double aB85() const { return doubleCell(named<"B85">()); }
    double aB95() const { return doubleCell(named<"B95">()); }
    double aB105() const { return doubleCell(named<"B105">()); }
    double aB115() const { return doubleCell(named<"B115">()); }
    double aB125() const { return doubleCell(named<"B125">()); }
    double aB135() const { return doubleCell(named<"B135">()); }
    double aB145() const { return doubleCell(named<"B145">()); }
    double aB155() const { return doubleCell(named<"B155">()); }
    double aB195() const { return doubleCell(named<"B195">()); }
    double aB205() const { return doubleCell(named<"B205">()); }

    // The correction copy from the NPWP the agent had before a move to
    // another tax office: as pCopyAllData, and the copies carry sNpwpNew in
    // their NPWP column and in the agent's NPWP field (NPWPLT of the return,
    // npwp of the list header and the slips); the payees' NPWPs stay.
    bool pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                            int iMsPjk, int iThPjk, int iCorrSeq);

  private:
    bool total(bool watched);
    void setCell(QStringView name, const QVariant& v);
    QVariant variantCell(QStringView name) const;
    double doubleCell(QStringView name) const;
    bool copyFamily(const QString& sourceNpwp, const QString& targetNpwp, const QString& skdJnsPjk,
                    int iMsPjk, int iThPjk, int iCorrSeq, bool rewriteNpwp);
    std::optional<double> countSsp(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk,
                                   bool total);
    std::optional<double> countPbk(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk, bool total);

    mv::Connection cn_;
    CSPTBuilder builder_;
    mv::Recordset rs21Hdr_;
    // The one text the stored row is known to hold.
    store::KnownText known_;
    mv::Recordset rs2126Form_;
};
