#pragma once
// Prints the stored daily share and bond sales list (D113207) of the
// exchange handed in strTemp on rptD113207, through the one entry of the
// slip lists (ListEntry.h): 31 day rows whatever the month, each the sums of
// the lines of that day of the month, and the header's totals, all in
// thousands of Rupiah; the whole head repeats on every page.

#include "Printout.h"

class COutD113207 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
