#pragma once
// The monthly return of a family whose documents are kept in both stores,
// the document store and DAT_SSP_PPh22 (PPh 22, PPh 15): what its return
// class does as every such family does it, on its ReturnCore. The family's
// class derives from it, hands it the family's article and copy sets, and
// adds its own creation, loading, cells, computation and rebuild.
//
// As ReturnCore: members that write open an ActionScope of their own and
// answer whether their work landed, values answer nothing after a failed
// read; every failure has been shown (or recorded on the caller's
// ActionScope) by then.

#include <QLatin1StringView>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <span>

#include "ReturnCore.h"

class TwoStoreReturn {
  public:
    // The family's article and its correction copy (store::TwoStoreCopy):
    // its caption, its forms in each store, their provisional numbers, which
    // documents of those numbers stay behind, and the move's NPWP rule.
    // `shortCorrection`: the family's documents keep the correction number
    // as a 16-bit integer, so a copy into a number past it overflows.
    struct Family {
        int article = 0;
        QString caption;
        std::span<const QLatin1StringView> storeForms;
        std::span<const QLatin1StringView> sspForms;
        QString storeProvisional;
        QString sspProvisional;
        std::function<bool(const QString& form, const QString& provisional)> leavesProvisional;
        bool npwpWhenHeld = false;
        bool shortCorrection = false;
    };

    explicit TwoStoreReturn(Family family);
    TwoStoreReturn(const TwoStoreReturn&) = delete;
    TwoStoreReturn& operator=(const TwoStoreReturn&) = delete;

    // Stores the record; refused when another program changed or deleted the
    // row since the load. Only DAT_FORM changes.
    bool pUpdate() { return core_.store(); }
    // The first row's rate of the article, income item and form (the
    // table's own comparison); 0 without a row, nothing after the message
    // of a failed read or an empty rate.
    std::optional<double> pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl,
                                             const QString& strKdForm) {
        return core_.defaultRate(iKdPasal, strKdPhsl, strKdForm);
    }
    QVariant aNPWP() const { return core_.value(u"npwp"); }

    // ---- Correction copy of the family's documents and list lines into
    // correction iCorrSeq + 1: the document store's and DAT_SSP_PPh22's.
    // Each refused (nothing written) when the target holds a document or
    // line of the family, or the source holds none; provisional documents
    // stay behind.
    bool pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq);
    bool pCopyAllDataSSP(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                         int iCorrSeq);
    // The move to a new NPWP: the copies above from the rows held under the
    // old NPWP, stored under the new one, which the agent's NPWP items take.
    bool pCopyAllDataOldKPP(const QString& sOldNPWP, const QString& sNewNPWP, const QString& skdJnsPjk,
                            int iMsPjk, int iThPjk, int iCorrSeq);
    bool pCopyAllDataSSPOldKPP(const QString& sOldNPWP, const QString& sNewNPWP, const QString& skdJnsPjk,
                               int iMsPjk, int iThPjk, int iCorrSeq);

    // ---- Counts of the period; they need no loaded return. Nothing after a
    // failed read or an empty amount.
    // The payment slips of the family's article ("3" and "03" alike): their
    // number, and the sum of their amounts.
    std::optional<double> aJumlahSSP(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk) {
        return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, false);
    }
    std::optional<double> aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk) {
        return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, true);
    }
    // The transfers of payment of the article received for the period, the
    // provisional one left out: their number, and the sum of their amounts.
    std::optional<double> aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
        return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, false);
    }
    std::optional<double> aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
        return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, true);
    }

  protected:
    ~TwoStoreReturn();

    ReturnCore core_;

  private:
    bool copy(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind, int month,
              int year, int correction, bool ssp);

    Family family_;
};
