#pragma once
// One table per form of its cells: the cell's name as the form's schema
// spells it, its kind, the display format a window shows it in, its column
// in the slip export file, how a slip's save normalises it, the line it
// belongs to, and what it may hold. A class takes a cell's value by name
// (its `set`) under the rules its row gives; the normalisation, the export
// rows, the return lines, the printouts, the reporting items and the save's
// refusals read the table, so the cell list is written once; a test holds
// every table to its form's schema. Windows map their own boxes to cells
// (app/forms/common/BoxCells.h).

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "mv/Error.h"

namespace cells {

enum class Kind { Amount, Rate, Text, Date, Count };
// Rate3: a rate shown with three decimals, as a bond's yearly interest.
enum class Display { Text, Amount, Rate, Npwp, Whole, Date, Rate3 };

// How a slip's normalisation before a save treats a cell.
enum class Norm {
    None,   // stored as given
    Gross,  // floored to whole rupiah (vb::Int), empty as 0
    Tax,    // the same, and added into the slip's total
    Rate,   // kept with its fractions, empty as 0
    Net,    // a net share of a gross: kept as a tariff is
    Code,   // kept, empty (Null) as "00"; an empty text stays
    Text,   // a text a line names itself by, empty (Null) as an empty text
};

// How the reporting screen weighs a return's tax cell.
enum class Weigh {
    None,
    Withheld,  // withheld by the agent: the return is nil only when each such tax is 0
    ByOthers,  // withheld by other parties: left out of the tax the return leaves due
};

// What a return's attachment cell stands for, where the program fills or
// reads it by that meaning rather than by its name: the count of payment
// slips (SSP and PBK) that the payment recount and the import write, the
// tick beside that count, the count of withholding slips that the slips'
// rebuild writes, and the tick of the special power of attorney, which
// tells the printout that someone signed for the agent.
enum class Attached { None, Payments, PaymentsTick, Slips, Proxy };

// The code page a text is stored, exported and reported in.
enum class CodePage { Windows1252 };

// The largest amount a document keeps: fifteen digits, all that the stored
// text holds to the rupiah. A whole field of the schema holds 32 bits.
inline constexpr double kMostAmount = 999999999999999.0;
inline constexpr double kMostWhole = 2147483647.0;
// The decimals of a cell kept as given (a tariff, a net share).
inline constexpr int kAnyDecimals = -1;

// What a cell may hold. A slip's save refuses, before anything is written,
// a record with a cell past them (StoredValues gives the refusals' texts).
struct Limits {
    // The largest amount either side of zero; 0 for a text or a date.
    double most = 0;
    // Whether the cell may go below zero.
    bool sign = false;
    // The decimals the cell keeps: 0 for whole rupiah and counts.
    int decimals = 0;
    // The most characters of a text; 0: the width of its field in the
    // form's schema, which the joiner of stored texts holds it to.
    int length = 0;
    CodePage codePage = CodePage::Windows1252;
    // A share in percent (a tariff, a net share): its window box takes it
    // below 100 to two decimals and not below zero
    // (storedValues::rateRefusal).
    bool percent = false;
};

// The limits a cell of a kind has unless its table states its own: amounts
// and rates to the stored text's fifteen digits, counts to a whole field,
// none below zero.
constexpr Limits limitsOf(Kind kind) {
    switch (kind) {
        case Kind::Amount:
            return {kMostAmount, false, 0};
        case Kind::Rate:
            return {kMostAmount, false, kAnyDecimals, 0, CodePage::Windows1252, true};
        case Kind::Count:
            return {kMostWhole, false, 0};
        case Kind::Text:
        case Kind::Date:
            break;
    }
    return {};
}

// The display a cell of a kind has unless its table states its own.
constexpr Display displayOf(Kind kind) {
    switch (kind) {
        case Kind::Amount:
            return Display::Amount;
        case Kind::Rate:
            return Display::Rate;
        case Kind::Date:
            return Display::Date;
        case Kind::Count:
            return Display::Whole;
        case Kind::Text:
            break;
    }
    return Display::Text;
}

template <class Rule>
struct CellOf;
class RuleCode;
template <class Rule>
constexpr Rule ruleOf(const CellOf<RuleCode>& cell);

// A family's rule as a table keeps it. Only a row of the family's own rule
// type gives it (CellOf<Rule>, through the family's TableOf<Rule>), and the
// family's class reads it back in that type (ruleOf): no other code makes
// one, so a row of one family never carries another family's rule. The
// code of a row without a rule is the family's first rule, "stored as
// given".
class RuleCode {
  public:
    constexpr RuleCode() = default;
    friend constexpr bool operator==(RuleCode, RuleCode) = default;

