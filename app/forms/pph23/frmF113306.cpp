/*
 * Turns the generic SlipWindow23 into the slip of the F113306 layout by supplying a row table that
 * pairs box numbers with cell names, a layout record built on it, and the two storage calls. Both
 * calls work on the slip object slip_ and share the form, kind and tax kind codes, so a slip is
 * looked up under the same codes it was created with. The taxpayer number comes from the shell,
 * the period from the window's month, year and correction.
 */
#include "frmF113306.h"

#include "Shell.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113306"), [](QWidget* parent) {
    return std::make_unique<frmF113306>(parent);
});

const QString kForm = QStringLiteral("F113306");
const QString kKind = QStringLiteral("03");
const QString kTaxKind = QStringLiteral("114");

// No box in a row's column.
constexpr forms::BoxCell kNo{-1, nullptr};

// The income rows as the form prints them, each box with the cell it shows; the heading of row 8 names the
// regulation of the other services' list (the deduction date's).
const SlipRow23 kRows[] = {
    {"1.", "Dividen", {11, "A13"}, kNo, {42, "A15"}, {12, "A16"}, -1, false, nullptr},
    {"2.", "Bunga", {13, "A23"}, kNo, {43, "A25"}, {14, "A26"}, -1, false, nullptr},
    {"3.", "Bunga/Diskonto Obligasi", {15, "A33"}, kNo, {44, "A35"}, {16, "A36"}, -1, false, nullptr},
    {"4.", "Royalti", {17, "A43"}, kNo, {45, "A45"}, {18, "A46"}, -1, false, nullptr},
    {"5.", "Hadiah dan Penghargaan", {19, "A53"}, kNo, {46, "A55"}, {20, "A56"}, -1, false, nullptr},
    {"6.",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta",
     {21, "A63"},
     {22, "A64"},
     {47, "A65"},
     {23, "A66"},
     -1,
     false,
     nullptr},
    {"7.",
     "Jasa Teknik, Jasa Konstruksi, Jasa Manajemen dan Jasa Konsultan kecuali Konsultan Konstruksi",
     {24, "A73"},
     {25, "A74"},
     {48, "A75"},
     {26, "A76"},
     -1,
     false,
     nullptr},
    {"8.", "Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :", kNo, kNo, kNo, kNo, -1, false, "Label3_34"},
    {"a.", "", {28, "A8a3"}, {29, "A8a4"}, {49, "A8a5"}, {30, "A8a6"}, 0, false, nullptr},
    {"b.", "", {32, "A8b3"}, {33, "A8b4"}, {50, "A8b5"}, {34, "A8b6"}, 1, false, nullptr},
    {"c.", "", {36, "A8c3"}, {37, "A8c4"}, {51, "A8c5"}, {38, "A8c6"}, 2, false, nullptr},
};

// The box numbers carry on from kRows without reusing one: 39 follows the last tax box, 38, and 52
// follows the last tariff box, 51. A new row needs numbers that are free in both places.
const SlipLayout23 kLayout{
    "F113306", {1, 2, 3, 4, 5, 6, 9, 10, 7, 39, 52, QStringLiteral("JMLA6")}, kRows, 15, true, false};

}  // namespace

frmF113306::frmF113306(QWidget* parent) : SlipWindow23(kLayout, Family2326::cellsF113306(), parent) {}

frmF113306::~frmF113306() = default;

// The provisional number stands where loadSlip passes its number, so a slip created here can be
// read back by calling loadSlip with the same value.
bool frmF113306::createSlip(const QString& provisional) {
    const Shell& s = shell();
    return slip_->pCreateF113306Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                    kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

bool frmF113306::loadSlip(const QString& number) {
    return slip_->pGetF113306(shell().gNPWP, kForm, kKind, month(), year(), correction(), number, kTaxKind);
}
