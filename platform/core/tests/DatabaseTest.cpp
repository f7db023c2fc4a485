#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>

#include "mv/ActionScope.h"
#include "mv/CurrentAction.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/OtherConnection.h"
#include "mv/test/SecondProgram.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

class DataLayer : public ::testing::Test {
  protected:
    void SetUp() override {
        conn = db.connection();
        conn.execute(
            QStringLiteral("CREATE TABLE T (CODE TEXT COLLATE NOCASE UNIQUE, NAME VARCHAR(10), AMOUNT "
                           "DOUBLE, N INTEGER, DAY DATE)"));
    }
    void TearDown() override { FaultInjection::clear(); }

    int count(const QString& where = QStringLiteral("1=1")) const {
        return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE ") + where).toInt();
    }

    test::TempDatabase db;
    Connection conn;
    ScopedScriptedMessages messages;
};

// Runs a statement on a connection of its own, as another program would.
void runElsewhere(const QString& file, const QString& sql) {
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-writer"));
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(sql)) << qPrintable(sql);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-writer"));
}

TEST(DataLayerOpen, NeverCreatesADatabase) {
    test::TempDatabase db;
    const QString missing = db.folder() + QStringLiteral("/absent.db");
    EXPECT_THROW(Connection::openFile(missing), Error);
    EXPECT_FALSE(QFile::exists(missing));

    // The data source pointing at a missing file fails the same way.
    QFile ini(QString::fromLocal8Bit(qgetenv("ODBCINI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QStringLiteral("[riDArIzed]\nDatabase=%1\n").arg(missing).toUtf8());
    ini.close();
    EXPECT_THROW(Connection::open(), Error);
    EXPECT_FALSE(QFile::exists(missing));
}

// A file that is not ours is refused as what it is, in the program's own
// words, without the engine's.
TEST(DataLayerOpen, RefusesAFileThatIsNotOurs) {
    test::TempDatabase db;
    const QString other = db.folder() + QStringLiteral("/other.db");
    runElsewhere(other, QStringLiteral("CREATE TABLE X (A)"));
    const QString text = db.folder() + QStringLiteral("/catatan.txt");
    const QString empty = db.folder() + QStringLiteral("/kosong.db");
    for (const auto& [file, bytes] :
         {std::pair{text, QByteArray("this is not a database\n")}, std::pair{empty, QByteArray()}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const struct {
        QString file;
        QString told;
    } cases[] = {
        {other, QStringLiteral("File [%1] Bukan Database Program Ini").arg(other)},
        {empty, QStringLiteral("File [%1] Bukan Database Program Ini").arg(empty)},
        {text, QStringLiteral("File [%1] Bukan File Database").arg(text)},
        {db.folder() + QStringLiteral("/absent.db"), QStringLiteral("File Database [%1] Tidak Ditemukan")
                                                         .arg(db.folder() + QStringLiteral("/absent.db"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        for (const bool readOnly : {false, true}) {
            try {
                Connection::openFile(c.file, readOnly);
                ADD_FAILURE() << "opened a file that is not ours";
            } catch (const Error& e) {
                EXPECT_EQ(e.description(), c.told);
            }
        }
    }
}

TEST(DataLayerOpen, MissingDataSourceEntry) {
    QFile::remove(QString::fromLocal8Bit(qgetenv("ODBCINI")));
    EXPECT_THROW(Connection::open(QStringLiteral("noSuchSource")), Error);
}

TEST_F(DataLayer, ValuesTravelAsBoundParameters) {
    const QString nasty = QStringLiteral("O'Brien; DROP TABLE T; --\"");
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES (?, ?)"), {nasty, QStringLiteral("a;b")});
    EXPECT_EQ(count(), 1);
    const Recordset rs = conn.query(QStringLiteral("SELECT * FROM T WHERE CODE = ?"), {nasty});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("a;b"));
    EXPECT_EQ(rs.value(QStringLiteral("CODE")).toString(), nasty);
}

TEST_F(DataLayer, LikeEscapesWildcards) {
    for (const char* code : {"50%", "500", "5_0", "510"})
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES (?)"), {QString::fromLatin1(code)});
    const auto matches = [&](const QString& v) {
        return conn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE CODE LIKE ? ESCAPE '\\'"),
                    {likeEscape(v) + u'%'})
            .toInt();
    };
    EXPECT_EQ(matches(QStringLiteral("50%")), 1);
    EXPECT_EQ(matches(QStringLiteral("5_")), 1);
    EXPECT_EQ(matches(QStringLiteral("5")), 4);
}

TEST_F(DataLayer, RecordsetWritesBackAndFindsFieldsWithoutCase) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT, N) VALUES ('A', 'one', 1.5, 1)"));
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T"));
    ASSERT_TRUE(rs.isUpdatable());
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("amount")), 2);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("Amount")).toDouble(), 1.5);
    rs.setValue(QStringLiteral("name"), QStringLiteral("changed"));
    rs.update();
    rs.addNew();
    rs.setValue(QStringLiteral("CODE"), QStringLiteral("B"));
    rs.setValue(QStringLiteral("N"), 7);
    rs.update();
    EXPECT_EQ(count(QStringLiteral("NAME = 'changed'")), 1);
    EXPECT_EQ(count(QStringLiteral("CODE = 'B' AND N = 7 AND NAME IS NULL")), 1);

    // A text longer than its field is refused, not cut.
    EXPECT_THROW(rs.setValue(QStringLiteral("NAME"), QStringLiteral("eleven char")), Error);
    EXPECT_THROW(rs.value(QStringLiteral("NOPE")), Error);

    // The set outlives the connection that read it.
    conn.close();
    rs.moveFirst();
    rs.setValue(QStringLiteral("N"), 9);
    rs.update();
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT N FROM T WHERE CODE='A'")).toInt(), 9);
}

// Saves of one select write the same fields again and again, so their texts
// are kept: each write must still write exactly the fields it changed (or,
// for a new record, the fields it gave), whichever came before it.
TEST_F(DataLayer, EachWriteBackWritesTheFieldsItChanged) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT, N) VALUES ('a', 'one', 1, 1)"));
    const QString select = QStringLiteral("SELECT * FROM T WHERE CODE = 'a'");
    struct Change {
        std::vector<std::pair<QString, QVariant>> values;
        const char* stored;
    };
    const Change changes[] = {
        {{{QStringLiteral("NAME"), QStringLiteral("two")}}, "NAME = 'two' AND AMOUNT = 1 AND N = 1"},
        {{{QStringLiteral("AMOUNT"), 2.5}}, "NAME = 'two' AND AMOUNT = 2.5 AND N = 1"},
        {{{QStringLiteral("NAME"), QStringLiteral("three")}}, "NAME = 'three' AND AMOUNT = 2.5 AND N = 1"},
        {{{QStringLiteral("N"), 4}, {QStringLiteral("NAME"), QStringLiteral("four")}},
         "NAME = 'four' AND AMOUNT = 2.5 AND N = 4"},
        {{{QStringLiteral("N"), 5}}, "NAME = 'four' AND AMOUNT = 2.5 AND N = 5"},
    };
    for (const Change& c : changes) {
        Recordset rs = conn.query(select);
        for (const auto& [field, value] : c.values) rs.setValue(field, value);
        rs.update();
        EXPECT_EQ(count(QStringLiteral("CODE = 'a' AND ") + QLatin1StringView(c.stored)), 1) << c.stored;
    }

    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T"));
    const std::vector<std::pair<QString, QVariant>> added[] = {
        {{QStringLiteral("CODE"), QStringLiteral("b")}, {QStringLiteral("N"), 7}},
        {{QStringLiteral("CODE"), QStringLiteral("c")}, {QStringLiteral("NAME"), QStringLiteral("sea")}},
        {{QStringLiteral("CODE"), QStringLiteral("d")}},
        {{QStringLiteral("CODE"), QStringLiteral("e")}, {QStringLiteral("N"), 8}},
    };
    for (const auto& values : added) {
        rs.addNew();
        for (const auto& [field, value] : values) rs.setValue(field, value);
        rs.update();
    }
    EXPECT_EQ(count(QStringLiteral("CODE = 'b' AND N = 7 AND NAME IS NULL")), 1);
    EXPECT_EQ(count(QStringLiteral("CODE = 'c' AND NAME = 'sea' AND N IS NULL")), 1);
    EXPECT_EQ(count(QStringLiteral("CODE = 'd' AND NAME IS NULL AND N IS NULL")), 1);
    EXPECT_EQ(count(QStringLiteral("CODE = 'e' AND N = 8 AND NAME IS NULL")), 1);

    // A column added since is written under the same select.
    conn.execute(QStringLiteral("ALTER TABLE T ADD COLUMN EXTRA TEXT"));
    Recordset again = conn.query(select);
    again.setValue(QStringLiteral("EXTRA"), QStringLiteral("x"));
    again.setValue(QStringLiteral("N"), 6);
    again.update();
    EXPECT_EQ(count(QStringLiteral("CODE = 'a' AND EXTRA = 'x' AND N = 6 AND NAME = 'four'")), 1);
}

TEST_F(DataLayer, DeleteThenMoveNextVisitsEveryRecord) {
    for (int i = 0; i < 5; ++i)
        conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES (?, ?)"), {QString::number(i), i});
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T ORDER BY N"));
    int visited = 0;
    while (!rs.eof()) {
        ++visited;
        rs.deleteRecord();
        rs.moveNext();
    }
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(rs.recordCount(), 0);
}

TEST_F(DataLayer, DuplicateKeyKeepsItsNumber) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('x')"));
    try {
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('X')"));  // NOCASE key
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::DuplicateKey);
    }
}

