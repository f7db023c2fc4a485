#pragma once
// The PPh 21 withholding slip (form F113301, document kind "02", tax kind
// "111"): eight rows of income paid to one payee in one tax month and the
// PPh 21 withheld from each.
//
// A slip window drives one object per slip:
//
//     CF113301 slip;                                   // new slip
//     slip.pCreateF113301Hdr(npwp, name, month, year, "TempleteKodeNoBukti", corr, address);
//     slip.pGetDataF113301(npwp, month, year, "TempleteKodeNoBukti", corr);
//     slip.getTaxRate();
//     slip.pAssignStatus(true, false, false);
//     slip.pAssignOldValues();
//     slip.pHitPjk3302();
//     ... setters, each followed by pHitPjk3302() ...
//     mv::ActionScope scope;
//     if (slip.pUpdate() && scope.commit()) mv::msgBox("Data Berhasil Disimpan");
//
// A save or a deletion carries the difference between the slip as it is and
// as it was loaded (the old values) into the slip list D113201 (chapter A)
// and the return F113201 of the period. Each runs in an ActionScope of its
// own, nested in the caller's: the slip row, the slip-number counter, the
// list line, the list totals and the return land together or not at all,
// and the member answers whether they did (the failure has been reported).
//
// Cells keep the slip's names: B13 row 1 gross, B15 its tariff, B16 its
// tax; rows 2..8 are B33.. B93 (row digit = row + 1), row 8 also has B94,
// the experts' net share. The tax setters store their result unrounded;
// pHitPjk3302 rounds amounts down to whole rupiah and totals JmlB6.

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

#include "CellNames.h"
#include "CellTable.h"
#include "SlipDocument.h"

class CF113301 : public SlipDocument {
    MV_CELL_NAMES(CF113301)

  public:
    CF113301();

    // The slip record (schema "F113301"; fields found without regard to case).
    mv::Recordset rs2126Form() const { return record_; }
    void rs2126Form(const mv::Recordset& rs) { record_ = rs; }

    // Keeps the slip number ("TempleteKodeNoBukti" when empty), the gross
    // and tax cells and JmlB6 (empty as 0) and the kinds CMB1 and CMB8 of
    // the current record as the old values.
    bool pAssignOldValues() override;

