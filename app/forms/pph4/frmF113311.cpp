/*
 * Enters a slip of share sales on one exchange, with a row for founder shares and one for other
 * shares. The checks pass accepted entries to the slip by way of boxCells(), and the slip computes
 * the total tax. The exchange list can be filled only once the slip is read, so startNewSlip and
 * openStoredSlip both end in fillExchanges. Before a slip is stored, beforeStore deletes the lines
 * of two related lists under the slip's number.
 */
#include "frmF113311.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "CD113207.h"
#include "CD113208.h"
#include "Cells4_2.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113311"), [](QWidget* parent) {
    return std::make_unique<frmF113311>(parent);
});

const QString kForm = QStringLiteral("F113311");

struct Row {
    const char* caption;
    int value, rate, tax;
};
// Gross, rate and tax box of each row. The numbers are not consecutive within a row: the founder
// shares use 4, 11 and 6, the others 5, 12 and 7.
constexpr Row kRows[2] = {{"Saham Pendiri", 4, 11, 6}, {"Bukan Saham Pendiri", 5, 12, 7}};

constexpr int kRemarks = 13;

QString cellName(int box) {
    // For a box outside boxCells() the name comes out as an empty string; the rows' boxes are all
    // listed there.
    return QString::fromLatin1(frmF113311::boxCells().cellAt(box));
}

// Hands a box's value to the slip's `set` of the cell the box shows.
void set(CF113311& slip, int box, const QVariant& v) {
    if (const char* cell = frmF113311::boxCells().cellAt(box)) slip.set(cell, v);
}

}  // namespace

// The boxes of the slip's cells, written once: each box of the window
// shows the cell named beside it.
const forms::BoxCells& frmF113311::boxCells() {
    static const forms::BoxCells boxes{
        {kRows[0].value, "B13"}, {kRows[0].rate, "B14"}, {kRows[0].tax, "B15"},
        {kRows[1].value, "B23"}, {kRows[1].rate, "B24"}, {kRows[1].tax, "B25"},
    };
    return boxes;
}

frmF113311::frmF113311(QWidget* parent)
    : SlipWindow4_2(kForm, QStringLiteral("04"),
                    QStringLiteral("BUKTI PEMOTONGAN PPh FINAL PASAL 4 AYAT (2) ATAS PENJUALAN SAHAM YANG "
                                   "DIPERDAGANGKAN DI BURSA EFEK"),
                    kHelpContext,
                    Boxes{33, 32, 35, 26, 27, 28, 2, 3, 0, 8, kRemarks, QStringLiteral("JmlB5")}, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    auto* exchange = new QHBoxLayout;
    exchange->addWidget(new QLabel(QStringLiteral("Nama Bursa"), frame));
    combo_ = new QComboBox(frame);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setMinimumWidth(240);
    mv::pickOnly(combo_);
    exchange->addWidget(combo_);
    exchange->addStretch();
    // The exchange takes grid row 0 across all five columns, which puts the headings in row 1 and
    // the share rows at r + 2.
    g->addLayout(exchange, 0, 0, 1, 5);
    const char* heads[] = {"No.", "Uraian", "Nilai Transaksi Penjualan\n(Rp.)", "Tarif  (%)",
                           "PPh Yang Dipotong\n(Rp.)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 1, c);
    }
    for (int r = 0; r < 2; ++r) {
        const Row& row = kRows[r];
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(r + 1), frame), r + 2, 0, Qt::AlignRight);
        g->addWidget(new QLabel(QString::fromLatin1(row.caption), frame), r + 2, 1);
        g->addWidget(amountBox(row.value, cellName(row.value), false, true), r + 2, 2);
        g->addWidget(amountBox(row.rate, cellName(row.rate), true, true), r + 2, 3);
        g->addWidget(amountBox(row.tax, cellName(row.tax), false, true), r + 2, 4);
    }
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 2);
    finishLayout(4);

    // Tab order: the exchange after the date, then the rows as the Enter
    // walk runs them.
    setTabOrder(dateBox(), combo_);
    // Checked when the user leaves the list: a slip needs an exchange. Without a slip there is
    // nothing to check, and the user may move on.
    mv::Validation::attach(combo_, [this] {
        if (!hasSlip()) return true;
        if (combo_->currentText().isEmpty()) {
            mv::info(QStringLiteral("Nama Bursa Harus Diisi"));
            return false;
        }
        slip_->aBursa(combo_->currentText());
        return true;
    });
    // Hands over the choice as soon as it changes, not only when the list is left. fillExchanges
    // silences this signal while it rebuilds the list.
    connect(combo_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (hasSlip()) slip_->aBursa(name);
    });
    // Box 4 is the sale value of the founder shares, the first box of kRows.
    mv::Validation::enterMovesTo(combo_, fld(4));
    for (int r = 0; r < 2; ++r) {
        const Row& row = kRows[r];
        check(fld(row.value), [this, r] { return checkValue(r); });
        check(fld(row.rate), [this, r] { return checkRate(r); });
        check(fld(row.tax), [this, r] { return checkTax(r); });
        mv::Validation::enterMovesTo(fld(row.value), fld(row.rate));
        mv::Validation::enterMovesTo(fld(row.rate), fld(row.tax));
        mv::Validation::enterMovesTo(fld(row.tax), r == 0 ? fld(kRows[1].value) : fld(kRemarks));
    }
    // Row 2 was created after row 1, but the step from the last box of one to the first of the
    // other is set explicitly to match the Enter walk.
    setTabOrder(fld(kRows[0].tax), fld(kRows[1].value));
}

