/*
 * Checks how the amounts of slips and self-paid entries are spread over the lines of the return. A
 * source function such as interestSlip() takes amounts and a layout and returns Placements, each
 * pointing to a Line with a base and a tax. The tests add these up by cell name with cellsOf(), or
 * look for one Line by its address. In the 2009 layout interest and construction amounts go to the
 * older cells as well as the new ones, so a sum over all cells would count them twice. The rate
 * rules are checked last.
 */
#include <gtest/gtest.h>

#include <QString>
#include <map>

#include "LineMap4_2.h"
#include "mv/test/Layouts.h"

using namespace LineMap4_2;

namespace {
CodeSets::Layout layout(bool of2009) {
    return mv::test::layoutOf(QStringLiteral("F113204"), of2009);
}
}  // namespace

namespace {

// The cells the placements write, by name: base and tax of each line.
std::map<QString, double> cellsOf(const Placements& p) {
    // Several placements may share a cell, hence the adding. A placement of zero still creates its
    // cell, which is why expected maps can hold entries of 0.
    std::map<QString, double> cells;
    for (const Placement& q : p) {
        cells[QString::fromLatin1(q.line->base)] += q.base;
        cells[QString::fromLatin1(q.line->tax)] += q.tax;
    }
    return cells;
}

// Lines are compared by address, which works because functions such as k2a() return a reference to
// one lasting object. A result of 0 can mean no placement or a placement without tax; places()
// tells the two apart.
double taxOf(const Placements& p, const Line& line) {
    double tax = 0;
    for (const Placement& q : p)
        if (q.line == &line) tax += q.tax;
    return tax;
}

bool places(const Placements& p, const Line& line) {
    for (const Placement& q : p)
        if (q.line == &line) return true;
    return false;
}

// The eight amounts run through rows 1a to 6, so index 5 is row 4 and index 7 is row 6. Ticks
// exist for the first five alone. The total is the tax: 200,000 + 100,000 + 45,000 = 345,000.
InterestSlip residentSlip() {
    InterestSlip s;
    s.payee = 1;
    s.gross[0] = 1'000'000;  // 1a, domestic
    s.tax[0] = 200'000;
    s.domestic[0] = 1;
    s.gross[3] = 500'000;  // row 2, abroad
    s.tax[3] = 100'000;
    s.abroad[3] = 1;
    s.gross[6] = 300'000;  // row 5, current accounts
    s.tax[6] = 45'000;
    s.total = 345'000;
    return s;
}

// All three rows carry 2 percent tax. Their bases differ so that a row landing on the wrong line
// changes the result.
ConstructionRows constructionRows() {
    ConstructionRows r;
    r.gross = {10'000'000, 5'000'000, 2'000'000};
    r.tax = {200'000, 100'000, 40'000};
    return r;
}

}  // namespace

TEST(LineMap4_2Test, ResidentInterestSlipIn2009) {
    const auto cells = cellsOf(interestSlip(residentSlip(), layout(true)));
    const std::map<QString, double> expected{
        {"B1a31", 1'300'000},   {"B1a51", 245'000},   {"B1a32", 500'000},   {"B1a52", 100'000},
        {"B1a31_2", 1'000'000}, {"B1a51_2", 200'000}, {"B1a32_2", 500'000}, {"B1a52_2", 100'000},
        {"B1C3_2", 300'000},    {"B1C5_2", 45'000},   {"B1b3_2", 0},        {"B1b5_2", 0},
    };
    EXPECT_EQ(cells, expected);
    const Placements p = interestSlip(residentSlip(), layout(true));
    // Taking just the four 2009 lines counts each tax once: 200,000 + 100,000 + 0 + 45,000 gives
    // the slip's total.
    EXPECT_EQ(
        taxOf(p, k1aDomestic2009()) + taxOf(p, k1aAbroad2009()) + taxOf(p, k1b2009()) + taxOf(p, k1c2009()),
        345'000);
}

TEST(LineMap4_2Test, SbiRowGoesToLine1bIn2009) {
    InterestSlip s = residentSlip();
    // Index 5 is row 4, the one row that feeds 1b for this payee.
    s.gross[5] = 50'000;
    s.tax[5] = 10'000;
    const auto cells = cellsOf(interestSlip(s, layout(true)));
    EXPECT_EQ(cells.at("B1b3_2"), 50'000);
    EXPECT_EQ(cells.at("B1b5_2"), 10'000);
}

TEST(LineMap4_2Test, NonResidentInterestSlip) {
    InterestSlip s;
    s.payee = 2;
    s.gross = {100, 200, 300, 400, 500, 600, 700, 800};
    s.tax = {10, 20, 30, 40, 50, 60, 70, 80};
    s.total = 360;
    const auto older = cellsOf(interestSlip(s, layout(false)));
    // For payee 2 the older layout puts all eight rows on one line: 100 to 800 add up to 3,600,
    // with a tax of 360.
    EXPECT_EQ(older, (std::map<QString, double>{{"B1b3", 3'600}, {"B1b5", 360}}));
    const auto cells = cellsOf(interestSlip(s, layout(true)));
    // Rows 1a to 3 (ticks 0) and 6 domestic, row 4 to 1b, row 5 to 1c.
    EXPECT_EQ(cells.at("B1a31_2"), 100 + 200 + 300 + 400 + 500 + 800);
    EXPECT_EQ(cells.at("B1b3_2"), 600);
    EXPECT_EQ(cells.at("B1C3_2"), 700);
    // B1b3 and B1b3_2 are different lines despite their names: the first still takes the whole
    // 3,600 in the 2009 layout, the second just row 4.
    EXPECT_EQ(cells.at("B1b3"), 3'600);
}

TEST(LineMap4_2Test, InterestSumsByPlacement) {
    InterestSlip s;
    s.gross = {100, 200, 300, 400, 500, 600, 700, 800};
    s.tax = {10, 20, 30, 40, 50, 60, 70, 80};
    // The last three rows have no ticks and count as domestic: 600 + 700 + 800 = 2,100. In "mixed"
    // the ticked 100, 200 and 500 join them for 2,900, while 300 and 400 make 700 abroad. A row
    // ticked both ways counts on both sides, and a tick other than 1 counts as none.
    const struct {
        const char* name;
        std::array<int, 5> domestic, abroad;
        double grossDomestic, taxDomestic, grossAbroad, taxAbroad;
    } cases[] = {
        {"mixed", {1, 1, 0, 0, 1}, {0, 0, 1, 1, 0}, 2'900, 290, 700, 70},
        {"1a both ways", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, 2'200, 220, 100, 10},
        {"1a neither", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 2'100, 210, 0, 0},
        {"only 1 counts", {2, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, 2'100, 210, 0, 0},
    };
    for (const auto& c : cases) {
        s.domestic = c.domestic;
        s.abroad = c.abroad;
        const InterestSums sums = interestSums(s);
        EXPECT_EQ(sums.grossDomestic, c.grossDomestic) << c.name;
        EXPECT_EQ(sums.taxDomestic, c.taxDomestic) << c.name;
        EXPECT_EQ(sums.grossAbroad, c.grossAbroad) << c.name;
        EXPECT_EQ(sums.taxAbroad, c.taxAbroad) << c.name;
        // The overall gross ignores ticks, so it stays 3,600 even where domestic and abroad
        // together give 2,300 or 2,100.
        EXPECT_EQ(sums.gross, 3'600) << c.name;
    }
}

TEST(LineMap4_2Test, ConstructionRowsGoToTheLineOfTheirService) {
    // The row order is not the letter order: the first row goes to the B line, the second to A and
    // the third to C. The older line of the mode takes the sum, 10 + 5 + 2 = 17 million, in both
    // layouts. Mode 0 places nothing.
    const struct {
        const char* name;
        int mode;
        bool layout2009;
        std::map<QString, double> bases;
    } cases[] = {
        {"mode 1, 2009",
         1,
         true,
         {{"B73", 17'000'000}, {"B7B3", 10'000'000}, {"B7A3", 5'000'000}, {"B7C3", 2'000'000}}},
        {"mode 2, 2009",
         2,
         true,
         {{"B8a3", 17'000'000}, {"B8B31", 10'000'000}, {"B8A31", 5'000'000}, {"B8C31", 2'000'000}}},
        {"mode 3, 2009",
         3,
         true,
         {{"B8b3", 17'000'000}, {"B8B32", 10'000'000}, {"B8A32", 5'000'000}, {"B8C32", 2'000'000}}},
        {"mode 1, older", 1, false, {{"B73", 17'000'000}}},
        {"mode 2, older", 2, false, {{"B8a3", 17'000'000}}},
        {"mode 3, older", 3, false, {{"B8b3", 17'000'000}}},
        {"no mode", 0, true, {}},
    };
    for (const auto& c : cases) {
        std::map<QString, double> bases;
        for (const Placement& p : constructionSlip(c.mode, constructionRows(), layout(c.layout2009)))
            bases[QString::fromLatin1(p.line->base)] += p.base;
        EXPECT_EQ(bases, c.bases) << c.name;
    }
}

TEST(LineMap4_2Test, SelfPaidConstructionIn2009GoesTo8b1AndTheOlder8a) {
    const Placements p = selfPaidConstruction(1'000'000, 40'000, layout(true));
    EXPECT_EQ(cellsOf(p),
              (std::map<QString, double>{
                  {"B8B31", 1'000'000}, {"B8B51", 40'000}, {"B8a3", 1'000'000}, {"B8a5", 40'000}}));
    for (const Placement& q : p) {
        // The loop asserts nothing if 8b1 is absent; the cell comparison above it already requires
        // B8B31 and B8B51.
        if (q.line == &k8b1()) {
            EXPECT_STREQ(q.rateItem, "B14");
        }
    }
    EXPECT_EQ(cellsOf(selfPaidConstruction(1'000'000, 40'000, layout(false))),
              (std::map<QString, double>{{"B8a3", 1'000'000}, {"B8a5", 40'000}}));
}

TEST(LineMap4_2Test, OlderLayoutWritesTheOlderCellsOnly) {
    // The match must respect case: the older cell B8a3 differs from the 2009 prefix B8A in one
    // letter's case alone.
    const auto is2009Cell = [](const QString& c) {
        return c.endsWith(u"_2") || c.startsWith(u"B7A") || c.startsWith(u"B7B") || c.startsWith(u"B7C") ||
               c.startsWith(u"B8A") || c.startsWith(u"B8B") || c.startsWith(u"B8C");
    };
    const Placements all[] = {
        interestSlip(residentSlip(), layout(false)), constructionSlip(1, constructionRows(), layout(false)),
        constructionSlip(2, constructionRows(), layout(false)),
        constructionSlip(3, constructionRows(), layout(false)), selfPaidConstruction(1, 1, layout(false))};
    for (const Placements& p : all)
        for (const auto& [cell, v] : cellsOf(p)) EXPECT_FALSE(is2009Cell(cell)) << cell.toStdString();
}

TEST(LineMap4_2Test, OtherSourcesPlaceTheSameInBothLayouts) {
    for (bool layout2009 : {false, true}) {
        EXPECT_TRUE(places(lotterySlip(1, 1, layout(layout2009)), k4()));
        EXPECT_TRUE(places(bondSlip(1, 1, layout(layout2009)), k3()));
        EXPECT_TRUE(places(rentSlip(1, 1, 1, layout(layout2009)), k5()));
        EXPECT_TRUE(places(rentSlip(2, 1, 1, layout(layout2009)), k6a()));
        EXPECT_TRUE(places(rentSlip(3, 1, 1, layout(layout2009)), k6b()));
        EXPECT_TRUE(rentSlip(4, 1, 1, layout(layout2009)).empty());
        EXPECT_TRUE(places(selfPaidRent(1, 1, layout(layout2009)), k6a()));
        // The arguments are base and tax of 2a, then base and tax of 2b, so the taxes are 2 and 4.
        const Placements shares = shareSaleSlip(1, 2, 3, 4, layout(layout2009));
        EXPECT_EQ(taxOf(shares, k2a()), 2);
        EXPECT_EQ(taxOf(shares, k2b()), 4);
    }
}

TEST(LineMap4_2Test, ChangeIsNewMinusOld) {
    const Placements change =
        changeOf(rentSlip(2, 1'000, 100, layout(true)), rentSlip(1, 400, 40, layout(true)));
    EXPECT_EQ(cellsOf(change),
              (std::map<QString, double>{{"B6a3", 1'000}, {"B6a5", 100}, {"B53", -400}, {"B55", -40}}));
    EXPECT_EQ(cellsOf(negated(lotterySlip(10, 1, layout(true)))),
              (std::map<QString, double>{{"B43", -10}, {"B45", -1}}));
}

TEST(LineMap4_2Test, RateRules) {
    // A line's rate is tax by base in percent, with halves rounded up: 170 / 8,000 is 2.125 and
    // becomes 2.13. A base of 0 gives the fallback, even when there is tax.
    const struct {
        double base, tax, fallback, line;
    } lineCases[] = {
        {7'000'000, 1'050'000, 99, 15},
        {3'000'000, 100'000, 99, 3.33},
        {8'000, 170, 99, 2.13},
        {0, 0, 4, 4},
        {0, 50, 4, 4},
    };
    for (const auto& c : lineCases) EXPECT_EQ(lineRate(c.base, c.tax, c.fallback), c.line) << c.base;
    // The row rule turns the same 2.125 into 2.12. It has no fallback: a zero base or a negative
    // tax gives 0.
    const struct {
        double base, tax, row;
    } rowCases[] = {{8'000, 170, 2.12}, {8'000, 0, 0}, {0, 100, 0}, {8'000, -10, 0}};
    for (const auto& c : rowCases) EXPECT_EQ(rowRate(c.base, c.tax), c.row) << c.base << " " << c.tax;
    // rateOf() picks the rule by line: 7a follows the row rule and 8a1 the line rule. The fallback
    // of 4 plays no part, as the base is not zero.
    EXPECT_EQ(rateOf(k7a(), 8'000, 170, 4), 2.12);
    EXPECT_EQ(rateOf(k8a1(), 8'000, 170, 4), 2.13);
    EXPECT_FALSE(needsDefaultRate(k7b(), 0));
    EXPECT_TRUE(needsDefaultRate(k8b1(), 0));
}
