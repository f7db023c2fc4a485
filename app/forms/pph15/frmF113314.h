#pragma once
// The slip of the charter fees paid or owed to foreign shipping and airline
// companies, and of the fees they received on which another party withheld
// the tax (F113314): one row of gross, rate and tax, in the three variants
// of gJenisBP2 (SlipWindow15).

#include "SlipWindow15.h"

class frmF113314 : public SlipWindow15<CF113314, SlipFamily15Foreign> {
  public:
    static constexpr int kHelpContext = 10168;

    explicit frmF113314(QWidget* parent = nullptr);
    ~frmF113314() override;

  protected:
    bool createSlip(CF113314& slip, const QString& provisional, const QString& text) override;
    bool readSlip(CF113314& slip, const QString& number) override;
    QVariant grossOf(mv::AmountBox* box) const override;
    void setNumber(const QString& number) override { slip_->aNoBuk(number); }
    QString defaultText() const override { return shippingText(); }
};
