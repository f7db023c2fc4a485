#include "Cells4_2.h"

#include "ListHeaderBoxes.h"
#include "StoredValues.h"

namespace Family4_2 {

using cells::Display;
using cells::Kind;
using cells::Norm;

namespace {

using cells::agentAndPeriod;
using cells::append;

template <class Form>
void date(Cells<Form>& t, const char* name) {
    append(t, {{name, Kind::Date, Display::Date, -1, nullptr, 9}});
}

template <class Form>
void number(Cells<Form>& t, const char* name) {
    append(t, {{name, Kind::Text, Display::Text, -1, nullptr, 8}});
}

// The payee (or, on the slips another party withheld, the withholder):
// bound by the slip window's header boxes.
template <class Form>
void payee(Cells<Form>& t) {
    append(t, {
                  {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
                  {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
                  {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
              });
}

// The head of the share-sale, rent and construction slips: the agent, the
// date, the withholding mode where the slip has one (whether the agent
// withheld or another party withheld from it), the number and the payee.
template <class Form>
void head(Cells<Form>& t, bool withholdingMode) {
    agentAndPeriod(t, "npwp", "NmWP");
    date(t, "Tgl_Potong");
    if (withholdingMode) append(t, {{"KD_PEMOTONG", Kind::Count, Display::Whole, -1, nullptr, 12}});
    number(t, "NoBukti");
    payee(t);
}

// The line of a self-paid payment: its order, gross, tax and remark.
template <class Form>
void payment(Cells<Form>& t) {
    append(t, {
                  {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"JMLBRUTO", Kind::Amount, Display::Amount, -1, nullptr, 13},
                  {"PPH", Kind::Amount, Display::Amount, -1, nullptr, 15},
                  {"keterangan", Kind::Text, Display::Text, -1, nullptr, 48},
              });
}

// The slip's total tax and its invoice.
template <class Form>
void footer(Cells<Form>& t) {
    append(t, {
                  {"JmlB5", Kind::Amount, Display::Amount, -1, nullptr, 47},
                  {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 48},
              });
}

// A line of gross, rate and tax: its boxes and export columns in the same
// order, each -1 or 0 for none.
template <class Form>
void line(Cells<Form>& t, const char* const (&names)[3], void (Form::*const (&setters)[3])(const QVariant&),
          const int (&boxes)[3], const int (&columns)[3]) {
    append(t, {
                  {names[0], Kind::Amount, Display::Amount, boxes[0], setters[0], columns[0], Norm::Gross},
                  {names[1], Kind::Rate, Display::Rate, boxes[1], setters[1], columns[1], Norm::Rate},
                  {names[2], Kind::Amount, Display::Amount, boxes[2], setters[2], columns[2], Norm::Tax},
              });
}

}  // namespace

// The lottery-prize slip: the six rows' kind, gross and tax, then their six
// rates.
const Cells<CF113309>& cellsF113309() {
    using S = CF113309;
    static const Cells<S> table = [] {
        Cells<S> t;
        agentAndPeriod(t, "NPWP", "NMWP");
        date(t, "TGL_POTONG");
        number(t, "NOBUKTI");
        payee(t);
        append(t, {
                      {"B12", Kind::Text, Display::Text, 4, &S::aB12, 10},
                      {"B13", Kind::Amount, Display::Amount, 5, &S::aB13, 13, Norm::Gross},
                      {"B15", Kind::Amount, Display::Amount, 6, &S::aB15, 15, Norm::Tax},
                      {"B22", Kind::Text, Display::Text, 7, &S::aB22, 16},
                      {"B23", Kind::Amount, Display::Amount, 8, &S::aB23, 18, Norm::Gross},
                      {"B25", Kind::Amount, Display::Amount, 9, &S::aB25, 20, Norm::Tax},
                      {"B32", Kind::Text, Display::Text, 10, &S::aB32, 21},
                      {"B33", Kind::Amount, Display::Amount, 11, &S::aB33, 23, Norm::Gross},
                      {"B35", Kind::Amount, Display::Amount, 12, &S::aB35, 25, Norm::Tax},
                      {"B42", Kind::Text, Display::Text, 13, &S::aB42, 26},
                      {"B43", Kind::Amount, Display::Amount, 14, &S::aB43, 28, Norm::Gross},
                      {"B45", Kind::Amount, Display::Amount, 15, &S::aB45, 30, Norm::Tax},
                      {"B52", Kind::Text, Display::Text, 16, &S::aB52, 31},
                      {"B53", Kind::Amount, Display::Amount, 17, &S::aB53, 33, Norm::Gross},
                      {"B55", Kind::Amount, Display::Amount, 18, &S::aB55, 35, Norm::Tax},
                      {"B62", Kind::Text, Display::Text, 19, &S::aB62, 36},
                      {"B63", Kind::Amount, Display::Amount, 20, &S::aB63, 37, Norm::Gross},
                      {"B65", Kind::Amount, Display::Amount, 21, &S::aB65, 39, Norm::Tax},
                      {"B14", Kind::Rate, Display::Rate, 40, &S::aB14, 14, Norm::Rate},
                      {"B24", Kind::Rate, Display::Rate, 34, &S::aB24, 19, Norm::Rate},
                      {"B34", Kind::Rate, Display::Rate, 36, &S::aB34, 24, Norm::Rate},
                      {"B44", Kind::Rate, Display::Rate, 37, &S::aB44, 29, Norm::Rate},
                      {"B54", Kind::Rate, Display::Rate, 38, &S::aB54, 34, Norm::Rate},
                      {"B64", Kind::Rate, Display::Rate, 39, &S::aB64, 38, Norm::Rate},
                  });
        footer(t);
        return t;
    }();
    return table;
}

// The deposit-interest slip: the placement ticks of rows 1a to 3 pair by
// pair and the payee's kind before the payee, the eight rows (the further
// income's kind before row 6), the total, the certificates of rows 1a to
// 4, and the four interest sums, which nothing reads. The first tick of
// each pair goes to the exchange file as a placement code.
const Cells<CF113310>& cellsF113310() {
    using S = CF113310;
    static const Cells<S> table = [] {
        Cells<S> t;
        agentAndPeriod(t, "NPWP", "NMWP");
        date(t, "TGL_POTONG");
        number(t, "NOBUKTI");
        append(t, {
                      {"OPTDN1", Kind::Count, Display::Whole, -1, nullptr, 12},
                      {"OPTLN1", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"OPTDN2", Kind::Count, Display::Whole, -1, nullptr, 17},
                      {"OPTLN2", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"OPTDN3", Kind::Count, Display::Whole, -1, nullptr, 22},
                      {"OPTLN3", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"OPTDN4", Kind::Count, Display::Whole, -1, nullptr, 27},
                      {"OPTLN4", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"OPTDN5", Kind::Count, Display::Whole, -1, nullptr, 32},
                      {"OPTLN5", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"OPTWP", Kind::Count, Display::Whole, -1, nullptr, 11},
                  });
        payee(t);
        line(t, {"B1A3", "B1A4", "B1A5"}, {&S::aB1A3, &S::aB1A4, &S::aB1A5}, {58, 57, 56}, {13, 14, 15});
        line(t, {"B1B3", "B1B4", "B1B5"}, {&S::aB1B3, &S::aB1B4, &S::aB1B5}, {55, 54, 53}, {18, 19, 20});
        line(t, {"B1C3", "B1C4", "B1C5"}, {&S::aB1C3, &S::aB1C4, &S::aB1C5}, {52, 51, 50}, {23, 24, 25});
        line(t, {"B23", "B24", "B25"}, {&S::aB23, &S::aB24, &S::aB25}, {49, 48, 47}, {28, 29, 30});
        line(t, {"B33", "B34", "B35"}, {&S::aB33, &S::aB34, &S::aB35}, {36, 45, 46}, {33, 34, 35});
        line(t, {"B43", "B44", "B45"}, {&S::aB43, &S::aB44, &S::aB45}, {35, 33, 32}, {37, 38, 39});
        line(t, {"B53", "B54", "B55"}, {&S::aB53, &S::aB54, &S::aB55}, {22, 23, 24}, {40, 41, 42});
        append(t, {{"B62", Kind::Text, Display::Text, 25, &S::aB62, 43}});
        line(t, {"B63", "B64", "B65"}, {&S::aB63, &S::aB64, &S::aB65}, {26, 27, 28}, {44, 45, 46});
        footer(t);
        append(t, {
                      {"NoSKB1", Kind::Text, Display::Text, -1, nullptr, 54},
                      {"NoSKB2", Kind::Text, Display::Text, -1, nullptr, 55},
                      {"NoSKB3", Kind::Text, Display::Text, -1, nullptr, 56},
                      {"NoSKB4", Kind::Text, Display::Text, -1, nullptr, 57},
                      {"NoSKB5", Kind::Text, Display::Text, -1, nullptr, 58},
                      {"NoSKB6", Kind::Text, Display::Text, -1, nullptr, 59},
                      {"JmlNOPDN", Kind::Amount, Display::Amount, -1, &S::aJmlNOPDN, 0},
                      {"JmlNOPLN", Kind::Amount, Display::Amount, -1, &S::aJmlNOPLN, 0},
                      {"JmlPPhDN", Kind::Amount, Display::Amount, -1, &S::aJmlPPhDN, 0},
                      {"JmlPPhLN", Kind::Amount, Display::Amount, -1, &S::aJmlPPhLN, 0},
                  });
        return t;
    }();
    return table;
}

const std::vector<cells::BoundCell<CF113310, int>>& ticksF113310() {
    using S = CF113310;
    static const std::vector<cells::BoundCell<S, int>> table{
        {"OPTDN1", Kind::Count, Display::Whole, -1, &S::aOPTDN1, 0},
        {"OPTLN1", Kind::Count, Display::Whole, -1, &S::aOPTLN1, 0},
        {"OPTDN2", Kind::Count, Display::Whole, -1, &S::aOPTDN2, 0},
        {"OPTLN2", Kind::Count, Display::Whole, -1, &S::aOPTLN2, 0},
        {"OPTDN3", Kind::Count, Display::Whole, -1, &S::aOPTDN3, 0},
        {"OPTLN3", Kind::Count, Display::Whole, -1, &S::aOPTLN3, 0},
        {"OPTDN4", Kind::Count, Display::Whole, -1, &S::aOPTDN4, 0},
        {"OPTLN4", Kind::Count, Display::Whole, -1, &S::aOPTLN4, 0},
        {"OPTDN5", Kind::Count, Display::Whole, -1, &S::aOPTDN5, 0},
        {"OPTLN5", Kind::Count, Display::Whole, -1, &S::aOPTLN5, 0},
    };
    return table;
}

const std::vector<cells::BoundCell<CF113310, const QString&>>& certificatesF113310() {
    using S = CF113310;
    static const std::vector<cells::BoundCell<S, const QString&>> table{
        {"NoSKB1", Kind::Text, Display::Text, -1, &S::aAssignNoSKB1, 0},
        {"NoSKB2", Kind::Text, Display::Text, -1, &S::aAssignNoSKB2, 0},
        {"NoSKB3", Kind::Text, Display::Text, -1, &S::aAssignNoSKB3, 0},
        {"NoSKB4", Kind::Text, Display::Text, -1, &S::aAssignNoSKB4, 0},
        {"NoSKB5", Kind::Text, Display::Text, -1, &S::aAssignNoSKB5, 0},
        {"NoSKB6", Kind::Text, Display::Text, -1, &S::aAssignNoSKB6, 0},
    };
    return table;
}

// The share-sale slip: founder shares (row 1) and other shares (row 2);
// the exchange, picked in the window's list, last.
const Cells<CF113311>& cellsF113311() {
    using S = CF113311;
    static const Cells<S> table = [] {
        Cells<S> t;
        head(t, false);
        line(t, {"B13", "B14", "B15"}, {&S::aB13, &S::aB14, &S::aB15}, {4, 11, 6}, {13, 14, 15});
        line(t, {"B23", "B24", "B25"}, {&S::aB23, &S::aB24, &S::aB25}, {5, 12, 7}, {18, 19, 20});
        footer(t);
        append(t, {{"BURSA", Kind::Text, Display::Text, -1, &S::aBursa, 10}});
        return t;
    }();
    return table;
}

// The rent slip: the withholding mode after the date, then the one line of
// location, gross rent, rate and tax. The slip normalises itself (the rate
// first), so no cell here carries a rule.
const Cells<CF113312>& cellsF113312() {
    using S = CF113312;
    static const Cells<S> table = [] {
        Cells<S> t;
        head(t, true);
        append(t, {
                      {"Lokasi", Kind::Text, Display::Text, 4, &S::aLokasi, 10},
                      {"JMLBRUTO", Kind::Amount, Display::Amount, 5, &S::ajmlBruto, 13},
                      {"Tarif", Kind::Rate, Display::Rate, 6, &S::aTarif, 14},
                      {"PPHDIPTG", Kind::Amount, Display::Amount, 7, &S::aPPhDiptg, 15},
                      {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 48},
                  });
        return t;
    }();
    return table;
}

// The construction slip: the withholding mode after the date; rows 1
// execution, 2 planning, 3 supervision.
const Cells<CF113316>& cellsF113316() {
    using S = CF113316;
    static const Cells<S> table = [] {
        Cells<S> t;
        head(t, true);
        line(t, {"B13", "B14", "B15"}, {&S::aB13, &S::aB14, &S::aB15}, {4, 5, 36}, {13, 14, 15});
        line(t, {"B23", "B24", "B25"}, {&S::aB23, &S::aB24, &S::aB25}, {6, 7, 37}, {18, 19, 20});
        line(t, {"B33", "B34", "B35"}, {&S::aB33, &S::aB34, &S::aB35}, {8, 9, 10}, {23, 24, 25});
        footer(t);
        return t;
    }();
    return table;
}

// The bond slip: the bond's dates (e to g) and the not-withheld mark before
// the number; the bond (a to d), its prices (h, i), discount, interest,
// their total, the final tax, the rate and the two periods in days. The
// dates are set from the window's pickers and the mark from its tick; the
// slip normalises itself.
const Cells<CF113317>& cellsF113317() {
    using S = CF113317;
    static const Cells<S> table = [] {
        Cells<S> t;
        agentAndPeriod(t, "NPWP", "NmWP");
        date(t, "Tgl_Potong");
        append(t, {
                      {"E1", Kind::Date, Display::Date, -1, &S::aE1, 49},
                      {"F1", Kind::Date, Display::Date, -1, &S::aF1, 50},
                      {"G1", Kind::Date, Display::Date, -1, &S::aG1, 51},
                      {"OptPPhFinTdkDiptg", Kind::Count, Display::Whole, -1, nullptr, 12},
                  });
        number(t, "NoBukti");
        payee(t);
        append(t, {
                      {"a1", Kind::Text, Display::Text, 4, &S::aA1, 10},
                      {"b1", Kind::Amount, Display::Amount, 5, &S::aB1, 13},
                      {"c1", Kind::Text, Display::Text, 6, &S::aC1, 16},
                      {"d1", Kind::Rate, Display::Rate3, 7, &S::aD1, 14},
                      {"h1", Kind::Amount, Display::Amount, 8, &S::aH1, 18},
                      {"i1", Kind::Amount, Display::Amount, 9, &S::aI1, 23},
                      {"j2", Kind::Amount, Display::Amount, 10, &S::aJ2, 28},
                      {"k2", Kind::Amount, Display::Amount, 11, &S::aK2, 33},
                      {"JML", Kind::Amount, Display::Amount, 12, &S::aJML, 37},
                      {"PPhFinal", Kind::Amount, Display::Amount, 13, &S::aPPhFinal, 47},
                      {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 48},
                      {"Tarif", Kind::Rate, Display::Rate, 15, &S::aTarif, 38},
                      {"HoldingPeriode", Kind::Count, Display::Whole, 1, &S::aHoldingPeriode, 52},
                      {"TimePeriode", Kind::Count, Display::Whole, 16, &S::aTimePeriode, 53},
                  });
        return t;
    }();
    return table;
}

// The self-paid rent payment: its location, payment date and number, then
// the line's order, gross and tax.
const Cells<CPPhSewaTanahBangunan>& cellsFSewaTnhBgn() {
    using S = CPPhSewaTanahBangunan;
    static const Cells<S> table = [] {
        Cells<S> t;
        agentAndPeriod(t, "npwp", "NmWP");
        append(t, {{"Lokasi", Kind::Text, Display::Text, -1, nullptr, 10}});
        date(t, "Tgl_Potong");
        number(t, "NTTP");
        payment(t);
        return t;
    }();
    return table;
}

// The self-paid construction payment: as the rent one, without location.
const Cells<CPPhJasaKonstruksi>& cellsFJasaKonstruksi() {
    using S = CPPhJasaKonstruksi;
    static const Cells<S> table = [] {
        Cells<S> t;
        agentAndPeriod(t, "npwp", "NmWP");
        date(t, "Tgl_Potong");
        number(t, "NTTP");
        payment(t);
        return t;
    }();
    return table;
}

namespace {

// A list's header: the agent, the period and the totals it keeps. The
// boxes are the list window's of the agent's cells, in their order (the
// NPWP, name and address, the month, the year and the correction); none
// where the window binds them itself.
template <class List>
Cells<List> listHeader(std::initializer_list<cells::BoundCell<List, const QVariant&>> totals,
                       const cells::AgentBoxes& boxes = {-1, -1, -1, -1, -1, -1}) {
    Cells<List> t;
    agentAndPeriod(t, "NPWP", "NMWP");
    cells::showAgentIn(t, boxes);
    append(t, totals);
    return t;
}

}  // namespace

// The slip list: the totals of collection A (the agent withheld) and B
// (another party withheld the agent's tax), each pair the gross and the
// tax under its chapter's caption in the list window.
const Cells<CD113206>& cellsD113206() {
    static const Cells<CD113206> table = listHeader<CD113206>(
        {
            {"A6", Kind::Amount, Display::Amount, 6, nullptr, 0},
            {"A7", Kind::Amount, Display::Amount, 7, nullptr, 0},
            {"B6", Kind::Amount, Display::Amount, 8, nullptr, 0},
            {"B7", Kind::Amount, Display::Amount, 9, nullptr, 0},
        },
        {0, 1, 2, 3, 4, 5});
    return table;
}

// The daily share-sale list of one stock exchange.
const Cells<CD113207>& cellsD113207() {
    static const Cells<CD113207> table = listHeader<CD113207>(
        {
            {"BURSA", Kind::Text, Display::Text, -1, nullptr, 0},
            {"TotShmPdr", Kind::Amount, Display::Amount, 2, nullptr, 0},
            {"TotBkShmPdr", Kind::Amount, Display::Amount, 3, nullptr, 0},
            {"TotObl", Kind::Amount, Display::Amount, 4, nullptr, 0},
            {"Total", Kind::Amount, Display::Amount, 5, nullptr, 0},
        },
        {11, 1, 10, 0, 6, 7});
    return table;
}

// The securities-broker list: its totals under the lines, in the order of
// the line's amounts.
const Cells<CD113208>& cellsD113208() {
    static const Cells<CD113208> table = listHeader<CD113208>(
        {
            {"TotSP", Kind::Amount, Display::Amount, 3, nullptr, 0},
            {"TotBSP", Kind::Amount, Display::Amount, 4, nullptr, 0},
            {"TotObl", Kind::Amount, Display::Amount, 5, nullptr, 0},
            {"TotPPh", Kind::Amount, Display::Amount, 6, nullptr, 0},
        },
        {2, 9, 8, 1, 0, 7});
    return table;
}

// A slip's line in the slip list, in either collection: the payee, the
// slip's number and date, its gross and its tax, the last two each slip's
// own sums. Collection A's lines sum into A6 and A7, collection B's into B6
// and B7.
const Cells<CD113206>& cellsD113206Coll() {
    static const Cells<CD113206> table = [] {
        Cells<CD113206> t;
        cells::slipLineHead(t);
        append(t, {
                      {"NOP", Kind::Amount, Display::Amount, -1, nullptr, 0},
                      {"PPHDIPTG", Kind::Amount, Display::Amount, -1, nullptr, 0},
                  });
        return t;
    }();
    return table;
}

// A share-sale slip's line: the founder shares, the other shares, the
// bonds and the tax, after the exchange, the date, the number and its SEQ.
// The bonds are none, the total is the slip's gross and the remark the
// list's own.
const Cells<CD113207>& cellsD113207Coll() {
    using C = Cells<CD113207>::value_type;
    using cells::copying;
    static const Cells<CD113207> table{
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        copying(C{"BURSA", Kind::Text, Display::Text, -1, nullptr, 0}, "BURSA"),
        copying(C{"TGL_POTONG", Kind::Date, Display::Date, -1, nullptr, 0}, "Tgl_Potong"),
        copying(C{"NOBUKTI", Kind::Text, Display::Text, -1, nullptr, 0}, "NoBukti"),
        {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
        copying(C{"JmlShmPdr", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B13"),
        copying(C{"JmlBkShmPdr", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B23"),
        {"JmlObl", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JML", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"KETERANGAN", Kind::Text, Display::Text, -1, nullptr, 0},
    };
    return table;
}

// A broker's line: the broker, the slip's number, date and exchange, the
// founder shares, the other shares, the bonds (none) and the slip's total
// tax.
const Cells<CD113208>& cellsD113208Coll() {
    using C = Cells<CD113208>::value_type;
    using cells::copying;
    static const Cells<CD113208> table{
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
        copying(C{"NPWPdetails", Kind::Text, Display::Npwp, -1, nullptr, 0}, "NPWPLT"),
        copying(C{"ALMdetails", Kind::Text, Display::Text, -1, nullptr, 0}, "ALMLT"),
        copying(C{"NMdetails", Kind::Text, Display::Text, -1, nullptr, 0}, "NMWPLT"),
        copying(C{"NOBUKTI", Kind::Text, Display::Text, -1, nullptr, 0}, "NoBukti"),
        copying(C{"TGL_POTONG", Kind::Date, Display::Date, -1, nullptr, 0}, "Tgl_Potong"),
        copying(C{"BURSA", Kind::Text, Display::Text, -1, nullptr, 0}, "BURSA"),
        copying(C{"SP", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B13"),
        copying(C{"BSP", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B23"),
        {"Obl", Kind::Amount, Display::Amount, -1, nullptr, 0},
        copying(C{"PPH", Kind::Amount, Display::Amount, -1, nullptr, 0}, "JmlB5"),
    };
    return table;
}

namespace {

// The slips' saves refuse what their cells cannot hold, read from here.
const bool kLimitsRegistered = storedValues::registerCells(QStringLiteral("F113309"), cellsF113309()) &&
                               storedValues::registerCells(QStringLiteral("F113310"), cellsF113310()) &&
                               storedValues::registerCells(QStringLiteral("F113311"), cellsF113311()) &&
                               storedValues::registerCells(QStringLiteral("F113312"), cellsF113312()) &&
                               storedValues::registerCells(QStringLiteral("F113316"), cellsF113316()) &&
                               storedValues::registerCells(QStringLiteral("F113317"), cellsF113317());

}  // namespace

}  // namespace Family4_2
