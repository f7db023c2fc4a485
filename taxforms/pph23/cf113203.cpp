#include "cf113203.h"

#include "Cells2326.h"
#include "CodeSets.h"
#include "Family2326.h"
#include "ReturnEntry2326.h"

using namespace Family2326;
using namespace ReturnFace2326Tables;

namespace {

// clang-format off
// What this layout has of its own; the rest is the tables both layouts share
// (ReturnFace2326Tables).
// Column 3, Pasal 23 lines 1 to 10, then Pasal 26 lines 1 to 10.
constexpr const char* kGross[] = {
    "B113", "B123", "B133", "B143", "B153", "B163", "B173", "B183", "B19A3", "B19B3", "B19C3", "B1103",
    "B213", "B223", "B233", "B243", "B253", "B263", "B273", "B283", "B293", "B2103"};
// Column 4.
constexpr const char* kNets[] = {"B174", "B184", "B19A4", "B19B4", "B19C4", "B1104", "B284", "B294"};
// Column 5.
constexpr const char* kRates[] = {
    "B115", "B125", "B135", "B145", "B155", "B165", "B175", "B185", "B19A5", "B19B5", "B19C5", "B1105",
    "B215", "B225", "B235", "B245", "B255", "B265", "B275", "B285", "B295", "B2105"};
// Column 6.
constexpr const char* kTaxes[] = {
    "B116", "B126", "B136", "B146", "B156", "B166", "B176", "B186", "B19A6", "B19B6", "B19C6", "B1106",
    "B216", "B226", "B236", "B246", "B256", "B266", "B276", "B286", "B296", "B2106"};
// Lines 1 to 8, the three other-service lines and the free line.
constexpr const char* kTaxes23[] = {"B116", "B126", "B136",  "B146",  "B156",  "B166",
                                    "B176", "B186", "B19A6", "B19B6", "B19C6", "B1106"};
constexpr TotalCell kTotals[] = {{"JMLB26", kTaxes26}, {"JMLB16", kTaxes23}};

// The income items of the rate settings and the cells they fill: "A85" the
// three other-service lines at once. The free line's B1105 has none and
// keeps what the user entered.
constexpr const char* kServiceRates[] = {"B19A5", "B19B5", "B19C5"};
#define MV_RATE(article, item, cell) \
    RateItem{article, item, RateRule::Rate, std::span<const char* const>(cell), {}}
constexpr const char* kB175[] = {"B175"};
constexpr const char* kB185[] = {"B185"};
constexpr RateItem kRateItems[] = {
    MV_RATE(23, "A15", kB115), MV_RATE(23, "A25", kB125), MV_RATE(23, "TARIFPHSL", kB135),
    MV_RATE(23, "A35", kB145), MV_RATE(23, "A45", kB155), MV_RATE(23, "A55", kB165),
    MV_RATE(23, "A65", kB175), MV_RATE(23, "A75", kB185), MV_RATE(23, "A85", kServiceRates),
    MV_RATE(26, "A14", kB215), MV_RATE(26, "A24", kB225), MV_RATE(26, "A34", kB235),
    MV_RATE(26, "A44", kB245), MV_RATE(26, "A54", kB255), MV_RATE(26, "A64", kB265),
    MV_RATE(26, "A74", kB275), MV_RATE(26, "A84", kB285), MV_RATE(26, "A94", kB295),
    MV_RATE(26, "A104", kB2105)};
#undef MV_RATE
// The 21 cells the settings fill.
constexpr const char* kZeroedRates[] = {
    "B115", "B125", "B135", "B145", "B155", "B165", "B175", "B185", "B19A5", "B19B5", "B19C5",
    "B215", "B225", "B235", "B245", "B255", "B265", "B275", "B285", "B295", "B2105"};

// The tax cells the reporting screen tests a nil return on.
constexpr const char* kNilCells[] = {
    "B116", "B126", "B136", "B146", "B156", "B166", "B176", "B186", "B19A6", "B19B6", "B19C6", "B1106",
    "B216", "B226", "B236", "B246", "B256", "B266", "B276", "B286", "B296", "B2106"};

// The family's forms in the order of their codes, each read with the schema
// of its own code, so that a return of a later period stored in this layout
// keeps its 101 items through a copy.
constexpr CopyForm kCopyForms[] = {
    {"D113205", "D113205"}, {"F113203", "F113203"}, {"F113306", "F113306"}, {"F113307", "F113307"},
    {"F113308", "F113308"}, {"F113318", "F113318"}, {"frmListJasa", "frmListJasa"}};

// The reporting file carries the stored text as it is: no fold table. No
// services rate either: the older layout has no PMK-244 rules.
constexpr Layout2326 kLayoutOlder{
    QLatin1StringView{"F113203"}, 101,
    kServiceCodes, kTexts, "TH_PAJAK", kPaymentCodes, kGross, kNets, kRates, kTaxes, kCounts,
    kTicks, kTotals, kFactorLines,
    kRateItems, kZeroedRates, 0,
    {}, kNilCells,
    kCopyForms};
// clang-format on

const LayoutRegistration kRegistered(CodeSets::Layout{}, kLayoutOlder);

}  // namespace

const Layout2326& cf113203::layout() {
    return kLayoutOlder;
}

cf113203::cf113203() : ReturnFace2326(kLayoutOlder, Family2326::cellsF113203()) {}

cf113203::~cf113203() = default;

// ---------------------------------------------------------------------------
// The older return's entry in the registry of return classes.

namespace {

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm()),
                                              [] { return std::make_unique<ReturnEntry2326<cf113203>>(); });

}  // namespace
