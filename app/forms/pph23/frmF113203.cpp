#include "forms/pph23/frmF113203.h"

#include "CF113306.h"
#include "CGeneralClass.h"
#include "cf113203.h"
#include "forms/pph23/ReturnAccessOf.h"
#include "mv/WindowRegistry.h"

using namespace return2326;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113203"), [](QWidget* parent) {
    return std::make_unique<frmF113203>(parent);
});

const Row kTab0[] = {
    {"1.         Dividen", 9, -1, -1, 7, -1, 26, 8},
    {"2.         Bunga", 10, -1, -1, 9, -1, 31, 10},
    {"3.         Bunga Simpanan yang dibayarkan oleh Koperasi", 11, -1, -1, 11, -1, 36, 12},
    {"4.         Bunga/Diskonto Obligasi", 25, -1, -1, 13, -1, 41, 14},
    {"5.         Royalti", 26, -1, -1, 15, -1, 85, 16},
    {"6.         Hadiah dan Penghargaan", 27, -1, -1, 17, -1, 86, 18},
    {"7.         Sewa dan Penghasilan lain sehubungan dengan penggunaan harta", 18, -1, -1, 19, 20, 87, 21},
    {"8.         Jasa Teknik, Jasa Manajemen, Jasa Konstruksi dan Jasa Konsultan kecuali\nkonsultan "
     "konstruksi",
     28, -1, -1, 22, 23, 88, 24},
    {"9.         Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :", -1, -1, -1, -1, -1, -1, -1, "Label3_34"},
    {"a.", -1, 38, 91, 27, 28, 89, 29},
    {"b.", -1, 39, 92, 30, 32, 0, 25},
    {"c.", -1, 90, 93, 35, 37, 33, 34},
    {"10.", -1, 40, 94, 42, 43, 44, 45},
    {"Jumlah", -1, -1, -1, -1, -1, -1, 46},
    {"Terbilang", -1, 47, -1, -1, -1, -1, -1},
};

const Row kTab1[] = {
    {"1.         Dividen", 71, -1, -1, 48, -1, 49, 50},
    {"2.         Bunga", 70, -1, -1, 51, -1, 52, 53},
    {"3.         Royalti", 69, -1, -1, 54, -1, 55, 56},
    {"4.         Sewa dan Penghasilan lain sehubungan\ndengan penggunaan harta", 56, -1, -1, 57, -1, 58, 59},
    {"5.         Imbalan sehubungan dengan jasa, pekerjaan,\ndan kegiatan", 55, -1, -1, 60, -1, 61, 62},
    {"6.         Hadiah dan Penghargaan", 54, -1, -1, 63, -1, 64, 65},
    {"7.         Pensiun dan pembayaran berkala", 62, -1, -1, 66, -1, 67, 68},
    {"8.         Penjualan harta di Indonesia", 53, -1, -1, 69, 70, 71, 72},
    {"9.         Premi asuransi / reasuransi", 50, -1, -1, 73, 74, 75, 76},
    {"10.       Penghasilan kena pajak BUT setelah pajak", 48, -1, -1, 77, -1, 78, 79},
    {"Jumlah", -1, -1, -1, -1, -1, -1, 80},
    {"Terbilang", -1, 81, -1, -1, -1, -1, -1},
};

const Blank kBlanks0[] = {{"Text5", 0, 5}};
const Blank kBlanks1[] = {{"Text64", 0, 6}, {"Text67", 9, 9}};

