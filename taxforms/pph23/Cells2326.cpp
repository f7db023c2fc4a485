#include "Cells2326.h"

#include "DocumentStore.h"
#include "ListHeaderBoxes.h"
#include "StoredValues.h"

namespace Family2326 {

using cells::Display;
using cells::Kind;
using cells::Norm;

namespace {

using cells::agentAndPeriod;
using cells::append;
using cells::moves;

// A cell with what its return line needs of it (beside the return cell it
// moves, cells::moves): the default of its tariff, the cell it keeps a part
// of.
template <class C>
C defaultsTo(C cell, const char* item, const char* servicesCode = nullptr) {
    cell.rateItem = item;
    cell.servicesCode = servicesCode;
    return cell;
}
template <class C>
C partOf(C cell, const char* whole) {
    cell.partOf = whole;
    return cell;
}

// The key of the slip row and its header: the agent, the period, the slip's
// date and number and the payee. The payee's cells are bound by the slip
// window's header boxes, not through a setter.
template <class Slip>
void header(SlipCells<Slip>& t) {
    agentAndPeriod(t);
    append(t, {
                  {"TGL_POTONG", Kind::Date, Display::Date, -1, nullptr, 9},
                  {"NOBUKTI", Kind::Text, Display::Text, -1, nullptr, 8},
                  {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
                  {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
                  {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
              });
}

// Lines 1 to 5 on the gross, alike in both layouts but for the boxes of
// their tariffs (`rateBox` on). The bond interest's gross (line 3) comes
// from the attachment and its tax is typed as a number: neither goes
// through a setter here. Each gross and tax moves the return's line of its
// own, line 3 the return's line 4 (its line 3 is the final slip's).
template <class Slip>
void grossLines(SlipCells<Slip>& t, int rateBox) {
    using C = typename SlipCells<Slip>::value_type;
    append(t, {
                  moves(C{"A13", Kind::Amount, Display::Amount, 11, &Slip::aA13, 11, Norm::Gross}, "B113"),
                  {"A15", Kind::Rate, Display::Rate, rateBox, &Slip::aA15, 12, Norm::Rate},
                  moves(C{"A16", Kind::Amount, Display::Amount, 12, &Slip::aA16, 13, Norm::Tax}, "B116"),
                  moves(C{"A23", Kind::Amount, Display::Amount, 13, &Slip::aA23, 15, Norm::Gross}, "B123"),
                  {"A25", Kind::Rate, Display::Rate, rateBox + 1, &Slip::aA25, 16, Norm::Rate},
                  moves(C{"A26", Kind::Amount, Display::Amount, 14, &Slip::aA26, 17, Norm::Tax}, "B126"),
                  moves(C{"A33", Kind::Amount, Display::Amount, 15, nullptr, 18, Norm::Gross}, "B143"),
                  {"A35", Kind::Rate, Display::Rate, rateBox + 2, &Slip::aA35, 19, Norm::Rate},
                  moves(C{"A36", Kind::Amount, Display::Amount, 16, nullptr, 20, Norm::Tax}, "B146"),
                  moves(C{"A43", Kind::Amount, Display::Amount, 17, &Slip::aA43, 21, Norm::Gross}, "B153"),
                  {"A45", Kind::Rate, Display::Rate, rateBox + 3, &Slip::aA45, 22, Norm::Rate},
                  moves(C{"A46", Kind::Amount, Display::Amount, 18, &Slip::aA46, 23, Norm::Tax}, "B156"),
                  moves(C{"A53", Kind::Amount, Display::Amount, 19, &Slip::aA53, 24, Norm::Gross}, "B163"),
                  {"A55", Kind::Rate, Display::Rate, rateBox + 4, &Slip::aA55, 25, Norm::Rate},
                  moves(C{"A56", Kind::Amount, Display::Amount, 20, &Slip::aA56, 26, Norm::Tax}, "B166"),
              });
}

// Lines 8a to 8c: three other services, each its kind's code (picked in
// the window's services box, no amount box of its own) and a line on a net
// income: gross, net share, tariff and tax, its tariff the settings' "A85"
// while the return's line has no gross. Alike in both layouts but for
// the boxes (per line: gross, net, tariff, tax).
template <class Slip>
void serviceLines(SlipCells<Slip>& t, const int (&b)[3][4]) {
    using C = typename SlipCells<Slip>::value_type;
    append(t,
           {
               {"A8a2", Kind::Text, Display::Text, -1, &Slip::aA8a2, 47, Norm::Code},
               {"A8a3", Kind::Amount, Display::Amount, b[0][0], &Slip::aA8a3, 48, Norm::Gross},
               {"A8a4", Kind::Rate, Display::Rate, b[0][1], &Slip::aA8a4, 49, Norm::Net},
               defaultsTo(C{"A8a5", Kind::Rate, Display::Rate, b[0][2], &Slip::aA8a5, 50, Norm::Rate}, "A85"),
               {"A8a6", Kind::Amount, Display::Amount, b[0][3], &Slip::aA8a6, 51, Norm::Tax},
               {"A8b2", Kind::Text, Display::Text, -1, &Slip::aA8b2, 52, Norm::Code},
               {"A8b3", Kind::Amount, Display::Amount, b[1][0], &Slip::aA8b3, 53, Norm::Gross},
               {"A8b4", Kind::Rate, Display::Rate, b[1][1], &Slip::aA8b4, 54, Norm::Net},
               defaultsTo(C{"A8b5", Kind::Rate, Display::Rate, b[1][2], &Slip::aA8b5, 55, Norm::Rate}, "A85"),
               {"A8b6", Kind::Amount, Display::Amount, b[1][3], &Slip::aA8b6, 56, Norm::Tax},
               {"A8c2", Kind::Text, Display::Text, -1, &Slip::aA8c2, 57, Norm::Code},
               {"A8c3", Kind::Amount, Display::Amount, b[2][0], &Slip::aA8c3, 58, Norm::Gross},
               {"A8c4", Kind::Rate, Display::Rate, b[2][1], &Slip::aA8c4, 59, Norm::Net},
               defaultsTo(C{"A8c5", Kind::Rate, Display::Rate, b[2][2], &Slip::aA8c5, 60, Norm::Rate}, "A85"),
               {"A8c6", Kind::Amount, Display::Amount, b[2][3], &Slip::aA8c6, 61, Norm::Tax},
           });
}

// The slip's total tax and its invoice.
template <class Slip>
void footer(SlipCells<Slip>& t) {
    append(t, {
                  {"JMLA6", Kind::Amount, Display::Amount, -1, nullptr, 62},
                  {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 63},
              });
}

// The return's cells in both layouts, with the older layout's window
// boxes: the header, lines 1 to 6, the other services 9a to 9c by code and
// the free line 10 (8a to 8c and 9 in the 2009 layout), part II, the dates
// and the attachment ticks and counts; each layout puts its own lines 7 and
// 8 after line 6.
template <class R>
std::vector<cells::Cell<R, const QVariant&>> returnCells() {
    std::vector<cells::Cell<R, const QVariant&>> t{
        {"NPWP", Kind::Text, Display::Npwp, 1, nullptr, 0},
        {"NMWP", Kind::Text, Display::Text, 2, nullptr, 0},
        {"ALM", Kind::Text, Display::Text, 3, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, 4, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, 5, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 6, nullptr, 0},
        {"TGL_SETOR", Kind::Date, Display::Date, -1, &R::aTGL_SETOR, 0},
        {"TGL_LAPOR", Kind::Date, Display::Date, -1, &R::aTGL_LAPOR, 0},
        {"B113", Kind::Amount, Display::Amount, 7, &R::aB113, 0, Norm::Gross},
        {"B115", Kind::Rate, Display::Rate, 26, &R::aB115, 0, Norm::Rate},
        {"B116", Kind::Amount, Display::Amount, 8, &R::aB116, 0, Norm::Tax},
        {"B123", Kind::Amount, Display::Amount, 9, &R::aB123, 0, Norm::Gross},
        {"B125", Kind::Rate, Display::Rate, 31, &R::aB125, 0, Norm::Rate},
        {"B126", Kind::Amount, Display::Amount, 10, &R::aB126, 0, Norm::Tax},
        {"B133", Kind::Amount, Display::Amount, 11, &R::aB133, 0, Norm::Gross},
        {"B135", Kind::Rate, Display::Rate, 36, &R::aB135, 0, Norm::Rate},
        {"B136", Kind::Amount, Display::Amount, 12, &R::aB136, 0, Norm::Tax},
        {"B143", Kind::Amount, Display::Amount, 13, &R::aB143, 0, Norm::Gross},
        {"B145", Kind::Rate, Display::Rate, 41, &R::aB145, 0, Norm::Rate},
        {"B146", Kind::Amount, Display::Amount, 14, &R::aB146, 0, Norm::Tax},
        {"B153", Kind::Amount, Display::Amount, 15, &R::aB153, 0, Norm::Gross},
        {"B155", Kind::Rate, Display::Rate, 85, &R::aB155, 0, Norm::Rate},
        {"B156", Kind::Amount, Display::Amount, 16, &R::aB156, 0, Norm::Tax},
        {"B163", Kind::Amount, Display::Amount, 17, &R::aB163, 0, Norm::Gross},
        {"B165", Kind::Rate, Display::Rate, 86, &R::aB165, 0, Norm::Rate},
        {"B166", Kind::Amount, Display::Amount, 18, &R::aB166, 0, Norm::Tax},
        {"B19A1", Kind::Text, Display::Text, -1, nullptr, 0, Norm::Code},
        {"B19A2", Kind::Text, Display::Text, 91, &R::aB19A2, 0},
        {"B19A3", Kind::Amount, Display::Amount, 27, &R::aB19A3, 0, Norm::Gross},
        {"B19A4", Kind::Rate, Display::Rate, 28, &R::aB19A4, 0, Norm::Net},
        {"B19A5", Kind::Rate, Display::Rate, 89, &R::aB19A5, 0, Norm::Rate},
        {"B19A6", Kind::Amount, Display::Amount, 29, &R::aB19A6, 0, Norm::Tax},
        {"B19B1", Kind::Text, Display::Text, -1, nullptr, 0, Norm::Code},
        {"B19B2", Kind::Text, Display::Text, 92, &R::aB19b2, 0},
        {"B19B3", Kind::Amount, Display::Amount, 30, &R::aB19b3, 0, Norm::Gross},
        {"B19B4", Kind::Rate, Display::Rate, 32, &R::aB19b4, 0, Norm::Net},
        {"B19B5", Kind::Rate, Display::Rate, 0, &R::aB19b5, 0, Norm::Rate},
        {"B19B6", Kind::Amount, Display::Amount, 25, &R::aB19B6, 0, Norm::Tax},
        {"B19C1", Kind::Text, Display::Text, -1, nullptr, 0, Norm::Code},
        {"B19C2", Kind::Text, Display::Text, 93, &R::aB19c2, 0},
        {"B19C3", Kind::Amount, Display::Amount, 35, &R::aB19c3, 0, Norm::Gross},
        {"B19C4", Kind::Rate, Display::Rate, 37, &R::aB19c4, 0, Norm::Net},
        {"B19C5", Kind::Rate, Display::Rate, 33, &R::aB19c5, 0, Norm::Rate},
        {"B19C6", Kind::Amount, Display::Amount, 34, &R::aB19C6, 0, Norm::Tax},
        {"B1101", Kind::Text, Display::Text, 40, &R::aB1101, 0},
        {"B1102", Kind::Text, Display::Text, 94, &R::aB1102, 0},
        {"B1103", Kind::Amount, Display::Amount, 42, &R::aB1103, 0, Norm::Gross},
        {"B1104", Kind::Rate, Display::Rate, 43, &R::aB1104, 0, Norm::Net},
        {"B1105", Kind::Rate, Display::Rate, 44, &R::aB1105, 0, Norm::Rate},
        {"B1106", Kind::Amount, Display::Amount, 45, &R::aB1106, 0, Norm::Tax},
        {"JMLB16", Kind::Amount, Display::Amount, 46, nullptr, 0},
        {"B213", Kind::Amount, Display::Amount, 48, &R::aB213, 0, Norm::Gross},
        {"B215", Kind::Rate, Display::Rate, 49, &R::aB215, 0, Norm::Rate},
        {"B216", Kind::Amount, Display::Amount, 50, &R::aB216, 0, Norm::Tax},
        {"B223", Kind::Amount, Display::Amount, 51, &R::aB223, 0, Norm::Gross},
        {"B225", Kind::Rate, Display::Rate, 52, &R::aB225, 0, Norm::Rate},
        {"B226", Kind::Amount, Display::Amount, 53, &R::aB226, 0, Norm::Tax},
        {"B233", Kind::Amount, Display::Amount, 54, &R::aB233, 0, Norm::Gross},
        {"B235", Kind::Rate, Display::Rate, 55, &R::aB235, 0, Norm::Rate},
        {"B236", Kind::Amount, Display::Amount, 56, &R::aB236, 0, Norm::Tax},
        {"B243", Kind::Amount, Display::Amount, 57, &R::aB243, 0, Norm::Gross},
        {"B245", Kind::Rate, Display::Rate, 58, &R::aB245, 0, Norm::Rate},
        {"B246", Kind::Amount, Display::Amount, 59, &R::aB246, 0, Norm::Tax},
        {"B253", Kind::Amount, Display::Amount, 60, &R::aB253, 0, Norm::Gross},
        {"B255", Kind::Rate, Display::Rate, 61, &R::aB255, 0, Norm::Rate},
        {"B256", Kind::Amount, Display::Amount, 62, &R::aB256, 0, Norm::Tax},
        {"B263", Kind::Amount, Display::Amount, 63, &R::aB263, 0, Norm::Gross},
        {"B265", Kind::Rate, Display::Rate, 64, &R::aB265, 0, Norm::Rate},
        {"B266", Kind::Amount, Display::Amount, 65, &R::aB266, 0, Norm::Tax},
        {"B273", Kind::Amount, Display::Amount, 66, &R::aB273, 0, Norm::Gross},
        {"B275", Kind::Rate, Display::Rate, 67, &R::aB275, 0, Norm::Rate},
        {"B276", Kind::Amount, Display::Amount, 68, &R::aB276, 0, Norm::Tax},
        {"B283", Kind::Amount, Display::Amount, 69, &R::aB283, 0, Norm::Gross},
        {"B284", Kind::Rate, Display::Rate, 70, &R::aB284, 0, Norm::Net},
        {"B285", Kind::Rate, Display::Rate, 71, &R::aB285, 0, Norm::Rate},
        {"B286", Kind::Amount, Display::Amount, 72, &R::aB286, 0, Norm::Tax},
        {"B293", Kind::Amount, Display::Amount, 73, &R::aB293, 0, Norm::Gross},
        {"B294", Kind::Rate, Display::Rate, 74, &R::aB294, 0, Norm::Net},
        {"B295", Kind::Rate, Display::Rate, 75, &R::aB295, 0, Norm::Rate},
        {"B296", Kind::Amount, Display::Amount, 76, &R::aB296, 0, Norm::Tax},
        {"B2103", Kind::Amount, Display::Amount, 77, &R::aB2103, 0, Norm::Gross},
        {"B2105", Kind::Rate, Display::Rate, 78, &R::aB2105, 0, Norm::Rate},
        {"B2106", Kind::Amount, Display::Amount, 79, &R::aB2106, 0, Norm::Tax},
        {"JMLB26", Kind::Amount, Display::Amount, 80, nullptr, 0},
        {"CHKC1", Kind::Amount, Display::Amount, -1, &R::aCHKC1, 0},
        {"C1", Kind::Amount, Display::Whole, 82, &R::aC1, 0},
        {"CHKC2", Kind::Amount, Display::Amount, -1, &R::aCHKC2, 0},
        {"CHKC3", Kind::Amount, Display::Amount, -1, &R::aCHKC3, 0},
        {"CHKC4", Kind::Amount, Display::Amount, -1, &R::aCHKC4, 0},
        {"C4", Kind::Amount, Display::Whole, 83, &R::aC4, 0},
        {"CHKC5", Kind::Amount, Display::Amount, -1, &R::aCHKC5, 0},
        {"C5", Kind::Amount, Display::Whole, 84, &R::aC5, 0},
        {"CHKC6", Kind::Amount, Display::Amount, -1, &R::aCHKC6, 0},
    };
    // The count of payment slips beside the first tick; the second is the
    // power of attorney's.
    cells::attach(t, {{"C1", cells::Attached::Payments},
                      {"CHKC1", cells::Attached::PaymentsTick},
                      {"CHKC2", cells::Attached::Proxy}});
    return t;
}

}  // namespace

// The older layout: undivided lines 6 (rent) and 7 (technical, construction,
// management and consulting services); its export line is the 2009 one
// without the columns of 6b, 7b and 7c.
const SlipCells<CF113306>& cellsF113306() {
    static const SlipCells<CF113306> table = [] {
        using C = SlipCells<CF113306>::value_type;
        SlipCells<CF113306> t;
        header(t);
        grossLines(t, 42);
        append(
            t,
            {
                moves(C{"A63", Kind::Amount, Display::Amount, 21, &CF113306::aA63, 27, Norm::Gross}, "B173"),
                {"A64", Kind::Rate, Display::Rate, 22, &CF113306::aA64, 28, Norm::Net},
                {"A65", Kind::Rate, Display::Rate, 47, &CF113306::aA65, 29, Norm::Rate},
                moves(C{"A66", Kind::Amount, Display::Amount, 23, &CF113306::aA66, 30, Norm::Tax}, "B176"),
                moves(C{"A73", Kind::Amount, Display::Amount, 24, &CF113306::aA73, 35, Norm::Gross}, "B183"),
                {"A74", Kind::Rate, Display::Rate, 25, &CF113306::aA74, 36, Norm::Net},
                {"A75", Kind::Rate, Display::Rate, 48, &CF113306::aA75, 37, Norm::Rate},
                moves(C{"A76", Kind::Amount, Display::Amount, 26, &CF113306::aA76, 38, Norm::Tax}, "B186"),
            });
        serviceLines(t, {{28, 29, 49, 30}, {32, 33, 50, 34}, {36, 37, 51, 38}});
        footer(t);
        return t;
    }();
    return table;
}

// The 2009 layout: line 6 divided into land vehicles (6a) and other
// property (6b), line 7 into technical (7a), management (7b) and
// consulting (7c) services, the tariff boxes numbered after them.
const SlipCells<CF113306_2009>& cellsF113306_2009() {
    using S = CF113306_2009;
    static const SlipCells<S> table = [] {
        using C = SlipCells<S>::value_type;
        SlipCells<S> t;
        header(t);
        grossLines(t, 50);
        // Each rent line takes the settings' "A65" tariff while its return
        // line has no gross, each services line "A85", or under PMK-244 its
        // services code.
        append(
            t,
            {
                moves(C{"A63a", Kind::Amount, Display::Amount, 21, &S::aA63a, 27, Norm::Gross}, "B173a"),
                {"A64a", Kind::Rate, Display::Rate, 22, &S::aA64a, 28, Norm::Net},
                defaultsTo(C{"A65a", Kind::Rate, Display::Rate, 55, &S::aA65a, 29, Norm::Rate}, "A65"),
                moves(C{"A66a", Kind::Amount, Display::Amount, 23, &S::aA66a, 30, Norm::Tax}, "B176a"),
                moves(C{"A63b", Kind::Amount, Display::Amount, 24, &S::aA63b, 31, Norm::Gross}, "B173b"),
                {"A64b", Kind::Rate, Display::Rate, 25, &S::aA64b, 32, Norm::Net},
                defaultsTo(C{"A65b", Kind::Rate, Display::Rate, 56, &S::aA65b, 33, Norm::Rate}, "A65"),
                moves(C{"A66b", Kind::Amount, Display::Amount, 26, &S::aA66b, 34, Norm::Tax}, "B176b"),
                moves(C{"A73a", Kind::Amount, Display::Amount, 27, &S::aA73a, 35, Norm::Gross}, "B183a"),
                {"A74a", Kind::Rate, Display::Rate, 28, &S::aA74a, 36, Norm::Net},
                defaultsTo(C{"A75a", Kind::Rate, Display::Rate, 57, &S::aA75a, 37, Norm::Rate}, "A85", "01"),
                moves(C{"A76a", Kind::Amount, Display::Amount, 29, &S::aA76a, 38, Norm::Tax}, "B186a"),
                moves(C{"A73b", Kind::Amount, Display::Amount, 30, &S::aA73b, 39, Norm::Gross}, "B183b"),
                {"A74b", Kind::Rate, Display::Rate, 31, &S::aA74b, 40, Norm::Net},
                defaultsTo(C{"A75b", Kind::Rate, Display::Rate, 58, &S::aA75b, 41, Norm::Rate}, "A85", "02"),
                moves(C{"A76b", Kind::Amount, Display::Amount, 32, &S::aA76b, 42, Norm::Tax}, "B186b"),
                moves(C{"A73c", Kind::Amount, Display::Amount, 33, &S::aA73c, 43, Norm::Gross}, "B183c"),
                {"A74c", Kind::Rate, Display::Rate, 34, &S::aA74c, 44, Norm::Net},
                defaultsTo(C{"A75c", Kind::Rate, Display::Rate, 59, &S::aA75c, 45, Norm::Rate}, "A85", "03"),
                moves(C{"A76c", Kind::Amount, Display::Amount, 35, &S::aA76c, 46, Norm::Tax}, "B186c"),
            });
        serviceLines(t, {{37, 38, 60, 39}, {41, 42, 61, 43}, {45, 46, 62, 47}});
        footer(t);
        return t;
    }();
    return table;
}

const std::vector<Division>& divisionsF113306_2009() {
    static const std::vector<Division> divisions{
        {"A63", {"A63a", "A63b", nullptr}},  {"A64", {"A64a", nullptr, nullptr}},
        {"A65", {"A65a", nullptr, nullptr}}, {"A66", {"A66a", "A66b", nullptr}},
        {"A73", {"A73a", "A73b", "A73c"}},   {"A74", {"A74a", nullptr, nullptr}},
        {"A75", {"A75a", nullptr, nullptr}}, {"A76", {"A76a", "A76b", "A76c"}},
    };
    return divisions;
}

std::array<const char*, 3> dividedCells(const std::vector<Division>& divisions, const char* older) {
    for (const Division& d : divisions)
        if (qstrcmp(d.older, older) == 0) return d.cells;
    return {older, nullptr, nullptr};
}

// Only the 7a and 8a net shares and rates stand for their older lines.
const std::vector<Division>& divisionsF113203_2009() {
    static const std::vector<Division> divisions{
        {"B173", {"B173a", "B173b", nullptr}}, {"B174", {"B174a", nullptr, nullptr}},
        {"B175", {"B175a", nullptr, nullptr}}, {"B176", {"B176a", "B176b", nullptr}},
        {"B183", {"B183a", "B183b", "B183c"}}, {"B184", {"B184a", nullptr, nullptr}},
        {"B185", {"B185a", nullptr, nullptr}}, {"B186", {"B186a", "B186b", "B186c"}},
    };
    return divisions;
}

const std::vector<ReportItem>& reportF113203_2009() {
    static const std::vector<ReportItem> items = reportItems(cellsF113203(), divisionsF113203_2009());
    return items;
}

// The PPh 26 slip, alike in both layouts: ten lines of gross, tariff and
// tax, lines 8 and 9 also an estimated net income. Its total is JMLA5;
// it normalises by rule (normCellsByRule).
const SlipCells<CF113308>& cellsF113308() {
    static const SlipCells<CF113308> table = [] {
        SlipCells<CF113308> t;
        header(t);
        append(t, {
                      {"A12", Kind::Amount, Display::Amount, 11, &CF113308::aA12, 11, Norm::Gross},
                      {"A14", Kind::Rate, Display::Rate, 12, &CF113308::aA14, 12, Norm::Rate},
                      {"A15", Kind::Amount, Display::Amount, 13, &CF113308::aA15, 13, Norm::Tax},
                      {"A22", Kind::Amount, Display::Amount, 14, &CF113308::aA22, 15, Norm::Gross},
                      {"A24", Kind::Rate, Display::Rate, 15, &CF113308::aA24, 16, Norm::Rate},
                      {"A25", Kind::Amount, Display::Amount, 16, &CF113308::aA25, 17, Norm::Tax},
                      {"A32", Kind::Amount, Display::Amount, 17, &CF113308::aA32, 18, Norm::Gross},
                      {"A34", Kind::Rate, Display::Rate, 18, &CF113308::aA34, 19, Norm::Rate},
                      {"A35", Kind::Amount, Display::Amount, 19, &CF113308::aA35, 20, Norm::Tax},
                      {"A42", Kind::Amount, Display::Amount, 20, &CF113308::aA42, 21, Norm::Gross},
                      {"A44", Kind::Rate, Display::Rate, 21, &CF113308::aA44, 22, Norm::Rate},
                      {"A45", Kind::Amount, Display::Amount, 22, &CF113308::aA45, 23, Norm::Tax},
                      {"A52", Kind::Amount, Display::Amount, 23, &CF113308::aA52, 24, Norm::Gross},
                      {"A54", Kind::Rate, Display::Rate, 24, &CF113308::aA54, 25, Norm::Rate},
                      {"A55", Kind::Amount, Display::Amount, 25, &CF113308::aA55, 26, Norm::Tax},
                      {"A62", Kind::Amount, Display::Amount, 26, &CF113308::aA62, 27, Norm::Gross},
                      {"A64", Kind::Rate, Display::Rate, 27, &CF113308::aA64, 29, Norm::Rate},
                      {"A65", Kind::Amount, Display::Amount, 28, &CF113308::aA65, 30, Norm::Tax},
                      {"A72", Kind::Amount, Display::Amount, 29, &CF113308::aA72, 35, Norm::Gross},
                      {"A74", Kind::Rate, Display::Rate, 30, &CF113308::aA74, 37, Norm::Rate},
                      {"A75", Kind::Amount, Display::Amount, 31, &CF113308::aA75, 38, Norm::Tax},
                      {"A82", Kind::Amount, Display::Amount, 32, &CF113308::aA82, 48, Norm::Gross},
                      {"A83", Kind::Rate, Display::Rate, 33, &CF113308::aA83, 49, Norm::Net},
                      {"A84", Kind::Rate, Display::Rate, 34, &CF113308::aA84, 50, Norm::Rate},
                      {"A85", Kind::Amount, Display::Amount, 35, &CF113308::aA85, 51, Norm::Tax},
                      {"A92", Kind::Amount, Display::Amount, 36, &CF113308::aA92, 53, Norm::Gross},
                      {"A93", Kind::Rate, Display::Rate, 37, &CF113308::aA93, 54, Norm::Net},
                      {"A94", Kind::Rate, Display::Rate, 38, &CF113308::aA94, 55, Norm::Rate},
                      {"A95", Kind::Amount, Display::Amount, 39, &CF113308::aA95, 56, Norm::Tax},
                      {"A102", Kind::Amount, Display::Amount, 40, &CF113308::aA102, 58, Norm::Gross},
                      {"A104", Kind::Rate, Display::Rate, 41, &CF113308::aA104, 60, Norm::Rate},
                      {"A105", Kind::Amount, Display::Amount, 42, &CF113308::aA105, 61, Norm::Tax},
                      {"JMLA5", Kind::Amount, Display::Amount, -1, nullptr, 62},
                      {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 63},
                  });
        return t;
    }();
    return table;
}

// The final PPh 23 slip: the slip's header and one line of interest,
// tariff and tax; the tax is the slip's total. The payee's cells and the
// remark are bound by the slip window's header boxes.
const SlipCells<CF113307>& cellsF113307() {
    static const SlipCells<CF113307> table = [] {
        SlipCells<CF113307> t;
        header(t);
        append(t, {
                      {"JMLPHSL", Kind::Amount, Display::Amount, 11, &CF113307::aJMLPHSL, 11},
                      {"TARIFPHSL", Kind::Rate, Display::Rate, 14, &CF113307::aTARIFPHSL, 12},
                      {"PPHDIPTG", Kind::Amount, Display::Amount, 12, &CF113307::aPPhDiptg, 13},
                      {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 63},
                  });
        return t;
    }();
    return table;
}

// The bond-interest attachment: its slip's agent, payee, period and number,
// the article ticks, the bond's three dates, then the bond and its
// interest and discount. Its export line takes the bond's items into the
// gross columns of a slip's lines 1 to 6.
const std::vector<cells::Cell<CF113318, const QVariant&>>& cellsF113318() {
    using A = CF113318;
    static const std::vector<cells::Cell<A, const QVariant&>> table{
        {"NPWP", Kind::Text, Display::Npwp, 1, nullptr, 0},
        {"NMWP", Kind::Text, Display::Text, 2, nullptr, 0},
        {"ALM", Kind::Text, Display::Text, 3, nullptr, 0},
        {"NPWPLT", Kind::Text, Display::Npwp, 4, &A::aNPWPLT, 5},
        {"NMWPLT", Kind::Text, Display::Text, 5, &A::aNMWPLT, 6},
        {"ALMLT", Kind::Text, Display::Text, 6, &A::aALMLT, 7},
        {"MS_PAJAK", Kind::Count, Display::Whole, 7, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, 8, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 9, nullptr, 0},
        {"NOBUKTIPTG", Kind::Text, Display::Text, 10, &A::aNoBukti, 8},
        {"TGL_POTONG", Kind::Date, Display::Date, -1, &A::aTGL_POTONG, 9},
        {"OPTPPH", Kind::Count, Display::Whole, -1, &A::aOPTPPH, 64},
        {"OPTPPHPS23", Kind::Count, Display::Whole, -1, &A::aOPTPPHPS23, 65},
        {"E1", Kind::Date, Display::Date, -1, &A::aE1, 66},
        {"F1", Kind::Date, Display::Date, -1, &A::aF1, 67},
        {"G1", Kind::Date, Display::Date, -1, &A::aG1, 68},
        {"a1", Kind::Text, Display::Text, 11, &A::aA1, 10},
        {"b1", Kind::Amount, Display::Amount, 12, &A::aB1, 11},
        {"c1", Kind::Text, Display::Text, 13, &A::aC1, 14},
        {"d1", Kind::Rate, Display::Rate, 14, &A::aD1, 12},
        {"h1", Kind::Amount, Display::Amount, 15, &A::aH1, 15},
        {"i1", Kind::Amount, Display::Amount, 16, &A::aI1, 18},
        {"j2", Kind::Amount, Display::Amount, 17, &A::aJ2, 21, Norm::None, {cells::kMostAmount, true}},
        {"k2", Kind::Amount, Display::Amount, 18, &A::aK2, 24},
        {"JML", Kind::Amount, Display::Amount, 19, &A::aJML, 27, Norm::None, {cells::kMostAmount, true}},
        {"INVOICE", Kind::Text, Display::Text, 22, &A::aINVOICE, 63},
    };
    return table;
}

const std::vector<cells::Cell<CD113205, const QVariant&>>& cellsD113205() {
    static const std::vector<cells::Cell<CD113205, const QVariant&>> table = [] {
        std::vector<cells::Cell<CD113205, const QVariant&>> t;
        agentAndPeriod(t);
        cells::showAgentIn(t, {0, 1, 2, 3, 4, 5});
        // The Pasal 23 gross and tax, then the Pasal 26 ones: a line of
        // totals for each chapter.
        append(t, {
                      {"TOTA6", Kind::Amount, Display::Amount, 6, nullptr, 0, Norm::Gross},
                      {"TOTA7", Kind::Amount, Display::Amount, 7, nullptr, 0, Norm::Tax},
                      {"TOTB6", Kind::Amount, Display::Amount, 8, nullptr, 0, Norm::Gross},
                      {"TOTB7", Kind::Amount, Display::Amount, 9, nullptr, 0, Norm::Tax},
                  });
        return t;
    }();
    return table;
}

// A line of either chapter: the slip's period, its number in the list, the
// payee, the slip's number and date, its gross and tax, and the remark.
const std::vector<cells::Cell<CD113205, const QVariant&>>& cellsD113205Line() {
    static const std::vector<cells::Cell<CD113205, const QVariant&>> table = [] {
        std::vector<cells::Cell<CD113205, const QVariant&>> t;
        cells::slipLineHead(t);
        append(t, {
                      {"JMLOBJPJK", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Gross},
                      {"PPHDIPTG", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                      {"KETERANGAN", Kind::Text, Display::Text, -1, nullptr, 0},
                  });
        return t;
    }();
    return table;
}

const std::vector<cells::Cell<CListJasaPs23, const QVariant&>>& cellsListJasa() {
    using L = cells::Cell<CListJasaPs23, const QVariant&>;
    // The slots' names, kept for the table's life.
    static const std::vector<QByteArray> slotNames = [] {
        std::vector<QByteArray> out;
        for (int i = 1; i <= ServicesList::kSlots; ++i)
            for (const char* cell : {"KdJasa", "Phsl", "Pjk"}) out.push_back(cell + QByteArray::number(i));
        return out;
    }();
    static const std::vector<L> table = [] {
        std::vector<L> t;
        agentAndPeriod(t);
        append(t, {
                      {"JmlPhsl", Kind::Amount, Display::Amount, 0, nullptr, 0, Norm::Gross},
                      {"JmlPjk", Kind::Amount, Display::Amount, 1, nullptr, 0, Norm::Tax},
                  });
        for (size_t i = 0; i < slotNames.size(); i += 3)
            cells::append(
                t,
                {
                    {slotNames[i].constData(), Kind::Text, Display::Text, -1, nullptr, 0, Norm::Code},
                    {slotNames[i + 1].constData(), Kind::Amount, Display::Amount, -1, nullptr, 0,
                     Norm::Gross},
                    {slotNames[i + 2].constData(), Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                });
        return t;
    }();
    return table;
}

// The return in the older layout: part I the PPh 23 lines (the other
// services 9a to 9c by code, the free line 10), part II the PPh 26 lines,
// the deposit and reporting dates and the attachment ticks and counts.
// Each box is the return window's; the setters are what its boxes and ticks
// hand their values to. A line's cells are normalised as its return's
// computation does: gross and tax floored, net share and tariff kept, each
// empty as 0, a services code empty as "00".
const std::vector<cells::Cell<cf113203, const QVariant&>>& cellsF113203() {
    static const std::vector<cells::Cell<cf113203, const QVariant&>> table = [] {
        auto t = returnCells<cf113203>();
        // Lines 7 (rent) and 8 (technical, management, construction and
        // consulting services), each a line on a net income.
        cells::insertAfter(t, "B166",
                           {
                               {"B173", Kind::Amount, Display::Amount, 19, &cf113203::aB173, 0, Norm::Gross},
                               {"B174", Kind::Rate, Display::Rate, 20, &cf113203::aB174, 0, Norm::Net},
                               {"B175", Kind::Rate, Display::Rate, 87, &cf113203::aB175, 0, Norm::Rate},
                               {"B176", Kind::Amount, Display::Amount, 21, &cf113203::aB176, 0, Norm::Tax},
                               {"B183", Kind::Amount, Display::Amount, 22, &cf113203::aB183, 0, Norm::Gross},
                               {"B184", Kind::Rate, Display::Rate, 23, &cf113203::aB184, 0, Norm::Net},
                               {"B185", Kind::Rate, Display::Rate, 88, &cf113203::aB185, 0, Norm::Rate},
                               {"B186", Kind::Amount, Display::Amount, 24, &cf113203::aB186, 0, Norm::Tax},
                           });
        return t;
    }();
    return table;
}

// The return in the 2009 layout: the older one's cells, lines 7 and 8
// divided into rent on land vehicles (7a) and other property (7b), and
// technical (8a), management (8b) and consulting (8c) services, in a window
// that numbers the tariffs of lines 1 to 6 and the other services' boxes
// after them and part II 28 boxes on; last, the parts of the 7a and 7b
// taxes withheld from payees without an NPWP.
const std::vector<cells::Cell<cf113203_2009, const QVariant&>>& cellsF113203_2009() {
    using R = cf113203_2009;
    using C = cells::Cell<R, const QVariant&>;
    static const std::vector<C> table = [] {
        auto t = returnCells<R>();
        // clang-format off
        cells::moveBoxes(t, {{"B115", 61}, {"B125", 62}, {"B135", 63}, {"B145", 64}, {"B155", 65}, {"B165", 66},
                             {"B19A2", 35}, {"B19A3", 36}, {"B19A4", 37}, {"B19A5", 72}, {"B19A6", 38},
                             {"B19B2", 40}, {"B19B3", 41}, {"B19B4", 42}, {"B19B5", 73}, {"B19B6", 43},
                             {"B19C2", 50}, {"B19C3", 51}, {"B19C4", 52}, {"B19C5", 74}, {"B19C6", 53},
                             {"B1101", 54}, {"B1102", 55}, {"B1103", 56}, {"B1104", 57}, {"B1105", 75},
                             {"B1106", 58}, {"JMLB16", 59}});
        // clang-format on
        cells::shiftBoxes(t, "B213", "C5", 28);
        cells::insertAfter(t, "B166",
                           {
                               {"B173a", Kind::Amount, Display::Amount, 19, &R::aB173a, 0, Norm::Gross},
                               {"B174a", Kind::Rate, Display::Rate, 20, &R::aB174a, 0, Norm::Net},
                               {"B175a", Kind::Rate, Display::Rate, 67, &R::aB175a, 0, Norm::Rate},
                               {"B176a", Kind::Amount, Display::Amount, 21, &R::aB176a, 0, Norm::Tax},
                               {"B173b", Kind::Amount, Display::Amount, 22, &R::aB173b, 0, Norm::Gross},
                               {"B174b", Kind::Rate, Display::Rate, 23, &R::aB174b, 0, Norm::Net},
                               {"B175b", Kind::Rate, Display::Rate, 68, &R::aB175b, 0, Norm::Rate},
                               {"B176b", Kind::Amount, Display::Amount, 24, &R::aB176b, 0, Norm::Tax},
                               {"B183a", Kind::Amount, Display::Amount, 25, &R::aB183a, 0, Norm::Gross},
                               {"B184a", Kind::Rate, Display::Rate, 26, &R::aB184a, 0, Norm::Net},
                               {"B185a", Kind::Rate, Display::Rate, 69, &R::aB185a, 0, Norm::Rate},
                               {"B186a", Kind::Amount, Display::Amount, 27, &R::aB186a, 0, Norm::Tax},
                               {"B183b", Kind::Amount, Display::Amount, 28, &R::aB183b, 0, Norm::Gross},
                               {"B184b", Kind::Rate, Display::Rate, 29, &R::aB184b, 0, Norm::Net},
                               {"B185b", Kind::Rate, Display::Rate, 70, &R::aB185b, 0, Norm::Rate},
                               {"B186b", Kind::Amount, Display::Amount, 30, &R::aB186b, 0, Norm::Tax},
                               {"B183c", Kind::Amount, Display::Amount, 31, &R::aB183c, 0, Norm::Gross},
                               {"B184c", Kind::Rate, Display::Rate, 32, &R::aB184c, 0, Norm::Net},
                               {"B185c", Kind::Rate, Display::Rate, 71, &R::aB185c, 0, Norm::Rate},
                               {"B186c", Kind::Amount, Display::Amount, 33, &R::aB186c, 0, Norm::Tax},
                           });
        cells::append(
            t, {partOf(C{"B176a2", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax}, "B176a"),
                partOf(C{"B176b2", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax}, "B176b")});
        return t;
    }();
    return table;
}

namespace {

// The slips' saves refuse what their cells cannot hold, read from here.
const bool kLimitsRegistered =
    storedValues::registerCells(QStringLiteral("F113306"), cellsF113306()) &&
    storedValues::registerCells(QStringLiteral("F113306_2009"), cellsF113306_2009()) &&
    storedValues::registerCells(QStringLiteral("F113307"), cellsF113307()) &&
    storedValues::registerCells(QStringLiteral("F113308"), cellsF113308()) &&
    storedValues::registerCells(QStringLiteral("F113318"), cellsF113318());

}  // namespace

std::vector<const char*> cellsOfLines(const std::vector<Line>& lines) {
    std::vector<const char*> out;
    out.reserve(lines.size() * 4);
    for (const Line& l : lines) out.insert(out.end(), {l.gross, l.net, l.rate, l.tax});
    return out;
}

}  // namespace Family2326
