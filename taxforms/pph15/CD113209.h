#pragma once
// The slip list of the PPh 15 return (D113209): one header document with
// seven totals and the lines of three chapters. Chapter 0 holds the slips on
// which another party withheld the agent's tax (F113313 variant 4, F113314
// variant 3), chapter 1 every other PPh 15 slip, chapter 2 the PPh 24 credit
// entries. The return creates the header; this class reads and rewrites it
// and keeps the lines. Lines carry no NPWP: they belong to a period and
// correction.
//
// Each member that writes or computes answers whether it landed (its
// failure is already shown, or recorded on the caller's action); members
// that write open an ActionScope of their own, nested in the caller's.
//
// Saving a slip:
//
//     CD113209 list;
//     CD113209 list;
//     list.storeSlipLine(npwp, month, year, corr, collNo, openedUnder, "3;2009",
//                        "npwpLT;nameLT;number;gross;tax", editing ? 1 : 0, number);
//
// which is pCreateD113209Br, pGetD113209Induk (the header alone),
// moveChapter (its two totals) and pUpdateInduk.
//
// Header record (schema "D113209"): NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, I4A, I5A (chapter 0 gross, tax), I4B, I5B (chapter 1),
// II3, II4, II5 (the PPh 24 entries' gross, foreign tax, credit). Line
// records: "D113209-Coll1A" / "-Coll1B" (MS_PAJAK, TH_PAJAK, SEQ,
// NPWPdetails, Nmdetails, NoBukti, JmlBruto, PPhDiptg) and "D113209-Coll2"
// (MS_PAJAK, TH_PAJAK, SEQ, NPWP, NmWP, ALMP, NegSP, JmlBruto, JmlPjkLN,
// PPh24).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "CSPTBuilder.h"
#include "CellNames.h"
#include "KnownText.h"
#include "ListClasses.h"
#include "StoredLines.h"
#include "mv/Database.h"

// What a line write changed in its chapter: the lines it took out, as they
// were stored, and the text of the line it stored.
struct LineChange {
    QList<store::TakenLine> taken;
    QString stored;
};

// The line writer of every chapter, as one action (the old lines go only
// with the new one in their place): with `replace` the lines of `oldNumber`
// in the chapter go first; the new line is numbered `seq`, or without one
// the highest SEQ of the list's lines of the month and year (every
// correction and chapter) + 1, SEQ being a 16-bit integer; it is stored
// under `number` with the text datForm1 ";" SEQ ";" datForm2 through the
// joiner. With `change`, what it took out and stored is kept there. A
// failure is shown and gives false.
bool writeD113209Line(const mv::Connection& connection, int month, int year, int correction, int collNo,
                      const QString& oldNumber, bool replace, std::optional<double> seq,
                      const QString& number, const QString& datForm1, const QString& datForm2,
                      LineChange* change = nullptr);

class CD113209 : public ListClass {
    MV_CELL_NAMES(CD113209)

  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    CD113209();
    ~CD113209() override;
    CD113209(const CD113209&) = delete;
    CD113209& operator=(const CD113209&) = delete;

    QString formCode() const override;

    // The header record and the records of chapters 0, 1 and 2.
    mv::Recordset rs15Form() const { return form_; }
    void rs15Form(const mv::Recordset& rs) { form_ = rs; }
    mv::Recordset rs15FormColl1() const { return coll_[0]; }
    void rs15FormColl1(const mv::Recordset& rs) { coll_[0] = rs; }
    mv::Recordset rs15FormColl2() const { return coll_[1]; }
    void rs15FormColl2(const mv::Recordset& rs) { coll_[1] = rs; }
    mv::Recordset rs15FormColl3() const { return coll_[2]; }
    void rs15FormColl3(const mv::Recordset& rs) { coll_[2] = rs; }

