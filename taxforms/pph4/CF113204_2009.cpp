#include "CF113204_2009.h"

#include "CodeSets.h"
#include "Family4_2.h"
#include "ReturnEntry4_2.h"

using namespace Family4_2;
using namespace Return4_2Cells;
using namespace ReturnFace4_2Tables;

namespace {

// clang-format off
// The normalisation's cells, line by line (base, rate, tax), the ticks and
// counts after the older lines, then the 2009 layout's own lines.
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
    {"B1a31_2", Kind::Base}, {"B1a41_2", Kind::Rate}, {"B1a51_2", Kind::Tax},
    {"B1a32_2", Kind::Base}, {"B1a42_2", Kind::Rate}, {"B1a52_2", Kind::Tax},
    {"B1b3_2", Kind::Base}, {"B1b4_2", Kind::Rate}, {"B1b5_2", Kind::Tax},
    {"B1C3_2", Kind::Base}, {"B1C4_2", Kind::Rate}, {"B1C5_2", Kind::Tax},
    {"B7A3", Kind::Base}, {"B7A4", Kind::Rate}, {"B7A5", Kind::Tax},
    {"B7B3", Kind::Base}, {"B7B4", Kind::Rate}, {"B7B5", Kind::Tax},
    {"B7C3", Kind::Base}, {"B7C4", Kind::Rate}, {"B7C5", Kind::Tax},
    {"B8A31", Kind::Base}, {"B8A41", Kind::Rate}, {"B8A51", Kind::Tax},
    {"B8A32", Kind::Base}, {"B8A42", Kind::Rate}, {"B8A52", Kind::Tax},
    {"B8B31", Kind::Base}, {"B8B41", Kind::Rate}, {"B8B51", Kind::Tax},
    {"B8B32", Kind::Base}, {"B8B42", Kind::Rate}, {"B8B52", Kind::Tax},
    {"B8C31", Kind::Base}, {"B8C41", Kind::Rate}, {"B8C51", Kind::Tax},
    {"B8C32", Kind::Base}, {"B8C42", Kind::Rate}, {"B8C52", Kind::Tax},
    {"B9A3", Kind::Base}, {"B9A4", Kind::Rate}, {"B9A5", Kind::Tax},
    {"B9B3", Kind::Base}, {"B9B4", Kind::Rate}, {"B9B5", Kind::Tax},
    {"B9C3", Kind::Base}, {"B9C4", Kind::Rate}, {"B9C5", Kind::Tax},
};
static_assert(std::size(kCells) == 95);

// The addends of JmlB5: the tax of the 23 lines the 2009 form shows (the older lines 1, 7 and 8 the record still carries are left out).
constexpr const char* kTotalTerms[] = {"B1a51_2", "B1a52_2", "B1b5_2", "B1C5_2", "B2a5", "B2b5", "B35", "B45", "B55", "B6a5", "B6b5", "B7A5", "B7B5", "B7C5", "B8A51", "B8A52", "B8B51", "B8B52", "B8C51", "B8C52", "B9A5", "B9B5", "B9C5"};
static_assert(std::size(kTotalTerms) == 23);

// The copy sets in the order of their codes: the return is read in this
// layout, every other form with the schema of its code.
constexpr CopyForm kCopyForms[] = {
    {"D113206", "D113206"}, {"D113207", "D113207"}, {"D113208", "D113208"}, {"F113204", "F113204_2009"},
    {"F113309", "F113309"}, {"F113310", "F113310"}, {"F113311", "F113311"}, {"F113312", "F113312"},
    {"F113316", "F113316"}, {"F113317", "F113317"}};

constexpr Layout4_2 kLayout{
    QLatin1StringView{"F113204_2009"}, 107, true,
    kCells, kTotalTerms,
    kRateEntries, kZeroedRates,
    kCopyForms, kSelfPaidForms};
// clang-format on

}  // namespace

const Layout4_2& CF113204_2009::layout() {
    return kLayout;
}

CF113204_2009::CF113204_2009() : ReturnFace4_2(kLayout) {}

CF113204_2009::~CF113204_2009() = default;

// ---------------------------------------------------------------------------
// The 2009 return's entry in the registry of return classes.

namespace {

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm(), true), [] {
    return std::make_unique<ReturnEntry4_2<CF113204_2009>>();
});

}  // namespace
