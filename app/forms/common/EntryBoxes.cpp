#include "forms/common/EntryBoxes.h"

#include <QVariant>

#include "mv/AmountBox.h"
#include "mv/MessageService.h"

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

double entered(const mv::AmountBox* box) {
    const QVariant v = box->enteredValue();
    return v.isValid() ? v.toDouble() : 0;
}

}  // namespace EntryBoxes
