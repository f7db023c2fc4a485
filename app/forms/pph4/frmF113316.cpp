#include "frmF113316.h"

#include <QGroupBox>
#include <QLineEdit>

#include "Cells4_2.h"
#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113316"), [](QWidget* parent) {
    return std::make_unique<frmF113316>(parent);
});

const QString kForm = QStringLiteral("F113316");

constexpr int kNumber = 0;
constexpr int kTotal = 11;
constexpr int kRemarks = 12;

}  // namespace

frmF113316::frmF113316(QWidget* parent)
    : TaxRowsWindow4_2(kForm, QStringLiteral("06"),
                       QStringLiteral("BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)"),
                       kHelpContext, shell().gJenisBP2, Groups{2, 3, 32, 35},
                       Boxes{33, 0, 0, 26, 27, 28, 0, 0, kNumber, kTotal, kRemarks, QStringLiteral("JmlB5")},
                       QStringLiteral("cmdNext"), parent) {
    layTaxRows(
        Family4_2::cellsF113316(),
        {"No.", "Uraian", "Jumlah Nilai Bruto\n(Rp.)", "Tarif\n(%)", "PPh yang dipotong/dipungut\n(Rp.)"},
        {{-1, 4, 5, 36}, {-1, 6, 7, 37}, {-1, 8, 9, 10}},
        {"Jasa Pelaksanaan Konstruksi", "Jasa Perencanaan Konstruksi", "Jasa Pengawasan Konstruksi"}, 3,
        kRemarks);
}

frmF113316::~frmF113316() = default;

// ---- The slip ---------------------------------------------------------------------

bool frmF113316::createSlip(CF113316& slip, const QString& provisional) {
    const Shell& s = shell();
    return slip.pCreateF113316Hdr(s.gNPWP, form(), kind(), month(), year(), correction(), provisional,
                                  taxKind(), variant(), s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

bool frmF113316::readSlip(CF113316& slip, const QString& number) {
    return slip.pGetF113316(shell().gNPWP, form(), kind(), month(), year(), correction(), number, taxKind());
}

QVariant frmF113316::total() const {
    return slip_->rs4_2Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113316::firstIncomeBox() const {
    return fld(taxRows()[0].gross);
}

bool frmF113316::entryComplete() {
    return partiesComplete(total());
}