// Statements and cursors keep their prepared text from run to run: each run
// starts afresh after a failed one, reads the rows and the layout as they
// now are, and holds no read open once it is done.
TEST_F(DataLayer, AKeptStatementRunsAfreshEachTime) {
    const auto noReadOpen = [&] {
        // A read left open keeps the journal from being emptied.
        return conn.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).value(0).toInt() == 0;
    };
    Statement insert = conn.prepare(QStringLiteral("INSERT INTO T (CODE, N) VALUES (?, ?)"));
    EXPECT_EQ(insert.exec({QStringLiteral("a"), 1}), 1);
    try {
        insert.exec({QStringLiteral("A"), 2});
        ADD_FAILURE() << "a duplicate code was stored";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::DuplicateKey);
    }
    EXPECT_THROW(insert.exec({QStringLiteral("b")}), Error);
    EXPECT_EQ(insert.exec({QStringLiteral("b"), 2}), 1);
    EXPECT_EQ(count(), 2);

    const QString all = QStringLiteral("SELECT * FROM T ORDER BY CODE");
    {
        Cursor c = conn.cursor(all);
        ASSERT_TRUE(c.next());  // left after its first row
        EXPECT_EQ(c.value(QStringLiteral("CODE")).toString(), QStringLiteral("a"));
    }
    EXPECT_TRUE(noReadOpen());
    Statement select = conn.prepare(all);
    select.exec();
    EXPECT_TRUE(noReadOpen());

    conn.execute(QStringLiteral("ALTER TABLE T ADD COLUMN NOTE TEXT"));
    EXPECT_EQ(insert.exec({QStringLiteral("c"), 3}), 1);
    Cursor c = conn.cursor(all);
    EXPECT_EQ(c.fieldCount(), 6);
    QStringList codes;
    while (c.next()) codes << c.value(QStringLiteral("CODE")).toString();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(DataLayer, DatesAreStoredAsIsoTextAndReadBackAsDates) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, DAY) VALUES ('a', ?), ('b', ?)"),
                 {QDate(2009, 1, 31), QDate(2008, 12, 1)});
    EXPECT_EQ(
        conn.scalar(QStringLiteral("SELECT CODE FROM T WHERE DAY > ?"), {QDate(2008, 12, 31)}).toString(),
        QStringLiteral("a"));
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT typeof(DAY) || DAY FROM T WHERE CODE='b'")).toString(),
              QStringLiteral("text2008-12-01"));
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T ORDER BY CODE"));
    EXPECT_EQ(rs.value(QStringLiteral("DAY")).toDate(), QDate(2009, 1, 31));
    rs.setValue(QStringLiteral("DAY"), QStringLiteral("15/02/2009"));
    rs.update();
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT DAY FROM T WHERE CODE='a'")).toDate(), QDate(2009, 2, 15));
}

TEST_F(DataLayer, SortFilterRequeryAndNotifications) {
    for (int i = 0; i < 4; ++i)
        conn.execute(QStringLiteral("INSERT INTO T (CODE, N, AMOUNT) VALUES (?, ?, ?)"),
                     {QStringLiteral("c%1").arg(i), i % 2, i == 2 ? QVariant() : QVariant(i * 10.0)});
    Recordset rs = conn.query(QStringLiteral("SELECT CODE, N, AMOUNT FROM T"));
    rs.setSort(QStringLiteral("N DESC, AMOUNT"));
    QStringList order;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) order << rs.value(0).toString();
    EXPECT_EQ(order, (QStringList{QStringLiteral("c1"), QStringLiteral("c3"), QStringLiteral("c2"),
                                  QStringLiteral("c0")}));

    rs.setFilter(QStringLiteral("N"), 0);
    EXPECT_EQ(rs.recordCount(), 2);
    rs.clearFilter();
    EXPECT_EQ(rs.recordCount(), 4);

    int changes = 0;
    const Recordset shared = rs;  // a second holder sees the same record and its events
    const int token = shared.subscribe([&](const RecordsetEvent& e) {
        if (e.kind == RecordsetEvent::FieldChanged) ++changes;
    });
    rs.moveFirst();
    rs.setValue(QStringLiteral("AMOUNT"), 99.0);
    EXPECT_EQ(shared.value(QStringLiteral("AMOUNT")).toDouble(), 99.0);
    EXPECT_EQ(changes, 1);
    shared.unsubscribe(token);
    rs.update();

    conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES ('c9', 5)"));
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 5);
}

// A field may be left alone instead of written again only while nothing
// could tell: the edit is in progress, the field is changed in it, and no
// bound window listens.
TEST_F(DataLayer, AFieldIsQuietlyEditedOnlyWhileNoOneCouldTell) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, N, AMOUNT) VALUES ('a', 1, 10)"));
    Recordset rs = conn.query(QStringLiteral("SELECT CODE, N, AMOUNT FROM T"));
    rs.moveFirst();
    EXPECT_FALSE(rs.quietlyEdited(2));  // no edit yet
    rs.setValue(2, 20.0);
    EXPECT_TRUE(rs.quietlyEdited(2));
    EXPECT_FALSE(rs.quietlyEdited(1));  // not changed in the edit
    EXPECT_FALSE(rs.quietlyEdited(7));
    const int token = rs.subscribe([](const RecordsetEvent&) {});
    EXPECT_FALSE(rs.quietlyEdited(2));
    rs.unsubscribe(token);
    EXPECT_TRUE(rs.quietlyEdited(2));
    rs.update();
    EXPECT_FALSE(rs.quietlyEdited(2));  // written back: a new edit begins afresh
}

// A record read inside an action knows its row unchanged only while nothing
// could have changed it: each case reads row 'a' of T, does what it says,
// and asks.
TEST_F(DataLayer, ARecordKnowsItsRowUnchangedOnlyWhileNothingCouldHaveChangedIt) {
    const QString readA = QStringLiteral("SELECT * FROM T WHERE CODE = 'a'");
    const QString table = QStringLiteral("T");
    const QString readU = QStringLiteral("SELECT * FROM U WHERE X = 1");  // U keeps no key of its own
    const auto inAction = [&](const std::function<void(Recordset&)>& between, const QString& read,
                              const QString& asked) {
        ActionScope action;
        Recordset rs = conn.query(read);
        rs.moveFirst();
        between(rs);
        return rs.unchangedSinceRead(conn, asked);
    };
    const auto onA = [&](const std::function<void(Recordset&)>& between) {
        return inAction(between, readA, table);
    };
    const auto run = [&](const QString& sql) { return [&, sql](Recordset&) { conn.execute(sql); }; };
    const auto askedInANewAction = [&](const Recordset& rs) {
        ActionScope action;
        conn.scalar(QStringLiteral("SELECT 1"));
        return rs.unchangedSinceRead(conn, table);
    };
    const auto rolledBackStep = [&](const QString& sql) {
        return onA([&, sql](Recordset&) {
            ActionScope step;
            conn.execute(sql);
            step.rollback();
        });
    };
    struct Case {
        const char* what;
        std::function<bool()> ask;
        bool unchanged;
    };
    const Case cases[] = {
        {"nothing written since", [&] { return onA([](Recordset&) {}); }, true},
        {"another table written", [&] { return onA(run(QStringLiteral("INSERT INTO U VALUES (5)"))); }, true},
        {"another row deleted", [&] { return onA(run(QStringLiteral("DELETE FROM T WHERE CODE = 'b'"))); },
         true},
        {"the row written by another object of the action",
         [&] {
             return onA([&](Recordset&) {
                 Recordset other = db.connection().query(readA);
                 other.moveFirst();
                 other.setValue(QStringLiteral("N"), 5);
                 other.update();
             });
         },
         false},
        {"the row written by a statement",
         [&] { return onA(run(QStringLiteral("UPDATE T SET N = N + 1 WHERE CODE = 'a'"))); }, false},
        {"the row written to what it held",
         [&] { return onA(run(QStringLiteral("UPDATE T SET N = N WHERE CODE = 'a'"))); }, false},
        {"another row updated, where no other row can take its key",
         [&] { return onA(run(QStringLiteral("UPDATE T SET N = 9 WHERE CODE = 'b'"))); }, true},
        {"another row updated, in a table without a key of its own",
         [&] {
             return inAction(run(QStringLiteral("UPDATE U SET X = 3 WHERE X = 2")), readU,
                             QStringLiteral("U"));
         },
         false},
        {"a row of a table without a key of its own, nothing written",
         [&] { return inAction([](Recordset&) {}, readU, QStringLiteral("U")); }, true},
        {"another row replaced (which may delete it unseen)",
         [&] { return onA(run(QStringLiteral("UPDATE OR REPLACE T SET N = 9 WHERE CODE = 'b'"))); }, false},
        {"a row added to the table",
         [&] { return onA(run(QStringLiteral("INSERT INTO T (CODE) VALUES ('c')"))); }, false},
        {"the table emptied whole", [&] { return onA(run(QStringLiteral("DELETE FROM T"))); }, false},
        {"the row written and the step rolled back",
         [&] { return rolledBackStep(QStringLiteral("UPDATE T SET N = 7 WHERE CODE = 'a'")); }, false},
        {"a step rolled back that wrote nothing", [&] { return rolledBackStep(QStringLiteral("SELECT 1")); },
         false},
        {"an edit of it pending",
         [&] { return onA([](Recordset& rs) { rs.setValue(QStringLiteral("N"), 3); }); }, false},
        {"its own write-back, with nothing else written",
         [&] {
             return onA([](Recordset& rs) {
                 rs.setValue(QStringLiteral("N"), 3);
                 rs.update();
             });
         },
         true},
        {"its own write-back after another row was added",
         [&] {
             return onA([&](Recordset& rs) {
                 conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('c')"));
                 rs.setValue(QStringLiteral("N"), 3);
                 rs.update();
             });
         },
         false},
        {"asked of another table", [&] { return inAction([](Recordset&) {}, readA, QStringLiteral("U")); },
         false},
        {"read in an earlier action",
         [&] {
             Recordset rs;
             {
                 ActionScope first;
                 rs = conn.query(readA);
                 rs.moveFirst();
                 EXPECT_TRUE(first.commit());
             }
             return askedInANewAction(rs);
         },
         false},
        {"read outside any action",
         [&] {
             Recordset rs = conn.query(readA);
             rs.moveFirst();
             return askedInANewAction(rs);
         },
         false},
        {"asked through another connection on the file",
         [&] {
             ActionScope action;
             Recordset rs = conn.query(readA);
             rs.moveFirst();
             return rs.unchangedSinceRead(Connection::openFile(conn.databaseFile(), true), table);
         },
         false},
    };
    conn.execute(QStringLiteral("CREATE TABLE U (X)"));
    for (const Case& c : cases) {
        conn.execute(QStringLiteral("DELETE FROM T"));
        conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES ('a', 1), ('b', 2)"));
        conn.execute(QStringLiteral("DELETE FROM U"));
        conn.execute(QStringLiteral("INSERT INTO U VALUES (1), (2)"));
        EXPECT_EQ(c.ask(), c.unchanged) << c.what;
    }

    // While the action holds the file, another program cannot write it; once
    // it has, the next action reads the row again.
    Recordset rs;
    ActionScope action;
    rs = conn.query(readA);
    rs.moveFirst();
    {
        auto raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherProgram"));
        raw.setDatabaseName(conn.databaseFile());
        raw.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(raw.open());
        EXPECT_FALSE(QSqlQuery(raw).exec(QStringLiteral("UPDATE T SET N = 8 WHERE CODE = 'a'")));
        EXPECT_TRUE(rs.unchangedSinceRead(conn, table));
        EXPECT_TRUE(action.commit());
        EXPECT_TRUE(QSqlQuery(raw).exec(QStringLiteral("UPDATE T SET N = 8 WHERE CODE = 'a'")));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("otherProgram"));
    EXPECT_FALSE(askedInANewAction(rs));
}

