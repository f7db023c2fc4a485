/*
 * Enters and checks a slip of six prize rows. The constructor describes the boxes and the table to
 * its base class, and the overrides create or read the slip, recompute it and judge whether it is
 * complete. slip_ is set by startNewSlip or openStoredSlip; recompute and total use it without a
 * test, so one of those two has to come first.
 */
#include "frmF113309.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "Cells4_2.h"
#include "forms/common/SlipEntry.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

// A namespace-scope constant: its constructor runs at program start and ties the window's name to
// the function that makes the window.
const mv::WindowRegistration registration(QStringLiteral("frmF113309"), [](QWidget* parent) {
    return std::make_unique<frmF113309>(parent);
});

const QString kForm = QStringLiteral("F113309");

constexpr int kRemarks = 24;

}  // namespace

frmF113309::frmF113309(QWidget* parent)
    : TaxRowsWindow4_2(kForm, QStringLiteral("02"),
                       QStringLiteral("BUKTI PEMOTONGAN/PEMUNGUTAN PPh HADIAH UNDIAN"), kHelpContext,
                       Boxes{33, 32, 35, 26, 27, 28, 2, 3, 0, 22, kRemarks, QStringLiteral("JmlB5")},
                       parent) {
    layTaxRows(boxCells(),
               {"No.", "Jenis Hadiah Undian", "Jumlah Nilai Bruto\n(Rp.)", "Tarif\n(%)",
                "PPh yang dipotong/dipungut\n(Rp.)"},
               {{"B12", "B13", "B14", "B15"},
                {"B22", "B23", "B24", "B25"},
                {"B32", "B33", "B34", "B35"},
                {"B42", "B43", "B44", "B45"},
                {"B52", "B53", "B54", "B55"},
                {"B62", "B63", "B64", "B65"}},
               {}, 4, kRemarks);
}

// The box numbers do not follow the table: row 1 is boxes 4, 5, 40 and 6 for B12 to B15, and box
// 36 shows B34, the rate of row 3.
const forms::BoxCells& frmF113309::boxCells() {
    static const forms::BoxCells boxes{
        {4, "B12"},  {5, "B13"},  {40, "B14"}, {6, "B15"},  {7, "B22"},  {8, "B23"},
        {34, "B24"}, {9, "B25"},  {10, "B32"}, {11, "B33"}, {36, "B34"}, {12, "B35"},
        {13, "B42"}, {14, "B43"}, {37, "B44"}, {15, "B45"}, {16, "B52"}, {17, "B53"},
        {38, "B54"}, {18, "B55"}, {19, "B62"}, {20, "B63"}, {39, "B64"}, {21, "B65"},
    };
    return boxes;
}

frmF113309::~frmF113309() = default;

// A tax left in a row without its kind sends the user to the kind, and is
// not taken.
bool frmF113309::taxTaken(const TaxRow& row, double tax) {
    if (fld(row.kind)->text().trimmed().isEmpty() && tax > 0) {
        mv::info(QStringLiteral("Jenis Hadiah Undian Harus Diisi"));
        mv::Validation::redirect(fld(row.kind));
        return false;
    }
    return true;
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113309::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113309>();
    {
        // The header is stored in a scope that ends before the read below; commit is tried only
        // when the creation succeeded.
        mv::ActionScope scope;
        if (!slip_->pCreateF113309Hdr(s.gNPWP, form(), kind(), month(), year(), correction(), provisional,
                                      taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetF113309(s.gNPWP, form(), kind(), month(), year(), correction(), provisional, taxKind())) {
        // The header is already committed here, so just returning would leave it stored; it is
        // deleted in a scope of its own.
        mv::ActionScope scope;
        if (deleteProvisional(provisional)) scope.commit();
        return false;
    }
    // Only a new slip asks for the tax rates; openStoredSlip leaves this step out, so a stored
    // slip is computed from what was read.
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return true;
}

bool frmF113309::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113309>();
    if (!slip_->pGetF113309(s.gNPWP, form(), kind(), month(), year(), correction(), number, taxKind()))
        return false;
    if (!slipFound()) return false;
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return true;
}

void frmF113309::recompute() {
    slip_->pHitPjk(1);
}

QVariant frmF113309::total() const {
    return slip_->rs4_2Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113309::firstIncomeBox() const {
    return fld(taxRows()[0].kind);
}

// A row with a tax needs its kind; the slip needs its number, its payee and
// a total tax above 0.
bool frmF113309::entryComplete() {
    // Repeats the test of taxTaken over all rows, since a kind can be emptied after its row's tax
    // was taken. Blanks alone count as empty.
    for (const TaxRow& row : taxRows()) {
        if (fld(row.kind)->text().trimmed().isEmpty() && enteredOf(amount(row.tax)) > 0) {
            mv::info(QStringLiteral("Jenis Hadiah Undian Harus Diisi"));
            fld(row.kind)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // An invalid or null total is ruled out before its number is compared, so a slip without a
    // total counts as incomplete.
    const QVariant t = total();
    if (numberText().isEmpty() || payeeName().isEmpty() || payeeAddress().isEmpty() || !t.isValid() ||
        t.isNull() || t.toDouble() <= 0) {
        warnIncomplete4_2();
        return false;
    }
    return true;
}
