#pragma once
// The SSP inputs of the PPh 22 family: one payment document (SSP) of a
// return period, kept as one DAT_SSP_PPh22 row (its NTPP as NOBUKTI, "-"
// while it is provisional), with one line in its period's SSP list and, for
// the oil and gas and the collected-import SSPs, counted in the return:
//
//   class                 form                kind list           coll  return cells  C2
//   CInputMigasFinal      PPh22MigasFinal     05   D113202         0    B6a3/B6a5     yes
//   CInputMigasTdkFinal   PPh22MigasTdkFinal  06   D113202         1    B6b3/B6b5     yes
//   CInputPPh22Impor      PPh22Impor          10   D113203         0    -             yes
//   CInputPPh22DbyrSdr    PPh22ImporDbyrSdr   11   DImporDbyrSdr   0    (no return)
//
// The four are one frame over that table, on the shared self-paid entry
// (its status, old amounts, empty amounts, placeholder removal and line
// numbers). An SSP is its key columns and its identity inside its text
// (Family22::sspMatch): two SSPs of one NTPP are told apart by their SEQ.
//
// The entry window:
//
//     CInputMigasFinal ssp;
//     ssp.pCreateHdr(npwp, form, kind, month, year, corr, "-", "112", name, address, deposit, commodity,
//                    jenisWp);
//     ssp.pGet(npwp, form, kind, month, year, corr, "-", "112", name, address, deposit, 0, commodity);
//     ssp.pAssignStatus(true, false, false);   // (false, true, false) for a stored SSP
//     ssp.pAssignOldValues(); ssp.pHitPjk(1);
//     ... cell setters ...
//     auto seq = ssp.pGetMaxSeqNo(month, year, corr, 0); ssp.aSEQ(*seq);
//     ssp.pUpdate();   // row, old and new list line, list totals, return: one action
//
// Every member that writes is one action (nested in the caller's) and
// answers whether it landed; a failure is shown, or recorded on the
// caller's action.

#include <QDate>
#include <QString>
#include <optional>

#include "SelfPaidEntry.h"
#include "mv/Database.h"

namespace ssp22 {

enum class ListKind { OilGas, Import, SelfPaid };

// What tells the four inputs apart.
struct SspTable {
    QLatin1StringView form;  // KD_FORM and schema
    QLatin1StringView kind;  // JENIS_DOKUMEN
    ListKind list;
    int collNo;            // of its list line
    const char* baseCell;  // of the return, or null
    const char* taxCell;
    bool countsC2;  // the return's attachment count C2
};

inline constexpr SspTable kMigasFinal{
    QLatin1StringView{"PPh22MigasFinal"}, QLatin1StringView{"05"}, ListKind::OilGas, 0, "B6a3", "B6a5", true};
inline constexpr SspTable kMigasTdkFinal{QLatin1StringView{"PPh22MigasTdkFinal"},
                                         QLatin1StringView{"06"},
                                         ListKind::OilGas,
                                         1,
                                         "B6b3",
                                         "B6b5",
                                         true};
inline constexpr SspTable kImpor{
    QLatin1StringView{"PPh22Impor"}, QLatin1StringView{"10"}, ListKind::Import, 0, nullptr, nullptr, true};
inline constexpr SspTable kDbyrSdr{QLatin1StringView{"PPh22ImporDbyrSdr"},
                                   QLatin1StringView{"11"},
                                   ListKind::SelfPaid,
                                   0,
                                   nullptr,
                                   nullptr,
                                   false};

// What the shared self-paid entry and list window read of an input: its
// form and kind, the family's tax kind, its list's form, its number check
// and its match.
const selfpaid::EntryTable& entryTable(const SspTable& t);

// Private: its rows, lists and return are the family's own, so the shared
// entry's save and deletion must not be reachable on an SSP.
class SspInput22 : private selfpaid::SelfPaidEntry {
  public:
    explicit SspInput22(const SspTable& table);
    ~SspInput22() override;

    // The open SSP; the windows bind to it.
    mv::Recordset rs22Form() const { return form_; }
    void rs22Form(const mv::Recordset& rs) { form_ = rs; }

