#pragma once
// The self-paid lists of every family: the monthly list of the tax payment
// slips (SSP) with which a taxpayer paid its tax itself. One header per
// NPWP and period in DAT_SSP_PPh22 with two totals, one line per payment in
// LAMPIRAN_SSP_PPh22 (collection 0), keyed by the payment's NTPP and its
// line number. A family's lists are faces over this one class, driven by a
// ListTable each (form code, document kind, the items of a header and a
// line, the total fields).
//
// Carrying one saved or deleted payment (the entry class does it, on a new
// object): pCheckHdr, pCreateHdrInduk when it has none, writeLine unless
// deleting, loadHeader, pAssignStatus and pJmlPajak with the differences,
// pUpdate. The list windows and printouts: loadWithLines, then the header
// and line records. After an import: loadHeader, sumStored, pUpdateInduk.

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <optional>

#include "ListClasses.h"
#include "ListCore.h"

namespace selfpaid {

// What tells one self-paid list from another.
struct ListTable {
    QLatin1StringView form;  // of the header and the lines
    QLatin1StringView kind;  // JENIS_DOKUMEN of the header
    bool location;           // a line holds the payment's location after its tax (a rent line)
    const char* caption;     // in the message of a missing header
    QLatin1StringView taxKind{"113"};
    // A line names the importer (NPWP, name, address) after its SEQ, and
    // its amounts follow them.
    bool importer = false;
    // The header holds the record date twice between the period and the
    // totals (the deposit and the report date).
    bool headerDates = false;
    const char* grossTotal = "JmlPHSL";
    const char* taxTotal = "JmlPPh";
    const char* lineGross = "PHSL";
    const char* lineTax = "PPH";
    // pJmlPajak leaves an empty total empty (else an empty total is an
    // error).
    bool emptyTotalStays = false;
};

// The importer of a trade-representative payment.
struct Importer {
    QString npwp;
    QString name;
    QString address;
};

class SelfPaidList : public ListClass {
  public:
    explicit SelfPaidList(const ListTable& table);
    ~SelfPaidList() override;
    QString formCode() const override;
    const ListTable& table() const { return table_; }

    mv::Recordset headerRecord() const { return list_.formRecord(); }
    void headerRecord(const mv::Recordset& rs) { list_.formRecord(rs); }
    mv::Recordset lineRecords() const { return coll1_; }
    void lineRecords(const mv::Recordset& rs) { coll1_ = rs; }

    // What pJmlPajak does: add or edit add, anything else subtracts.
    void pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData);
    // Adds the period's header: the name before the address, (the record
    // date twice,) ";0;0", both record dates dTgl_Rekam. It does not look
    // for one (pCheckHdr does).
    bool pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNPWP, const QString& sAlamat,
                         const QString& sNmWP, const QDate& dTgl_Rekam);
    // Whether the period has its header; nothing after a failed query.
    std::optional<bool> pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq);
    // The header with its lines, or the header alone.
    bool loadWithLines(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    bool loadHeader(const QString& sNPWP, int bulan, int tahun, int Pembetulan);
    // Stores the loaded header; creates none.
    bool pUpdateInduk();
    // Stores the header record into the header of its own NPWP and period,
    // adding the row when the period has none (under the record's NPWP,
    // today as its record dates). A failed look-up stores nothing.
    bool pUpdate();
    // Deletes the line of a payment number and line number of this list.
    // No line is no error.
    bool removeLine(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo, double dSeq);
    // The totals from the loaded lines (amounts of 0 or more, each on its
    // own); `nrec` is not used.
    bool pPPhFinal(int nrec);
    // The totals moved by the amounts: added in add or edit mode,
    // subtracted otherwise; a total below 0 becomes 0.
    bool pJmlPajak(double jPhsl, double jPPh);

    // The line of a payment: the lines of its number and line number are
    // replaced by one (delete and insert as one action). The location goes
    // only into a rent line, the importer only into a trade-representative
    // line.
    bool writeLine(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                   const QDate& dtBayarSSP, const QString& sKet, double dPhsl, double dJmlPjk, double dSeq,
                   const QString& sLokasi, const Importer& importer = {});

    // A cell of the header record; a failure is shown and gives Empty.
    QVariant headerCell(const QString& name) const { return list_.headerCell(name); }
    void setHeaderCell(const QString& name, const QVariant& v) { list_.setHeaderCell(name, v); }

  private:
    const ListTable& table_;
    lists::ListCore list_;
    mv::Recordset coll1_;

  public:
    // What pPPhFinal computes after loadWithLines, after loadHeader alone:
    // the stored lines are read a page at a time and built as the load
    // builds them, so a list of any size is summed in the memory of one
    // page.
    bool sumStored();
};

}  // namespace selfpaid
