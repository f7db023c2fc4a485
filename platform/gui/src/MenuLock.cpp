/*
 * Enables and disables menu items by a count of holders and a permission callback. The add,
 * acquire and release calls end in refresh(), which works out both groups afresh; a new answer
 * from the callback shows only at the next refresh().
 */
#include "mv/MenuLock.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace mv {

MenuLock::MenuLock(Permission permission, QObject* parent)
    : QObject(parent), permission_(std::move(permission)) {}

void MenuLock::addGated(QAction* item) {
    gated_.append(item);
    refresh();
}

void MenuLock::addGated(QMenu* menu) {
    addGated(menu->menuAction());
}

void MenuLock::addAlways(QAction* item) {
    always_.append(item);
    refresh();
}

void MenuLock::addAlways(QMenu* menu) {
    addAlways(menu->menuAction());
}

void MenuLock::acquire() {
    ++count_;
    refresh();
}

void MenuLock::release() {
    // A surplus release stops at zero, so the next acquire() still locks.
    if (count_ > 0) --count_;
    refresh();
}

void MenuLock::holdWhileOpen(QWidget* window) {
    acquire();
    connect(window, &QObject::destroyed, this, &MenuLock::release);
}

void MenuLock::refresh() {
    const bool free = count_ == 0;
    const bool permitted = free && permission_ && permission_();
    for (const auto& a : std::as_const(gated_))
        if (a) a->setEnabled(permitted);
    for (const auto& a : std::as_const(always_))
        if (a) a->setEnabled(free);
}

}  // namespace mv
