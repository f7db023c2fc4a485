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
    {"1.", "Dividen", 11, -1, 42, 12, "A13", nullptr, "A15", "A16", -1, false, nullptr},
    {"2.", "Bunga", 13, -1, 43, 14, "A23", nullptr, "A25", "A26", -1, false, nullptr},
    {"3.", "Bunga/Diskonto Obligasi", 15, -1, 44, 16, "A33", nullptr, "A35", "A36", -1, false, nullptr},
    {"4.", "Royalti", 17, -1, 45, 18, "A43", nullptr, "A45", "A46", -1, false, nullptr},
    {"5.", "Hadiah dan Penghargaan", 19, -1, 46, 20, "A53", nullptr, "A55", "A56", -1, false, nullptr},
    {"6.", "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta", 21, 22, 47, 23, "A63", "A64",
     "A65", "A66", -1, false, nullptr},
    {"7.", "Jasa Teknik, Jasa Konstruksi, Jasa Manajemen dan Jasa Konsultan kecuali Konsultan Konstruksi", 24,
     25, 48, 26, "A73", "A74", "A75", "A76", -1, false, nullptr},
    {"8.", "Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :", -1, -1, -1, -1, nullptr, nullptr, nullptr,
     nullptr, -1, false, "Label3_34"},
    {"a.", "", 28, 29, 49, 30, "A8a3", "A8a4", "A8a5", "A8a6", 0, false, nullptr},
    {"b.", "", 32, 33, 50, 34, "A8b3", "A8b4", "A8b5", "A8b6", 1, false, nullptr},
    {"c.", "", 36, 37, 51, 38, "A8c3", "A8c4", "A8c5", "A8c6", 2, false, nullptr},
};

const SlipLayout23 kLayout{
    "F113306", {1, 2, 3, 4, 5, 6, 9, 10, 7, 39, 52, QStringLiteral("JMLA6")}, kRows, 15, true, false};

}  // namespace

frmF113306::frmF113306(QWidget* parent) : SlipWindow23(kLayout, parent) {}

frmF113306::~frmF113306() = default;

bool frmF113306::createSlip(const QString& provisional) {
    const Shell& s = shell();
    return slip_->pCreateF113306Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                    kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

bool frmF113306::loadSlip(const QString& number) {
    return slip_->pGetF113306(shell().gNPWP, kForm, kKind, month(), year(), correction(), number, kTaxKind);
}

const QHash<QString, frmF113306::Setter>& frmF113306::setters() const {
    static const QHash<QString, Setter> table{
        {"A13", &CF113306::aA13},   {"A15", &CF113306::aA15},   {"A16", &CF113306::aA16},
        {"A23", &CF113306::aA23},   {"A25", &CF113306::aA25},   {"A26", &CF113306::aA26},
        {"A35", &CF113306::aA35},   {"A43", &CF113306::aA43},   {"A45", &CF113306::aA45},
        {"A46", &CF113306::aA46},   {"A53", &CF113306::aA53},   {"A55", &CF113306::aA55},
        {"A56", &CF113306::aA56},   {"A63", &CF113306::aA63},   {"A64", &CF113306::aA64},
        {"A65", &CF113306::aA65},   {"A66", &CF113306::aA66},   {"A73", &CF113306::aA73},
        {"A74", &CF113306::aA74},   {"A75", &CF113306::aA75},   {"A76", &CF113306::aA76},
        {"A8a2", &CF113306::aA8a2}, {"A8a3", &CF113306::aA8a3}, {"A8a4", &CF113306::aA8a4},
        {"A8a5", &CF113306::aA8a5}, {"A8a6", &CF113306::aA8a6}, {"A8b2", &CF113306::aA8b2},
        {"A8b3", &CF113306::aA8b3}, {"A8b4", &CF113306::aA8b4}, {"A8b5", &CF113306::aA8b5},
        {"A8b6", &CF113306::aA8b6}, {"A8c2", &CF113306::aA8c2}, {"A8c3", &CF113306::aA8c3},
        {"A8c4", &CF113306::aA8c4}, {"A8c5", &CF113306::aA8c5}, {"A8c6", &CF113306::aA8c6},
    };
    return table;
}
