#pragma once
// The final PPh 23 slip on the interest a cooperative pays on its members'
// savings: one row of interest, tariff and tax, taxed only above the
// minimum interest of the rate settings.

#include "CF113307.h"
#include "SlipFamily2326.h"
#include "forms/common/BoxCells.h"

class frmF113307 : public PayeeSlipWindowOf<CF113307, SlipFamily2326> {
  public:
    static constexpr int kHelpContext = 10101;
    // The window's boxes and the cells of its form they show.
    static const forms::BoxCells& boxCells();

    explicit frmF113307(QWidget* parent = nullptr);
    ~frmF113307() override;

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
    bool afterLoad();
    bool checkIncome();
    bool checkRate();
    bool checkTax();

    double minimum_ = 0;  // the minimum interest that bears tax, as loaded
};
