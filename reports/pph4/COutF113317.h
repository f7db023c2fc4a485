#pragma once
// Prints a stored bond-interest slip (F113317) on rptF113317: the bond's
// items a to g whenever they hold a value (the dates in the stored short
// date form), the prices, discount and interest, the rate and the two
// periods only when not zero, the total of discount and interest twice, the
// final tax, its words and the not-withheld tick. The caption's "20 %" is
// the form's own.

#include "CF113317.h"
#include "SlipPrintout.h"

class COutF113317 final : public SlipPrintout {
  public:
    COutF113317();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs4_2Form(); }

  private:
    CF113317 slip_;
};
