// The shipped schemas of the share-sale, bond and rent slips: the item order
// that stored texts, the slip import, pGetOptWP and the reporting file rely
// on, and the cells' types and widths.

#include <algorithm>

#include "FormSchema.h"
#include "SaleRentFixture4_2.h"

using namespace slipfixture4_2;

namespace {

class SaleRentSchemasTest : public SaleRentTest4_2 {};

TEST_F(SaleRentSchemasTest, ItemsStandWhereTheirReadersTakeThem) {
    struct Case {
        const char* schema;
        // Number of items in the whole text of the schema, so a cell added at the end is noticed
        // even when no listed position moves.
        int items;
        const char* cellName;
        int position;  // from 0
    };
    const Case cases[] = {
        // The reporting file sums a share sale's gross from items 11 and 14.
        {"F113311", 20, "B13", 11},        {"F113311", 20, "B23", 14},
        {"F113311", 20, "BURSA", 19},      {"F113311", 20, "JmlB5", 17},
        {"F113317", 29, "NoBukti", 11},    {"F113317", 29, "OptPPhFinTdkDiptg", 10},
        {"F113317", 29, "JML", 23},        {"F113317", 29, "TimePeriode", 28},
        {"F113312", 17, "KD_PEMOTONG", 7}, {"F113312", 17, "JMLBRUTO", 13},
        {"F113312", 17, "INVOICE", 16},
    };
    for (const Case& c : cases) {
        // Fills just the named cell with 7 and looks for that item in the text. For B13 the 7 must
        // come after eleven semicolons, at position 11.
        const QStringList items = textOf(q(c.schema), {{QString::fromLatin1(c.cellName), 7}}).split(u';');
        ASSERT_EQ(items.size(), c.items) << c.schema;
        // indexOf compares whole items and gives the first match, or -1 when there is none, so no
        // other cell may read 7 by default.
        EXPECT_EQ(items.indexOf(q("7")), c.position) << c.schema << " " << c.cellName;
    }
}

TEST_F(SaleRentSchemasTest, CellsHaveTheirTypesAndWidths) {
    struct Case {
        const char* schema;
        const char* field;
        mv::FieldType type;
        // The width is checked for every case, and cells that are not text are expected to report
        // 0.
        int width;
    };
    const Case cases[] = {
        {"F113311", "NPWPLT", mv::FieldType::Text, 15},
        {"F113311", "NMWPLT", mv::FieldType::Text, 50},
        {"F113311", "ALMLT", mv::FieldType::Text, 255},
        {"F113311", "NoBukti", mv::FieldType::Text, 30},
        {"F113311", "INVOICE", mv::FieldType::Text, 100},
        {"F113311", "BURSA", mv::FieldType::Text, 50},
        {"F113311", "Tgl_Potong", mv::FieldType::Date, 0},
        {"F113311", "B14", mv::FieldType::Double, 0},
        {"F113317", "a1", mv::FieldType::Text, 100},
        {"F113317", "c1", mv::FieldType::Text, 50},
        {"F113317", "G1", mv::FieldType::Date, 0},
        {"F113317", "HoldingPeriode", mv::FieldType::Integer, 0},
        {"F113317", "OptPPhFinTdkDiptg", mv::FieldType::Integer, 0},
        {"F113317", "PPhFinal", mv::FieldType::Double, 0},
        {"F113312", "Lokasi", mv::FieldType::Text, 255},
        {"F113312", "KD_PEMOTONG", mv::FieldType::Integer, 0},
        {"F113312", "Tarif", mv::FieldType::Double, 0},
    };
    for (const Case& c : cases) {
        // Reads the schema from the database as text and parses it, so the test sees what is
        // stored there and not a copy in the code.
        const QList<mv::Field> fields = FormSchema::parse(FormSchema::text(cn, q(c.schema)));
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const mv::Field& x) {
            // Names are compared without regard to case, so a schema may spell a cell differently
            // from the table above.
            return x.name.compare(QString::fromLatin1(c.field), Qt::CaseInsensitive) == 0;
        });
        // This has to be an ASSERT, because the next checks dereference f, which must not happen
        // at the end of the list.
        ASSERT_NE(f, fields.end()) << c.field;
        EXPECT_EQ(f->type, c.type) << c.field;
        EXPECT_EQ(f->size, c.width) << c.field;
    }
}

}  // namespace
