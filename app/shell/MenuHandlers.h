#pragma once
// Menu items that do more than open a work window register their handler
// here, keyed by the item's objectName ("mnuLogin", "mnuMaintainUser", ...).
// Items that open a work window need no handler: the main window opens the
// window that is registered with mv::WindowRegistry under the window's name
// ("frmSSP", "frmF113204_2009", ...). An item with neither stays disabled,
// whatever the rights.

#include <QString>
#include <functional>

class frmMenu;
class QWidget;

class MenuHandlers {
  public:
    using Handler = std::function<void(frmMenu&)>;

    static void registerHandler(const QString& item, Handler handler);
    static bool contains(const QString& item);
    // Null when none is registered.
    static Handler handler(const QString& item);

    // The profile window of the first start: shown modally in its
    // "INITIALIZE" mode; start-up goes on when it has closed and reads the
    // profile table again. Without one the start ends as for an unsaved
    // profile.
    using ProfileWindow = std::function<void(QWidget* parent)>;
    static void registerInitialProfile(ProfileWindow window);
    static ProfileWindow initialProfile();
};

// Registers at static-initialisation time:
//   static MenuHandlerRegistration r("mnuLogin", [](frmMenu& m) { ... });
struct MenuHandlerRegistration {
    MenuHandlerRegistration(const QString& item, MenuHandlers::Handler handler) {
        MenuHandlers::registerHandler(item, std::move(handler));
    }
};
