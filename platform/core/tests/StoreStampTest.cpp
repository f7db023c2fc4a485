// What an answer kept between actions is tied to: the stamp moves with every
// change of the store a memory could miss, and only then; and what a
// connection keeps for itself goes with it.

#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
