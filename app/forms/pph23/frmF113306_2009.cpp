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
    {"1.", "Dividen", 11, -1, 50, 12, -1, false, nullptr},
    {"2.", "Bunga", 13, -1, 51, 14, -1, false, nullptr},
    {"3.", "Bunga/Diskonto Obligasi", 15, -1, 52, 16, -1, false, nullptr},
    {"4.", "Royalti", 17, -1, 53, 18, -1, false, nullptr},
    {"5.", "Hadiah dan Penghargaan", 19, -1, 54, 20, -1, false, nullptr},
    {"6.",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta **)\na. khusus kendaraan angkutan darat",
     21, 22, 55, 23, -1, true, nullptr},
    {"", "b. selain angkutan darat", 24, 25, 56, 26, -1, true, nullptr},
    {"7.",
     "Jasa Teknik, Jasa Manajemen, Jasa Konsultansi dan jasa lain sesuai PER-70/PJ/2007 :\na. Jasa Teknik",
     27, 28, 57, 29, -1, false, nullptr},
    {"", "b. Jasa Manajemen", 30, 31, 58, 32, -1, false, nullptr},
    {"", "c. Jasa Konsultasi kecuali konsultasi konstruksi", 33, 34, 59, 35, -1, false, nullptr},
    {"1.", "d. Jasa lain : ***)", 37, 38, 60, 39, 0, false, nullptr},
    {"2.", "", 41, 42, 61, 43, 1, false, nullptr},
    {"3.", "", 45, 46, 62, 47, 2, false, nullptr},
};

const SlipLayout23 kLayout{
    "F113306_2009", {1, 2, 3, 4, 5, 6, 9, 10, 7, 48, 63, QStringLiteral("JMLA6")}, kRows, 15, false, true};

}  // namespace

frmF113306_2009::frmF113306_2009(QWidget* parent)
    : SlipWindow23(kLayout, Family2326::cellsF113306_2009(), parent) {}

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
