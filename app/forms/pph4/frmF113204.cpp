/*
 * Describes the older monthly PPh 4(2) return as data and leaves the running of the window to
 * ReturnWindow4_2. The printed lines, the Enter walk, the attachment ticks and the box map are
 * gathered in one table set, which the constructor passes to the base class. Cell names are what
 * links them: a name used in a line or a walk step has to be in the box map too. The record behind
 * the window comes from newReturn().
 */
#include "forms/pph4/frmF113204.h"

#include "CF113204.h"
#include "CellsF113204.h"
#include "mv/WindowRegistry.h"

using namespace return4_2;

namespace {

// The registered name is this layout's own; the 2009 layout registers under a different one, so
// both can be created side by side.
const mv::WindowRegistration registration(QStringLiteral("frmF113204"), [](QWidget* parent) {
    return std::make_unique<frmF113204>(parent);
});

// The MAP/KJS codes switch at tax year 2007; the bond line read "0118/406"
// before.
const Row kLines[] = {
    {"1.", "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :", nullptr, nullptr},
    {nullptr, "a. Wajib Pajak Dalam Negeri", nullptr, nullptr},
    {nullptr, "    -  Yang ditempatkan di DN", "411128/404", "0118/404", nullptr, "B1a31", "B1a41", "B1a51"},
    {nullptr, "    -  Yang ditempatkan di LN", nullptr, nullptr, nullptr, "B1a32", "B1a42", "B1a52"},
    {nullptr, "b. Wajib Pajak Luar Negeri", nullptr, nullptr, nullptr, "B1b3", "B1b4", "B1b5"},
    {"2.", "Transaksi Penjualan Saham  :", nullptr, nullptr},
    {nullptr, "a. Saham Pendiri", "411128/407", "0118/406", nullptr, "B2a3", "B2a4", "B2a5"},
    {nullptr, "b. Bukan Saham Pendiri", "411128/407", "0118/406", nullptr, "B2b3", "B2b4", "B2b5"},
    {"3.", "Transaksi Penjualan Obligasi", "411128/401", "0118/406", nullptr, "B33", "B34", "B35"},
    {"4.", "Penyerahan Hadiah Undian", "411128/405", "0118/405", nullptr, "B43", "B44", "B45"},
    {"5.", "Persewaan Tanah dan atau Bangunan (Bagi Penyewa sbg. Pemotong Pajak)", "411128/403", "0118/403",
     nullptr, "B53", "B54", "B55"},
    {"6.",
     "Persewaan Tanah dan atau Bangunan (bagi WP Yang Bergerak Di Bidang Usaha "
     "Persewaan Atas Tanah dan/atau "
     "Bangunan) :",
     nullptr, nullptr},
    {nullptr, "a. PPh yang disetor sendiri", "411128/403", "0118/403", nullptr, "B6a3", "B6a4", "B6a5"},
    {nullptr, "b. PPh yang dipotong oleh pihak lain", nullptr, nullptr, nullptr, "B6b3", "B6b4", "B6b5"},
    {"7.", "Penyerahan Jasa Konstruksi (Bagi Penerima Jasa sbg. Pemotong Pajak)", "411128/409", "0118/409",
     nullptr, "B73", "B74", "B75"},
    {"8.",
     "Penyerahan Jasa Konstruksi (Bagi WP Yang Bergerak Di Bidang Usaha Jasa "
     "Konstruksi) :",
     nullptr, nullptr},
    {nullptr, "a. PPh yang disetor sendiri", "411128/409", "0118/409", nullptr, "B8a3", "B8a4", "B8a5"},
    {nullptr, "b. PPh yang dipotong oleh pihak lain", nullptr, nullptr, nullptr, "B8b3", "B8b4", "B8b5"},
};

// Only the thirteen rates are typed; the Enter walk passes from rate to rate,
// and a box reached by a click walks on to the next one.
const Walk kWalk[] = {
    {"B1a31", "B1a41"}, {"B1a41", "B1a42"}, {"B1a51", "B1a32"}, {"B1a32", "B1a42"}, {"B1a42", "B1b4"},
    {"B1a52", "B1b3"},  {"B1b3", "B1b4"},   {"B1b4", "B2a4"},   {"B1b5", "B2a3"},   {"B2a3", "B2a4"},
    {"B2a4", "B2b4"},   {"B2a5", "B2b3"},   {"B2b3", "B2b4"},   {"B2b4", "B34"},    {"B2b5", "B33"},
    {"B33", "B34"},     {"B34", "B44"},     {"B35", "B43"},     {"B43", "B44"},     {"B44", "B54"},
    {"B45", "B53"},     {"B53", "B54"},     {"B54", "B6a4"},    {"B55", "B6a3"},    {"B6a3", "B6a4"},
    {"B6a4", "B6b4"},   {"B6a5", "B6b3"},   {"B6b3", "B6b4"},   {"B6b4", "B74"},    {"B6b5", "B73"},
    {"B73", "B74"},     {"B74", "B8a4"},    {"B75", "B8a3"},    {"B8a3", "B8a4"},   {"B8a4", "B8b4"},
    {"B8a5", "B8b3"},   {"B8b3", "B8b4"},   {"B8b4", kCheck1},  {"B8b5", "C1"},     {"C1", "C4"},
    {"C4", kDTPicker1}, {"JmlB5", kStays},
};

// Listed in display order, which is not the order of the numbers: Check4 stands before Check3 and
// Check6 before Check5. The number in a box's name matches that of its record cell. The two
// entries with a unit word are those with a count, held in C1 and C4.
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

// The members are positional, so the two flags and the lists must keep their places. The second
// page is empty because this layout has one page, and so is the closing list of typed bases, as
// only rates are typed here. boxCells() can be called during static initialisation because its map
// is a local static, built on demand.
const Tables kTables{"frmF113204",           kLines,  {},    kWalk, kTicks,
                     "txtterbilang",         "B1a41", false, false, Family4_2::cellsF113204().cells,
                     frmF113204::boxCells(), {}};

using R = CF113204;

}  // namespace