// Every box with its cell, its editing group and where Enter goes after an
// accepted value: mostly the boxes the user types into.
const Cell kCells[] = {
    {0, "B19B5", Group::Rate, 93},
    {1, "NPWP", Group::Header, kNoNext},
    {2, "NMWP", Group::Header, kNoNext},
    {3, "ALM", Group::Header, kNoNext},
    {4, "MS_PAJAK", Group::Header, kNoNext},
    {5, "TH_PAJAK", Group::Header, kNoNext},
    {6, "KD_PEMBETULAN_KE", Group::Header, kNoNext},
    {7, "B113", Group::Amount, 26},
    {8, "B116", Group::Amount, 9},
    {9, "B123", Group::Amount, 31},
    {10, "B126", Group::Amount, 11},
    {11, "B133", Group::Amount, 36},
    {12, "B136", Group::Amount, 13},
    {13, "B143", Group::Amount, 41},
    {14, "B146", Group::Amount, 15},
    {15, "B153", Group::Amount, 85},
    {16, "B156", Group::Amount, 17},
    {17, "B163", Group::Amount, 86},
    {18, "B166", Group::Amount, 19},
    {19, "B173", Group::Amount, 20},
    {20, "B174", Group::NetPct, 87},
    {21, "B176", Group::Amount, 22},
    {22, "B183", Group::Amount, 23},
    {23, "B184", Group::NetPct, 88},
    {24, "B186", Group::Amount, 38},
    {25, "B19B6", Group::Amount, 90},
    {26, "B115", Group::Rate, 31},
    {27, "B19A3", Group::Amount, 28},
    {28, "B19A4", Group::NetPct, 89},
    {29, "B19A6", Group::Amount, 39},
    {30, "B19B3", Group::Amount, 32},
    {31, "B125", Group::Rate, 36},
    {32, "B19B4", Group::NetPct, 0},
    {33, "B19C5", Group::Rate, 34},
    {34, "B19C6", Group::Amount, 40},
    {35, "B19C3", Group::Amount, 37},
    {36, "B135", Group::Rate, 41},
    {37, "B19C4", Group::NetPct, 33},
    {38, nullptr, Group::ServiceName, 91},
    {39, nullptr, Group::ServiceName, 92},
    {40, "B1101", Group::Description, 94},
    {41, "B145", Group::Rate, 85},
    {42, "B1103", Group::Amount, 43},
    {43, "B1104", Group::NetPct, 44},
    {44, "B1105", Group::FreeRate, 45},
    {45, "B1106", Group::Amount, 49},
    {46, "JMLB16", Group::Header, kNoNext},
    {47, nullptr, Group::Header, kNoNext},
    {48, "B213", Group::Amount, 49},
    {49, "B215", Group::Rate, 52},
    {50, "B216", Group::Amount, 51},
    {51, "B223", Group::Amount, 52},
    {52, "B225", Group::Rate, 53},
    {53, "B226", Group::Amount, 54},
    {54, "B233", Group::Amount, 55},
    {55, "B235", Group::Rate, 58},
    {56, "B236", Group::Amount, 57},
    {57, "B243", Group::Amount, 58},
    {58, "B245", Group::Rate, 61},
    {59, "B246", Group::Amount, 60},
    {60, "B253", Group::Amount, 61},
    {61, "B255", Group::Rate, 64},
    {62, "B256", Group::Amount, 63},
    {63, "B263", Group::Amount, 64},
    {64, "B265", Group::Rate, 67},
    {65, "B266", Group::Amount, 66},
    {66, "B273", Group::Amount, 67},
    {67, "B275", Group::Rate, 70},
    {68, "B276", Group::Amount, 69},
    {69, "B283", Group::Amount, 70},
    {70, "B284", Group::NetPct, 71},
    {71, "B285", Group::Rate, 74},
    {72, "B286", Group::Amount, 73},
    {73, "B293", Group::Amount, 74},
    {74, "B294", Group::NetPct, 75},
    {75, "B295", Group::Rate, 78},
    {76, "B296", Group::Amount, 77},
    {77, "B2103", Group::Amount, 78},
    {78, "B2105", Group::Rate, kCheck1},
    {79, "B2106", Group::Amount, 82},
    {80, "JMLB26", Group::Header, kNoNext},
    {81, nullptr, Group::Header, kNoNext},
    {82, "C1", Group::Amount, 83},
    {83, "C4", Group::Amount, 84},
    {84, "C5", Group::Amount, kDTPicker2},
    {85, "B155", Group::Rate, 86},
    {86, "B165", Group::Rate, 20},
    {87, "B175", Group::Rate, 23},
    {88, "B185", Group::Rate, 91},
    {89, "B19A5", Group::Rate, 92},
    {90, nullptr, Group::ServiceName, 93},
    {91, "B19A2", Group::Code, 28},
    {92, "B19B2", Group::Code, 32},
    {93, "B19C2", Group::Code, 37},
    {94, "B1102", Group::Code, 42},
};

