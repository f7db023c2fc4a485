#pragma once
// The preview of a printed form: a top-level window (never a child of the
// main window's work area, so coming back from it does not count as the
// user switching work windows), not modal, several at once. It owns its
// report and its document and is deleted when closed.
//
// Keys: PgUp, PgDn, Home, End turn pages; + and - (Ctrl+wheel) zoom;
// Ctrl+P "&Cetak..." prints through the printer dialog; Ctrl+S "Simpan
// &PDF..." saves through the file dialog service; Esc "&Tutup" closes; F1
// shows the help contents.

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "mv/report/Document.h"
#include "mv/report/Output.h"
#include "mv/report/Report.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace mv::report {

class PreviewWindow : public QWidget {
    Q_OBJECT
  public:
    PreviewWindow(std::shared_ptr<Report> report, QWidget* parent);
    ~PreviewWindow() override;

    // Runs the report (once) and shows its first page.
    void runReport();
    bool hasRun() const { return ran_; }
    const Document& document() const { return doc_; }
    int currentPage() const { return page_; }
    // Zoom as a factor of the true size (1.0 = 100 %).
    double zoom() const;
    void showPage(int page);
    // Saves the document as a PDF through the file dialog service.
    bool savePdf();
    bool printWithDialog();

    // The window the previews open over: the active modal dialog, else the
    // main window.
    static QWidget* ownerWindow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void render();
    void zoomStep(int direction);
    QImage pageImage(int page, double zoom);

    std::shared_ptr<Report> report_;
    Document doc_;
    bool ran_ = false;
    int page_ = 1;
    QComboBox* zoomBox_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* pageView_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QHash<QString, QImage> cache_;
};

// The output of the running program: previews in windows, prints on the
// print sink (the printer dialog for the preview's "Cetak...").
class WindowOutput : public Output {
  public:
    void preview(std::shared_ptr<Report> report, Modality modality = Modality::Modeless) override;
    void runPending() override;
    // The previews opened and not yet run (tests).
    QList<PreviewWindow*> pending() const;

  private:
    QList<QPointer<PreviewWindow>> pending_;
};

// Installs the window output and the printer dialog (part of
// mv::installWidgetServices()).
void installWindowOutput();

}  // namespace mv::report
