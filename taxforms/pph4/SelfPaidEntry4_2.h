#pragma once
// The self-paid payments of the PPh 4(2) family: one SSP with which a rental
// business (CPPhSewaTanahBangunan, "FSewaTnhBgn", kind "12") or a
// construction business (CPPhJasaKonstruksi, "FJasaKonstruksi", kind "14")
// paid its final PPh 4(2) itself. A payment is one DAT_SSP_PPh22 row (its
// NTPP as NOBUKTI, "-" while it is a placeholder), has one line in the
// period's self-paid list (SelfPaidList4_2.h) and counts in the PPh 4(2)
// return of its period: line 6a (rent) or the construction line of the
// return's layout. The twins are one class over the table of their
// differences.
//
// Rows of DAT_SSP_PPh22 have no unique key: a payment is its key columns and
// the entry key inside its text (month;year;correction;...;NTTP;SEQ;), so
// that two payments of one NTPP in a period are told apart by their line
// numbers.
//
// The entry window:
//
//     CPPhSewaTanahBangunan entry;
//     entry.pCreateHdr(npwp, "FSewaTnhBgn", "12", month, year, corr, "-", "113", name, address, deposit);
//     entry.pGet(npwp, "FSewaTnhBgn", "12", month, year, corr, "-", "113", name, address, deposit, 0);
//     entry.pAssignStatus(true, false, false);      // (false, true, false) for a stored payment
//     entry.pAssignOldValues(); entry.pHitPjk(1);
//     ... cell setters ...
//     auto seq = entry.pGetMaxSeqNo(month, year, corr, 0); entry.aSEQ(*seq);
//     list.pDeleteD113203Coll(...the number and line number it was opened with...);
//     entry.pUpdate();                              // row, list line, list totals, return: one action
//
// Every member that writes is one action (nested in the caller's); a
// failure is shown, or recorded on the caller's action, and gives false.

#include <QDate>
#include <QString>
#include <optional>

#include "CSPTBuilder.h"
#include "DocumentStore.h"
#include "SelfPaidList4_2.h"
#include "mv/Database.h"

namespace selfpaid4_2 {

// What tells the twins apart.
struct EntryTable {
    QLatin1StringView form;  // KD_FORM and schema
    QLatin1StringView kind;  // JENIS_DOKUMEN
    bool location;           // the rent payment's Lokasi (item 7)
    const lists4_2::SelfPaidTable& list;
    bool rent;  // the return line: 6a for rent, the construction line otherwise
};

inline constexpr EntryTable kRent{QLatin1StringView{"FSewaTnhBgn"}, QLatin1StringView{"12"}, true,
                                  lists4_2::kRentList, true};
inline constexpr EntryTable kConstruction{QLatin1StringView{"FJasaKonstruksi"}, QLatin1StringView{"14"},
                                          false, lists4_2::kConstructionList, false};

// The entry key inside a payment's text as a LIKE pattern (escape "\"): the
// month, year and correction, any location and date, the NTTP and the line
// number, each ";"-ended, its values escaped so that "%" and "_" in an NTPP
// match themselves only.
QString entryKeyPattern(const EntryTable& table, int month, int year, int corr, const QString& nttp,
                        double seq);

class SelfPaidEntry {
  public:
    explicit SelfPaidEntry(const EntryTable& table);
    virtual ~SelfPaidEntry();
    SelfPaidEntry(const SelfPaidEntry&) = delete;
    SelfPaidEntry& operator=(const SelfPaidEntry&) = delete;

