/*
 * Lets a test use a database from another process by starting its own executable again with a
 * marker argument. The parent side builds the argument list and waits for the child or talks to it
 * over its pipes. The child side, runAsSecondProgram(), reads the same list back and runs the
 * statements or holds the write lock. Results return as the exit code plus a text, on stderr for
 * statements and on stdout for the lock.
 */
#include "mv/test/SecondProgram.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstring>

namespace mv::test {

namespace {

constexpr const char* kSecondProgram = "--second-program";
// The same, for several statements without values.
constexpr const char* kSecondProgramStatements = "--second-program-statements";
// The write lock taken and held until a line comes.
constexpr const char* kSecondProgramLock = "--second-program-lock";

// Takes the write lock, says so, and keeps it until its input gives a line
// or ends.
int holdLock(const QString& file) {
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        db.setDatabaseName(file);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                error = q.lastError().text();
            } else {
                std::printf("held\n");
                // Output to a pipe is buffered, so without the flush the parent would go on
                // waiting for this line while the child waits for its input.
                std::fflush(stdout);
                waitLine();
                q.exec(QStringLiteral("ROLLBACK"));
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    if (error.isEmpty()) return 0;
    // Goes to stdout because the parent reads one line there: either "held" or this error.
    std::printf("%s\n", error.toLocal8Bit().constData());
    return 1;
}

// Each statement with its values, all in one transaction.
QString runStatements(const QString& file, const QList<std::pair<QString, QStringList>>& statements) {
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) return db.lastError().text();
        QSqlQuery q(db);
        const auto run = [&](const QString& text, const QStringList& bound) {
            // After a failure the later calls do nothing, so the first error is the one reported.
            if (!error.isEmpty()) return;
            if (!q.prepare(text)) {
                error = q.lastError().text();
                return;
            }
            for (const QString& v : bound) q.addBindValue(v);
            if (!q.exec()) error = q.lastError().text();
        };
        // Takes the write lock before the first statement, waiting up to the 5000 ms set above if
        // another connection holds it.
        run(QStringLiteral("BEGIN IMMEDIATE"), {});
        for (const auto& [sql, values] : statements) run(sql, values);
        run(error.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"), {});
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    return error;
}

// Gives an empty string on success and a reason otherwise. Needs a QCoreApplication in the caller,
// from which the path of the executable comes.
QString runSecondProgram(const QStringList& arguments) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), arguments);
    if (!p.waitForStarted(10000)) return QStringLiteral("the second program did not start");
    if (!p.waitForFinished(30000)) {
        p.kill();
        return QStringLiteral("the second program did not end");
    }
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // A crash counts as a failure as well as a non-zero exit code. The child's stderr is preferred
    // as the reason, and the fixed text stands in when it wrote none.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return err.isEmpty() ? QStringLiteral("the second program failed") : err;
    return {};
}

}  // namespace

QString secondProgramRuns(const QString& file, const QString& sql, const QStringList& values) {
    // The order must match runAsSecondProgram(): marker, file, statement, then the values, which
    // are bound as text.
    return runSecondProgram(QStringList{QString::fromLatin1(kSecondProgram), file, sql} + values);
}

QString secondProgramRunsStatements(const QString& file, const QStringList& statements) {
    return runSecondProgram(QStringList{QString::fromLatin1(kSecondProgramStatements), file} + statements);
}

SecondProgramHoldingLock::SecondProgramHoldingLock(const QString& file) {
    process_.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kSecondProgramLock), file});
    // Holds the child's first line, "held" once the lock is taken, or the reason it was not.
    answer_ = process_.waitForStarted(10000) ? nextLine(process_)
                                             : QStringLiteral("the second program did not start");
}

SecondProgramHoldingLock::~SecondProgramHoldingLock() {
    release();
}

void SecondProgramHoldingLock::release() {
    // Makes a second call harmless, as when a test releases the lock itself and the destructor
    // follows.
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("\n");
    // Pushes the line out here, as QProcess only buffers a write and no event loop need be
    // running.
    process_.waitForBytesWritten(10000);
    endAll({&process_});
}

// Gives -1 when the arguments ask for no second program, so that main() goes on to the tests;
// otherwise the exit code, 0 for success and 1 for an error.
int runAsSecondProgram(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kSecondProgramLock) == 0) {
        QCoreApplication app(argc, argv);
        return holdLock(QString::fromLocal8Bit(argv[2]));
    }
    if (argc < 3) return -1;
    const bool one = std::strcmp(argv[1], kSecondProgram) == 0;
    if (!one && std::strcmp(argv[1], kSecondProgramStatements) != 0) return -1;
    if (one && argc < 4) return -1;
    QCoreApplication app(argc, argv);
    QList<std::pair<QString, QStringList>> statements;
    if (one) {
        QStringList values;
        // Values start after program, marker, file and statement: with two values argc is 6 and
        // they are argv[4] and argv[5].
        for (int i = 4; i < argc; ++i) values << QString::fromLocal8Bit(argv[i]);
        statements.append({QString::fromLocal8Bit(argv[3]), values});
    } else {
        for (int i = 3; i < argc; ++i) statements.append({QString::fromLocal8Bit(argv[i]), {}});
    }
    const QString error = runStatements(QString::fromLocal8Bit(argv[2]), statements);
    if (error.isEmpty()) return 0;
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
}

}  // namespace mv::test
