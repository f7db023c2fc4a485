#pragma once
// The cell tables of the PPh 21/26 forms (see CellTable.h): the return, the
// slip list header and the three slips.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CellTable.h"
#include "mv/Database.h"

// How the family's classes take a value of a cell (its `rule`, see
// CellTable.h): the cells of one line share its `line`, and a rule that
// works out a line's tax finds the line's gross, net share, tariff and tax
// there by their normalisation.
enum class Rule2126 {
    // Stored as given.
    Plain = 0,
    // The PPh 21 slip's prizes and commissions: the gross, and at once its
    // line's tax by the Pasal 17 brackets of the gross in whole thousands.
    BracketTax,
    // A tariff of a line the brackets or the steps tax: always stored as 0.
    NoTariff,
    // The experts' gross, net share or tariff: the line's tax from the three.
    ExpertsTax,
    // The severance pay of the final slip: its line's tax by the steps.
    SeveranceTax,
    // The final slip's gross or tariff, as a number: the line's tax their
    // product.
    ShareTax,
    // The PPh 26 slip's gross or tariff, taken as entered: the line's tax
    // their product.
    EnteredShareTax,
    // The PPh 26 slip's tax, taken as entered.
    EnteredTax,
    // The return's overpayment credited: the tax left due follows it.
    Credited,
};

namespace Family2126 {

const cells::Table& cellsF113201();
const cells::Table& cellsD113201();
// A slip's line in chapter A (0) or B (1) of the slip list.
const cells::Table& cellsD113201Line(int chapter);
const cells::Table& cellsF113301();
const cells::Table& cellsF113302();
const cells::Table& cellsF113308_A();

// The return's rows as its table gives them, each a recipients' count
// followed by its gross and tax: part B's fourteen rows, the first of them
// typed in the return window (no slip moves their gross nor does it copy
// one), the others fed by the slips; the final rows after the totals; and the totals, the amounts
// outside any row.
struct ReturnRows {
    using Row = std::array<const char*, 3>;
    std::vector<Row> partB;
    size_t typed = 0;
    std::vector<Row> finals;
    std::vector<const char*> totals;
    // The totals that sum rows, each with the cells its table adds into it
    // (their returnCell), in the order of the table.
    struct Sum {
        const char* total;
        std::vector<const char*> cells;
    };
    std::vector<Sum> sums;
};
const ReturnRows& returnRows();

// The return's attachment counts as its table names them: that of the
// payment slips and that of the withholding slips.
struct ReturnCounts {
    const char* payments;
    const char* slips;
};
const ReturnCounts& returnCounts();

// A cell of a record with its field there (-1 where the record lacks it).
struct Placed {
    const char* name;
    int field;
};

// The fields of a form record's cells, each found by its name once for
// every record of one field list (the records of a schema share theirs): a
// slip's save normalises, moves and totals its return and its list header
// each time, and a name sought among their hundred-odd fields each time cost
// more than the sums.
class CellPlaces {
  public:
    explicit CellPlaces(mv::Recordset record);
    // The field of `cell`; a record without it raises the data layer's
    // "Item cannot be found".
    int at(const char* cell) const;
    // The fields of every cell of `cells`, in its order, found once for the
    // records of one field list; `cells` is a table's list, which stays put
    // and never changes. A cell the record lacks stands as -1, which
    // checked() turns into the data layer's "Item cannot be found".
    const std::vector<int>& each(const std::vector<const char*>& cells) const;
    int checked(int field, const char* cell) const {
        if (field < 0) rs_.value(cell);  // raises "Item cannot be found"
        return field;
    }
    Placed placed(const char* cell) const { return {cell, at(cell)}; }
    mv::Recordset& record() { return rs_; }

    // A cell's value, and its value as a number (mv::vb::CDbl).
    QVariant value(Placed cell) const;
    double number(Placed cell) const;
    double number(int field, const char* cell) const { return number(Placed{cell, field}); }

    // The amounts of the cells a slip moves, read and written as every
    // family's stored cells are (store::StoredCells): an empty cell raises
    // "Invalid use of Null", a cell the record lacks "Item cannot be found".
    double get(Placed cell) const;
    void set(Placed cell, double value);
    // A cell moved by a change that leaves it holding the very amount it
    // holds is not written again: a slip's move adds nothing to most rows.
    void add(Placed cell, double change) { move(cell, get(cell) + change); }
    void sub(Placed cell, double change) { move(cell, get(cell) - change); }
    double get(const char* cell) const { return get(placed(cell)); }
    void set(const char* cell, double value) { set(placed(cell), value); }
    void add(const char* cell, double change) { add(placed(cell), change); }

    struct Places;

  private:
    void move(Placed cell, double value);

    mv::Recordset rs_;
    std::shared_ptr<Places> places_;
};

// Sets the return's totals from its rows: each total of `sums` the sum of
// its cells as they stand, and the tax left due (JmlB185) part B's tax less
// the tax credited (JmlB175).
void sumReturnTotals(CellPlaces& ret);

// The slip list's totals as its header's table gives them: each chapter's,
// each with the line cell it sums (gross first, then tax), and the totals
// of both chapters, each the sum of the chapters' totals in its place.
struct ListTotals {
    struct Sum {
        const char* total;
        const char* line;
    };
    std::array<std::vector<Sum>, 2> chapters;
    std::vector<const char*> both;
};
const ListTotals& listTotals();

// The rows of the return a slip moves when it is saved or deleted, and
// that the rebuild adds it into, as the slip's and the return's tables
// name them. A row the slip always moves, with the slip cells that move its
// gross and its tax:
struct SlipRow {
    ReturnRows::Row row;
    std::vector<const char*> gross, tax;
};
// The rows one of the slip's codes picks among by its value (0, 1 or 2),
// and the slip's gross and tax that move the picked row.
struct KindRows {
    const char* code;
    const char* gross;
    const char* tax;
    std::array<ReturnRows::Row, 3> rows;
};
struct SlipMoves {
    std::vector<SlipRow> fixed;
    // The PPh 21 slip's: the wages' rows, then the honoraria's.
    std::vector<KindRows> byKind;
    // Rows the slip moves with a code's pick, as the prizes move with the
    // honoraria's: their row is one the code picks.
    std::vector<SlipRow> withKind;
};
// `nrec` 1: the PPh 21 slip, 2: the final PPh 21 slip, 3: the PPh 26 slip.
const SlipMoves& slipMoves(int nrec);

// The names of a table's cells that a normalisation rule treats, in the
// order of the table.
std::vector<const char*> cellsOfRule(const cells::Table& table, cells::Norm rule);

// The cells of a table by name, without regard to case, found through an
// index made once: a slip's entry asks for a cell on every box it leaves,
// and a search of the table cost more than the setting.
class CellIndex {
  public:
    explicit CellIndex(const cells::Table& table);
    // The cell of a name, or none.
    const cells::Cell* operator()(const char* name) const;

  private:
    std::unordered_map<std::string, const cells::Cell*> byName_;
};

// The name of the cell of `cell`'s line kept by a rule of normalisation;
// a line without one is a fault of its table.
QString lineField(const cells::Table& table, const cells::Cell& cell, cells::Norm norm);

}  // namespace Family2126
