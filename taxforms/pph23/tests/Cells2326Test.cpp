// The cell tables of the PPh 23 slip and the return in both layouts, of
// the PPh 26 and final PPh 23 slips, the bond-interest attachment and the
// slip list against their schemas, their printout layouts and the
// slip exchange file: a cell
// renamed, retyped, dropped or moved to another column in one place shows
// here.

#include <QSet>
#include <array>
#include <cmath>
#include <span>

#include "Cells2326.h"
#include "Family2326.h"
#include "Fixture2326.h"
#include "FormSchema.h"
#include "ReturnUpdate2326.h"
#include "SlipRows2326.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/test/CellTables.h"
#include "mv/test/Layouts.h"

using namespace fixture2326;

namespace {

class Cells2326Test : public Family2326Test {
  protected:
    QHash<QString, mv::FieldType> schema(const QString& form) {
        QHash<QString, mv::FieldType> out;
        for (const mv::Field& f : FormSchema::fields(cn, form)) out.insert(f.name.toUpper(), f.type);
        return out;
    }
};

// The columns of the older layout's exchange line, numbered as in the 2009
// line: it leaves out 6b (31 to 34), 7b and 7c (39 to 46).
QList<int> olderColumns() {
    QList<int> out;
    for (int c = 5; c <= 68; ++c)
        if (c < 31 || (c > 34 && c < 39) || c > 46) out << c;
    return out;
}

void expectExport(const char* form, const cells::Table& table, bool layout2009) {
    SCOPED_TRACE(layout2009 ? "2009 layout" : "older layout");
    QList<int> numbers;
    if (layout2009)
        for (int c = 5; c <= 68; ++c) numbers << c;
    else
        numbers = olderColumns();
    const QStringList columns = slipRowCells(q(form), mv::test::layoutOf(q("F113306"), layout2009));
    ASSERT_EQ(columns.size(), numbers.size());
    QHash<int, QString> byColumn;
    for (const auto& cell : table)
        if (cell.exportColumn) byColumn.insert(cell.exportColumn, cell.field());
    for (int i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(numbers.at(i));
        const QString expected = byColumn.value(numbers.at(i));
        if (expected.isEmpty()) {
            EXPECT_TRUE(columns.at(i) == u"0" || columns.at(i).isEmpty()) << columns.at(i).toStdString();
        } else {
            EXPECT_EQ(columns.at(i), expected);
        }
        byColumn.remove(numbers.at(i));
    }
    EXPECT_TRUE(byColumn.isEmpty()) << "a cell's column is not in the line";
}

TEST_F(Cells2326Test, EachLayoutsTableHoldsItsSchemaWithTheTypes) {
    {
        SCOPED_TRACE("F113306");
        mv::test::expectCellTable(schema(q("F113306")), Family2326::cellsF113306(), 68);
    }
    {
        SCOPED_TRACE("F113306_2009");
        mv::test::expectCellTable(schema(q("F113306_2009")), Family2326::cellsF113306_2009(), 68);
    }
    {
        SCOPED_TRACE("F113308");
        mv::test::expectCellTable(schema(q("F113308")), Family2326::cellsF113308(), 68);
    }
    {
        SCOPED_TRACE("F113307");
        mv::test::expectCellTable(schema(q("F113307")), Family2326::cellsF113307(), 68);
    }
    {
        SCOPED_TRACE("F113318");
        mv::test::expectCellTable(schema(q("F113318")), Family2326::cellsF113318(), 68);
    }
    {
        SCOPED_TRACE("D113205");
        mv::test::expectCellTable(schema(q("D113205")), Family2326::cellsD113205(), 0);
    }
    // A list line's and the services list's texts are written in their
    // tables' order.
    for (const char* chapter : {"D113205-CollA", "D113205-CollB"}) {
        SCOPED_TRACE(chapter);
        mv::test::expectCellTableInOrder(FormSchema::fields(cn, q(chapter)), Family2326::cellsD113205Line(),
                                         0);
    }
    {
        SCOPED_TRACE("frmListJasa");
        mv::test::expectCellTableInOrder(FormSchema::fields(cn, q("frmListJasa")),
                                         Family2326::cellsListJasa(), 0);
        EXPECT_EQ(Family2326::cellsListJasa().size(), size_t(ServicesList::kItems));
        EXPECT_EQ(Family2326::codedLinesOf(Family2326::cellsListJasa()).size(), size_t(ServicesList::kSlots));
    }
}

TEST_F(Cells2326Test, EachReturnLayoutsTableHoldsItsSchemaWithTheTypes) {
    {
        SCOPED_TRACE("F113203");
        mv::test::expectCellTable(schema(q("F113203")), Family2326::cellsF113203(), 0);
    }
    {
        SCOPED_TRACE("F113203_2009");
        mv::test::expectCellTable(schema(q("F113203_2009")), Family2326::cellsF113203_2009(), 0);
    }
}

// The slips' saves refuse what their cells' limits refuse: none may let
// through more than its field holds.
TEST_F(Cells2326Test, EachSlipCellsLimitsFitItsField) {
    {
        SCOPED_TRACE("F113306");
        mv::test::expectLimitsFit(schema(q("F113306")), Family2326::cellsF113306());
    }
    {
        SCOPED_TRACE("F113306_2009");
        mv::test::expectLimitsFit(schema(q("F113306_2009")), Family2326::cellsF113306_2009());
    }
    {
        SCOPED_TRACE("F113307");
        mv::test::expectLimitsFit(schema(q("F113307")), Family2326::cellsF113307());
    }
    {
        SCOPED_TRACE("F113308");
        mv::test::expectLimitsFit(schema(q("F113308")), Family2326::cellsF113308());
    }
}

// Every line of a table, which the return update carries by its cells, has
// its tariff and its tax.
template <class Table>
void expectWholeLines(const Table& table) {
    for (const Family2326::Line& line : Family2326::linesOf(table)) {
        SCOPED_TRACE(line.gross);
        EXPECT_TRUE(line.rate);
        EXPECT_TRUE(line.tax);
    }
}

// A class's `set` finds the other cells of a computing cell's line beside
// it in its table: a computing cell's line stands together and has the
// gross, tariff and tax, and a net share
// exactly where its rule reads one.
TEST(Cells2326Rules, EveryComputingCellFindsItsLineBesideIt) {
    using cells::Norm;
    const std::pair<const char*, const cells::Table&> tables[] = {
        {"F113306", Family2326::cellsF113306()},           {"F113306_2009", Family2326::cellsF113306_2009()},
        {"F113307", Family2326::cellsF113307()},           {"F113308", Family2326::cellsF113308()},
        {"F113318", Family2326::cellsF113318()},           {"F113203", Family2326::cellsF113203()},
        {"F113203_2009", Family2326::cellsF113203_2009()},
    };
    for (const auto& [form, table] : tables) {
        SCOPED_TRACE(form);
        for (const cells::Cell& cell : table) {
            if (!cell.line) continue;
            SCOPED_TRACE(cell.name);
            // The slips' computing rules, and the PPh 26 slip's operands.
            const bool slip = qstrncmp(form, "F113306", 7) == 0;
            const Rule23 rule = slip ? cells::ruleOf<Rule23>(cell) : Rule23::Plain;
            const bool operand =
                qstrcmp(form, "F113308") == 0 && cells::ruleOf<RuleF113308>(cell) == RuleF113308::Operand;
            const bool net =
                rule == Rule23::NetIncome || rule == Rule23::Service || rule == Rule23::ServiceFactorFirst;
            if (!net && rule != Rule23::Product && !operand) continue;
            size_t run = 0;
            for (size_t i = size_t(&cell - table.data());
                 i < table.size() && table[i].line && qstrcmp(table[i].line, cell.line) == 0; ++i)
                ++run;
            for (size_t i = size_t(&cell - table.data());
                 i > 0 && table[i - 1].line && qstrcmp(table[i - 1].line, cell.line) == 0; --i)
                ++run;
            EXPECT_EQ(run, cells::lineCells(table, cell.line).size());
            for (const Norm n : {Norm::Gross, Norm::Rate, Norm::Tax})
                EXPECT_TRUE(Family2326::lineCellOf(table, cell, n)) << int(n);
            // A line on the gross has no net share; the PPh 26 slip's lines may.
            if (!operand) {
                EXPECT_EQ(net, Family2326::lineCellOf(table, cell, Norm::Net) != nullptr);
            }
        }
    }
}

TEST_F(Cells2326Test, EveryLineOfEachTableIsWhole) {
    expectWholeLines(Family2326::cellsF113203());
    expectWholeLines(Family2326::cellsF113203_2009());
    expectWholeLines(Family2326::cellsF113306());
    expectWholeLines(Family2326::cellsF113306_2009());
    expectWholeLines(Family2326::cellsF113308());
}

QStringList texts(std::span<const char* const> cells) {
    QStringList out;
    for (const char* c : cells) out << QString::fromLatin1(c ? c : "-");
    return out;
}

// What the return's computation reads of each layout's table: a total that
// added a no-NPWP part, or another part's tax, would count a tax twice or
// in the wrong part; a tariff the settings fill on the free line would
// overwrite what the user entered there, and only the free line's tax
// follows its factors as they are typed.
TEST_F(Cells2326Test, EachReturnComputationTakesItsTotalsFactorsAndSettingsFromItsTable) {
    for (const Layout2326* layout : {&cf113203::layout(), &cf113203_2009::layout()}) {
        SCOPED_TRACE(layout->schema.data());
        ASSERT_EQ(layout->totals.size(), 2u);
        EXPECT_STREQ(layout->totals[0].cell, "JMLB26");
        EXPECT_EQ(texts(layout->totals[0].terms),
                  QString("B216 B226 B236 B246 B256 B266 B276 B286 B296 B2106").split(' '));
        EXPECT_STREQ(layout->totals[1].cell, "JMLB16");
        const QStringList part1 = texts(layout->totals[1].terms);
        EXPECT_EQ(part1.first(), "B116");
        EXPECT_EQ(part1.last(), "B1106");
        EXPECT_FALSE(part1.contains("B176a2") || part1.contains("B176b2"));
        EXPECT_EQ(part1.size(), layout->items == 101 ? 12 : 15);
        ASSERT_EQ(layout->factorLines.size(), 1u);
        const FactorLine& f = layout->factorLines[0];
        EXPECT_EQ(texts(std::array<const char*, 4>{f.gross, f.net, f.rate, f.tax}),
                  QString("B1103 B1104 B1105 B1106").split(' '));
        EXPECT_FALSE(texts(layout->zeroedRates).contains("B1105"));
        EXPECT_EQ(layout->zeroedRates.size() + 1, layout->rates.size());
        EXPECT_EQ(layout->nilCells.size(), part1.size() + 10);
    }
}

// The slip list moves a total line for each chapter by its line's amounts;
// the PPh 26 slip carries each of its lines into the return's section 2.
TEST_F(Cells2326Test, TheListAndThePph26SlipCarryLinesNamedByTheirCells) {
    const std::vector<Family2326::Line> totals = Family2326::linesOf(Family2326::cellsD113205());
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_STREQ(totals[Family2326::kChapter23].gross, "TOTA6");
    EXPECT_STREQ(totals[Family2326::kChapter26].tax, "TOTB7");
    EXPECT_EQ(Family2326::linesOf(Family2326::cellsD113205Line()).size(), 1u);
    // The PPh 26 slip's section of the return: one line for each of its
    // lines, with a net share where the slip's line has one.
    const std::vector<Family2326::Line> slip = Family2326::linesOf(Family2326::cellsF113308());
    const std::vector<Family2326::Line> ret = Family2326::linesOf(Family2326::cellsF113203());
    ASSERT_GT(ret.size(), slip.size());
    for (size_t i = 0; i < slip.size(); ++i) {
        const Family2326::Line& r = ret[ret.size() - slip.size() + i];
        SCOPED_TRACE(r.gross);
        EXPECT_EQ(QByteArray(r.gross).left(2), "B2");
        EXPECT_EQ(r.net == nullptr, slip[i].net == nullptr);
    }
}

// A line a return update moves, as "slip cells > return cells [+no-NPWP
// part] default shape", "-" for a cell the line lacks.
QString described(const ReturnUpdate::LineMember& m) {
    const auto c = [](const char* name) { return QString::fromLatin1(name ? name : "-"); };
    static const char* const kShapes[] = {"flat", "net", "rent", "services"};
    QString out = QStringList{c(m.slipGross), c(m.slipNet), c(m.slipRate), c(m.slipTax)}.join(u' ') + " > " +
                  QStringList{c(m.retGross), c(m.retNet), c(m.retRate), c(m.retTax)}.join(u' ');
    if (m.retNoNpwp) out += " +" + c(m.retNoNpwp);
    return out + ' ' + c(m.item) + ' ' + kShapes[static_cast<int>(m.shape)];
}

// The lines each return update moves are read from the slip's and the
// return's tables: a slip cell that moves the wrong return cell, or a line
// with the wrong default tariff or no-NPWP part, puts a slip's amounts or
// rates on another line of the return.
TEST_F(Cells2326Test, EachReturnUpdateMovesTheLinesItsTablesName) {
    const QStringList flat{
        "A13 - A15 A16 > B113 - B115 B116 A15 flat", "A23 - A25 A26 > B123 - B125 B126 A25 flat",
        "A33 - A35 A36 > B143 - B145 B146 A35 flat", "A43 - A45 A46 > B153 - B155 B156 A45 flat",
        "A53 - A55 A56 > B163 - B165 B166 A55 flat",
    };
    const struct {
        const char* name;
        const ReturnUpdate::Config& config;
        QStringList lines;
    } cases[] = {
        {"older",
         ReturnUpdate::kConfigOlder,
         {"A63 A64 A65 A66 > B173 B174 B175 B176 A65 net", "A73 A74 A75 A76 > B183 B184 B185 B186 A75 net"}},
        {"2009 layout up to 2008",
         ReturnUpdate::kConfig2008,
         {"A63a A64a A65a A66a > B173a B174a B175a B176a A65 net",
          "A63b A64b A65b A66b > B173b B174b B175b B176b A65 net",
          "A73a A74a A75a A76a > B183a B184a B185a B186a A85 net",
          "A73b A74b A75b A76b > B183b B184b B185b B186b A85 net",
          "A73c A74c A75c A76c > B183c B184c B185c B186c A85 net"}},
        {"PMK-244",
         ReturnUpdate::kConfigPmk,
         {"A63a A64a A65a A66a > B173a B174a B175a B176a +B176a2 A65 rent",
          "A63b A64b A65b A66b > B173b B174b B175b B176b +B176b2 A65 rent",
          "A73a A74a A75a A76a > B183a B184a B185a B186a 01 services",
          "A73b A74b A75b A76b > B183b B184b B185b B186b 02 services",
          "A73c A74c A75c A76c > B183c B184c B185c B186c 03 services"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList got;
        for (const ReturnUpdate::LineMember& m : ReturnUpdate::linesOf(c.config)) got << described(m);
        EXPECT_EQ(got.join(u'\n'), (flat + c.lines).join(u'\n'));
    }
}

// The other services go through the services tally: the slip's 8a to 8c
// and the return's 9a to 9c, each a code and a line on a net income, named
// alike in both layouts, their tariff the settings' "A85".
TEST_F(Cells2326Test, TheOtherServicesLinesAreTheCodedLinesOfEachTable) {
    const auto text = [](const std::vector<Family2326::CodedLine>& lines) {
        QStringList out;
        for (const auto& l : lines)
            out << QStringList{l.code, l.line.gross, l.line.net, l.line.rate, l.line.tax}.join(u' ');
        return out.join(u'\n');
    };
    const QString slip = "A8a2 A8a3 A8a4 A8a5 A8a6\nA8b2 A8b3 A8b4 A8b5 A8b6\nA8c2 A8c3 A8c4 A8c5 A8c6";
    const QString ret =
        "B19A1 B19A3 B19A4 B19A5 B19A6\nB19B1 B19B3 B19B4 B19B5 B19B6\nB19C1 B19C3 B19C4 B19C5 B19C6";
    EXPECT_EQ(text(Family2326::codedLinesOf(Family2326::cellsF113306())), slip);
    EXPECT_EQ(text(Family2326::codedLinesOf(Family2326::cellsF113306_2009())), slip);
    EXPECT_EQ(text(Family2326::codedLinesOf(Family2326::cellsF113203())), ret);
    EXPECT_EQ(text(Family2326::codedLinesOf(Family2326::cellsF113203_2009())), ret);
    for (const char* rate : {"A8a5", "A8b5", "A8c5"}) {
        EXPECT_STREQ(cells::cellNamed(Family2326::cellsF113306(), rate)->rateItem, "A85");
        EXPECT_STREQ(cells::cellNamed(Family2326::cellsF113306_2009(), rate)->rateItem, "A85");
    }
}

TEST_F(Cells2326Test, TheExchangeLineOfEachLayoutIsItsTablesColumns) {
    expectExport("F113306", Family2326::cellsF113306(), false);
    expectExport("F113306", Family2326::cellsF113306_2009(), true);
    // The PPh 26 slip's line is the same in both layouts.
    expectExport("F113308", Family2326::cellsF113308(), false);
    expectExport("F113308", Family2326::cellsF113308(), true);
    // The final slip's and the attachment's lines too.
    for (const bool layout2009 : {false, true}) {
        expectExport("F113307", Family2326::cellsF113307(), layout2009);
        expectExport("F113318", Family2326::cellsF113318(), layout2009);
    }
}

// A PPh 26 slip that fails to normalise leaves every gross normalised and
// the taxes as they were: its order is by rule, not by line.
TEST_F(Cells2326Test, ThePph26SlipNormalisesEveryGrossFirstThenNetsTariffsAndTaxes) {
    QStringList order;
    for (const slips::NormCell& c : Family2326::normCellsByRule(Family2326::cellsF113308()))
        order << QString::fromLatin1(c.name);
    QStringList expected;
    for (const char* digit : {"2", "3", "4", "5"})
        for (int line = 1; line <= 10; ++line)
            if (*digit != '3' || line == 8 || line == 9)
                expected << QStringLiteral("A%1%2").arg(line).arg(digit);
    EXPECT_EQ(order, expected);
}

// Each division of a 2009 table divides a cell of the older table into
// cells of its own, and every older cell the 2009 table lacks is divided.
template <class Older, class Newer>
void expectDivisions(const Older& olderTable, const Newer& newerTable,
                     const std::vector<Family2326::Division>& divisions) {
    QSet<QString> older, newer;
    for (const auto& c : olderTable) older << c.field();
    for (const auto& c : newerTable) newer << c.field();
    for (const Family2326::Division& d : divisions) {
        SCOPED_TRACE(d.older);
        EXPECT_TRUE(older.contains(QString::fromLatin1(d.older)));
        EXPECT_FALSE(newer.contains(QString::fromLatin1(d.older)));
        for (const char* c : d.cells) {
            if (c) {
                EXPECT_TRUE(newer.contains(QString::fromLatin1(c))) << c;
            }
        }
    }
    for (const QString& c : older) {
        if (!newer.contains(c)) {
            EXPECT_NE(QString::fromLatin1(Family2326::dividedCells(divisions, qPrintable(c))[0]), c);
        }
    }
}

// The reporting file gives a PPh 23 slip and a return as the older
// layout's cells: each divided line of the 2009 layout is the sum of its
// 2009 lines.
TEST_F(Cells2326Test, EachDivisionNamesCellsOfBothLayouts) {
    {
        SCOPED_TRACE("slip");
        expectDivisions(Family2326::cellsF113306(), Family2326::cellsF113306_2009(),
                        Family2326::divisionsF113306_2009());
    }
    {
        SCOPED_TRACE("return");
        expectDivisions(Family2326::cellsF113203(), Family2326::cellsF113203_2009(),
                        Family2326::divisionsF113203_2009());
        // The reporting text of a 2009 return has the older return's items.
        EXPECT_EQ(Family2326::reportF113203_2009().size(), 101u);
    }
}

TEST_F(Cells2326Test, EveryLayoutFieldIsACellOfItsFormOrOneThePrintoutFills) {
    // What the printouts fill from elsewhere: the agent and its tax office,
    // the printing date and place, the signer, the totals and their words.
    const QStringList signer{q("KOTA_WP"), q("TGLCTK"),  q("BLNCTK"),
                             q("THNCTK"),  q("ttdPJBT"), q("JbtnPjbt")};
    const QStringList slip = signer + QStringList{q("NKKPP"), q("NPWP"), q("NMWP"), q("A6"), q("Terbilang")};
    const QStringList ret = signer + QStringList{q("NM_KPP"), q("ALAMATKPP"),  q("ALAMAT"),
                                                 q("DtB"),    q("Terbilang1"), q("Terbilang2")};
    const auto expectLayout = [&](const char* layout, const auto& table, const QStringList& filled) {
        SCOPED_TRACE(layout);
        QSet<QString> names;
        for (const auto& cell : table) names << cell.field().toUpper();
        const QStringList fields =
            mv::test::layoutFields(QStringLiteral(PPH23_LAYOUTS "/%1.json").arg(QString::fromLatin1(layout)));
        EXPECT_FALSE(fields.isEmpty());
        for (const QString& f : fields)
            EXPECT_TRUE(names.contains(f.toUpper()) || filled.contains(f)) << f.toStdString();
    };
    expectLayout("rptF113306", Family2326::cellsF113306(), slip);
    expectLayout("rptF113306_2009", Family2326::cellsF113306_2009(), slip);
    expectLayout("rptF113203", Family2326::cellsF113203(), ret);
    expectLayout("rptF113203_2009", Family2326::cellsF113203_2009(), ret);
    expectLayout("rptF113307", Family2326::cellsF113307(), slip + QStringList{q("terbilang")});
    // The attachment's printout shows the number of the slip it is printed for.
    expectLayout("rptF113318", Family2326::cellsF113318(), slip + QStringList{q("NoBukti")});
    expectLayout("rptD113205", Family2326::cellsD113205(), signer);
}

}  // namespace

namespace {

// A layout's table built from another's: the rows keep their order, the
// rows put in stand after their cell, and a change naming a cell the table
// lacks fails the building.
TEST(CellTableChanges, ATableBuiltFromAnotherIsTheOneWrittenRowByRow) {
    using cells::Kind;
    using cells::Norm;
    const cells::Table older{
        {.name = "G1", .kind = Kind::Amount, .exportColumn = 11, .norm = Norm::Gross, .line = "1"},
        {.name = "R1", .kind = Kind::Rate, .exportColumn = 12, .norm = Norm::Rate, .line = "1"},
        {.name = "T1", .kind = Kind::Amount, .exportColumn = 13, .norm = Norm::Tax, .line = "1"},
        {.name = "SUM", .kind = Kind::Amount},
    };
    cells::Table built = older;
    cells::insertAfter(built, "T1", {{.name = "N1", .kind = Kind::Rate, .norm = Norm::Net, .line = "1"}});
    cells::rowNamed(built, "R1").exportColumn = 14;
    const cells::Table written{
        {.name = "G1", .kind = Kind::Amount, .exportColumn = 11, .norm = Norm::Gross, .line = "1"},
        {.name = "R1", .kind = Kind::Rate, .exportColumn = 14, .norm = Norm::Rate, .line = "1"},
        {.name = "T1", .kind = Kind::Amount, .exportColumn = 13, .norm = Norm::Tax, .line = "1"},
        {.name = "N1", .kind = Kind::Rate, .norm = Norm::Net, .line = "1"},
        {.name = "SUM", .kind = Kind::Amount},
    };
    mv::test::expectSameRows(built, written);
    EXPECT_STREQ(cells::lineCell(built, "1", Norm::Net)->name, "N1");

    cells::Table t = older;
    EXPECT_THROW(cells::rowNamed(t, "R9"), std::logic_error);
    EXPECT_THROW(cells::insertAfter(t, "R9", {}), std::logic_error);
}

}  // namespace
