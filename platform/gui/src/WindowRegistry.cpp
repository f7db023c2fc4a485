/*
 * Keeps one program-wide table of window factories by code and builds windows from it, either bare
 * through create or, through open, framed and shown in an MDI area.
 */
#include "mv/WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "mv/ChildPlacement.h"
#include "mv/FitText.h"
#include "mv/Registry.h"

namespace mv {

namespace {

using Table = Registry<QWidget, QWidget*>;

// One table for the whole program, kept in this library.
Table& table() {
    // Built on first use, so factories can be added even during static initialisation, in whatever
    // order the source files run.
    static Table t;
    return t;
}

}  // namespace

void WindowRegistry::add(const QString& code, Factory factory) {
    table().add(code, std::move(factory));
}

WindowRegistry::Factory WindowRegistry::remove(const QString& code) {
    return table().remove(code);
}

bool WindowRegistry::contains(const QString& code) {
    return table().contains(code);
}

QStringList WindowRegistry::codes() {
    return table().codes();
}

std::unique_ptr<QWidget> WindowRegistry::create(const QString& code, QWidget* parent) {
    std::unique_ptr<QWidget> w = table().create(code, parent);
    if (w) keepCaptionsWhole(w.get());
    return w;
}

QWidget* WindowRegistry::open(const QString& code, QMdiArea* area) {
    std::unique_ptr<QWidget> w = create(code, nullptr);
    if (!w) return nullptr;
    QWidget* window = w.get();
    QMdiSubWindow* sub = area->addSubWindow(w.release());
    // Closing deletes the frame together with the window inside, so the pointer returned below is
    // borrowed and dangles from then on.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    placeChild(sub);
    sub->show();
    return window;
}

}  // namespace mv
