#pragma once
// The document store of every return family: the steps of a slip's life
// that do not depend on the family (provisional start, load, number
// proposal and check, the stored text, storing under the number the slip
// had when loaded, carrying into the list, deleting), and the cell access of
// the records the family classes hold.
//
// A slip class holds one DocumentStore per object, over its family's
// descriptor. The store remembers what each slip row held when the object
// loaded it, so that a save over a row that another window or program has
// changed or deleted meanwhile is refused instead of carrying differences
// against amounts that are no longer stored.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "FamilyDescriptor.h"
#include "KeptFor.h"
#include "KnownText.h"
#include "StoredLines.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"

class CSPTBuilder;

namespace store {

// The connection of a business object; on failure shows "<number>:
// Class_Initialize Sub: <description>" and gives no connection, so that the
// object lives on without one.
mv::Connection openConnection();

// Today, from the system clock service, as TGL_REKAM / TGL_UBAH hold it.
QString todayText();

// An amount of a slip cell as loaded or as the window left it: Null and
// Empty count as 0.
double amount(const QVariant& value);

// The stored text of the values, joined by the one joiner, after checking
// each text item against the width its field has in the schema: a name or
// address too long for its field is refused here rather than stored in a
// text that could not be read back. Raises mv::Error.
QString composeText(const mv::Connection& connection, const QString& schemaName, const QVariantList& values);

// The highest line number a list can hold where its schema keeps the number
// as a 32-bit whole number: the record builder reads it so, and a list with
// a number past it could no longer be opened, recounted or printed.
inline constexpr qint64 kLastLineNumber = 2147483647;
// `seq`, the number of a new line of chapter `collNo` of `listForm`, when
// the list can hold it; past kLastLineNumber in a list that keeps 32-bit
// numbers it is refused with "Daftar <listForm> Masa Pajak <m>/<y> Sudah
// Penuh". Every writer of such lines (the slip classes and the import)
// asks it. Raises mv::Error.
qint64 checkedLineNumber(const mv::Connection& connection, const QString& listForm, int collNo, qint64 seq,
                         int month, int year);

// A new return of a period and the header of its slip list, as every family
// creates them: a missing return row is inserted with returnText(); a stored
// return is kept as it is, and so is a stored list header (found as the
// list's loaders find it: NPWP, list form, period, correction) while the
// return or a line of the list's period is there; otherwise a fresh header
// with headerText() replaces any leftover one. A period and correction held
// under another NPWP is refused with "<caption> <m>/<y> Pembetulan Ke-<c>
// Sudah Ada Dengan NPWP <npwp>": list lines carry no NPWP, so the two would
// share them. Both rows get `recorded` as TGL_REKAM and TGL_UBAH. The caller
// holds the ActionScope. Raises mv::Error.
// A family with several lists names each header beyond the first in
// `headers`, in the order they are written: the table it is kept in and the
// table of its lines, and, for a list kept once per item (D113207, once per
// stock exchange), that item of its text, by which it is found.
struct NewHeader {
    QString table;
    QString lineTable;
    QString form;
    QString kind;
    QString taxKind;
    QString item;  // empty: the list is kept once per period
    std::function<QString()> text;
};
struct NewReturn {
    QString npwp;
    QString returnForm;
    QString returnKind;
    QString taxKind;  // of the return row
    int month = 0;
    int year = 0;
    int correction = 0;
    QString listForm;
    QString listKind;
    QString listTaxKind;
    QString caption;  // "SPT Zuvu PPh Pasal 21/26"
    QDate recorded;
    std::function<QString()> returnText;
    std::function<QString()> headerText;  // none: the family names its headers below
    QList<NewHeader> headers{};
};
void createReturn(const mv::Connection& connection, const NewReturn& r);
// Whether the period's return (numbered "-") is stored; raises mv::Error
// when the count fails.
bool returnStored(const mv::Connection& connection, const QString& npwp, const QString& returnForm,
                  const QString& returnKind, int month, int year, int correction, const QString& taxKind);

// The correction copy of every family: the documents of the forms stored
// under sourceNpwp for correction `correction` of a period, and the
// period's list lines of the forms, copied into correction + 1. Each
// document is rebuilt by its form's schema with the new correction (and,
// with rewriteNpwp, targetNpwp in its agent's NPWP field) and stored under
// targetNpwp with every other column as it was; the lines keep their texts.
// Documents are read a page at a time in stored order, so a period of any
// size is copied in the memory of one page. Documents numbered
// `provisional` of the forms that say so stay behind. Refused: a target
// that already holds a document or line of the forms, under any NPWP (lines
// carry none, so a correction kept under another NPWP would share them):
// "<caption> <m>/<y> Pembetulan Ke-<c+1> Sudah Berisi Data, Data Tidak
// Disalin"; a source without a document: "... Pembetulan Ke-<c> Tidak
// Ditemukan, Data Tidak Disalin". The caller holds the ActionScope. Raises
// mv::Error.
struct CopiedForm {
    QString form;
    QString schema;     // the schema its texts are read with
    QString npwpField;  // the agent's NPWP in its record
    bool leavesProvisional = true;
    // On a move, the NPWP field is rewritten only where it holds the source
    // NPWP (a list header that may name another party or nobody).
    bool npwpWhenHeld = false;
};
// The documents and lines are those of `documents` and `lines` (the
// document store's tables unless named); the target is also refused when it
// holds a row of `alsoEmpty` (a family whose correction spans both stores).
struct TargetRows {
    QString table;
    QStringList forms;
};
struct CorrectionCopy {
    QString sourceNpwp;
    QString targetNpwp;
    QString taxKind;
    int month = 0;
    int year = 0;
    int correction = 0;
    bool rewriteNpwp = false;
    QString provisional;
    QString caption;  // "SPT Zuvu PPh Pasal 21/26"
    QList<CopiedForm> forms;
    QString documents = QStringLiteral("DS_FORM_INDUK");
    QString lines = QStringLiteral("DS_FORM_LAMPIRAN");
    QList<TargetRows> alsoEmpty{};
};
void copyCorrection(const mv::Connection& connection, CSPTBuilder& builder, const CorrectionCopy& copy);

// Cell access of a class's own record for its cell properties: a failure is
// shown and the cell reads as Empty (variantCell) or 0 (doubleCell).
void setCell(mv::Recordset& form, QStringView name, const QVariant& v);
QVariant variantCell(const mv::Recordset& form, QStringView name);
double doubleCell(const mv::Recordset& form, QStringView name);

// Whether field `i` of the current record is a number cell holding a whole
// amount `v` (its value), so that its floor is the number it holds: a
// computation that floors its cells may leave such a cell alone where
// writing it again would change nothing anyone sees.
// A computation asks this of each of its cells on every save: the double is
// read where the value holds it, and the field's type only for a double.
inline bool holdsWholeAmount(const mv::Recordset& form, int i, const QVariant& v) {
    if (v.typeId() != QMetaType::Double || form.field(i).type != mv::FieldType::Double) return false;
    const double d = *static_cast<const double*>(v.constData());
    return std::isfinite(d) && std::floor(d) == d;
}

// Whether writing `value` into field `i` of the current record of `rs`
// would leave the record as it is: a number field holding that very double
// (bit for bit), or a text field holding that same text, not empty. A record
// no window shows may leave such a write out; most of what a slip's save
// writes into the return and the services list it has just read is what
// they already hold.
bool holdsAlready(const mv::Recordset& rs, int i, double value);
bool holdsAlready(const mv::Recordset& rs, int i, const QString& value);
// The same for a cell by its name; false for a name the record lacks.
bool holdsAlready(const mv::Recordset& rs, const char* cell, double value);
bool holdsAlready(const mv::Recordset& rs, const char* cell, const QString& value);

// The cells of a stored return or list header that a slip's save or
// deletion moves. Every stored return and list header has been totalled
// before it is stored, so none of its amount cells is empty: an empty cell
// means a header that was never totalled or a damaged text, and is an error
// (invalid use of Null) rather than a 0 that would make totals look right.
// A record without a current record raises the data layer's error.
class StoredCells {
  public:
    explicit StoredCells(mv::Recordset record) : rs_(std::move(record)) {}
    double get(const char* name) const;
    void set(const char* name, double value);
    void add(const char* name, double change) { set(name, get(name) + change); }
    void sub(const char* name, double change) { set(name, get(name) - change); }

