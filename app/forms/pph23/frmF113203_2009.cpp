#include "forms/pph23/frmF113203_2009.h"

#include "CF113306_2009.h"
#include "CGeneralClass.h"
#include "cf113203_2009.h"
#include "forms/pph23/ReturnAccessOf.h"
#include "mv/WindowRegistry.h"

using namespace return2326;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113203_2009"), [](QWidget* parent) {
    return std::make_unique<frmF113203_2009>(parent);
});

const Row kTab0[] = {
    {"1.         Dividen", 9, -1, -1, 7, -1, 61, 8},
    {"2.         Bunga", 10, -1, -1, 9, -1, 62, 10},
    {"3.         Bunga Simpanan yang dibayarkan oleh Koperasi", 11, -1, -1, 11, -1, 63, 12},
    {"4.         Bunga/Diskonto Obligasi", 25, -1, -1, 13, -1, 64, 14},
    {"5.         Royalti", 26, -1, -1, 15, -1, 65, 16},
    {"6.         Hadiah dan Penghargaan", 27, -1, -1, 17, -1, 66, 18},
    {"7.         Sewa dan Penghasilan lain sehubungan dengan penggunaan harta **)", -1, -1, -1, -1, -1, -1,
     -1},
    {"a. khusus kendaraan angkutan darat", 18, -1, -1, 19, 20, 67, 21},
    {"b. selain angkutan darat", 0, -1, -1, 22, 23, 68, 24},
    {"8.         Jasa Teknik, Jasa Manajemen, Jasa Konsultansi dan jasa lain \nsesuai PER-70/PJ/2007 :", -1,
     -1, -1, -1, -1, -1, -1},
    {"a. Jasa Teknik", 28, -1, -1, 25, 26, 69, 27},
    {"b. Jasa Manajemen", 19, -1, -1, 28, 29, 70, 30},
    {"c. Jasa Konsultasi kecuali konsultasi konstruksi", 24, -1, -1, 31, 32, 71, 33},
    {"d. Jasa lain : ***)", -1, -1, -1, -1, -1, -1, -1},
    {"1.", -1, 34, 35, 36, 37, 72, 38},
    {"2.", -1, 39, 40, 41, 42, 73, 43},
    {"3.", -1, 49, 50, 51, 52, 74, 53},
    {"9.", -1, 54, 55, 56, 57, 75, 58},
    {"Jumlah", -1, -1, -1, -1, -1, -1, 59},
    {"Terbilang", -1, 60, -1, -1, -1, -1, -1},
};

const Row kTab1[] = {
    {"1.         Dividen", 71, -1, -1, 76, -1, 77, 78},
    {"2.         Bunga", 70, -1, -1, 79, -1, 80, 81},
    {"3.         Royalti", 69, -1, -1, 82, -1, 83, 84},
    {"4.         Sewa dan Penghasilan lain sehubungan\ndengan penggunaan harta", 56, -1, -1, 85, -1, 86, 87},
    {"5.         Imbalan sehubungan dengan jasa, pekerjaan,\ndan kegiatan", 55, -1, -1, 88, -1, 89, 90},
    {"6.         Hadiah dan Penghargaan", 54, -1, -1, 91, -1, 92, 93},
    {"7.         Pensiun dan pembayaran berkala", 62, -1, -1, 94, -1, 95, 96},
    {"8.         Penjualan harta di Indonesia", 53, -1, -1, 97, 98, 99, 100},
    {"9.         Premi asuransi / reasuransi", 50, -1, -1, 101, 102, 103, 104},
    {"10.       Penghasilan kena pajak BUT setelah pajak", 48, -1, -1, 105, -1, 106, 107},
    {"Jumlah", -1, -1, -1, -1, -1, -1, 108},
    {"Terbilang", -1, 109, -1, -1, -1, -1, -1},
};

const Blank kBlanks1[] = {{"Text64", 0, 6}, {"Text67", 9, 9}};

