#pragma once
// Prints the stored collection-slip list (D113204), its rows in load order
// through the one entry of the lists (ListEntry.h).

#include "Printout.h"

class COutD113204 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
