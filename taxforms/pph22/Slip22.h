#pragma once
// What the three PPh 22 collection slips (import F113303, industry and
// exporter F113304, cigarette F113305; tax kind "112", article 22) hold
// alike: the slip record rs22Form, its status and old values, the rate
// multiplier for a party without an NPWP, the provisional start with its
// eight items, the load by the class's own schema, the slip numbers over the
// three slip forms, and the frame of the save and of the deletion with the
// slip's line in D113204. Each slip class adds its cells, its tax rule, its
// normalisation, its carried amounts and its return lines.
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
//      changed or vanished since is refused), the article-22 counter raised;
//   3. the slip's D113204 line under its old number removed, the list step
//      (pUpdD113204: the new line, the totals moved by the change), the
//      return step (pUpdF113202: the class's lines moved by the change and
//      their rates derived again);
//   4. once the save is known to have landed (the caller's action committed
//      it), a later pUpdate on the object is refused with savedText(),
//      whatever status and old values it was given since, until a slip is
//      started or loaded on it again.
// The deletion (pDelete<F>) is one action too: the slip read again inside it
// (a number not stored is refused), its stored amounts the old values under
// the delete status, its row and its line deleted, the list's totals and the
// return's lines lose its amounts; the counter stays.
// A failure anywhere writes nothing; the object keeps its slip, status and
// old values and may save again.

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "CellNames.h"
#include "CellTable.h"
#include "SlipDocument.h"

class CF113202;
class cd113204;

namespace store {
class StoredCells;
}

namespace Family22 {
struct Carry;
struct MovedLine;
}  // namespace Family22

class Slip22 : public SlipDocument {
    MV_CELL_NAMES(Slip22)

  public:
    // The return cells a slip form's save moves: its carries and the lines
    // whose rates follow, with what is kept of their places in the return.
    struct LineMoves {
        std::vector<Family22::Carry> carries;
        std::vector<Family22::MovedLine> lines;
        store::KeptFor kept;
    };
    // The open slip (the shared form record).
    mv::Recordset rs22Form() const { return record_; }
    void rs22Form(const mv::Recordset& rs) { record_ = rs; }

    // Keeps the slip as loaded: the number ("-" when empty), the class's
    // carried amounts (0 when empty) and its sector texts ("" when empty).
    bool pAssignOldValues() override;

