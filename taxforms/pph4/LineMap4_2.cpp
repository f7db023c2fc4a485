/*
 * Turns the amounts of a slip or self-paid entry into placements: the return lines they fall on,
 * with base, tax and rate setting. Each line is built once from the 2009 cell table and handed out
 * by reference, so its address is its identity. The slip functions fill placements, changeOf nets
 * two sets of them, and the last functions settle a line's rate.
 */
#include "LineMap4_2.h"

#include "CellsF113204.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace LineMap4_2 {

namespace {

// The line whose base is the cell of that name in the 2009 layout's table
// (which holds every line of both layouts): the base and, after it, the
// line's rate and tax.
Line lineOf(const char* base, RateRule rule = RateRule::Line) {
    const auto& cells = Family4_2::cellsF113204_2009().cells.rows();
    const auto* cell = cells::cellNamed(cells, base);
    // Rate and tax are found by position alone, so the three cells must stay neighbours in the
    // table: B2a3 leads to B2a4 and B2a5.
    Q_ASSERT(cell && cell + 2 < cells.data() + cells.size());
    Q_ASSERT(cell[1].kind == cells::Kind::Rate && cell[2].kind == cells::Kind::Amount);
    return {cell[0].name, cell[1].name, cell[2].name, rule};
}

}  // namespace

// clang-format off
const Line& k2a() { static const Line l = lineOf("B2a3"); return l; }
const Line& k2b() { static const Line l = lineOf("B2b3"); return l; }
const Line& k3() { static const Line l = lineOf("B33"); return l; }
const Line& k4() { static const Line l = lineOf("B43"); return l; }
const Line& k5() { static const Line l = lineOf("B53"); return l; }
const Line& k6a() { static const Line l = lineOf("B6a3"); return l; }
const Line& k6b() { static const Line l = lineOf("B6b3"); return l; }

const Line& k1aDomestic() { static const Line l = lineOf("B1a31"); return l; }
const Line& k1aAbroad() { static const Line l = lineOf("B1a32"); return l; }
const Line& k1b() { static const Line l = lineOf("B1b3"); return l; }
const Line& k7() { static const Line l = lineOf("B73"); return l; }
const Line& k8a() { static const Line l = lineOf("B8a3"); return l; }
const Line& k8b() { static const Line l = lineOf("B8b3"); return l; }

const Line& k1aDomestic2009() { static const Line l = lineOf("B1a31_2"); return l; }
const Line& k1aAbroad2009() { static const Line l = lineOf("B1a32_2"); return l; }
const Line& k1b2009() { static const Line l = lineOf("B1b3_2"); return l; }
const Line& k1c2009() { static const Line l = lineOf("B1C3_2"); return l; }
const Line& k7a() { static const Line l = lineOf("B7A3", RateRule::Row); return l; }
const Line& k7b() { static const Line l = lineOf("B7B3", RateRule::Row); return l; }
const Line& k7c() { static const Line l = lineOf("B7C3", RateRule::Row); return l; }
const Line& k8a1() { static const Line l = lineOf("B8A31"); return l; }
const Line& k8a2() { static const Line l = lineOf("B8A32"); return l; }
const Line& k8b1() { static const Line l = lineOf("B8B31"); return l; }
const Line& k8b2() { static const Line l = lineOf("B8B32"); return l; }
const Line& k8c1() { static const Line l = lineOf("B8C31"); return l; }
const Line& k8c2() { static const Line l = lineOf("B8C32"); return l; }
// clang-format on

namespace {

constexpr const char* kLottery = "F113309";
constexpr const char* kInterest = "F113310";
constexpr const char* kShareSale = "F113311";
constexpr const char* kRent = "F113312";
constexpr const char* kConstruction = "F113316";
constexpr const char* kBond = "F113317";

// Adds the amounts into the line's placement, or places the line.
void add(Placements& p, const Line& line, double base, double tax, const char* form, const char* item) {
    // Matches by address, so a copy of a line would not be found. A line met again keeps the form
    // and item of its first placement.
    for (Placement& q : p)
        if (q.line == &line) {
            q.base += base;
            q.tax += tax;
            return;
        }
    p.push_back({&line, base, tax, form, item});
}

// Interest rows 1a, 1b, 1c, 2, 3, 4, 5, 6.
constexpr int kTickedRows = 5;
constexpr int kSbiRow = 5;
constexpr int kCurrentAccountRow = 6;

}  // namespace

Placements lotterySlip(double gross, double tax, CodeSets::Layout) {
    return {{&k4(), gross, tax, kLottery, "B14"}};
}

InterestSums interestSums(const InterestSlip& s) {
    InterestSums r;
    for (int i = 0; i < 8; ++i) {
        r.gross += s.gross[i];
        const bool ticked = i < kTickedRows;
        // The last three rows count as domestic whatever their ticks. Of the first five, a row
        // ticked both ways counts on both sides, and one without a tick reaches only the gross.
        if (!ticked || s.domestic[i] == 1) {
            r.grossDomestic += s.gross[i];
            r.taxDomestic += s.tax[i];
        }
        if (ticked && s.abroad[i] == 1) {
            r.grossAbroad += s.gross[i];
            r.taxAbroad += s.tax[i];
        }
    }
    return r;
}

