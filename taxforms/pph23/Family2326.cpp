/*
 * Decides which rows count as provisional, works out the rates a return line shows for its slips,
 * and words two refusals; the functions keep no state between calls.
 */
#include "Family2326.h"

#include "mv/Vb.h"

namespace Family2326 {

QStringList numberedForms() {
    QStringList forms = slipForms();
    forms.append(QString(kAttachmentForm));
    return forms;
}

bool isProvisional(const QString& form, const QString& noBukti) {
    return Access::isProvisional(numberedForms(), form, noBukti);
}

LineRates describingRates(double gross, double tax, LineRates line, LineRates slip, bool alone) {
    if (alone) return slip;
    // Both rates are compared exactly, so the smallest difference falls through to the derived
    // tariff.
    if (line == slip) return line;
    // Divides by gross, hence the nonzero precondition: tax 100 on gross 3000 gives 3.333..., kept
    // as 3.33.
    return {0, mv::vb::RoundAsFormat(tax * 100 / gross, 2)};
}

QString missingReturnText(int month, int year, int corr) {
    QString period = QString::number(month) + u'/' + QString::number(year);
    if (corr != 0) period += QStringLiteral(" & Pembetulan Ke: ") + QString::number(corr);
    return QStringLiteral("SPT PPh Untuk Zuvu Pajak: ") + period +
           QStringLiteral(" Tidak Ada, Silahkan Tentukan Pilihan Lain");
}

QString layoutMismatchText(int month, int year, int corr) {
    // Each arg() fills the lowest marker left, so the order must stay month, year, correction.
    return QStringLiteral(
               "SPT Zuvu PPh Pasal 23/26 %1/%2 Pembetulan Ke-%3 Tidak Sesuai Dengan Format Bukti "
               "Potong, Data Tidak Disimpan")
        .arg(month)
        .arg(year)
        .arg(corr);
}

}  // namespace Family2326
