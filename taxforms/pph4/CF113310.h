#pragma once
// The deposit-interest slip of the PPh 4(2) return (F113310, kind "03", tax
// kind "113"): interest on time deposits (rows 1a, 1b, 1c), certificates of
// deposit (2), savings (3), the discount of Bank Indonesia certificates (4),
// current-account service (5) and one further income (6), for a resident
// (OPTWP 1) or a non-resident payee (OPTWP 2). Rows 1a to 3 are ticked as
// placed domestically or abroad; rows 1a to 4 may carry an exemption
// certificate, which withholds no tax. A saved slip has a line in collection
// A of D113206 and counts in interest line 1 and C4 of the return.
//
// Record (schema "F113310", 59 items): the eight header items, the ticks
// OPTDN1, OPTLN1 ... OPTDN5, OPTLN5, OPTWP, NPWPLT, NMWPLT, ALMLT, gross,
// rate and tax of rows 1a to 5, B62 (the further income's kind), row 6,
// JmlB5, INVOICE, NoSKB1 ... NoSKB6, then JmlNOPDN, JmlNOPLN, JmlPPhDN,
// JmlPPhLN, which nothing reads.

#include <QString>
#include <QVariant>
#include <array>

#include "CellNames.h"
#include "Slip4_2.h"

class CF113310 : public Slip4_2 {
    MV_CELL_NAMES(CF113310)

  public:
    CF113310();

