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

double rateMultiplier(int taxYear, const QString& npwplt) {
    const QString trimmed = npwplt.trimmed();
    return taxYear > 2008 && trimmed.size() >= 9 && trimmed.left(9) == u"000000000" ? 2.0 : 1.0;
}

}  // namespace Family22
