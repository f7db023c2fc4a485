#include "Cells2126.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <string>
#include <unordered_map>

#include "DocumentStore.h"
#include "StoredValues.h"
#include "mv/Vb.h"

namespace Family2126 {

// The rows as the family writes them, each rule a rule of the family.
using Rows = cells::TableOf<Rule2126>;
using Row = cells::CellOf<Rule2126>;

using cells::Display;
using cells::Kind;
using cells::Norm;

namespace {

// The gross and the tax of the return's rows from the row counted in
// `first` to that counted in `last` add into the totals `gross` and `tax`.
void sumRowsInto(Rows& rows, const char* first, const char* last, const char* gross, const char* tax) {
    cells::Table& t = rows.rows();
    auto row =
        std::find_if(t.begin(), t.end(), [first](const auto& c) { return qstricmp(c.name, first) == 0; });
    for (bool more = row != t.end(); more && row + 2 < t.end(); row += 3) {
        more = qstricmp(row->name, last) != 0;
        (row + 1)->returnCell = gross;
        (row + 2)->returnCell = tax;
    }
}

// A count of recipients, shown as an amount is.
Row count(const char* name) {
    return {.name = name, .kind = Kind::Count, .display = Display::Amount};
}
Row amount(const char* name, const char* source = nullptr) {
    return {.name = name, .kind = Kind::Amount, .source = source};
}

}  // namespace

// The return: part B rows (recipients, gross, tax), the totals, the final
// rows, the attachment ticks and counts. Part B's rows and the final rows
// each add into totals of their own (their returnCell).
const cells::Table& cellsF113201() {
    static const cells::Table table = [] {
        Rows t;
        cells::append(t, {
                             {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp},
                             {.name = "NmWPLT", .kind = Kind::Text},
                             {.name = "ALMLT", .kind = Kind::Text},
                             {.name = "MS_PAJAK", .kind = Kind::Count},
                             {.name = "TH_PAJAK", .kind = Kind::Count},
                             {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                             {.name = "dtb", .kind = Kind::Date},
                             {.name = "TGL_LAPOR", .kind = Kind::Date},
                             count("B13"),
                             amount("B14"),
                             amount("B15"),
                             count("B33"),
                             amount("B34"),
                             amount("B35"),
                             count("B43"),
                             amount("B44", "B13"),
                             amount("B45", "B16"),
                             count("B53"),
                             amount("B54", "B13"),
                             amount("B55", "B16"),
                             count("B63"),
                             amount("B64", "B13"),
                             amount("B65", "B16"),
                             count("B73"),
                             amount("B74", "B83"),
                             amount("B75", "B86"),
                             count("B83"),
                             amount("B84", "B83"),
                             amount("B85", "B86"),
                             count("B93"),
                             amount("B94"),
                             amount("B95"),
                             count("B103"),
                             amount("B104"),
                             amount("B105"),
                             count("B113"),
                             amount("B114"),
                             amount("B115"),
                             count("B123"),
                             amount("B124"),
                             amount("B125"),
                             count("B133"),
                             amount("B134"),
                             amount("B135"),
                             count("B143"),
                             amount("B144", "B83"),
                             amount("B145", "B86"),
                             count("B153"),
                             amount("B154"),
                             amount("B155"),
                             amount("JmlB164"),
                             amount("JmlB165"),
                             {.name = "JmlB175", .kind = Kind::Amount, .rule = Rule2126::Credited},
                             amount("JmlB185"),
                             count("B193"),
                             amount("B194"),
                             amount("B195"),
                             count("B203"),
                             amount("B204"),
                             amount("B205"),
                             amount("JmlB214"),
                             amount("JmlB215"),
                             count("CHKC1"),
                             count("C1"),
                             count("CHKC2"),
                             count("CHKC3"),
                             count("CHKC4"),
                             count("C4"),
                         });
        sumRowsInto(t, "B13", "B153", "JmlB164", "JmlB165");
        sumRowsInto(t, "B193", "B203", "JmlB214", "JmlB215");
        // The count of payment slips beside the first tick, that of the
        // slips beside the fourth; the second is the power of attorney's.
        cells::attach(t, {{"C1", cells::Attached::Payments},
                          {"CHKC1", cells::Attached::PaymentsTick},
                          {"CHKC2", cells::Attached::Proxy},
                          {"C4", cells::Attached::Slips}});
        // A return computed before its ticks were stored has the
        // attachments every return has ticked.
        for (const auto& [tick, empty] :
             {std::pair{"CHKC1", 1.0}, {"CHKC2", 0.0}, {"CHKC3", 1.0}, {"CHKC4", 1.0}})
            cells::rowNamed(t, tick).whenEmpty = empty;
        return t;
    }();
    return table;
}

namespace {

// Whether a slip moves a return cell when it is saved or deleted.
bool movedBySlips(const char* cell) {
    for (const cells::Table* slip : {&cellsF113301(), &cellsF113302(), &cellsF113308_A()})
        for (const cells::Cell& c : *slip)
            if (c.returnCell && qstricmp(c.returnCell, cell) == 0) return true;
    return false;
}

}  // namespace

const ReturnRows& returnRows() {
    static const ReturnRows rows = [] {
        const auto& t = cellsF113201();
        ReturnRows out;
        for (size_t i = 0; i < t.size(); ++i) {
            const bool row = t[i].kind == Kind::Count && i + 2 < t.size() && t[i + 1].kind == Kind::Amount &&
                             t[i + 2].kind == Kind::Amount;
            if (row) {
                const ReturnRows::Row cells{t[i].name, t[i + 1].name, t[i + 2].name};
                if (!out.totals.empty()) {
                    out.finals.push_back(cells);
                } else {
                    // The typed rows lead part B: no slip feeds their gross.
                    const bool typed = !t[i + 1].source && !movedBySlips(t[i + 1].name);
                    if (typed && out.typed == out.partB.size()) ++out.typed;
                    out.partB.push_back(cells);
                }
                i += 2;
            } else if (t[i].kind == Kind::Amount) {
                out.totals.push_back(t[i].name);
            }
        }
        for (const auto& cell : t) {
            if (!cell.returnCell) continue;
            auto sum = std::find_if(out.sums.begin(), out.sums.end(), [&](const ReturnRows::Sum& s) {
                return qstricmp(s.total, cell.returnCell) == 0;
            });
            if (sum == out.sums.end()) sum = out.sums.insert(sum, {cell.returnCell, {}});
            sum->cells.push_back(cell.name);
        }
        return out;
    }();
    return rows;
}

const ReturnCounts& returnCounts() {
    static const ReturnCounts counts{cells::attachedCell(cellsF113201(), cells::Attached::Payments),
                                     cells::attachedCell(cellsF113201(), cells::Attached::Slips)};
    return counts;
}

// The places found so far in records of one field list (store::keptForFields).
// A name is found by its address, and its text checked unless it is a fixed
// text (store::fixedText), so that a name in a buffer later reused for
// another finds its own field.
struct CellPlaces::Places {
    struct Known {
        std::string name;
        int field;
        bool fixed;
        bool spells(const char* cell) const { return fixed || name == cell; }
    };
    std::unordered_map<const char*, Known> index;
    // A layout meets a handful of the tables' lists: sought one by one, in
    // the order first met, rather than by a hash, each by the names it holds
    // (a list made anew where another stood is not taken for it). A list
    // added leaves the places handed out for the others where they are.
    struct List {
        std::vector<const char*> at;
        std::vector<std::string> names;  // empty for a list of fixed texts
        std::shared_ptr<const std::vector<int>> fields;
        bool holds(const std::vector<const char*>& cells) const {
            if (at != cells) return false;
            for (std::size_t i = 0; i < names.size(); ++i)
                if (at[i] && names[i] != at[i]) return false;
            return true;
        }
    };
    std::deque<List> lists;
};

namespace {
const store::KeptFor& placesOwner() {
    static const store::KeptFor owner;
    return owner;
}
}  // namespace

CellPlaces::CellPlaces(mv::Recordset record)
    : rs_(std::move(record)), places_(store::keptForFields<Places>(placesOwner(), rs_)) {}

int CellPlaces::at(const char* cell) const {
    auto& index = places_->index;
    auto it = index.find(cell);
    if (it == index.end() || !it->second.spells(cell)) {
        if (index.size() >= 4096) index.clear();
        it = index.insert_or_assign(cell, Places::Known{cell, rs_.fieldIndex(cell), store::fixedText(cell)})
                 .first;
    }
    if (it->second.field < 0) rs_.value(cell);  // raises "Item cannot be found"
    return it->second.field;
}

const std::vector<int>& CellPlaces::each(const std::vector<const char*>& cells) const {
    auto& lists = places_->lists;
    for (const Places::List& list : lists)
        if (list.holds(cells)) return *list.fields;
    Places::List& made = lists.emplace_back();
    made.at = cells;
    if (!std::all_of(cells.begin(), cells.end(), [](const char* c) { return !c || store::fixedText(c); }))
        for (const char* cell : cells) made.names.emplace_back(cell ? cell : "");
    made.fields = store::placesOf(rs_, cells);
    return *made.fields;
}

QVariant CellPlaces::value(Placed cell) const {
    return store::heldAt(rs_, cell.field, cell.name);
}

double CellPlaces::number(Placed cell) const {
    return mv::vb::CDbl(store::heldAt(rs_, cell.field, cell.name));
}

double CellPlaces::get(Placed cell) const {
    return store::numberAt(rs_, cell.field, cell.name);
}

void CellPlaces::set(Placed cell, double value) {
    store::setAt(rs_, cell.field, cell.name, value);
}

void CellPlaces::move(Placed cell, double value) {
    // get() has found the cell. Written, it would hold this same double, to
    // the bit (a -0 is not +0).
    const QVariant& held = rs_.currentValues()[cell.field];
    if (held.metaType().id() == QMetaType::Double &&
        std::bit_cast<quint64>(held.toDouble()) == std::bit_cast<quint64>(value))
        return;
    set(cell, value);
}

namespace {

// The totals the return's sums set, in their order, then the tax credited
// and the tax left due; after them the cells of each sum, in the order of
// the sums, so that one list places all a return's totalling reads.
struct ReturnTotals {
    std::vector<const char*> cells;
    // Where each sum's cells start in `cells`, and where the last ends.
    std::vector<size_t> starts;
};

const ReturnTotals& returnTotals() {
    static const ReturnTotals totals = [] {
        ReturnTotals out;
        const std::vector<ReturnRows::Sum>& sums = returnRows().sums;
        for (const ReturnRows::Sum& sum : sums) out.cells.push_back(sum.total);
        out.cells.push_back("JmlB175");
        out.cells.push_back("JmlB185");
        for (const ReturnRows::Sum& sum : sums) {
            out.starts.push_back(out.cells.size());
            out.cells.insert(out.cells.end(), sum.cells.begin(), sum.cells.end());
        }
        out.starts.push_back(out.cells.size());
        return out;
    }();
    return totals;
}

}  // namespace

void sumReturnTotals(CellPlaces& cells) {
    mv::Recordset& ret = cells.record();
    const std::vector<ReturnRows::Sum>& sums = returnRows().sums;
    const ReturnTotals& all = returnTotals();
    const std::vector<const char*>& names = all.cells;
    const std::vector<int>& fields = cells.each(names);
    // The sum of part B's tax, found among the sums once.
    static const size_t partBTax = [&] {
        size_t s = 0;
        while (s < sums.size() && qstricmp(sums[s].total, "JmlB165") != 0) ++s;
        return s;
    }();
    double tax = 0;
    for (size_t s = 0; s < sums.size(); ++s) {
        // Nothing is written while a sum reads its cells.
        const QVariantList& values = ret.currentValues();
        double total = 0;
        for (size_t i = all.starts[s]; i < all.starts[s + 1]; ++i)
            total += mv::vb::CDbl(values.at(cells.checked(fields[i], names[i])));
        ret.setValue(cells.checked(fields[s], names[s]), total);
        if (s == partBTax) tax = total;
    }
    const size_t credited = sums.size(), due = sums.size() + 1;
    ret.setValue(cells.checked(fields[due], names[due]),
                 tax - cells.number(fields[credited], names[credited]));
}

// The slip list's header: the agent and the period, then each chapter's
// totals, each naming the line cell it sums, and the totals of both
// chapters, which name none.
const cells::Table& cellsD113201() {
    static const cells::Table table = [] {
        Rows t;
        cells::agentAndPeriod(t, "NPWP", "NmWP", "ALMWP");
        cells::append(t, {
                             amount("TOTA6", "A6Details"),
                             amount("TOTA7", "A7Details"),
                             amount("TOTB6", "B6Details"),
                             amount("TOTB7", "B7Details"),
                             amount("TOTAB6"),
                             amount("TOTAB7"),
                         });
        return t;
    }();
    return table;
}

namespace {

// A slip's line in a chapter of the list: the slip's period, a sequence,
// the payee, the slip's number and date, its gross and its tax; the
// chapters name their date and amounts after themselves.
Rows listLine(const char* date, const char* gross, const char* tax) {
    Rows t;
    cells::append(t, {
                         {.name = "MS_PAJAK", .kind = Kind::Count},
                         {.name = "TH_PAJAK", .kind = Kind::Count},
                         {.name = "SEQ", .kind = Kind::Count},
                         {.name = "NPWPdetails", .kind = Kind::Text, .display = Display::Npwp},
                         {.name = "ALMdetails", .kind = Kind::Text},
                         {.name = "NmWPdetails", .kind = Kind::Text},
                         {.name = "NoBukti", .kind = Kind::Text},
                         {.name = date, .kind = Kind::Date},
                         amount(gross),
                         amount(tax),
                     });
    return t;
}

}  // namespace

const cells::Table& cellsD113201Line(int chapter) {
    static const cells::Table a = listLine("DtA5details", "A6Details", "A7Details");
    static const cells::Table b = listLine("DtB5details", "B6Details", "B7Details");
    return chapter == 0 ? a : b;
}

const ListTotals& listTotals() {
    static const ListTotals totals = [] {
        ListTotals out;
        for (const auto& cell : cellsD113201()) {
            if (cell.kind != Kind::Amount) continue;
            int chapter = -1;
            for (int c = 0; c < 2 && cell.source; ++c)
                if (cells::cellNamed(cellsD113201Line(c), cell.source)) chapter = c;
            if (chapter >= 0)
                out.chapters[size_t(chapter)].push_back({cell.name, cell.source});
            else
                out.both.push_back(cell.name);
        }
        return out;
    }();
    return totals;
}

namespace {

// A code or a count of the PPh 21 slip, 0 when empty.
Row code(const char* name, int column) {
    return {.name = name, .kind = Kind::Count, .exportColumn = column, .whenEmpty = 0};
}

}  // namespace

// The PPh 21 slip: its eight lines, each gross, tariff (row 8 also its net
// share) and tax sharing the line's number.
const cells::Table& cellsF113301() {
    using enum Rule2126;
    static const cells::Table table = [] {
        Rows t;
        cells::append(
            t,
            {
                {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                {.name = "NmWP", .kind = Kind::Text},
                {.name = "ALM", .kind = Kind::Text},
                {.name = "MS_PAJAK", .kind = Kind::Count},
                {.name = "TH_PAJAK", .kind = Kind::Count},
                {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
                {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
                {.name = "NoBukti", .kind = Kind::Text, .exportColumn = 8},
                {.name = "B13", .kind = Kind::Amount, .exportColumn = 14, .norm = Norm::Gross, .line = "1"},
                {.name = "B15", .kind = Kind::Rate, .exportColumn = 15, .norm = Norm::Rate, .line = "1"},
                {.name = "B16", .kind = Kind::Amount, .exportColumn = 16, .norm = Norm::Tax, .line = "1"},
                {.name = "B33",
                 .kind = Kind::Amount,
                 .exportColumn = 17,
                 .norm = Norm::Gross,
                 .returnCell = "B144",
                 .line = "2",
                 .rule = BracketTax},
                {.name = "B35",
                 .kind = Kind::Rate,
                 .exportColumn = 18,
                 .norm = Norm::Rate,
                 .line = "2",
                 .rule = NoTariff},
                {.name = "B36",
                 .kind = Kind::Amount,
                 .exportColumn = 19,
                 .norm = Norm::Tax,
                 .returnCell = "B145",
                 .line = "2"},
                {.name = "B43",
                 .kind = Kind::Amount,
                 .exportColumn = 20,
                 .norm = Norm::Gross,
                 .returnCell = "B104",
                 .line = "3",
                 .rule = BracketTax},
                {.name = "B45",
                 .kind = Kind::Rate,
                 .exportColumn = 21,
                 .norm = Norm::Rate,
                 .line = "3",
                 .rule = NoTariff},
                {.name = "B46",
                 .kind = Kind::Amount,
                 .exportColumn = 22,
                 .norm = Norm::Tax,
                 .returnCell = "B105",
                 .line = "3"},
                {.name = "B53",
                 .kind = Kind::Amount,
                 .exportColumn = 23,
                 .norm = Norm::Gross,
                 .returnCell = "B114",
                 .line = "4",
                 .rule = BracketTax},
                {.name = "B55",
                 .kind = Kind::Rate,
                 .exportColumn = 24,
                 .norm = Norm::Rate,
                 .line = "4",
                 .rule = NoTariff},
                {.name = "B56",
                 .kind = Kind::Amount,
                 .exportColumn = 25,
                 .norm = Norm::Tax,
                 .returnCell = "B115",
                 .line = "4"},
                {.name = "B63",
                 .kind = Kind::Amount,
                 .exportColumn = 28,
                 .norm = Norm::Gross,
                 .returnCell = "B124",
                 .line = "5"},
                {.name = "B65",
                 .kind = Kind::Rate,
                 .exportColumn = 29,
                 .norm = Norm::Rate,
                 .line = "5",
                 .rule = NoTariff},
                {.name = "B66",
                 .kind = Kind::Amount,
                 .exportColumn = 30,
                 .norm = Norm::Tax,
                 .returnCell = "B125",
                 .line = "5"},
                {.name = "B73",
                 .kind = Kind::Amount,
                 .exportColumn = 31,
                 .norm = Norm::Gross,
                 .returnCell = "B94",
                 .line = "6"},
                {.name = "B75", .kind = Kind::Rate, .exportColumn = 32, .norm = Norm::Rate, .line = "6"},
                {.name = "B76",
                 .kind = Kind::Amount,
                 .exportColumn = 33,
                 .norm = Norm::Tax,
                 .returnCell = "B95",
                 .line = "6"},
                {.name = "B83", .kind = Kind::Amount, .exportColumn = 37, .norm = Norm::Gross, .line = "7"},
                {.name = "B85",
                 .kind = Kind::Rate,
                 .exportColumn = 38,
                 .norm = Norm::Rate,
                 .line = "7",
                 .rule = NoTariff},
                {.name = "B86", .kind = Kind::Amount, .exportColumn = 39, .norm = Norm::Tax, .line = "7"},
                {.name = "B93",
                 .kind = Kind::Amount,
                 .exportColumn = 40,
                 .norm = Norm::Gross,
                 .returnCell = "B134",
                 .line = "8",
                 .rule = ExpertsTax},
                {.name = "B94",
                 .kind = Kind::Rate,
                 .exportColumn = 41,
                 .norm = Norm::Net,
                 .whenEmpty = 50,
                 .line = "8",
                 .rule = ExpertsTax},
                {.name = "B95",
                 .kind = Kind::Rate,
                 .exportColumn = 42,
                 .norm = Norm::Rate,
                 .line = "8",
                 .rule = ExpertsTax},
                {.name = "B96",
                 .kind = Kind::Amount,
                 .exportColumn = 43,
                 .norm = Norm::Tax,
                 .returnCell = "B135",
                 .line = "8"},
                {.name = "JmlB6", .kind = Kind::Amount, .exportColumn = 51},
                {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 52},
                {.name = "DtP", .kind = Kind::Date, .exportColumn = 9},
                {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
                code("JMLTNGGN1", 12),
                code("JMLHARIKERJA", 13),
                code("OPTPTKP1", 11),
                code("CMB1", 10),
                code("OPTPTKP6", 26),
                code("JMLTNGGN6", 27),
                code("OPTPTKP8", 34),
                code("JMLTNGGN8", 35),
                code("CMB8", 36),
            });
        return t;
    }();
    return table;
}

// The final PPh 21 slip: the severance pay, taxed by the steps, and the
// state's honoraria, taxed at their tariff.
const cells::Table& cellsF113302() {
    using enum Rule2126;
    static const cells::Table table = [] {
        Rows t;
        cells::append(t,
                      {
                          {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                          {.name = "NoBukti", .kind = Kind::Text, .exportColumn = 8},
                          {.name = "ALM", .kind = Kind::Text},
                          {.name = "NmWP", .kind = Kind::Text},
                          {.name = "MS_PAJAK", .kind = Kind::Count},
                          {.name = "TH_PAJAK", .kind = Kind::Count},
                          {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                          {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
                          {.name = "B13",
                           .kind = Kind::Amount,
                           .exportColumn = 14,
                           .norm = Norm::Gross,
                           .returnCell = "B194",
                           .line = "1",
                           .rule = SeveranceTax},
                          {.name = "B14",
                           .kind = Kind::Rate,
                           .exportColumn = 15,
                           .norm = Norm::Rate,
                           .line = "1",
                           .rule = NoTariff},
                          {.name = "B15",
                           .kind = Kind::Amount,
                           .exportColumn = 16,
                           .norm = Norm::Tax,
                           .returnCell = "B195",
                           .line = "1"},
                          {.name = "B23",
                           .kind = Kind::Amount,
                           .exportColumn = 17,
                           .norm = Norm::Gross,
                           .returnCell = "B204",
                           .line = "2",
                           .rule = ShareTax},
                          {.name = "B24",
                           .kind = Kind::Rate,
                           .exportColumn = 18,
                           .norm = Norm::Rate,
                           .line = "2",
                           .rule = ShareTax},
                          {.name = "B25",
                           .kind = Kind::Amount,
                           .exportColumn = 19,
                           .norm = Norm::Tax,
                           .returnCell = "B205",
                           .line = "2"},
                          {.name = "JmlB5", .kind = Kind::Amount, .exportColumn = 51},
                          {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
                          {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
                          {.name = "DtP", .kind = Kind::Date, .exportColumn = 9},
                          {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 52},
                      });
        return t;
    }();
    return table;
}

// The PPh 26 slip: rows 5 to 7 of the paper form, each gross, tariff and
// tax sharing the row's number; all three are taken as entered.
const cells::Table& cellsF113308_A() {
    using enum Rule2126;
    static const cells::Table table = [] {
        Rows t;
        cells::append(t, {
                             {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
                             {.name = "DtP", .kind = Kind::Date, .exportColumn = 9},
                             {.name = "NoBukti", .kind = Kind::Text, .exportColumn = 8},
                             {.name = "NmWP", .kind = Kind::Text},
                             {.name = "ALM", .kind = Kind::Text},
                             {.name = "MS_PAJAK", .kind = Kind::Count},
                             {.name = "TH_PAJAK", .kind = Kind::Count},
                             {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                             {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
                         });
        const struct {
            const char *gross, *tariff, *tax, *line;
            int column;
        } rows[] = {
            {"A52", "A54", "A55", "5", 28}, {"A62", "A64", "A65", "6", 31}, {"A72", "A74", "A75", "7", 37}};
        for (const auto& r : rows)
            cells::append(t, {
                                 {.name = r.gross,
                                  .kind = Kind::Amount,
                                  .exportColumn = r.column,
                                  .norm = Norm::Gross,
                                  .returnCell = "B154",
                                  .line = r.line,
                                  .rule = EnteredShareTax},
                                 {.name = r.tariff,
                                  .kind = Kind::Rate,
                                  .exportColumn = r.column + 1,
                                  .norm = Norm::Rate,
                                  .line = r.line,
                                  .rule = EnteredShareTax},
                                 {.name = r.tax,
                                  .kind = Kind::Amount,
                                  .exportColumn = r.column + 2,
                                  .norm = Norm::Tax,
                                  .returnCell = "B155",
                                  .line = r.line,
                                  .rule = EnteredTax},
                             });
        cells::append(t,
                      {
                          {.name = "JMLA5", .kind = Kind::Amount, .exportColumn = 51},
                          {.name = "NMWPLT", .kind = Kind::Text, .exportColumn = 6},
                          {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .exportColumn = 5},
                          {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 52},
                      });
        return t;
    }();
    return table;
}

std::vector<const char*> cellsOfRule(const cells::Table& table, cells::Norm rule) {
    std::vector<const char*> out;
    for (const auto& cell : table)
        if (cell.norm == rule) out.push_back(cell.name);
    return out;
}

namespace {

// A name in capitals, as the index keeps it.
std::string upper(const char* name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

}  // namespace

CellIndex::CellIndex(const cells::Table& table) {
    for (const cells::Cell& cell : table) byName_.emplace(upper(cell.name), &cell);
}

const cells::Cell* CellIndex::operator()(const char* name) const {
    if (!name) return nullptr;
    const auto it = byName_.find(upper(name));
    return it == byName_.end() ? nullptr : it->second;
}

QString lineField(const cells::Table& table, const cells::Cell& cell, cells::Norm norm) {
    // Sought in place, without the list of the line's cells: a slip's
    // entry asks on every computed cell.
    for (const cells::Cell& c : table)
        if (c.norm == norm && c.line && cell.line && qstrcmp(c.line, cell.line) == 0) return c.field();
    qFatal("The line of %s has no cell of that kind", cell.name);
}

namespace {

// The return row that holds a cell, or none.
const ReturnRows::Row* rowHolding(const char* cell) {
    const ReturnRows& rows = returnRows();
    for (const auto* part : {&rows.partB, &rows.finals})
        for (const ReturnRows::Row& row : *part)
            for (const char* c : row)
                if (qstricmp(c, cell) == 0) return &row;
    return nullptr;
}

// The codes of the PPh 21 slip that pick a return row for one of its rows:
// the kind of wages that of the wages' gross, the kind of honoraria that of
// the honoraria's gross.
constexpr std::array<std::array<const char*, 2>, 2> kKindCodes{{{"CMB1", "B13"}, {"CMB8", "B83"}}};

SlipMoves movesOf(const cells::Table& slip, bool byKind) {
    SlipMoves out;
    const auto& ret = cellsF113201();
    if (byKind) {
        for (const auto& [code, gross] : kKindCodes) {
            KindRows k{code, gross, nullptr, {}};
            size_t kind = 0;
            for (const auto& cell : ret)
                if (cell.source && qstricmp(cell.source, gross) == 0 && kind < k.rows.size())
                    k.rows[kind++] = *rowHolding(cell.name);
            // The tax the picked rows take.
            k.tax = cells::cellNamed(ret, k.rows[0][2])->source;
            out.byKind.push_back(k);
        }
    }
    for (const auto& cell : slip) {
        if (!cell.returnCell) continue;
        const ReturnRows::Row* row = rowHolding(cell.returnCell);
        auto it =
            std::find_if(out.fixed.begin(), out.fixed.end(), [&](const SlipRow& r) { return r.row == *row; });
        if (it == out.fixed.end()) it = out.fixed.insert(out.fixed.end(), SlipRow{*row, {}, {}});
        (qstricmp(cell.returnCell, (*row)[1]) == 0 ? it->gross : it->tax).push_back(cell.name);
    }
    // A row a kind also picks moves with that kind, not by itself.
    for (const KindRows& k : out.byKind)
        for (const ReturnRows::Row& picked : k.rows)
            for (auto it = out.fixed.begin(); it != out.fixed.end();)
                if (it->row == picked) {
                    out.withKind.push_back(*it);
                    it = out.fixed.erase(it);
                } else {
                    ++it;
                }
    return out;
}

}  // namespace

const SlipMoves& slipMoves(int nrec) {
    static const SlipMoves wages = movesOf(cellsF113301(), true);
    static const SlipMoves finals = movesOf(cellsF113302(), false);
    static const SlipMoves foreign = movesOf(cellsF113308_A(), false);
    return nrec == 1 ? wages : nrec == 2 ? finals : foreign;
}

namespace {

// The slips' saves refuse what their cells cannot hold, read from here.
const bool kLimitsRegistered = storedValues::registerCells(QStringLiteral("F113301"), cellsF113301()) &&
                               storedValues::registerCells(QStringLiteral("F113302"), cellsF113302()) &&
                               storedValues::registerCells(QStringLiteral("F113308_A"), cellsF113308_A());

}  // namespace

}  // namespace Family2126
