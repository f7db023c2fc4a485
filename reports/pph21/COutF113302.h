#pragma once
// Prints a stored final PPh 21 slip (F113302) on the form rptF113302.

#include "CF113302.h"
#include "SlipPrintout.h"

class COutF113302 final : public SlipPrintout {
  public:
    COutF113302();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2126Form(); }

  private:
    CF113302 slip_;
};