TEST_F(DataLayer, JoinsAndExpressionsAreReadOnlyButTyped) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, N, AMOUNT) VALUES ('a', 2, 2.5)"));
    const Recordset rs = conn.query(QStringLiteral("SELECT COUNT(*) AS C, SUM(AMOUNT) AS S FROM T"));
    EXPECT_FALSE(rs.isUpdatable());
    EXPECT_EQ(rs.field(0).type, FieldType::Integer);
    EXPECT_EQ(rs.value(QStringLiteral("S")).toDouble(), 2.5);
}

TEST_F(DataLayer, DisconnectedRecordFromFields) {
    Recordset rs = Recordset::fromFields({{QStringLiteral("NPWP"), FieldType::Text, 15},
                                          {QStringLiteral("B13"), FieldType::Double, 0},
                                          {QStringLiteral("MS"), FieldType::Integer, 0}});
    EXPECT_TRUE(rs.bof() && rs.eof());
    rs.addNew();
    rs.setValue(QStringLiteral("b13"), QStringLiteral("12.5"));
    rs.setValue(QStringLiteral("ms"), 3.5);  // whole numbers round halves to even
    rs.update();
    EXPECT_EQ(rs.value(1).toDouble(), 12.5);
    EXPECT_EQ(rs.value(2).toInt(), 4);
    EXPECT_TRUE(rs.value(0).isNull());
    EXPECT_THROW(rs.setValue(0, QStringLiteral("0123456789012345")), Error);
}

TEST_F(DataLayer, CursorReadsForwardOnly) {
    for (int i = 0; i < 3; ++i)
        conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES (?, ?)"), {QString::number(i), i});
    Cursor c = conn.cursor(QStringLiteral("SELECT N FROM T ORDER BY N"));
    int sum = 0, rows = 0;
    while (c.next()) {
        sum += c.value(QStringLiteral("n")).toInt();
        ++rows;
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(sum, 3);
}

TEST_F(DataLayer, PreparedStatementInOneScope) {
    ActionScope scope;
    Statement insert = conn.prepare(QStringLiteral("INSERT INTO T (CODE, N) VALUES (?, ?)"));
    for (int i = 0; i < 100; ++i) insert.exec({QStringLiteral("k%1").arg(i), i});
    ASSERT_TRUE(scope.commit());
    EXPECT_EQ(count(), 100);
}

// --- ActionScope --------------------------------------------------------

TEST_F(DataLayer, FaultInTheMiddleOfAScopeLeavesTheDatabaseAsItWas) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES ('keep', 1)"));
    const auto action = [&] {
        ActionScope scope;
        try {
            conn.execute(QStringLiteral("UPDATE T SET N = 2"));
            conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('new')"));
            conn.execute(QStringLiteral("DELETE FROM T WHERE CODE = 'keep'"));
        } catch (const Error& e) {
            showError(e);  // recorded on the scope, not shown yet
            EXPECT_TRUE(messages->shown().isEmpty());
        }
        return scope.commit();
    };
    // Sweep the fault over every statement of the action.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        messages->clear();
        FaultInjection::failStatement(n);
        EXPECT_FALSE(action());
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(count(QStringLiteral("CODE='keep' AND N=1")), 1);
        ASSERT_EQ(messages->shown().size(), 1);  // the one message, shown by the outermost scope
        EXPECT_TRUE(messages->shown()[0].text.contains(QStringLiteral("Simulated")));
    }
    FaultInjection::clear();
    EXPECT_TRUE(action());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count(QStringLiteral("CODE='new'")), 1);
}

TEST_F(DataLayer, FailedInnerScopeFailsTheActionAndStopsFurtherWrites) {
    {
        ActionScope outer;
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('a')"));
        {
            ActionScope inner;
            FaultInjection::failTable(QStringLiteral("T"));
            try {
                conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('b')"));
            } catch (const Error& e) {
                inner.fail(e);
            }
            EXPECT_FALSE(inner.commit());
            FaultInjection::clear();
        }
        EXPECT_TRUE(outer.failed());
        EXPECT_THROW(conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('c')")), Error);
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(DataLayer, InnerScopeCommitsWithItsParent) {
    {
        ActionScope outer;
        {
            ActionScope inner;
            conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('a')"));
            EXPECT_TRUE(inner.commit());
        }
        // Another object's connection shares the action.
        Connection other = db.connection();
        other.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('b')"));
        outer.rollback();
    }
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
    {
        ActionScope outer;
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('a')"));
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(count(), 1);
}

// What is told of an action's end: whether the outermost scope landed,
// told once, when that scope ends; outside any action at once.
TEST_F(DataLayer, TheEndOfAnActionIsToldWhetherItLanded) {
    struct Case {
        const char* name;
        std::function<void(const std::function<void()>& tell)> run;
        QList<bool> told;
    };
    int inserted = 0;
    const auto insert = [&] {
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES (?)"), {QString::number(++inserted)});
    };
    const Case cases[] = {
        {"outside any action", [](const auto& tell) { tell(); }, {true}},
        {"committed",
         [&](const auto& tell) {
             ActionScope scope;
             insert();
             tell();
             scope.commit();
         },
         {true}},
        {"rolled back",
         [&](const auto& tell) {
             ActionScope scope;
             insert();
             tell();
         },
         {false}},
        {"asked in an inner scope, told at the outermost end",
         [&](const auto& tell) {
             ActionScope outer;
             {
                 ActionScope inner;
                 insert();
                 tell();
                 inner.commit();
             }
             outer.commit();
         },
         {true}},
        {"a failed commit",
         [&](const auto& tell) {
             ActionScope scope;
             insert();
             tell();
             FaultInjection::failStatement(1);  // COMMIT
             scope.commit();
             FaultInjection::clear();
         },
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<bool> told;
        c.run([&] {
            whenActionEnds([&told](bool landed) { told << landed; });
            // Nothing is told before the action ends.
            if (ActionScope::current()) {
                EXPECT_TRUE(told.isEmpty());
            }
        });
        EXPECT_EQ(told, c.told);
        messages->clear();
    }
}

// A save or a delete refused because another program holds the write lock
// says what did not happen: nothing stored, or nothing deleted. The action's
// outermost scope tells which, whatever the scopes inside it are.
TEST_F(DataLayer, ARefusedActionSaysWhatDidNotHappen) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('a', 'row')"));
    const QString notStored = QStringLiteral(
        "Database Sedang Dipakai Oleh Program Lain, Tidak Ada Data Yang Disimpan. Silahkan Ulangi Beberapa "
        "Saat Lagi");
    const QString notDeleted = QStringLiteral(
        "Database Sedang Dipakai Oleh Program Lain, Tidak Ada Data Yang Dihapus. Silahkan Ulangi Beberapa "
        "Saat Lagi");
    struct Case {
        const char* what;
        std::optional<ActionKind> outer;  // none: the default scope
        std::optional<ActionKind> inner;  // none: no scope inside
        const char* sql;
        QString told;
    };
    const Case cases[] = {
        {"a save", std::nullopt, std::nullopt, "INSERT INTO T (CODE, NAME) VALUES ('b', 'row')", notStored},
        {"a save said so", ActionKind::Save, std::nullopt, "UPDATE T SET NAME = 'new'", notStored},
        {"a delete", ActionKind::Delete, std::nullopt, "DELETE FROM T", notDeleted},
        {"a save that deletes on its way", ActionKind::Save, ActionKind::Delete, "DELETE FROM T", notStored},
        {"a delete that saves on its way", ActionKind::Delete, ActionKind::Save, "UPDATE T SET NAME = 'x'",
         notDeleted},
    };
    test::OtherConnection other(db.file());
    const test::ShortBusyTimeout wait;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        other.holdWriteLock();
        {
            std::optional<ActionScope> outer;
            if (c.outer)
                outer.emplace(*c.outer);
            else
                outer.emplace();
            std::optional<ActionScope> inner;
            if (c.inner) inner.emplace(*c.inner);
            try {
                conn.execute(QString::fromLatin1(c.sql));
            } catch (const Error& e) {
                showError(e);
            }
            if (inner) {
                EXPECT_FALSE(inner->commit());
            }
            EXPECT_FALSE(outer->commit());
        }
        other.releaseWriteLock();
        EXPECT_EQ(messages->texts(), QStringList{c.told});
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT NAME FROM T")).toString(), QStringLiteral("row"));
    }
    // Outside any action, and for the texts asked without a kind: a save's words.
    EXPECT_EQ(ActionScope::currentKind(), ActionKind::Save);
    EXPECT_EQ(engine::busyText(), notStored);
    EXPECT_EQ(engine::busyText(ActionKind::Delete), notDeleted);
}

// What the engine cannot do reaches the user in the program's own words,
// once, with nothing stored: another connection's write lock held past the
// wait, a full disk, a file that can no longer be written, a damaged file.
TEST_F(DataLayer, WhatTheEngineCannotDoIsToldInTheProgramsOwnWords) {
    // Rows enough for the table to fill pages of its own beyond the first.
    {
        ActionScope scope;
        for (int i = 0; i < 400; ++i)
            conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES (?, ?)"),
                         {QStringLiteral("r%1").arg(i), QStringLiteral("row")});
        ASSERT_TRUE(scope.commit());
    }
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> after;
        QString told;
    };
    std::unique_ptr<test::SecondProgramHoldingLock> other;
    std::unique_ptr<test::ShortBusyTimeout> wait;
    const Case cases[] = {
        {"another program holds the write lock",
         [&] {
             other = std::make_unique<test::SecondProgramHoldingLock>(db.file());
             ASSERT_TRUE(other->holds()) << other->answer().toStdString();
             wait = std::make_unique<test::ShortBusyTimeout>(50);
         },
         [&] {
             other.reset();
             wait.reset();
         },
         engine::busyText()},
        {"the disk is full",
         [&] {
             const QVariant pages = conn.scalar(QStringLiteral("PRAGMA page_count"));
             conn.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.toInt()));
         },
         [&] { conn.execute(QStringLiteral("PRAGMA max_page_count = 1073741823")); }, engine::diskFullText()},
        {"the file can no longer be written", [&] { conn.execute(QStringLiteral("PRAGMA query_only = 1")); },
         [&] { conn.execute(QStringLiteral("PRAGMA query_only = 0")); }, engine::readOnlyText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        c.before();
        {
            ActionScope scope;
            try {
                for (int i = 0; i < 50; ++i)
                    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES (?, ?)"),
                                 {QStringLiteral("n%1").arg(i), QString(4000, u'x')});
            } catch (const Error& e) {
                scope.fail(e);
            }
            EXPECT_FALSE(scope.commit());
        }
        c.after();
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text, c.told);
        EXPECT_EQ(count(QStringLiteral("CODE LIKE 'n%'")), 0);
    }

    // A page of the table overwritten while no connection had the file open.
    const QString file = db.file();
    const int root =
        conn.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'T'")).toInt();
    const int pageSize = conn.scalar(QStringLiteral("PRAGMA page_size")).toInt();
    conn.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    conn = Connection();
    Connection::closeAllOn(file);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(root - 1) * pageSize));
        f.write(QByteArray(pageSize, '\xA5'));
    }
    conn = Connection::openFile(file);
    messages->clear();
    try {
        conn.query(QStringLiteral("SELECT * FROM T"));
        ADD_FAILURE() << "a damaged table was read";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), engine::damagedText());
    }
}

