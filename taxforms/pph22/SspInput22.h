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
// The four are one frame over that table, on the shared self-paid entry:
// its load, save and deletion, by the SSP's row and the family's match of
// its identity inside its text (Family22::sspMatch: two SSPs of one NTPP
// are told apart by their SEQ); the family's own lists, return and
// checks are the entry's hooks.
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

#include "CellNames.h"
#include "SelfPaidEntry.h"
#include "mv/Database.h"

namespace ssp22 {

enum class ListKind { OilGas, Import, SelfPaid };

// What tells the four inputs apart; their cells, and the return line an
// oil and gas SSP moves, are their tables' (Family22::cellsSspInput).
struct SspTable {
    QLatin1StringView form;  // KD_FORM and schema
    QLatin1StringView kind;  // JENIS_DOKUMEN
    ListKind list;
    int collNo;     // of its list line
    bool countsC2;  // the return's attachment count C2
};

inline constexpr SspTable kMigasFinal{QLatin1StringView{"PPh22MigasFinal"}, QLatin1StringView{"05"},
                                      ListKind::OilGas, 0, true};
inline constexpr SspTable kMigasTdkFinal{QLatin1StringView{"PPh22MigasTdkFinal"}, QLatin1StringView{"06"},
                                         ListKind::OilGas, 1, true};
inline constexpr SspTable kImpor{QLatin1StringView{"PPh22Impor"}, QLatin1StringView{"10"}, ListKind::Import,
                                 0, true};
inline constexpr SspTable kDbyrSdr{QLatin1StringView{"PPh22ImporDbyrSdr"}, QLatin1StringView{"11"},
                                   ListKind::SelfPaid, 0, false};

// What the shared self-paid entry and list window read of an input: its
// form and kind, the family's tax kind, its list's form, its number check
// and its match.
const selfpaid::EntryTable& entryTable(const SspTable& t);

// An SSP is a shared self-paid entry, and the shared entry window drives it
// as one. What the shared members do on an SSP:
//   pAssignOldValues  the loaded NTTP ("-" when empty), commodity ("" when
//                     empty; oil and gas), JMLBRUTO, PPH and SEQ (0 when
//                     empty) as the old values;
//   pCreateHdr        the provisional SSP of a new payment, through the
//                     store's provisional start (a leftover "-" row of the
//                     form and period, whatever its commodity, is cleared
//                     first); the first text names the taxpayer as the SSP's
//                     party by its kind (a collector: the first three items;
//                     any other kind, and never on the self-paid SSP: the
//                     party items); the commodity is the oil and gas one;
//   pGet              the SSP of the NTPP and SEQ (and commodity, oil and
//                     gas) with the class's schema; no record when none;
//   pUpdate           its row (found by the profile's NPWP and the old NTPP,
//                     commodity and SEQ; refused when it changed or vanished
//                     since the load), its old list line removed, the list
//                     step and, where the table says, the return step;
//   pDelete           the provisional rows of the form and period ("-"),
//                     whatever their commodity;
//   pDeleteForm       refused for an SSP that is not stored ("Data SSP PPh
//                     Pasal 22 Dengan NTPP ... Tidak Ditemukan");
//   pHitPjk           empty JMLBRUTO and PPH become 0;
//   ajmlBruto         oil and gas: PPH := Int(JMLBRUTO x TARIF_NETTO x
//                     0.01) of the first commodity named as PENJUALAN (0 for
//                     a Null rate; PPH kept when no commodity has the name);
//   pCheckNTTP        the SSPs of the form that bear the NTPP, provisional
//                     ones too;
//   pGetMaxSeqNo      the highest SEQ of the class's list lines of the
//                     period, correction and collection + 1 (every
//                     commodity), 1 for none;
//   storedForm        the form code when exactly one stored SSP of its form
//                     matches by NTPP and SEQ (and commodity, oil and gas).
class SspInput22 : public selfpaid::SelfPaidEntry {
    MV_CELL_NAMES(SspInput22)

  public:
    explicit SspInput22(const SspTable& table);
    ~SspInput22() override;

    // The open SSP; the windows bind to it.
    mv::Recordset rs22Form() const { return form_; }
    void rs22Form(const mv::Recordset& rs) { form_ = rs; }

    // Deletes a saved SSP with its list line and takes its stored amounts
    // out of the list and the return, as one action (the commodity before
    // the line number, as the lists hand them over).
    using SelfPaidEntry::pDeleteForm;
    bool pDeleteForm(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk,
                     const QString& strPenjualan, double dSeq);

    // Cells of the open record, in memory until pUpdate: a cell by its
    // name in the input's table, stored as given.
    void set(const char* cell, const QVariant& v);
    QVariant aTGL_PUNGUT() const;
    void aTGL_PUNGUT(const QVariant& v) { set(named<"TGL_PUNGUT">(), v); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }
    void aNMWPLT(const QVariant& v) { set(named<"NMWPLT">(), v); }
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    void aNTTP(const QVariant& v) { set(named<"NTTP">(), v); }
    void aPPH(double v) { set(named<"PPH">(), v); }
    QString aALM() const;
    void aALM(const QString& v) { set(named<"ALM">(), v); }
    QVariant aNPWP() const;
    void aNPWP(const QVariant& v) { set(named<"npwp">(), v); }
    QVariant aNMWP() const;
    void aNMWP(const QVariant& v) { set(named<"NmWP">(), v); }
    void aSEQ(double v) { set(named<"SEQ">(), v); }

  protected:
    // The list step and the return step of the open SSP, by the status (the
    // classes' pUpdD113202 / pUpdD113203 and pUpdF113202): the family's
    // three lists, with the oil and gas commodity moves, and the return's
    // line 6 and attachment count.
    bool listStep() override;
    bool returnStep() override;
    // The SSP's line out of its own list.
    bool removeLine(const QString& nttp, double seq) override;
    void requireFilled() const override;
    // An SSP is stored and found under the profile's NPWP.
    QString ownerNpwp() const override;
    bool oilGas() const;

  private:
    const SspTable& table_;
};

}  // namespace ssp22

namespace ssp22 {

// The two oil and gas inputs.
class OilGasInput : public SspInput22 {
    MV_CELL_NAMES(OilGasInput)

  public:
    using SspInput22::SspInput22;
    QString aPenjualan() const;
    // The commodity; the tax is computed when the gross is set again.
    void aPenjualan(const QString& v) { set(named<"PENJUALAN">(), v); }
    void aINVOICE(const QVariant& v) { set(named<"INVOICE">(), v); }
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
    MV_CELL_NAMES(CInputPPh22Impor)

  public:
    CInputPPh22Impor() : SspInput22(ssp22::kImpor) {}
    void aKeterangan(const QVariant& v) { set(named<"keterangan">(), v); }
    bool pUpdD113203() { return listStep(); }
    bool pUpdF113202() { return returnStep(); }
};

class CInputPPh22DbyrSdr : public ssp22::SspInput22 {
    MV_CELL_NAMES(CInputPPh22DbyrSdr)

  public:
    CInputPPh22DbyrSdr() : SspInput22(ssp22::kDbyrSdr) {}
    void aNoPIB(const QVariant& v) { set(named<"NoPIB">(), v); }
    bool pUpdD113203() { return listStep(); }
};
