// The cell tables of the PPh 21/26 forms against the forms' schemas, and
// the field names of the family's printout layouts against the same
// schemas: a cell renamed, retyped or dropped in one place shows here.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "Cells2126.h"
#include "FormSchema.h"
#include "SlipFixture21.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

// The stored types a cell of each kind may have: counts are whole numbers
// in the slips and amounts in the return.
bool typeFits(cells::Kind kind, mv::FieldType type) {
    switch (kind) {
        case cells::Kind::Amount:
        case cells::Kind::Rate:
            return type == mv::FieldType::Double;
        case cells::Kind::Text:
            return type == mv::FieldType::Text;
        case cells::Kind::Date:
            return type == mv::FieldType::Date;
        case cells::Kind::Count:
            return type == mv::FieldType::Integer || type == mv::FieldType::Double;
    }
    return false;
}

class CellTableTest : public Family2126Test {
  protected:
    QHash<QString, mv::FieldType> schema(const QString& form) {
        QHash<QString, mv::FieldType> out;
        for (const mv::Field& f : FormSchema::fields(cn, form)) out.insert(f.name.toUpper(), f.type);
        return out;
    }

    template <class Form, class Value>
    void expectTable(const QString& form, const std::vector<cells::Cell<Form, Value>>& table) {
        SCOPED_TRACE(form.toStdString());
        const QHash<QString, mv::FieldType> fields = schema(form);
        ASSERT_FALSE(fields.isEmpty());
        QSet<QString> named;
        QSet<int> boxes, columns;
        for (const cells::Cell<Form, Value>& cell : table) {
            SCOPED_TRACE(cell.name);
            const QString name = cell.field().toUpper();
            EXPECT_FALSE(named.contains(name)) << "listed twice";
            named.insert(name);
            ASSERT_TRUE(fields.contains(name)) << "no such cell in the schema";
            EXPECT_TRUE(typeFits(cell.kind, fields.value(name)));
            if (cell.box >= 0) {
                EXPECT_FALSE(boxes.contains(cell.box)) << "box " << cell.box << " twice";
            }
            boxes.insert(cell.box);
            if (cell.setter) {
                EXPECT_GE(cell.box, 0) << "a setter without a box";
            }
            if (cell.exportColumn != 0) {
                EXPECT_TRUE(cell.exportColumn >= 5 && cell.exportColumn <= 52);
                EXPECT_FALSE(columns.contains(cell.exportColumn))
                    << "column " << cell.exportColumn << " twice";
                columns.insert(cell.exportColumn);
            }
        }
        // The table is the whole form.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            EXPECT_TRUE(named.contains(it.key())) << it.key().toStdString() << " has no row";
    }
};

TEST_F(CellTableTest, EveryTableHoldsItsFormsCellsWithTheirTypes) {
    expectTable(q("F113201"), Family2126::cellsF113201());
    expectTable(q("D113201"), Family2126::cellsD113201());
    expectTable(q("F113301"), Family2126::cellsF113301());
    expectTable(q("F113302"), Family2126::cellsF113302());
    expectTable(q("F113308_A"), Family2126::cellsF113308_A());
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
        QFile file(QStringLiteral(PPH21_LAYOUTS "/%1.json").arg(QString::fromLatin1(c.layout)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
        QSet<QString> cellsOfForms;
        for (const QString& form : c.forms) {
            const QHash<QString, mv::FieldType> fields = schema(form);
            for (auto it = fields.begin(); it != fields.end(); ++it) cellsOfForms << it.key();
        }
        QSet<QString> filled;
        for (const QString& f : c.filled) filled << f.toUpper();
        int fields = 0;
        for (const QJsonValue& section : layout.value(q("sections")).toArray())
            for (const QJsonValue& control : section.toObject().value(q("controls")).toArray()) {
                const QJsonArray a = control.toArray();
                if (a.at(0).toString() != u"field") continue;
                ++fields;
                const QString name = a.at(1).toString().toUpper();
                EXPECT_TRUE(cellsOfForms.contains(name) || filled.contains(name))
                    << a.at(1).toString().toStdString();
            }
        EXPECT_GT(fields, 0);
        seen << QString::fromLatin1(c.layout) + q(".json");
    }
    // Every layout of the family is checked.
    QStringList present = QDir(QStringLiteral(PPH21_LAYOUTS)).entryList({q("*.json")}, QDir::Files);
    present.sort();
    seen.sort();
    EXPECT_EQ(present, seen);
}

}  // namespace
