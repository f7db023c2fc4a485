#pragma once
// Prints the stored monthly return of a foreign taxpayer with a trade
// representative office (DWklDagang) on rptDWklDagang: the importers'
// rows sorted by name, then address (the list object's own rows),
// numbered on across pages, the header's totals, deposit date, report
// date (the header's TGL_LAPOR; blank when it has none), the taxpayer and
// the tax office's name. The preview signs by the officer flag (the
// profile's officer or proxy of article 15), the direct print by the
// signer of the period's return. Each entry fills under SkipEmpty; any
// other failure ends it after its one message. A list that is not stored
// is said once and not printed.

#include "Printout.h"

class COutDWklDagang final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;
};
