#include "frmF113317.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Cells4_2.h"
#include "DatePicker.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Click.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113317"), [](QWidget* parent) {
    return std::make_unique<frmF113317>(parent);
});

const QString kForm = QStringLiteral("F113317");

// The control array's indexes.
enum Box {
    kHolding = 1,
    kName = 4,  // a
    kNominal,   // b
    kSerial,    // c
    kInterestRate,
    kBought,  // h
    kSold,    // i
    kDiscount,
    kInterest,
    kTotal,
    kTax,
    kRemarks,
    kRate,
    kTime,
};

QString cellName(int box) {
    return QString::fromLatin1(frmF113317::boxCells().cellAt(box));
}

// Hands a box's value to the slip's `set` of the cell it shows.
void set(CF113317& slip, int box, const QVariant& v) {
    if (const char* cell = frmF113317::boxCells().cellAt(box)) slip.set(cell, v);
}

}  // namespace

// The boxes of the slip's cells, written once: each box of the window
// shows the cell named beside it.
const forms::BoxCells& frmF113317::boxCells() {
    static const forms::BoxCells boxes{
        {kName, "a1"},          {kNominal, "b1"},   {kSerial, "c1"},   {kInterestRate, "d1"},
        {kBought, "h1"},        {kSold, "i1"},      {kDiscount, "j2"}, {kInterest, "k2"},
        {kTotal, "JML"},        {kTax, "PPhFinal"}, {kRate, "Tarif"},  {kHolding, "HoldingPeriode"},
        {kTime, "TimePeriode"},
    };
    return boxes;
}

