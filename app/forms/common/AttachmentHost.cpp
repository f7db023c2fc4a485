/*
 * Ties the attachment dialog to the slip window under it: finds that window from a parent widget,
 * runs the dialog, and saves the attachment with the slip's payee and number.
 */
#include "AttachmentHost.h"

#include <QDialog>
#include <QWidget>

#include "CF113318.h"
#include "Shell.h"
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
    // The cast gives null both for no window and for one that is no QDialog; `window` keeps
    // ownership and deletes the dialog on return.
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog) return false;
    dialog->exec();
    return true;
}

bool AttachmentHost::stampAttachment(int month, int year, int correction, const QString& payeeNpwp,
                                     const QString& payeeName, const QString& payeeAddress,
                                     const QVariant& slipNumber) {
    const Shell& s = shell();
    CF113318& a = attachment();
    // Loading comes before the setters below; a failed load returns false with nothing stamped.
    if (!a.rs2326Form() && !(a.pGetF113318Induk(s.gNPWP, QStringLiteral("F113318"), QStringLiteral("06"),
                                                month, year, correction, s.gNoBukti, QStringLiteral("114")) &&
                             a.pAssignOldValues()))
        return false;
    a.aNPWPLT(payeeNpwp);
    a.aNMWPLT(payeeName);
    a.aALMLT(payeeAddress);
    a.aNoBukti(slipNumber);
    return a.pUpdate();
}
