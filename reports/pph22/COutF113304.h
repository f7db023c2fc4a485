#pragma once
// Prints a stored industry and exporter collection slip (F113304) on rptF113304, a shape of the
// shared slip frame (SlipPrintout.h): the signer of article 22, the collector
// from the profile, the collectee and the number from the slip.

#include "CF113304.h"
#include "SlipPrintout.h"

class COutF113304 final : public SlipPrintout {
  public:
    COutF113304();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs22Form(); }

  private:
    CF113304 slip_;
};
