#pragma once
// The services list of a PPh 23/26 return period: one document "frmListJasa"
// (kind "02", number "-", tax kind "114") per NPWP, month, year and
// correction, holding per kind of other service its gross income and tax in
// one of 37 slots, with the two totals. Every writer of the list (the PPh 23
// slips, the slip import, the services-list class) goes through this one
// home, so that all keep one layout:
//
//     items 0-5      NPWP, NMWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE
//     items 6, 7     JmlPhsl, JmlPjk (the totals)
//     item 8+3(i-1)  slot i (1 to 37): service code, then gross and tax
//
// A new list holds code i as two digits ("01" to "37") with 0 and 0 in slot i.
// A list is found by NPWP, form, period and correction alone; where several
// rows match, the first stored is the list. Everything here raises mv::Error
// on a failure: the callers report it in their own action.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

#include "CSPTBuilder.h"
#include "KnownText.h"
#include "mv/Database.h"

class QDate;

namespace ServicesList {

inline constexpr int kSlots = 37;
inline constexpr int kItems = 119;
// The places in the list's text of slot i's cells (1 to 37), read from the
// list's cell table (Family2326::cellsListJasa).
int codeField(int slot);
int grossField(int slot);
int taxField(int slot);

// The agent and period a list belongs to: items 0 to 5 of its text, as the
// record they come from holds them (an empty value gives an empty item).
struct Owner {
    QVariant npwp, name, address, month, year, corr;
};
// The owner named by a return or slip record (NPWP, NMWP, ALM, MS_PAJAK,
// TH_PAJAK, KD_PEMBETULAN_KE of its current record).
Owner ownerOf(const mv::Recordset& record);

// Whether the period has a list.
bool exists(const mv::Connection& cn, const QString& npwp, int month, int year, int corr);

// The text of a new list of the owner (119 items).
QString newText(const mv::Connection& cn, const Owner& owner);
// Inserts a new list of the owner, dated `recordDate` (TGL_REKAM and
// TGL_UBAH, "DD/MM/YYYY"; empty when Null). It does not look first: the
// document key refuses a second list of the period.
void insert(const mv::Connection& cn, const Owner& owner, const QVariant& recordDate);

// A list as read for a change: its stored row, its typed record (schema
// "frmListJasa", on its first record; without records when the period has
// none) and the texts the row is known to hold, for the comparing save.
struct Loaded {
    mv::Recordset row;
    mv::Recordset form;
    store::KnownText known;
    bool found() const { return !form.isNull() && !form.isEmpty(); }
};
Loaded load(const mv::Connection& cn, CSPTBuilder& builder, const QString& npwp, int month, int year,
            int corr);

// One slot of a list.
struct Slot {
    QString code;
    double gross = 0;
    double tax = 0;
};
using Slots = std::array<Slot, kSlots>;
// The slots of the current record; an empty amount reads 0.
Slots slotsOf(const mv::Recordset& form);
// Writes the 37 slots and sets the totals to their sums, in slot order.
void writeSlots(mv::Recordset& form, const Slots& values);
// Sets the two totals alone.
void setTotals(mv::Recordset& form, double gross, double tax);

// One slot as the slip classes and the import hold it: texts read with CDbl.
struct SlotText {
    QString code, gross, tax;
};
// Slot i at index i; index 0 is not part of the list.
using SlotTexts = std::array<SlotText, kSlots + 1>;
// Loads the period's list and writes slots 1 to 37 of `rows` into it, the
// totals their sums, ready for store(). A period without a list raises
// mv::err::NoCurrentRecord.
Loaded loadRewritten(const mv::Connection& cn, CSPTBuilder& builder, const QString& npwp, int month, int year,
                     int corr, const SlotTexts& rows);
// The same on a list already loaded: its record in memory rewritten.
void rewrite(Loaded& list, const SlotTexts& rows);

// Stores the loaded record into its row: refused when the row changed or
// vanished since it was loaded (DocumentStore::changedByOtherText()); a
// failure is shown and gives false, nothing written.
bool store(const mv::Connection& cn, CSPTBuilder& builder, Loaded& list);

// Deletes the period's list (the first stored one when several match).
// False when there was none.
bool removeFirst(const mv::Connection& cn, const QString& npwp, int month, int year, int corr);

// The service reference table in force on a date: JENIS_KOMODITI before
// 1 January 2007, REF_JASA_PER178_2006 before 9 April 2007,
// REF_JASA_PER70_2007 before 2009, REF_JASA_PMK244 from then on.
QString referenceTable(const QDate& date);

}  // namespace ServicesList
