#include "CF113312.h"

#include "Cells4_2.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QStringLiteral("F113312");
constexpr int kRateArticle = 4;

bool validMode(int mode) {
    return mode == 1 || mode == 2 || mode == 3;
}

// The collection of D113206 a mode's line belongs to: A for the agent's own
// withholding or payment, B for the tax another party withheld.
int collectionOf(int mode) {
    return mode == 3 ? 1 : 0;
}

}  // namespace

CF113312::CF113312() : Slip4_2(kForm) {}

QString CF113312::modeText() {
    return QStringLiteral("Kode Pemotong Tidak Valid");
}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool CF113312::pCreateF113312Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, int iKdPmtg, const QString& sNmWP,
                                 const QString& sAlamat, const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    if (!validMode(iKdPmtg)) {
        mv::showError(mv::Error(mv::err::DataError, modeText()));
        return false;
    }
    // The mode is written once, here, and travels in the text from then on.
    return startSlip4_2(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, [&] {
        return QVariantList{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, iKdPmtg};
    });
}

bool CF113312::pGetF113312(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           int iKdPmtg, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(iKdPmtg);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return loadSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

bool CF113312::pAssignOldValues() {
    return takeOld({"JMLBRUTO", "PPHDIPTG"});
}

// ---------------------------------------------------------------------------
// Cells

const cells::Table& CF113312::table() const {
    return Family4_2::cellsF113312();
}

// The slip's one line.
void CF113312::lineSet(const char*) {
    record_.setValue(QStringLiteral("PPHDIPTG"), (number("JMLBRUTO") * number("Tarif")) / 100);
}

bool CF113312::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        zeroIfEmpty({"Tarif"});
        floorOrZero({"JMLBRUTO", "PPHDIPTG"});
    });
}

bool CF113312::getTaxRate() {
    return defaultRates(kRateArticle, kForm, {"Tarif"}, {"Tarif"});
}

// ---------------------------------------------------------------------------
// Carries

int CF113312::mode() const {
    const QVariant v = record_.value(QStringLiteral("KD_PEMOTONG"));
    const int m = vb::IsNull(v) ? 0 : int(vb::CDbl(v));
    if (!validMode(m) || vb::CDbl(v) != m) throw mv::Error(mv::err::DataError, modeText());
    return m;
}

bool CF113312::beforeCarry() {
    return shown([&] { mode(); });
}

// A save removes the old line from the mode's collection; a deletion clears
// the number from both collections and sums all four totals again.
std::vector<int> CF113312::collections() const {
    if (deleting()) return {0, 1};
    int m = 0;
    if (!shown([&] { m = mode(); })) return {};
    return {collectionOf(m)};
}

bool CF113312::pUpdD113206() {
    std::optional<int> collNo;
    std::optional<std::pair<double, double>> amounts;
    if (!shown([&] {
            collNo = collectionOf(mode());
            amounts = std::pair{number("JMLBRUTO"), number("PPHDIPTG")};
        }))
        return false;
    return writeListLine(*collNo, amounts->first, amounts->second, old("JMLBRUTO"), old("PPHDIPTG"));
}

// The line of the mode (5, 6a or 6b, in either layout); its rate by the line
// rule with item "Tarif" of F113312 for all three. The mode never changes.
LineMap4_2::Placements CF113312::placements(CodeSets::Layout layout, bool asLoaded) const {
    const int m = mode();
    if (asLoaded) return LineMap4_2::rentSlip(m, old("JMLBRUTO"), old("PPHDIPTG"), layout);
    return LineMap4_2::rentSlip(m, number("JMLBRUTO"), number("PPHDIPTG"), layout);
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113312>(); });
}  // namespace
