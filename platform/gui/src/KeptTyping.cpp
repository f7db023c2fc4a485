/*
 * Keeps the characters a user goes on typing when a modal box opens over the focused widget, and
 * gives them to that widget when the object is destroyed. The constructor must run while the
 * widget still has the focus; the application-wide filter then takes the presses, and the
 * destructor replays them in order.
 */
#include "mv/KeptTyping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace mv {

KeptTyping::KeptTyping() : target_(QApplication::focusWidget()) {
    if (target_) QApplication::instance()->installEventFilter(this);
}

KeptTyping::~KeptTyping() {
    QApplication::instance()->removeEventFilter(this);
    for (const auto& [key, text] : kept_) {
        if (!target_) return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target_, &release);
    }
}

bool KeptTyping::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !target_) return false;
    // Only what goes to a modal box over the widget, not the widget's own keys.
    auto* to = qobject_cast<QWidget*>(watched);
    QWidget* modal = QApplication::activeModalWidget();
    if (!to || !modal || to->window() != modal || modal == target_->window()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Enter, Escape, Space and access keys pass through, so the box can still be answered from the
    // keyboard.
    if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    kept_.append({key->key(), text});
    return true;
}

}  // namespace mv
