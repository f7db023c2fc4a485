#include "forms/pph4/frmF113204.h"

#include "CF113204.h"
#include "mv/WindowRegistry.h"

using namespace return4_2;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113204"), [](QWidget* parent) {
    return std::make_unique<frmF113204>(parent);
});

// The MAP/KJS codes switch at tax year 2007; the bond line read "0118/406"
// before.
const Row kLines[] = {
    {"1.", "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :", nullptr, nullptr},
    {nullptr, "a. Wajib Pajak Dalam Negeri", nullptr, nullptr},
    {nullptr, "    -  Yang ditempatkan di DN", "411128/404", "0118/404", -1, 3, 4, 5},
    {nullptr, "    -  Yang ditempatkan di LN", nullptr, nullptr, -1, 6, 7, 8},
    {nullptr, "b. Wajib Pajak Luar Negeri", nullptr, nullptr, -1, 9, 10, 11},
    {"2.", "Transaksi Penjualan Saham  :", nullptr, nullptr},
    {nullptr, "a. Saham Pendiri", "411128/407", "0118/406", -1, 15, 16, 17},
    {nullptr, "b. Bukan Saham Pendiri", "411128/407", "0118/406", -1, 18, 19, 20},
    {"3.", "Transaksi Penjualan Obligasi", "411128/401", "0118/406", -1, 21, 22, 23},
    {"4.", "Penyerahan Hadiah Undian", "411128/405", "0118/405", -1, 24, 25, 26},
    {"5.", "Persewaan Tanah dan atau Bangunan (Bagi Penyewa sbg. Pemotong Pajak)", "411128/403", "0118/403",
     -1, 27, 28, 29},
    {"6.",
     "Persewaan Tanah dan atau Bangunan (bagi WP Yang Bergerak Di Bidang Usaha "
     "Persewaan Atas Tanah dan/atau "
     "Bangunan) :",
     nullptr, nullptr},
    {nullptr, "a. PPh yang disetor sendiri", "411128/403", "0118/403", -1, 30, 31, 32},
    {nullptr, "b. PPh yang dipotong oleh pihak lain", nullptr, nullptr, -1, 33, 34, 35},
    {"7.", "Penyerahan Jasa Konstruksi (Bagi Penerima Jasa sbg. Pemotong Pajak)", "411128/409", "0118/409",
     -1, 36, 37, 38},
    {"8.",
     "Penyerahan Jasa Konstruksi (Bagi WP Yang Bergerak Di Bidang Usaha Jasa "
     "Konstruksi) :",
     nullptr, nullptr},
    {nullptr, "a. PPh yang disetor sendiri", "411128/409", "0118/409", -1, 39, 40, 41},
    {nullptr, "b. PPh yang dipotong oleh pihak lain", nullptr, nullptr, -1, 42, 43, 44},
};

