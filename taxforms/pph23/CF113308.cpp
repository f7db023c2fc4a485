#include "CF113308.h"

#include <bit>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "CD113205.h"
#include "CF113318.h"
#include "Cells2326.h"
#include "Family2326.h"
#include "ReturnUpdate2326.h"
#include "SlipReturn2326.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QStringLiteral("F113308");
constexpr int kRateArticle = 26;

// The cells of each line in form order: gross, net income % (lines 8 and
// 9), tariff, tax.
const std::vector<Family2326::Line>& lines() {
    static const std::vector<Family2326::Line> table = Family2326::linesOf(Family2326::cellsF113308());
    return table;
}

// Return section 2, one line for each of the slip's, ends the return's
// lines: slip line n goes into its line n.
const std::vector<Family2326::Line>& returnLines() {
    static const std::vector<Family2326::Line> table = [] {
        const std::vector<Family2326::Line> all = Family2326::linesOf(Family2326::cellsF113203());
        return std::vector<Family2326::Line>(all.end() - static_cast<std::ptrdiff_t>(lines().size()),
                                             all.end());
    }();
    return table;
}

// The cells of the slip's lines and of the return's, four to a line
// (Family2326::cellsOfLines), so that a save finds their places once.
const std::vector<const char*>& slipLineCells() {
    static const std::vector<const char*> table = Family2326::cellsOfLines(lines());
    return table;
}
const std::vector<const char*>& returnLineCells() {
    static const std::vector<const char*> table = Family2326::cellsOfLines(returnLines());
    return table;
}
enum LinePart { kGross, kNet, kRate, kTax };
size_t cellOfLine(size_t line, LinePart cell) {
    return 4 * line + static_cast<size_t>(cell);
}

// The cells whose values before an edit the return update moves by: every
// normalised cell and the total.
const std::vector<const char*>& oldCells() {
    static const std::vector<const char*> table = [] {
        std::vector<const char*> out;
        for (const auto& cell : Family2326::cellsF113308())
            if (cell.norm != cells::Norm::None) out.push_back(cell.name);
        out.push_back("JMLA5");
        return out;
    }();
    return table;
}

// The normalisation in its order: gross, then net income and tariffs, then
// the taxes, which make JMLA5.
const std::vector<slips::NormCell>& normalisation() {
    static const std::vector<slips::NormCell> table = Family2326::normCellsByRule(Family2326::cellsF113308());
    return table;
}

}  // namespace

CF113308::CF113308() : SlipCarry2326(Family2326::taxKind(), Family2326::descriptor().slip(kForm)) {}

// ---------------------------------------------------------------------------
// Provisional slip and loading

bool CF113308::pCreateF113308Hdr(const QString& sNPWP, const QString&, const QString&, int iMsPjk, int iThPjk,
                                 int iCorrSeq, const QString& sNoBukti, const QString&, const QString&,
                                 const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
    // A leftover slip being entered goes with the attachment it may have.
    if (sNoBukti == provisionalNoBukti() && !CF113318::clearLeftover(sNPWP, iMsPjk, iThPjk, iCorrSeq))
        return false;
    return startWithHeader(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sNmWP, sAlamat, dTgl_Setor);
}

bool CF113308::pGetF113308(const QString& sNPWP, const QString&, const QString&, int iMsPjk, int iThPjk,
                           int iCorrSeq, const QString& sNoBukti, const QString&, const QString&,
                           const QString&, const QString&, const QDate&) {
    return loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBukti);
}

bool CF113308::pAssignOldValues() {
    if (!takeOld(oldCells())) return false;
    for (size_t n = 0; n < oldLines_.size(); ++n)
        oldLines_[n] = {old(lines().at(n).gross), old(lines().at(n).tax)};
    return true;
}

// ---------------------------------------------------------------------------
// Cells

void CF113308::set(const char* name, const QVariant& v) {
    const cells::Cell& cell = Family2326::cellOf(Family2326::cellsF113308(), name);
    switch (cells::ruleOf<RuleF113308>(cell)) {
        case RuleF113308::Plain:
            setCell(cell.field(), v);
            return;
        case RuleF113308::Operand:
            setOperand(cell, v);
            return;
        case RuleF113308::Tax:
            setTax(cell.field(), v);
            return;
    }
}

