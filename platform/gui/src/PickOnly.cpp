#include "mv/PickOnly.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace mv {

namespace {

class PickOnlyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString text = key->text();
        // Printable means a character the box would search for; keys with
        // Ctrl or Alt are commands, and Enter and Tab carry control codes.
        const bool printable = held == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint();
        return printable;
    }
};

}  // namespace

void pickOnly(QComboBox* box) {
    if (!box) return;
    box->setEditable(false);
    auto* filter = new PickOnlyFilter(box);
    box->installEventFilter(filter);
    if (QAbstractItemView* list = box->view()) list->installEventFilter(filter);
}

}  // namespace mv
