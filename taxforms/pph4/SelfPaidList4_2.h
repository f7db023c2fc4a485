#pragma once
// The self-paid lists of the PPh 4(2) family: the monthly lists of the tax
// payment slips (SSP) with which a rental business (CDPPhSewaTanahBangunan,
// "DSewaTnhBgn") or a construction business (CDPPhJasaKonstruksi,
// "DJasaKonstruksi") paid its final PPh 4(2) itself. Faces over the
// self-paid list of taxforms/common (SelfPaidList.h), one table each.
//
// Header record (schema "DSewaTnhBgn" / "DJasaKonstruksi"): NPWP, NMWP, ALM,
// MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, JmlPHSL, JmlPPh. Line records
// ("...-Coll"): MS_PAJAK, TH_PAJAK, SEQ, PHSL, PPH, Lokasi (rent only),
// NTPP, TGL_POTONG, KETERANGAN.

#include "SelfPaidList.h"

namespace lists4_2 {

using SelfPaidTable = selfpaid::ListTable;

inline constexpr SelfPaidTable kRentList{
    .form = QLatin1StringView{"DSewaTnhBgn"},
    .kind = QLatin1StringView{"11"},
    .location = true,
    .caption = "Daftar SSP PPh Pasal 4 Ayat (2) Sewa Tanah Dan/Atau Bangunan"};
inline constexpr SelfPaidTable kConstructionList{
    .form = QLatin1StringView{"DJasaKonstruksi"},
    .kind = QLatin1StringView{"13"},
    .location = false,
    .caption = "Daftar SSP PPh Pasal 4 Ayat (2) Jasa Konstruksi"};

class SelfPaidList : public selfpaid::SelfPaidList {
  public:
    explicit SelfPaidList(const SelfPaidTable& table) : selfpaid::SelfPaidList(table) {}

    mv::Recordset rs4_2Form() const { return headerRecord(); }
    void rs4_2Form(const mv::Recordset& rs) { headerRecord(rs); }
    mv::Recordset rs4_2FormColl1() const { return lineRecords(); }
    void rs4_2FormColl1(const mv::Recordset& rs) { lineRecords(rs); }

    bool pGetD113203(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
        return loadWithLines(sNPWP, bulan, tahun, Pembetulan);
    }
    bool pGetD113203Induk(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
        return loadHeader(sNPWP, bulan, tahun, Pembetulan);
    }
    // `snmForm` is not used: the list's own lines are meant.
    bool pDeleteD113203Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo, double dSeq) {
        Q_UNUSED(snmForm);
        return removeLine(iMsPjk, iThPjk, iCorrSeq, sNoBukti, iCollNo, dSeq);
    }
};

}  // namespace lists4_2

class CDPPhSewaTanahBangunan : public lists4_2::SelfPaidList {
  public:
    CDPPhSewaTanahBangunan() : SelfPaidList(lists4_2::kRentList) {}
    // The line of a rent payment (with the location).
    bool pCreateD113203Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QDate& dtBayarSSP, const QString& sKet, double dPhsl, double dJmlPjk,
                           double dSeq, const QString& sLokasi) {
        return writeLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dtBayarSSP, sKet, dPhsl, dJmlPjk, dSeq,
                         sLokasi);
    }
};

class CDPPhJasaKonstruksi : public lists4_2::SelfPaidList {
  public:
    CDPPhJasaKonstruksi() : SelfPaidList(lists4_2::kConstructionList) {}
    // The line of a construction payment.
    bool pCreateD113203Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QDate& dtBayarSSP, const QString& sKet, double dPhsl, double dJmlPjk,
                           double dSeq) {
        return writeLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dtBayarSSP, sKet, dPhsl, dJmlPjk, dSeq,
                         {});
    }
};
