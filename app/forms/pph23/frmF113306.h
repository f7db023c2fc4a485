#pragma once
// The PPh 23 withholding slip in the layout of the periods before November
// 2008: dividends, interest, bond interest (its gross from the attachment),
// royalties and prizes at gross x tariff, rent and the technical,
// construction, management and consulting services on an estimated net
// income, and three rows of other services whose kind is picked from the
// services list in force on the deduction date.

#include "CF113306.h"
#include "SlipWindow23.h"

class frmF113306 : public SlipWindow23<CF113306> {
  public:
    explicit frmF113306(QWidget* parent = nullptr);
    ~frmF113306() override;

  protected:
    bool createSlip(const QString& provisional) override;
    bool loadSlip(const QString& number) override;
};
