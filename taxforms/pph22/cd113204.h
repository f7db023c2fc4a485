#pragma once
// The list of the PPh 22 collection slips (D113204, kind "09", tax kind
// "112"): one header per NPWP, period and correction with the two totals of
// the listed slips, and one line per saved import, industry or cigarette
// slip in collection 0 of DS_FORM_LAMPIRAN. The return set-up creates the
// header; this class reads and rewrites it and keeps the lines.
//
// Each member that writes or computes answers whether it landed (its
// failure is already shown, or recorded on the caller's action). The slip
// classes (Slip22) drive it so:
//
// Saving a slip, after the slip's line under its old number was removed
// (pDeleteD113204Coll, collection 0):
//
//     cd113204 list;
//     list.pCreateD113204Br(npwp, month, year, corr, firstPart, secondPart, number);
//     list.pGetD113204Induk(npwp, month, QString::number(year), QString::number(corr));
//     list.pAssignStatus(add, edit, del);
//     list.pHitungPajak(baseChange, taxChange);
//     list.pUpdate();
//
// Deleting a slip: its line is removed with its row; then pGetD113204Induk,
// pAssignStatus(false, false, true), pHitungPajak with its stored amounts,
// pUpdate. After an import: pGetD113204Induk, sumStored, pUpdate. The list
// window and its printout: pGetD113204, then rs22Form and rs22FormColl1.
//
// Header record (schema "D113204"): NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, TotObjPPh22, TotPPh22. Line records ("D113204-Coll"):
// MS_PAJAK, TH_PAJAK, SEQ, NPWPLT, ALMdetails, NmWPdetails, NoBukti,
// DtColl5, JmlObjPPh22, PPh22. Lines carry no NPWP.

#include <QString>
#include <QStringList>
#include <QVariant>

#include "CSPTBuilder.h"
#include "KnownText.h"
#include "ListClasses.h"
#include "mv/Database.h"

class cd113204 : public ListClass {
  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    cd113204();
    ~cd113204() override;
    cd113204(const cd113204&) = delete;
    cd113204& operator=(const cd113204&) = delete;

    QString formCode() const override;

    // The header record, the line records, and the stored rows the last
    // load opened (the header row after pGetD113204 and pGetD113204Induk).
    mv::Recordset rs22Form() const { return form_; }
    void rs22Form(const mv::Recordset& rs);
    mv::Recordset rs22FormColl1() const { return coll1_; }
    void rs22FormColl1(const mv::Recordset& rs) { coll1_ = rs; }
    mv::Recordset rs22Hdr() const { return hdr_; }
    void rs22Hdr(const mv::Recordset& rs);

    // What pHitungPajak does: add or edit add, anything else subtracts.
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);

    // Adds the line of a slip: `datForm1` (month and year), the line's SEQ,
    // `datForm2` (the slip's seven items, composed through the joiner),
    // joined by ";". SEQ is the highest SEQ of the D113204 lines of the
    // month and year (any correction, any collection) + 1, 1 for none.
    // `sNPWP` is not used; the totals are not touched.
    bool pCreateD113204Br(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& datForm1,
                          const QString& datForm2, const QString& NoBukti);

    // The header of the period (NPWP, form, month, year, correction) and its
    // lines (collection 0 of the period, in stored order). False after the
    // message when the load failed or the period has no header (then
    // nothing is rebuilt).
    bool pGetD113204(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan);

    // The stored documents of any form with that NPWP, number and period,
    // into rs22Hdr on its first row. No caller in the system.
    bool pGetBukti(const QString& sNPWP, const QString& NoBukti, int iMsPjk, int iThPjk, int Pembetulan);
    // The list lines of that number and correction (any period, any
    // collection) into rs22FormColl1, rs22Hdr on its first row. No caller in
    // the system.
    bool pGetBuktiLampiran(const QString& NoBukti, const QString& Pembetulan);
    // The header's NPWP; Empty when it cannot be read.
    QVariant aNPWP() const;

    // Removes every line of the slip number in collection `iCollNo` of the
    // period; `snmForm` is not used (always the lines of D113204). No line
    // is no error.
    bool pDeleteD113204Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo);

    // The totals from rs22FormColl1: the JmlObjPPh22 and PPh22 of 0 or more
    // (each empty or negative one left out); 0 and 0 without lines. `nrec`
    // is not used.
    bool pJmlPPh(int nrec = 1);
    // The same totals from the period's stored lines, after
    // pGetD113204Induk: the lines are read a page at a time, each amount as
    // the line schema's reader makes it, so a list of any size is summed in
    // the memory of one page. False after the message when there is no
    // header or a line cannot be read.
    bool sumStored();

    // The header alone. False after the message when the load failed; a
    // period without a header gives an empty record, which pHitungPajak and
    // pUpdate refuse.
    bool pGetD113204Induk(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan);

    // The totals moved by a slip's amounts: added under add or edit, without
    // a bound; else subtracted, each total then 0 when below 0. In memory.
    bool pHitungPajak(double dJmlPhsl, double dJmlPPh);

    // Stores the header record: into the row it was loaded from through the
    // comparing save (a row changed or deleted since is refused); a record
    // not loaded from a row goes into the period's header row, which is
    // added (kind "09", today's record dates, NIP "") when there is none.
    bool pUpdate();

    // "Daftar Bukti Pemungutan PPh Pasal 22 <m>/<y> Pembetulan Ke-<c> Tidak
    // Ditemukan".
    static QString noHeaderText(int month, int year, int correction);

  private:
    // The counted base and tax of the lines.
    struct LineSum {
        double base = 0, tax = 0;
        // Adds every line of `lines`, which is left on no line.
        void add(mv::Recordset& lines);
    };
    void storeSums(const LineSum& s);
    void requireHeader() const;

    mv::Connection cn_;
    CSPTBuilder builder_;
    mv::Recordset hdr_;
    mv::Recordset form_;
    mv::Recordset coll1_;
    // The header row the form record was loaded from, and the one text it is
    // known to hold.
    mv::Recordset row_;
    store::KnownText known_;
    int month_ = 0, year_ = 0, corr_ = 0;
    bool bAddData_ = false;
    bool bEditData_ = false;
    bool bDeleteData_ = false;
};
