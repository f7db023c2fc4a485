#pragma once
// What every withholding-slip class of every family holds alike: the
// object's document store over its family, the record builder, the slip
// record and its stored row, the status of the coming save, the old values
// (the slip as loaded), the cell access of the record, and the steps of a
// slip's life forwarded to the store under the slip's own form.
//
// A slip class derives from it and keeps only what is its own: its cells and
// their setters, its tax rule, its normalisation, and its list and return
// steps (carry()). A window drives every slip class the same way:
//
//     start (provisional row), load, getTaxRate, pAssignStatus,
//     pAssignOldValues, normalise; each edit through a setter; save.
//
// A save or a deletion runs in one ActionScope, nested in the caller's: the
// slip row, the counter, the list and the return land together or not at
// all, and the member answers whether they did.

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "CSPTBuilder.h"
#include "CellNames.h"
#include "DocumentStore.h"
#include "mv/Database.h"
#include "mv/Registry.h"

class SlipDocument {
    MV_CELL_NAMES(SlipDocument)

  public:
    SlipDocument(const SlipDocument&) = delete;
    SlipDocument& operator=(const SlipDocument&) = delete;
    virtual ~SlipDocument();

    // The slip's form (code, document kind, list chapter).
    const SlipForm& slipForm() const { return form_; }

    // What the coming save does: add a new slip, replace an edited one, or
    // take a deleted one out.
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Keeps the slip as loaded (its number and the amounts the class carries)
    // as the old values.
    virtual bool pAssignOldValues() = 0;

    // Deletes a saved slip, as one action: it is read again, its stored
    // amounts become the old values under the delete status, its row and
    // its list line go, and carry() takes it out of the list and the
    // return. The object holds no slip afterwards.
    bool pDel(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
              int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);

    // ---- Slip numbers (one run over every slip form of the family).
    // The next number for a tax year and correction: the first from the
    // family's counter on that no slip of the year and correction bears.
    // Nothing after a failure.
    std::optional<QString> getNoBuktiHdr(int iThPjk, int iKdPembetulan);
    // The stored slips of the agent, year and correction (any month, any
    // slip form of the family) bearing the number; empty when it is free, no
    // object when the query failed.
    mv::Recordset pCheckNoBukti(const QString& sNPWP, int iThPjk, const QString& strBukti, int iKdPembetulan);

    // ---- The cells every slip has: the payee (NPWPLT, NMWPLT, its address
    // ALMLT), the agent's name, the number, the period, the remarks. A
    // failure shows and leaves the record as it was; a failed read gives
    // Empty ("" for the address).
    void aNPWPLT(const QString& v) { setCell(named<"NPWPLT">(), v); }
    void aNMWP(const QString& v) { setCell(named<"NmWP">(), v); }
    void aNMWPLT(const QString& v) { setCell(named<"NMWPLT">(), v); }
    void aALM(const QString& v) { setCell(named<"ALMLT">(), v); }
    QString aALMLT() const { return textCell(named<"ALMLT">()); }
    void aNoBukti(const QString& v) { setCell(named<"NoBukti">(), v); }
    void aMsPjk(const QVariant& v) { setCell(named<"MS_PAJAK">(), v); }
    QVariant aMsPjk() const { return variantCell(named<"MS_PAJAK">()); }
    void aThPjk(const QVariant& v) { setCell(named<"TH_PAJAK">(), v); }
    QVariant aThPjk() const { return variantCell(named<"TH_PAJAK">()); }
    void aINVOICE(const QVariant& v) { setCell(named<"INVOICE">(), v); }

    // Runs a step of a member that handles its own errors: an mv::Error is
    // shown and gives false (or nothing).
    static bool shown(const std::function<void()>& step);
    static std::optional<double> shownValue(const std::function<double()>& step);
    // How many such errors this thread has shown: a caller of a setter that
    // answers nothing tells by it whether the setter's computation failed.
    static int errorsShown();

  protected:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    SlipDocument(const QString& taxKind, const SlipForm& form);

    QString provisionalNoBukti() const { return store_.provisionalNoBukti(); }

    // ---- Cells of the record. A failure shows and leaves the record as it
    // was; a failed read gives Empty, 0 or "" (textCell: an empty cell too).
    void setCell(QStringView name, const QVariant& v);
    QVariant variantCell(QStringView name) const;
    double doubleCell(QStringView name) const;
    int intCell(QStringView name) const;
    QString textCell(QStringView name) const;
    // The cell as a number, raising mv::Error.
    double number(const char* name) const;

    // ---- Normalisation steps (raising mv::Error): cells down to whole
    // rupiah (empty as 0), and empty cells to a value.
    void floorOrZero(std::initializer_list<const char*> cells) {
        floorOrZero(std::vector<const char*>(cells));
    }
    void floorOrZero(const std::vector<const char*>& cells);
    void zeroIfEmpty(std::initializer_list<const char*> cells, const QVariant& value = 0.0) {
        zeroIfEmpty(std::vector<const char*>(cells), value);
    }
    void zeroIfEmpty(const std::vector<const char*>& cells, const QVariant& value = 0.0);
    // The default tariffs of a new slip from the rate settings of the
    // article and form: each of `taken` that a row names exactly (letter
    // case included) takes its rate; when the settings hold no row at all,
    // the cells of `none` are 0. A failure is shown and gives false.
    bool defaultRates(int article, const QString& rateForm, const std::vector<const char*>& taken,
                      const std::vector<const char*>& none);

