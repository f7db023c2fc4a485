#include "cf113203_2009.h"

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
// The income items of the rate settings and the cells they fill. Line 9
// has no default rate.
constexpr const char* kRentRates[] = {"B175a", "B175b"};
constexpr const char* kServiceRates[] = {"B185a", "B185b", "B185c", "B19A5", "B19B5", "B19C5"};
constexpr const char* kServiceNets[] = {"B184a", "B184b", "B184c"};
constexpr RateItem kRateItems[] = {
    MV_RATE(23, "A15", kB115), MV_RATE(23, "A25", kB125), MV_RATE(23, "TARIFPHSL", kB135),
    MV_RATE(23, "A35", kB145), MV_RATE(23, "A45", kB155), MV_RATE(23, "A55", kB165),
    MV_RATE(23, "A65", kRentRates),
    RateItem{23, "A85", RateRule::Services, kServiceRates, kServiceNets},
    MV_RATE(26, "A14", kB215), MV_RATE(26, "A24", kB225), MV_RATE(26, "A34", kB235),
    MV_RATE(26, "A44", kB245), MV_RATE(26, "A54", kB255), MV_RATE(26, "A64", kB265),
    MV_RATE(26, "A74", kB275), MV_RATE(26, "A84", kB285), MV_RATE(26, "A94", kB295),
    MV_RATE(26, "A104", kB2105)};
// The family's forms in the order of their codes: the return and the PPh 23
// slips are read in their 2009 layout.
constexpr CopyForm kCopyForms[] = {
    {"D113205", "D113205"}, {"F113203", "F113203_2009"}, {"F113306", "F113306_2009"},
    {"F113307", "F113307"}, {"F113308", "F113308"},       {"F113318", "F113318"},
    {"frmListJasa", "frmListJasa"}};

// clang-format on

const LayoutRegistration kRegistered(CodeSets::k2009, &cf113203_2009::layout);

}  // namespace

const Layout2326& cf113203_2009::layout() {
    // clang-format off
    // The computation's cells, read from the return's table: part II's total
    // first, then part I's, which leaves out the no-NPWP parts of lines 7a and
    // 7b (they are parts of those lines' taxes).
    static const Family2326::ReturnColumns columns = Family2326::returnColumns(cellsF113203_2009(), {"JMLB26", "JMLB16"});
    static const Layout2326 table{
        QLatin1StringView{"F113203_2009"}, 115,
        kServiceCodes, kTexts, "TH_PAJAK", kPaymentCodes, columns.gross, columns.nets, columns.rates, columns.taxes, kCounts,
        kTicks, columns.totals, columns.factorLines,
        kRateItems, columns.zeroedRates, 2,
        reportF113203_2009, columns.nilCells,
        kCopyForms};
    // clang-format on
    return table;
}

cf113203_2009::cf113203_2009() : ReturnFace2326(layout(), Family2326::cellsF113203_2009()) {}

cf113203_2009::~cf113203_2009() = default;

std::optional<QString> cf113203_2009::pSetReportF113203_2009(const QString& sNPWP, const QString& sJnsDok,
                                                             int iMsPjk, int iThPjk, int iCorrSeq,
                                                             const QString& sJnsPjk) {
    return core_.reportText(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk);
}

std::optional<double> cf113203_2009::pGetDefaultTaxRatePMK(int iKdPasal, const QString& strKdPhsl) {
    return core_.defaultRate(iKdPasal, strKdPhsl);
}

std::optional<double> cf113203_2009::pGetDefaultTaxRateTeknik(int iKdPasal, const QString& strKdPhsl) {
    return core_.serviceRate(iKdPasal, strKdPhsl);
}

bool cf113203_2009::getjasateknik() {
    return core_.readServiceNets();
}

// ---------------------------------------------------------------------------
// The 2009 return's entry in the registry of return classes.

namespace {

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm(), CodeSets::k2009), [] {
    return std::make_unique<ReturnEntry2326<cf113203_2009>>();
});

}  // namespace
