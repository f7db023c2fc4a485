#pragma once
// One payment of the PPh 15 that the taxpayer pays itself on fees received
// by foreign shipping and airline companies: form "FImblnPelPenLN", kind
// "08", listed in DImblnPelPenLN (CDPPhImbalanPelPenLN); a save or deletion
// also moves return row 4a of its period. Its cells are
// Family15::cellsFImblnPelPenLN (Cells15.h). The members are the self-paid
// entry's (SelfPaidEntry.h).

#include "SelfPaid15.h"

class CPPhImbalanPelPenLN : public selfpaid15::Entry15 {
  public:
    CPPhImbalanPelPenLN() : Entry15(selfpaid15::foreignFeesEntry()) {}

    // The list step and the return step of the open payment (pUpdate runs
    // both; pDeleteForm too).
    bool pUpdD113203() { return listStep(); }
    bool pUpdF113205() { return returnStep(); }

    QVariant aTGL_POTONG() const { return cell("TGL_POTONG"); }
    void aTGL_POTONG(const QVariant& v) { setCell("TGL_POTONG", v); }
    // The payment names no importer: each setter is refused with one
    // message and changes nothing.
    void aNPWPLT(const QVariant& v) { noImporter(v); }
    void aNMWPLT(const QVariant& v) { noImporter(v); }
    void aALMLT(const QVariant& v) { noImporter(v); }

  private:
    static void noImporter(const QVariant& v);
};
