// morvane-readreport FILE [--name ORIGINAL_NAME]
// Writes the plain form of a reporting file to standard output. The key
// comes from the file's name; a file that was renamed is read with the name
// it was written under.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

#include "ReportingFile.h"

// Exits with 0 when the plain form or the help was written, 1 when the file cannot be read or the
// output fails, and 2 for a wrong command line.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString usage = QStringLiteral(
        "Usage: morvane-readreport FILE [--name ORIGINAL_NAME]\n"
        "Writes the plain form of the reporting file FILE to standard output; a renamed file is read with "
        "the name it was written under.\n");
    const QStringList args = app.arguments().mid(1);
    QStringList files;
    QString name;
    bool help = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--name") {
            // The argument after --name is taken as it is, even with a leading dash. Given twice,
            // the last name counts.
            if (++i >= args.size()) {
                err << "morvane-readreport: --name needs the original file name\n" << usage;
                return 2;
            }
            name = args[i];
        } else if (arg == u"-h" || arg == u"--help") {
            // Help is only noted here, so a wrong option later in the line still ends with 2. It
            // is answered before the files are counted and thus needs no FILE.
            help = true;
        } else if (arg.startsWith(u'-')) {
            err << "morvane-readreport: unknown option \"" << arg << "\"\n" << usage;
            return 2;
        } else {
            files << arg;
        }
    }
    if (help) {
        out << usage;
        return 0;
    }
    if (files.size() != 1) {
        err << usage;
        return 2;
    }
    const ReportingFile::Contents contents = ReportingFile::read(files.first(), name);
    if (!contents.ok()) {
        std::fprintf(stderr, "morvane-readreport: %s\n", contents.error.toLocal8Bit().constData());
        return 1;
    }
    // The bytes go out raw, since a text stream would convert them. Buffered output may fail only
    // when flushed, for example on a full disk, so fflush() is checked too.
    if (std::fwrite(contents.plain.constData(), 1, static_cast<size_t>(contents.plain.size()), stdout) !=
            static_cast<size_t>(contents.plain.size()) ||
        std::fflush(stdout) != 0) {
        std::fputs("morvane-readreport: standard output cannot be written\n", stderr);
        return 1;
    }
    return 0;
}
