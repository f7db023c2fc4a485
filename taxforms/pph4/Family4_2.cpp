#include "Family4_2.h"

#include "FamilyAccess.h"

namespace Family4_2 {

using Access = FamilyAccess<CodeSets::TaxKind::PPh4_2>;

const FamilyDescriptor& descriptor() {
    return Access::descriptor();
}

QString taxKind() {
    return Access::taxKind();
}

int article() {
    return Access::article();
}

QString returnForm() {
    return Access::returnForm();
}

QString returnKind() {
    return Access::returnKind();
}

QString caption() {
    return QStringLiteral("SPT Zuvu PPh Pasal 4 Ayat (2)");
}

QString provisionalNoBukti() {
    return Access::provisionalNoBukti();
}

QStringList slipForms() {
    return Access::slipForms();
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
