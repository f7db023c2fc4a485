/*
 * Runs the entry window of a slip with a single income row, whose sales, tariff and PPh boxes are
 * tied to the slip's cells by kBoxes. Each check turns down a bad entry before anything is written
 * and otherwise passes the value to store(). There is no separate sum: the PPh cell B3 serves as
 * the total, both in the Boxes given to the base and in total(). The base window creates and opens
 * the slip through the CF113305 procedures it is given.
 */
#include "frmF113305.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "mv/AmountBox.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113305"), [](QWidget* parent) {
    return std::make_unique<frmF113305>(parent);
});

// The boxes of the one line and the remarks, and the slip's cells they
// show.
const forms::BoxCells kBoxes{{4, "b1"}, {5, "B2"}, {6, "B3"}, {49, "INVOICE"}};
// These four are looked up during static initialisation, so they must stay below kBoxes in the
// file; above it they would read a map not yet built.
const int kSales = kBoxes.boxOf("b1");
const int kRate = kBoxes.boxOf("B2");
const int kTax = kBoxes.boxOf("B3");
const int kRemarks = kBoxes.boxOf("INVOICE");

}  // namespace

const forms::BoxCells& frmF113305::boxes() {
    return kBoxes;
}

// The -1 stands where a window with a sum row gives the box of its total.
frmF113305::frmF113305(QWidget* parent)
    : SlipWindow22(QString(Family22::kCigaretteSlip), QStringLiteral("04"),
                   QStringLiteral("BUKTI PEMUNGUTAN PPH PASAL 22 PENJUALAN ROKOK DI DALAM NEGERI (FINAL)"),
                   kHelpContext, Boxes{33, 32, 1, 10, 11, 12, 2, 3, 0, -1, kRemarks, QStringLiteral("B3")},
                   kBoxes, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.", "Jumlah Penjualan Menurut Harga Bandrol\n(Rp)", "Tarif\n(%)",
                           "PPh yang dipungut\n(Rp)"};
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
        auto* n = new QLabel(QString::number(c + 1), frame);
        n->setAlignment(Qt::AlignCenter);
        g->addWidget(n, 1, c);
    }
    g->addWidget(new QLabel(QStringLiteral("1"), frame), 2, 0, Qt::AlignCenter);
    g->addWidget(amountBox(kSales, field(kSales), false, true), 2, 1);
    g->addWidget(amountBox(kRate, field(kRate), true, true), 2, 2);
    g->addWidget(amountBox(kTax, field(kTax), false, true), 2, 3);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 2);
    finishLayout(3);

    check(fld(kSales), [this] { return checkSales(); });
    check(fld(kRate), [this] { return checkRate(); });
    check(fld(kTax), [this] { return checkTax(); });
    mv::Validation::enterMovesTo(fld(kSales), fld(kRate));
    mv::Validation::enterMovesTo(fld(kRate), fld(kTax));
    mv::Validation::enterMovesTo(fld(kTax), fld(kRemarks));
}

frmF113305::~frmF113305() = default;

// Any sales are taken, 0 too; the PPh follows them.
bool frmF113305::checkSales() {
    auto* box = static_cast<mv::AmountBox*>(fld(kSales));
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    store(kSales, box->enteredValue());
    return true;
}

// Unlike the sales, the tariff gets no allowance for 0 here: rateAccepted() is called with its
// defaults, whatever the sales are.
bool frmF113305::checkRate() {
    auto* box = static_cast<mv::AmountBox*>(fld(kRate));
    if (!rateAccepted(box)) return false;
    store(kRate, box->enteredValue());
    return true;
}

// The number test comes first, so that the comparison with the sales works on a readable amount.
// The PPh is stored when both tests have passed.
bool frmF113305::checkTax() {
    auto* box = static_cast<mv::AmountBox*>(fld(kTax));
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    if (!taxWithin(static_cast<mv::AmountBox*>(fld(kSales)), box, QStringLiteral("Jumlah Penjualan")))
        return false;
    store(kTax, box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113305::startNewSlip(const QString& provisional) {
    return startSlip(&CF113305::pCreateF113305Hdr, &CF113305::pGetF113305, provisional);
}

bool frmF113305::openStoredSlip(const QString& number) {
    return openSlip(&CF113305::pGetF113305, number);
}

// Needs an open slip, as slip_ is used without a test.
void frmF113305::recompute() {
    slip_->pHitPjk();
}

QVariant frmF113305::total() const {
    return slip_->rs22Form().value(QStringLiteral("B3"));
}

QWidget* frmF113305::firstIncomeBox() const {
    return fld(kSales);
}

bool frmF113305::entryComplete() {
    return complete22(QStringLiteral("Pungut"), QStringLiteral("Dipungut"));
}
