// The cell tables of the PPh 4(2) return in both layouts against the
// shipped schemas and the printout layouts: a cell renamed, retyped,
// dropped or moved in the stored text shows here.

#include <QSet>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "Cells4_2.h"
#include "CellsF113204.h"
#include "ShippedSchema.h"
#include "mv/test/CellTables.h"

namespace {

using Family4_2::cellsF113204;
using Family4_2::cellsF113204_2009;

TEST(CellsF113204Test, EachLayoutsTableIsItsSchemaInTheOrderOfTheStoredText) {
    {
        SCOPED_TRACE("F113204");
        mv::test::expectCellTableInOrder(FormSchema::shippedFields(QStringLiteral("F113204")),
                                         cellsF113204().cells, 0);
    }
    {
        SCOPED_TRACE("F113204_2009");
        mv::test::expectCellTableInOrder(FormSchema::shippedFields(QStringLiteral("F113204_2009")),
                                         cellsF113204_2009().cells, 0);
    }
}

// Either class reads the head, the older lines, the ticks and the counts at
// the same places.
TEST(CellsF113204Test, The2009TableOpensWithTheOlderCells) {
    const auto& older = cellsF113204().cells;
    const auto& later = cellsF113204_2009().cells;
    ASSERT_EQ(older.size(), 56u);
    ASSERT_GT(later.size(), older.size());
    for (size_t i = 0; i < older.size(); ++i) {
        SCOPED_TRACE(older[i].name);
        EXPECT_STREQ(later[i].name, older[i].name);
        EXPECT_EQ(later[i].kind, older[i].kind);
        EXPECT_EQ(later[i].display, older[i].display);
    }
}

// The return class takes the six attachment ticks as whole numbers, in
// either layout; every other cell by its kind.
TEST(CellsF113204Test, TheTicksAreTheCellsTakenAsWholeNumbers) {
    for (const auto* t : {&cellsF113204(), &cellsF113204_2009()}) {
        QStringList ticks;
        for (const cells::Cell& c : t->cells)
            if (cells::ruleOf<Family4_2::Rule4_2>(c) == Family4_2::Rule4_2::Tick) {
                ticks << QString::fromLatin1(c.name);
                EXPECT_EQ(c.kind, cells::Kind::Count) << c.name;
            } else {
                EXPECT_EQ(cells::ruleOf<Family4_2::Rule4_2>(c), Family4_2::Rule4_2::Plain) << c.name;
            }
        EXPECT_EQ(ticks, QStringList({"CHKC1", "CHKC2", "CHKC3", "CHKC4", "CHKC5", "CHKC6"}));
    }
}

// The reporting screen and the payments weigh and ask for taxes only: in
// the 2009 layout none of the older lines its form no longer shows, whose
// taxes are no addends of its total.
void expectWeighedAndPaidAreTaxes(const Family4_2::ReturnCells& t, int weighed, int paid) {
    int w = 0, p = 0;
    for (const auto& c : t.cells) {
        if (c.weigh != cells::Weigh::None) ++w;
        if (c.paymentType) ++p;
        if (c.weigh == cells::Weigh::None && !c.paymentType) continue;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.kind, cells::Kind::Amount);
        EXPECT_EQ(c.norm, cells::Norm::Tax);
    }
    EXPECT_EQ(w, weighed);
    EXPECT_EQ(p, paid);
}

TEST(CellsF113204Test, TheScreenAndThePaymentsReadTaxesOfLinesTheFormShows) {
    {
        SCOPED_TRACE("F113204");
        expectWeighedAndPaidAreTaxes(cellsF113204(), 13, 11);
    }
    {
        SCOPED_TRACE("F113204_2009");
        expectWeighedAndPaidAreTaxes(cellsF113204_2009(), 20, 9);
    }
}

