#pragma once
// The bond-interest attachment (F113318, kind "06", tax kind "114") of a PPh
// 23 or PPh 26 slip: for one bond not traded on the stock exchange, the
// interest and the discount on which the slip's tax was withheld. It is
// stored under its slip's number ("-" while the slip is being entered) and
// has no list line: its total reaches the return only through its slip,
// whose bond-interest cell the attachment window fills.
//
// It is no slip form of the family, so it goes to the document store under a
// form of its own without a list: the provisional start, the load, and the
// save of its row under the slip number it had when loaded, refused when the
// stored row changed since.
//
// Record (schema "F113318", 26 items): NPWP, NmWP, ALM, NPWPLT, NMWPLT,
// ALMLT, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTIPTG, Tgl_Potong,
// OPTPPH (0 Pasal 23, 1 Pasal 26), OPTPPHPS23, e1 (interest due), f1
// (purchase), g1 (sale), a1 (bond name), b1 (nominal), c1 (series), d1
// (yearly rate %), h1 (net purchase price), i1 (net sale price), j2
// (discount i1 - h1), k2 (interest b1 x d1 %), JML (j2 + k2), INVOICE.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "CSPTBuilder.h"
#include "CellNames.h"
#include "DocumentStore.h"
#include "mv/Database.h"

class CF113318 {
    MV_CELL_NAMES(CF113318)

  public:
    CF113318();
    CF113318(const CF113318&) = delete;
    CF113318& operator=(const CF113318&) = delete;
    ~CF113318();

    // The attachment's form in the store: no list, no chapter.
    static const SlipForm& form();

    mv::Recordset rs2326Form() const { return record_; }
    void rs2326Form(const mv::Recordset& rs) { record_ = rs; }

    // Remembers the record's NOBUKTIPTG ("-" when empty) as the slip number
    // the stored row is found under.
    bool pAssignOldValues();
    // Stores a new attachment for the slip number unless one is stored: a
    // leftover provisional one of the period is cleared first, one this
    // object started or another window still works on is kept. The text is
    // the 16 items given, then an empty bond, amounts and rate 0.
    // `snmForm` and `sJnsPjk` are not used.
    bool pCreateF113318HdrInduk(const QString& snmForm, const QString& sNPWP, const QString& sNmWP,
                                const QString& sAlamat, const QString& sNPWPLT, const QString& sNmWPLT,
                                const QString& sAlamatLT, int iMsPjk, int iThPjk, int iCorrSeq,
                                const QString& sNoBuktiPtg, const QDate& dTgl_Setor, const QString& sJnsDok,
                                const QString& sJnsPjk, int iOptPPh, int iOptPPhPs23);
    // Loads the attachment of the slip number (an empty record when none
    // is stored). `snmForm`, `sJnsDok` and `sJnsPjk` are not used.
    bool pGetF113318Induk(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                          int iThPjk, int iCorrSeq, const QString& sNoBuktiPtg, const QString& sJnsPjk);
    // Stores the record in its row, found under the slip number remembered
    // by pAssignOldValues, and gives the row the record's NOBUKTIPTG. One
    // action, nested in the caller's.
    bool pUpdate();
    // b1, h1, i1, k2 and j2 to their floor (empty as 0), d1, JML and
    // OPTPPHPS23 empty as 0, then JML = j2 + k2. `nrec` is not used.
    bool pHitPjk(int nrec = 1);

    // Takes a value of a cell of the attachment's table by the cell's rule
    // (RuleF113318, Cells2326.h). A cell the table lacks is refused (cells::noCell).
    void set(const char* cell, const QVariant& v);

