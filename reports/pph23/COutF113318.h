#pragma once
// Prints the bond-interest attachment of a PPh 23 or PPh 26 slip (F113318)
// on rptF113318: the slip's identity with the tax office first and the
// number of the slip it belongs to, the article ticked, the bond's values
// (the amounts and the rate only when not 0, the dates as the record holds
// them), the total always, no words. Its preview opens modal after the fill.

#include "CF113318.h"
#include "SlipPrintout.h"

class COutF113318 final : public SlipPrintout {
  public:
    COutF113318();
    static const Shape& shape();

  protected:
    // `inb` is the number of the slip the attachment belongs to.
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2326Form(); }

  private:
    CF113318 slip_;
};
