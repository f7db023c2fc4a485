#pragma once
// The monthly PPh 4(2) return in its 2009 layout (periods from November 2008
// whose stored return has that layout): two pages, lines 1 to 7 on the
// first, lines 8 and 9 with the lower part on the second. Entering an amount
// or a rate sets the row's tax to amount x rate / 100.

#include "forms/pph4/ReturnWindow4_2.h"

class frmF113204_2009 : public ReturnWindow4_2 {
  public:
    explicit frmF113204_2009(QWidget* parent = nullptr);
    // The window's boxes and the return cells they show.
    static const forms::BoxCells& boxCells();

  protected:
    std::unique_ptr<return4_2::ReturnAccess> newReturn() const override;
};
