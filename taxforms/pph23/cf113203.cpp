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
// The income items of the rate settings and the cells they fill: "A85" the
// three other-service lines at once. The free line's B1105 has none and
// keeps what the user entered.
constexpr const char* kServiceRates[] = {"B19A5", "B19B5", "B19C5"};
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
// The family's forms in the order of their codes, each read with the schema
// of its own code, so that a return of a later period stored in this layout
// keeps its 101 items through a copy.
constexpr CopyForm kCopyForms[] = {
    {"D113205", "D113205"}, {"F113203", "F113203"}, {"F113306", "F113306"}, {"F113307", "F113307"},
    {"F113308", "F113308"}, {"F113318", "F113318"}, {"frmListJasa", "frmListJasa"}};

// clang-format on

const LayoutRegistration kRegistered(CodeSets::Layout{}, &cf113203::layout);

}  // namespace

const Layout2326& cf113203::layout() {
    // clang-format off
    // The computation's cells, read from the return's table: part II's total
    // first, then part I's.
    static const Family2326::ReturnColumns columns = Family2326::returnColumns(cellsF113203(), {"JMLB26", "JMLB16"});
    // The reporting file carries the stored text as it is: no fold table. No
    // services rate either: the older layout has no PMK-244 rules.
    static const Layout2326 table{
        QLatin1StringView{"F113203"}, 101,
        kServiceCodes, kTexts, "TH_PAJAK", kPaymentCodes, columns.gross, columns.nets, columns.rates, columns.taxes, kCounts,
        kTicks, columns.totals, columns.factorLines,
        kRateItems, columns.zeroedRates, 0,
        {}, columns.nilCells,
        kCopyForms};
    // clang-format on
    return table;
}

cf113203::cf113203() : ReturnFace2326(layout(), Family2326::cellsF113203()) {}

cf113203::~cf113203() = default;

// ---------------------------------------------------------------------------
// The older return's entry in the registry of return classes.

namespace {

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm()),
                                              [] { return std::make_unique<ReturnEntry2326<cf113203>>(); });

}  // namespace
