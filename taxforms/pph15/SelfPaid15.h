#pragma once
// The self-paid PPh 15 of the family: the payments of the tax on fees of
// foreign shipping and airline companies (FImblnPelPenLN, listed in
// DImblnPelPenLN, each moving return row 4a) and of a foreign taxpayer with
// a trade-representative office (FWklDagang, listed in DWklDagang, which is
// that taxpayer's monthly return and never touches F113205). The four
// classes are faces over the self-paid entry and list of taxforms/common,
// one table each; what the two entries and the two lists share of their
// faces is here.

#include "SelfPaidEntry.h"
#include "SelfPaidList.h"

namespace selfpaid15 {

inline constexpr selfpaid::ListTable kForeignFeesList{
    .form = QLatin1StringView{"DImblnPelPenLN"},
    .kind = QLatin1StringView{"07"},
    .location = false,
    .caption =
        "Daftar PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan Pelayaran "
        "dan/atau Penerbangan LN",
    .taxKind = QLatin1StringView{"118"},
    .grossTotal = "JMLPHSL",
    .emptyTotalStays = true};
inline constexpr selfpaid::ListTable kTradeOfficeList{
    .form = QLatin1StringView{"DWklDagang"},
    .kind = QLatin1StringView{"09"},
    .location = false,
    .caption = "SPT PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia",
    .taxKind = QLatin1StringView{"118"},
    .importer = true,
    .headerDates = true,
    .grossTotal = "TOTALPHSL",
    .taxTotal = "TOTALPPH",
    .lineGross = "JMLPHSL",
    .lineTax = "JmlPPh",
    .emptyTotalStays = true};

// Row 4a of the return of the period moved by a shipping or airline
// payment: gross and tax by the status, the rate again (the F113314 default
// at a gross of 0), the return's total, stored. C4 does not count it.
bool carryRow4a(const selfpaid::Change& change);

inline constexpr const char* kNotFound = "Data PPh Yang Dibayar Sendiri NTPP %1 Tidak Ditemukan";

inline constexpr selfpaid::EntryTable kForeignFeesEntry{.form = QLatin1StringView{"FImblnPelPenLN"},
                                                        .kind = QLatin1StringView{"08"},
                                                        .location = false,
                                                        .list = kForeignFeesList,
                                                        .carry = carryRow4a,
                                                        .taxKind = QLatin1StringView{"118"},
                                                        .dateField = "TGL_POTONG",
                                                        .headerFromProfile = false,
                                                        .staleRefused = true,
                                                        .notFound = kNotFound};
inline constexpr selfpaid::EntryTable kTradeOfficeEntry{.form = QLatin1StringView{"FWklDagang"},
                                                        .kind = QLatin1StringView{"10"},
                                                        .location = false,
                                                        .list = kTradeOfficeList,
                                                        .carry = nullptr,
                                                        .taxKind = QLatin1StringView{"118"},
                                                        .importer = true,
                                                        .dateField = "TGLBAYAR",
                                                        .grossField = "JMLPHSL",
                                                        .taxField = "JMLPPH",
                                                        .blankRemark = true,
                                                        .headerFromProfile = false,
                                                        .staleRefused = true,
                                                        .notFound = kNotFound};

// The cells both entries name alike.
class Entry15 : public selfpaid::SelfPaidEntry {
  public:
    using selfpaid::SelfPaidEntry::SelfPaidEntry;

    mv::Recordset rs15Form() const { return record(); }
    void rs15Form(const mv::Recordset& rs) { record(rs); }

    void aNTTP(const QVariant& v) { setCell("NTTP", v); }
    void ajmlBruto(double v) { setCell(table().grossField, v); }
    void aPPH(double v) { setCell(table().taxField, v); }
    QString aALM() const;
    void aALM(const QString& v) { setCell("ALM", v); }
    QVariant aNPWP() const { return cell("NPWP"); }
    void aNPWP(const QVariant& v) { setCell("NPWP", v); }
    QVariant aNMWP() const { return cell("NMWP"); }
    void aNMWP(const QVariant& v) { setCell("NMWP", v); }
    void aKeterangan(const QVariant& v) { setCell("KETERANGAN", v); }
    void aSEQ(double v) { setCell("SEQ", v); }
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