// What another program sees of the file: only what was committed.
QStringList committedRows(const QString& file) {
    const Connection reader = Connection::openFile(file, true);
    QStringList rows;
    Cursor c = reader.cursor(QStringLiteral("SELECT CODE FROM T ORDER BY CODE"));
    while (c.next()) rows << c.value(0).toString();
    return rows;
}

// The transaction statements fail like any other, at every level: the action
// leaves the file as it was and shows one message.
TEST_F(DataLayer, EveryTransactionStatementOfAnActionCanFail) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('keep')"));
    const auto action = [&] {
        ActionScope outer;
        try {
            conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('a')"));
            ActionScope inner;
            conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('b')"));
            if (!inner.commit()) return false;
        } catch (const Error& e) {
            showError(e);
        }
        return outer.commit();
    };
    QStringList failed;
    const int statements = test::sweepFaults(
        *messages,
        [&] {
            if (!messages->shown().isEmpty()) failed << messages->shown().constLast().text;
            return committedRows(db.file());
        },
        action);
    // BEGIN IMMEDIATE, insert, SAVEPOINT, insert, RELEASE, COMMIT.
    EXPECT_EQ(statements, 6);
    EXPECT_EQ(failed.size(), 6);
    EXPECT_EQ(committedRows(db.file()),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("keep")}));
}

TEST_F(DataLayer, AFailedCommitLeavesNothingAndTheNextActionLands) {
    FaultInjection::failStatement(3);  // BEGIN IMMEDIATE, the insert, COMMIT
    {
        ActionScope scope;
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('lost')"));
        EXPECT_FALSE(scope.commit());
    }
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->shown()[0].text.contains(QStringLiteral("Simulated")));
    EXPECT_EQ(count(), 0);  // rolled back, not left pending on the handle
    EXPECT_TRUE(committedRows(db.file()).isEmpty());
    {
        ActionScope scope;
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('next')"));
        EXPECT_TRUE(scope.commit());
    }
    EXPECT_EQ(committedRows(db.file()), QStringList{QStringLiteral("next")});
}

// An inner scope that cannot be rolled back on its own takes its whole
// action with it, even when it was given up without a failure.
TEST_F(DataLayer, AFailedRollbackToFailsEveryEnclosingScope) {
    for (const bool innerFailed : {false, true}) {
        SCOPED_TRACE(innerFailed);
        messages->clear();
        {
            ActionScope outer;
            conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('a')"));
            {
                ActionScope middle;
                {
                    ActionScope inner;
                    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('b')"));
                    FaultInjection::failStatement(1);  // its ROLLBACK TO
                    if (innerFailed) inner.fail(QStringLiteral("Kesalahan"));
                    inner.rollback();
                    FaultInjection::clear();
                }
                EXPECT_TRUE(middle.failed());
                EXPECT_FALSE(middle.commit());
            }
            EXPECT_FALSE(outer.commit());
        }
        EXPECT_EQ(count(), 0);
        EXPECT_TRUE(committedRows(db.file()).isEmpty());
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text.contains(QStringLiteral("Simulated")), !innerFailed);
    }
}

// An action that writes two files lands on both or on neither: each file's
// transaction and savepoints follow the scopes, whichever file a scope
// reaches first, and a failure at any statement leaves both as they were.
TEST(DataLayerActions, AnActionOverTwoFilesLandsOnBothOrNeither) {
    ScopedScriptedMessages messages;
    test::TempDatabase first, second;
    const Connection a = Connection::openFile(first.file()), b = Connection::openFile(second.file());
    for (const Connection* c : {&a, &b}) c->execute(QStringLiteral("CREATE TABLE T (CODE TEXT)"));
    const QString insert = QStringLiteral("INSERT INTO T (CODE) VALUES (?)");
    const auto both = [&] {
        return committedRows(first.file()) + QStringList{QStringLiteral("|")} + committedRows(second.file());
    };
    {
        ActionScope outer;
        a.execute(insert, {QStringLiteral("a1")});
        {
            ActionScope inner;
            b.execute(insert, {QStringLiteral("b1")});
            a.execute(insert, {QStringLiteral("a2")});
            EXPECT_TRUE(inner.commit());
        }
        outer.rollback();
    }
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    EXPECT_EQ(b.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    const auto action = [&] {
        ActionScope outer;
        try {
            b.execute(insert, {QStringLiteral("b1")});
            ActionScope inner;
            a.execute(insert, {QStringLiteral("a1")});
            b.execute(insert, {QStringLiteral("b2")});
            if (!inner.commit()) return false;
        } catch (const Error& e) {
            showError(e);
        }
        return outer.commit();
    };
    // Each statement fails in turn: BEGIN IMMEDIATE and an insert on b;
    // BEGIN IMMEDIATE, SAVEPOINT and an insert on a; SAVEPOINT and an insert
    // on b; a RELEASE on each. The COMMITs that follow are one per file.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        messages->clear();
        FaultInjection::failStatement(n);
        EXPECT_FALSE(action());
        FaultInjection::clear();
        EXPECT_EQ(both(), QStringList{QStringLiteral("|")});
        EXPECT_EQ(messages->shown().size(), 1);
    }
    EXPECT_TRUE(action());
    EXPECT_EQ(both(), (QStringList{QStringLiteral("a1"), QStringLiteral("|"), QStringLiteral("b1"),
                                   QStringLiteral("b2")}));
}

TEST_F(DataLayer, ErrorsOutsideAScopeAreShownAtOnce) {
    showError(QStringLiteral("Kesalahan"));
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Kesalahan"));
}

}  // namespace

// --- Record sets, handles and binding at their edges ---------------------

