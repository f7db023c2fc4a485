// The cell tables of the PPh 4(2) slips, their self-paid entries and their
// lists' headers and lines against the shipped schemas: a cell renamed, retyped,
// dropped or moved in the stored text shows here, and so does a column of
// the slip exchange file that two cells claim.

#include "Cells4_2.h"
#include "ShippedSchema.h"
#include "mv/test/CellTables.h"

namespace {

QList<mv::Field> shipped(const char* form) {
    return FormSchema::shippedFields(QString::fromLatin1(form));
}

QHash<QString, mv::FieldType> byName(const QList<mv::Field>& fields) {
    QHash<QString, mv::FieldType> out;
    for (const mv::Field& f : fields) out.insert(f.name.toUpper(), f.type);
    return out;
}

// The table is the schema with its types, and in its order: a cell's row is
// its place in the stored text.
void expectTable(const char* form, const cells::Table& table, int lastColumn) {
    SCOPED_TRACE(form);
    const QList<mv::Field> fields = shipped(form);
    mv::test::expectCellTable(byName(fields), table, lastColumn);
    ASSERT_EQ(qsizetype(table.size()), fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(table[size_t(i)].field().toUpper(), fields.at(i).name.toUpper()) << "place " << i;
}

TEST(Cells4_2Test, EachSlipsTableIsItsSchemaInTheOrderOfTheStoredText) {
    expectTable("F113309", Family4_2::cellsF113309(), 59);
    expectTable("F113310", Family4_2::cellsF113310(), 59);
    expectTable("F113311", Family4_2::cellsF113311(), 59);
    expectTable("F113312", Family4_2::cellsF113312(), 59);
    expectTable("F113316", Family4_2::cellsF113316(), 59);
    expectTable("F113317", Family4_2::cellsF113317(), 59);
    expectTable("FSewaTnhBgn", Family4_2::cellsFSewaTnhBgn(), 59);
    expectTable("FJasaKonstruksi", Family4_2::cellsFJasaKonstruksi(), 59);
}

TEST(Cells4_2Test, EachSlipCellsLimitsFitItsField) {
    const auto fits = [](const char* form, const auto& table) {
        SCOPED_TRACE(form);
        mv::test::expectLimitsFit(byName(shipped(form)), table);
    };
    fits("F113309", Family4_2::cellsF113309());
    fits("F113310", Family4_2::cellsF113310());
    fits("F113311", Family4_2::cellsF113311());
    fits("F113312", Family4_2::cellsF113312());
    fits("F113316", Family4_2::cellsF113316());
    fits("F113317", Family4_2::cellsF113317());
}

TEST(Cells4_2Test, EachListHeadersTableIsItsSchema) {
    expectTable("D113206", Family4_2::cellsD113206(), 0);
    expectTable("D113207", Family4_2::cellsD113207(), 0);
    expectTable("D113208", Family4_2::cellsD113208(), 0);
}

TEST(Cells4_2Test, EachListLinesTableIsItsSchema) {
    expectTable("D113206-CollA", Family4_2::cellsD113206Coll(), 0);
    expectTable("D113206-CollB", Family4_2::cellsD113206Coll(), 0);
    expectTable("D113207-Coll", Family4_2::cellsD113207Coll(), 0);
    expectTable("D113208-Coll", Family4_2::cellsD113208Coll(), 0);
}

// Each header total sums the line cell of its rank: a total or a line
// amount added, dropped or moved in either table pairs the wrong cells.
TEST(Cells4_2Test, EachListTotalSumsItsLineCell) {
    using namespace Family4_2;
    const auto pairs = [](const std::vector<lists::TotalColumn>& totals) {
        QStringList out;
        for (const auto& t : totals) out << QStringLiteral("%1=%2").arg(t.header, t.line);
        return out;
    };
    const struct {
        const char* list;
        QStringList totals, expected;
    } cases[] = {
        {"D113206 A", pairs(totalsOf(cellsD113206(), cellsD113206Coll(), 0)), {"A6=NOP", "A7=PPHDIPTG"}},
        {"D113206 B", pairs(totalsOf(cellsD113206(), cellsD113206Coll(), 1)), {"B6=NOP", "B7=PPHDIPTG"}},
        {"D113207",
         pairs(totalsOf(cellsD113207(), cellsD113207Coll())),
         {"TotShmPdr=JmlShmPdr", "TotBkShmPdr=JmlBkShmPdr", "TotObl=JmlObl", "Total=JML"}},
        {"D113208",
         pairs(totalsOf(cellsD113208(), cellsD113208Coll())),
         {"TotSP=SP", "TotBSP=BSP", "TotObl=Obl", "TotPPh=PPH"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(c.totals, c.expected);
    }
}

// Each list line copies cells of the slips that write it, of the kind and
// display it keeps them in: the slip import and the slips' list steps read
// the slip cells the line names, so a source renamed, swapped or mistyped
// shows here.
TEST(Cells4_2Test, EachListLineCopiesCellsOfTheSlipsThatWriteIt) {
    using namespace Family4_2;
    using mv::test::expectSourcesIn;
    const QStringList payee{"NPWPLT=NPWPLT", "ALMLT=ALMLT", "NMWPLT=NMWPLT", "NOBUKTI=NOBUKTI",
                            "TGL_POTONG=TGL_POTONG"};
    const struct {
        const char* line;
        QStringList copies, expected;
    } cases[] = {
        {"D113206 F113309", expectSourcesIn(cellsD113206Coll(), cellsF113309()), payee},
        {"D113206 F113310", expectSourcesIn(cellsD113206Coll(), cellsF113310()), payee},
        {"D113206 F113312", expectSourcesIn(cellsD113206Coll(), cellsF113312()), payee},
        {"D113206 F113316", expectSourcesIn(cellsD113206Coll(), cellsF113316()), payee},
        {"D113206 F113317", expectSourcesIn(cellsD113206Coll(), cellsF113317()), payee},
        {"D113207 F113311",
         expectSourcesIn(cellsD113207Coll(), cellsF113311()),
         {"BURSA=BURSA", "TGL_POTONG=Tgl_Potong", "NOBUKTI=NoBukti", "JmlShmPdr=B13", "JmlBkShmPdr=B23"}},
        {"D113208 F113311",
         expectSourcesIn(cellsD113208Coll(), cellsF113311()),
         {"NPWPdetails=NPWPLT", "ALMdetails=ALMLT", "NMdetails=NMWPLT", "NOBUKTI=NoBukti",
          "TGL_POTONG=Tgl_Potong", "BURSA=BURSA", "SP=B13", "BSP=B23", "PPH=JmlB5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.copies, c.expected);
    }
}

// The deposit-interest slip's placement ticks and certificates name cells
// of its table, of their kind: the ticks in pairs (domestic, abroad), each
// domestic tick exported as a placement code.
TEST(Cells4_2Test, TheInterestSlipsTicksAndCertificatesAreCellsOfItsTable) {
    const auto& table = Family4_2::cellsF113310();
    const auto& pairs = Family4_2::placementsF113310();
    ASSERT_EQ(pairs.size(), 5u);
    for (const Family4_2::Placement& p : pairs)
        for (const char* tick : {p.home, p.abroad}) {
            SCOPED_TRACE(tick);
            const cells::Cell* cell = cells::cellNamed(table, tick);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->kind, cells::Kind::Count);
            EXPECT_EQ(cell->exportColumn != 0, tick == p.home);
            EXPECT_EQ(QByteArray(tick).left(5), tick == p.home ? "OPTDN" : "OPTLN");
        }
    const auto& certificates = Family4_2::certificatesF113310();
    ASSERT_EQ(certificates.size(), 6u);
    for (const char* c : certificates) {
        SCOPED_TRACE(c);
        const cells::Cell* cell = cells::cellNamed(table, c);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->kind, cells::Kind::Text);
    }
}

// The places the reporting file adds up and the slip import reads: the
// grosses of each row, as the install script describes them.
TEST(Cells4_2Test, TheGrossPlacesOfEachSlipAreItsRowsGrosses) {
    const struct {
        const char* form;
        std::vector<int> places, expected;
    } cases[] = {
        {"F113309", Family4_2::grossPlaces(Family4_2::cellsF113309()), {12, 15, 18, 21, 24, 27}},
        {"F113310", Family4_2::grossPlaces(Family4_2::cellsF113310()), {22, 25, 28, 31, 34, 37, 40, 44}},
        {"F113311", Family4_2::grossPlaces(Family4_2::cellsF113311()), {11, 14}},
        {"F113316", Family4_2::grossPlaces(Family4_2::cellsF113316()), {12, 15, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.places, c.expected);
    }
}

}  // namespace
