/*
 * Keeps the wait cursor over the whole application for an object's lifetime.
 */
#include "mv/BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace mv {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace mv
