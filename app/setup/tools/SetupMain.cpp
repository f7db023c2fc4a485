// morvane-setup: prepares a user's account for the program. Each step is
// done only when it is missing, so running it again changes nothing:
// the installation database, the data source entry that names it, the
// short date setting, and the first administrator of a database without
// users.

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "cMenuUser.h"
#include "mv/ActionScope.h"
#include "mv/DataSource.h"
#include "mv/Database.h"
#include "mv/InstallationDb.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/Vb.h"

namespace {

const QString kShortDatePattern = QStringLiteral("DD/MM/YYYY");

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

bool fail(const QString& text) {
    err() << "morvane-setup: " << text << Qt::endl;
    return false;
}

// The database named by an existing entry, else the default one; created
// when the file is missing, never replaced.
bool setUpDatabaseAndDataSource() {
    const auto entry = mv::DataSource::find();
    QString file;
    if (entry) {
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
    if (!mv::DataSource::writeEntryIfMissing(mv::kDataSourceName, file, &error))
        return fail(QStringLiteral("Cannot write the data source entry to %1: %2")
                        .arg(mv::DataSource::userIniFile(), error));
    out() << "Wrote the data source [" << mv::kDataSourceName << "] to " << mv::DataSource::userIniFile()
          << " (Database=" << file << ")." << Qt::endl;
    return true;
}

bool setUpShortDate() {
    const QString settingsFile = mv::Settings::open()->fileName();
    const QString current = mv::Settings::shortDatePattern();
    if (!current.isEmpty()) {
        out() << "Short date format \"" << current << "\" in " << settingsFile << " left as it is."
              << Qt::endl;
        return true;
    }
    mv::Settings::setShortDatePattern(kShortDatePattern);
    if (mv::Settings::shortDatePattern() != kShortDatePattern)
        return fail(QStringLiteral("Cannot write the short date format to %1.").arg(settingsFile));
    out() << "Set the short date format to " << kShortDatePattern << " in " << settingsFile << "."
          << Qt::endl;
    return true;
}

// ---- The first administrator -------------------------------------------------

const QString kAdminGroup = QStringLiteral("Administrator");
constexpr int kLongestEntry = cMenuUser::kLongestEntry;  // what the login dialog takes

// One line of standard input without its line end; nothing at its end.
std::optional<QString> readLine() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

// Whether a standard input that is no terminal brings anything within a
// moment: one left open and silent (a caller that gives none) counts as no
// input rather than holding the set-up forever.
bool inputArrives() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return poll(&in, 1, 2000) > 0;
}

// Asks on the terminal; the typed text is not shown when `hidden`.
std::optional<QString> ask(const QString& prompt, bool hidden) {
    out() << prompt << Qt::flush;
    termios saved{};
    const bool masked = hidden && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (masked) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const auto line = readLine();
    if (masked) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        out() << Qt::endl;
    }
    return line;
}

struct Administrator {
    QString name;
    QString password;
};

bool acceptable(const Administrator& a) {
    if (a.name.isEmpty() || a.name.size() > kLongestEntry)
        return fail(QStringLiteral("The user name must have 1 to %1 characters.").arg(kLongestEntry));
    if (a.password.isEmpty() || a.password.size() > kLongestEntry)
        return fail(QStringLiteral("The password must have 1 to %1 characters.").arg(kLongestEntry));
    return true;
}

// On a terminal: the name (Enter takes "admin") and the password, typed
// twice without being shown. Otherwise the first two lines of standard
// input: the name and the password.
// Nothing at all on a standard input that is no terminal (`noInput`): the
// rest of the set-up stands, and the administrator waits for a run that
// gives one.
std::optional<Administrator> askAdministrator(bool* noInput) {
    Administrator a;
    if (!isatty(STDIN_FILENO)) {
        const auto name = inputArrives() ? readLine() : std::nullopt;
        if (!name) {
            *noInput = true;
            return std::nullopt;
        }
        const auto password = readLine();
        if (!password) {
            fail(
                QStringLiteral("The administrator's password is missing: give the user name and the password "
                               "as the first two lines of standard input."));
            return std::nullopt;
        }
        a = {name->trimmed(), password->trimmed()};
        if (!acceptable(a)) return std::nullopt;
        return a;
    }
    out() << "The database has no user yet: set up its administrator, who holds every right." << Qt::endl;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto name = ask(QStringLiteral("Administrator user name [admin]: "), false);
        if (!name) return std::nullopt;
        a.name = name->trimmed().isEmpty() ? QStringLiteral("admin") : name->trimmed();
        const auto password = ask(QStringLiteral("Password for %1: ").arg(a.name), true);
        if (!password) return std::nullopt;
        const auto again = ask(QStringLiteral("The same password again: "), true);
        if (!again) return std::nullopt;
        a.password = password->trimmed();
        if (a.password != again->trimmed()) {
            err() << "The two passwords differ; try again." << Qt::endl;
            continue;
        }
        if (acceptable(a)) return a;
    }
    fail(QStringLiteral("No administrator was set up."));
    return std::nullopt;
}

// Group "01" and the first administrator with all of the catalogue's
// rights, when the database has no user; left alone otherwise.
bool setUpAdministrator() {
    int users = 0;
    try {
        users = mv::Connection::open().scalar(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv")).toInt();
    } catch (const mv::Error& e) {
        return fail(e.description());
    }
    if (users > 0) {
        out() << "The database has its users; left as they are." << Qt::endl;
        return true;
    }
    bool noInput = false;
    const auto admin = askAdministrator(&noInput);
    if (noInput) {
        err()
            << "morvane-setup: the database has no user yet, and nobody can log in until it has one. Run "
               "morvane-setup on a terminal, or give the administrator's user name and password as the first "
               "two lines of its standard input."
            << Qt::endl;
        return true;
    }
    if (!admin) return false;

    mv::ActionScope scope;
    cMenuUser store;
    if (!store.pCreateGroup(kAdminGroup)) return fail(QStringLiteral("The group could not be created."));
    const QString group =
        mv::Connection::open()
            .scalar(QStringLiteral("SELECT KDGROUPS FROM tGroupsREdEvuv WHERE URAIAN = ?"), {kAdminGroup})
            .toString();
    const QString today = mv::vb::Format(mv::clock().today(), QStringLiteral("DD/MM/YYYY"));
    if (!store.pCreateUser(admin->name, admin->password, group, {}, admin->name, {}, {}, today,
                           QStringLiteral("A")))
        return fail(QStringLiteral("The administrator could not be created."));
    int rights = 0;
    try {
        rights = mv::Connection::open().execute(
            QStringLiteral(
                "INSERT INTO tHakMenuREdEvuv (UNAME, ID_MENU) SELECT ?, ID_MENU FROM tMenuREdEvuv"),
            {admin->name});
    } catch (const mv::Error& e) {
        scope.fail(e);
    }
    if (!scope.commit()) return fail(QStringLiteral("The administrator could not be created."));
    out() << "Created group " << group << " (" << kAdminGroup << ") and the administrator " << admin->name
          << " with " << rights << " rights." << Qt::endl;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() > 1) {
        err() << "Usage: morvane-setup\nCreates the database, the data source entry, the short date "
                 "setting and the first administrator where they are missing.\n";
        return 2;
    }
    if (!setUpDatabaseAndDataSource()) return 1;
    if (!setUpShortDate()) return 1;
    if (!setUpAdministrator()) return 1;
    return 0;
}
