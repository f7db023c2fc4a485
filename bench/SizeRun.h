#pragma once
// What the benchmarks that run at several sizes share: the program that
// prints a row for each size, a fresh database for each run, as on a user's
// machine, with the copy its floor runs on; the time a step takes; a
// figure's growth from the first size.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <initializer_list>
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
    // straight on SQLite.
    QString copyForFloor() const {
        const QString file = db_.folder() + QStringLiteral("/Raw.db");
        cn_.execute(QStringLiteral("VACUUM INTO ?"), {file});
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
