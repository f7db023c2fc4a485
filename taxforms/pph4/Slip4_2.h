#pragma once
// What every withholding slip of the PPh 4(2) family (tax kind "113",
// article 4) holds alike: the slip record rs4_2Form, its status and old
// values, the carry period, the provisional start, the load by the class's
// own schema, the common cells, the slip numbers over the six slip forms,
// and the frame of the save and of the deletion. Each slip class adds its
// cells, its tax rule, its normalisation, its list step (pUpdD113206 or its
// own lists) and its return cells.
//
// A window drives every slip class so:
//   new slip:    pCreate<F>Hdr(..., "-", ...), pGet<F>, getTaxRate,
//                pAssignStatus(true, false, false), pAssignOldValues, pHitPjk
//   stored slip: pGet<F>, pAssignStatus(false, true, false),
//                pAssignOldValues, pHitPjk
//   each edit:   the cell's setter, then pHitPjk
//   save:        pUpdate inside the window's ActionScope
//   discard:     pDelete with the provisional number
//
// The save (pUpdate) is one action, nested in the caller's:
//   1. refused before any write without status or old values, or with the
//      provisional or an empty number;
//   2. the row stored under the number the slip had when loaded (a row
//      changed or vanished since is refused), the article-4 counter raised;
//   3. the carry period taken from the record, beforeCarry();
//   4. the slip's own lines under its old number removed from the
//      collections it belongs to, then the class's list step (listStep());
//   5. the return of the period, in the layout its stored text has, moved by
//      the class's change (its placements() now minus as loaded, through
//      LineMap4_2), C4 +1 on add, totalled and stored.
// The deletion (pDel) is one action too: the slip read again inside it (a
// number not stored is refused), its stored amounts the old values under
// the delete status, its row deleted, the totals of its collections summed
// again from the lines left, then the return step; the counter stays.
// A failure anywhere writes nothing; the object keeps its slip, status and
// old values and may save again.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "CellNames.h"
#include "CellTable.h"
#include "CodeSets.h"
#include "SlipDocument.h"
#include "SlipReturn4_2.h"

class CD113206;

class Slip4_2 : public SlipDocument {
    MV_CELL_NAMES(Slip4_2)

  public:
    ~Slip4_2() override;

    // The open slip (the shared form record).
    mv::Recordset rs4_2Form() const { return record_; }
    void rs4_2Form(const mv::Recordset& rs) { record_ = rs; }

