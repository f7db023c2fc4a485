// The cell tables of the PPh 15 forms against their schemas, their printout
// layouts and the slip exchange file: a cell renamed, retyped, dropped or
// moved to another column in one place shows here.

#include <algorithm>
#include <array>
#include <numeric>

#include "CF113313.h"
#include "CF113314.h"
#include "Cells15.h"
#include "Family15.h"
#include "Fixture15.h"
#include "FormSchema.h"
#include "SelfPaid15.h"
#include "SlipRows15.h"
#include "cf113315.h"
#include "mv/test/CellTables.h"

using namespace fixture15;

namespace {

// A table lists its cells in the order of the stored text: a cell's row is
// its item.
void expectStoredOrder(const QList<mv::Field>& fields, const cells::Table& table) {
    ASSERT_EQ(qsizetype(table.size()), fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields.at(i).name.toUpper(), table.at(std::size_t(i)).field().toUpper()) << "item " << i;
}

class Cells15Test : public Family15Fixture {
  protected:
    // The form's fields by upper-case name.
    QHash<QString, mv::FieldType> schema(const QString& form) {
        QHash<QString, mv::FieldType> out;
        for (const mv::Field& f : FormSchema::fields(cn, form)) out.insert(f.name.toUpper(), f.type);
        return out;
    }
    // The form's fields by name, its table checked against them and their
    // order.
    void expectTable(const char* form, const cells::Table& table, int lastColumn) {
        SCOPED_TRACE(form);
        const QList<mv::Field> fields = FormSchema::fields(cn, q(form));
        mv::test::expectCellTable(schema(q(form)), table, lastColumn);
        expectStoredOrder(fields, table);
    }
};

// The exchange line of a form, columns 5 to 15: each column with a cell in
// the table is that cell; the others a literal or empty.
void expectExport(const char* form, const cells::Table& table) {
    SCOPED_TRACE(form);
    const QStringList columns = slipRowCells15(q(form));
    ASSERT_EQ(columns.size(), 11);
    QHash<int, QString> byColumn;
    for (const auto& cell : table)
        if (cell.exportColumn) byColumn.insert(cell.exportColumn, cell.field());
    for (int i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(i + 5);
        const QString expected = byColumn.take(i + 5);
        if (expected.isEmpty())
            EXPECT_TRUE(columns.at(i).isEmpty() || columns.at(i) == u"0" || columns.at(i) == u"1")
                << columns.at(i).toStdString();
        else
            EXPECT_EQ(columns.at(i), expected);
    }
    EXPECT_TRUE(byColumn.isEmpty()) << "a cell's column is not in the line";
}

// The fields of a layout are the table's cells or ones the printout fills.
void expectLayout(const char* layout, const cells::Table& table, const QStringList& filled) {
    mv::test::expectLayoutShowsCells(
        QStringLiteral(PPH15_LAYOUTS "/%1.json").arg(QString::fromLatin1(layout)), table, filled);
}

// What the printouts fill from elsewhere: the agent and its tax office, the
// printing date and place, the signer and the total in words.
const QStringList& printed() {
    static const QStringList fields{q("KOTA_WP"), q("TGLCTK"),   q("BLNCTK"), q("THNCTK"),
                                    q("ttdPJBT"), q("JbtnPjbt"), q("NKKPP"),  q("terbilang")};
    return fields;
}

TEST_F(Cells15Test, EachSlipsTableHoldsItsSchemaWithTheTypes) {
    expectTable("F113313", Family15::cellsF113313(), 15);
    expectTable("F113314", Family15::cellsF113314(), 15);
    expectTable("F113315", Family15::cellsF113315(), 15);
}

TEST_F(Cells15Test, EachSlipCellsLimitsFitItsField) {
    const auto fits = [this](const char* form, const auto& table) {
        SCOPED_TRACE(form);
        mv::test::expectLimitsFit(schema(q(form)), table);
    };
    fits("F113313", Family15::cellsF113313());
    fits("F113314", Family15::cellsF113314());
    fits("F113315", Family15::cellsF113315());
    fits("PPh24", Family15::cellsPPh24());
}

TEST_F(Cells15Test, TheExchangeLineOfEachSlipIsItsTablesColumns) {
    expectExport("F113313", Family15::cellsF113313());
    expectExport("F113314", Family15::cellsF113314());
    expectExport("F113315", Family15::cellsF113315());
}

TEST_F(Cells15Test, EverySlipLayoutFieldIsACellOrOneThePrintoutFills) {
    // The shipping slip's printout shows the payee's address as ALAMAT.
    expectLayout("rptF113313", Family15::cellsF113313(), printed() + QStringList{q("ALAMAT")});
    expectLayout("rptF113314", Family15::cellsF113314(), printed());
    expectLayout("rptF113315", Family15::cellsF113315(), printed() + QStringList{q("ALAMAT")});
}

TEST_F(Cells15Test, ThePPh24EntrysTableHoldsItsSchemaAndItsExchangeLine) {
    expectTable("PPh24", Family15::cellsPPh24(), 15);
    expectExport("PPh24", Family15::cellsPPh24());
}

TEST_F(Cells15Test, TheSelfPaidPaymentsExchangeLineIsItsTablesColumns) {
    expectExport("FImblnPelPenLN", Family15::cellsFImblnPelPenLN());
}

TEST_F(Cells15Test, TheReturnsTableHoldsItsSchemaAndItsLayout) {
    expectTable("F113205", Family15::cellsF113205(), 0);
    expectLayout("rptF113205", Family15::cellsF113205(),
                 printed() + QStringList{q("NM_KPP"), q("ALAMATKPP"), q("ALAMAT"), q("Terbilang")});
}

// The return's rows as its printout lays them out, read from its table.
TEST_F(Cells15Test, TheReturnsRowsAreItsLinesAndItsLoneCells) {
    QStringList rows;
    for (const Family15::ReturnRow15& r : Family15::returnRowsF113205()) {
        QStringList cells;
        for (const char* c : {r.gross, r.rate, r.tax}) cells << (c ? QString::fromLatin1(c) : QString());
        rows << cells.join(u',');
    }
    EXPECT_EQ(rows, QStringList({q("B13,B14,B15"), q("B2a3,B2a4,B2A5"), q("B2b3,B2b4,B2B5"), q(",,B2C5"),
                                 q(",,B2D5"), q("B2D1,,"), q("B33,B34,B35"), q("B4a3,B4a4,B4a5"),
                                 q("B4b3,B4b4,B4b5"), q("B53,B54,B55")}));
}

TEST_F(Cells15Test, TheSlipListsHeaderTableHoldsItsSchemaAndItsLayout) {
    expectTable("D113209", Family15::cellsD113209(), 0);
    expectLayout("rptD113209", Family15::cellsD113209(),
                 printed() + QStringList{q("NM_KPP"), q("ALAMATKPP")});
}

// The shipping slips floor the gross first; the airline slip takes its
// rate first. A cell that fails stops the normalisation there.
TEST_F(Cells15Test, EachSlipNormalisesItsRowInItsOrder) {
    const auto names = [](const Slip15::Face& face) {
        QStringList out;
        for (const slips::NormCell& c : face.normalOrder) out << QString::fromLatin1(c.name);
        return out.join(u',');
    };
    EXPECT_EQ(names(CF113313::faceRow()), q("JMLBRUTO,Tarif,PPHDIPTG"));
    EXPECT_EQ(names(CF113314::faceRow()), q("JMLBRUTO,Tarif,PPHDIPTG"));
    EXPECT_EQ(names(cf113315::faceRow()), q("Tarif,JMLBRUTO,PPHDIPTG"));
}

}  // namespace

