#pragma once
// The one slip core of the three PPh 15 withholding slips (tax kind "118",
// article 15): F113313 (domestic shipping), F113314 (foreign shipping and
// airlines) and F113315 (domestic airline charter). They differ only in the
// facts of their Face row (form, item count, variant field, tax rule,
// normalisation order, return rows, list totals); their
// classes CF113313, CF113314 and cf113315 are faces over this core that
// publish the members of their own interface.
//
// A window drives every face so:
//   new slip:    pCreate<F>Hdr(npwp, name, m, y, c, "", text, date, date, "-"),
//                pGet<F>(npwp, "", m, y, c), pAssignStatus(true, false, false),
//                getTaxRate, pAssignOldValues, pHitPjk
//   stored slip: pGet<F>, pAssignStatus(false, true, false),
//                pAssignOldValues, pHitPjk
//   each edit:   the cell's setter, then pHitPjk
//   save:        pUpdate inside the window's ActionScope (the window writes
//                the slip's list line)
//   discard:     pDelete_Bukti with the provisional number ""
//   list delete: pDelete<F>(..., chapter), then pUpdAfterDelete, in the
//                list window's one ActionScope
//
// The save (pUpdate) is one action nested in the caller's: refused before
// any write without a status or old values, or with an empty number; the
// row stored under the number the slip had when loaded (a row changed or
// gone since is refused, the provisional row becomes the slip), the
// article-15 counter raised, and the change carried into the return
// (pUpdF113205). After a save that landed the object holds the slip as
// saved: its old values are taken again and its status is edit.

#include <QLatin1StringView>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "CellNames.h"
#include "SlipDocument.h"
#include "SlipRules.h"

class CF113205;

class Slip15 : public SlipDocument {
    MV_CELL_NAMES(Slip15)

  public:
    // The return row a slip moves: its gross, rate and tax cells (row 2d has
    // only a tax cell), chosen by the slip's variant.
    struct ReturnRow {
        int variant;  // KD_PEMOTONG; 0 on the last row: any other value
        const char* gross;
        const char* rate;
        const char* tax;
    };
    // How the tax follows from the gross and the rate.
    enum class TaxRule {
        RateFirst,     // gross x (rate / 100)
        ProductFirst,  // (gross x rate) x 0.01
    };
    struct Face {
        QLatin1StringView form;
        int items;     // the items of the stored text
        bool variant;  // whether KD_PEMOTONG chooses the return row
        TaxRule tax;
        // The normalisation before a save, from the form's cell table.
        std::vector<slips::NormCell> normalOrder;
        // Tested in order; the last row takes any other variant.
        std::vector<ReturnRow> rows;
        // Whether a deletion moves chapter 0 of the list (I4A, I5A) besides
        // chapter 1 (I4B, I5B).
        bool otherPartyTotals;
        // The form's cells, whose rules `set` applies.
        const cells::Table* table;
    };

    // The open slip (the shared form record).
    ~Slip15() override;

    mv::Recordset rs15Form() const { return record_; }
    void rs15Form(const mv::Recordset& rs) { record_ = rs; }

    // Keeps the slip as loaded: its number ("-" when it has none), JMLBRUTO
    // and PPHDIPTG (each empty as 0).
    bool pAssignOldValues() override;
    // Saves the slip as one action (see above).
    bool pUpdate();
    // Carries the slip's change into the return of its period (the
    // record's NPWP, month, year and correction), as one action: the row of
    // the slip's current variant moves by new - old on an add or an edit, by
    // - old on a deletion; the row's rate is derived again
    // (Family15::carryRate: the cells after the move, before the return's
    // floor; row 2d has none); C4 +1 on an add, -1 on a deletion; the return
    // is normalised and stored through its comparing save.
    bool pUpdF113205();

