/*
 * Builds and checks a slip with a single income row of interest, tariff and tax. The constructor
 * lays out the three boxes and ties each to a check, which refuses a bad value with a message or
 * writes an accepted one to the slip object slip_. Starting or opening a slip replaces that
 * object, and afterLoad then fetches the minimum interest that the income and tax checks compare
 * against. The checks therefore depend on a slip having been loaded first.
 */
#include "frmF113307.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Cells2326.h"
#include "forms/common/BoxCells.h"
#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113307"), [](QWidget* parent) {
    return std::make_unique<frmF113307>(parent);
});

const QString kForm = QStringLiteral("F113307");
const QString kKind = QStringLiteral("04");
const QString kTaxKind = QStringLiteral("114");

// The boxes of the one income row.
constexpr int kIncome = 11;
constexpr int kTax = 12;
constexpr int kRate = 14;

}  // namespace

// The income boxes and the cells of the slip they show.
const forms::BoxCells& frmF113307::boxCells() {
    // Built at the first call and shared from then on; the constructor reads the cell names from
    // here, so a box and its cell are paired in one place.
    static const forms::BoxCells boxes{{kIncome, "JMLPHSL"}, {kRate, "TARIFPHSL"}, {kTax, "PPHDIPTG"}};
    return boxes;
}

// The slip has one row, so its tax cell PPHDIPTG also serves as the total, and -1 is passed where
// a window with a separate total box gives that box's number.
frmF113307::frmF113307(QWidget* parent)
    : PayeeSlipWindowOf(kForm, QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN FINAL PASAL 23 (FINAL)"),
                        kHelpContext, Boxes{1, 2, 3, 4, 5, 6, 9, 10, 7, -1, 15, QStringLiteral("PPHDIPTG")},
                        parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.\n(1)", "Jenis Penghasilan\n(2)", "Jumlah Penghasilan\n(Rp)\n(3)",
                           "Tarif (%)\n(4)", "PPh yang dipotong\n(Rp)\n(5)"};
    // The bound 5 has to match the number of headings and the columns filled below: number,
    // caption, interest, tariff and tax.
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        h->setWordWrap(true);
        g->addWidget(h, 0, c);
    }
    g->addWidget(new QLabel(QStringLiteral("1."), frame), 1, 0, Qt::AlignTop | Qt::AlignRight);
    auto* caption = new QLabel(QStringLiteral("Bunga Simpanan yang dibayarkan oleh Koperasi"), frame);
    caption->setWordWrap(true);
    g->addWidget(caption, 1, 1);
    // Each box shows the cell the window's map gives it.
    const auto box = [this](int index, bool rate) {
        return amountBox(index, QString::fromLatin1(boxCells().cellAt(index)), rate, true);
    };
    g->addWidget(box(kIncome, false), 1, 2, Qt::AlignBottom);
    g->addWidget(box(kRate, true), 1, 3, Qt::AlignBottom);
    g->addWidget(box(kTax, false), 1, 4, Qt::AlignBottom);
    // The caption column gets 4 of the 7 stretch parts and the three amount columns one part
    // apiece; the number column gets no stretch.
    g->setColumnStretch(1, 4);
    for (int c = 2; c < 5; ++c) g->setColumnStretch(c, 1);
    finishLayout(4);

    check(fld(kIncome), [this] { return checkIncome(); });
    check(fld(kRate), [this] { return checkRate(); });
    check(fld(kTax), [this] { return checkTax(); });
    // Enter follows the printed columns, not the box numbers: 11, then 14, then 12, then the
    // remark in box 15. Where box 15 leads is decided in afterLoad, because it depends on the
    // loaded return.
    mv::Validation::enterMovesTo(fld(kIncome), fld(kRate));
    mv::Validation::enterMovesTo(fld(kRate), fld(kTax));
    mv::Validation::enterMovesTo(fld(kTax), fld(15));
}

frmF113307::~frmF113307() = default;

