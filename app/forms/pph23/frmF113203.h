#pragma once
// The monthly PPh 23/26 return in its older layout (periods before November
// 2008, and a later return stored with the older item count): single rows 7
// and 8, the other services as row 9 and the free row 10 on the Pasal 23 tab.

#include "forms/pph23/ReturnWindow2326.h"

class frmF113203 : public ReturnWindow2326 {
  public:
    explicit frmF113203(QWidget* parent = nullptr);

  protected:
    std::unique_ptr<return2326::ReturnAccess> newReturn() const override;
    bool servicesListExists(const QString& npwp, int month, int year, int corr) const override;
    mv::Recordset currentList(CGeneralClass& general, int taxYear) const override;
    QString servicesButtonCaption(int taxYear) const override;
    QString row9Caption(const QDate& ninthDay) const override;
};
