#pragma once
// The rent slip of the PPh 4(2) return (F113312, kind "05", tax kind "113"):
// the final tax on the rent of land and/or buildings, gross x rate. Its
// withholding mode KD_PEMOTONG, fixed when the slip is started, tells where
// it goes: 1 (the agent rents and withholds) to collection A of D113206 and
// line 5 of the return, 2 (the agent lets and pays the tax itself) to
// collection A and line 6a, 3 (the agent lets and the tenant withheld) to
// collection B and line 6b. Every slip counts in C4.
//
// Record (schema "F113312", 17 items): npwp, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, Tgl_Potong, KD_PEMOTONG, NoBukti, NPWPLT, NMWPLT,
// ALMLT (the other party of the rent), Lokasi, JMLBRUTO, Tarif, PPHDIPTG,
// INVOICE.
//
// A mode other than 1, 2 or 3 has neither a list collection nor a return
// line: such a slip is never started, and one stored (by an import) is
// refused at its save and its deletion with "Kode Pemotong Tidak Valid".

#include <QString>
#include <QVariant>
#include <vector>

#include "CellNames.h"
#include "Slip4_2.h"

class CF113312 : public Slip4_2 {
    MV_CELL_NAMES(CF113312)

  public:
    CF113312();

    // rs4_2Form: Slip4_2.
    using Slip4_2::pAssignStatus;
    // Remembers the slip as loaded: its number ("-" when it has none),
    // JMLBRUTO and PPHDIPTG (each empty as 0).
    bool pAssignOldValues() override;
    // pDelete: Slip4_2.
    // Deletes a saved slip as one action: read again inside it (a number not
    // stored is refused), its row, its number's lines of both collections,
    // A6 / A7 and B6 / B7 less those lines, its amounts out of its mode's line
    // of the return with C4 - 1.
    bool pDeleteF113312(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }
    // pUpdate: Slip4_2.
    // The list step of a save: the line in the mode's collection, its totals
    // (A6 / A7 for modes 1 and 2, B6 / B7 for mode 3) moved by the change.
    bool pUpdD113206();
    // pUpdF113204, pUpdF113204_2009: Slip4_2; the mode's line moves.

    // Stores the provisional row unless a slip of that number is stored: the
    // seven identity items, then the mode. A leftover provisional slip of
    // the period is cleared first. A mode other than 1, 2 or 3 is refused
    // with modeText(), nothing stored.
    bool pCreateF113312Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           int iKdPmtg, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor);
    // Loads the slip of that number by the schema "F113312" (an empty
    // record when none is stored). Only the NPWP, period and number are used.
    bool pGetF113312(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     int iKdPmtg = 0, const QString& sNmWP = {}, const QString& sAlamat = {},
                     const QVariant& dTgl_Setor = {});

    // Normalises the slip: Tarif empty as 0, JMLBRUTO and PPHDIPTG floored
    // (empty as 0). The tax is not recomputed. `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // ---- Cells. The gross and the rate (taken as a window hands them: a
    // number, a text as shown or stored; Null and other texts refused,
    // nothing stored) set PPHDIPTG = JMLBRUTO x Tarif / 100, unrounded; a
    // typed tax stands until either is set again. A failure shows.
    void ajmlBruto(const QVariant& v) { set(named<"JMLBRUTO">(), v); }
    void aPPhDiptg(const QVariant& v) { set(named<"PPHDIPTG">(), v); }
    void aTarif(const QVariant& v) { set(named<"Tarif">(), v); }
    // aTGL_POTONG, aALM, aALMLT, aALMT: Slip4_2.
    QVariant aLokasi() const { return variantCell(named<"Lokasi">()); }
    void aLokasi(const QVariant& v) { set(named<"Lokasi">(), v); }
    // aNPWPLT, aNMWPLT: Slip4_2.
    // The record has no NMUSER cell: both report the missing field.
    QVariant aNMUSER() const { return variantCell(named<"NMUSER", cells::Held::Lacked>()); }
    void aNMUSER(const QVariant& v) { set(named<"NMUSER", cells::Held::Lacked>(), v); }
    // aNoBukti, aNPWP, aNMWP, getNoBuktiHdr, pCheckNoBukti, aINVOICE:
    // Slip4_2.

    // Tarif from the rate settings of article 4 and form "F113312": item
    // "Tarif" exactly (the last row of it wins); 0 when the settings hold no
    // row for the form. The tax is not recomputed.
    bool getTaxRate();

    static QString modeText();

  private:
    std::vector<int> collections() const override;
    bool listStep() override { return pUpdD113206(); }
    bool beforeCarry() override;
    LineMap4_2::Placements placements(CodeSets::Layout layout, bool asLoaded) const override;
    const cells::Table& table() const override;
    void lineSet(const char* line) override;
    // The record's mode, refused with modeText() unless 1, 2 or 3. Raises
    // mv::Error.
    int mode() const;
};