// The boxes of the header, of each line (its base, rate and tax), of the
// total and of the two counts.
const forms::BoxCells& frmF113204::boxCells() {
    static const forms::BoxCells boxes{
        {0, "NPWP"},      {1, "NmWP"},      {2, "ALM"},
        {63, "MS_PAJAK"}, {64, "TH_PAJAK"}, {51, "KD_PEMBETULAN_KE"},
        {3, "B1a31"},     {4, "B1a41"},     {5, "B1a51"},
        {6, "B1a32"},     {7, "B1a42"},     {8, "B1a52"},
        {9, "B1b3"},      {10, "B1b4"},     {11, "B1b5"},
        {15, "B2a3"},     {16, "B2a4"},     {17, "B2a5"},
        {18, "B2b3"},     {19, "B2b4"},     {20, "B2b5"},
        {21, "B33"},      {22, "B34"},      {23, "B35"},
        {24, "B43"},      {25, "B44"},      {26, "B45"},
        {27, "B53"},      {28, "B54"},      {29, "B55"},
        {30, "B6a3"},     {31, "B6a4"},     {32, "B6a5"},
        {33, "B6b3"},     {34, "B6b4"},     {35, "B6b5"},
        {36, "B73"},      {37, "B74"},      {38, "B75"},
        {39, "B8a3"},     {40, "B8a4"},     {41, "B8a5"},
        {42, "B8b3"},     {43, "B8b4"},     {44, "B8b5"},
        {45, "JmlB5"},    {12, "C1"},       {13, "C4"},
    };
    return boxes;
}

// The table set has static storage, so it outlives each window made from it.
frmF113204::frmF113204(QWidget* parent) : ReturnWindow4_2(kTables, parent) {}

// Gives the caller a fresh access object that it owns, bound to this layout's record class through
// R. As a virtual function it is not yet in force while the base class constructor runs, so it can
// only be reached after that.
std::unique_ptr<ReturnAccess> frmF113204::newReturn() const {
    return std::make_unique<ReturnAccessOf<R>>();
}