Placements interestSlip(const InterestSlip& s, CodeSets::Layout layout) {
    Placements p;
    // The two lines of either layout and the eight rows of a 2009 return.
    p.reserve(10);
    const char* item = nullptr;
    if (s.payee == 1) {
        item = "WP DN";
        const InterestSums sums = interestSums(s);
        add(p, k1aDomestic(), sums.grossDomestic, sums.taxDomestic, kInterest, item);
        add(p, k1aAbroad(), sums.grossAbroad, sums.taxAbroad, kInterest, item);
    } else if (s.payee == 2) {
        item = "WP LN";
        // The one older line of this payee takes the gross of all rows, ticked or not, and the
        // slip's own total as its tax.
        add(p, k1b(), interestSums(s).gross, s.total, kInterest, item);
    } else {
        return p;
    }
    if (layout.isFirst()) return p;
    for (int i = 0; i < 8; ++i) {
        // Rows 0 to 4 without the abroad tick and row 7 merge on this line: gross 100 in row 0 and
        // 50 in row 7, the others zero, give 150. Zero rows are placed too.
        const Line* line = &k1aDomestic2009();
        if (i < kTickedRows && s.abroad[i] == 1)
            line = &k1aAbroad2009();
        else if (i == kSbiRow)
            line = &k1b2009();
        else if (i == kCurrentAccountRow)
            line = &k1c2009();
        add(p, *line, s.gross[i], s.tax[i], kInterest, item);
    }
    return p;
}

Placements shareSaleSlip(double founderValue, double founderTax, double otherValue, double otherTax,
                         CodeSets::Layout) {
    return {{&k2a(), founderValue, founderTax, kShareSale, "B14"},
            {&k2b(), otherValue, otherTax, kShareSale, "B24"}};
}

Placements bondSlip(double amount, double tax, CodeSets::Layout) {
    return {{&k3(), amount, tax, kBond, "Tarif"}};
}

Placements rentSlip(int mode, double gross, double tax, CodeSets::Layout) {
    // A mode outside 1 to 3 places nothing.
    const Line* line = mode == 1 ? &k5() : mode == 2 ? &k6a() : mode == 3 ? &k6b() : nullptr;
    if (!line) return {};
    return {{line, gross, tax, kRent, "Tarif"}};
}

Placements constructionSlip(int mode, const ConstructionRows& rows, CodeSets::Layout layout) {
    if (mode < 1 || mode > 3) return {};
    Placements p;
    const double gross = rows.gross[0] + rows.gross[1] + rows.gross[2];
    const double tax = rows.tax[0] + rows.tax[1] + rows.tax[2];
    // The older layout's line of the mode, which the 2009 layout keeps
    // beside its lines of each service, for every mode alike: the save and
    // the rebuild of a 2009 return both hold it.
    add(p, mode == 1 ? k7() : mode == 2 ? k8a() : k8b(), gross, tax, kConstruction, "B34");
    if (layout.isFirst()) return p;
    // Rows 1, 2, 3 are execution, planning, supervision; the 2009 lines a,
    // b, c are planning, execution, supervision.
    struct Service {
        int row;
        const char* item;
        const Line* lines[3];  // by mode
    };
    // Listed by line a, b, c and not by row: in mode 2, gross 100 in row 0 goes to k8b1 under item
    // B14, while empty rows 1 and 2 still place zeros on k8a1 and k8c1.
    static const Service kServices[] = {{1, "B24", {&k7a(), &k8a1(), &k8a2()}},
                                        {0, "B14", {&k7b(), &k8b1(), &k8b2()}},
                                        {2, "B34", {&k7c(), &k8c1(), &k8c2()}}};
    for (const Service& s : kServices)
        add(p, *s.lines[mode - 1], rows.gross[s.row], rows.tax[s.row], kConstruction, s.item);
    return p;
}

Placements selfPaidRent(double gross, double tax, CodeSets::Layout) {
    return {{&k6a(), gross, tax, kRent, "Tarif"}};
}

Placements selfPaidConstruction(double gross, double tax, CodeSets::Layout layout) {
    Placements p{{&k8a(), gross, tax, kConstruction, "B34"}};
    // The whole amount counts as execution in mode 2; unlike constructionSlip, this places no
    // zeros for the other two services.
    if (!layout.isFirst()) p.push_back({&k8b1(), gross, tax, kConstruction, "B14"});
    return p;
}

Placements changeOf(const Placements& now, const Placements& before) {
    Placements p;
    p.reserve(now.size() + before.size());
    // A line in both sets keeps its entry even when the difference is zero; one only in the
    // earlier set follows as a negative. A rent slip of 100 with tax 10 moved from mode 1 to mode
    // 2 gives k6a 100 and 10, then k5 -100 and -10.
    p = now;
    for (const Placement& b : before) {
        bool found = false;
        for (Placement& q : p)
            if (q.line == b.line) {
                q.base -= b.base;
                q.tax -= b.tax;
                found = true;
                break;
            }
        if (!found) p.push_back({b.line, -b.base, -b.tax, b.rateForm, b.rateItem});
    }
    return p;
}

Placements negated(const Placements& placements) {
    return changeOf({}, placements);
}

double rowRate(double base, double tax) {
    // A tax of 5 on a base of 200 gives 2.5. A zero base must not reach the division, and a tax of
    // zero or below gives 0, even when the base is negative too.
    if (tax > 0 && base != 0) return vb::Round(tax / base * 100, 2);
    return 0;
}

double rateOf(const Line& line, double base, double tax, double defaultRate) {
    return line.rule == RateRule::Row ? rowRate(base, tax) : lineRate(base, tax, defaultRate);
}

bool needsDefaultRate(const Line& line, double base) {
    // A Row line ignores the default, so it never asks for one; a Line one asks only when its base
    // is zero and leaves nothing to divide by.
    return line.rule == RateRule::Line && base == 0;
}

}  // namespace LineMap4_2