TEST_F(Cells15Test, TheReportingLinesReadTheirItemsFromTheTables) {
    // The return adds each row's gross once, row 2a's first: a gross is the
    // cell its rate follows.
    const auto& ret = Family15::cellsF113205();
    std::vector<int> rowGross;
    for (std::size_t i = 0; i + 1 < ret.size(); ++i)
        if (ret[i].norm == cells::Norm::Gross && ret[i + 1].kind == cells::Kind::Rate)
            rowGross.push_back(int(i));
    std::vector<int> gross = Family15::reportedGrossF113205();
    ASSERT_FALSE(gross.empty());
    EXPECT_STREQ(ret.at(std::size_t(gross.front())).name, "B2a3");
    std::sort(gross.begin(), gross.end());
    EXPECT_EQ(gross, rowGross);
    // The airline slip gives every item once, the agent's address before
    // the gross.
    const auto& airline = Family15::cellsF113315();
    const std::vector<int>& places = Family15::reportedItemsF113315();
    std::vector<int> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> every(airline.size());
    std::iota(every.begin(), every.end(), 0);
    EXPECT_EQ(sorted, every);
    const auto at = [&](const char* name) {
        return std::find_if(places.begin(), places.end(),
                            [&](int p) { return qstrcmp(airline.at(std::size_t(p)).name, name) == 0; });
    };
    EXPECT_EQ(at("ALMP") + 1, at("JMLBRUTO"));
}