frmF113317::frmF113317(QWidget* parent)
    : SlipWindow4_2(kForm, QStringLiteral("07"),
                    QStringLiteral("BUKTI PEMOTONGAN FINAL PPh PASAL 4 (2) ATAS BUNGA DAN DISKONTO OBLIGASI "
                                   "YANG DIPERDAGANGKAN"),
                    kHelpContext, Boxes{33, 32, 35, 26, 27, 28, 2, 3, 0, -1, kRemarks, QString()}, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    auto* h1 = new QLabel(QStringLiteral("Uraian"), frame);
    h1->setAlignment(Qt::AlignCenter);
    auto* h2 = new QLabel(QStringLiteral("Bunga/Diskonto\n(Rp)"), frame);
    h2->setAlignment(Qt::AlignCenter);
    g->addWidget(h1, 0, 0, 1, 2);
    g->addWidget(h2, 0, 2);
    int r = 1;
    // Items a to i in the middle column, j, k and their sum in the right one.
    const auto item = [&](const char* caption, QWidget* box, int column = 1) {
        g->addWidget(new QLabel(QString::fromUtf8(caption), frame), r, 0, 1, column);
        g->addWidget(box, r, column);
        ++r;
    };
    const auto picker = [frame](const char* name) {
        auto* d = new QDateEdit(frame);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        DatePicker::tabLeaves(d);
        return d;
    };
    // A loss shows in parentheses. Entered, the box shows it with its minus
    // sign, which a box without sign would drop: a discount below 0 passed
    // through by Tab or Enter stays below 0.
    const auto signedAmount = [this](int index, bool editable) {
        mv::AmountBox* box = amountBox(index, cellName(index), false, editable);
        box->setNegativeInParentheses(true);
        box->setSignAllowed(true);
        return box;
    };
    item("a. Nama obligasi", textBox(kName, cellName(kName), 50));
    item("b. Jumlah nilai nominal", amountBox(kNominal, cellName(kNominal), false, true));
    item("c. Nomor Seri", textBox(kSerial, cellName(kSerial), 50));
    mv::AmountBox* interestRate =
        amountBox(new mv::RateBox3(frame), kInterestRate, cellName(kInterestRate), true, true);
    interestRate->setEditLength(6);
    item("d. Tingkat bunga/tahun (%)", interestRate);
    due_ = picker("DTPicker2");
    item("e. Tanggal jatuh tempo bunga terakhir", due_);
    bought_ = picker("DTPicker1");
    item("f. Tanggal perolehan", bought_);
    sold_ = picker("DTPicker3");
    item("g. Tanggal penjualan", sold_);
    item("h. Jumlah harga perolehan bersih  (tanpa bunga)",
         amountBox(kBought, cellName(kBought), false, true));
    item("i. Jumlah harga jual bersih (tanpa bunga)", amountBox(kSold, cellName(kSold), false, true));
    item("j. Diskonto (i-h)", signedAmount(kDiscount, true), 2);
    item("k. Bunga", amountBox(kInterest, cellName(kInterest), false, true), 2);
    item("Jumlah", signedAmount(kTotal, false), 2);

    // "PPh Final = rate % X (Holding Periode hp) / (Time Periode tp) X
    // (jumlah bunga/diskonto obligasi)", then the tax.
    auto* line = new QHBoxLayout;
    const auto caption = [&](const char* text) {
        line->addWidget(new QLabel(QString::fromLatin1(text), frame));
    };
    caption("PPh Final =");
    // The captions take the line's room: each box keeps the width of its
    // widest text ("99,99", three digits of days).
    const auto keepWidth = [](QLineEdit* box, const QString& widest) {
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(widest) + 16);
    };
    mv::AmountBox* rate = amountBox(kRate, cellName(kRate), true, true);
    rate->setMaximumWidth(70);
    keepWidth(rate, QStringLiteral("00,000"));
    line->addWidget(rate);
    caption("%   X  (Holding Periode");
    for (int index : {kHolding, kTime}) {
        mv::AmountBox* days = amountBox(index, cellName(index), false, true);
        days->setEditLength(3);
        days->setMaximumWidth(70);
        keepWidth(days, QStringLiteral("0000"));
        line->addWidget(days);
        if (index == kHolding) caption(")  /  (Time Periode");
    }
    caption(")  X  (jumlah bunga/diskonto obligasi)");
    line->addStretch();
    g->addLayout(line, r, 0, 1, 2);
    g->addWidget(signedAmount(kTax, true), r, 2);
    ++r;
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 2);
    finishLayout(2);
    words_ = findChild<QLineEdit*>(QStringLiteral("txtTerbilang"));

    notWithheld_ = new QCheckBox(
        QStringLiteral("PPh Final tidak dipotong (Pasal 5 Peraturan Pemerintah Nomor 6 Tahun 2002)"), frame);
    notWithheld_->setObjectName(QStringLiteral("Check12"));
    g->addWidget(notWithheld_, g->rowCount(), 0, 1, 3);
    mv::onClick(notWithheld_, [this] {
        if (!hasSlip()) return;
        slip_->aOPTPPhFINTdkDiptg(notWithheld_->isChecked() ? 1 : 0);
        recompute();
        refreshWords();
    });

    // The cells' checks.
    check(fld(kName), [this] { return checkText(kName, QStringLiteral("Nama Obligasi Harus Diisi")); });
    check(fld(kSerial),
          [this] { return checkText(kSerial, QStringLiteral("Nomor Seri Obligasi Harus Diisi")); });
    for (int index : {kNominal, kBought, kSold, kDiscount, kInterest, kTax})
        check(fld(index), [this, index] { return checkAmount(index); });
    for (int index : {kInterestRate, kRate}) check(fld(index), [this, index] { return checkRate(index); });
    check(fld(kHolding), [this] { return checkHolding(); });
    check(fld(kTime), [this] { return checkTime(); });

    // Enter and Tab: a to d, the dates e, f, g, h to k, the rate, the
    // periods, the tax, the remark, the tick, then Save (Close for a return
    // that may not be changed).
    QWidget* walk[] = {fld(kName),     fld(kNominal), fld(kSerial),  fld(kInterestRate), due_,
                       bought_,        sold_,         fld(kBought),  fld(kSold),         fld(kDiscount),
                       fld(kInterest), fld(kRate),    fld(kHolding), fld(kTime),         fld(kTax),
                       fld(kRemarks),  notWithheld_,  saveButton()};
    for (size_t i = 1; i < std::size(walk); ++i) mv::Validation::enterMovesTo(walk[i - 1], walk[i]);
    for (size_t i = 1; i + 1 < std::size(walk); ++i) setTabOrder(walk[i - 1], walk[i]);
    setTabOrder(notWithheld_, printButton());
    mv::Validation::setTabActsAsEnter(notWithheld_);
}