// At or below the minimum the interest bears no tax: the user is told, and
// the interest is taken.
bool frmF113307::checkIncome() {
    auto* box = static_cast<mv::AmountBox*>(fld(kIncome));
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    // A notice and not a refusal. With a minimum of 100, an interest of 100 brings the message and
    // one of 101 does not, but both are stored.
    if (minimum_ >= valueOf(box))
        mv::info(
            QStringLiteral("Bunga Simpanan Koperasi Yang Dikenakan Pemotongan PPh Pasal 23 Minimal Lebih "
                           "Besar Dari Rp. ") +
            mv::vb::Format(minimum_, QStringLiteral("#,##0")));
    slip_->aJMLPHSL(box->enteredValue());
    return true;
}

bool frmF113307::checkRate() {
    auto* box = static_cast<mv::AmountBox*>(fld(kRate));
    // An emptied tariff is a tariff of 0.
    if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
    if (refusedAsNumber(box)) return false;
    if (valueOf(box) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    // An emptied box was turned into 0 above, so it is refused here as well. Accepted tariffs lie
    // strictly between 0 and 100.
    if (enteredOf(box) <= 0) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        return false;
    }
    slip_->aTARIFPHSL(box->enteredValue());
    return true;
}

// The tax is compared with the interest; under the minimum a tax of 0 is
// the slip's own and stays.
bool frmF113307::checkTax() {
    auto* box = static_cast<mv::AmountBox*>(fld(kTax));
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    const double j = valueOf(static_cast<mv::AmountBox*>(fld(kIncome)));
    const double p = enteredOf(box);
    const QString high = QStringLiteral(
        "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Yang Terutang");
    // A tax of 0 is refused when the interest is above the minimum. At or below the minimum the
    // check passes without calling the setter, so the tax already held by the slip is left as it
    // is.
    if (j != 0 && p <= 0) {
        if (j > minimum_) {
            mv::info(QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            return false;
        }
        return true;
    }
    // With an interest of 1,000 a tax of 999 passes and one of 1,000 is refused; without interest
    // a positive tax is refused. Zero interest with zero tax gets through and is stored.
    if ((j != 0 && j <= p) || (p > 0 && j == 0)) {
        mv::info(high);
        return false;
    }
    slip_->aPPhDiptg(box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113307::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    // The new object must exist before startProvisional gets its three steps (create, read back,
    // delete), because they work on slip_.
    slip_ = std::make_unique<CF113307>();
    if (!startProvisional(
            [&] {
                return slip_->pCreateF113307Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(),
                                                provisional, kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP,
                                                s.gTglSetor);
            },
            [&] {
                return slip_->pGetF113307(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                          kTaxKind);
            },
            [&] { return deleteProvisional(provisional); }))
        return false;
    readyForEntry(true);
    return afterLoad();
}

bool frmF113307::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113307>();
    if (!slip_->pGetF113307(s.gNPWP, kForm, kKind, month(), year(), correction(), number, kTaxKind))
        return false;
    readyForEntry(false);
    return afterLoad();
}

bool frmF113307::afterLoad() {
    // A return that may not be changed: the remark leads on to the print.
    mv::Validation::enterMovesTo(fld(15), saveButton()->isEnabled() ? saveButton() : printButton());
    // Fetched again for each slip that is started or opened; until the first load the minimum is
    // 0.
    minimum_ = slip_->pGetMinPhsl();
    return true;
}

void frmF113307::recompute() {
    slip_->pHitPjk(1);
}

// Works with or without an open slip: a temporary object stands in when slip_ is empty, since the
// key is passed in full.
bool frmF113307::deleteProvisional(const QString& provisional) {
    const Shell& s = shell();
    CF113307 fresh;
    CF113307& slip = slip_ ? *slip_ : fresh;
    return slip.pDelete(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional, kTaxKind);
}

// Read from the slip's record and not from the box, so a typed tax that was refused does not
// count. Needs a slip in slip_.
QVariant frmF113307::total() const {
    return slip_->rs2326Form().value(QStringLiteral("PPHDIPTG"));
}

bool frmF113307::editingNumber() const {
    return shell().gModeUbah == 1;
}

QWidget* frmF113307::firstIncomeBox() const {
    return fld(kIncome);
}

// Number, name and address; a tax of 0 is a slip under the minimum.
bool frmF113307::entryComplete() {
    if (payeeAddress().isEmpty() || payeeName().isEmpty() || numberText().isEmpty()) {
        warnIncomplete();
        return false;
    }
    return true;
}
