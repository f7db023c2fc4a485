// The PPh 15 return in the registry of return classes under "F113205": the
// set-up, the payment recount and import, the due list and the signer and
// reporting-date helpers reach it there.

#include "CF113205.h"
#include "Cells15.h"
#include "Family15.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"

namespace {

// Hands the calls of the registry on to one CF113205. The object keeps the loaded return between
// calls: total, store and record work on whatever ret_ holds at that moment, so load has to come
// first.
class ReturnEntry15 final : public ReturnClass {
  public:
    const cells::Table* cellTable() const override { return &Family15::cellsF113205(); }
    QString formCode() const override { return Family15::returnForm(); }
    QString taxKind() const override { return Family15::taxKind(); }
    bool createReturn(const QString& npwp, int month, int year, int correction, const QString& name,
                      const QString& address, const QDate& depositDate, const QDate& recorded) override {
        return ret_.pCreateF113205Hdr(npwp, name, month, year, correction, depositDate, recorded, address);
    }
    bool defaultRates() override { return ret_.getTaxRate(); }
    // A correction is the document store's copy and DAT_SSP_PPh22's in one
    // action: a failure in the second leaves no half correction.
    bool copyCorrection(const QString& npwp, int month, int year, int correction) override {
        mv::ActionScope scope;
        if (!ret_.pCopyAllData(npwp, Family15::taxKind(), month, year, correction)) return false;
        if (!ret_.pCopyAllDataSSP(npwp, Family15::taxKind(), month, year, correction)) return false;
        return scope.commit();
    }
    // Pairs the two copies as copyCorrection does, with separate numbers for source and target.
    // Leaving before the commit gives up both copies.
    bool copyCorrectionFromOldNpwp(const QString& oldNpwp, const QString& newNpwp, int month, int year,
                                   int correction) override {
        mv::ActionScope scope;
        if (!ret_.pCopyAllDataOldKPP(oldNpwp, newNpwp, Family15::taxKind(), month, year, correction))
            return false;
        if (!ret_.pCopyAllDataSSPOldKPP(oldNpwp, newNpwp, Family15::taxKind(), month, year, correction))
            return false;
        return scope.commit();
    }
    bool load(const QString& npwp, int month, int year, int correction) override {
        return ret_.pGetF113205(npwp, month, year, correction);
    }
    // Computes only; writing the result is left to store.
    bool total() override { return ret_.pHitPjk(1); }
    bool store() override { return ret_.pUpdate(); }
    mv::Recordset record() const override { return ret_.rs15Form(); }
    // An SSP total of 500,000 and a PBK total of 200,000 give 700,000. If either cannot be read
    // there is no amount at all, since a partial sum would look like a real one. The first total
    // takes month and year as texts, the second as numbers.
    std::optional<double> paymentDocuments(const QString& npwp, int month, int year) override {
        const auto ssp = ret_.aJumlahSSP(npwp, QString::number(month), QString::number(year));
        if (!ssp) return std::nullopt;
        const auto pbk = ret_.aJumlahPBK(npwp, Family15::article(), month, year);
        if (!pbk) return std::nullopt;
        return *ssp + *pbk;
    }
    QString reportDateCell() const override { return QStringLiteral("DtL"); }

  private:
    CF113205 ret_;
};

// The factory makes a new object at each call, so two users of the registry do not share a loaded
// return.
const mv::Registration<ReturnClasses> kReturn(CodeSets::formKey(Family15::returnForm()),
                                              [] { return std::make_unique<ReturnEntry15>(); });

}  // namespace
