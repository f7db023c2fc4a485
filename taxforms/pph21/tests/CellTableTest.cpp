// The cell tables of the PPh 21/26 forms against the forms' schemas, and
// the field names of the family's printout layouts against the same
// schemas: a cell renamed, retyped or dropped in one place shows here.

#include <QDir>
#include <QSet>
#include <cmath>
#include <cstring>

#include "Cells2126.h"
#include "FormSchema.h"
#include "SlipFixture21.h"
#include "mv/test/CellTables.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

class CellTableTest : public Family2126Test {
  protected:
    QHash<QString, mv::FieldType> schema(const QString& form) {
        QHash<QString, mv::FieldType> out;
        for (const mv::Field& f : FormSchema::fields(cn, form)) out.insert(f.name.toUpper(), f.type);
        return out;
    }

    // A cell whose rule works out its line's tax has a line with a tax (and
    // the gross and tariff, or net share, the rule reads).
    void expectTable(const QString& form, const cells::Table& table) {
        SCOPED_TRACE(form.toStdString());
        mv::test::expectCellTable(schema(form), table, 52);
        for (const cells::Cell& cell : table) {
            std::vector<cells::Norm> read;
            switch (cells::ruleOf<Rule2126>(cell)) {
                case Rule2126::BracketTax:
                case Rule2126::SeveranceTax:
                    read = {cells::Norm::Tax};
                    break;
                case Rule2126::ShareTax:
                case Rule2126::EnteredShareTax:
                    read = {cells::Norm::Gross, cells::Norm::Rate, cells::Norm::Tax};
                    break;
                case Rule2126::ExpertsTax:
                    read = {cells::Norm::Gross, cells::Norm::Net, cells::Norm::Rate, cells::Norm::Tax};
                    break;
                default:
                    break;
            }
            for (cells::Norm norm : read)
                EXPECT_TRUE(cells::lineCell(table, cell.line, norm))
                    << cell.name << ": its line lacks a cell";
        }
    }
};

TEST_F(CellTableTest, EveryTableHoldsItsFormsCellsWithTheirTypes) {
    expectTable(q("F113201"), Family2126::cellsF113201());
    expectTable(q("D113201"), Family2126::cellsD113201());
    expectTable(q("D113201-CollA"), Family2126::cellsD113201Line(0));
    expectTable(q("D113201-CollB"), Family2126::cellsD113201Line(1));
    expectTable(q("F113301"), Family2126::cellsF113301());
    expectTable(q("F113302"), Family2126::cellsF113302());
    expectTable(q("F113308_A"), Family2126::cellsF113308_A());
}

// The return's totals and the slip list's rebuild read the rows from the
// return's table: a row read wrong would total, floor or clear the wrong
// cells.
TEST_F(CellTableTest, TheReturnsRowsAreItsCountsEachWithItsGrossAndTax) {
    const auto text = [](const std::vector<Family2126::ReturnRows::Row>& rows) {
        QStringList out;
        for (const auto& r : rows) out << QStringList{r[0], r[1], r[2]}.join(u' ');
        return out.join(u',');
    };
    const Family2126::ReturnRows& rows = Family2126::returnRows();
    QStringList partB;
    for (const int r : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        partB << QStringLiteral("B%1%2 B%1%3 B%1%4").arg(r).arg(3).arg(4).arg(5);
    EXPECT_EQ(text(rows.partB), partB.join(u','));
    EXPECT_EQ(rows.typed, 2u);
    EXPECT_EQ(text(rows.finals), "B193 B194 B195,B203 B204 B205");
    EXPECT_EQ(QStringList(rows.totals.begin(), rows.totals.end()).join(u' '),
              "JmlB164 JmlB165 JmlB175 JmlB185 JmlB214 JmlB215");
}

// The return's totals are the sums of the rows its table adds into them:
// each total names the gross or the tax of existing rows, and on a return
// whose amounts are each a power of two of its own, a cell summed twice,
// missed or taken from another row changes the total.
TEST_F(CellTableTest, EachReturnTotalSumsTheRowsItsTableNames) {
    const struct {
        const char* total;
        const char* cells;
    } cases[] = {
        {"JmlB164", "B14 B34 B44 B54 B64 B74 B84 B94 B104 B114 B124 B134 B144 B154"},
        {"JmlB165", "B15 B35 B45 B55 B65 B75 B85 B95 B105 B115 B125 B135 B145 B155"},
        {"JmlB214", "B194 B204"},
        {"JmlB215", "B195 B205"},
    };
    const Family2126::ReturnRows& rows = Family2126::returnRows();
    ASSERT_EQ(rows.sums.size(), std::size(cases));
    mv::Recordset ret = mv::Recordset::fromFields(FormSchema::fields(cn, q("F113201")));
    ret.addNew();
    QHash<QString, double> amounts;
    for (const auto& cell : Family2126::cellsF113201())
        if (cell.kind == cells::Kind::Amount) {
            amounts.insert(cell.field(), double(1LL << amounts.size()));
            ret.setValue(cell.field(), amounts.value(cell.field()));
        }
    Family2126::CellPlaces places(ret);
    Family2126::sumReturnTotals(places);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].total);
        const Family2126::ReturnRows::Sum& sum = rows.sums[i];
        EXPECT_STREQ(sum.total, cases[i].total);
        EXPECT_EQ(QStringList(sum.cells.begin(), sum.cells.end()).join(u' '), cases[i].cells);
        double expected = 0;
        for (const char* cell : sum.cells) {
            const auto* in = cells::cellNamed(Family2126::cellsF113201(), cell);
            ASSERT_TRUE(in) << cell;
            EXPECT_EQ(in->kind, cells::Kind::Amount) << cell;
            expected += amounts.value(in->field());
        }
        EXPECT_EQ(ret.value(q(cases[i].total)).toDouble(), expected);
    }
    EXPECT_EQ(ret.value(q("JmlB185")).toDouble(),
              ret.value(q("JmlB165")).toDouble() - amounts.value(q("JmlB175")));
}

