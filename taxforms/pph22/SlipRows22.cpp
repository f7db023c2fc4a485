// The PPh 22 slip exchange file: one column table for the six kinds of
// document row (the two oil and gas inputs share one).

#include "SlipRows22.h"

#include <array>

#include "Cells22.h"
#include "CodeSets.h"
#include "ExchangeFile.h"
#include "Family22.h"
#include "SlipExportArticle.h"

namespace {

// The document kinds: the three slips, whose columns are their cell
// tables' export columns, and the SSP inputs (the two oil and gas inputs
// share one).
enum Kind { kImport, kIndustry, kCigarette, kOilGas, kImportSsp, kSelfPaid };
constexpr int kSspKinds = 3;

// Columns 5 on: the SSP inputs' cells (null: the column's blank), the blank
// of a form without the column ("0" the literal 0, "" an empty column) and
// `other`, the cell of the oil and gas and collected-import inputs of an
// agent that is not the collector (items 5 to 7).
struct Column {
    const char* title;
    const char* blank;
    std::array<const char*, kSspKinds> ssp;
    const char* other = nullptr;
};

const char* const kFirstTitles =
    "Kode Form Bukti Pungut / Kode Formulir SSP;Zuvu Pajak;Tahun Pajak;Pembetulan";

// clang-format off
const Column kColumns[] = {
    {"NPWP WP yang Dipungut", "", {"NPWPLT", "NPWPLT", nullptr}, "npwp"},  // 5
    {"Nama WP yang Dipungut", "", {"NMWPLT", "NMWPLT", nullptr}, "NmWP"},  // 6
    {"Alamat WP yang Dipungut", "", {"ALMLT", "ALMLT", nullptr}, "ALM"},  // 7
    {"Nomor Bukti Pungut / NTTP Pada SSP", "", {"NTTP", "NTTP", "NTTP"}},  // 8
    {"Tanggal Bukti Pungut / Tanggal Pembayaran SSP", "", {"TGL_PUNGUT", "TGL_PUNGUT", "TGL_PUNGUT"}},  // 9
    {"Jenis Barang / Nama Penjualan Produk", "", {"PENJUALAN", nullptr, nullptr}},  // 10
    {"Banyak Barang", "0", {}},  // 11
    {"Satuan Barang", "", {}},  // 12
    {"Nilai Impor", "0", {}},  // 13
    {"(Nilai Impor API / Harga 1 / Jumlah Penjualan Rokok menurut Bandrol) / Jumlah Penjualan Bruto SSP REd Evuv Pasal 22", "0", {"JMLBRUTO", "JMLBRUTO", "JMLBRUTO"}},  // 14
    {"Tarif 1", "0", {}},  // 15
    {"PPh Yang Dipungut 1", "0", {"PPH", "PPH", "PPH"}},  // 16
    {"Nilai Impor Non-API / Harga 2", "0", {}},  // 17
    {"Tarif 2", "0", {}},  // 18
    {"PPh Yang Dipungut 2", "0", {}},  // 19
    {"Harga 3", "0", {}},  // 20
    {"Tarif 3", "0", {}},  // 21
    {"PPh Yang Dipungut 3", "0", {}},  // 22
    {"Harga 4", "0", {}},  // 23
    {"Tarif 4", "0", {}},  // 24
    {"PPh Yang Dipungut 4", "0", {}},  // 25
    {"Jenis Industri 5", "", {}},  // 26
    {"Harga 5", "0", {}},  // 27
    {"Tarif 5", "0", {}},  // 28
    {"PPh Yang Dipungut 5", "0", {}},  // 29
    {"Sektor Industri/Eksportir 6", "", {}},  // 30
    {"Harga 6", "0", {}},  // 31
    {"Tarif 6", "0", {}},  // 32
    {"PPh Yang Dipungut 6", "0", {}},  // 33
    {"Sektor Industri/Eksportir 7", "", {}},  // 34
    {"Harga 7", "0", {}},  // 35
    {"Tarif 7", "0", {}},  // 36
    {"PPh Yang Dipungut 7", "0", {}},  // 37
    {"Jumlah PPh Yang Dipungut", "0", {}},  // 38
    {"Invoice / Keterangan / Nomor PIB", "", {"INVOICE", "keterangan", "NoPIB"}},  // 39
};
// clang-format on
static_assert(std::size(kColumns) == Family22::kLastExportColumn - 4);

// A slip's columns: each its table's cell, or the column's blank.
QStringList slipCells(const cells::Table& table) {
    QStringList cells;
    for (const Column& c : kColumns) cells << QString::fromLatin1(c.blank);
    for (const auto& cell : table)
        if (cell.exportColumn >= 5) cells[cell.exportColumn - 5] = cell.field();
    return cells;
}

QStringList sspCells(Kind kind, bool collector) {
    QStringList cells;
    for (const Column& c : kColumns) {
        const char* cell = c.ssp[kind - kOilGas];
        if (!collector && c.other && (kind == kOilGas || kind == kImportSsp)) cell = c.other;
        cells << QString::fromLatin1(cell ? cell : c.blank);
    }
    return cells;
}

const QStringList& cellsOf(Kind kind, bool collector) {
    static const QStringList columns[2][6] = {
        {slipCells(Family22::cellsF113303()), slipCells(Family22::cellsF113304()),
         slipCells(Family22::cellsF113305()), sspCells(kOilGas, false), sspCells(kImportSsp, false),
         sspCells(kSelfPaid, false)},
        {slipCells(Family22::cellsF113303()), slipCells(Family22::cellsF113304()),
         slipCells(Family22::cellsF113305()), sspCells(kOilGas, true), sspCells(kImportSsp, true),
         sspCells(kSelfPaid, true)},
    };
    return columns[collector ? 1 : 0][kind];
}

QString row(Kind kind, bool collector, const QString& formCode, const mv::Recordset& record,
            const QString& month, const QString& year, int correction) {
    return ExchangeFile::slipLine(cellsOf(kind, collector), formCode, record, month, year, correction);
}

bool collector(const QString& agentKind) {
    return Family22::descriptor().isCollector(agentKind);
}

}  // namespace

