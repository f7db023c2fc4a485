#pragma once
// The lottery-prize slip (F113309): six rows of kind, gross, rate and tax,
// the total tax and its words.

#include "CF113309.h"
#include "SlipWindow4_2.h"
#include "TaxRowsWindow4_2.h"
#include "forms/common/BoxCells.h"

class frmF113309 : public TaxRowsWindow4_2<CF113309, SlipWindow4_2<CF113309>> {
  public:
    static constexpr int kHelpContext = 10114;

    explicit frmF113309(QWidget* parent = nullptr);
    // The window's boxes and the slip cells they show.
    static const forms::BoxCells& boxCells();
    ~frmF113309() override;

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;
    // A row's tax needs the row's kind.
    bool taxTaken(const TaxRow& row, double tax) override;
};
