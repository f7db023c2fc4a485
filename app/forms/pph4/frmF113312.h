#pragma once
// The rent slip (F113312): the final tax on the rent of land and/or
// buildings, one row of location, gross rent, rate and tax, in the three
// withholding variants of gJenisBP (PartySlipWindow4_2).

#include "CF113312.h"
#include "PartySlipWindow4_2.h"
#include "forms/common/BoxCells.h"

namespace mv {
class AmountBox;
}

class frmF113312 : public PartySlipWindow4_2<CF113312> {
  public:
    static constexpr int kHelpContext = 10123;

    explicit frmF113312(QWidget* parent = nullptr);
    // The window's boxes and the slip cells they show.
    static const forms::BoxCells& boxCells();
    ~frmF113312() override;

  protected:
    bool createSlip(CF113312& slip, const QString& provisional) override;
    bool readSlip(CF113312& slip, const QString& number) override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;

  private:
    mv::AmountBox* amount(int index) const;
    bool checkLocation();
    bool checkGross();
    bool checkRate();
    bool checkTax();
};
