// The installation SQL is the one declaration of every form's schema: a new
// database stores its rows, and start-up writes older databases' rows from
// the same text through FormSchema::shipped.

#include <gtest/gtest.h>

#include "ShippedSchema.h"
#include "mv/InstallationDb.h"
#include "mv/test/TestDatabase.h"

namespace {

TEST(ShippedFormSchema, EveryRowOfANewDatabaseIsTheShippedTextInItsOrder) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    QStringList stored;
    auto rs = cn.query(QStringLiteral("SELECT NmForm, FrmSchema FROM refSchForm ORDER BY rowid"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString name = rs.value(0).toString();
        SCOPED_TRACE(name.toStdString());
        stored << name;
        EXPECT_EQ(FormSchema::shipped(name).toUtf8(), rs.value(1).toString().toUtf8());
        EXPECT_FALSE(FormSchema::shippedFields(name).isEmpty());
    }
    EXPECT_EQ(mv::db::shippedSchemaForms(), stored);
}

TEST(ShippedFormSchema, TheLayoutsOfAFormHaveTheirItemCounts) {
    const struct {
        const char* name;
        qsizetype items;
    } cases[] = {{"F113203", 101},     {"F113203_2009", 115},
                 {"F113306", 51},      {"F113306_2009", 63},
                 {"F113204", 56},      {"F113204_2009", 107},
                 {"f113306_2009", 63},  // names compare as the schema table compares them
                 {"F113306_2010", 0},  {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<mv::Field> fields = FormSchema::shippedFields(QLatin1StringView(c.name));
        EXPECT_EQ(fields.size(), c.items);
        EXPECT_EQ(FormSchema::shipped(QLatin1StringView(c.name)).isEmpty(), c.items == 0);
    }
    // The older PPh 4(2) return is the head of the 2009 one, names and types alike.
    const QList<mv::Field> older = FormSchema::shippedFields(QStringLiteral("F113204"));
    const QList<mv::Field> later = FormSchema::shippedFields(QStringLiteral("F113204_2009"));
    for (qsizetype i = 0; i < older.size(); ++i) {
        EXPECT_EQ(older[i].name, later[i].name) << i;
        EXPECT_EQ(older[i].type, later[i].type) << i;
    }
}

}  // namespace
