#pragma once
// The daily share-sale list of the PPh 4(2) return (D113207): per stock
// exchange one header with four totals and one line per share-sale slip
// (F113311) on that exchange. The return creates the headers of the
// exchanges of BURSA; the first slip on another exchange creates its header.
//
// A header is the one whose BURSA item equals the exchange (capitals and
// small letters alike), a line one whose exchange item does, within the
// period's month, year and correction: JAKARTA never finds JAKARTA BARU.
//
// Saving a share-sale slip (after the window removed the slip's line under
// the number it was opened with):
//
//     CD113207 list;
//     list.pGetInduk(npwp, month, year, corr, exchange);   // an empty rs4_2Form: no header
//     if none: list.pCreateHdrInduk(month, year, corr, exchange, npwp, address, name, today),
//              then list.pGetInduk(npwp, month, year, corr, exchange) again;
//     list.pCreateD113207Hdr(month, year, corr, 0, number, npwpLT, addressLT, nameLT, date, exchange,
//                            founder, nonFounder, 0, founder + nonFounder);
//     list.pAssignStatus(add, edit, del);
//     list.pHitDaftar(founderChange, nonFounderChange, 0, totalChange);
//     list.pUpdate();
//
// (pCheckHdr alone tells whether an exchange has its header in a period.)
//
// and, when the slip moved from another exchange, pGetInduk of the old
// exchange, pAssignStatus(false, false, true), pHitDaftar with the old
// amounts, pUpdate. Deleting a slip: pDeleteD113207Coll, pGetD113207,
// resumTotals, pUpdate; or, keeping what goes, removeTaking, pGetInduk,
// takeOut, pUpdate. pUpdate releases the header: each write needs a load.
//
// Header record (schema "D113207") and line records ("D113207-Coll", the
// remark "TF"): their cells are those of Family4_2::cellsD113207 and
// cellsD113207Coll (Cells4_2.h), which give the totals their lines.

#include <QDate>
#include <QString>
#include <optional>

#include "CellNames.h"
#include "ListClasses.h"
#include "ListCore.h"

class CD113207 : public ListClass {
    MV_CELL_NAMES(CD113207)

  public:
    CD113207();
    ~CD113207() override;
    QString formCode() const override;

    mv::Recordset rs4_2Form() const { return list_.formRecord(); }
    void rs4_2Form(const mv::Recordset& rs) { list_.formRecord(rs); }
    mv::Recordset rs4_2FormColl1() const { return coll1_; }
    void rs4_2FormColl1(const mv::Recordset& rs) { coll1_ = rs; }

    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Adds the header of an exchange: document kind the highest of the
    // period's D113207 headers + 1 ("09" for the first), the name before the
    // address in its text, four zero totals, both record dates dTgl_Rekam.
    // It does not look for a header of the exchange (pCheckHdr does).
    bool pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sBursa, const QString& sNPWP,
                         const QString& sAlamat, const QString& sNmWP, const QDate& dTgl_Rekam);
    // Whether the exchange has its header in the period; nothing after a
    // failed query.
    std::optional<bool> pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sBursa);
    // Writes the line of one slip, whatever exchange its earlier line named
    // (its SEQ is kept, as for the slip list). The agent's counterparty is
    // not stored. The totals are not touched.
    bool pCreateD113207Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                           const QDate& dTgl_Potong, const QString& dbursa, double dJmlSP, double dJmlBSP,
                           double dJmlObh, double dPphDiptg);
    // The header of an exchange alone, or with its lines.
    bool pGetInduk(const QString& sNPWP, int bulan, int tahun, int Pembetulan, const QString& sBursa);
    bool pGetD113207(const QString& sNPWP, int bulan, int tahun, int Pembetulan, const QString& sBursa);
    // Stores the header record, then releases the header.
    bool pUpdate();
    bool pDeleteD113207Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo);
    // The four totals from the loaded lines; `nrec` is not used.
    bool pPPhPs4(int nrec);
    // What pPPhPs4 computes after pGetD113207 of the exchange, after
    // pGetInduk of it alone: only the stored lines' amounts are read.
    bool resumTotals(const QString& sBursa);
    // pDeleteD113207Coll, adding the lines it removes to `taken` as they
    // were stored.
    bool removeTaking(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo,
                      QList<store::TakenLine>& taken);
    // What resumTotals(sBursa) gives once the lines of `taken` are gone: the
    // four totals less the amounts of those of them on the exchange,
    // without reading the lines left (ListCore::takeOut).
    bool takeOut(const QString& sBursa, const QList<store::TakenLine>& taken);
    // What pPPhPs4 computes after pGetD113207 of the exchange, after its
    // pGetInduk alone: the exchange's stored lines are read a page at a
    // time and built as the load builds them, so a period of any size is
    // summed in the memory of one page.
    bool sumStored(const QString& sBursa);
    // The four totals moved by a slip's change, as the status says.
    bool pHitDaftar(double jSP, double jBSP, double jObjPPh, double jPPh);
    // The lines of a slip number of the correction, in any month: rs4_2Form
    // then holds them as line records, and no header is loaded.
    bool pGetBuktiLampiran(const QString& NoBukti, int Pembetulan);
    QVariant aNPWP() const;
    // The header's exchange; an empty text when it cannot be read.
    QString aBursa() const;
    void aBursa(const QString& value) { set(named<"BURSA">(), value); }
    // A header cell, stored as given (its table, Cells4_2.h, gives none a
    // rule).
    void set(const char* cell, const QVariant& v) { list_.setHeaderCell(QString::fromLatin1(cell), v); }

  private:
    lists::ListCore list_;
    mv::Recordset coll1_;

    std::optional<QString> exchangePrefix(const QString& sBursa) const;
};
