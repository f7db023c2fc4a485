#pragma once
// The final PPh 21 withholding slip: severance pay, pension redemption and
// old-age benefits paid at once (row 1, taxed by the severance steps) and
// honoraria charged to the state or a regional budget (row 2, gross times
// rate), for a payee of the current PPh 21/26 period.

#include <memory>

#include "PayeeSlipWindow.h"

class CF113302;

class frmF113302 : public PayeeSlipWindow {
  public:
    static constexpr int kHelpContext = 10046;

    explicit frmF113302(QWidget* parent = nullptr);
    ~frmF113302() override;

    CF113302* slip() const { return slip_.get(); }

  protected:
    void startNewSlip(const QString& provisional) override;
    void openStoredSlip(const QString& number) override;
    void releaseSlip() override;
    bool hasSlip() const override { return static_cast<bool>(slip_); }
    mv::Recordset slipRecord() const override;
    void recompute() override;
    void setPayeeNpwp(const QString& digits) override;
    void setPayeeName(const QString& name) override;
    void setPayeeAddress(const QString& address) override;
    void setNumber(const QString& number) override;
    void setDate(const QDate& date) override;
    void setRemarks(const QString& text) override;
    mv::Recordset numberLookup(const QString& number) override;
    bool storeSlip() override;
    bool deleteProvisional(const QString& provisional) override;
    QVariant total() const override;
    bool entryComplete() override;
    bool editingNumber() const override;
    QWidget* firstIncomeBox() const override;

  private:
    bool taxRule(int grossBox, int taxBox, bool zeroRefused);

    std::unique_ptr<CF113302> slip_;
};
