#include "mv/DataSource.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTextStream>
#include <algorithm>

#include "mv/OwnerOnlyFile.h"

namespace mv {

namespace {

// A section of an odbc.ini: keys without regard to case, as unixODBC reads them.
std::optional<DataSourceEntry> readSection(const QString& file, const QString& name) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QTextStream in(&f);
    bool inSection = false;
    std::optional<DataSourceEntry> entry;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            if (inSection) break;
            inSection = line.mid(1, line.size() - 2).trimmed().compare(name, Qt::CaseInsensitive) == 0;
            if (inSection) entry = DataSourceEntry{name, {}, {}, file};
            continue;
        }
        if (!inSection) continue;
        const int eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key.compare(u"Database", Qt::CaseInsensitive) == 0 ||
            key.compare(u"DBQ", Qt::CaseInsensitive) == 0) {
            if (entry->database.isEmpty() || key.compare(u"Database", Qt::CaseInsensitive) == 0)
                entry->database = value;
        } else if (key.compare(u"Password", Qt::CaseInsensitive) == 0 ||
                   key.compare(u"PWD", Qt::CaseInsensitive) == 0) {
            entry->password = value;
        }
    }
    return entry;
}

// What a file looked like when it was read: any write or replacement
// changes its change time, its size or its inode.
struct FileStamp {
    bool exists = false;
    quint64 device = 0, inode = 0;
    qint64 size = 0, modified = 0, changed = 0;  // times in nanoseconds
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return {};
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {true, quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

// An entry is read once and then only looked at (one stat per file) until
// one of the files changed.
struct Lookup {
    QStringList files;
    QList<FileStamp> stamps;
    std::optional<DataSourceEntry> entry;
    // A file written just before it was read may be written again within
    // the same tick of the file system's clock, leaving the same stamp: such
    // a reading is kept only while the file is watched, so that the second
    // write is told, and until then (ns) only the watch tells it.
    bool trusted = false;
    qint64 toldUntil = 0;
};

// Changes of the files searched, as the kernel tells them: a file written
// twice in one tick of its clock keeps its stamp, but each write is told.
// The folder of each file (and of the file a link leads to) is watched, so a
// file created, replaced or removed is told as well.
class Watch {
  public:
    ~Watch() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Watches the folders of the file; false when it cannot be watched.
    bool watch(const QString& file) {
        if (fd_ < 0) return false;
        bool all = true;
        for (const QString& path : namesOf(file)) {
            const QString folder = QFileInfo(path).absolutePath();
            if (folders_.contains(folder)) continue;
            const int wd =
                ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                    IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE |
                                        IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF);
            if (wd < 0) {
                all = false;
                continue;
            }
            folders_.insert(folder, wd);
            byWatch_.insert(wd, folder);
        }
        return all;
    }
    // The files told changed since the last call; `all` when anything may
    // have changed (the kernel's queue overflowed, or a folder went away).
    QSet<QString> changed(bool* all) {
        QSet<QString> files;
        *all = false;
        if (fd_ < 0) return files;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                const QString folder = byWatch_.value(e->wd);
                if (e->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                    *all = true;
                    if (e->mask & IN_IGNORED) {
                        byWatch_.remove(e->wd);
                        folders_.remove(folder);
                    }
                    continue;
                }
                if (e->len > 0 && !folder.isEmpty()) files.insert(folder + u'/' + QFile::decodeName(e->name));
            }
        }
        return files;
    }
    // Whether a change of the file is among these.
    static bool touches(const QSet<QString>& changed, const QString& file) {
        const QStringList names = namesOf(file);
        return std::any_of(names.cbegin(), names.cend(),
                           [&](const QString& n) { return changed.contains(n); });
    }

  private:
    // The file's name, and the name of the file a link leads to.
    static QStringList namesOf(const QString& file) {
        const QFileInfo info(file);
        QStringList names{QDir::cleanPath(info.absoluteFilePath())};
        if (const QString target = info.canonicalFilePath(); !target.isEmpty() && target != names[0])
            names << target;
        return names;
    }
    int fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QHash<QString, int> folders_;
    QHash<int, QString> byWatch_;
};

Watch& watch() {
    static Watch w;
    return w;
}

