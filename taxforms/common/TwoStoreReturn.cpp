/*
 * Runs the correction copies of a return whose documents lie in two stores. The four public copies
 * differ only in the NPWPs and the store flag they pass to copy, which joins them with the
 * family's fixed settings and leaves the work to core_. For a pair, the document store's copy goes
 * first, because rows already in the target's other store refuse it.
 */
#include "TwoStoreReturn.h"

#include "TwoStoreCopy.h"
#include "mv/MessageService.h"

// core_ is declared before family_, so the article is read before the parameter is moved from.
TwoStoreReturn::TwoStoreReturn(Family family) : core_(family.article), family_(std::move(family)) {}

TwoStoreReturn::~TwoStoreReturn() = default;

bool TwoStoreReturn::copy(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind,
                          int month, int year, int correction, bool ssp) {
    // The copy is stored under correction + 1: 32766 still gives 32767, the largest 16-bit value,
    // but 32767 would need 32768.
    if (family_.shortCorrection && correction >= 32767) {
        mv::showError(mv::overflowError());
        return false;
    }
    const Family& f = family_;
    store::TwoStoreCopy c{sourceNpwp,
                          targetNpwp,
                          taxKind,
                          month,
                          year,
                          correction,
                          f.caption,
                          {},
                          {},
                          f.storeProvisional,
                          f.sspProvisional,
                          f.leavesProvisional,
                          f.npwpWhenHeld};
    // The family holds only views of its form names, so the arrays behind them must outlive this
    // object.
    for (QLatin1StringView form : f.storeForms) c.storeForms << QString(form);
    for (QLatin1StringView form : f.sspForms) c.sspForms << QString(form);
    return core_.copyHalf(c, ssp);
}

bool TwoStoreReturn::pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                                  int iCorrSeq) {
    // The same NPWP as source and target marks a plain copy, not a move.
    return copy(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, false);
}

bool TwoStoreReturn::pCopyAllDataSSP(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                                     int iCorrSeq) {
    return copy(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, true);
}

bool TwoStoreReturn::pCopyAllDataOldKPP(const QString& sOldNPWP, const QString& sNewNPWP,
                                        const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq) {
    return copy(sOldNPWP, sNewNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, false);
}

bool TwoStoreReturn::pCopyAllDataSSPOldKPP(const QString& sOldNPWP, const QString& sNewNPWP,
                                           const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq) {
    return copy(sOldNPWP, sNewNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, true);
}
