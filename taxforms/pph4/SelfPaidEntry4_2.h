#pragma once
// The self-paid payments of the PPh 4(2) family: one SSP with which a rental
// business (CPPhSewaTanahBangunan, "FSewaTnhBgn", kind "12") or a
// construction business (CPPhJasaKonstruksi, "FJasaKonstruksi", kind "14")
// paid its final PPh 4(2) itself. Faces over the self-paid entry of
// taxforms/common (SelfPaidEntry.h): the payment has one line in the
// period's self-paid list (SelfPaidList4_2.h) and counts in the PPh 4(2)
// return of its period: line 6a (rent) or the construction line of the
// return's layout (SelfPaidCarry4_2.cpp).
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

#include "CellNames.h"
#include "CodeSets.h"
#include "SelfPaidEntry.h"
#include "SelfPaidList4_2.h"

namespace selfpaid4_2 {

using EntryTable = selfpaid::EntryTable;
using selfpaid::entryKeyPattern;

// The return carries: the change placed by the family's line map into the
// return of the period, in the layout the stored return has (or the one
// named).
bool carryRent(const selfpaid::Change& change);
bool carryConstruction(const selfpaid::Change& change);
bool carryInLayout(const selfpaid::Change& change, bool rent, CodeSets::Layout layout);

inline constexpr EntryTable kRent{.form = QLatin1StringView{"FSewaTnhBgn"},
                                  .kind = QLatin1StringView{"12"},
                                  .location = true,
                                  .list = lists4_2::kRentList,
                                  .carry = carryRent};
inline constexpr EntryTable kConstruction{.form = QLatin1StringView{"FJasaKonstruksi"},
                                          .kind = QLatin1StringView{"14"},
                                          .location = false,
                                          .list = lists4_2::kConstructionList,
                                          .carry = carryConstruction};

class SelfPaidEntry : public selfpaid::SelfPaidEntry {
    MV_CELL_NAMES(SelfPaidEntry)

  public:
    explicit SelfPaidEntry(const EntryTable& table) : selfpaid::SelfPaidEntry(table) {}

    // The open payment; the windows bind to it.
    mv::Recordset rs4_2Form() const { return record(); }
    void rs4_2Form(const mv::Recordset& rs) { record(rs); }

    // The carries of the open payment: into its list (line unless deleting,
    // totals by the status; a missing header created under the payment's
    // NPWP with the profile's name and address), and into the return of the
    // period in either layout (base and tax by the status, no floor; the
    // rate 100 x tax / base, or the line's default rate for a base of 0,
    // rounded to two decimals; the return's total; stored).
    bool pUpdD113203() { return listStep(); }
    bool pUpdF113204() { return carryInLayout(change(), table().location, CodeSets::Layout{}); }
    bool pUpdF113204_2009() {
        return carryInLayout(change(), table().location,
                             CodeSets::layoutNamed(QStringLiteral("F113204"), CodeSets::k2009));
    }

    // Cells of the open record, in memory until pUpdate. A payment's
    // table (Cells4_2.h) gives its cells no rule: each is stored as given.
    void set(const char* cell, const QVariant& v) { setCell(cell, v); }
    QVariant aTGL_POTONG() const { return cell(named<"Tgl_Potong">()); }
    void aTGL_POTONG(const QVariant& v) { set(named<"Tgl_Potong">(), v); }
    void aNTTP(const QVariant& v) { set(named<"NTTP">(), v); }
    void ajmlBruto(double v) { set(named<"JMLBRUTO">(), v); }
    void aPPH(double v) { set(named<"PPH">(), v); }
    QString aALM() const;
    void aALM(const QString& v) { set(named<"ALM">(), v); }
    QVariant aNPWP() const { return cell(named<"npwp">()); }
    void aNPWP(const QVariant& v) { set(named<"npwp">(), v); }
    QVariant aNMWP() const { return cell(named<"NmWP">()); }
    void aNMWP(const QVariant& v) { set(named<"NmWP">(), v); }
    void aKeterangan(const QVariant& v) { set(named<"keterangan">(), v); }
    void aSEQ(double v) { set(named<"SEQ">(), v); }
};

}  // namespace selfpaid4_2

class CPPhSewaTanahBangunan : public selfpaid4_2::SelfPaidEntry {
    MV_CELL_NAMES(CPPhSewaTanahBangunan)

  public:
    CPPhSewaTanahBangunan() : SelfPaidEntry(selfpaid4_2::kRent) {}
    void aLokasi(const QVariant& v) { set(named<"Lokasi">(), v); }
};

class CPPhJasaKonstruksi : public selfpaid4_2::SelfPaidEntry {
  public:
    CPPhJasaKonstruksi() : SelfPaidEntry(selfpaid4_2::kConstruction) {}
};