namespace {

// The line of each cell of the slip's table, by its row, found once: a
// keystroke's computation reads it.
const Family2326::Line& lineOf(const cells::Cell& cell) {
    static const std::vector<Family2326::Line> byRow = [] {
        const cells::Table& t = Family2326::cellsF113308();
        std::vector<Family2326::Line> out;
        out.reserve(t.size());
        for (const cells::Cell& c : t) {
            const auto of = [&](cells::Norm norm) { return Family2326::lineCellOf(t, c, norm); };
            out.push_back(
                {of(cells::Norm::Gross), of(cells::Norm::Net), of(cells::Norm::Rate), of(cells::Norm::Tax)});
        }
        return out;
    }();
    return byRow.at(size_t(&cell - Family2326::cellsF113308().data()));
}

}  // namespace

void CF113308::setOperand(const cells::Cell& cell, const QVariant& v) {
    const Family2326::Line& l = lineOf(cell);
    shown([&] {
        record_.setValue(cell.field(), slips::entryDouble(v));
        const auto operand = [&](const char* name) {
            const QVariant value = record_.value(QString::fromLatin1(name));
            if (vb::IsNull(value)) throw mv::invalidUseOfNullError();
            return vb::CDbl(value);
        };
        // In exactly this order: the truncation of the normalisation
        // depends on it.
        const double tax = l.net ? (((operand(l.gross) * operand(l.net)) * operand(l.rate)) * 0.01) * 0.01
                                 : (operand(l.gross) * operand(l.rate)) * 0.01;
        record_.setValue(QString::fromLatin1(l.tax), tax);
    });
}

void CF113308::setTax(QStringView cell, const QVariant& v) {
    shown([&] { record_.setValue(cell.toString(), slips::entryDouble(v)); });
}

bool CF113308::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] { slips::normalise(record_, normalisation(), "JMLA5"); });
}

bool CF113308::getTaxRate() {
    return defaultRates(kRateArticle, kForm,
                        {"A14", "A24", "A34", "A44", "A54", "A64", "A74", "A84", "A94", "A104"},
                        {"A14", "A24", "A34", "A44", "A54", "A64", "A74", "A84", "A94", "A104"});
}

// ---------------------------------------------------------------------------
// Saving and deleting

double CF113308::gross() const {
    const std::vector<const char*>& cells = slipLineCells();
    const std::shared_ptr<const std::vector<int>> places = Family2326::placesOf(record_, cells);
    double sum = 0;
    for (size_t at = 0; at < lines().size(); ++at) {
        const size_t k = cellOfLine(at, kGross);
        sum += Family2326::amountAt(record_, (*places)[k], cells[k]);
    }
    return sum;
}

double CF113308::oldGross() const {
    double sum = 0;
    for (const OldLine& l : oldLines_) sum += l.gross;
    return sum;
}

const std::vector<const char*>& CF113308::lineCells() const {
    static const std::vector<const char*> cells{"NOBUKTI", "NPWPLT", "NMWPLT", "ALMLT", "TGL_POTONG"};
    return cells;
}

bool CF113308::moveTotals(CD113205& list, double gross, double tax) {
    return list.pHitDaftar26(gross, tax);
}

// A renumbered slip keeps its attachment.
bool CF113308::afterSave(const Period& p) {
    return CF113318::follow(p.npwp, p.month, p.year, p.corr, oldNoBukti(),
                            vb::CStr(record_.value(QStringLiteral("NOBUKTI"))));
}

// A slip's attachments go with it.
bool CF113308::afterDelete(const Period& p) {
    CF113318 attachments;
    return attachments.deleteAll(p.npwp, kForm, p.month, p.year, p.corr, slipForm().chapter, oldNoBukti(), {},
                                 {});
}

