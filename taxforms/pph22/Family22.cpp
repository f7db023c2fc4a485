#include "Family22.h"

#include "mv/StoredText.h"

namespace Family22 {

QString caption() {
    return QStringLiteral("SPT Zuvu PPh Pasal 22");
}

QStringList numberedForms() {
    return {QString(kImportSlip),       QString(kIndustrySlip),   QString(kCigaretteSlip),
            QString(kOilGasFinal),      QString(kOilGasNotFinal), QString(kImportSsp),
            QString(kSelfPaidImportSsp)};
}

bool isProvisional(const QString& form, const QString& noBukti) {
    return Access::isProvisional(numberedForms(), form, noBukti);
}

bool sspMatch(const QString& text, const SspKey& key) {
    const QStringList items = text.split(u';');
    // NPWP, name, address, month, year, correction, [commodity,] date, NTPP, SEQ.
    const qsizetype date = key.commodity ? 7 : 6;
    if (items.size() <= date + 2) return false;
    if (items[3] != QString::number(key.month) || items[4] != QString::number(key.year) ||
        items[5] != QString::number(key.correction))
        return false;
    if (key.commodity && items[6] != *key.commodity) return false;
    return items[date + 1] == key.ntpp && items[date + 2] == mv::stored::numberText(key.seq);
}

QString commodityKind(int position) {
    return CodeSets::commodityHeaderKind(position);
}

double rateMultiplier(int taxYear, const QString& npwplt) {
    const QString trimmed = npwplt.trimmed();
    return taxYear > 2008 && trimmed.size() >= 9 && trimmed.left(9) == u"000000000" ? 2.0 : 1.0;
}

}  // namespace Family22
