/*
 * Lets a window's owner refuse or react to its closing through an event filter kept as the
 * window's direct child. attach() reuses that child, so a window has one handler and the latest
 * replaces the earlier, also between attach() and attachClosing().
 */
#include "mv/CloseQuery.h"

#include "mv/Guarded.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace mv {

namespace {

class CloseHook : public QObject {
    Q_OBJECT
  public:
    CloseHook(QWidget* window, std::function<bool()> canClose)
        : QObject(window), canClose(std::move(canClose)) {
        window->installEventFilter(this);
    }

    static CloseHook* of(const QWidget* w) {
        return w ? w->findChild<CloseHook*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    std::function<bool()> canClose;
    bool asked = false;  // the main window has asked already

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        const bool ask = !asked;
        // The mark serves for one close event, so a later close asks again.
        asked = false;
        if (ask && canClose && !canClose()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

void CloseQuery::attach(QWidget* window, std::function<bool()> canClose) {
    if (CloseHook* h = CloseHook::of(window)) {
        h->canClose = std::move(canClose);
        return;
    }
    new CloseHook(window, std::move(canClose));
}

void CloseQuery::attachClosing(QWidget* window, std::function<void()> closing) {
    attach(window, [closing = std::move(closing)] {
        guarded(closing);
        return true;
    });
}

// Asks all the children before closing any, so one refusal leaves every window open. The second
// pass marks each hook as asked, which spares the user the same question twice.
bool CloseQuery::closeChildren(QMdiArea* area) {
    const QList<QMdiSubWindow*> children = area->subWindowList();
    for (QMdiSubWindow* sub : children) {
        CloseHook* h = CloseHook::of(sub->widget());
        if (h && h->canClose && !h->canClose()) return false;
    }
    bool all = true;
    for (QMdiSubWindow* sub : children) {
        // Closing may delete the window and its hook with it, hence the guarded pointer.
        QPointer<CloseHook> h = CloseHook::of(sub->widget());
        if (h) h->asked = true;
        if (!sub->close()) all = false;
        if (h) h->asked = false;
    }
    return all;
}

void CloseQuery::closeWindow(QWidget* window) {
    if (QWidget* frame = window->parentWidget())
        frame->close();
    else
        window->close();
}

}  // namespace mv

#include "CloseQuery.moc"
