#pragma once
// Prints a stored PPh 15 slip F113313 (domestic shipping) on rptF113313 through the shared
// slip frame: signer of article 15, the withholding date DtP, the gross and
// rate always, the tax and its words when it is neither empty nor 0.
// A slip of withholder code 4 (withheld from this taxpayer by another
// party) exchanges the party blocks (PartyBlocks.h).
// A slip that is not stored is said once and not printed; its preview
// shows the empty form.

#include "CF113313.h"
#include "SlipPrintout.h"

class COutF113313 final : public SlipPrintout {
  public:
    COutF113313();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs15Form(); }

  private:
    CF113313 slip_;
};
