#pragma once
// One payment of the PPh 15 that the taxpayer pays itself on fees received
// by foreign shipping and airline companies: form "FImblnPelPenLN", kind
// "08", listed in DImblnPelPenLN (CDPPhImbalanPelPenLN); a save or deletion
// also moves return row 4a of its period. Its cells are
// Family15::cellsFImblnPelPenLN (Cells15.h). The members are the self-paid
// entry's (SelfPaidEntry.h).

#include "CellNames.h"
#include "Cells15.h"
#include "SelfPaid15.h"

class CPPhImbalanPelPenLN : public selfpaid15::Entry15 {
    MV_CELL_NAMES(CPPhImbalanPelPenLN)

  public:
    // The payment names no importer: a setter of the importer's cells is
    // refused with one message and changes nothing.
    CPPhImbalanPelPenLN()
        : Entry15(selfpaid15::foreignFeesEntry(), Family15::cellsFImblnPelPenLN(),
                  "Data PPh Yang Dibayar Sendiri Atas Imbalan Pelayaran/Penerbangan Luar Negeri Tidak Memuat "
                  "Data Importir") {}

    // The list step and the return step of the open payment (pUpdate runs
    // both; pDeleteForm too).
    bool pUpdD113203() { return listStep(); }
    bool pUpdF113205() { return returnStep(); }

    QVariant aTGL_POTONG() const { return cell(named<"TGL_POTONG">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"TGL_POTONG">(), v); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT", cells::Held::Lacked>(), v); }
    void aNMWPLT(const QVariant& v) { set(named<"NMWPLT", cells::Held::Lacked>(), v); }
    void aALMLT(const QVariant& v) { set(named<"ALMLT", cells::Held::Lacked>(), v); }
};
