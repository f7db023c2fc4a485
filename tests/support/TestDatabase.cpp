/*
 * Keeps the tests away from the user's settings and data by placing everything in one scratch
 * folder. isolateEnvironment() must run before the first TempDatabase, because it sets the ODBCINI
 * path that the constructor writes to and the destructor removes. Each TempDatabase points the
 * data source at its own new file, so the one made last is in effect. Stored texts are checked
 * when a database ends and again over the whole folder after the last test.
 */
#include "mv/test/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <clocale>

#include "mv/InstallationDb.h"
#include "mv/Vb.h"
#include "mv/test/StoredTexts.h"

namespace mv::test {

namespace {
QTemporaryDir* scratch() {
    // Made on the first call and removed at program exit, after the final check has read it.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/morvane-test-XXXXXX"));
    return &dir;
}
}  // namespace

QString scratchFolder() {
    return scratch()->path();
}

bool useProcessLocale(const char* name) {
    const QString full = QString::fromLatin1(name);
    // Cuts off the encoding: "id_ID.UTF-8" gives "id_ID", the name of the locale's source file.
    const QString language = full.section(u'.', 0, 0);
    // Built before any attempt to set it: the C library remembers a locale
    // it once failed to find.
    if (full != u"C" && full != u"POSIX" &&
        QFile::exists(QStringLiteral("/usr/share/i18n/locales/") + language)) {
        const QString dir = scratchFolder() + QStringLiteral("/locales");
        if (!QFileInfo::exists(dir + u'/' + full)) {
            QDir().mkpath(dir);
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), language, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                               dir + u'/' + full});
        }
        // Tells the C library where the built locales are, so it has to come before setlocale().
        qputenv("LOCPATH", dir.toLocal8Bit());
    }
    return std::setlocale(LC_ALL, name) != nullptr;
}

void isolateEnvironment() {
    const QString base = scratchFolder();
    QDir().mkpath(base + QStringLiteral("/config"));
    QDir().mkpath(base + QStringLiteral("/data"));
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toLocal8Bit());
    qputenv("ODBCINI", (base + QStringLiteral("/odbc.ini")).toLocal8Bit());
    // Fixes the number and date format, so expected texts do not depend on the machine.
    vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
}

TempDatabase::TempDatabase() : dir_(scratchFolder() + QStringLiteral("/db-XXXXXX")) {
    file_ = dir_.path() + QStringLiteral("/Morvane.db");
    QString error;
    if (!db::createInstallationDatabase(file_, &error))
        ADD_FAILURE() << "cannot create the database: " << error.toStdString();
    QFile ini(QString::fromLocal8Bit(qgetenv("ODBCINI")));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) ADD_FAILURE() << "cannot write odbc.ini";
    ini.write(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\n").arg(kDataSourceName, file_).toUtf8());
}

TempDatabase::~TempDatabase() {
    // Connections are closed first, so that the check reads a file no longer in use.
    Connection::closeAllOn(file_);
    expectNoExponentIn(file_);
    QFile::remove(QString::fromLocal8Bit(qgetenv("ODBCINI")));
}

namespace {

// The databases a test left in the scratch folder (the data folder of a
// set-up it ran, copies it made) are read once more when the run ends.
class StoredTextsCheck final : public ::testing::Environment {
  public:
    void TearDown() override {
        // Takes in every file at any depth, whatever its name.
        QDirIterator it(scratchFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) expectNoExponentIn(it.next());
    }
};

}  // namespace

::testing::Environment* storedTextsCheck() {
    // Google Test takes ownership of a registered environment and deletes it.
    return new StoredTextsCheck;
}

}  // namespace mv::test
