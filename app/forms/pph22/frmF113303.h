#pragma once
// The PPh 22 import collection slip: the goods line, then the value added
// tax line, the eight luxury-goods lines and the PPh lines with and
// without API, each of value, rate and tax; the total holds the two PPh
// lines only.

#include <array>

#include "CF113303.h"
#include "SlipWindow22.h"

namespace mv {
class AmountBox;
}

class frmF113303 : public SlipWindow22<CF113303, SlipFamily22Import> {
  public:
    static constexpr int kHelpContext = 10072;

    explicit frmF113303(QWidget* parent = nullptr);
    ~frmF113303() override;

    // The window's boxes and the slip's cells they show.
    static const forms::BoxCells& boxes();

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;
    QWidget* ownNumberNext() const override { return firstIncomeBox(); }

  private:
    struct Line {
        int value, rate, tax;  // the boxes
        bool zeroRate;         // line 2h: a rate of 0 is taken
    };
    static const std::array<Line, 11>& lines();
    mv::AmountBox* amount(int index) const;
    bool checkValue(const Line& line);
    bool checkRate(const Line& line);
    bool checkTax(const Line& line);
    bool checkQuantity();
    bool checkUnit();
    bool checkGoodsValue();
};
