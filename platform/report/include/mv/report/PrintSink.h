#pragma once
// Where a direct print goes. The default printer in use; a PDF folder when
// the setting Print/PdfFolder or MORVANE_PRINT_PDF_DIR names one (tests,
// machines without a printer); a recording sink in tests.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "mv/report/Document.h"

class QPrinter;

namespace mv::report {

// The text shown when no printer can be used.
inline const QString kNoPrinterMessage =
    QStringLiteral("Tidak Ada Printer Yang Dapat Digunakan, Dokumen Tidak Dicetak");

class PrintSink {
  public:
    virtual ~PrintSink() = default;
    // Prints without asking; false with the reason. `noPrinter` is set when
    // the failure is that no printer exists.
    virtual bool print(const Document& doc, QString* error, bool* noPrinter) = 0;
    // Prints after the printer dialog (the preview's "Cetak..."); false when
    // it failed or the user cancelled (`error` empty then).
    virtual bool printWithDialog(const Document& doc, QString* error, bool* noPrinter) {
        return print(doc, error, noPrinter);
    }
};

// The system's default printer, never a dialog; paper and orientation from
// the document's page set-up, the whole page addressable (the engine draws
// the margins).
class DefaultPrinterSink : public PrintSink {
  public:
    bool print(const Document& doc, QString* error, bool* noPrinter) override;
    bool printWithDialog(const Document& doc, QString* error, bool* noPrinter) override;
    // Prints on a printer that is set up (used by both members).
    static bool printOn(QPrinter& printer, const Document& doc, QString* error);
};

// One PDF per print, "<nnnn>-<designer>.pdf", written whole or not at all.
// The number follows the last one of this process and goes past every
// numbered PDF already in the folder: a print never replaces another.
class PdfFolderSink : public PrintSink {
  public:
    explicit PdfFolderSink(QString folder) : folder_(std::move(folder)) {}
    bool print(const Document& doc, QString* error, bool* noPrinter) override;
    const QString& folder() const { return folder_; }
    // The number the next file gets in a folder that holds no higher one
    // (tests).
    static int nextNumber();
    // The highest "<nnnn>-" number of the PDFs in the folder; 0 when none.
    static int highestNumberIn(const QString& folder);

  private:
    QString folder_;
};

// Keeps every document it is given.
class RecordingSink : public PrintSink {
  public:
    bool print(const Document& doc, QString* error, bool* noPrinter) override;
    bool printWithDialog(const Document& doc, QString* error, bool* noPrinter) override;
    QList<Document> printed;
    QList<bool> withDialog;
    bool fail = false;  // answer "no printer"
    bool cancelDialog = false;
};

// The sink in force: the one installed, else a PDF folder from the setting
// or the environment, else the default printer.
PrintSink& printSink();
std::shared_ptr<PrintSink> setPrintSink(std::shared_ptr<PrintSink> sink);

// The printer dialog the default printer's "with dialog" print shows; the
// window layer installs it (this library has no widgets). Without one the
// print goes to the default printer unasked.
void setPrinterDialog(std::function<bool(QPrinter&)> dialog);

}  // namespace mv::report
