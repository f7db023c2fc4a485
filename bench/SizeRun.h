#pragma once
// What the benchmarks that run at several sizes share: the program that
// prints a row for each size, a fresh database for each run, as on a user's
// machine, with the copy its floor runs on; the time a step takes; a
// figure's growth from the first size.

#include <sqlite3.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "DataSourceEntry.h"
#include "Sizes.h"
#include "mv/Database.h"
#include "mv/test/TestDatabase.h"

namespace bench {

// A fresh installation for one run, its data source entry aged.
class FreshDatabase {
  public:
    FreshDatabase() {
        ageDataSourceEntry();
        cn_ = db_.connection();
    }
    mv::Connection& connection() { return cn_; }
    QString folder() const { return db_.folder(); }

    // A copy of the database as it stands now, beside it, for the same work
    // straight on SQLite: page for page, so that the same rows lie on the
    // same pages and a write touches as many pages in either. Both begin
    // with every page in their file and nothing in their write-ahead log:
    // the log's frames of the work before are written into the file and the
    // log emptied first, or the first checkpoint of the work measured would
    // also carry pages its floor never writes. The copy is made through a
    // connection of its own, so that the program's connection keeps its
    // statements prepared, as between two saves of the program.
    QString copyForFloor() const {
        const QString file = db_.folder() + QStringLiteral("/Raw.db");
        sqlite3* from = nullptr;
        sqlite3* to = nullptr;
        std::string error;
        const auto check = [&](bool ok, const char* what, sqlite3* db) {
            if (!ok && error.empty())
                error = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no memory");
            return ok;
        };
        if (check(sqlite3_open_v2(QFile::encodeName(db_.file()).constData(), &from, SQLITE_OPEN_READWRITE,
                                  nullptr) == SQLITE_OK,
                  "open", from) &&
            check(sqlite3_wal_checkpoint_v2(from, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
                      SQLITE_OK,
                  "checkpoint", from) &&
            check(sqlite3_open_v2(QFile::encodeName(file).constData(), &to,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK,
                  "create", to)) {
            sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
            if (check(copy != nullptr, "copy", to)) {
                const bool done = sqlite3_backup_step(copy, -1) == SQLITE_DONE;
                check(sqlite3_backup_finish(copy) == SQLITE_OK && done, "copy", to);
            }
        }
        sqlite3_close(to);
        sqlite3_close(from);
        if (!error.empty()) throw std::runtime_error("the copy for the floor: " + error);
        return file;
    }

  private:
    mv::test::TempDatabase db_;
    mv::Connection cn_;
};

// The nanoseconds `step` takes.
template <typename F>
qint64 nsOf(F&& step) {
    QElapsedTimer t;
    t.start();
    std::forward<F>(step)();
    return t.nsecsElapsed();
}

// A figure against the one measured first.
class Growth {
  public:
    double operator()(double figure) {
        if (first_ == 0) first_ = figure;
        return figure / first_;
    }

  private:
    double first_ = 0;
};

// A figure with two decimals, right-justified in its column.
inline QString figure(double value, int width) {
    return QString::number(value, 'f', 2).rightJustified(width);
}

// A benchmark's program: the heading, then `row(size, out, growth)` for
// each size given as an argument (else each of `defaults`), until a row
// fails (answers false). Answers the program's exit code.
template <typename F>
int eachSize(int argc, char** argv, std::initializer_list<int> defaults, const char* heading, F&& row) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const QList<int> all = sizes(argc, argv, defaults);
    QTextStream out(stdout);
    out << heading;
    Growth growth;
    for (const int n : all)
        if (!row(n, out, growth)) return 1;
    return 0;
}

}  // namespace bench
