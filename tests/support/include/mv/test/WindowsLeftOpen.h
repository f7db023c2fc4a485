#pragma once
// The windows a run leaves behind, deleted before the program ends.

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace mv::test {

// Deletes the windows a run left open that delete themselves once closed:
// those that closing a work window opens in turn (a slip's or a payment's
// list), which stand on their own when no main window holds them. Windows a
// test owns are its own to delete.
inline void deleteWindowsLeftOpen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> left;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->testAttribute(Qt::WA_DeleteOnClose)) left << top;
    // A window may take others with it: each is deleted only while it is.
    for (const QPointer<QWidget>& window : left) delete window.data();
}

}  // namespace mv::test
