/*
 * Builds the unsigned rate and amount boxes of a return's lines, reads amount boxes as plain
 * doubles, and shows the entry windows' common messages.
 */
#include "forms/common/EntryBoxes.h"

#include <QVariant>

#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"

namespace EntryBoxes {

void warn(const QString& text) {
    mv::msgBox(text, mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("PERINGATAN"));
}

bool refusedAsNumber(const mv::AmountBox* box) {
    if (box->enteredValue().isValid()) return false;
    mv::msgBox(QStringLiteral("Invalid Number Format"), mv::Buttons::Ok, mv::Icon::Critical,
               QStringLiteral("WARNING"));
    return true;
}

double shown(const mv::AmountBox* box) {
    const QVariant v = box->value();
    return v.isValid() ? v.toDouble() : 0;
}

// An invalid value reads as 0, so text that is no number looks like a typed zero here. Run
// refusedAsNumber() first where the difference matters.
double entered(const mv::AmountBox* box) {
    const QVariant v = box->enteredValue();
    return v.isValid() ? v.toDouble() : 0;
}

mv::AmountBox* rateBox(QWidget* parent) {
    auto* r = new mv::RateBox(parent);
    r->setSignAllowed(false);
    r->setEditLength(5);
    r->setAlignment(Qt::AlignCenter);
    return r;
}

mv::AmountBox* amountBox(QWidget* parent, int editLength) {
    auto* a = new mv::AmountBox(parent);
    a->setSignAllowed(false);
    a->setEditLength(editLength);
    a->setMaxLength(19);
    return a;
}

}  // namespace EntryBoxes