    using Slip4_2::pAssignStatus;
    // Remembers the slip as loaded (after the window's first pHitPjk): its
    // number ("-" when it has none), the five interest sums, JmlB5, and each
    // row's gross and tax and the ticks, for the 2009 line 1.
    bool pAssignOldValues() override;
    // Stores the provisional row unless a slip of that number is stored: the
    // eight header items, the ten ticks and OPTWP (1: every row domestic; 2:
    // no row ticked); a leftover provisional slip of the period is cleared
    // first. Any other payee kind is refused with "Jenis Wajib Pajak Tidak
    // Valid", nothing stored.
    bool pCreateF113310Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QVariant& dTgl_Setor,
                           int iOptWP);
    bool pGetF113310(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk = {},
                     const QString& sNmWP = {}, const QString& sAlamat = {}, const QVariant& dTgl_Setor = {});

    // pUpdate: Slip4_2 (a stored slip whose OPTWP is neither 1 nor 2 is
    // refused with "Jenis Wajib Pajak Tidak Valid").
    // The list step of a save: the line in collection A with the total gross
    // and JmlB5, A6 / A7 moved by the change.
    bool pUpdD113206();
    bool pDeleteF113310(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
        return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
    }

    // Normalises the slip: the 24 row cells (gross and tax floored, rates
    // kept; each empty as 0), a resident slip's empty ticks (domestic 1,
    // abroad 0), NoSKB1 ... NoSKB6 and B62 empty to "", JmlB5 the sum of the
    // eight taxes.
    bool pHitPjk(int nrec = 1);

    // ---- Rows: a gross or a rate is stored (converted as a window hands
    // it), then the row's tax = gross x (rate / 100) while rows 1a to 4 have
    // no certificate number ("" or empty), else 0; rows 5 and 6 always
    // compute. A tax is stored as typed. The getters give the cell, Null when
    // empty.
    void aB1A3(const QVariant& v) { set(named<"B1A3">(), v); }
    QVariant aB1A3() const { return variantCell(named<"B1A3">()); }
    void aB1A4(const QVariant& v) { set(named<"B1A4">(), v); }
    QVariant aB1A4() const { return variantCell(named<"B1A4">()); }
    void aB1A5(const QVariant& v) { set(named<"B1A5">(), v); }
    void aB1B3(const QVariant& v) { set(named<"B1B3">(), v); }
    QVariant aB1B3() const { return variantCell(named<"B1B3">()); }
    void aB1B4(const QVariant& v) { set(named<"B1B4">(), v); }
    QVariant aB1B4() const { return variantCell(named<"B1B4">()); }
    void aB1B5(const QVariant& v) { set(named<"B1B5">(), v); }
    void aB1C3(const QVariant& v) { set(named<"B1C3">(), v); }
    QVariant aB1C3() const { return variantCell(named<"B1C3">()); }
    void aB1C4(const QVariant& v) { set(named<"B1C4">(), v); }
    QVariant aB1C4() const { return variantCell(named<"B1C4">()); }
    void aB1C5(const QVariant& v) { set(named<"B1C5">(), v); }
    void aB23(const QVariant& v) { set(named<"B23">(), v); }
    QVariant aB23() const { return variantCell(named<"B23">()); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    QVariant aB24() const { return variantCell(named<"B24">()); }
    void aB25(const QVariant& v) { set(named<"B25">(), v); }
    void aB33(const QVariant& v) { set(named<"B33">(), v); }
    QVariant aB33() const { return variantCell(named<"B33">()); }
    void aB34(const QVariant& v) { set(named<"B34">(), v); }
    QVariant aB34() const { return variantCell(named<"B34">()); }
    void aB35(const QVariant& v) { set(named<"B35">(), v); }
    void aB43(const QVariant& v) { set(named<"B43">(), v); }
    QVariant aB43() const { return variantCell(named<"B43">()); }
    void aB44(const QVariant& v) { set(named<"B44">(), v); }
    QVariant aB44() const { return variantCell(named<"B44">()); }
    void aB45(const QVariant& v) { set(named<"B45">(), v); }
    void aB53(const QVariant& v) { set(named<"B53">(), v); }
    void aB54(const QVariant& v) { set(named<"B54">(), v); }
    void aB55(const QVariant& v) { set(named<"B55">(), v); }
    void aB62(const QVariant& v) { set(named<"B62">(), v); }
    void aB63(const QVariant& v) { set(named<"B63">(), v); }
    void aB64(const QVariant& v) { set(named<"B64">(), v); }
    void aB65(const QVariant& v) { set(named<"B65">(), v); }
    void aJmlNOPDN(const QVariant& v) { set(named<"JmlNOPDN">(), v); }
    void aJmlNOPLN(const QVariant& v) { set(named<"JmlNOPLN">(), v); }
    void aJmlPPhDN(const QVariant& v) { set(named<"JmlPPhDN">(), v); }
    void aJmlPPhLN(const QVariant& v) { set(named<"JmlPPhLN">(), v); }

    // The eight rates from the rate settings of article 4 and form
    // "F113310": item "WP DN" for OPTWP 1, "WP LN" for 2 (exactly; the last
    // row wins); all eight 0 when the settings hold no row for the form.
    bool getTaxRate();

    // ---- Placement ticks of rows 1a, 1b, 1c, 2, 3 (stored as given; the
    // other tick of the row is the caller's), read as a whole number (an
    // empty tick: one message, 0).
    void aOPTDN1(int v) { set(named<"OPTDN1">(), v); }
    int aOPTDN1() const { return tick(named<"OPTDN1">()); }
    void aOPTDN2(int v) { set(named<"OPTDN2">(), v); }
    int aOPTDN2() const { return tick(named<"OPTDN2">()); }
    void aOPTDN3(int v) { set(named<"OPTDN3">(), v); }
    int aOPTDN3() const { return tick(named<"OPTDN3">()); }
    void aOPTDN4(int v) { set(named<"OPTDN4">(), v); }
    int aOPTDN4() const { return tick(named<"OPTDN4">()); }
    void aOPTDN5(int v) { set(named<"OPTDN5">(), v); }
    int aOPTDN5() const { return tick(named<"OPTDN5">()); }
    void aOPTLN1(int v) { set(named<"OPTLN1">(), v); }
    int aOPTLN1() const { return tick(named<"OPTLN1">()); }
    void aOPTLN2(int v) { set(named<"OPTLN2">(), v); }
    int aOPTLN2() const { return tick(named<"OPTLN2">()); }
    void aOPTLN3(int v) { set(named<"OPTLN3">(), v); }
    int aOPTLN3() const { return tick(named<"OPTLN3">()); }
    void aOPTLN4(int v) { set(named<"OPTLN4">(), v); }
    int aOPTLN4() const { return tick(named<"OPTLN4">()); }
    void aOPTLN5(int v) { set(named<"OPTLN5">(), v); }
    int aOPTLN5() const { return tick(named<"OPTLN5">()); }
    // Any of the ten ticks by its cell, read as those getters read it.
    int tick(const char* cell) const;

    // ---- Exemption certificates of rows 1a, 1b, 1c, 2, 3, 4 (index 0 to
    // 5); any other index gives "". The setters store the text as given; no
    // tax changes until the row's gross or rate is set again.
    QString aGetNoSKB(int iIndex) const;
    void aAssignNoSKB1(const QString& v) { set(named<"NoSKB1">(), v); }
    void aAssignNoSKB2(const QString& v) { set(named<"NoSKB2">(), v); }
    void aAssignNoSKB3(const QString& v) { set(named<"NoSKB3">(), v); }
    void aAssignNoSKB4(const QString& v) { set(named<"NoSKB4">(), v); }
    void aAssignNoSKB5(const QString& v) { set(named<"NoSKB5">(), v); }
    void aAssignNoSKB6(const QString& v) { set(named<"NoSKB6">(), v); }

    // The five interest sums (LineMap4_2::interestSums) as the slip stands
    // (pHitJmlDNLN at the save) and as loaded.
    const LineMap4_2::InterestSums& presentSums() const { return present_; }
    const LineMap4_2::InterestSums& oldSums() const { return oldSums_; }

    static QString payeeKindText();

  private:
    const cells::Table& table() const override;
    void lineSet(const char* line) override;
    // The payee kind of the record, 1 or 2; raises mv::Error otherwise.
    int payeeKind() const;
    // The slip as the line map reads it, as it stands or as loaded.
    LineMap4_2::InterestSlip interestSlip(bool asLoaded) const;
    bool pHitJmlDNLN();
    bool beforeCarry() override;
    bool listStep() override { return pUpdD113206(); }
    LineMap4_2::Placements placements(CodeSets::Layout layout, bool asLoaded) const override;

    LineMap4_2::InterestSums present_;
    // The slip as it stood at pHitJmlDNLN.
    LineMap4_2::InterestSlip standing_;
    LineMap4_2::InterestSums oldSums_;
    // The slip as loaded, taken with the old values (its payee kind is the
    // record's, read at each use): its amounts and the ticks of rows 1a to 3
    // (1 counts).
    LineMap4_2::InterestSlip loaded_;
};
