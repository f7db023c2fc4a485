// The self-paid PPh 15 windows on fees of foreign shipping and airline
// companies: the list frmDImbalanPelPenLN and its entry window
// frmFImbalanPelPenLN, tables of the shared self-paid windows.

#include "CPPhImbalanPelPenLN.h"
#include "Shell.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "forms/common/SelfPaidListWindow.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr SelfPaidPeriod kPeriod15{&Shell::gZuvu15, &Shell::gTahun15, &Shell::gPembetulan15,
                                   &Shell::gSPTAktif15};

const SelfPaidListTable kForeignFeesList{
    .entry = selfpaid15::kForeignFeesEntry,
    .period = kPeriod15,
    .objectName = QStringLiteral("frmDImbalanPelPenLN"),
    .caption = QStringLiteral("Daftar PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan "
                              "Pelayaran dan/atau Penerbangan LN"),
    .helpContext = 10171,
    .entryWindow = QStringLiteral("frmFImbalanPelPenLN"),
    .grossLabel = QStringLiteral("Jumlah Bruto")};

const SelfPaidEntryTable kForeignFeesEntry{
    .entry = selfpaid15::kForeignFeesEntry,
    .period = kPeriod15,
    .make = [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CPPhImbalanPelPenLN>()); },
    .objectName = QStringLiteral("frmFImbalanPelPenLN"),
    .caption = QStringLiteral("Input PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan "
                              "Pelayaran dan/atau Penerbangan LN"),
    .helpContext = 10173,
    .listWindow = QStringLiteral("frmDImbalanPelPenLN"),
    .grossTitle = QStringLiteral("Jumlah Bruto Penjualan (Rp.)"),
    .remarkField = "KETERANGAN"};

const mv::WindowRegistration kListWindow(kForeignFeesList.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidListWindow>(kForeignFeesList, parent);
});
const mv::WindowRegistration kEntryWindow(kForeignFeesEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kForeignFeesEntry, parent);
});

}  // namespace
