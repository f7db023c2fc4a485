#pragma once
// What the PPh 23 slip of both layouts (F113306, kind "03", tax kind "114")
// holds alike: the slip record, its status and old values, the period it is
// saved or deleted in, the header cells and lines 1 to 5 (gross x tariff),
// the normalisation by the layout's cell table, the provisional start, the
// save and the deletion with the slip-list line, the services list of the
// period, and the hand-over to the return updater (SlipReturnUpdaters.h).
// CF113306_2009 and CF113306 add their own lines, tariffs and layout.
//
// A window drives either so:
//   new slip:    pCreate...Hdr(..., "-", ...), pGet..., getTaxRate,
//                pAssignStatus(true, false, false), pAssignOldValues, pHitPjk
//   stored slip: pGet..., pAssignStatus(false, true, false),
//                pAssignOldValues, pHitPjk
//   each edit:   set(cell, value) or the cell's member, then pHitPjk
//   save:        pUpdate inside the window's ActionScope
//   discard:     pDelete with the provisional number
//
// The updater reads, read-only: rs2326Form, addData/editData/deleteData,
// oldNoBukti, oldValue (every amount and rate cell as loaded, empty as 0),
// oldCode ("00" when empty), oldPayeeNpwp and oldTglPotong (as loaded),
// msPjk/thPjk/corrSeq (the period of the save or deletion) and is2009.

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "CellNames.h"
#include "CellTable.h"
#include "ServicesList.h"
#include "SlipDocument.h"
#include "SlipRules.h"

class CD113205;

class Slip2326 : public SlipDocument {
    MV_CELL_NAMES(Slip2326)

  public:
    mv::Recordset rs2326Form() const { return record_; }
    void rs2326Form(const mv::Recordset& rs) { record_ = rs; }

    // Kept, and read by nothing.
    void pAssignStatusPemungut(bool bIspemungut) { mbIsPemungut_ = bIspemungut; }
    // Keeps the slip as loaded: its number ("-" when empty), every amount and
    // rate cell (empty as 0), the three service codes ("00" when empty), the
    // payee's NPWP and the withholding date.
    bool pAssignOldValues() override;

    // Normalises the slip by the layout's cell table: gross and tax floored
    // (empty as 0), tariffs and shares kept (empty as 0), empty codes "00",
    // JMLA6 the sum of the taxes. `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // Saves the slip under its number as one action (nested in the
    // window's): refused first, before any write, when the status is
    // neither add nor edit or the old values were never taken. Then the
    // row is stored under the number the slip was loaded with (a row changed
    // or deleted since is refused), the article 23 counter raised, the
    // slip's Pasal 23 line under its old number removed, its line written
    // again with the list's totals moved by the change (pUpdD113205), a
    // renumbered slip's bond-interest attachment moved to the new number, and
    // the change handed to the return updater. A failure anywhere writes
    // nothing; the object keeps its slip and may save again.
    bool pUpdate();
    // The slip's line in chapter 0 of D113205 and the list's Pasal 23 totals
    // moved by the change (add or edit: new minus old; else the slip's own
    // amounts are subtracted). An empty payee name, address or NPWP is an
    // empty item of the line; an empty date, number or amount fails.
    bool pUpdD113205();