    // ---- Old values. takeOld keeps the number ("the provisional number"
    // when empty) and the amounts of the cells (empty as 0); old() reads one.
    bool takeOld(std::initializer_list<const char*> cells) {
        return takeOld(std::vector<const char*>(cells));
    }
    bool takeOld(const std::vector<const char*>& cells);
    double old(const char* cell) const;
    const QString& oldNoBukti() const {
        settle();
        return oldNoBukti_;
    }
    // Whether takeOld has kept the slip as loaded on this object.
    bool oldValuesTaken() const {
        settle();
        return oldTaken_;
    }

    // ---- The steps of the slip's life, under the slip's form.
    bool removeSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sbukti);
    // A row it writes is dated `recorded` (TGL_REKAM, TGL_UBAH), today when
    // none is given.
    bool startSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& NoBukti,
                   ProvisionalMatch match, const std::function<QVariantList()>& items,
                   const QDate& recorded = {});
    // The slip of that number (an empty record when none is stored), or
    // every slip of the form of the period. A record the builder cannot
    // read is told by unreadable(). False when the load failed.
    bool loadSlips(const QString& sNPWP, int month, int year, int corr, const QString* number);
    struct Unreadable {
        long number;
        QString text;
    };
    virtual Unreadable unreadable(int month, int year, int corr) const = 0;
    // The save, carried by carry() (the class's list and return steps).
    // A slip that the windows and the slip import refuse is refused here
    // too, before anything is written, with the refusal shown: an amount
    // past its cell's limits or below zero (save signedCells()), a payee
    // without an NPWP, a text Windows-1252 cannot hold. The limits are
    // those the form's cell table registers (StoredValues.h), else those of
    // the fields' stored types.
    // Once the outermost action that holds the save has landed, the object
    // holds the slip as it stored it, as one just loaded: its status is
    // edit and its old values are the stored slip's (pAssignOldValues on
    // the record as saved, taken when they are first read: at the next
    // save, or by old() and oldNoBukti(); a class's own old values are read
    // only by its carry), so that a further save carries only what changed
    // since. A save rolled back leaves the old values and the status as
    // they were, so that it is made again whole.
    bool saveSlip();
    // The amount cells that may be below zero (a bond sold under its
    // acquisition price), for a form whose cell table does not say so;
    // none unless a class says so. Held by the class, as every save asks.
    virtual const std::vector<QString>& signedCells() const {
        static const std::vector<QString> none;
        return none;
    }
    // The save of a slip class: refused before any write when the status is
    // neither add nor edit or the old values were never taken
    // (slips::saveStatusSet); else saveSlip().
    bool saveWithStatus();

    // The slip's identity as its record holds it. Raises mv::Error.
    struct Period {
        QString npwp;
        int month = 0;
        int year = 0;
        int corr = 0;
    };
    Period recordPeriod() const;
    // A text cell of the record, "" when empty (a list item is never lost
    // for an empty name or address).
    QString textOrEmpty(const char* name) const;
    // What a deletion tells when the stored slip cannot be read or is gone.
    virtual DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const = 0;
    // The class's list step and return step of a save or a deletion.
    virtual bool carry() = 0;

    DocumentStore store_;
    const mv::Connection& cn_;
    CSPTBuilder builder_;
    // The stored row of the slip, open only while a step uses it (and after
    // a save), and the slip record.
    mv::Recordset row_;
    mv::Recordset record_;
    bool bAddData_ = false;
    bool bEditData_ = false;
    bool bDeleteData_ = false;

  private:
    // Why the record cannot be stored, or nothing.
    std::optional<QString> refusal() const;
    // The slip as a save stored it: the record's fields and the values of
    // its row.
    struct AsSaved {
        QList<mv::Field> fields;
        QVariantList values;
    };
    // After a save that landed: the slip as saved, taken as the old values
    // when they are next read; the status is edit at once. An object is
    // mostly let go after its save: a save pays for the old values only
    // when it is saved again.
    void takeAsSaved(const AsSaved& s);
    // False when they could not be taken (the failure was shown).
    bool settle() const;

    const SlipForm& form_;
    QString oldNoBukti_;
    // The amounts kept by takeOld, in its order, under the names it was
    // given: a class reads them by the very names it kept them by.
    std::vector<std::pair<const char*, double>> old_;
    // The last entry of old_ kept under each name's address, in an open
    // table of those addresses (a power of two, at most half full): a carry
    // reads some forty old amounts, each then a multiplication and a compare
    // or two instead of a walk along the entries.
    struct OldSlot {
        const char* name = nullptr;
        std::size_t entry = 0;
    };
    std::vector<OldSlot> oldSlots_;
    unsigned oldShift_ = 64;
    // Per entry of old_, whether it is the last one kept under its name's
    // address; and the entry old() looks at first: a carry that reads the
    // cells in the order they were kept finds each there.
    std::vector<char> oldLast_;
    mutable std::size_t nextOld_ = 0;
    bool oldTaken_ = false;
    // This object while it lives, for what its saves learn when their
    // action ends.
    std::shared_ptr<SlipDocument*> self_;
    // The slip as its last save that landed stored it, until it is taken
    // as the old values.
    std::optional<AsSaved> asSaved_;
};

// The slip classes by slip form code (CodeSets::formKey), each registered
// where it is defined.
using SlipClasses = mv::Registry<SlipDocument>;
