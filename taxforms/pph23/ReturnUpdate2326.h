#pragma once
// The carry of one saved, edited or deleted PPh 23 slip into the PPh 23/26
// return of its period and into the period's services list: one engine that
// the three return updaters (SlipReturnUpdaters.h) drive with their own
// tables.
//
//     "F113306_2009"      ReturnUpdate2008.cpp   2009-layout slips up to 2008
//     "F113306_2009_PMK"  ReturnUpdatePMK.cpp    2009-layout slips from 2009
//     "F113306"           ReturnUpdateOlder.cpp  older-layout slips
//
// The stages run in this order on the return record in memory: the services
// tally (the slip's other services against the period's services list or
// the return's three other-services lines), the other-services rates, the
// line deltas (each line moved by the slip's change, its tariff and net
// income percentage worked out again), the slip count C4; then the return
// is totalled and stored. The whole update is a step of the save's or the
// deletion's action (store::StepScope; an action of its own when called
// alone): a failure anywhere fails that action, which leaves the return and
// the services list as they were, and the updater answers false after its
// one message.
//
// Cells of the stored return are read and written through store::StoredCells:
// an empty amount, rate or count cell is an error (invalid use of Null),
// never a 0. The slip's cells and old values are read as the slip classes
// keep them (empty as 0, codes "00").

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "CodeSets.h"
#include "Slip2326.h"
#include "SlipReturnUpdaters.h"
#include "mv/Database.h"

