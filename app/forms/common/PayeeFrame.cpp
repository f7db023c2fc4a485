/*
 * Decides what follows when the NPWP, name or address box of a counterparty is left. The answer
 * about the NPWP goes to the record through the setters and to the boxes, and it sets the lock on
 * name and address; checkName() later reads that lock to know whether there is anything to test.
 */
#include "forms/common/PayeeFrame.h"

#include <QLineEdit>

#include "Shell.h"
#include "forms/common/SlipEntry.h"
#include "frmInputDataWP.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"

bool PayeeFrame::checkNpwp() const {
    Shell& s = shell();
    const SlipEntry::Payee payee = SlipEntry::checkPayeeNpwp(npwp->digits());
    switch (payee.kind) {
        case SlipEntry::Payee::WithoutNpwp:
            setNpwp(payee.npwp);
            npwp->setDigits(payee.npwp);
            // Name and address keep their present text; they reach the record when their own boxes
            // are left.
            lock(false);
            name->setFocus(Qt::TabFocusReason);
            return true;
        case SlipEntry::Payee::Registered:
            s.gNPWPPartner = payee.npwp;
            s.gNamaPartner = payee.name;
            s.gAlamatPartner = payee.address;
            setNpwp(payee.npwp);
            setName(payee.name);
            setAddress(payee.address);
            npwp->setDigits(payee.npwp);
            name->setText(payee.name);
            address->setText(payee.address);
            lock(true);
            next->setFocus(Qt::TabFocusReason);
            return true;
        case SlipEntry::Payee::Unregistered: {
            s.gKdFormPemanggil = partnerCode;
            s.gModeInputWP[1] = 1;
            s.gNPWPBaru = payee.npwp;
            name->clear();
            address->clear();
            frmInputDataWP dialog(owner);
            // The dialog's result is not read. The focus returns to the NPWP box and the check
            // fails, so the number is looked up again when the box is next left.
            dialog.exec();
            focusNpwp();
            return false;
        }
        case SlipEntry::Payee::Refused:
            break;
    }
    return false;
}

bool PayeeFrame::checkName() const {
    // The address lock speaks for both boxes, as lock() sets them together.
    if (mv::isEntryLocked(address)) {
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (nameText().isEmpty()) {
        mv::info(QStringLiteral("Nama %1 Harus Diisi").arg(who));
        return false;
    }
    setName(name->text());
    return true;
}

bool PayeeFrame::checkAddress() const {
    if (addressText().isEmpty()) {
        mv::info(QStringLiteral("Alamat %1 Harus Diisi").arg(who));
        return false;
    }
    setAddress(address->text());
    return true;
}

void PayeeFrame::lock(bool locked) const {
    mv::setEntryLocked({name, address}, locked);
}

QString PayeeFrame::nameText() const {
    return name->text().trimmed();
}

QString PayeeFrame::addressText() const {
    return address->text().trimmed();
}
