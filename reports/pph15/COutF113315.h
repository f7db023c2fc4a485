#pragma once
// Prints a stored PPh 15 slip F113315 (domestic airline charter) on rptF113315 through the shared
// slip frame: signer of article 15, the withholding date DtP, the gross and
// rate always, the tax and its words when it is neither empty nor 0.
// The blocks are never exchanged; the airline's address is the slip's ALM.
// A slip that is not stored is said once and not printed; its preview
// shows the empty form.

#include "SlipPrintout.h"
#include "cf113315.h"

class COutF113315 final : public SlipPrintout {
  public:
    COutF113315();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs15Form(); }

  private:
    cf113315 slip_;
};
