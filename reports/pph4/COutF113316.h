#pragma once
// Prints a stored construction services slip (F113316) on rptF113316: the
// execution, planning and supervision rows under their gross, each with its
// stored rate, the total and its words. A slip withheld from this taxpayer
// by the recipient of the services (mode 3) prints this taxpayer above,
// with the slip's own address, and the counterparty under
// "Pemotong/Pemungut Pajak,"; every other mode the other way round.

#include "CF113316.h"
#include "SlipPrintout.h"

class COutF113316 final : public SlipPrintout {
  public:
    COutF113316();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs4_2Form(); }

  private:
    CF113316 slip_;
};
