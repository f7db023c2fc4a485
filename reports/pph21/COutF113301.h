#pragma once
// Prints a stored PPh 21 slip (F113301) on the form rptF113301.

#include "CF113301.h"
#include "SlipPrintout.h"

class COutF113301 final : public SlipPrintout {
  public:
    COutF113301();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2126Form(); }

  private:
    CF113301 slip_;
};
