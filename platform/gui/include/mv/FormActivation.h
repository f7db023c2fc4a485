#pragma once
// A work window's "activated" handling runs when the window is first shown
// and each time the user switches to it from another child window of the
// main window, never when the user comes back from the window's own dialogs,
// message boxes or previews (which would reload what the user is editing).

#include <functional>

class QWidget;

namespace mv {

class FormActivation {
  public:
    // `form` is the work window (the widget inside its child window of the
    // main window's area, or a window of its own).
    static void attach(QWidget* form, std::function<void()> activated);
};

}  // namespace mv
