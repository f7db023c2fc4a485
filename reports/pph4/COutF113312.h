#pragma once
// Prints a stored land and building rent slip (F113312) on rptF113312: the
// one row (gross, rate, tax) when the gross is not zero, the words of the
// stored tax when it is not zero, the location. A slip withheld by another
// party (mode 3) prints this taxpayer above, with the slip's own address,
// and the counterparty under "Pemotong Pajak,"; every other mode the other
// way round.

#include "CF113312.h"
#include "SlipPrintout.h"

class COutF113312 final : public SlipPrintout {
  public:
    COutF113312();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs4_2Form(); }

  private:
    CF113312 slip_;
};
