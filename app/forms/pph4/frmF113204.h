#pragma once
// The monthly PPh 4(2) return in its older layout: one page of eight lines
// whose bases and taxes come from the family's documents; only the thirteen
// rates are typed, and a rate changes neither a tax nor the total.

#include "forms/pph4/ReturnWindow4_2.h"

class frmF113204 : public ReturnWindow4_2 {
  public:
    explicit frmF113204(QWidget* parent = nullptr);
    // The window's boxes and the return cells they show.
    static const forms::BoxCells& boxCells();

  protected:
    std::unique_ptr<return4_2::ReturnAccess> newReturn() const override;
};
