#include "frmF113303.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113303"), [](QWidget* parent) {
    return std::make_unique<frmF113303>(parent);
});

// The goods line.
constexpr int kGoods = 4;
constexpr int kQuantity = 5;
constexpr int kUnit = 6;
constexpr int kGoodsValue = 7;
constexpr int kRemarks = 49;

}  // namespace

// The boxes of each line, value, rate and tax; the cells they show and
// their setters are the slip's cell table's.
const std::array<frmF113303::Line, 11>& frmF113303::lines() {
    static const std::array<Line, 11> l{{
        {8, 9, 39, false},
        {10, 11, 40, false},
        {12, 13, 41, false},
        {14, 15, 42, false},
        {16, 17, 43, false},
        {18, 19, 44, false},
        {20, 21, 45, false},
        {22, 23, 46, false},
        {24, 25, 26, true},
        {27, 28, 47, false},
        {29, 30, 48, false},
    }};
    return l;
}

frmF113303::frmF113303(QWidget* parent)
    : SlipWindow22(
          QString(Family22::kImportSlip), QStringLiteral("02"),
          QStringLiteral("BUKTI PEMUNGUTAN PAJAK ATAS IMPOR (oleh Bendaharawan Ditjen Bea dan Cukai)"),
          kHelpContext, Boxes{33, 32, 1, 63, 64, 34, 2, 3, 0, 31, kRemarks, QStringLiteral("JmlB5")},
          parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();

    // The goods line above the table.
    auto* goods = new QHBoxLayout;
    goods->addWidget(new QLabel(QStringLiteral("Jenis barang"), frame));
    goods->addWidget(textBox(kGoods, field(kGoods), 50), 3);
    goods->addWidget(new QLabel(QStringLiteral("Banyaknya"), frame));
    goods->addWidget(amountBox(kQuantity, field(kQuantity), false, true), 1);
    goods->addWidget(new QLabel(QStringLiteral("Satuan"), frame));
    goods->addWidget(textBox(kUnit, field(kUnit), 50), 1);
    goods->addWidget(new QLabel(QStringLiteral("Nilai Impor"), frame));
    goods->addWidget(amountBox(kGoodsValue, field(kGoodsValue), false, true), 2);
    g->addLayout(goods, 0, 0, 1, 5);

    const char* heads[] = {"No.", "Jenis Pajak", "Nilai Impor\n(Rp)", "Tarif\n(%)",
                           "Pajak yang dipungut\n(Rp)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 1, c);
        auto* n = new QLabel(QString::number(c + 1), frame);
        n->setAlignment(Qt::AlignCenter);
        g->addWidget(n, 2, c);
    }
    const int top = 3;
    g->addWidget(new QLabel(QStringLiteral("1"), frame), top, 0, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Pajak Pertambahan Nilai"), frame), top, 1);
    g->addWidget(new QLabel(QStringLiteral("2"), frame), top + 1, 0, Qt::AlignCenter | Qt::AlignTop);
    auto* luxury = new QLabel(QStringLiteral("Pajak Penjualan Atas Barang Mewah"), frame);
    luxury->setWordWrap(true);
    g->addWidget(luxury, top + 1, 1, 8, 1, Qt::AlignTop);
    g->addWidget(new QLabel(QStringLiteral("3"), frame), top + 9, 0, Qt::AlignCenter);
    auto* api = new QLabel(QStringLiteral("PPh Atas Impor Dengan Angka Pengenal Impor (API)"), frame);
    api->setWordWrap(true);
    g->addWidget(api, top + 9, 1);
    auto* nonApi = new QLabel(QStringLiteral("PPh Atas Impor Tanpa Angka Pengenal Impor (Non-API)"), frame);
    nonApi->setWordWrap(true);
    g->addWidget(nonApi, top + 10, 1);
    for (int r = 0; r < 11; ++r) {
        const Line& line = lines()[size_t(r)];
        g->addWidget(amountBox(line.value, field(line.value), false, true), top + r, 2);
        g->addWidget(amountBox(line.rate, field(line.rate), true, true), top + r, 3);
        g->addWidget(amountBox(line.tax, field(line.tax), false, true), top + r, 4);
    }
    g->setColumnStretch(1, 4);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 2);
    finishLayout(4);

    QLineEdit* kind = fld(kGoods);
    check(kind, [this, kind] {
        store(kGoods, kind->text());
        return true;
    });
    check(fld(kQuantity), [this] { return checkQuantity(); });
    check(fld(kUnit), [this] { return checkUnit(); });
    check(fld(kGoodsValue), [this] { return checkGoodsValue(); });
    mv::Validation::enterMovesTo(kind, fld(kQuantity));
    mv::Validation::enterMovesTo(fld(kQuantity), fld(kUnit));
    mv::Validation::enterMovesTo(fld(kUnit), fld(kGoodsValue));
    mv::Validation::enterMovesTo(fld(kGoodsValue), fld(lines()[0].value));
    for (size_t r = 0; r < lines().size(); ++r) {
        const Line& line = lines()[r];
        check(fld(line.value), [this, &line] { return checkValue(line); });
        check(fld(line.rate), [this, &line] { return checkRate(line); });
        check(fld(line.tax), [this, &line] { return checkTax(line); });
        mv::Validation::enterMovesTo(fld(line.value), fld(line.rate));
        mv::Validation::enterMovesTo(fld(line.rate), fld(line.tax));
        mv::Validation::enterMovesTo(fld(line.tax),
                                     r + 1 < lines().size() ? fld(lines()[r + 1].value) : fld(kRemarks));
    }
}

