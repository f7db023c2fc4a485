#pragma once
// Prints a stored final PPh 23 slip on the interest a cooperative pays on
// its members' savings (F113307) on rptF113307: the interest and the tax
// together when the interest is not 0, the fixed "15 %" of the form, and the
// tax in words when the tax is not 0.

#include "CF113307.h"
#include "SlipPrintout.h"

class COutF113307 final : public SlipPrintout {
  public:
    COutF113307();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2326Form(); }

  private:
    CF113307 slip_;
};
