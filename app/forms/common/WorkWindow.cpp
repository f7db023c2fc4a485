#include "forms/common/WorkWindow.h"

#include <QWidget>

#include "frmMenu.h"
#include "mv/ChildPlacement.h"
#include "mv/WindowRegistry.h"

QWidget* openWorkWindow(const QString& code) {
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(code, nullptr);
    if (!w) return nullptr;
    return showWorkWindow(std::move(w));
}

QWidget* showWorkWindow(std::unique_ptr<QWidget> w) {
    if (frmMenu* menu = frmMenu::instance()) return menu->openChild(w.release());
    QWidget* window = w.release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void placeOverMainWindow(QWidget* dialog) {
    frmMenu* menu = frmMenu::instance();
    if (!menu) return;
    const QRect main = menu->frameGeometry();
    dialog->move(main.topLeft() + mv::childPosition(main.size(), dialog->frameGeometry().size()));
}