// Only the thirteen rates are typed; the Enter walk passes from rate to rate,
// and a box reached by a click walks on to the next one.
const Cell kCells[] = {
    {0, "NPWP", Kind::Header, kStays},
    {1, "NmWP", Kind::Header, kStays},
    {2, "ALM", Kind::Header, kStays},
    {51, "KD_PEMBETULAN_KE", Kind::Header, kStays},
    {63, "MS_PAJAK", Kind::Header, kStays},
    {64, "TH_PAJAK", Kind::Header, kStays},
    {3, "B1A31", Kind::Shown, 4},
    {4, "B1A41", Kind::Rate, 7},
    {5, "B1A51", Kind::Shown, 6},
    {6, "B1A32", Kind::Shown, 7},
    {7, "B1A42", Kind::Rate, 10},
    {8, "B1A52", Kind::Shown, 9},
    {9, "B1B3", Kind::Shown, 10},
    {10, "B1B4", Kind::Rate, 16},
    {11, "B1B5", Kind::Shown, 15},
    {15, "B2A3", Kind::Shown, 16},
    {16, "B2A4", Kind::Rate, 19},
    {17, "B2A5", Kind::Shown, 18},
    {18, "B2B3", Kind::Shown, 19},
    {19, "B2B4", Kind::Rate, 22},
    {20, "B2B5", Kind::Shown, 21},
    {21, "B33", Kind::Shown, 22},
    {22, "B34", Kind::Rate, 25},
    {23, "B35", Kind::Shown, 24},
    {24, "B43", Kind::Shown, 25},
    {25, "B44", Kind::Rate, 28},
    {26, "B45", Kind::Shown, 27},
    {27, "B53", Kind::Shown, 28},
    {28, "B54", Kind::Rate, 31},
    {29, "B55", Kind::Shown, 30},
    {30, "B6A3", Kind::Shown, 31},
    {31, "B6A4", Kind::Rate, 34},
    {32, "B6A5", Kind::Shown, 33},
    {33, "B6B3", Kind::Shown, 34},
    {34, "B6B4", Kind::Rate, 37},
    {35, "B6B5", Kind::Shown, 36},
    {36, "B73", Kind::Shown, 37},
    {37, "B74", Kind::Rate, 40},
    {38, "B75", Kind::Shown, 39},
    {39, "B8A3", Kind::Shown, 40},
    {40, "B8A4", Kind::Rate, 43},
    {41, "B8A5", Kind::Shown, 42},
    {42, "B8B3", Kind::Shown, 43},
    {43, "B8B4", Kind::Rate, kCheck1},
    {44, "B8B5", Kind::Shown, 12},
    {12, "C1", Kind::Shown, 13},
    {13, "C4", Kind::Shown, kDTPicker1},
    {45, "JmlB5", Kind::Total, kStays},
};

const Tick kTicks[] = {
    {"Check1", "Surat Setoran Pajak Sebanyak", "Lembar", "CHKC1", "C1", 12, Count::Payments},
    {"Check2", "Surat Kuasa Khusus", nullptr, "CHKC2", nullptr, -1, Count::None},
    {"Check4", "Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2) Sebanyak", "Lembar", "CHKC4", "C4", 13,
     Count::Slips},
    {"Check3", "Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 ayat (2)", nullptr, "CHKC3", nullptr, -1,
     Count::None},
    {"Check6",
     "Daftar Perantara Perdagangan Efek, Pemungutan PPh Final Atas Penghasilan "
     "Dari Penjualan Saham dan atau "
     "Obligasi Yang Diperdagangkan di Bursa Efek",
     nullptr, "CHKC6", nullptr, -1, Count::None},
    {"Check5",
     "Daftar Jumlah Bruto Nilai Transaksi Penjualan Saham dan/atau Obligasi "
     "Per Hari",
     nullptr, "CHKC5", nullptr, -1, Count::None},
};

const Tables kTables{"frmF113204", kLines, {}, kCells, kTicks,         0, 1,     2,
                     63,           64,     51, 45,     "txtterbilang", 4, false, false};

using R = CF113204;

const QHash<QString, Setter<R>>& setters() {
#define S(cell, member) \
    { QStringLiteral(#cell).toUpper(), setter(&R::member) }
    static const QHash<QString, Setter<R>> table{
        S(B1A41, aB1A41),
        S(B1A42, aB1A42),
        S(B1B4, aB1B4),
        S(B2A4, aB2a4),
        S(B2B4, aB2b4),
        S(B34, aB34),
        S(B44, aB44),
        S(B54, aB54),
        S(B6A4, aB6a4),
        S(B6B4, aB6b4),
        S(B74, aB74),
        S(B8A4, aB8a4),
        S(B8B4, aB8b4),
        S(CHKC1, aCHKC1),
        S(CHKC2, aCHKC2),
        S(CHKC3, aCHKC3),
        S(CHKC4, aCHKC4),
        S(CHKC5, aCHKC5),
        S(CHKC6, aCHKC6),
        S(C1, aC1),
        S(C4, aC4),
        S(TGL_SETOR, aTGL_SETOR),
        S(TGL_LAPOR, aTGL_LAPOR),
    };
#undef S
    return table;
}

}  // namespace

frmF113204::frmF113204(QWidget* parent) : ReturnWindow4_2(kTables, parent) {}

std::unique_ptr<ReturnAccess> frmF113204::newReturn() const {
    return std::make_unique<ReturnAccessOf<R>>(setters());
}
