#pragma once
// The PPh 23 withholding slip in the layout of the periods from November
// 2008: dividends, interest, bond interest (its gross from the attachment),
// royalties and prizes at gross x tariff, rent of land-transport vehicles and
// other rent on an estimated net income, technical, management and
// consulting services, and three rows of other services whose kind is
// picked from the services list in force for the return's tax year.

#include "CF113306_2009.h"
#include "SlipWindow23.h"

class frmF113306_2009 : public SlipWindow23<CF113306_2009> {
  public:
    explicit frmF113306_2009(QWidget* parent = nullptr);
    ~frmF113306_2009() override;

  protected:
    bool createSlip(const QString& provisional) override;
    bool loadSlip(const QString& number) override;
};
