#pragma once
// Prints a stored 2009-layout PPh 23 slip (F113306, 2009 layout) on
// rptF113306_2009: lines 1 to 7c and the three other services of line 7d
// under their gross test, the services named from the list of the tax year
// (CGeneralClass::rsJasaLain), the total and its words, then the thirteen
// tariffs of the slip ("0.00" and " %", on every line).
//
// A service that cannot be named leaves its name empty: the first such
// failure of a fill shows its description once, and the fill goes on.

#include "CF113306_2009.h"
#include "SlipPrintout.h"

class COutF113306_2009 final : public SlipPrintout {
  public:
    COutF113306_2009();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs2326Form(); }

  private:
    CF113306_2009 slip_;
};
