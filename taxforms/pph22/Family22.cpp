#include "Family22.h"

namespace Family22 {

const FamilyDescriptor& descriptor() {
    static const FamilyDescriptor& family = FamilyDescriptor::of(CodeSets::TaxKind::PPh22);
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
    return QStringLiteral("SPT Zuvu PPh Pasal 22");
}

QString provisionalNoBukti() {
    return descriptor().provisionalNoBukti;
}

QStringList numberedForms() {
    return {QString(kImportSlip),       QString(kIndustrySlip),   QString(kCigaretteSlip),
            QString(kOilGasFinal),      QString(kOilGasNotFinal), QString(kImportSsp),
            QString(kSelfPaidImportSsp)};
}

bool isProvisional(const QString& form, const QString& noBukti) {
    return noBukti == provisionalNoBukti() && numberedForms().contains(form, Qt::CaseInsensitive);
}

QString commodityKind(int position) {
    return CodeSets::commodityHeaderKind(position);
}

}  // namespace Family22
