#pragma once
// Prints the stored PPh 21/26 slip list (D113201) on rptD113201. The
// printout keeps nothing: each entry call loads the list for the title and
// signature, reads the profile, creates the designer (whose two chapters
// load the list again for their rows), previews or prints, and releases.
//
// A list that is not stored says so once, through the load; the preview then
// shows the bare form and the direct print prints nothing.

#include "Printout.h"

class COutD113201 final : public Printout {
  public:
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& sNb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;

  private:
    enum class Mode { Preview, Print };
    static void entry(Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq);
};
