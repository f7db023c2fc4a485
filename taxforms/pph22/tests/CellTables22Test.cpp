// The cell tables of the PPh 22 collection slips, the return and the slip
// list against their schemas, their printout layouts and the slip exchange
// file: a cell renamed, retyped, dropped or moved to another column in one
// place shows here. The reporting file reads its gross cells by their place
// in the stored text, which is the table's order.

#include <functional>

#include "Cells22.h"
#include "Fixture22.h"
#include "FormSchema.h"
#include "SlipRows22.h"
#include "SspInput22.h"
#include "mv/test/CellTables.h"

using namespace fixture22;

namespace {

class CellTables22Test : public Family22Fixture {
  protected:
    // The schema's fields by upper-case name, and in item order.
    QHash<QString, mv::FieldType> schema(const QString& form) {
        QHash<QString, mv::FieldType> out;
        for (const mv::Field& f : FormSchema::fields(cn, form)) out.insert(f.name.toUpper(), f.type);
        return out;
    }
    QStringList order(const QString& form) {
        QStringList out;
        for (const mv::Field& f : FormSchema::fields(cn, form)) out << f.name.toUpper();
        return out;
    }
    void expectTable(const char* form, const cells::Table& table, int lastColumn) {
        SCOPED_TRACE(form);
        mv::test::expectCellTable(schema(q(form)), table, lastColumn);
        QStringList names;
        for (const auto& cell : table) names << cell.field().toUpper();
        EXPECT_EQ(names, order(q(form))) << "the table is not in the order of the stored text";
    }
    static void expectExport(const char* form, const cells::Table& table) {
        SCOPED_TRACE(form);
        const QStringList columns = slipRowCells22(q(form));
        ASSERT_EQ(columns.size(), Family22::kLastExportColumn - 4);
        QHash<int, QString> byColumn;
        for (const auto& cell : table)
            if (cell.exportColumn) byColumn.insert(cell.exportColumn, cell.field());
        for (int c = 5; c <= Family22::kLastExportColumn; ++c) {
            SCOPED_TRACE(c);
            const QString shown = columns.at(c - 5);
            if (byColumn.contains(c)) {
                EXPECT_EQ(shown, byColumn.value(c));
            } else {
                EXPECT_TRUE(shown == u"0" || shown.isEmpty()) << shown.toStdString();
            }
        }
    }
};

TEST_F(CellTables22Test, EachTableHoldsItsSchemaInItsOrderWithTheTypes) {
    expectTable("F113303", Family22::cellsF113303(), Family22::kLastExportColumn);
    expectTable("F113304", Family22::cellsF113304(), Family22::kLastExportColumn);
    expectTable("F113305", Family22::cellsF113305(), Family22::kLastExportColumn);
    expectTable("F113202", Family22::cellsF113202(), 0);
    expectTable("D113204", Family22::cellsD113204(), 0);
    expectTable("D113204-Coll", Family22::cellsD113204Line(), 0);
    expectTable("D113202", Family22::cellsD113202(), 0);
    expectTable("D113202-CollA", Family22::cellsD113202Line(0), 0);
    expectTable("D113202-CollB", Family22::cellsD113202Line(1), 0);
    expectTable("D113203", Family22::cellsD113203(), 0);
    expectTable("D113203-Coll", Family22::cellsD113203Line(), 0);
    expectTable("DImporDbyrSdr", Family22::cellsDImporDbyrSdr(), 0);
    expectTable("DImporDbyrSdr-Coll", Family22::cellsDImporDbyrSdrLine(), 0);
}

// An SSP input's table is its schema; the entry counts and lists its gross
// and PPh, and an oil and gas SSP moves its chapter's line 6 of the return.
TEST_F(CellTables22Test, EachSspInputsTableHoldsItsSchemaAndTheReturnLineItMoves) {
    const struct {
        const ssp22::SspTable& input;
        const char* moves;
    } cases[] = {
        {ssp22::kMigasFinal, "B6a3<JMLBRUTO B6a5<PPH"},
        {ssp22::kMigasTdkFinal, "B6b3<JMLBRUTO B6b5<PPH"},
        {ssp22::kImpor, ""},
        {ssp22::kDbyrSdr, ""},
    };
    for (const auto& c : cases) {
        const QByteArray form = QString(c.input.form).toLatin1();
        const auto& table = Family22::cellsSspInput(c.input.form);
        expectTable(form.constData(), table, 0);
        const selfpaid::EntryTable& entry = ssp22::entryTable(c.input);
        EXPECT_STREQ(entry.grossField, "JMLBRUTO");
        EXPECT_STREQ(entry.taxField, "PPH");
        EXPECT_STREQ(entry.dateField, "TGL_PUNGUT");
        QStringList moves;
        for (const Family22::Carry& m : Family22::carries(table)) {
            const auto* into = cells::cellNamed(Family22::cellsF113202(), m.returnCell);
            EXPECT_TRUE(into && into->kind == cells::Kind::Amount) << m.returnCell;
            moves << q(m.returnCell) + u'<' + q(m.slipCells.front());
        }
        EXPECT_EQ(moves.join(u' '), q(c.moves)) << form.constData();
    }
}

// Each SSP list's totals: the amounts of its header its lines' amounts
// move, base before PPh.
TEST_F(CellTables22Test, EachSspListsLinesMoveItsHeadersTotals) {
    const auto moves = [](const auto& line, const auto& header) {
        QStringList out;
        for (const Family22::Carry& c : Family22::carries(line)) {
            const auto* into = cells::cellNamed(header, c.returnCell);
            EXPECT_TRUE(into && into->kind == cells::Kind::Amount) << c.returnCell;
            out << q(c.returnCell) + u'<' + q(c.slipCells.front());
        }
        return out.join(u' ');
    };
    EXPECT_EQ(moves(Family22::cellsD113202Line(0), Family22::cellsD113202()), q("I5<A5 I6<A6"));
    EXPECT_EQ(moves(Family22::cellsD113202Line(1), Family22::cellsD113202()), q("II5<B5 II6<B6"));
    EXPECT_EQ(moves(Family22::cellsD113203Line(), Family22::cellsD113203()), q("JmlPPh<PPh"));
    EXPECT_EQ(moves(Family22::cellsDImporDbyrSdrLine(), Family22::cellsDImporDbyrSdr()),
              q("JMLPHSL<PHSL JmlPPh<PPH"));
}

// An SSP list's line copies its SSP's cells, each a cell of the same kind:
// its gross and PPh under the chapter's names, the SSP's number as NTPP.
TEST_F(CellTables22Test, EachSspListsLineCopiesItsSspsCells) {
    const auto copies = [](const auto& line, const ssp22::SspTable& ssp) {
        const auto& input = Family22::cellsSspInput(ssp.form);
        QStringList out;
        for (const auto& cell : line) {
            if (!cell.source) continue;
            const auto* from = cells::cellNamed(input, cell.source);
            EXPECT_TRUE(from && from->kind == cell.kind) << cell.name;
            out << q(cell.name) + u'<' + q(cell.source);
        }
        return out.join(u' ');
    };
    const QString head = q("PENJUALAN<PENJUALAN NPWPLT<NPWPLT NMWPLT<NMWPLT TGL_PUNGUT<TGL_PUNGUT ");
    EXPECT_EQ(copies(Family22::cellsD113202Line(0), ssp22::kMigasFinal),
              head + q("A5<JMLBRUTO A6<PPH NTPP<NTTP"));
    EXPECT_EQ(copies(Family22::cellsD113202Line(1), ssp22::kMigasTdkFinal),
              head + q("B5<JMLBRUTO B6<PPH NTPP<NTTP"));
    EXPECT_EQ(copies(Family22::cellsD113203Line(), ssp22::kImpor),
              q("NPWPLT<NPWPLT ALMLT<ALMLT NMWPLT<NMWPLT PPh<PPH NTPP<NTTP Keterangan<keterangan"));
}

// The list's header totals sum its lines' base and PPh, the cells a slip's
// list base and tax go into; the list window shows a line's cells from the
// collectee on, each once.
TEST_F(CellTables22Test, TheListsTotalsSumItsLinesBaseAndTax) {
    const auto amounts = [](const auto& table) {
        const std::vector<Family22::Line> lines = Family22::linesOf(table);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? QString() : q(lines[0].base) + u'/' + q(lines[0].tax);
    };
    EXPECT_EQ(amounts(Family22::cellsD113204()), q("TotObjPPh22/TotPPh22"));
    EXPECT_EQ(amounts(Family22::cellsD113204Line()), q("JmlObjPPh22/PPh22"));
    QStringList columns;
    for (const char* cell : Family22::slipListColumns()) columns << q(cell);
    EXPECT_EQ(columns.join(u' '), q("NPWPLT ALMdetails NmWPdetails NoBukti DtColl5 JmlObjPPh22 PPh22"));
}

TEST_F(CellTables22Test, EachSlipCellsLimitsFitItsField) {
    const auto fits = [this](const char* form, const auto& table) {
        SCOPED_TRACE(form);
        mv::test::expectLimitsFit(schema(q(form)), table);
    };
    fits("F113303", Family22::cellsF113303());
    fits("F113304", Family22::cellsF113304());
    fits("F113305", Family22::cellsF113305());
}

TEST_F(CellTables22Test, TheExchangeLineOfEachSlipIsItsTablesColumns) {
    expectExport("F113303", Family22::cellsF113303());
    expectExport("F113304", Family22::cellsF113304());
    expectExport("F113305", Family22::cellsF113305());
    // The line's columns stand where the title line names them.
    EXPECT_EQ(slipRowsTitle22().split(u';').size(), Family22::kLastExportColumn);
}

// The gross of a reporting line: the return's eight line bases, an import
// slip's two PPh bases (not its value added and luxury-goods lines), an
// industry slip's seven prices.
TEST_F(CellTables22Test, EachReportedGrossIsItsFormsBases) {
    const auto names = [](const auto& table) {
        QStringList out;
        for (int i : Family22::reportedGross(table)) out << table.at(std::size_t(i)).field();
        return out.join(u' ');
    };
    EXPECT_EQ(names(Family22::cellsF113202()), q("B13 B23 B33 B4a3 B4b3 B53 B6a3 B6b3"));
    EXPECT_EQ(names(Family22::cellsF113303()), q("B3a3 B3b3"));
    EXPECT_EQ(names(Family22::cellsF113304()), q("B13 B23 B33 B43 B53 B63 B73"));
}

// A slip's save moves amounts of the return's lines; each return cell it
// names is an amount of the return, each cell that moves it an amount of
// the slip.
TEST_F(CellTables22Test, EachSlipMovesAmountsOfTheReturnsLines) {
    const auto moves = [](const auto& table) {
        QStringList out;
        for (const Family22::Carry& c : Family22::carries(table)) {
            const auto* into = cells::cellNamed(Family22::cellsF113202(), c.returnCell);
            EXPECT_TRUE(into && into->kind == cells::Kind::Amount) << c.returnCell;
            QStringList from;
            for (const char* s : c.slipCells) {
                const auto* cell = cells::cellNamed(table, s);
                EXPECT_TRUE(cell && cell->kind == cells::Kind::Amount) << s;
                from << q(s);
            }
            out << q(c.returnCell) + u'<' + from.join(u'+');
        }
        return out.join(u' ');
    };
    EXPECT_EQ(moves(Family22::cellsF113303()), q("B4a3<B3a3 B4a5<B3a5 B4b3<B3b3 B4b5<B3b5"));
    EXPECT_EQ(moves(Family22::cellsF113304()), q("B13<B13+B23+B33+B43+B53+B63+B73 B15<JmlB5"));
    EXPECT_EQ(moves(Family22::cellsF113305()), q("B23<b1 B25<B3"));
}

// The return's lines as its window, its printout, its rebuild and the
// slips' saves read them: line 1 named by its industry slips' sector, lines
// 6a and 6b without a rate; the import slip's rows as its setters compute
// them. Each slip's save moves whole lines, and a line one slip line moves
// takes that line's configured tariff while its base is 0.
TEST_F(CellTables22Test, TheLinesOfTheReturnAndTheImportSlipAndTheLinesEachSlipMoves) {
    const auto name = [](const char* c) { return c ? q(c) : q("-"); };
    const auto joined = [&](const std::vector<Family22::Line>& lines) {
        QStringList out;
        for (const Family22::Line& l : lines)
            out << (l.sector ? name(l.sector) + u':' : QString()) + name(l.base) + u'/' + name(l.rate) +
                       u'/' + name(l.tax);
        return out.join(u' ');
    };
    EXPECT_EQ(joined(Family22::returnLines()), q("B11:B13/B14/B15 B23/B24/B25 B33/B34/B35 B4a3/B4a4/B4a5 "
                                                 "B4b3/B4b4/B4b5 B53/B54/B55 B6a3/-/B6a5 B6b3/-/B6b5"));
    EXPECT_EQ(joined(Family22::linesOf(Family22::cellsF113303())),
              q("B3a3/B3a4/B3a5 B3b3/B3b4/B3b5 b1/B2/B3 B4/B5/B6 B7/B8/B9 B10/B11/B12 B13/B14/B15 "
                "B16/B17/B18 B19/B20/B21 B22/B23/B24 B25/B26/B27"));
    const auto moved = [&](const auto& table) {
        QStringList out;
        for (const Family22::MovedLine& m : Family22::movedLines(table))
            out << name(m.line->base) + u'<' + name(m.slipRate);
        return out.join(u' ');
    };
    EXPECT_EQ(moved(Family22::cellsF113303()), q("B4a3<B3a4 B4b3<B3b4"));
    EXPECT_EQ(moved(Family22::cellsF113304()), q("B13<-"));
    EXPECT_EQ(moved(Family22::cellsF113305()), q("B23<B2"));
}

// The cells whose value moves their line's tax, each line found by its key
// the same base, rate and tax as the form's line in the table's order, its
// tax stored as a number: a line key or a rule written wrong shows here.
TEST_F(CellTables22Test, EachComputingCellsLineIsItsFormsLine) {
    const auto computing = [](const cells::Table& table) {
        QStringList out;
        const std::vector<Family22::Line> lines = Family22::linesOf(table);
        for (const cells::Cell& cell : table) {
            if (const Rule22 rule = cells::ruleOf<Rule22>(cell);
                rule == Rule22::Plain || rule == Rule22::Number || rule == Rule22::Payee)
                continue;
            SCOPED_TRACE(cell.name);
            const Family22::LineCells l = Family22::lineOf(table, cell);
            const Family22::Line* line = Family22::lineWith(lines, cell.name);
            if (!l.base || !l.rate || !l.tax || !line) {
                ADD_FAILURE() << "no whole line";
                continue;
            }
            EXPECT_EQ(q(l.base->name) + u'/' + q(l.rate->name) + u'/' + q(l.tax->name),
                      q(line->base) + u'/' + q(line->rate) + u'/' + q(line->tax));
            EXPECT_EQ(cells::ruleOf<Rule22>(*l.tax), Rule22::Number);
            out << q(cell.name);
        }
        return out.join(u' ');
    };
    const struct {
        const char* form;
        const cells::Table& table;
        const char* cells;
    } forms[] = {
        {"F113303", Family22::cellsF113303(),
         "B3a3 B3a4 B3b3 B3b4 b1 B2 B4 B5 B7 B8 B10 B11 B13 B14 B16 B17 B19 B20 B22 B23 B25 B26"},
        {"F113304", Family22::cellsF113304(), "B13 B14 B23 B24 B33 B34 B43 B44 B53 B54 B63 B64 B73 B74"},
        {"F113305", Family22::cellsF113305(), "b1 B2"},
        {"F113202", Family22::cellsF113202(), "B33 B34 B53 B54"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        EXPECT_EQ(computing(f.table), q(f.cells));
    }
}

// The cells that copy a cell of another form, each against its source's
// table: the industry slip's seven lines with their sectors and the rate
// items of their tariffs; each slip's list line, every column but the
// base the slip's cell of its kind, the base the prices its exchange line
// carries, the PPh the slip's total; the return's total, which each line's
// tax moves, and its count of the SSP inputs, one for each input's number.
TEST_F(CellTables22Test, EachCellThatCopiesAnotherFormsCellNamesOneOfItsKind) {
    const auto name = [](const char* c) { return c ? q(c) : q("-"); };
    QStringList industry;
    for (const Family22::IndustryLine& l : Family22::industryLines()) {
        const auto& slip = Family22::cellsF113304();
        const auto kindOf = [&](const char* cell) {
            const auto* c = cell ? cells::cellNamed(slip, cell) : nullptr;
            return c ? int(c->kind) : -1;
        };
        EXPECT_EQ(kindOf(l.cells.base), int(cells::Kind::Amount)) << name(l.cells.base).toStdString();
        EXPECT_EQ(kindOf(l.cells.rate), int(cells::Kind::Rate)) << name(l.cells.rate).toStdString();
        EXPECT_EQ(kindOf(l.cells.tax), int(cells::Kind::Amount)) << name(l.cells.tax).toStdString();
        EXPECT_TRUE(!l.cells.sector || kindOf(l.cells.sector) == int(cells::Kind::Text))
            << name(l.cells.sector).toStdString();
        EXPECT_TRUE(!l.cells.sector != !l.fixedSector) << "a line has one sector";
        industry << (l.fixedSector ? q(l.fixedSector) : name(l.cells.sector)) + u':' + name(l.cells.base) +
                        u'/' + name(l.cells.rate) + u'/' + name(l.cells.tax) + u'<' + name(l.rateItem);
    }
    EXPECT_EQ(industry.join(u' '), q("Semen:B13/B14/B15<B14 Kertas:B23/B24/B25<B24 Baja:B33/B34/B35<B34 "
                                     "Otomotif:B43/B44/B45<B44 B52:B53/B54/B55<- B62:B63/B64/B65<B64 "
                                     "B72:B73/B74/B75<B64"));

    const auto copies = [&](const auto& into, const auto& from) {
        QStringList out;
        for (const auto& cell : into) {
            if (!cell.source) continue;
            const auto* source = cells::cellNamed(from, cell.source);
            EXPECT_TRUE(source && source->kind == cell.kind) << cell.name << " < " << cell.source;
            out << q(cell.name) + u'<' + q(cell.source);
        }
        return out.join(u' ');
    };
    const struct {
        QLatin1StringView slip;
        std::function<QString()> copied;
        const char* expected;
        const char* base;
    } lines[] = {
        {Family22::kImportSlip,
         [&] { return copies(Family22::cellsD113204Line(Family22::kImportSlip), Family22::cellsF113303()); },
         "NPWPLT<NPWPLT ALMdetails<ALMLT NmWPdetails<NMWPLT NoBukti<NoBukti DtColl5<Tgl_Potong PPh22<JmlB5",
         "B3a3 B3b3"},
        {Family22::kIndustrySlip,
         [&] {
             return copies(Family22::cellsD113204Line(Family22::kIndustrySlip), Family22::cellsF113304());
         },
         "NPWPLT<NPWPLT ALMdetails<ALMLT NmWPdetails<NMWPLT NoBukti<NoBukti DtColl5<Tgl_Potong PPh22<JmlB5",
         "B13 B23 B33 B43 B53 B63 B73"},
        {Family22::kCigaretteSlip,
         [&] {
             return copies(Family22::cellsD113204Line(Family22::kCigaretteSlip), Family22::cellsF113305());
         },
         "NPWPLT<NPWPLT ALMdetails<ALMLT NmWPdetails<NMWPLT NoBukti<NoBukti DtColl5<tglrekam PPh22<B3", "b1"},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(QString(l.slip).toStdString());
        expectTable("D113204-Coll", Family22::cellsD113204Line(l.slip), 0);
        EXPECT_EQ(l.copied(), q(l.expected));
        QStringList base;
        for (const char* cell : Family22::slipListBase(l.slip)) base << q(cell);
        EXPECT_EQ(base.join(u' '), q(l.base));
    }

    const std::vector<Family22::Carry> total = Family22::carries(Family22::cellsF113202());
    ASSERT_EQ(total.size(), 1u) << "the taxes move the total alone";
    EXPECT_STREQ(Family22::returnTotal(), "TotB");
    QStringList taxes;
    for (const char* tax : total.front().slipCells) taxes << q(tax);
    EXPECT_EQ(taxes.join(u' '), q("B15 B25 B35 B4a5 B4b5 B55 B6a5 B6b5"));
    // The count is an amount of the return; each SSP input it counts has
    // the number it copies, a text, and only those count.
    ASSERT_TRUE(Family22::sspCount());
    EXPECT_STREQ(Family22::sspCount(), "C2");
    const char* number = cells::cellNamed(Family22::cellsF113202(), Family22::sspCount())->source;
    for (const ssp22::SspTable* input : {&ssp22::kMigasFinal, &ssp22::kMigasTdkFinal, &ssp22::kImpor}) {
        SCOPED_TRACE(QString(input->form).toStdString());
        EXPECT_TRUE(input->countsC2);
        const auto* counted = cells::cellNamed(Family22::cellsSspInput(input->form), number);
        EXPECT_TRUE(counted && counted->kind == cells::Kind::Text);
    }
    EXPECT_FALSE(ssp22::kDbyrSdr.countsC2);
}

TEST_F(CellTables22Test, EveryLayoutFieldIsACellOfItsFormOrOneThePrintoutFills) {
    // What the printouts fill from elsewhere: the agent and its tax office,
    // the printing date and place, the signer, the totals and their words.
    const QStringList signer{q("KOTA_WP"), q("TGLCTK"),  q("BLNCTK"),
                             q("THNCTK"),  q("ttdPJBT"), q("JbtnPjbt")};
    const auto expectLayout = [&](const char* layout, const auto& table, const QStringList& filled) {
        SCOPED_TRACE(layout);
        QSet<QString> names;
        for (const auto& cell : table) names << cell.field().toUpper();
        QSet<QString> others;
        for (const QString& f : filled) others << f.toUpper();
        const QStringList fields =
            mv::test::layoutFields(QStringLiteral(PPH22_LAYOUTS "/%1.json").arg(QString::fromLatin1(layout)));
        EXPECT_FALSE(fields.isEmpty());
        for (const QString& f : fields)
            EXPECT_TRUE(names.contains(f.toUpper()) || others.contains(f.toUpper())) << f.toStdString();
    };
    const QStringList slip = signer + QStringList{q("NKKPP"), q("NPWP"), q("NMWP"), q("Terbilang")};
    // The import slip's printout names its luxury-goods lines by their place
    // on paper (2a to 2h), the value added tax line by 1.
    QStringList luxury{q("B2B5")};
    for (const char line : QByteArrayLiteral("abcdefgh"))
        for (const char column : {'3', '4', '5'}) luxury << QStringLiteral("B2%1%2").arg(line).arg(column);
    expectLayout("rptF113303", Family22::cellsF113303(), slip + luxury);
    expectLayout("rptF113304", Family22::cellsF113304(), slip);
    expectLayout("rptF113305", Family22::cellsF113305(), slip);
    expectLayout(
        "rptF113202", Family22::cellsF113202(),
        signer + QStringList{q("NM_KPP"), q("ALAMATKPP"), q("ALAMAT"), q("DtB"), q("B12"), q("Terbilang")});
    // The list's lines are its slips' cells, in columns A1 to A7.
    QStringList columns;
    for (int c = 1; c <= 7; ++c) columns << QStringLiteral("A%1").arg(c);
    expectLayout("rptD113204", Family22::cellsD113204(), signer + columns);
}

}  // namespace
