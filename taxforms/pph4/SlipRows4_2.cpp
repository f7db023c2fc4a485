// The PPh 4(2) slip exchange file: one column layout for the eight document
// kinds, each filled from its form's cell table. The deposit-interest slip
// writes a placement code where the others write "0": 0 for a row placed
// in Indonesia (its OPTDN tick 1), 1 for any other tick, an empty one
// included.

#include "SlipRows4_2.h"

#include <array>

#include "Cells4_2.h"
#include "CodeSets.h"
#include "ExchangeFile.h"
#include "Family4_2.h"
#include "SlipExportArticle.h"

namespace {

// The document kinds.
enum Kind {
    kLottery,
    kInterest,
    kShareSale,
    kBond,
    kRent,
    kConstruction,
    kRentEntry,
    kConstructionEntry,
    kKinds
};

// Columns 5 on: each column's title, and what a form without a cell in
// that column writes there ("0" the literal 0, "" an empty column). The
// cells come from the forms' cell tables.
struct Column {
    const char* title;
    const char* filler;
};

const char* const kFirstTitles =
    "Kode Form Bukti Potong / Kode Form Input PPh Yang Dibayar Sendiri;Zuvu Pajak;Tahun Pajak;Pembetulan";

// clang-format off
const Column kColumns[] = {
    {"NPWP WP yang Dipotong", ""},  // 5
    {"Nama WP yang Dipotong", ""},  // 6
    {"Alamat WP yang Dipotong", ""},  // 7
    {"Nomor Bukti Potong / NTPP", ""},  // 8
    {"Tanggal Bukti Potong/Tanggal SSP", ""},  // 9
    {"Jenis Hadiah Undian 1 / Lokasi Tanah dan atau Bangunan / Nama Obligasi / Nama Bursa", ""},  // 10
    {"Kode Option Wajib Pajak (Dalam Negeri atau Luar Negeri)", "0"},  // 11
    {"Kode Option Tempat Penyimpanan 1 / Kode PPh Final Tidak Dipotong (Obligasi Yang Diperdagangkan) / Kode Jenis BP F113312 / Kode Jenis BP F113316", "0"},  // 12
    {"Jumlah Nilai Bruto 1 / Jumlah Nilai Nominal Obligasi Yg Diperdagangkan Di Bursa Efek / Jumlah Penghasilan Pada Form Input Yang Dibayar Sendiri", ""},  // 13
    {"Tarif 1 / Tingkat Bunga per Tahun", "0"},  // 14
    {"PPh Yang Dipotong  1 /Jumlah PPh Pada Form Input Yang Dibayar Sendiri", "0"},  // 15
    {"Jenis Hadiah Undian 2 / Nomor Seri Obligasi ", ""},  // 16
    {"Kode Option Tempat Penyimpanan 2", "0"},  // 17
    {"Jumlah Nilai Bruto 2 / Jumlah Harga Perolehan Bersih (tanpa Bunga) Pada Obligasi Yg Diperdagangkan Di Bursa Efek", "0"},  // 18
    {"Tarif 2", "0"},  // 19
    {"PPh Yang Dipotong  2", "0"},  // 20
    {"Jenis Hadiah Undian 3", ""},  // 21
    {"Kode Option Tempat Penyimpanan 3", "0"},  // 22
    {"Jumlah Nilai Bruto 3 / Jumlah Harga Penjualan Bersih (tanpa Bunga) Pada Obligasi Yg Diperdagangkan Di Bursa Efek", "0"},  // 23
    {"Tarif 3", "0"},  // 24
    {"PPh Yang Dipotong  3", "0"},  // 25
    {"Jenis Hadiah Undian 4", ""},  // 26
    {"Kode Option Tempat Penyimpanan 4", "0"},  // 27
    {"Jumlah Nilai Bruto 4 / Jumlah Diskonto Pada Obligasi Yg Diperdagangkan Di Bursa Efek", "0"},  // 28
    {"Tarif 4", "0"},  // 29
    {"PPh Yang Dipotong  4", "0"},  // 30
    {"Jenis Hadiah Undian 5", ""},  // 31
    {"Kode Option Tempat Penyimpanan 5", "0"},  // 32
    {"Jumlah Nilai Bruto 5 / Jumlah Bunga Pada Obligasi Yg Diperdagangkan Di Bursa Efek", "0"},  // 33
    {"Tarif 5", "0"},  // 34
    {"PPh Yang Dipotong  5", "0"},  // 35
    {"Jenis Hadiah Undian 6", ""},  // 36
    {"Jumlah Nilai Bruto 6 / Jumlah Total Bunga atau Diskonto Obligasi Yang Diperdagangkan", "0"},  // 37
    {"Tarif 6 / Tarif PPh Final Pada Obligasi Yang Diperdagangkan Di Bursa Efek", "0"},  // 38
    {"PPh Yang Dipotong  6", "0"},  // 39
    {"Jumlah Nilai Bruto 7", "0"},  // 40
    {"Tarif 7", "0"},  // 41
    {"PPh Yang Dipotong 7", "0"},  // 42
    {"Jenis Penghasilan 8", ""},  // 43
    {"Jumlah Nilai Bruto 8", "0"},  // 44
    {"Tarif 8", "0"},  // 45
    {"PPh Yang Dipotong 8", "0"},  // 46
    {"Jumlah PPh Yang Dipotong", "0"},  // 47
    {"Invoice / Keterangan", ""},  // 48
    {"Tanggal Jatuh Tempo Obligasi", ""},  // 49
    {"Tanggal Perolehan Obligasi", ""},  // 50
    {"Tanggal Penjualan Obligasi", ""},  // 51
    {"Holding Periode Obligasi (hari)", ""},  // 52
    {"Time Periode Obligasi (Hari)", ""},  // 53
    {"Nomor SKB1", ""},  // 54
    {"Nomor SKB2", ""},  // 55
    {"Nomor SKB3", ""},  // 56
    {"Nomor SKB4", ""},  // 57
    {"Nomor SKB5", ""},  // 58
    {"Nomor SKB6", ""},  // 59
};
// clang-format on
static_assert(std::size(kColumns) == 55);
constexpr int kLastColumn = 4 + int(std::size(kColumns));

QString title() {
    QString t = QString::fromLatin1(kFirstTitles);
    for (const Column& c : kColumns) {
        t += u';';
        t += QString::fromLatin1(c.title);
    }
    return t;
}

// One form's columns: its table's cells where it has them.
QStringList cellsOf(const cells::Table& table) {
    QStringList cells;
    for (const Column& c : kColumns) cells << QString::fromLatin1(c.filler);
    for (const auto& cell : table)
        if (cell.exportColumn >= 5 && cell.exportColumn <= kLastColumn)
            cells[cell.exportColumn - 5] = cell.field();
    return cells;
}

// Whether column i of the interest slip is a placement code: the column of
// a row's domestic tick, the first of its pair.
const std::array<bool, std::size(kColumns)>& placementColumns() {
    static const std::array<bool, std::size(kColumns)> columns = [] {
        std::array<bool, std::size(kColumns)> a{};
        for (const Family4_2::Placement& ticks : Family4_2::placementsF113310())
            if (const auto* cell = cells::cellNamed(Family4_2::cellsF113310(), ticks.home))
                a[size_t(cell->exportColumn - 5)] = true;
        return a;
    }();
    return columns;
}

QString interestCell(qsizetype column, const QVariant& v) {
    if (!placementColumns()[size_t(column)]) return ExchangeFile::value(v);
    const bool domestic = !v.isNull() && v.isValid() && v.toDouble() == 1;
    return domestic ? QStringLiteral("0") : QStringLiteral("1");
}

const QStringList& columnsOf(Kind kind) {
    static const std::array<QStringList, kKinds> columns{
        cellsOf(Family4_2::cellsF113309()),     cellsOf(Family4_2::cellsF113310()),
        cellsOf(Family4_2::cellsF113311()),     cellsOf(Family4_2::cellsF113317()),
        cellsOf(Family4_2::cellsF113312()),     cellsOf(Family4_2::cellsF113316()),
        cellsOf(Family4_2::cellsFSewaTnhBgn()), cellsOf(Family4_2::cellsFJasaKonstruksi()),
    };
    return columns[kind];
}

QString row(Kind kind, const QString& formCode, const mv::Recordset& record, const QString& month,
            const QString& year, int correction) {
    if (kind == kInterest)
        return ExchangeFile::slipLine(columnsOf(kind), formCode, record, month, year, correction,
                                      interestCell);
    return ExchangeFile::slipLine(columnsOf(kind), formCode, record, month, year, correction);
}

}  // namespace

