#pragma once
// The slip list of the PPh 21/26 return (D113201): one header document with
// six totals and two chapters of lines, one line per saved slip. Chapter A
// (COLLNO 0) holds the PPh 21 slips F113301, chapter B (COLLNO 1) the final
// PPh 21 slips F113302 and the PPh 26 slips F113308_A.
//
// The slip classes keep the list in step with each saved or deleted slip by
// difference, in this order, each step reporting whether it landed (stop at
// the first false; the failure is already reported):
//
//     CD113201 list;
//     list.pCreateD113201Coll1(month, year, corr, oldNumber, 0, lineText, newNumber);  // not when deleting
//     list.pGetIndukD113201(npwp, month, year, corr);
//     list.pAssignStatus(add, edit, del);
//     list.pJmlPPhTdFinal(grossChange, taxChange);   // pJmlPPhFinal for chapter B
//     list.pUpdate();
//
// with the slip's new amounts minus those it was loaded with (add, edit), or
// its stored amounts (delete). A deleted slip's line goes first through
// pDeleteD113201Coll. After an import the list is recomputed from its stored
// lines (pGetIndukD113201, sumStored, pUpdate) and the return rebuilt from
// every stored slip (pUpdF113201).
//
// The header record (schema "D113201") and the line records
// ("D113201-CollA" / "-CollB") hold the cells of Family2126::cellsD113201
// and cellsD113201Line (Cells2126.h): the agent and the period, each
// chapter's gross and tax totals, each summing its line cell, and the totals
// of both chapters; a line holds the slip's payee, number, date, gross and
// tax. The rebuild of the return adds each slip into the rows the slip's and
// the return's tables name (Family2126::slipMoves).

#include <QString>
#include <QStringList>

#include "CSPTBuilder.h"
#include "KnownText.h"
#include "ListClasses.h"
#include "mv/Database.h"

namespace Family2126 {
class CellPlaces;
}

class CD113201 : public ListClass {
  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    CD113201();
    // Over a connection the caller holds already, through which its records
    // are also built: a slip's save carries into its list on its own.
    explicit CD113201(const mv::Connection& connection);
    ~CD113201() override;
    CD113201(const CD113201&) = delete;
    CD113201& operator=(const CD113201&) = delete;

    QString formCode() const override;

    // The header record, the chapter A and chapter B records, the return
    // record of the rebuild and the header row as stored.
    mv::Recordset rs2126Form() const { return rs2126Form_; }
    void rs2126Form(const mv::Recordset& rs) { rs2126Form_ = rs; }
    mv::Recordset rs2126FormColl1() const { return coll1_; }
    void rs2126FormColl1(const mv::Recordset& rs) { coll1_ = rs; }
    mv::Recordset rs2126FormColl2() const { return coll2_; }
    void rs2126FormColl2(const mv::Recordset& rs) { coll2_ = rs; }
    mv::Recordset rs2126FormUpdate() const { return update_; }
    void rs2126FormUpdate(const mv::Recordset& rs) { update_ = rs; }
    mv::Recordset rs21Hdr() const { return rs21Hdr_; }
    void rs21Hdr(const mv::Recordset& rs) {
        rs21Hdr_ = rs;
        known_.forget();
    }

