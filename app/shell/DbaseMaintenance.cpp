#include "DbaseMaintenance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "mv/Database.h"
#include "mv/Error.h"
#include "mv/InstallationDb.h"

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

QString folderOf(const QString& path) {
    return QFileInfo(absoluteClean(path)).absolutePath();
}

// A step refused, told in the program's own words; what the data layer
// raises on the way is told as the step's own failure (`failedStep`).
struct Refusal {
    QString reason;
};

[[noreturn]] void raise(const QString& reason) {
    throw Refusal{reason};
}

// The data layer's reason where it is told in the program's own words (a
// full disk, a file that cannot be written), else the step's own.
QString reasonOf(const mv::Error& e, const QString& step) {
    for (const QString& own : {mv::engine::diskFullText(), mv::engine::readOnlyText(),
                               mv::engine::unreachableText(), mv::engine::damagedText()})
        if (e.description() == own) return own;
    return step;
}

// Copies of taxpayer data are the owner's alone from the moment they exist:
// the file is created with that mode (not narrowed afterwards), and SQLite
// gives the journal files of a database the mode of the database itself.
void createOwnerOnly(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        raise(QStringLiteral("File [%1] Tidak Dapat Dibuat: %2")
                  .arg(QDir::toNativeSeparators(path), qt_error_string(errno)));
    ::close(fd);
}

// A new, empty working file in `folder` (VACUUM INTO takes an empty file),
// hidden, named after what it is for: ".<stem>-XXXXXX".
QString createWorkingFile(const QString& folder, const QString& stem) {
    QTemporaryFile file(folder + QStringLiteral("/.") + stem + QStringLiteral("-XXXXXX"));
    file.setAutoRemove(false);  // QTemporaryFile creates it for its owner only
    if (!file.open())
        raise(QStringLiteral("Folder [%1] Tidak Dapat Ditulis: %2")
                  .arg(QDir::toNativeSeparators(folder), file.errorString()));
    file.close();
    return file.fileName();
}

// A file this program made for its own work: a plain file of this user,
// readable by its owner only, as every working copy is created.
bool isOurs(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0600;
}

// A working copy with the files SQLite keeps beside a database while it is
// written. They go together: a journal left alone stays for good, and one
// beside a new file of the same name would be played back into it.
QStringList withJournals(const QString& copy) {
    QStringList files{copy};
    for (const char* suffix : {"-journal", "-wal", "-shm"}) files << copy + QLatin1StringView(suffix);
    return files;
}

// A copy an earlier run left, and its journals, each where it is ours.
void removeOurs(const QString& copy) {
    for (const QString& file : withJournals(copy))
        if (isOurs(file)) QFile::remove(file);
}

// Working copies left by a run that was cut short (a crash, a power cut),
// with their journals, also those whose copy went already.
void removeLeftovers(const QString& folder, const QString& stem) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(withJournals(QStringLiteral(".") + stem + QStringLiteral("-??????")),
                      QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (isOurs(dir.filePath(name))) QFile::remove(dir.filePath(name));
}

// A working copy of this run, with its journals.
void removeQuietly(const QString& file) {
    if (file.isEmpty()) return;
    for (const QString& f : withJournals(file)) QFile::remove(f);
}

// Renames `from` over `to` in one step (the same folder, or at least the
// same file system); the old `to` disappears only as the new one appears.
void renameOver(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec)
        raise(QStringLiteral("File [%1] Tidak Dapat Diganti: %2")
                  .arg(QDir::toNativeSeparators(to), QString::fromStdString(ec.message())));
}

// Gives `from` the name `to` only while that name is free; false when it
// is taken. A hard link where the file system has them (`from` is then
// removed by the caller), else a rename that refuses to replace.
bool linkIfFree(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) == 0) return true;
    if (errno == EEXIST) return false;
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    if (errno == EINVAL) {
        // A file system that knows neither: the check and the rename are two steps.
        if (QFileInfo::exists(to)) return false;
        renameOver(from, to);
        return true;
    }
    raise(QStringLiteral("File [%1] Tidak Dapat Dibuat: %2")
              .arg(QDir::toNativeSeparators(to), qt_error_string(errno)));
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
        raise(QStringLiteral("Salinan [%1] Rusak").arg(QDir::toNativeSeparators(copy)));
}

// The database to ourselves while it is copied and replaced. This program's
// own handles are closed first; then the connection leaves the write-ahead
// log, which SQLite allows only while no other connection has the file
// open (reading or writing, in this program or another), and keeps the
// exclusive lock that this takes until it is released. So no write of
// another program can fall between the copy and the replacement.
class ExclusiveUse {
  public:
    explicit ExclusiveUse(const QString& database) : database_(database) {
        mv::Connection::closeAllOn(database);
        cn_ = mv::Connection::openFile(database);
        try {
            cn_.execute(QStringLiteral("PRAGMA busy_timeout = 500"));
            cn_.execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            const QString mode = cn_.scalar(QStringLiteral("PRAGMA journal_mode = DELETE")).toString();
            if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) raise(inUseText());
            // A database kept without the log gives no lock at the switch.
            cn_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            cn_.execute(QStringLiteral("COMMIT"));
        } catch (const mv::Error& e) {
            release();
            if (e.description() == mv::engine::busyText()) raise(inUseText());
            throw;
        } catch (const Refusal&) {
            release();
            throw;
        }
    }
    ~ExclusiveUse() { release(); }
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

    const mv::Connection& connection() const { return cn_; }
    // Gives the file back; the next connection opens it as usual.
    void release() {
        if (!cn_.isOpen()) return;
        cn_.close();
        mv::Connection::closeAllOn(database_);
    }

  private:
    QString database_;
    mv::Connection cn_;
};