  private:
    constexpr explicit RuleCode(int value) : value_(value) {}
    int value_ = 0;

    template <class Rule>
    friend struct CellOf;
    template <class Rule>
    friend constexpr Rule ruleOf(const CellOf<RuleCode>& cell);
    template <class Rule>
    friend class TableOf;
};

// A row of a form's table: what the cell is, named field by field where the
// table writes it ({.name = "A13", .kind = Kind::Amount, .exportColumn = 11}),
// every field left out taking its default. A row knows nothing of a window:
// a window maps its boxes to cell names itself (BoxCells.h), and a class
// takes a cell's value by its name (its `set`). A family writes its rows in
// its own rule type (CellOf<Rule23>); the table keeps them as Cell, the
// row every reader shares, its rule held as a RuleCode.
template <class Rule>
struct CellOf {
    const char* name = nullptr;
    Kind kind = Kind::Text;
    Display display = displayOf(kind);
    // The column of the slip export file (5 on), 0 when not exported.
    int exportColumn = 0;
    Norm norm = Norm::None;
    Limits limits = limitsOf(kind);
    // What the cell takes when it is empty on normalisation, where that is
    // not its rule's own (0 for an amount or a rate): a tariff the form
    // prints beside its line, an attachment the return always has.
    std::optional<double> whenEmpty = std::nullopt;
    // The return cell a slip cell moves when the slip is saved or deleted,
    // or none; several cells of a slip may move one return cell together.
    const char* returnCell = nullptr;
    // The item of the rate settings whose rate a tariff cell's return line
    // takes while it has no gross, where that is not the cell's own name;
    // and the code of the services reference that gives it instead under
    // the services rules from 2009 (PMK-244), or none.
    const char* rateItem = nullptr;
    const char* servicesCode = nullptr;
    // The cell whose amount this one keeps a part of, not added into it:
    // the tax withheld from payees without an NPWP.
    const char* partOf = nullptr;
    // The item of its return's line in the reporting file (its place in
    // the line) the cell gives, 0 for none; cells that share an item give
    // their sum.
    int reportItem = 0;
    // How the reporting screen weighs the cell, and the group of cells it is
    // weighed with as their sum (0: the cell alone).
    Weigh weigh = Weigh::None;
    int weighGroup = 0;
    // The payment type (KJS) of the due line a return's tax cell is paid in,
    // or its whole old pair where a family pays one KJS under two MAP codes.
    const char* paymentType = nullptr;
    // The cell of another form this one copies, where it takes that cell's
    // value under a name of its own: a list line's amount from its slip, a
    // return's count from its list. None where the cell is its own.
    const char* source = nullptr;
    // What the cell stands for among the return's attachments, if anything.
    Attached attached = Attached::None;
    // The line of the form the cell belongs to, where setting it moves the
    // line's other cells (a gross and its tariff give the tax): the cells
    // of one line share the key. None for a cell of its own.
    const char* line = nullptr;
    // How the form's class takes a value of the cell (its `set`), in the
    // family's own rule type; its first rule: stored as given.
    Rule rule = Rule{};

    QString field() const { return QString::fromLatin1(name); }

  private:
    // The row as a table keeps it: only the family's own table makes it, so
    // that no other table takes a row of the family's rules.
    template <class>
    friend class TableOf;
    operator CellOf<RuleCode>() const requires(!std::is_same_v<Rule, RuleCode>) {
        // Every field by its place: a field added to the row and left out
        // here does not compile.
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, code] = *this;
        return {a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, RuleCode(static_cast<int>(code))};
    }
};

using Cell = CellOf<RuleCode>;
using Table = std::vector<Cell>;

// The rule the family's table gave the cell, in the family's rule type.
template <class Rule>
constexpr Rule ruleOf(const Cell& cell) {
    return static_cast<Rule>(cell.rule.value_);
}

// A form's table as its family writes it: every row with a rule is a row of
// the family's own rule type, so that a row of another family's rule does
// not compile. Readers take it as the Table it keeps.
template <class Rule>
class TableOf {
  public:
    using Row = CellOf<Rule>;
    TableOf() = default;
    TableOf(std::initializer_list<Row> rows) { append(rows); }

