#include "forms/pph23/frmF113203_2009.h"

#include "CF113306_2009.h"
#include "CGeneralClass.h"
#include "Cells2326.h"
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

const auto kTab1 = pasal26Rows(28);

const Blank kBlanks1[] = {{"Text64", 0, 6}, {"Text67", 9, 9}};

// Every box with its editing group and where Enter goes after an accepted
// value: every box of the window in turn, the read-only ones too. The cell
// a box shows is the return's cell table's (Cells2326).
const Cell kCells[] = {
    {1, Group::Header, kNoNext},
    {2, Group::Header, kNoNext},
    {3, Group::Header, kNoNext},
    {4, Group::Header, kNoNext},
    {5, Group::Header, kNoNext},
    {6, Group::Header, kNoNext},
    {7, Group::Amount, 61},
    {8, Group::Amount, 9},
    {9, Group::Amount, 62},
    {10, Group::Amount, 11},
    {11, Group::Amount, 63},
    {12, Group::Amount, 13},
    {13, Group::Amount, 64},
    {14, Group::Amount, 15},
    {15, Group::Amount, 65},
    {16, Group::Amount, 17},
    {17, Group::Amount, 66},
    {18, Group::Amount, 19},
    {19, Group::Amount, 20},
    {20, Group::NetPct, 67},
    {21, Group::Amount, 22},
    {22, Group::Amount, 23},
    {23, Group::NetPct, 68},
    {24, Group::Amount, 25},
    {25, Group::Amount, 26},
    {26, Group::NetPct, 69},
    {27, Group::Amount, 28},
    {28, Group::Amount, 29},
    {29, Group::NetPct, 70},
    {30, Group::Amount, 31},
    {31, Group::Amount, 32},
    {32, Group::NetPct, 71},
    {33, Group::Amount, 34},
    {34, Group::ServiceName, 35},
    {35, Group::Code, 36},
    {36, Group::Amount, 37},
    {37, Group::NetPct, 72},
    {38, Group::Amount, 39},
    {39, Group::ServiceName, 40},
    {40, Group::Code, 41},
    {41, Group::Amount, 42},
    {42, Group::NetPct, 73},
    {43, Group::Amount, 49},
    {49, Group::ServiceName, 50},
    {50, Group::Code, 51},
    {51, Group::Amount, 52},
    {52, Group::NetPct, 74},
    {53, Group::Amount, 54},
    {54, Group::Description, 55},
    {55, Group::Code, 56},
    {56, Group::Amount, 75},
    {57, Group::NetPct, 58},
    {58, Group::Amount, 77},
    {59, Group::Header, kNoNext},
    {60, Group::Header, kNoNext},
    {61, Group::Rate, 8},
    {62, Group::Rate, 10},
    {63, Group::Rate, 12},
    {64, Group::Rate, 14},
    {65, Group::Rate, 16},
    {66, Group::Rate, 18},
    {67, Group::Rate, 21},
    {68, Group::Rate, 24},
    {69, Group::Rate, 27},
    {70, Group::Rate, 30},
    {71, Group::Rate, 33},
    {72, Group::Rate, 38},
    {73, Group::Rate, 43},
    {74, Group::Rate, 53},
    {75, Group::Rate, 57},
    {76, Group::Amount, 77},
    {77, Group::Rate, 78},
    {78, Group::Amount, 79},
    {79, Group::Amount, 80},
    {80, Group::Rate, 81},
    {81, Group::Amount, 82},
    {82, Group::Amount, 83},
    {83, Group::Rate, 84},
    {84, Group::Amount, 85},
    {85, Group::Amount, 86},
    {86, Group::Rate, 87},
    {87, Group::Amount, 88},
    {88, Group::Amount, 89},
    {89, Group::Rate, 90},
    {90, Group::Amount, 91},
    {91, Group::Amount, 92},
    {92, Group::Rate, 93},
    {93, Group::Amount, 94},
    {94, Group::Amount, 95},
    {95, Group::Rate, 96},
    {96, Group::Amount, 97},
    {97, Group::Amount, 98},
    {98, Group::Rate, 99},
    {99, Group::Rate, 100},
    {100, Group::Amount, 101},
    {101, Group::Amount, 102},
    {102, Group::Rate, 103},
    {103, Group::Rate, 104},
    {104, Group::Amount, 105},
    {105, Group::Amount, 106},
    {106, Group::Rate, kCheck1},
    {107, Group::Amount, 110},
    {108, Group::Header, kNoNext},
    {109, Group::Header, kNoNext},
    {110, Group::Amount, 111},
    {111, Group::Amount, 112},
    {112, Group::Amount, kDTPicker2},
};

// The cells the user types into, row by row; rows 7b, 8b and 8c follow 7a
// and 8a.
const int kTabOrder[] = {61, 62, 63, 64, 65, 66, 20, 67, 23, 68, 26,  69,  29, 70, 32,
                         71, 35, 37, 72, 40, 42, 73, 50, 52, 74, 54,  55,  56, 57, 75,
                         58, 77, 80, 83, 86, 89, 92, 95, 98, 99, 102, 103, 106};

// The cell of a box: the return's cell table's.
const char* cellAt(int box) {
    return Family2326::cellAt(Family2326::cellsF113203_2009(), box);
}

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
                     kTabOrder,
                     cellAt};

using Access = ReturnAccessOf<cf113203_2009>;

}  // namespace

frmF113203_2009::frmF113203_2009(QWidget* parent) : ReturnWindow2326(kTables, true, parent) {}

std::unique_ptr<ReturnAccess> frmF113203_2009::newReturn() const {
    return std::make_unique<Access>(Family2326::cellsF113203_2009());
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
