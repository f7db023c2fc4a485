#include "cf113203_2009.h"

#include "CodeSets.h"
#include "Family2326.h"
#include "ReturnEntry2326.h"

using namespace Family2326;
using namespace ReturnFace2326Tables;

namespace {

// clang-format off
// What this layout has of its own; the rest is the tables both layouts share
// (ReturnFace2326Tables).
// Column 3, Pasal 23 lines 1 to 9, then Pasal 26 lines 1 to 10.
constexpr const char* kGross[] = {
    "B113", "B123", "B133", "B143", "B153", "B163", "B173a", "B173b", "B183a", "B183b", "B183c",
    "B19A3", "B19B3", "B19C3", "B1103",
    "B213", "B223", "B233", "B243", "B253", "B263", "B273", "B283", "B293", "B2103"};
// Column 4.
constexpr const char* kNets[] = {"B174a", "B174b", "B184a", "B184b", "B184c", "B19A4", "B19B4", "B19C4",
                                 "B1104", "B284", "B294"};
// Column 5.
constexpr const char* kRates[] = {
    "B115", "B125", "B135", "B145", "B155", "B165", "B175a", "B175b", "B185a", "B185b", "B185c",
    "B19A5", "B19B5", "B19C5", "B1105",
    "B215", "B225", "B235", "B245", "B255", "B265", "B275", "B285", "B295", "B2105"};
// Column 6, the no-NPWP parts of lines 7a and 7b among them.
constexpr const char* kTaxes[] = {
    "B116", "B126", "B136", "B146", "B156", "B166", "B176a", "B176b", "B176a2", "B176b2",
    "B186a", "B186b", "B186c", "B19A6", "B19B6", "B19C6", "B1106",
    "B216", "B226", "B236", "B246", "B256", "B266", "B276", "B286", "B296", "B2106"};
// B176a2 and B176b2 are parts of B176a and B176b, not added to them.
constexpr const char* kTaxes23[] = {"B116",  "B126",  "B136",  "B146",  "B156",  "B166",  "B176a", "B176b",
                                    "B186a", "B186b", "B186c", "B19A6", "B19B6", "B19C6", "B1106"};
constexpr TotalCell kTotals[] = {{"JMLB26", kTaxes26}, {"JMLB16", kTaxes23}};

// The income items of the rate settings and the cells they fill. Line 9
// has no default rate.
constexpr const char* kRentRates[] = {"B175a", "B175b"};
constexpr const char* kServiceRates[] = {"B185a", "B185b", "B185c", "B19A5", "B19B5", "B19C5"};
constexpr const char* kServiceNets[] = {"B184a", "B184b", "B184c"};
#define MV_RATE(article, item, cell) \
    RateItem{article, item, RateRule::Rate, std::span<const char* const>(cell), {}}
constexpr RateItem kRateItems[] = {
    MV_RATE(23, "A15", kB115), MV_RATE(23, "A25", kB125), MV_RATE(23, "TARIFPHSL", kB135),
    MV_RATE(23, "A35", kB145), MV_RATE(23, "A45", kB155), MV_RATE(23, "A55", kB165),
    MV_RATE(23, "A65", kRentRates),
    RateItem{23, "A85", RateRule::Services, kServiceRates, kServiceNets},
    MV_RATE(26, "A14", kB215), MV_RATE(26, "A24", kB225), MV_RATE(26, "A34", kB235),
    MV_RATE(26, "A44", kB245), MV_RATE(26, "A54", kB255), MV_RATE(26, "A64", kB265),
    MV_RATE(26, "A74", kB275), MV_RATE(26, "A84", kB285), MV_RATE(26, "A94", kB295),
    MV_RATE(26, "A104", kB2105)};
#undef MV_RATE
constexpr const char* kZeroedRates[] = {
    "B115", "B125", "B135", "B145", "B155", "B165", "B175a", "B175b", "B185a", "B185b", "B185c",
    "B19A5", "B19B5", "B19C5",
    "B215", "B225", "B235", "B245", "B255", "B265", "B275", "B285", "B295", "B2105"};

// The reporting text: the older layout's 101 items, lines 7 and 8 folded
// from their 2009 sub-lines (only the 7a and 8a nets and rates go out).
#define MV_ONE(c) ReportItem{{c, nullptr, nullptr}}
constexpr ReportItem kReport[] = {
    MV_ONE("NPWP"), MV_ONE("NMWP"), MV_ONE("ALM"), MV_ONE("MS_PAJAK"), MV_ONE("TH_PAJAK"),
    MV_ONE("KD_PEMBETULAN_KE"), MV_ONE("TGL_SETOR"), MV_ONE("TGL_LAPOR"),
    MV_ONE("B113"), MV_ONE("B115"), MV_ONE("B116"), MV_ONE("B123"), MV_ONE("B125"), MV_ONE("B126"),
    MV_ONE("B133"), MV_ONE("B135"), MV_ONE("B136"), MV_ONE("B143"), MV_ONE("B145"), MV_ONE("B146"),
    MV_ONE("B153"), MV_ONE("B155"), MV_ONE("B156"), MV_ONE("B163"), MV_ONE("B165"), MV_ONE("B166"),
    ReportItem{{"B173a", "B173b", nullptr}}, MV_ONE("B174a"), MV_ONE("B175a"),
    ReportItem{{"B176a", "B176b", nullptr}},
    ReportItem{{"B183a", "B183b", "B183c"}}, MV_ONE("B184a"), MV_ONE("B185a"),
    ReportItem{{"B186a", "B186b", "B186c"}},
    MV_ONE("B19A1"), MV_ONE("B19A2"), MV_ONE("B19A3"), MV_ONE("B19A4"), MV_ONE("B19A5"), MV_ONE("B19A6"),
    MV_ONE("B19B1"), MV_ONE("B19B2"), MV_ONE("B19B3"), MV_ONE("B19B4"), MV_ONE("B19B5"), MV_ONE("B19B6"),
    MV_ONE("B19C1"), MV_ONE("B19C2"), MV_ONE("B19C3"), MV_ONE("B19C4"), MV_ONE("B19C5"), MV_ONE("B19C6"),
    MV_ONE("B1101"), MV_ONE("B1102"), MV_ONE("B1103"), MV_ONE("B1104"), MV_ONE("B1105"), MV_ONE("B1106"),
    MV_ONE("JMLB16"),
    MV_ONE("B213"), MV_ONE("B215"), MV_ONE("B216"), MV_ONE("B223"), MV_ONE("B225"), MV_ONE("B226"),
    MV_ONE("B233"), MV_ONE("B235"), MV_ONE("B236"), MV_ONE("B243"), MV_ONE("B245"), MV_ONE("B246"),
    MV_ONE("B253"), MV_ONE("B255"), MV_ONE("B256"), MV_ONE("B263"), MV_ONE("B265"), MV_ONE("B266"),
    MV_ONE("B273"), MV_ONE("B275"), MV_ONE("B276"),
    MV_ONE("B283"), MV_ONE("B284"), MV_ONE("B285"), MV_ONE("B286"),
    MV_ONE("B293"), MV_ONE("B294"), MV_ONE("B295"), MV_ONE("B296"),
    MV_ONE("B2103"), MV_ONE("B2105"), MV_ONE("B2106"), MV_ONE("JMLB26"),
    MV_ONE("CHKC1"), MV_ONE("C1"), MV_ONE("CHKC2"), MV_ONE("CHKC3"), MV_ONE("CHKC4"), MV_ONE("C4"),
    MV_ONE("CHKC5"), MV_ONE("C5"), MV_ONE("CHKC6")};
#undef MV_ONE
static_assert(std::size(kReport) == 101);

// The tax cells the reporting screen tests a nil return on.
constexpr const char* kNilCells[] = {
    "B116", "B126", "B136", "B146", "B156", "B166", "B176a", "B176b", "B186a", "B186b", "B186c",
    "B19A6", "B19B6", "B19C6", "B1106",
    "B216", "B226", "B236", "B246", "B256", "B266", "B276", "B286", "B296", "B2106"};

// The family's forms in the order of their codes: the return and the PPh 23
// slips are read in their 2009 layout.
constexpr CopyForm kCopyForms[] = {
    {"D113205", "D113205"}, {"F113203", "F113203_2009"}, {"F113306", "F113306_2009"},
    {"F113307", "F113307"}, {"F113308", "F113308"},       {"F113318", "F113318"},
    {"frmListJasa", "frmListJasa"}};

constexpr Layout2326 kLayout2009{
    QLatin1StringView{"F113203_2009"}, 115,
    kServiceCodes, kTexts, "TH_PAJAK", kPaymentCodes, kGross, kNets, kRates, kTaxes, kCounts,
    kTicks, kTotals, kFactorLines,
    kRateItems, kZeroedRates, 2,
    kReport, kNilCells,
    kCopyForms};
// clang-format on

const LayoutRegistration kRegistered(true, kLayout2009);

}  // namespace

const Layout2326& cf113203_2009::layout() {
    return kLayout2009;
}

cf113203_2009::cf113203_2009() : ReturnFace2326(kLayout2009) {}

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

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm(), true), [] {
    return std::make_unique<ReturnEntry2326<cf113203_2009>>();
});

}  // namespace
