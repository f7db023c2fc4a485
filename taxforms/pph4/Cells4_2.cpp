#include "Cells4_2.h"

#include "StoredValues.h"

namespace Family4_2 {

using cells::Cell;
using cells::Display;
using cells::Kind;
using cells::Norm;
using cells::Table;
// The rows as the family writes them, each rule a rule of the family.
using Rows = cells::TableOf<Rule4_2>;
using Row = cells::CellOf<Rule4_2>;

namespace {

using cells::agentAndPeriod;
using cells::append;

void date(Rows& t, const char* name) {
    append(t, {{.name = name, .kind = Kind::Date, .exportColumn = 9}});
}

void number(Rows& t, const char* name) {
    append(t, {{.name = name, .kind = Kind::Text, .exportColumn = 8}});
}

// The payee (or, on the slips another party withheld, the withholder).
void payee(Rows& t) {
    append(t, {
                  {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
                  {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
                  {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
              });
}

// The head of the share-sale, rent and construction slips: the agent, the
// date, the withholding mode where the slip has one (whether the agent
// withheld or another party withheld from it), the number and the payee.
void head(Rows& t, bool withholdingMode) {
    agentAndPeriod(t, "npwp", "NmWP");
    date(t, "Tgl_Potong");
    if (withholdingMode) append(t, {{.name = "KD_PEMOTONG", .kind = Kind::Count, .exportColumn = 12}});
    number(t, "NoBukti");
    payee(t);
}

// The line of a self-paid payment: its order, gross, tax and remark.
void payment(Rows& t) {
    append(t, {
                  {.name = "SEQ", .kind = Kind::Count},
                  {.name = "JMLBRUTO", .kind = Kind::Amount, .exportColumn = 13},
                  {.name = "PPH", .kind = Kind::Amount, .exportColumn = 15},
                  {.name = "keterangan", .kind = Kind::Text, .exportColumn = 48},
              });
}

// The slip's total tax and its invoice.
void footer(Rows& t) {
    append(t, {
                  {.name = "JmlB5", .kind = Kind::Amount, .exportColumn = 47},
                  {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 48},
              });
}

// The cells of a line (`key`) of gross, rate and tax with their export
// columns (0: none): the gross and the rate compute the line's tax again,
// the tax is taken as typed.
Row gross(const char* key, const char* name, int column) {
    return {.name = name,
            .kind = Kind::Amount,
            .exportColumn = column,
            .norm = Norm::Gross,
            .line = key,
            .rule = Rule4_2::Operand};
}
Row rate(const char* key, const char* name, int column) {
    return {.name = name,
            .kind = Kind::Rate,
            .exportColumn = column,
            .norm = Norm::Rate,
            .line = key,
            .rule = Rule4_2::Operand};
}
Row tax(const char* key, const char* name, int column) {
    return {.name = name,
            .kind = Kind::Amount,
            .exportColumn = column,
            .norm = Norm::Tax,
            .line = key,
            .rule = Rule4_2::Number};
}

void line(Rows& t, const char* key, const char* const (&names)[3], const int (&columns)[3]) {
    append(t, {gross(key, names[0], columns[0]), rate(key, names[1], columns[1]),
               tax(key, names[2], columns[2])});
}

// A line of the lottery slip: the prize's kind, its gross and tax; its rate
// stands after the six lines.
void prize(Rows& t, const char* key, const char* const (&names)[3], const int (&columns)[3]) {
    append(t, {
                  {.name = names[0], .kind = Kind::Text, .exportColumn = columns[0]},
                  gross(key, names[1], columns[1]),
                  tax(key, names[2], columns[2]),
              });
}

}  // namespace

// The lottery-prize slip: the six rows' kind, gross and tax, then their six
// rates.
const Table& cellsF113309() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "NPWP", "NMWP");
        date(t, "TGL_POTONG");
        number(t, "NOBUKTI");
        payee(t);
        prize(t, "1", {"B12", "B13", "B15"}, {10, 13, 15});
        prize(t, "2", {"B22", "B23", "B25"}, {16, 18, 20});
        prize(t, "3", {"B32", "B33", "B35"}, {21, 23, 25});
        prize(t, "4", {"B42", "B43", "B45"}, {26, 28, 30});
        prize(t, "5", {"B52", "B53", "B55"}, {31, 33, 35});
        prize(t, "6", {"B62", "B63", "B65"}, {36, 37, 39});
        append(t, {
                      rate("1", "B14", 14),
                      rate("2", "B24", 19),
                      rate("3", "B34", 24),
                      rate("4", "B44", 29),
                      rate("5", "B54", 34),
                      rate("6", "B64", 38),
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
const Table& cellsF113310() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "NPWP", "NMWP");
        date(t, "TGL_POTONG");
        number(t, "NOBUKTI");
        append(t, {
                      {.name = "OPTDN1", .kind = Kind::Count, .exportColumn = 12},
                      {.name = "OPTLN1", .kind = Kind::Count},
                      {.name = "OPTDN2", .kind = Kind::Count, .exportColumn = 17},
                      {.name = "OPTLN2", .kind = Kind::Count},
                      {.name = "OPTDN3", .kind = Kind::Count, .exportColumn = 22},
                      {.name = "OPTLN3", .kind = Kind::Count},
                      {.name = "OPTDN4", .kind = Kind::Count, .exportColumn = 27},
                      {.name = "OPTLN4", .kind = Kind::Count},
                      {.name = "OPTDN5", .kind = Kind::Count, .exportColumn = 32},
                      {.name = "OPTLN5", .kind = Kind::Count},
                      {.name = "OPTWP", .kind = Kind::Count, .exportColumn = 11},
                  });
        payee(t);
        line(t, "1a", {"B1A3", "B1A4", "B1A5"}, {13, 14, 15});
        line(t, "1b", {"B1B3", "B1B4", "B1B5"}, {18, 19, 20});
        line(t, "1c", {"B1C3", "B1C4", "B1C5"}, {23, 24, 25});
        line(t, "2", {"B23", "B24", "B25"}, {28, 29, 30});
        line(t, "3", {"B33", "B34", "B35"}, {33, 34, 35});
        line(t, "4", {"B43", "B44", "B45"}, {37, 38, 39});
        line(t, "5", {"B53", "B54", "B55"}, {40, 41, 42});
        append(t, {{.name = "B62", .kind = Kind::Text, .exportColumn = 43}});
        line(t, "6", {"B63", "B64", "B65"}, {44, 45, 46});
        footer(t);
        append(t, {
                      {.name = "NoSKB1", .kind = Kind::Text, .exportColumn = 54},
                      {.name = "NoSKB2", .kind = Kind::Text, .exportColumn = 55},
                      {.name = "NoSKB3", .kind = Kind::Text, .exportColumn = 56},
                      {.name = "NoSKB4", .kind = Kind::Text, .exportColumn = 57},
                      {.name = "NoSKB5", .kind = Kind::Text, .exportColumn = 58},
                      {.name = "NoSKB6", .kind = Kind::Text, .exportColumn = 59},
                      {.name = "JmlNOPDN", .kind = Kind::Amount, .rule = Rule4_2::Number},
                      {.name = "JmlNOPLN", .kind = Kind::Amount, .rule = Rule4_2::Number},
                      {.name = "JmlPPhDN", .kind = Kind::Amount, .rule = Rule4_2::Number},
                      {.name = "JmlPPhLN", .kind = Kind::Amount, .rule = Rule4_2::Number},
                  });
        return t;
    }();
    return table;
}

const std::vector<Placement>& placementsF113310() {
    static const std::vector<Placement> ticks{
        {"OPTDN1", "OPTLN1"}, {"OPTDN2", "OPTLN2"}, {"OPTDN3", "OPTLN3"},
        {"OPTDN4", "OPTLN4"}, {"OPTDN5", "OPTLN5"},
    };
    return ticks;
}

const std::vector<const char*>& certificatesF113310() {
    static const std::vector<const char*> names{"NoSKB1", "NoSKB2", "NoSKB3", "NoSKB4", "NoSKB5", "NoSKB6"};
    return names;
}

// The share-sale slip: founder shares (row 1) and other shares (row 2);
// the exchange, picked in the window's list, last.
const Table& cellsF113311() {
    static const Table table = [] {
        Rows t;
        head(t, false);
        line(t, "1", {"B13", "B14", "B15"}, {13, 14, 15});
        line(t, "2", {"B23", "B24", "B25"}, {18, 19, 20});
        footer(t);
        append(t, {{.name = "BURSA", .kind = Kind::Text, .exportColumn = 10}});
        return t;
    }();
    return table;
}

// The rent slip: the withholding mode after the date, then the one line of
// location, gross rent, rate and tax. The slip normalises itself (the rate
// first), so no cell here carries a rule of normalisation.
const Table& cellsF113312() {
    static const Table table = [] {
        Rows t;
        head(t, true);
        append(t, {
                      {.name = "Lokasi", .kind = Kind::Text, .exportColumn = 10},
                      {.name = "JMLBRUTO",
                       .kind = Kind::Amount,
                       .exportColumn = 13,
                       .line = "1",
                       .rule = Rule4_2::Operand},
                      {.name = "Tarif",
                       .kind = Kind::Rate,
                       .exportColumn = 14,
                       .line = "1",
                       .rule = Rule4_2::Operand},
                      {.name = "PPHDIPTG",
                       .kind = Kind::Amount,
                       .exportColumn = 15,
                       .line = "1",
                       .rule = Rule4_2::Number},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 48},
                  });
        return t;
    }();
    return table;
}

// The construction slip: the withholding mode after the date; rows 1
// execution, 2 planning, 3 supervision.
const Table& cellsF113316() {
    static const Table table = [] {
        Rows t;
        head(t, true);
        line(t, "1", {"B13", "B14", "B15"}, {13, 14, 15});
        line(t, "2", {"B23", "B24", "B25"}, {18, 19, 20});
        line(t, "3", {"B33", "B34", "B35"}, {23, 24, 25});
        footer(t);
        return t;
    }();
    return table;
}

// The bond slip: the bond's dates (e to g) and the not-withheld mark before
// the number; the bond (a to d), its prices (h, i), discount, interest,
// their total, the final tax, the rate and the two periods in days. The
// slip normalises itself. Its amounts are taken in whole rupiah; the
// nominal, the interest rate and the two periods give the interest (line
// "interest"), the two prices the discount ("discount"), the rate the
// final tax ("final").
const Table& cellsF113317() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "NPWP", "NmWP");
        date(t, "Tgl_Potong");
        append(
            t,
            {
                {.name = "E1", .kind = Kind::Date, .exportColumn = 49},
                {.name = "F1", .kind = Kind::Date, .exportColumn = 50},
                {.name = "G1", .kind = Kind::Date, .exportColumn = 51},
                {.name = "OptPPhFinTdkDiptg", .kind = Kind::Count, .exportColumn = 12, .rule = Rule4_2::Mark},
            });
        number(t, "NoBukti");
        payee(t);
        append(t, {
                      {.name = "a1", .kind = Kind::Text, .exportColumn = 10},
                      {.name = "b1",
                       .kind = Kind::Amount,
                       .exportColumn = 13,
                       .line = "interest",
                       .rule = Rule4_2::WholeOperand},
                      {.name = "c1", .kind = Kind::Text, .exportColumn = 16},
                      {.name = "d1",
                       .kind = Kind::Rate,
                       .display = Display::Rate3,
                       .exportColumn = 14,
                       .line = "interest",
                       .rule = Rule4_2::Operand},
                      {.name = "h1",
                       .kind = Kind::Amount,
                       .exportColumn = 18,
                       .line = "discount",
                       .rule = Rule4_2::WholeOperand},
                      {.name = "i1",
                       .kind = Kind::Amount,
                       .exportColumn = 23,
                       .line = "discount",
                       .rule = Rule4_2::WholeOperand},
                      {.name = "j2",
                       .kind = Kind::Amount,
                       .exportColumn = 28,
                       .line = "discount",
                       .rule = Rule4_2::Whole},
                      {.name = "k2",
                       .kind = Kind::Amount,
                       .exportColumn = 33,
                       .line = "interest",
                       .rule = Rule4_2::Whole},
                      {.name = "JML",
                       .kind = Kind::Amount,
                       .exportColumn = 37,
                       .line = "final",
                       .rule = Rule4_2::Whole},
                      {.name = "PPhFinal",
                       .kind = Kind::Amount,
                       .exportColumn = 47,
                       .line = "final",
                       .rule = Rule4_2::Whole},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 48},
                      {.name = "Tarif",
                       .kind = Kind::Rate,
                       .exportColumn = 38,
                       .line = "final",
                       .rule = Rule4_2::Operand},
                      {.name = "HoldingPeriode",
                       .kind = Kind::Count,
                       .exportColumn = 52,
                       .line = "interest",
                       .rule = Rule4_2::Days},
                      {.name = "TimePeriode",
                       .kind = Kind::Count,
                       .exportColumn = 53,
                       .line = "interest",
                       .rule = Rule4_2::Days},
                  });
        return t;
    }();
    return table;
}