namespace {

// Runs the body with the process's local time zone set to a zone east of
// UTC, as on an accountant's machine in Jakarta.
class LocalZone {
  public:
    explicit LocalZone(const char* tz) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    ~LocalZone() {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

  private:
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST_F(DataLayer, DateFiltersMatchTheDayInAnyLocalTimeZone) {
    const LocalZone jakarta("WIB-7");
    conn.execute(QStringLiteral("INSERT INTO T (CODE, DAY) VALUES ('a', ?), ('b', ?)"),
                 {QDate(2009, 1, 31), QDate(2009, 2, 1)});
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T"));
    for (const QVariant& day :
         {QVariant(QDate(2009, 1, 31)), QVariant(QDateTime(QDate(2009, 1, 31), QTime(0, 0)))}) {
        SCOPED_TRACE(day.typeName());
        rs.setFilter(QStringLiteral("DAY"), day);
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.value(QStringLiteral("CODE")).toString(), QStringLiteral("a"));
    }
}

TEST_F(DataLayer, OnlyPlainSingleTableSelectsWriteBack) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES ('a', 1), ('b', 1)"));
    conn.execute(QStringLiteral("CREATE VIEW V AS SELECT * FROM T"));
    conn.execute(QStringLiteral("CREATE TABLE W (K TEXT PRIMARY KEY) WITHOUT ROWID"));
    conn.execute(QStringLiteral("INSERT INTO W VALUES ('k')"));
    for (const char* sql :
         {"SELECT N FROM T WHERE N > 0 GROUP BY N", "SELECT N FROM T WHERE N > 0 GROUP BY N HAVING N > 0",
          "SELECT * FROM V", "SELECT * FROM W"}) {
        SCOPED_TRACE(sql);
        const Recordset rs = conn.query(QString::fromLatin1(sql));
        EXPECT_FALSE(rs.isUpdatable());
        EXPECT_FALSE(rs.isEmpty());
    }
}

// Which fields of a select write back, as SQLite compiled it: a plain column
// of the one table read, under its own name. Words inside a text or a
// quoted name count for nothing.
TEST_F(DataLayer, WhatASelectWritesBackIsWhatSQLiteReadsForIt) {
    conn.execute(QStringLiteral("CREATE TABLE U (CODE TEXT, NAME TEXT)"));
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME, N) VALUES ('a', 'x', 1)"));
    conn.execute(QStringLiteral("INSERT INTO U (CODE, NAME) VALUES ('a', 'y')"));
    struct Case {
        const char* sql;
        QStringList writable;  // fields that take a change
        QStringList readOnly;  // fields that refuse one; none writable: the set is read-only
    };
    const QList<Case> cases{
        {"SELECT * FROM T", {"CODE", "NAME", "AMOUNT", "N", "DAY"}, {}},
        {"select code, \"Name\" FROM \"t\" WHERE N > 0 ORDER BY CODE LIMIT 5", {"CODE", "Name"}, {}},
        {"SELECT CODE, N + 1 AS NEXT, UPPER(NAME) AS UP FROM T", {"CODE"}, {"NEXT", "UP"}},
        {"SELECT NAME AS CODE, N FROM T", {"N"}, {"CODE"}},
        {"SELECT CODE, N FROM T WHERE NAME <> 'GROUP BY' AND CODE <> 'DISTINCT'", {"CODE", "N"}, {}},
        {"SELECT T.CODE FROM T JOIN U ON U.CODE = T.CODE", {}, {"CODE"}},
        {"SELECT a.CODE FROM T a, T b", {}, {"CODE"}},
        {"SELECT CODE FROM T WHERE CODE IN (SELECT CODE FROM U)", {}, {"CODE"}},
        {"SELECT CODE FROM T WHERE N = (SELECT MAX(N) FROM T)", {}, {"CODE"}},
        {"SELECT DISTINCT CODE FROM T", {}, {"CODE"}},
        {"SELECT CODE, MAX(N) AS M FROM T", {}, {"CODE", "M"}},
        {"SELECT CODE FROM T UNION SELECT CODE FROM U", {}, {"CODE"}},
        {"SELECT CODE FROM (SELECT * FROM T)", {}, {"CODE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Recordset rs = conn.query(QString::fromUtf8(c.sql));
        ASSERT_FALSE(rs.isEmpty());
        EXPECT_EQ(rs.isUpdatable(), !c.writable.isEmpty());
        for (const QString& field : c.readOnly)
            EXPECT_THROW(rs.setValue(field, rs.value(field)), Error) << field.toStdString();
        for (const QString& field : c.writable) {
            EXPECT_NO_THROW(rs.setValue(field, rs.value(field))) << field.toStdString();
            rs.cancelUpdate();
        }
    }
    // The change lands in the column the field names.
    Recordset rs = conn.query(QStringLiteral("SELECT NAME AS CODE, N FROM T"));
    rs.setValue(QStringLiteral("N"), 7);
    rs.update();
    EXPECT_EQ(count(QStringLiteral("N = 7 AND CODE = 'a' AND NAME = 'x'")), 1);
}

TEST_F(DataLayer, ChangesASetCannotWriteBackAreRefused) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES ('a', 1)"));
    // An expression column of a single-table set, and any field of a grouped set.
    Recordset alias = conn.query(QStringLiteral("SELECT CODE, N + 1 AS NEXT FROM T"));
    EXPECT_THROW(alias.setValue(QStringLiteral("NEXT"), 5), Error);
    Recordset grouped = conn.query(QStringLiteral("SELECT N FROM T WHERE N > 0 GROUP BY N"));
    EXPECT_THROW(grouped.setValue(QStringLiteral("N"), 5), Error);
    EXPECT_THROW(grouped.addNew(), Error);
    EXPECT_THROW(grouped.deleteRecord(), Error);
    EXPECT_THROW(conn.query(QStringLiteral("SELECT * FROM T")).appendRecord({QStringLiteral("b")}), Error);
    EXPECT_EQ(count(QStringLiteral("N = 1")), 1);
    // A set made in memory still takes any change.
    Recordset local = Recordset::fromFields({{QStringLiteral("X"), FieldType::Integer, 0}});
    local.addNew();
    local.setValue(0, 1);
    EXPECT_NO_THROW(local.update());
}

TEST_F(DataLayer, SavingARecordThatIsNoLongerStoredFails) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES ('a', 1)"));
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T"));
    conn.execute(QStringLiteral("DELETE FROM T"));
    rs.setValue(QStringLiteral("N"), 2);
    try {
        rs.update();
        FAIL() << "an edit of a vanished row was reported as saved";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::RowNotFound);
    }
    EXPECT_EQ(count(), 0);
}

TEST_F(DataLayer, RowIdentityFollowsTheIntegerKey) {
    conn.execute(QStringLiteral("CREATE TABLE P (ID INTEGER PRIMARY KEY, NAME TEXT)"));
    conn.execute(QStringLiteral("INSERT INTO P VALUES (1, 'a')"));
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM P"));
    // A changed key is the row's new identity: the next edit still lands.
    rs.setValue(QStringLiteral("ID"), 5);
    rs.update();
    rs.setValue(QStringLiteral("NAME"), QStringLiteral("b"));
    rs.update();
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT NAME FROM P WHERE ID = 5")).toString(), QStringLiteral("b"));
    // A new record learns the key the database gave it.
    rs.addNew();
    rs.setValue(QStringLiteral("NAME"), QStringLiteral("c"));
    rs.update();
    EXPECT_EQ(rs.value(QStringLiteral("ID")).toInt(), 6);
    rs.setValue(QStringLiteral("NAME"), QStringLiteral("d"));
    rs.update();
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT NAME FROM P WHERE ID = 6")).toString(), QStringLiteral("d"));
}

TEST_F(DataLayer, CancellingAnEditPutsBackEveryValueItChanged) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME, AMOUNT, N) VALUES ('a', 'first', 1.5, 1)"));
    Recordset stored = conn.query(QStringLiteral("SELECT CODE, NAME, AMOUNT, N FROM T"));
    Recordset inMemory = Recordset::fromFields(stored.fields());
    inMemory.appendRecord({QStringLiteral("a"), QStringLiteral("first"), 1.5, 1});
    for (Recordset* rs : {&stored, &inMemory}) {
        SCOPED_TRACE(rs == &stored ? "read from the table" : "in memory");
        rs->moveFirst();
        rs->setValue(QStringLiteral("N"), 2);
        rs->setValue(QStringLiteral("NAME"), QStringLiteral("second"));
        rs->setValue(QStringLiteral("N"), 3);  // a field changed twice goes back to its first value
        EXPECT_EQ(rs->value(QStringLiteral("N")).toInt(), 3);
        rs->cancelUpdate();
        EXPECT_FALSE(rs->editing());
        EXPECT_EQ(rs->currentValues(), (QVariantList{QStringLiteral("a"), QStringLiteral("first"), 1.5, 1}));
        // The next edit starts from the values as they are.
        rs->setValue(QStringLiteral("AMOUNT"), 4.0);
        rs->update();
        EXPECT_EQ(rs->currentValues(), (QVariantList{QStringLiteral("a"), QStringLiteral("first"), 4.0, 1}));
    }
    EXPECT_EQ(count(QStringLiteral("AMOUNT = 4 AND N = 1 AND NAME = 'first'")), 1);
}

TEST_F(DataLayer, CancellingANewRecordReturnsToTheRecordBefore) {
    for (int i = 0; i < 3; ++i)
        conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES (?, ?)"), {QString::number(i), i});
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T ORDER BY N"));
    rs.moveFirst();
    rs.addNew();
    rs.cancelUpdate();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.value(QStringLiteral("N")).toInt(), 0);
}

TEST_F(DataLayer, ARolledBackActionLeavesTheTableLayoutAsItWas) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, AMOUNT) VALUES ('a', 1.5)"));
    {
        ActionScope scope;
        conn.execute(QStringLiteral("DROP TABLE T"));
        conn.execute(QStringLiteral("CREATE TABLE T (CODE TEXT, AMOUNT TEXT)"));
        conn.query(QStringLiteral("SELECT * FROM T"));
        scope.rollback();
    }
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T"));
    ASSERT_EQ(rs.fieldCount(), 5);
    EXPECT_EQ(rs.field(2).type, FieldType::Double);
    EXPECT_EQ(rs.value(QStringLiteral("AMOUNT")).typeId(), QMetaType::Double);
    EXPECT_TRUE(rs.isUpdatable());
}

