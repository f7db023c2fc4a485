#include "forms/pph23/frmF113203.h"

#include "CF113306.h"
#include "CGeneralClass.h"
#include "Cells2326.h"
#include "Regulations2326.h"
#include "cf113203.h"
#include "forms/pph23/ReturnAccessOf.h"
#include "mv/WindowRegistry.h"

using namespace return2326;

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113203"), [](QWidget* parent) {
    return std::make_unique<frmF113203>(parent);
});

// The boxes that show no cell: the names of the other services 9a to 9c
// and the total in words of each tab.
constexpr int kName9a = 38, kName9b = 39, kName9c = 90, kWords0 = 47, kWords1 = 81;

// Lines 7 and 8 undivided, the other services 9a to 9c by code and the
// free line 10.
const std::vector<Row> kTab0 = pasal23Rows({
    {"7.         Sewa dan Penghasilan lain sehubungan dengan penggunaan harta", 18, -1, -1, "B173", "B174",
     "B175", "B176"},
    {"8.         Jasa Teknik, Jasa Manajemen, Jasa Konstruksi dan Jasa Konsultan kecuali\nkonsultan "
     "konstruksi",
     28, -1, -1, "B183", "B184", "B185", "B186"},
    {"9.         Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :", -1, -1, -1, -1, -1, -1, -1, "Label3_34"},
    {"a.", -1, kName9a, "B19A2", "B19A3", "B19A4", "B19A5", "B19A6"},
    {"b.", -1, kName9b, "B19B2", "B19B3", "B19B4", "B19B5", "B19B6"},
    {"c.", -1, kName9c, "B19C2", "B19C3", "B19C4", "B19C5", "B19C6"},
    {"10.", -1, "B1101", "B1102", "B1103", "B1104", "B1105", "B1106"},
    {"Jumlah", -1, -1, -1, -1, -1, -1, "JMLB16"},
    {"Terbilang", -1, kWords0, -1, -1, -1, -1, -1},
});

const auto kTab1 = pasal26Rows(kWords1);

const Blank kBlanks0[] = {{"Text5", 0, 5}};

// Every box with its editing group and where Enter goes after an accepted
// value, mostly the boxes the user types into. Enter goes from tariff to
// tariff through lines 1 to 8 and the Pasal 26 tab; the other services and
// the free line state their own walk.
const std::vector<Cell> kCells =
    cellsOf({headerCells(kWords0, kWords1),
             rowCells(std::span(kTab0).first(8), Walk::TariffToTariff, Group::NetPct, kName9a),
             rowCells(std::span(kTab1).first(10), Walk::TariffToTariff, Group::NetPct, "C1"), countCells()},
            {
                {"B19B5", Group::Rate, "B19C2"},
                {"B19B6", Group::Amount, kName9c},
                {"B19A3", Group::Amount, "B19A4"},
                {"B19A4", Group::NetPct, "B19A5"},
                {"B19A6", Group::Amount, kName9b},
                {"B19B3", Group::Amount, "B19B4"},
                {"B19B4", Group::NetPct, "B19B5"},
                {"B19C5", Group::Rate, "B19C6"},
                {"B19C6", Group::Amount, "B1101"},
                {"B19C3", Group::Amount, "B19C4"},
                {"B19C4", Group::NetPct, "B19C5"},
                {kName9a, Group::ServiceName, "B19A2"},
                {kName9b, Group::ServiceName, "B19B2"},
                {"B1101", Group::Description, "B1102"},
                {"B1103", Group::Amount, "B1104"},
                {"B1104", Group::NetPct, "B1105"},
                {"B1105", Group::FreeRate, "B1106"},
                {"B1106", Group::Amount, "B215"},
                // Pasal 26 line 2's tariff leads to its tax.
                {"B225", Group::Rate, "B226"},
                // Line 8's tariff leads to the code of 9a.
                {"B185", Group::Rate, "B19A2"},
                {"B19A5", Group::Rate, "B19B2"},
                {kName9c, Group::ServiceName, "B19C2"},
                {"B19A2", Group::Code, "B19A4"},
                {"B19B2", Group::Code, "B19B4"},
                {"B19C2", Group::Code, "B19C4"},
                {"B1102", Group::Code, "B1103"},
            });

const std::vector<Box> kTabOrder =
    tabOrderOf({"B115",  "B125",  "B135",  "B145",  "B155",  "B165",  "B174",  "B175",  "B184",
                "B185",  "B19A2", "B19A4", "B19A5", "B19B2", "B19B4", "B19B5", "B19C2", "B19C4",
                "B19C5", "B1101", "B1102", "B1103", "B1104", "B1105", "B1106"});

// The boxes of the cells both layouts have, and lines 7 and 8.
const forms::BoxCells kBoxes = commonBoxes().with({{19, "B173"},
                                                   {20, "B174"},
                                                   {87, "B175"},
                                                   {21, "B176"},
                                                   {22, "B183"},
                                                   {23, "B184"},
                                                   {88, "B185"},
                                                   {24, "B186"}});

const Tables kTables{"frmF113203", kTab0,          kTab1,
                     kBlanks0,     kPasal26Blanks, kCells,
                     kWords0,      kWords1,        {kName9a, kName9b, kName9c},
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
    return services::listOf(general, services::latest(services::Forms::Older));
}

QString frmF113203::servicesButtonCaption(int taxYear) const {
    return QString::fromLatin1(services::regulationOfYear(taxYear, services::Forms::Older).listButton);
}

QString frmF113203::row9Caption(const QDate& ninthDay) const {
    return QStringLiteral("9.         ") +
           QString::fromLatin1(services::regulationOn(ninthDay, services::Forms::Older).slipCaption);
}
