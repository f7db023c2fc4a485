#pragma once
// The lottery-prize slip (F113309): six rows of kind, gross, rate and tax,
// the total tax and its words.

#include <array>

#include "CF113309.h"
#include "SlipWindow4_2.h"

namespace mv {
class AmountBox;
}

class frmF113309 : public SlipWindow4_2<CF113309> {
  public:
    static constexpr int kHelpContext = 10114;

    explicit frmF113309(QWidget* parent = nullptr);
    ~frmF113309() override;

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;

  private:
    struct Row {
        int kind, gross, rate, tax;
    };
    static const std::array<Row, 6>& rows();
    mv::AmountBox* amount(int index) const;
    bool checkGross(int r);
    bool checkRate(int r);
    bool checkTax(int r);
    // Hands a box's value to the setter of the cell the box shows.
    void set(int box, const QVariant& v);
};