// The self-paid payments and lists against their schemas; the cells their
// shared entry and list name (date, gross, tax, totals) are theirs, of the
// kind they are read as.
TEST_F(Cells15Test, TheSelfPaidTablesHoldTheirSchemasAndTheCellsTheirEntriesName) {
    expectTable("FImblnPelPenLN", Family15::cellsFImblnPelPenLN(), 15);
    expectTable("FWklDagang", Family15::cellsFWklDagang(), 0);
    expectTable("DImblnPelPenLN", Family15::cellsDImblnPelPenLN(), 0);
    expectTable("DImblnPelPenLN-Coll", Family15::cellsDImblnPelPenLNLines(), 0);
    expectTable("DWklDagang", Family15::cellsDWklDagang(), 0);
    expectTable("DWklDagang-Coll", Family15::cellsDWklDagangLines(), 0);
    const auto kindOf = [](const auto& table, const char* name) {
        const auto* cell = cells::cellNamed(table, name);
        return cell ? std::optional<cells::Kind>(cell->kind) : std::nullopt;
    };
    const auto expectEntry = [&](const selfpaid::EntryTable& e, const auto& entry, const auto& header,
                                 const auto& lines) {
        SCOPED_TRACE(e.form.data());
        mv::test::expectLimitsFit(schema(QString(e.form)), entry);
        EXPECT_EQ(kindOf(entry, e.dateField), cells::Kind::Date);
        EXPECT_EQ(kindOf(entry, e.grossField), cells::Kind::Amount);
        EXPECT_EQ(kindOf(entry, e.taxField), cells::Kind::Amount);
        EXPECT_EQ(kindOf(header, e.list.grossTotal), cells::Kind::Amount);
        EXPECT_EQ(kindOf(header, e.list.taxTotal), cells::Kind::Amount);
        EXPECT_EQ(kindOf(lines, e.list.lineGross), cells::Kind::Amount);
        EXPECT_EQ(kindOf(lines, e.list.lineTax), cells::Kind::Amount);
        EXPECT_EQ(kindOf(lines, e.dateField), cells::Kind::Date);
    };
    expectEntry(selfpaid15::foreignFeesEntry(), Family15::cellsFImblnPelPenLN(),
                Family15::cellsDImblnPelPenLN(), Family15::cellsDImblnPelPenLNLines());
    expectEntry(selfpaid15::tradeOfficeEntry(), Family15::cellsFWklDagang(), Family15::cellsDWklDagang(),
                Family15::cellsDWklDagangLines());
    // A fees payment moves the gross and the tax of return row 4a; the
    // trade representative's moves no return.
    const auto& fees = Family15::cellsFImblnPelPenLN();
    const Slip15::ReturnRow row4a = Family15::returnLine(
        0, cells::cellNamed(fees, selfpaid15::foreignFeesEntry().grossField)->returnCell);
    EXPECT_STREQ(row4a.gross, "B4a3");
    EXPECT_STREQ(cells::cellNamed(fees, selfpaid15::foreignFeesEntry().taxField)->returnCell, row4a.tax);
    for (const auto& cell : Family15::cellsFWklDagang()) EXPECT_EQ(cell.returnCell, nullptr) << cell.name;
}

