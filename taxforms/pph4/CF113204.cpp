#include "CF113204.h"

#include "CellsF113204.h"
#include "CodeSets.h"
#include "Family4_2.h"
#include "ReturnEntry4_2.h"

using namespace Family4_2;
using namespace Return4_2Cells;
using namespace ReturnFace4_2Tables;

namespace {

// clang-format off
// The copy sets in the order of their codes: the return is read in this
// layout, every other form with the schema of its code.
constexpr CopyForm kCopySet[] = {
    {"D113206", "D113206"}, {"D113207", "D113207"}, {"D113208", "D113208"}, {"F113204", "F113204"},
    {"F113309", "F113309"}, {"F113310", "F113310"}, {"F113311", "F113311"}, {"F113312", "F113312"},
    {"F113316", "F113316"}, {"F113317", "F113317"}};
// clang-format on

}  // namespace

const Layout4_2& CF113204::layout() {
    static const Layout4_2 layout = returnLayout(cellsF113204(), QLatin1StringView{"F113204"},
                                                 CodeSets::Layout{}, kCopySet, kSelfPaidForms);
    return layout;
}

CF113204::CF113204() : ReturnFace4_2(layout()) {}

CF113204::~CF113204() = default;

// ---------------------------------------------------------------------------
// The older return's entry in the registry of return classes.

namespace {

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm()),
                                              [] { return std::make_unique<ReturnEntry4_2<CF113204>>(); });

}  // namespace
