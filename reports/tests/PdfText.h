#pragma once
// Reading a written PDF back with the poppler tools: their output, and the
// words of its pages with their places in twips.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMultiHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "mv/report/Document.h"
#include "mv/test/Files.h"

namespace pdftext {

inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    int page;
    double left, top, width;
    int line;  // poppler's line number within its block
    int block;
};

// Words of every page in twips, by text.
inline QMultiHash<QString, Word> words(const QString& pdf) {
    QMultiHash<QString, Word> out;
    const QStringList rows =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-r"), QStringLiteral("1440"), QStringLiteral("-tsv"), pdf, QStringLiteral("-")})
            .split(u'\n');
    for (const QString& row : rows.mid(1)) {
        const QStringList c = row.split(u'\t');
        if (c.size() < 12 || c[11].isEmpty() || c[0] != u"5") continue;
        out.insert(c[11], {c[1].toInt(), c[6].toDouble(), c[7].toDouble(), c[8].toDouble(), c[4].toInt(),
                           c[3].toInt()});
    }
    return out;
}

// The first page of a document as the printer sees it: written to PDF in
// `dir`, rendered grey at 144 dpi, ten twips a pixel.
inline QImage pixels(const mv::report::Document& doc, const QString& dir) {
    const QString pdf = QDir(dir).filePath(QStringLiteral("pixels.pdf"));
    if (!doc.writePdf(pdf)) return {};
    const QString prefix = QDir(dir).filePath(QStringLiteral("pixels"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-gray"),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

}  // namespace pdftext

namespace golden {

// Compares a text with its golden file; MORVANE_UPDATE_GOLDEN=1 writes it.
inline void expect(const QString& name, const QString& actual) {
    mv::test::expectGolden(QStringLiteral(MV_GOLDEN_DIR "/") + name, actual);
}

// The text poppler reads from a PDF, blank runs folded.
inline QString foldedText(const QString& pdf) {
    QString text =
        pdftext::run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    text.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
    return text;
}

}  // namespace golden
