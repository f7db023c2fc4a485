/*
 * Supplies SlipWindow23 with the row table, layout record and storage calls of the 2009 slip
 * layout, where rent and the services are split into lettered rows. Creating and loading both go
 * through slip_ and share the codes below together with the window's period. A slip is therefore
 * read back under the same codes and period it was created with.
 */
#include "frmF113306_2009.h"

#include "Shell.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113306_2009"), [](QWidget* parent) {
    return std::make_unique<frmF113306_2009>(parent);
});

// The form code has no _2009 suffix, although the window, the layout and the storage calls do.
// Adding one would change the key under which slips of this layout are created and looked up.
const QString kForm = QStringLiteral("F113306");
const QString kKind = QStringLiteral("03");
const QString kTaxKind = QStringLiteral("114");

// No box in a row's column.
constexpr forms::BoxCell kNo{-1, nullptr};

// The income rows as the form prints them, each box with the cell it shows; rows 8a to 8c are the other
// services of line 7d.
const SlipRow23 kRows[] = {
    {"1.", "Dividen", {11, "A13"}, kNo, {50, "A15"}, {12, "A16"}, -1, false, nullptr},
    {"2.", "Bunga", {13, "A23"}, kNo, {51, "A25"}, {14, "A26"}, -1, false, nullptr},
    {"3.", "Bunga/Diskonto Obligasi", {15, "A33"}, kNo, {52, "A35"}, {16, "A36"}, -1, false, nullptr},
    {"4.", "Royalti", {17, "A43"}, kNo, {53, "A45"}, {18, "A46"}, -1, false, nullptr},
    {"5.", "Hadiah dan Penghargaan", {19, "A53"}, kNo, {54, "A55"}, {20, "A56"}, -1, false, nullptr},
    {"6.",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta **)\na. khusus kendaraan angkutan darat",
     {21, "A63a"},
     {22, "A64a"},
     {55, "A65a"},
     {23, "A66a"},
     -1,
     true,
     nullptr},
    {"",
     "b. selain angkutan darat",
     {24, "A63b"},
     {25, "A64b"},
     {56, "A65b"},
     {26, "A66b"},
     -1,
     true,
     nullptr},
    {"7.",
     "Jasa Teknik, Jasa Manajemen, Jasa Konsultansi dan jasa lain sesuai PER-70/PJ/2007 :\na. Jasa Teknik",
     {27, "A73a"},
     {28, "A74a"},
     {57, "A75a"},
     {29, "A76a"},
     -1,
     false,
     nullptr},
    {"", "b. Jasa Manajemen", {30, "A73b"}, {31, "A74b"}, {58, "A75b"}, {32, "A76b"}, -1, false, nullptr},
    {"",
     "c. Jasa Konsultasi kecuali konsultasi konstruksi",
     {33, "A73c"},
     {34, "A74c"},
     {59, "A75c"},
     {35, "A76c"},
     -1,
     false,
     nullptr},
    {"1.", "d. Jasa lain : ***)", {37, "A8a3"}, {38, "A8a4"}, {60, "A8a5"}, {39, "A8a6"}, 0, false, nullptr},
    {"2.", "", {41, "A8b3"}, {42, "A8b4"}, {61, "A8b5"}, {43, "A8b6"}, 1, false, nullptr},
    {"3.", "", {45, "A8c3"}, {46, "A8c4"}, {62, "A8c5"}, {47, "A8c6"}, 2, false, nullptr},
};

// Box 48 follows the last tax box of kRows, 47, and box 63 follows the last tariff box, 62; keep
// the numbers of the two tables distinct when a row is added.
const SlipLayout23 kLayout{
    "F113306_2009", {1, 2, 3, 4, 5, 6, 9, 10, 7, 48, 63, QStringLiteral("JMLA6")}, kRows, 15, false, true};

}  // namespace

frmF113306_2009::frmF113306_2009(QWidget* parent)
    : SlipWindow23(kLayout, Family2326::cellsF113306_2009(), parent) {}

frmF113306_2009::~frmF113306_2009() = default;

// slip_ is used without a test, so it must already hold an object. The provisional number takes
// the key position that loadSlip gives to the number.
bool frmF113306_2009::createSlip(const QString& provisional) {
    const Shell& s = shell();
    return slip_->pCreateF113306_2009Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                         kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

bool frmF113306_2009::loadSlip(const QString& number) {
    return slip_->pGetF113306_2009(shell().gNPWP, kForm, kKind, month(), year(), correction(), number,
                                   kTaxKind);
}
