#pragma once
// Prints a stored PPh 26 slip of the PPh 23/26 return (F113308) on the
// PPh 26 slip form rptF113308, which the PPh 21/26 family prints too: its
// ten income lines, lines 8 and 9 with their estimated net income, and the
// total in words without a currency word.

#include "CF113308.h"
#include "SlipPrintout.h"

class COutF113308 final : public SlipPrintout {
  public:
    COutF113308();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2326Form(); }

  private:
    CF113308 slip_;
};
