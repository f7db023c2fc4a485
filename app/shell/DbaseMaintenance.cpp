#include "DbaseMaintenance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "mv/Database.h"
#include "mv/Error.h"

namespace DbaseMaintenance {

namespace {

Result failure(const QString& error) {
    return Result{false, error};
}
Result success() {
    return Result{true, {}};
}

QString absoluteClean(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A free name in `folder` for a copy being written; the file itself is not
// left behind (VACUUM INTO wants no file or an empty one).
QString freeNameIn(const QString& folder, const QString& stem) {
    QTemporaryFile probe(folder + QStringLiteral("/.") + stem + QStringLiteral("-XXXXXX"));
    if (!probe.open()) return {};
    const QString name = probe.fileName();
    probe.close();
    probe.remove();
    return name;
}

void removeQuietly(const QString& file) {
    if (!file.isEmpty()) QFile::remove(file);
}

// Renames `from` over `to` in one step (the same folder, or at least the
// same file system); the old `to` disappears only as the new one appears.
bool renameOver(const QString& from, const QString& to, QString* error) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec) {
        if (error) *error = QString::fromStdString(ec.message());
        return false;
    }
    return true;
}

void ownerOnly(const QString& file) {
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// A consistent copy of the open database `from` into the new file `to`.
void vacuumInto(const mv::Connection& from, const QString& to) {
    from.execute(QStringLiteral("VACUUM INTO ?"), {to});
    ownerOnly(to);
}

// The copy must be a whole, readable database before it replaces anything.
void checkCopy(const QString& copy) {
    QString answer;
    {
        const mv::Connection check = mv::Connection::openFile(copy, true);
        answer = check.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    }
    mv::Connection::closeAllOn(copy);
    if (answer != QLatin1String("ok"))
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The copy \"%1\" is damaged: %2").arg(copy, answer));
}

// Closes this program's handles on the database and makes sure no other
// program still writes to it: a write-ahead log left with content belongs
// to a connection elsewhere, and replacing the file under it would mix the
// two. An empty leftover log (and its index) is removed.
Result releaseDatabase(const QString& database) {
    mv::Connection::closeAllOn(database);
    const QString wal = database + QStringLiteral("-wal");
    const QFileInfo walInfo(wal);
    if (walInfo.exists() && walInfo.size() > 0)
        return failure(QStringLiteral("The database \"%1\" is in use by another program.").arg(database));
    removeQuietly(wal);
    removeQuietly(database + QStringLiteral("-shm"));
    return success();
}

}  // namespace

bool samePath(const QString& a, const QString& b) {
    const auto canonical = [](const QString& p) {
        const QString c = QFileInfo(p).canonicalFilePath();
        return c.isEmpty() ? absoluteClean(p) : c;
    };
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty()) return false;
    return canonical(a) == canonical(b);
}

Result backup(const QString& database, const QString& target, bool overwrite) {
    if (target.trimmed().isEmpty()) return failure(QStringLiteral("No backup file was chosen."));
    if (samePath(database, target)) return failure(QStringLiteral("The backup file is the database itself."));
    if (!overwrite && QFileInfo::exists(target))
        return failure(QStringLiteral("The file \"%1\" exists.").arg(target));
    const QString folder = QFileInfo(absoluteClean(target)).absolutePath();
    if (!QFileInfo(folder).isDir())
        return failure(QStringLiteral("The folder \"%1\" does not exist.").arg(folder));
    const QString temp = freeNameIn(folder, QFileInfo(target).fileName());
    if (temp.isEmpty()) return failure(QStringLiteral("The folder \"%1\" cannot be written.").arg(folder));
    try {
        const mv::Connection cn = mv::Connection::openFile(database);
        vacuumInto(cn, temp);
        QString error;
        if (!overwrite && QFileInfo::exists(target)) {
            removeQuietly(temp);
            return failure(QStringLiteral("The file \"%1\" exists.").arg(target));
        }
        if (!renameOver(temp, target, &error)) {
            removeQuietly(temp);
            return failure(error);
        }
        return success();
    } catch (const mv::Error& e) {
        removeQuietly(temp);
        return failure(e.description());
    }
}