    // Deletes the rows of a provisional (never saved) slip; list, return and
    // counter are not touched.
    bool pDelF113301(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sbukti) {
        return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sbukti);
    }
    // Stores the provisional slip of a new slip: eight items (agent, period,
    // number, today as the date of withholding). A provisional slip left
    // behind by an earlier run of the period is cleared and started afresh,
    // never reused: its amounts would otherwise count as already carried.
    bool pCreateF113301Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                           const QString& NoBukti, int iCorrSeq, const QString& sAlm);
    // Load the slip of that number (an empty record when none is stored),
    // or every PPh 21 slip of the period. False when the load failed.
    bool pGetDataF113301(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& NoBukti,
                         int Pembetulan) {
        return loadSlips(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &NoBukti);
    }
    bool pGetF113301(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, int Pembetulan) {
        return loadSlips(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, nullptr);
    }
    bool pGetEditF113301(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, const QString& sbukti,
                         int Pembetulan) {
        return loadSlips(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &sbukti);
    }

    // The normalisation, run after every load and edit: empty cells to 0
    // (B94 to 50), gross and tax cells down to whole rupiah, codes and counts
    // empty as 0, then JmlB6 = the sum of the eight tax cells. `nrec` is not
    // used.
    bool pHitPjk3302(int nrec = 1);

    // ---- Cells and codes. A reader meeting an empty field (before the
    // normalisation) or no current record shows the failure and gives 0 or
    // "". A writer puts the value into the current record, in memory, by
    // the rule of the slip's table (Cells2126.h): a cell without one, and a
    // name the table lacks, takes the value as given.
    void set(const char* cell, const QVariant& v);
    int aJMLHARIKERJA() const { return intCell(named<"JMLHARIKERJA">()); }
    void aJMLHARIKERJA(int v) { set(named<"JMLHARIKERJA">(), v); }
    int aCMB1() const { return intCell(named<"CMB1">()); }
    void aCMB1(int v) { set(named<"CMB1">(), v); }
    int aCMB8() const { return intCell(named<"CMB8">()); }
    void aCMB8(int v) { set(named<"CMB8">(), v); }
    int aOPTPTKP1() const { return intCell(named<"OPTPTKP1">()); }
    void aOPTPTKP1(int v) { set(named<"OPTPTKP1">(), v); }
    int aOPTPTKP6() const { return intCell(named<"OPTPTKP6">()); }
    void aOPTPTKP6(int v) { set(named<"OPTPTKP6">(), v); }
    int aOPTPTKP8() const { return intCell(named<"OPTPTKP8">()); }
    void aOPTPTKP8(int v) { set(named<"OPTPTKP8">(), v); }
    int aJMLTNGGN1() const { return intCell(named<"JMLTNGGN1">()); }
    void aJMLTNGGN1(int v) { set(named<"JMLTNGGN1">(), v); }
    int aJMLTNGGN6() const { return intCell(named<"JMLTNGGN6">()); }
    void aJMLTNGGN6(int v) { set(named<"JMLTNGGN6">(), v); }
    int aJMLTNGGN8() const { return intCell(named<"JMLTNGGN8">()); }
    void aJMLTNGGN8(int v) { set(named<"JMLTNGGN8">(), v); }
    double aB16() const { return doubleCell(named<"B16">()); }
    double aB36() const { return doubleCell(named<"B36">()); }
    double aB46() const { return doubleCell(named<"B46">()); }
    double aB56() const { return doubleCell(named<"B56">()); }
    double aB66() const { return doubleCell(named<"B66">()); }
    double aB76() const { return doubleCell(named<"B76">()); }
    double aB86() const { return doubleCell(named<"B86">()); }
    double aB96() const { return doubleCell(named<"B96">()); }
    // The field as it stands (Null included).
    QVariant aJmlB6() const { return variantCell(named<"JmlB6">()); }
    // The date of withholding, under two names.
    QVariant aTgl() const { return variantCell(named<"DtP">()); }
    void aTgl(const QVariant& v) { set(named<"DtP">(), v); }
    QString aNPWP() const { return textCell(named<"NPWP">()); }
    // The payee's NPWP. A payee whose NPWP takes the surcharge, or no
    // longer takes it, has the taxes that depend on it (the prizes and
    // commission rows, the experts' row, and the wages, MLM commission and
    // honoraria rows that the PTKP dialog works out) worked out again from
    // their cells as they stand: the slip's taxes are always those of the
    // NPWP it holds. A row the PTKP dialog works out is worked out from the
    // status, dependants, working days and gross the slip stores, so a tax
    // typed over the dialog's gives way to the computed one; when the PTKP
    // of the slip date or the brackets cannot be read the message says so
    // and those rows keep their tax.
    void aNPWPLT(const QString& v);
    QString aNPWPLT() const { return textCell(named<"NPWPLT">()); }
    QVariant aDtP() const { return variantCell(named<"DtP">()); }
    void aDtP(const QVariant& v) { set(named<"DtP">(), v); }

    void aB13(double v) { set(named<"B13">(), v); }
    void aB15(double v) { set(named<"B15">(), v); }
    void aB16(double v) { set(named<"B16">(), v); }
    // Prizes and the two commission rows: the gross, and at once the row's
    // Pasal 17 tax of the gross rounded down to whole thousands (the older
    // brackets before tax year 2009, the 2008 law's from 2009). When the
    // brackets cannot be read the failure is shown and the tax keeps its
    // value.
    void aB33(double v) { set(named<"B33">(), v); }
    void aB43(double v) { set(named<"B43">(), v); }
    void aB53(double v) { set(named<"B53">(), v); }
    // These rows are taxed by the brackets: their tariff is always 0.
    void aB35(double v) { set(named<"B35">(), v); }
    void aB45(double v) { set(named<"B45">(), v); }
    void aB55(double v) { set(named<"B55">(), v); }
    void aB65(double v) { set(named<"B65">(), v); }
    void aB85(double v) { set(named<"B85">(), v); }
    void aB36(double v) { set(named<"B36">(), v); }
    void aB46(double v) { set(named<"B46">(), v); }
    void aB56(double v) { set(named<"B56">(), v); }
    void aB63(double v) { set(named<"B63">(), v); }
    void aB66(double v) { set(named<"B66">(), v); }
    void aB73(double v) { set(named<"B73">(), v); }
    void aB75(double v) { set(named<"B75">(), v); }
    void aB76(double v) { set(named<"B76">(), v); }
    void aB83(double v) { set(named<"B83">(), v); }
    void aB86(double v) { set(named<"B86">(), v); }

    // The experts' row: gross, net share (percent of gross) and tariff each
    // store their cell and recompute B96 from the three as they stand; B96
    // alone stores the value given. A later change of the payee's NPWP or of
    // the tax year does not recompute B96.
    void aB93(double v) { set(named<"B93">(), v); }
    void aB94(double v) { set(named<"B94">(), v); }
    void aB95(double v) { set(named<"B95">(), v); }
    void aB96(double v) { set(named<"B96">(), v); }
    // The record's field "Tanggal", passed through (the slip schema has no
    // such field, so both directions report the missing field).
    QVariant aTglPsl2126() const { return variantCell(named<"Tanggal", cells::Held::Lacked>()); }
    void aTglPsl2126(const QVariant& v) { set(named<"Tanggal", cells::Held::Lacked>(), v); }

    // ---- Saving and deleting (see the top of this file).
    // Saves the slip under the record's NoBukti (found by the old number),
    // advances the counter of article 21, then the list and the return.
    bool pUpdate() { return saveSlip(); }
    // The slip's list line (unless deleting) and the chapter A totals.
    bool pUpdD113201();
    // The slip's rows, counts of recipients and the slip count C4 of the
    // return, by difference; then the return is totalled and stored.
    bool pUpdF113201();

    // ---- Tax computation.
    // Default tariffs of a new slip (B15 and B95 from the rate settings;
    // all eight tariffs 0 when the form has no rate row).
    bool getTaxRate();
    // The Pasal 17 tax of a base by the older brackets, and by the 2008
    // law's with the surcharge for a payee without NPWP. Nothing (after the
    // message) when a bracket table cannot be read.
    std::optional<double> taxRate(double taxBase);
    std::optional<double> taxRateUU36(double taxBase);
    // The yearly PTKP of a status with its dependants.
    double pHitPTKP(double dPTKPTK, double dPTKPTggn, int iJmlTggn, int iOptPTKP);
    // The month's tax of a row that deducts the PTKP (PTKP dialog). `dUMP`
    // takes no part. Nothing (after the message) when the brackets cannot be
    // read.
    std::optional<double> pPPhWithPTKP(double dPTKP, double dPB, double dUMP, int iJHrKer, int iOptCase,
                                       int iOpt8, int iThPjk, double dblPTKPWP);
    // The tax the PTKP dialog gives a row (`iOptCase` 0 the wages, 1 the
    // MLM commissions, 2 the honoraria of the kind CMB8 holds): wages without
    // working days, or within the payee's monthly PTKP and a tenth of it a
    // day, take none; any other row is pPPhWithPTKP's. Nothing (after the
    // message) when the brackets cannot be read.
    std::optional<double> ptkpRowTax(int iOptCase, double dPTKP, double dPB, int iJHrKer, int iThPjk,
                                     double dblPTKPWP);
    // The honoraria row's tax (B86) worked out again for the kind the slip
    // now holds (CMB8), as the PTKP dialog works it out from the row's gross:
    // the first kind deducts the PTKP of its stored status and dependants on
    // the slip date, the others none. The slip is normalised after it. False,
    // the tax left as it was, when the PTKP or the brackets cannot be read
    // (after the message).
    bool pHitPPhKind8();
    // Whether the last pHitPPhKind8 stopped because no PTKP period covers
    // the slip date.
    bool ptkpMissing() const { return ptkpMissing_; }

  private:
    bool carry() override { return pUpdD113201() && pUpdF113201(); }
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    Unreadable unreadable(int month, int year, int corr) const override;
    void setGrossWithTax(const cells::Cell& gross, double v);
    void setExpertsCell(const cells::Cell& cell, double v);
    // Whether the NPWP held takes the surcharge: the experts' rule and the
    // 2008 law's brackets each answer it.
    std::pair<bool, bool> surcharges() const;
    // The PTKP amounts (per person, per dependant) of the slip date; nothing
    // (after the message) when no period covers it.
    std::optional<std::pair<double, double>> ptkpOnSlipDate();
    // The tax of a row the PTKP dialog works out (its `iOptCase`), worked
    // out again from the operands the slip stores, without the
    // normalisation. False, the tax left as it was, when the brackets cannot
    // be read or the stored status is none (after the message).
    bool takePtkpTax(int optCase, const std::pair<double, double>& ptkp);
    // B86 of pHitPPhKind8, without the normalisation.
    bool takeKind8Tax();
    // The bracket taxes without their own message (they raise mv::Error).
    double pasal17Tax(double base) const;
    double uu36Tax(double base) const;

    int oldCMB1_ = 0, oldCMB8_ = 0;
    bool ptkpMissing_ = false;
};