// Every box with its cell, its editing group and where Enter goes after an
// accepted value: every box of the window in turn, the read-only ones too.
const Cell kCells[] = {
    {1, "NPWP", Group::Header, kNoNext},     {2, "NMWP", Group::Header, kNoNext},
    {3, "ALM", Group::Header, kNoNext},      {4, "MS_PAJAK", Group::Header, kNoNext},
    {5, "TH_PAJAK", Group::Header, kNoNext}, {6, "KD_PEMBETULAN_KE", Group::Header, kNoNext},
    {7, "B113", Group::Amount, 61},          {8, "B116", Group::Amount, 9},
    {9, "B123", Group::Amount, 62},          {10, "B126", Group::Amount, 11},
    {11, "B133", Group::Amount, 63},         {12, "B136", Group::Amount, 13},
    {13, "B143", Group::Amount, 64},         {14, "B146", Group::Amount, 15},
    {15, "B153", Group::Amount, 65},         {16, "B156", Group::Amount, 17},
    {17, "B163", Group::Amount, 66},         {18, "B166", Group::Amount, 19},
    {19, "B173a", Group::Amount, 20},        {20, "B174a", Group::NetPct, 67},
    {21, "B176a", Group::Amount, 22},        {22, "B173b", Group::Amount, 23},
    {23, "B174b", Group::NetPct, 68},        {24, "B176b", Group::Amount, 25},
    {25, "B183a", Group::Amount, 26},        {26, "B184a", Group::NetPct, 69},
    {27, "B186a", Group::Amount, 28},        {28, "B183b", Group::Amount, 29},
    {29, "B184b", Group::NetPct, 70},        {30, "B186b", Group::Amount, 31},
    {31, "B183c", Group::Amount, 32},        {32, "B184c", Group::NetPct, 71},
    {33, "B186c", Group::Amount, 34},        {34, nullptr, Group::ServiceName, 35},
    {35, "B19A2", Group::Code, 36},          {36, "B19A3", Group::Amount, 37},
    {37, "B19A4", Group::NetPct, 72},        {38, "B19A6", Group::Amount, 39},
    {39, nullptr, Group::ServiceName, 40},   {40, "B19B2", Group::Code, 41},
    {41, "B19B3", Group::Amount, 42},        {42, "B19B4", Group::NetPct, 73},
    {43, "B19B6", Group::Amount, 49},        {49, nullptr, Group::ServiceName, 50},
    {50, "B19C2", Group::Code, 51},          {51, "B19C3", Group::Amount, 52},
    {52, "B19C4", Group::NetPct, 74},        {53, "B19C6", Group::Amount, 54},
    {54, "B1101", Group::Description, 55},   {55, "B1102", Group::Code, 56},
    {56, "B1103", Group::Amount, 75},        {57, "B1104", Group::NetPct, 58},
    {58, "B1106", Group::Amount, 77},        {59, "JMLB16", Group::Header, kNoNext},
    {60, nullptr, Group::Header, kNoNext},   {61, "B115", Group::Rate, 8},
    {62, "B125", Group::Rate, 10},           {63, "B135", Group::Rate, 12},
    {64, "B145", Group::Rate, 14},           {65, "B155", Group::Rate, 16},
    {66, "B165", Group::Rate, 18},           {67, "B175a", Group::Rate, 21},
    {68, "B175b", Group::Rate, 24},          {69, "B185a", Group::Rate, 27},
    {70, "B185b", Group::Rate, 30},          {71, "B185c", Group::Rate, 33},
    {72, "B19A5", Group::Rate, 38},          {73, "B19B5", Group::Rate, 43},
    {74, "B19C5", Group::Rate, 53},          {75, "B1105", Group::Rate, 57},
    {76, "B213", Group::Amount, 77},         {77, "B215", Group::Rate, 78},
    {78, "B216", Group::Amount, 79},         {79, "B223", Group::Amount, 80},
    {80, "B225", Group::Rate, 81},           {81, "B226", Group::Amount, 82},
    {82, "B233", Group::Amount, 83},         {83, "B235", Group::Rate, 84},
    {84, "B236", Group::Amount, 85},         {85, "B243", Group::Amount, 86},
    {86, "B245", Group::Rate, 87},           {87, "B246", Group::Amount, 88},
    {88, "B253", Group::Amount, 89},         {89, "B255", Group::Rate, 90},
    {90, "B256", Group::Amount, 91},         {91, "B263", Group::Amount, 92},
    {92, "B265", Group::Rate, 93},           {93, "B266", Group::Amount, 94},
    {94, "B273", Group::Amount, 95},         {95, "B275", Group::Rate, 96},
    {96, "B276", Group::Amount, 97},         {97, "B283", Group::Amount, 98},
    {98, "B284", Group::Rate, 99},           {99, "B285", Group::Rate, 100},
    {100, "B286", Group::Amount, 101},       {101, "B293", Group::Amount, 102},
    {102, "B294", Group::Rate, 103},         {103, "B295", Group::Rate, 104},
    {104, "B296", Group::Amount, 105},       {105, "B2103", Group::Amount, 106},
    {106, "B2105", Group::Rate, kCheck1},    {107, "B2106", Group::Amount, 110},
    {108, "JMLB26", Group::Header, kNoNext}, {109, nullptr, Group::Header, kNoNext},
    {110, "C1", Group::Amount, 111},         {111, "C4", Group::Amount, 112},
    {112, "C5", Group::Amount, kDTPicker2},
};