// The list's recount, re-sum and window read its totals from the header's
// table: a chapter's total names an amount of its own chapter's line, and
// each total of both chapters sums the chapter totals in its place.
TEST_F(CellTableTest, EachListTotalSumsALineCellOfItsChapter) {
    const Family2126::ListTotals& totals = Family2126::listTotals();
    const char* const expected[2][2][2] = {{{"TOTA6", "A6Details"}, {"TOTA7", "A7Details"}},
                                           {{"TOTB6", "B6Details"}, {"TOTB7", "B7Details"}}};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        ASSERT_EQ(totals.chapters[size_t(c)].size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const auto& sum = totals.chapters[size_t(c)][i];
            EXPECT_STREQ(sum.total, expected[c][i][0]);
            EXPECT_STREQ(sum.line, expected[c][i][1]);
            const auto* line = cells::cellNamed(Family2126::cellsD113201Line(c), sum.line);
            ASSERT_TRUE(line) << sum.line;
            EXPECT_EQ(line->kind, cells::Kind::Amount);
            EXPECT_FALSE(cells::cellNamed(Family2126::cellsD113201Line(1 - c), sum.line)) << sum.line;
        }
    }
    EXPECT_EQ(QStringList(totals.both.begin(), totals.both.end()).join(u' '), "TOTAB6 TOTAB7");
}

// The save of each slip and the rebuild of the return move the rows the
// slip's table (the return cell a slip cell moves) and the return's table
// (the slip cell a row of a kind takes) name.
TEST_F(CellTableTest, EachSlipMovesTheReturnRowsItsTablesName) {
    const auto rows = [](const std::vector<Family2126::SlipRow>& moved) {
        QStringList out;
        for (const auto& r : moved)
            out << QStringList(r.gross.begin(), r.gross.end()).join(u'+') + u'/' +
                       QStringList(r.tax.begin(), r.tax.end()).join(u'+') + QStringLiteral(" -> ") + r.row[0];
        return out.join(QStringLiteral(", "));
    };
    const auto kinds = [](const std::vector<Family2126::KindRows>& byKind) {
        QStringList out;
        for (const auto& k : byKind) {
            QStringList picked;
            for (const auto& r : k.rows) picked << QStringList{r[0], r[1], r[2]}.join(u' ');
            out << QStringLiteral("%1 %2/%3: ").arg(k.code, k.gross, k.tax) + picked.join(u'|');
        }
        return out.join(QStringLiteral(", "));
    };
    struct Case {
        int nrec;
        const char* fixed;
        const char* byKind;
        const char* withKind;
    };
    const Case cases[] = {
        {1, "B43/B46 -> B103, B53/B56 -> B113, B63/B66 -> B123, B73/B76 -> B93, B93/B96 -> B133",
         "CMB1 B13/B16: B43 B44 B45|B53 B54 B55|B63 B64 B65, "
         "CMB8 B83/B86: B73 B74 B75|B83 B84 B85|B143 B144 B145",
         "B33/B36 -> B143"},
        {2, "B13/B15 -> B193, B23/B25 -> B203", "", ""},
        {3, "A52+A62+A72/A55+A65+A75 -> B153", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nrec);
        const Family2126::SlipMoves& moves = Family2126::slipMoves(c.nrec);
        EXPECT_EQ(rows(moves.fixed), c.fixed);
        EXPECT_EQ(kinds(moves.byKind), c.byKind);
        EXPECT_EQ(rows(moves.withKind), c.withKind);
    }
}

