#pragma once
// Checks of a form's cell table (CellTable.h) against its schema and of a
// printout layout's fields, shared by the families' table tests.

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <vector>

#include "CellTable.h"
#include "mv/Database.h"

namespace mv::test {

// The stored types a cell of each kind may have: counts are whole numbers
// in some forms and amounts in others.
inline bool typeFits(cells::Kind kind, mv::FieldType type) {
    switch (kind) {
        case cells::Kind::Amount:
        case cells::Kind::Rate:
            return type == mv::FieldType::Double;
        case cells::Kind::Text:
            return type == mv::FieldType::Text;
        case cells::Kind::Date:
            return type == mv::FieldType::Date;
        case cells::Kind::Count:
            return type == mv::FieldType::Integer || type == mv::FieldType::Double;
    }
    return false;
}

// The table is the whole schema (`fields`, by upper-case name): each field
// once, with a kind its stored type fits; no box and no export column
// twice; export columns from 5 to `lastColumn`.
inline void expectCellTable(const QHash<QString, mv::FieldType>& fields, const cells::Table& table,
                            int lastColumn) {
    ASSERT_FALSE(fields.isEmpty());
    QSet<QString> named;
    QSet<int> boxes, columns;
    for (const cells::Cell& cell : table) {
        SCOPED_TRACE(cell.name);
        const QString name = cell.field().toUpper();
        EXPECT_FALSE(named.contains(name)) << "listed twice";
        named.insert(name);
        ASSERT_TRUE(fields.contains(name)) << "no such cell in the schema";
        EXPECT_TRUE(typeFits(cell.kind, fields.value(name)));
        if (cell.exportColumn != 0) {
            EXPECT_TRUE(cell.exportColumn >= 5 && cell.exportColumn <= lastColumn);
            EXPECT_FALSE(columns.contains(cell.exportColumn)) << "column " << cell.exportColumn << " twice";
            columns.insert(cell.exportColumn);
        }
    }
    for (auto it = fields.begin(); it != fields.end(); ++it)
        EXPECT_TRUE(named.contains(it.key())) << it.key().toStdString() << " has no row";
}

// The table is the whole schema `fields` with its types, and in its order:
// a cell's row is also its place in the stored text.
inline void expectCellTableInOrder(const QList<mv::Field>& fields, const cells::Table& table,
                                   int lastColumn) {
    QHash<QString, mv::FieldType> byName;
    for (const mv::Field& f : fields) byName.insert(f.name.toUpper(), f.type);
    expectCellTable(byName, table, lastColumn);
    ASSERT_EQ(qsizetype(table.size()), fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(table[size_t(i)].field().toUpper(), fields.at(i).name.toUpper()) << "place " << i;
}

// The limits of each cell fit its field (`fields`, by upper-case name): a
// number no larger than its stored type holds (32 bits for a whole field,
// fifteen digits else), a text or date no number limit, and a cell its
// slip's save floors to the rupiah without decimals.
inline void expectLimitsFit(const QHash<QString, mv::FieldType>& fields, const cells::Table& table) {
    for (const cells::Cell& cell : table) {
        SCOPED_TRACE(cell.name);
        const mv::FieldType type = fields.value(cell.field().toUpper(), mv::FieldType::Binary);
        const bool number = type == mv::FieldType::Integer || type == mv::FieldType::Double;
        if (number) {
            EXPECT_GT(cell.limits.most, 0);
            EXPECT_LE(cell.limits.most,
                      type == mv::FieldType::Integer ? cells::kMostWhole : cells::kMostAmount);
        } else {
            EXPECT_EQ(cell.limits.most, 0);
        }
        if (cell.norm == cells::Norm::Gross || cell.norm == cells::Norm::Tax) {
            EXPECT_EQ(cell.limits.decimals, 0);
        }
        EXPECT_EQ(cell.limits.codePage, cells::CodePage::Windows1252);
    }
}

// The cells of a table that copy a cell of another form (`copy`) against
// that form's table: each source is a cell of it, of the same kind and
// display. Gives the copies as "cell=source", in the table's order.
inline QStringList expectSourcesIn(const cells::Table& copy, const cells::Table& form) {
    QStringList copies;
    for (const auto& cell : copy) {
        if (!cell.source) continue;
        SCOPED_TRACE(cell.name);
        copies << QStringLiteral("%1=%2").arg(cell.field(), QString::fromLatin1(cell.source));
        const auto* source = cells::cellNamed(form, cell.source);
        EXPECT_TRUE(source) << cell.source << " is no cell of the form";
        if (!source) continue;
        EXPECT_EQ(source->kind, cell.kind);
        EXPECT_EQ(source->display, cell.display);
    }
    return copies;
}

// The field names of a printout layout file, as written.
inline QStringList layoutFields(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
    QStringList out;
    for (const QJsonValue& section : layout.value(QStringLiteral("sections")).toArray())
        for (const QJsonValue& control : section.toObject().value(QStringLiteral("controls")).toArray()) {
            const QJsonArray a = control.toArray();
            if (a.at(0).toString() == u"field") out << a.at(1).toString();
        }
    return out;
}

// A printout layout against its form's cell table: each field of the
// layout file at `path` is a cell of the table (without regard to case) or
// one of `filled`, the fields the printout fills from elsewhere.
inline void expectLayoutShowsCells(const QString& path, const cells::Table& table,
                                   const QStringList& filled) {
    SCOPED_TRACE(path.toStdString());
    QSet<QString> names;
    for (const cells::Cell& cell : table) names << cell.field().toUpper();
    const QStringList fields = layoutFields(path);
    EXPECT_FALSE(fields.isEmpty());
    for (const QString& f : fields)
        EXPECT_TRUE(names.contains(f.toUpper()) || filled.contains(f)) << f.toStdString();
}

// A table built from another against the table as it was written: row by
// row in the same order, each field the same (the setter the same member).
inline void expectSameRows(const cells::Table& built, const cells::Table& was) {
    const auto text = [](const char* s) { return std::string(s ? s : "(none)"); };
    ASSERT_EQ(built.size(), was.size());
    for (size_t i = 0; i < was.size(); ++i) {
        const cells::Cell& b = built[i];
        const cells::Cell& w = was[i];
        SCOPED_TRACE(testing::Message() << "row " << i << " " << w.name);
        EXPECT_EQ(text(b.name), text(w.name));
        EXPECT_EQ(b.kind, w.kind);
        EXPECT_EQ(b.display, w.display);
        EXPECT_EQ(text(b.line), text(w.line));
        EXPECT_EQ(b.rule, w.rule);
        EXPECT_EQ(b.exportColumn, w.exportColumn);
        EXPECT_EQ(b.norm, w.norm);
        EXPECT_EQ(b.limits.most, w.limits.most);
        EXPECT_EQ(b.limits.sign, w.limits.sign);
        EXPECT_EQ(b.limits.decimals, w.limits.decimals);
        EXPECT_EQ(b.limits.length, w.limits.length);
        EXPECT_EQ(b.whenEmpty, w.whenEmpty);
        EXPECT_EQ(text(b.returnCell), text(w.returnCell));
        EXPECT_EQ(text(b.rateItem), text(w.rateItem));
        EXPECT_EQ(text(b.servicesCode), text(w.servicesCode));
        EXPECT_EQ(text(b.partOf), text(w.partOf));
        EXPECT_EQ(b.reportItem, w.reportItem);
        EXPECT_EQ(b.weigh, w.weigh);
        EXPECT_EQ(b.weighGroup, w.weighGroup);
        EXPECT_EQ(text(b.paymentType), text(w.paymentType));
        EXPECT_EQ(text(b.source), text(w.source));
    }
}

}  // namespace mv::test
