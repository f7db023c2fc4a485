#pragma once
// The SSP lists of the PPh 22 family, kept in DAT_SSP_PPh22 (their lines in
// LAMPIRAN_SSP_PPh22), all on lists::ListCore:
//
// - CD113202, the oil and gas list: one header per commodity and period
//   (twelve items: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,
//   PENJUALAN, TARIF, I5, I6, II5, II6), the final SSPs in collection 0
//   ("D113202-CollA": month, year, commodity, SEQ, NPWPLT, NMWPLT,
//   TGL_PUNGUT, A5, A6, NTPP), the non-final ones in collection 1
//   ("D113202-CollB", B5 and B6);
// - CD113203, the import SSP list (header total JmlPPh; lines MS_PAJAK,
//   TH_PAJAK, SEQ, NPWPLT, ALMLT, NMWPLT, PPh, NTPP, Keterangan) and
//   CDPPh22DbyrSdr, the self-paid import list (totals JMLPHSL, JmlPPh;
//   lines MS_PAJAK, TH_PAJAK, SEQ, PHSL, PPH, NTPP, TGL_PUNGUT, NoPIB): one
//   class over the table of their differences.
//
// A commodity header is found by NPWP, form, period and its PENJUALAN item
// equal to the commodity as the commodity table compares names (capitals
// and small letters alike); its document kind takes no part. A line of a
// commodity by its period columns and its month, year and commodity items,
// each closed by ";", so that "SOLAR" never finds "SOLAR X".
//
// Every member that writes is one action (nested in the caller's) and
// answers whether it landed; a failure is shown, or recorded on the
// caller's action.

#include <QDate>
#include <QString>
#include <optional>

#include "CellNames.h"
#include "ListClasses.h"
#include "ListCore.h"

class CD113202 : public ListClass {
    MV_CELL_NAMES(CD113202)

  public:
    CD113202();
    ~CD113202() override;
    QString formCode() const override { return QStringLiteral("D113202"); }
    CD113202(const CD113202&) = delete;
    CD113202& operator=(const CD113202&) = delete;

    mv::Recordset rs22Form() const { return list_.formRecord(); }
    void rs22Form(const mv::Recordset& rs) { list_.formRecord(rs); }
    mv::Recordset rs22FormColl1() const { return coll1_; }
    void rs22FormColl1(const mv::Recordset& rs) { coll1_ = rs; }
    mv::Recordset rs22FormColl2() const { return coll2_; }
    void rs22FormColl2(const mv::Recordset& rs) { coll2_ = rs; }

    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Adds a header of the commodity: the rate item the commodity's
    // TARIF_NETTO (empty when Null), the four totals 0, the next document
    // kind of the period, NIP "", both record dates dTgl_Rekam. It does not
    // look for one (pCheckHdr does).
    bool pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sPenjualan,
                         const QString& sNPWP, const QString& sAlamat, const QString& sNmWP,
                         const QDate& dTgl_Rekam);
    // Whether the commodity has its header in the period; nothing after a
    // failed query.
    std::optional<bool> pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sPenjualan);
    // The line of one SSP in collection iCollNo, replacing the line of the
    // same key (period, correction, collection, NTPP, SEQ). `sAlmLt` is not
    // written.
    bool pCreateD113202Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                           const QDate& dTgl_Potong, const QString& sPenjualan, double dJmlPhsl,
                           double dJmlPjk, double dSeq);
    // The commodity's header with both collections, or the header alone.
    bool pGetD113202(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan,
                     const QString& sPenjualan);
    bool pGetD113202Induk(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan,
                          const QString& sPenjualan);
    // Removes the line of the key; `snmForm` is not used. No line is no
    // error.
    bool pDeleteD113202Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo, double dSeq);

    // A cell of the header by its name in the list's table, stored as
    // given or, the rate typed on the list screen, as a number.
    void set(const char* cell, const QVariant& v);
    QVariant aNPWP() const;
    QString aPenjualan() const;
    void aPenjualan(const QString& v) { set(named<"PENJUALAN">(), v); }
    void aTarif(const QVariant& v) { set(named<"TARIF">(), v); }
    void aNPWP(const QVariant& v) { set(named<"npwp">(), v); }
    void aNMWP(const QVariant& v) { set(named<"NmWP">(), v); }
    void aALM(const QVariant& v) { set(named<"ALM">(), v); }

    // I5/I6 (II5/II6) from the loaded lines: amounts of 0 or more, each on
    // its own; no line gives 0. `nrec` is not used.
    bool pPPhFinal(int nrec);
    bool pPPhTdkFinal(int nrec);
    // The same four totals from the stored lines of the loaded header's
    // period and of commodity `sPenjualan`, read without loading them (the
    // recount after an import, for a list of any size).
    bool sumStored(const QString& sPenjualan);
    // The totals moved: added in add or edit mode, subtracted otherwise;
    // then a total below 0 becomes 0.
    bool pJmlPajakFinal(double jPhsl, double jPPh);
    bool pJmlPajakTdkFinal(double jPhsl, double jPPh);
    // Stores the header record: into its loaded row through the comparing
    // save, else into the header of the profile's NPWP, the record's period
    // and commodity, added when missing.
    bool pUpdate();
    // The lines of collection 0 (1) of the commodity, period and correction
    // into rs22FormColl1 (rs22FormColl2); rs22Form is not touched.
    bool pGetLampiran1(int bulan, const QString& tahun, const QString& Pembetulan, const QString& sPenjualan);
    bool pGetLampiran2(int bulan, const QString& tahun, const QString& Pembetulan, const QString& sPenjualan);

    // A commodity header whose row is kept under `npwp` and whose text names
    // `identity` (NPWP, name, address; blank for a taxpayer who is no
    // collector), otherwise as pCreateHdrInduk.
    bool createHeader(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sPenjualan, const QString& npwp,
                      const QVariantList& identity, const QDate& dTgl_Rekam);
    // The document kind a new commodity header of the period takes: the
    // highest stored kind as a number + 1, with two digits ("07" for none).
    // Raises mv::Error.
    QString nextHeaderKind(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) const;

  private:
    bool loadHeader(const QString& npwp, int month, int year, int corr, const QString& commodity);
    bool loadLines(int collNo, int month, int year, int corr, const QString& commodity, mv::Recordset& into);

    lists::ListCore list_;
    mv::Recordset coll1_, coll2_;
};

