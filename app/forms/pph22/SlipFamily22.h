#pragma once
// The PPh 22 family's collection-slip windows: the period of the PPh 22
// return context, the article 22 numbering, the provisional number "-", the
// slip list frmD113204, the control array "txtfld_", the date picker
// `DTPicker2`, and the record `rs22Form` with its collection date
// `Tgl_Potong`. The import slip titles its groups for the collector
// (SlipFamily22Import); the cigarette slip keeps its date in `tglrekam`
// (SlipFamily22Cigarette).

#include <QDate>

#include "Family22.h"
#include "forms/common/PayeeSlipWindow.h"

struct SlipFamily22 {
    static SlipFamily describe(const QString& dateField) {
        return SlipFamily{Family22::article(),          Family22::provisionalNoBukti(),
                          QStringLiteral("frmD113204"), QStringLiteral("txtfld_"),
                          QStringLiteral("DTPicker2"),  QStringLiteral("Command1"),
                          QStringLiteral("cmdCetak"),   dateField};
    }
    static const SlipFamily& family() {
        static const SlipFamily f = describe(QStringLiteral("Tgl_Potong"));
        return f;
    }
    template <class Slip>
    static mv::Recordset record(const Slip& slip) {
        return slip.rs22Form();
    }
    template <class Slip>
    static void date(Slip& slip, const QDate& d) {
        slip.aTGL_POTONG(d);
    }
};

// The import slip (frmF113303): the groups are the collector's and the
// collectee's.
struct SlipFamily22Import : SlipFamily22 {
    static const SlipFamily& family() {
        static const SlipFamily f = [] {
            SlipFamily d = describe(QStringLiteral("Tgl_Potong"));
            d.agentTitle = QStringLiteral("Pemungut Pajak :");
            d.payeeTitle = QStringLiteral("Wajib Pajak Dipungut");
            return d;
        }();
        return f;
    }
};

// The cigarette slip (frmF113305): its date is the cell `tglrekam`.
struct SlipFamily22Cigarette : SlipFamily22 {
    static const SlipFamily& family() {
        static const SlipFamily f = describe(QStringLiteral("tglrekam"));
        return f;
    }
    template <class Slip>
    static void date(Slip& slip, const QDate& d) {
        slip.aTglRekam(d);
    }
};
