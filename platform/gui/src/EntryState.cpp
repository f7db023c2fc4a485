/*
 * Locks and unlocks entry controls, keeping the state and the original look in dynamic properties
 * on the widget itself. Text controls become read-only and change colours and focus policy; others
 * are simply disabled. Unlocking restores what locking saved.
 */
#include "mv/EntryState.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace mv {

namespace {

constexpr char kLocked[] = "mvEntryLocked";
constexpr char kOwnPalette[] = "mvUnlockedPalette";
constexpr char kOwnFocusPolicy[] = "mvUnlockedFocusPolicy";
constexpr char kShowsStart[] = "mvShowsTextStart";

// A locked box shows the beginning of its text, as one reads it, not the
// end where setting a text leaves the cursor.
void showTextStart(QLineEdit* e) {
    e->setCursorPosition(0);
    // The property records that the connection exists, so locking the box repeatedly does not add
    // another.
    if (e->property(kShowsStart).toBool()) return;
    e->setProperty(kShowsStart, true);
    QObject::connect(e, &QLineEdit::textChanged, e, [e] {
        if (e->isReadOnly()) e->setCursorPosition(0);
    });
}

// Sets read-only where the control has it; false when it has none.
bool setReadOnly(QWidget* w, bool on) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(on);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setReadOnly(on);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setReadOnly(on);
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        s->setReadOnly(on);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void setEntryLocked(QWidget* w, bool locked) {
    // Locking twice must stop here: a second pass would save the locked colours as the control's
    // own, and unlocking would then bring those back. A control never locked reads as unlocked, so
    // unlocking it does nothing.
    if (isEntryLocked(w) == locked) return;
    w->setProperty(kLocked, locked);
    if (!setReadOnly(w, locked)) {
        w->setEnabled(!locked);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w); e && locked) showTextStart(e);
    if (locked) {
        w->setProperty(kOwnPalette, QVariant::fromValue(w->palette()));
        w->setProperty(kOwnFocusPolicy, static_cast<int>(w->focusPolicy()));
        QPalette p = w->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
        w->setPalette(p);
        // Tab passes over a locked control, yet a click still gives it focus, so its text can be
        // selected and copied.
        w->setFocusPolicy(Qt::ClickFocus);
    } else {
        w->setPalette(w->property(kOwnPalette).value<QPalette>());
        w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->property(kOwnFocusPolicy).toInt()));
    }
}

void setEntryLocked(std::initializer_list<QWidget*> controls, bool locked) {
    for (QWidget* w : controls) setEntryLocked(w, locked);
}

bool isEntryLocked(const QWidget* w) {
    return w->property(kLocked).toBool();
}

}  // namespace mv
