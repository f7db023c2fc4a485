#pragma once
// One table per form of its cells: the cell's name as the form's schema
// spells it, its kind, the display format a window shows it in, the window
// box that shows it, the class setter the box hands its value to, and its
// column in the slip export file, and how a slip's save normalises it. The
// record binding of a window, its setter dispatch, the normalisation and the
// export rows read the table, so the cell list is written once; a test holds
// every table to its form's schema.

#include <QString>
#include <QStringList>
#include <vector>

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
};

template <class Form, class Value = double>
struct Cell {
    const char* name;
    Kind kind;
    Display display;
    // The window's box (its control array index), -1 when no box shows it.
    int box;
    // The setter the box hands a typed value to, or none.
    void (Form::*setter)(Value);
    // The column of the slip export file (5 on), 0 when not exported.
    int exportColumn;
    Norm norm = Norm::None;

    QString field() const { return QString::fromLatin1(name); }
};

// The cells of a slip export line from column 5 on: each column's cell, or
// "0" for a column the form lacks.
template <class Form, class Value>
QStringList exportColumns(const std::vector<Cell<Form, Value>>& table, int last) {
    QStringList columns;
    for (int c = 5; c <= last; ++c) columns << QStringLiteral("0");
    for (const Cell<Form, Value>& cell : table)
        if (cell.exportColumn >= 5 && cell.exportColumn <= last)
            columns[cell.exportColumn - 5] = cell.field();
    return columns;
}

// The cell a window box shows, or none.
template <class Form, class Value>
const Cell<Form, Value>* cellOfBox(const std::vector<Cell<Form, Value>>& table, int box) {
    for (const Cell<Form, Value>& cell : table)
        if (cell.box == box) return &cell;
    return nullptr;
}

// The field a window box shows; empty for a box that shows no cell.
template <class Form, class Value>
QString fieldOfBox(const std::vector<Cell<Form, Value>>& table, int box) {
    const Cell<Form, Value>* cell = cellOfBox(table, box);
    return cell ? cell->field() : QString();
}

}  // namespace cells
