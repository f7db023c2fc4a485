#pragma once
// The PPh 22 collection slip of certain industries and exporters: seven
// lines of price, tariff and PPh (cement, paper, steel, automotive, the
// industry typed on line 5, and the two sectors of purchases), and their
// total.

#include <vector>

#include "CF113304.h"
#include "SlipWindow22.h"

namespace mv {
class AmountBox;
}

class frmF113304 : public SlipWindow22<CF113304> {
  public:
    static constexpr int kHelpContext = 10075;

    explicit frmF113304(QWidget* parent = nullptr);
    ~frmF113304() override;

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
    struct Line {
        int text, price, rate, tax;  // the boxes; text -1: a fixed caption
        const char* caption;
    };
    static const std::vector<Line>& lines();
    mv::AmountBox* amount(int index) const;
    bool checkPrice(const Line& line);
    bool checkRate(size_t r);
    bool checkTax(size_t r);
};
