#pragma once
// What the PPh 26 slip and the final PPh 23 slip share of their save and
// deletion: one line in their chapter of the slip list D113205 with the
// chapter's totals, and their cells of the stored return of the period
// (SlipReturn2326), in this order:
//
//   save:     the return opened (a period without one is refused), the
//             chapter's line under the old number out, the new line in and
//             the totals moved by the difference, afterSave() (the PPh 26
//             slip's attachment on a renumbering), the return's cells;
//   deletion: the return opened, afterDelete() (the PPh 26 slip's
//             attachments), the chapter's totals less what the line the
//             store took out held, the return's cells.
//
// The return's cells: the slip's lines moved (moveCells), the slip counted
// in or out of its count cell (a new slip adds one, a deleted one takes one
// away, an edit neither), then the return computed and stored.
//
// Each step stops the action at its first failure, already shown or
// recorded on the caller's ActionScope.

#include <QDate>
#include <QString>
#include <vector>

#include "SlipDocument.h"

class CD113205;
class SlipReturn2326;
namespace store {
class StoredCells;
}

class SlipCarry2326 : public SlipDocument {
  public:
    // Saves as one action: the status refusal, the old-values refusal, then
    // the store's save (number check, row, counter) with carry().
    bool pUpdate();
    // The list step of a save: the line and the chapter's totals.
    bool pUpdD113205();
    // The return step alone: opens the return and moves the slip's cells.
    bool pUpdF113203();
    bool pUpdF113203_2009() { return pUpdF113203(); }
    // Removes the stored rows of the key (a provisional slip being
    // discarded); nothing else. The arguments after sNoBukti are not used.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sUserName = {},
                 const QString& sNmWP = {}, const QString& sAlamat = {}, const QDate& dTgl_Setor = {});

  protected:
    using SlipDocument::SlipDocument;

    // A provisional slip started (one of its kind being entered is taken
    // up) with its header: the agent's NPWP, name and address, the period
    // and the deposit date.
    bool startWithHeader(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                         const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor);

    // ---- The slip's own facts.
    // The slip's cells of its list line, in the order of LineCell: the
    // class's own table, which stays put, so that a save finds their places
    // once (Family2326::placesOf).
    enum LineCell { kNumber, kNpwp, kName, kAddress, kDate };
    virtual const std::vector<const char*>& lineCells() const = 0;
    // The slip's gross and tax as they stand, and as loaded.
    virtual double gross() const = 0;
    virtual double tax() const = 0;
    virtual double oldGross() const = 0;
    virtual double oldTax() const = 0;
    // The chapter's totals moved by a change.
    virtual bool moveTotals(CD113205& list, double gross, double tax) = 0;
    // The slip's lines moved into the opened return's cells; false after a
    // failure already shown (a tariff's lookup).
    virtual bool moveCells(SlipReturn2326& ret, store::StoredCells& cells) = 0;
    // The return's cell that counts the slips of this form.
    virtual const char* countCell() const = 0;
    virtual bool afterSave(const Period&) { return true; }
    virtual bool afterDelete(const Period&) { return true; }

  private:
    bool carry() override;
    // The list step on a list object of the save, for the period of the
    // slip's record.
    bool writeLine(CD113205& list, const Period& p);
    // The slip's cells of the opened return, then its computation and save.
    bool updateReturn(SlipReturn2326& ret);
    // What the load and the deletion say of a slip of the chapter's article
    // they cannot read or find.
    Unreadable unreadable(int month, int year, int corr) const override;
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    QString unreadableText() const;
};