    // Discards the slip rows of the key (a provisional slip never saved);
    // the list, the return and the counter are not touched. The last four
    // arguments are not used.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sUserName = {},
                 const QString& sNmWP = {}, const QString& sAlamat = {}, const QVariant& dTgl_Setor = {});

    // Takes a value of a cell of the layout's table by the cell's rule
    // (Rule23, Cells2326.h): stored as given, its line's tax recomputed, or
    // a tax typed over the computed one. A cell the table lacks is a fault
    // of the caller.
    void set(const char* cell, const QVariant& v);

    // ---- Header cells: stored as given (the record refuses a text longer
    // than its field). A failure shows and changes nothing.
    QVariant aTGL_POTONG() const { return variantCell(named<"TGL_POTONG">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"TGL_POTONG">(), v); }
    void aNoBukti(const QVariant& v) { set(named<"NOBUKTI">(), v); }
    void aNMWPLT(const QVariant& v) { set(named<"NMWPLT">(), v); }
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    void aINVOICE(const QVariant& v) { set(named<"INVOICE">(), v); }
    QVariant aNPWP() const { return variantCell(named<"NPWP">()); }

    // ---- Lines 1 to 5: a gross or a tariff sets the line's tax to
    // (gross x tariff) x 0.01, unrounded; a tax is stored as typed.
    void aA13(const QVariant& v) { set(named<"A13">(), v); }
    void aA15(const QVariant& v) { set(named<"A15">(), v); }
    void aA16(const QVariant& v) { set(named<"A16">(), v); }
    void aA23(const QVariant& v) { set(named<"A23">(), v); }
    void aA25(const QVariant& v) { set(named<"A25">(), v); }
    void aA26(const QVariant& v) { set(named<"A26">(), v); }
    void aA33(double v) { set(named<"A33">(), v); }
    double aA33() const { return doubleCell(named<"A33">()); }
    void aA35(const QVariant& v) { set(named<"A35">(), v); }
    void aA36(double v) { set(named<"A36">(), v); }
    double aA36() const { return doubleCell(named<"A36">()); }
    void aA43(const QVariant& v) { set(named<"A43">(), v); }
    void aA45(const QVariant& v) { set(named<"A45">(), v); }
    void aA46(const QVariant& v) { set(named<"A46">(), v); }
    void aA53(const QVariant& v) { set(named<"A53">(), v); }
    void aA55(const QVariant& v) { set(named<"A55">(), v); }
    void aA56(const QVariant& v) { set(named<"A56">(), v); }

    // ---- The service codes of lines 8a to 8c: "" for an empty cell; set
    // as given, nothing recomputed.
    QString aA8a2() const { return codeCell(named<"A8a2">()); }
    void aA8a2(const QVariant& v) { set(named<"A8a2">(), v); }
    QString aA8b2() const { return codeCell(named<"A8b2">()); }
    void aA8b2(const QVariant& v) { set(named<"A8b2">(), v); }
    QString aA8c2() const { return codeCell(named<"A8c2">()); }
    void aA8c2(const QVariant& v) { set(named<"A8c2">(), v); }

    // ---- Lines 8a to 8c: gross, net share, tariff and tax, each by its
    // layout's rule (the thirds rule in the older layout, the services rule
    // in the 2009 layout).
    void aA8a3(const QVariant& v) { set(named<"A8a3">(), v); }
    void aA8a4(const QVariant& v) { set(named<"A8a4">(), v); }
    void aA8a5(const QVariant& v) { set(named<"A8a5">(), v); }
    void aA8a6(const QVariant& v) { set(named<"A8a6">(), v); }
    void aA8b3(const QVariant& v) { set(named<"A8b3">(), v); }
    void aA8b4(const QVariant& v) { set(named<"A8b4">(), v); }
    void aA8b5(const QVariant& v) { set(named<"A8b5">(), v); }
    void aA8b6(const QVariant& v) { set(named<"A8b6">(), v); }
    void aA8c3(const QVariant& v) { set(named<"A8c3">(), v); }
    void aA8c4(const QVariant& v) { set(named<"A8c4">(), v); }
    void aA8c5(const QVariant& v) { set(named<"A8c5">(), v); }
    void aA8c6(const QVariant& v) { set(named<"A8c6">(), v); }

    // ---- The services list of the slip's period (the record's NPWP, month,
    // year and correction; the arguments are not read). Each answers after
    // its message when it fails: nothing, false or a null record.
    std::optional<bool> IsListJasaExist(int iMsPjk = 0, int iThPjk = 0, int iCorrSeq = 0);
    // Creates the empty list (119 items, the slip's TGL_POTONG as both record
    // dates) when the period has none.
    bool pCreateListJasa(int iMsPjk = 0, int iThPjk = 0, int iCorrSeq = 0);
    bool pInsertListJasa();
    // The list as its typed record ("frmListJasa", by position), on its
    // first record; without records when the period has none.
    mv::Recordset pGetListJasa();
    // Slots 1 to 37 of `rows` (code, gross, tax as texts; slot 0 is not
    // read) into the list, the totals their sums; stored through the
    // comparing save. An amount that is not a number fails and stores
    // nothing.
    using ServicesRow = ServicesList::SlotText;
    using ServicesRows = ServicesList::SlotTexts;
    bool pUpdListJasa(const ServicesRows& rows);
    // Deletes the period's list (the first row); none is no error.
    bool pDeleteListJasa(int iMsPjk = 0, int iThPjk = 0, int iCorrSeq = 0);
    // Whether the list of that NPWP and period exists; false after the
    // message of a failed lookup (it decides whether a button is shown).
    bool pCheckExistOfListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

    // ---- What the return updater reads.
    bool addData() const { return bAddData_; }
    bool editData() const { return bEditData_; }
    bool deleteData() const { return bDeleteData_; }
    bool is2009() const { return mbIs2009_; }
    int msPjk() const { return miMsPjk_; }
    int thPjk() const { return miThPjk_; }
    int corrSeq() const { return miCorrSeq_; }
    using SlipDocument::oldNoBukti;
    double oldValue(const char* cell) const { return old(cell); }
    // "A8a2", "A8b2" or "A8c2" as loaded; "00" when empty.
    QString oldCode(const char* cell) const;
    const QVariant& oldPayeeNpwp() const { return oldNpwplt_; }
    const QVariant& oldTglPotong() const { return oldTglPotong_; }

  protected:
    // The layout's own facts.
    struct Layout {
        // The normalisation table (cells in form order) and the gross cells
        // of the list line, in the order they are added.
        std::vector<slips::NormCell> cells;
        std::vector<const char*> gross;
        // The layout's cell table, whose rules `set` applies.
        const cells::Table* table = nullptr;
    };
    explicit Slip2326(const SlipForm& form);
    virtual const Layout& layout() const = 0;

    // The provisional start: the 7-item text (the agent, the period and the
    // date the window passes), the row dated that day.
    bool startSlip7(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                    const QString& sNmWP, const QString& sAlamat, const QVariant& dTgl_Setor);
    // Loads the slip of the key into the record; false after the message.
    bool loadSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti);

    // A cell of a line on the gross: the value into `own`, then the line's
    // tax.
    void setPlain(const char* own, const char* gross, const char* tariff, const char* tax, const QVariant& v);
    // A cell of a line on an estimated net income: the value into `own`,
    // then the line's tax by the thirds rule.
    void setNetIncome(const char* own, const char* gross, const char* share, const char* tariff,
                      const char* tax, const QVariant& v);
    // The cell of a cell's line kept by a rule of normalisation, or null.
    const char* lineCellOf(const cells::Cell& cell, cells::Norm norm) const;
    // The rules only the 2009 layout's table gives: the payee's NPWP and the
    // services lines. The older layout's table has none of them; it would
    // keep such a value as given.
    virtual void setPayee(const cells::Cell& cell, const QVariant& v);
    virtual void setServiceLine(const cells::Cell& cell, const QVariant& v, bool factorFirst);
    // A computing setter: the value (converted) into `own`, then `tax` :=
    // compute(), then computed(tax). A value that does not convert stores
    // nothing; a computation that fails keeps the tax. `before`, when given,
    // runs before the value is stored: when it fails nothing is stored.
    void setComputed(const char* own, const QVariant& v, const char* tax,
                     const std::function<double()>& compute, const std::function<void()>& before = {});
    // A tax typed over the computed one: stored, never doubled.
    void setTax(const char* tax, const QVariant& v);
    // After a computing setter stored its line's tax (the 2009 layout's
    // no-NPWP rule).
    virtual void computed(const QString& taxCell) { Q_UNUSED(taxCell); }
    QString codeCell(const char* cell) const;

    // The default tariffs from the rate settings of article 23, form
    // F113306 (a failure shown and false). `none` are zeroed when the
    // settings hold no row; else each row's item is handed to take().
    bool rateRows(std::initializer_list<const char*> none,
                  const std::function<void(const QString& item, const QVariant& rate)>& take);

    // The deletion of a saved slip as one action: read again inside it, its
    // stored amounts the old values under the delete status, its row, its
    // list line and its attachment deleted, the Pasal 23 totals less what
    // its line held, and the return corrected by the updater. A
    // number not stored is refused with "Bukti Potong PPh Pasal 23 Nomor
    // <number> Tidak Ditemukan". The counter is not changed.
    bool deleteSaved(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // The return update of a save or a deletion: the updater of the key.
    virtual bool updateReturn() = 0;
    // Hands the slip to the updater registered under `key`; without one,
    // "Proses Pembaruan SPT PPh Pasal 23/26 Belum Tersedia" and false.
    bool callUpdater(const QString& key);

    bool mbIs2009_ = false;
    bool mbIsPemungut_ = false;
    int miMsPjk_ = 0;
    int miThPjk_ = 0;
    int miCorrSeq_ = 0;

  private:
    Unreadable unreadable(int month, int year, int corr) const override;
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    bool carry() override;
    bool carrySave();
    bool carryDeletion();
    // pUpdD113205 through the list object given.
    bool updD113205(CD113205& list);

    // The code cells as loaded, by the layout table's names.
    using OldCodes = std::vector<std::pair<const char*, QString>>;
    OldCodes oldCodes_;
    QVariant oldNpwplt_;
    QVariant oldTglPotong_;
};
