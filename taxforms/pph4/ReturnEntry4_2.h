#pragma once
// The entry of a PPh 4(2) return class face (`CF113204`, `CF113204_2009`) in
// the registry of return classes: the set-up, the payment recount and
// import, the due list and the signer lookup reach the return of either
// layout through it. Each face registers it under its layout's key
// (`CodeSets::formKey`: "F113204", "F113204_2009").

#include <type_traits>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "CellsF113204.h"
#include "Family4_2.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"

// The cell table of a face's layout.
template <class Face>
const cells::Table& layoutCells4_2() {
    if constexpr (std::is_same_v<Face, CF113204_2009>)
        return Family4_2::cellsF113204_2009().cells.rows();
    else
        return Family4_2::cellsF113204().cells.rows();
}

template <class Face>
class ReturnEntry4_2 final : public ReturnClass {
  public:
    const cells::Table* cellTable() const override { return &layoutCells4_2<Face>(); }
    QString formCode() const override { return Family4_2::returnForm(); }
    QString taxKind() const override { return Family4_2::taxKind(); }
    bool createReturn(const QString& npwp, int month, int year, int correction, const QString& name,
                      const QString& address, const QDate& depositDate, const QDate& recorded) override {
        return ret_.pCreateF113204Hdr(npwp, Family4_2::returnForm(), Family4_2::returnKind(), month, year,
                                      correction, QStringLiteral("-"), Family4_2::taxKind(), name, address,
                                      depositDate, recorded);
    }
    bool defaultRates() override { return ret_.getTaxRate(); }
    // A correction is the document store's copy and the self-paid records'
    // in one action: a failure in the second leaves no half correction.
    bool copyCorrection(const QString& npwp, int month, int year, int correction) override {
        mv::ActionScope scope;
        if (!ret_.pCopyAllData(npwp, Family4_2::taxKind(), month, year, correction)) return false;
        if (!ret_.pCopyAllDataSSP(npwp, Family4_2::taxKind(), month, year, correction)) return false;
        return scope.commit();
    }
    bool copyCorrectionFromOldNpwp(const QString& oldNpwp, const QString& newNpwp, int month, int year,
                                   int correction) override {
        mv::ActionScope scope;
        if (!ret_.pCopyAllDataOldKPP(oldNpwp, newNpwp, Family4_2::taxKind(), month, year, correction))
            return false;
        if (!ret_.pCopyAllDataSSPOldKPP(oldNpwp, newNpwp, Family4_2::taxKind(), month, year, correction))
            return false;
        return scope.commit();
    }
    bool load(const QString& npwp, int month, int year, int correction) override {
        return ret_.pGetF113204(npwp, Family4_2::returnForm(), Family4_2::returnKind(), month, year,
                                correction, QStringLiteral("-"), Family4_2::taxKind());
    }
    bool total() override { return ret_.pHitPjk3204(1); }
    bool store() override { return ret_.pUpdate(); }
    mv::Recordset record() const override { return ret_.rs4_2Form(); }
    std::optional<double> paymentDocuments(const QString& npwp, int month, int year) override {
        const auto ssp = ret_.aJumlahSSP(npwp, QString::number(month), QString::number(year));
        if (!ssp) return std::nullopt;
        const auto pbk = ret_.aJumlahPBK(npwp, Family4_2::article(), month, year);
        if (!pbk) return std::nullopt;
        return *ssp + *pbk;
    }

  private:
    Face ret_;
};
