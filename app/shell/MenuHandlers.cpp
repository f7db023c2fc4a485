/*
 * Keeps the handler table and the single first-start window function in function-local statics,
 * built on first use, so registrations made during static initialisation work whatever order the
 * source files are initialised in.
 */
#include "MenuHandlers.h"

#include <QHash>

namespace {

QHash<QString, MenuHandlers::Handler>& handlers() {
    static QHash<QString, MenuHandlers::Handler> h;
    return h;
}

MenuHandlers::ProfileWindow& profileWindow() {
    static MenuHandlers::ProfileWindow w;
    return w;
}

}  // namespace

void MenuHandlers::registerHandler(const QString& item, Handler handler) {
    // A later registration for the same item replaces the earlier one.
    handlers().insert(item, std::move(handler));
}

bool MenuHandlers::contains(const QString& item) {
    return handlers().contains(item);
}

MenuHandlers::Handler MenuHandlers::handler(const QString& item) {
    return handlers().value(item);
}

void MenuHandlers::registerInitialProfile(ProfileWindow window) {
    profileWindow() = std::move(window);
}

MenuHandlers::ProfileWindow MenuHandlers::initialProfile() {
    return profileWindow();
}
