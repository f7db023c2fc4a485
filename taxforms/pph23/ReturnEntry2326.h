#pragma once
// The entry of a PPh 23/26 return class face (`cf113203`, `cf113203_2009`)
// in the registry of return classes: the set-up, the payment recount and
// import, the due list and the signer lookup reach the return of either
// layout through it. Each face registers it under its layout's key
// (`CodeSets::formKey`: "F113203", "F113203_2009").

#include <type_traits>

#include "Cells2326.h"
#include "Family2326.h"
#include "ReturnClasses.h"
#include "cf113203.h"
#include "cf113203_2009.h"

// The cell table of a face's layout.
template <class Face>
const auto& layoutCells2326() {
    if constexpr (std::is_same_v<Face, cf113203_2009>)
        return Family2326::cellsF113203_2009();
    else
        return Family2326::cellsF113203();
}

template <class Face>
class ReturnEntry2326 final : public ReturnClass {
  public:
    const cells::Table* cellTable() const override { return &layoutCells2326<Face>(); }
    QString formCode() const override { return Family2326::returnForm(); }
    QString taxKind() const override { return Family2326::taxKind(); }
    bool createReturn(const QString& npwp, int month, int year, int correction, const QString& name,
                      const QString& address, const QDate& depositDate, const QDate& recorded) override {
        return ret_.pCreateF113203Hdr(npwp, Family2326::returnForm(), Family2326::returnKind(), month, year,
                                      correction, QStringLiteral("-"), Family2326::taxKind(), recorded, name,
                                      address, depositDate);
    }
    bool defaultRates() override { return ret_.getTaxRate(); }
    bool copyCorrection(const QString& npwp, int month, int year, int correction) override {
        return ret_.pCopyAllData(npwp, Family2326::taxKind(), month, year, correction);
    }
    bool copyCorrectionFromOldNpwp(const QString& oldNpwp, const QString& newNpwp, int month, int year,
                                   int correction) override {
        return ret_.pCopyAllDataOldKPP(oldNpwp, newNpwp, Family2326::taxKind(), month, year, correction);
    }
    bool load(const QString& npwp, int month, int year, int correction) override {
        return ret_.pGetF113203(npwp, Family2326::returnForm(), Family2326::returnKind(), month, year,
                                correction, QStringLiteral("-"), Family2326::taxKind());
    }
    bool total() override { return ret_.pHitPjk3203(1); }
    bool store() override { return ret_.pUpdate(); }
    mv::Recordset record() const override { return ret_.rs2326Form(); }
    std::optional<double> paymentDocuments(const QString& npwp, int month, int year) override {
        const auto ssp = ret_.aJumlahSSP(npwp, QString::number(month), QString::number(year));
        if (!ssp) return std::nullopt;
        const auto pbk = ret_.aJumlahPBK(npwp, Family2326::article(), month, year);
        if (!pbk) return std::nullopt;
        return *ssp + *pbk;
    }

  private:
    Face ret_;
};
