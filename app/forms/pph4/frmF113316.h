#pragma once
// The construction slip (F113316): the final tax on three service rows
// (execution, planning, supervision) of gross, rate and tax, their total and
// its words, in the three withholding variants of gJenisBP2
// (PartySlipWindow4_2).

#include <array>

#include "CF113316.h"
#include "PartySlipWindow4_2.h"

namespace mv {
class AmountBox;
}

class frmF113316 : public PartySlipWindow4_2<CF113316> {
  public:
    static constexpr int kHelpContext = 10132;

    explicit frmF113316(QWidget* parent = nullptr);
    ~frmF113316() override;

  protected:
    bool createSlip(CF113316& slip, const QString& provisional) override;
    bool readSlip(CF113316& slip, const QString& number) override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;

  private:
    struct Row {
        int gross, rate, tax;
    };
    static const std::array<Row, 3>& rows();
    mv::AmountBox* amount(int index) const;
    bool checkGross(int r);
    bool checkRate(int r);
    bool checkTax(int r);
    // Hands a box's value to the setter of the cell the box shows.
    void set(int box, const QVariant& v);
};