bool CF113308::moveCells(SlipReturn2326& ret, store::StoredCells&) {
    // Return section 2: slip line n into line n, gross (column 3), net
    // income % (column 4, lines 8 and 9), tariff (column 5), tax (column 6);
    // in this order. The slip counts in C4.
    static constexpr int kOrder[] = {1, 2, 3, 4, 5, 6, 7, 10, 8, 9};
    // The rate items of the lines, named as the slip's tariff cells.
    static const std::vector<QString> rateItems = [] {
        std::vector<QString> items;
        for (const Family2326::Line& l : lines()) items.push_back(QString::fromLatin1(l.rate));
        return items;
    }();
    // The slip's cell and the return's of line `at`, at their places.
    const std::vector<const char*>& slipCells = slipLineCells();
    const std::vector<const char*>& retCells = returnLineCells();
    const std::shared_ptr<const std::vector<int>> slipPlaces = Family2326::placesOf(record_, slipCells);
    const std::shared_ptr<const std::vector<int>> retPlaces = Family2326::placesOf(ret.record(), retCells);
    const auto slipCell = [&](size_t at, LinePart cell) {
        const size_t k = cellOfLine(at, cell);
        return Family2326::amountAt(record_, (*slipPlaces)[k], slipCells[k]);
    };
    const auto get = [&](size_t at, LinePart cell) {
        const size_t k = cellOfLine(at, cell);
        return ret.number((*retPlaces)[k], retCells[k]);
    };
    const auto set = [&](size_t at, LinePart cell, double value) {
        const size_t k = cellOfLine(at, cell);
        ret.setNumber((*retPlaces)[k], retCells[k], value);
    };
    // The lines at nought mostly take one and the same default rate: a
    // value is rounded once for as long as the next one is the same number,
    // bit for bit.
    std::optional<std::pair<double, double>> rounded;
    const auto twoDecimals = [&](double x) {
        if (!rounded || std::bit_cast<quint64>(rounded->first) != std::bit_cast<quint64>(x))
            rounded = std::pair{x, vb::RoundAsFormat(x, 2)};
        return rounded->second;
    };
    const bool deletion = !bAddData_ && !bEditData_ && bDeleteData_;
    // The lines on a net income the slip left with a gross on them.
    struct Left {
        size_t at;
        double gross;
        bool told;
    };
    std::vector<Left> left;
    for (const int n : kOrder) {
        const size_t at = static_cast<size_t>(n - 1);
        const bool hasNet = returnLines().at(at).net != nullptr;
        // The amounts.
        if (bAddData_ || bEditData_) {
            set(at, kGross, get(at, kGross) + (slipCell(at, kGross) - oldLines_[at].gross));
            set(at, kTax, get(at, kTax) + (slipCell(at, kTax) - oldLines_[at].tax));
        } else if (bDeleteData_) {
            set(at, kGross, get(at, kGross) - oldLines_[at].gross);
            set(at, kTax, get(at, kTax) - oldLines_[at].tax);
        }
        // The rates.
        const double gross = get(at, kGross);
        const double tax = get(at, kTax);
        const double slipTariff = slipCell(at, kRate);
        if (gross == 0) {
            const std::optional<double> rate = ret.defaultRate(kRateArticle, rateItems.at(at));
            if (!rate) return false;  // the lookup's failure is shown
            if (hasNet) set(at, kNet, 0);
            set(at, kRate, twoDecimals(*rate));
            continue;
        }
        const double tariff = get(at, kRate);
        if (!hasNet) {
            if (tariff != slipTariff) set(at, kRate, twoDecimals(tax * 100 / gross));
            continue;
        }
        // Lines 8 and 9 describe the slips they carry
        // (Family2326::describingRates); a slip with no gross on the line,
        // before or now, leaves it alone. A slip that leaves the line is
        // compared with the rates it had there.
        const double now = deletion ? 0 : slipCell(at, kGross);
        if (now == 0 && oldLines_[at].gross == 0) continue;
        const bool on = now != 0;
        const Family2326::LineRates slipRates =
            on ? Family2326::LineRates{slipCell(at, kNet), slipTariff}
               : Family2326::LineRates{old(lines().at(at).net), old(lines().at(at).rate)};
        const Family2326::LineRates r =
            Family2326::describingRates(gross, tax, {get(at, kNet), tariff}, slipRates, on && gross == now);
        set(at, kNet, r.net);
        set(at, kRate, r.tariff);
        if (!on) left.push_back({at, gross, false});
    }
    if (left.empty()) return true;
    // What remains on a line the slip left: the first other slip with a
    // gross there stands alone on it when that gross is the line's, and
    // gives the line its own rates.
    const Period p = recordPeriod();
    size_t open = left.size();
    ReturnUpdate::storedSlips(record_, kForm, p.month, p.year, p.corr)
        ->each([&](const ReturnUpdate::StoredSlip& other) {
            for (Left& l : left) {
                if (l.told) continue;
                const Family2326::Line& cells = lines().at(l.at);
                const double g = other.amount(cells.gross);
                if (g == 0) continue;
                l.told = true;
                --open;
                if (g != l.gross) continue;
                set(l.at, kNet, other.amount(cells.net));
                set(l.at, kRate, other.amount(cells.rate));
            }
            return open > 0;
        });
    return true;
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113308>(); });
}  // namespace
