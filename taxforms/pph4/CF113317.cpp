#include "CF113317.h"

#include <cstdlib>

#include "Cells4_2.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QStringLiteral("F113317");
constexpr int kRateArticle = 4;

// An amount of the bond slip: whole rupiah, halves away from zero.
double wholeRupiah(double v) {
    return vb::RoundAsFormat(v, 0);
}

// The final tax of a total at a rate, in whole rupiah.
double finalTax(double rate, double total) {
    return wholeRupiah((rate * total) * 0.01);
}

}  // namespace

CF113317::CF113317() : Slip4_2(kForm) {}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool CF113317::pCreateF113317Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, const QString& sUserName, const QString& sNmWP,
                                 const QString& sAlamat, const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sUserName);
    return startSlip4_2(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, [&] {
        // The withholding date, the last interest due date, the acquisition
        // and the sale date all start as the date of the return's context.
        return QVariantList{sNPWP,      sNmWP,      sAlamat,    iMsPjk,     iThPjk, iCorrSeq,
                            dTgl_Setor, dTgl_Setor, dTgl_Setor, dTgl_Setor, 0};
    });
}

bool CF113317::pGetF113317(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sUserName);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return loadSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

bool CF113317::pAssignOldValues() {
    qint16 mark = 0;
    if (!shown([&] {
            const QVariant v = record_.value(QStringLiteral("OptPPhFinTdkDiptg"));
            mark = vb::IsNull(v) ? qint16(0) : vb::CInt(v);
        }))
        return false;
    if (!takeOld({"JML", "PPhFinal"})) return false;
    oldMark_ = mark;
    return true;
}

// ---------------------------------------------------------------------------
// Cells

QDate CF113317::dateCell(const char* cell) const {
    try {
        const QVariant v = record_.value(QString::fromLatin1(cell));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return v.toDate();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

const cells::Table& CF113317::table() const {
    return Family4_2::cellsF113317();
}

// The interest from the nominal, its rate and the periods; the discount
// from the prices; the final tax from the rate and the total.
void CF113317::lineSet(const char* line) {
    if (qstrcmp(line, "interest") == 0) return computeInterest();
    if (qstrcmp(line, "discount") == 0) return computeDiscount();
    record_.setValue(QStringLiteral("PPhFinal"), finalTax(number("Tarif"), number("JML")));
}

// k2 = (((b1 x d1) x 0.01) x holding) / time, in that order, in whole
// rupiah; 0 for a time period of 0 or less, which is never divided by. A
// holding period longer than the time period is taken as it is.
void CF113317::computeInterest() {
    const double time = number("TimePeriode");
    double k2 = 0;
    if (time > 0)
        k2 = wholeRupiah((((number("b1") * number("d1")) * 0.01) * number("HoldingPeriode")) / time);
    record_.setValue(QStringLiteral("k2"), k2);
}

// The discount; a loss gives a negative one.
void CF113317::computeDiscount() {
    record_.setValue(QStringLiteral("j2"), wholeRupiah(number("i1") - number("h1")));
}

qint16 CF113317::aOPTPPhFINTdkDiptg() const {
    return qint16(std::abs(int(achk12())));
}

qint16 CF113317::achk12() const {
    return qint16(intCell(named<"OptPPhFinTdkDiptg">()));
}

bool CF113317::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        zeroIfEmpty({"a1", "c1"}, QString());
        floorOrZero({"b1"});
        zeroIfEmpty({"d1"});
        floorOrZero({"i1", "h1", "j2", "k2"});
        zeroIfEmpty({"Tarif", "HoldingPeriode", "TimePeriode"});
        // A loss above the interest leaves JML, and so the tax, negative.
        const double total = number("j2") + number("k2");
        record_.setValue(QStringLiteral("JML"), total);
        const QVariant mark = record_.value(QStringLiteral("OptPPhFinTdkDiptg"));
        const bool withheld = !vb::IsNull(mark) && vb::CDbl(mark) == 0;
        record_.setValue(QStringLiteral("PPhFinal"), withheld ? finalTax(number("Tarif"), total) : 0.0);
    });
}

bool CF113317::getTaxRate() {
    return defaultRates(kRateArticle, kForm, {"Tarif"}, {"Tarif"});
}

// ---------------------------------------------------------------------------
// Carries

namespace {

// The mark as the carries read it: 0 withheld, 1 not withheld; any other
// value, an empty one too, moves no line-3 amount.
std::optional<int> markOf(const mv::Recordset& record) {
    const QVariant v = record.value(QStringLiteral("OptPPhFinTdkDiptg"));
    if (vb::IsNull(v)) return std::nullopt;
    const double mark = vb::CDbl(v);
    if (mark == 0) return 0;
    if (mark == 1) return 1;
    return std::nullopt;
}

}  // namespace

bool CF113317::pUpdD113206() {
    std::optional<std::pair<double, double>> amounts;
    if (!shown([&] {
            const double total = number("JML");
            // While the mark is set the list shows no tax; PPhFinal is 0 then.
            const bool notWithheld = markOf(record_) == 1;
            amounts = std::pair{total, notWithheld ? 0.0 : number("PPhFinal")};
        }))
        return false;
    return writeListLine(0, amounts->first, amounts->second, old("JML"), old("PPhFinal"));
}

// Line 3 of either layout with JML and the tax the mark lets through; its
// rate by the line rule with item "Tarif" of F113317. The mark of the slip
// as it stands decides (on a deletion, the stored one):
//   mark 0: the tax moves by PPhFinal - its old value, or by the whole
//           PPhFinal when an edit cleared the mark;
//   mark 1: no tax moves, or the whole old PPhFinal leaves when an edit set
//           the mark;
//   any other mark, an empty one too: nothing moves.
// JML moves whenever the mark is 0 or 1. A ticked bond thus adds its total
// and no tax.
LineMap4_2::Placements CF113317::placements(CodeSets::Layout layout, bool asLoaded) const {
    const std::optional<int> mark = markOf(record_);
    if (!mark) return LineMap4_2::bondSlip(0, 0, layout);
    if (!asLoaded) return LineMap4_2::bondSlip(number("JML"), *mark == 0 ? number("PPhFinal") : 0.0, layout);
    const bool markChanged =
        bEditData_ && !bAddData_ && vb::CDbl(record_.value(QStringLiteral("OptPPhFinTdkDiptg"))) != oldMark_;
    const bool oldTaxCounted = markChanged ? *mark == 1 : *mark == 0;
    return LineMap4_2::bondSlip(old("JML"), oldTaxCounted ? old("PPhFinal") : 0.0, layout);
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113317>(); });
}  // namespace
