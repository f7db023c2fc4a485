/*
 * Thin answers built on the family's shared access and code sets; the provisional check covers the
 * slip forms and the two self-paid entry forms alike.
 */
#include "Family4_2.h"

namespace Family4_2 {

QString caption() {
    return QStringLiteral("SPT Zuvu PPh Pasal 4 Ayat (2)");
}

QStringList numberedForms() {
    QStringList forms = slipForms();
    forms << QString(kRentEntryForm) << QString(kConstructionEntryForm);
    return forms;
}

bool isProvisional(const QString& form, const QString& noBukti) {
    return Access::isProvisional(numberedForms(), form, noBukti);
}

QString exchangeKind(int position) {
    return CodeSets::exchangeHeaderKind(position);
}

}  // namespace Family4_2
