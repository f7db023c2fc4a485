#include "mv/HelpService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "mv/HelpViewer.h"
#include "mv/Settings.h"
#include "mv/report/PreviewWindow.h"

namespace mv {

namespace {

std::shared_ptr<HelpService>& current() {
    static std::shared_ptr<HelpService> service;
    return service;
}

}  // namespace

HelpService& help() {
    if (!current()) current() = std::make_shared<ViewerHelp>();
    return *current();
}

std::shared_ptr<HelpService> setHelpService(std::shared_ptr<HelpService> service) {
    auto previous = current();
    current() = std::move(service);
    return previous;
}

void Help::show(int context) {
    help().showTopic(context);
}

void Help::contents() {
    help().showContents();
}

void Help::search(const QString& keyword) {
    help().showSearch(keyword);
}

void Help::showPage(const QString& page) {
    help().showPage(page);
}

void Help::bindPageKey(QWidget* window, const QString& page) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, window, [page] { Help::showPage(page); });
}

void Help::bindKey(QWidget* window, int context) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, window, [context] { Help::show(context); });
}

struct ViewerHelp::Impl {
    QPointer<HelpViewer> viewer;

    // The viewer of the folder in force now (the setting may change).
    HelpViewer* get() {
        const QString f = ViewerHelp::folder();
        if (viewer && viewer->property("folder").toString() != f) delete viewer;
        if (!viewer) {
            viewer = new HelpViewer(f);
            viewer->setProperty("folder", f);
        }
        return viewer;
    }
    void raise() {
        // The viewer belongs to the window it is asked from, as a preview
        // does: a modal dialog blocks every window that is not its own, and
        // a viewer shown apart from it would stay behind, out of reach.
        QWidget* owner = report::PreviewWindow::ownerWindow();
        if (owner == viewer) owner = nullptr;
        if (viewer->parentWidget() != owner) viewer->setParent(owner, viewer->windowFlags());
        if (!viewer->isVisible()) viewer->placeOver(QApplication::activeWindow());
        viewer->show();
        viewer->raise();
        viewer->activateWindow();
    }
};

ViewerHelp::ViewerHelp() : impl_(std::make_unique<Impl>()) {}

// The service may outlive the application object (a program's last static);
// its window is then gone with it.
ViewerHelp::~ViewerHelp() {
    if (QCoreApplication::instance()) delete impl_->viewer;
}

QString ViewerHelp::folder() {
    return Settings::applicationFolder() + QStringLiteral("/Help File");
}

QWidget* ViewerHelp::viewer() const {
    return impl_->viewer;
}

void ViewerHelp::showTopic(int context) {
    if (impl_->get()->showPage(QString::number(context) + QStringLiteral(".html"))) impl_->raise();
}

void ViewerHelp::showPage(const QString& page) {
    if (impl_->get()->showPage(page)) impl_->raise();
}

void ViewerHelp::showContents() {
    if (impl_->get()->showContents()) impl_->raise();
}

void ViewerHelp::showSearch(const QString& keyword) {
    impl_->get()->showSearch(keyword);
    impl_->raise();
}

}  // namespace mv
