/*
 * Decides where a finished Document goes and sends it there. printSink() hands out the installed
 * sink if there is one, else a PDF writer when a folder is configured, else the default printer.
 * The printer path sets up a QPrinter from the document's page, may pass it to a dialog hook, then
 * paints page by page. The PDF path numbers its files with a counter that the whole process
 * shares. RecordingSink keeps the documents in memory instead.
 */
#include "mv/report/PrintSink.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QtGlobal>

#include "mv/Settings.h"

namespace mv::report {

namespace {
std::shared_ptr<PrintSink>& installed() {
    static std::shared_ptr<PrintSink> s;
    return s;
}
std::function<bool(QPrinter&)>& dialogHook() {
    static std::function<bool(QPrinter&)> d;
    return d;
}
int& pdfCounter() {
    static int n = 0;
    return n;
}

// The setting wins; an empty one falls through to the environment variable. An empty result means
// printing on paper.
QString pdfFolder() {
    if (auto s = mv::Settings::open()) {
        const QString f = s->value(QStringLiteral("Print/PdfFolder")).toString();
        if (!f.isEmpty()) return f;
    }
    return qEnvironmentVariable("MORVANE_PRINT_PDF_DIR");
}

// Only ever sets noPrinter to true, so the caller has to start it at false; error is not written
// here.
bool setUpDefault(QPrinter& printer, const Document& doc, bool* noPrinter) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (noPrinter) *noPrinter = true;
        return false;
    }
    printer.setPrinterName(info.printerName());
    const PageSetup& ps = doc.pageSetup();
    // The document's items already carry the page margins, so the origin has to be the paper's
    // corner.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(ps.paperWidth / 20.0, ps.paperHeight / 20.0), QPageSize::Point,
                                  QString(), QPageSize::FuzzyMatch));
    printer.setPageOrientation(ps.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(doc.title());
    return true;
}
}  // namespace

// The fallback is kept between calls and rebuilt when the kind of sink or the folder changes, so a
// reference held across such a change dangles.
PrintSink& printSink() {
    if (installed()) return *installed();
    static std::shared_ptr<PrintSink> fallback;
    const QString folder = pdfFolder();
    if (!folder.isEmpty()) {
        auto pdf = std::dynamic_pointer_cast<PdfFolderSink>(fallback);
        if (!pdf || pdf->folder() != folder) fallback = std::make_shared<PdfFolderSink>(folder);
    } else if (!std::dynamic_pointer_cast<DefaultPrinterSink>(fallback)) {
        fallback = std::make_shared<DefaultPrinterSink>();
    }
    return *fallback;
}

// Returns the sink that was installed before, so a caller can put it back; null brings back the
// automatic choice.
std::shared_ptr<PrintSink> setPrintSink(std::shared_ptr<PrintSink> sink) {
    std::swap(installed(), sink);
    return sink;
}

void setPrinterDialog(std::function<bool(QPrinter&)> dialog) {
    dialogHook() = std::move(dialog);
}

bool DefaultPrinterSink::printOn(QPrinter& printer, const Document& doc, QString* error) {
    // Every failure says so: a print is never lost in silence.
    const auto refused = [&] {
        if (error)
            *error =
                QStringLiteral("Printer %1 refused the document %2").arg(printer.printerName(), doc.title());
        return false;
    };
    QPainter p;
    if (!p.begin(&printer)) return refused();
    // The painter's unit becomes the twip, whatever the printer's resolution.
    const double scale = printer.resolution() / static_cast<double>(kTwipsPerInch);
    // begin() has already opened the first page, so newPage() starts with the second. A document
    // without pages still gives one sheet.
    for (int page = 1; page <= qMax(1, doc.pageCount()); ++page) {
        if (page > 1 && !printer.newPage()) {
            p.end();
            return refused();
        }
        // Without save and restore the scale would multiply from page to page.
        p.save();
        p.scale(scale, scale);
        doc.paint(p, page);
        p.restore();
    }
    return p.end() || refused();
}

bool DefaultPrinterSink::print(const Document& doc, QString* error, bool* noPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    if (!setUpDefault(printer, doc, noPrinter)) return false;
    return printOn(printer, doc, error);
}

bool DefaultPrinterSink::printWithDialog(const Document& doc, QString* error, bool* noPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    if (!setUpDefault(printer, doc, noPrinter)) return false;
    // A cancel leaves error and noPrinter untouched, which tells it from a failure.
    if (dialogHook() && !dialogHook()(printer)) return false;  // cancelled
    return printOn(printer, doc, error);
}

int PdfFolderSink::nextNumber() {
    return pdfCounter() + 1;
}

int PdfFolderSink::highestNumberIn(const QString& folder) {
    // "<nnnn>-<designer>.pdf", whoever wrote it: this run, an earlier one or
    // another program on the same folder.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)-.*\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*-*.pdf")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = numbered.match(name);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const int n = m.captured(1).toInt(&ok);
        // A run of digits too long for an int is skipped.
        if (ok) highest = qMax(highest, n);
    }
    return highest;
}

bool PdfFolderSink::print(const Document& doc, QString* error, bool*) {
    if (!QDir().mkpath(folder_)) {
        if (error) *error = QStringLiteral("%1: the folder cannot be created").arg(folder_);
        return false;
    }
    // The number goes past every print already in the folder, so that a print
    // after a restart never replaces an earlier one.
    int number = qMax(pdfCounter(), highestNumberIn(folder_)) + 1;
    const QDir dir(folder_);
    // Pads to four digits: 7 gives 0007, while 12345 keeps its five.
    const auto fileOf = [&](int n) {
        return dir.filePath(QStringLiteral("%1-%2.pdf").arg(n, 4, 10, QLatin1Char('0')).arg(doc.title()));
    };
    while (QFileInfo::exists(fileOf(number))) ++number;
    if (!doc.writePdf(fileOf(number), error)) return false;
    // Moves on only after a successful write, so a failed print uses up no number.
    pdfCounter() = number;
    return true;
}

bool RecordingSink::print(const Document& doc, QString*, bool* noPrinter) {
    if (fail) {
        if (noPrinter) *noPrinter = true;
        return false;
    }
    // printed and withDialog grow together: the same index describes the same print.
    printed.append(doc);
    withDialog.append(false);
    return true;
}

bool RecordingSink::printWithDialog(const Document& doc, QString*, bool* noPrinter) {
    if (fail) {
        if (noPrinter) *noPrinter = true;
        return false;
    }
    if (cancelDialog) return false;
    printed.append(doc);
    withDialog.append(true);
    return true;
}

}  // namespace mv::report
