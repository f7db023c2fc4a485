#pragma once
// The final PPh 21 withholding slip: severance pay, pension redemption and
// old-age benefits paid at once (row 1, taxed by the severance steps) and
// honoraria charged to the state or a regional budget (row 2, gross times
// rate), for a payee of the current PPh 21/26 period.

#include "CF113302.h"
#include "SlipFamily2126.h"

class frmF113302 : public PayeeSlipWindowOf<CF113302, SlipFamily2126> {
  public:
    static constexpr int kHelpContext = 10046;
    // The slip's boxes (txtfld_<box>) and the cells they show.
    static const forms::BoxCells& boxCells();

    explicit frmF113302(QWidget* parent = nullptr);
    ~frmF113302() override;

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    bool deleteProvisional(const QString& provisional) override;
    QVariant total() const override;
    bool entryComplete() override;
    bool editingNumber() const override;
    QWidget* firstIncomeBox() const override;

  private:
    bool taxRule(int grossBox, int taxBox, bool zeroRefused);
};
