#pragma once
// What the two class faces of the PPh 23/26 return (`cf113203` for the older
// layout, `cf113203_2009` for the 2009 layout) have in common: every member
// whose cell or behaviour is the same in both layouts, over the return core
// (`Return2326`) built with the face's layout table. Each face adds the
// cells and members of its own layout only: the older one line 7 and 8 as
// single lines, the 2009 one their sub-lines, the services rates and the
// reporting line.
//
// Members that write open an ActionScope of their own (nested in the
// caller's, when there is one); members that write or compute answer
// whether their work landed, after the failure's message (recorded on the
// open scope).
//
// Cell members, in memory until pUpdate; a failure shows its message:
// - the value setters store the value as given (the record converts it and
//   refuses a text longer than its cell); Null empties the cell;
// - the number setters store vb::CDbl of the value: a number, a numeric
//   text, Empty as 0; Null and any other text are refused and keep the cell;
// - aB1103, aB1104 and aB1105 then set B1106 = B1103 x B1104 x B1105 x 0.01
//   x 0.01, left to right, unrounded; a Null factor shows the message and
//   keeps B1106. aB1106 replaces the product until a factor is set again;
// - the value getters give the cell as held, Null without a message;
// - the tax getters give the number; a Null cell shows the message and
//   reads 0.
// Before a load every cell member shows its message; a getter reads Empty
// (value getters) or 0 (tax getters). Cells are found by name without
// regard to case: the members `aB19b2` ... `aB19c5` address the cells
// `B19B2` ... `B19C5`.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "CellTable.h"
#include "Return2326.h"
#include "Slip2326.h"

namespace ImportRow23 {
class HeldList;
}

// The layouts' tables that are the same in both.
namespace ReturnFace2326Tables {

// clang-format off
// The other-service lines' kinds, the free line's description, then the
// payment codes of those four lines.
inline constexpr const char* kServiceCodes[] = {"B19A1", "B19B1", "B19C1"};
inline constexpr const char* kTexts[] = {"B1101"};
inline constexpr const char* kPaymentCodes[] = {"B19A2", "B19B2", "B19C2", "B1102"};
inline constexpr const char* kCounts[] = {"C1", "C4", "C5"};
inline constexpr TickDefault kTicks[] = {{"CHKC1", 1}, {"CHKC2", 0}, {"CHKC3", 1},
                                         {"CHKC4", 1}, {"CHKC5", 1}, {"CHKC6", 0}};
// The tariff cells a rate-settings item fills alone.
inline constexpr const char* kB115[] = {"B115"};
inline constexpr const char* kB125[] = {"B125"};
inline constexpr const char* kB135[] = {"B135"};
inline constexpr const char* kB145[] = {"B145"};
inline constexpr const char* kB155[] = {"B155"};
inline constexpr const char* kB165[] = {"B165"};
inline constexpr const char* kB215[] = {"B215"};
inline constexpr const char* kB225[] = {"B225"};
inline constexpr const char* kB235[] = {"B235"};
inline constexpr const char* kB245[] = {"B245"};
inline constexpr const char* kB255[] = {"B255"};
inline constexpr const char* kB265[] = {"B265"};
inline constexpr const char* kB275[] = {"B275"};
inline constexpr const char* kB285[] = {"B285"};
inline constexpr const char* kB295[] = {"B295"};
inline constexpr const char* kB2105[] = {"B2105"};
// An income item of the rate settings whose rate fills its cells as it is.
#define MV_RATE(article, item, cell) \
    RateItem{article, item, RateRule::Rate, std::span<const char* const>(cell), {}}
// clang-format on

}  // namespace ReturnFace2326Tables

class ReturnFace2326 {
    MV_CELL_NAMES(ReturnFace2326)

  public:
    ReturnFace2326(const ReturnFace2326&) = delete;
    ReturnFace2326& operator=(const ReturnFace2326&) = delete;

    // ---- Record, creation, loading, storing, deletion; totals.

    // The loaded return record (shared: writes into it are the class's).
    mv::Recordset rs2326Form() const { return core_.form(); }
    void rs2326Form(const mv::Recordset& rs) { core_.form(rs); }