Result compact(const QString& database) {
    if (!QFileInfo(database).isFile())
        return failure(QStringLiteral("The database file \"%1\" cannot be found.").arg(database));
    const QString canonical = QFileInfo(database).canonicalFilePath();
    const QString temp = QFileInfo(canonical).absolutePath() + QStringLiteral("/Backup.mdb");
    if (QFileInfo::exists(temp))
        return failure(QStringLiteral("The file \"%1\" already exists.").arg(QDir::toNativeSeparators(temp)));
    try {
        {
            const mv::Connection cn = mv::Connection::openFile(canonical);
            vacuumInto(cn, temp);
        }
        checkCopy(temp);
        if (Result released = releaseDatabase(canonical); !released) {
            removeQuietly(temp);
            return released;
        }
        QString error;
        if (!renameOver(temp, canonical, &error)) {
            removeQuietly(temp);
            return failure(error);
        }
        mv::Connection::openFile(canonical);  // the program goes on with the compacted file
        return success();
    } catch (const mv::Error& e) {
        mv::Connection::closeAllOn(temp);
        removeQuietly(temp);
        return failure(e.description());
    }
}

bool isSystemDatabase(const QString& file, QString* why) {
    const auto no = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!QFileInfo(file).isFile()) return no(QStringLiteral("The file \"%1\" cannot be found.").arg(file));
    try {
        bool ours = false;
        {
            // Opening checks for the document store; a file that is no
            // database at all fails there too.
            const mv::Connection cn = mv::Connection::openFile(file, true);
            const bool whole =
                cn.scalar(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
            ours = whole && cn.tableExists(QStringLiteral("refSchForm")) &&
                   cn.tableExists(QStringLiteral("tUserREdEvuv")) &&
                   cn.tableExists(QStringLiteral("tMenuREdEvuv"));
            if (!whole) {
                mv::Connection::closeAllOn(file);
                return no(QStringLiteral("The file \"%1\" is damaged.").arg(file));
            }
        }
        mv::Connection::closeAllOn(file);
        if (!ours) return no(QStringLiteral("The file \"%1\" is not a database of this program.").arg(file));
        return true;
    } catch (const mv::Error& e) {
        mv::Connection::closeAllOn(file);
        return no(e.description());
    }
}

Result restore(const QString& source, const QString& database) {
    if (samePath(source, database))
        return failure(QStringLiteral("The file to restore is the database itself."));
    QString why;
    if (!isSystemDatabase(source, &why)) return failure(why);
    const QString canonical = QFileInfo(database).canonicalFilePath();
    if (canonical.isEmpty())
        return failure(QStringLiteral("The database file \"%1\" cannot be found.").arg(database));
    const QString folder = QFileInfo(canonical).absolutePath();
    const QString incoming = freeNameIn(folder, QFileInfo(canonical).fileName() + QStringLiteral(".restore"));
    const QString safety = canonical + QStringLiteral(".before-restore");
    const QString safetyTemp = freeNameIn(folder, QFileInfo(safety).fileName());
    if (incoming.isEmpty() || safetyTemp.isEmpty())
        return failure(QStringLiteral("The folder \"%1\" cannot be written.").arg(folder));
    try {
        {
            const mv::Connection from = mv::Connection::openFile(source, true);
            vacuumInto(from, incoming);
        }
        mv::Connection::closeAllOn(source);
        checkCopy(incoming);
        {
            // The database as it was, kept beside it until the next restore.
            const mv::Connection current = mv::Connection::openFile(canonical);
            vacuumInto(current, safetyTemp);
        }
        QString error;
        if (!renameOver(safetyTemp, safety, &error)) throw mv::Error(mv::err::DataError, error);
        if (Result released = releaseDatabase(canonical); !released) {
            removeQuietly(incoming);
            return released;
        }
        if (!renameOver(incoming, canonical, &error)) throw mv::Error(mv::err::DataError, error);
        mv::Connection::openFile(canonical);
        return success();
    } catch (const mv::Error& e) {
        mv::Connection::closeAllOn(source);
        mv::Connection::closeAllOn(incoming);
        removeQuietly(incoming);
        removeQuietly(safetyTemp);
        return failure(e.description());
    }
}

}  // namespace DbaseMaintenance