// The self-paid rent payment: its location, payment date and number, then
// the line's order, gross and tax.
const Table& cellsFSewaTnhBgn() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "npwp", "NmWP");
        append(t, {{.name = "Lokasi", .kind = Kind::Text, .exportColumn = 10}});
        date(t, "Tgl_Potong");
        number(t, "NTTP");
        payment(t);
        return t;
    }();
    return table;
}

// The self-paid construction payment: as the rent one, without location.
const Table& cellsFJasaKonstruksi() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "npwp", "NmWP");
        date(t, "Tgl_Potong");
        number(t, "NTTP");
        payment(t);
        return t;
    }();
    return table;
}

namespace {

// A list's header: the agent, the period and the totals it keeps.
Rows listHeader(std::initializer_list<Row> totals) {
    Rows t;
    agentAndPeriod(t, "NPWP", "NMWP");
    append(t, totals);
    return t;
}

Row amount(const char* name) {
    return {.name = name, .kind = Kind::Amount};
}

}  // namespace

// The slip list: the totals of collection A (the agent withheld) and B
// (another party withheld the agent's tax), each pair the gross and the
// tax under its chapter's caption in the list window.
const Table& cellsD113206() {
    static const Table table = listHeader({amount("A6"), amount("A7"), amount("B6"), amount("B7")});
    return table;
}