  private:
    mv::Recordset rs_;
};

// What a computation keeps of one field list for one of its tables or
// layouts (the places of its cells, mostly), made once: each load of a
// schema's row gives a record with the same field list. It is kept for the
// owner's identity (never an address) and the list; the entry keeps a copy
// of the list, so that its buffer (the key) cannot be freed and handed to
// another list while the entry stands; the newest few are kept.
template <class Kept>
std::shared_ptr<Kept> keptForFields(const KeptFor& owner, const mv::Recordset& rs) {
    struct Entry {
        quint64 owner;
        QList<mv::Field> fields;
        std::shared_ptr<Kept> kept;
    };
    thread_local std::vector<Entry> entries;
    // A save asks for one table's places several times in a row: the entry
    // found last is looked at first.
    thread_local size_t last = 0;
    const QList<mv::Field>& fields = rs.fields();
    const auto holds = [&](const Entry& e) {
        return e.owner == owner.id() && e.fields.constData() == fields.constData() &&
               e.fields.size() == fields.size();
    };
    if (last < entries.size() && holds(entries[last])) return entries[last].kept;
    for (size_t i = 0; i < entries.size(); ++i)
        if (holds(entries[i])) {
            last = i;
            return entries[i].kept;
        }
    if (entries.size() >= 16) entries.erase(entries.begin());
    entries.push_back({owner.id(), fields, std::make_shared<Kept>()});
    last = entries.size() - 1;
    return entries.back().kept;
}

// Whether a table or a text lies in the program's read-only data, where
// what stands never changes (mv::fixedData): a text at such an address is
// that text, and a table there is that table.
inline bool fixedData(const void* at) {
    return mv::fixedData(at);
}
inline bool fixedText(const char* text) {
    return fixedData(text);
}

// The fields of a table's cells in the record: a null cell, or one the
// record lacks, stands as -1. A list whose names are all fixed texts is
// placed once per field list and list (its names by their addresses); any
// other is found name by name through the record's field index, which
// checks the spelling at each look.
std::shared_ptr<const std::vector<int>> placesOf(const mv::Recordset& rs,
                                                 const std::vector<const char*>& cells);
// The cells of a slip's identity in its record, in this order: NPWP,
// MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE; each save reads them, so they are
// placed once per field list. A missing cell raises the data layer's
// "Item cannot be found".
std::array<QVariant, 4> periodCells(const mv::Recordset& slip);
// A cell at its place of placesOf, as the record holds it; at -1 the data
// layer's "Item cannot be found" for the cell.
const QVariant& heldAt(const mv::Recordset& rs, int place, const char* cell);
// A cell at its place as store::amount reads it (Empty as 0).
double amountAt(const mv::Recordset& rs, int place, const char* cell);
// A number cell at its place as StoredCells reads and writes it by name: an
// empty cell is an error.
double numberAt(const mv::Recordset& rs, int place, const char* cell);
void setAt(mv::Recordset& rs, int place, const char* cell, double value);

// The scope of a step that belongs to its caller's action (a slip's save,
// its list step, its return step): inside an action it takes no savepoint of
// its own, since its failure fails the action, which then rolls back whole;
// called alone, it is an action of its own.
class StepScope {
  public:
    StepScope() {
        if (!mv::ActionScope::current()) own_.emplace();
    }
    // True when the step's work stands: committed when it is an action of
    // its own, else nothing failed in the action so far.
    bool commit() { return own_ ? own_->commit() : !mv::ActionScope::current()->failed(); }