    // Removes the stored row of the key (a provisional slip being
    // discarded; one another window or program works on stays); nothing
    // else. The last four arguments are not used.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sUserName = {},
                 const QString& sNmWP = {}, const QString& sAlamat = {}, const QVariant& dTgl_Setor = {});

    // Loads the slip of that NPWP, number and period into rs22Form, by the
    // class's schema (an empty record when none is stored); the rate
    // multiplier then follows the loaded record.
    bool pGetBukti(const QString& sNPWP, const QString& NoBukti, int iMsPjk, int iThPjk, int Pembetulan);

    // Saves the slip as one action (see above); the arguments are not used:
    // the NPWP and period are the record's.
    bool pUpdate(int ZuvuPajak = 0, const QString& TahunPajak = {}, const QString& Pembetulan = {});
    // The list step alone: the slip's new line (not under the delete
    // status) and the list's totals moved by the change (add or edit: new
    // minus old; else the slip's amounts subtracted).
    bool pUpdD113204();
    // The return step alone: the class's lines of the period's return moved
    // by the change and their rates derived again, then totalled and stored.
    bool pUpdF113202();

    // A cell of the slip by its name in the class's table, taken by the
    // table's rule for it (Rule22): stored as given or as a number, the
    // collectee's NPWP followed by the rate multiplier (and the lines'
    // taxes when it changed), a line's base or
    // rate followed by the line's tax. A failure shows and keeps the cell.
    void set(const char* cell, const QVariant& v);

    // The payee's NPWP; the multiplier then follows the slip's TH_PAJAK and
    // that NPWP (Family22::rateMultiplier). A changed multiplier has each
    // line's tax worked out again from its base and rate as they stand, so
    // the taxes are always those of the NPWP the slip holds; the slip's
    // normalisation (its total) is the caller's.
    void aNPWPLT(const QString& v) { set(named<"NPWPLT">(), v); }
    QVariant aNPWPLT() const { return variantCell(named<"NPWPLT">()); }
    // 2 for a party without an NPWP from 2009 on, else 1; 1 until a slip
    // is loaded or the NPWP set.
    double rateMultiplier() const { return multiplier_; }

    // ---- What the status and the carry hold.
    bool addData() const { return bAddData_; }
    bool editData() const { return bEditData_; }
    bool deleteData() const { return bDeleteData_; }
    using SlipDocument::oldNoBukti;
    double oldValue(const char* cell) const { return old(cell); }
    QString oldText(const char* cell) const { return oldTexts_.value(QString::fromLatin1(cell)); }

    // "Bukti Pemungutan PPh Pasal 22 Nomor <number> Tidak Ditemukan".
    static QString notFoundText(const QString& sNoBukti);
    // The refusal of a save on an object whose last save landed.
    static QString savedText();

  protected:
    explicit Slip22(QLatin1StringView form);

    // The provisional start with its eleven arguments: a leftover
    // provisional slip of the period (one nobody holds) is cleared, then the
    // row is written with the eight items (NPWP, name, address, month, year,
    // correction, the date, the number; record dates today, NIP "-"). A
    // numbered slip that is stored stays as it is. The form, kind and tax
    // kind are the class's.
    bool startSlip22(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                     const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor);
    // Loads the slip of that number by the class's schema (an empty record
    // when none is stored) and sets the multiplier from it; false after the
    // message. Only the NPWP, period and number are used.
    bool loadSlip22(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                    int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                    const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor);

    // ---- What the class carries.
    // The amounts kept as old values, and the texts (sector names).
    virtual std::vector<const char*> oldCells() const = 0;
    virtual std::vector<const char*> oldTextCells() const { return {}; }
    // The slip's base and tax in the list, as it stands or as loaded: the
    // cells its list line sums and copies (Family22::cellsD113204Line).
    double listBase() const;
    double oldListBase() const;
    double listTax() const;
    double oldListTax() const;
    // The class's lines of the return: moved by the change (carrySum) and
    // their rates set. Raises mv::Error; false after a shown failure.
    virtual bool returnLines(CF113202& ret, store::StoredCells& cells) = 0;

    // A return cell moved by the sum of slip cells (the cells of the slip's
    // table that move it): add or edit by new minus old, the delete status
    // by minus old, no flag not at all.
    void carrySum(store::StoredCells& cells, const char* returnCell,
                  const std::vector<const char*>& slipCells) const;
    // Every return cell the slip's table moves (carrySum), then the rate
    // of each line it moves from the line's base and tax, or while the base
    // is 0 the configured tariff of the slip's line. False after a shown
    // failure to read the tariff.
    bool moveLines(CF113202& ret, store::StoredCells& cells, const LineMoves& moves) const;

    // Whether the change being carried takes the slip out.
    bool deleting() const { return bDeleteData_ && !bAddData_ && !bEditData_; }
    bool changing() const { return bAddData_ || bEditData_; }

    Unreadable unreadable(int month, int year, int corr) const override;

  private:
    // A base or rate of a line: the value converted (slips::entryDouble)
    // into it, then the line's tax by the cell's rule. A value that does
    // not convert stores nothing; a computation that fails keeps the tax.
    void setLine(const cells::Cell& cell, const QVariant& v);
    void retaxLines();
    // A cell as a number for a computation; Null raises invalid use of Null.
    double operand(const char* cell) const;
    // Whether the cell is Null (or Empty).
    bool isEmptyCell(const char* cell) const;

    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    bool carry() override;
    bool load(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti);
    // The list step and the return step of the slip's period.
    bool listStep(cd113204& list, const Period& p);
    bool returnStep(const Period& p);
    void followRecord();

    // What carrySum adds to the return cell (new minus old, or minus old
    // under the delete status), or nothing when the status moves none.
    std::optional<double> carriedChange(const std::vector<const char*>& slipCells) const;

    const cells::Table& table_;
    QHash<QString, QString> oldTexts_;
    double multiplier_ = 1.0;
    // This object while it lives, for what its saves learn when their
    // action ends; and whether the last save landed.
    std::shared_ptr<Slip22*> self_;
    bool landed_ = false;
};
