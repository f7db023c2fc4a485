#include "AttachmentHost.h"

#include <QDialog>
#include <QWidget>

#include "mv/WindowRegistry.h"

const QString AttachmentHost::kDialog = QStringLiteral("frmF113318");

AttachmentHost* AttachmentHost::of(QWidget* parent) {
    return dynamic_cast<AttachmentHost*>(parent);
}

bool AttachmentHost::dialogAvailable() {
    return mv::WindowRegistry::contains(kDialog);
}

bool AttachmentHost::openDialog(QWidget* hostWindow) {
    std::unique_ptr<QWidget> window = mv::WindowRegistry::create(kDialog, hostWindow);
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog) return false;
    dialog->exec();
    return true;
}
