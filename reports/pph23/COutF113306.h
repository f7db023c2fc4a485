#pragma once
// Prints a stored older-layout PPh 23 slip (F113306) on rptF113306: the
// captions of its other-services line by the withholding date, lines 1 to 7
// and the three other services under their gross test, the services named
// from the list in force on the withholding day within the tax period's
// month and year, the total and its words. The tariffs are the form's fixed
// "15 %".
//
// A service that cannot be named leaves its name empty: the first such
// failure of a fill shows its description once, and the fill goes on.

#include "CF113306.h"
#include "SlipPrintout.h"

class COutF113306 final : public SlipPrintout {
  public:
    COutF113306();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2326Form(); }

  private:
    CF113306 slip_;
};