frmF113311::~frmF113311() = default;

mv::AmountBox* frmF113311::amount(int index) const {
    // Unchecked cast: the index has to be one of the value, rate or tax boxes in kRows.
    return static_cast<mv::AmountBox*>(fld(index));
}

bool frmF113311::checkValue(int r) {
    mv::AmountBox* box = amount(kRows[r].value);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    set(*slip_, kRows[r].value, box->enteredValue());
    return true;
}

bool frmF113311::checkRate(int r) {
    mv::AmountBox* box = amount(kRows[r].rate);
    if (!rateAccepted(box)) return false;
    set(*slip_, kRows[r].rate, box->enteredValue());
    return true;
}

bool frmF113311::checkTax(int r) {
    mv::AmountBox* box = amount(kRows[r].tax);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    // Weighs the tax against the sale value in the same row's box. A refused tax returns before
    // the slip is touched, so the slip keeps its earlier tax.
    if (!taxAccepted(
            valueOf(amount(kRows[r].value)), enteredOf(box),
            QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
            QStringLiteral(
                "PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Transaksi Penjualan"),
            QStringLiteral(
                "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan")))
        return false;
    set(*slip_, kRows[r].tax, box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

// The exchanges by their ID; a new slip shows the first, a stored one its
// own. The exchange shown is the slip's, so a new slip carries the first
// exchange untouched.
bool frmF113311::fillExchanges(bool stored) {
    // Without this, clearing and refilling the list would fire currentTextChanged, and its handler
    // would write an empty name or the first exchange into the slip before the stored exchange is
    // looked up below.
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    mv::Recordset rs = slip_->getBursa();
    // No list means no exchange to choose, so the opening of the slip fails as a whole.
    if (!rs) return false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) combo_->addItem(mv::vb::CStr(rs.value(0)));
    // The stored name is matched without regard to case. A name that is not in the list gives
    // index -1, which selects nothing, as does an empty list for a new slip.
    if (stored)
        combo_->setCurrentIndex(combo_->findText(slip_->aBursa(), Qt::MatchFixedString));
    else
        combo_->setCurrentIndex(combo_->count() > 0 ? 0 : -1);
    // The change handler was silenced above, so the exchange now shown has to be handed to the
    // slip here.
    slip_->aBursa(combo_->currentText());
    return true;
}

bool frmF113311::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113311>();
    {
        // Header first, in its own scope: the read that follows looks the slip up under the
        // provisional number and needs it stored. A failed creation returns without a commit.
        mv::ActionScope scope;
        if (!slip_->pCreateF113311Hdr(s.gNPWP, form(), kind(), month(), year(), correction(), provisional,
                                      taxKind(), s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetF113311(s.gNPWP, form(), kind(), month(), year(), correction(), provisional, taxKind(),
                            s.gUserName)) {
        // Takes back the header committed above, so that a failed opening does not leave a
        // provisional slip behind.
        mv::ActionScope scope;
        if (deleteProvisional(provisional)) scope.commit();
        return false;
    }
    // The rates are fetched before the computation that ends the sequence. The exchange list comes
    // after it, since fillExchanges both reads from the slip and writes to it.
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return fillExchanges(false);
}

bool frmF113311::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113311>();
    if (!slip_->pGetF113311(s.gNPWP, form(), kind(), month(), year(), correction(), number, taxKind(),
                            s.gUserName))
        return false;
    if (!slipFound()) return false;
    // The first flag is set for a new slip, the second for a stored one. The rates are not fetched
    // again here.
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return fillExchanges(true);
}

void frmF113311::recompute() {
    slip_->pHitPjk(1);
}

// The slip's lines of both share-sale lists under the number it was opened
// with, whatever their exchange.
bool frmF113311::beforeStore() {
    const QString& number = shell().gNoBukti;
    CD113207 daily;
    CD113208 brokers;
    // The second deletion is tried only when the first succeeded; if either fails, the result is
    // false.
    return daily.pDeleteD113207Coll(QStringLiteral("D113207"), month(), year(), correction(), number, 0) &&
           brokers.pDeleteD113208Coll(QStringLiteral("D113208"), month(), year(), correction(), number, 0);
}

QVariant frmF113311::total() const {
    return slip_->rs4_2Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113311::firstIncomeBox() const {
    return combo_;
}

bool frmF113311::entryComplete() {
    // A null total is tested before it is converted, so a slip whose tax was never computed counts
    // as incomplete. The exchange is not looked at here; its own check on the list asks for it.
    const QVariant t = total();
    if (numberText().isEmpty() || payeeName().isEmpty() || payeeAddress().isEmpty() || mv::vb::IsNull(t) ||
        mv::vb::CDbl(t) <= 0) {
        warnIncomplete4_2();
        return false;
    }
    return true;
}
