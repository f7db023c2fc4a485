#pragma once
// The PPh 4(2) family's slip windows: the period of the PPh 4(2) return
// context, the article 4 numbering, the provisional number "-", the slip
// list frmD113206, the control array "txtfld_", and the record `rs4_2Form`
// with its date `TGL_POTONG`.
//
// Two windows differ in one name each, and take a description of their own
// that differs only there: the share-sale slip returns to the broker list
// frmD113208 (SlipFamily4_2Exchange), the bond slip keeps its withholding
// date in `DTPicker4` (SlipFamily4_2Bond). A window of another list or date
// picker adds its description the same way, through `describe`.

#include <QDate>

#include "Family4_2.h"
#include "forms/common/PayeeSlipWindow.h"

struct SlipFamily4_2 {
    static SlipFamily describe(const QString& listWindow, const QString& datePicker) {
        return SlipFamily{Family4_2::article(),
                          Family4_2::provisionalNoBukti(),
                          listWindow,
                          QStringLiteral("txtfld_"),
                          datePicker,
                          QStringLiteral("cmdNext"),
                          QStringLiteral("cmdCetak"),
                          QStringLiteral("TGL_POTONG")};
    }
    static const SlipFamily& family() {
        static const SlipFamily f = describe(QStringLiteral("frmD113206"), QStringLiteral("DTPicker3"));
        return f;
    }
    template <class Slip>
    static mv::Recordset record(const Slip& slip) {
        return slip.rs4_2Form();
    }
    template <class Slip>
    static void date(Slip& slip, const QDate& d) {
        slip.aTGL_POTONG(d);
    }
};

// The share-sale slip (frmF113311): back to the broker list.
struct SlipFamily4_2Exchange : SlipFamily4_2 {
    static const SlipFamily& family() {
        static const SlipFamily f = describe(QStringLiteral("frmD113208"), QStringLiteral("DTPicker3"));
        return f;
    }
};

// The bond slip (frmF113317): `DTPicker3` is its sale date there.
struct SlipFamily4_2Bond : SlipFamily4_2 {
    static const SlipFamily& family() {
        static const SlipFamily f = describe(QStringLiteral("frmD113206"), QStringLiteral("DTPicker4"));
        return f;
    }
};
