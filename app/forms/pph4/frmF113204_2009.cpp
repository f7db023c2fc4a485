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

// Every box with its cell, its kind and where Enter goes after an accepted
// value. The rates of lines 2 to 7 skip the shown amounts; the total hands
// the walk on to the ticks.
const Cell kCells[] = {
    {3, Kind::Amount, 4},        {4, Kind::Rate, 5},        {5, Kind::Amount, 6},   {6, Kind::Amount, 7},
    {7, Kind::Rate, 8},          {8, Kind::Amount, 9},      {9, Kind::Amount, 10},  {10, Kind::Rate, 11},
    {11, Kind::Amount, 12},      {12, Kind::Amount, 13},    {13, Kind::Rate, 14},   {14, Kind::Amount, 15},
    {15, Kind::Shown, 16},       {16, Kind::Rate, 17},      {17, Kind::Shown, 18},  {18, Kind::Shown, 19},
    {19, Kind::Rate, 22},        {20, Kind::Shown, 21},     {21, Kind::Shown, 22},  {22, Kind::Rate, 25},
    {23, Kind::Shown, 24},       {24, Kind::Shown, 25},     {25, Kind::Rate, 28},   {26, Kind::Shown, 27},
    {27, Kind::Shown, 28},       {28, Kind::Rate, 31},      {29, Kind::Shown, 30},  {30, Kind::Shown, 31},
    {31, Kind::Rate, 34},        {32, Kind::Shown, 33},     {33, Kind::Shown, 34},  {34, Kind::Rate, 37},
    {35, Kind::Shown, 36},       {36, Kind::Shown, 37},     {37, Kind::Rate, 40},   {38, Kind::Shown, 39},
    {39, Kind::Shown, 40},       {40, Kind::Rate, 43},      {41, Kind::Shown, 42},  {42, Kind::Shown, 43},
    {43, Kind::Rate, 44},        {44, Kind::Shown, kStays}, {45, Kind::Amount, 46}, {46, Kind::Rate, 47},
    {47, Kind::Amount, 48},      {48, Kind::Amount, 49},    {49, Kind::Rate, 50},   {50, Kind::Amount, 51},
    {51, Kind::Amount, 52},      {52, Kind::Rate, 53},      {53, Kind::Amount, 54}, {54, Kind::Amount, 55},
    {55, Kind::Rate, 56},        {56, Kind::Amount, 57},    {57, Kind::Amount, 58}, {58, Kind::Rate, 59},
    {59, Kind::Amount, 60},      {60, Kind::Amount, 61},    {61, Kind::Rate, 62},   {62, Kind::Amount, 63},
    {63, Kind::Description, 64}, {64, Kind::Amount, 65},    {65, Kind::Rate, 66},   {66, Kind::Amount, 67},
    {67, Kind::Description, 68}, {68, Kind::Amount, 69},    {69, Kind::Rate, 70},   {70, Kind::Amount, 71},
    {71, Kind::Description, 72}, {72, Kind::Amount, 73},    {73, Kind::Rate, 74},   {74, Kind::Amount, 75},
    {75, Kind::Total, kCheck1},
};

const Tick kTicks[] = {
    {"Check1", "Surat Setoran Pajak (SSP) lembar ke-3.", nullptr, "CHKC1", "C1", -1, Count::Payments},
    {"Check4", "Daftar Bukti Pemotongan PPh Final Pasal 4 ayat (2).", nullptr, "CHKC4", "C4", -1,
     Count::Slips},
    {"Check2", "Surat Kuasa Khusus.", nullptr, "CHKC2", nullptr, -1, Count::None},
};

QString fieldOfBox(int box) {
    return cells::fieldOfBox(Family4_2::cellsF113204_2009().cells, box);
}

const Tables kTables{"frmF113204_2009", kPage1, kPage2, kCells, kTicks,    0, 1, 2, 630, 640, 510, 75,
                     "txtTerbilang2",   4,      true,   true,   fieldOfBox};

using R = CF113204_2009;

}  // namespace

frmF113204_2009::frmF113204_2009(QWidget* parent) : ReturnWindow4_2(kTables, parent) {}

std::unique_ptr<ReturnAccess> frmF113204_2009::newReturn() const {
    return std::make_unique<ReturnAccessOf<R>>(Family4_2::cellsF113204_2009());
}