    // Saves the slip as one action (see above). The record stays loaded:
    // whether the save landed is known only when the caller's action
    // commits, and a save it rolled back is made again on the same object.
    bool pUpdate();
    // Removes the stored row of the key (a provisional slip being
    // discarded; one another window or program works on stays); nothing
    // else. A key without a row changes nothing and shows nothing. The
    // arguments after sJnsPjk are not used.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sUserName = {},
                 const QString& sNmWP = {}, const QString& sAlamat = {}, const QVariant& dTgl_Setor = {});

    // The return step alone, through the class of that layout: the slip's
    // cells of the period's return moved by the change, C4 by the status,
    // totalled and stored. A return stored in the other layout is refused.
    bool pUpdF113204() { return returnStep(CodeSets::Layout{}); }
    bool pUpdF113204_2009() {
        return returnStep(CodeSets::layoutNamed(QStringLiteral("F113204"), CodeSets::k2009));
    }

    // ---- Cells. A cell's value as the class's table takes it (its rule,
    // Family4_2::Rule4_2): as given, as a number a window hands (Null and
    // texts that are no number refused, nothing stored), in whole rupiah or
    // as days; a cell whose setting moves its line then computes the line
    // again (lineSet). A cell the table lacks is stored as given. A failure
    // shows and leaves the record as it was from there.
    void set(const char* cell, const QVariant& v);

    // ---- The cells every slip has: each setter writes its argument as
    // given (the record refuses a text longer than its field); a failure
    // shows and leaves the record as it was.
    QVariant aTGL_POTONG() const { return variantCell(named<"TGL_POTONG">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"TGL_POTONG">(), v); }
    QVariant aNPWP() const { return variantCell(named<"NPWP">()); }
    void aNPWP(const QVariant& v) { set(named<"NPWP">(), v); }
    QVariant aNMWP() const { return variantCell(named<"NMWP">()); }
    void aNMWP(const QVariant& v) { set(named<"NMWP">(), v); }
    QString aALM() const { return textCell(named<"ALM">()); }
    void aALM(const QVariant& v) { set(named<"ALM">(), v); }
    void aAlmWP(const QVariant& v) { set(named<"ALM">(), v); }
    QVariant aNPWPLT() const { return variantCell(named<"NPWPLT">()); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }
    QVariant aNMWPLT() const { return variantCell(named<"NMWPLT">()); }
    void aNMWPLT(const QVariant& v) { set(named<"NMWPLT">(), v); }
    QVariant aALMLT() const { return variantCell(named<"ALMLT">()); }
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    QString aALMT() const { return textCell(named<"ALMLT">()); }
    QVariant aNoBukti() const { return variantCell(named<"NOBUKTI">()); }
    void aNoBukti(const QVariant& v) { set(named<"NOBUKTI">(), v); }
    void aINVOICE(const QVariant& v) { set(named<"INVOICE">(), v); }

    // ---- What the status and the carry period hold.
    bool addData() const { return bAddData_; }
    bool editData() const { return bEditData_; }
    bool deleteData() const { return bDeleteData_; }
    // The period of the save or deletion being carried (0 before one).
    int msPjk() const { return period_.month; }
    int thPjk() const { return period_.year; }
    int corrSeq() const { return period_.corr; }
    // The slip as loaded: its number and the amounts the class keeps.
    using SlipDocument::oldNoBukti;
    double oldValue(const char* cell) const { return old(cell); }

    // The text of the refusal of a stored slip that is not there.
    static QString notFoundText(const QString& sNoBukti);

  protected:
    explicit Slip4_2(const QString& form);

    // The provisional start: a leftover provisional slip of the period (one
    // nobody holds) is cleared, then the row is written with the text of
    // items() (its record dates the store's, today). A numbered slip that is
    // stored stays as it is.
    bool startSlip4_2(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                      const std::function<QVariantList()>& items);
    // The eight header items of every initial text: the agent, the period,
    // the date as "DD/MM/YYYY" and the number.
    static QVariantList headerItems(const QString& sNPWP, const QString& sNmWP, const QString& sAlamat,
                                    int iMsPjk, int iThPjk, int iCorrSeq, const QVariant& dTgl_Setor,
                                    const QString& sNoBukti);
    // Loads the slip of that number by the class's own schema (an empty
    // record when none is stored); false after the message.
    bool loadSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti);

    // The period of the change being carried (SlipDocument::Period).
    const Period& period() const { return period_; }
    // Whether the change being carried takes the slip out.
    bool deleting() const { return bDeleteData_ && !bAddData_ && !bEditData_; }
    // An add or an edit: the differences are new minus old.
    bool changing() const { return bAddData_ || bEditData_; }
    // Whether a save or a deletion is being carried: from its checks to its
    // return step nothing writes the slip's record.
    bool carrying() const { return carrying_; }

    // ---- The list step. The collections of D113206 the slip has its line
    // in (0 A, 1 B): its old line is removed from each before its list
    // step, and a deletion sums each again from the lines left.
    virtual std::vector<int> collections() const { return {0}; }
    // The class's list step of a save (pUpdD113206 for the slips of D113206).
    virtual bool listStep() = 0;
    // The line of the slip in collection collNo of D113206 written (the
    // record's number, payee, date; gross and tax as given), then the
    // collection's totals moved: by gross - oldGross and tax - oldTax on an
    // add or an edit, else by the slip's own amounts (the list subtracts
    // them under the delete status). An empty payee NPWP, name or address
    // is an empty item; an empty date, number or amount fails.
    bool writeListLine(int collNo, double gross, double tax, double oldGross, double oldTax);
    // The slip's value of the cell a list line's cell copies, as the line's
    // table names it; as a text, an empty one where it is empty.
    QVariant copied(const cells::Table& line, const char* cell) const {
        return record_.value(QString::fromLatin1(cells::sourceOf(line, cell)));
    }
    QString copiedText(const cells::Table& line, const char* cell) const {
        return textOrEmpty(cells::sourceOf(line, cell));
    }
    // The fields of `cells` in the slip's record, in its order, found once
    // for the records of one field list (those of a schema share theirs);
    // `cells` is a table that stays put and never changes. A cell the
    // record lacks, or a null name, stands as -1.
    std::shared_ptr<const std::vector<int>> placesOf(const std::vector<const char*>& cells) const;
    // The value at a place of placesOf, where the record holds it; at -1 the
    // data layer's "Item cannot be found" for `cell`.
    const QVariant& heldAt(int place, const char* cell) const;
    // The slip's lines of a save removed, and the lists of a deletion less
    // the lines it took out: over collections() of D113206 unless a class
    // keeps other lists.
    virtual bool listRemoval();
    virtual bool listDeletion();

    // ---- The return step. Checks before anything moves (a refusal shows
    // and gives false): the save's and the deletion's own.
    virtual bool beforeCarry() { return true; }
    // Where the slip's amounts go in a return of that layout
    // (LineMap4_2), as the slip stands or as it was loaded. Raises
    // mv::Error for an empty cell.
    virtual LineMap4_2::Placements placements(CodeSets::Layout layout, bool asLoaded) const = 0;

    Unreadable unreadable(int month, int year, int corr) const override;

    // The class's cell table (Cells4_2.h), which `set` reads.
    virtual const cells::Table& table() const = 0;
    // The line's other cells computed again after `set` stored a cell of
    // it whose setting moves them (inside the same step: a failure shows
    // once). A class without such lines has nothing to do.
    virtual void lineSet(const char* line) { Q_UNUSED(line); }
    // The cell of a line that a rule of normalisation keeps (its gross, its
    // rate, its tax): its number (an empty cell raises mv::Error), and its
    // setting, and its name.
    double lineNumber(const char* line, cells::Norm norm) const;
    const char* lineCellName(const char* line, cells::Norm norm) const;
    void setLineCell(const char* line, cells::Norm norm, double v);

  private:
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    bool carry() override;
    bool returnStep(std::optional<CodeSets::Layout> layout);
    // The slip list of D113206 and the period's return as this slip's saves
    // and deletions move them: made at the first and kept for the next, on
    // the connection the slip was made with; each step loads them afresh.
    CD113206& list();

    Period period_;
    bool carrying_ = false;
    std::unique_ptr<CD113206> list_;
    SlipReturn4_2 return_;
};
