#pragma once
// The PPh 21/26 family's slip windows: the period of the PPh 21/26 return
// context, the article 21 numbering, the provisional number, the slip list
// frmD113201, and the record `rs2126Form` with its date `DtP`.

#include <QDate>

#include "CodeSets.h"
#include "forms/common/BoxCells.h"
#include "forms/common/PayeeSlipWindow.h"

struct SlipFamily2126 {
    static const SlipFamily& family() {
        static const SlipFamily f{21,
                                  CodeSets::provisionalNoBukti(QString(CodeSets::TaxKind::PPh2126)),
                                  QStringLiteral("frmD113201"),
                                  QStringLiteral("txtfld_"),
                                  QStringLiteral("DTPicker2"),
                                  QStringLiteral("Command1"),
                                  QStringLiteral("cmdcetak"),
                                  QStringLiteral("DtP")};
        return f;
    }
    // The boxes of the agent, the period, the payee, the number, the total
    // and the remarks in a slip window's map of its boxes.
    static PayeeSlipWindow::Boxes boxes(const forms::BoxCells& map, const char* total) {
        const auto at = [&](const char* cell) { return map.boxOf(QLatin1StringView(cell)); };
        return {at("NPWP"),     at("NmWP"),     at("ALM"),
                at("MS_PAJAK"), at("TH_PAJAK"), at("KD_PEMBETULAN_KE"),
                at("NMWPLT"),   at("ALMLT"),    at("NoBukti"),
                at(total),      at("INVOICE"),  QString::fromLatin1(total)};
    }
    template <class Slip>
    static mv::Recordset record(const Slip& slip) {
        return slip.rs2126Form();
    }
    template <class Slip>
    static void date(Slip& slip, const QDate& d) {
        slip.aDtP(d);
    }
};
