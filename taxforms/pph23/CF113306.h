#pragma once
// The PPh 23 slip in the layout of the periods before November 2008 (form
// F113306, record "F113306", 51 items): lines 1 to 5 on the gross (gross x
// tariff), rent (6) and services (7) and three other services by code (8a
// to 8c) on an estimated net income with the thirds rule. No tax is doubled
// for a payee without NPWP in this layout. A saved slip has its line in
// chapter 0 of the slip list D113205 and is carried into the older return
// by the updater "F113306" (SlipReturnUpdaters.h). See Slip2326.h for the
// calling order.

#include <QString>
#include <QVariant>

#include "CellNames.h"
#include "Slip2326.h"

class CF113306 : public Slip2326 {
    MV_CELL_NAMES(CF113306)

  public:
    CF113306();

    // The provisional row "-" of a new slip (7 items: the agent, the period
    // and the date the window passes); a leftover of an earlier run is
    // cleared first. `sUserName` is not used.
    bool pCreateF113306Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor);
    // Loads the slip of the key (an empty record when none is stored). The
    // last four arguments are not used.
    bool pGetF113306(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                     const QString& sUserName = {}, const QString& sNmWP = {}, const QString& sAlamat = {},
                     const QVariant& dTgl_Setor = {});

    // The return update of a save or a deletion: the updater "F113306".
    bool pUpdF113203() { return callUpdater(QStringLiteral("F113306")); }
    // Deletes a saved slip (see Slip2326::deleteSaved).
    bool pDeleteF113306(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return deleteSaved(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }

    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }

    // ---- Lines 6 and 7 (and 8a to 8c, Slip2326): the thirds rule over the
    // line's gross, net share and tariff (slips::netIncomeTax).
    void aA63(const QVariant& v) { set(named<"A63">(), v); }
    void aA64(const QVariant& v) { set(named<"A64">(), v); }
    void aA65(const QVariant& v) { set(named<"A65">(), v); }
    void aA66(const QVariant& v) { set(named<"A66">(), v); }
    void aA73(const QVariant& v) { set(named<"A73">(), v); }
    void aA74(const QVariant& v) { set(named<"A74">(), v); }
    void aA75(const QVariant& v) { set(named<"A75">(), v); }
    void aA76(const QVariant& v) { set(named<"A76">(), v); }

    // The default tariffs of the settings (article 23, F113306): "A15" to
    // "A75" into their cells, "A85" into 8a to 8c; no row at all: the ten
    // tariffs 0. The net shares are not touched.
    bool getTaxRate();

  protected:
    const Layout& layout() const override;
    bool updateReturn() override { return pUpdF113203(); }
};