    // Normalises the slip in the face's order: JMLBRUTO and PPHDIPTG floored
    // (empty as 0), Tarif kept (empty as 0). `nrec` is not used.
    bool pHitPjk(int nrec = 1);
    // A cell of the slip by its name, taken by the rule its table gives it
    // (Family15::Rule15): the rate or the gross (as a window hands it: a
    // number, a text as shown or stored; Null and other texts refused,
    // nothing stored), then the tax of their line by the face's tax rule,
    // unrounded (an empty partner cell shows the invalid use of Null and
    // keeps the tax); the tax as typed, nothing computed; any other cell as
    // given. A cell the table lacks is stored as given.
    void set(const char* cell, const QVariant& v);
    void aTarif(const QVariant& v) { set(named<"Tarif">(), v); }
    void aPPhDiptg(const QVariant& v) { set(named<"PPHDIPTG">(), v); }
    // Tarif from the rate settings of article 15 and the face's form: the
    // last row of the item "Tarif" exactly; 0 when the form has no row; kept
    // when it has rows of other items only. The tax is not recomputed. A
    // failed read (or an empty rate) answers false after its message.
    bool getTaxRate();

    // Removes the stored row of the eight values (a provisional slip being
    // discarded; one another window or program works on stays); nothing
    // else. A key without a row changes nothing.
    bool pDelete_Bukti(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                       int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // Finishes a deletion of this object: the list's totals of the period
    // summed again from the lines left and stored, then the deletion
    // carried into the return (pUpdF113205 under the delete status), as one
    // action. Refused without a deletion of this object that landed, and a
    // second time. Only the NPWP and the period are used.
    bool pUpdAfterDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                         int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);

    // ---- What the status and the old values hold.
    bool addData() const { return bAddData_; }
    bool editData() const { return bEditData_; }
    bool deleteData() const { return bDeleteData_; }
    // The number as loaded: "-" for a slip that had none.
    QString oldNumber() const;
    double oldValue(const char* cell) const { return old(cell); }

    const Face& face() const { return face_; }

    // The refusals of the core.
    static QString notFoundText(const QString& sNoBukti);
    static QString noDeletionText();
    static QString tooManyItemsText(int items);

  protected:
    explicit Slip15(const Face& face);

    // The provisional start: the window's text (checked and joined by the
    // one joiner, at most the face's items) under the number given (sNmWP
    // is not used: the name is in the text; the record dates and NIP are
    // the store's, which stand for sDate1, sDate2 and sNIP); a
    // leftover provisional slip of the period that nobody holds is cleared
    // first. A numbered slip that is stored stays as it is.
    bool startSlip15(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk, int iKdP,
                     const QString& iNoBuk, const QString& sStr, const QVariant& sDate1,
                     const QVariant& sDate2, const QString& sNIP);
    // The slip of that number, or every slip of the form of the period (by
    // rowid), standing on the first.
    bool loadSlip(const QString& sNPWP, const QString& iNOBUKTI, int iMsPjk, int iThPjk, int iCorrSeq);
    bool loadPeriod(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    // The deletion of a saved slip, as one action: read again inside it (a
    // number not stored is refused), its amounts the old values under the
    // delete status, its line of the number in chapter iCollNo of D113209
    // and its row deleted. The slip stays loaded for pUpdAfterDelete.
    bool deleteSaved(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, int iCollNo);

    // Cells a face publishes under its own names.
    QVariant cell(const char* name) const { return variantCell(QString::fromLatin1(name)); }

    Unreadable unreadable(int month, int year, int corr) const override;

  private:
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    bool carry() override { return pUpdF113205(); }
    void setComputing(const cells::Cell& cell, const QVariant& v);
    // The return row of the slip's current variant. Raises mv::Error.
    const ReturnRow& returnRow() const;

    // The period's return as this slip's saves and deletions move it: made
    // at the first and kept for the next; each step loads it afresh.
    CF113205& periodReturn();

    const Face& face_;
    bool deleted_ = false;
    std::unique_ptr<CF113205> return_;
};
