#pragma once
// A form of the slip import against its cell table, shared by the
// families' table tests: what a row stores is the form's stored text, so
// each item is the cell of its place and reads what that cell may hold.

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <vector>

#include "CellTable.h"
#include "ShippedSchema.h"
#include "SlipImportItems.h"

namespace mv::test {

// The import sources a cell of each kind may be read from: a text as text
// (the agent's from the profile), a date as a date, an amount as a whole
// amount or a number, a rate as a number, a count from the period, as a
// number, a code or a tick. A cell the file lacks may take any fixed value.
inline bool sourceFits(SlipImportItems::Source source, cells::Kind kind) {
    using S = SlipImportItems::Source;
    switch (source) {
        case S::Profile:
        case S::Text:
            return kind == cells::Kind::Text;
        case S::Date:
        case S::OptionalDate:
            return kind == cells::Kind::Date;
        case S::Whole:
        case S::TaxIfZero:
        case S::Gross:
            return kind == cells::Kind::Amount;
        case S::Number:
            return kind == cells::Kind::Amount || kind == cells::Kind::Rate || kind == cells::Kind::Count;
        case S::Period:
        case S::Code:
        case S::OptionOn:
        case S::OptionOff:
        case S::Seq:
            return kind == cells::Kind::Count;
        case S::Fixed:
        case S::Lacking:
            return true;
    }
    return false;
}

// Each item of `items` (a form's document, of schema `schema`) is the cell
// of its place in the stored text, read from a source its kind fits; a cell
// with an export column is read from that column of the file, as
// `columnOf` places it in the file's layout (the export column itself when
// null); a cell the file lacks takes what it takes when empty.
inline void expectItemsReadCells(const QList<SlipImportItems::Item>& items, const QString& schema,
                                 const cells::Table& table, int (*columnOf)(int) = nullptr) {
    using S = SlipImportItems::Source;
    SCOPED_TRACE(schema.toStdString());
    const QList<mv::Field> fields = FormSchema::shippedFields(schema);
    ASSERT_FALSE(fields.isEmpty());
    ASSERT_EQ(items.size(), fields.size()) << "one item for each stored field";
    for (qsizetype i = 0; i < items.size(); ++i) {
        const SlipImportItems::Item& item = items[i];
        const QByteArray name = fields[i].name.toLatin1();
        SCOPED_TRACE(name.constData());
        const auto* cell = cells::cellNamed(table, name.constData());
        ASSERT_TRUE(cell) << "no cell of that name in the table";
        EXPECT_TRUE(sourceFits(item.source, cell->kind)) << "source " << int(item.source);
        const bool fromColumn = item.source >= S::Text && item.source <= S::OptionOff;
        if (fromColumn && cell->exportColumn > 0) {
            EXPECT_EQ(item.arg, columnOf ? columnOf(cell->exportColumn) : cell->exportColumn);
        }
        if (item.source == S::Lacking) {
            EXPECT_EQ(cell->exportColumn, 0);
            EXPECT_EQ(item.value, cell->whenEmpty.value_or(0));
        }
    }
}

// The slip form `code` of an article's file of `width` columns (for a
// collector or not) reads the cells of `table`, as expectItemsReadCells,
// and each column its list lines add up or take their tax from is the
// column of an amount cell.
inline void expectFormReadsCells(const char* article, int width, const char* code, const cells::Table& table,
                                 int (*columnOf)(int) = nullptr, bool collector = false) {
    const SlipImportItems::Form* f =
        SlipImportItems::findForm(QString::fromLatin1(article), width, QString::fromLatin1(code), collector);
    ASSERT_TRUE(f) << code;
    expectItemsReadCells(f->items, f->schema, table, columnOf);
    const auto expectAmount = [&](int column) {
        const auto cell = std::find_if(table.begin(), table.end(), [&](const auto& c) {
            return c.exportColumn > 0 && (columnOf ? columnOf(c.exportColumn) : c.exportColumn) == column;
        });
        ASSERT_TRUE(cell != table.end()) << "no cell in column " << column;
        EXPECT_EQ(cell->kind, cells::Kind::Amount) << cell->name;
    };
    for (const auto* line : {&f->line, &f->second}) {
        if (!*line) continue;
        for (const int column : (*line)->gross) expectAmount(column);
        if ((*line)->tax > 0) expectAmount((*line)->tax);
    }
}

// The list line of the slip form `code` (its second line when `second`)
// reads the cells of its line table, as expectItemsReadCells.
inline void expectLineReadsCells(const char* article, int width, const char* code, const cells::Table& table,
                                 bool collector = false, bool second = false) {
    const SlipImportItems::Form* f =
        SlipImportItems::findForm(QString::fromLatin1(article), width, QString::fromLatin1(code), collector);
    ASSERT_TRUE(f) << code;
    const auto& line = second ? f->second : f->line;
    ASSERT_TRUE(line) << code;
    expectItemsReadCells(line->items, line->schema, table);
}

// Each cell of the list line of the slip form `code` that copies a cell of
// the slip (Cell::source) reads what the slip's cell reads, its tax the
// column the line takes its tax from; a gross that copies none sums the
// line's gross columns, those of the slip's cells `gross` names.
inline void expectLineCopiesItsSlip(const char* article, int width, const char* code,
                                    const cells::Table& line, const cells::Table& slip,
                                    const std::vector<const char*>& gross, bool collector = false) {
    const SlipImportItems::Form* f =
        SlipImportItems::findForm(QString::fromLatin1(article), width, QString::fromLatin1(code), collector);
    ASSERT_TRUE(f && f->line) << code;
    ASSERT_EQ(f->line->items.size(), qsizetype(line.size()));
    ASSERT_EQ(f->items.size(), qsizetype(slip.size()));
    for (std::size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(line[i].name);
        const SlipImportItems::Item& item = f->line->items[qsizetype(i)];
        if (!line[i].source) {
            if (line[i].norm == cells::Norm::Gross) {
                EXPECT_EQ(item.source, SlipImportItems::Source::Gross);
            }
            continue;
        }
        const auto at = std::find_if(slip.begin(), slip.end(),
                                     [&](const auto& c) { return qstricmp(c.name, line[i].source) == 0; });
        ASSERT_TRUE(at != slip.end()) << line[i].source;
        const SlipImportItems::Item& copied = f->items[at - slip.begin()];
        EXPECT_EQ(item.source, copied.source);
        EXPECT_EQ(item.arg, copied.arg);
        if (line[i].norm == cells::Norm::Tax) {
            EXPECT_EQ(f->line->tax, copied.arg) << "the line's tax";
        }
    }
    QList<int> columns;
    for (const char* g : gross) columns << cells::cellNamed(slip, g)->exportColumn;
    EXPECT_EQ(f->line->gross, columns);
}

}  // namespace mv::test
