#pragma once
// The slip of the aircraft charter fees paid or owed to domestic airlines
// (F113315): one row of gross, rate and tax; the agent's own NPWP shown in
// `txtfld_9`, the airline in the one NPWP box (SlipWindow15).

#include "SlipWindow15.h"

class frmF113315 : public SlipWindow15<cf113315, SlipFamily15Airline> {
  public:
    static constexpr int kHelpContext = 10177;

    explicit frmF113315(QWidget* parent = nullptr);
    ~frmF113315() override;

  protected:
    bool createSlip(cf113315& slip, const QString& provisional, const QString& text) override;
    bool readSlip(cf113315& slip, const QString& number) override;
    QVariant grossOf(mv::AmountBox* box) const override;
    void setPayeeAddress(const QString& address) override { slip_->aALM(address); }
    QString defaultText() const override;
};