frmF113303::~frmF113303() = default;

mv::AmountBox* frmF113303::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

// ---- The goods line ----------------------------------------------------------------

// With a kind of goods the quantity must be above 0.
bool frmF113303::checkQuantity() {
    mv::AmountBox* box = amount(kQuantity);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    if (!fld(kGoods)->text().isEmpty() && enteredOf(box) <= 0) {
        mv::info(QStringLiteral("Data Jumlah/Banyak Barang Harus Lebih Besar Dari Nol"));
        return false;
    }
    store(kQuantity, box->enteredValue());
    return true;
}

// A quantity needs its unit.
bool frmF113303::checkUnit() {
    QLineEdit* box = fld(kUnit);
    if (box->text().isEmpty() && enteredOf(amount(kQuantity)) > 0) {
        mv::info(QStringLiteral("Data Satuan Barang Harus Diisi"));
        return false;
    }
    store(kUnit, box->text());
    return true;
}

// A quantity with its unit needs the goods value; it is not compared with
// the table.
bool frmF113303::checkGoodsValue() {
    mv::AmountBox* box = amount(kGoodsValue);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    if (!fld(kUnit)->text().isEmpty() && enteredOf(amount(kQuantity)) > 0 && enteredOf(box) <= 0) {
        mv::info(QStringLiteral("Data Nilai Impor Harus Diisi"));
        return false;
    }
    store(kGoodsValue, box->enteredValue());
    return true;
}

// ---- The tax table -----------------------------------------------------------------

bool frmF113303::checkValue(const Line& line) {
    mv::AmountBox* box = amount(line.value);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    store(line.value, box->enteredValue());
    return true;
}

bool frmF113303::checkRate(const Line& line) {
    mv::AmountBox* box = amount(line.rate);
    if (!rateAccepted(box, line.zeroRate)) return false;
    store(line.rate, box->enteredValue());
    return true;
}

bool frmF113303::checkTax(const Line& line) {
    mv::AmountBox* box = amount(line.tax);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    if (!taxWithin(amount(line.value), box, QStringLiteral("Nilai Impor "))) return false;
    store(line.tax, box->enteredValue());
    return true;
}

void frmF113303::retax() {
    const mv::Recordset rs = slip_->rs22Form();
    for (const Line& line : lines()) store(line.value, rs.value(field(line.value)));
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113303::startNewSlip(const QString& provisional) {
    return startSlip(&CF113303::pCreateF113303Hdr, &CF113303::pGetF113303, provisional);
}

bool frmF113303::openStoredSlip(const QString& number) {
    return openSlip(&CF113303::pGetF113303, number);
}

void frmF113303::recompute() {
    slip_->pHitPjk(1);
}

QVariant frmF113303::total() const {
    return slip_->rs22Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113303::firstIncomeBox() const {
    return fld(kGoods);
}

bool frmF113303::entryComplete() {
    return complete22(QStringLiteral("Potong"), QStringLiteral("Dipotong"));
}
