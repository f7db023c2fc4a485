#pragma once
// The share-sale slip (F113311): the stock exchange picked from BURSA, and
// two rows (founder, non-founder shares) of sale value, rate and tax. Back
// to the broker list frmD113208.

#include "CF113311.h"
#include "SlipWindow4_2.h"
#include "forms/common/BoxCells.h"

class QComboBox;

namespace mv {
class AmountBox;
}

class frmF113311 : public SlipWindow4_2<CF113311, SlipFamily4_2Exchange> {
  public:
    static constexpr int kHelpContext = 10120;

    explicit frmF113311(QWidget* parent = nullptr);
    // The window's boxes and the slip cells they show.
    static const forms::BoxCells& boxCells();
    ~frmF113311() override;

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    bool beforeStore() override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;

  private:
    mv::AmountBox* amount(int index) const;
    bool fillExchanges(bool stored);
    bool checkValue(int r);
    bool checkRate(int r);
    bool checkTax(int r);

    QComboBox* combo_ = nullptr;
};
