#include "mv/test/SecondProgram.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstring>

namespace mv::test {

namespace {

constexpr const char* kSecondProgram = "--second-program";

QString runStatement(const QString& file, const QString& sql, const QStringList& values) {
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) return db.lastError().text();
        QSqlQuery q(db);
        const auto run = [&](const QString& text, const QStringList& bound) {
            if (!error.isEmpty()) return;
            if (!q.prepare(text)) {
                error = q.lastError().text();
                return;
            }
            for (const QString& v : bound) q.addBindValue(v);
            if (!q.exec()) error = q.lastError().text();
        };
        run(QStringLiteral("BEGIN IMMEDIATE"), {});
        run(sql, values);
        run(error.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"), {});
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    return error;
}

}  // namespace

QString secondProgramRuns(const QString& file, const QString& sql, const QStringList& values) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            QStringList{QString::fromLatin1(kSecondProgram), file, sql} + values);
    if (!p.waitForStarted(10000)) return QStringLiteral("the second program did not start");
    if (!p.waitForFinished(30000)) {
        p.kill();
        return QStringLiteral("the second program did not end");
    }
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return err.isEmpty() ? QStringLiteral("the second program failed") : err;
    return {};
}

int runAsSecondProgram(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[1], kSecondProgram) != 0) return -1;
    QCoreApplication app(argc, argv);
    QStringList values;
    for (int i = 4; i < argc; ++i) values << QString::fromLocal8Bit(argv[i]);
    const QString error =
        runStatement(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), values);
    if (error.isEmpty()) return 0;
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
}

}  // namespace mv::test
