/*
 * Keeps a list of the living receiver windows and hands a chosen partner to one of them. A window
 * enters the list when it is constructed and leaves it when destroyed; deliver compares codes from
 * the newest back and calls receivePartner on the first match, which fills its boxes with the put
 * helpers. A missing box raises an error instead of being skipped.
 */
#include "PartnerReceiver.h"

#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "Shell.h"
#include "mv/Error.h"
#include "mv/Vb.h"

namespace {

QList<PartnerReceiver*>& openReceivers() {
    static QList<PartnerReceiver*> receivers;
    return receivers;
}

void setWholeText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        // Set as plain text, so a "<" in a name is not read as markup.
        rich->setPlainText(text);
    } else {
        throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    }
}

QLineEdit* required(QLineEdit* box) {
    if (!box) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    return box;
}

}  // namespace

PartnerReceiver::PartnerReceiver() {
    // partnerCode() is still pure virtual at this point, so the code is asked for only at
    // delivery.
    openReceivers().append(this);
}

PartnerReceiver::~PartnerReceiver() {
    openReceivers().removeOne(this);
}

bool PartnerReceiver::deliver(const PartnerPick& partner, Source source) {
    const QString code = shell().gKdFormPemanggil;
    // A copy, so the loop's iterators stay valid if a window opens or closes during the call.
    const QList<PartnerReceiver*> receivers = openReceivers();
    for (auto it = receivers.crbegin(); it != receivers.crend(); ++it) {
        if ((*it)->partnerCode() != code) continue;
        (*it)->receivePartner(partner, source);
        return true;
    }
    return false;
}

void PartnerReceiver::putMasked(QLineEdit* box, const QString& npwp) {
    // The whole box, from its first place: the cursor may stand anywhere
    // (at the mask's end after the box was left), and a text put there
    // would find no place left. The mask lays the digits out.
    required(box)->selectAll();
    box->insert(npwp);
}

void PartnerReceiver::putMaskedFormatted(QLineEdit* box, const QString& npwp) {
    required(box)->insert(mv::vb::Format(npwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")));
}

void PartnerReceiver::putPlainFormatted(QLineEdit* box, const QString& npwp) {
    required(box)->setText(mv::vb::Format(npwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")));
}

void PartnerReceiver::resetMask(QLineEdit* box) {
    required(box);
    // The mask must be read before it is lifted; it is then laid over an empty text again.
    const QString mask = box->inputMask();
    box->setInputMask(QString());
    box->setText(QString());
    box->setInputMask(mask);
    box->setCursorPosition(0);
}

void PartnerReceiver::putNameAddress(QWidget* nameBox, QWidget* addressBox, const PartnerPick& partner,
                                     bool tabStopsOff) {
    // Both boxes are checked before the first write, so a missing address box does not leave the
    // name written alone.
    if (!nameBox || !addressBox) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    setWholeText(nameBox, partner.nama);
    setWholeText(addressBox, partner.alamat);
    if (tabStopsOff) {
        nameBox->setFocusPolicy(Qt::ClickFocus);
        addressBox->setFocusPolicy(Qt::ClickFocus);
    }
}