    using SelfPaidEntry::pAssignStatus;
    // The loaded NTTP ("-" when empty), commodity ("" when empty; oil and
    // gas), JMLBRUTO, PPH and SEQ (0 when empty) as the old values.
    bool pAssignOldValues();
    // The provisional SSP of a new payment, through the store's provisional
    // start (a leftover "-" row of the form and period, whatever its
    // commodity, is cleared first). The first text names the taxpayer as
    // the SSP's party by its kind (a collector: the first three items; any
    // other kind, and never on the self-paid SSP: the party items). The
    // commodity is the oil and gas one; the import SSPs take none.
    using SelfPaidEntry::pCreateHdr;
    // Loads the SSP of the NTPP and SEQ (and commodity, oil and gas) with
    // the class's schema; no record when none; false only when the load
    // failed.
    bool pGet(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
              int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sNmWP,
              const QString& sAlamat, const QDate& dTgl_Setor, double dSeq, const QString& strPenjualan = {});
    // Saves the loaded SSP as one action: its row (found by the profile's
    // NPWP and the old NTPP, commodity and SEQ; refused when it changed or
    // vanished since the load), its old list line removed, the list step
    // and, where the table says, the return step. The record is released
    // after.
    bool pUpdate();
    // Removes the provisional rows of the form and period ("-"), whatever
    // their commodity; nothing is carried.
    using SelfPaidEntry::pDelete;
    // Deletes a saved SSP with its list line and takes its stored amounts
    // out of the list and the return, as one action. An SSP that is not
    // stored is refused: nothing changes.
    bool pDeleteForm(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk,
                     const QString& strPenjualan, double dSeq);
    // Empty JMLBRUTO and PPH become 0; `nrec` is not used.
    using SelfPaidEntry::pHitPjk;

    // Cells of the open record, in memory until pUpdate.
    QVariant aTGL_PUNGUT() const;
    void aTGL_PUNGUT(const QVariant& v);
    void aNPWPLT(const QVariant& v);
    void aNMWPLT(const QVariant& v);
    void aALMLT(const QVariant& v);
    void aNTTP(const QVariant& v);
    // Oil and gas: PPH := Int(JMLBRUTO x TARIF_NETTO x 0.01) of the first
    // commodity named as PENJUALAN (0 for a Null rate; PPH kept when no
    // commodity has the name).
    void ajmlBruto(double v);
    void aPPH(double v);
    QString aALM() const;
    void aALM(const QString& v);
    QVariant aNPWP() const;
    void aNPWP(const QVariant& v);
    QVariant aNMWP() const;
    void aNMWP(const QVariant& v);
    void aSEQ(double v);

    // The SSPs of the class's form of the NPWP and period that bear the NTPP
    // (one column NOBUKTI), provisional ones too; a null record after a
    // failure.
    using SelfPaidEntry::pCheckNTTP;
    // The highest SEQ of the class's list lines of the period, correction
    // and collection + 1 (every commodity), 1 for none; nothing after a
    // failure.
    using SelfPaidEntry::pGetMaxSeqNo;

    // The class's form code when exactly one stored SSP of its form has the
    // NPWP, period and NTPP and matches by SEQ (and commodity, oil and gas);
    // "" for none or several; nothing after a failed query.
    using SelfPaidEntry::storedForm;

  protected:
    // The list step and the return step of the open SSP, by the status (the
    // classes' pUpdD113202 / pUpdD113203 and pUpdF113202).
    bool listStep();
    bool returnStep();
    using SelfPaidEntry::cell;
    using SelfPaidEntry::setCell;
    const SspTable& table() const { return table_; }
    // Oil and gas: the commodity rows, read once per object.
    bool readCommodities();
    bool oilGas() const;

  private:
    void storeRow();
    void requireFilled() const;
    bool carry();

    const SspTable& table_;
    QString oldCommodity_;
    // The row the record was loaded from, and the texts it is known to hold.
    QVariant rowid_;
    QStringList seen_;
    // The SSP is held in memory: its save adds its row.
    bool inMemory_ = false;
    struct Commodity {
        QString name;
        QVariant rate;
    };
    std::optional<QList<Commodity>> commodities_;
};

}  // namespace ssp22

namespace ssp22 {

// The two oil and gas inputs.
class OilGasInput : public SspInput22 {
  public:
    using SspInput22::SspInput22;
    QString aPenjualan() const;
    // The commodity; the tax is computed when the gross is set again.
    void aPenjualan(const QString& v);
    void aINVOICE(const QVariant& v) { setCell("INVOICE", v); }
    // Reads the PASAL 22 commodities once per object.
    bool getTaxRate() { return readCommodities(); }
    bool pUpdD113202() { return listStep(); }
    bool pUpdF113202() { return returnStep(); }
};

}  // namespace ssp22

class CInputMigasFinal : public ssp22::OilGasInput {
  public:
    CInputMigasFinal() : OilGasInput(ssp22::kMigasFinal) {}
};

class CInputMigasTdkFinal : public ssp22::OilGasInput {
  public:
    CInputMigasTdkFinal() : OilGasInput(ssp22::kMigasTdkFinal) {}
};

class CInputPPh22Impor : public ssp22::SspInput22 {
  public:
    CInputPPh22Impor() : SspInput22(ssp22::kImpor) {}
    void aKeterangan(const QVariant& v) { setCell("keterangan", v); }
    bool pUpdD113203() { return listStep(); }
    bool pUpdF113202() { return returnStep(); }
};

class CInputPPh22DbyrSdr : public ssp22::SspInput22 {
  public:
    CInputPPh22DbyrSdr() : SspInput22(ssp22::kDbyrSdr) {}
    void aNoPIB(const QVariant& v) { setCell("NoPIB", v); }
    bool pUpdD113203() { return listStep(); }
};