  private:
    std::optional<mv::ActionScope> own_;
};

// After a failed save: the stored row, if an edit of it is still pending,
// is left as it was stored.
void cancelPendingEdit(mv::Recordset& row);

// The save of a list or return form: its text into the stored row, which
// then holds what is stored. `known` is the one text the object knows the
// row to hold: the one it read (taken from `row` when nothing is known, so
// an object forgets it whenever it reads the row) or the one its last save
// wrote (see KnownText). The row is read again first, inside the save's
// scope, and a row that holds anything else (another window or program
// changed or deleted it since, even back to a text the object knew before)
// is refused with DocumentStore::changedByOtherText(); a save that follows
// its own load or its own save always passes. A failure is shown and gives
// false; nothing is written.
bool saveFormText(const mv::Connection& connection, CSPTBuilder& builder, const mv::Recordset& form,
                  mv::Recordset& row, KnownText& known);

}  // namespace store

// How a provisional slip of an earlier run is found for removal: under its
// form's document kind only, or under any kind.
enum class ProvisionalMatch { SameKind, AnyKind };

class DocumentStore {
  public:
    // Opens the object's connection (see store::openConnection).
    explicit DocumentStore(const QString& taxKind);
    // The store of documents whose number while they are being entered is
    // not the family's (the self-paid payments of PPh 15: "-").
    DocumentStore(const QString& taxKind, const QString& provisionalNoBukti);
    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    const mv::Connection& connection() const { return cn_; }
    const FamilyDescriptor& family() const { return family_; }
    QString provisionalNoBukti() const { return provisionalNoBukti_; }

