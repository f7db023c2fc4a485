#pragma once
// Prints the stored securities-broker list (D113208) on rptD113208 in
// landscape, through the one entry of the slip lists (ListEntry.h): the
// lines in load order, column 2 the broker's NPWP and the exchange.

#include "Printout.h"

class COutD113208 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
