#include "ExchangeWindows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QStringList>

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

QString importedText(int stored, int skipped) {
    QStringList lines;
    if (stored > 0 || skipped == 0)
        lines << QStringLiteral("Data Berhasil DiImpor Sebanyak %1 Baris (Record)").arg(stored);
    if (skipped > 0) lines << QStringLiteral("(%1 Baris Sudah Ada, Tidak Diimpor)").arg(skipped);
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace ExchangeWindows
