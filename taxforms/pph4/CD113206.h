#pragma once
// The slip list of the PPh 4(2) return (D113206), for both layouts of the
// return: one header with four totals and one line per saved slip, in two
// collections. Collection A (0) holds the slips on which the agent withheld
// (lottery prizes F113309, deposit interest F113310, bond interest F113317,
// rent F113312 and construction F113316 in the withholding modes 1 and 2),
// collection B (1) the rent and construction slips on which another party
// withheld the agent's tax (mode 3). The return creates the header; this
// class reads and rewrites it and keeps the lines.
//
// Each member that writes or computes answers whether it landed (its
// failure is already shown, or recorded on the caller's action). The
// callers stop at the first false:
//
// Saving a slip (after the window removed the line of the number the slip
// had when it was opened, "-" for a new slip, with pDeleteD113206Coll):
//
//     CD113206 list;
//     list.pCreateD113206Hdr(month, year, corr, collNo, number, npwpLT, addressLT, nameLT,
//                            withheldOn, gross, tax);
//     list.pAssignStatus(add, edit, del);
//     list.pGetDaftarInduk(npwp, month, year, corr);
//     list.pUpdDaftarPPhTdkFinal(grossChange, taxChange);   // pUpdDaftarPPhFinal for collection B
//     list.pUpdate();
//
// Deleting a slip: pDeleteD113206Coll, pGetDaftarInduk, resumTotals of its
// collections, pUpdate; or, keeping what goes, removeTaking for each of its
// collections, pGetDaftarInduk, takeOut of each, pUpdate. After an import: pGetDaftarInduk,
// sumStored, pUpdate. The list window and printouts: pGetD113206, then
// rs4_2Form, rs4_2FormColl1 and rs4_2FormColl2.
//
// Header record (schema "D113206") and line records ("D113206-CollA" /
// "-CollB"): their cells are those of Family4_2::cellsD113206 and
// cellsD113206Coll (Cells4_2.h), which give the totals their lines.

#include <QDate>
#include <QString>
#include <optional>

#include "ListClasses.h"
#include "ListCore.h"

class CD113206 : public ListClass {
  public:
    CD113206();
    ~CD113206() override;
    QString formCode() const override;

    // The header record and the line records of collections A and B.
    mv::Recordset rs4_2Form() const { return list_.formRecord(); }
    void rs4_2Form(const mv::Recordset& rs) { list_.formRecord(rs); }
    mv::Recordset rs4_2FormColl1() const { return coll1_; }
    void rs4_2FormColl1(const mv::Recordset& rs) { coll1_ = rs; }
    mv::Recordset rs4_2FormColl2() const { return coll2_; }
    void rs4_2FormColl2(const mv::Recordset& rs) { coll2_ = rs; }

    // What the next change by difference does: add or edit add it, delete
    // alone subtracts it, no flag leaves the totals.
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Deletes every line of the slip number in collection `iCollNo`;
    // `snmForm` is not used. No line is no error.
    bool pDeleteD113206Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo);
    // Stores the header record into the header row's DAT_FORM, refused when
    // the row changed since this object read it.
    bool pUpdate();
    // Writes the line of one slip in collection `iCollNo`: every line of the
    // number there goes and one line takes their place, under the SEQ of the
    // first of them, else under the collection's highest SEQ plus 1.
    // The other collection and the totals are not touched.
    bool pCreateD113206Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                           const QDate& dTgl_Potong, double dJmlObjPjk, double dPphDiptg);
    // The header alone, or the header with both collections (lines in
    // storage order). False when the load failed; pGetD113206 also fails,
    // leaving the lines as they were, when the period has no header.
    bool pGetDaftarInduk(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    bool pGetD113206(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    // A6 / A7 from collection A, B6 / B7 from collection B, or both: amounts
    // of 0 or more (negative and empty ones left out); `nrec` is not used.
    bool pHitPjk(int nrec);
    bool pJmlPPhTdFinal(int nrec);
    bool pJmlPPhFinal(int nrec);
    // What pJmlPPhTdFinal (collection 0) or pJmlPPhFinal (1) computes, from
    // the stored lines of the header loaded by pGetDaftarInduk: only their
    // amounts are read.
    bool resumTotals(int iCollNo);
    // pDeleteD113206Coll, adding the lines it removes to `taken` as they
    // were stored.
    bool removeTaking(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo,
                      QList<store::TakenLine>& taken);
    // What resumTotals gives once the lines of `taken` are gone: the totals
    // of collection `iCollNo` less their amounts, without reading the lines
    // left (ListCore::takeOut).
    bool takeOut(int iCollNo, const QList<store::TakenLine>& taken);
    // A6 / A7 (collection A) or B6 / B7 (B) moved by a slip's change, as the
    // status says. In memory; pUpdate stores.
    bool pUpdDaftarPPhTdkFinal(double jObjPPh, double jPPh);
    bool pUpdDaftarPPhFinal(double jObjPPh, double jPPh);
    // The header's NPWP; Empty when it cannot be read.
    QVariant aNPWP() const;
    // The saved mode of a slip: OPTWP (item 18) of an F113310 slip,
    // KD_PEMOTONG (item 7) of an F113312 or F113316 slip, 0 for any other
    // form and when not exactly one slip bears the number. Nothing after a
    // failure (the query, or an item that is no whole number).
    std::optional<int> pGetOptWP(const QString& sNPWP, const QString& strBukti, int iMsPjk,
                                 const QString& skdform, int iThPjk, int iPemb);

  private:
    lists::ListCore list_;
    mv::Recordset coll1_;
    mv::Recordset coll2_;

  public:
    // What pHitPjk computes after pGetD113206, after pGetDaftarInduk alone:
    // the stored lines of both collections are read a page at a time and
    // built as the load builds them, so a period of any size is summed in
    // the memory of one page.
    bool sumStored();
};
