#pragma once
// Prints a stored PPh 26 slip of the PPh 21/26 return (F113308_A) on the
// PPh 26 slip form rptF113308, which the PPh 23/26 family prints too. Of
// its ten income lines only 5 to 7 belong to this slip.

#include "CF113308_A.h"
#include "SlipPrintout.h"

class COutF113308_A final : public SlipPrintout {
  public:
    COutF113308_A();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2126Form(); }

  private:
    CF113308_A slip_;
};
