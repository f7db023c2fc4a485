#pragma once
// The PPh 23 slip in the layout of the periods from November 2008 (form
// F113306, record "F113306_2009", 63 items): dividends, interest, bond
// interest, royalties and prizes (lines 1 to 5, gross x tariff), rent of
// land-transport vehicles and other rent (6a, 6b, on an estimated net income
// with the thirds rule), technical, management and consulting services (7a
// to 7c) and three other services by code (8a to 8c). A saved slip has its
// line in chapter 0 (Pasal 23) of the slip list D113205 and is carried into
// the return by the updater of its tax year (SlipReturnUpdaters.h).
//
// Two thresholds: the layout serves periods from 11/2008; the 2009 rules
// (a payee without NPWP pays double, PMK-244 service rates, 2 % on other
// services, the "_PMK" updater) apply when the year the slip was loaded (or
// deleted) with is 2009 or more (mbIs2009). A later change of the date does
// not change it. See Slip2326.h for the calling order.

#include <QString>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "Slip2326.h"

class CF113306_2009 : public Slip2326 {
    MV_CELL_NAMES(CF113306_2009)

  public:
    CF113306_2009();

    // Stores a new slip at once as the provisional row "-": the agent, the
    // period and the date the window passes (7 items). A provisional row
    // left by an earlier run is cleared first; a numbered slip already
    // stored is left as it is. `sUserName` is not used.
    bool pCreateF113306_2009Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                const QString& sJnsPjk, const QString& sUserName, const QString& sNmWP,
                                const QString& sAlamat, const QVariant& dTgl_Setor);
    // Loads the slip of the key (an empty record when none is stored), sets
    // mbIs2009 from iThPjk and takes the payee's NPWP as loaded for the
    // no-NPWP rule. The last four arguments are not used.
    bool pGetF113306_2009(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                          int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                          const QString& sUserName = {}, const QString& sNmWP = {},
                          const QString& sAlamat = {}, const QVariant& dTgl_Setor = {});

    // The 51 items of the slip for the reporting file, as the reporting
    // content rebuilds them (Reporting2326::slipText), or nothing: without
    // a message for a key without a stored row, after its message when the
    // row cannot be built. The object holds no slip afterwards.
    std::optional<QString> pSetRepotF113306_2009(const QString& sNPWP, const QString& sJnsDok, int iMsPjk,
                                                 int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                                 const QString& sJnsPjk);
    // The return update of a save or a deletion: the updater "F113306_2009"
    // (tax years up to 2008) or "F113306_2009_PMK" (from 2009).
    bool pUpdF113203() { return callUpdater(QStringLiteral("F113306_2009")); }
    bool pUpdF113203_PMK() { return callUpdater(QStringLiteral("F113306_2009_PMK")); }
    // Deletes a saved slip (see Slip2326::deleteSaved); mbIs2009 from iThPjk.
    bool pDeleteF113306_2009(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                             int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);

    // ---- The payee's NPWP: stored as given, and its text kept for the
    // no-NPWP rule of the computing setters (a Null is stored, then shown,
    // and the copy kept). An NPWP that takes the double tax, or no longer
    // takes it, has every computed line's tax worked out again from its
    // cells as they stand: the taxes are always those of the NPWP held.
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }

    // ---- Rent lines 6a, 6b: the thirds rule (slips::netIncomeTax).
    void aA63a(const QVariant& v) { set(named<"A63a">(), v); }
    void aA63b(const QVariant& v) { set(named<"A63b">(), v); }
    void aA64a(const QVariant& v) { set(named<"A64a">(), v); }
    void aA64b(const QVariant& v) { set(named<"A64b">(), v); }
    void aA65a(const QVariant& v) { set(named<"A65a">(), v); }
    void aA65b(const QVariant& v) { set(named<"A65b">(), v); }
    void aA66a(const QVariant& v) { set(named<"A66a">(), v); }
    void aA66b(const QVariant& v) { set(named<"A66b">(), v); }

    // ---- Service lines 7a to 7c and other services 8a to 8c (Slip2326):
    // ((gross x f) x tariff) x 0.01, f = 1 from 2009, else the net share x
    // 0.01; aA8a5 and aA8b3 work f out before they store their value.
    void aA73a(const QVariant& v) { set(named<"A73a">(), v); }
    void aA73b(const QVariant& v) { set(named<"A73b">(), v); }
    void aA73c(const QVariant& v) { set(named<"A73c">(), v); }
    void aA74a(const QVariant& v) { set(named<"A74a">(), v); }
    void aA74b(const QVariant& v) { set(named<"A74b">(), v); }
    void aA74c(const QVariant& v) { set(named<"A74c">(), v); }
    void aA75a(const QVariant& v) { set(named<"A75a">(), v); }
    void aA75b(const QVariant& v) { set(named<"A75b">(), v); }
    void aA75c(const QVariant& v) { set(named<"A75c">(), v); }
    void aA76a(const QVariant& v) { set(named<"A76a">(), v); }
    void aA76b(const QVariant& v) { set(named<"A76b">(), v); }
    void aA76c(const QVariant& v) { set(named<"A76c">(), v); }

    // ---- Default tariffs. getjasateknik reads the net rates of the
    // services "01" to "03" (REF_JASA_PMK244 from 2009, else
    // REF_JASA_PER70_2007, through ServiceRates); a code without a row keeps
    // the rate the object holds. getTaxRate calls it, then writes the rates
    // of the settings (article 23, F113306): "A15" to "A55", "A65" on both
    // rent lines, "A85" from 2009 2 % on 8a to 8c and the PMK-244 rates on
    // 7a to 7c with net share 0, before 2009 its tariff on all six service
    // lines and the PER-70 net rates on 7a to 7c. No row at all: the
    // tariffs 0.
    bool getjasateknik();
    bool getTaxRate();

  protected:
    const Layout& layout() const override;
    void computed(const QString& taxCell) override;
    // The payee's NPWP and the services lines (Rule23::Payee, Service).
    void setPayee(const cells::Cell& cell, const QVariant& v) override;
    void setServiceLine(const cells::Cell& cell, const QVariant& v, bool factorFirst) override;
    bool updateReturn() override { return mbIs2009_ ? pUpdF113203_PMK() : pUpdF113203(); }

  private:
    void setService(const char* own, const char* gross, const char* share, const char* tariff,
                    const char* tax, const QVariant& v, bool factorFirst = false);
    double factor(const char* share) const;
    bool doubled() const;
    void retax();

    // The payee's NPWP for the no-NPWP rule.
    QString msNPWPLT_;
    double mdTarifJasaTeknik_ = 0;
    double mdTarifJasaManajemen_ = 0;
    double mdTarifJasaKonsultasi_ = 0;
};