    // The rows after the last; the table grows by doubling, as a family
    // builds it a few rows at a time.
    void append(std::initializer_list<Row> rows) {
        const size_t wanted = cells_.size() + rows.size();
        if (wanted > cells_.capacity()) cells_.reserve(std::max(wanted, 2 * cells_.capacity()));
        for (const Row& row : rows) cells_.push_back(row);
    }
    // The cell's rule, for a table whose rows are otherwise shared.
    void setRule(const char* name, Rule rule);
    // The rows put in after the cell `after`, in their order.
    void insertAfter(const char* after, std::initializer_list<Row> rows);
    // The rows as every reader takes them; the shared helpers below add the
    // rows without a rule through it.
    Table& rows() { return cells_; }
    const Table& rows() const { return cells_; }
    operator const Table&() const& { return cells_; }
    // A table made whole is kept as it was made.
    operator Table() && { return std::move(cells_); }
    size_t size() const { return cells_.size(); }
    const Cell& operator[](size_t i) const { return cells_[i]; }
    Cell& operator[](size_t i) { return cells_[i]; }
    Table::const_iterator begin() const { return cells_.begin(); }
    Table::const_iterator end() const { return cells_.end(); }

  private:
    Table cells_;
};

// The cells of a slip export line from column 5 on: each column's cell, or
// "0" for a column the form lacks.
inline QStringList exportColumns(const Table& table, int last) {
    QStringList columns;
    for (int c = 5; c <= last; ++c) columns << QStringLiteral("0");
    for (const Cell& cell : table)
        if (cell.exportColumn >= 5 && cell.exportColumn <= last)
            columns[cell.exportColumn - 5] = cell.field();
    return columns;
}

// The fields of a table's cells of the given kinds, in the order of the
// table: the columns or totals a list window shows of it.
inline QStringList fieldsOf(const Table& table, std::initializer_list<Kind> kinds) {
    QStringList out;
    for (const Cell& cell : table)
        if (std::find(kinds.begin(), kinds.end(), cell.kind) != kinds.end()) out << cell.field();
    return out;
}