// The daily share-sale list of one stock exchange.
const Table& cellsD113207() {
    static const Table table = listHeader({
        {.name = "BURSA", .kind = Kind::Text},
        amount("TotShmPdr"),
        amount("TotBkShmPdr"),
        amount("TotObl"),
        amount("Total"),
    });
    return table;
}

// The securities-broker list: its totals under the lines, in the order of
// the line's amounts.
const Table& cellsD113208() {
    static const Table table =
        listHeader({amount("TotSP"), amount("TotBSP"), amount("TotObl"), amount("TotPPh")});
    return table;
}

// A slip's line in the slip list, in either collection: the payee, the
// slip's number and date, its gross and its tax, the last two each slip's
// own sums. Collection A's lines sum into A6 and A7, collection B's into B6
// and B7.
const Table& cellsD113206Coll() {
    static const Table table = [] {
        Rows t;
        cells::slipLineHead(t);
        append(t, {amount("NOP"), amount("PPHDIPTG")});
        return t;
    }();
    return table;
}

// A share-sale slip's line: the founder shares, the other shares, the
// bonds and the tax, after the exchange, the date, the number and its SEQ.
// The bonds are none, the total is the slip's gross and the remark the
// list's own.
const Table& cellsD113207Coll() {
    static const Table table = [] {
        Rows t;
        append(t, {
                      {.name = "MS_PAJAK", .kind = Kind::Count},
                      {.name = "TH_PAJAK", .kind = Kind::Count},
                      {.name = "BURSA", .kind = Kind::Text, .source = "BURSA"},
                      {.name = "TGL_POTONG", .kind = Kind::Date, .source = "Tgl_Potong"},
                      {.name = "NOBUKTI", .kind = Kind::Text, .source = "NoBukti"},
                      {.name = "SEQ", .kind = Kind::Count},
                      {.name = "JmlShmPdr", .kind = Kind::Amount, .source = "B13"},
                      {.name = "JmlBkShmPdr", .kind = Kind::Amount, .source = "B23"},
                      amount("JmlObl"),
                      amount("JML"),
                      {.name = "KETERANGAN", .kind = Kind::Text},
                  });
        return t;
    }();
    return table;
}