namespace ReturnUpdate {

// ---- The services tally's table: slots 0 to 37, slot 0 never stored.
struct Slot {
    QString code = QStringLiteral("00");
    double gross = 0;
    double tax = 0;
    bool free() const { return code == u"00"; }
};
using Slots = std::array<Slot, 38>;

// The two-digit service number of a slot ("05", "17").
QString serviceNumber(int slot);

// The regulation digit of a withholding date: "0" before 1 January 2007,
// "1" before 9 April 2007, "2" otherwise (an empty date included).
QString regulationDigit(const QVariant& tglPotong);
// The digit a period uses: empty for a period that starts before April 2007.
QString periodDigit(const QDate& periodStart, const QVariant& tglPotong);

// One of the slip's other-services entries 8a to 8c as the tally sees it.
struct Entry {
    QString code;  // "00" (or empty) for none
    double gross = 0;
    double tax = 0;
    QString oldCode;  // "00" for none
    double oldGross = 0;
    double oldTax = 0;
};

// What the tally hands to the write-back.
struct Tally {
    Slots result;
    int kinds = 0;
    double gross = 0;
    double tax = 0;
};

// The numbered regime (periods before April 2007): the slot is the service
// number read as a whole number; a result slot keeps its code and amounts at
// a gross of 0 or below.
Tally tallyNumbered(const Slots& current, const std::array<Entry, 3>& entries, bool addOrEdit);
// The coded regime (periods from April 2007): the key is the code followed
// by the regulation digit (old keys by the old withholding date's digit). An
// entry whose key is held by a slot goes there; else it takes the first free
// slot; a key that finds none is refused ("Daftar Jasa Lain Sudah Berisi 37
// Jenis Jasa ..."). A slot whose gross falls to 0 or below is freed.
Tally tallyCoded(Slots current, const std::array<Entry, 3>& entries, bool addOrEdit, const QString& digit,
                 const QString& oldDigit);

// The refusal of a key the full services list cannot take.
QString listFullText(const QString& key);

// ---- The line deltas' table.
enum class Shape {
    Flat,         // gross x tariff
    NetIncome,    // on an estimated net income: rent and services up to 2008, older lines 7 and 8
    PmkRent,      // PMK-244 rent, with the no-NPWP part of the tax
    PmkServices,  // PMK-244 services: the net % is written 0
};

struct LineMember {
    const char* slipGross;
    const char* slipNet;  // null on flat lines
    const char* slipRate;
    const char* slipTax;
    const char* retGross;
    const char* retNet;  // null on flat lines
    const char* retRate;
    const char* retTax;
    const char* retNoNpwp;  // PmkRent only
    const char* item;       // default tariff: settings item, or the services code on PmkServices
    Shape shape;
};

// ---- One procedure's configuration.
struct Config {
    // The name of the return layout the updater works on (the 2009 one or
    // the first), and the slip's: the 2009 slip goes into the 2009 return.
    // A later layout that changes it takes its updater.
    QLatin1StringView layout;
    // The caption of the summary line for the period's ninth day.
    QString (*caption)(const QDate& ninth);
    // PMK-244: the summary tariff is the constant 2.00, the other-services
    // rates never derive a net %, the rent lines keep the no-NPWP part of
    // their tax and the services lines take their default from the PMK-244
    // services reference.
    bool pmk;
};

// The lines a configuration moves, in form order: each slip line whose
// gross and tax move a return line (Cell::returnCell of the slip's table),
// with its tariff's default (Cell::rateItem or the tariff's own name,
// Cell::servicesCode under PMK-244) and the no-NPWP part of the return's
// tax (Cell::partOf). Lines 1, 2, 4, 5 and 6 of the return, on the gross,
// are alike in every configuration.
std::span<const LineMember> linesOf(const Config& config);
// The layout a configuration works on.
CodeSets::Layout layoutOf(const Config& config);

// The configurations of each layout and period, of the window's save and of
// the slip import alike, so that a return holds the same cells whichever path carried
// its slips: PMK-244 (2009 layout from 2009), the 2009 layout up to 2008
// (November and December 2008) and the older layout.
extern const Config kConfigPmk;
extern const Config kConfig2008;
extern const Config kConfigOlder;

// The captions of 22.101 (four, "Jasa Lain" from 2009) and of the older
// layout (three).
QString caption2009Layout(const QDate& ninth);
QString captionOlderLayout(const QDate& ninth);
QString captionPmk(const QDate& ninth);

// ---- What the engine reads of the slip it carries: a saved, edited or
// deleted slip (its record and old values), or a row of the slip import
// (added, no old values).
class Source {
  public:
    virtual ~Source() = default;
    // Amount, rate and net % cells of the slip; raise mv::Error for a value
    // that cannot be read.
    virtual double amount(const char* cell) const = 0;
    // A service code cell, "00" for none.
    virtual QString code(const char* cell) const = 0;
    virtual double oldAmount(const char* cell) const = 0;
    virtual QString oldCode(const char* cell) const = 0;
    virtual QVariant payeeNpwp() const = 0;
    virtual QVariant oldPayeeNpwp() const = 0;
    virtual QVariant tglPotong() const = 0;
    virtual QVariant oldTglPotong() const = 0;
    virtual bool added() const = 0;
    virtual bool edited() const = 0;
    virtual bool deleted() const = 0;
};

// The services list of the period: nothing or false after the member has
// told its failure.
class ListAccess {
  public:
    virtual ~ListAccess() = default;
    virtual std::optional<bool> exists() = 0;
    // The list's typed record (a null one after a failure).
    virtual mv::Recordset read() = 0;
    virtual bool create() = 0;
    virtual bool remove() = 0;
    virtual bool write(const Slip2326::ServicesRows& rows) = 0;
    // Slots 1 to 37 as the list holds them (slot 0 free): by default read
    // from read(). Raises mv::Error for a list without its record; nothing
    // after a told failure.
    virtual std::optional<Slots> readSlots();
    // Slots 0 to 37 written as their stored texts: by default through
    // write(). Raises mv::Error for an amount without a stored text.
    virtual bool writeSlots(const Slots& values);
};

// The return's default and services reference rates: nothing after the
// lookup has told its failure.
class RateAccess {
  public:
    virtual ~RateAccess() = default;
    virtual std::optional<double> defaultRate(int article, const QString& item) = 0;
    virtual std::optional<double> servicesRate(int article, const QString& code) = 0;
};

// One stored slip of the period, as the engine reads what remains on a line.
class StoredSlip {
  public:
    virtual ~StoredSlip() = default;
    virtual double amount(const char* cell) const = 0;
    virtual QString code(const char* cell) const = 0;  // "00" for none
    virtual QVariant tglPotong() const = 0;
};

// The period's stored slips of the slip's form that remain beside it: read
// once per update, in one query, only when the slip left a line that still
// has a gross (a deletion, or an edit that took its gross off the line).
class Remains {
  public:
    virtual ~Remains() = default;
    // Hands each remaining slip to `take` until it answers false.
    virtual void each(const std::function<bool(const StoredSlip&)>& take) = 0;
};

// The stored slips of `form` in the period beside the one being saved or
// deleted (`record`, a slip of that form, names their items), under its NPWP.
std::unique_ptr<Remains> storedSlips(const mv::Recordset& record, const QString& form, int month, int year,
                                     int corr);

// The stages on the return record in memory (no computation, no store).
// Raises mv::Error; false when a step has told its own failure. Without
// `remains` (the import, which only adds) a slip never leaves a line.
bool carry(const Config& config, const Source& slip, ListAccess& list, RateAccess& rates,
           const mv::Recordset& record, int month, int year, Remains* remains = nullptr);

// Runs one update; false after the one message of a failure or refusal.
bool run(Slip2326& slip, const Config& config);

// The updater of a key: the engine with its configuration.
template <const Config& config>
class Updater final : public SlipReturnUpdater {
  public:
    bool update(Slip2326& slip) override { return run(slip, config); }
};

}  // namespace ReturnUpdate
