// Another program using a database, for the maintenance tests:
//   db-user FILE hold   holds a write transaction open
//   db-user FILE loop   writes one committed row after another into
//                       writer_rows (which must exist)
// Each prints "ready" once it uses the file, runs until its standard input
// closes, then prints the number of rows it committed and ends.

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

bool inputClosed(int waitMs) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return false;
    char c;
    return ::read(STDIN_FILENO, &c, 1) <= 0;
}

bool run(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString mode = QString::fromLocal8Bit(argv[2]);
    int committed = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open() || !run(db, QStringLiteral("PRAGMA journal_mode=WAL"))) return 3;
        if (mode == QLatin1String("hold")) {
            if (!run(db, QStringLiteral("BEGIN IMMEDIATE")) ||
                !run(db, QStringLiteral("INSERT INTO writer_rows (n) VALUES (0)")))
                return 4;
            std::printf("ready\n");
            std::fflush(stdout);
            while (!inputClosed(1000)) {
            }
            run(db, QStringLiteral("ROLLBACK"));
        } else {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO writer_rows (n) VALUES (?)"));
            do {
                insert.bindValue(0, committed + 1);
                // Only rows that landed are counted.
                if (insert.exec() && ++committed == 1) {
                    std::printf("ready\n");
                    std::fflush(stdout);
                }
            } while (!inputClosed(0));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    std::printf("%d\n", committed);
    return 0;
}
