#pragma once
// One payment of a foreign taxpayer with a trade-representative office:
// form "FWklDagang", kind "10", listed in DWklDagang (CDWklDagang), which is
// that taxpayer's monthly return; it never touches F113205. Its cells, the
// importer after the address, are Family15::cellsFWklDagang (Cells15.h).
// The members are the self-paid entry's (SelfPaidEntry.h); pHitPjk also
// turns an empty remark into "".

#include "CellNames.h"
#include "Cells15.h"
#include "SelfPaid15.h"

class CFWklDagang : public selfpaid15::Entry15 {
    MV_CELL_NAMES(CFWklDagang)

  public:
    CFWklDagang() : Entry15(selfpaid15::tradeOfficeEntry(), Family15::cellsFWklDagang()) {}

    // The list step of the open payment (pUpdate and pDeleteForm run it).
    bool pUpdDaftar() { return listStep(); }

    QVariant aTGLBAYAR() const { return cell(named<"TGLBAYAR">()); }
    void aTGLBAYAR(const QVariant& v) { set(named<"TGLBAYAR">(), v); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }
    void aNMWPLT(const QVariant& v) { set(named<"NMWPLT">(), v); }
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
};
