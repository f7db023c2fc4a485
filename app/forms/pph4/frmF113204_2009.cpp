#include "forms/pph4/frmF113204_2009.h"

#include "CF113204_2009.h"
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
    {0, "NPWP", Kind::Header, kStays},
    {1, "NmWP", Kind::Header, kStays},
    {2, "ALM", Kind::Header, kStays},
    {510, "KD_PEMBETULAN_KE", Kind::Header, kStays},
    {630, "MS_PAJAK", Kind::Header, kStays},
    {640, "TH_PAJAK", Kind::Header, kStays},
    {3, "B1A31_2", Kind::Amount, 4},
    {4, "B1A41_2", Kind::Rate, 5},
    {5, "B1A51_2", Kind::Amount, 6},
    {6, "B1A32_2", Kind::Amount, 7},
    {7, "B1A42_2", Kind::Rate, 8},
    {8, "B1A52_2", Kind::Amount, 9},
    {9, "B1B3_2", Kind::Amount, 10},
    {10, "B1B4_2", Kind::Rate, 11},
    {11, "B1B5_2", Kind::Amount, 12},
    {12, "B1C3_2", Kind::Amount, 13},
    {13, "B1C4_2", Kind::Rate, 14},
    {14, "B1C5_2", Kind::Amount, 15},
    {15, "B2A3", Kind::Shown, 16},
    {16, "B2A4", Kind::Rate, 17},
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
    {36, "B7A3", Kind::Shown, 37},
    {37, "B7A4", Kind::Rate, 40},
    {38, "B7A5", Kind::Shown, 39},
    {39, "B7B3", Kind::Shown, 40},
    {40, "B7B4", Kind::Rate, 43},
    {41, "B7B5", Kind::Shown, 42},
    {42, "B7C3", Kind::Shown, 43},
    {43, "B7C4", Kind::Rate, 44},
    {44, "B7C5", Kind::Shown, kStays},
    {45, "B8A31", Kind::Amount, 46},
    {46, "B8A41", Kind::Rate, 47},
    {47, "B8A51", Kind::Amount, 48},
    {48, "B8A32", Kind::Amount, 49},
    {49, "B8A42", Kind::Rate, 50},
    {50, "B8A52", Kind::Amount, 51},
    {51, "B8B31", Kind::Amount, 52},
    {52, "B8B41", Kind::Rate, 53},
    {53, "B8B51", Kind::Amount, 54},
    {54, "B8B32", Kind::Amount, 55},
    {55, "B8B42", Kind::Rate, 56},
    {56, "B8B52", Kind::Amount, 57},
    {57, "B8C31", Kind::Amount, 58},
    {58, "B8C41", Kind::Rate, 59},
    {59, "B8C51", Kind::Amount, 60},
    {60, "B8C32", Kind::Amount, 61},
    {61, "B8C42", Kind::Rate, 62},
    {62, "B8C52", Kind::Amount, 63},
    {63, "B9A2", Kind::Description, 64},
    {64, "B9A3", Kind::Amount, 65},
    {65, "B9A4", Kind::Rate, 66},
    {66, "B9A5", Kind::Amount, 67},
    {67, "B9B2", Kind::Description, 68},
    {68, "B9B3", Kind::Amount, 69},
    {69, "B9B4", Kind::Rate, 70},
    {70, "B9B5", Kind::Amount, 71},
    {71, "B9C2", Kind::Description, 72},
    {72, "B9C3", Kind::Amount, 73},
    {73, "B9C4", Kind::Rate, 74},
    {74, "B9C5", Kind::Amount, 75},
    {75, "JmlB5", Kind::Total, kCheck1},
};

const Tick kTicks[] = {
    {"Check1", "Surat Setoran Pajak (SSP) lembar ke-3.", nullptr, "CHKC1", "C1", -1, Count::Payments},
    {"Check4", "Daftar Bukti Pemotongan PPh Final Pasal 4 ayat (2).", nullptr, "CHKC4", "C4", -1,
     Count::Slips},
    {"Check2", "Surat Kuasa Khusus.", nullptr, "CHKC2", nullptr, -1, Count::None},
};

const Tables kTables{"frmF113204_2009", kPage1, kPage2, kCells, kTicks, 0, 1, 2, 630, 640, 510, 75,
                     "txtTerbilang2",   4,      true,   true};

using R = CF113204_2009;

const QHash<QString, Setter<R>>& setters() {
#define S(cell, member) \
    { QStringLiteral(#cell).toUpper(), setter(&R::member) }
    static const QHash<QString, Setter<R>> table{
        S(B1A31_2, aB1a31_2),
        S(B1A41_2, aB1a41_2),
        S(B1A51_2, aB1a51_2),
        S(B1A32_2, aB1a32_2),
        S(B1A42_2, aB1a42_2),
        S(B1A52_2, aB1A52_2),
        S(B1B3_2, aB1b3_2),
        S(B1B4_2, aB1b4_2),
        S(B1B5_2, aB1b5_2),
        S(B1C3_2, aB1C3_2),
        S(B1C4_2, aB1C4_2),
        S(B1C5_2, aB1C5_2),
        S(B2A4, aB2a4),
        S(B2A5, aB2A5),
        S(B2B4, aB2b4),
        S(B2B5, aB2B5),
        S(B34, aB34),
        S(B35, aB35),
        S(B44, aB44),
        S(B45, aB45),
        S(B54, aB54),
        S(B55, aB55),
        S(B6A4, aB6a4),
        S(B6A5, aB6a5),
        S(B6B4, aB6b4),
        S(B6B5, aB6b5),
        S(B7A4, aB7A4),
        S(B7A5, aB7A5),
        S(B7B4, aB7B4),
        S(B7B5, aB7B5),
        S(B7C4, aB7C4),
        S(B7C5, aB7C5),
        S(B8A31, aB8A31),
        S(B8A41, aB8A41),
        S(B8A51, aB8A51),
        S(B8A32, aB8A32),
        S(B8A42, aB8A42),
        S(B8A52, aB8A52),
        S(B8B31, aB8B31),
        S(B8B41, aB8B41),
        S(B8B51, aB8B51),
        S(B8B32, aB8B32),
        S(B8B42, aB8B42),
        S(B8B52, aB8B52),
        S(B8C31, aB8C31),
        S(B8C41, aB8C41),
        S(B8C51, aB8C51),
        S(B8C32, aB8C32),
        S(B8C42, aB8C42),
        S(B8C52, aB8C52),
        S(B9A2, aB9A2),
        S(B9A3, aB9A3),
        S(B9A4, aB9A4),
        S(B9A5, aB9A5),
        S(B9B2, aB9B2),
        S(B9B3, aB9B3),
        S(B9B4, aB9B4),
        S(B9B5, aB9B5),
        S(B9C2, aB9C2),
        S(B9C3, aB9C3),
        S(B9C4, aB9C4),
        S(B9C5, aB9C5),
        S(CHKC1, aCHKC1),
        S(CHKC2, aCHKC2),
        S(CHKC4, aCHKC4),
        S(C1, aC1),
        S(C4, aC4),
        S(TGL_SETOR, aTGL_SETOR),
        S(TGL_LAPOR, aTGL_LAPOR),
    };
#undef S
    return table;
}

}  // namespace

frmF113204_2009::frmF113204_2009(QWidget* parent) : ReturnWindow4_2(kTables, parent) {}

std::unique_ptr<ReturnAccess> frmF113204_2009::newReturn() const {
    return std::make_unique<ReturnAccessOf<R>>(setters());
}
