#pragma once
// Prints the stored self-paid import SSP list (DImporDbyrSdr), its rows by payment date
// through the one entry of the lists (ListEntry.h).

#include "Printout.h"

class COutDImporDbyrSdr final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
