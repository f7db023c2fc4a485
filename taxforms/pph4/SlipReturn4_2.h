#pragma once
// The stored PPh 4(2) return of a slip's NPWP and period, as a slip's save
// or deletion moves it: read through the return class of the layout its
// stored text has (CodeSets::isLayout2009 over the period and the item
// count, the rule of CGeneralClass::IsNewSchema), never the period alone, so
// an older-layout return of a 2009 period keeps its 56 items. Its cells move
// through store::StoredCells; each touched line's rate is set again by the
// line rule; then it is totalled and stored. Every PPh 4(2) slip that
// carries into the return opens it here.
//
//     SlipReturn4_2 ret;
//     if (!ret.open(npwp, month, year, corr)) return false;   // shown
//     store::StoredCells cells = ret.cells();
//     cells.add("B43", change); ... ret.setLineRate(...) ...
//     return ret.computeAndStore();
//
// A failure is shown (or recorded on the caller's ActionScope) and answers
// false or nothing; nothing is stored before computeAndStore.

#include <QString>
#include <memory>
#include <optional>

#include "DocumentStore.h"

class ReturnClass;

class SlipReturn4_2 {
  public:
    SlipReturn4_2();
    ~SlipReturn4_2();
    SlipReturn4_2(const SlipReturn4_2&) = delete;
    SlipReturn4_2& operator=(const SlipReturn4_2&) = delete;

    // Loads the period's return ("F113204", "01", "-", tax kind "113"). A
    // period without one is refused with missingReturnText; with `layout`
    // given, a return stored in the other layout is refused with
    // layoutMismatchText. A failed lookup is a failure, never a layout.
    bool open(const QString& npwp, int month, int year, int corr, std::optional<bool> layout = {});
    // Whether the loaded return is in the 2009 layout.
    bool layout2009() const { return layout2009_; }
    // The cells of the loaded return; an empty cell is an error.
    store::StoredCells cells() const;
    mv::Recordset record() const;
    // The default rate of an income item of a form of article 4: the first
    // row's (0 without a row); nothing after a failed lookup or for an empty
    // rate.
    std::optional<double> defaultRate(const QString& item, const QString& form);
    // The rate of a carried line: the default rate of its item when its base
    // is 0, else 100 x tax / base; two decimals ("0.00", halves away from
    // zero). False after the message of a failed rate lookup. Raises
    // mv::Error for an empty cell.
    bool setLineRate(const char* base, const char* rate, const char* tax, const QString& item,
                     const QString& form);
    // The return's totals (pHitPjk3204), then its save (pUpdate).
    bool computeAndStore();

    static QString missingReturnText(int month, int year, int corr);
    static QString layoutMismatchText(int month, int year, int corr);

  private:
    std::unique_ptr<ReturnClass> class_;
    bool layout2009_ = false;
};
