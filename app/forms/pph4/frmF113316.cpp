#include "frmF113316.h"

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

const mv::WindowRegistration registration(QStringLiteral("frmF113316"), [](QWidget* parent) {
    return std::make_unique<frmF113316>(parent);
});

const QString kForm = QStringLiteral("F113316");

constexpr int kNumber = 0;
constexpr int kTotal = 11;
constexpr int kRemarks = 12;

QString cellName(int box) {
    return cells::fieldOfBox(Family4_2::cellsF113316(), box);
}

}  // namespace

const std::array<frmF113316::Row, 3>& frmF113316::rows() {
    static const std::array<Row, 3> r{{{4, 5, 36}, {6, 7, 37}, {8, 9, 10}}};
    return r;
}

frmF113316::frmF113316(QWidget* parent)
    : PartySlipWindow4_2(
          kForm, QStringLiteral("06"),
          QStringLiteral("BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)"), kHelpContext,
          shell().gJenisBP2, Groups{2, 3, 32, 35},
          Boxes{33, 0, 0, 26, 27, 28, 0, 0, kNumber, kTotal, kRemarks, QStringLiteral("JmlB5")},
          QStringLiteral("cmdNext"), parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.", "Uraian", "Jumlah Nilai Bruto\n(Rp.)", "Tarif\n(%)",
                           "PPh yang dipotong/dipungut\n(Rp.)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
    }
    const char* services[] = {"Jasa Pelaksanaan Konstruksi", "Jasa Perencanaan Konstruksi",
                              "Jasa Pengawasan Konstruksi"};
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows()[size_t(r)];
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(r + 1), frame), r + 1, 0, Qt::AlignRight);
        g->addWidget(new QLabel(QString::fromLatin1(services[r]), frame), r + 1, 1);
        g->addWidget(amountBox(row.gross, cellName(row.gross), false, true), r + 1, 2);
        g->addWidget(amountBox(row.rate, cellName(row.rate), true, true), r + 1, 3);
        g->addWidget(amountBox(row.tax, cellName(row.tax), false, true), r + 1, 4);
    }
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 2);
    finishLayout(4);

    for (int r = 0; r < 3; ++r) {
        const Row& row = rows()[size_t(r)];
        check(fld(row.gross), [this, r] { return checkGross(r); });
        check(fld(row.rate), [this, r] { return checkRate(r); });
        check(fld(row.tax), [this, r] { return checkTax(r); });
        mv::Validation::enterMovesTo(fld(row.gross), fld(row.rate));
        mv::Validation::enterMovesTo(fld(row.rate), fld(row.tax));
        mv::Validation::enterMovesTo(fld(row.tax), r < 2 ? fld(rows()[size_t(r + 1)].gross) : fld(kRemarks));
    }
}

frmF113316::~frmF113316() = default;

mv::AmountBox* frmF113316::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

void frmF113316::set(int box, const QVariant& v) {
    Family4_2::setAtBox(*slip_, Family4_2::cellsF113316(), box, v);
}

bool frmF113316::checkGross(int r) {
    mv::AmountBox* box = amount(rows()[size_t(r)].gross);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    set(rows()[size_t(r)].gross, box->enteredValue());
    return true;
}

bool frmF113316::checkRate(int r) {
    mv::AmountBox* box = amount(rows()[size_t(r)].rate);
    if (!rateAccepted(box)) return false;
    set(rows()[size_t(r)].rate, box->enteredValue());
    return true;
}

// The tax against the row's gross as shown (whole Rupiah).
bool frmF113316::checkTax(int r) {
    const Row& row = rows()[size_t(r)];
    mv::AmountBox* box = amount(row.tax);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    if (!taxAccepted(
            valueOf(amount(row.gross)), enteredOf(box),
            QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
            QStringLiteral(
                "PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Nilai Bruto")))
        return false;
    set(row.tax, box->enteredValue());
    return true;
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
    return slip_->rs4_2Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113316::firstIncomeBox() const {
    return fld(rows()[0].gross);
}

bool frmF113316::entryComplete() {
    return partiesComplete(total());
}
