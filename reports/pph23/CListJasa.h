#pragma once
// Prints the services attachment of a PPh 23/26 return period
// ("frmListJasa") on rptLampiranJasa. The class holds its designer only;
// the designer's rows load the period's services list themselves from the
// print context, so no argument of the entries is read. The preview opens,
// then the period is written; the direct print writes it, then prints.

#include <memory>

#include "Printout.h"

class rptLampiranJasa;

class CListJasa final : public Printout {
  public:
    CListJasa();
    ~CListJasa() override;
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;

  private:
    void pFillReport();
    std::shared_ptr<rptLampiranJasa> designer_;
};
