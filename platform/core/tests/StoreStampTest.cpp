// What an answer kept between actions is tied to: the stamp moves with every
// change of the store a memory could miss, and only then; and what a
// connection keeps for itself goes with it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/StoreStamp.h"
#include "mv/test/Faults.h"
#include "mv/test/SecondProgram.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

const QString kWatched = QStringLiteral("STAMP_WATCHED");

class StoreStampTest : public ::testing::Test {
  protected:
    void SetUp() override {
        conn = db.connection();
        conn.execute(QStringLiteral("CREATE TABLE STAMP_WATCHED (N INTEGER)"));
        conn.execute(QStringLiteral("CREATE TABLE STAMP_OTHER (N INTEGER)"));
        watchTableWrites(kWatched);
    }
    void TearDown() override { FaultInjection::clear(); }

    test::TempDatabase db;
    Connection conn;
    ScopedScriptedMessages messages;
};

TEST_F(StoreStampTest, MovesWithEveryChangeAMemoryCouldMissAndOnlyThen) {
    const QString file = db.file();
    const struct {
        const char* change;
        std::function<void(Connection&)> step;
        bool moves;
    } cases[] = {
        {"nothing", [](Connection&) {}, false},
        {"a read", [](Connection& c) { c.scalar(QStringLiteral("SELECT COUNT(*) FROM STAMP_WATCHED")); },
         false},
        {"this program writes a table no one watches",
         [](Connection& c) { c.execute(QStringLiteral("INSERT INTO STAMP_OTHER VALUES (1)")); }, false},
        {"this program writes a watched table",
         [](Connection& c) { c.execute(QStringLiteral("INSERT INTO STAMP_WATCHED VALUES (1)")); }, true},
        {"an action rolls back",
         [](Connection& c) {
             ActionScope scope;
             c.execute(QStringLiteral("INSERT INTO STAMP_OTHER VALUES (2)"));
             scope.rollback();
         },
         true},
        {"another program commits",
         [&](Connection&) {
             EXPECT_EQ(test::secondProgramRuns(file, QStringLiteral("INSERT INTO STAMP_OTHER VALUES (3)")),
                       QString());
         },
         true},
        // A new connection's data version may start where the old one's stood.
        {"the connection closes and another opens",
         [&](Connection& c) {
             c = {};
             c = db.connection();
         },
         true},
        {"another program commits while no connection is open",
         [&](Connection& c) {
             c = {};
             EXPECT_EQ(test::secondProgramRuns(file, QStringLiteral("INSERT INTO STAMP_OTHER VALUES (4)")),
                       QString());
             c = db.connection();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        for (const bool inAction : {false, true}) {
            SCOPED_TRACE(inAction ? "looked at in actions" : "looked at outside actions");
            const auto look = [&] {
                if (!inAction) return storeStamp(conn);
                ActionScope scope;
                const StoreStamp stamp = storeStamp(conn);
                scope.commit();
                return stamp;
            };
            const StoreStamp before = look();
            c.step(conn);
            EXPECT_EQ(!(look() == before), c.moves);
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Inside an action the look is taken once, in the action's own transaction,
// and again after a rollback there; a failed look is the caller's error.
TEST_F(StoreStampTest, AnActionLooksOnceAndAgainAfterARollback) {
    ActionScope scope;
    const StoreStamp first = storeStamp(conn);
    const int statements = FaultInjection::statementCount();
    EXPECT_EQ(storeStamp(conn), first);
    EXPECT_EQ(FaultInjection::statementCount(), statements);
    {
        ActionScope inner;
        conn.execute(QStringLiteral("INSERT INTO STAMP_OTHER VALUES (1)"));
        inner.rollback();
    }
    EXPECT_FALSE(storeStamp(conn) == first);
    scope.rollback();

    ActionScope failing;
    FaultInjection::failStatement(1);  // the action's BEGIN
    EXPECT_THROW(storeStamp(conn), Error);
}

// What a connection keeps for itself (its prepared statements, the plans of
// its reads, the fields a record finds by name, the texts its columns last
// read) lives on its handle and ends with it: a new connection reads the
// store as another program left it.
TEST_F(StoreStampTest, WhatAConnectionKeepsEndsWithIt) {
    conn.execute(QStringLiteral("INSERT INTO STAMP_OTHER VALUES (7)"));
    const QString read = QStringLiteral("SELECT * FROM STAMP_OTHER");
    const auto readOnce = [&] {
        Recordset rs = conn.query(read);
        rs.moveFirst();
        return QStringLiteral("%1 fields, N %2").arg(rs.fieldCount()).arg(rs.value("N").toString());
    };
    EXPECT_EQ(readOnce(), QStringLiteral("1 fields, N 7"));
    conn = {};
    ASSERT_EQ(test::secondProgramRuns(db.file(), QStringLiteral("ALTER TABLE STAMP_OTHER ADD COLUMN M TEXT")),
              QString());
    ASSERT_EQ(test::secondProgramRuns(db.file(), QStringLiteral("UPDATE STAMP_OTHER SET N = 8")), QString());
    conn = db.connection();
    EXPECT_EQ(readOnce(), QStringLiteral("2 fields, N 8"));
    EXPECT_EQ(conn.tableFields(QStringLiteral("STAMP_OTHER")).size(), 2);
}

// What the connection keeps of its tables' layouts (their columns and
// types) follows another program's change of them while the connection
// stays open: in an action and outside one, for a read kept from before.
TEST_F(StoreStampTest, AnotherProgramsLayoutChangeIsSeenWhileTheConnectionStaysOpen) {
    const auto layout = [&](bool inAction) {
        std::optional<ActionScope> scope;
        if (inAction) scope.emplace();
        const Recordset rs = conn.query(QStringLiteral("SELECT * FROM STAMP_OTHER"));
        QStringList seen;
        for (int i = 0; i < rs.fieldCount(); ++i)
            seen << QStringLiteral("%1 %2").arg(rs.field(i).name).arg(int(rs.field(i).type));
        for (const Field& f : conn.tableFields(QStringLiteral("STAMP_OTHER")))
            seen << QStringLiteral("table %1 %2").arg(f.name).arg(int(f.type));
        if (scope) {
            EXPECT_TRUE(scope->commit());
        }
        return seen.join(u'|').toStdString();
    };
    const int integer = int(FieldType::Integer), number = int(FieldType::Double), text = int(FieldType::Text);
    const struct {
        QStringList changes;
        QString seen;
    } cases[] = {
        {{QStringLiteral("ALTER TABLE STAMP_OTHER ADD COLUMN M DOUBLE")},
         QStringLiteral("N %1|M %2|table N %1|table M %2").arg(integer).arg(number)},
        {{QStringLiteral("DROP TABLE STAMP_OTHER"),
          QStringLiteral("CREATE TABLE STAMP_OTHER (N TEXT, M DOUBLE)")},
         QStringLiteral("N %1|M %2|table N %1|table M %2").arg(text).arg(number)},
        {{QStringLiteral("ALTER TABLE STAMP_OTHER RENAME COLUMN M TO D")},
         QStringLiteral("N %1|D %2|table N %1|table D %2").arg(text).arg(number)},
    };
    for (const bool inAction : {false, true}) {
        SCOPED_TRACE(inAction ? "in an action" : "outside any action");
        conn.execute(QStringLiteral("DROP TABLE STAMP_OTHER"));
        conn.execute(QStringLiteral("CREATE TABLE STAMP_OTHER (N INTEGER)"));
        EXPECT_EQ(layout(inAction), QStringLiteral("N %1|table N %1").arg(integer).toStdString());
        for (const auto& c : cases) {
            for (const QString& change : c.changes)
                ASSERT_EQ(test::secondProgramRuns(db.file(), change), QString());
            EXPECT_EQ(layout(inAction), c.seen.toStdString()) << c.changes.join(u';').toStdString();
        }
    }
}

// A cursor over a text run before takes the fields its statement found
// then only while they still hold: after another program changed the table
// (a column added, renamed, retyped), in an action and outside one, it
// reads the columns and types the table has now.
TEST_F(StoreStampTest, ACursorKeptFromBeforeReadsTheLayoutAnotherProgramLeft) {
    const QString read = QStringLiteral("SELECT * FROM STAMP_OTHER");
    const auto fields = [&](bool inAction) {
        std::optional<ActionScope> scope;
        if (inAction) scope.emplace();
        QStringList seen;
        {
            Cursor c = conn.cursor(read);
            for (int i = 0; i < c.fieldCount(); ++i) seen << c.fieldName(i);
            if (c.next())
                for (int i = 0; i < c.fieldCount(); ++i) seen << c.value(i).typeName();
        }
        if (scope) {
            EXPECT_TRUE(scope->commit());
        }
        return seen.join(u'|').toStdString();
    };
    const struct {
        const char* change;
        const char* seen;
    } cases[] = {
        {"ALTER TABLE STAMP_OTHER ADD COLUMN M TEXT; UPDATE STAMP_OTHER SET M = 'm'",
         "N|M|qlonglong|QString"},
        {"ALTER TABLE STAMP_OTHER RENAME COLUMN M TO D", "N|D|qlonglong|QString"},
        // A column that becomes a date is read as a date.
        {"DROP TABLE STAMP_OTHER; CREATE TABLE STAMP_OTHER (N INTEGER, D DATE); "
         "INSERT INTO STAMP_OTHER VALUES (1, '2009-03-31')",
         "N|D|qlonglong|QDateTime"},
        {"ALTER TABLE STAMP_OTHER DROP COLUMN D", "N|qlonglong"},
    };
    for (const bool inAction : {false, true}) {
        SCOPED_TRACE(inAction ? "in an action" : "outside any action");
        conn.execute(QStringLiteral("DROP TABLE STAMP_OTHER"));
        conn.execute(QStringLiteral("CREATE TABLE STAMP_OTHER (N INTEGER)"));
        conn.execute(QStringLiteral("INSERT INTO STAMP_OTHER VALUES (1)"));
        EXPECT_EQ(fields(inAction), "N|qlonglong");
        for (const auto& c : cases) {
            for (const QString& change : QString::fromLatin1(c.change).split(QStringLiteral("; ")))
                ASSERT_EQ(test::secondProgramRuns(db.file(), change), QString());
            EXPECT_EQ(fields(inAction), c.seen) << c.change;
            // Read again with nothing changed, from the fields kept now.
            EXPECT_EQ(fields(inAction), c.seen) << c.change;
        }
    }
}

}  // namespace
