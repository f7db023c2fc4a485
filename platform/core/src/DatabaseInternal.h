#pragma once
// Internals of the data layer shared by Database.cpp and ActionScope.cpp.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "mv/Database.h"

namespace mv::detail {

struct Handle : std::enable_shared_from_this<Handle> {
    QString file;
    QString connectionName;
    bool readOnly = false;
    // The file it opened (device and inode): a file put in its place under
    // the same name is another database, which this handle must not serve.
    std::pair<quint64, quint64> identity{0, 0};
    int depth = 0;  // transaction levels open: 1 = BEGIN, n = n-1 savepoints on top
    bool closed = false;
    QHash<QString, QList<Field>> tableFields;  // by lower-case table name
    QHash<QString, FieldType> columnTypes;     // by lower-case column name, over all tables
    // Tables whose rows a record set can write back by row identity (not
    // views, not WITHOUT ROWID tables), each with the name of its INTEGER
    // PRIMARY KEY column, which is the row identity itself (empty if none).
    QHash<QString, QString> rowidTables;  // by lower-case table name
    bool schemaLoaded = false;

    QSqlDatabase db() const { return QSqlDatabase::database(connectionName, false); }
    // Closes the database for good; connections still holding it fail on use.
    void close();
    ~Handle();

    // Runs pragmas and the rollbacks that must not fail on purpose: no fault
    // injection, no enlisting.
    void control(const QString& sql);
    // Runs a transaction statement (BEGIN IMMEDIATE, SAVEPOINT, RELEASE,
    // COMMIT, ROLLBACK TO): counted and failed by FaultInjection like any
    // other statement, so that every step of an action can be rehearsed.
    void transaction(const QString& sql);
    void loadSchema();
    void invalidateSchema() {
        schemaLoaded = false;
        tableFields.clear();
        columnTypes.clear();
        rowidTables.clear();
    }
};

Error toError(const QSqlError& e, const QString& sql = {});

// Counts the statement and throws when FaultInjection wants it to fail.
// Transaction statements name no table, so only the count can fail them.
void checkFault(const QString& sql, bool transaction = false);

// An action rolled back on the handle: what was read of the tables' layout
// and contents since it began may no longer hold (cached table layouts,
// cached form schemas).
void noteRollback(Handle& handle);

}  // namespace mv::detail
