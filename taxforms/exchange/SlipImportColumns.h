#pragma once
// The shorthands a family's column table is written in: where each item of a
// stored document or list line comes from. Columns are counted from 1 as the
// file counts them.

#include <initializer_list>
#include <vector>

#include "CellTable.h"
#include "SlipImportItems.h"

namespace SlipImportItems::columns {

using S = Source;

// Profile value i: 0 npwp, 1 name, 2 address.
constexpr Item P(int i) {
    return {S::Profile, i};
}
// Period value i: 0 month, 1 year, 2 correction.
constexpr Item M(int i) {
    return {S::Period, i};
}
constexpr Item C(int n) {
    return {S::Text, n};
}
constexpr Item D(int n) {
    return {S::Date, n};
}
constexpr Item W(int n) {
    return {S::Whole, n};
}
constexpr Item N(int n) {
    return {S::Number, n};
}
constexpr Item F(const char* text) {
    return {S::Fixed, 0, text};
}
// A date column that may be left empty.
constexpr Item E(int n) {
    return {S::OptionalDate, n};
}
// A code column: digits only, stored as its field holds it (a number in a
// field of numbers, the digits as written in a field of texts).
constexpr Item K(int n) {
    return {S::Code, n};
}
constexpr Item On(int n) {
    return {S::OptionOn, n};
}
constexpr Item Off(int n) {
    return {S::OptionOff, n};
}
inline constexpr Item kSeq{S::Seq};
inline constexpr Item kGross{S::Gross};

// A cell read otherwise than its kind says: a date that may be left empty,
// a code read as digits, a tick, an item the file does not
// give. An item of a column source without a column reads the cell's own.
struct Reading {
    const char* cell;
    Item item;
};
// The cell's own column read as `source`.
constexpr Item As(Source source) {
    return {source, 0};
}

// The column of a cell in a file: its export column, or that column in a
// layout that lacks some of the export line's columns.
using ColumnOf = int (*)(int exportColumn);

// The items of a form whose stored text its cell table lists, in the
// table's order: the agent's cells from the profile, the period's from the
// period, any other from its column in the file (its export column, as
// `column` places it), read as its kind is: a text as text, a date as a
// date, an amount as a whole amount, and a rate, a count or an amount kept
// with its fractions as a number. A cell the file lacks is the line's
// sequence number (SEQ) or takes what it takes when empty.
inline QList<Item> cellItems(const cells::Table& table, std::initializer_list<Reading> readings = {},
                             ColumnOf column = nullptr) {
    static const char* const kProfile[] = {"NPWP", "NMWP", "ALM"};
    static const char* const kPeriod[] = {"MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE"};
    const auto indexIn = [](const char* name, const char* const(&names)[3]) {
        for (int i = 0; i < 3; ++i)
            if (qstricmp(name, names[i]) == 0) return i;
        return -1;
    };
    QList<Item> items;
    items.reserve(qsizetype(table.size()));
    qsizetype read = 0;
    for (const auto& cell : table) {
        const int n = cell.exportColumn == 0 ? 0 : column ? column(cell.exportColumn) : cell.exportColumn;
        Item item{S::Number, n};
        if (n == 0) {
            if (const int i = indexIn(cell.name, kProfile); i >= 0)
                item = P(i);
            else if (const int p = indexIn(cell.name, kPeriod); p >= 0)
                item = M(p);
            else if (qstricmp(cell.name, "SEQ") == 0)
                item = kSeq;
            else
                item = Item{S::Lacking, 0, "", 0, cell.whenEmpty.value_or(0)};
        } else if (cell.kind == cells::Kind::Text) {
            item.source = S::Text;
        } else if (cell.kind == cells::Kind::Date) {
            item.source = S::Date;
        } else if (cell.kind == cells::Kind::Amount && cell.norm != cells::Norm::Rate &&
                   cell.norm != cells::Norm::Net) {
            item.source = S::Whole;
        }
        for (const Reading& r : readings)
            if (qstricmp(r.cell, cell.name) == 0) {
                item = r.item;
                if (item.arg == 0 && item.source >= S::Text && item.source <= S::OptionOff) item.arg = n;
                ++read;
            }
        items << item;
    }
    // A reading of a cell the table lacks is a fault of the column table.
    if (read != qsizetype(readings.size())) qFatal("A slip import reading names a cell its table lacks");
    return items;
}

// A list line's cell that copies a cell its form names otherwise.
struct SameAs {
    const char* cell;
    const char* formCell;
};

// The items of a list line whose stored text its cell table lists, in the
// table's order: its period and its sequence number are the line's own, and
// so are the cells `own` gives an item (a sum, a fixed text); any other
// cell reads what the form's cell it copies (its source, or the one
// `sameAs` names, or else the cell of its name) reads, `formItems` being
// the form's items in the order of its table. A gross that copies no cell
// of the form is the sum of the line's gross columns.
inline QList<Item> lineItems(const cells::Table& line, const cells::Table& form, const QList<Item>& formItems,
                             std::initializer_list<SameAs> sameAs = {},
                             std::initializer_list<Reading> own = {}) {
    Q_ASSERT(formItems.size() == qsizetype(form.size()));
    QList<Item> items;
    items.reserve(qsizetype(line.size()));
    qsizetype ownRead = 0;
    for (const auto& cell : line) {
        if (qstricmp(cell.name, "MS_PAJAK") == 0) {
            items << M(0);
            continue;
        }
        if (qstricmp(cell.name, "TH_PAJAK") == 0) {
            items << M(1);
            continue;
        }
        if (qstricmp(cell.name, "SEQ") == 0) {
            items << kSeq;
            continue;
        }
        const Reading* given = nullptr;
        for (const Reading& r : own)
            if (qstricmp(r.cell, cell.name) == 0) given = &r;
        if (given) {
            items << given->item;
            ++ownRead;
            continue;
        }
        const char* name = cell.source ? cell.source : cell.name;
        for (const SameAs& s : sameAs)
            if (qstricmp(s.cell, cell.name) == 0) name = s.formCell;
        qsizetype at = -1;
        for (qsizetype i = 0; i < qsizetype(form.size()); ++i)
            if (qstricmp(form[size_t(i)].name, name) == 0) at = i;
        if (at < 0 && !cell.source && cell.norm == cells::Norm::Gross) {
            items << kGross;
            continue;
        }
        // A line cell its form lacks is a fault of the column table.
        if (at < 0) qFatal("A slip import line names a cell its form lacks");
        items << formItems[at];
    }
    if (ownRead != qsizetype(own.size())) qFatal("A slip import line gives an item to a cell it lacks");
    return items;
}

// The table of the slips and list headers.
inline const QString kDoc = QStringLiteral("DS_FORM_INDUK");

// A slip form of that table, of its tax kind, stored under its schema (its
// code unless named).
inline Form slipForm(const char* code, const char* kind, const char* taxKind, QList<Item> items,
                     std::optional<Line> line, const char* schema = nullptr) {
    return Form{kDoc,
                QString::fromLatin1(code),
                QString::fromLatin1(kind),
                QString::fromLatin1(taxKind),
                QString::fromLatin1(schema ? schema : code),
                std::move(items),
                std::move(line)};
}

}  // namespace SlipImportItems::columns