const int kTabOrder[] = {26, 31, 36, 41, 85, 86, 20, 87, 23, 88, 91, 28, 89, 92, 32, 0,  93, 37, 33,
                         40, 94, 42, 43, 44, 45, 49, 52, 55, 58, 61, 64, 67, 70, 71, 74, 75, 78};

const Tables kTables{
    "frmF113203", kTab0, kTab1, kBlanks0,     kBlanks1,     kCells, 46,
    47,           80,    81,    {82, 83, 84}, {38, 39, 90}, 26,     {40, 94, 42, 43, 44, 45, 49},
    kTabOrder};

using Access = ReturnAccessOf<cf113203>;

const QHash<QString, Access::Setter>& setters() {
    static const QHash<QString, Access::Setter> table{
        {QStringLiteral("B19B5"), &cf113203::aB19b5},
        {QStringLiteral("B113"), &cf113203::aB113},
        {QStringLiteral("B116"), &cf113203::aB116},
        {QStringLiteral("B123"), &cf113203::aB123},
        {QStringLiteral("B126"), &cf113203::aB126},
        {QStringLiteral("B133"), &cf113203::aB133},
        {QStringLiteral("B136"), &cf113203::aB136},
        {QStringLiteral("B143"), &cf113203::aB143},
        {QStringLiteral("B146"), &cf113203::aB146},
        {QStringLiteral("B153"), &cf113203::aB153},
        {QStringLiteral("B156"), &cf113203::aB156},
        {QStringLiteral("B163"), &cf113203::aB163},
        {QStringLiteral("B166"), &cf113203::aB166},
        {QStringLiteral("B173"), &cf113203::aB173},
        {QStringLiteral("B174"), &cf113203::aB174},
        {QStringLiteral("B176"), &cf113203::aB176},
        {QStringLiteral("B183"), &cf113203::aB183},
        {QStringLiteral("B184"), &cf113203::aB184},
        {QStringLiteral("B186"), &cf113203::aB186},
        {QStringLiteral("B19B6"), &cf113203::aB19B6},
        {QStringLiteral("B115"), &cf113203::aB115},
        {QStringLiteral("B19A3"), &cf113203::aB19A3},
        {QStringLiteral("B19A4"), &cf113203::aB19A4},
        {QStringLiteral("B19A6"), &cf113203::aB19A6},
        {QStringLiteral("B19B3"), &cf113203::aB19b3},
        {QStringLiteral("B125"), &cf113203::aB125},
        {QStringLiteral("B19B4"), &cf113203::aB19b4},
        {QStringLiteral("B19C5"), &cf113203::aB19c5},
        {QStringLiteral("B19C6"), &cf113203::aB19C6},
        {QStringLiteral("B19C3"), &cf113203::aB19c3},
        {QStringLiteral("B135"), &cf113203::aB135},
        {QStringLiteral("B19C4"), &cf113203::aB19c4},
        {QStringLiteral("B1101"), &cf113203::aB1101},
        {QStringLiteral("B145"), &cf113203::aB145},
        {QStringLiteral("B1103"), &cf113203::aB1103},
        {QStringLiteral("B1104"), &cf113203::aB1104},
        {QStringLiteral("B1105"), &cf113203::aB1105},
        {QStringLiteral("B1106"), &cf113203::aB1106},
        {QStringLiteral("B213"), &cf113203::aB213},
        {QStringLiteral("B215"), &cf113203::aB215},
        {QStringLiteral("B216"), &cf113203::aB216},
        {QStringLiteral("B223"), &cf113203::aB223},
        {QStringLiteral("B225"), &cf113203::aB225},
        {QStringLiteral("B226"), &cf113203::aB226},
        {QStringLiteral("B233"), &cf113203::aB233},
        {QStringLiteral("B235"), &cf113203::aB235},
        {QStringLiteral("B236"), &cf113203::aB236},
        {QStringLiteral("B243"), &cf113203::aB243},
        {QStringLiteral("B245"), &cf113203::aB245},
        {QStringLiteral("B246"), &cf113203::aB246},
        {QStringLiteral("B253"), &cf113203::aB253},
        {QStringLiteral("B255"), &cf113203::aB255},
        {QStringLiteral("B256"), &cf113203::aB256},
        {QStringLiteral("B263"), &cf113203::aB263},
        {QStringLiteral("B265"), &cf113203::aB265},
        {QStringLiteral("B266"), &cf113203::aB266},
        {QStringLiteral("B273"), &cf113203::aB273},
        {QStringLiteral("B275"), &cf113203::aB275},
        {QStringLiteral("B276"), &cf113203::aB276},
        {QStringLiteral("B283"), &cf113203::aB283},
        {QStringLiteral("B284"), &cf113203::aB284},
        {QStringLiteral("B285"), &cf113203::aB285},
        {QStringLiteral("B286"), &cf113203::aB286},
        {QStringLiteral("B293"), &cf113203::aB293},
        {QStringLiteral("B294"), &cf113203::aB294},
        {QStringLiteral("B295"), &cf113203::aB295},
        {QStringLiteral("B296"), &cf113203::aB296},
        {QStringLiteral("B2103"), &cf113203::aB2103},
        {QStringLiteral("B2105"), &cf113203::aB2105},
        {QStringLiteral("B2106"), &cf113203::aB2106},
        {QStringLiteral("C1"), &cf113203::aC1},
        {QStringLiteral("C4"), &cf113203::aC4},
        {QStringLiteral("C5"), &cf113203::aC5},
        {QStringLiteral("B155"), &cf113203::aB155},
        {QStringLiteral("B165"), &cf113203::aB165},
        {QStringLiteral("B175"), &cf113203::aB175},
        {QStringLiteral("B185"), &cf113203::aB185},
        {QStringLiteral("B19A5"), &cf113203::aB19A5},
        {QStringLiteral("B19A2"), &cf113203::aB19A2},
        {QStringLiteral("B19B2"), &cf113203::aB19b2},
        {QStringLiteral("B19C2"), &cf113203::aB19c2},
        {QStringLiteral("B1102"), &cf113203::aB1102},
        {QStringLiteral("TGL_SETOR"), &cf113203::aTGL_SETOR},
        {QStringLiteral("TGL_LAPOR"), &cf113203::aTGL_LAPOR},
        {QStringLiteral("CHKC1"), &cf113203::aCHKC1},
        {QStringLiteral("CHKC2"), &cf113203::aCHKC2},
        {QStringLiteral("CHKC3"), &cf113203::aCHKC3},
        {QStringLiteral("CHKC4"), &cf113203::aCHKC4},
        {QStringLiteral("CHKC5"), &cf113203::aCHKC5},
        {QStringLiteral("CHKC6"), &cf113203::aCHKC6},
    };
    return table;
}

}  // namespace

frmF113203::frmF113203(QWidget* parent) : ReturnWindow2326(kTables, false, parent) {}

std::unique_ptr<ReturnAccess> frmF113203::newReturn() const {
    return std::make_unique<Access>(setters());
}

bool frmF113203::servicesListExists(const QString& npwp, int month, int year, int corr) const {
    return CF113306().pCheckExistOfListJasa(npwp, month, year, corr);
}

mv::Recordset frmF113203::currentList(CGeneralClass& general, int) const {
    return general.rsListJasa(9, 4, 2007);
}

QString frmF113203::servicesButtonCaption(int) const {
    return QStringLiteral("&Daftar Jasa Lain ex. SK Orvenda");
}

QString frmF113203::row9Caption(const QDate& ninthDay) const {
    if (ninthDay < QDate(2007, 1, 1))
        return QStringLiteral("9.         Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002 :");
    if (ninthDay < QDate(2007, 4, 9))
        return QStringLiteral("9.         Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :");
    return QStringLiteral("9.         Jasa lain ex. PER Orvenda No. PER-70/PJ./2007 :");
}