// The cells the user types into, row by row; rows 7b, 8b and 8c follow 7a
// and 8a.
const int kTabOrder[] = {61, 62, 63, 64, 65, 66, 20, 67, 23, 68, 26,  69,  29, 70, 32,
                         71, 35, 37, 72, 40, 42, 73, 50, 52, 74, 54,  55,  56, 57, 75,
                         58, 77, 80, 83, 86, 89, 92, 95, 98, 99, 102, 103, 106};

const Tables kTables{"frmF113203_2009",
                     kTab0,
                     kTab1,
                     {},
                     kBlanks1,
                     kCells,
                     59,
                     60,
                     108,
                     109,
                     {110, 111, 112},
                     {34, 39, 49},
                     61,
                     {54, 55, 56, 57, 75, 58, 77},
                     kTabOrder};

using Access = ReturnAccessOf<cf113203_2009>;

const QHash<QString, Access::Setter>& setters() {
    static const QHash<QString, Access::Setter> table{
        {QStringLiteral("B113"), &cf113203_2009::aB113},
        {QStringLiteral("B116"), &cf113203_2009::aB116},
        {QStringLiteral("B123"), &cf113203_2009::aB123},
        {QStringLiteral("B126"), &cf113203_2009::aB126},
        {QStringLiteral("B133"), &cf113203_2009::aB133},
        {QStringLiteral("B136"), &cf113203_2009::aB136},
        {QStringLiteral("B143"), &cf113203_2009::aB143},
        {QStringLiteral("B146"), &cf113203_2009::aB146},
        {QStringLiteral("B153"), &cf113203_2009::aB153},
        {QStringLiteral("B156"), &cf113203_2009::aB156},
        {QStringLiteral("B163"), &cf113203_2009::aB163},
        {QStringLiteral("B166"), &cf113203_2009::aB166},
        {QStringLiteral("B173A"), &cf113203_2009::aB173a},
        {QStringLiteral("B174A"), &cf113203_2009::aB174a},
        {QStringLiteral("B176A"), &cf113203_2009::aB176a},
        {QStringLiteral("B173B"), &cf113203_2009::aB173b},
        {QStringLiteral("B174B"), &cf113203_2009::aB174b},
        {QStringLiteral("B176B"), &cf113203_2009::aB176b},
        {QStringLiteral("B183A"), &cf113203_2009::aB183a},
        {QStringLiteral("B184A"), &cf113203_2009::aB184a},
        {QStringLiteral("B186A"), &cf113203_2009::aB186a},
        {QStringLiteral("B183B"), &cf113203_2009::aB183b},
        {QStringLiteral("B184B"), &cf113203_2009::aB184b},
        {QStringLiteral("B186B"), &cf113203_2009::aB186b},
        {QStringLiteral("B183C"), &cf113203_2009::aB183c},
        {QStringLiteral("B184C"), &cf113203_2009::aB184c},
        {QStringLiteral("B186C"), &cf113203_2009::aB186c},
        {QStringLiteral("B19A2"), &cf113203_2009::aB19A2},
        {QStringLiteral("B19A3"), &cf113203_2009::aB19A3},
        {QStringLiteral("B19A4"), &cf113203_2009::aB19A4},
        {QStringLiteral("B19A6"), &cf113203_2009::aB19A6},
        {QStringLiteral("B19B2"), &cf113203_2009::aB19b2},
        {QStringLiteral("B19B3"), &cf113203_2009::aB19b3},
        {QStringLiteral("B19B4"), &cf113203_2009::aB19b4},
        {QStringLiteral("B19B6"), &cf113203_2009::aB19B6},
        {QStringLiteral("B19C2"), &cf113203_2009::aB19c2},
        {QStringLiteral("B19C3"), &cf113203_2009::aB19c3},
        {QStringLiteral("B19C4"), &cf113203_2009::aB19c4},
        {QStringLiteral("B19C6"), &cf113203_2009::aB19C6},
        {QStringLiteral("B1101"), &cf113203_2009::aB1101},
        {QStringLiteral("B1102"), &cf113203_2009::aB1102},
        {QStringLiteral("B1103"), &cf113203_2009::aB1103},
        {QStringLiteral("B1104"), &cf113203_2009::aB1104},
        {QStringLiteral("B1106"), &cf113203_2009::aB1106},
        {QStringLiteral("B115"), &cf113203_2009::aB115},
        {QStringLiteral("B125"), &cf113203_2009::aB125},
        {QStringLiteral("B135"), &cf113203_2009::aB135},
        {QStringLiteral("B145"), &cf113203_2009::aB145},
        {QStringLiteral("B155"), &cf113203_2009::aB155},
        {QStringLiteral("B165"), &cf113203_2009::aB165},
        {QStringLiteral("B175A"), &cf113203_2009::aB175a},
        {QStringLiteral("B175B"), &cf113203_2009::aB175b},
        {QStringLiteral("B185A"), &cf113203_2009::aB185a},
        {QStringLiteral("B185B"), &cf113203_2009::aB185b},
        {QStringLiteral("B185C"), &cf113203_2009::aB185c},
        {QStringLiteral("B19A5"), &cf113203_2009::aB19A5},
        {QStringLiteral("B19B5"), &cf113203_2009::aB19b5},
        {QStringLiteral("B19C5"), &cf113203_2009::aB19c5},
        {QStringLiteral("B1105"), &cf113203_2009::aB1105},
        {QStringLiteral("B213"), &cf113203_2009::aB213},
        {QStringLiteral("B215"), &cf113203_2009::aB215},
        {QStringLiteral("B216"), &cf113203_2009::aB216},
        {QStringLiteral("B223"), &cf113203_2009::aB223},
        {QStringLiteral("B225"), &cf113203_2009::aB225},
        {QStringLiteral("B226"), &cf113203_2009::aB226},
        {QStringLiteral("B233"), &cf113203_2009::aB233},
        {QStringLiteral("B235"), &cf113203_2009::aB235},
        {QStringLiteral("B236"), &cf113203_2009::aB236},
        {QStringLiteral("B243"), &cf113203_2009::aB243},
        {QStringLiteral("B245"), &cf113203_2009::aB245},
        {QStringLiteral("B246"), &cf113203_2009::aB246},
        {QStringLiteral("B253"), &cf113203_2009::aB253},
        {QStringLiteral("B255"), &cf113203_2009::aB255},
        {QStringLiteral("B256"), &cf113203_2009::aB256},
        {QStringLiteral("B263"), &cf113203_2009::aB263},
        {QStringLiteral("B265"), &cf113203_2009::aB265},
        {QStringLiteral("B266"), &cf113203_2009::aB266},
        {QStringLiteral("B273"), &cf113203_2009::aB273},
        {QStringLiteral("B275"), &cf113203_2009::aB275},
        {QStringLiteral("B276"), &cf113203_2009::aB276},
        {QStringLiteral("B283"), &cf113203_2009::aB283},
        {QStringLiteral("B284"), &cf113203_2009::aB284},
        {QStringLiteral("B285"), &cf113203_2009::aB285},
        {QStringLiteral("B286"), &cf113203_2009::aB286},
        {QStringLiteral("B293"), &cf113203_2009::aB293},
        {QStringLiteral("B294"), &cf113203_2009::aB294},
        {QStringLiteral("B295"), &cf113203_2009::aB295},
        {QStringLiteral("B296"), &cf113203_2009::aB296},
        {QStringLiteral("B2103"), &cf113203_2009::aB2103},
        {QStringLiteral("B2105"), &cf113203_2009::aB2105},
        {QStringLiteral("B2106"), &cf113203_2009::aB2106},
        {QStringLiteral("C1"), &cf113203_2009::aC1},
        {QStringLiteral("C4"), &cf113203_2009::aC4},
        {QStringLiteral("C5"), &cf113203_2009::aC5},
        {QStringLiteral("TGL_SETOR"), &cf113203_2009::aTGL_SETOR},
        {QStringLiteral("TGL_LAPOR"), &cf113203_2009::aTGL_LAPOR},
        {QStringLiteral("CHKC1"), &cf113203_2009::aCHKC1},
        {QStringLiteral("CHKC2"), &cf113203_2009::aCHKC2},
        {QStringLiteral("CHKC3"), &cf113203_2009::aCHKC3},
        {QStringLiteral("CHKC4"), &cf113203_2009::aCHKC4},
        {QStringLiteral("CHKC5"), &cf113203_2009::aCHKC5},
        {QStringLiteral("CHKC6"), &cf113203_2009::aCHKC6},
    };
    return table;
}

}  // namespace

frmF113203_2009::frmF113203_2009(QWidget* parent) : ReturnWindow2326(kTables, true, parent) {}

std::unique_ptr<ReturnAccess> frmF113203_2009::newReturn() const {
    return std::make_unique<Access>(setters());
}

bool frmF113203_2009::servicesListExists(const QString& npwp, int month, int year, int corr) const {
    return CF113306_2009().pCheckExistOfListJasa(npwp, month, year, corr);
}

mv::Recordset frmF113203_2009::currentList(CGeneralClass& general, int taxYear) const {
    return general.rsJasaLain(taxYear);
}

QString frmF113203_2009::servicesButtonCaption(int taxYear) const {
    return taxYear > 2008 ? QStringLiteral("&Daftar Jasa Lain")
                          : QStringLiteral("&Daftar Jasa Lain ex. SK Orvenda");
}
