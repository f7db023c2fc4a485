#pragma once
// The floor of a benchmark: the same statements straight on SQLite, on a
// copy of the benchmark's database, as the data source's handle opens it.

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QVariantList>
#include <stdexcept>
#include <vector>

namespace bench {

// SQLite without any layer: prepared once, reset and bound on each use.
class RawSqlite {
  public:
    explicit RawSqlite(const QString& file) {
        // Without the connection's own mutex, as the program's driver opens
        // its handle: with it, every call into SQLite would pay a lock the
        // program does not pay, and the floor would stand too high.
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the raw database");
        sqlite3_busy_timeout(db_, 5000);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        begin_ = prepare("BEGIN IMMEDIATE");
        commit_ = prepare("COMMIT");
    }
    ~RawSqlite() {
        for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(s);
        return s;
    }
    // Each write of a save changes one row; anything else would flatter the baseline.
    void expectOneRow() {
        if (sqlite3_changes(db_) != 1) throw std::runtime_error("a write changed no row");
    }
    // One write transaction, its statements prepared once.
    void begin() { run(begin_, {}); }
    void commit() { run(commit_, {}); }

    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }

    // Binds the values and hands each row to `row`.
    template <typename F>
    void each(sqlite3_stmt* s, const QVariantList& values, F&& row) {
        bind(s, values);
        for (int rc; (rc = sqlite3_step(s)) != SQLITE_DONE;) {
            if (rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db_));
            row(s);
        }
    }

    // Binds the values, runs the statement to its end, and gives the first
    // column of its first row (the row identity or the counter it read).
    qint64 run(sqlite3_stmt* s, const QVariantList& values) {
        bind(s, values);
        qint64 first = 0;
        bool any = false;
        for (int rc; (rc = sqlite3_step(s)) != SQLITE_DONE;) {
            if (rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db_));
            // Every column is read, as a loader reads the whole row.
            for (int c = 0; c < sqlite3_column_count(s); ++c) sqlite3_column_text(s, c);
            if (!any) first = sqlite3_column_int64(s, 0);
            any = true;
        }
        return first;
    }

  private:
    void bind(sqlite3_stmt* s, const QVariantList& values) {
        sqlite3_reset(s);
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values[i];
            if (v.typeId() == QMetaType::QString) {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(s, i + 1, text.constData(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(s, i + 1, v.toDouble());
            } else {
                sqlite3_bind_int64(s, i + 1, v.toLongLong());
            }
        }
    }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

}  // namespace bench