namespace ssplists22 {

// The taxpayer of the installation (the first PROFILE row): under its NPWP
// the SSPs and the list headers are kept. Raises mv::Error.
struct Profile {
    QString npwp, name, address, kind;
};
Profile profile(const mv::Connection& cn);

// What tells the two import lists apart.
struct ImportTable {
    QLatin1StringView form;
    QLatin1StringView kind;
    bool selfPaid;  // totals JMLPHSL and JmlPPh; found by the record's NPWP
    const char* caption;
};

inline constexpr ImportTable kImportList{QLatin1StringView{"D113203"}, QLatin1StringView{"08"}, false,
                                         "Daftar SSP PPh Pasal 22 Impor"};
inline constexpr ImportTable kSelfPaidList{QLatin1StringView{"DImporDbyrSdr"}, QLatin1StringView{"12"}, true,
                                           "Daftar SSP PPh Pasal 22 Impor Yang Dibayar Sendiri"};

class ImportList : public ListClass {
  public:
    explicit ImportList(const ImportTable& table);
    ~ImportList() override;
    QString formCode() const override { return QString(table_.form); }
    ImportList(const ImportList&) = delete;
    ImportList& operator=(const ImportList&) = delete;

    mv::Recordset rs22Form() const { return list_.formRecord(); }
    void rs22Form(const mv::Recordset& rs) { list_.formRecord(rs); }
    mv::Recordset rs22FormColl1() const { return coll1_; }
    void rs22FormColl1(const mv::Recordset& rs) { coll1_ = rs; }

    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Adds the period's header: the name before the address, the totals 0,
    // NIP "", both record dates dTgl_Rekam. It does not look for one.
    bool pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNPWP, const QString& sAlamat,
                         const QString& sNmWP, const QDate& dTgl_Rekam);
    // The same, the row kept under `npwp`, its text naming `identity`.
    bool createHeader(int iMsPjk, int iThPjk, int iCorrSeq, const QString& npwp, const QVariantList& identity,
                      const QDate& dTgl_Rekam);
    // By NPWP, form and period (the kind takes no part); nothing after a
    // failed query.
    std::optional<bool> pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    bool pGetD113203(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan);
    bool pGetD113203Induk(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan);
    // Into the loaded row through the comparing save, else into the header
    // of the period under the profile's NPWP (D113203) or the record's
    // (DImporDbyrSdr), added when missing.
    bool pUpdate();
    bool pDeleteD113203Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo, double dSeq);
    // The totals from the loaded lines (amounts of 0 or more); `nrec` is not
    // used.
    bool pPPhFinal(int nrec);
    // The same totals from the stored lines of the loaded header's period,
    // read without loading them (the recount after an import, for a list of
    // any size).
    bool sumStored();

  protected:
    // The totals moved (JMLPHSL only on the self-paid list).
    bool moveTotals(double jPhsl, double jPPh);
    bool writeLine(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti, double dSeq,
                   const QVariantList& items);
    lists::ListCore& core() { return list_; }
    const lists::ListCore& core() const { return list_; }

  private:
    const ImportTable& table_;
    lists::ListCore list_;
    mv::Recordset coll1_;
};

}  // namespace ssplists22

class CD113203 : public ssplists22::ImportList {
    MV_CELL_NAMES(CD113203)

  public:
    CD113203() : ImportList(ssplists22::kImportList) {}
    bool pCreateD113203Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                           const QString& sKet, double dJmlPjk, double dSeq);
    bool pJmlPajak(double jPPh) { return moveTotals(0, jPPh); }
    // A cell of the header by its name in the list's table, stored as given.
    void set(const char* cell, const QVariant& v);
    QVariant aNPWP() const;
    void aNPWP(const QVariant& v) { set(named<"NPWP">(), v); }
    void aNMWP(const QVariant& v) { set(named<"NmWP">(), v); }
    void aALM(const QVariant& v) { set(named<"ALM">(), v); }
};

class CDPPh22DbyrSdr : public ssplists22::ImportList {
  public:
    CDPPh22DbyrSdr() : ImportList(ssplists22::kSelfPaidList) {}
    bool pCreateD113203Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           const QDate& dtBayarSSP, const QString& sNoPIB, double dPhsl, double dJmlPjk,
                           double dSeq);
    bool pJmlPajak(double jPhsl, double jPPh) { return moveTotals(jPhsl, jPPh); }
};
