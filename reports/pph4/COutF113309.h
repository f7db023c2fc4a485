#pragma once
// Prints a stored lottery-prize slip (F113309) on rptF113309: the kinds of
// the six prize rows always, their gross value and tax under the gross test,
// the total and its words. The rate column is the form's fixed "25 %".

#include "CF113309.h"
#include "SlipPrintout.h"

class COutF113309 final : public SlipPrintout {
  public:
    COutF113309();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs4_2Form(); }

  private:
    CF113309 slip_;
};