    // ---- Slip numbers.
    // The next slip number of the family for a tax year and correction: the
    // first number from the counter's proposal on (CGeneralClass) that no
    // slip of the family's numbered slip forms of that year (any month) and
    // correction bears. The counter itself is not moved.
    // Raises mv::Error (an empty counter or suffix, a failed query).
    QString proposeSlipNumber(int iThPjk, int iKdPembetulan) const;
    // The stored slips of the family's numbered slip forms of the agent, year and
    // correction that bear the number (one column NOBUKTI). Raises mv::Error.
    mv::Recordset slipsNumbered(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                int iKdPembetulan) const;
    // The save's refusal of a number another slip bears: "Nomor Bukti Potong
    // <number> Sudah Ada".
    static QString numberTakenText(const QString& number);
    // The two for a window: a failure is shown and gives no number, or no
    // slips.
    std::optional<QString> proposeSlipNumberShown(int iThPjk, int iKdPembetulan) const;
    mv::Recordset slipsNumberedShown(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                     int iKdPembetulan) const;

    // ---- The provisional start.
    // The stored row of a new slip, before its first save. A provisional row
    // belongs to the object that started it: one left by an earlier run (its
    // owner gone, or written before rows had owners) is removed first (it was
    // never carried into the list or the return, and loading it again would
    // make its amounts the old values); one that another window or program
    // still works on is neither taken over nor removed: this object's slip is
    // then held in memory (the load of the provisional number gives it) and
    // its save adds a row of its own. A numbered slip that is already stored is left as it is. The
    // row's text is composed from items() only when the row is written, with
    // `recorded` (today when it is not given) as its record dates. The row
    // goes into the form's own table (DS_FORM_INDUK, or DAT_SSP_PPh22 for
    // the payment inputs and self-paid payments, which take an empty NIP).
    // One action: a failure is shown and gives false.
    bool startProvisionalSlip(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk,
                              int iCorrSeq, const QString& NoBukti, ProvisionalMatch match,
                              const std::function<QVariantList()>& items, const QDate& recorded = {});
    // The removal of a slip's stored rows under its number, as one action (a
    // provisional row that another window or program still works on stays).
    // A failure is shown and gives false.
    bool removeSlip(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                    const QString& sbukti);

    // The provisional row this object started has been saved under its
    // number by the class's own save (the PPh 22 SSP inputs): it is no
    // longer held, and another object may start the next one.
    void provisionalSaved() { releaseProvisional(); }
    // The text of the slip this object holds in memory for that form and
    // period (another window or program works on the provisional row, see
    // startProvisionalSlip); nothing when it holds none.
    std::optional<QString> heldInMemory(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk,
                                        int iCorrSeq) const;

    // ---- Loading.
    // The stored slips of a form for an agent and period, or the one that
    // bears *number, as the builder makes their record; the stored rows pass
    // through row, which is left empty. Gives a null record when the builder
    // cannot read them. Raises mv::Error.
    mv::Recordset readSlips(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row,
                            const QString& sNPWP, int month, int year, int corr, const QString* number);
    // readSlips for a slip class's loaders: slip gets the record, positioned
    // on its first slip, and row is left empty. A failure, and a record the
    // builder cannot read (shown as `unreadable` with its number), is shown
    // and gives false.
    bool loadSlips(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row, mv::Recordset& slip,
                   const QString& sNPWP, int month, int year, int corr, const QString* number,
                   long unreadableNumber, const QString& unreadable);
    // The stored slip of a form that bears the number, of the form's document
    // kind and the tax kind given.
    mv::Recordset readSlipNumbered(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row,
                                   const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                   const QString& sNoBukti, const QString& sJnsPjk);

