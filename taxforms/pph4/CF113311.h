#pragma once
// The share-sale slip of the PPh 4(2) return (F113311, kind "04", tax kind
// "113"): the final tax on sales of shares traded on a stock exchange, a
// row of founder shares (B13 gross, B14 rate, B15 tax) and a row of other
// shares (B23, B24, B25), and the exchange of the sale (BURSA). A saved
// slip has a line in the broker list D113208 and one in the daily sales
// list D113207 of its exchange, and counts in lines 2a and 2b and C4 of the
// return of its period. The class also keeps the table of stock exchanges
// (getBursa, checkBursa, addBursa, pGetIndexBursa; Bursa4_2.h).
//
// Record (schema "F113311", 20 items): npwp, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, Tgl_Potong, NoBukti, NPWPLT, NMWPLT, ALMLT, B13, B14,
// B15, B23, B24, B25, JmlB5, INVOICE, BURSA.

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "CellNames.h"
#include "Slip4_2.h"

class CF113311 : public Slip4_2 {
    MV_CELL_NAMES(CF113311)

  public:
    CF113311();

    // rs4_2Form: Slip4_2.
    using Slip4_2::pAssignStatus;
    // Remembers the slip as loaded: its number ("-" when it has none), B13
    // ... B25 (each empty as 0) and its exchange ("" when empty).
    bool pAssignOldValues() override;
    // Stores the provisional row unless a slip of that number is stored:
    // the agent, the period and the date (seven items). A leftover
    // provisional slip of the period is cleared first. Only the agent, the
    // period, the number and the date are used.
    bool pCreateF113311Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor);
    // Loads the slip of that number by the schema "F113311" (an empty
    // record when none is stored). Only the NPWP, period and number are used.
    bool pGetF113311(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sUserName = {}, const QString& sNmWP = {}, const QString& sAlamat = {},
                     const QVariant& dTgl_Setor = {});
    // pUpdate: Slip4_2 (a slip without an exchange is refused with
    // "Nama Bursa Harus Diisi"); its lines of both lists under the old
    // number are removed first, whatever their exchange.
    // The broker list step of a save: the line (13 items, the tax JmlB5) and
    // TotSP, TotBSP, TotObl, TotPPh moved by the change (TotPPh by B15 and
    // B25).
    bool pUpdD113208();
    // The daily sales list step of a save: the exchange's header created on
    // its first slip of the period, the line (11 items, "TF" last), and the
    // header's totals moved by the change; after a change of exchange the
    // whole new amounts go into the new exchange and the whole old amounts
    // leave the old one.
    bool pUpdD113207();
    // pUpdF113204, pUpdF113204_2009, pDelete: Slip4_2; lines 2a and 2b move
    // by the change, whatever the exchange (placements).
    // Deletes a saved slip as one action: read again inside it (a number not
    // stored is refused), its row, its lines of both lists (the daily line
    // whatever its exchange), the broker list's and strBursa's daily totals
    // summed again from the lines left, its amounts out of lines 2a and 2b
    // with C4 - 1.
    bool pDeleteF113311(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                        const QString& strBursa);
    // Loads the slip of an NPWP, number and correction, whatever its period
    // (read only; nothing calls it). False after the message.
    bool pGetBukti(const QString& sNPWP, const QString& NoBukti, const QString& Pembetulan);
    // Normalises the slip: B13, B15, B23, B25 floored, B14 and B24 empty as
    // 0 and kept otherwise, JmlB5 = B15 + B25. `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // ---- Cells. A gross or a rate (taken as a window hands it: a number, a
    // text as shown or stored; Null and other texts refused, nothing stored)
    // sets its row's tax = rate x gross / 100, unrounded; a tax is stored as
    // typed and stands until its row's gross or rate is set again.
    // aTGL_POTONG, aNPWPLT, aNMWPLT, aALMLT, aNoBukti: Slip4_2.
    void aB13(const QVariant& v) { set(named<"B13">(), v); }
    void aB14(const QVariant& v) { set(named<"B14">(), v); }
    void aB15(const QVariant& v) { set(named<"B15">(), v); }
    void aB23(const QVariant& v) { set(named<"B23">(), v); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    void aB25(const QVariant& v) { set(named<"B25">(), v); }
    // aALM, aNPWP, aNMWP: Slip4_2.
    // The exchange as text ("" after the message of an empty cell); set as
    // given.
    QString aBursa() const;
    void aBursa(const QVariant& v) { set(named<"BURSA">(), v); }
    // getNoBuktiHdr, pCheckNoBukti, aINVOICE: Slip4_2.

    // B14 and B24 from the rate settings of article 4 and form "F113311":
    // items "B14" and "B24" exactly (the last row of each wins); both 0 when
    // the settings hold no row for the form. The taxes are not recomputed.
    bool getTaxRate();

    // ---- The stock exchanges (table BURSA). A failure shows.
    // The names by ascending ID; no record set after a failure.
    mv::Recordset getBursa();
    // Whether the name is free: true only when no row bears it, letter case
    // aside; false when it is taken or the count failed.
    bool checkBursa(const QString& sNamaBursa);
    // The same with no answer after a failed count (its message shown).
    std::optional<bool> pBursaFree(const QString& sNamaBursa);
    // Adds the name with the highest ID + 1 (1 for an empty table); a name
    // already held is refused with "Nama Bursa Tersebut Telah Terdaftar",
    // an ID beyond 32767 with the overflow message; nothing inserted then.
    bool addBursa(const QString& sNamaBursa);
    // The ID of the name; nothing after the message for a name no row bears.
    std::optional<qint16> pGetIndexBursa(const QString& sNamaBursa);

    // What a save refuses for a slip without an exchange.
    static QString missingExchangeText();

  private:
    std::vector<int> collections() const override { return {}; }
    bool listRemoval() override;
    bool listDeletion() override;
    bool listStep() override { return pUpdD113208() && pUpdD113207(); }
    bool beforeCarry() override;
    LineMap4_2::Placements placements(CodeSets::Layout layout, bool asLoaded) const override;
    const cells::Table& table() const override;
    void lineSet(const char* line) override;
    // Whether an edit moved the slip to another exchange (never an addition:
    // a new slip's old exchange is "").
    bool exchangeChanged() const;

    QString oldBursa_;
    // The exchange whose daily totals a deletion sums again.
    QString deletedBursa_;
};
