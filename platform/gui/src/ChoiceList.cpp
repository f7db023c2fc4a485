#include "mv/ChoiceList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QScreen>
#include <algorithm>

namespace mv {

namespace {

// Watches the program for a drop-down's list opening: the list's window is a
// popup whose parent is its box.
class ChoiceListWidth : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* popup = static_cast<QWidget*>(watched);
        auto* box = popup->isWindow() ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
        if (box && popup->isAncestorOf(box->view())) widen(box, popup);
        return false;
    }

  private:
    static void widen(QComboBox* box, QWidget* popup) {
        QAbstractItemView* list = box->view();
        // The longest choice with a character's room either side of it.
        const int choices =
            list->sizeHintForColumn(box->modelColumn()) + 2 * list->fontMetrics().averageCharWidth();
        // The list's frame and scroll bar around the choices.
        const int needs = choices + (popup->width() - list->viewport()->width());
        if (needs <= popup->width()) return;
        QRect at = popup->geometry();
        const QRect screen = popup->screen() ? popup->screen()->availableGeometry() : at;
        at.setWidth(std::min(needs, screen.width()));
        // Past the screen's right edge it opens leftwards.
        if (at.right() > screen.right()) at.moveRight(screen.right());
        popup->setGeometry(at);
    }
};

}  // namespace

void widenChoiceLists() {
    static ChoiceListWidth* installed = nullptr;
    if (installed || !qApp) return;
    installed = new ChoiceListWidth(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace mv
