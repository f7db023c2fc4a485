#pragma once
// Stored returns printed through the dispatcher into a PDF folder of the
// test's own, and their pages read back. Writing the golden files
// (MORVANE_UPDATE_GOLDEN=1) keeps the folder for a look at the PDFs.

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "COutputPPh.h"
#include "PdfText.h"
#include "mv/report/PrintSink.h"

class ReturnPdfFolder {
  public:
    QTemporaryDir dir;

    ReturnPdfFolder() {
        mv::report::setPrintSink(nullptr);
        qputenv("MORVANE_PRINT_PDF_DIR", dir.path().toUtf8());
        if (qEnvironmentVariableIntValue("MORVANE_UPDATE_GOLDEN") == 1) {
            dir.setAutoRemove(false);
            std::printf("PDFs kept in %s\n", qPrintable(dir.path()));
        }
    }
    ~ReturnPdfFolder() { qunsetenv("MORVANE_PRINT_PDF_DIR"); }

    // Prints the stored return of the period into the folder; the file its
    // designer's name gives.
    QString print(const QString& npwp, const QString& form, int month, int year, const QString& designer) {
        const int n = mv::report::PdfFolderSink::nextNumber();
        COutputPPh out;
        out.pCetakSPTLNG(npwp, form, month, year, QStringLiteral("-"), 0);
        const QString file =
            dir.filePath(QStringLiteral("%1-%2.pdf").arg(n, 4, 10, QLatin1Char('0')).arg(designer));
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        return file;
    }
    // The same print as the print sink receives it.
    static mv::report::Document recorded(const QString& npwp, const QString& form, int month, int year) {
        auto recording = std::make_shared<mv::report::RecordingSink>();
        mv::report::setPrintSink(recording);
        COutputPPh out;
        out.pCetakSPTLNG(npwp, form, month, year, QStringLiteral("-"), 0);
        mv::report::setPrintSink(nullptr);
        return recording->printed.isEmpty() ? mv::report::Document() : recording->printed.last();
    }
    // The first page in grey at 144 dpi, ten twips a pixel.
    QImage pixels(const QString& file) {
        const QString prefix = dir.filePath(QStringLiteral("page"));
        pdftext::run(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-gray"),
                      QStringLiteral("-singlefile"), file, prefix});
        return QImage(prefix + QStringLiteral(".pgm"));
    }
};

// One Legal page whose texts are set in the report fonts: Liberation Serif
// and Wine's Tahoma, never the last fallback.
inline void expectOneLegalPageInReportFonts(const QString& file) {
    const QString info = pdftext::run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 1008 pts"))))
        << info.toStdString();
    const QString fonts = pdftext::run(QStringLiteral("pdffonts"), {file});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Tahoma"))) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVu"))) << fonts.toStdString();
}
