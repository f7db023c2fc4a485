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

// The income rows as the form prints them; the heading of row 8 names the
// regulation of the other services' list (the deduction date's).
const SlipRow23 kRows[] = {
    {"1.", "Dividen", 11, -1, 42, 12, -1, false, nullptr},
    {"2.", "Bunga", 13, -1, 43, 14, -1, false, nullptr},
    {"3.", "Bunga/Diskonto Obligasi", 15, -1, 44, 16, -1, false, nullptr},
    {"4.", "Royalti", 17, -1, 45, 18, -1, false, nullptr},
    {"5.", "Hadiah dan Penghargaan", 19, -1, 46, 20, -1, false, nullptr},
    {"6.", "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta", 21, 22, 47, 23, -1, false,
     nullptr},
    {"7.", "Jasa Teknik, Jasa Konstruksi, Jasa Manajemen dan Jasa Konsultan kecuali Konsultan Konstruksi", 24,
     25, 48, 26, -1, false, nullptr},
    {"8.", "Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :", -1, -1, -1, -1, -1, false, "Label3_34"},
    {"a.", "", 28, 29, 49, 30, 0, false, nullptr},
    {"b.", "", 32, 33, 50, 34, 1, false, nullptr},
    {"c.", "", 36, 37, 51, 38, 2, false, nullptr},
};

const SlipLayout23 kLayout{
    "F113306", {1, 2, 3, 4, 5, 6, 9, 10, 7, 39, 52, QStringLiteral("JMLA6")}, kRows, 15, true, false};

}  // namespace

frmF113306::frmF113306(QWidget* parent) : SlipWindow23(kLayout, Family2326::cellsF113306(), parent) {}

frmF113306::~frmF113306() = default;

bool frmF113306::createSlip(const QString& provisional) {
    const Shell& s = shell();
    return slip_->pCreateF113306Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                    kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

bool frmF113306::loadSlip(const QString& number) {
    return slip_->pGetF113306(shell().gNPWP, kForm, kKind, month(), year(), correction(), number, kTaxKind);
}
