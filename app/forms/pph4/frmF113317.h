#pragma once
// The bond slip (F113317): the interest and the discount of a bond traded
// on the stock exchange, items a to k, the final tax at a rate on their sum
// with the holding and time periods, and the tick that no final tax is
// withheld. The withholding date is `DTPicker4`; the dates e, f and g stay
// in their pickers until the save.

#include "CF113317.h"
#include "SlipWindow4_2.h"
#include "forms/common/BoxCells.h"

class QCheckBox;
class QDateEdit;

namespace mv {
class AmountBox;
}

class frmF113317 : public SlipWindow4_2<CF113317, SlipFamily4_2Bond> {
  public:
    static constexpr int kHelpContext = 10141;

    explicit frmF113317(QWidget* parent = nullptr);
    // The window's boxes and the slip cells they show.
    static const forms::BoxCells& boxCells();
    ~frmF113317() override;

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
    // Each hands the box's value to the slip's `set` of the cell the box
    // shows.
    bool checkText(int index, const QString& refusal);
    bool checkAmount(int index);
    bool checkRate(int index);
    bool checkHolding();
    bool checkTime();
    void showBond();

    QDateEdit* due_ = nullptr;     // e, DTPicker2
    QDateEdit* bought_ = nullptr;  // f, DTPicker1
    QDateEdit* sold_ = nullptr;    // g, DTPicker3
    QCheckBox* notWithheld_ = nullptr;
    QLineEdit* words_ = nullptr;
};
