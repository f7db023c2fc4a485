#pragma once
// Prints the stored oil and gas SSP list of one commodity (D113202, the commodity in the
// print context's `gCetakTemp`) in landscape: the final and the non-final
// rows as two sections that load their own rows
// through the one entry of the lists (ListEntry.h).

#include "Printout.h"

class COutD113202 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
