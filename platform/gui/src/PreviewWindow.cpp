/*
 * Shows a report's pages on screen and passes the finished document on to a PDF file or a printer.
 * WindowOutput opens one PreviewWindow per report. runReport() fills doc_ once, and until then
 * ran_ keeps painting, paging, saving and printing from doing anything. After that, page_ and the
 * zoom box are the state that render() turns into a picture, through pageImage() and its cache. A
 * modal preview runs its report before it is shown and holds its caller; any other is shown empty
 * and queued in pending_ for runPending().
 */
#include "mv/report/PreviewWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/report/PrintSink.h"

namespace mv::report {

namespace {
const QString kPageWidth = QStringLiteral("Lebar Halaman");
const QString kWholePage = QStringLiteral("Satu Halaman");
const int kZooms[] = {50, 75, 100, 125, 150, 200};
}  // namespace

QWidget* PreviewWindow::ownerWindow() {
    // A progress dialog is gone when its run ends and would take the previews
    // of the run (the batch print's) with it: they belong to what it covers.
    QWidget* modal = QApplication::activeModalWidget();
    // Climbs out of nested progress dialogs. One without a parent gives null, which ends the loop
    // and leaves the choice to the main window search below.
    while (qobject_cast<QProgressDialog*>(modal))
        modal = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
    if (modal && modal->isModal()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

PreviewWindow::PreviewWindow(std::shared_ptr<Report> report, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report)) {
    // The modal path of WindowOutput::preview() depends on this: its event loop quits when the
    // window is destroyed, not when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(report_ ? report_->caption() : QString());

    auto* print = new QPushButton(QStringLiteral("&Cetak..."), this);
    print->setObjectName(QStringLiteral("cmdCetak"));
    auto* pdf = new QPushButton(QStringLiteral("Simpan &PDF..."), this);
    pdf->setObjectName(QStringLiteral("cmdPdf"));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("cboZoom"));
    zoomBox_->addItem(kPageWidth);
    zoomBox_->addItem(kWholePage);
    // The percentage travels as item data for zoom() to read; the two fitted entries carry none
    // and are told apart by their text.
    for (int z : kZooms) zoomBox_->addItem(QStringLiteral("%1 %").arg(z), z);
    zoomBox_->setCurrentIndex(0);
    auto* close = new QPushButton(QStringLiteral("&Tutup"), this);
    close->setObjectName(QStringLiteral("cmdTutup"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblHalaman"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addWidget(zoomBox_);
    bar->addStretch();
    bar->addWidget(status_);
    bar->addStretch();
    bar->addWidget(close);

    // Made without a parent, as setWidget() below takes ownership of it.
    pageView_ = new QLabel;
    pageView_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrPage"));
    scroll_->setWidget(pageView_);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);
    // Wheel and resize events of the page area arrive at the viewport, so the filter sits there
    // and not on the scroll area.
    scroll_->viewport()->installEventFilter(this);
    scroll_->setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    setTabOrder(print, pdf);
    setTabOrder(pdf, zoomBox_);
    setTabOrder(zoomBox_, close);
    setTabOrder(close, scroll_);

    connect(print, &QPushButton::clicked, this, [this] { printWithDialog(); });
    connect(pdf, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this] { render(); });
    auto shortcut = [this](QKeySequence key, auto slot) {
        auto* s = new QShortcut(key, this);
        // With window scope the keys work whichever control of the window has the focus, so Page
        // Down turns the page even from the zoom box.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printWithDialog(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePdf(); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { QWidget::close(); });
    shortcut(QKeySequence(Qt::Key_F1), [] { Help::contents(); });
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { showPage(page_ + 1); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { showPage(page_ - 1); });
    shortcut(QKeySequence(Qt::Key_Home), [this] { showPage(1); });
    shortcut(QKeySequence(Qt::Key_End), [this] { showPage(doc_.pageCount()); });
    shortcut(QKeySequence(Qt::Key_Plus), [this] { zoomStep(+1); });
    shortcut(QKeySequence(Qt::Key_Minus), [this] { zoomStep(-1); });

    // Maximised where the page block says so (the whole screen also where
    // no window manager maximises), else 80 % of the screen.
    const bool maximized = report_ && report_->layout().page.previewMaximized;
    const QScreen* screen = QApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (maximized)
        setGeometry(area);
    else
        resize(area.width() * 8 / 10, area.height() * 8 / 10);
    status_->setText(QStringLiteral("Halaman 0 Dari 0"));
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::runReport() {
    if (ran_ || !report_) return;
    // Set before the run, so that a second call arriving while run() is still busy returns at
    // once.
    ran_ = true;
    doc_ = report_->run();
    page_ = 1;
    render();
}

// Page sizes are in twips, 1440 to the inch. A page 12000 twips wide at 96 dpi is 800 pixels at
// full size, so a viewport 1020 pixels wide gives (1020 - 20) / 800 = 1.25. The floor of 0.1 keeps
// a tiny viewport from giving a zero or negative zoom.
double PreviewWindow::zoom() const {
    const QString text = zoomBox_->currentText();
    const int pageW = doc_.pageSetup().pageWidth(), pageH = doc_.pageSetup().pageHeight();
    const double twipsToPixels = logicalDpiX() / 1440.0;
    const QSize view = scroll_->viewport()->size();
    if (text == kPageWidth) return qMax(0.1, (view.width() - 20) / (pageW * twipsToPixels));
    if (text == kWholePage)
        return qMax(0.1, qMin((view.width() - 20) / (pageW * twipsToPixels),
                              (view.height() - 20) / (pageH * twipsToPixels)));
    return zoomBox_->currentData().toInt() / 100.0;
}

void PreviewWindow::zoomStep(int direction) {
    const int i = zoomBox_->currentIndex();
    if (i < 2) {  // from a fitted zoom to the nearest fixed one
        const double z = zoom() * 100;
        // Picks the largest fixed zoom that is not above the fitted one, whichever the direction:
        // 120 % leads to 100 %, and anything under 50 % to 50 %. The offset of 2 skips the two
        // fitted entries of the box.
        int best = 2;
        for (int k = 0; k < static_cast<int>(std::size(kZooms)); ++k)
            if (kZooms[k] <= z) best = 2 + k;
        zoomBox_->setCurrentIndex(best);
        return;
    }
    // The lower bound of 2 keeps Minus at 50 % from sliding into the fitted entries.
    zoomBox_->setCurrentIndex(qBound(2, i + direction, zoomBox_->count() - 1));
}

QImage PreviewWindow::pageImage(int page, double z) {
    const QString key = QStringLiteral("%1@%2").arg(page).arg(z, 0, 'f', 4);
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) return *it;
    const double scale = z * logicalDpiX() / 1440.0;
    const QSize size(qRound(doc_.pageSetup().pageWidth() * scale),
                     qRound(doc_.pageSetup().pageHeight() * scale));
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on the painter takes page coordinates in twips: at zoom 1 and 96 dpi, 1440 units
    // cover 96 pixels.
    p.scale(scale, scale);
    doc_.paint(p, page);
    p.end();
    cache_.insert(key, img);
    return img;
}

void PreviewWindow::render() {
    if (!ran_) return;
    const int count = doc_.pageCount();
    // For an empty document page_ still becomes 1, since the upper bound is never below 1; only
    // the status text shows 0.
    page_ = qBound(1, page_, qMax(1, count));
    status_->setText(QStringLiteral("Halaman %1 Dari %2").arg(count ? page_ : 0).arg(count));
    if (!count) {
        pageView_->clear();
        return;
    }
    pageView_->setPixmap(QPixmap::fromImage(pageImage(page_, zoom())));
}

void PreviewWindow::showPage(int page) {
    // Page Up on the first page, Page Down on the last and End in an empty document (page 0) all
    // ask for a page out of range and change nothing.
    if (!ran_ || page < 1 || page > doc_.pageCount()) return;
    page_ = page;
    render();
    scroll_->verticalScrollBar()->setValue(0);
}

// Returns false both for a cancelled dialog and for a failed write; only the failed write shows a
// message.
bool PreviewWindow::savePdf() {
    if (!ran_) return false;
    FileDialogRequest req;
    req.kind = FileDialogRequest::Save;
    req.title = QStringLiteral("Simpan PDF");
    req.fileName = doc_.title() + QStringLiteral(".pdf");
    req.filter = QStringLiteral("PDF (*.pdf)");
    // The folder of the last PDF saved, else the home folder.
    const QString key = QStringLiteral("Preview/PdfFolder");
    const QString last = Settings::open()->value(key).toString();
    // A remembered folder that no longer exists fails isDir() and gives way to the home folder.
    req.directory = !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
    const auto path = fileDialogs().choose(req);
    if (!path) return false;
    Settings::open()->setValue(key, QFileInfo(*path).absolutePath());
    QString error;
    if (!doc_.writePdf(*path, &error)) {
        msgBox(error);
        return false;
    }
    return true;
}

bool PreviewWindow::printWithDialog() {
    return ran_ && printDocument(doc_, true);
}

// The viewport already has its new size when the resize event arrives, so render() can read it
// through zoom(). The event then goes on as usual.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // A fitted zoom follows the page area's size.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && zoomBox_->currentIndex() < 2)
        render();
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            zoomStep(wheel->angleDelta().y() > 0 ? +1 : -1);
            // Consumed, so that the page does not scroll while it zooms.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowOutput::preview(std::shared_ptr<Report> report, Modality modality) {
    // Read first, because the move on the next line leaves `report` empty.
    const bool maximized = report && report->layout().page.previewMaximized;
    auto* w = new PreviewWindow(std::move(report), PreviewWindow::ownerWindow());
    if (modality == Modality::Modal) {
        // As a modal dialog: the caller goes on once the user has closed it.
        w->setWindowModality(Qt::ApplicationModal);
        w->runReport();
        QEventLoop loop;
        // Closing deletes the window, which ends the loop; `w` must not be used after exec().
        QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
        maximized ? w->showMaximized() : w->show();
        loop.exec();
        return;
    }
    maximized ? w->showMaximized() : w->show();
    // Opened under a run's progress dialog (the batch print), the preview
    // comes to the front when that run ends, over the window the closing
    // dialog gives the focus back to.
    if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
        QObject::connect(progress, &QObject::destroyed, w, [w] {
            w->raise();
            w->activateWindow();
        });
    // Held through a QPointer, so a preview closed before its turn reads as null and is skipped.
    pending_.append(w);
    // The zero timer fires only once control is back in an event loop, so this call returns to its
    // caller first.
    QTimer::singleShot(0, [] { runPendingPreviews(); });
}

void WindowOutput::runPending() {
    // The member is emptied before any report runs: a preview opened during a run is added to a
    // fresh list and cannot disturb this loop.
    const auto pending = std::exchange(pending_, {});
    for (const QPointer<PreviewWindow>& w : pending)
        if (w) w->runReport();
}

QList<PreviewWindow*> WindowOutput::pending() const {
    QList<PreviewWindow*> out;
    for (const auto& w : pending_)
        if (w) out << w;
    return out;
}

void installWindowOutput() {
    setOutput(std::make_shared<WindowOutput>());
    // The dialog puts the user's choices into the caller's printer; false means the user
    // cancelled.
    setPrinterDialog([](QPrinter& printer) {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    });
}

}  // namespace mv::report
