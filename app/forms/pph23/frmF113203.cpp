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

// Lines 7 and 8 undivided, the other services 9a to 9c by code and the
// free line 10.
const std::vector<Row> kTab0 = pasal23Rows(
    {26, 31, 36, 41, 85, 86},
    {
        {"7.         Sewa dan Penghasilan lain sehubungan dengan penggunaan harta", 18, -1, -1, 19, 20, 87,
         21},
        {"8.         Jasa Teknik, Jasa Manajemen, Jasa Konstruksi dan Jasa Konsultan kecuali\nkonsultan "
         "konstruksi",
         28, -1, -1, 22, 23, 88, 24},
        {"9.         Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :", -1, -1, -1, -1, -1, -1, -1,
         "Label3_34"},
        {"a.", -1, 38, 91, 27, 28, 89, 29},
        {"b.", -1, 39, 92, 30, 32, 0, 25},
        {"c.", -1, 90, 93, 35, 37, 33, 34},
        {"10.", -1, 40, 94, 42, 43, 44, 45},
        {"Jumlah", -1, -1, -1, -1, -1, -1, 46},
        {"Terbilang", -1, 47, -1, -1, -1, -1, -1},
    });

const auto kTab1 = pasal26Rows(0);

const Blank kBlanks0[] = {{"Text5", 0, 5}};

// Every box with its editing group and where Enter goes after an accepted
// value, mostly the boxes the user types into; the cell a box shows is the
// return's cell table's (Cells2326). Enter goes from tariff to tariff
// through lines 1 to 8 and the Pasal 26 tab; the other services and the
// free line state their own walk.
const std::vector<Cell> kCells = cellsOf(
    {headerCells({1, 2, 3, 4, 5, 6, 46, 47, 80, 81}),
     rowCells(std::span(kTab0).first(8), Walk::TariffToTariff, Group::NetPct, 38),
     rowCells(std::span(kTab1).first(10), Walk::TariffToTariff, Group::NetPct, 82), countCells({82, 83, 84})},
    {
        {0, Group::Rate, 93},
        {25, Group::Amount, 90},
        {27, Group::Amount, 28},
        {28, Group::NetPct, 89},
        {29, Group::Amount, 39},
        {30, Group::Amount, 32},
        {32, Group::NetPct, 0},
        {33, Group::Rate, 34},
        {34, Group::Amount, 40},
        {35, Group::Amount, 37},
        {37, Group::NetPct, 33},
        {38, Group::ServiceName, 91},
        {39, Group::ServiceName, 92},
        {40, Group::Description, 94},
        {42, Group::Amount, 43},
        {43, Group::NetPct, 44},
        {44, Group::FreeRate, 45},
        {45, Group::Amount, 49},
        // Pasal 26 line 2's tariff leads to its tax.
        {52, Group::Rate, 53},
        // Line 8's tariff leads to the code of 9a.
        {88, Group::Rate, 91},
        {89, Group::Rate, 92},
        {90, Group::ServiceName, 93},
        {91, Group::Code, 28},
        {92, Group::Code, 32},
        {93, Group::Code, 37},
        {94, Group::Code, 42},
    });

const std::vector<int> kTabOrder = tabOrderOf(
    {26, 31, 36, 41, 85, 86, 20, 87, 23, 88, 91, 28, 89, 92, 32, 0, 93, 37, 33, 40, 94, 42, 43, 44, 45}, 0);

// The boxes of the cells both layouts have, and lines 7 and 8.
const forms::BoxCells kBoxes = commonBoxes().with({{19, "B173"},
                                                   {20, "B174"},
                                                   {87, "B175"},
                                                   {21, "B176"},
                                                   {22, "B183"},
                                                   {23, "B184"},
                                                   {88, "B185"},
                                                   {24, "B186"}});

const Tables kTables{
    "frmF113203", kTab0,  kTab1, kBlanks0,     kPasal26Blanks, kCells, 46,
    47,           80,     81,    {82, 83, 84}, {38, 39, 90},   26,     {40, 94, 42, 43, 44, 45, 49},
    kTabOrder,    &kBoxes};

using Access = ReturnAccessOf<cf113203>;

}  // namespace

frmF113203::frmF113203(QWidget* parent) : ReturnWindow2326(kTables, QLatin1StringView{}, parent) {}

std::unique_ptr<ReturnAccess> frmF113203::newReturn() const {
    return std::make_unique<Access>();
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
