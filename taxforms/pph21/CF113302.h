#pragma once
// The final PPh 21 withholding slip (form F113302, document kind "03", tax
// kind "111"). Row 1 is severance pay, pension redemption money and old-age
// benefits paid at once (gross B13, tariff B14, tax B15), taxed by the
// severance steps; row 2 is honoraria charged to the state or a regional
// budget for civil servants, the army and police and pensioners (gross B23,
// tariff B24, tax B25). JmlB5 is the total tax.
//
// A save or a deletion carries the difference between the slip now and as
// loaded into chapter B of the slip list D113201 and into rows 19 and 20 and
// C4 of the return F113201 (see SlipDocument.h for its life).

#include <QString>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "CellTable.h"
#include "SlipDocument.h"

class CF113302 : public SlipDocument {
    MV_CELL_NAMES(CF113302)

  public:
    CF113302();

    // The final slip record (schema "F113302"; fields found without regard
    // to case).
    mv::Recordset rs2126Form() const { return record_; }
    void rs2126Form(const mv::Recordset& rs) { record_ = rs; }

    // Keeps the slip number ("TempleteKodeNoBukti" when empty) and B13,
    // B15, B23, B25 and JmlB5 (empty as 0) of the current record.
    bool pAssignOldValues() override;

    // Deletes the rows of a provisional (never saved) slip.
    bool pDelF113302(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sbukti) {
        return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sbukti);
    }
    // Stores the provisional slip: the agent, the period, the number, ten
    // empty items and today as the date of withholding. A provisional slip
    // left behind by an earlier run is cleared and started afresh.
    bool pCreateF113302Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                           const QString& NoBukti, int iCorrSeq, const QString& sAlm);
    bool pGetDataF113302(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& NoBukti,
                         int Pembetulan) {
        return loadSlips(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &NoBukti);
    }
    bool pGetEditF113302(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& sbukti,
                         int Pembetulan) {
        return loadSlips(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &sbukti);
    }
    bool pGetF113302(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
        return loadSlips(sNPWP, bulan, tahun, Pembetulan, nullptr);
    }
    // B15, B25, B13 and B23 down to whole rupiah (empty as 0), B14, B24 and
    // JmlB5 empty as 0, then JmlB5 = B15 + B25. `nrec` is not used.
    bool pHitPjk3302(int nrec = 1);

    // Saves the slip under the record's NoBukti (found by the old number),
    // advances the counter of article 21, then the list and the return.
    bool pUpdate() { return saveSlip(); }
    // The slip's chapter B line (unless deleting) and the chapter B totals.
    bool pUpdD113201();
    // Rows 19 and 20 of the return and C4, by difference; then the return is
    // totalled and stored.
    bool pUpdF113201();

    // ---- Cells. A failure shows and leaves the record as it was; a failed
    // read gives Empty (0 for the doubles). A cell takes a value by the rule
    // of the slip's table (Cells2126.h); a cell without one, and a name the
    // table lacks, takes it as given.
    void set(const char* cell, const QVariant& v);
    // The payee's NPWP. When it takes the surcharge, or no longer takes it,
    // rows 1 and 2 have their taxes worked out again from their cells as
    // they stand: the slip's taxes are always those of the NPWP it holds.
    void aNPWPLT(const QString& v);
    QVariant aTgl() const { return variantCell(named<"DtP">()); }
    QVariant aDtP() const { return variantCell(named<"DtP">()); }
    void aDtP(const QVariant& v) { set(named<"DtP">(), v); }
    // Row 1: the gross, and at once B15 = the severance-step tax of it (the
    // surcharge for a payee without NPWP from tax year 2009). When the steps
    // cannot be read the failure is shown and B15 keeps its value.
    void aB13(double v) { set(named<"B13">(), v); }
    // Row 1 has no single tariff: B14 is always 0.
    void aB14(double v) { set(named<"B14">(), v); }
    void aB15(double v) { set(named<"B15">(), v); }
    // Row 2: gross or tariff, and at once B25 = B23 x B24 %, times 1.2 for a
    // payee without NPWP from tax year 2009.
    void aB23(double v) { set(named<"B23">(), v); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    void aB25(double v) { set(named<"B25">(), v); }
    double aB15() const { return doubleCell(named<"B15">()); }
    double aB25() const { return doubleCell(named<"B25">()); }
    // The final slip has no cell B35: the read reports the missing cell.
    QVariant aB35() const { return variantCell(named<"B35", cells::Held::Lacked>()); }
    QVariant aJmlB5() const { return variantCell(named<"JmlB5">()); }
    // The NPWP of the slip's stored row, open only after this object saved it.
    QString aNPWP() const;

    // ---- Tax computation.
    // The default tariff B24 (both B14 and B24 0 when the form has no rate
    // row).
    bool getTaxRate();
    // The row-1 tax of a base by the five severance steps (surcharge from
    // 2009 for a payee without NPWP), and by the four steps of the 2008 law
    // (surcharge in every year). Nothing (after the message) on a failure.
    std::optional<double> taxRate(double taxBase);
    std::optional<double> taxRateUU36(double taxBase);

  private:
    bool carry() override { return pUpdD113201() && pUpdF113201(); }
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    Unreadable unreadable(int month, int year, int corr) const override;
    void recomputeShare(const cells::Cell& cell);
    double severanceTax(double base) const;
    bool surchargeFrom2009() const;
};
