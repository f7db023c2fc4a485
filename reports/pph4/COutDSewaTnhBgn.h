#pragma once
// Prints the stored self-paid land and building rent tax list (DSewaTnhBgn) on
// rptDSewaTnhBgn, through the one entry of the slip lists (ListEntry.h): the
// payments in payment-date order, numbered as printed, the header's totals.

#include "Printout.h"

class COutDSewaTnhBgn final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
