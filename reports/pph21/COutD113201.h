#pragma once
// Prints the stored PPh 21/26 slip list (D113201) on rptD113201, through
// the one entry of the slip lists (ListEntry.h).

#include "Printout.h"

class COutD113201 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
