#include "Family4_2.h"

namespace Family4_2 {

const FamilyDescriptor& descriptor() {
    static const FamilyDescriptor& family = FamilyDescriptor::of(CodeSets::TaxKind::PPh4_2);
    return family;
}

QString taxKind() {
    return descriptor().taxKind;
}

int article() {
    return descriptor().article;
}

QString returnForm() {
    return descriptor().returnForm->form;
}

QString returnKind() {
    return descriptor().returnForm->kind;
}

QString caption() {
    return QStringLiteral("SPT Zuvu PPh Pasal 4 Ayat (2)");
}

QString provisionalNoBukti() {
    return descriptor().provisionalNoBukti;
}

QStringList slipForms() {
    return descriptor().slipFormCodes();
}

QStringList numberedForms() {
    QStringList forms = slipForms();
    forms << QString(kRentEntryForm) << QString(kConstructionEntryForm);
    return forms;
}

bool isProvisional(const QString& form, const QString& noBukti) {
    return noBukti == provisionalNoBukti() && numberedForms().contains(form, Qt::CaseInsensitive);
}

QString exchangeKind(int position) {
    return CodeSets::exchangeHeaderKind(position);
}

}  // namespace Family4_2
