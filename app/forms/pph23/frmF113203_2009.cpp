#include "forms/pph23/frmF113203_2009.h"

#include "CF113306_2009.h"
#include "CGeneralClass.h"
#include "Cells2326.h"
#include "Regulations2326.h"
#include "cf113203_2009.h"
#include "forms/pph23/ReturnAccessOf.h"
#include "mv/WindowRegistry.h"

using namespace return2326;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113203_2009"), [](QWidget* parent) {
    return std::make_unique<frmF113203_2009>(parent);
});

// The boxes that show no cell: the names of the three other services and
// the total in words of each tab.
constexpr int kName1 = 34, kName2 = 39, kName3 = 49, kWords0 = 60, kWords1 = 109;

// Lines 7a to 8c, the three other-services rows and the free line 9.
const std::vector<Row> kTab0 = pasal23Rows({
    {"7.         Sewa dan Penghasilan lain sehubungan dengan penggunaan harta **)", -1, -1, -1, -1, -1, -1,
     -1},
    {"a. khusus kendaraan angkutan darat", 18, -1, -1, "B173a", "B174a", "B175a", "B176a"},
    {"b. selain angkutan darat", 0, -1, -1, "B173b", "B174b", "B175b", "B176b"},
    {"8.         Jasa Teknik, Jasa Manajemen, Jasa Konsultansi dan jasa lain \nsesuai PER-70/PJ/2007 :", -1,
     -1, -1, -1, -1, -1, -1},
    {"a. Jasa Teknik", 28, -1, -1, "B183a", "B184a", "B185a", "B186a"},
    {"b. Jasa Manajemen", 19, -1, -1, "B183b", "B184b", "B185b", "B186b"},
    {"c. Jasa Konsultasi kecuali konsultasi konstruksi", 24, -1, -1, "B183c", "B184c", "B185c", "B186c"},
    {"d. Jasa lain : ***)", -1, -1, -1, -1, -1, -1, -1},
    {"1.", -1, kName1, "B19A2", "B19A3", "B19A4", "B19A5", "B19A6"},
    {"2.", -1, kName2, "B19B2", "B19B3", "B19B4", "B19B5", "B19B6"},
    {"3.", -1, kName3, "B19C2", "B19C3", "B19C4", "B19C5", "B19C6"},
    {"9.", -1, "B1101", "B1102", "B1103", "B1104", "B1105", "B1106"},
    {"Jumlah", -1, -1, -1, -1, -1, -1, "JMLB16"},
    {"Terbilang", -1, kWords0, -1, -1, -1, -1, -1},
});

const auto kTab1 = pasal26Rows(kWords1);

// Every box with its editing group and where Enter goes after an accepted
// value: every box of the window in turn, the read-only ones too.
const std::vector<Cell> kCells = cellsOf(
    {headerCells(kWords0, kWords1), rowCells(std::span(kTab0).first(18), Walk::InTurn, Group::NetPct, "B215"),
     rowCells(std::span(kTab1).first(10), Walk::InTurn, Group::Rate, "C1"), countCells()},
    {
        // The free line: its description, then its tariff before its
        // net income.
        {"B1101", Group::Description, "B1102"},
        {"B1103", Group::Amount, "B1105"},
        {"B1104", Group::NetPct, "B1106"},
        {"B1105", Group::Rate, "B1104"},
        // The last Pasal 26 tariff leads to the ticks.
        {"B2105", Group::Rate, kCheck1},
    });

// The cells the user types into, row by row; rows 7b, 8b and 8c follow 7a
// and 8a.
const std::vector<Box> kTabOrder = tabOrderOf(
    {"B115",  "B125",  "B135",  "B145",  "B155",  "B165",  "B174a", "B175a", "B174b", "B175b", "B184a",
     "B185a", "B184b", "B185b", "B184c", "B185c", "B19A2", "B19A4", "B19A5", "B19B2", "B19B4", "B19B5",
     "B19C2", "B19C4", "B19C5", "B1101", "B1102", "B1103", "B1104", "B1105", "B1106"});

// The older window's boxes of the cells both layouts have, the tariffs of
// lines 1 to 6 and the other services' boxes numbered after lines 7 and 8,
// part II 28 boxes on; then lines 7a to 8c.
// clang-format off
const forms::BoxCells kBoxes =
    commonBoxes()
        .moved({{61, "B115"}, {62, "B125"}, {63, "B135"}, {64, "B145"}, {65, "B155"}, {66, "B165"},
                {35, "B19A2"}, {36, "B19A3"}, {37, "B19A4"}, {72, "B19A5"}, {38, "B19A6"},
                {40, "B19B2"}, {41, "B19B3"}, {42, "B19B4"}, {73, "B19B5"}, {43, "B19B6"},
                {50, "B19C2"}, {51, "B19C3"}, {52, "B19C4"}, {74, "B19C5"}, {53, "B19C6"},
                {54, "B1101"}, {55, "B1102"}, {56, "B1103"}, {57, "B1104"}, {75, "B1105"},
                {58, "B1106"}, {59, "JMLB16"}})
        .shifted("B213", "C5", 28)
        .with({{19, "B173a"}, {20, "B174a"}, {67, "B175a"}, {21, "B176a"},
               {22, "B173b"}, {23, "B174b"}, {68, "B175b"}, {24, "B176b"},
               {25, "B183a"}, {26, "B184a"}, {69, "B185a"}, {27, "B186a"},
               {28, "B183b"}, {29, "B184b"}, {70, "B185b"}, {30, "B186b"},
               {31, "B183c"}, {32, "B184c"}, {71, "B185c"}, {33, "B186c"}});
// clang-format on

const Tables kTables{"frmF113203_2009",        kTab0,     kTab1,   {},
                     kPasal26Blanks,           kCells,    kWords0, kWords1,
                     {kName1, kName2, kName3}, kTabOrder, &kBoxes};

using Access = ReturnAccessOf<cf113203_2009>;

}  // namespace

frmF113203_2009::frmF113203_2009(QWidget* parent) : ReturnWindow2326(kTables, CodeSets::k2009, parent) {}

std::unique_ptr<ReturnAccess> frmF113203_2009::newReturn() const {
    return std::make_unique<Access>();
}

bool frmF113203_2009::servicesListExists(const QString& npwp, int month, int year, int corr) const {
    return CF113306_2009().pCheckExistOfListJasa(npwp, month, year, corr);
}

mv::Recordset frmF113203_2009::currentList(CGeneralClass& general, int taxYear) const {
    return general.rsJasaLain(taxYear);
}

QString frmF113203_2009::servicesButtonCaption(int taxYear) const {
    return QString::fromLatin1(services::regulationOfYear(taxYear).listButton);
}
