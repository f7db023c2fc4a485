#pragma once
// The self-paid lists of the PPh 4(2) family: the monthly lists of the tax
// payment slips (SSP) with which a rental business (CDPPhSewaTanahBangunan,
// "DSewaTnhBgn") or a construction business (CDPPhJasaKonstruksi,
// "DJasaKonstruksi") paid its final PPh 4(2) itself. One header per NPWP and
// period in DAT_SSP_PPh22 with two totals, one line per payment in
// LAMPIRAN_SSP_PPh22 (collection 0), keyed by the payment's NTPP and its
// line number. The two classes are one over the table of their differences
// (form code, document kind, the location of a rent line).
//
// Carrying one saved or deleted payment (CPPhSewaTanahBangunan and its twin
// do it), on a new object: pCheckHdr, pCreateHdrInduk when it has none,
// pCreateD113203Hdr unless deleting, pGetD113203Induk, pAssignStatus and
// pJmlPajak with the differences, pUpdate. The list windows and printouts:
// pGetD113203, then rs4_2Form and rs4_2FormColl1. After an import:
// pGetD113203, pPPhFinal, pUpdateInduk.
//
// Header record (schema "DSewaTnhBgn" / "DJasaKonstruksi"): NPWP, NMWP, ALM,
// MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, JmlPHSL, JmlPPh. Line records
// ("...-Coll"): MS_PAJAK, TH_PAJAK, SEQ, PHSL, PPH, Lokasi (rent only),
// NTPP, TGL_POTONG, KETERANGAN.

#include <QDate>
#include <QString>
#include <optional>

#include "ListClasses.h"
#include "ListCore.h"

namespace lists4_2 {

// What tells the two self-paid lists apart.
struct SelfPaidTable {
    QLatin1StringView form;  // of the header and the lines
    QLatin1StringView kind;  // JENIS_DOKUMEN of the header
    bool location;           // a rent line holds the location
    const char* caption;     // in the message of a missing header
};

inline constexpr SelfPaidTable kRentList{QLatin1StringView{"DSewaTnhBgn"}, QLatin1StringView{"11"}, true,
                                         "Daftar SSP PPh Pasal 4 Ayat (2) Sewa Tanah Dan/Atau Bangunan"};
inline constexpr SelfPaidTable kConstructionList{QLatin1StringView{"DJasaKonstruksi"},
                                                 QLatin1StringView{"13"}, false,
                                                 "Daftar SSP PPh Pasal 4 Ayat (2) Jasa Konstruksi"};

class SelfPaidList : public ListClass {
  public:
    explicit SelfPaidList(const SelfPaidTable& table);
    ~SelfPaidList() override;
    QString formCode() const override;

    mv::Recordset rs4_2Form() const { return list_.formRecord(); }
    void rs4_2Form(const mv::Recordset& rs) { list_.formRecord(rs); }
    mv::Recordset rs4_2FormColl1() const { return coll1_; }
    void rs4_2FormColl1(const mv::Recordset& rs) { coll1_ = rs; }

    // What pJmlPajak does: add or edit add, anything else subtracts.
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Adds the period's header: the name before the address, ";0;0", both
    // record dates dTgl_Rekam. It does not look for one (pCheckHdr does).
    bool pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNPWP, const QString& sAlamat,
                         const QString& sNmWP, const QDate& dTgl_Rekam);
    // Whether the period has its header; nothing after a failed query.
    std::optional<bool> pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    // The header with its lines, or the header alone.
    bool pGetD113203(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    bool pGetD113203Induk(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    // Stores the loaded header; creates none.
    bool pUpdateInduk();
    // Stores the header record into the header of its own NPWP and period,
    // adding the row when the period has none (under the record's NPWP,
    // today as its record dates). A failed look-up stores nothing.
    bool pUpdate();
    // Deletes the line of a payment number and line number; `snmForm` is not
    // used. No line is no error.
    bool pDeleteD113203Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo, double dSeq);
    // JmlPHSL / JmlPPh from the loaded lines (amounts of 0 or more, each on
    // its own); `nrec` is not used.
    bool pPPhFinal(int nrec);
    // JmlPHSL / JmlPPh moved by the amounts: added in add or edit mode,
    // subtracted otherwise; a total below 0 becomes 0.
    bool pJmlPajak(double jPhsl, double jPPh);

    // The line of a payment: the lines of its number and line number are
    // replaced by one. The location goes only into a rent line.
    bool writeLine(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                   const QDate& dtBayarSSP, const QString& sKet, double dPhsl, double dJmlPjk, double dSeq,
                   const QString& sLokasi);

  private:
    const SelfPaidTable& table_;
    lists::ListCore list_;
    mv::Recordset coll1_;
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
