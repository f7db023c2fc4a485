#include "mv/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "mv/MessageService.h"

namespace mv {

HelpViewer::HelpViewer(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder) {
    setWindowTitle(QStringLiteral("Help Tavrin REd Evuv"));
    auto* contents = new QPushButton(tr("Contents"));
    contents->setObjectName(QStringLiteral("cmdContents"));
    auto* search = new QPushButton(tr("Search"));
    search->setObjectName(QStringLiteral("cmdSearch"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(search);
    buttons->addStretch();

    searchPanel_ = new QWidget;
    searchBox_ = new QLineEdit;
    searchBox_->setObjectName(QStringLiteral("txtSearch"));
    results_ = new QListWidget;
    results_->setObjectName(QStringLiteral("lstResults"));
    auto* panel = new QVBoxLayout(searchPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(searchBox_);
    panel->addWidget(results_);
    searchPanel_->hide();

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("browser"));
    browser_->setSearchPaths({folder_});
    browser_->setOpenExternalLinks(false);

    auto* split = new QSplitter;
    split->addWidget(searchPanel_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split);
    resize(800, 600);

    // A window of its own, not a dialog: Escape closes it as it would one.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(contents, &QPushButton::clicked, this, [this] { showContents(); });
    connect(search, &QPushButton::clicked, this, [this] { showSearch(searchBox_->text()); });
    connect(searchBox_, &QLineEdit::textChanged, this, [this] { runSearch(); });
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* it) { showPage(it->data(Qt::UserRole).toString()); });
}

namespace {

// What a window's frame adds around its contents on each side.
QMargins frameMargins(const QRect& inner, const QRect& outer) {
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Whether `m` can be a window manager's frame: it lies around the contents,
// its two sides alike. While a window shown again is framed anew, the frame
// reported for a moment is the new frame of one pixel, or a frame whose
// corner is still the contents' own.
bool isFrame(const QMargins& m) {
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && m.left() == m.right();
}

}  // namespace

std::optional<QRect> HelpViewer::onScreen(const QRect& inner, const QRect& outer, const QRect& area,
                                          const QPoint& centre) {
    const QMargins frame = frameMargins(inner, outer);
    if (!isFrame(frame)) return std::nullopt;
    QRect placed = outer;
    placed.setSize(placed.size().boundedTo(area.size()));
    placed.moveCenter(centre);
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() - placed.width() + 1)));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() - placed.height() + 1)));
    return placed;
}

void HelpViewer::placeOver(QWidget* from) {
    if (from == this) from = nullptr;
    const QScreen* at = from ? from->screen() : QGuiApplication::primaryScreen();
    if (!at) return;
    const QRect inner = geometry();
    // The frame last seen around the viewer; hidden again, it may still hold
    // the frame it was being given. Before its first show it has none: the
    // caller's stands for it, as the same window manager draws both.
    std::optional<QMargins> frame = frame_;
    if (const QMargins own = frameMargins(inner, frameGeometry());
        !frame && own != QMargins() && isFrame(own)) {
        frame = own;
    }
    if (const QMargins theirs = from ? frameMargins(from->geometry(), from->frameGeometry()) : QMargins();
        !frame && isFrame(theirs)) {
        frame = theirs;
    }
    const QRect outer = inner.marginsAdded(frame.value_or(QMargins()));
    const QPoint centre = from ? from->frameGeometry().center() : at->availableGeometry().center();
    fitOnScreen(inner, outer, centre);
    placing_ = centre;
}

void HelpViewer::fitOnScreen(const QRect& inner, const QRect& outer, const QPoint& centre) {
    const QScreen* at = QGuiApplication::screenAt(centre);
    if (!at) at = screen();
    if (!at) return;
    const std::optional<QRect> placed = onScreen(inner, outer, at->availableGeometry(), centre);
    if (!placed) return;
    resize(placed->marginsRemoved(frameMargins(inner, outer)).size());
    move(placed->topLeft());
}

bool HelpViewer::event(QEvent* event) {
    const bool done = QWidget::event(event);
    // The window manager tells the frame some time after the show: fitted
    // once more with it, the title bar and the edges stay on the screen. A
    // report that is no frame yet waits for the next.
    if (placing_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible()) {
        const QRect inner = geometry();
        const QRect outer = frameGeometry();
        if (outer != inner && isFrame(frameMargins(inner, outer))) {
            const QPoint centre = *placing_;
            placing_.reset();
            frame_ = frameMargins(inner, outer);
            fitOnScreen(inner, outer, centre);
        }
    }
    return done;
}

bool HelpViewer::showPage(const QString& fileName) {
    const QString path = QDir(folder_).filePath(fileName);
    if (!QFileInfo(path).isFile()) {
        msgBox(QStringLiteral("Halaman Bantuan Tidak Ditemukan: ") + QDir::toNativeSeparators(path));
        return false;
    }
    browser_->setSource(QUrl::fromLocalFile(path));
    return true;
}

bool HelpViewer::showContents() {
    return showPage(QStringLiteral("index.html"));
}

void HelpViewer::showSearch(const QString& keyword) {
    searchPanel_->show();
    searchBox_->setText(keyword);
    runSearch();
    searchBox_->setFocus();
}

// The pages are read once: they come with the installation and do not change
// while the program runs.
const QList<HelpViewer::Page>& HelpViewer::pages() const {
    if (pages_) return *pages_;
    pages_.emplace();
    const QStringList files =
        QDir(folder_).entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        QFile file(QDir(folder_).filePath(f));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray data = file.readAll();
        QStringDecoder decode = QStringDecoder::decoderForHtml(data);
        if (!decode.isValid()) decode = QStringDecoder(QStringDecoder::Utf8);
        QTextDocument doc;
        doc.setHtml(decode(data));
        QString title = doc.metaInformation(QTextDocument::DocumentTitle).trimmed();
        if (title.isEmpty()) title = QFileInfo(f).completeBaseName();
        pages_->append({f, title, doc.toPlainText()});
    }
    return *pages_;
}

QList<HelpViewer::Page> HelpViewer::matches(const QString& keyword) const {
    const QString k = keyword.trimmed();
    QList<Page> found;
    if (k.isEmpty()) return found;
    for (const Page& p : pages())
        if (p.text.contains(k, Qt::CaseInsensitive) || p.title.contains(k, Qt::CaseInsensitive))
            found.append(p);
    std::stable_sort(found.begin(), found.end(), [](const Page& a, const Page& b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return found;
}

QStringList HelpViewer::search(const QString& keyword) const {
    QStringList files;
    for (const Page& p : matches(keyword)) files.append(p.file);
    return files;
}

void HelpViewer::runSearch() {
    results_->clear();
    for (const Page& p : matches(searchBox_->text())) {
        auto* item = new QListWidgetItem(p.title, results_);
        item->setData(Qt::UserRole, p.file);
    }
}

}  // namespace mv