QMutex& lookupsLock() {
    static QMutex m;
    return m;
}
QHash<QString, Lookup>& lookups() {
    static QHash<QString, Lookup> l;
    return l;
}

// ns: the coarsest file times in use (two seconds on FAT, one on ext3),
// with room to spare.
constexpr qint64 kClockTick = 3'000'000'000;

// A reading of a file told changed since is not kept, whichever entry it
// was read for.
void forgetChanged() {
    bool all = false;
    const QSet<QString> changed = watch().changed(&all);
    if (all) {
        lookups().clear();
        return;
    }
    if (changed.isEmpty()) return;
    for (auto it = lookups().begin(); it != lookups().end();) {
        const bool touched = std::any_of(it->files.cbegin(), it->files.cbegin() + it->stamps.size(),
                                         [&](const QString& file) { return Watch::touches(changed, file); });
        it = touched ? lookups().erase(it) : std::next(it);
    }
}

}  // namespace

QString DataSource::userIniFile() {
    const QByteArray env = qgetenv("ODBCINI");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QDir::homePath() + QStringLiteral("/.odbc.ini");
}

QStringList DataSource::iniFiles() {
    return {userIniFile(), QStringLiteral("/etc/odbc.ini")};
}

std::optional<DataSourceEntry> DataSource::find(const QString& name) {
    const QStringList files = iniFiles();
    const QString key = name.toLower();
    const QMutexLocker lock(&lookupsLock());
    // The watch is asked only while a reading relies on it; past the tick a
    // later write changes the stamp.
    const qint64 before = QDateTime::currentMSecsSinceEpoch() * 1000000;
    if (std::any_of(lookups().cbegin(), lookups().cend(), [](const Lookup& l) { return l.toldUntil != 0; })) {
        forgetChanged();
        for (Lookup& l : lookups())
            if (l.toldUntil < before) l.toldUntil = 0;
    }
    const auto it = lookups().constFind(key);
    // The files after the one the entry came from do not matter.
    if (it != lookups().constEnd() && it->trusted && it->files == files) {
        bool same = true;
        for (qsizetype i = 0; same && i < it->stamps.size(); ++i) same = stampOf(files[i]) == it->stamps[i];
        if (same) return it->entry;
    }
    // Watched before it is read, so that a write after the reading is told;
    // whatever was told until now is in the reading.
    QList<bool> watched;
    for (const QString& file : files) watched << watch().watch(file);
    forgetChanged();
    QList<FileStamp> stamps;
    for (const QString& file : files) stamps << stampOf(file);
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
    Lookup lookup{files, stamps, std::nullopt, true};
    for (qsizetype i = 0; i < files.size(); ++i) {
        if ((lookup.entry = readSection(files[i], name))) {
            lookup.stamps.resize(i + 1);
            break;
        }
    }
    // A later write gives the file that moment's times: the stamp cannot
    // come back unless both times are that recent already. A watched file
    // tells that write itself.
    for (qsizetype i = 0; i < lookup.stamps.size(); ++i) {
        const FileStamp& st = lookup.stamps[i];
        if (!st.exists || st.changed <= now - kClockTick || st.modified <= now - kClockTick) continue;
        if (!watched[i]) lookup.trusted = false;
        lookup.toldUntil = std::max(lookup.toldUntil, std::min(st.changed, st.modified) + kClockTick);
    }
    lookups().insert(key, lookup);
    return lookup.entry;
}

bool DataSource::writeEntryIfMissing(const QString& name, const QString& databaseFile, QString* error) {
    if (find(name)) return true;
    const QString file = userIniFile();
    QByteArray existing;
    {
        QFile f(file);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) {
                if (error) *error = f.errorString();
                return false;
            }
            existing = f.readAll();
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    QByteArray text = existing;
    if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
    const QString section =
        QStringLiteral("[%1]\nDescription=Morvane database\nDriver=SQLite3\nDatabase=%2\n")
            .arg(name, QDir::cleanPath(QFileInfo(databaseFile).absoluteFilePath()));
    text += section.toUtf8();
    // The entry may hold a password: the owner's alone, written whole.
    return writeOwnerOnly(file, text, error);
}

}  // namespace mv