QString pRowF113303(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kImport, true, formCode, record, month, year, correction);
}

QString pRowF113304(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kIndustry, true, formCode, record, month, year, correction);
}

QString pRowF113305(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kCigarette, true, formCode, record, month, year, correction);
}

QString pRowPPh22MigasFinal(const QString& formCode, const mv::Recordset& record, const QString& month,
                            const QString& year, int correction, const QString& agentKind) {
    return row(kOilGas, collector(agentKind), formCode, record, month, year, correction);
}

QString pRowPPh22MigasTdkFinal(const QString& formCode, const mv::Recordset& record, const QString& month,
                               const QString& year, int correction, const QString& agentKind) {
    return row(kOilGas, collector(agentKind), formCode, record, month, year, correction);
}

QString pRowPPh22Impor(const QString& formCode, const mv::Recordset& record, const QString& month,
                       const QString& year, int correction, const QString& agentKind) {
    return row(kImportSsp, collector(agentKind), formCode, record, month, year, correction);
}

QString pRowPPh22ImporDbyrSdr(const QString& formCode, const mv::Recordset& record, const QString& month,
                              const QString& year, int correction) {
    return row(kSelfPaid, true, formCode, record, month, year, correction);
}

QStringList slipRowCells22(const QString& form) {
    if (form == Family22::kImportSlip) return cellsOf(kImport, true);
    if (form == Family22::kIndustrySlip) return cellsOf(kIndustry, true);
    if (form == Family22::kCigaretteSlip) return cellsOf(kCigarette, true);
    return {};
}

QString slipRowsTitle22() {
    QString t = QString::fromLatin1(kFirstTitles);
    for (const Column& c : kColumns) {
        t += u';';
        t += QString::fromLatin1(c.title);
    }
    return t;
}

namespace {

std::unique_ptr<SlipExportArticle> makeSlipRows22() {
    auto a = std::make_unique<SlipExportArticle>();
    a->title = slipRowsTitle22();
    a->writers.insert(QString(Family22::kImportSlip), withoutAgentKind(pRowF113303));
    a->writers.insert(QString(Family22::kIndustrySlip), withoutAgentKind(pRowF113304));
    a->writers.insert(QString(Family22::kCigaretteSlip), withoutAgentKind(pRowF113305));
    a->writers.insert(QString(Family22::kOilGasFinal), pRowPPh22MigasFinal);
    a->writers.insert(QString(Family22::kOilGasNotFinal), pRowPPh22MigasTdkFinal);
    a->writers.insert(QString(Family22::kImportSsp), pRowPPh22Impor);
    a->writers.insert(QString(Family22::kSelfPaidImportSsp), withoutAgentKind(pRowPPh22ImporDbyrSdr));
    a->provisionalNumbers << Family22::provisionalNoBukti();
    return a;
}

const mv::Registration<SlipExportArticles> kSlipRows22(CodeSets::articleKey(Family22::article()),
                                                       makeSlipRows22);

}  // namespace