TEST_F(DataLayer, ARepeatedFieldNameFindsTheFirstField) {
    conn.execute(QStringLiteral("CREATE TABLE U (CODE TEXT, NAME TEXT)"));
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('a', 'from T')"));
    conn.execute(QStringLiteral("INSERT INTO U (CODE, NAME) VALUES ('a', 'from U')"));
    const Recordset rs = conn.query(QStringLiteral("SELECT T.NAME, U.NAME FROM T JOIN U ON U.CODE = T.CODE"));
    ASSERT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("name")), 0);
    EXPECT_EQ(rs.value(QStringLiteral("NAME")).toString(), QStringLiteral("from T"));
    Cursor c = conn.cursor(QStringLiteral("SELECT T.NAME, U.NAME FROM T JOIN U ON U.CODE = T.CODE"));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(QStringLiteral("NAME")).toString(), QStringLiteral("from T"));

    // A Latin-1 name finds the same field; a repeated name, the first.
    EXPECT_EQ(rs.fieldIndex("name"), 0);
    EXPECT_EQ(rs.value("NAME").toString(), QStringLiteral("from T"));

    // So does each field's own name text, as a walk over the fields asks
    // for them, and a text over a name's characters reads as what it spells.
    for (const Field& f : rs.fields()) {
        EXPECT_EQ(rs.fieldIndex(f.name), 0);
        EXPECT_EQ(rs.fieldIndex(QString::fromRawData(f.name.constData(), 2)), -1);
    }
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("name").replace(u'm', u'M')), 0);
}

// A value read takes its field's type whatever the column stored it as: a
// whole number in an amount column is an amount, a text it kept stays text.
TEST_F(DataLayer, EachStoredValueReadsInItsFieldsType) {
    conn.execute(
        QStringLiteral("CREATE TABLE V (AMOUNT DOUBLE, N INTEGER, FLAG BOOLEAN, NAME TEXT, DAY DATE)"));
    const struct {
        const char* column;
        const char* stored;
        int type;  // QMetaType id; 0 for Null
        QVariant value;
    } cases[] = {
        {"AMOUNT", "3", QMetaType::Double, 3.0},
        {"AMOUNT", "2.5", QMetaType::Double, 2.5},
        {"AMOUNT", "'abc'", QMetaType::QString, QStringLiteral("abc")},
        {"AMOUNT", "NULL", 0, {}},
        {"N", "7", QMetaType::Int, 7},
        {"N", "-2147483648", QMetaType::Int, INT_MIN},
        {"N", "4294967296", QMetaType::LongLong, qlonglong(4294967296LL)},
        {"N", "3.5", QMetaType::Double, 3.5},
        {"N", "'x'", QMetaType::QString, QStringLiteral("x")},
        {"FLAG", "2", QMetaType::Bool, true},
        {"FLAG", "0", QMetaType::Bool, false},
        {"NAME", "5", QMetaType::QString, QStringLiteral("5")},
        {"NAME", "''", QMetaType::QString, QStringLiteral("")},
        {"NAME", "'Pajak Penghasilan ditanggung Pemerintah \u00e9'", QMetaType::QString,
         QStringLiteral("Pajak Penghasilan ditanggung Pemerintah \u00e9")},
        {"DAY", "'2009-03-31'", QMetaType::QDateTime, QDateTime(QDate(2009, 3, 31), QTime(0, 0), Qt::UTC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.stored);
        conn.execute(QStringLiteral("DELETE FROM V"));
        conn.execute(QStringLiteral("INSERT INTO V (%1) VALUES (%2)")
                         .arg(QLatin1StringView(c.column), QString::fromUtf8(c.stored)));
        const Recordset rs = conn.query(QStringLiteral("SELECT * FROM V"));
        const QVariant got = rs.value(c.column);
        EXPECT_EQ(got.typeId(), c.type);
        if (c.type != 0) {
            EXPECT_EQ(got, c.value);
        }
        // A stored empty text is a text, not Null.
        if (c.type == QMetaType::QString) {
            EXPECT_FALSE(got.toString().isNull());
        }
    }
}

// Names given as Latin-1 texts are remembered by where their characters
// lie: a buffer that later holds another name finds that name's field.
TEST_F(DataLayer, ALatin1NameIsFoundAsItNowReads) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME, N) VALUES ('a', 'one', 3)"));
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T"));
    rs.moveFirst();
    char name[8] = "NAME";
    const struct {
        const char* text;
        int field;
    } names[] = {{"NAME", 1}, {"CODE", 0}, {"code", 0}, {"N", 3}, {"NOPE", -1}, {"DAY", 4}};
    for (const auto& n : names) {
        std::snprintf(name, sizeof name, "%s", n.text);
        EXPECT_EQ(rs.fieldIndex(name), n.field) << n.text;
        if (n.field >= 0) continue;
        try {
            rs.value(name);
            ADD_FAILURE() << "no error for " << n.text;
        } catch (const Error& e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("NOPE"))) << e.description().toStdString();
        }
        EXPECT_THROW(rs.setValue(name, 1), Error);
    }
    rs.setValue("N", 5);
    rs.update();
    EXPECT_EQ(count(QStringLiteral("N = 5")), 1);
}

// Long names, names that differ only past their first letters, and a buffer
// holding long and short names in turn; enough names that the remembered
// addresses outgrow their first room and are found again after it.
TEST_F(DataLayer, ALatin1NameOfAnyLengthIsFoundAsItNowReads) {
    QList<Field> fields{{QStringLiteral("KD_PEMBETULAN_KE")},
                        {QStringLiteral("JUMLAH_PENGHASILAN_BRUTO_1")},
                        {QStringLiteral("JUMLAH_PENGHASILAN_BRUTO_2")},
                        {QStringLiteral("B1")}};
    for (int i = 0; i < 100; ++i) fields << Field{QStringLiteral("CELL%1").arg(i)};
    const Recordset rs = Recordset::fromFields(fields);
    char name[40] = "";
    const struct {
        const char* text;
        int field;
    } names[] = {{"KD_PEMBETULAN_KE", 0},
                 {"jumlah_penghasilan_bruto_1", 1},
                 {"JUMLAH_PENGHASILAN_BRUTO_2", 2},
                 {"JUMLAH_PENGHASILAN_BRUTO_1", 1},
                 {"B1", 3},
                 {"JUMLAH_PENGHASILAN_BRUTO_3", -1},
                 {"KD_PEMBETULAN_K", -1},
                 {"KD_PEMBETULAN_KE", 0}};
    for (const auto& n : names) {
        std::snprintf(name, sizeof name, "%s", n.text);
        EXPECT_EQ(rs.fieldIndex(name), n.field) << n.text;
    }
    std::vector<std::string> cells;
    for (int i = 0; i < 100; ++i) cells.push_back("CELL" + std::to_string(i));
    // In the order first asked for, again in it, and backwards.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 100; ++i) EXPECT_EQ(rs.fieldIndex(cells[std::size_t(i)].c_str()), i + 4) << i;
    for (int i = 99; i >= 0; --i) EXPECT_EQ(rs.fieldIndex(cells[std::size_t(i)].c_str()), i + 4) << i;
    EXPECT_EQ(rs.fieldIndex("JUMLAH_PENGHASILAN_BRUTO_2"), 2);
}
// A name over characters no buffer of its own holds (a literal's, or a
// text made over someone else's characters) is found as it reads at each
// look, whatever was asked at that address before: in any case, at every
// length, repeated, and not at all when the set lacks it.
TEST_F(DataLayer, ANameOverCharactersItDoesNotOwnIsFoundAsItNowReads) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME, N) VALUES ('a', 'one', 3)"));
    Recordset rs = conn.query(QStringLiteral("SELECT * FROM T"));
    rs.moveFirst();
    const Recordset form = Recordset::fromFields({{QStringLiteral("JUMLAH_PENGHASILAN_BRUTO_ALL_1")},
                                                  {QStringLiteral("JUMLAH_PENGHASILAN_BRUTO_ALL_2")}});
    char16_t buffer[40] = {};
    const struct {
        const char* text;
        int field;
        int formField;
    } names[] = {{"NAME", 1, -1},
                 {"CODE", 0, -1},
                 {"code", 0, -1},
                 {"N", 3, -1},
                 {"NOPE", -1, -1},
                 {"DAY", 4, -1},
                 {"NAME", 1, -1},
                 {"JUMLAH_PENGHASILAN_BRUTO_ALL_2", -1, 1},
                 {"jumlah_penghasilan_bruto_all_1", -1, 0},
                 {"JUMLAH_PENGHASILAN_BRUTO_ALL_2", -1, 1},
                 {"NAME", 1, -1}};
    for (const auto& n : names) {
        const qsizetype size = qsizetype(std::strlen(n.text));
        for (qsizetype i = 0; i < size; ++i) buffer[i] = char16_t(n.text[i]);
        const QString name = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), size);
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(rs.fieldIndex(name), n.field) << n.text;
            EXPECT_EQ(form.fieldIndex(name), n.formField) << n.text;
        }
        if (n.field >= 0) {
            EXPECT_EQ(rs.value(name), rs.value(n.field)) << n.text;
        } else {
            EXPECT_THROW(rs.value(name), Error) << n.text;
        }
    }
    // Literals, each at its own place in the program's text.
    EXPECT_EQ(rs.value(QStringLiteral("NAME")).toString(), QStringLiteral("one"));
    EXPECT_EQ(rs.value(QStringLiteral("n")).toInt(), 3);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("NAMES")), -1);
    rs.setValue(QStringLiteral("N"), 5);
    rs.update();
    EXPECT_EQ(count(QStringLiteral("N = 5")), 1);
}

