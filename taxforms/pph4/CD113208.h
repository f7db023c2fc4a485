#pragma once
// The securities-broker list of the PPh 4(2) return (D113208): one header
// per period with four totals, and one line per share-sale slip (F113311)
// with the broker named on it. Built as the daily share-sale list
// (CD113207), with these differences: one header "10", created with the
// return and found by NPWP and period alone (no check or creation here);
// thirteen-item lines that keep the broker; pUpdate keeps the header loaded,
// so a load may be followed by several writes.
//
// Saving a share-sale slip: pCreateD113208Hdr, pAssignStatus, pGetInduk,
// pHitDaftar (founder, non-founder, 0, tax change), pUpdate. Deleting:
// pDeleteD113208Coll, pGetInduk, resumTotals, pUpdate; or, keeping what
// goes, removeTaking, pGetInduk, takeOut, pUpdate.
//
// Header record (schema "D113208") and line records ("D113208-Coll"):
// their cells are those of Family4_2::cellsD113208 and cellsD113208Coll
// (Cells4_2.h), which give the totals their lines.

#include <QDate>
#include <QString>

#include "CellNames.h"
#include "ListClasses.h"
#include "ListCore.h"

class CD113208 : public ListClass {
    MV_CELL_NAMES(CD113208)

  public:
    CD113208();
    ~CD113208() override;
    QString formCode() const override;

    mv::Recordset rs4_2Form() const { return list_.formRecord(); }
    void rs4_2Form(const mv::Recordset& rs) { list_.formRecord(rs); }
    mv::Recordset rs4_2FormColl1() const { return coll1_; }
    void rs4_2FormColl1(const mv::Recordset& rs) { coll1_ = rs; }

    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Writes the line of one slip with its broker (SEQ as for the slip list).
    bool pCreateD113208Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                           const QDate& dTgl_Potong, const QString& dbursa, double dJmlSP, double dJmlBSP,
                           double dJmlObh, double dPphDiptg);
    bool pGetD113208(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    bool pGetInduk(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    // Stores the header record; the header stays loaded.
    bool pUpdate();
    bool pDeleteD113208Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo);
    // The four totals from the loaded lines, which are left on their first
    // record. Every caller passes 1; any other `nrec` computes the same.
    bool pPPhPs4(int nrec);
    // What pPPhPs4 computes after pGetD113208, after pGetInduk alone: only
    // the stored lines' amounts are read.
    bool resumTotals();
    // pDeleteD113208Coll, adding the lines it removes to `taken` as they
    // were stored.
    bool removeTaking(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo,
                      QList<store::TakenLine>& taken);
    // What resumTotals gives once the lines of `taken` are gone: the four
    // totals less their amounts, without reading the lines left
    // (ListCore::takeOut).
    bool takeOut(const QList<store::TakenLine>& taken);
    // The four totals moved by a slip's change: added on add or edit,
    // subtracted on delete alone (as the daily list does).
    bool pHitDaftar(double jSP, double jBSP, double jObjPPh, double jPPh);
    bool pGetBuktiLampiran(const QString& NoBukti, int Pembetulan);
    QVariant aNPWP() const;
    // The broker list header has no exchange: both show the missing field.
    QString aBursa() const;
    void aBursa(const QString& value) { set(named<"BURSA", cells::Held::Lacked>(), value); }
    // A header cell, stored as given (its table, Cells4_2.h, gives none a
    // rule).
    void set(const char* cell, const QVariant& v) { list_.setHeaderCell(QString::fromLatin1(cell), v); }

  private:
    lists::ListCore list_;
    mv::Recordset coll1_;

  public:
    // What pPPhPs4 computes after pGetD113208, after pGetInduk alone: the
    // stored lines are read a page at a time and built as the load builds
    // them, so a period of any size is summed in the memory of one page.
    bool sumStored();
};
