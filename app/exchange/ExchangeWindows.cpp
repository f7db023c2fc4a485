#include "ExchangeWindows.h"

#include <QComboBox>
#include <QDateEdit>

#include "mv/MessageService.h"
#include "mv/PickOnly.h"

namespace ExchangeWindows {

QComboBox* monthBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cmbMsPajak"));
    for (int m = 1; m <= 12; ++m) box->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    mv::pickOnly(box);
    return box;
}

QDateEdit* yearBox(QWidget* parent) {
    auto* box = new QDateEdit(parent);
    box->setObjectName(QStringLiteral("DtThPajak"));
    box->setDisplayFormat(QStringLiteral("yyyy"));
    return box;
}

}  // namespace ExchangeWindows
