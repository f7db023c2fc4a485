// The self-paid PPh 15 windows, tables of the shared self-paid windows: on
// fees of foreign shipping and airline companies the list
// frmDImbalanPelPenLN and its entry window frmFImbalanPelPenLN; the
// trade-representative list frmDWklDagang, which is also that taxpayer's
// return (its header dates and signer), and its entry window frmFWklDagang
// (the importer, an NTPP once in the return, a date in the tax month).

#include "CFWklDagang.h"
#include "CPPhImbalanPelPenLN.h"
#include "Shell.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "forms/common/SelfPaidListWindow.h"
#include "mv/WindowRegistry.h"

namespace {

// Shared by all four tables, so lists and entry windows work on the same article's period.
constexpr SelfPaidPeriod kPeriod15{CodeSets::Article::PPh15};

// A list and its entry window know each other by name only: entryWindow here must equal the
// objectName of the entry table, and that table's listWindow the objectName here. The compiler
// does not notice when one of them is changed alone.
const SelfPaidListTable kForeignFeesList{
    .entry = selfpaid15::foreignFeesEntry(),
    .period = kPeriod15,
    .objectName = QStringLiteral("frmDImbalanPelPenLN"),
    .caption = QStringLiteral("Daftar PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan "
                              "Pelayaran dan/atau Penerbangan LN"),
    .helpContext = 10171,
    .entryWindow = QStringLiteral("frmFImbalanPelPenLN"),
    .grossLabel = QStringLiteral("Jumlah Bruto")};

// Takes the same entry description as its list. The make function returns a new object at each
// call and names the base pointer outright, so that the lambda's return type is the base and not
// the concrete class. The remark's cell KETERANGAN is the one Boxes15 puts in box 13.
const SelfPaidEntryTable kForeignFeesEntry{
    .entry = selfpaid15::foreignFeesEntry(),
    .period = kPeriod15,
    .make = [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CPPhImbalanPelPenLN>()); },
    .objectName = QStringLiteral("frmFImbalanPelPenLN"),
    .caption = QStringLiteral("Input PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan "
                              "Pelayaran dan/atau Penerbangan LN"),
    .helpContext = 10173,
    .listWindow = QStringLiteral("frmDImbalanPelPenLN"),
    .grossTitle = QStringLiteral("Jumlah Bruto Penjualan (Rp.)"),
    .remarkField = "KETERANGAN"};

// Sets more than the foreign fees list does: its own titles and widths, a date for each line and
// the return's header. Members not named keep their defaults, and those named must stay in the
// order the struct declares them. The line's date field is taken from the entry description, so
// the two cannot drift apart. Help goes by page name here, with the context left at 0.
const SelfPaidListTable kTradeOfficeList{
    .entry = selfpaid15::tradeOfficeEntry(),
    .period = kPeriod15,
    .objectName = QStringLiteral("frmDWklDagang"),
    .caption = QStringLiteral("SPT PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia"),
    .helpContext = 0,
    .entryWindow = QStringLiteral("frmFWklDagang"),
    .grossLabel = QStringLiteral("Jumlah Nilai Ekspor Bruto"),
    .grossTitle = QStringLiteral("Nilai Ekspor Bruto (Rp.)"),
    .dateTwips = 1200,
    .ntppTwips = 1700,
    .headerTitle = QStringLiteral("Kantor Perwakilan Dagang :"),
    .taxLabel = QStringLiteral("Jumlah PPh Terutang"),
    .taxTitle = QStringLiteral("PPh Terutang (Rp.)"),
    .taxTwips = 2300,
    .lineDate = selfpaid15::tradeOfficeEntry().dateField,
    .returnHeader = true,
    .helpPage = QStringLiteral("dwkldagang.html")};

// Stands before the entry table, which keeps its address and not a copy, so it has to live as long
// as that table.
const SelfPaidCounterparty kImporter{.agentTitle = QStringLiteral("Kantor Perwakilan Dagang Asing :"),
                                     .title = QStringLiteral("Importir :")};

// The counterparty, the single use of an NTPP and the date's month are switched on here and left
// at their defaults for the foreign fees. The two tax texts mark the ends of the range: zero or
// less, and the gross or more.
const SelfPaidEntryTable kTradeOfficeEntry{
    .entry = selfpaid15::tradeOfficeEntry(),
    .period = kPeriod15,
    .make = [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CFWklDagang>()); },
    .objectName = QStringLiteral("frmFWklDagang"),
    .caption =
        QStringLiteral("Input PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia"),
    .helpContext = 0,
    .listWindow = QStringLiteral("frmDWklDagang"),
    .grossTitle = QStringLiteral("Nilai Ekspor Bruto  (Rp.)"),
    .remarkField = "KETERANGAN",
    .helpPage = QStringLiteral("fwkldagang.html"),
    .counterparty = &kImporter,
    .ntppOncePerReturn = true,
    .dateInTaxMonth = true,
    .taxTitle = QStringLiteral("PPh Terutang (Rp.)"),
    .taxNotAboveZero = QStringLiteral("PPh Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
    .taxNotBelowGross =
        QStringLiteral("PPh Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Ekspor Bruto"),
    .incomplete = QStringLiteral("*  NTPP dan/atau Identitas WP Importir Harus Diisi Dengan Lengkap\r\n"
                                 "** Jumlah PPh Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")};

// The registrations follow the tables because objects at this level are set up in the order they
// are written, and each reads its table's objectName at once. The lambda needs no capture, as the
// table has static storage.
const mv::WindowRegistration kTradeOfficeEntryWindow(kTradeOfficeEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kTradeOfficeEntry, parent);
});
const mv::WindowRegistration kTradeOfficeListWindow(kTradeOfficeList.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidListWindow>(kTradeOfficeList, parent);
});
// The same window class as the trade office's list; only the table makes it another window.
const mv::WindowRegistration kListWindow(kForeignFeesList.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidListWindow>(kForeignFeesList, parent);
});
const mv::WindowRegistration kEntryWindow(kForeignFeesEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kForeignFeesEntry, parent);
});

}  // namespace