TEST_F(CellTableTest, EachSlipCellsLimitsFitItsField) {
    const auto fits = [this](const char* form, const auto& table) {
        SCOPED_TRACE(form);
        mv::test::expectLimitsFit(schema(q(form)), table);
    };
    fits("F113301", Family2126::cellsF113301());
    fits("F113302", Family2126::cellsF113302());
    fits("F113308_A", Family2126::cellsF113308_A());
}

TEST_F(CellTableTest, EveryLayoutFieldIsACellOfItsFormOrOneThePrintoutFills) {
    // What the printouts fill from elsewhere: the agent's profile and tax
    // office, the printing date and place, the signer, the amounts in words
    // and the list's own line columns.
    const QStringList signer{q("KOTA_WP"), q("TGLCTK"),  q("BLNCTK"),
                             q("THNCTK"),  q("ttdPJBT"), q("JbtnPjbt")};
    const QStringList lineColumns{q("NO"), q("A1"), q("A2"), q("A3"), q("A4"), q("A5"), q("A6"), q("A7")};
    struct Case {
        const char* layout;
        QStringList forms;
        QStringList filled;
    };
    const Case cases[] = {
        {"rptF113201",
         {q("F113201")},
         signer + QStringList{q("NM_KPP"), q("ALAMATKPP"), q("NPWP"), q("NMWP"), q("ALAMAT"), q("Terbilang1"),
                              q("Terbilang2")}},
        {"rptD113201", {q("D113201")}, signer},
        {"rptD113201a", {q("D113201-CollA"), q("D113201")}, lineColumns},
        {"rptD113201b", {q("D113201-CollB"), q("D113201")}, lineColumns},
        {"rptF113301", {q("F113301")}, signer + QStringList{q("NKKPP"), q("Terbilang")}},
        {"rptF113302", {q("F113302")}, signer + QStringList{q("NKKPP"), q("terbilang")}},
    };
    QStringList seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const QStringList names = mv::test::layoutFields(
            QStringLiteral(PPH21_LAYOUTS "/%1.json").arg(QString::fromLatin1(c.layout)));
        QSet<QString> cellsOfForms;
        for (const QString& form : c.forms) {
            const QHash<QString, mv::FieldType> fields = schema(form);
            for (auto it = fields.begin(); it != fields.end(); ++it) cellsOfForms << it.key();
        }
        QSet<QString> filled;
        for (const QString& f : c.filled) filled << f.toUpper();
        for (const QString& name : names)
            EXPECT_TRUE(cellsOfForms.contains(name.toUpper()) || filled.contains(name.toUpper()))
                << name.toStdString();
        const qsizetype fields = names.size();
        EXPECT_GT(fields, 0);
        seen << QString::fromLatin1(c.layout) + q(".json");
    }
    // Every layout of the family is checked.
    QStringList present = QDir(QStringLiteral(PPH21_LAYOUTS)).entryList({q("*.json")}, QDir::Files);
    present.sort();
    seen.sort();
    EXPECT_EQ(present, seen);
}

// The places of a cell are kept per field list: each list finds its own
// field for the same name, a name is found without regard to case, a buffer
// reused for another name finds that name's field, and a cell the record
// lacks fails as the record itself would.
TEST(CellPlacesTest, EachFieldListFindsItsOwnFieldOfAName) {
    const auto record = [](const QStringList& names) {
        QList<mv::Field> fields;
        for (const QString& n : names) fields.append({n, mv::FieldType::Double, 0});
        return mv::Recordset::fromFields(fields);
    };
    const Family2126::CellPlaces first(record({q("B13"), q("JmlB6"), q("C4")}));
    const Family2126::CellPlaces second(record({q("C4"), q("B13")}));
    struct Case {
        const Family2126::CellPlaces* places;
        const char* name;
        int field;
    } cases[] = {
        {&first, "B13", 0}, {&second, "B13", 1}, {&first, "jmlb6", 1}, {&second, "C4", 0}, {&first, "C4", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.places->at(c.name), c.field);
    }
    char reused[8] = "B13";
    EXPECT_EQ(first.at(reused), 0);
    std::strcpy(reused, "C4");
    EXPECT_EQ(first.at(reused), 2);
    try {
        second.at("JmlB6");
        ADD_FAILURE() << "a missing cell was found";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), mv::err::ItemNotFound);
    }
    // A table's list of cells is placed once per field list, each in its own.
    static const std::vector<const char*> list{"C4", "JmlB6", "B13"};
    EXPECT_EQ(first.each(list), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(second.each(list), (std::vector<int>{0, -1, 1}));
    EXPECT_EQ(first.each(list), (std::vector<int>{2, 1, 0}));
    // The places handed out for a list stay where they are while other
    // lists are placed: a computation holds them across its steps.
    const std::vector<int>& kept = first.each(list);
    static const std::vector<std::vector<const char*>> others(40, std::vector<const char*>{"B13"});
    for (const auto& other : others) EXPECT_EQ(first.each(other), std::vector<int>{0});
    EXPECT_EQ(&first.each(list), &kept);
    EXPECT_EQ(second.checked(second.each(list)[0], list[0]), 0);
    try {
        second.checked(second.each(list)[1], list[1]);
        ADD_FAILURE() << "a missing cell was placed";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), mv::err::ItemNotFound);
    }
}

