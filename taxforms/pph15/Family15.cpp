/*
 * Tells documents still being entered from saved ones, derives the rate carried into the return
 * and deletes one form's rows for a period and correction. Nothing is kept between calls; only the
 * shorter carryRate opens a connection itself.
 */
#include "Family15.h"

#include "DocumentStore.h"
#include "RateSettings.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace Family15 {

QString caption() {
    return QStringLiteral("SPT Zuvu PPh Pasal 15");
}

QString provisionalSelfPaidNoBukti() {
    return QString(CodeSets::kProvisionalNoBuktiOther);
}

bool isProvisional(const QString& formCode, const QString& noBukti) {
    // The form code matches in any case, the number only exactly.
    const auto is = [&](QLatin1StringView f) { return formCode.compare(f, Qt::CaseInsensitive) == 0; };
    if (is(kDomesticShippingSlip) || is(kForeignShippingSlip) || is(kDomesticAirlineSlip) || is(kPPh24Entry))
        return noBukti == provisionalNoBukti();
    if (is(kForeignFeesEntry) || is(kTradeOfficeEntry)) return noBukti == provisionalSelfPaidNoBukti();
    return false;
}

std::optional<double> carryRate(const mv::Connection& connection, double tax, double gross,
                                const QString& formCode) {
    double rate = 0;
    if (gross == 0) {
        const std::optional<double> r =
            RateSettings::defaultRate(connection, article(), QStringLiteral("Tarif"), formCode);
        // An empty result keeps a failed read distinct from a real rate of 0.
        if (!r) return std::nullopt;
        rate = *r;
    } else {
        // Tax 1200 on gross 45000 gives 2.666..., carried as 2.67.
        rate = tax * 100 / gross;
    }
    return mv::vb::RoundAsFormat(rate, 2);
}

std::optional<double> carryRate(double tax, double gross, const QString& formCode) {
    // A nonzero gross needs no default rate, so it is answered without opening the database.
    if (gross != 0) return mv::vb::RoundAsFormat(tax * 100 / gross, 2);
    const mv::Connection cn = store::openConnection();
    return carryRate(cn, tax, gross, formCode);
}

bool deleteEarlierStorage(const mv::Connection& connection, const QString& snmForm, int iMsPjk, int iThPjk,
                          int iCorrSeq) {
    mv::ActionScope scope;
    try {
        connection.execute(
            QStringLiteral(
                "DELETE FROM DatForms WHERE NmForm = ? AND MsPjk = ? AND ThPjk = ? AND CorrSeqNo = ?"),
            {snmForm, iMsPjk, iThPjk, iCorrSeq});
    } catch (const mv::Error& e) {
        mv::showError(e);
        // Leaves before the commit, so the action is never committed after an error.
        return false;
    }
    return scope.commit();
}

}  // namespace Family15