    // Creates the return of a period with the header of its slip list: a
    // missing return is inserted with the eight-item text NPWP; name;
    // address; month; year; correction; payment date; payment date, the
    // header with its four totals 0, always under "114". A stored return is
    // kept, and so is the header while the return or a list line of the
    // period is there. Refused when the period and correction are held under
    // another NPWP. `snmForm` and `sNoBukti` are not used.
    bool pCreateF113203Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QDate& dTgl_Rekam, const QString& sNmWP, const QString& sAlamat,
                           const QDate& dTgl_Setor);
    // Loads the return into rs2326Form (an empty record, without a message,
    // when none is stored); the 2009 layout's rules are on from tax year
    // 2009. `snmForm` and `sNoBukti` are not used.
    bool pGetF113203(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // Writes the record back as the stored row's DAT_FORM (no other column
    // changes); refused when the row changed or went since it was loaded.
    bool pUpdate();
    // Deletes the return row only; no component calls it. The arguments
    // after sJnsPjk are not used.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sUserName,
                 const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor);
    // Defaults of the empty cells, gross and tax cells to their floor, then
    // JMLB26 and JMLB16. `nrec` is not used.
    bool pHitPjk3203(int nrec = 1);

    // Takes a value of a cell of the layout's table by the cell's rule: a
    // number cell (RuleF113203::Number) as a number, any other as given. A cell
    // the table lacks is a fault of the caller.
    void set(QStringView cell, const QVariant& v);

    // ---- Dates.
    void aTGL_SETOR(const QVariant& v) { set(named<"TGL_SETOR">(), v); }
    QVariant aTGL_SETOR() const { return core_.value(named<"TGL_SETOR">()); }
    void aTGL_LAPOR(const QVariant& v) { set(named<"TGL_LAPOR">(), v); }
    QVariant aTGL_LAPOR() const { return core_.value(named<"TGL_LAPOR">()); }

    // ---- The free line.
    void aB1101(const QVariant& v) { set(named<"B1101">(), v); }
    void aB1102(const QVariant& v) { set(named<"B1102">(), v); }
    void aB1103(const QVariant& v) { set(named<"B1103">(), v); }
    void aB1104(const QVariant& v) { set(named<"B1104">(), v); }
    void aB1105(const QVariant& v) { set(named<"B1105">(), v); }
    void aB1106(const QVariant& v) { set(named<"B1106">(), v); }

    // ---- Attachment ticks and counts (the count C1 and the agent's NPWP
    // are each face's own).
    void aCHKC1(const QVariant& v) { set(named<"CHKC1">(), v); }
    QVariant aCHKC1() const { return core_.value(named<"CHKC1">()); }
    void aCHKC2(const QVariant& v) { set(named<"CHKC2">(), v); }
    QVariant aCHKC2() const { return core_.value(named<"CHKC2">()); }
    void aCHKC3(const QVariant& v) { set(named<"CHKC3">(), v); }
    QVariant aCHKC3() const { return core_.value(named<"CHKC3">()); }
    void aCHKC4(const QVariant& v) { set(named<"CHKC4">(), v); }
    QVariant aCHKC4() const { return core_.value(named<"CHKC4">()); }
    void aCHKC5(const QVariant& v) { set(named<"CHKC5">(), v); }
    QVariant aCHKC5() const { return core_.value(named<"CHKC5">()); }
    void aCHKC6(const QVariant& v) { set(named<"CHKC6">(), v); }
    QVariant aCHKC6() const { return core_.value(named<"CHKC6">()); }
    void aC4(const QVariant& v) { set(named<"C4">(), v); }
    QVariant aC4() const { return core_.value(named<"C4">()); }
    void aC5(const QVariant& v) { set(named<"C5">(), v); }
    QVariant aC5() const { return core_.value(named<"C5">()); }

    // ---- Pasal 23 lines 1 to 6: gross and tax.
    void aB113(const QVariant& v) { set(named<"B113">(), v); }
    void aB116(const QVariant& v) { set(named<"B116">(), v); }
    void aB123(const QVariant& v) { set(named<"B123">(), v); }
    void aB126(const QVariant& v) { set(named<"B126">(), v); }
    void aB133(const QVariant& v) { set(named<"B133">(), v); }
    void aB136(const QVariant& v) { set(named<"B136">(), v); }
    void aB143(const QVariant& v) { set(named<"B143">(), v); }
    void aB146(const QVariant& v) { set(named<"B146">(), v); }
    void aB153(const QVariant& v) { set(named<"B153">(), v); }
    void aB156(const QVariant& v) { set(named<"B156">(), v); }
    void aB163(const QVariant& v) { set(named<"B163">(), v); }
    void aB166(const QVariant& v) { set(named<"B166">(), v); }

    // ---- Pasal 23, the three other-service lines.
    QVariant aB19A1() const { return core_.value(named<"B19A1">()); }
    void aB19A1(const QVariant& v) { set(named<"B19A1">(), v); }
    void aB19A2(const QVariant& v) { set(named<"B19A2">(), v); }
    void aB19A3(const QVariant& v) { set(named<"B19A3">(), v); }
    void aB19A4(const QVariant& v) { set(named<"B19A4">(), v); }
    void aB19A6(const QVariant& v) { set(named<"B19A6">(), v); }
    QVariant aB19B1() const { return core_.value(named<"B19B1">()); }
    void aB19B1(const QVariant& v) { set(named<"B19B1">(), v); }
    void aB19b2(const QVariant& v) { set(named<"B19B2">(), v); }
    void aB19b3(const QVariant& v) { set(named<"B19B3">(), v); }
    void aB19b4(const QVariant& v) { set(named<"B19B4">(), v); }
    void aB19B6(const QVariant& v) { set(named<"B19B6">(), v); }
    QVariant aB19C1() const { return core_.value(named<"B19C1">()); }
    void aB19C1(const QVariant& v) { set(named<"B19C1">(), v); }
    void aB19c2(const QVariant& v) { set(named<"B19C2">(), v); }
    void aB19c3(const QVariant& v) { set(named<"B19C3">(), v); }
    void aB19c4(const QVariant& v) { set(named<"B19C4">(), v); }
    void aB19C6(const QVariant& v) { set(named<"B19C6">(), v); }

    // ---- Pasal 26 lines 1 to 10.
    void aB213(const QVariant& v) { set(named<"B213">(), v); }
    void aB215(const QVariant& v) { set(named<"B215">(), v); }
    void aB216(const QVariant& v) { set(named<"B216">(), v); }
    void aB223(const QVariant& v) { set(named<"B223">(), v); }
    void aB225(const QVariant& v) { set(named<"B225">(), v); }
    void aB226(const QVariant& v) { set(named<"B226">(), v); }
    void aB233(const QVariant& v) { set(named<"B233">(), v); }
    void aB235(const QVariant& v) { set(named<"B235">(), v); }
    void aB236(const QVariant& v) { set(named<"B236">(), v); }
    void aB243(const QVariant& v) { set(named<"B243">(), v); }
    void aB245(const QVariant& v) { set(named<"B245">(), v); }
    void aB246(const QVariant& v) { set(named<"B246">(), v); }
    void aB253(const QVariant& v) { set(named<"B253">(), v); }
    void aB255(const QVariant& v) { set(named<"B255">(), v); }
    void aB256(const QVariant& v) { set(named<"B256">(), v); }
    void aB263(const QVariant& v) { set(named<"B263">(), v); }
    void aB265(const QVariant& v) { set(named<"B265">(), v); }
    void aB266(const QVariant& v) { set(named<"B266">(), v); }
    void aB273(const QVariant& v) { set(named<"B273">(), v); }
    void aB275(const QVariant& v) { set(named<"B275">(), v); }
    void aB276(const QVariant& v) { set(named<"B276">(), v); }
    void aB283(const QVariant& v) { set(named<"B283">(), v); }
    void aB284(const QVariant& v) { set(named<"B284">(), v); }
    void aB285(const QVariant& v) { set(named<"B285">(), v); }
    void aB286(const QVariant& v) { set(named<"B286">(), v); }
    void aB293(const QVariant& v) { set(named<"B293">(), v); }
    void aB294(const QVariant& v) { set(named<"B294">(), v); }
    void aB295(const QVariant& v) { set(named<"B295">(), v); }
    void aB296(const QVariant& v) { set(named<"B296">(), v); }
    void aB2103(const QVariant& v) { set(named<"B2103">(), v); }
    void aB2105(const QVariant& v) { set(named<"B2105">(), v); }
    void aB2106(const QVariant& v) { set(named<"B2106">(), v); }

    // ---- Pasal 23 tariffs of lines 1 to 6 and the other services.
    void aB115(const QVariant& v) { set(named<"B115">(), v); }
    void aB125(const QVariant& v) { set(named<"B125">(), v); }
    void aB135(const QVariant& v) { set(named<"B135">(), v); }
    void aB145(const QVariant& v) { set(named<"B145">(), v); }
    void aB155(const QVariant& v) { set(named<"B155">(), v); }
    void aB165(const QVariant& v) { set(named<"B165">(), v); }
    void aB19A5(const QVariant& v) { set(named<"B19A5">(), v); }
    void aB19b5(const QVariant& v) { set(named<"B19B5">(), v); }
    void aB19c5(const QVariant& v) { set(named<"B19C5">(), v); }

    // ---- Tariffs, latest correction, copy, counts.

    // The tariff of one article and income item ("A15", compared exactly):
    // the first row of the rate settings, 0 without one; nothing when the
    // query failed or the row's rate is empty.
    std::optional<double> pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl);
    // The rate settings of articles 23 and 26 into the tariff cells of the
    // layout by item (B1105 never), the later row of an item winning; no
    // row of either article sets them all to 0. False at a failed query or
    // an empty rate, after the message.
    bool getTaxRate();
    // The rates read once while held (the slip import's one action).
    void holdRates(bool held) { core_.holdRates(held); }
    // The services list the slip import holds for its batch: the import's
    // members work on it in place of the store while it is set.
    void holdList(ImportRow23::HeldList* list) { heldList_ = list; }
    ImportRow23::HeldList* heldList() const { return heldList_; }
    // The highest stored correction of a form and period, -1 with none,
    // CGeneralClass::kQueryFailed when the query failed.
    int getLatestCorrSeq(const QString& sNPWP, const QString& sForm, int iMsPjk, int iThPjk);
    // Copies the family of correction iCorrSeq into iCorrSeq + 1: every
    // document (each rebuilt by the schema its layout reads it with, with
    // the new correction), then the period's list lines. Refused when the
    // target holds a document or line of the family, or the source holds no
    // document. Provisional slips and attachments stay behind.
    bool pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq);
    // Payment slips of article 23 with the family's MAP codes, the month
    // read as a number ("1" and "01" alike); nothing when the query failed.
    std::optional<double> aJumlahSSP(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk);
    // Transfers of payment addressed to the NPWP, whatever their code; "-"
    // does not count.
    std::optional<double> aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    // Saved PPh 23 and PPh 26 slips of the correction (note the order:
    // correction before month and year); "-" slips do not count.
    std::optional<double> aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk);
    // The totals as loaded or as last computed (Null when empty).
    QVariant aJMLB16() const { return core_.value(named<"JMLB16">()); }
    QVariant aJMLB26() const { return core_.value(named<"JMLB26">()); }
    // The amounts of what aJumlahSSP and aJumlahPBK count; an empty amount
    // is a failure.
    std::optional<double> aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk);
    std::optional<double> aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    // Saved final PPh 23 slips of the correction.
    std::optional<double> aJumlahBPKoperasi(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk);

    // ---- Tax cells as numbers.
    double aB116() const { return core_.number(named<"B116">()); }
    double aB126() const { return core_.number(named<"B126">()); }
    double aB136() const { return core_.number(named<"B136">()); }
    double aB146() const { return core_.number(named<"B146">()); }
    double aB156() const { return core_.number(named<"B156">()); }
    double aB166() const { return core_.number(named<"B166">()); }
    double aB19A6() const { return core_.number(named<"B19A6">()); }
    double aB19B6() const { return core_.number(named<"B19B6">()); }
    double aB19C6() const { return core_.number(named<"B19C6">()); }
    double aB1106() const { return core_.number(named<"B1106">()); }
    double aB216() const { return core_.number(named<"B216">()); }
    double aB226() const { return core_.number(named<"B226">()); }
    double aB236() const { return core_.number(named<"B236">()); }
    double aB246() const { return core_.number(named<"B246">()); }
    double aB256() const { return core_.number(named<"B256">()); }
    double aB266() const { return core_.number(named<"B266">()); }
    double aB276() const { return core_.number(named<"B276">()); }
    double aB286() const { return core_.number(named<"B286">()); }
    double aB296() const { return core_.number(named<"B296">()); }
    double aB2106() const { return core_.number(named<"B2106">()); }

    // ---- The copy from the NPWP held before a move to another tax
    // office: as pCopyAllData, the copies carrying sNpwpNew in their NPWP
    // column and NPWP field; the payees and the old documents stay.
    bool pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                            int iMsPjk, int iThPjk, int iCorrSeq);

  protected:
    ReturnFace2326(const Layout2326& layout, const cells::Table& table);
    ~ReturnFace2326();

    // The period's services list under the NPWP given (ImportRow23); the
    // creation is each face's own.
    std::optional<bool> IsListJasaExist(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    mv::Recordset pGetListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    bool pUpdListJasa(const Slip2326::ServicesRows& rows, const QString& sNPWP, int iMsPjk, int iThPjk,
                      int iKdPemb);
    bool pDeleteListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

    Return2326 core_;

  private:
    const cells::Table& table_;
    ImportRow23::HeldList* heldList_ = nullptr;
};