// The payments' and lists' tables name the cells their tables hold in those
// places (the date, then the gross and the tax in form order): a cell put
// before them in a table would move another amount into the lists and the
// return.
TEST_F(Cells15Test, TheSelfPaidEntriesNameTheDateAndAmountsOfTheirTables) {
    struct Case {
        const selfpaid::EntryTable& entry;
        std::array<const char*, 7> names;  // date, gross, tax; totals; line amounts
    };
    const Case cases[] = {
        {selfpaid15::foreignFeesEntry(),
         {"TGL_POTONG", "JMLBRUTO", "PPH", "JMLPHSL", "JmlPPh", "PHSL", "PPH"}},
        {selfpaid15::tradeOfficeEntry(),
         {"TGLBAYAR", "JMLPHSL", "JMLPPH", "TOTALPHSL", "TOTALPPH", "JMLPHSL", "JmlPPh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.form.data());
        const selfpaid::ListTable& l = c.entry.list;
        const std::array<const char*, 7> got{c.entry.dateField, c.entry.grossField, c.entry.taxField,
                                             l.grossTotal,      l.taxTotal,         l.lineGross,
                                             l.lineTax};
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_STREQ(got[i], c.names[i]) << i;
    }
}

// The slip list's lines against their schemas: each of the header's seven
// totals adds up one amount of one chapter, and each chapter's page shows
// its line cells in their columns' items and the totals it has.
TEST_F(Cells15Test, TheSlipListsLineTablesHoldTheirSchemasTotalsAndPages) {
    const struct {
        int chapter;
        const char* schema;
        const char* layout;
        QStringList items;
        QStringList totals;
    } chapters[] = {
        {Family15::kOtherPartyChapter,
         "D113209-Coll1A",
         "rptD113209a",
         {q("A1"), q("A2"), q("A3"), q("A4"), q("A5")},
         {q("I4A"), q("I5A")}},
        {Family15::kSlipChapter,
         "D113209-Coll1B",
         "rptD113209b",
         {q("A1"), q("A2"), q("A3"), q("A4"), q("A5")},
         {q("I4B"), q("I5B")}},
        {Family15::kPPh24Chapter,
         "D113209-Coll2",
         "rptD113209c",
         {q("A1"), q("A2"), q("A3"), q("A4"), q("A5")},
         {q("II3"), q("II4"), q("II5")}},
    };
    QStringList totalled;
    for (const auto& c : chapters) {
        const auto& lines = Family15::cellsD113209Lines(c.chapter);
        expectTable(c.schema, lines, 0);
        QStringList totals;
        const QStringList& shown = c.items;
        for (const auto& cell : lines) {
            SCOPED_TRACE(cell.name);
            if (!cell.returnCell) continue;
            EXPECT_EQ(cell.kind, cells::Kind::Amount);
            const auto* total = cells::cellNamed(Family15::cellsD113209(), cell.returnCell);
            ASSERT_TRUE(total);
            EXPECT_EQ(total->kind, cells::Kind::Amount);
            totals << q(cell.returnCell);
        }
        EXPECT_EQ(totals, c.totals);
        totalled << totals;
        // The page's fields are its items and totals: the PPh 24 page shows
        // no gross total.
        const QStringList fields = mv::test::layoutFields(
            QStringLiteral(PPH15_LAYOUTS "/%1.json").arg(QString::fromLatin1(c.layout)));
        for (const QString& f : fields)
            EXPECT_TRUE(shown.contains(f) || totals.contains(f)) << f.toStdString();
        for (const QString& t : totals) EXPECT_EQ(fields.contains(t), t != u"II3") << t.toStdString();
    }
    EXPECT_EQ(totalled.size(), 7);
    EXPECT_EQ(QSet<QString>(totalled.begin(), totalled.end()).size(), 7);
}
