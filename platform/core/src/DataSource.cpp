#include "mv/DataSource.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTextStream>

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

// Each connection opens the data source, so an entry is read once and then
// only looked at (one stat per file) until one of the files changes.
struct Lookup {
    QStringList files;
    QList<FileStamp> stamps;
    std::optional<DataSourceEntry> entry;
    // A file written just before it was read may be written again within
    // the same tick of the file system's clock, leaving the same stamp:
    // such a reading is not kept.
    bool trusted = false;
};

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
    {
        const QMutexLocker lock(&lookupsLock());
        const auto it = lookups().constFind(key);
        // The files after the one the entry came from do not matter.
        if (it != lookups().constEnd() && it->trusted && it->files == files) {
            bool same = true;
            for (qsizetype i = 0; same && i < it->stamps.size(); ++i)
                same = stampOf(files[i]) == it->stamps[i];
            if (same) return it->entry;
        }
    }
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
    // come back unless both times are that recent already.
    for (const FileStamp& st : lookup.stamps)
        if (st.exists && st.changed > now - kClockTick && st.modified > now - kClockTick)
            lookup.trusted = false;
    const QMutexLocker lock(&lookupsLock());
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
