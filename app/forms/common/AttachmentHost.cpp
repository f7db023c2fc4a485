#include "forms/common/AttachmentHost.h"

#include <QDialog>
#include <QWidget>

#include "CF113318.h"
#include "mv/WindowRegistry.h"

bool AttachmentHost::openAttachment(AttachmentHost& host) {
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(QStringLiteral("frmF113318"), host.hostWindow());
    auto* dialog = qobject_cast<QDialog*>(w.get());
    if (!dialog) return false;
    dialog->exec();
    return true;
}

bool AttachmentHost::restamp(CF113318& attachment, const QString& payeeNpwp, const QString& payeeName,
                             const QString& payeeAddress, const QString& number) {
    // Never loaded (the dialog did not open): nothing of the user's to store.
    if (!attachment.rs2326Form()) return true;
    attachment.aNPWPLT(payeeNpwp);
    attachment.aNMWPLT(payeeName);
    attachment.aALMLT(payeeAddress);
    attachment.aNoBukti(number);
    return attachment.pUpdate();
}
