#pragma once
// The monthly PPh 23/26 return in its 2009 layout (periods from November
// 2008 whose stored return has that layout): rows 7a to 8c, three
// other-services rows and the free row 9 on the Pasal 23 tab.

#include "forms/pph23/ReturnWindow2326.h"

class frmF113203_2009 : public ReturnWindow2326 {
  public:
    explicit frmF113203_2009(QWidget* parent = nullptr);

  protected:
    std::unique_ptr<return2326::ReturnAccess> newReturn() const override;
    std::optional<bool> servicesListExists(const mv::Recordset& rs) const override;
    mv::Recordset currentList(CGeneralClass& general, int taxYear) const override;
    QString servicesButtonCaption(int taxYear) const override;
};
