// The shipped schemas of the financial-income slips: the item order that
// stored texts, the slip import and the reporting file rely on.

#include <algorithm>

#include "FormSchema.h"
#include "SlipFixture4_2.h"

using namespace slipfixture4_2;

namespace {

class SlipSchemas4_2Test : public SlipTest4_2 {};

// Stored texts hold their items by position alone, so inserting or moving a schema field would
// make readers take one cell for another. Positions here count from 0.
TEST_F(SlipSchemas4_2Test, TheGrossItemsStandWhereTheReportingFileSumsThem) {
    struct Case {
        const char* schema;
        int items;
        QStringList gross;
        QList<int> positions;
    };
    // The spacing is not regular throughout: F113309 has a gross item every third place, but
    // F113310 goes from 40 to 44 for its last one.
    const Case cases[] = {
        {"F113309",
         37,
         {q("B13"), q("B23"), q("B33"), q("B43"), q("B53"), q("B63")},
         {12, 15, 18, 21, 24, 27}},
        {"F113310",
         59,
         {q("B1A3"), q("B1B3"), q("B1C3"), q("B23"), q("B33"), q("B43"), q("B53"), q("B63")},
         {22, 25, 28, 31, 34, 37, 40, 44}},
    };
    for (const Case& c : cases) {
        QVariantMap values;
        // Each gross item gets its own value, so two swapped fields are noticed. For F113309, B13
        // is 1000 and must be item 12, B23 is 1001 and must be item 15.
        for (int i = 0; i < c.gross.size(); ++i) values.insert(c.gross[i], 1000 + i);
        // Cells without a value still take their place in the text, so the number of items equals
        // the number of schema fields.
        const QStringList items = textOf(q(c.schema), values).split(u';');
        ASSERT_EQ(items.size(), c.items) << c.schema;
        for (int i = 0; i < c.gross.size(); ++i)
            EXPECT_EQ(items.value(c.positions[i]), QString::number(1000 + i)) << c.schema << " " << i;
    }
}

TEST_F(SlipSchemas4_2Test, TheInterestSlipKeepsItsTicksPayeeKindAndCertificatesInPlace) {
    // Different values tell neighbouring cells apart. For the certificates both ends are pinned:
    // NoSKB1 at 49 and NoSKB6 at 54 leave exactly four places between them.
    const QStringList items = textOf(q("F113310"), {{q("OPTDN1"), 1},
                                                    {q("OPTLN1"), 2},
                                                    {q("OPTLN5"), 3},
                                                    {q("OPTWP"), 2},
                                                    {q("JmlB5"), 4},
                                                    {q("INVOICE"), q("X")},
                                                    {q("NoSKB1"), q("S1")},
                                                    {q("NoSKB6"), q("S6")}})
                                  .split(u';');
    EXPECT_EQ(items.value(8), q("1"));
    EXPECT_EQ(items.value(9), q("2"));
    EXPECT_EQ(items.value(17), q("3"));
    EXPECT_EQ(items.value(18), q("2"));
    EXPECT_EQ(items.value(47), q("4"));
    EXPECT_EQ(items.value(48), q("X"));
    EXPECT_EQ(items.value(49), q("S1"));
    EXPECT_EQ(items.value(54), q("S6"));
}

TEST_F(SlipSchemas4_2Test, CellsHaveTheirTypesAndWidths) {
    struct Case {
        const char* schema;
        const char* field;
        mv::FieldType type;
        int width;
    };
    // A width counts for text fields only; dates, numbers and integers are expected with 0.
    const Case cases[] = {
        {"F113309", "NPWPLT", mv::FieldType::Text, 15},    {"F113309", "NMWPLT", mv::FieldType::Text, 50},
        {"F113309", "ALMLT", mv::FieldType::Text, 255},    {"F113309", "NOBUKTI", mv::FieldType::Text, 30},
        {"F113309", "B12", mv::FieldType::Text, 100},      {"F113309", "INVOICE", mv::FieldType::Text, 100},
        {"F113309", "TGL_POTONG", mv::FieldType::Date, 0}, {"F113309", "B14", mv::FieldType::Double, 0},
        {"F113310", "NoSKB3", mv::FieldType::Text, 50},    {"F113310", "B62", mv::FieldType::Text, 100},
        {"F113310", "OPTWP", mv::FieldType::Integer, 0},   {"F113310", "OPTLN5", mv::FieldType::Integer, 0},
        {"F113310", "JmlPPhLN", mv::FieldType::Double, 0},
    };
    for (const Case& c : cases) {
        const QList<mv::Field> fields = FormSchema::parse(FormSchema::text(cn, q(c.schema)));
        // Field names are matched without regard to case, as textOf() does, so a change of
        // spelling in the schema alone does not fail the test.
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const mv::Field& x) {
            return x.name.compare(QString::fromLatin1(c.field), Qt::CaseInsensitive) == 0;
        });
        // This must be an ASSERT: the lines below dereference f, which is not allowed for the end
        // iterator.
        ASSERT_NE(f, fields.end()) << c.field;
        EXPECT_EQ(f->type, c.type) << c.field;
        EXPECT_EQ(f->size, c.width) << c.field;
    }
}

}  // namespace
