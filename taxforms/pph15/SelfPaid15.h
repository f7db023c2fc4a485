#pragma once
// The self-paid PPh 15 of the family: the payments of the tax on fees of
// foreign shipping and airline companies (FImblnPelPenLN, listed in
// DImblnPelPenLN, each moving return row 4a) and of a foreign taxpayer with
// a trade-representative office (FWklDagang, listed in DWklDagang, which is
// that taxpayer's monthly return and never touches F113205). The four
// classes are faces over the self-paid entry and list of taxforms/common,
// one table each; what the two entries and the two lists share of their
// faces is here.

#include "CellNames.h"
#include "CellTable.h"
#include "SelfPaidEntry.h"
#include "SelfPaidList.h"

namespace selfpaid15 {

// The tables of the two lists and the two payments. The cells they name
// (a payment's date, gross and tax; a list's two totals and a line's two
// amounts) are read from the family's cell tables (Cells15): the date cell,
// and the first and the second amount in form order.
const selfpaid::ListTable& foreignFeesList();
const selfpaid::ListTable& tradeOfficeList();

// Row 4a of the return of the period moved by a shipping or airline
// payment: gross and tax by the status, the rate again (the F113314 default
// at a gross of 0), the return's total, stored. C4 does not count it.
bool carryRow4a(const selfpaid::Change& change);

inline constexpr const char* kNotFound = "Data PPh Yang Dibayar Sendiri NTPP %1 Tidak Ditemukan";

const selfpaid::EntryTable& foreignFeesEntry();
const selfpaid::EntryTable& tradeOfficeEntry();

// The cells both entries name alike.
class Entry15 : public selfpaid::SelfPaidEntry {
    MV_CELL_NAMES(Entry15)

  public:
    // `absent`: the refusal of a cell the entry's table lacks; none: the
    // store's own.
    Entry15(const selfpaid::EntryTable& table, const cells::Table& cells, const char* absent = nullptr)
        : SelfPaidEntry(table), cells_(cells), absent_(absent) {}

    mv::Recordset rs15Form() const { return record(); }
    void rs15Form(const mv::Recordset& rs) { record(rs); }

    // A cell by its name, as given; one the entry's table lacks is refused
    // with one message and changes nothing.
    void set(const char* cell, const QVariant& v);

    void aNTTP(const QVariant& v) { set(named<"NTTP">(), v); }
    void ajmlBruto(double v) { set(table().grossField, v); }
    void aPPH(double v) { set(table().taxField, v); }
    QString aALM() const;
    void aALM(const QString& v) { set(named<"ALM">(), v); }
    QVariant aNPWP() const { return cell(named<"NPWP">()); }
    void aNPWP(const QVariant& v) { set(named<"NPWP">(), v); }
    QVariant aNMWP() const { return cell(named<"NMWP">()); }
    void aNMWP(const QVariant& v) { set(named<"NMWP">(), v); }
    void aKeterangan(const QVariant& v) { set(named<"KETERANGAN">(), v); }
    void aSEQ(double v) { set(named<"SEQ">(), v); }

  private:
    const cells::Table& cells_;
    const char* absent_;
};

// What both lists do alike: the loads take the year and the correction as
// texts and compare them as numbers.
class List15 : public selfpaid::SelfPaidList {
  public:
    using selfpaid::SelfPaidList::SelfPaidList;

    mv::Recordset rs15Form() const { return headerRecord(); }
    void rs15Form(const mv::Recordset& rs) { headerRecord(rs); }
    mv::Recordset rs15FormColl1() const { return lineRecords(); }
    void rs15FormColl1(const mv::Recordset& rs) { lineRecords(rs); }

  protected:
    bool load(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan, bool lines);
};

}  // namespace selfpaid15