    // What the next totals call does: add or edit add the changes, delete
    // subtracts them (add and edit win when several are set), none leaves
    // the chapter totals.
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);

    // Stores the header record into the header row's DAT_FORM (no other
    // column, no line) and reads the row again.
    bool pUpdate();

    // Writes a header row of kind "11" with six zero totals unless one of
    // that kind exists. The header in use is the one the return class writes
    // (kind "05"); the loaders find either.
    bool pCreateD113201Hdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNmWP,
                           const QString& sAlm);

    // Replaces the line of a slip in chapter A (Coll1) or B (Coll2): every
    // line under the number the slip was stored under so far (`sNoBukti`)
    // goes, and one line under its current number (`sNoBuktiBaru`) with the
    // text `sDatForm` takes their place. The totals are not touched.
    bool pCreateD113201Coll1(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, double iSeq,
                             const QString& sDatForm, const QString& sNoBuktiBaru);
    bool pCreateD113201Coll2(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, double iSeq,
                             const QString& sDatForm, const QString& sNoBuktiBaru);

    // The header alone (before every incremental update), or the header with
    // both chapters (window, printouts, import). The header is found by
    // NPWP, form, period and correction alone. False when the load failed;
    // pGetD113201 also fails, leaving the chapters as they were, when the
    // period has no header.
    bool pGetIndukD113201(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    bool pGetD113201(const QString& sNPWP, int bulan, int tahun, int Pembetulan);

    // Adds the slip records in rs2126Form into the return record
    // rs2126FormUpdate: `nrec` 1 PPh 21 slips, 2 final PPh 21 slips, 3 PPh 26
    // slips, any other nothing. Raises mv::Error.
    void pHitSpt(int nrec);
    // Empty cells of the return record to 0 (no floor, no tick defaults),
    // then its totals. Raises mv::Error.
    void pHitPjkSpt();

    // Carry a gross and a tax change into the chapter A (TdFinal) or B
    // (Final) totals by the status, then renew TOTAB6 / TOTAB7. In memory;
    // pUpdate stores.
    bool pJmlPPhTdFinal(double jObjPPh, double jPPh);
    bool pJmlPPhFinal(double jObjPPh, double jPPh);

    // Recomputes the four chapter totals from the loaded lines (amounts below
    // 0 or empty are left out), then TOTAB6 / TOTAB7. Raises mv::Error.
    void pHitDaftarAfterImpor();
    // The same totals from the period's stored lines, after pGetIndukD113201:
    // the lines are read a page at a time, each amount as the chapter's
    // reader makes it, so a list of any size is summed in the memory of one
    // page. A failure (no header, a line that cannot be read) is shown and
    // gives false.
    bool sumStored();

    // Rebuilds the stored return of the period from every saved slip: the
    // rows the slips feed (3 to 14 and the final rows) and C4 are counted
    // afresh, rows 1 and 2, JmlB175, C1 and the ticks keep their stored
    // values, the totals are recomputed, and the return is stored. One pass
    // over the slips of each kind.
    bool pUpdF113201(const QString& sNPWP, int iMsPjk, int iThPjk, int Pembetulan);
    // Stores rs2126FormUpdate as the text of the period's return.
    bool pUpdateF113201(const QString& sNPWP, int iMsPjk, int iThPjk, int Pembetulan);

    // The header's NPWP; Empty when it cannot be read.
    QVariant aNPWP() const;

    // Deletes every line of the slip number in chapter `iCollNo`; `snmForm`
    // is not used.
    bool pDeleteD113201Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo);

  private:
    // The counted gross and tax of a chapter's lines.
    struct ChapterSum {
        double gross = 0, tax = 0;
        // Adds every line of `lines`, lines of the chapter (0: A, 1: B),
        // which is left on no line.
        void add(mv::Recordset& lines, int chapter);
    };
    void storeChapterSums(const ChapterSum& a, const ChapterSum& b);
    bool replaceLine(int collNo, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, double iSeq,
                     const QString& sDatForm, const QString& sNoBuktiBaru);
    bool addToChapter(int chapter, double jObjPPh, double jPPh);
    void pHitTotAB();
    void pHitTotAB(const Family2126::CellPlaces& header);
    mv::Recordset readHeader(const QString& sNPWP, int bulan, int tahun, int Pembetulan);

    mv::Connection cn_;
    CSPTBuilder builder_;
    bool bAddData_ = false;
    bool bEditData_ = false;
    bool bDeleteData_ = false;
    mv::Recordset rs21Hdr_;
    // The one text the stored header is known to hold.
    store::KnownText known_;
    mv::Recordset rs2126Form_;
    mv::Recordset coll1_;
    mv::Recordset coll2_;
    mv::Recordset update_;
    // The period of the header loaded last.
    int month_ = 0, year_ = 0, corr_ = 0;
};
