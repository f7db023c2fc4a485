#include "frmF113309.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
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

const mv::WindowRegistration registration(QStringLiteral("frmF113309"), [](QWidget* parent) {
    return std::make_unique<frmF113309>(parent);
});

const QString kForm = QStringLiteral("F113309");

constexpr int kRemarks = 24;

QString cellName(int box) {
    return cells::fieldOfBox(Family4_2::cellsF113309(), box);
}

}  // namespace

const std::array<frmF113309::Row, 6>& frmF113309::rows() {
    static const std::array<Row, 6> r{{{4, 5, 40, 6},
                                       {7, 8, 34, 9},
                                       {10, 11, 36, 12},
                                       {13, 14, 37, 15},
                                       {16, 17, 38, 18},
                                       {19, 20, 39, 21}}};
    return r;
}

frmF113309::frmF113309(QWidget* parent)
    : SlipWindow4_2(kForm, QStringLiteral("02"),
                    QStringLiteral("BUKTI PEMOTONGAN/PEMUNGUTAN PPh HADIAH UNDIAN"), kHelpContext,
                    Boxes{33, 32, 35, 26, 27, 28, 2, 3, 0, 22, kRemarks, QStringLiteral("JmlB5")}, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.", "Jenis Hadiah Undian", "Jumlah Nilai Bruto\n(Rp.)", "Tarif\n(%)",
                           "PPh yang dipotong/dipungut\n(Rp.)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
    }
    for (int r = 0; r < 6; ++r) {
        const Row& row = rows()[size_t(r)];
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(r + 1), frame), r + 1, 0, Qt::AlignRight);
        g->addWidget(textBox(row.kind, cellName(row.kind), 50), r + 1, 1);
        g->addWidget(amountBox(row.gross, cellName(row.gross), false, true), r + 1, 2);
        g->addWidget(amountBox(row.rate, cellName(row.rate), true, true), r + 1, 3);
        g->addWidget(amountBox(row.tax, cellName(row.tax), false, true), r + 1, 4);
    }
    g->setColumnStretch(1, 4);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 2);
    finishLayout(4);

    for (int r = 0; r < 6; ++r) {
        const Row& row = rows()[size_t(r)];
        QLineEdit* kind = fld(row.kind);
        check(kind, [this, box = row.kind, kind] {
            set(box, kind->text());
            return true;
        });
        check(fld(row.gross), [this, r] { return checkGross(r); });
        check(fld(row.rate), [this, r] { return checkRate(r); });
        check(fld(row.tax), [this, r] { return checkTax(r); });
        mv::Validation::enterMovesTo(kind, fld(row.gross));
        mv::Validation::enterMovesTo(fld(row.gross), fld(row.rate));
        mv::Validation::enterMovesTo(fld(row.rate), fld(row.tax));
        mv::Validation::enterMovesTo(fld(row.tax), r < 5 ? fld(rows()[size_t(r + 1)].kind) : fld(kRemarks));
    }
}

frmF113309::~frmF113309() = default;

mv::AmountBox* frmF113309::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

void frmF113309::set(int box, const QVariant& v) {
    Family4_2::setAtBox(*slip_, Family4_2::cellsF113309(), box, v);
}

// A gross of 0 or below is taken: the row's tax then refuses every amount.
bool frmF113309::checkGross(int r) {
    mv::AmountBox* box = amount(rows()[size_t(r)].gross);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    set(rows()[size_t(r)].gross, box->enteredValue());
    return true;
}

bool frmF113309::checkRate(int r) {
    mv::AmountBox* box = amount(rows()[size_t(r)].rate);
    if (!rateAccepted(box)) return false;
    set(rows()[size_t(r)].rate, box->enteredValue());
    return true;
}

// The tax against the row's gross as shown (whole Rupiah). A tax left in a
// row without its kind sends the user to the kind, and is not taken.
bool frmF113309::checkTax(int r) {
    const Row& row = rows()[size_t(r)];
    mv::AmountBox* box = amount(row.tax);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    const double t = enteredOf(box);
    if (fld(row.kind)->text().trimmed().isEmpty() && t > 0) {
        mv::info(QStringLiteral("Jenis Hadiah Undian Harus Diisi"));
        mv::Validation::redirect(fld(row.kind));
        return false;
    }
    if (!taxAccepted(
            valueOf(amount(row.gross)), t,
            QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
            QStringLiteral(
                "PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Nilai Bruto")))
        return false;
    set(row.tax, box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113309::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113309>();
    {
        mv::ActionScope scope;
        if (!slip_->pCreateF113309Hdr(s.gNPWP, form(), kind(), month(), year(), correction(), provisional,
                                      taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetF113309(s.gNPWP, form(), kind(), month(), year(), correction(), provisional, taxKind())) {
        mv::ActionScope scope;
        if (deleteProvisional(provisional)) scope.commit();
        return false;
    }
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
    return fld(rows()[0].kind);
}

// A row with a tax needs its kind; the slip needs its number, its payee and
// a total tax above 0.
bool frmF113309::entryComplete() {
    for (const Row& row : rows()) {
        if (fld(row.kind)->text().trimmed().isEmpty() && enteredOf(amount(row.tax)) > 0) {
            mv::info(QStringLiteral("Jenis Hadiah Undian Harus Diisi"));
            fld(row.kind)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    const QVariant t = total();
    if (numberText().isEmpty() || payeeName().isEmpty() || payeeAddress().isEmpty() || !t.isValid() ||
        t.isNull() || t.toDouble() <= 0) {
        warnIncomplete4_2();
        return false;
    }
    return true;
}
