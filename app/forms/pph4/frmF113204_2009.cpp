#include "forms/pph4/frmF113204_2009.h"

#include "CF113204_2009.h"
#include "CellsF113204.h"
#include "mv/WindowRegistry.h"

using namespace return4_2;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113204_2009"), [](QWidget* parent) {
    return std::make_unique<frmF113204_2009>(parent);
});

const Row kPage1[] = {
    {"1", "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :", "411128/404", "411128/404"},
    {nullptr, "a. Bunga Deposito/Tabungan", nullptr, nullptr},
    {nullptr, "    -  Yang ditempatkan di DN", nullptr, nullptr, -1, 3, 4, 5},
    {nullptr, "    -  Yang ditempatkan di LN", nullptr, nullptr, -1, 6, 7, 8},
    {nullptr, "b. Diskonto Sertifikat Bank Indonesia", nullptr, nullptr, -1, 9, 10, 11},
    {nullptr, "c. Jasa Giro", nullptr, nullptr, -1, 12, 13, 14},
    {"2", "Transaksi Penjualan Saham  :", "411128/406", "411128/406"},
    {nullptr, "a. Saham Pendiri", nullptr, nullptr, -1, 15, 16, 17},
    {nullptr, "b. Bukan Saham Pendiri", nullptr, nullptr, -1, 18, 19, 20},
    {"3", "Bunga/Diskonto Obligasi", "411128/406", "411128/406", -1, 21, 22, 23},
    {"4", "Hadiah Undian", "411128/405", "411128/405", -1, 24, 25, 26},
    {"5", "Persewaan Tanah dan atau Bangunan (Bagi Penyewa sbg. Pemotong Pajak)", "411128/403", "411128/403",
     -1, 27, 28, 29},
    {"6",
     "Persewaan Tanah dan atau Bangunan (bagi WP Yang Bergerak Di Bidang Usaha "
     "Persewaan Atas Tanah dan/atau "
     "Bangunan) :",
     "411128/403", "411128/403"},
    {nullptr, "a. PPh yang disetor sendiri", nullptr, nullptr, -1, 30, 31, 32},
    {nullptr, "b. PPh yang dipotong oleh pihak lain", nullptr, nullptr, -1, 33, 34, 35},
    {"7", "Penyerahan Jasa Konstruksi (Bagi Penerima Jasa sbg. Pemotong Pajak)", "411128/409", "411128/409"},
    {nullptr, "a. Perencanaan Konstruksi", nullptr, nullptr, -1, 36, 37, 38},
    {nullptr, "b. Pelaksanaan Konstruksi", nullptr, nullptr, -1, 39, 40, 41},
    {nullptr, "c. Pengawasan Konstruksi", nullptr, nullptr, -1, 42, 43, 44},
};

const Row kPage2[] = {
    {"8",
     "Penyerahan Jasa Konstruksi (bagi Wajib Pajak pengusaha jasa konstruksi) "
     ":",
     "411128/409", "411128/409"},
    {nullptr, "a.   Perencanaan Konstruksi", nullptr, nullptr},
    {nullptr, "      1). PPh yang disetor sendiri", nullptr, nullptr, -1, 45, 46, 47},
    {nullptr, "      2). PPh yang dipotong oleh pihak lain", nullptr, nullptr, -1, 48, 49, 50},
    {nullptr, "b.   Pelaksanaan Konstruksi", nullptr, nullptr},
    {nullptr, "      1). PPh yang disetor sendiri", nullptr, nullptr, -1, 51, 52, 53},
    {nullptr, "      2). PPh yang dipotong oleh pihak lain", nullptr, nullptr, -1, 54, 55, 56},
    {nullptr, "c.   Pengawasan Konstruksi", nullptr, nullptr},
    {nullptr, "      1). PPh yang disetor sendiri", nullptr, nullptr, -1, 57, 58, 59},
    {nullptr, "      2). PPh yang dipotong oleh pihak lain", nullptr, nullptr, -1, 60, 61, 62},
    {"9", "Penghasilan Tertentu Lainnya", nullptr, nullptr},
    {nullptr, "a.", nullptr, nullptr, 63, 64, 65, 66},
    {nullptr, "b.", nullptr, nullptr, 67, 68, 69, 70},
    {nullptr, "c.", nullptr, nullptr, 71, 72, 73, 74},
};

// Every box of the pages and where Enter goes after an accepted value. The rates of lines 2 to 7 skip the
// shown amounts; the total hands the walk on to the ticks.
const Walk kWalk[] = {
    {3, 4},        {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},       {9, 10},  {10, 11}, {11, 12},
    {12, 13},      {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18},     {18, 19}, {19, 22}, {20, 21},
    {21, 22},      {22, 25}, {23, 24}, {24, 25}, {25, 28}, {26, 27},     {27, 28}, {28, 31}, {29, 30},
    {30, 31},      {31, 34}, {32, 33}, {33, 34}, {34, 37}, {35, 36},     {36, 37}, {37, 40}, {38, 39},
    {39, 40},      {40, 43}, {41, 42}, {42, 43}, {43, 44}, {44, kStays}, {45, 46}, {46, 47}, {47, 48},
    {48, 49},      {49, 50}, {50, 51}, {51, 52}, {52, 53}, {53, 54},     {54, 55}, {55, 56}, {56, 57},
    {57, 58},      {58, 59}, {59, 60}, {60, 61}, {61, 62}, {62, 63},     {63, 64}, {64, 65}, {65, 66},
    {66, 67},      {67, 68}, {68, 69}, {69, 70}, {70, 71}, {71, 72},     {72, 73}, {73, 74}, {74, 75},
    {75, kCheck1},
};

const Tick kTicks[] = {
    {"Check1", "Surat Setoran Pajak (SSP) lembar ke-3.", nullptr, "CHKC1", cells::Attached::Payments},
    {"Check4", "Daftar Bukti Pemotongan PPh Final Pasal 4 ayat (2).", nullptr, "CHKC4",
     cells::Attached::Slips},
    {"Check2", "Surat Kuasa Khusus.", nullptr, "CHKC2"},
};

BoxCell cellOfBox(int box) {
    return boxCell(Family4_2::cellsF113204_2009(), box);
}

CountCell countOf(cells::Attached what) {
    return countCell(Family4_2::cellsF113204_2009(), what);
}

const Tables kTables{"frmF113204_2009", kPage1, kPage2, kWalk, kTicks,    0,      1, 2, 630, 640, 510, 75,
                     "txtTerbilang2",   4,      true,   true,  cellOfBox, countOf};

using R = CF113204_2009;

}  // namespace

frmF113204_2009::frmF113204_2009(QWidget* parent) : ReturnWindow4_2(kTables, parent) {}

std::unique_ptr<ReturnAccess> frmF113204_2009::newReturn() const {
    return std::make_unique<ReturnAccessOf<R>>(Family4_2::cellsF113204_2009());
}
