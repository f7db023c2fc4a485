#pragma once
// The installation database: the tables, schemas and reference rows that
// exist before the program first starts, kept as SQL text in the library's
// resources and written to a new file on request.

#include <QList>
#include <QString>
#include <QStringList>

namespace mv::db {

// Writes a new installation database to `file`. Refuses, leaving whatever is
// there untouched, when the file already exists; the database is built under
// a temporary name in the same folder and only linked into place once it is
// complete, so `file` is never seen half-written and never replaced. The file
// is readable by its owner only (SQLite has no password). Returns false and
// the reason on refusal or failure.
bool createInstallationDatabase(const QString& file, QString* error = nullptr);

struct TableLayout {
    QString name;
    QStringList columns;  // in their order
};

// Every table an installation database holds, with its columns, read from a
// database built in memory from the same SQL, so that a check against it
// never drifts from what a new database gets. Empty, with the reason, when
// the SQL cannot be run.
QList<TableLayout> installationTables(QString* error = nullptr);

// The schema text a new database ships in refSchForm under `form` ("Shape
// Append NEW <type> AS <name>, ..."), read from the same SQL: the SQL files
// are the one declaration of every form's schema, and start-up's upgrades
// write an older database's rows from here, so that a form reads alike in
// both. The forms are read once per process. Empty when no schema of that
// name ships (or the SQL cannot be run, which the installation's own tests
// would show).
QString shippedFormSchema(const QString& form);
// Every form name that ships a schema, in the order a new database stores them.
QStringList shippedSchemaForms();

// $XDG_DATA_HOME/Morvane/Morvane.db, ~/.local/share when XDG_DATA_HOME is unset.
QString defaultDatabaseFile();

}  // namespace mv::db
