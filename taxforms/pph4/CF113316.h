#pragma once
// The construction-services slip of the PPh 4(2) return (F113316, kind
// "06", tax kind "113"): the final tax on three service rows, row 1
// execution (B13, B14, B15), row 2 planning (B23, B24, B25), row 3
// supervision (B33, B34, B35), each tax gross x rate; JmlB5 their sum. Its
// withholding mode KD_PEMOTONG, fixed when the slip is started, tells where
// it goes:
//   1 the agent received the services and withheld: collection A of D113206;
//     older line 7, 2009 lines 7a to 7c by service (and the kept line 7);
//   2 the agent provided them and paid the tax itself: collection A; older
//     line 8a, 2009 lines 8a(1) to 8c(1) by service (and the kept 8a);
//   3 another party withheld from the agent: collection B; older line 8b,
//     2009 lines 8a(2) to 8c(2) by service.
// Every slip counts in C4. The placements are LineMap4_2::constructionSlip.
//
// Record (schema "F113316", 23 items): npwp, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, Tgl_Potong, KD_PEMOTONG, NoBukti, NPWPLT, NMWPLT, ALMLT,
// B13, B14, B15, B23, B24, B25, B33, B34, B35, JmlB5, INVOICE.
//
// A mode other than 1, 2 or 3 has neither a list collection nor a return
// line: such a slip is never started, and one stored (by an import) is
// refused at its save and its deletion with "Kode Pemotong Tidak Valid".

#include <QString>
#include <QVariant>
#include <vector>

#include "CellNames.h"
#include "Slip4_2.h"

class CF113316 : public Slip4_2 {
    MV_CELL_NAMES(CF113316)

  public:
    CF113316();

    // rs4_2Form: Slip4_2.
    using Slip4_2::pAssignStatus;
    // Remembers the slip as loaded: its number ("-" when it has none), the
    // three rows' gross and tax and JmlB5 (each empty as 0).
    bool pAssignOldValues() override;
    // pDelete: Slip4_2.
    // Deletes a saved slip as one action: read again inside it (a number not
    // stored is refused), its row, its number's lines of both collections,
    // A6 / A7 and B6 / B7 less those lines, its amounts out of its mode's lines
    // of the return with C4 - 1.
    bool pDeleteF113316(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }
    // Stores the provisional row unless a slip of that number is stored: the
    // seven identity items, then the mode. A leftover provisional slip of
    // the period is cleared first. A mode other than 1, 2 or 3 is refused
    // with modeText(), nothing stored.
    bool pCreateF113316Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           int iKdPmtg, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor);
    // pUpdate: Slip4_2.
    // The list step of a save: the line in the mode's collection (gross the
    // three rows, tax JmlB5), its totals (A6 / A7 for modes 1 and 2, B6 / B7
    // for mode 3) moved by the change.
    bool pUpdD113206();
    // pUpdF113204, pUpdF113204_2009: Slip4_2; the mode's lines move.

    // Loads the slip of that number by the schema "F113316" (an empty
    // record when none is stored). Only the NPWP, period and number are used.
    bool pGetF113316(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sUserName = {}, const QString& sNmWP = {}, const QString& sAlamat = {},
                     const QVariant& dTgl_Setor = {});

    // Normalises the slip: the rates empty as 0, the six amounts floored
    // (empty as 0), JmlB5 = B15 + B25 + B35. The taxes are not recomputed.
    // `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // ---- Cells. A row's gross or rate (taken as a window hands them: a
    // number, a text as shown or stored; Null and other texts refused,
    // nothing stored) sets the row's tax = (gross x rate) x 0.01, unrounded;
    // with the row's other cell empty only the cell itself is stored. A tax
    // setter stores its tax only; it stands until the row's gross or rate is
    // set again. A failure shows.
    // aTGL_POTONG: Slip4_2.
    void aB13(const QVariant& v) { set(named<"B13">(), v); }
    void aB14(const QVariant& v) { set(named<"B14">(), v); }
    void aB23(const QVariant& v) { set(named<"B23">(), v); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    void aB33(const QVariant& v) { set(named<"B33">(), v); }
    void aB34(const QVariant& v) { set(named<"B34">(), v); }
    void aB15(const QVariant& v) { set(named<"B15">(), v); }
    void aB25(const QVariant& v) { set(named<"B25">(), v); }
    void aB35(const QVariant& v) { set(named<"B35">(), v); }
    // aNPWP, aNMWP, aAlmWP, aNoBukti, aALM, aNPWPLT, aNMWPLT, aALMLT, aALMT,
    // getNoBuktiHdr, pCheckNoBukti, aINVOICE: Slip4_2.

    // B14, B24, B34 from the rate settings of article 4 and form "F113316":
    // items "B14", "B24", "B34" exactly (the last row of an item wins); all
    // three 0 when the settings hold no row for the form. No tax is
    // recomputed.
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