    // The open payment; the windows bind to it.
    mv::Recordset rs4_2Form() const { return form_; }
    void rs4_2Form(const mv::Recordset& rs) { form_ = rs; }

    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // The loaded NTTP ("-" when empty), PPH, JMLBRUTO and SEQ (0 when empty)
    // as the old values of the next carry.
    bool pAssignOldValues();
    // The placeholder of a new payment: a "-" row of the key left by an
    // earlier run (its owner gone) is cleared first and the fresh text
    // written (the six identity items, the deposit date, "-", "0", "0", "0"
    // and an empty remark; rent with an empty location as item 7), both
    // record dates the deposit date. A numbered row of the key is left as it
    // is.
    bool pCreateHdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                    int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                    const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor);
    // Loads the payment of the number and line number (no record when none;
    // false only when the load failed).
    bool pGet(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
              int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sNmWP,
              const QString& sAlamat, const QDate& dTgl_Setor, double dSeq);
    // Saves the payment as one action: its row (found by the old NTTP and
    // SEQ, else added under its own NPWP with today as its record dates), its
    // list line and totals, and the return cells of its period's stored
    // layout. The record is released after.
    bool pUpdate();
    // The carries of the open payment: into its list (line unless deleting,
    // totals by the status; a missing header created under the payment's
    // NPWP with the profile's name and address), and into the return of the
    // period in either layout (base and tax by the status, no floor; the
    // rate 100 x tax / base, or the line's default rate for a base of 0,
    // rounded to two decimals; the return's total; stored).
    bool pUpdD113203();
    bool pUpdF113204();
    bool pUpdF113204_2009();
    // Removes the rows of a placeholder's key (one another window still works
    // on stays); nothing is carried.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk, const QString& sNmWP,
                 const QString& sAlamat, const QDate& dTgl_Setor);
    // Deletes a saved payment with its list line and takes its amounts out of
    // the list totals and the return, as one action. "Not found" when no
    // payment has that number and line number: nothing changes.
    bool pDeleteForm(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk, double dSeq);
    // Empty amounts (and the rent's empty location) become 0 (""); `nrec` is
    // not used.
    bool pHitPjk(int nrec);

    // Cells of the open record, in memory until pUpdate.
    QVariant aTGL_POTONG() const;
    void aTGL_POTONG(const QVariant& v);
    void aNTTP(const QVariant& v);
    void ajmlBruto(double v);
    void aPPH(double v);
    QString aALM() const;
    void aALM(const QString& v);
    QVariant aNPWP() const;
    void aNPWP(const QVariant& v);
    QVariant aNMWP() const;
    void aNMWP(const QVariant& v);
    void aKeterangan(const QVariant& v);
    void aSEQ(double v);

    // The payments of this form of the NPWP and period that bear the number
    // (one column NOBUKTI); no record set after a failure.
    mv::Recordset pCheckNTTP(const QString& sNPWP, int iThPjk, const QString& strNTTP, int iMsPjk,
                             int iKdPembetulan);
    // The highest SEQ of the list's lines of the period and collection + 1,
    // 1 for none; nothing after a failure.
    std::optional<double> pGetMaxSeqNo(int iMsPjk, int iThPjk, int KdP, int iCollNo);

  protected:
    void setCell(const char* name, const QVariant& v);
    QVariant cell(const char* name) const;

  private:
    bool storeRow();
    bool carryReturn(bool layout2009);
    // The return carry of the period's stored layout.
    bool carryReturnOfPeriod();
    mv::Recordset findEntry(const QString& npwp, const QString& form, const QString& kind, int month,
                            int year, int corr, const QString& nttp, const QString& taxKind,
                            double seq) const;

    const EntryTable& table_;
    DocumentStore store_;
    CSPTBuilder builder_;
    mv::Recordset form_;
    bool add_ = false, edit_ = false, delete_ = false;
    QString oldNttp_ = QStringLiteral("-");
    double oldPph_ = 0, oldBruto_ = 0, oldSeq_ = 0;
    int month_ = 0, year_ = 0, corr_ = 0;
};

}  // namespace selfpaid4_2

class CPPhSewaTanahBangunan : public selfpaid4_2::SelfPaidEntry {
  public:
    CPPhSewaTanahBangunan() : SelfPaidEntry(selfpaid4_2::kRent) {}
    void aLokasi(const QVariant& v) { setCell("Lokasi", v); }
};

class CPPhJasaKonstruksi : public selfpaid4_2::SelfPaidEntry {
  public:
    CPPhJasaKonstruksi() : SelfPaidEntry(selfpaid4_2::kConstruction) {}
};
