#pragma once
// The stored PPh 23/26 return of a slip's NPWP and period, as a slip's save
// or deletion moves it: read in the layout it is stored in, its cells moved
// through store::StoredCells, then totalled and stored. Every PPh 23/26 slip
// that carries into the return opens it here.
//
//     SlipReturn2326 ret;
//     if (!ret.open(npwp, month, year, corr)) return false;   // shown
//     store::StoredCells cells = ret.cells();
//     ... cells.add("B213", change); ret.defaultRate(26, "A14") ...
//     return ret.computeAndStore();
//
// A failure is shown (or recorded on the caller's ActionScope) and answers
// false or nothing; nothing is stored before computeAndStore.

#include <QString>
#include <memory>
#include <optional>

#include "CodeSets.h"
#include "DocumentStore.h"

class Return2326;

class SlipReturn2326 {
  public:
    SlipReturn2326();
    ~SlipReturn2326();
    SlipReturn2326(const SlipReturn2326&) = delete;
    SlipReturn2326& operator=(const SlipReturn2326&) = delete;

    // Loads the period's return ("01", "-", tax kind "114"). A period without
    // one is refused with Family2326::missingReturnText. The layout is the
    // one its stored text has (CodeSets::layoutOf over the period and
    // the item count, the rule of CGeneralClass::IsNewSchema), never the
    // period alone, so an older-layout return of a 2009 period keeps its
    // items. A failed lookup is a failure, never a layout.
    bool open(const QString& npwp, int month, int year, int corr);
    // The layout of the loaded return.
    CodeSets::Layout layout() const { return layout_; }
    // The cells of the loaded return; an empty cell is an error.
    store::StoredCells cells() const;
    // Sets a number cell of the loaded return through its `cells`, unless
    // the cell already holds that very number (a double, bit for bit): no
    // window shows the record, so that write would change nothing, and most
    // of a slip's lines leave most of the return's cells as they are.
    void setNumber(store::StoredCells& cells, const char* cell, double value) const;
    // A number cell at its place in the loaded record (Family2326::placesOf,
    // numberAt and setAt).
    double number(int place, const char* cell) const;
    void set(int place, const char* cell, double value);
    // The same write, left out where the cell holds the number already.
    void setNumber(int place, const char* cell, double value);
    // The loaded return record (its text cells: the other-services codes).
    mv::Recordset record() const;
    // The default rate of an income item of the article (0 without a row);
    // nothing when the lookup failed.
    std::optional<double> defaultRate(int article, const QString& item);
    // A service's reference rate (TARIF_NETTO of the table of the return's
    // year); nothing when the lookup failed.
    std::optional<double> servicesRate(int article, const QString& code);
    // The return's computation (pHitPjk3203), then its save (pUpdate).
    bool computeAndStore();

  private:
    std::unique_ptr<Return2326> core_;
    // The loaded return's record.
    mv::Recordset record_;
    CodeSets::Layout layout_;
};
