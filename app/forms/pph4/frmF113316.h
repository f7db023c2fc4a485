#pragma once
// The construction slip (F113316): the final tax on three service rows
// (execution, planning, supervision) of gross, rate and tax, their total and
// its words, in the three withholding variants of gJenisBP2
// (PartySlipWindow4_2).

#include "CF113316.h"
#include "PartySlipWindow4_2.h"
#include "TaxRowsWindow4_2.h"
#include "forms/common/BoxCells.h"

class frmF113316 : public TaxRowsWindow4_2<CF113316, PartySlipWindow4_2<CF113316>> {
  public:
    static constexpr int kHelpContext = 10132;

    explicit frmF113316(QWidget* parent = nullptr);
    // The window's boxes and the slip cells they show.
    static const forms::BoxCells& boxCells();
    ~frmF113316() override;

  protected:
    bool createSlip(CF113316& slip, const QString& provisional) override;
    bool readSlip(CF113316& slip, const QString& number) override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;
};
