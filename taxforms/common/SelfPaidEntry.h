#pragma once
// The self-paid payments of every family: one SSP with which a taxpayer
// paid its tax itself. A payment is one DAT_SSP_PPh22 row (its NTPP as
// NOBUKTI, "-" while it is a placeholder), has one line in the period's
// self-paid list (SelfPaidList.h) and, where its family says so, moves the
// return of its period (a hook of its table). A family's entry classes are
// faces over this one class, driven by an EntryTable each: form code,
// document kind, the item layout (a location, an importer), the date,
// gross, tax fields, the list, the return carry and the texts that differ.
//
// Rows of DAT_SSP_PPh22 have no unique key: a payment is its key columns and
// the entry key inside its text (month;year;correction;...;NTTP;SEQ;), so
// that two payments of one NTPP in a period are told apart by their line
// numbers.
//
// The entry window:
//
//     entry.pCreateHdr(npwp, form, kind, month, year, corr, "-", taxKind, name, address, deposit);
//     entry.pGet(npwp, form, kind, month, year, corr, "-", taxKind, name, address, deposit, 0);
//     entry.pAssignStatus(true, false, false);      // (false, true, false) for a stored payment
//     entry.pAssignOldValues(); entry.pHitPjk(1);
//     ... cell setters ...
//     auto seq = entry.pGetMaxSeqNo(month, year, corr, 0); entry.aSEQ(*seq);
//     list.removeLine(...the number and line number it was opened with...);
//     entry.pUpdate();                              // row, list line, list totals, return: one action
//
// Every member that writes is one action (nested in the caller's); a
// failure is shown, or recorded on the caller's action, and gives false.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "CSPTBuilder.h"
#include "DocumentStore.h"
#include "SelfPaidList.h"
#include "mv/Database.h"

namespace selfpaid {

// What a save or a deletion brings to the return of the period: the
// payment's period and NPWP, the status, its amounts and its old amounts.
struct Change {
    QString npwp;
    int month = 0, year = 0, corr = 0;
    bool add = false, edit = false, del = false;
    double gross = 0, tax = 0, oldGross = 0, oldTax = 0;
};
// The return carry of a family: one action nested in the save's.
using ReturnCarry = bool (*)(const Change& change);

// What tells one payment of a number from another inside its text; the
// commodity only where the table has one.
struct EntryKey {
    int month = 0, year = 0, corr = 0;
    std::optional<QString> commodity;
    QString nttp;
    double seq = 0;
};

// What tells one self-paid entry from another.
struct EntryTable {
    QLatin1StringView form;  // KD_FORM and schema
    QLatin1StringView kind;  // JENIS_DOKUMEN
    bool location;           // the rent payment's Lokasi (the item after the period)
    const ListTable& list;
    ReturnCarry carry;  // none: the payment moves no return
    QLatin1StringView taxKind{"113"};
    // Three empty importer items follow the address (NPWPLT, NMWPLT, ALMLT).
    bool importer = false;
    const char* dateField = "Tgl_Potong";
    const char* grossField = "JMLBRUTO";
    const char* taxField = "PPH";
    // pHitPjk turns an empty remark into "".
    bool blankRemark = false;
    // A missing list header takes the profile's name and address (else the
    // payment's own).
    bool headerFromProfile = true;
    // A save whose stored row changed or vanished since its load is
    // refused (else the row is added again).
    bool staleRefused = false;
    // pCheckNTTP counts the placeholders ("-") too: a "-" entered as the
    // number is taken (else they are left out).
    bool checkCountsPlaceholders = false;
    // The refusal of a deletion that finds no payment; "%1" is the NTPP.
    const char* notFound = "Tidak Ada Data Yang Dapat Dihapus!";
    // The oil and gas commodity (PENJUALAN) follows the period in the text.
    bool commodity = false;
    // Whether the taxpayer of a given kind is the payment's own party (a
    // collector of the tax is); when not, three empty items lead the fresh
    // text and the taxpayer's three end it. None: always its own party.
    bool (*ownParty)(const QString& payerKind) = nullptr;
    // The "0" items after the number in a fresh text.
    int zerosAfterNumber = 3;
    // Both record dates of a fresh text are the deposit date (else the
    // store's own).
    bool recordedOnDeposit = true;
    // A family's own match of a payment's text by its entry key (else the
    // entry key's LIKE pattern). A payment so matched is its own row: it is
    // loaded, saved and deleted by that row alone, and its save is refused
    // when the row no longer holds a text this object read or wrote.
    bool (*match)(const QString& text, const EntryKey& key) = nullptr;
    // The save takes the payment's old line out of its list before the list
    // step (else its window does).
    bool saveRemovesLine = false;
};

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