// A statement's text over characters it does not own (fromRawData) runs as
// it reads at each run, though the text read before at that address was
// another: as a statement, a read and a record set's read.
TEST_F(DataLayer, ATextOverCharactersItDoesNotOwnRunsAsItNowReads) {
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME, N) VALUES ('a', 'one', 3)"));
    char16_t buffer[64] = {};
    const auto text = [&](const char* sql) {
        const qsizetype size = qsizetype(std::strlen(sql));
        std::fill(std::begin(buffer), std::end(buffer), u'\0');
        for (qsizetype i = 0; i < size; ++i) buffer[i] = char16_t(sql[i]);
        return QString::fromRawData(reinterpret_cast<const QChar*>(buffer), size);
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(conn.scalar(text("SELECT NAME FROM T")).toString(), QStringLiteral("one"));
        EXPECT_EQ(conn.scalar(text("SELECT CODE FROM T")).toString(), QStringLiteral("a"));
        const Recordset names = conn.query(text("SELECT NAME FROM T"));
        ASSERT_EQ(names.fieldCount(), 1);
        EXPECT_EQ(names.field(0).name, QStringLiteral("NAME"));
        const Recordset codes = conn.query(text("SELECT CODE FROM T"));
        ASSERT_EQ(codes.fieldCount(), 1);
        EXPECT_EQ(codes.field(0).name, QStringLiteral("CODE"));
        EXPECT_EQ(codes.value(0).toString(), QStringLiteral("a"));
    }
}

TEST_F(DataLayer, ClosingAFileThatWasMovedAwayClosesItsConnections) {
    conn.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString pristine = db.folder() + QStringLiteral("/pristine.db");
    ASSERT_TRUE(QFile::copy(db.file(), pristine));
    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('kept')"));
    // A restore that keeps a safety copy by moving the file away, closes,
    // and puts another file in its place.
    const QString moved = db.folder() + QStringLiteral("/safety-copy.db");
    ASSERT_TRUE(QFile::rename(db.file(), moved));
    Connection::closeAllOn(db.file());
    try {
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('lost')"));
        FAIL() << "wrote into the file that was moved away";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::ObjectClosed);
    }
    ASSERT_TRUE(QFile::rename(pristine, db.file()));
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    EXPECT_EQ(Connection::openFile(moved).scalar(QStringLiteral("SELECT CODE FROM T")).toString(),
              QStringLiteral("kept"));
}

