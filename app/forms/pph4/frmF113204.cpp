#include "forms/pph4/frmF113204.h"

#include "CF113204.h"
#include "CellsF113204.h"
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
const Walk kWalk[] = {
    {3, 4},   {4, 7},        {5, 6},   {6, 7},   {7, 10},          {8, 9},       {9, 10},  {10, 16}, {11, 15},
    {15, 16}, {16, 19},      {17, 18}, {18, 19}, {19, 22},         {20, 21},     {21, 22}, {22, 25}, {23, 24},
    {24, 25}, {25, 28},      {26, 27}, {27, 28}, {28, 31},         {29, 30},     {30, 31}, {31, 34}, {32, 33},
    {33, 34}, {34, 37},      {35, 36}, {36, 37}, {37, 40},         {38, 39},     {39, 40}, {40, 43}, {41, 42},
    {42, 43}, {43, kCheck1}, {44, 12}, {12, 13}, {13, kDTPicker1}, {45, kStays},
};

const Tick kTicks[] = {
    {"Check1", "Surat Setoran Pajak Sebanyak", "Lembar", "CHKC1", cells::Attached::Payments},
    {"Check2", "Surat Kuasa Khusus", nullptr, "CHKC2"},
    {"Check4", "Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2) Sebanyak", "Lembar", "CHKC4",
     cells::Attached::Slips},
    {"Check3", "Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 ayat (2)", nullptr, "CHKC3"},
    {"Check6",
     "Daftar Perantara Perdagangan Efek, Pemungutan PPh Final Atas Penghasilan "
     "Dari Penjualan Saham dan atau "
     "Obligasi Yang Diperdagangkan di Bursa Efek",
     nullptr, "CHKC6"},
    {"Check5",
     "Daftar Jumlah Bruto Nilai Transaksi Penjualan Saham dan/atau Obligasi "
     "Per Hari",
     nullptr, "CHKC5"},
};

BoxCell cellOfBox(int box) {
    return boxCell(Family4_2::cellsF113204(), box);
}

CountCell countOf(cells::Attached what) {
    return countCell(Family4_2::cellsF113204(), what);
}

const Tables kTables{"frmF113204", kLines, {}, kWalk,          kTicks, 0,     1,     2,         63,
                     64,           51,     45, "txtterbilang", 4,      false, false, cellOfBox, countOf};

using R = CF113204;

}  // namespace

frmF113204::frmF113204(QWidget* parent) : ReturnWindow4_2(kTables, parent) {}

std::unique_ptr<ReturnAccess> frmF113204::newReturn() const {
    return std::make_unique<ReturnAccessOf<R>>(Family4_2::cellsF113204());
}
