#include "Cells15.h"

#include "Family15.h"
#include "StoredValues.h"

namespace Family15 {

// The rows as the family writes them, each rule a rule of the family.
using Rows = cells::TableOf<Rule15>;
using Row = cells::CellOf<Rule15>;

using cells::Display;
using cells::Kind;
using cells::Norm;

namespace {

using cells::append;

// The slip's one row, a line of its own: the gross, the rate and the tax,
// each setting of the gross or the rate computing the tax again, and the
// slip's remarks. The tax is the slip's total.
void incomeRow(Rows& t) {
    append(t, {
                  {.name = "JMLBRUTO",
                   .kind = Kind::Amount,
                   .exportColumn = 12,
                   .norm = Norm::Gross,
                   .line = "1",
                   .rule = Rule15::Computes},
                  {.name = "Tarif",
                   .kind = Kind::Rate,
                   .exportColumn = 13,
                   .norm = Norm::Rate,
                   .line = "1",
                   .rule = Rule15::Computes},
                  {.name = "PPHDIPTG",
                   .kind = Kind::Amount,
                   .exportColumn = 14,
                   .norm = Norm::Tax,
                   .line = "1",
                   .rule = Rule15::Tax},
              });
}

// The two shipping slips: the agent, the payee, the period, the
// withholding date, the variant that picks the return row and the number.
Rows shippingSlip() {
    Rows t;
    append(t, {
                  {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                  {.name = "NMWP", .kind = Kind::Text},
                  {.name = "ALM", .kind = Kind::Text},
                  {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
                  {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
                  {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
                  {.name = "MS_PAJAK", .kind = Kind::Count},
                  {.name = "TH_PAJAK", .kind = Kind::Count},
                  {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                  {.name = "DtP", .kind = Kind::Date, .exportColumn = 9},
                  {.name = "KD_PEMOTONG", .kind = Kind::Count, .exportColumn = 11},
                  {.name = "NoBukti", .kind = Kind::Text, .exportColumn = 8},
              });
    incomeRow(t);
    append(t, {{.name = "INVOICE", .kind = Kind::Text, .exportColumn = 15}});
    return t;
}

}  // namespace

const cells::Table& cellsF113313() {
    static const cells::Table table = shippingSlip();
    return table;
}

// The foreign shipping slip's correction drops a failure without a message.
const cells::Table& cellsF113314() {
    static const cells::Table table = [] {
        Rows t = shippingSlip();
        t.setRule("KD_PEMBETULAN_KE", Rule15::Quiet);
        return t;
    }();
    return table;
}

// The airline slip has no variant: its export line gives the income option
// as the literal 1. Its ALM is the airline's address and the agent's stands
// in ALMP, after the amounts.
const cells::Table& cellsF113315() {
    static const cells::Table table = [] {
        Rows t;
        append(t, {
                      {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                      {.name = "NmWP", .kind = Kind::Text},
                      {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
                      {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
                      {.name = "ALM", .kind = Kind::Text, .exportColumn = 7},
                      {.name = "MS_PAJAK", .kind = Kind::Count},
                      {.name = "TH_PAJAK", .kind = Kind::Count},
                      {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                      {.name = "DtP", .kind = Kind::Date, .exportColumn = 9},
                      {.name = "NoBukti", .kind = Kind::Text, .exportColumn = 8},
                  });
        incomeRow(t);
        append(t, {
                      {.name = "ALMP", .kind = Kind::Text},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 15},
                  });
        return t;
    }();
    return table;
}

namespace {

// A cell of the return's rows 1 to 5, taken as a number.
Row gross(const char* name) {
    return {.name = name, .kind = Kind::Amount, .norm = Norm::Gross, .rule = Rule15::Number};
}
Row rate(const char* name) {
    return {.name = name, .kind = Kind::Rate, .norm = Norm::Rate, .rule = Rule15::Number};
}
Row tax(const char* name) {
    return {.name = name, .kind = Kind::Amount, .norm = Norm::Tax, .rule = Rule15::Number};
}

}  // namespace

const cells::Table& cellsF113205() {
    static const cells::Table table = [] {
        Rows t;
        // The agent, the period and the dates of deposit and report.
        append(t, {
                      {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                      {.name = "NmWP", .kind = Kind::Text},
                      {.name = "ALM", .kind = Kind::Text},
                      {.name = "MS_PAJAK", .kind = Kind::Count},
                      {.name = "TH_PAJAK", .kind = Kind::Count},
                      {.name = "dtb", .kind = Kind::Date},
                      {.name = "DtL", .kind = Kind::Date},
                      {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                  });
        // Rows 1 to 5: gross, rate and tax; rows 2c and 2d a tax only.
        // clang-format off
        append(t, {
                      gross("B13"),  rate("B14"),  tax("B15"),
                      gross("B2a3"), rate("B2a4"), gross("B2A5"),
                      gross("B2b3"), rate("B2b4"), gross("B2B5"),
                      gross("B2C5"), gross("B2D5"), {.name = "B2D1", .kind = Kind::Amount},
                      gross("B33"),  rate("B34"),  tax("B35"),
                      gross("B4a3"), rate("B4a4"), tax("B4a5"),
                      gross("B4b3"), rate("B4b4"), tax("B4b5"),
                      gross("B53"),  rate("B54"),  tax("B55"),
                      {.name = "JmlB5", .kind = Kind::Amount},
                  });
        // clang-format on
        // The attachments' ticks and the counts of payment slips and
        // withholding slips; the return's date.
        append(t, {
                      {.name = "CHKC1", .kind = Kind::Count},
                      {.name = "C1", .kind = Kind::Count, .display = Display::Amount, .norm = Norm::Rate},
                      {.name = "CHKC2", .kind = Kind::Count},
                      {.name = "CHKC3", .kind = Kind::Count},
                      {.name = "CHKC4", .kind = Kind::Count},
                      {.name = "C4", .kind = Kind::Count, .display = Display::Amount, .norm = Norm::Rate},
                      {.name = "CHKC5", .kind = Kind::Count},
                      {.name = "Tanggal", .kind = Kind::Date},
                  });
        // The count of payment slips beside the first tick, that of the
        // slips beside the fourth; the second is the power of attorney's.
        cells::attach(t, {{"C1", cells::Attached::Payments},
                          {"CHKC1", cells::Attached::PaymentsTick},
                          {"CHKC2", cells::Attached::Proxy},
                          {"C4", cells::Attached::Slips}});
        return t;
    }();
    return table;
}

const char* returnSlipCount() {
    // Each save counts its slip: the cell is found in the table once.
    static const char* const cell = cells::attachedCell(cellsF113205(), cells::Attached::Slips);
    return cell;
}

Slip15::ReturnRow returnLine(int variant, const char* gross) {
    const cells::Table& t = cellsF113205();
    for (std::size_t i = 0; i + 2 < t.size(); ++i)
        if (qstrcmp(t[i].name, gross) == 0) {
            Q_ASSERT(t[i + 1].kind == Kind::Rate && t[i + 2].kind == Kind::Amount);
            return {variant, t[i].name, t[i + 1].name, t[i + 2].name};
        }
    Q_ASSERT(false);
    return {variant, nullptr, nullptr, nullptr};
}

namespace {

// The place of a table's cell in the stored text: its row.
int placeOf(const cells::Table& table, const cells::Cell* cell) {
    Q_ASSERT(cell);
    return int(cell - table.data());
}

}  // namespace

const std::vector<int>& reportedGrossF113205() {
    static const std::vector<int> places = [] {
        const cells::Table& t = cellsF113205();
        std::vector<int> out;
        // Each row by its gross cell.
        for (const char* gross : {"B2a3", "B13", "B2b3", "B33", "B4a3", "B4b3", "B53"}) {
            const cells::Cell* cell = cells::cellNamed(t, gross);
            Q_ASSERT(cell && cell->norm == Norm::Gross);
            out.push_back(placeOf(t, cell));
        }
        return out;
    }();
    return places;
}

const std::vector<ReturnRow15>& returnRowsF113205() {
    static const std::vector<ReturnRow15> rows = [] {
        const cells::Table& t = cellsF113205();
        // From row 1's gross to row 5's tax.
        const std::size_t first = std::size_t(placeOf(t, cellByNorm(t, Norm::Gross)));
        std::size_t last = first;
        for (std::size_t i = first; i < t.size(); ++i)
            if (t[i].norm == Norm::Tax) last = i;
        std::vector<ReturnRow15> out;
        for (std::size_t i = first; i <= last; ++i) {
            if (i + 2 <= last && t[i + 1].kind == Kind::Rate) {
                out.push_back({t[i].name, t[i + 1].name, t[i + 2].name});
                i += 2;
            } else if (t[i].norm == Norm::Gross) {
                out.push_back({nullptr, nullptr, t[i].name});
            } else {
                out.push_back({t[i].name, nullptr, nullptr});
            }
        }
        return out;
    }();
    return rows;
}

const std::vector<int>& reportedItemsF113315() {
    static const std::vector<int> places = [] {
        const cells::Table& t = cellsF113315();
        const int agent = placeOf(t, cells::cellNamed(t, "ALMP"));
        const int gross = placeOf(t, cellByNorm(t, Norm::Gross));
        std::vector<int> out;
        for (int i = 0; i < int(t.size()); ++i) {
            if (i == gross) out.push_back(agent);
            if (i != agent) out.push_back(i);
        }
        return out;
    }();
    return places;
}

// The entry's line in the exchange file gives its number as SEQ, its
// country, gross, foreign tax, credit and remarks; its amounts and its
// number are taken as numbers.
const cells::Table& cellsPPh24() {
    static const cells::Table table = [] {
        Rows t;
        append(t, {
                      {.name = "MS_PAJAK", .kind = Kind::Count},
                      {.name = "TH_PAJAK", .kind = Kind::Count},
                      {.name = "SEQ", .kind = Kind::Count, .exportColumn = 8, .rule = Rule15::Number},
                      {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                      {.name = "NmWP", .kind = Kind::Text},
                      {.name = "ALMP", .kind = Kind::Text},
                      {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                      {.name = "NegSP", .kind = Kind::Text, .exportColumn = 10},
                      {.name = "JmlBruto", .kind = Kind::Amount, .exportColumn = 12, .rule = Rule15::Number},
                      {.name = "JmlPjkLN", .kind = Kind::Amount, .exportColumn = 13, .rule = Rule15::Number},
                      {.name = "PPh24", .kind = Kind::Amount, .exportColumn = 14, .rule = Rule15::Number},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 15},
                  });
        return t;
    }();
    return table;
}

// Chapter 0 (the slips another party withheld) totals into I4A and I5A,
// chapter 1 into I4B and I5B, the PPh 24 entries into II3 to II5.
const cells::Table& cellsD113209() {
    static const cells::Table table = [] {
        Rows t;
        append(t, {
                      {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                      {.name = "NmWP", .kind = Kind::Text},
                      {.name = "ALM", .kind = Kind::Text},
                      {.name = "MS_PAJAK", .kind = Kind::Count},
                      {.name = "TH_PAJAK", .kind = Kind::Count},
                      {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                      {.name = "I4A", .kind = Kind::Amount},
                      {.name = "I5A", .kind = Kind::Amount},
                      {.name = "I4B", .kind = Kind::Amount},
                      {.name = "I5B", .kind = Kind::Amount},
                      {.name = "II3", .kind = Kind::Amount},
                      {.name = "II4", .kind = Kind::Amount},
                      {.name = "II5", .kind = Kind::Amount},
                  });
        return t;
    }();
    return table;
}

namespace {

// The period and number of a list line.
void lineKey(Rows& t) {
    append(t, {
                  {.name = "MS_PAJAK", .kind = Kind::Count},
                  {.name = "TH_PAJAK", .kind = Kind::Count},
                  {.name = "SEQ", .kind = Kind::Count},
              });
}

// An amount of a list line, totalled into the header cell `total`.
Row lineAmount(const char* name, const char* total) {
    return {.name = name, .kind = Kind::Amount, .returnCell = total};
}

// A slip's line: the payee, the slip's number and its two amounts.
Rows slipLines(const char* grossTotal, const char* taxTotal) {
    Rows t;
    lineKey(t);
    append(t, {
                  {.name = "NPWPdetails", .kind = Kind::Text, .display = Display::Npwp},
                  {.name = "Nmdetails", .kind = Kind::Text},
                  {.name = "NoBukti", .kind = Kind::Text},
                  lineAmount("JmlBruto", grossTotal),
                  lineAmount("PPhDiptg", taxTotal),
              });
    return t;
}

}  // namespace

const cells::Table& cellsD113209Lines(int chapter) {
    static const cells::Table otherParty = slipLines("I4A", "I5A");
    static const cells::Table slips = slipLines("I4B", "I5B");
    // A PPh 24 entry's line: its payer, the source country and the three
    // amounts.
    static const cells::Table credits = [] {
        Rows t;
        lineKey(t);
        append(t, {
                      {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                      {.name = "NmWP", .kind = Kind::Text},
                      {.name = "ALMP", .kind = Kind::Text},
                      {.name = "NegSP", .kind = Kind::Text},
                      lineAmount("JmlBruto", "II3"),
                      lineAmount("JmlPjkLN", "II4"),
                      lineAmount("PPh24", "II5"),
                  });
        return t;
    }();
    Q_ASSERT(chapter >= kOtherPartyChapter && chapter <= kPPh24Chapter);
    return chapter == kOtherPartyChapter ? otherParty : chapter == kSlipChapter ? slips : credits;
}

namespace {

// A self-paid line number is stored as an amount is and holds what its
// field holds.
constexpr cells::Limits kStoredLineNumber = cells::limitsOf(Kind::Amount);

// The taxpayer and the period of a self-paid payment or list.
void selfPaidPayer(Rows& t) {
    append(t, {
                  {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                  {.name = "NMWP", .kind = Kind::Text},
                  {.name = "ALM", .kind = Kind::Text},
              });
}

void selfPaidPeriod(Rows& t) {
    append(t, {
                  {.name = "MS_PAJAK", .kind = Kind::Count},
                  {.name = "TH_PAJAK", .kind = Kind::Count},
                  {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
              });
}

// The payment itself: its date, the NTPP, the line number, the gross and
// the tax (each with the return cell it moves, or none) and the remark;
// with their columns in the slip exchange file where it is `exported`.
void selfPaidPayment(Rows& t, const char* date, const char* gross, const char* grossInto, const char* tax,
                     const char* taxInto, bool exported) {
    const auto column = [exported](int c) { return exported ? c : 0; };
    append(t, {
                  {.name = date, .kind = Kind::Date, .exportColumn = column(9)},
                  {.name = "NTTP", .kind = Kind::Text, .exportColumn = column(8)},
                  {.name = "SEQ", .kind = Kind::Count, .limits = kStoredLineNumber},
                  {.name = gross, .kind = Kind::Amount, .exportColumn = column(12), .returnCell = grossInto},
                  {.name = tax, .kind = Kind::Amount, .exportColumn = column(14), .returnCell = taxInto},
                  {.name = "KETERANGAN", .kind = Kind::Text, .exportColumn = column(15)},
              });
}

// A self-paid list's header: the taxpayer, the period and `rest` (the
// totals; a list that is a return, its dates).
Rows selfPaidListHeader(std::initializer_list<Row> rest) {
    Rows t;
    selfPaidPayer(t);
    selfPaidPeriod(t);
    append(t, rest);
    return t;
}

// A self-paid list's line: its period and number, then `rest`.
Rows selfPaidListLines(std::initializer_list<Row> rest) {
    Rows t;
    append(t, {
                  {.name = "MS_PAJAK", .kind = Kind::Count},
                  {.name = "TH_PAJAK", .kind = Kind::Count},
                  {.name = "SEQ", .kind = Kind::Count, .limits = kStoredLineNumber},
              });
    append(t, rest);
    return t;
}

}  // namespace

const cells::Table& cellsFImblnPelPenLN() {
    static const cells::Table table = [] {
        Rows t;
        selfPaidPayer(t);
        selfPaidPeriod(t);
        selfPaidPayment(t, "TGL_POTONG", "JMLBRUTO", "B4a3", "PPH", "B4a5", true);
        return t;
    }();
    return table;
}

// The importer follows the address.
const cells::Table& cellsFWklDagang() {
    static const cells::Table table = [] {
        Rows t;
        selfPaidPayer(t);
        append(t, {
                      {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp},
                      {.name = "NMWPLT", .kind = Kind::Text},
                      {.name = "ALMLT", .kind = Kind::Text},
                  });
        selfPaidPeriod(t);
        selfPaidPayment(t, "TGLBAYAR", "JMLPHSL", nullptr, "JMLPPH", nullptr, false);
        return t;
    }();
    return table;
}

const cells::Table& cellsDImblnPelPenLN() {
    static const cells::Table table = selfPaidListHeader({
        {.name = "JMLPHSL", .kind = Kind::Amount},
        {.name = "JmlPPh", .kind = Kind::Amount},
    });
    return table;
}

const cells::Table& cellsDImblnPelPenLNLines() {
    static const cells::Table table = selfPaidListLines({
        {.name = "PHSL", .kind = Kind::Amount},
        {.name = "PPH", .kind = Kind::Amount},
        {.name = "NTPP", .kind = Kind::Text},
        {.name = "TGL_POTONG", .kind = Kind::Date},
        {.name = "KETERANGAN", .kind = Kind::Text},
    });
    return table;
}

// The trade representative's list is its return too: the dates of deposit
// and report stand in its header.
const cells::Table& cellsDWklDagang() {
    static const cells::Table table = selfPaidListHeader({
        {.name = "TGL_SETOR", .kind = Kind::Date},
        {.name = "TGL_LAPOR", .kind = Kind::Date},
        {.name = "TOTALPHSL", .kind = Kind::Amount},
        {.name = "TOTALPPH", .kind = Kind::Amount},
    });
    return table;
}

const cells::Table& cellsDWklDagangLines() {
    static const cells::Table table = selfPaidListLines({
        {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp},
        {.name = "NMWPLT", .kind = Kind::Text},
        {.name = "ALMLT", .kind = Kind::Text},
        {.name = "JMLPHSL", .kind = Kind::Amount},
        {.name = "JmlPPh", .kind = Kind::Amount},
        {.name = "NTPP", .kind = Kind::Text},
        {.name = "TGLBAYAR", .kind = Kind::Date},
        {.name = "KETERANGAN", .kind = Kind::Text},
    });
    return table;
}

const cells::Cell* cellByNorm(const cells::Table& table, cells::Norm rule) {
    for (const cells::Cell& cell : table)
        if (cell.norm == rule) return &cell;
    return nullptr;
}

std::vector<slips::NormCell> normCellsByRule(const cells::Table& table,
                                             std::initializer_list<cells::Norm> rules) {
    std::vector<slips::NormCell> out;
    for (const cells::Norm rule : rules)
        for (const cells::Cell& cell : table)
            if (cell.norm == rule) out.push_back({cell.name, cell.norm});
    return out;
}

namespace {

// The saves refuse what their cells cannot hold, read from here.
const bool kLimitsRegistered =
    storedValues::registerCells(QStringLiteral("F113313"), cellsF113313()) &&
    storedValues::registerCells(QStringLiteral("F113314"), cellsF113314()) &&
    storedValues::registerCells(QStringLiteral("F113315"), cellsF113315()) &&
    storedValues::registerCells(QStringLiteral("PPh24"), cellsPPh24()) &&
    storedValues::registerCells(QStringLiteral("FImblnPelPenLN"), cellsFImblnPelPenLN()) &&
    storedValues::registerCells(QStringLiteral("FWklDagang"), cellsFWklDagang()) &&
    storedValues::registerCells(QStringLiteral("DImblnPelPenLN"), cellsDImblnPelPenLN()) &&
    storedValues::registerCells(QStringLiteral("DImblnPelPenLN-Coll"), cellsDImblnPelPenLNLines()) &&
    storedValues::registerCells(QStringLiteral("DWklDagang"), cellsDWklDagang()) &&
    storedValues::registerCells(QStringLiteral("DWklDagang-Coll"), cellsDWklDagangLines());

}  // namespace

}  // namespace Family15
