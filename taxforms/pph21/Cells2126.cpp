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

using cells::copying;
using cells::Display;
using cells::Kind;
using cells::moves;
using cells::Norm;

namespace {

// The gross and the tax of the return's rows from the row counted in
// `first` to that counted in `last` add into the totals `gross` and `tax`.
void sumRowsInto(std::vector<cells::Cell<CF113201>>& t, const char* first, const char* last,
                 const char* gross, const char* tax) {
    auto row =
        std::find_if(t.begin(), t.end(), [first](const auto& c) { return qstricmp(c.name, first) == 0; });
    for (bool more = row != t.end(); more && row + 2 < t.end(); row += 3) {
        more = qstricmp(row->name, last) != 0;
        (row + 1)->returnCell = gross;
        (row + 2)->returnCell = tax;
    }
}

}  // namespace

// The return: part B rows (recipients, gross, tax), the totals, the final
// rows, the attachment ticks and counts. The boxes the return window types
// into take the class's setters. Part B's rows and the final rows each add
// into totals of their own (their returnCell).
const std::vector<cells::Cell<CF113201>>& cellsF113201() {
    using C = cells::Cell<CF113201>;
    static const std::vector<cells::Cell<CF113201>> table = [] {
        std::vector<C> t{
            {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 0},
            {"NmWPLT", Kind::Text, Display::Text, -1, nullptr, 0},
            {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 0},
            {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
            {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
            {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
            {"dtb", Kind::Date, Display::Date, -1, nullptr, 0},
            {"TGL_LAPOR", Kind::Date, Display::Date, -1, nullptr, 0},
            {"B13", Kind::Count, Display::Amount, 3, &CF113201::aB13, 0},
            {"B14", Kind::Amount, Display::Amount, 4, &CF113201::aB14, 0},
            {"B15", Kind::Amount, Display::Amount, 5, &CF113201::aB15, 0},
            {"B33", Kind::Count, Display::Amount, 8, &CF113201::aB33, 0},
            {"B34", Kind::Amount, Display::Amount, 9, &CF113201::aB34, 0},
            {"B35", Kind::Amount, Display::Amount, 10, &CF113201::aB35, 0},
            {"B43", Kind::Count, Display::Amount, 11, &CF113201::aB43, 0},
            copying(C{"B44", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B13"),
            copying(C{"B45", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B16"),
            {"B53", Kind::Count, Display::Amount, 14, &CF113201::aB53, 0},
            copying(C{"B54", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B13"),
            copying(C{"B55", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B16"),
            {"B63", Kind::Count, Display::Amount, 17, &CF113201::aB63, 0},
            copying(C{"B64", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B13"),
            copying(C{"B65", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B16"),
            {"B73", Kind::Count, Display::Amount, 20, &CF113201::aB73, 0},
            copying(C{"B74", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B83"),
            copying(C{"B75", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B86"),
            {"B83", Kind::Count, Display::Amount, 23, &CF113201::aB83, 0},
            copying(C{"B84", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B83"),
            copying(C{"B85", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B86"),
            {"B93", Kind::Count, Display::Amount, 26, &CF113201::aB93, 0},
            {"B94", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B95", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B103", Kind::Count, Display::Amount, 29, &CF113201::aB103, 0},
            {"B104", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B105", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B113", Kind::Count, Display::Amount, 32, &CF113201::aB113, 0},
            {"B114", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B115", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B123", Kind::Count, Display::Amount, 35, &CF113201::aB123, 0},
            {"B124", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B125", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B133", Kind::Count, Display::Amount, 38, &CF113201::aB133, 0},
            {"B134", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B135", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B143", Kind::Count, Display::Amount, 41, &CF113201::aB143, 0},
            copying(C{"B144", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B83"),
            copying(C{"B145", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B86"),
            {"B153", Kind::Count, Display::Amount, 44, &CF113201::aB153, 0},
            {"B154", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B155", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"JmlB164", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"JmlB165", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"JmlB175", Kind::Amount, Display::Amount, 49, &CF113201::aJmlB175, 0},
            {"JmlB185", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B193", Kind::Count, Display::Amount, 52, &CF113201::aB193, 0},
            {"B194", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B195", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B203", Kind::Count, Display::Amount, 55, &CF113201::aB203, 0},
            {"B204", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"B205", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"JmlB214", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"JmlB215", Kind::Amount, Display::Amount, -1, nullptr, 0},
            {"CHKC1", Kind::Count, Display::Amount, -1, nullptr, 0},
            {"C1", Kind::Count, Display::Amount, 61, nullptr, 0},
            {"CHKC2", Kind::Count, Display::Amount, -1, nullptr, 0},
            {"CHKC3", Kind::Count, Display::Amount, -1, nullptr, 0},
            {"CHKC4", Kind::Count, Display::Amount, -1, nullptr, 0},
            {"C4", Kind::Count, Display::Amount, 62, nullptr, 0},
        };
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
                    // The typed rows lead part B.
                    if (t[i + 1].box >= 0 && out.typed == out.partB.size()) ++out.typed;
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
        it = index.insert_or_assign(cell, Places::Known{cell, rs_.fieldIndex(cell), store::fixedText(cell)}).first;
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
// and the tax left due.
const std::vector<const char*>& returnTotals() {
    static const std::vector<const char*> totals = [] {
        std::vector<const char*> out;
        for (const ReturnRows::Sum& sum : returnRows().sums) out.push_back(sum.total);
        out.push_back("JmlB175");
        out.push_back("JmlB185");
        return out;
    }();
    return totals;
}

}  // namespace

void sumReturnTotals(CellPlaces& cells) {
    mv::Recordset& ret = cells.record();
    const std::vector<ReturnRows::Sum>& sums = returnRows().sums;
    const std::vector<const char*>& names = returnTotals();
    const std::vector<int>& totals = cells.each(names);
    // The sum of part B's tax, found among the sums once.
    static const size_t partBTax = [&] {
        size_t s = 0;
        while (s < sums.size() && qstricmp(sums[s].total, "JmlB165") != 0) ++s;
        return s;
    }();
    double tax = 0;
    for (size_t s = 0; s < sums.size(); ++s) {
        const ReturnRows::Sum& sum = sums[s];
        const std::vector<int>& fields = cells.each(sum.cells);
        // Nothing is written while a sum reads its cells.
        const QVariantList& values = ret.currentValues();
        double total = 0;
        for (size_t i = 0; i < fields.size(); ++i)
            total += mv::vb::CDbl(values.at(cells.checked(fields[i], sum.cells[i])));
        ret.setValue(cells.checked(totals[s], names[s]), total);
        if (s == partBTax) tax = total;
    }
    const size_t credited = sums.size(), due = sums.size() + 1;
    ret.setValue(cells.checked(totals[due], names[due]),
                 tax - cells.number(totals[credited], names[credited]));
}

// The slip list's header: the agent and the period, then each chapter's
// totals, each naming the line cell it sums, and the totals of both
// chapters, which name none.
const std::vector<cells::Cell<CD113201>>& cellsD113201() {
    static const std::vector<cells::Cell<CD113201>> table = [] {
        using C = cells::Cell<CD113201>;
        std::vector<C> t;
        cells::agentAndPeriod(t, "NPWP", "NmWP", "ALMWP");
        cells::append(t, {
                             copying(C{"TOTA6", Kind::Amount, Display::Amount, -1, nullptr, 0}, "A6Details"),
                             copying(C{"TOTA7", Kind::Amount, Display::Amount, -1, nullptr, 0}, "A7Details"),
                             copying(C{"TOTB6", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B6Details"),
                             copying(C{"TOTB7", Kind::Amount, Display::Amount, -1, nullptr, 0}, "B7Details"),
                             {"TOTAB6", Kind::Amount, Display::Amount, -1, nullptr, 0},
                             {"TOTAB7", Kind::Amount, Display::Amount, -1, nullptr, 0},
                         });
        return t;
    }();
    return table;
}

namespace {

// A slip's line in a chapter of the list: the slip's period, a sequence,
// the payee, the slip's number and date, its gross and its tax; the
// chapters name their date and amounts after themselves.
std::vector<cells::Cell<CD113201>> listLine(const char* date, const char* gross, const char* tax) {
    return {
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"NPWPdetails", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"ALMdetails", Kind::Text, Display::Text, -1, nullptr, 0},
        {"NmWPdetails", Kind::Text, Display::Text, -1, nullptr, 0},
        {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 0},
        {date, Kind::Date, Display::Date, -1, nullptr, 0},
        {gross, Kind::Amount, Display::Amount, -1, nullptr, 0},
        {tax, Kind::Amount, Display::Amount, -1, nullptr, 0},
    };
}

}  // namespace

const std::vector<cells::Cell<CD113201>>& cellsD113201Line(int chapter) {
    static const std::vector<cells::Cell<CD113201>> a = listLine("DtA5details", "A6Details", "A7Details");
    static const std::vector<cells::Cell<CD113201>> b = listLine("DtB5details", "B6Details", "B7Details");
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

const std::vector<cells::Cell<CF113301>>& cellsF113301() {
    using C = cells::Cell<CF113301>;
    static const std::vector<cells::Cell<CF113301>> table{
        {"NPWP", Kind::Text, Display::Npwp, 0, nullptr, 0},
        {"NmWP", Kind::Text, Display::Text, 1, nullptr, 0},
        {"ALM", Kind::Text, Display::Text, 29, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, 63, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, 64, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 28, nullptr, 0},
        {"NMWPLT", Kind::Text, Display::Text, 4, nullptr, 6},
        {"ALMLT", Kind::Text, Display::Text, 5, nullptr, 7},
        {"NoBukti", Kind::Text, Display::Text, 2, nullptr, 8},
        {"B13", Kind::Amount, Display::Amount, 6, &CF113301::aB13, 14, Norm::Gross},
        {"B15", Kind::Rate, Display::Rate, 31, &CF113301::aB15, 15, Norm::Rate},
        {"B16", Kind::Amount, Display::Amount, 7, &CF113301::aB16, 16, Norm::Tax},
        moves(C{"B33", Kind::Amount, Display::Amount, 10, &CF113301::aB33, 17, Norm::Gross}, "B144"),
        {"B35", Kind::Rate, Display::Rate, 33, &CF113301::aB35, 18, Norm::Rate},
        moves(C{"B36", Kind::Amount, Display::Amount, 11, &CF113301::aB36, 19, Norm::Tax}, "B145"),
        moves(C{"B43", Kind::Amount, Display::Amount, 12, &CF113301::aB43, 20, Norm::Gross}, "B104"),
        {"B45", Kind::Rate, Display::Rate, 34, &CF113301::aB45, 21, Norm::Rate},
        moves(C{"B46", Kind::Amount, Display::Amount, 13, &CF113301::aB46, 22, Norm::Tax}, "B105"),
        moves(C{"B53", Kind::Amount, Display::Amount, 14, &CF113301::aB53, 23, Norm::Gross}, "B114"),
        {"B55", Kind::Rate, Display::Rate, 35, &CF113301::aB55, 24, Norm::Rate},
        moves(C{"B56", Kind::Amount, Display::Amount, 15, &CF113301::aB56, 25, Norm::Tax}, "B115"),
        moves(C{"B63", Kind::Amount, Display::Amount, 16, &CF113301::aB63, 28, Norm::Gross}, "B124"),
        {"B65", Kind::Rate, Display::Rate, 36, &CF113301::aB65, 29, Norm::Rate},
        moves(C{"B66", Kind::Amount, Display::Amount, 17, &CF113301::aB66, 30, Norm::Tax}, "B125"),
        moves(C{"B73", Kind::Amount, Display::Amount, 18, &CF113301::aB73, 31, Norm::Gross}, "B94"),
        {"B75", Kind::Rate, Display::Rate, 37, &CF113301::aB75, 32, Norm::Rate},
        moves(C{"B76", Kind::Amount, Display::Amount, 19, &CF113301::aB76, 33, Norm::Tax}, "B95"),
        {"B83", Kind::Amount, Display::Amount, 20, &CF113301::aB83, 37, Norm::Gross},
        {"B85", Kind::Rate, Display::Rate, 38, &CF113301::aB85, 38, Norm::Rate},
        {"B86", Kind::Amount, Display::Amount, 21, &CF113301::aB86, 39, Norm::Tax},
        moves(C{"B93", Kind::Amount, Display::Amount, 22, &CF113301::aB93, 40, Norm::Gross}, "B134"),
        {"B94", Kind::Rate, Display::Rate, 23, &CF113301::aB94, 41, Norm::Net, cells::limitsOf(Kind::Rate),
         50},
        {"B95", Kind::Rate, Display::Rate, 39, &CF113301::aB95, 42, Norm::Rate},
        moves(C{"B96", Kind::Amount, Display::Amount, 24, &CF113301::aB96, 43, Norm::Tax}, "B135"),
        {"JmlB6", Kind::Amount, Display::Amount, 25, nullptr, 51},
        {"INVOICE", Kind::Text, Display::Text, 49, nullptr, 52},
        {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
        {"JMLTNGGN1", Kind::Count, Display::Whole, -1, nullptr, 12, Norm::None, cells::limitsOf(Kind::Count),
         0},
        {"JMLHARIKERJA", Kind::Count, Display::Whole, -1, nullptr, 13, Norm::None,
         cells::limitsOf(Kind::Count), 0},
        {"OPTPTKP1", Kind::Count, Display::Whole, -1, nullptr, 11, Norm::None, cells::limitsOf(Kind::Count),
         0},
        {"CMB1", Kind::Count, Display::Whole, -1, nullptr, 10, Norm::None, cells::limitsOf(Kind::Count), 0},
        {"OPTPTKP6", Kind::Count, Display::Whole, -1, nullptr, 26, Norm::None, cells::limitsOf(Kind::Count),
         0},
        {"JMLTNGGN6", Kind::Count, Display::Whole, -1, nullptr, 27, Norm::None, cells::limitsOf(Kind::Count),
         0},
        {"OPTPTKP8", Kind::Count, Display::Whole, -1, nullptr, 34, Norm::None, cells::limitsOf(Kind::Count),
         0},
        {"JMLTNGGN8", Kind::Count, Display::Whole, -1, nullptr, 35, Norm::None, cells::limitsOf(Kind::Count),
         0},
        {"CMB8", Kind::Count, Display::Whole, -1, nullptr, 36, Norm::None, cells::limitsOf(Kind::Count), 0},
    };
    return table;
}

const std::vector<cells::Cell<CF113302>>& cellsF113302() {
    using C = cells::Cell<CF113302>;
    static const std::vector<cells::Cell<CF113302>> table{
        {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 8},
        {"ALM", Kind::Text, Display::Text, -1, nullptr, 0},
        {"NmWP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
        moves(C{"B13", Kind::Amount, Display::Amount, 4, nullptr, 14, Norm::Gross}, "B194"),
        {"B14", Kind::Rate, Display::Rate, 13, nullptr, 15, Norm::Rate},
        moves(C{"B15", Kind::Amount, Display::Amount, 5, nullptr, 16, Norm::Tax}, "B195"),
        moves(C{"B23", Kind::Amount, Display::Amount, 6, nullptr, 17, Norm::Gross}, "B204"),
        {"B24", Kind::Rate, Display::Rate, 7, nullptr, 18, Norm::Rate},
        moves(C{"B25", Kind::Amount, Display::Amount, 8, nullptr, 19, Norm::Tax}, "B205"),
        {"JmlB5", Kind::Amount, Display::Amount, -1, nullptr, 51},
        {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
        {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
        {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 52},
    };
    return table;
}

const std::vector<cells::Cell<CF113308_A, const QVariant&>>& cellsF113308_A() {
    using C = cells::Cell<CF113308_A, const QVariant&>;
    static const std::vector<cells::Cell<CF113308_A, const QVariant&>> table{
        {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
        {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 8},
        {"NmWP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"ALM", Kind::Text, Display::Text, -1, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
        {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
        moves(C{"A52", Kind::Amount, Display::Amount, 16, &CF113308_A::aA52, 28, Norm::Gross}, "B154"),
        {"A54", Kind::Rate, Display::Rate, 17, &CF113308_A::aA54, 29, Norm::Rate},
        moves(C{"A55", Kind::Amount, Display::Amount, 18, &CF113308_A::aA55, 30, Norm::Tax}, "B155"),
        moves(C{"A62", Kind::Amount, Display::Amount, 19, &CF113308_A::aA62, 31, Norm::Gross}, "B154"),
        {"A64", Kind::Rate, Display::Rate, 20, &CF113308_A::aA64, 32, Norm::Rate},
        moves(C{"A65", Kind::Amount, Display::Amount, 21, &CF113308_A::aA65, 33, Norm::Tax}, "B155"),
        moves(C{"A72", Kind::Amount, Display::Amount, 22, &CF113308_A::aA72, 37, Norm::Gross}, "B154"),
        {"A74", Kind::Rate, Display::Rate, 23, &CF113308_A::aA74, 38, Norm::Rate},
        moves(C{"A75", Kind::Amount, Display::Amount, 24, &CF113308_A::aA75, 39, Norm::Tax}, "B155"),
        {"JMLA5", Kind::Amount, Display::Amount, -1, nullptr, 51},
        {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
        {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 52},
    };
    return table;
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

template <class Form, class Value>
SlipMoves movesOf(const std::vector<cells::Cell<Form, Value>>& slip, bool byKind) {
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
