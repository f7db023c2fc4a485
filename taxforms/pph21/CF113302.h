#pragma once
// The final PPh 21 withholding slip (form F113302, document kind "03", tax
// kind "111"). Row 1 is severance pay, pension redemption money and old-age
// benefits paid at once (gross B13, tariff B14, tax B15), taxed by the
// severance steps; row 2 is honoraria charged to the state or a regional
// budget for civil servants, the army and police and pensioners (gross B23,
// tariff B24, tax B25). JmlB5 is the total tax.
//
// The window drives it as the PPh 21 slip's (CF113301.h): create the
// provisional slip, load it, getTaxRate, status, old values, pHitPjk3302;
// each edit through a setter followed by pHitPjk3302; pUpdate to save. A
// save or a deletion carries the difference between the slip now and as
// loaded into chapter B of the slip list D113201 and into rows 19 and 20
// and C4 of the return F113201, in one ActionScope (nested in the
// caller's): everything lands or nothing does, and the member answers
// whether it did.

#include <QString>
#include <QVariant>
#include <optional>

#include "CSPTBuilder.h"
#include "DocumentStore.h"
#include "mv/Database.h"

class CF113302 {
  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    CF113302();
    ~CF113302();
    CF113302(const CF113302&) = delete;
    CF113302& operator=(const CF113302&) = delete;

    // The final slip record (schema "F113302"; fields found without regard
    // to case).
    mv::Recordset rs2126Form() const { return rs2126Form_; }
    void rs2126Form(const mv::Recordset& rs) { rs2126Form_ = rs; }

    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Keeps the slip number ("TempleteKodeNoBukti" when empty) and B13,
    // B15, B23, B25 and JmlB5 (empty as 0) of the current record.
    bool pAssignOldValues();

    // Deletes the rows of a provisional (never saved) slip.
    bool pDelF113302(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sbukti);
    // Stores the provisional slip: the agent, the period, the number, ten
    // empty items and today as the date of withholding. A provisional slip
    // left behind by an earlier run is cleared and started afresh.
    bool pCreateF113302Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                           const QString& NoBukti, int iCorrSeq, const QString& sAlm);
    bool pGetDataF113302(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& NoBukti,
                         int Pembetulan);
    bool pGetEditF113302(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& sbukti,
                         int Pembetulan);
    bool pGetF113302(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    // B15, B25, B13 and B23 down to whole rupiah (empty as 0), B14, B24 and
    // JmlB5 empty as 0, then JmlB5 = B15 + B25. `nrec` is not used.
    bool pHitPjk3302(int nrec = 1);

    // Saves the slip under the record's NoBukti (found by the old number),
    // advances the counter of article 21, then the list and the return.
    bool pUpdate();
    // Deletes a saved slip and takes its stored amounts out of the list and
    // the return; the object holds no slip afterwards.
    bool pDel(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
              int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // The slip's chapter B line (unless deleting) and the chapter B totals.
    bool pUpdD113201();
    // Rows 19 and 20 of the return and C4, by difference; then the return is
    // totalled and stored.
    bool pUpdF113201();

    // ---- Cells. A failure shows and leaves the record as it was; a failed
    // read gives Empty (0 for the doubles).
    void aMsPjk(const QVariant& v) { setCell(u"MS_PAJAK", v); }
    QVariant aMsPjk() const { return variantCell(u"MS_PAJAK"); }
    void aNoBukti(const QString& v) { setCell(u"NoBukti", v); }
    void aThPjk(const QVariant& v) { setCell(u"TH_PAJAK", v); }
    QVariant aThPjk() const { return variantCell(u"TH_PAJAK"); }
    QVariant aTgl() const { return variantCell(u"DtP"); }
    QVariant aDtP() const { return variantCell(u"DtP"); }
    void aDtP(const QVariant& v) { setCell(u"DtP", v); }
    // Row 1: the gross, and at once B15 = the severance-step tax of it (the
    // surcharge for a payee without NPWP from tax year 2009). When the steps
    // cannot be read the failure is shown and B15 keeps its value.
    void aB13(double v);
    // Row 1 has no single tariff: B14 is always 0.
    void aB14(double) { setCell(u"B14", 0.0); }
    void aB15(double v) { setCell(u"B15", v); }
    // Row 2: gross or tariff, and at once B25 = B23 x B24 %, times 1.2 for a
    // payee without NPWP from tax year 2009.
    void aB23(double v) { setRow2Cell(u"B23", v); }
    void aB24(const QVariant& v);
    void aB25(double v) { setCell(u"B25", v); }
    double aB15() const { return doubleCell(u"B15"); }
    double aB25() const { return doubleCell(u"B25"); }
    // The final slip has no cell B35: the read reports the missing cell.
    QVariant aB35() const { return variantCell(u"B35"); }
    QVariant aJmlB5() const { return variantCell(u"JmlB5"); }
    // The NPWP of the slip's stored row, open only after this object saved it.
    QString aNPWP() const;
    void aNPWPLT(const QString& v) { setCell(u"NPWPLT", v); }
    void aNMWP(const QString& v) { setCell(u"NmWP", v); }
    void aNMWPLT(const QString& v) { setCell(u"NMWPLT", v); }
    // The payee's address.
    void aALM(const QString& v) { setCell(u"ALMLT", v); }
    QString aALMLT() const;

    // ---- Slip numbers (shared by F113301, F113302 and F113308_A).
    std::optional<QString> getNoBuktiHdr(int iThPjk, int iKdPembetulan);
    mv::Recordset pCheckNoBukti(const QString& sNPWP, int iThPjk, const QString& strBukti, int iKdPembetulan);
    void aINVOICE(const QVariant& v) { setCell(u"INVOICE", v); }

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
    void setCell(QStringView name, const QVariant& v);
    QVariant variantCell(QStringView name) const;
    double doubleCell(QStringView name) const;
    void setRow2Cell(QStringView name, double v);
    void recomputeRow2();
    double severanceTax(double base) const;
    bool surchargeFrom2009() const;
    bool load(const QString& sNPWP, int month, int year, int corr, const QString* number);

    // The old values of a deletion: the slip as stored, under the delete
    // status.
    bool takeStoredAsOld() {
        if (!pAssignOldValues()) return false;
        pAssignStatus(false, false, true);
        return true;
    }

    DocumentStore store_;
    const mv::Connection& cn_;
    CSPTBuilder builder_;
    mv::Recordset rs21Hdr_;
    mv::Recordset rs2126Form_;
    bool bAddData_ = false;
    bool bEditData_ = false;
    bool bDeleteData_ = false;
    QString oldNoBukti_;
    double oldB13_ = 0, oldB15_ = 0, oldB23_ = 0, oldB25_ = 0, oldJmlB5_ = 0;
};