// The cells a slip moves are read and written at their places as every
// family's stored cells are: an empty cell is an error, not 0, and a cell
// the record lacks fails as the record itself would.
TEST(CellPlacesTest, AMovedCellReadsAndWritesAsAStoredCell) {
    QList<mv::Field> fields;
    for (const char* n : {"B13", "B14", "C4"}) fields.append({q(n), mv::FieldType::Double, 0});
    mv::Recordset rs = mv::Recordset::fromFields(fields);
    rs.addNew();
    rs.setValue(0, 2.5);
    rs.setValue(2, 7.0);
    Family2126::CellPlaces cells(rs);
    static const std::vector<const char*> list{"C4", "B14", "B13", "JmlB6"};
    const std::vector<int>& at = cells.each(list);
    const auto placed = [&](size_t i) { return Family2126::Placed{list[i], at[i]}; };
    cells.add(placed(0), 1);
    cells.sub(placed(2), 0.5);
    EXPECT_EQ(cells.get(placed(0)), 8.0);
    EXPECT_EQ(cells.get("B13"), 2.0);
    EXPECT_EQ(rs.value(2).toDouble(), 8.0) << "the write lands in the record itself";
    struct Case {
        Family2126::Placed cell;
        int error;
    } cases[] = {{placed(1), mv::err::InvalidUseOfNull}, {placed(3), mv::err::ItemNotFound}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.name);
        try {
            cells.get(c.cell);
            ADD_FAILURE() << "read as a number";
        } catch (const mv::Error& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
    EXPECT_THROW(cells.set(placed(3), 1), mv::Error);
}

// A moved cell ends holding what writing the moved amount leaves in it, to
// the type and the bit, whether or not the move is written: a move by
// nothing, a -0 made +0 by adding 0, and fields that do not hold doubles.
TEST(CellPlacesTest, AMoveLeavesWhatWritingItsAmountLeaves) {
    struct Case {
        const char* name;
        mv::FieldType type;
        QVariant held;
        double change;
        bool add;
    } cases[] = {
        {"whole plus nothing", mv::FieldType::Double, 5.0, 0, true},
        {"whole less nothing", mv::FieldType::Double, 5.0, 0, false},
        {"part plus some", mv::FieldType::Double, 2.5, 1.25, true},
        {"-0 plus 0", mv::FieldType::Double, -0.0, 0, true},
        {"-0 less 0", mv::FieldType::Double, -0.0, 0, false},
        {"+0 less -0", mv::FieldType::Double, 0.0, -0.0, false},
        {"+0 plus -0", mv::FieldType::Double, 0.0, -0.0, true},
        {"text plus nothing", mv::FieldType::Text, q("7"), 0, true},
        {"integer plus nothing", mv::FieldType::Integer, 7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = [&] {
            mv::Recordset rs = mv::Recordset::fromFields({{q("B13"), c.type, 0}});
            rs.addNew();
            rs.setValue(0, c.held);
            return rs;
        };
        mv::Recordset moved = record();
        mv::Recordset written = record();
        Family2126::CellPlaces movedCells(moved);
        Family2126::CellPlaces writtenCells(written);
        const Family2126::Placed cell{"B13", 0};
        const double was = writtenCells.get(cell);
        writtenCells.set(cell, c.add ? was + c.change : was - c.change);
        if (c.add)
            movedCells.add(cell, c.change);
        else
            movedCells.sub(cell, c.change);
        const QVariant got = moved.value(0);
        const QVariant want = written.value(0);
        EXPECT_EQ(got.metaType(), want.metaType());
        EXPECT_EQ(got, want);
        if (want.metaType().id() == QMetaType::Double) {
            EXPECT_EQ(std::signbit(got.toDouble()), std::signbit(want.toDouble()));
        }
    }
}

}  // namespace
