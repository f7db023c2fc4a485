// The 2009 PPh 23/26 schemas ship with the installation database; start-up
// adds them to older databases. Both must write the same text, byte for byte,
// or a return stored before an upgrade would read differently after it.

#include <gtest/gtest.h>

#include "mCreaTable.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

TEST(ShippedSchema, ThePph23SchemasShipAsStartUpWritesThem) {
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    const mv::Connection cn = db.connection();
    const struct {
        const char* name;
        QString text;
    } schemas[] = {{"F113203_2009", mCreaTable::schemaF113203_2009()},
                   {"F113306_2009", mCreaTable::schemaF113306_2009()}};
    const auto shipped = [&](const char* name) {
        return cn.scalar(QStringLiteral("SELECT FrmSchema FROM refSchForm WHERE NmForm = ?"),
                         {QLatin1StringView(name)});
    };
    for (const auto& s : schemas) {
        SCOPED_TRACE(s.name);
        const QVariant text = shipped(s.name);
        ASSERT_FALSE(text.isNull());
        EXPECT_EQ(text.toString().toUtf8(), s.text.toUtf8());
    }

    // Start-up's additions are then refused by the unique name and change nothing.
    mCreaTable steps;
    steps.pAddSchemaF113203_2009();
    steps.pAddSchemaF113306_2009();
    for (const auto& s : schemas) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM refSchForm WHERE NmForm = ?"),
                            {QLatin1StringView(s.name)})
                      .toInt(),
                  1);
        EXPECT_EQ(shipped(s.name).toString(), s.text);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

}  // namespace
