#pragma once
// The slip windows and the slip list open one another by name, through the
// window registry, as child windows of the main window (a window of their
// own where no main window exists, as under test).

#include <QString>
#include <exception>

#include "mv/Error.h"
#include "mv/MessageService.h"

class QWidget;

// The window registered under `code`, opened and shown; null when no window
// is registered under it.
QWidget* openWorkWindow(const QString& code);

// Places a dialog over the main window as the work windows are placed: centred
// across, 600 twips above the middle.
void placeOverMainWindow(QWidget* dialog);

// Runs a handler that reports what it did not expect and leaves the window as
// it is; a handler that answers something answers its default then.
template <typename F>
auto guarded(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const mv::Error& e) {
        mv::showError(e.description());
    } catch (const std::exception& e) {
        mv::showError(QString::fromLocal8Bit(e.what()));
    }
    return decltype(f())();
}
