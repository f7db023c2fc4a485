// The slip import's column table of the PPh 23/26 forms against their cell
// tables: a cell renamed, retyped or moved to another export column shows
// here as a file column the import would read into the wrong place.

#include <gtest/gtest.h>

#include "Cells2326.h"
#include "SlipImportItems.h"
#include "SlipRows2326.h"
#include "mv/test/ImportCells.h"
#include "mv/test/Text.h"

using mv::test::expectFormReadsCells;
using mv::test::expectItemsReadCells;
using mv::test::q;

namespace {

const SlipImportItems::Form& form(int width, const char* code) {
    const SlipImportItems::Form* f = SlipImportItems::findForm(q("23"), width, q(code));
    EXPECT_TRUE(f) << code;
    static const SlipImportItems::Form none;
    return f ? *f : none;
}

}  // namespace

// The older file's columns are the 2009 ones without those of 6b, 7b and 7c.
TEST(ImportCells2326Test, EachSlipOfBothLayoutsReadsTheCellsOfItsTable) {
    expectFormReadsCells("23", 68, "F113306", Family2326::cellsF113306_2009());
    expectFormReadsCells("23", 56, "F113306", Family2326::cellsF113306(), &olderLayoutColumn);
    for (const int width : {56, 68}) {
        SCOPED_TRACE(width);
        const auto columnOf = width == 56 ? &olderLayoutColumn : nullptr;
        expectFormReadsCells("23", width, "F113307", Family2326::cellsF113307(), columnOf);
        expectFormReadsCells("23", width, "F113308", Family2326::cellsF113308(), columnOf);
        expectFormReadsCells("23", width, "F113318", Family2326::cellsF113318(), columnOf);
    }
}

TEST(ImportCells2326Test, TheOlderLineLeavesOutTheColumnsOf6b7bAnd7c) {
    const struct {
        int column2009, older;
    } cases[] = {{5, 5},  {30, 30}, {31, 0},  {34, 0},  {35, 31}, {38, 34},
                 {39, 0}, {46, 0},  {47, 35}, {63, 51}, {68, 56}};
    for (const auto& c : cases) EXPECT_EQ(olderLayoutColumn(c.column2009), c.older) << c.column2009;
}

// A slip's list line adds up the columns of its gross cells; its tax is the
// slip's total.
TEST(ImportCells2326Test, EachListLineAddsTheGrossColumnsOfItsSlip) {
    EXPECT_EQ(form(68, "F113306").line->gross,
              (QList<int>{11, 15, 18, 21, 24, 27, 31, 35, 39, 43, 48, 53, 58}));
    EXPECT_EQ(form(56, "F113306").line->gross, (QList<int>{11, 15, 18, 21, 24, 27, 31, 36, 41, 46}));
    EXPECT_EQ(form(68, "F113308").line->gross, (QList<int>{11, 15, 18, 21, 24, 27, 35, 48, 53, 58}));
    EXPECT_EQ(form(56, "F113308").line->gross, (QList<int>{11, 15, 18, 21, 24, 27, 31, 36, 41, 46}));
    for (const char* code : {"F113306", "F113308"}) {
        EXPECT_EQ(form(68, code).line->tax, 62);
        EXPECT_EQ(form(56, code).line->tax, 50);
    }
    EXPECT_EQ(form(56, "F113307").line->gross, QList<int>{11});
    EXPECT_EQ(form(56, "F113307").line->tax, 13);
}

// The list line of each slip, in both layouts, is the line's cells in
// order, each read from a source its kind fits.
TEST(ImportCells2326Test, EachListLineFillsTheCellsOfTheListLine) {
    for (const int width : {56, 68})
        for (const char* code : {"F113306", "F113307", "F113308"}) {
            SCOPED_TRACE(code);
            const auto& line = *form(width, code).line;
            expectItemsReadCells(line.items, line.schema, Family2326::cellsD113205Line());
        }
}
