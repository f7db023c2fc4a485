#include "mv/DataSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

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
        if (key.compare(u"Database", Qt::CaseInsensitive) == 0 || key.compare(u"DBQ", Qt::CaseInsensitive) == 0) {
            if (entry->database.isEmpty() || key.compare(u"Database", Qt::CaseInsensitive) == 0)
                entry->database = value;
        } else if (key.compare(u"Password", Qt::CaseInsensitive) == 0 ||
                   key.compare(u"PWD", Qt::CaseInsensitive) == 0) {
            entry->password = value;
        }
    }
    return entry;
}

}  // namespace

QString DataSource::userIniFile() {
    const QByteArray env = qgetenv("ODBCINI");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QDir::homePath() + QStringLiteral("/.odbc.ini");
}

QStringList DataSource::iniFiles() { return {userIniFile(), QStringLiteral("/etc/odbc.ini")}; }

std::optional<DataSourceEntry> DataSource::find(const QString& name) {
    for (const QString& file : iniFiles()) {
        if (auto e = readSection(file, name)) return e;
    }
    return std::nullopt;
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
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error) *error = out.errorString();
        return false;
    }
    out.write(existing);
    if (!existing.isEmpty() && !existing.endsWith('\n')) out.write("\n");
    const QString section = QStringLiteral("[%1]\nDescription=Morvane database\nDriver=SQLite3\nDatabase=%2\n")
                                .arg(name, QDir::cleanPath(QFileInfo(databaseFile).absoluteFilePath()));
    out.write(section.toUtf8());
    if (!out.commit()) {
        if (error) *error = out.errorString();
        return false;
    }
    return true;
}

}  // namespace mv
