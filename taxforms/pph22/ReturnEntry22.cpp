// The PPh 22 return in the registries: the return classes (the set-up, the
// payment recount and import, the due list and the signer lookup reach it
// there) and the reporting screen's amounts, both under "F113202".

#include "CF113202.h"
#include "Cells22.h"
#include "DocumentStore.h"
#include "Family22.h"
#include "ReportingAmounts.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace {

class ReturnEntry22 final : public ReturnClass {
  public:
    const cells::Table* cellTable() const override { return &Family22::cellsF113202(); }
    QString formCode() const override { return Family22::returnForm(); }
    QString taxKind() const override { return Family22::taxKind(); }
    void setAgentKind(const QString& kind) override { agentKind_ = kind; }
    bool createReturn(const QString& npwp, int month, int year, int correction, const QString& name,
                      const QString& address, const QDate& depositDate, const QDate& recorded) override {
        return ret_.pCreateF113202Hdr(npwp, Family22::returnForm(), Family22::returnKind(), month, year,
                                      correction, QStringLiteral("-"), Family22::taxKind(), name, address,
                                      depositDate, recorded, agentKind_);
    }
    bool defaultRates() override { return ret_.getTaxRate(); }
    // A correction is the document store's copy and DAT_SSP_PPh22's in one
    // action: a failure in the second leaves no half correction.
    bool copyCorrection(const QString& npwp, int month, int year, int correction) override {
        mv::ActionScope scope;
        if (!ret_.pCopyAllData(npwp, Family22::taxKind(), month, year, correction)) return false;
        if (!ret_.pCopyAllDataSSP(npwp, Family22::taxKind(), month, year, correction)) return false;
        return scope.commit();
    }
    bool copyCorrectionFromOldNpwp(const QString& oldNpwp, const QString& newNpwp, int month, int year,
                                   int correction) override {
        mv::ActionScope scope;
        if (!ret_.pCopyAllDataOldKPP(oldNpwp, newNpwp, Family22::taxKind(), month, year, correction))
            return false;
        if (!ret_.pCopyAllDataSSPOldKPP(oldNpwp, newNpwp, Family22::taxKind(), month, year, correction))
            return false;
        return scope.commit();
    }
    bool load(const QString& npwp, int month, int year, int correction) override {
        return ret_.pGetF113202(npwp, month, QString::number(year), QString::number(correction));
    }
    bool total() override { return ret_.pHitPjk3202(1); }
    bool store() override { return ret_.pUpdate(); }
    mv::Recordset record() const override { return ret_.rs22Form(); }
    std::optional<double> paymentDocuments(const QString& npwp, int month, int year) override {
        const auto ssp = ret_.aJumlahSSP(npwp, QString::number(month), QString::number(year));
        if (!ssp) return std::nullopt;
        const auto pbk = ret_.aJumlahPBK(npwp, Family22::article(), month, year);
        if (!pbk) return std::nullopt;
        return *ssp + *pbk;
    }

  private:
    CF113202 ret_;
    QString agentKind_;
};

// The collector's return on the reporting screen (the screen asks for no
// other agent's).
class Amounts22 : public ReportingAmount {
  public:
    std::optional<ReturnAmounts> compute(const QString& sNPWP, int month, int year, int correction,
                                         const QString& sMsPjk, const QString& sThPjk) override {
        CF113202 ret;
        if (!ret.pGetF113202(sNPWP, month, QString::number(year), QString::number(correction)))
            return std::nullopt;
        const QVariant total = ret.aTotB();
        // A return created but never computed has no total yet.
        if (mv::vb::IsNull(total) || mv::vb::IsEmpty(total) || total.toString().trimmed().isEmpty()) {
            mv::showError(mv::invalidUseOfNullError());
            return std::nullopt;
        }
        ReturnAmounts a;
        a.dueTax = mv::vb::CDbl(total);
        a.nil = a.dueTax == 0;
        if (a.nil)
            for (const char* tax : Family22::cellsOfRule(Family22::cellsF113202(), cells::Norm::Tax))
                a.nil = a.nil && store::doubleCell(ret.rs22Form(), QString::fromLatin1(tax)) == 0;
        const std::optional<double> ssp = ret.aTotalNominalSSP(sNPWP, sMsPjk, sThPjk);
        if (!ssp) return std::nullopt;
        const std::optional<double> pbk = ret.aTotalNominalPBK(sNPWP, Family22::article(), month, year);
        if (!pbk) return std::nullopt;
        a.ssp = *ssp;
        a.pbk = *pbk;
        return a;
    }
};

const mv::Registration<ReturnClasses> kReturn(CodeSets::formKey(Family22::returnForm()),
                                              [] { return std::make_unique<ReturnEntry22>(); });
const mv::Registration<ReportingAmounts> kAmounts(CodeSets::formKey(Family22::returnForm()),
                                                  [] { return std::make_unique<Amounts22>(); });

}  // namespace
