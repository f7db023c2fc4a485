#pragma once
// Prints the reference list of service kinds ("JenisJasa") on rptListJasa.
// The class holds its designer only and fills nothing: the designer reads
// the report month and the date option of the print context, so no argument
// of the entries is read.

#include <memory>

#include "Printout.h"

class rptListJasa;

class CJenisJasa final : public Printout {
  public:
    CJenisJasa();
    ~CJenisJasa() override;
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;

  private:
    std::shared_ptr<rptListJasa> designer_;
};
