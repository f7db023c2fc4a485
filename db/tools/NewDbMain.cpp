// morvane-newdb FILE: writes a new installation database to FILE; never
// overwrites an existing file.

#include <QCoreApplication>
#include <QTextStream>

#include "mv/InstallationDb.h"

// Exit codes: 0 for success or requested help, 1 when the database could not be created, 2 for
// wrong usage.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    const QString usage =
        QStringLiteral("Usage: morvane-newdb FILE\nWrites a new installation database to FILE.\n");
    if (args.size() == 2 && (args[1] == u"-h" || args[1] == u"--help")) {
        out << usage;
        return 0;
    }
    // A leading dash is refused, so a mistyped option never becomes a file name; a file called -x
    // can still be given as ./-x.
    if (args.size() != 2 || args[1].startsWith(u'-')) {
        err << usage;
        return 2;
    }
    QString error;
    if (!mv::db::createInstallationDatabase(args[1], &error)) {
        err << "morvane-newdb: " << error << "\n";
        return 1;
    }
    out << "Created the database " << args[1] << "\n";
    return 0;
}
