#pragma once
// Prints the stored import SSP list (D113203), its rows in load order, the header's name in `BANK`
// through the one entry of the lists (ListEntry.h).

#include "Printout.h"

class COutD113203 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
