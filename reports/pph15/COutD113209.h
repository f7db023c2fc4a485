#pragma once
// Prints a stored PPh 15 slip list (D113209) on rptD113209 and its three
// chapters through the shared list entry (ListEntry.h): the heading and
// signature of article 15, the list header's NPWP and name, the reporting
// date of the period's return (blank when it has none) and the tax office
// of the profile's NPWP, each field written on its own. The list is
// loaded once and handed to the chapters. A list that is not stored is
// said once: the preview shows the bare form, the direct print prints
// nothing.

#include "Printout.h"

class COutD113209 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
