#pragma once
// The slip list of the PPh 23/26 return (D113205), for both layouts of the
// return: one header document with four totals and one line per saved slip,
// in two collections. Collection 0 (Pasal 23) holds the PPh 23 slips F113306
// and the final PPh 23 slips F113307, collection 1 (Pasal 26) the PPh 26
// slips F113308. The return creates the header; this class reads and
// rewrites it and keeps the lines.
//
// Each member that writes or computes answers whether it landed (its
// failure is already shown, or recorded on the caller's action). The
// callers stop at the first false:
//
// Saving a slip (after the window removed the line of the number the slip
// had when it was opened, "-" for a new slip, with pDeleteD113205Coll):
//
//     CD113205 list;
//     list.pCreateD113205Hdr(form, month, year, corr, collNo, number, npwpLT, addressLT, nameLT,
//                            withheldOn, gross, tax);
//     list.pAssignStatus(add, edit, del);
//     list.pGetInduk(npwp, month, year, corr);
//     list.pHitDaftar23(grossChange, taxChange);   // pHitDaftar26 for collection 1
//     list.pUpdate();
//
// with the new gross and tax minus those the slip was loaded with when the
// add or edit flag is set, else the slip's own gross and tax (subtracted).
//
// Deleting a slip: pDeleteD113205Coll(listForm, month, year, corr, number,
// collNo), pGetInduk, sumStored(collNo), pUpdate; or, where the store took
// the slip's line out with its row, pGetInduk, takeOut(collNo, the lines
// taken), pUpdate.
// After a slip import: pGetD113205, pPPhPs23, pPPhPs26, pUpdate.
// The list window and the printouts: pGetD113205, then rs2326Form and the
// two line records.
//
// Header record (schema "D113205"): NPWP, NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, TOTA6, TOTA7 (Pasal 23 gross, tax), TOTB6, TOTB7
// (Pasal 26). Line records ("D113205-CollA" / "-CollB"): MS_PAJAK,
// TH_PAJAK, SEQ, NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_POTONG, JMLOBJPJK,
// PPHDIPTG, KETERANGAN ("TF" for F113306, "F" for F113307 and F113308).

#include <QDate>
#include <QString>
#include <QStringList>

#include "CSPTBuilder.h"
#include "KnownText.h"
#include "ListClasses.h"
#include "RemovedLines.h"
#include "StoredLines.h"
#include "mv/Database.h"

class CD113205 : public ListClass {
  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    CD113205();
    ~CD113205() override;
    CD113205(const CD113205&) = delete;
    CD113205& operator=(const CD113205&) = delete;

    QString formCode() const override;

    // The header record and the Pasal 23 and Pasal 26 line records.
    mv::Recordset rs2326Form() const { return rs2326Form_; }
    void rs2326Form(const mv::Recordset& rs) { rs2326Form_ = rs; }
    mv::Recordset rs2326FormColl1() const { return coll1_; }
    void rs2326FormColl1(const mv::Recordset& rs) { coll1_ = rs; }
    mv::Recordset rs2326FormColl2() const { return coll2_; }
    void rs2326FormColl2(const mv::Recordset& rs) { coll2_ = rs; }

    // What the next change by difference does: add or edit add it, neither
    // subtracts it (the delete flag is not consulted).
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);

    // Writes the line of one slip in collection `iCollNo`: every line of the
    // number there goes and one line takes their place, under the SEQ of the
    // first of them (by storage order), else under the collection's highest
    // SEQ plus 1. The totals are not touched.
    bool pCreateD113205Hdr(const QString& sForm, int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo,
                           const QString& sNoBukti, const QString& sNPWPLT, const QString& sAlmLt,
                           const QString& sNmWPLT, const QDate& dTgl_Potong, double dJmlObjPjk,
                           double dPphDiptg);

    // The header with both collections (lines in storage order), or the
    // header alone. The header is found by NPWP, form, period and
    // correction. False when the load failed; pGetD113205 also fails,
    // leaving the lines as they were, when the period has no header.
    bool pGetD113205(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    bool pGetInduk(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);

    // Stores the header record into the header row's DAT_FORM (no other
    // column, no line), refused when the row changed since this object read
    // it.
    bool pUpdate();

    // Deletes every line of the slip number in collection `iCollNo`;
    // `snmForm` is not used. No line is no error.
    bool pDeleteD113205Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo);

    // TOTA6 / TOTA7 (Ps23) or TOTB6 / TOTB7 (Ps26) recomputed from the
    // loaded lines, negative and empty amounts left out; `nrec` is not used.
    bool pPPhPs23(int nrec);
    // TOTA6 / TOTA7 moved by the changes, as the status says. In memory;
    // pUpdate stores. An empty total is an error, never counted as 0.
    bool pHitDaftar23(double jObjPPh, double jPPh);
    bool pPPhPs26(int nrec);
    bool pHitDaftar26(double jObjPPh, double jPPh);
    // The totals of collection `iCollNo` summed as pPPhPs23 / pPPhPs26 sum
    // them, from the stored lines' gross and tax items alone (no line
    // record is built): a slip's deletion after pGetInduk. In memory.
    bool sumStored(int iCollNo);
    // The totals of collection `iCollNo` less the amounts of the lines of it
    // a slip's deletion took out, each left out as sumStored leaves it out:
    // what sumStored gives after the deletion, without reading the lines
    // left. Where that cannot be exact to the last digit (an amount or a
    // total that is no whole number, an empty total), sumStored itself. In
    // memory, after pGetInduk.
    bool takeOut(int iCollNo, const QList<store::TakenLine>& lines);

    // The header's NPWP; Empty when it cannot be read.
    QVariant aNPWP() const;

  private:
    bool recompute(const mv::Recordset& lines, const char* gross, const char* tax);
    // The totals of chapter (COLLNO) `chapter` moved by the changes.
    bool moveBy(int chapter, double jObjPPh, double jPPh);
    void requireHeader() const;

    mv::Connection cn_;
    CSPTBuilder builder_;
    bool bAddData_ = false;
    bool bEditData_ = false;
    bool bDeleteData_ = false;
    // The stored header row, and the period it was looked for under.
    mv::Recordset rs2326Hdr_;
    int month_ = 0, year_ = 0, corr_ = 0;
    // The one text the stored header is known to hold.
    store::KnownText known_;
    mv::Recordset rs2326Form_;
    mv::Recordset coll1_;
    mv::Recordset coll2_;
    // The lines of a number pDeleteD113205Coll took out, in the action that
    // took them out; the next line write through this list forgets them.
    lists::RemovedLines removed_;
};