    const EntryTable& table() const { return table_; }
    // The open payment; the windows bind to it.
    mv::Recordset record() const { return form_; }
    void record(const mv::Recordset& rs) { form_ = rs; }

    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // The loaded NTTP ("-" when empty), tax, gross and SEQ (0 when empty)
    // as the old values of the next carry.
    bool pAssignOldValues();
    // The placeholder of a new payment: a "-" row of the key left by an
    // earlier run (its owner gone) is cleared first and the fresh text
    // written (the six identity items, a location or the importer's three
    // empty items, the deposit date, "-", "0", "0", "0" and an empty remark,
    // or as the table lays it out: the party by `payerKind`, the
    // `commodity`), both record dates the deposit date where the table says
    // so. A numbered row of the key is left as it is.
    bool pCreateHdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                    int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                    const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor,
                    const QString& commodity = {}, const QString& payerKind = {});
    // Loads the payment of the number and line number, and commodity where
    // the table has one (no record when none; false only when the load
    // failed).
    bool pGet(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
              int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sNmWP,
              const QString& sAlamat, const QDate& dTgl_Setor, double dSeq, const QString& commodity = {});
    // Saves the payment as one action: its row (found by the old NTTP, SEQ
    // and commodity), where the table says so its old list line removed,
    // its list line and totals, and the return carry. The record is released
    // after; a save that does not land leaves the object as it was, to be
    // saved again.
    bool pUpdate();
    // The carry of the open payment into its list: the line unless
    // deleting, the totals by the status; a missing header is created under
    // the payment's NPWP. A family whose lists are its own writes them here.
    virtual bool listStep();
    // The carry into the return, where the table has one (or the family's
    // own).
    virtual bool returnStep();
    // Removes the rows of a placeholder's key (one another window still works
    // on stays); nothing is carried.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk, const QString& sNmWP,
                 const QString& sAlamat, const QDate& dTgl_Setor);
    // Deletes a saved payment with its list line and takes its amounts out of
    // the list totals and the return, as one action. Refused when no
    // payment has that number and line number (and commodity, where the
    // table has one): nothing changes. The record is released after.
    bool pDeleteForm(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk, double dSeq,
                     const QString& commodity = {});
    // Empty amounts (a rent's empty location, and where the table says so
    // an empty remark) become 0 (""); `nrec` is not used.
    bool pHitPjk(int nrec);

    // The gross; where the table has a commodity, the tax becomes
    // Int(gross x TARIF_NETTO x 0.01) of the first PASAL 22 commodity named
    // as PENJUALAN (0 for a Null rate; the tax kept when no commodity has
    // the name).
    void ajmlBruto(double v);
    // Reads the PASAL 22 commodities once per object.
    bool getTaxRate();

    // The payments of this form of the NPWP and period that bear the number
    // (one column NOBUKTI), placeholders left out unless the table counts
    // them; no record set after a failure.
    mv::Recordset pCheckNTTP(const QString& sNPWP, int iThPjk, const QString& strNTTP, int iMsPjk,
                             int iKdPembetulan);
    // The highest SEQ of the list's lines of the period and collection + 1,
    // 1 for none; nothing after a failure.
    std::optional<double> pGetMaxSeqNo(int iMsPjk, int iThPjk, int KdP, int iCollNo);
    // The form code when exactly one stored payment of this form has the
    // NPWP, period, NTPP and line number; "" for none or several; nothing
    // after a failed query (the list windows' check before they act on a
    // line). The commodity counts where the table has one.
    std::optional<QString> storedForm(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                      const QString& ntpp, double seq, const QString& commodity = {});

    // What the open payment brings to the return of its period.
    Change change() const;

  protected:
    struct Stored {
        QVariant rowid;
        QString text;
    };
    // The stored payments of this form of the NPWP, period and number that
    // match by the entry key (the commodity where the table has one), in
    // the order they were stored.
    QList<Stored> stored(const QString& npwp, int month, int year, int corr, const QString& nttp, double seq,
                         const QString& commodity) const;
    void setCell(const char* name, const QVariant& v);
    QVariant cell(const char* name) const;

    // The payment's line of the number and line number out of its list,
    // before the list step writes the one it has now.
    virtual bool removeLine(const QString& nttp, double seq);
    // What a save or a deletion needs filled in (Invalid use of Null when
    // it is not); nothing by default.
    virtual void requireFilled() const {}
    // The NPWP its row is stored and found under: the payment's own by
    // default.
    virtual QString ownerNpwp() const;

    // What a family's own entry (one that keeps its own rows and lists on
    // this one's status and old values) works on.
    DocumentStore store_;
    CSPTBuilder builder_;
    mv::Recordset form_;
    bool add_ = false, edit_ = false, delete_ = false;
    QString oldNttp_ = QStringLiteral("-");
    // The loaded commodity ("" when empty or the table has none).
    QString oldCommodity_;
    double oldPph_ = 0, oldBruto_ = 0, oldSeq_ = 0;

  private:
    void storeRow();
    void insertRow(const QString& npwp, const QString& nttp, const QString& saved);
    void release();
    mv::Recordset findEntry(const QString& npwp, int month, int year, int corr, const QString& nttp,
                            double seq) const;
    mv::Recordset findEntry(const QString& npwp, const QString& form, const QString& kind, int month,
                            int year, int corr, const QString& nttp, const QString& taxKind,
                            double seq) const;

    const EntryTable& table_;
    // The row the record was loaded from (a table with its own match), the
    // one text it is known to hold (none: no row), and whether pGet loaded this
    // object's placeholder from memory (another window holds the stored
    // one): its save adds its row.
    QVariant rowid_;
    store::KnownText known_;
    bool inMemory_ = false;
    int month_ = 0, year_ = 0, corr_ = 0;
    struct Commodity {
        QString name;
        QVariant rate;
    };
    std::optional<QList<Commodity>> commodities_;
};

}  // namespace selfpaid
