/*
 * Reads and writes the program's settings in one ini file and works out the date pattern and
 * application folder from them. Each access opens its own QSettings object, so none is shared
 * between calls. Where a setting is empty, the date pattern falls back to the system locale and
 * the folder to the environment and the disk.
 */
#include "mv/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mv {

std::unique_ptr<QSettings> Settings::open() {
    QString base = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // An XDG_CONFIG_HOME that is unset and one that is empty are treated alike.
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return std::make_unique<QSettings>(base + QStringLiteral("/Morvane/Morvane.ini"), QSettings::IniFormat);
}

QString Settings::shortDatePattern() {
    return open()->value(QStringLiteral("International/sShortDate")).toString();
}

void Settings::setShortDatePattern(const QString& pattern) {
    auto s = open();
    s->setValue(QStringLiteral("International/sShortDate"), pattern);
    s->sync();
}

QString Settings::shortDatePatternInUse() {
    const QString own = shortDatePattern();
    if (!own.isEmpty()) return own;
    // Qt quotes literal text; Windows patterns do not.
    QString out;
    for (QChar c : QLocale::system().dateFormat(QLocale::ShortFormat))
        if (c != u'\'') out += c;
    return out;
}

// Qt patterns are case-sensitive: "MM" is the month but "mm" the minutes, so each letter is
// brought to the case Qt reads as a date. "DD/mm/YYYY" becomes "dd/MM/yyyy".
QString Settings::qtDatePattern(const QString& pattern) {
    QString out;
    for (QChar c : pattern) {
        if (c == u'D' || c == u'd')
            out += u'd';
        else if (c == u'Y' || c == u'y')
            out += u'y';
        else if (c == u'M' || c == u'm')
            out += u'M';
        else
            out += c;
    }
    return out;
}

// The first match wins: the setting, then the environment variable, then the folders around the
// executable. Configured paths are returned without checking that they exist.
QString Settings::applicationFolder() {
    const QString configured = open()->value(QStringLiteral("Paths/ApplicationFolder")).toString();
    if (!configured.isEmpty()) return configured;
    const QByteArray env = qgetenv("MORVANE_APP_FOLDER");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    // applicationDirPath() needs a live application object; without one the current folder is
    // used.
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(exeDir + QStringLiteral("/REF_SSP_NEW.csv"))) return exeDir;
        // With the executable in /opt/app/bin this gives /opt/app/share/morvane.
        const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/morvane"));
        if (QFileInfo::exists(shared)) return shared;
        return exeDir;
    }
    return QDir::currentPath();
}

// A key that is not set gives an empty string.
QString Settings::command(const QString& key) {
    return open()->value(QStringLiteral("Commands/") + key).toString();
}

QString Settings::databasePassword() {
    return open()->value(QStringLiteral("Database/Password")).toString();
}

}  // namespace mv
