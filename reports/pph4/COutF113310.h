#pragma once
// Prints a stored deposit and savings interest slip (F113310) on
// rptF113310: the eight amount rows under their gross test with their
// stored rate, the kind typed for row 6 always, the total and its words.
// The payee kind, the placement ticks and the exemption numbers have no
// place on the form.

#include "CF113310.h"
#include "SlipPrintout.h"

class COutF113310 final : public SlipPrintout {
  public:
    COutF113310();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs4_2Form(); }

  private:
    CF113310 slip_;
};
