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

// $XDG_DATA_HOME/Morvane/Morvane.db, ~/.local/share when XDG_DATA_HOME is unset.
QString defaultDatabaseFile();

}  // namespace mv::db