    // ---- Cells. A let that fails shows its error and stops where it
    // failed. "Whole" lets round to the nearest whole number, halves away
    // from zero, on the number (vb::RoundAsFormat).
    QVariant aTGL_POTONG() const { return cell(named<"Tgl_Potong">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"Tgl_Potong">(), v); }
    QVariant aE1() const { return cell(named<"e1">()); }
    void aE1(const QVariant& v) { set(named<"e1">(), v); }
    QVariant aF1() const { return cell(named<"f1">()); }
    void aF1(const QVariant& v) { set(named<"f1">(), v); }
    QVariant aG1() const { return cell(named<"g1">()); }
    void aG1(const QVariant& v) { set(named<"g1">(), v); }
    void aNoBukti(const QVariant& v) { set(named<"NOBUKTIPTG">(), v); }
    QVariant aOPTPPH() const { return cell(named<"OPTPPH">()); }
    void aOPTPPH(const QVariant& v) { set(named<"OPTPPH">(), v); }
    void aA1(const QVariant& v) { set(named<"a1">(), v); }
    // b1 whole, then k2 = b1 x d1 x 0.01 whole.
    void aB1(const QVariant& v) { set(named<"b1">(), v); }
    void aC1(const QVariant& v) { set(named<"c1">(), v); }
    // d1 as a number, decimals kept, then k2 as for aB1.
    void aD1(const QVariant& v) { set(named<"d1">(), v); }
    // h1 or i1 whole, then j2 = i1 - h1 whole.
    std::optional<double> aH1() const { return number(named<"h1">()); }
    void aH1(const QVariant& v) { set(named<"h1">(), v); }
    std::optional<double> aI1() const { return number(named<"i1">()); }
    void aI1(const QVariant& v) { set(named<"i1">(), v); }
    std::optional<double> aJ2() const { return number(named<"j2">()); }
    void aJ2(const QVariant& v) { set(named<"j2">(), v); }
    std::optional<double> aK2() const { return number(named<"k2">()); }
    void aK2(const QVariant& v) { set(named<"k2">(), v); }
    std::optional<double> aJML() const { return number(named<"JML">()); }
    void aJML(const QVariant& v) { set(named<"JML">(), v); }
    QVariant aOPTPPHPS23() const { return cell(named<"OPTPPHPS23">()); }
    void aOPTPPHPS23(const QVariant& v) { set(named<"OPTPPHPS23">(), v); }
    void aNPWPLT(const QVariant& v) { set(named<"NPWPLT">(), v); }
    void aNMWPLT(const QVariant& v) { set(named<"NMWPLT">(), v); }
    void aALMLT(const QVariant& v) { set(named<"ALMLT">(), v); }
    void aINVOICE(const QVariant& v) { set(named<"INVOICE">(), v); }
    QVariant aNPWP() const { return cell(named<"NPWP">()); }

    // Deletes the rows of the form code and slip number, of any kind.
    bool pDelete(const QString& sNPWP, const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                 const QString& sNoBuktiPtg);
    // Deletes every attachment of the slip number, as one action nested in
    // the caller's (a slip's deletion). `snmForm`, `iCollNo`, `sJnsPjk` and
    // `skdJnsPjk` are not used.
    bool deleteAll(const QString& sNPWP, const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                   int iCollNo, const QString& sNoBuktiPtg, const QString& sJnsPjk, const QString& skdJnsPjk);

    // Clears a provisional attachment of the period that a window left behind
    // (one another window still works on stays). Called with the provisional
    // start of its slip.
    static bool clearLeftover(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    // Moves the stored attachment of a saved slip from its old number to the
    // new one, as a step of the slip's save; a slip saved for the first time
    // takes its attachment through its window's attachment object. A
    // failure is shown (or recorded on the action) and gives false.
    static bool follow(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& oldNumber,
                       const QString& newNumber);

  private:
    QVariant cell(QStringView name) const { return store::variantCell(record_, name); }
    void setCell(QStringView name, const QVariant& v) { store::setCell(record_, name, v); }
    std::optional<double> number(QStringView name) const;
    void setWhole(QStringView name, const QVariant& v);
    void interest();
    void discount();

    DocumentStore store_;
    CSPTBuilder builder_;
    mv::Recordset row_;
    mv::Recordset record_;
    QString oldNoBuktiPtg_;
    // The provisional attachment this object started, so that a second
    // start keeps what it holds.
    QString started_;
};