TEST_F(DataLayer, AFileReplacedUnderItsNameIsOpenedAnew) {
    conn.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString copy = db.folder() + QStringLiteral("/copy.db");
    ASSERT_TRUE(QFile::copy(db.file(), copy));
    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('old file')"));
    ASSERT_EQ(std::rename(copy.toLocal8Bit().constData(), db.file().toLocal8Bit().constData()), 0);

    const Connection fresh = db.connection();
    EXPECT_EQ(fresh.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    // The connection to the file that is gone no longer writes anywhere.
    EXPECT_THROW(conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('lost')")), Error);
    EXPECT_EQ(fresh.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
}

// A business object works on its action's connection; outside an action on
// the one the data source leads to now, a file replaced under its name
// opened anew.
TEST(DataLayerOpen, TheCurrentConnectionIsTheActionsOrTheDataSources) {
    test::TempDatabase first;
    test::TempDatabase second;  // its entry replaced the first one's
    const auto fileOf = [](const test::TempDatabase& d) { return QFileInfo(d.file()).canonicalFilePath(); };
    EXPECT_EQ(Connection::current().databaseFile(), fileOf(second));
    const auto pointAt = [](const test::TempDatabase& d) {
        QFile ini(QString::fromLocal8Bit(qgetenv("ODBCINI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[riDArIzed]\nDatabase=%1\n").arg(d.file()).toUtf8());
    };
    {
        ActionScope scope;
        Connection::current().execute(QStringLiteral("CREATE TABLE A (X)"));
        pointAt(first);
        // Every object of the action joins its transaction.
        const Connection joined = Connection::current();
        EXPECT_EQ(joined.databaseFile(), fileOf(second));
        joined.execute(QStringLiteral("INSERT INTO A VALUES (1)"));
        EXPECT_TRUE(scope.commit());
    }
    EXPECT_EQ(Connection::current().databaseFile(), fileOf(first));
    EXPECT_EQ(Connection::openFile(second.file()).scalar(QStringLiteral("SELECT COUNT(*) FROM A")).toInt(),
              1);

    pointAt(second);
    const Connection before = Connection::current();
    before.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString copy = second.folder() + QStringLiteral("/copy.db");
    ASSERT_TRUE(QFile::copy(second.file(), copy));
    before.execute(QStringLiteral("INSERT INTO A VALUES (2)"));
    ASSERT_EQ(std::rename(copy.toLocal8Bit().constData(), second.file().toLocal8Bit().constData()), 0);
    EXPECT_EQ(Connection::current().scalar(QStringLiteral("SELECT COUNT(*) FROM A")).toInt(), 1);
}

// Inside an action the data source's handle is found by the name it was
// asked for as that name reads now: a name over characters that came to
// spell another data source is not taken for the one asked before.
TEST(DataLayerOpen, TheCurrentConnectionFollowsTheDataSourceNamedNow) {
    test::TempDatabase database;
    char16_t buffer[16] = {};
    const auto named = [&](const QString& text) {
        std::copy(text.utf16(), text.utf16() + text.size(), buffer);
        return QString::fromRawData(reinterpret_cast<const QChar*>(buffer), text.size());
    };
    ActionScope scope;
    const QString known = named(kDataSourceName);
    Connection::current(known).execute(QStringLiteral("CREATE TABLE A (X)"));
    EXPECT_EQ(Connection::current(known).databaseFile(), Connection::current().databaseFile());
    QString unknown = kDataSourceName;
    unknown.back() = QChar(u'#');
    const QString other = named(unknown);
    EXPECT_THROW(Connection::current(other), Error);
    EXPECT_EQ(named(kDataSourceName), known);
    EXPECT_EQ(Connection::current(known).scalar(QStringLiteral("SELECT COUNT(*) FROM A")).toInt(), 0);
    scope.rollback();
}

TEST_F(DataLayer, ALinkPointedAtAnotherFileOpensThatFile) {
    conn.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString copy = db.folder() + QStringLiteral("/copy.db");
    ASSERT_TRUE(QFile::copy(db.file(), copy));
    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('first file')"));
    const QString link = db.folder() + QStringLiteral("/link.db");
    ASSERT_TRUE(QFile::link(db.file(), link));
    EXPECT_EQ(Connection::openFile(link).scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);

    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(copy, link));
    const Connection other = Connection::openFile(link);
    EXPECT_EQ(other.databaseFile(), QFileInfo(copy).canonicalFilePath());
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
}

// Statements are kept prepared between runs; what they read must not
// change for it.
TEST_F(DataLayer, KeptStatementsReadWhatARunWouldReadAfresh) {
    const QString all = QStringLiteral("SELECT * FROM T ORDER BY CODE");
    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('a'), ('z')"));
    EXPECT_EQ(conn.query(all).fieldCount(), 5);
    EXPECT_EQ(conn.scalar(QStringLiteral("SELECT CODE FROM T ORDER BY CODE")).toString(),
              QStringLiteral("a"));

    // Another program's write lands after a run that read one row of two: a
    // statement kept where it stopped would hold the old snapshot.
    runElsewhere(db.file(), QStringLiteral("INSERT INTO T (CODE) VALUES ('b')"));
    EXPECT_EQ(conn.query(all).recordCount(), 3);
    {
        ActionScope scope;  // BEGIN IMMEDIATE fails on a stale snapshot
        conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('c')"));
        EXPECT_TRUE(scope.commit());
    }

    // A new column is read by the same text.
    conn.execute(QStringLiteral("ALTER TABLE T ADD COLUMN EXTRA TEXT"));
    EXPECT_TRUE(conn.query(all).hasField(QStringLiteral("EXTRA")));

    // The same text while a reader of it is still open.
    Cursor open = conn.cursor(all);
    ASSERT_TRUE(open.next());
    EXPECT_EQ(conn.query(all).recordCount(), 4);
    EXPECT_EQ(open.value(0).toString(), QStringLiteral("a"));
    ASSERT_TRUE(open.next());
    EXPECT_EQ(open.value(0).toString(), QStringLiteral("b"));

    // A run that failed leaves nothing behind for the next.
    EXPECT_THROW(conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES (?)"), {QStringLiteral("a")}),
                 Error);
    EXPECT_EQ(conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES (?)"), {QStringLiteral("d")}), 1);
}

// The fields of a text are kept from read to read; another program's change
// of the table's layout is read as it now is, and written back through.
TEST_F(DataLayer, ALayoutChangedByAnotherProgramIsReadAsItNowIs) {
    const QString all = QStringLiteral("SELECT * FROM T ORDER BY CODE");
    conn.execute(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES ('a', 'first')"));
    const struct {
        const char* change;
        QStringList fields;
    } cases[] = {
        {"ALTER TABLE T ADD COLUMN EXTRA TEXT", {"CODE", "NAME", "AMOUNT", "N", "DAY", "EXTRA"}},
        {"ALTER TABLE T RENAME COLUMN EXTRA TO NOTE", {"CODE", "NAME", "AMOUNT", "N", "DAY", "NOTE"}},
        {"ALTER TABLE T DROP COLUMN AMOUNT", {"CODE", "NAME", "N", "DAY", "NOTE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        conn.query(all);  // the text's fields are known now
        runElsewhere(db.file(), QString::fromLatin1(c.change));
        Recordset rs = conn.query(all);
        QStringList names;
        for (const Field& f : rs.fields()) names << f.name;
        EXPECT_EQ(names, c.fields);
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.value("NAME").toString(), QStringLiteral("first"));
        const QString last = c.fields.constLast();
        rs.setValue(last, QStringLiteral("kept"));
        rs.update();
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT %1 FROM T").arg(last)).toString(),
                  QStringLiteral("kept"));
    }
}

TEST_F(DataLayer, AnExpressionReadEmptyFirstIsTypedByTheRequery) {
    Recordset rs = conn.query(QStringLiteral("SELECT SUM(AMOUNT) AS S FROM T"));
    EXPECT_TRUE(rs.value(0).isNull());
    conn.execute(QStringLiteral("INSERT INTO T (CODE, AMOUNT) VALUES ('a', 2.5)"));
    rs.requery();
    EXPECT_EQ(rs.field(0).type, FieldType::Double);
    EXPECT_EQ(rs.value(0).typeId(), QMetaType::Double);
    EXPECT_EQ(rs.value(0).toDouble(), 2.5);
}

// Every kind of value binds as SQLite stores it and reads back as the
// same value.
TEST_F(DataLayer, ValuesBindAndReadBackByKind) {
    struct Case {
        QVariant bound;
        const char* storedAs;
        QVariant readBack;
    };
    const Case cases[] = {
        {QVariant(), "null", QVariant()},
        {QVariant(QString()), "null", QVariant()},  // a null text is Null, an empty one is not
        {QVariant(QStringLiteral("")), "text", QVariant(QStringLiteral(""))},
        {QVariant(QStringLiteral("Jl. Mawar \u00e9")), "text", QVariant(QStringLiteral("Jl. Mawar \u00e9"))},
        {QVariant(QByteArray("\x00\x01", 2)), "blob", QVariant(QByteArray("\x00\x01", 2))},
        {QVariant(true), "integer", QVariant(qlonglong(1))},
        {QVariant(42), "integer", QVariant(qlonglong(42))},
        {QVariant(qlonglong(1) << 40), "integer", QVariant(qlonglong(1) << 40)},
        {QVariant(1234567.25), "real", QVariant(1234567.25)},
        {QVariant(QDate(2009, 3, 31)), "text", QVariant(QStringLiteral("2009-03-31"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound.toString().toStdString() + " " + c.storedAs);
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT typeof(?)"), {c.bound}).toString(),
                  QLatin1StringView(c.storedAs));
        const QVariant back = conn.scalar(QStringLiteral("SELECT ?"), {c.bound});
        EXPECT_EQ(back.typeId(), c.readBack.typeId());
        EXPECT_EQ(back, c.readBack);
    }
    // A statement given fewer or more values than it takes is refused.
    EXPECT_THROW(conn.execute(QStringLiteral("INSERT INTO T (CODE, N) VALUES (?, ?)"), {QStringLiteral("x")}),
                 Error);
    EXPECT_THROW(conn.scalar(QStringLiteral("SELECT ?"), {1, 2}), Error);
    EXPECT_EQ(count(), 0);
}

// A kept statement binds every value anew on each run: what a run before it
// bound (through buffers gone since: a date's text, a blob, a text that is
// not ASCII) is never read again, nor what a refused run left.
TEST_F(DataLayer, AKeptStatementReadsOnlyTheValuesOfItsOwnRun) {
    const QString echo = QStringLiteral("SELECT quote(?) || '|' || quote(?)");
    struct Case {
        QVariant first, second;
        QString read;
    };
    const Case cases[] = {
        {QDate(2009, 3, 31), QByteArray("\x01\x02", 2), QStringLiteral("'2009-03-31'|X'0102'")},
        {QStringLiteral("Mawar \u00e9"), QDateTime(QDate(2010, 1, 2), QTime(3, 4, 5)),
         QStringLiteral("'Mawar \u00e9'|'2010-01-02 03:04:05'")},
        {1, QVariant(), QStringLiteral("1|NULL")},
        {QStringLiteral("a"), 2.5, QStringLiteral("'a'|2.5")},
        {QVariant(), QString(), QStringLiteral("NULL|NULL")},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) EXPECT_EQ(conn.scalar(echo, {c.first, c.second}).toString(), c.read);
    EXPECT_THROW(conn.scalar(echo, {1}), Error);
    EXPECT_EQ(conn.scalar(echo, {QVariant(), 7}).toString(), QStringLiteral("NULL|7"));

    Statement insert = conn.prepare(QStringLiteral("INSERT INTO T (CODE, NAME, DAY) VALUES (?, ?, ?)"));
    EXPECT_EQ(insert.exec({QStringLiteral("x"), QStringLiteral("Jl. \u00e9"), QDate(2009, 3, 31)}), 1);
    EXPECT_THROW(insert.exec({QStringLiteral("z")}), Error);
    EXPECT_EQ(insert.exec({QStringLiteral("y"), QVariant(), QVariant()}), 1);
    QStringList rows;
    Cursor c = conn.cursor(
        QStringLiteral("SELECT CODE || ' ' || quote(NAME) || ' ' || quote(DAY) FROM T ORDER BY CODE"));
    while (c.next()) rows << c.value(0).toString();
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("x 'Jl. \u00e9' '2009-03-31'"), QStringLiteral("y NULL NULL")}));
}

TEST_F(DataLayer, TextsAreStoredAsTheirUtf8AndReadBackWhole) {
    // Plain ASCII and any other text take different ways into and out of
    // SQLite: both store the same bytes and read back the same text.
    struct Case {
        QString text;
        const char* utf8Hex;
    };
    const Case cases[] = {
        {QStringLiteral("NPWP 01.234"), "4E5057502030312E323334"},
        {QString::fromUtf16(u"A\0B", 3), "410042"},
        {QStringLiteral("Caf\u00e9"), "436166C3A9"},
        {QStringLiteral("\u20ac 5"), "E282AC2035"},
        {QString::fromUtf8("x\xF0\x9F\x98\x80"), "78F09F9880"},
        {QString(QChar(0x7F)), "7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8Hex);
        EXPECT_EQ(conn.scalar(QStringLiteral("SELECT hex(?)"), {c.text}).toString(),
                  QLatin1StringView(c.utf8Hex));
        const QVariant back = conn.scalar(QStringLiteral("SELECT CAST(? AS TEXT)"), {c.text});
        EXPECT_EQ(back.toString(), c.text);
        const QVariant fromBytes =
            conn.scalar(QStringLiteral("SELECT CAST(? AS TEXT)"), {QByteArray::fromHex(c.utf8Hex)});
        EXPECT_EQ(fromBytes.toString(), c.text);
    }
}

// A statement run again reads each text as its row holds it now, whether
// the text before it had the same bytes, the same length in other bytes
// (one not ASCII among them), or was changed by whoever read it; through a
// scalar, a cursor and a record set alike.
TEST_F(DataLayer, ATextReadAgainIsTheOneStoredNow) {
    const QString wide64(64, u'x'), wide65(65, u'x');
    const QString texts[] = {QStringLiteral("ABC"),
                             QStringLiteral("ABC"),
                             QStringLiteral("ABD"),
                             QStringLiteral("\u00c4B"),
                             QStringLiteral("ABC"),
                             QString::fromUtf16(u"A\0C", 3),
                             QStringLiteral("ABC"),
                             QStringLiteral(""),
                             QString(),
                             wide64,
                             wide64,
                             QStringLiteral("y") + wide64.mid(1),
                             wide65,
                             wide65,
                             QStringLiteral("ABC")};
    conn.execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('k')"));
    const QString echo = QStringLiteral("SELECT CAST(? AS TEXT)");
    const QString row = QStringLiteral("SELECT CODE, NAME FROM T");
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QString read = conn.scalar(echo, {text}).toString();
        EXPECT_EQ(read, text);
        EXPECT_EQ(read.isNull(), text.isNull());
        // Changed where it was read, it stays as stored for the next read.
        read += u'!';
        EXPECT_EQ(conn.scalar(echo, {text}).toString(), text);

        runElsewhere(db.file(), QStringLiteral("UPDATE T SET NAME = %1")
                                    .arg(text.isNull() ? QStringLiteral("NULL")
                                                       : u'\'' + QString(text).replace(u'\0', u' ') + u'\''));
        const QString stored = text.isNull() ? QString() : QString(text).replace(u'\0', u' ');
        Cursor c = conn.cursor(row);
        ASSERT_TRUE(c.next());
        EXPECT_EQ(c.value(1).toString(), stored);
        const Recordset rs = conn.query(row);
        EXPECT_EQ(rs.value(1).toString(), stored);
        EXPECT_EQ(rs.value(0).toString(), QStringLiteral("k"));
        EXPECT_EQ(rs.value(1).isNull(), text.isNull());
    }
}

TEST_F(DataLayer, NumbersOfEveryWidthBindAsNumbers) {
    for (const QVariant& v : {QVariant(1.5f), QVariant::fromValue<qint16>(7), QVariant::fromValue<quint64>(7),
                              QVariant::fromValue<long>(7), QVariant::fromValue<quint8>(7)}) {
        SCOPED_TRACE(v.typeName());
        const QString type = conn.scalar(QStringLiteral("SELECT typeof(?)"), {v}).toString();
        EXPECT_TRUE(type == u"integer" || type == u"real") << type.toStdString();
    }
}

TEST_F(DataLayer, CursorRefusesAFieldItDoesNotHave) {
    Cursor c = conn.cursor(QStringLiteral("SELECT CODE FROM T"));
    EXPECT_THROW(c.value(3), Error);
    EXPECT_THROW(c.fieldName(-1), Error);
    EXPECT_THROW(Cursor().value(0), Error);
}

namespace {
// A table of literals, placed in the part of the program's data made
// read-only once relocated; and a table that stays writable.
const char* const kFixedNames[] = {"A12", "A15"};
char writableName[] = "A12";
}  // namespace

// One check tells the program's read-only data, in the program itself and
// in every library it links: a text or table there is kept by its address,
// anything on the heap, the stack or in writable data is spelled out again.
TEST(FixedDataTest, ReadOnlyDataOfTheProgramAndItsLibrariesOnly) {
    char onStack[] = "A12";
    const std::string onHeap = "A12";
    const struct {
        const char* what;
        const void* at;
        bool fixed;
    } cases[] = {
        {"a literal of the program", "A12", true},
        {"a table of literals", kFixedNames, true},
        {"a literal of that table", kFixedNames[1], true},
        {"a literal of a library it links", qVersion(), true},
        {"a text on the stack", onStack, false},
        {"a text on the heap", onHeap.c_str(), false},
        {"writable data", writableName, false},
        {"no address", nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(mv::fixedData(c.at), c.fixed) << c.what;
}
