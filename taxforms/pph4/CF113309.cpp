/*
 * Works out a slip of six rows and carries its amounts on to the slip list and the return. Setting
 * a gross or a rate recomputes that row's tax; pHitPjk then floors the cells and sums the total,
 * and the carries read the cells back by position through carriedCells. Old values have to be
 * taken after the load and before the first edit, since the list step passes on both the old and
 * the new amounts.
 */
#include "CF113309.h"

#include <iterator>
#include <vector>

#include "Cells4_2.h"
#include "RateSettings.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// Must stay above kByForm, whose initialiser reads it: globals of one source file are built in
// order of definition.
const QString kForm = QStringLiteral("F113309");
const QString kRateItem = QStringLiteral("B14");
constexpr int kRateArticle = 4;

struct Row {
    const char* gross;
    const char* rate;
    const char* tax;
};
// The order of the rows fixes the order of carriedCells, and their number fixes the offsets into
// it.
constexpr Row kRows[] = {
    {"B13", "B14", "B15"}, {"B23", "B24", "B25"}, {"B33", "B34", "B35"},
    {"B43", "B44", "B45"}, {"B53", "B54", "B55"}, {"B63", "B64", "B65"},
};

// Row by row the gross and the tax, then the six rates: the order of the
// stored text.
const std::vector<slips::NormCell>& normalisation() {
    static const std::vector<slips::NormCell> table = Family4_2::normCells(Family4_2::cellsF113309());
    return table;
}

// The cells of the slip a save carries: the six grosses, the six taxes and
// JmlB5.
constexpr std::size_t kTaxCells = std::size(kRows);
// Grosses take places 0 to 5, taxes 6 to 11 and JmlB5 place 12. The tax of the second row, B25, is
// thus at kTaxCells + 1 = 7.
constexpr std::size_t kTotalCell = 2 * std::size(kRows);
const std::vector<const char*>& carriedCells() {
    static const std::vector<const char*> cells = [] {
        std::vector<const char*> c;
        for (const Row& r : kRows) c.push_back(r.gross);
        for (const Row& r : kRows) c.push_back(r.tax);
        c.push_back("JmlB5");
        return c;
    }();
    return cells;
}

}  // namespace

CF113309::CF113309() : Slip4_2(kForm) {}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool CF113309::pCreateF113309Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                                 const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    return startSlip4_2(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, [&] {
        return headerItems(sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, sNoBukti);
    });
}

bool CF113309::pGetF113309(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return loadSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

bool CF113309::pAssignOldValues() {
    // Every cell that old() is asked for later has to be in this list: the rows' gross and tax
    // just below, JmlB5 in pUpdD113206.
    if (!takeOld(
            {"B13", "B23", "B33", "B43", "B53", "B63", "B15", "B25", "B35", "B45", "B55", "B65", "JmlB5"}))
        return false;
    oldGross_ = 0;
    oldTaxes_ = 0;
    for (const Row& r : kRows) {
        oldGross_ = oldGross_ + old(r.gross);
        oldTaxes_ = oldTaxes_ + old(r.tax);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Cells

const cells::Table& CF113309::table() const {
    return Family4_2::cellsF113309();
}

// With a gross of 1000 and a rate of 25 the tax is 1000 x 0.25 = 250. JmlB5 is not touched, so the
// total may differ from the rows until pHitPjk runs.
void CF113309::lineSet(const char* line) {
    // The rate is divided first: the floor of the normalisation depends on
    // the order.
    setLineCell(line, cells::Norm::Tax,
                lineNumber(line, cells::Norm::Gross) * (lineNumber(line, cells::Norm::Rate) / 100));
}

bool CF113309::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] { slips::normalise(record_, normalisation(), "JmlB5"); });
}

bool CF113309::getTaxRate() {
    // No value means the read failed and the rates stay as they were; an empty list is a good read
    // without rows and sets all six to 0. Rows without item B14 change nothing. The rates go
    // straight into the record, past lineSet, so the taxes are not recomputed here.
    const std::optional<QList<RateSettings::Row>> rates = RateSettings::rowsOf(cn_, kRateArticle, kForm);
    if (!rates) return false;  // the failure was shown
    return shown([&] {
        if (rates->isEmpty()) {
            for (const Row& r : kRows) record_.setValue(QString::fromLatin1(r.rate), 0.0);
            return;
        }
        // In the reader's order, so that a later row of the item wins.
        for (const RateSettings::Row& row : *rates)
            if (row.item == kRateItem)
                for (const Row& r : kRows)
                    record_.setValue(QString::fromLatin1(r.rate), vb::CDbl(row.grossRate));
    });
}

// ---------------------------------------------------------------------------
// Carries

double CF113309::carried(const std::vector<int>& places, std::size_t cell) const {
    // `cell` indexes both lists, so `places` must come from placesOf(carriedCells()). Empty is an
    // error here and not 0; pHitPjk fills the empty cells beforehand.
    const QVariant& v = heldAt(places[cell], carriedCells()[cell]);
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

double CF113309::gross(const std::vector<int>& places) const {
    double sum = 0;
    for (std::size_t r = 0; r < std::size(kRows); ++r) sum = sum + carried(places, r);
    return sum;
}

bool CF113309::pUpdD113206() {
    // Filled only once every cell has been read, so an empty cell ends the step before the list is
    // written.
    std::optional<std::pair<double, double>> amounts;
    if (!shown([&] {
            const auto places = placesOf(carriedCells());
            amounts = std::pair{gross(*places), carried(*places, kTotalCell)};
        }))
        return false;
    return writeListLine(0, amounts->first, amounts->second, oldGross_, old("JmlB5"));
}

// Line 4 of either layout with the six grosses and the six taxes (whose sum
// is JmlB5 once normalised); its rate by the line rule with item "B14".
LineMap4_2::Placements CF113309::placements(CodeSets::Layout layout, bool asLoaded) const {
    // The loaded side does not read the record, which may have been edited since; pAssignOldValues
    // has already summed it.
    if (asLoaded) return LineMap4_2::lotterySlip(oldGross_, oldTaxes_, layout);
    const auto places = placesOf(carriedCells());
    double taxes = 0;
    for (std::size_t r = 0; r < std::size(kRows); ++r) taxes = taxes + carried(*places, kTaxCells + r);
    return LineMap4_2::lotterySlip(gross(*places), taxes, layout);
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113309>(); });
}  // namespace
