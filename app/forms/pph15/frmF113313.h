#pragma once
// The slip of the fees paid or owed to domestic shipping companies, and of
// the taxpayer's own shipping income (F113313): one row of gross, rate and
// tax, in the four variants of gJenisBP (SlipWindow15).

#include "SlipWindow15.h"

class frmF113313 : public SlipWindow15<CF113313, SlipFamily15Domestic> {
  public:
    static constexpr int kHelpContext = 10156;

    explicit frmF113313(QWidget* parent = nullptr);
    ~frmF113313() override;

  protected:
    bool createSlip(CF113313& slip, const QString& provisional, const QString& text) override;
    bool readSlip(CF113313& slip, const QString& number) override;
    QVariant grossOf(mv::AmountBox* box) const override;
    QString defaultText() const override { return shippingText(); }
};
