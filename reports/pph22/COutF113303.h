#pragma once
// Prints a stored import collection slip (F113303) on rptF113303, a shape of the
// shared slip frame (SlipPrintout.h): the signer of article 22, the collector
// from the profile, the collectee and the number from the slip.

#include "CF113303.h"
#include "SlipPrintout.h"

class COutF113303 final : public SlipPrintout {
  public:
    COutF113303();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs22Form(); }

  private:
    CF113303 slip_;
};
