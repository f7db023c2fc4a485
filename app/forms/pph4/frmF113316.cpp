/*
 * Sets up the construction slip, whose three service rows share the grid and handling of the
 * tax-rows base class. The constructor gives that base the box map and the cells of each row; the
 * create and read hooks fill the slip, and the total is taken from its "JmlB5" cell.
 */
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
    // Each row lists its cells in column order. The leading null marks a description without a
    // cell: those texts are the fixed captions, which must stay in the same order as the rows.
    layTaxRows(
        boxCells(),
        {"No.", "Uraian", "Jumlah Nilai Bruto\n(Rp.)", "Tarif\n(%)", "PPh yang dipotong/dipungut\n(Rp.)"},
        {{nullptr, "B13", "B14", "B15"}, {nullptr, "B23", "B24", "B25"}, {nullptr, "B33", "B34", "B35"}},
        {"Jasa Pelaksanaan Konstruksi", "Jasa Perencanaan Konstruksi", "Jasa Pengawasan Konstruksi"}, 3,
        kRemarks);
}

frmF113316::~frmF113316() = default;

const forms::BoxCells& frmF113316::boxCells() {
    // The numbers follow no formula: the second row has gross in box 6, rate in 7 and tax in 37,
    // while the third row's tax is box 10. Look boxes up here instead of calculating them.
    static const forms::BoxCells boxes{
        {4, "B13"},  {5, "B14"}, {36, "B15"}, {6, "B23"},  {7, "B24"},
        {37, "B25"}, {8, "B33"}, {9, "B34"},  {10, "B35"},
    };
    return boxes;
}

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
    // The same cell name is given to the base class in the constructor; the two must stay equal.
    return slip_->rs4_2Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113316::firstIncomeBox() const {
    return fld(taxRows()[0].gross);
}

bool frmF113316::entryComplete() {
    return partiesComplete(total());
}
