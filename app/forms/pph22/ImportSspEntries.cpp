// The entry windows of the PPh 22 import SSPs, tables of the shared
// self-paid entry window: the SSP with which PPh 22 on an import was paid,
// as the collector (a foreign-exchange bank or an appointed treasurer) paid
// it for an importer or as a taxpayer that is no collector paid it on its
// own import through its collector (frmPPh22Impor); and the SSP a taxpayer
// paid itself, with the import declaration number (frmPPh22DbyrSdr).

#include "Family22.h"
#include "SspInput22.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "mv/WindowRegistry.h"

namespace {

const SelfPaidCounterparty kImporter{.agentTitle = QStringLiteral("Pemungut Pajak :"),
                                     .title = QStringLiteral("Wajib Pajak Dipungut :")};

const SelfPaidCollection kCollection{
    .collects = [](const QString& kind) { return Family22::descriptor().isCollector(kind); },
    .collectorWithoutNpwp = QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"),
    .incomplete =
        QStringLiteral("*  NTPP dan/atau Identitas %1 Harus Diisi Dengan Lengkap\r\n"
                       "** Jumlah PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !"),
    .collectorParty = QStringLiteral("Pemungut Pajak"),
    .collectedParty = QStringLiteral("Wajib Pajak Dipungut")};

// The import NTPP is one SSP's only among the import SSPs of the period.
const SelfPaidEntryTable kImportEntry{
    .entry = ssp22::entryTable(ssp22::kImpor),
    .period = {CodeSets::Article::PPh22},
    .make = [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CInputPPh22Impor>()); },
    .objectName = QStringLiteral("frmPPh22Impor"),
    .caption =
        QStringLiteral("Input SSP Atas PPh Pasal 22 Impor Oleh Bank Devisa dan Bendaharawan/Badan Usaha "
                       "Tertentu Yang Ditunjuk"),
    .helpContext = 10092,
    .listWindow = QStringLiteral("frmD113203"),
    .grossTitle = QStringLiteral("Nilai Impor (Rp.)"),
    .counterparty = &kImporter,
    .ntppOncePerReturn = true,
    .taxTitle = QStringLiteral("PPh Yang Dipungut (Rp.)"),
    .taxNotAboveZero = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
    .taxNotBelowGross =
        QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan"),
    .agentRows = true,
    .placeholderIsNew = true,
    .collection = &kCollection};

// The self-paid SSP has no counterparty and names its import declaration
// (PIB) in place of the remark.
const SelfPaidEntryTable kSelfPaidEntry{
    .entry = ssp22::entryTable(ssp22::kDbyrSdr),
    .period = {CodeSets::Article::PPh22},
    .make = [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CInputPPh22DbyrSdr>()); },
    .objectName = QStringLiteral("frmPPh22DbyrSdr"),
    .caption = QStringLiteral("Input SSP Atas PPh Pasal 22 Impor (Dibayar Sendiri)"),
    .helpContext = 10206,
    .listWindow = QStringLiteral("frmDPPh22DbyrSdr"),
    .grossTitle = QStringLiteral("Nilai Impor (Rp.)"),
    .remarkField = "NoPIB",
    .remarkTitle = QStringLiteral("Nomor PIB"),
    .remarkRequired = QStringLiteral("Nomor PIB Harus Diisi"),
    .agentRows = true,
    .placeholderIsNew = true};

const mv::WindowRegistration kImport(kImportEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kImportEntry, parent);
});
const mv::WindowRegistration kSelfPaid(kSelfPaidEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kSelfPaidEntry, parent);
});

}  // namespace
