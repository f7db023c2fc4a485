// The PPh 4(2) slip exchange file: one column table for the eight document
// kinds. The deposit-interest slip writes a placement code where the others
// write "0": 0 for a row placed in Indonesia (its OPTDN tick 1), 1 for any
// other tick, an empty one included.

#include "SlipRows4_2.h"

#include <array>

#include "CodeSets.h"
#include "ExchangeFile.h"
#include "Family4_2.h"
#include "SlipExportArticle.h"

namespace {

// The document kinds, in the order of the table's cell columns.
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

// Columns 5 on. A cell is the cell's name, "0" the literal 0, "" an empty
// column; "*" before a name marks the interest slip's placement code of
// that tick.
struct Column {
    const char* title;
    std::array<const char*, kKinds> cells;
};

const char* const kFirstTitles =
    "Kode Form Bukti Potong / Kode Form Input PPh Yang Dibayar Sendiri;Zuvu Pajak;Tahun Pajak;Pembetulan";

// clang-format off
//                      F113309     F113310     F113311   F113317              F113312        F113316        FSewaTnhBgn   FJasaKonstruksi
const Column kColumns[] = {
    {"NPWP WP yang Dipotong", {"NPWPLT", "NPWPLT", "NPWPLT", "NPWPLT", "NPWPLT", "NPWPLT", "", ""}},  // 5
    {"Nama WP yang Dipotong", {"NMWPLT", "NMWPLT", "NMWPLT", "NMWPLT", "NMWPLT", "NMWPLT", "", ""}},  // 6
    {"Alamat WP yang Dipotong", {"ALMLT", "ALMLT", "ALMLT", "ALMLT", "ALMLT", "ALMLT", "", ""}},  // 7
    {"Nomor Bukti Potong / NTPP", {"NoBukti", "NoBukti", "NoBukti", "NoBukti", "NoBukti", "NoBukti", "NTTP", "NTTP"}},  // 8
    {"Tanggal Bukti Potong/Tanggal SSP", {"Tgl_Potong", "Tgl_Potong", "Tgl_Potong", "Tgl_Potong", "Tgl_Potong", "Tgl_Potong", "Tgl_Potong", "Tgl_Potong"}},  // 9
    {"Jenis Hadiah Undian 1 / Lokasi Tanah dan atau Bangunan / Nama Obligasi / Nama Bursa", {"B12", "", "BURSA", "a1", "Lokasi", "", "Lokasi", ""}},  // 10
    {"Kode Option Wajib Pajak (Dalam Negeri atau Luar Negeri)", {"0", "OPTWP", "0", "0", "0", "0", "0", "0"}},  // 11
    {"Kode Option Tempat Penyimpanan 1 / Kode PPh Final Tidak Dipotong (Obligasi Yang Diperdagangkan) / Kode Jenis BP F113312 / Kode Jenis BP F113316", {"0", "*OPTDN1", "0", "OptPPhFinTdkDiptg", "KD_PEMOTONG", "KD_PEMOTONG", "0", "0"}},  // 12
    {"Jumlah Nilai Bruto 1 / Jumlah Nilai Nominal Obligasi Yg Diperdagangkan Di Bursa Efek / Jumlah Penghasilan Pada Form Input Yang Dibayar Sendiri", {"B13", "B1A3", "B13", "b1", "JMLBRUTO", "B13", "JMLBRUTO", "JMLBRUTO"}},  // 13
    {"Tarif 1 / Tingkat Bunga per Tahun", {"B14", "B1A4", "B14", "d1", "Tarif", "B14", "0", "0"}},  // 14
    {"PPh Yang Dipotong  1 /Jumlah PPh Pada Form Input Yang Dibayar Sendiri", {"B15", "B1A5", "B15", "0", "PPHDIPTG", "B15", "PPH", "PPH"}},  // 15
    {"Jenis Hadiah Undian 2 / Nomor Seri Obligasi ", {"B22", "", "", "c1", "", "", "", ""}},  // 16
    {"Kode Option Tempat Penyimpanan 2", {"0", "*OPTDN2", "0", "0", "0", "0", "0", "0"}},  // 17
    {"Jumlah Nilai Bruto 2 / Jumlah Harga Perolehan Bersih (tanpa Bunga) Pada Obligasi Yg Diperdagangkan Di Bursa Efek", {"B23", "B1B3", "B23", "h1", "0", "B23", "0", "0"}},  // 18
    {"Tarif 2", {"B24", "B1B4", "B24", "0", "0", "B24", "0", "0"}},  // 19
    {"PPh Yang Dipotong  2", {"B25", "B1B5", "B25", "0", "0", "B25", "0", "0"}},  // 20
    {"Jenis Hadiah Undian 3", {"B32", "", "", "", "", "", "", ""}},  // 21
    {"Kode Option Tempat Penyimpanan 3", {"0", "*OPTDN3", "0", "0", "0", "0", "0", "0"}},  // 22
    {"Jumlah Nilai Bruto 3 / Jumlah Harga Penjualan Bersih (tanpa Bunga) Pada Obligasi Yg Diperdagangkan Di Bursa Efek", {"B33", "B1C3", "0", "i1", "0", "B33", "0", "0"}},  // 23
    {"Tarif 3", {"B34", "B1C4", "0", "0", "0", "B34", "0", "0"}},  // 24
    {"PPh Yang Dipotong  3", {"B35", "B1C5", "0", "0", "0", "B35", "0", "0"}},  // 25
    {"Jenis Hadiah Undian 4", {"B42", "", "", "", "", "", "", ""}},  // 26
    {"Kode Option Tempat Penyimpanan 4", {"0", "*OPTDN4", "0", "0", "0", "0", "0", "0"}},  // 27
    {"Jumlah Nilai Bruto 4 / Jumlah Diskonto Pada Obligasi Yg Diperdagangkan Di Bursa Efek", {"B43", "B23", "0", "j2", "0", "0", "0", "0"}},  // 28
    {"Tarif 4", {"B44", "B24", "0", "0", "0", "0", "0", "0"}},  // 29
    {"PPh Yang Dipotong  4", {"B45", "B25", "0", "0", "0", "0", "0", "0"}},  // 30
    {"Jenis Hadiah Undian 5", {"B52", "", "", "", "", "", "", ""}},  // 31
    {"Kode Option Tempat Penyimpanan 5", {"0", "*OPTDN5", "0", "0", "0", "0", "0", "0"}},  // 32
    {"Jumlah Nilai Bruto 5 / Jumlah Bunga Pada Obligasi Yg Diperdagangkan Di Bursa Efek", {"B53", "B33", "0", "k2", "0", "0", "0", "0"}},  // 33
    {"Tarif 5", {"B54", "B34", "0", "0", "0", "0", "0", "0"}},  // 34
    {"PPh Yang Dipotong  5", {"B55", "B35", "0", "0", "0", "0", "0", "0"}},  // 35
    {"Jenis Hadiah Undian 6", {"B62", "", "", "", "", "", "", ""}},  // 36
    {"Jumlah Nilai Bruto 6 / Jumlah Total Bunga atau Diskonto Obligasi Yang Diperdagangkan", {"B63", "B43", "0", "JML", "0", "0", "0", "0"}},  // 37
    {"Tarif 6 / Tarif PPh Final Pada Obligasi Yang Diperdagangkan Di Bursa Efek", {"B64", "B44", "0", "Tarif", "0", "0", "0", "0"}},  // 38
    {"PPh Yang Dipotong  6", {"B65", "B45", "0", "0", "0", "0", "0", "0"}},  // 39
    {"Jumlah Nilai Bruto 7", {"0", "B53", "0", "0", "0", "0", "0", "0"}},  // 40
    {"Tarif 7", {"0", "B54", "0", "0", "0", "0", "0", "0"}},  // 41
    {"PPh Yang Dipotong 7", {"0", "B55", "0", "0", "0", "0", "0", "0"}},  // 42
    {"Jenis Penghasilan 8", {"", "B62", "", "", "", "", "", ""}},  // 43
    {"Jumlah Nilai Bruto 8", {"0", "B63", "0", "0", "0", "0", "0", "0"}},  // 44
    {"Tarif 8", {"0", "B64", "0", "0", "0", "0", "0", "0"}},  // 45
    {"PPh Yang Dipotong 8", {"0", "B65", "0", "0", "0", "0", "0", "0"}},  // 46
    {"Jumlah PPh Yang Dipotong", {"JmlB5", "JmlB5", "JmlB5", "PPhFinal", "0", "JmlB5", "0", "0"}},  // 47
    {"Invoice / Keterangan", {"INVOICE", "INVOICE", "INVOICE", "INVOICE", "INVOICE", "INVOICE", "keterangan", "keterangan"}},  // 48
    {"Tanggal Jatuh Tempo Obligasi", {"", "", "", "E1", "", "", "", ""}},  // 49
    {"Tanggal Perolehan Obligasi", {"", "", "", "F1", "", "", "", ""}},  // 50
    {"Tanggal Penjualan Obligasi", {"", "", "", "G1", "", "", "", ""}},  // 51
    {"Holding Periode Obligasi (hari)", {"", "", "", "HoldingPeriode", "", "", "", ""}},  // 52
    {"Time Periode Obligasi (Hari)", {"", "", "", "TimePeriode", "", "", "", ""}},  // 53
    {"Nomor SKB1", {"", "NoSKB1", "", "", "", "", "", ""}},  // 54
    {"Nomor SKB2", {"", "NoSKB2", "", "", "", "", "", ""}},  // 55
    {"Nomor SKB3", {"", "NoSKB3", "", "", "", "", "", ""}},  // 56
    {"Nomor SKB4", {"", "NoSKB4", "", "", "", "", "", ""}},  // 57
    {"Nomor SKB5", {"", "NoSKB5", "", "", "", "", "", ""}},  // 58
    {"Nomor SKB6", {"", "NoSKB6", "", "", "", "", "", ""}},  // 59
};
// clang-format on
static_assert(std::size(kColumns) == 55);

QString title() {
    QString t = QString::fromLatin1(kFirstTitles);
    for (const Column& c : kColumns) {
        t += u';';
        t += QString::fromLatin1(c.title);
    }
    return t;
}

// One kind's columns: the cell names, with the placement marks taken off.
QStringList cellsOf(Kind kind) {
    QStringList cells;
    for (const Column& c : kColumns) {
        const char* cell = c.cells[kind];
        cells << QString::fromLatin1(cell[0] == '*' ? cell + 1 : cell);
    }
    return cells;
}

// Whether column i of the interest slip is a placement code.
const std::array<bool, std::size(kColumns)>& placementColumns() {
    static const std::array<bool, std::size(kColumns)> columns = [] {
        std::array<bool, std::size(kColumns)> a{};
        for (size_t i = 0; i < std::size(kColumns); ++i) a[i] = kColumns[i].cells[kInterest][0] == '*';
        return a;
    }();
    return columns;
}

QString interestCell(qsizetype column, const QVariant& v) {
    if (!placementColumns()[size_t(column)]) return ExchangeFile::value(v);
    const bool domestic = !v.isNull() && v.isValid() && v.toDouble() == 1;
    return domestic ? QStringLiteral("0") : QStringLiteral("1");
}

QString row(Kind kind, const QString& formCode, const mv::Recordset& record, const QString& month,
            const QString& year, int correction) {
    static const std::array<QStringList, kKinds> columns = [] {
        std::array<QStringList, kKinds> a;
        for (int k = 0; k < kKinds; ++k) a[size_t(k)] = cellsOf(Kind(k));
        return a;
    }();
    if (kind == kInterest)
        return ExchangeFile::slipLine(columns[kind], formCode, record, month, year, correction, interestCell);
    return ExchangeFile::slipLine(columns[kind], formCode, record, month, year, correction);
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
