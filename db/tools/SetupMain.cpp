// morvane-setup: prepares a user's account for the program. Each step is
// done only when it is missing, so running it again changes nothing:
// the installation database, the data source entry that names it, and the
// short date setting.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "mv/DataSource.h"
#include "mv/InstallationDb.h"
#include "mv/Settings.h"

namespace {

const QString kShortDatePattern = QStringLiteral("DD/MM/YYYY");

// One stream for the whole process, built on first use. The step reports end in Qt::endl, which
// flushes, so they keep their order relative to the messages from err().
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// The result is false in every case, so a step can report its error and give up in one return
// statement.
bool fail(const QString& text) {
    err() << "morvane-setup: " << text << Qt::endl;
    return false;
}

// The database named by an existing entry, else the default one; created
// when the file is missing, never replaced.
bool setUpDatabaseAndDataSource() {
    // Looked up once: the same result picks the file here and decides further down whether an
    // entry has to be written.
    const auto entry = mv::DataSource::find();
    QString file;
    if (entry) {
        // The default file is no way out here: the entry would stay in place and still name
        // nothing.
        if (entry->database.isEmpty())
            return fail(QStringLiteral("The data source entry [%1] in %2 names no database file.")
                            .arg(mv::kDataSourceName, entry->iniFile));
        file = entry->database;
    } else {
        file = mv::db::defaultDatabaseFile();
    }

    if (QFileInfo::exists(file)) {
        out() << "Database " << file << " exists; left as it is." << Qt::endl;
    } else {
        const QString folder = QFileInfo(file).absolutePath();
        // mkpath also creates missing parent folders and succeeds when the folder is already
        // there.
        if (!QDir().mkpath(folder)) return fail(QStringLiteral("Cannot create the folder %1.").arg(folder));
        QString error;
        if (!mv::db::createInstallationDatabase(file, &error)) return fail(error);
        out() << "Created the database " << file << "." << Qt::endl;
    }

    if (entry) {
        out() << "Data source [" << mv::kDataSourceName << "] in " << entry->iniFile << " names " << file
              << "; left as it is." << Qt::endl;
        return true;
    }
    QString error;
    // Comes after the file has been found or created, so a failed creation leaves no new entry
    // behind.
    if (!mv::DataSource::writeEntryIfMissing(mv::kDataSourceName, file, &error))
        return fail(QStringLiteral("Cannot write the data source entry to %1: %2")
                        .arg(mv::DataSource::userIniFile(), error));
    out() << "Wrote the data source [" << mv::kDataSourceName << "] to " << mv::DataSource::userIniFile()
          << " (Database=" << file << ")." << Qt::endl;
    return true;
}

// An empty pattern counts as not set; a pattern that is already there is kept, even if it differs
// from kShortDatePattern.
bool setUpShortDate() {
    const QString settingsFile = mv::Settings::open()->fileName();
    const QString current = mv::Settings::shortDatePattern();
    if (!current.isEmpty()) {
        out() << "Short date format \"" << current << "\" in " << settingsFile << " left as it is."
              << Qt::endl;
        return true;
    }
    mv::Settings::setShortDatePattern(kShortDatePattern);
    // Success is judged by reading the pattern back and comparing it.
    if (mv::Settings::shortDatePattern() != kShortDatePattern)
        return fail(QStringLiteral("Cannot write the short date format to %1.").arg(settingsFile));
    out() << "Set the short date format to " << kShortDatePattern << " in " << settingsFile << "."
          << Qt::endl;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // arguments() includes the program name, so a size above 1 means that something was passed.
    if (app.arguments().size() > 1) {
        err() << "Usage: morvane-setup\nCreates the database, the data source entry and the short date "
                 "setting where they are missing.\n";
        return 2;
    }
    // The first failure ends the run, so the date setting is not touched when the database step
    // fails.
    if (!setUpDatabaseAndDataSource()) return 1;
    if (!setUpShortDate()) return 1;
    return 0;
}
