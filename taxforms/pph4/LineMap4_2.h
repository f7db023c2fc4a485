#pragma once
// Where the amounts of a PPh 4(2) slip or self-paid entry go in the return,
// in either layout: which lines of the return receive which of its amounts,
// which rate item resets a line whose base falls to 0, and how a carried
// line's rate follows its amounts. Data and pure functions only: nothing
// here touches the database or a record.
//
// Every path that carries a document into the return uses it: a slip's or
// entry's save and deletion carry the change (placements of the new amounts
// minus those of the old), the full recomputation the placements of every
// stored document summed from 0. For the same stored documents both give the
// same cells.
//
//     using namespace LineMap4_2;
//     const Placements change = changeOf(rentSlip(mode, gross, tax, true),
//                                        rentSlip(oldMode, oldGross, oldTax, true));
//     ret.carrySlip(change, +1);   // cells, rates, C4; then pHitPjk3204, pUpdate
//
// In the 2009 layout the withheld tax reaches the 2009 lines that the
// total, the printout and the reporting file read; the older-layout cells a
// 2009 record still carries keep receiving what they always did (nothing
// of the 2009 layout reads them).

#include <array>
#include <vector>

#include "CodeSets.h"
#include "SlipRules.h"

namespace LineMap4_2 {

// How a carried line's rate follows its amounts.
enum class RateRule {
    // Base 0: the default rate of the line's item; otherwise 100 x tax /
    // base. Both as the return shows them: two decimals, halves away from
    // zero (vb::RoundAsFormat).
    Line,
    // The 2009 construction lines 7a to 7c: a tax above 0 gives tax / base
    // x 100 to two decimals, halves to even (vb::Round), and 0 on a base of
    // 0; any other tax gives 0.
    Row,
};

// A line of the return: its base, rate and tax cells, as the return's cell
// table names them.
struct Line {
    const char* base;
    const char* rate;
    const char* tax;
    RateRule rule;
};

// ---- The lines, each built from the return's table on first use and the
// same object on every call (a placement names its line by address).
// Cells shared by both layouts.
const Line& k2a();
const Line& k2b();
const Line& k3();
const Line& k4();
const Line& k5();
const Line& k6a();
const Line& k6b();
// The older layout's lines (also carried in a 2009 record, where nothing
// reads them).
const Line& k1aDomestic();
const Line& k1aAbroad();
const Line& k1b();
const Line& k7();
const Line& k8a();
const Line& k8b();
// The 2009 layout's own lines.
const Line& k1aDomestic2009();
const Line& k1aAbroad2009();
const Line& k1b2009();
const Line& k1c2009();
const Line& k7a();  // planning
const Line& k7b();  // execution
const Line& k7c();  // supervision
// (1) paid by itself, (2) withheld by others.
const Line& k8a1();
const Line& k8a2();
const Line& k8b1();
const Line& k8b2();
const Line& k8c1();
const Line& k8c2();

// The amounts a document gives one line (or, in a change, the difference),
// and the rate setting (KODE_FORM, ITEM_PENGHASILAN of article 4) whose
// rate the line takes when its base falls to 0.
struct Placement {
    const Line* line;
    double base;
    double tax;
    const char* rateForm;
    const char* rateItem;
};
using Placements = std::vector<Placement>;

// ---- The sources. `layout` is the layout of the return the document
// goes to (CodeSets::layoutOf of the period's stored return).

// Lottery slip (F113309): line 4 with the gross of rows 1 to 6 and the
// slip's JmlB5; item "B14" of F113309.
Placements lotterySlip(double gross, double tax, CodeSets::Layout layout);

// Interest slip (F113310). Rows 1a, 1b, 1c, 2, 3, 4, 5, 6 in that order;
// the placement ticks of rows 1a to 3 (1 = placed there).
struct InterestSlip {
    int payee = 1;  // OPTWP: 1 resident, 2 non-resident; any other places nothing
    std::array<double, 8> gross{};
    std::array<double, 8> tax{};
    std::array<int, 5> domestic{};  // OPTDN1 .. OPTDN5
    std::array<int, 5> abroad{};    // OPTLN1 .. OPTLN5
    double total = 0;               // JmlB5, the slip's tax
};
// The slip's split by placement (the return classes' pHitBungaDNLN): rows 1a
// to 3 whose domestic tick is 1, and rows 4 to 6 always, are domestic; rows
// 1a to 3 whose abroad tick is 1 are abroad (a row ticked both ways counts
// in both, neither way in none); `gross` adds all eight rows.
struct InterestSums {
    double grossDomestic = 0;
    double grossAbroad = 0;
    double taxDomestic = 0;
    double taxAbroad = 0;
    double gross = 0;
};
InterestSums interestSums(const InterestSlip& slip);
// Resident: older 1a domestic and abroad by interestSums, item "WP DN".
// Non-resident: older 1b with the total gross and JmlB5, item "WP LN".
// In the 2009 layout also, by row: rows 1a to 3 to 1a abroad when their
// abroad tick is 1, else to 1a domestic; row 4 (SBI) to 1b; row 5 (current
// accounts) to 1c; row 6 to 1a domestic (a non-resident's ticks are 0).
Placements interestSlip(const InterestSlip& slip, CodeSets::Layout layout);

// Share-sale slip (F113311): founder shares (B13, B15) to 2a, item "B14";
// other shares (B23, B25) to 2b, item "B24".
Placements shareSaleSlip(double founderValue, double founderTax, double otherValue, double otherTax,
                         CodeSets::Layout layout);

// Bond slip (F113317): line 3 with JML and PPhFinal, item "Tarif".
Placements bondSlip(double amount, double tax, CodeSets::Layout layout);

// Rent slip (F113312) by KD_PEMOTONG: 1 line 5, 2 line 6a, 3 line 6b, item
// "Tarif"; any other mode places nothing.
Placements rentSlip(int mode, double gross, double tax, CodeSets::Layout layout);

// Construction slip (F113316): rows 1 "Jasa Pelaksanaan" (execution), 2
// "Jasa Perencanaan" (planning), 3 "Jasa Pengawasan" (supervision).
struct ConstructionRows {
    std::array<double, 3> gross{};  // B13, B23, B33
    std::array<double, 3> tax{};    // B15, B25, B35
};
// Older layout, the rows summed, item "B34": mode 1 to line 7, 2 to 8a, 3
// to 8b. 2009 layout, by the service each row names: mode 1 to 7a/7b/7c
// (and the older 7), mode 2 to 8a(1)/8b(1)/8c(1) (and the older 8a), mode 3
// to 8a(2)/8b(2)/8c(2) (and the older 8b); items "B24", "B14", "B34" for planning, execution,
// supervision. Any other mode places nothing.
Placements constructionSlip(int mode, const ConstructionRows& rows, CodeSets::Layout layout);

// Self-paid rent entry (FSewaTnhBgn, JMLBRUTO and PPH): line 6a, item
// "Tarif" of F113312.
Placements selfPaidRent(double gross, double tax, CodeSets::Layout layout);
// Self-paid construction entry (FJasaKonstruksi): the older 8a, item "B34"
// of F113316; in the 2009 layout also 8b(1) (execution, paid by itself),
// item "B14".
Placements selfPaidConstruction(double gross, double tax, CodeSets::Layout layout);

// ---- Changes.
// The change of an edited document: `now` minus `before`, one placement per
// line (the rate item of the newer placement where both have the line).
Placements changeOf(const Placements& now, const Placements& before);
// The placements with their amounts negated (a deleted document).
Placements negated(const Placements& placements);

// ---- Rates.
// The Line rule on a line's amounts after the carry (slips::lineRate);
// `defaultRate` is the rate of the placement's item, read only for a base of 0.
using slips::lineRate;
// The Row rule.
double rowRate(double base, double tax);
// The rate of the line by its rule.
double rateOf(const Line& line, double base, double tax, double defaultRate);
// Whether the line's rule reads the default rate for these amounts.
bool needsDefaultRate(const Line& line, double base);

}  // namespace LineMap4_2