// A broker's line: the broker, the slip's number, date and exchange, the
// founder shares, the other shares, the bonds (none) and the slip's total
// tax.
const Table& cellsD113208Coll() {
    static const Table table = [] {
        Rows t;
        append(t,
               {
                   {.name = "MS_PAJAK", .kind = Kind::Count},
                   {.name = "TH_PAJAK", .kind = Kind::Count},
                   {.name = "SEQ", .kind = Kind::Count},
                   {.name = "NPWPdetails", .kind = Kind::Text, .display = Display::Npwp, .source = "NPWPLT"},
                   {.name = "ALMdetails", .kind = Kind::Text, .source = "ALMLT"},
                   {.name = "NMdetails", .kind = Kind::Text, .source = "NMWPLT"},
                   {.name = "NOBUKTI", .kind = Kind::Text, .source = "NoBukti"},
                   {.name = "TGL_POTONG", .kind = Kind::Date, .source = "Tgl_Potong"},
                   {.name = "BURSA", .kind = Kind::Text, .source = "BURSA"},
                   {.name = "SP", .kind = Kind::Amount, .source = "B13"},
                   {.name = "BSP", .kind = Kind::Amount, .source = "B23"},
                   amount("Obl"),
                   {.name = "PPH", .kind = Kind::Amount, .source = "JmlB5"},
               });
        return t;
    }();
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
