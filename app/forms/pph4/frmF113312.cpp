/*
 * Builds the entry window for a rent slip with one income row and ties the row's boxes to cells of
 * the slip. The map in boxCells serves both directions: the constructor names each box by its
 * cell, and a check that accepts an entry writes it back to that same cell. The checks and the
 * total work on slip_, so a slip must exist before they run; createSlip and readSlip are the hooks
 * that fill one. The tax cell doubles as the slip's total, which entryComplete passes on to
 * partiesComplete.
 */
#include "frmF113312.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "Cells4_2.h"
#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113312"), [](QWidget* parent) {
    return std::make_unique<frmF113312>(parent);
});

const QString kForm = QStringLiteral("F113312");

// The boxes of the one row, and of the slip.
enum Box { kAddressRight = 0, kNumber = 1, kRemarks = 2, kLocation = 4, kGross = 5, kRate = 6, kTax = 7 };

// Boxes such as kNumber and kRemarks have no entry in the map; a null from cellAt becomes a null
// QString here.
QString cellName(int box) {
    return QString::fromLatin1(frmF113312::boxCells().cellAt(box));
}

// Hands a box's value to the slip's `set` of the cell it shows.
void set(CF113312& slip, int box, const QVariant& v) {
    if (const char* cell = frmF113312::boxCells().cellAt(box)) slip.set(cell, v);
}

}  // namespace

// The boxes of the slip's cells, written once: each box of the window
// shows the cell named beside it.
const forms::BoxCells& frmF113312::boxCells() {
    // Static, and reachable without a window, because the constructor already needs cellName(kTax)
    // for the base class arguments, before any part of this object exists.
    static const forms::BoxCells boxes{
        {kLocation, "Lokasi"}, {kGross, "JMLBRUTO"}, {kRate, "Tarif"}, {kTax, "PPHDIPTG"}};
    return boxes;
}

// The -1 among the box numbers stands where the three-row construction slip passes its total box:
// with a single row, the tax box is the total.
frmF113312::frmF113312(QWidget* parent)
    : PartySlipWindow4_2(
          kForm, QStringLiteral("05"),
          QStringLiteral("BUKTI PEMOTONGAN PPh ATAS PERSEWAAN TANAH DAN/ATAU BANGUNAN (FINAL)"), kHelpContext,
          shell().gJenisBP, Groups{37, kAddressRight, 32, 35},
          Boxes{33, 0, 0, 26, 27, 28, 0, 0, kNumber, -1, kRemarks, cellName(kTax)},
          QStringLiteral("Command1"), parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.", "Lokasi Tanah Dan/Atau  Bangunan", "Jumlah Bruto Nilai Sewa\n(Rp.)",
                           "Tarif\n(%)", "PPh yang dipotong\n(Rp.)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
    }
    g->addWidget(new QLabel(QStringLiteral("1."), frame), 1, 0, Qt::AlignRight);
    g->addWidget(textBox(kLocation, cellName(kLocation), 50), 1, 1);
    g->addWidget(amountBox(kGross, cellName(kGross), false, true), 1, 2);
    g->addWidget(amountBox(kRate, cellName(kRate), true, true), 1, 3);
    g->addWidget(amountBox(kTax, cellName(kTax), false, true), 1, 4);
    // Column 0 gets no stretch, so the other four share the spare width as 4:2:1:2, about four
    // ninths of it for the location.
    g->setColumnStretch(1, 4);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 2);
    finishLayout(4);

    check(fld(kLocation), [this] { return checkLocation(); });
    check(fld(kGross), [this] { return checkGross(); });
    check(fld(kRate), [this] { return checkRate(); });
    check(fld(kTax), [this] { return checkTax(); });
    mv::Validation::enterMovesTo(fld(kLocation), fld(kGross));
    mv::Validation::enterMovesTo(fld(kGross), fld(kRate));
    mv::Validation::enterMovesTo(fld(kRate), fld(kTax));
    // Enter leaves the income row here for the remarks box, which is not one of the row's own
    // boxes.
    mv::Validation::enterMovesTo(fld(kTax), fld(kRemarks));
}

frmF113312::~frmF113312() = default;

// The cast is unchecked, so the index must be one built with amountBox: kGross, kRate or kTax.
// kLocation is a text box and must not be passed.
mv::AmountBox* frmF113312::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

bool frmF113312::checkLocation() {
    // Trimming serves the test only; the slip receives the text as typed, outer blanks included.
    if (fld(kLocation)->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
        return false;
    }
    set(*slip_, kLocation, fld(kLocation)->text());
    return true;
}

bool frmF113312::checkGross() {
    mv::AmountBox* box = amount(kGross);
    // A refused entry returns before the slip is touched, so its cell keeps the last accepted
    // value. A gross of zero is not singled out here; checkTax raises it once the tax is entered.
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    set(*slip_, kGross, box->enteredValue());
    return true;
}

bool frmF113312::checkRate() {
    mv::AmountBox* box = amount(kRate);
    if (!rateAccepted(box)) return false;
    set(*slip_, kRate, box->enteredValue());
    return true;
}

// The tax against the gross as shown (whole Rupiah): above 0 and below the
// gross. Both 0 is said, and sends the user to the gross without a refusal.
bool frmF113312::checkTax() {
    mv::AmountBox* box = amount(kTax);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    const double gross = valueOf(amount(kGross));
    const double tax = enteredOf(box);
    // Returning true lets the focus move to the gross stand, but the return also comes before the
    // tax is stored.
    if (gross == 0 && tax == 0) {
        mv::info(QStringLiteral("Jumlah Bruto Nilai Sewa dan PPh Yang Dipotong Tidak Boleh Sama Dengan Nol"));
        fld(kGross)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QString refusal;
    // With a gross of 10,000,000, a tax of 1,000,000 passes, 0 meets the first refusal and
    // 10,000,000 the second, since equality is refused too. With a gross of 0, a tax of 5 meets
    // the third.
    if (gross != 0 && tax <= 0)
        refusal = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    else if (gross != 0 && tax >= gross)
        refusal = QStringLiteral(
            "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Nilai Sewa");
    else if (gross == 0 && tax > 0)
        refusal =
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan");
    if (!refusal.isEmpty()) {
        mv::info(refusal);
        return false;
    }
    set(*slip_, kTax, box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113312::createSlip(CF113312& slip, const QString& provisional) {
    const Shell& s = shell();
    return slip.pCreateF113312Hdr(s.gNPWP, form(), kind(), month(), year(), correction(), provisional,
                                  taxKind(), variant(), s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

bool frmF113312::readSlip(CF113312& slip, const QString& number) {
    // These arguments repeat, in the same order, the identifying ones createSlip passes, with the
    // number in the place of the provisional one. Change both calls together, or a created slip
    // may not be found again.
    return slip.pGetF113312(shell().gNPWP, form(), kind(), month(), year(), correction(), number, taxKind());
}

QVariant frmF113312::total() const {
    // Read from the slip, not from the box, so text that a check has refused does not count.
    return slip_->rs4_2Form().value(cellName(kTax));
}

QWidget* frmF113312::firstIncomeBox() const {
    return fld(kLocation);
}

bool frmF113312::entryComplete() {
    // Tested again because checkLocation belongs to the box's own entry, and the user may never
    // have gone into that box.
    if (fld(kLocation)->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
        fld(kLocation)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return partiesComplete(total());
}
