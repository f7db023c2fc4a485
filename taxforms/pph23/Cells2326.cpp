/*
 * Describes the cells of the PPh 23 and PPh 26 slips, the bond-interest attachment, the return,
 * the slip list and the services list as tables, one row to a cell, and answers questions about
 * them. A table is built on its first use and then kept. Slip rows carry their line keys as
 * written; the return and the two lists mostly get theirs from keyLines once their rows are in
 * place. The functions at the end derive lines, normalisation lists, report items and totals from
 * row order, norm and key, so moving a row can change results. The names they return are pointers,
 * not copies.
 */
#include "Cells2326.h"

#include "DocumentStore.h"
#include "ServicesList.h"
#include "StoredValues.h"

namespace Family2326 {

// The tables keep a row to a line.
// clang-format off

using cells::Display;
using cells::Kind;
using cells::Norm;

namespace {

using cells::agentAndPeriod;
using cells::append;
// The key of the slip row and its header: the agent, the period, the slip's
// date and number and the payee.
template <class Rule>
void header(cells::TableOf<Rule>& t) {
    agentAndPeriod(t);
    // Row order and export order are separate: TGL_POTONG stands before NOBUKTI here but goes to
    // column 9, after the number in column 8 and the payee in columns 5 to 7.
    append(t, {
                  {.name = "TGL_POTONG", .kind = Kind::Date, .exportColumn = 9},
                  {.name = "NOBUKTI", .kind = Kind::Text, .exportColumn = 8},
                  {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
                  {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
                  {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
              });
}

// Lines 1 to 5 on the gross, alike in both layouts. The bond interest's
// gross (line 3) comes from the attachment. Each gross and tax moves the
// return's line of its own, line 3 the return's line 4 (its line 3 is the
// final slip's).
void grossLines(cells::TableOf<Rule23>& t) {
    append(t, {
                  {.name = "A13", .kind = Kind::Amount, .exportColumn = 11, .norm = Norm::Gross, .returnCell = "B113", .line = "A1", .rule = Rule23::Product},
                  {.name = "A15", .kind = Kind::Rate, .exportColumn = 12, .norm = Norm::Rate, .line = "A1", .rule = Rule23::Product},
                  {.name = "A16", .kind = Kind::Amount, .exportColumn = 13, .norm = Norm::Tax, .returnCell = "B116", .line = "A1", .rule = Rule23::Tax},
                  {.name = "A23", .kind = Kind::Amount, .exportColumn = 15, .norm = Norm::Gross, .returnCell = "B123", .line = "A2", .rule = Rule23::Product},
                  {.name = "A25", .kind = Kind::Rate, .exportColumn = 16, .norm = Norm::Rate, .line = "A2", .rule = Rule23::Product},
                  {.name = "A26", .kind = Kind::Amount, .exportColumn = 17, .norm = Norm::Tax, .returnCell = "B126", .line = "A2", .rule = Rule23::Tax},
                  {.name = "A33", .kind = Kind::Amount, .exportColumn = 18, .norm = Norm::Gross, .returnCell = "B143", .line = "A3", .rule = Rule23::Product},
                  {.name = "A35", .kind = Kind::Rate, .exportColumn = 19, .norm = Norm::Rate, .line = "A3", .rule = Rule23::Product},
                  {.name = "A36", .kind = Kind::Amount, .exportColumn = 20, .norm = Norm::Tax, .returnCell = "B146", .line = "A3", .rule = Rule23::Tax},
                  {.name = "A43", .kind = Kind::Amount, .exportColumn = 21, .norm = Norm::Gross, .returnCell = "B153", .line = "A4", .rule = Rule23::Product},
                  {.name = "A45", .kind = Kind::Rate, .exportColumn = 22, .norm = Norm::Rate, .line = "A4", .rule = Rule23::Product},
                  {.name = "A46", .kind = Kind::Amount, .exportColumn = 23, .norm = Norm::Tax, .returnCell = "B156", .line = "A4", .rule = Rule23::Tax},
                  {.name = "A53", .kind = Kind::Amount, .exportColumn = 24, .norm = Norm::Gross, .returnCell = "B163", .line = "A5", .rule = Rule23::Product},
                  {.name = "A55", .kind = Kind::Rate, .exportColumn = 25, .norm = Norm::Rate, .line = "A5", .rule = Rule23::Product},
                  {.name = "A56", .kind = Kind::Amount, .exportColumn = 26, .norm = Norm::Tax, .returnCell = "B166", .line = "A5", .rule = Rule23::Tax},
              });
}

// Lines 8a to 8c: three other services, each its kind's code (picked from
// the services list, no amount of its own) and a line on a net
// income: gross, net share, tariff and tax, its tariff the settings' "A85"
// while the return's line has no gross. Alike in both layouts but for
// how a line computes its tax: the thirds rule in the older layout; the
// 2009 layout changes the rule of its cells (cellsF113306_2009).
void serviceLines(cells::TableOf<Rule23>& t) {
    // Each line takes five columns in a row, code, gross, net share, tariff and tax: 47 to 51, 52
    // to 56 and 57 to 61. No row here names a return cell, so nothing in the table itself ties one
    // of these lines to a line of the return. The rules set here are the older layout's;
    // cellsF113306_2009 replaces those of the gross, net share and tariff cells after it has
    // called this.
    append(t, {
                  {.name = "A8a2", .kind = Kind::Text, .exportColumn = 47, .norm = Norm::Code, .line = "A8a"},
                  {.name = "A8a3", .kind = Kind::Amount, .exportColumn = 48, .norm = Norm::Gross, .line = "A8a", .rule = Rule23::NetIncome},
                  {.name = "A8a4", .kind = Kind::Rate, .exportColumn = 49, .norm = Norm::Net, .line = "A8a", .rule = Rule23::NetIncome},
                  {.name = "A8a5", .kind = Kind::Rate, .exportColumn = 50, .norm = Norm::Rate, .rateItem = "A85", .line = "A8a", .rule = Rule23::NetIncome},
                  {.name = "A8a6", .kind = Kind::Amount, .exportColumn = 51, .norm = Norm::Tax, .line = "A8a", .rule = Rule23::Tax},
                  {.name = "A8b2", .kind = Kind::Text, .exportColumn = 52, .norm = Norm::Code, .line = "A8b"},
                  {.name = "A8b3", .kind = Kind::Amount, .exportColumn = 53, .norm = Norm::Gross, .line = "A8b", .rule = Rule23::NetIncome},
                  {.name = "A8b4", .kind = Kind::Rate, .exportColumn = 54, .norm = Norm::Net, .line = "A8b", .rule = Rule23::NetIncome},
                  {.name = "A8b5", .kind = Kind::Rate, .exportColumn = 55, .norm = Norm::Rate, .rateItem = "A85", .line = "A8b", .rule = Rule23::NetIncome},
                  {.name = "A8b6", .kind = Kind::Amount, .exportColumn = 56, .norm = Norm::Tax, .line = "A8b", .rule = Rule23::Tax},
                  {.name = "A8c2", .kind = Kind::Text, .exportColumn = 57, .norm = Norm::Code, .line = "A8c"},
                  {.name = "A8c3", .kind = Kind::Amount, .exportColumn = 58, .norm = Norm::Gross, .line = "A8c", .rule = Rule23::NetIncome},
                  {.name = "A8c4", .kind = Kind::Rate, .exportColumn = 59, .norm = Norm::Net, .line = "A8c", .rule = Rule23::NetIncome},
                  {.name = "A8c5", .kind = Kind::Rate, .exportColumn = 60, .norm = Norm::Rate, .rateItem = "A85", .line = "A8c", .rule = Rule23::NetIncome},
                  {.name = "A8c6", .kind = Kind::Amount, .exportColumn = 61, .norm = Norm::Tax, .line = "A8c", .rule = Rule23::Tax},
              });
}

// The slip's total tax and its invoice.
void footer(cells::TableOf<Rule23>& t) {
    // Neither row has a line key or a norm: the total belongs to no single line, so lineCellOf
    // finds nothing for it. The PPh 26 slip puts its own total, JMLA5, in the same column 62.
    append(t, {
                  {.name = "JMLA6", .kind = Kind::Amount, .exportColumn = 62},
                  {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 63},
              });
}

// The tables of the return, the slip list and the services list write their
// lines in the order of the form, a code (where the line has one), a gross
// and its net share and tariff up to its tax, and no key: each such line is
// keyed here, once, by its gross cell's name. Cells outside a line (a
// payment code, a no-NPWP part) stay without one.
void keyLines(cells::Table& t) {
    // Rows of the line being read wait here until its tax turns up. The table must not grow
    // meanwhile, because these are pointers into it.
    std::vector<cells::Cell*> open;
    const char* gross = nullptr;
    for (cells::Cell& cell : t) {
        // A row that was given its key by hand, as those of the return's free line are, keeps it
        // and does not disturb the line being gathered.
        if (cell.line) continue;
        switch (cell.norm) {
            case Norm::Code:
                // A code opens a new line and drops whatever was gathered before it without
                // reaching a tax.
                open = {&cell};
                gross = nullptr;
                break;
            case Norm::Gross:
                // A gross joins what is open only when that is a code just before it. If a gross
                // was already seen, the earlier line never got its tax, so its rows are let go
                // without a key and this gross starts afresh.
                if (gross || (!open.empty() && open.back()->norm != Norm::Code)) open.clear();
                gross = cell.name;
                open.push_back(&cell);
                break;
            case Norm::Net:
            case Norm::Rate:
                // A net share or tariff that no gross precedes belongs to no line and is passed
                // over.
                if (gross) open.push_back(&cell);
                break;
            case Norm::Tax:
                // Keys are written only now, when the line is complete. From B19A1 (code), B19A3,
                // B19A4, B19A5 and B19A6 (tax) all five get the key B19A3, while the text cell
                // B19A2 among them gets none. A tax without a gross before it, such as B176a2,
                // finds nothing open and stays without a key.
                if (gross) {
                    open.push_back(&cell);
                    for (cells::Cell* c : open) c->line = gross;
                }
                open.clear();
                gross = nullptr;
                break;
            case Norm::None:
            case Norm::Text:
                break;
        }
    }
}

// The return's cells in both layouts: the header, lines 1 to 6, the other services 9a to 9c by code and
// the free line 10 (8a to 8c and 9 in the 2009 layout), part II, the dates
// and the attachment ticks and counts; each layout puts its own lines 7 and
// 8 after line 6.
cells::TableOf<RuleF113203> returnCells() {
    cells::TableOf<RuleF113203> t{
        {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
        {.name = "NMWP", .kind = Kind::Text},
        {.name = "ALM", .kind = Kind::Text},
        {.name = "MS_PAJAK", .kind = Kind::Count},
        {.name = "TH_PAJAK", .kind = Kind::Count},
        {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
        {.name = "TGL_SETOR", .kind = Kind::Date},
        {.name = "TGL_LAPOR", .kind = Kind::Date},
        {.name = "B113", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B115", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B116", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B123", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B125", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B126", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B133", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B135", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B136", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B143", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B145", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B146", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B153", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B155", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B156", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B163", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B165", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B166", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B19A1", .kind = Kind::Text, .norm = Norm::Code},
        {.name = "B19A2", .kind = Kind::Text},
        {.name = "B19A3", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B19A4", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
        {.name = "B19A5", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B19A6", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B19B1", .kind = Kind::Text, .norm = Norm::Code},
        {.name = "B19B2", .kind = Kind::Text},
        {.name = "B19B3", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B19B4", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
        {.name = "B19B5", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B19B6", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B19C1", .kind = Kind::Text, .norm = Norm::Code},
        {.name = "B19C2", .kind = Kind::Text},
        {.name = "B19C3", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B19C4", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
        {.name = "B19C5", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B19C6", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B1101", .kind = Kind::Text},
        {.name = "B1102", .kind = Kind::Text},
        {.name = "B1103", .kind = Kind::Amount, .norm = Norm::Gross, .line = "B110", .rule = RuleF113203::Factor},
        {.name = "B1104", .kind = Kind::Rate, .norm = Norm::Net, .line = "B110", .rule = RuleF113203::Factor},
        {.name = "B1105", .kind = Kind::Rate, .norm = Norm::Rate, .line = "B110", .rule = RuleF113203::Factor},
        {.name = "B1106", .kind = Kind::Amount, .norm = Norm::Tax, .line = "B110", .rule = RuleF113203::Number},
        {.name = "JMLB16", .kind = Kind::Amount},
        {.name = "B213", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B215", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B216", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B223", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B225", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B226", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B233", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B235", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B236", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B243", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B245", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B246", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B253", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B255", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B256", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B263", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B265", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B266", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B273", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B275", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B276", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B283", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B284", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
        {.name = "B285", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B286", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B293", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B294", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
        {.name = "B295", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B296", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "B2103", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
        {.name = "B2105", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
        {.name = "B2106", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
        {.name = "JMLB26", .kind = Kind::Amount},
        {.name = "CHKC1", .kind = Kind::Amount},
        {.name = "C1", .kind = Kind::Amount, .display = Display::Whole},
        {.name = "CHKC2", .kind = Kind::Amount},
        {.name = "CHKC3", .kind = Kind::Amount},
        {.name = "CHKC4", .kind = Kind::Amount},
        {.name = "C4", .kind = Kind::Amount, .display = Display::Whole},
        {.name = "CHKC5", .kind = Kind::Amount},
        {.name = "C5", .kind = Kind::Amount, .display = Display::Whole},
        {.name = "CHKC6", .kind = Kind::Amount},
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
const cells::Table& cellsF113306() {
    // The lambda runs once, on the first call, and the table is then neither copied nor changed,
    // so pointers to its rows and names stay good for the program's life. The other tables are
    // kept in the same way.
    static const cells::Table table = [] {
        cells::TableOf<Rule23> t;
        header(t);
        grossLines(t);
        append(t, {
                      {.name = "A63", .kind = Kind::Amount, .exportColumn = 27, .norm = Norm::Gross, .returnCell = "B173", .line = "A6", .rule = Rule23::NetIncome},
                      {.name = "A64", .kind = Kind::Rate, .exportColumn = 28, .norm = Norm::Net, .line = "A6", .rule = Rule23::NetIncome},
                      {.name = "A65", .kind = Kind::Rate, .exportColumn = 29, .norm = Norm::Rate, .line = "A6", .rule = Rule23::NetIncome},
                      {.name = "A66", .kind = Kind::Amount, .exportColumn = 30, .norm = Norm::Tax, .returnCell = "B176", .line = "A6", .rule = Rule23::Tax},
                      {.name = "A73", .kind = Kind::Amount, .exportColumn = 35, .norm = Norm::Gross, .returnCell = "B183", .line = "A7", .rule = Rule23::NetIncome},
                      {.name = "A74", .kind = Kind::Rate, .exportColumn = 36, .norm = Norm::Net, .line = "A7", .rule = Rule23::NetIncome},
                      {.name = "A75", .kind = Kind::Rate, .exportColumn = 37, .norm = Norm::Rate, .line = "A7", .rule = Rule23::NetIncome},
                      {.name = "A76", .kind = Kind::Amount, .exportColumn = 38, .norm = Norm::Tax, .returnCell = "B186", .line = "A7", .rule = Rule23::Tax},
                  });
        serviceLines(t);
        footer(t);
        return t;
    }();
    return table;
}

// The 2009 layout: line 6 divided into land vehicles (6a) and other
// property (6b), line 7 into technical (7a), management (7b) and
// consulting (7c) services; the services lines take their tax by the
// services rule, and the payee's NPWP decides the no-NPWP rule.
const cells::Table& cellsF113306_2009() {
    static const cells::Table table = [] {
        cells::TableOf<Rule23> t;
        header(t);
        // Changes a row that header has just added, so it has to come after it. The older slip and
        // the PPh 26 slip do not make this change.
        t.setRule("NPWPLT", Rule23::Payee);
        grossLines(t);
        // Each rent line takes the settings' "A65" tariff while its return
        // line has no gross, each services line "A85", or under PMK-244 its
        // services code.
        append(t, {
                      {.name = "A63a", .kind = Kind::Amount, .exportColumn = 27, .norm = Norm::Gross, .returnCell = "B173a", .line = "A6a", .rule = Rule23::NetIncome},
                      {.name = "A64a", .kind = Kind::Rate, .exportColumn = 28, .norm = Norm::Net, .line = "A6a", .rule = Rule23::NetIncome},
                      {.name = "A65a", .kind = Kind::Rate, .exportColumn = 29, .norm = Norm::Rate, .rateItem = "A65", .line = "A6a", .rule = Rule23::NetIncome},
                      {.name = "A66a", .kind = Kind::Amount, .exportColumn = 30, .norm = Norm::Tax, .returnCell = "B176a", .line = "A6a", .rule = Rule23::Tax},
                      {.name = "A63b", .kind = Kind::Amount, .exportColumn = 31, .norm = Norm::Gross, .returnCell = "B173b", .line = "A6b", .rule = Rule23::NetIncome},
                      {.name = "A64b", .kind = Kind::Rate, .exportColumn = 32, .norm = Norm::Net, .line = "A6b", .rule = Rule23::NetIncome},
                      {.name = "A65b", .kind = Kind::Rate, .exportColumn = 33, .norm = Norm::Rate, .rateItem = "A65", .line = "A6b", .rule = Rule23::NetIncome},
                      {.name = "A66b", .kind = Kind::Amount, .exportColumn = 34, .norm = Norm::Tax, .returnCell = "B176b", .line = "A6b", .rule = Rule23::Tax},
                      {.name = "A73a", .kind = Kind::Amount, .exportColumn = 35, .norm = Norm::Gross, .returnCell = "B183a", .line = "A7a", .rule = Rule23::Service},
                      {.name = "A74a", .kind = Kind::Rate, .exportColumn = 36, .norm = Norm::Net, .line = "A7a", .rule = Rule23::Service},
                      {.name = "A75a", .kind = Kind::Rate, .exportColumn = 37, .norm = Norm::Rate, .rateItem = "A85", .servicesCode = "01", .line = "A7a", .rule = Rule23::Service},
                      {.name = "A76a", .kind = Kind::Amount, .exportColumn = 38, .norm = Norm::Tax, .returnCell = "B186a", .line = "A7a", .rule = Rule23::Tax},
                      {.name = "A73b", .kind = Kind::Amount, .exportColumn = 39, .norm = Norm::Gross, .returnCell = "B183b", .line = "A7b", .rule = Rule23::Service},
                      {.name = "A74b", .kind = Kind::Rate, .exportColumn = 40, .norm = Norm::Net, .line = "A7b", .rule = Rule23::Service},
                      {.name = "A75b", .kind = Kind::Rate, .exportColumn = 41, .norm = Norm::Rate, .rateItem = "A85", .servicesCode = "02", .line = "A7b", .rule = Rule23::Service},
                      {.name = "A76b", .kind = Kind::Amount, .exportColumn = 42, .norm = Norm::Tax, .returnCell = "B186b", .line = "A7b", .rule = Rule23::Tax},
                      {.name = "A73c", .kind = Kind::Amount, .exportColumn = 43, .norm = Norm::Gross, .returnCell = "B183c", .line = "A7c", .rule = Rule23::Service},
                      {.name = "A74c", .kind = Kind::Rate, .exportColumn = 44, .norm = Norm::Net, .line = "A7c", .rule = Rule23::Service},
                      {.name = "A75c", .kind = Kind::Rate, .exportColumn = 45, .norm = Norm::Rate, .rateItem = "A85", .servicesCode = "03", .line = "A7c", .rule = Rule23::Service},
                      {.name = "A76c", .kind = Kind::Amount, .exportColumn = 46, .norm = Norm::Tax, .returnCell = "B186c", .line = "A7c", .rule = Rule23::Tax},
                  });
        serviceLines(t);
        // Nine cells go over to the services rule; the three taxes A8a6, A8b6 and A8c6 keep the
        // rule Tax they were given. The two exceptions that follow have to stay after this loop,
        // which would otherwise set A8a5 and A8b3 back to Service.
        for (const char* name : {"A8a3", "A8a4", "A8a5", "A8b3", "A8b4", "A8b5", "A8c3", "A8c4", "A8c5"})
            t.setRule(name, Rule23::Service);
        // These two work the line's factor out before they store their value.
        t.setRule("A8a5", Rule23::ServiceFactorFirst);
        t.setRule("A8b3", Rule23::ServiceFactorFirst);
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

// Falls back to the cell itself when it was not divided, so a caller can treat all cells alike:
// A13 gives A13 and two nulls, A63 gives A63a, A63b and a null. The comparison minds upper and
// lower case. In the fallback the pointer handed in is the one handed back, so the caller's text
// has to live as long as the result.
std::array<const char*, 3> dividedCells(const std::vector<Division>& divisions, const char* older) {
    for (const Division& d : divisions)
        if (qstrcmp(d.older, older) == 0) return d.cells;
    return {older, nullptr, nullptr};
}

// Only the 7a and 8a net shares and rates stand for their older lines.
const std::vector<Division>& divisionsF113203_2009() {
    // The no-NPWP parts B176a2 and B176b2 are not listed under B176: they are already contained in
    // B176a and B176b, and adding them would count that tax twice.
    static const std::vector<Division> divisions{
        {"B173", {"B173a", "B173b", nullptr}}, {"B174", {"B174a", nullptr, nullptr}},
        {"B175", {"B175a", nullptr, nullptr}}, {"B176", {"B176a", "B176b", nullptr}},
        {"B183", {"B183a", "B183b", "B183c"}}, {"B184", {"B184a", nullptr, nullptr}},
        {"B185", {"B185a", nullptr, nullptr}}, {"B186", {"B186a", "B186b", "B186c"}},
    };
    return divisions;
}

// Lets the 2009 return be reported in the shape of the older one: an item for each row of the
// older table, in its order. B113 stays itself and B183 becomes B183a, B183b and B183c. A cell
// that neither the older table nor the divisions name, such as B174b or B176a2, does not appear.
const std::vector<ReportItem>& reportF113203_2009() {
    static const std::vector<ReportItem> items = reportItems(cellsF113203(), divisionsF113203_2009());
    return items;
}

// The PPh 26 slip, alike in both layouts: ten lines of gross, tariff and
// tax, lines 8 and 9 also an estimated net income. Its total is JMLA5;
// it normalises by rule (normCellsByRule).
const cells::Table& cellsF113308() {
    static const cells::Table table = [] {
        cells::TableOf<RuleF113308> t;
        header(t);
        append(t, {
                      {.name = "A12", .kind = Kind::Amount, .exportColumn = 11, .norm = Norm::Gross, .line = "A1", .rule = RuleF113308::Operand},
                      {.name = "A14", .kind = Kind::Rate, .exportColumn = 12, .norm = Norm::Rate, .line = "A1", .rule = RuleF113308::Operand},
                      {.name = "A15", .kind = Kind::Amount, .exportColumn = 13, .norm = Norm::Tax, .line = "A1", .rule = RuleF113308::Tax},
                      {.name = "A22", .kind = Kind::Amount, .exportColumn = 15, .norm = Norm::Gross, .line = "A2", .rule = RuleF113308::Operand},
                      {.name = "A24", .kind = Kind::Rate, .exportColumn = 16, .norm = Norm::Rate, .line = "A2", .rule = RuleF113308::Operand},
                      {.name = "A25", .kind = Kind::Amount, .exportColumn = 17, .norm = Norm::Tax, .line = "A2", .rule = RuleF113308::Tax},
                      {.name = "A32", .kind = Kind::Amount, .exportColumn = 18, .norm = Norm::Gross, .line = "A3", .rule = RuleF113308::Operand},
                      {.name = "A34", .kind = Kind::Rate, .exportColumn = 19, .norm = Norm::Rate, .line = "A3", .rule = RuleF113308::Operand},
                      {.name = "A35", .kind = Kind::Amount, .exportColumn = 20, .norm = Norm::Tax, .line = "A3", .rule = RuleF113308::Tax},
                      {.name = "A42", .kind = Kind::Amount, .exportColumn = 21, .norm = Norm::Gross, .line = "A4", .rule = RuleF113308::Operand},
                      {.name = "A44", .kind = Kind::Rate, .exportColumn = 22, .norm = Norm::Rate, .line = "A4", .rule = RuleF113308::Operand},
                      {.name = "A45", .kind = Kind::Amount, .exportColumn = 23, .norm = Norm::Tax, .line = "A4", .rule = RuleF113308::Tax},
                      {.name = "A52", .kind = Kind::Amount, .exportColumn = 24, .norm = Norm::Gross, .line = "A5", .rule = RuleF113308::Operand},
                      {.name = "A54", .kind = Kind::Rate, .exportColumn = 25, .norm = Norm::Rate, .line = "A5", .rule = RuleF113308::Operand},
                      {.name = "A55", .kind = Kind::Amount, .exportColumn = 26, .norm = Norm::Tax, .line = "A5", .rule = RuleF113308::Tax},
                      {.name = "A62", .kind = Kind::Amount, .exportColumn = 27, .norm = Norm::Gross, .line = "A6", .rule = RuleF113308::Operand},
                      {.name = "A64", .kind = Kind::Rate, .exportColumn = 29, .norm = Norm::Rate, .line = "A6", .rule = RuleF113308::Operand},
                      {.name = "A65", .kind = Kind::Amount, .exportColumn = 30, .norm = Norm::Tax, .line = "A6", .rule = RuleF113308::Tax},
                      {.name = "A72", .kind = Kind::Amount, .exportColumn = 35, .norm = Norm::Gross, .line = "A7", .rule = RuleF113308::Operand},
                      {.name = "A74", .kind = Kind::Rate, .exportColumn = 37, .norm = Norm::Rate, .line = "A7", .rule = RuleF113308::Operand},
                      {.name = "A75", .kind = Kind::Amount, .exportColumn = 38, .norm = Norm::Tax, .line = "A7", .rule = RuleF113308::Tax},
                      {.name = "A82", .kind = Kind::Amount, .exportColumn = 48, .norm = Norm::Gross, .line = "A8", .rule = RuleF113308::Operand},
                      {.name = "A83", .kind = Kind::Rate, .exportColumn = 49, .norm = Norm::Net, .line = "A8", .rule = RuleF113308::Operand},
                      {.name = "A84", .kind = Kind::Rate, .exportColumn = 50, .norm = Norm::Rate, .line = "A8", .rule = RuleF113308::Operand},
                      {.name = "A85", .kind = Kind::Amount, .exportColumn = 51, .norm = Norm::Tax, .line = "A8", .rule = RuleF113308::Tax},
                      {.name = "A92", .kind = Kind::Amount, .exportColumn = 53, .norm = Norm::Gross, .line = "A9", .rule = RuleF113308::Operand},
                      {.name = "A93", .kind = Kind::Rate, .exportColumn = 54, .norm = Norm::Net, .line = "A9", .rule = RuleF113308::Operand},
                      {.name = "A94", .kind = Kind::Rate, .exportColumn = 55, .norm = Norm::Rate, .line = "A9", .rule = RuleF113308::Operand},
                      {.name = "A95", .kind = Kind::Amount, .exportColumn = 56, .norm = Norm::Tax, .line = "A9", .rule = RuleF113308::Tax},
                      {.name = "A102", .kind = Kind::Amount, .exportColumn = 58, .norm = Norm::Gross, .line = "A10", .rule = RuleF113308::Operand},
                      {.name = "A104", .kind = Kind::Rate, .exportColumn = 60, .norm = Norm::Rate, .line = "A10", .rule = RuleF113308::Operand},
                      {.name = "A105", .kind = Kind::Amount, .exportColumn = 61, .norm = Norm::Tax, .line = "A10", .rule = RuleF113308::Tax},
                      {.name = "JMLA5", .kind = Kind::Amount, .exportColumn = 62},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 63},
                  });
        return t;
    }();
    return table;
}

// The final PPh 23 slip: the slip's header and one line of interest,
// tariff and tax; the tax is the slip's total, and the payee's NPWP
// decides the no-NPWP rule.
const cells::Table& cellsF113307() {
    static const cells::Table table = [] {
        cells::TableOf<RuleF113307> t;
        header(t);
        t.setRule("NPWPLT", RuleF113307::Payee);
        append(t, {
                      {.name = "JMLPHSL", .kind = Kind::Amount, .exportColumn = 11, .line = "1", .rule = RuleF113307::Interest},
                      {.name = "TARIFPHSL", .kind = Kind::Rate, .exportColumn = 12, .line = "1", .rule = RuleF113307::Interest},
                      {.name = "PPHDIPTG", .kind = Kind::Amount, .exportColumn = 13, .line = "1", .rule = RuleF113307::Tax},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 63},
                  });
        return t;
    }();
    return table;
}

// The bond-interest attachment: its slip's agent, payee, period and number,
// the article ticks, the bond's three dates, then the bond and its
// interest and discount. Its export line takes the bond's items into the
// gross columns of a slip's lines 1 to 6.
const cells::Table& cellsF113318() {
    // The line key here is the name of the computed cell: b1 and d1 carry k2, h1 and i1 carry j2,
    // and each result carries its own name, which matches what interest and discount of CF113318
    // compute. Some names differ in case from those CF113318 asks for, E1 for e1 for example;
    // cellOf finds them because it ignores case. j2 and JML alone spell out limits: j2 falls below
    // zero when the sale price is under the purchase price, and JML includes it.
    static const cells::Table table = cells::TableOf<RuleF113318>{
        {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
        {.name = "NMWP", .kind = Kind::Text},
        {.name = "ALM", .kind = Kind::Text},
        {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
        {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
        {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
        {.name = "MS_PAJAK", .kind = Kind::Count},
        {.name = "TH_PAJAK", .kind = Kind::Count},
        {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
        {.name = "NOBUKTIPTG", .kind = Kind::Text, .exportColumn = 8},
        {.name = "TGL_POTONG", .kind = Kind::Date, .exportColumn = 9},
        {.name = "OPTPPH", .kind = Kind::Count, .exportColumn = 64},
        {.name = "OPTPPHPS23", .kind = Kind::Count, .exportColumn = 65},
        {.name = "E1", .kind = Kind::Date, .exportColumn = 66},
        {.name = "F1", .kind = Kind::Date, .exportColumn = 67},
        {.name = "G1", .kind = Kind::Date, .exportColumn = 68},
        {.name = "a1", .kind = Kind::Text, .exportColumn = 10},
        {.name = "b1", .kind = Kind::Amount, .exportColumn = 11, .line = "k2", .rule = RuleF113318::Nominal},
        {.name = "c1", .kind = Kind::Text, .exportColumn = 14},
        {.name = "d1", .kind = Kind::Rate, .exportColumn = 12, .line = "k2", .rule = RuleF113318::YearlyRate},
        {.name = "h1", .kind = Kind::Amount, .exportColumn = 15, .line = "j2", .rule = RuleF113318::Price},
        {.name = "i1", .kind = Kind::Amount, .exportColumn = 18, .line = "j2", .rule = RuleF113318::Price},
        {.name = "j2",
         .kind = Kind::Amount,
         .exportColumn = 21,
         .limits = {cells::kMostAmount, true},
         .line = "j2",
         .rule = RuleF113318::Whole},
        {.name = "k2", .kind = Kind::Amount, .exportColumn = 24, .line = "k2", .rule = RuleF113318::Whole},
        {.name = "JML", .kind = Kind::Amount, .exportColumn = 27, .limits = {cells::kMostAmount, true}, .rule = RuleF113318::Whole},
        {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 63},
    };
    return table;
}

const cells::Table& cellsD113205() {
    static const cells::Table table = [] {
        cells::Table t;
        agentAndPeriod(t);
        // The Pasal 23 gross and tax, then the Pasal 26 ones: a line of
        // totals for each chapter.
        append(t, {
                      {.name = "TOTA6", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "TOTA7", .kind = Kind::Amount, .norm = Norm::Tax},
                      {.name = "TOTB6", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "TOTB7", .kind = Kind::Amount, .norm = Norm::Tax},
                  });
        // Runs last because it reads finished lines. TOTA6 and TOTA7 get the key TOTA6, TOTB6 and
        // TOTB7 the key TOTB6, so the table has two lines without a net share or tariff.
        keyLines(t);
        return t;
    }();
    return table;
}

// A line of either chapter: the slip's period, its number in the list, the
// payee, the slip's number and date, its gross and tax, and the remark.
const cells::Table& cellsD113205Line() {
    static const cells::Table table = [] {
        cells::Table t;
        cells::slipLineHead(t);
        // Gross has to stand before tax: keyLines opens a line at the gross and closes it at the
        // tax, and in the other order neither would get a key. The remark comes after the tax and
        // stays outside the line.
        append(t, {
                      {.name = "JMLOBJPJK", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "PPHDIPTG", .kind = Kind::Amount, .norm = Norm::Tax},
                      {.name = "KETERANGAN", .kind = Kind::Text},
                  });
        keyLines(t);
        return t;
    }();
    return table;
}

const cells::Table& cellsListJasa() {
    // The slots' names, kept for the table's life.
    static const std::vector<QByteArray> slotNames = [] {
        // A cell holds only a pointer to its name, so names put together at run time need an
        // owner. The list is complete before the table is built and is not touched afterwards; a
        // later change could move the texts and leave the rows pointing at nothing. The order is
        // KdJasa1, Phsl1, Pjk1, KdJasa2 and so on.
        std::vector<QByteArray> out;
        for (int i = 1; i <= ServicesList::kSlots; ++i)
            for (const char* cell : {"KdJasa", "Phsl", "Pjk"}) out.push_back(cell + QByteArray::number(i));
        return out;
    }();
    static const cells::Table table = [] {
        cells::Table t;
        agentAndPeriod(t);
        append(t, {
                      {.name = "JmlPhsl", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "JmlPjk", .kind = Kind::Amount, .norm = Norm::Tax},
                  });
        // The names come in threes, one step of the loop to a slot: i = 3 gives the rows KdJasa2,
        // Phsl2 and Pjk2. The code stands first so that keyLines takes it into the slot's line.
        for (size_t i = 0; i < slotNames.size(); i += 3)
            cells::append(
                t, {
                       {.name = slotNames[i].constData(), .kind = Kind::Text, .norm = Norm::Code},
                       {.name = slotNames[i + 1].constData(), .kind = Kind::Amount, .norm = Norm::Gross},
                       {.name = slotNames[i + 2].constData(), .kind = Kind::Amount, .norm = Norm::Tax},
                   });
        // The totals get the key JmlPhsl and slot 1 the key Phsl1, its code included. So linesOf
        // gives the totals as its first line, while codedLinesOf gives the slots alone, the totals
        // having no code.
        keyLines(t);
        return t;
    }();
    return table;
}

// The return in the older layout: part I the PPh 23 lines (the other
// services 9a to 9c by code, the free line 10), part II the PPh 26 lines,
// the deposit and reporting dates and the attachment ticks and counts.
// A number cell is taken as a number (RuleF113203::Number). A line's cells are normalised as its return's
// computation does: gross and tax floored, net share and tariff kept, each
// empty as 0, a services code empty as "00".
const cells::Table& cellsF113203() {
    static const cells::Table table = [] {
        cells::TableOf<RuleF113203> t = returnCells();
        // Lines 7 (rent) and 8 (technical, management, construction and
        // consulting services), each a line on a net income.
        cells::insertAfter(
            t, "B166",
            {
                {.name = "B173", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
                {.name = "B174", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
                {.name = "B175", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
                {.name = "B176", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
                {.name = "B183", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
                {.name = "B184", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
                {.name = "B185", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
                {.name = "B186", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
            });
        keyLines(t.rows());
        return t;
    }();
    return table;
}

// The return in the 2009 layout: the older one's cells, lines 7 and 8
// divided into rent on land vehicles (7a) and other property (7b), and
// technical (8a), management (8b) and consulting (8c) services; last, the
// parts of the 7a and 7b
// taxes withheld from payees without an NPWP.
const cells::Table& cellsF113203_2009() {
    static const cells::Table table = [] {
        cells::TableOf<RuleF113203> t = returnCells();
        cells::insertAfter(
            t, "B166",
            {
                {.name = "B173a", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
                {.name = "B174a", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
                {.name = "B175a", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
                {.name = "B176a", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
                {.name = "B173b", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
                {.name = "B174b", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
                {.name = "B175b", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
                {.name = "B176b", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
                {.name = "B183a", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
                {.name = "B184a", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
                {.name = "B185a", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
                {.name = "B186a", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
                {.name = "B183b", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
                {.name = "B184b", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
                {.name = "B185b", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
                {.name = "B186b", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
                {.name = "B183c", .kind = Kind::Amount, .norm = Norm::Gross, .rule = RuleF113203::Number},
                {.name = "B184c", .kind = Kind::Rate, .norm = Norm::Net, .rule = RuleF113203::Number},
                {.name = "B185c", .kind = Kind::Rate, .norm = Norm::Rate, .rule = RuleF113203::Number},
                {.name = "B186c", .kind = Kind::Amount, .norm = Norm::Tax, .rule = RuleF113203::Number},
            });
        // Both cells are taxes by their norm, so they are normalised like one, but partOf names
        // the tax that already contains them. returnColumns lists them among the taxes and leaves
        // them out of the totals and the nil cells. Standing at the end with no gross before them,
        // they get no line key either.
        cells::append(t, {{.name = "B176a2", .kind = Kind::Amount, .norm = Norm::Tax, .partOf = "B176a"},
                          {.name = "B176b2", .kind = Kind::Amount, .norm = Norm::Tax, .partOf = "B176b"}});
        keyLines(t.rows());
        return t;
    }();
    return table;
}

// clang-format on

namespace {

// The slips' saves refuse what their cells cannot hold, read from here.
const bool kLimitsRegistered =
    storedValues::registerCells(QStringLiteral("F113306"), cellsF113306()) &&
    storedValues::registerCells(QStringLiteral("F113306_2009"), cellsF113306_2009()) &&
    storedValues::registerCells(QStringLiteral("F113307"), cellsF113307()) &&
    storedValues::registerCells(QStringLiteral("F113308"), cellsF113308()) &&
    storedValues::registerCells(QStringLiteral("F113318"), cellsF113318());

}  // namespace

// Finds a cell by name without regard to case and gives a reference into the table itself, which
// lineCellOf needs for its walk. A name the table lacks throws, so callers need no test for null.
// The first match in table order wins.
const cells::Cell& cellOf(const cells::Table& table, const char* name) {
    // A keystroke's lookup: the names' first two letters sort most rows out
    // before they are compared whole.
    const auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); };
    // An empty name has no second letter, so its end is tested before the next character is read.
    const char first = lower(name[0]), second = name[0] ? lower(name[1]) : '\0';
    for (const cells::Cell& cell : table)
        if (lower(cell.name[0]) == first && lower(cell.name[1]) == second && qstricmp(cell.name, name) == 0)
            return cell;
    throw cells::noCell(QLatin1String(name));
}

// Leaves the search to cells::cellNamed and turns its null into the same error the other overload
// raises.
const cells::Cell& cellOf(const cells::Table& table, QStringView name) {
    const cells::Cell* cell = cells::cellNamed(table, name);
    if (!cell) throw cells::noCell(name.toString());
    return *cell;
}

// Finds the cell with a given norm on the same line as the given one: from A16 of a PPh 23 slip,
// asked for the gross, it steps back over A15 to A13 and gives that name. The cell has to be a row
// of this very table and not a copy, because the walk moves from its address to the rows beside
// it. A row with another key, or with none, ends the walk.
const char* lineCellOf(const cells::Table& table, const cells::Cell& cell, cells::Norm norm) {
    const auto sameLine = [&cell](const cells::Cell& c) { return c.line && qstrcmp(c.line, cell.line) == 0; };
    // Tested before the first use of sameLine, which compares against this key.
    if (!cell.line) return nullptr;
    const cells::Cell* first = &cell;
    while (first != table.data() && sameLine(first[-1])) --first;
    // Goes forward from the line's first row and stops at the table's end or at the next line, so
    // a cell of a neighbouring line is not picked up.
    for (const cells::Cell* c = first; c != table.data() + table.size() && sameLine(*c); ++c)
        if (c->norm == norm) return c->name;
    return nullptr;
}

// Makes one item for each row of the older table, divided or not, so an item's position is that of
// its row. The items hold pointers to names from the table and from the divisions, and both have
// to outlive them.
std::vector<ReportItem> reportItems(const cells::Table& older, const std::vector<Division>& divisions) {
    std::vector<ReportItem> out;
    out.reserve(older.size());
    for (const cells::Cell& cell : older) out.push_back({dividedCells(divisions, cell.name)});
    return out;
}

// Keeps the table's order, line by line: A13, A15, A16, A23 and so on for a PPh 23 slip. Cells
// without a norm, such as the totals, are left out, while those with the norm Text are kept.
std::vector<slips::NormCell> normCells(const cells::Table& table) {
    std::vector<slips::NormCell> out;
    for (const cells::Cell& cell : table)
        if (cell.norm != Norm::None) out.push_back({cell.name, cell.norm});
    return out;
}

// Groups the cells by norm instead of by line: for the PPh 26 slip all grosses from A12 to A102
// come first, then the net shares A83 and A93, the tariffs and the taxes. Within a group the
// table's order holds. Cells with the norm Text are left out here, unlike in normCells.
std::vector<slips::NormCell> normCellsByRule(const cells::Table& table) {
    std::vector<slips::NormCell> out;
    for (const Norm rule : {Norm::Gross, Norm::Net, Norm::Rate, Norm::Tax, Norm::Code})
        for (const cells::Cell& cell : table)
            if (cell.norm == rule) out.push_back({cell.name, cell.norm});
    return out;
}

// Goes by the norm alone and does not look at keys, so a gross is listed even when its line has no
// tax or no key.
std::vector<const char*> grossCells(const cells::Table& table) {
    std::vector<const char*> out;
    for (const cells::Cell& cell : table)
        if (cell.norm == Norm::Gross) out.push_back(cell.name);
    return out;
}

namespace {

// The lines of a table by their key, in the order their first cells stand:
// each line's code (where it has one) and the first of its cells each rule
// of normalisation keeps. One pass: the cells of a line stand together, so
// the line last opened is looked at first.
struct KeyedLine {
    // The key is compared as text, so rows that spell the same key in separate literals still fall
    // into one line.
    const char* key;
    const char* code;
    Line line;
};
std::vector<KeyedLine> keyedLines(const cells::Table& table) {
    std::vector<KeyedLine> out;
    for (const cells::Cell& cell : table) {
        // A row without a key belongs to no line, and the norms None and Text have no place in a
        // Line. Leaving them out here is what lets the choice of slot below treat its last case as
        // the tax.
        if (!cell.line || cell.norm == Norm::None || cell.norm == Norm::Text) continue;
        // Searching from the back finds the current line at the first try. A line interrupted by a
        // row without a key, as B19A2 does between B19A1 and B19A3, is found again and not opened
        // twice.
        auto at = std::find_if(out.rbegin(), out.rend(),
                               [&](const KeyedLine& l) { return qstrcmp(l.key, cell.line) == 0; });
        // The reference is used only within this step, since the next line added may move the
        // list's items.
        KeyedLine& l = at != out.rend() ? *at : out.emplace_back(KeyedLine{cell.line, nullptr, {}});
        const char** slot = cell.norm == Norm::Code    ? &l.code
                            : cell.norm == Norm::Gross ? &l.line.gross
                            : cell.norm == Norm::Net   ? &l.line.net
                            : cell.norm == Norm::Rate  ? &l.line.rate
                                                       : &l.line.tax;
        // The first cell of a norm keeps the place; a second one with the same key and norm is
        // passed over. The line with key B19A3 ends up with code B19A1, gross B19A3, net share
        // B19A4, tariff B19A5 and tax B19A6.
        if (!*slot) *slot = cell.name;
    }
    return out;
}

}  // namespace

// Gives the lines that have a gross, in table order. A part the line does not have is null: the
// return's line B113 has a tariff and a tax but no net share, so callers have to test net before
// they use it.
std::vector<Line> linesOf(const cells::Table& table) {
    std::vector<Line> out;
    for (const KeyedLine& l : keyedLines(table))
        if (l.line.gross) out.push_back(l.line);
    return out;
}

// Keeps the lines with a services code. On the return these are the other services B19A, B19B and
// B19C in that order, the same in both layouts since returnCells writes them; the free line has no
// code cell and is left out. CListJasaPs23::pUpdate takes the first one for the list's totals, so
// the order of these rows in the table is part of the contract.
std::vector<CodedLine> codedLinesOf(const cells::Table& table) {
    std::vector<CodedLine> out;
    for (const KeyedLine& l : keyedLines(table))
        if (l.code && l.line.gross) out.push_back({l.code, l.line});
    return out;
}

// Sorts a return table's cells in one pass into the column lists its computation works with, then
// attaches the taxes to the totals and picks out the factor lines. The rule of a cell is read as
// RuleF113203, so the table has to be one of the return's. The totals may be given in any order,
// and the result keeps that order.
ReturnColumns returnColumns(const cells::Table& table, std::initializer_list<const char*> totals) {
    ReturnColumns out;
    // A total adds the taxes of its part of the return: those after the
    // total before it, a tax that is part of another left out.
    std::vector<std::ptrdiff_t> places;
    // Notes the row at which each total stands. A total the table does not have throws here,
    // before anything is sorted.
    for (const char* total : totals) places.push_back(&cellOf(table, total) - table.data());
    out.terms.resize(totals.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const cells::Cell& cell = table[i];
        if (cell.norm == Norm::Gross) out.gross.push_back(cell.name);
        if (cell.norm == Norm::Net) out.nets.push_back(cell.name);
        if (cell.norm == Norm::Rate) out.rates.push_back(cell.name);
        // A tariff with the rule Factor, B1105 on the return, is listed among the rates but not
        // among those to be zeroed.
        if (cell.norm == Norm::Rate && cells::ruleOf<RuleF113203>(cell) != RuleF113203::Factor)
            out.zeroedRates.push_back(cell.name);
        // From here on the row is a tax; all other norms have been dealt with above.
        if (cell.norm != Norm::Tax) continue;
        out.taxes.push_back(cell.name);
        // The part of another tax is listed as a tax and nothing more. Its amount is already in
        // the tax it belongs to, and a total with both would count it twice.
        if (cell.partOf) continue;
        out.nilCells.push_back(cell.name);
        std::size_t part = places.size();
        // Looks for the nearest total that stands after this row. With JMLB16 and JMLB26 given,
        // both stand after B116 and the nearer JMLB16 takes it; for B216 only JMLB26 is left. The
        // starting value places.size() means that none has been found yet.
        for (std::size_t t = 0; t < places.size(); ++t)
            if (places[t] > std::ptrdiff_t(i) && (part == places.size() || places[t] < places[part]))
                part = t;
        // A tax standing after the last total goes into no sum.
        if (part < places.size()) out.terms[part].push_back(cell.name);
    }
    // The counter runs beside the list of totals, so each name meets the terms gathered under its
    // own position.
    std::size_t t = 0;
    for (const char* total : totals) out.totals.push_back({total, out.terms[t++]});
    // A line counts as a factor line by the rule of its gross cell alone. On both return layouts
    // that gives the free line: B1103, B1104, B1105 and B1106.
    for (const KeyedLine& l : keyedLines(table))
        if (l.line.gross && cells::ruleOf<RuleF113203>(cellOf(table, l.line.gross)) == RuleF113203::Factor)
            out.factorLines.push_back({l.line.gross, l.line.net, l.line.rate, l.line.tax});
    return out;
}

// Gives the code cell number k, counted from 0 in table order: on the return 0 is B19A1 and 2 is
// B19C1. The count goes down only at a code cell, since the second condition is not evaluated for
// other rows. A k that is negative or past the last code gives null.
const char* codeCell(const cells::Table& table, int k) {
    for (const cells::Cell& cell : table)
        if (cell.norm == Norm::Code && k-- == 0) return cell.name;
    return nullptr;
}

// Lays the lines out flat, four places to each: gross, net share, tariff, tax. Missing parts stay
// as null instead of being dropped, so line n starts at place 4n; for B113 the second place is
// null.
std::vector<const char*> cellsOfLines(const std::vector<Line>& lines) {
    std::vector<const char*> out;
    out.reserve(lines.size() * 4);
    for (const Line& l : lines) out.insert(out.end(), {l.gross, l.net, l.rate, l.tax});
    return out;
}

}  // namespace Family2326
