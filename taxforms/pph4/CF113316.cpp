#include "CF113316.h"

#include "Cells4_2.h"
#include "SlipRules.h"
#include "WithholdingMode4_2.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QStringLiteral("F113316");
constexpr int kRateArticle = 4;

// The three service rows: gross, rate, tax.
struct Row {
    const char* gross;
    const char* rate;
    const char* tax;
};
constexpr Row kRows[] = {{"B13", "B14", "B15"}, {"B23", "B24", "B25"}, {"B33", "B34", "B35"}};

}  // namespace

CF113316::CF113316() : Slip4_2(kForm) {}

QString CF113316::modeText() {
    return mode4_2::refusalText();
}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool CF113316::pCreateF113316Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, int iKdPmtg, const QString& sNmWP,
                                 const QString& sAlamat, const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    if (!mode4_2::valid(iKdPmtg)) {
        mv::showError(mv::Error(mv::err::DataError, modeText()));
        return false;
    }
    // The mode is written once, here, and travels in the text from then on.
    return startSlip4_2(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, [&] {
        return QVariantList{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, iKdPmtg};
    });
}

bool CF113316::pGetF113316(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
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

bool CF113316::pAssignOldValues() {
    return takeOld({"B13", "B15", "B23", "B25", "B33", "B35", "JmlB5"});
}

// ---------------------------------------------------------------------------
// Cells

const cells::Table& CF113316::table() const {
    return Family4_2::cellsF113316();
}

void CF113316::lineSet(const char* line) {
    setLineCell(line, cells::Norm::Tax,
                (lineNumber(line, cells::Norm::Gross) * lineNumber(line, cells::Norm::Rate)) * 0.01);
}

bool CF113316::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        static const std::vector<slips::NormCell> cells = Family4_2::normCells(Family4_2::cellsF113316());
        slips::normalise(record_, cells, "JmlB5");
    });
}

bool CF113316::getTaxRate() {
    return defaultRates(kRateArticle, kForm, {"B14", "B24", "B34"}, {"B14", "B24", "B34"});
}

// ---------------------------------------------------------------------------
// Carries

int CF113316::mode() const {
    return mode4_2::of(record_);
}

bool CF113316::beforeCarry() {
    return shown([&] { mode(); });
}

// A save removes the old line from the mode's collection; a deletion clears
// the number from both collections and sums all four totals again.
std::vector<int> CF113316::collections() const {
    if (deleting()) return {0, 1};
    int m = 0;
    if (!shown([&] { m = mode(); })) return {};
    return {mode4_2::collectionOf(m)};
}

bool CF113316::pUpdD113206() {
    std::optional<int> collNo;
    std::optional<std::pair<double, double>> amounts;
    if (!shown([&] {
            collNo = mode4_2::collectionOf(mode());
            amounts = std::pair{number("B13") + number("B23") + number("B33"), number("JmlB5")};
        }))
        return false;
    const double oldGross = old("B13") + old("B23") + old("B33");
    return writeListLine(*collNo, amounts->first, amounts->second, oldGross, old("JmlB5"));
}

// The mode's lines of the layout (LineMap4_2::constructionSlip): the older
// layout sums the rows into one line, the 2009 layout places each row on the
// line of its service. The mode never changes.
LineMap4_2::Placements CF113316::placements(CodeSets::Layout layout, bool asLoaded) const {
    const int m = mode();
    LineMap4_2::ConstructionRows rows;
    for (std::size_t i = 0; i < 3; ++i) {
        rows.gross[i] = asLoaded ? old(kRows[i].gross) : number(kRows[i].gross);
        rows.tax[i] = asLoaded ? old(kRows[i].tax) : number(kRows[i].tax);
    }
    return LineMap4_2::constructionSlip(m, rows, layout);
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113316>(); });
}  // namespace
