#pragma once
// The PPh 23/26 family's slip windows: the period of the PPh 23/26 return
// context, the article 23 numbering, the provisional number "-", the slip
// list frmD113205, and the record `rs2326Form` with its date `TGL_POTONG`.

#include <QDate>

#include "CodeSets.h"
#include "forms/common/PayeeSlipWindow.h"

struct SlipFamily2326 {
    static const SlipFamily& family() {
        static const SlipFamily f{23,
                                  CodeSets::provisionalNoBukti(QString(CodeSets::TaxKind::PPh2326)),
                                  QStringLiteral("frmD113205"),
                                  QStringLiteral("txtFld_"),
                                  QStringLiteral("DTPicker3"),
                                  QStringLiteral("cmdCari"),
                                  QStringLiteral("cmdCetak"),
                                  QStringLiteral("TGL_POTONG")};
        return f;
    }
    template <class Slip>
    static mv::Recordset record(const Slip& slip) {
        return slip.rs2326Form();
    }
    template <class Slip>
    static void date(Slip& slip, const QDate& d) {
        slip.aTGL_POTONG(d);
    }
};
