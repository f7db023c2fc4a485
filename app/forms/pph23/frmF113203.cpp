#include "forms/pph23/frmF113203.h"

#include "CF113306.h"
#include "CGeneralClass.h"
#include "Cells2326.h"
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

const auto kTab1 = pasal26Rows(0);

const Blank kBlanks0[] = {{"Text5", 0, 5}};
const Blank kBlanks1[] = {{"Text64", 0, 6}, {"Text67", 9, 9}};

// Every box with its editing group and where Enter goes after an accepted
// value, mostly the boxes the user types into; the cell a box shows is the
// return's cell table's (Cells2326).
const Cell kCells[] = {
    {0, Group::Rate, 93},
    {1, Group::Header, kNoNext},
    {2, Group::Header, kNoNext},
    {3, Group::Header, kNoNext},
    {4, Group::Header, kNoNext},
    {5, Group::Header, kNoNext},
    {6, Group::Header, kNoNext},
    {7, Group::Amount, 26},
    {8, Group::Amount, 9},
    {9, Group::Amount, 31},
    {10, Group::Amount, 11},
    {11, Group::Amount, 36},
    {12, Group::Amount, 13},
    {13, Group::Amount, 41},
    {14, Group::Amount, 15},
    {15, Group::Amount, 85},
    {16, Group::Amount, 17},
    {17, Group::Amount, 86},
    {18, Group::Amount, 19},
    {19, Group::Amount, 20},
    {20, Group::NetPct, 87},
    {21, Group::Amount, 22},
    {22, Group::Amount, 23},
    {23, Group::NetPct, 88},
    {24, Group::Amount, 38},
    {25, Group::Amount, 90},
    {26, Group::Rate, 31},
    {27, Group::Amount, 28},
    {28, Group::NetPct, 89},
    {29, Group::Amount, 39},
    {30, Group::Amount, 32},
    {31, Group::Rate, 36},
    {32, Group::NetPct, 0},
    {33, Group::Rate, 34},
    {34, Group::Amount, 40},
    {35, Group::Amount, 37},
    {36, Group::Rate, 41},
    {37, Group::NetPct, 33},
    {38, Group::ServiceName, 91},
    {39, Group::ServiceName, 92},
    {40, Group::Description, 94},
    {41, Group::Rate, 85},
    {42, Group::Amount, 43},
    {43, Group::NetPct, 44},
    {44, Group::FreeRate, 45},
    {45, Group::Amount, 49},
    {46, Group::Header, kNoNext},
    {47, Group::Header, kNoNext},
    {48, Group::Amount, 49},
    {49, Group::Rate, 52},
    {50, Group::Amount, 51},
    {51, Group::Amount, 52},
    {52, Group::Rate, 53},
    {53, Group::Amount, 54},
    {54, Group::Amount, 55},
    {55, Group::Rate, 58},
    {56, Group::Amount, 57},
    {57, Group::Amount, 58},
    {58, Group::Rate, 61},
    {59, Group::Amount, 60},
    {60, Group::Amount, 61},
    {61, Group::Rate, 64},
    {62, Group::Amount, 63},
    {63, Group::Amount, 64},
    {64, Group::Rate, 67},
    {65, Group::Amount, 66},
    {66, Group::Amount, 67},
    {67, Group::Rate, 70},
    {68, Group::Amount, 69},
    {69, Group::Amount, 70},
    {70, Group::NetPct, 71},
    {71, Group::Rate, 74},
    {72, Group::Amount, 73},
    {73, Group::Amount, 74},
    {74, Group::NetPct, 75},
    {75, Group::Rate, 78},
    {76, Group::Amount, 77},
    {77, Group::Amount, 78},
    {78, Group::Rate, kCheck1},
    {79, Group::Amount, 82},
    {80, Group::Header, kNoNext},
    {81, Group::Header, kNoNext},
    {82, Group::Amount, 83},
    {83, Group::Amount, 84},
    {84, Group::Amount, kDTPicker2},
    {85, Group::Rate, 86},
    {86, Group::Rate, 20},
    {87, Group::Rate, 23},
    {88, Group::Rate, 91},
    {89, Group::Rate, 92},
    {90, Group::ServiceName, 93},
    {91, Group::Code, 28},
    {92, Group::Code, 32},
    {93, Group::Code, 37},
    {94, Group::Code, 42},
};

const int kTabOrder[] = {26, 31, 36, 41, 85, 86, 20, 87, 23, 88, 91, 28, 89, 92, 32, 0,  93, 37, 33,
                         40, 94, 42, 43, 44, 45, 49, 52, 55, 58, 61, 64, 67, 70, 71, 74, 75, 78};

// The cell of a box: the return's cell table's.
const char* cellAt(int box) {
    return Family2326::cellAt(Family2326::cellsF113203(), box);
}

const Tables kTables{
    "frmF113203", kTab0, kTab1, kBlanks0,     kBlanks1,     kCells, 46,
    47,           80,    81,    {82, 83, 84}, {38, 39, 90}, 26,     {40, 94, 42, 43, 44, 45, 49},
    kTabOrder,    cellAt};

using Access = ReturnAccessOf<cf113203>;

}  // namespace

frmF113203::frmF113203(QWidget* parent) : ReturnWindow2326(kTables, false, parent) {}

std::unique_ptr<ReturnAccess> frmF113203::newReturn() const {
    return std::make_unique<Access>(Family2326::cellsF113203());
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
