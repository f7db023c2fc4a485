#pragma once
// The bond slip of the PPh 4(2) return (F113317, kind "07", tax kind "113"):
// the final tax on the interest and the discount of a bond traded on the
// stock exchange (items a to k of the form), or none when the slip's
// not-withheld mark is set. A saved slip has a line in collection A of the
// slip list D113206 and counts in line 3 (B33, B34, B35) and C4 of the
// return of its period.
//
// Record (schema "F113317", 29 items): NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, Tgl_Potong, E1, F1, G1 (the last interest due date, the
// acquisition and sale dates), OptPPhFinTdkDiptg (the mark), NoBukti,
// NPWPLT, NMWPLT, ALMLT, a1 (bond name), b1 (nominal), c1 (serial number),
// d1 (yearly interest rate), h1, i1 (acquisition and sale price), j2
// (discount), k2 (interest of the holding period), JML, PPhFinal, INVOICE,
// Tarif, HoldingPeriode, TimePeriode (days).
//
// Amounts are whole rupiah, rounded half away from zero as they are set;
// the periods are 16-bit integers (halves to even); pHitPjk floors.

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

#include "CellNames.h"
#include "Slip4_2.h"

class CF113317 : public Slip4_2 {
    MV_CELL_NAMES(CF113317)

  public:
    CF113317();

    // rs4_2Form: Slip4_2.
    using Slip4_2::pAssignStatus;
    // Remembers the slip as loaded: its number ("-" when it has none), JML,
    // PPhFinal (each empty as 0) and the mark (0 when empty).
    bool pAssignOldValues() override;
    // Stores the provisional row unless a slip of that number is stored:
    // the six identity items, dTgl_Setor as Tgl_Potong, E1, F1 and G1, then
    // the mark 0. A leftover provisional slip of the period is cleared
    // first. Only the agent, the period, the number and the date are used.
    bool pCreateF113317Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                           const QVariant& dTgl_Setor);
    // Loads the slip of that number by the schema "F113317" (an empty
    // record when none is stored). Only the NPWP, period and number are used.
    bool pGetF113317(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sUserName = {}, const QString& sNmWP = {}, const QString& sAlamat = {},
                     const QVariant& dTgl_Setor = {});
    // pDelete: Slip4_2.
    // Deletes a saved slip as one action: read again inside it (a number not
    // stored is refused), its row and its line in collection A, A6 / A7
    // less that line, its amounts out of line 3 of the return with C4 - 1.
    bool pDeleteF113317(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }
    // pUpdate: Slip4_2.
    // The list step of a save: the line in collection A with JML and the
    // line's tax (0 while the mark is 1, else PPhFinal), A6 / A7 moved by
    // the change.
    bool pUpdD113206();
    // pUpdF113204, pUpdF113204_2009: Slip4_2; line 3 moves by the status and
    // the mark (placements).

    // Normalises the slip: a1 and c1 empty to "", b1, i1, h1, j2 and k2
    // floored, d1, Tarif and the periods empty as 0; JML = j2 + k2; PPhFinal
    // = (Tarif x JML) x 0.01 rounded when the mark is 0, else (an empty mark
    // too) 0. `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // ---- Cells. Setters of amounts and rates take what a window hands them
    // (a number, a text as shown or stored; Null and other texts refused,
    // nothing stored). A failure shows; a setter whose recomputation fails
    // keeps its own cell set and the computed one as it was.
    using Slip4_2::aTGL_POTONG;
    qint16 aThPjk() const { return qint16(intCell(named<"TH_PAJAK">())); }
    void aThPjk(const QVariant& v) { set(named<"TH_PAJAK">(), v); }
    qint16 aMsPjk() const { return qint16(intCell(named<"MS_PAJAK">())); }
    void aMsPjk(const QVariant& v) { set(named<"MS_PAJAK">(), v); }
    QDate aE1() const { return dateCell(named<"E1">()); }
    void aE1(const QVariant& v) { set(named<"E1">(), v); }
    QDate aF1() const { return dateCell(named<"F1">()); }
    void aF1(const QVariant& v) { set(named<"F1">(), v); }
    // The mark as stored, its sign kept.
    qint16 achk12() const;
    QDate aG1() const { return dateCell(named<"G1">()); }
    void aG1(const QVariant& v) { set(named<"G1">(), v); }
    void aA1(const QVariant& v) { set(named<"a1">(), v); }
    // The nominal (rounded), the yearly rate (as given) and the two periods
    // (16-bit integers) recompute k2.
    void aB1(const QVariant& v) { set(named<"b1">(), v); }
    void aC1(const QVariant& v) { set(named<"c1">(), v); }
    void aD1(const QVariant& v) { set(named<"d1">(), v); }
    void aHoldingPeriode(const QVariant& v) { set(named<"HoldingPeriode">(), v); }
    void aTimePeriode(const QVariant& v) { set(named<"TimePeriode">(), v); }
    // The rate; PPhFinal = (Tarif x JML) x 0.01 rounded, whatever the mark
    // (pHitPjk applies it).
    void aTarif(const QVariant& v) { set(named<"Tarif">(), v); }
    // The prices (rounded) recompute j2 = i1 - h1.
    double aH1() const { return doubleCell(named<"h1">()); }
    void aH1(const QVariant& v) { set(named<"h1">(), v); }
    double aI1() const { return doubleCell(named<"i1">()); }
    void aI1(const QVariant& v) { set(named<"i1">(), v); }
    double aJ2() const { return doubleCell(named<"j2">()); }
    void aJ2(const QVariant& v) { set(named<"j2">(), v); }
    // The mark, stored and read as its absolute value (a ticked box 1 and a
    // true flag -1 both store 1).
    qint16 aOPTPPhFINTdkDiptg() const;
    void aOPTPPhFINTdkDiptg(qint16 v) { set(named<"OptPPhFinTdkDiptg">(), v); }
    // aNPWP, aNoBukti: Slip4_2.
    double aK2() const { return doubleCell(named<"k2">()); }
    void aK2(const QVariant& v) { set(named<"k2">(), v); }
    double aJML() const { return doubleCell(named<"JML">()); }
    void aJML(const QVariant& v) { set(named<"JML">(), v); }
    double aPPhFinal() const { return doubleCell(named<"PPhFinal">()); }
    void aPPhFinal(const QVariant& v) { set(named<"PPhFinal">(), v); }
    // aALM, aNPWPLT, aNMWPLT, aALMLT, getNoBuktiHdr, pCheckNoBukti,
    // aINVOICE: Slip4_2.

    // Tarif from the rate settings of article 4 and form "F113317": item
    // "Tarif" exactly (the last row of it wins); 0 when the settings hold no
    // row for the form. PPhFinal is not recomputed.
    bool getTaxRate();

  private:
    bool listStep() override { return pUpdD113206(); }
    // A bond sold under its acquisition price has a negative discount, and
    // its total and final tax follow it below zero.
    const std::vector<QString>& signedCells() const override {
        static const std::vector<QString> cells{QStringLiteral("j2"), QStringLiteral("JML"),
                                                QStringLiteral("PPhFinal")};
        return cells;
    }
    LineMap4_2::Placements placements(CodeSets::Layout layout, bool asLoaded) const override;
    const cells::Table& table() const override;
    void lineSet(const char* line) override;
    void computeInterest();
    void computeDiscount();
    QDate dateCell(const char* cell) const;

    qint16 oldMark_ = 0;
};
