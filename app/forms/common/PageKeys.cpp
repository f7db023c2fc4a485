/*
 * Turns the pages of one tab control from an application-wide event filter, which the window owns
 * and which ignores keys sent outside that window.
 */
#include "forms/common/PageKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

namespace {

class PageTurner : public QObject {
  public:
    PageTurner(QWidget* window, QTabWidget* tabs) : QObject(window), window_(window), tabs_(tabs) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::ControlModifier)) return false;
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != window_ && !window_->isAncestorOf(widget))) return false;
        const int n = tabs_->count();
        if (n < 2) return false;
        // One page back is n - 1 pages forward, which keeps the sum from going below zero: with 4
        // pages, page 0 goes to (0 + 3) % 4 = 3.
        const int step = key->key() == Qt::Key_Backtab ? n - 1 : 1;
        tabs_->setCurrentIndex((tabs_->currentIndex() + step) % n);
        return true;
    }

  private:
    QWidget* window_;
    QTabWidget* tabs_;
};

}  // namespace

namespace PageKeys {

void turnWithCtrlTab(QWidget* window, QTabWidget* tabs) {
    qApp->installEventFilter(new PageTurner(window, tabs));
}

}  // namespace PageKeys
