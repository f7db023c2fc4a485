// The PPh 22 slip exchange file: one column table for the six kinds of
// document row (the two oil and gas inputs share one).

#include "SlipRows22.h"

#include <array>

#include "CodeSets.h"
#include "ExchangeFile.h"
#include "Family22.h"
#include "SlipExportArticle.h"

namespace {

// The document kinds, in the order of the table's cell columns.
enum Kind { kImport, kIndustry, kCigarette, kOilGas, kImportSsp, kSelfPaid, kKinds };

// Columns 5 on: a cell's name, "0" the literal 0, "" an empty column.
// `other` is the cell of the oil and gas and collected-import inputs of an
// agent that is not the collector (items 5 to 7).
struct Column {
    const char* title;
    std::array<const char*, kKinds> cells;
    const char* other = nullptr;
};

const char* const kFirstTitles =
    "Kode Form Bukti Pungut / Kode Formulir SSP;Zuvu Pajak;Tahun Pajak;Pembetulan";

// clang-format off
const Column kColumns[] = {
    {"NPWP WP yang Dipungut", {"NPWPLT", "NPWPLT", "NPWPLT", "NPWPLT", "NPWPLT", ""}, "npwp"},  // 5
    {"Nama WP yang Dipungut", {"NMWPLT", "NMWPLT", "NMWPLT", "NMWPLT", "NMWPLT", ""}, "NmWP"},  // 6
    {"Alamat WP yang Dipungut", {"ALMLT", "ALMLT", "ALMLT", "ALMLT", "ALMLT", ""}, "ALM"},  // 7
    {"Nomor Bukti Pungut / NTTP Pada SSP", {"NoBukti", "NoBukti", "NoBukti", "NTTP", "NTTP", "NTTP"}},  // 8
    {"Tanggal Bukti Pungut / Tanggal Pembayaran SSP", {"Tgl_Potong", "Tgl_Potong", "tglrekam", "TGL_PUNGUT", "TGL_PUNGUT", "TGL_PUNGUT"}},  // 9
    {"Jenis Barang / Nama Penjualan Produk", {"JnsBrg", "", "", "PENJUALAN", "", ""}},  // 10
    {"Banyak Barang", {"BykBrg", "0", "0", "0", "0", "0"}},  // 11
    {"Satuan Barang", {"SatBrg", "", "", "", "", ""}},  // 12
    {"Nilai Impor", {"Nil_Impor", "0", "0", "0", "0", "0"}},  // 13
    {"(Nilai Impor API / Harga 1 / Jumlah Penjualan Rokok menurut Bandrol) / Jumlah Penjualan Bruto SSP REd Evuv Pasal 22", {"B3a3", "B13", "b1", "JMLBRUTO", "JMLBRUTO", "JMLBRUTO"}},  // 14
    {"Tarif 1", {"B3a4", "B14", "B2", "0", "0", "0"}},  // 15
    {"PPh Yang Dipungut 1", {"B3a5", "B15", "B3", "PPH", "PPH", "PPH"}},  // 16
    {"Nilai Impor Non-API / Harga 2", {"B3b3", "B23", "0", "0", "0", "0"}},  // 17
    {"Tarif 2", {"B3b4", "B24", "0", "0", "0", "0"}},  // 18
    {"PPh Yang Dipungut 2", {"B3b5", "B25", "0", "0", "0", "0"}},  // 19
    {"Harga 3", {"0", "B33", "0", "0", "0", "0"}},  // 20
    {"Tarif 3", {"0", "B34", "0", "0", "0", "0"}},  // 21
    {"PPh Yang Dipungut 3", {"0", "B35", "0", "0", "0", "0"}},  // 22
    {"Harga 4", {"0", "B43", "0", "0", "0", "0"}},  // 23
    {"Tarif 4", {"0", "B44", "0", "0", "0", "0"}},  // 24
    {"PPh Yang Dipungut 4", {"0", "B45", "0", "0", "0", "0"}},  // 25
    {"Jenis Industri 5", {"", "B52", "", "", "", ""}},  // 26
    {"Harga 5", {"0", "B53", "0", "0", "0", "0"}},  // 27
    {"Tarif 5", {"0", "B54", "0", "0", "0", "0"}},  // 28
    {"PPh Yang Dipungut 5", {"0", "B55", "0", "0", "0", "0"}},  // 29
    {"Sektor Industri/Eksportir 6", {"", "B62", "", "", "", ""}},  // 30
    {"Harga 6", {"0", "B63", "0", "0", "0", "0"}},  // 31
    {"Tarif 6", {"0", "B64", "0", "0", "0", "0"}},  // 32
    {"PPh Yang Dipungut 6", {"0", "B65", "0", "0", "0", "0"}},  // 33
    {"Sektor Industri/Eksportir 7", {"", "B72", "", "", "", ""}},  // 34
    {"Harga 7", {"0", "B73", "0", "0", "0", "0"}},  // 35
    {"Tarif 7", {"0", "B74", "0", "0", "0", "0"}},  // 36
    {"PPh Yang Dipungut 7", {"0", "B75", "0", "0", "0", "0"}},  // 37
    {"Jumlah PPh Yang Dipungut", {"JmlB5", "JmlB5", "0", "0", "0", "0"}},  // 38
    {"Invoice / Keterangan / Nomor PIB", {"INVOICE", "INVOICE", "INVOICE", "INVOICE", "keterangan", "NoPIB"}},  // 39
};
// clang-format on
static_assert(std::size(kColumns) == 35);

QStringList cellsOf(Kind kind, bool collector) {
    QStringList cells;
    for (const Column& c : kColumns)
        cells << QString::fromLatin1(
            !collector && c.other && (kind == kOilGas || kind == kImportSsp) ? c.other : c.cells[kind]);
    return cells;
}

QString row(Kind kind, bool collector, const QString& formCode, const mv::Recordset& record,
            const QString& month, const QString& year, int correction) {
    static const QStringList columns[2][kKinds] = {
        {cellsOf(kImport, false), cellsOf(kIndustry, false), cellsOf(kCigarette, false),
         cellsOf(kOilGas, false), cellsOf(kImportSsp, false), cellsOf(kSelfPaid, false)},
        {cellsOf(kImport, true), cellsOf(kIndustry, true), cellsOf(kCigarette, true), cellsOf(kOilGas, true),
         cellsOf(kImportSsp, true), cellsOf(kSelfPaid, true)},
    };
    return ExchangeFile::slipLine(columns[collector ? 1 : 0][kind], formCode, record, month, year,
                                  correction);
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
