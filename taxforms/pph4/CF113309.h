#pragma once
// The lottery-prize slip of the PPh 4(2) return (F113309, kind "02", tax
// kind "113"): six prize rows of kind, gross, rate and tax. A saved slip has
// a line in collection A of the slip list D113206 and counts in line 4
// (B43, B44, B45) and the slip count C4 of the return of its period.
//
// Record (schema "F113309", 37 items): NPWP, NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, TGL_POTONG, NOBUKTI, NPWPLT, NMWPLT, ALMLT, then row by
// row kind (B<n>2), gross (B<n>3) and tax (B<n>5), the six rates B14 ... B64,
// JmlB5 (the total tax), INVOICE.

#include <QString>
#include <QVariant>

#include "CellNames.h"
#include "Slip4_2.h"

class CF113309 : public Slip4_2 {
    MV_CELL_NAMES(CF113309)

  public:
    CF113309();

    using Slip4_2::pAssignStatus;
    // Remembers the slip as loaded: its number ("-" when it has none), the
    // six grosses, the six taxes and JmlB5 (each empty as 0).
    bool pAssignOldValues() override;
    // Stores the provisional row (the eight header items, the number last)
    // unless a slip of that number is stored; a leftover provisional slip of
    // the period is cleared first. `snmForm`, `sJnsDok` and `sJnsPjk` are
    // not used.
    bool pCreateF113309Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QVariant& dTgl_Setor);
    // Loads the slip of that number into rs4_2Form by the schema "F113309"
    // (an empty record when none is stored). Only the NPWP, period and
    // number are used.
    bool pGetF113309(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sNmWP = {}, const QString& sAlamat = {}, const QVariant& dTgl_Setor = {});

    // pUpdate: Slip4_2.
    // The list step of a save: the line in collection A (gross the six
    // grosses summed, tax JmlB5) and A6 / A7 moved by the change.
    bool pUpdD113206();
    // pUpdF113204, pUpdF113204_2009 and pDelete: Slip4_2.
    // Deletes a saved slip as one action: read again inside it (a number not
    // stored is refused), its row and its line, A6 / A7 less its line, and
    // its amounts out of line 4 of the return with C4 - 1.
    bool pDeleteF113309(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }

    // Normalises the slip: the twelve gross and tax cells floored (empty as
    // 0), the six rates empty as 0 and kept otherwise, JmlB5 = B15 + ... +
    // B65. `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // ---- Rows 1 to 6: the kind is stored as given; a gross or a rate
    // (converted as a window hands it: a number, a text as shown or stored;
    // Null and any other text refused, nothing stored) is stored, then the
    // row's tax = gross x (rate / 100), unrounded. A tax is stored as typed.
    void aB12(const QVariant& v) { set(named<"B12">(), v); }
    void aB13(const QVariant& v) { set(named<"B13">(), v); }
    void aB14(const QVariant& v) { set(named<"B14">(), v); }
    void aB15(const QVariant& v) { set(named<"B15">(), v); }
    void aB22(const QVariant& v) { set(named<"B22">(), v); }
    void aB23(const QVariant& v) { set(named<"B23">(), v); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    void aB25(const QVariant& v) { set(named<"B25">(), v); }
    void aB32(const QVariant& v) { set(named<"B32">(), v); }
    void aB33(const QVariant& v) { set(named<"B33">(), v); }
    void aB34(const QVariant& v) { set(named<"B34">(), v); }
    void aB35(const QVariant& v) { set(named<"B35">(), v); }
    void aB42(const QVariant& v) { set(named<"B42">(), v); }
    void aB43(const QVariant& v) { set(named<"B43">(), v); }
    void aB44(const QVariant& v) { set(named<"B44">(), v); }
    void aB45(const QVariant& v) { set(named<"B45">(), v); }
    void aB52(const QVariant& v) { set(named<"B52">(), v); }
    void aB53(const QVariant& v) { set(named<"B53">(), v); }
    void aB54(const QVariant& v) { set(named<"B54">(), v); }
    void aB55(const QVariant& v) { set(named<"B55">(), v); }
    void aB62(const QVariant& v) { set(named<"B62">(), v); }
    void aB63(const QVariant& v) { set(named<"B63">(), v); }
    void aB64(const QVariant& v) { set(named<"B64">(), v); }
    void aB65(const QVariant& v) { set(named<"B65">(), v); }

    // The six rates from the rate settings of article 4 and form "F113309":
    // item "B14" exactly (the last row of it wins) into all six; all six 0
    // when the settings hold no row for the form.
    bool getTaxRate();

  private:
    bool listStep() override { return pUpdD113206(); }
    LineMap4_2::Placements placements(CodeSets::Layout layout, bool asLoaded) const override;
    const cells::Table& table() const override;
    void lineSet(const char* line) override;
    // A cell a save carries (the table of carriedCells in the class's
    // source) at its place in the record, of the places a step finds once
    // for all it reads: an empty one stops it.
    double carried(const std::vector<int>& places, std::size_t cell) const;
    double gross(const std::vector<int>& places) const;

    // The sums of the six grosses and of the six taxes as loaded, taken with
    // the old values: a save reads them twice.
    double oldGross_ = 0;
    double oldTaxes_ = 0;
};