    // Stores the three flags; nothing reads them.
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Deletes every line of the slip number in chapter `iCollNo` of the
    // period and correction (any agent's); `snmForm` is not used. No line is
    // no error.
    bool pDeleteD113209Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                            const QString& sNoBukti, int iCollNo);
    // Deletes from DatForms, a table of an earlier storage that the database
    // does not have: the database's error is shown and the answer is false.
    bool pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq);
    // Stores the header record into the header row's DAT_FORM (no other
    // column, no line), refused when the row changed or vanished since this
    // object read it. pUpdate is the same.
    bool pUpdateInduk();
    bool pUpdate();
    // Writes the line of one slip in chapter `iCollNo`, as one action: with
    // FlagdUpd 1 the lines of `iNOBUKTI` there go first; the new line is
    // numbered SEQ = the highest SEQ of the list's lines of that month and
    // year (every correction and chapter) + 1 and stored under sNoBuktiBaru
    // with the text datForm1 ";" SEQ ";" datForm2. `sNPWP` is not stored.
    // The totals are not touched; with `change`, what the write took out and
    // stored is kept there for moveChapter.
    bool pCreateD113209Br(const QString& sNPWP, int iMsPjk, int iThPjk, int KdP, int iCollNo,
                          const QString& iNOBUKTI, const QString& datForm1, const QString& datForm2,
                          int FlagdUpd, const QString& sNoBuktiBaru, LineChange* change = nullptr);
    // A slip's line and its chapter's totals, as one action: the line
    // written as pCreateD113209Br writes it, then the header of the period
    // and correction alone with chapter `iCollNo`'s two totals moved by the
    // lines the write took out and the one it stored (moveChapter), stored.
    bool storeSlipLine(const QString& sNPWP, int iMsPjk, int iThPjk, int KdP, int iCollNo,
                       const QString& iNOBUKTI, const QString& datForm1, const QString& datForm2,
                       int FlagdUpd, const QString& sNoBuktiBaru);
    // The header of the period and correction with its three chapters
    // (lines in storage order). False after one message when the load failed
    // or the period has no header.
    bool pGetD113209(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq);
    // The headers of every correction of the period, chapters 0 and 2 of
    // every correction and chapter 1 narrowed to the slip number.
    // `iCorrSeq` is not used.
    bool pGetD113209Upd(const QString& sNPWP, const QString& iNOBUKTI, int iMs_Pjk, int iTh_Pjk,
                        int iCorrSeq);
    // The header of the correction over the lines of every correction; each
    // record's current record then carries the correction, in memory.
    bool pGetD113209Corrseq(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq);
    // The header of the period and correction alone, no line loaded (the
    // chapters stay unset): for pHitStoredChapter. False as pGetD113209.
    bool pGetD113209Induk(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq);

    // ---- The seven totals, each over its chapter's loaded lines, negative
    // amounts added as they are; an empty chapter gives 0. In memory;
    // pUpdateInduk stores. An empty or non-numeric amount is an error and
    // keeps the cell.
    bool pHitJmlBruto();       // I4B
    bool pHitJmlBrutoPhkLn();  // I4A
    bool pHitPPhDiptg();       // I5B
    bool pHitPPhDiptgPhkLn();  // I5A
    bool pHitJmlBrutoPPh24();  // II3
    bool pHitJmlPjkLNPPh24();  // II4
    bool pHitPPh24();          // II5
    // The gross and tax totals of slip chapter `iCollNo` (0: I4A, I5A; 1:
    // I4B, I5B) summed as the pair above sums them, from the stored lines of
    // the loaded period and correction, in storage order, reading their two
    // amount items alone (no line record is built): the recount of an
    // import, and of a save or a deletion whose move cannot be exact. In
    // memory. A line without a text, or with an amount that is no number,
    // is "Data <schema> Tidak Dapat Dibaca"; an empty amount is the error of
    // the loaded sum; either keeps the cells.
    bool pHitStoredChapter(int iCollNo);
    // What pHitStoredChapter gives once the lines of `taken` (lines a slip's
    // deletion took out) are gone: the chapter's two totals less their
    // amounts, without reading the lines left. Where that cannot be exact
    // to the last digit (an amount or a total that is no whole number, an
    // empty total, an amount that is no number), pHitStoredChapter itself.
    // In memory.
    bool takeOutChapter(int iCollNo, const QList<store::TakenLine>& taken);
    // The same after a slip's save wrote its line in the chapter: the two
    // totals less the amounts of the lines the write took out and plus
    // those of the line it stored, without reading the lines left; where
    // that cannot be exact, pHitStoredChapter itself (which also gives an
    // empty amount of the new line its error).
    bool moveChapter(int iCollNo, const LineChange& change);
    // II3, II4 and II5 the same way from the stored lines of chapter 2 (the
    // PPh 24 entries' gross, foreign tax and credit): the recount after an
    // entry's save. The lines' numbers are not read.
    bool pHitStoredPPh24();
    // What pHitStoredPPh24 gives once the lines of `taken` (an entry's
    // deletion took them out) are gone, as takeOutChapter gives it.
    bool takeOutPPh24(const QList<store::TakenLine>& taken);
    // The same after an entry's save wrote its line in chapter 2: II3, II4
    // and II5 less the amounts of the lines the write took out and plus
    // those of the line it stored, as moveChapter moves a slip chapter
    // (and where that cannot be exact, pHitStoredPPh24 itself).
    bool movePPh24(const LineChange& change);
    // The final and not-final sums over fields the list's schemas do not
    // hold: ends in the record's message.
    bool pHitPjk(int nrec);

    // ---- Header cells (in memory).
    // A header cell by its name, as given.
    void set(const char* cell, const QVariant& v);
    QVariant aMsPjk() const;
    void aMsPjk(const QVariant& v) { set(named<"MS_PAJAK">(), v); }
    QVariant aThPjk() const;
    void aThPjk(const QVariant& v) { set(named<"TH_PAJAK">(), v); }
    QVariant aNoBuk() const;
    void aNoBuk(const QVariant& v) { set(named<"NoBukti", cells::Held::Lacked>(), v); }
    QVariant aNPWP() const;

    // The variant a stored F113313 or F113314 slip was entered in (its
    // eleventh item, KD_PEMOTONG); 0 for another form, no slip or two slips
    // of the number; nothing after the message of a failed read or an item
    // that is no number.
    std::optional<int> pGetOptWP(const QString& sNPWP, const QString& strBukti, int iMsPjk,
                                 const QString& skdform, int iThPjk, int iPemb);

  private:
    enum class Load { Correction, Number, EveryCorrection, HeaderOnly };
    bool load(Load how, const QString& sNPWP, const QString& number, int month, int year, int corr);
    // The total of amount `amount` of chapter `coll` (in the order of its
    // lines' amounts) over the loaded lines, into its header cell.
    bool total(int coll, int amount);
    // The stored recount of chapter `coll`'s lines into the header cells of
    // chapter `totalsOf`'s amounts.
    bool storedTotals(int coll, int totalsOf);
    // The places of chapter `totalsOf`'s amounts in a line's text of
    // chapter `coll`, their header cells added to `cells`. Raises mv::Error.
    QList<qsizetype> amountPlaces(int coll, int totalsOf, std::vector<const char*>& cells) const;
    // Chapter `coll`'s totals (those of chapter `totalsOf`'s amounts) less
    // the amounts of the lines of `taken` in it and plus those of `added`,
    // where that is exact to the last digit; else the stored recount.
    bool moved(int coll, int totalsOf, const QList<store::TakenLine>& taken, const QStringList& added);

    mv::Connection cn_;
    CSPTBuilder builder_;
    bool bAddData_ = false;
    bool bEditData_ = false;
    bool bDeleteData_ = false;
    // The stored header row, and the one text it is known to hold.
    mv::Recordset row_;
    store::KnownText known_;
    mv::Recordset form_;
    mv::Recordset coll_[3];
    // The period and correction of the last load that landed.
    int month_ = 0, year_ = 0, corr_ = 0;
};