// What the return core reads of each layout's table: the older layout
// normalises its thirteen lines, six ticks and two counts and totals all
// thirteen taxes; the 2009 layout also its own sixteen lines, and totals
// the taxes of the lines its form shows, in their order on the form. Both
// take the same default rates into the thirteen older rates.
TEST(CellsF113204Test, EachLayoutsStepsAreReadFromItsTable) {
    const std::vector<const char*> olderTerms = {"B1a51", "B1a52", "B1b5", "B2a5", "B2b5", "B35", "B45",
                                                 "B55",   "B6a5",  "B6b5", "B75",  "B8a5", "B8b5"};
    const std::vector<const char*> laterTerms = {"B1a51_2", "B1a52_2", "B1b5_2", "B1C5_2", "B2a5",  "B2b5",
                                                 "B35",     "B45",     "B55",    "B6a5",   "B6b5",  "B7A5",
                                                 "B7B5",    "B7C5",    "B8A51",  "B8A52",  "B8B51", "B8B52",
                                                 "B8C51",   "B8C52",   "B9A5",   "B9B5",   "B9C5"};
    const struct {
        const char* layout;
        const Layout4_2& steps;
        int items, normalised;
        const std::vector<const char*>& terms;
    } cases[] = {
        {"F113204", CF113204::layout(), 56, 47, olderTerms},
        {"F113204_2009", CF113204_2009::layout(), 107, 95, laterTerms},
    };
    const auto names = [](const auto& list) {
        QStringList out;
        for (const char* n : list) out << QString::fromLatin1(n);
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(c.steps.items, c.items);
        EXPECT_EQ(int(c.steps.cells.size()), c.normalised);
        EXPECT_EQ(names(c.steps.totalTerms), names(c.terms));
        EXPECT_EQ(names(c.steps.zeroedRates),
                  QStringList({"B1a41", "B1a42", "B1b4", "B2a4", "B2b4", "B34", "B44", "B54", "B6a4", "B6b4",
                               "B74", "B8a4", "B8b4"}));
        QStringList entries;
        for (const auto& e : c.steps.rateEntries)
            entries << QStringLiteral("%1 %2: %3").arg(e.form, e.item, names(e.cells).join(u' '));
        EXPECT_EQ(entries,
                  QStringList({"F113310 WP DN: B1a41 B1a42", "F113310 WP LN: B1b4", "F113311 B14: B2a4",
                               "F113311 B24: B2b4", "F113317 Tarif: B34", "F113309 B14: B44",
                               "F113312 Tarif: B54 B6a4 B6b4", "F113316 B34: B74 B8a4 B8b4"}));
        // Empty ticks are ticked but the second; every tax is floored.
        const QStringList terms = names(c.terms);
        for (const auto& cell : c.steps.cells) {
            const QByteArray name(cell.name);
            if (name.startsWith("CHKC")) {
                EXPECT_EQ(cell.empty, name == "CHKC2" ? 0 : 1) << cell.name;
            }
            if (terms.contains(QString::fromLatin1(name))) {
                EXPECT_TRUE(cell.whole) << cell.name;
            }
        }
    }
}

TEST(CellsF113204Test, EveryLayoutFieldIsACellOfItsFormOrOneThePrintoutFills) {
    const QStringList filled = {
        QStringLiteral("ALAMAT"),    QStringLiteral("ALAMATKPP"), QStringLiteral("BLNCTK"),
        QStringLiteral("DTB"),       QStringLiteral("JbtnPjbt"),  QStringLiteral("KOTA_WP"),
        QStringLiteral("NM_KPP"),    QStringLiteral("TGLCTK"),    QStringLiteral("THNCTK"),
        QStringLiteral("Terbilang"), QStringLiteral("ttdPJBT")};
    mv::test::expectLayoutShowsCells(QStringLiteral(PPH4_LAYOUTS "/rptF113204.json"), cellsF113204().cells,
                                     filled);
    mv::test::expectLayoutShowsCells(QStringLiteral(PPH4_LAYOUTS "/rptF113204_2009.json"),
                                     cellsF113204_2009().cells, filled);
}

}  // namespace