frmF113317::~frmF113317() = default;

mv::AmountBox* frmF113317::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

bool frmF113317::checkText(int index, const QString& refusal) {
    const QString typed = fld(index)->text();
    if (typed.trimmed().isEmpty()) {
        mv::info(refusal);
        return false;
    }
    set(*slip_, index, typed);
    return true;
}

bool frmF113317::checkAmount(int index) {
    mv::AmountBox* box = amount(index);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    set(*slip_, index, box->enteredValue());
    return true;
}

bool frmF113317::checkRate(int index) {
    mv::AmountBox* box = amount(index);
    if (!rateAccepted(box)) return false;
    set(*slip_, index, box->enteredValue());
    return true;
}

bool frmF113317::checkHolding() {
    mv::AmountBox* box = amount(kHolding);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(5);
    if (valueOf(box) <= 0) {
        mv::info(QStringLiteral("Holding Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"));
        return false;
    }
    set(*slip_, kHolding, box->enteredValue());
    return true;
}

// Only the time period's entry compares the two periods, as shown.
bool frmF113317::checkTime() {
    mv::AmountBox* box = amount(kTime);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(5);
    if (valueOf(box) <= 0) {
        mv::info(QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"));
        return false;
    }
    if (valueOf(box) < valueOf(amount(kHolding))) {
        mv::info(QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Dari Holding Periode"));
        return false;
    }
    set(*slip_, kTime, box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

// The dates e, f and g and the tick as the slip holds them; a new slip's
// dates start where its withholding date does.
void frmF113317::showBond() {
    due_->setDate(shownDate(slip_->aE1()));
    bought_->setDate(shownDate(slip_->aF1()));
    sold_->setDate(shownDate(slip_->aG1()));
    notWithheld_->setChecked(slip_->aOPTPPhFINTdkDiptg() == 1);
    recompute();
}

bool frmF113317::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113317>();
    {
        mv::ActionScope scope;
        if (!slip_->pCreateF113317Hdr(s.gNPWP, form(), kind(), month(), year(), correction(), provisional,
                                      taxKind(), s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetF113317(s.gNPWP, form(), kind(), month(), year(), correction(), provisional, taxKind(),
                            s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor)) {
        mv::ActionScope scope;
        if (deleteProvisional(provisional)) scope.commit();
        return false;
    }
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    showBond();
    return true;
}

bool frmF113317::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113317>();
    if (!slip_->pGetF113317(s.gNPWP, form(), kind(), month(), year(), correction(), number, taxKind(),
                            s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor))
        return false;
    if (!slipFound()) return false;
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    showBond();
    return true;
}

// A tax below 0 (a loss) has no words.
void frmF113317::recompute() {
    slip_->pHitPjk(1);
    if (slip_->aPPhFinal() < 0) words_->clear();
}

// The dates e, f and g go into the slip with its save, inside its action.
bool frmF113317::beforeStore() {
    slip_->aE1(due_->date());
    slip_->aF1(bought_->date());
    slip_->aG1(sold_->date());
    return SlipWindow4_2::beforeStore();
}

// The words follow the tax, never a negative one.
QVariant frmF113317::total() const {
    const QVariant tax = slip_->rs4_2Form().value(cellName(kTax));
    if (!mv::vb::IsNull(tax) && mv::vb::CDbl(tax) < 0) return {};
    return tax;
}

QWidget* frmF113317::firstIncomeBox() const {
    return fld(kName);
}

// The number and the payee, and a tax above 0 as shown unless no final tax
// is withheld.
bool frmF113317::entryComplete() {
    if (numberText().isEmpty() || payeeName().isEmpty() || payeeAddress().isEmpty() ||
        (valueOf(amount(kTax)) <= 0 && !notWithheld_->isChecked())) {
        warnIncomplete4_2();
        return false;
    }
    return true;
}
