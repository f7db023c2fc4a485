// The self-paid PPh 4(2) windows: the rent and construction lists and their
// entry windows, tables of the shared self-paid windows.

#include "SelfPaidEntry4_2.h"
#include "Shell.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "forms/common/SelfPaidListWindow.h"
#include "mv/WindowRegistry.h"

namespace {

// Both lists and both entry windows take their period from this one value, so a list and the entry
// window it names work on the same article's period.
constexpr SelfPaidPeriod kPeriod4_2{CodeSets::Article::PPh4_2};

// `entryWindow` here and `listWindow` in the rent entry table each hold the other's `objectName`,
// which is also the name the window is registered under below. Renaming one window means changing
// the string in its partner too.
const SelfPaidListTable kRentList{
    .entry = selfpaid4_2::kRent,
    .period = kPeriod4_2,
    .objectName = QStringLiteral("frmDSewaTanahBangunan"),
    .caption =
        QStringLiteral("Daftar PPh Sewa Tanah dan/atau Bangunan Yang Dibayar Sendiri (WP yang Bergerak di "
                       "BU Sewa Tanah dan/atau Bangunan)"),
    .helpContext = 10208,
    .entryWindow = QStringLiteral("frmFSewaTanahBangunan"),
    .grossLabel = QStringLiteral("Jumlah Nilai Sewa"),
    .dateTwips = 1200,
    .ntppTwips = 1700};
// `dateTwips` and `ntppTwips` are left out, so both keep the defaults of SelfPaidListTable, where
// the rent list sets 1200 and 1700.
const SelfPaidListTable kConstructionList{
    .entry = selfpaid4_2::kConstruction,
    .period = kPeriod4_2,
    .objectName = QStringLiteral("frmDJasaKonstruksi"),
    .caption = QStringLiteral(
        "Daftar PPh Jasa Konstruksi Yang Dibayar Sendiri (WP yang Bergerak di BU Jasa Konstruksi)"),
    .helpContext = 10212,
    .entryWindow = QStringLiteral("frmFJasaKonstruksi"),
    .grossLabel = QStringLiteral("Jumlah Penghasilan")};

// `make` builds a new CPPhSewaTanahBangunan on each call and hands its ownership to the caller
// through the base class pointer.
const SelfPaidEntryTable kRentEntry{
    .entry = selfpaid4_2::kRent,
    .period = kPeriod4_2,
    .make =
        [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CPPhSewaTanahBangunan>()); },
    .objectName = QStringLiteral("frmFSewaTanahBangunan"),
    .caption = QStringLiteral("Input PPh Sewa Tanah dan atau Bangunan Yang Dibayar Sendiri"),
    .helpContext = 10210,
    .listWindow = QStringLiteral("frmDSewaTanahBangunan"),
    .grossTitle = QStringLiteral("Jumlah Nilai Sewa (Rp.)")};
const SelfPaidEntryTable kConstructionEntry{
    .entry = selfpaid4_2::kConstruction,
    .period = kPeriod4_2,
    .make = [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CPPhJasaKonstruksi>()); },
    .objectName = QStringLiteral("frmFJasaKonstruksi"),
    .caption = QStringLiteral("Input PPh Jasa Konstruksi Yang Dibayar Sendiri"),
    .helpContext = 10214,
    .listWindow = QStringLiteral("frmDJasaKonstruksi"),
    .grossTitle = QStringLiteral("Jumlah Bruto Penjualan (Rp.)")};

// Registration reads `objectName` during static initialization, which runs in the order of
// definition within this unit, so each table must stay above its registration. The lambda needs no
// capture because the table has static storage.
const mv::WindowRegistration kRentListWindow(kRentList.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidListWindow>(kRentList, parent);
});
const mv::WindowRegistration kConstructionListWindow(kConstructionList.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidListWindow>(kConstructionList, parent);
});
const mv::WindowRegistration kRentEntryWindow(kRentEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kRentEntry, parent);
});
// The same class serves rent and construction, and only the table tells them apart.
const mv::WindowRegistration kConstructionEntryWindow(kConstructionEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kConstructionEntry, parent);
});

}  // namespace
