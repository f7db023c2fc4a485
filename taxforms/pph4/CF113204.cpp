#include "CF113204.h"

#include "CodeSets.h"
#include "Family4_2.h"
#include "ReturnEntry4_2.h"

using namespace Family4_2;
using namespace Return4_2Cells;
using namespace ReturnFace4_2Tables;

namespace {

// clang-format off
// The normalisation's cells, line by line (base, rate, tax), the ticks and
// counts after the older lines.
constexpr Cell kCells[] = {
    {"B1a31", Kind::Base}, {"B1a41", Kind::Rate}, {"B1a51", Kind::Tax},
    {"B1a32", Kind::Base}, {"B1a42", Kind::Rate}, {"B1a52", Kind::Tax},
    {"B1b3", Kind::Base}, {"B1b4", Kind::Rate}, {"B1b5", Kind::Tax},
    {"B2a3", Kind::Base}, {"B2a4", Kind::Rate}, {"B2a5", Kind::Tax},
    {"B2b3", Kind::Base}, {"B2b4", Kind::Rate}, {"B2b5", Kind::Tax},
    {"B33", Kind::Base}, {"B34", Kind::Rate}, {"B35", Kind::Tax},
    {"B43", Kind::Base}, {"B44", Kind::Rate}, {"B45", Kind::Tax},
    {"B53", Kind::Base}, {"B54", Kind::Rate}, {"B55", Kind::Tax},
    {"B6a3", Kind::Base}, {"B6a4", Kind::Rate}, {"B6a5", Kind::Tax},
    {"B6b3", Kind::Base}, {"B6b4", Kind::Rate}, {"B6b5", Kind::Tax},
    {"B73", Kind::Base}, {"B74", Kind::Rate}, {"B75", Kind::Tax},
    {"B8a3", Kind::Base}, {"B8a4", Kind::Rate}, {"B8a5", Kind::Tax},
    {"B8b3", Kind::Base}, {"B8b4", Kind::Rate}, {"B8b5", Kind::Tax},
    {"CHKC1", Kind::Tick, 1}, {"CHKC2", Kind::Tick, 0}, {"CHKC3", Kind::Tick, 1},
    {"CHKC4", Kind::Tick, 1}, {"CHKC5", Kind::Tick, 1}, {"CHKC6", Kind::Tick, 1},
    {"C1", Kind::Count}, {"C4", Kind::Count},
};
static_assert(std::size(kCells) == 47);

// The addends of JmlB5: every line of the older form.
constexpr const char* kTotalTerms[] = {"B1a51", "B1a52", "B1b5", "B2a5", "B2b5", "B35", "B45", "B55", "B6a5", "B6b5", "B75", "B8a5", "B8b5"};
static_assert(std::size(kTotalTerms) == 13);

// The copy sets in the order of their codes: the return is read in this
// layout, every other form with the schema of its code.
constexpr CopyForm kCopyForms[] = {
    {"D113206", "D113206"}, {"D113207", "D113207"}, {"D113208", "D113208"}, {"F113204", "F113204"},
    {"F113309", "F113309"}, {"F113310", "F113310"}, {"F113311", "F113311"}, {"F113312", "F113312"},
    {"F113316", "F113316"}, {"F113317", "F113317"}};

constexpr Layout4_2 kLayout{
    QLatin1StringView{"F113204"}, 56, false,
    kCells, kTotalTerms,
    kRateEntries, kZeroedRates,
    kCopyForms, kSelfPaidForms};
// clang-format on

}  // namespace

const Layout4_2& CF113204::layout() {
    return kLayout;
}

CF113204::CF113204() : ReturnFace4_2(kLayout) {}

CF113204::~CF113204() = default;

// ---------------------------------------------------------------------------
// The older return's entry in the registry of return classes.

namespace {

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm(), false),
                                              [] { return std::make_unique<ReturnEntry4_2<CF113204>>(); });

}  // namespace