const QList<mv::db::TableLayout>& installationLayout(QString* error) {
    static QString failed;
    static const QList<mv::db::TableLayout> tables = mv::db::installationTables(&failed);
    if (error) *error = failed;
    return tables;
}

// Logging in is the only way into the program, a restore back included: a
// database that holds no user would shut everyone out once it is in place.
bool holdsAUser(const QString& file, QString* why) {
    const QString shown = QDir::toNativeSeparators(file);
    int users = 0;
    try {
        {
            const mv::Connection cn = mv::Connection::openFile(file, true);
            users = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv")).toInt();
        }
        mv::Connection::closeAllOn(file);
    } catch (const mv::Error& e) {
        mv::Connection::closeAllOn(file);
        *why = reasonOf(e, QStringLiteral("File [%1] Tidak Dapat Diperiksa").arg(shown));
        return false;
    }
    if (users > 0) return true;
    *why = QStringLiteral("File [%1] Tidak Memiliki Data User: Tidak Ada User Yang Dapat Login").arg(shown);
    return false;
}

}  // namespace

QString inUseText() {
    return QStringLiteral("Pastikan DataBase tidak sedang dibuka atau diakses oleh User lain");
}

QString backupUnchangedText() {
    return QStringLiteral("Tidak Ada File Yang Dibuat Atau Diubah");
}
QString compactUnchangedText() {
    return QStringLiteral("Database Tidak Diubah");
}
QString restoreUnchangedText() {
    return QStringLiteral("Database Saat Ini Tidak Diubah");
}

bool samePath(const QString& a, const QString& b) {
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty()) return false;
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    const auto canonical = [](const QString& p) {
        const QString c = QFileInfo(p).canonicalFilePath();
        return c.isEmpty() ? absoluteClean(p) : c;
    };
    return canonical(a) == canonical(b);
}

Result backup(const QString& database, const QString& target, bool overwrite) {
    const QString shown = QDir::toNativeSeparators(target);
    if (target.trimmed().isEmpty()) return failure(QStringLiteral("Nama File Backup Masih Kosong"));
    if (samePath(database, target)) return failure(QStringLiteral("File Backup Sama Dengan File Asli"));
    const QFileInfo info(target);
    if (!overwrite && (info.exists() || info.isSymLink()))
        return Result{false, QStringLiteral("File [%1] Telah Ada").arg(shown), true};
    const QString folder = folderOf(target);
    if (!QFileInfo(folder).isDir())
        return failure(QStringLiteral("Folder [%1] Tidak Ada").arg(QDir::toNativeSeparators(folder)));
    const QString stem = info.fileName() + QStringLiteral(".backup");
    QString temp;
    try {
        removeLeftovers(folder, stem);
        temp = createWorkingFile(folder, stem);
        const mv::Connection cn = mv::Connection::openFile(database);
        cn.execute(QStringLiteral("VACUUM INTO ?"), {temp});
        if (overwrite) {
            renameOver(temp, target);
        } else {
            const bool linked = linkIfFree(temp, target);
            removeQuietly(temp);
            if (!linked) return Result{false, QStringLiteral("File [%1] Telah Ada").arg(shown), true};
        }
        return success();
    } catch (const Refusal& r) {
        removeQuietly(temp);
        return failure(r.reason);
    } catch (const mv::Error& e) {
        removeQuietly(temp);
        return failure(reasonOf(e, QStringLiteral("Database Tidak Dapat Disalin Ke File [%1]").arg(shown)));
    }
}

Result compact(const QString& database) {
    if (!QFileInfo(database).isFile())
        return failure(
            QStringLiteral("File Database [%1] Tidak Ditemukan").arg(QDir::toNativeSeparators(database)));
    const QString canonical = QFileInfo(database).canonicalFilePath();
    const QString temp = QFileInfo(canonical).absolutePath() + QStringLiteral("/Backup.mdb");
    bool created = false;
    const auto clearUp = [&] {
        mv::Connection::closeAllOn(temp);
        if (created) removeQuietly(temp);
    };
    try {
        ExclusiveUse use(canonical);
        const QFileInfo left(temp);
        if (left.exists() || left.isSymLink()) {
            // Ours only when no other compact can be writing it: the lock above
            // shuts out every other copy of this program.
            if (!isOurs(temp))
                return failure(QStringLiteral("File [%1] Telah Ada").arg(QDir::toNativeSeparators(temp)));
        }
        removeOurs(temp);
        createOwnerOnly(temp);
        created = true;
        use.connection().execute(QStringLiteral("VACUUM INTO ?"), {temp});
        checkCopy(temp);
        renameOver(temp, canonical);
        created = false;
        use.release();
        mv::Connection::openFile(canonical);  // the program goes on with the compacted file
        return success();
    } catch (const Refusal& r) {
        clearUp();
        return failure(r.reason);
    } catch (const mv::Error& e) {
        clearUp();
        return failure(reasonOf(e, QStringLiteral("Database Tidak Dapat Dipadatkan")));
    }
}

