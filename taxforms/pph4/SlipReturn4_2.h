#pragma once
// The stored PPh 4(2) return of a slip's NPWP and period, as a slip's save
// or deletion moves it: its row read once and built by the return core
// (Return4_2) of the layout its stored text has (CodeSets::layoutOf over
// the period and the item count, the rule of CGeneralClass::IsNewSchema),
// never the period alone, so an older-layout return of a 2009 period keeps
// its 56 items. The slip's change (LineMap4_2 placements) is carried into it
// as the return class carries it (carrySlip), then it is totalled and
// stored. Every PPh 4(2) slip that carries into the return
// opens it here.
//
//     SlipReturn4_2 ret;
//     if (!ret.open(npwp, month, year, corr)) return false;   // shown
//     ret.carry(change, +1) && ret.computeAndStore();
//
// A failure is shown (or recorded on the caller's ActionScope) and answers
// false; nothing is stored before computeAndStore. A slip opens its return
// on every save: the return core of each layout is made once and loads the
// period's row afresh each time.

#include <QString>
#include <memory>
#include <optional>

#include "CodeSets.h"
#include "LineMap4_2.h"

class Return4_2;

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
    bool open(const QString& npwp, int month, int year, int corr,
              std::optional<CodeSets::Layout> layout = {});
    // Whether the loaded return is in the 2009 layout.
    CodeSets::Layout layout() const { return layout_; }
    // The change into its lines, each line's rate by its rule, C4 moved by
    // slipCountChange (the return class's carrySlip).
    bool carry(const LineMap4_2::Placements& change, int slipCountChange);
    // The return's totals (pHitPjk3204), then its save (pUpdate).
    bool computeAndStore();

    static QString missingReturnText(int month, int year, int corr);
    static QString layoutMismatchText(int month, int year, int corr);

  private:
    // The return in the core of its layout's class (null until open has
    // read the period's row), and the cores made so far.
    Return4_2* return_ = nullptr;
    std::unique_ptr<Return4_2> older_;
    std::unique_ptr<Return4_2> newer_;
    CodeSets::Layout layout_;
};
