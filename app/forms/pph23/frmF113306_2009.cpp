#include "frmF113306_2009.h"

#include "Shell.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113306_2009"), [](QWidget* parent) {
    return std::make_unique<frmF113306_2009>(parent);
});

const QString kForm = QStringLiteral("F113306");
const QString kKind = QStringLiteral("03");
const QString kTaxKind = QStringLiteral("114");

// The income rows as the form prints them; rows 8a to 8c are the other
// services of line 7d.
const SlipRow23 kRows[] = {
    {"1.", "Dividen", 11, -1, 50, 12, "A13", nullptr, "A15", "A16", -1, false, nullptr},
    {"2.", "Bunga", 13, -1, 51, 14, "A23", nullptr, "A25", "A26", -1, false, nullptr},
    {"3.", "Bunga/Diskonto Obligasi", 15, -1, 52, 16, "A33", nullptr, "A35", "A36", -1, false, nullptr},
    {"4.", "Royalti", 17, -1, 53, 18, "A43", nullptr, "A45", "A46", -1, false, nullptr},
    {"5.", "Hadiah dan Penghargaan", 19, -1, 54, 20, "A53", nullptr, "A55", "A56", -1, false, nullptr},
    {"6.",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta **)\na. khusus kendaraan angkutan darat",
     21, 22, 55, 23, "A63a", "A64a", "A65a", "A66a", -1, true, nullptr},
    {"", "b. selain angkutan darat", 24, 25, 56, 26, "A63b", "A64b", "A65b", "A66b", -1, true, nullptr},
    {"7.",
     "Jasa Teknik, Jasa Manajemen, Jasa Konsultansi dan jasa lain sesuai PER-70/PJ/2007 :\na. Jasa Teknik",
     27, 28, 57, 29, "A73a", "A74a", "A75a", "A76a", -1, false, nullptr},
    {"", "b. Jasa Manajemen", 30, 31, 58, 32, "A73b", "A74b", "A75b", "A76b", -1, false, nullptr},
    {"", "c. Jasa Konsultasi kecuali konsultasi konstruksi", 33, 34, 59, 35, "A73c", "A74c", "A75c", "A76c",
     -1, false, nullptr},
    {"1.", "d. Jasa lain : ***)", 37, 38, 60, 39, "A8a3", "A8a4", "A8a5", "A8a6", 0, false, nullptr},
    {"2.", "", 41, 42, 61, 43, "A8b3", "A8b4", "A8b5", "A8b6", 1, false, nullptr},
    {"3.", "", 45, 46, 62, 47, "A8c3", "A8c4", "A8c5", "A8c6", 2, false, nullptr},
};

const SlipLayout23 kLayout{
    "F113306_2009", {1, 2, 3, 4, 5, 6, 9, 10, 7, 48, 63, QStringLiteral("JMLA6")}, kRows, 15, false, true};

}  // namespace

frmF113306_2009::frmF113306_2009(QWidget* parent) : SlipWindow23(kLayout, parent) {}

frmF113306_2009::~frmF113306_2009() = default;

bool frmF113306_2009::createSlip(const QString& provisional) {
    const Shell& s = shell();
    return slip_->pCreateF113306_2009Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                         kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

bool frmF113306_2009::loadSlip(const QString& number) {
    return slip_->pGetF113306_2009(shell().gNPWP, kForm, kKind, month(), year(), correction(), number,
                                   kTaxKind);
}

const QHash<QString, frmF113306_2009::Setter>& frmF113306_2009::setters() const {
    static const QHash<QString, Setter> table{
        {"A13", &CF113306_2009::aA13},   {"A15", &CF113306_2009::aA15},   {"A16", &CF113306_2009::aA16},
        {"A23", &CF113306_2009::aA23},   {"A25", &CF113306_2009::aA25},   {"A26", &CF113306_2009::aA26},
        {"A35", &CF113306_2009::aA35},   {"A43", &CF113306_2009::aA43},   {"A45", &CF113306_2009::aA45},
        {"A46", &CF113306_2009::aA46},   {"A53", &CF113306_2009::aA53},   {"A55", &CF113306_2009::aA55},
        {"A56", &CF113306_2009::aA56},   {"A63a", &CF113306_2009::aA63a}, {"A64a", &CF113306_2009::aA64a},
        {"A65a", &CF113306_2009::aA65a}, {"A66a", &CF113306_2009::aA66a}, {"A63b", &CF113306_2009::aA63b},
        {"A64b", &CF113306_2009::aA64b}, {"A65b", &CF113306_2009::aA65b}, {"A66b", &CF113306_2009::aA66b},
        {"A73a", &CF113306_2009::aA73a}, {"A74a", &CF113306_2009::aA74a}, {"A75a", &CF113306_2009::aA75a},
        {"A76a", &CF113306_2009::aA76a}, {"A73b", &CF113306_2009::aA73b}, {"A74b", &CF113306_2009::aA74b},
        {"A75b", &CF113306_2009::aA75b}, {"A76b", &CF113306_2009::aA76b}, {"A73c", &CF113306_2009::aA73c},
        {"A74c", &CF113306_2009::aA74c}, {"A75c", &CF113306_2009::aA75c}, {"A76c", &CF113306_2009::aA76c},
        {"A8a2", &CF113306_2009::aA8a2}, {"A8a3", &CF113306_2009::aA8a3}, {"A8a4", &CF113306_2009::aA8a4},
        {"A8a5", &CF113306_2009::aA8a5}, {"A8a6", &CF113306_2009::aA8a6}, {"A8b2", &CF113306_2009::aA8b2},
        {"A8b3", &CF113306_2009::aA8b3}, {"A8b4", &CF113306_2009::aA8b4}, {"A8b5", &CF113306_2009::aA8b5},
        {"A8b6", &CF113306_2009::aA8b6}, {"A8c2", &CF113306_2009::aA8c2}, {"A8c3", &CF113306_2009::aA8c3},
        {"A8c4", &CF113306_2009::aA8c4}, {"A8c5", &CF113306_2009::aA8c5}, {"A8c6", &CF113306_2009::aA8c6},
    };
    return table;
}
