#pragma once
// Prints the stored list of the PPh 15 that foreign shipping and airline
// companies paid themselves (DImblnPelPenLN) on rptDImblnPelPenLN, through
// the one entry of the lists (ListEntry.h): the payments in payment-date
// order (the list object's own rows sorted), numbered on across pages, the
// header's totals, the signer of article 15 and the reporting date of the
// period's return (blank when it has none). No tax office.

#include "Printout.h"

class COutDImblnPelPenLN final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