QString pRowF113309(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kLottery, formCode, record, month, year, correction);
}

QString pRowF113310(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kInterest, formCode, record, month, year, correction);
}

QString pRowF113311(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kShareSale, formCode, record, month, year, correction);
}

QString pRowF113317(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kBond, formCode, record, month, year, correction);
}

QString pRowF113312(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kRent, formCode, record, month, year, correction);
}

QString pRowF113316(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kConstruction, formCode, record, month, year, correction);
}

QString pRowFSewaTnhBgn(const QString& formCode, const mv::Recordset& record, const QString& month,
                        const QString& year, int correction) {
    return row(kRentEntry, formCode, record, month, year, correction);
}

QString pRowFJasaKonstruksi(const QString& formCode, const mv::Recordset& record, const QString& month,
                            const QString& year, int correction) {
    return row(kConstructionEntry, formCode, record, month, year, correction);
}

namespace {

std::unique_ptr<SlipExportArticle> makeSlipRows4_2() {
    auto a = std::make_unique<SlipExportArticle>();
    a->title = title();
    a->writers.insert(QString(Family4_2::kLotterySlip), withoutAgentKind(pRowF113309));
    a->writers.insert(QString(Family4_2::kInterestSlip), withoutAgentKind(pRowF113310));
    a->writers.insert(QString(Family4_2::kShareSaleSlip), withoutAgentKind(pRowF113311));
    a->writers.insert(QString(Family4_2::kBondSlip), withoutAgentKind(pRowF113317));
    a->writers.insert(QString(Family4_2::kRentSlip), withoutAgentKind(pRowF113312));
    a->writers.insert(QString(Family4_2::kConstructionSlip), withoutAgentKind(pRowF113316));
    a->writers.insert(QString(Family4_2::kRentEntryForm), withoutAgentKind(pRowFSewaTnhBgn));
    a->writers.insert(QString(Family4_2::kConstructionEntryForm), withoutAgentKind(pRowFJasaKonstruksi));
    a->provisionalNumbers << Family4_2::provisionalNoBukti();
    a->wholeTexts = true;
    return a;
}

const mv::Registration<SlipExportArticles> kSlipRows4_2(CodeSets::articleKey(Family4_2::article()),
                                                        makeSlipRows4_2);

}  // namespace
