#pragma once
// Prints a stored PPh 15 slip F113314 (foreign shipping and airlines) on rptF113314 through the shared
// slip frame: signer of article 15, the withholding date DtP, the gross and
// rate always, the tax and its words when it is neither empty nor 0.
// A slip of withholder code 3 (withheld from this taxpayer by another
// party) exchanges the party blocks (PartyBlocks.h).
// A slip that is not stored is said once and not printed; its preview
// shows the empty form.

#include "CF113314.h"
#include "SlipPrintout.h"

class COutF113314 final : public SlipPrintout {
  public:
    COutF113314();
    static const Shape& shape();

  protected:
    void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) override;
    mv::Recordset record() const override { return slip_.rs15Form(); }

  private:
    CF113314 slip_;
};
