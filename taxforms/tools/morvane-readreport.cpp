// morvane-readreport FILE [--name ORIGINAL_NAME]
// Writes the plain form of a reporting file to standard output. The key
// comes from the file's name; a file that was renamed is read with the name
// it was written under.

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "ReportingFile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString name;
    if (const qsizetype at = args.indexOf(QStringLiteral("--name")); at >= 0) {
        if (at + 1 >= args.size()) {
            std::fputs("morvane-readreport: --name needs the original file name\n", stderr);
            return 1;
        }
        name = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() != 1) {
        std::fputs("usage: morvane-readreport FILE [--name ORIGINAL_NAME]\n", stderr);
        return 1;
    }
    const ReportingFile::Contents contents = ReportingFile::read(args.first(), name);
    if (!contents.ok()) {
        std::fprintf(stderr, "morvane-readreport: %s\n", contents.error.toLocal8Bit().constData());
        return 1;
    }
    if (std::fwrite(contents.plain.constData(), 1, static_cast<size_t>(contents.plain.size()), stdout) !=
            static_cast<size_t>(contents.plain.size()) ||
        std::fflush(stdout) != 0) {
        std::fputs("morvane-readreport: standard output cannot be written\n", stderr);
        return 1;
    }
    return 0;
}
