#pragma once
// A work window may refuse to close (unsaved changes the user wants to keep):
// its canClose runs before it closes, whether the user closes it or the main
// window closes. The main window asks every child first and closes them only
// when none refuses, so that a refusal never leaves half of them closed.

#include <functional>

class QMdiArea;
class QWidget;

namespace mv {

class CloseQuery {
  public:
    // `window`: the work window (the widget inside its child window).
    static void attach(QWidget* window, std::function<bool()> canClose);
    // A window that never refuses its close (nor the main window's): `closing`
    // runs first, through `guarded`, so that an error on the way is shown
    // and the window closes all the same.
    static void attachClosing(QWidget* window, std::function<void()> closing);

    // Asks each child of `area` in turn; when one refuses the asking stops
    // and every window stays open (false). Otherwise closes them all (true).
    static bool closeChildren(QMdiArea* area);

    // A work window's own close button: closes the child window around it
    // (the window itself when it stands alone), through its canClose.
    static void closeWindow(QWidget* window);
};

}  // namespace mv
