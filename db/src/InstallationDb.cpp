#include "mv/InstallationDb.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <cerrno>

#include "SqlScript.h"

namespace mv::db {

namespace {

// The SQL of the installation database, one file per area, run in name order.
const QString kSqlFolder = QStringLiteral(":/morvane/db/sql");

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

QString alreadyExists(const QString& file) {
    return QStringLiteral("The file \"%1\" already exists; it was left as it is.").arg(file);
}

bool runScripts(QSqlDatabase& db, QString* error) {
    const QDir folder(kSqlFolder);
    const QStringList scripts = folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (scripts.isEmpty())
        return fail(error, QStringLiteral("The SQL of the installation database is missing."));
    if (!db.transaction())
        return fail(error, QStringLiteral("Cannot begin a transaction: %1").arg(db.lastError().text()));
    QSqlQuery query(db);
    for (const QString& name : scripts) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            db.rollback();
            return fail(error, QStringLiteral("Cannot read %1: %2").arg(name, file.errorString()));
        }
        for (const QString& statement : detail::splitSqlScript(QString::fromUtf8(file.readAll()))) {
            if (!query.exec(statement)) {
                const QString reason = query.lastError().text();
                query.finish();
                db.rollback();
                return fail(error, QStringLiteral("%1: %2\n%3").arg(name, reason, statement));
            }
            query.finish();
        }
    }
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        db.rollback();
        return fail(error, QStringLiteral("Cannot commit the new database: %1").arg(reason));
    }
    return true;
}

bool buildDatabase(const QString& path, QString* error) {
    const QString connection =
        QStringLiteral("morvane-installation-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            ok = fail(error, QStringLiteral("Cannot open \"%1\": %2").arg(path, db.lastError().text()));
        } else {
            ok = runScripts(db, error);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// The new name is only durable once its folder is synced.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool createInstallationDatabase(const QString& file, QString* error) {
    if (file.isEmpty()) return fail(error, QStringLiteral("No database file was given."));
    const QFileInfo info(file);
    const QString target = info.absoluteFilePath();
    // isSymLink: a link to nothing does not "exist", but must not be followed.
    if (info.exists() || info.isSymLink()) return fail(error, alreadyExists(target));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(error, QStringLiteral("The folder \"%1\" does not exist.").arg(folder));

    // A temporary file is created for its owner only, whatever the umask, and
    // the database keeps that mode when it takes its final name.
    QTemporaryFile temp(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new-XXXXXX"));
    if (!temp.open())
        return fail(error,
                    QStringLiteral("Cannot create a file in \"%1\": %2").arg(folder, temp.errorString()));
    if (!temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(error, QStringLiteral("Cannot restrict \"%1\" to its owner.").arg(temp.fileName()));
    temp.close();
    if (!buildDatabase(temp.fileName(), error)) return false;

    // link() and RENAME_NOREPLACE both fail when the name has been taken
    // meanwhile, so a file that appeared since the check above is never
    // replaced.
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno == EEXIST) return fail(error, alreadyExists(target));
        // Some file systems have no hard links.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
            const int reason = errno;
            if (reason == EEXIST) return fail(error, alreadyExists(target));
            return fail(error,
                        QStringLiteral("Cannot create \"%1\": %2").arg(target, qt_error_string(reason)));
        }
        temp.setAutoRemove(false);  // it has become the database
    }
    syncFolder(folder);
    return true;
}

QList<TableLayout> installationTables(QString* error) {
    const QString connection =
        QStringLiteral("morvane-layout-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QList<TableLayout> tables;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open()) {
            fail(error, QStringLiteral("Cannot open a database in memory: %1").arg(db.lastError().text()));
        } else if (runScripts(db, error)) {
            QSqlQuery names(db);
            names.exec(
                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                               "'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
            while (names.next()) tables.append({names.value(0).toString(), {}});
            for (TableLayout& t : tables) {
                QSqlQuery columns(db);
                // The name comes from the catalogue just read, never from input.
                columns.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.name));
                while (columns.next()) t.columns.append(columns.value(1).toString());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (tables.isEmpty() && error && error->isEmpty())
        *error = QStringLiteral("The installation database holds no table.");
    return tables;
}

namespace {

struct ShippedSchemas {
    QStringList forms;
    QHash<QString, QString> texts;  // by the name in lower case, as refSchForm compares it
};

// The rows of refSchForm as a new database holds them, from a database built
// in memory from the installation SQL.
ShippedSchemas readShippedSchemas() {
    const QString connection =
        QStringLiteral("morvane-schemas-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    ShippedSchemas shipped;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open() && runScripts(db, nullptr)) {
            QSqlQuery rows(db);
            rows.exec(QStringLiteral("SELECT NmForm, FrmSchema FROM refSchForm ORDER BY rowid"));
            while (rows.next()) {
                const QString form = rows.value(0).toString();
                shipped.forms.append(form);
                shipped.texts.insert(form.toLower(), rows.value(1).toString());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return shipped;
}

const ShippedSchemas& shippedSchemas() {
    static const ShippedSchemas shipped = readShippedSchemas();
    return shipped;
}

}  // namespace

QString shippedFormSchema(const QString& form) {
    return shippedSchemas().texts.value(form.toLower());
}

QStringList shippedSchemaForms() {
    return shippedSchemas().forms;
}

QString defaultDatabaseFile() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    QString base = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Morvane/Morvane.db"));
}

}  // namespace mv::db
