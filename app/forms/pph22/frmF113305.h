#pragma once
// The final PPh 22 collection slip on a cigarette maker's domestic sales:
// one line of sales at the banderol price, tariff and PPh collected, the
// PPh being the slip's total.

#include "CF113305.h"
#include "SlipWindow22.h"

class frmF113305 : public SlipWindow22<CF113305, SlipFamily22Cigarette> {
  public:
    static constexpr int kHelpContext = 10078;

    explicit frmF113305(QWidget* parent = nullptr);
    ~frmF113305() override;

    // The window's boxes and the slip's cells they show.
    static const forms::BoxCells& boxes();

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;

  private:
    bool checkSales();
    bool checkRate();
    bool checkTax();
};
