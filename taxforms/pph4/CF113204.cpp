#include "CF113204.h"

#include "CodeSets.h"
#include "Family4_2.h"
#include "ReturnEntry4_2.h"

using namespace Family4_2;
using namespace Return4_2Cells;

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

// The rate entries of article 4 and the cells each fills, the same in both
// layouts; construction lines 7, 8a and 8b all take "F113316" / "B34".
constexpr const char* kWpDn[] = {"B1a41", "B1a42"};
constexpr const char* kWpLn[] = {"B1b4"};
constexpr const char* kFounder[] = {"B2a4"};
constexpr const char* kOther[] = {"B2b4"};
constexpr const char* kBond[] = {"B34"};
constexpr const char* kLottery[] = {"B44"};
constexpr const char* kRent[] = {"B54", "B6a4", "B6b4"};
constexpr const char* kConstruction[] = {"B74", "B8a4", "B8b4"};
constexpr RateEntry kRateEntries[] = {
    {"F113310", "WP DN", kWpDn}, {"F113310", "WP LN", kWpLn}, {"F113311", "B14", kFounder},
    {"F113311", "B24", kOther},  {"F113317", "Tarif", kBond}, {"F113309", "B14", kLottery},
    {"F113312", "Tarif", kRent}, {"F113316", "B34", kConstruction}};
constexpr const char* kZeroedRates[] = {"B1a41", "B1a42", "B1b4", "B2a4", "B2b4", "B34", "B44",
                                        "B54",   "B6a4",  "B6b4", "B74",  "B8a4", "B8b4"};

// The copy sets in the order of their codes: the return is read in this
// layout, every other form with the schema of its code.
constexpr CopyForm kCopyForms[] = {
    {"D113206", "D113206"}, {"D113207", "D113207"}, {"D113208", "D113208"}, {"F113204", "F113204"},
    {"F113309", "F113309"}, {"F113310", "F113310"}, {"F113311", "F113311"}, {"F113312", "F113312"},
    {"F113316", "F113316"}, {"F113317", "F113317"}};
constexpr CopyForm kSelfPaidForms[] = {{"DJasaKonstruksi", "DJasaKonstruksi"},
                                       {"DSewaTnhBgn", "DSewaTnhBgn"},
                                       {"FJasaKonstruksi", "FJasaKonstruksi"},
                                       {"FSewaTnhBgn", "FSewaTnhBgn"}};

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

CF113204::CF113204() : core_(kLayout) {}

CF113204::~CF113204() = default;

bool CF113204::pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq) {
    return core_.removeFormRows(snmForm, iMsPjk, iThPjk, iCorrSeq);
}

bool CF113204::pUpdate() {
    return core_.store();
}

bool CF113204::pCreateF113204Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                                 const QDate& dTgl_Setor, const QDate& dTgl_Rekam) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    return core_.create(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk, sNmWP, sAlamat, dTgl_Setor,
                        dTgl_Rekam);
}

bool CF113204::pGetF113204(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    return core_.load(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk);
}

bool CF113204::pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                            int iCorrSeq) {
    return core_.copy(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool CF113204::pCopyAllDataSSP(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                               int iCorrSeq) {
    return core_.copySelfPaid(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool CF113204::pHitPjk3204(int nrec) {
    Q_UNUSED(nrec);
    return core_.compute();
}

bool CF113204::pGetBukti(const QString& sNPWP, const QString& NoBukti, const QString& Pembetulan) {
    return core_.loadNumbered(sNPWP, NoBukti, Pembetulan);
}

std::optional<double> CF113204::pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl,
                                                   const QString& strKdForm) {
    return core_.defaultRate(iKdPasal, strKdPhsl, strKdForm);
}

bool CF113204::getTaxRate() {
    return core_.fillRates();
}

std::optional<double> CF113204::aJumlahSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk) {
    return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, false);
}

std::optional<double> CF113204::aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, false);
}

std::optional<double> CF113204::aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk) {
    return core_.slips(sNPWP, iKdPemb, iMsPjk, iThPjk);
}

bool CF113204::pUpdF113204(int iMsPjk, int iThPjk, int iKdPemb) {
    return core_.recompute(iMsPjk, iThPjk, iKdPemb);
}

std::optional<double> CF113204::aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                                 const QString& sThPjk) {
    return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, true);
}

std::optional<double> CF113204::aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, true);
}

bool CF113204::pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                                  int iMsPjk, int iThPjk, int iCorrSeq) {
    return core_.copy(sNpwpOld, sNpwpNew, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool CF113204::pCopyAllDataSSPOldKPP(const QString& sNpwpOld, const QString& sNpwpNew,
                                     const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq) {
    return core_.copySelfPaid(sNpwpOld, sNpwpNew, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool CF113204::carrySlip(const LineMap4_2::Placements& change, int slipCountChange) {
    return core_.carry(change, slipCountChange);
}

LineMap4_2::InterestSums CF113204::pHitBungaDNLN(const LineMap4_2::InterestSlip& slip) const {
    return LineMap4_2::interestSums(slip);
}

// ---------------------------------------------------------------------------
// The older return's entry in the registry of return classes.

namespace {

const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm(), false),
                                              [] { return std::make_unique<ReturnEntry4_2<CF113204>>(); });

}  // namespace
