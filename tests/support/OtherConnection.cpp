/*
 * Opens a second SQLite connection to a database file, so a test can write to it or block it from
 * outside the code under test. Each object finds its connection by the name in name_, and the
 * holding_ flag tells the destructor whether a transaction must be ended before closing.
 */
#include "mv/test/OtherConnection.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "mv/BusyTimeout.h"

namespace mv::test {

namespace {
// Numbers the connection names, since Qt replaces an existing connection when a name is added
// again.
int gOtherConnections = 0;

void run(const QString& name, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(QSqlDatabase::database(name, false));
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}
}  // namespace

OtherConnection::OtherConnection(const QString& file)
    : name_(QStringLiteral("other-connection-%1").arg(++gOtherConnections)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
}

OtherConnection::~OtherConnection() {
    if (holding_) releaseWriteLock();
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

void OtherConnection::holdWriteLock() {
    // IMMEDIATE takes the write lock now, not at the first write.
    run(name_, QStringLiteral("BEGIN IMMEDIATE"));
    holding_ = true;
}

void OtherConnection::releaseWriteLock() {
    // Also undoes what execute() wrote while the lock was held.
    run(name_, QStringLiteral("ROLLBACK"));
    holding_ = false;
}

void OtherConnection::execute(const QString& sql, const QVariantList& values) {
    run(name_, sql, values);
}

ShortBusyTimeout::ShortBusyTimeout(int milliseconds) {
    setBusyTimeout(milliseconds);
}

ShortBusyTimeout::~ShortBusyTimeout() {
    setBusyTimeout(0);
}

}  // namespace mv::test
