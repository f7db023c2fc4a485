#pragma once
// Prints a stored share-sale slip (F113311) on rptF113311: the founder and
// the other shares rows under their sale value, the total and its words.
// The rate column is the form's fixed "0,5 %" and "0,1 %"; the stored rates
// and the exchange are not printed.

#include "CF113311.h"
#include "SlipPrintout.h"

class COutF113311 final : public SlipPrintout {
  public:
    COutF113311();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs4_2Form(); }

  private:
    CF113311 slip_;
};
