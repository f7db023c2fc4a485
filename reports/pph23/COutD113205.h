#pragma once
// Prints the stored PPh 23/26 slip list (D113205) on rptD113205, through
// the one entry of the slip lists (ListEntry.h).

#include "Printout.h"

class COutD113205 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
