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
    int depth = 0;  // transaction levels open: 1 = BEGIN, n = n-1 savepoints on top
    bool closed = false;
    QHash<QString, QList<Field>> tableFields;  // by lower-case table name
    QHash<QString, FieldType> columnTypes;     // by lower-case column name, over all tables
    bool schemaLoaded = false;

    QSqlDatabase db() const { return QSqlDatabase::database(connectionName, false); }
    ~Handle();

    // Runs transaction control or pragmas: no fault injection, no enlisting.
    void control(const QString& sql);
    void loadSchema();
    void invalidateSchema() {
        schemaLoaded = false;
        tableFields.clear();
        columnTypes.clear();
    }
};

Error toError(const QSqlError& e, const QString& sql = {});

}  // namespace mv::detail