    // ---- Saving.
    // The save of a slip as one action: the number it is saved under is
    // checked (a new or an edited slip, a number neither empty nor the
    // provisional one), its row is stored (storeSlipRow), then carry() takes
    // the change into the list and the return. A failure is shown (or
    // recorded on the caller's scope) and gives false; nothing is written.
    bool saveSlip(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row, const mv::Recordset& slip,
                  const QString& oldNoBukti, bool bAddData, bool bEditData,
                  const std::function<bool()>& carry);
    // The number a slip is saved under. Raises mv::Error.
    QVariant slipNumberToSave(bool bAddData, bool bEditData, const mv::Recordset& slip) const;
    // The slip's stored row: found under the number the slip had when it was
    // loaded (the provisional number for a new slip, so that a renumbered
    // slip moves rather than gaining a second row) or added with the slip's
    // identity, then given the text and the number; then the family's slip
    // counter is raised to the number. A new number that another slip of the
    // family's numbering bears (any of its numbered forms, any month of the
    // year and correction) is refused with numberTakenText(), read inside
    // the save's action so that two programs saving one number at once
    // cannot both pass. A row this object read must hold the one text the
    // object knows there (what it read, or what its last save wrote, see
    // store::KnownText): when another save or a deletion came between, the
    // save is refused, even where the row holds a text the object knew
    // before. row holds the stored row throughout, so that a
    // caller can cancel a pending edit of it. Raises mv::Error.
    bool storeSlipRow(mv::Recordset& row, const SlipForm& form, const mv::Recordset& slip,
                      const QString& oldNoBukti, const QString& text, const QVariant& number);

    // ---- Deleting.
    struct DeleteTexts {
        // Shown when the builder cannot read the stored slip (error number).
        QString unreadable;
        long unreadableNumber;
        // Shown when no slip bears the number; empty: the class's own steps
        // meet the missing slip.
        QString notFound;
    };
    // The deletion of a saved slip as one action: it is read again inside
    // the action (its stored amounts are what leaves the list and the
    // return), takeOld() keeps them as the old values under the delete
    // status, its row and its list line are deleted, and carry() takes it
    // out of the list and the return. slip and row are left empty. The line
    // deleted is the one in the slip form's own chapter, or in `chapter`
    // where the caller names it (a slip listed in the chapter its variant
    // picks); takenLines() then holds what it took out, for the carry to
    // move the list's totals by.
    bool deleteSlip(CSPTBuilder& builder, const SlipForm& form, mv::Recordset& row, mv::Recordset& slip,
                    const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                    int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                    const DeleteTexts& texts, const std::function<bool()>& takeOld,
                    const std::function<bool()>& carry, std::optional<int> chapter = std::nullopt);

    // The list lines the last deleteSlip took out with the slip's row, as
    // they were stored.
    const QList<store::TakenLine>& takenLines() const { return taken_; }

    // The text of the refusal when a slip changed or vanished under an edit.
    static QString changedByOtherText();

  private:
    void remember(const mv::Recordset& rows);
    QString provisionalIdentity(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk,
                                int iCorrSeq) const;
    // The locks of provisional rows' identities are bytes of one file, all
    // of this object's held through one open file of its own, opened at its
    // first lock and kept until the object goes. takeLock gives false when
    // another object holds the byte; it raises mv::Error when the file
    // cannot be opened.
    bool takeLock(qint64 at) const;
    void dropLock(qint64 at) const;
    void releaseProvisional();
    mv::Recordset slipRow(const SlipForm& form, const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                          const QString& sNoBukti, const QString& sJnsPjk);

    const FamilyDescriptor& family_;
    QString provisionalNoBukti_;
    QList<store::TakenLine> taken_;
    mv::Connection cn_;
    // The one text each slip row this object read or wrote is known to hold
    // (DAT_FORM), by number.
    std::unordered_map<QString, store::KnownText> known_;
    // The provisional slip this object started and holds, and its lock.
    QString provisional_;
    std::optional<qint64> provisionalLock_;
    mutable int lockFile_ = -1;
    // The provisional identity last made, with what it was made of.
    struct IdentityMade {
        const CodeSets::FormCode* code = nullptr;
        QString npwp;
        int month = 0;
        int year = 0;
        int corr = 0;
        QString identity;
    };
    mutable IdentityMade identityMade_;
    // A slip started while another object held the provisional row: its
    // identity and its text, kept in memory until its save.
    QString unstored_;
    QString unstoredText_;
};
