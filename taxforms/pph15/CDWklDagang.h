#pragma once
// The trade-representative list, which is also that taxpayer's monthly
// return: header "DWklDagang" (kind "09", its dates and totals) in
// DAT_SSP_PPh22, one line per payment ("DWklDagang-Coll", the importer and
// the amounts) in LAMPIRAN_SSP_PPh22; their cells are
// Family15::cellsDWklDagang and cellsDWklDagangLines (Cells15.h). The
// members are the self-paid list's (SelfPaidList.h).

#include <optional>

#include "CellNames.h"
#include "SelfPaid15.h"

class CDWklDagang : public selfpaid15::List15 {
    MV_CELL_NAMES(CDWklDagang)

  public:
    CDWklDagang() : List15(selfpaid15::tradeOfficeList()) {}

    bool pGetDaftar(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan) {
        return load(sNPWP, bulan, tahun, Pembetulan, true);
    }
    bool pGetDaftarInduk(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan) {
        return load(sNPWP, bulan, tahun, Pembetulan, false);
    }
    bool pCreateDaftarHdr(const QString& strNPWPLT, const QString& strNMWPLT, const QString& strALMLT,
                          int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                          const QDate& dtBayarSSP, const QString& sKet, double dPhsl, double dJmlPjk,
                          double dSeq) {
        return writeLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dtBayarSSP, sKet, dPhsl, dJmlPjk, dSeq,
                         {}, {strNPWPLT, strNMWPLT, strALMLT});
    }
    // `snmForm` is not used: this list's own lines are meant.
    bool pDeleteDaftarColl(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                           const QString& sNoBukti, int iCollNo, double dSeq) {
        Q_UNUSED(snmForm);
        return removeLine(iMsPjk, iThPjk, iCorrSeq, sNoBukti, iCollNo, dSeq);
    }

    // The tax total of the loaded header; nothing after the message of no
    // header or an empty total (a total that cannot be read is no 0).
    std::optional<double> aTotalPPh() const;
    // The two dates of the header; a failure is shown and gives no date.
    // The setters change the record only (pUpdate stores it), as `set`
    // does any header cell by its name.
    void set(const char* cell, const QVariant& v) { setHeaderCell(QString::fromLatin1(cell), v); }
    QDate aTGL_SETOR() const { return date(named<"TGL_SETOR">()); }
    void aTGL_SETOR(const QDate& v) { set(named<"TGL_SETOR">(), v); }
    QDate aTGL_LAPOR() const { return date(named<"TGL_LAPOR">()); }
    void aTGL_LAPOR(const QDate& v) { set(named<"TGL_LAPOR">(), v); }

  private:
    QDate date(const char* name) const;
};
