// The cell tables of the PPh 4(2) return in both layouts against the
// shipped schemas and the printout layouts: a cell renamed, retyped,
// dropped or moved in the stored text shows here, and so does a setter the
// return window no longer reaches.

#include <QSet>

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

// The cells each window writes, by the value its setter takes: the older
// window types the thirteen rates and the counts; the 2009 window every
// amount and rate of its own lines, the taxes of lines 2 to 7 and the
// descriptions of line 9. Each is a cell of the main table, of its kind.
template <class Form>
void expectWritten(const Family4_2::ReturnCells<Form>& t, int numbers, int ticks, int texts) {
    int n = 0;
    for (const auto& c : t.cells)
        if (c.setter) ++n;
    EXPECT_EQ(n, numbers);
    EXPECT_EQ(int(t.ticks.size()), ticks);
    EXPECT_EQ(int(t.texts.size()), texts);
    const auto expectCell = [&t](const auto& side) {
        SCOPED_TRACE(side.name);
        EXPECT_TRUE(side.setter);
        const auto* cell = Family4_2::cellNamed(t.cells, QLatin1StringView(side.name));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->kind, side.kind);
        EXPECT_EQ(cell->box, side.box);
    };
    for (const auto& c : t.ticks) expectCell(c);
    for (const auto& c : t.texts) expectCell(c);
}

TEST(CellsF113204Test, TheWrittenCellsAreCellsOfTheirTable) {
    {
        SCOPED_TRACE("F113204");
        expectWritten(cellsF113204(), 15, 6, 2);
    }
    {
        SCOPED_TRACE("F113204_2009");
        expectWritten(cellsF113204_2009(), 61, 3, 5);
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