// The refusal of a cell name its form's table lacks: the record's own for a
// field it lacks, so that the action it came in fails with one message.
inline mv::Error noCell(const QString& name) {
    return mv::Error(
        mv::err::ItemNotFound,
        QStringLiteral(
            "Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
            .arg(name));
}

// The cell of a name, without regard to case, or none.
inline const Cell* cellNamed(const Table& table, const char* name) {
    if (!name) return nullptr;
    for (const Cell& cell : table)
        if (qstricmp(cell.name, name) == 0) return &cell;
    return nullptr;
}
inline const Cell* cellNamed(const Table& table, QStringView name) {
    for (const Cell& cell : table)
        if (name.compare(QLatin1StringView(cell.name), Qt::CaseInsensitive) == 0) return &cell;
    return nullptr;
}

// Cells added one by one: GCC 12 at -O3 takes a vector's insertion of a
// list for an overflow and stops a build that treats warnings as errors.
inline void append(Table& t, std::initializer_list<Cell> cells) {
    t.reserve(t.size() + cells.size());
    for (const Cell& c : cells) t.push_back(c);
}
template <class Rule>
void append(TableOf<Rule>& t, std::initializer_list<std::type_identity_t<CellOf<Rule>>> cells) {
    t.append(cells);
}

// The agent and the period that open a slip's or a list header's text, the
// agent's NPWP, name and address spelled as the form's schema spells them.
inline void agentAndPeriod(Table& t, const char* npwp = "NPWP", const char* name = "NMWP",
                           const char* address = "ALM") {
    append(t, {
                  {.name = npwp, .kind = Kind::Text, .display = Display::Npwp},
                  {.name = name, .kind = Kind::Text},
                  {.name = address, .kind = Kind::Text},
                  {.name = "MS_PAJAK", .kind = Kind::Count},
                  {.name = "TH_PAJAK", .kind = Kind::Count},
                  {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
              });
}

// The period and the order of a slip's line in its list, then the slip's
// payee, number and date, which the line copies from the slip's cells of
// the same names.
inline void slipLineHead(Table& t) {
    append(t, {
                  {.name = "MS_PAJAK", .kind = Kind::Count},
                  {.name = "TH_PAJAK", .kind = Kind::Count},
                  {.name = "SEQ", .kind = Kind::Count},
                  {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .source = "NPWPLT"},
                  {.name = "ALMLT", .kind = Kind::Text, .source = "ALMLT"},
                  {.name = "NMWPLT", .kind = Kind::Text, .source = "NMWPLT"},
                  {.name = "NOBUKTI", .kind = Kind::Text, .source = "NOBUKTI"},
                  {.name = "TGL_POTONG", .kind = Kind::Date, .source = "TGL_POTONG"},
              });
}

// The cell of the other form that a cell of the table copies, as the table
// states it. A cell that copies none, or one the table lacks, is a fault of
// the caller.
inline const char* sourceOf(const Table& table, const char* name) {
    const Cell* cell = cellNamed(table, name);
    if (!cell || !cell->source) qFatal("A cell named as a copy copies no cell: %s", name);
    return cell->source;
}

// A layout's table made from another layout's of the same cells: the rows
// stay in their order, since the stored text, the normalisation and the
// export read a table in its order. A change that names a cell the table
// lacks is a fault of the table, thrown at its building.
inline Cell& rowNamed(Table& t, const char* name) {
    for (Cell& cell : t)
        if (qstrcmp(cell.name, name) == 0) return cell;
    throw std::logic_error(std::string("no cell ") + name + " in the table");
}

// The rows put in after the cell `after`, in their order.
inline void insertAfter(Table& t, const char* after, std::initializer_list<Cell> rows) {
    const std::ptrdiff_t at = &rowNamed(t, after) - t.data() + 1;
    Table tail(t.begin() + at, t.end());
    t.resize(static_cast<size_t>(at));
    append(t, rows);
    t.reserve(t.size() + tail.size());
    for (const Cell& c : tail) t.push_back(c);
}

// The cells of a return's table that stand for its attachments, each named
// with what it stands for. A name the table lacks is a fault of the table,
// thrown at its building.
inline void attach(Table& t, std::initializer_list<std::pair<const char*, Attached>> cells) {
    for (const auto& [name, what] : cells) rowNamed(t, name).attached = what;
}

// The cell of a return's table that stands for an attachment. A table
// without one is a fault of the caller.
inline const char* attachedCell(const Table& table, Attached what) {
    for (const Cell& cell : table)
        if (cell.attached == what) return cell.name;
    qFatal("The table has no cell for the attachment %d", int(what));
}

// The rows of the cells of one line, in the table's order.
inline std::vector<const Cell*> lineCells(const Table& table, const char* line) {
    std::vector<const Cell*> out;
    if (!line) return out;
    for (const Cell& cell : table)
        if (cell.line && qstrcmp(cell.line, line) == 0) out.push_back(&cell);
    return out;
}

// The cell of a line kept by a rule of normalisation (its gross, its tariff,
// its tax), or none.
inline const Cell* lineCell(const Table& table, const char* line, Norm norm) {
    for (const Cell* cell : lineCells(table, line))
        if (cell->norm == norm) return cell;
    return nullptr;
}

// The cell of each line kept by a rule of normalisation, in the order of
// the lines' gross cells (null for a line without one): the taxes of a
// slip's lines, say, for a computation that reads them line by line.
inline std::vector<const char*> ofLines(const Table& table, Norm norm) {
    std::vector<const char*> out;
    for (const Cell& cell : table) {
        if (cell.norm != Norm::Gross || !cell.line) continue;
        const Cell* of = lineCell(table, cell.line, norm);
        out.push_back(of ? of->name : nullptr);
    }
    return out;
}

// A cell that moves the return cell `into` when its slip is saved or
// deleted.
inline Cell moves(Cell cell, const char* into) {
    cell.returnCell = into;
    return cell;
}

// A cell that copies the cell `from` of another form (see Cell::source).
inline Cell copying(Cell cell, const char* from) {
    cell.source = from;
    return cell;
}

// The shared rows and changes above on a family's table: the rows they add
// hold no rule.
template <class Rule>
void agentAndPeriod(TableOf<Rule>& t, const char* npwp = "NPWP", const char* name = "NMWP",
                    const char* address = "ALM") {
    agentAndPeriod(t.rows(), npwp, name, address);
}
template <class Rule>
void slipLineHead(TableOf<Rule>& t) {
    slipLineHead(t.rows());
}
template <class Rule>
Cell& rowNamed(TableOf<Rule>& t, const char* name) {
    return rowNamed(t.rows(), name);
}
template <class Rule>
void insertAfter(TableOf<Rule>& t, const char* after,
                 std::initializer_list<std::type_identity_t<CellOf<Rule>>> rows) {
    t.insertAfter(after, rows);
}
template <class Rule>
void attach(TableOf<Rule>& t, std::initializer_list<std::pair<const char*, Attached>> cells) {
    attach(t.rows(), cells);
}
template <class Rule>
void TableOf<Rule>::setRule(const char* name, Rule rule) {
    rowNamed(cells_, name).rule = RuleCode(static_cast<int>(rule));
}
template <class Rule>
void TableOf<Rule>::insertAfter(const char* after, std::initializer_list<Row> rows) {
    const std::ptrdiff_t at = &rowNamed(cells_, after) - cells_.data() + 1;
    Table tail(cells_.begin() + at, cells_.end());
    cells_.resize(static_cast<size_t>(at));
    append(rows);
    cells_.reserve(cells_.size() + tail.size());
    for (const Cell& c : tail) cells_.push_back(c);
}

}  // namespace cells
