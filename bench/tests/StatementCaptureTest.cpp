// The capture keeps what SQLite was given: its replay on a copy of the
// database as it stood before builds the same rows, whatever kinds of value
// were bound, however many statements were live at once and in whatever
// order they were finalised.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "StatementCapture.h"

namespace {

sqlite3* open(const QString& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    return db;
}

void exec(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

// A statement run once, through the entry points the capture watches.
void run(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
}

QStringList rows(const QString& file) {
    sqlite3* db = open(file);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT quote(i) || ' ' || quote(r) || ' ' || quote(s) || ' ' || quote(b) || ' ' || "
                       "quote(n) FROM t ORDER BY rowid",
                       -1, &s, nullptr);
    QStringList out;
    while (sqlite3_step(s) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// A database in WAL mode holding the empty table t, copied as it stands,
// left open.
sqlite3* withCopy(const QString& file, const QString& copy) {
    sqlite3* db = open(file);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "CREATE TABLE t (i, r, s, b, n)", "PRAGMA wal_checkpoint(TRUNCATE)"})
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
    return QFile::copy(file, copy) ? db : nullptr;
}

// Every kind of value a statement can be given: numbers, texts as UTF-8 with
// and without their length and as UTF-16, blobs, empty ones, and NULL.
void bindAll(sqlite3_stmt* s, int k) {
    const std::string text = "baris " + std::to_string(k);
    sqlite3_bind_int64(s, 1, k * 1000003LL);
    sqlite3_bind_double(s, 2, k + 0.25);
    if (k % 4 == 0)
        sqlite3_bind_text(s, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    else if (k % 4 == 1)
        sqlite3_bind_text(s, 3, text.data(), int(text.size()) - 1, SQLITE_TRANSIENT);
    else if (k % 4 == 2)
        sqlite3_bind_text16(s, 3, u"Jalan Kebon Jeruk \u00e9", -1, SQLITE_TRANSIENT);
    else
        sqlite3_bind_text(s, 3, "", 0, SQLITE_TRANSIENT);
    const std::vector<char> bytes(size_t(k % 7), char(k));
    sqlite3_bind_blob(s, 4, bytes.empty() ? "" : bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_null(s, 5);
}

}  // namespace

TEST(StatementCapture, ItsReplayBuildsTheRowsTheCapturedStatementsBuilt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.db")), copy = dir.filePath(QStringLiteral("b.db"));
    sqlite3* db = withCopy(file, copy);
    ASSERT_TRUE(db);

    // More statements live at once than the capture first makes room for.
    constexpr int live = 1500;
    std::vector<sqlite3_stmt*> statements(live);
    bench::Capture capture;
    run(db, "BEGIN");
    for (int k = 0; k < live; ++k) {
        const std::string sql = "INSERT INTO t VALUES (?, ?, ?, ?, ?) -- " + std::to_string(k % 600);
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statements[size_t(k)], nullptr), SQLITE_OK);
        bindAll(statements[size_t(k)], k);
        bench::capture::timed = k % 3 == 0;
        ASSERT_EQ(sqlite3_step(statements[size_t(k)]), SQLITE_DONE);
    }
    bench::capture::timed = false;
    // Every third finalised, scattered over the table; the others run again
    // with a new value in the text column, half keeping their other values and
    // half with those cleared to NULL.
    for (int k = 0; k < live; k += 3) sqlite3_finalize(statements[size_t(k)]);
    for (int k = 0; k < live; ++k) {
        if (k % 3 == 0) continue;
        sqlite3_stmt* s = statements[size_t(k)];
        sqlite3_reset(s);
        if (k % 2) sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 3, "lagi", -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
    }
    run(db, "COMMIT");
    capture.stop();
    sqlite3_close(db);

    EXPECT_EQ(capture.statements(), 2 + live + live * 2 / 3);
    EXPECT_EQ(capture.timedStatements(), live / 3);
    capture.replayNs(copy);
    const QStringList built = rows(file);
    ASSERT_EQ(built.size(), live + live * 2 / 3);
    EXPECT_TRUE(built.contains(QStringLiteral("NULL NULL 'lagi' NULL NULL")));
    EXPECT_TRUE(built.contains(QStringLiteral("1000003 1.25 'baris ' X'01' NULL")));
    EXPECT_TRUE(built.contains(QStringLiteral("2000006 2.25 'lagi' X'0202' NULL")));
    EXPECT_EQ(rows(copy), built);
}

// A read is replayed as far as the program read it: a lookup that stopped at
// its first row is not stepped to its end, and one read whole is read whole,
// however often the same statement runs.
TEST(StatementCapture, ItsReplayReadsAsManyRowsAsTheProgramRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.db")), copy = dir.filePath(QStringLiteral("b.db"));
    sqlite3* db = open(file);
    exec(db, "CREATE TABLE t (i)");
    exec(db,
         "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 10) "
         "INSERT INTO t SELECT k FROM n");
    sqlite3_close(db);
    ASSERT_TRUE(QFile::copy(file, copy));

    db = open(file);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT i FROM t WHERE i > ? ORDER BY i", -1, &s, nullptr), SQLITE_OK);
    bench::Capture capture;
    bench::capture::timed = true;
    // The first row only, then reset; the whole read; two rows, then finalised.
    sqlite3_bind_int(s, 1, 0);
    EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
    sqlite3_reset(s);
    sqlite3_bind_int(s, 1, 4);
    int read = 0;
    while (sqlite3_step(s) == SQLITE_ROW) ++read;
    EXPECT_EQ(read, 6);
    sqlite3_reset(s);
    sqlite3_bind_int(s, 1, 0);
    EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
    sqlite3_finalize(s);
    bench::capture::timed = false;
    capture.stop();
    sqlite3_close(db);

    EXPECT_EQ(capture.statements(), 3);
    capture.replayNs(copy);
    EXPECT_EQ(capture.rowsReplayed(), 1 + 6 + 2);
}

// Captures taken in turn, each replayed onto one replay before the next
// begins, bring the copy through the same states as the program: a write of
// the second turn sees the rows of the first, and a statement prepared
// before both runs in each.
TEST(StatementCapture, TurnsReplayedOntoOneCopyBuildTheRowsOfTheWholeRun) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.db")), copy = dir.filePath(QStringLiteral("b.db"));
    sqlite3* db = withCopy(file, copy);
    ASSERT_TRUE(db);

    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr),
              SQLITE_OK);
    bench::Replay replay(copy);
    for (int turn = 0; turn < 2; ++turn) {
        bench::Capture capture;
        bench::capture::timed = true;
        for (int k = 3 * turn; k < 3 * turn + 3; ++k) {
            sqlite3_reset(insert);
            bindAll(insert, k);
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        }
        // Each turn doubles the numbers of all rows so far.
        run(db, "UPDATE t SET i = i * 2");
        bench::capture::timed = false;
        capture.stop();
        EXPECT_EQ(capture.timedStatements(), 4);
        capture.replayNs(replay);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    const QStringList built = rows(file);
    ASSERT_EQ(built.size(), 6);
    EXPECT_TRUE(built.startsWith(QStringLiteral("0 0.25 'baris 0' X'' NULL")));
    EXPECT_TRUE(built.contains(QStringLiteral("4000012 1.25 'baris ' X'01' NULL")));
    EXPECT_EQ(rows(copy), built);
}