bool isSystemDatabase(const QString& file, QString* why) {
    const auto no = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    if (!info.isFile()) return no(QStringLiteral("File [%1] Tidak Ditemukan").arg(shown));
    // The engine would take an empty file for an empty database.
    if (info.size() == 0) return no(QStringLiteral("File [%1] Kosong, Bukan File Database").arg(shown));
    QString layoutError;
    const QList<mv::db::TableLayout>& tables = installationLayout(&layoutError);
    if (tables.isEmpty()) return no(QStringLiteral("File [%1] Tidak Dapat Diperiksa").arg(shown));
    const QString notOurs = QStringLiteral("File [%1] Bukan Database Program Ini").arg(shown);
    QString missing;
    try {
        {
            // Opening checks for the document store; a file that is no
            // database at all fails there too, each told as what it is.
            mv::Connection cn;
            try {
                cn = mv::Connection::openFile(file, true);
            } catch (const mv::Error& e) {
                mv::Connection::closeAllOn(file);
                return no(e.description());
            }
            const QString answer = cn.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
            if (answer != QLatin1String("ok")) {
                missing = QStringLiteral("File [%1] Rusak").arg(shown);
            } else {
                for (const mv::db::TableLayout& t : tables) {
                    if (!cn.tableExists(t.name)) {
                        missing = notOurs + QStringLiteral(": Tabel %1 Tidak Ada").arg(t.name);
                        break;
                    }
                    QStringList have;
                    for (const mv::Field& f : cn.tableFields(t.name)) have << f.name;
                    for (const QString& column : t.columns) {
                        if (!have.contains(column, Qt::CaseInsensitive)) {
                            missing =
                                notOurs +
                                QStringLiteral(": Tabel %1 Tidak Memiliki Kolom %2").arg(t.name, column);
                            break;
                        }
                    }
                    if (!missing.isEmpty()) break;
                }
            }
        }
        mv::Connection::closeAllOn(file);
        return missing.isEmpty() ? true : no(missing);
    } catch (const mv::Error&) {
        mv::Connection::closeAllOn(file);
        return no(QStringLiteral("File [%1] Rusak").arg(shown));
    }
}

Result restore(const QString& source, const QString& database) {
    if (samePath(source, database))
        return failure(QStringLiteral("File Yang Akan Di Restore Sama Dengan File Asli"));
    QString why;
    if (!isSystemDatabase(source, &why) || !holdsAUser(source, &why)) return failure(why);
    const QString canonical = QFileInfo(database).canonicalFilePath();
    if (canonical.isEmpty())
        return failure(
            QStringLiteral("File Database [%1] Tidak Ditemukan").arg(QDir::toNativeSeparators(database)));
    const QString folder = QFileInfo(canonical).absolutePath();
    const QString name = QFileInfo(canonical).fileName();
    const QString incomingStem = name + QStringLiteral(".restore");
    const QString safetyStem = name + QStringLiteral(".before-restore");
    const QString safety = canonical + QStringLiteral(".before-restore");
    QString incoming, safetyTemp;
    const auto clearUp = [&] {
        mv::Connection::closeAllOn(source);
        if (!incoming.isEmpty()) mv::Connection::closeAllOn(incoming);
        removeQuietly(incoming);
        removeQuietly(safetyTemp);
    };
    try {
        ExclusiveUse use(canonical);
        removeLeftovers(folder, incomingStem);
        removeLeftovers(folder, safetyStem);
        incoming = createWorkingFile(folder, incomingStem);
        {
            const mv::Connection from = mv::Connection::openFile(source, true);
            from.execute(QStringLiteral("VACUUM INTO ?"), {incoming});
        }
        mv::Connection::closeAllOn(source);
        checkCopy(incoming);
        // The database as it was, kept beside it until the next restore.
        safetyTemp = createWorkingFile(folder, safetyStem);
        use.connection().execute(QStringLiteral("VACUUM INTO ?"), {safetyTemp});
        renameOver(safetyTemp, safety);
        safetyTemp.clear();
        renameOver(incoming, canonical);
        incoming.clear();
        use.release();
        mv::Connection::openFile(canonical);
        return success();
    } catch (const Refusal& r) {
        clearUp();
        return failure(r.reason);
    } catch (const mv::Error& e) {
        clearUp();
        return failure(reasonOf(e, QStringLiteral("File [%1] Tidak Dapat Disalin Menjadi Database")
                                       .arg(QDir::toNativeSeparators(source))));
    }
}

}  // namespace DbaseMaintenance
