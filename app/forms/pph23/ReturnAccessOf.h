/*
 * Adapts a concrete return class R to the virtual ReturnAccess interface by forwarding the calls
 * to the one R object it holds. The window talks to the interface, so one window class can serve
 * either R. load(), store(), recompute() and update() work on that same object, and value() asks
 * it for its recordset at the time of the call.
 */
#pragma once
// A return class of the PPh 23/26 family as the return windows use it: both
// layouts' classes have the same members, and each takes a box's value by
// its cell's name.

#include <vector>

#include "Cells2326.h"
#include "forms/pph23/ReturnWindow2326.h"

namespace return2326 {

// R has no common base to satisfy: a class lacking one of the members named below fails to compile
// when the template is used with it.
template <typename R>
class ReturnAccessOf : public ReturnAccess {
  public:
    bool load(const QString& npwp, const QString& form, int month, int year, int corr,
              const QString& number) override {
        return ret_.pGetF113203(npwp, form, QStringLiteral("01"), month, year, corr, number,
                                QStringLiteral("114"));
    }
    mv::Recordset record() const override { return ret_.rs2326Form(); }
    void recompute() override { ret_.pHitPjk3203(1); }
    void store(const QString& cell, const QVariant& v) override { ret_.set(cell, v); }
    bool update() override { return ret_.pUpdate(); }
    QVariant value(const QString& cell) const override {
        const mv::Recordset rs = ret_.rs2326Form();
        return rs.value(cell);
    }
    std::optional<double> paymentSlips(const QString& npwp, const QString& month,
                                       const QString& year) override {
        return ret_.aJumlahSSP(npwp, month, year);
    }
    std::optional<double> transfers(const QString& npwp, int month, int year) override {
        return ret_.aJumlahPBK(npwp, 23, month, year);
    }
    std::optional<double> slips(const QString& npwp, int corr, int month, int year) override {
        return ret_.aJumlahBP(npwp, corr, month, year);
    }
    std::optional<double> cooperativeSlips(const QString& npwp, int corr, int month, int year) override {
        return ret_.aJumlahBPKoperasi(npwp, corr, month, year);
    }

  private:
    R ret_;
};

}  // namespace return2326
