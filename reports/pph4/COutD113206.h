#pragma once
// Prints the stored PPh 4(2) slip list (D113206) on rptD113206, through the
// one entry of the slip lists (ListEntry.h): one load, whose header and two
// collections the designer's sections lay out.

#include "Printout.h"

class COutD113206 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
