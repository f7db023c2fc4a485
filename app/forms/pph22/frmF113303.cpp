/*
 * Fills the shared PPh 22 slip window with the import slip: a goods line above a table of eleven
 * tax lines. The constructor gives the base class the box numbers and the cell map, lays out the
 * boxes, then ties a check and an Enter step to each. A check returns false to refuse an entry and
 * otherwise hands the value to store(). The goods checks read each other's boxes, so they build on
 * the order kind, quantity, unit, value. The methods at the end supply the base class with this
 * slip's load calls, calculation, total and first box.
 */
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

// Runs at static initialisation, so the registry can create the window by its name.
const mv::WindowRegistration registration(QStringLiteral("frmF113303"), [](QWidget* parent) {
    return std::make_unique<frmF113303>(parent);
});

// The boxes and the slip's cells they show: the goods line, the value
// added tax line, the luxury-goods lines 2a to 2h and the PPh lines with
// and without API, each value, rate and tax, then the total and the
// remarks.
// clang-format off
const forms::BoxCells kBoxes{
    {4, "JnsBrg"}, {5, "BykBrg"}, {6, "SatBrg"}, {7, "Nil_Impor"},
    {8, "b1"},     {9, "B2"},     {39, "B3"},
    {10, "B4"},    {11, "B5"},    {40, "B6"},
    {12, "B7"},    {13, "B8"},    {41, "B9"},
    {14, "B10"},   {15, "B11"},   {42, "B12"},
    {16, "B13"},   {17, "B14"},   {43, "B15"},
    {18, "B16"},   {19, "B17"},   {44, "B18"},
    {20, "B19"},   {21, "B20"},   {45, "B21"},
    {22, "B22"},   {23, "B23"},   {46, "B24"},
    {24, "B25"},   {25, "B26"},   {26, "B27"},
    {27, "B3a3"},  {28, "B3a4"},  {47, "B3a5"},
    {29, "B3b3"},  {30, "B3b4"},  {48, "B3b5"},
    {31, "JmlB5"}, {49, "INVOICE"},
};
// clang-format on

// The goods line.
const int kGoods = kBoxes.boxOf("JnsBrg");
// These lookups also run at static initialisation. They rely on kBoxes being defined above them in
// the same file, since that decides which is initialised first.
const int kQuantity = kBoxes.boxOf("BykBrg");
const int kUnit = kBoxes.boxOf("SatBrg");
const int kGoodsValue = kBoxes.boxOf("Nil_Impor");
const int kRemarks = kBoxes.boxOf("INVOICE");

}  // namespace

const forms::BoxCells& frmF113303::boxes() {
    return kBoxes;
}

// The boxes of each line, value, rate and tax, in the window's order.
const std::array<frmF113303::Line, 11>& frmF113303::lines() {
    // Built once and kept for the whole run; the checks made in the constructor hold references to
    // its elements, so it must not become a temporary or change later. Element 0 is boxes 8, 9 and
    // 39; element 8 is boxes 24, 25 and 26 and has zeroRate set.
    static const std::array<Line, 11> l = [] {
        const struct {
            const char *value, *rate, *tax;
        } cells[] = {
            {"b1", "B2", "B3"},    {"B4", "B5", "B6"},       {"B7", "B8", "B9"},       {"B10", "B11", "B12"},
            {"B13", "B14", "B15"}, {"B16", "B17", "B18"},    {"B19", "B20", "B21"},    {"B22", "B23", "B24"},
            {"B25", "B26", "B27"}, {"B3a3", "B3a4", "B3a5"}, {"B3b3", "B3b4", "B3b5"},
        };
        std::array<Line, 11> out{};
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = {kBoxes.boxOf(cells[i].value), kBoxes.boxOf(cells[i].rate), kBoxes.boxOf(cells[i].tax),
                      // Line 2h takes a rate of 0.
                      i == 8};
        return out;
    }();
    return l;
}

frmF113303::frmF113303(QWidget* parent)
    : SlipWindow22(
          QString(Family22::kImportSlip), QStringLiteral("02"),
          QStringLiteral("BUKTI PEMUNGUTAN PAJAK ATAS IMPOR (oleh Bendaharawan Ditjen Bea dan Cukai)"),
          kHelpContext,
          Boxes{33, 32, 1, 63, 64, 34, 2, 3, 0, kBoxes.boxOf("JmlB5"), kRemarks, QStringLiteral("JmlB5")},
          kBoxes, parent) {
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
    // Grid row 0, across all five columns of the table, so its boxes need not line up with the
    // columns below.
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
    // Rows 0 to 2 hold the goods line, the headings and the column numbers. Line r stands in row
    // top + r: value added tax in row 3, the luxury lines in 4 to 11, PPh in 12 and 13. The
    // captions are placed by the same offsets, so a change in lines() has to move them too.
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
    // The count must match the size of lines().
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
    // The kind of goods has no rule of its own: any text is stored, an empty one too. It is
    // checkQuantity() that draws the consequence.
    check(kind, [this, kind] {
        store(kGoods, kind->text());
        return true;
    });
    check(fld(kQuantity), [this] { return checkQuantity(); });
    check(fld(kUnit), [this] { return checkUnit(); });
    check(fld(kGoodsValue), [this] { return checkGoodsValue(); });
    // Enter follows the order in which the checks depend on each other: the quantity looks at the
    // kind, the unit at the quantity, and the value at both quantity and unit.
    mv::Validation::enterMovesTo(kind, fld(kQuantity));
    mv::Validation::enterMovesTo(fld(kQuantity), fld(kUnit));
    mv::Validation::enterMovesTo(fld(kUnit), fld(kGoodsValue));
    mv::Validation::enterMovesTo(fld(kGoodsValue), fld(lines()[0].value));
    for (size_t r = 0; r < lines().size(); ++r) {
        const Line& line = lines()[r];
        // The capture refers to the element inside the static array, not to the loop's own
        // variable, so it stays valid after the constructor ends.
        check(fld(line.value), [this, &line] { return checkValue(line); });
        check(fld(line.rate), [this, &line] { return checkRate(line); });
        check(fld(line.tax), [this, &line] { return checkTax(line); });
        mv::Validation::enterMovesTo(fld(line.value), fld(line.rate));
        mv::Validation::enterMovesTo(fld(line.rate), fld(line.tax));
        // The tax leads to the value of the next line; the last line, r = 10, has none and leads
        // to the remarks.
        mv::Validation::enterMovesTo(fld(line.tax),
                                     r + 1 < lines().size() ? fld(lines()[r + 1].value) : fld(kRemarks));
    }
}

frmF113303::~frmF113303() = default;

// An unchecked cast: only for boxes made with amountBox(), never for the kind or the unit, which
// are text boxes.
mv::AmountBox* frmF113303::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

// ---- The goods line ----------------------------------------------------------------

// With a kind of goods the quantity must be above 0.
bool frmF113303::checkQuantity() {
    mv::AmountBox* box = amount(kQuantity);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    // With a kind filled in, a quantity of 0 is refused; with the kind empty the same 0 is stored.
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
    // An empty unit passes as long as the quantity is not above 0. A unit without a quantity is
    // accepted as well.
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
    // All three conditions must hold for a refusal. Quantity 5 with unit "kg" and value 0 is
    // refused; with the unit empty, the 0 is stored.
    if (!fld(kUnit)->text().isEmpty() && enteredOf(amount(kQuantity)) > 0 && enteredOf(box) <= 0) {
        mv::info(QStringLiteral("Data Nilai Impor Harus Diisi"));
        return false;
    }
    store(kGoodsValue, box->enteredValue());
    return true;
}

// ---- The tax table -----------------------------------------------------------------

bool frmF113303::checkValue(const Line& line) {
    // Only tested for being a number. The comparison between value and tax is made in checkTax(),
    // when the tax box is left.
    mv::AmountBox* box = amount(line.value);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    store(line.value, box->enteredValue());
    return true;
}

bool frmF113303::checkRate(const Line& line) {
    mv::AmountBox* box = amount(line.rate);
    // The whole test of a rate lies in rateAccepted(); zeroRate tells it whether 0 is allowed on
    // this line.
    if (!rateAccepted(box, line.zeroRate)) return false;
    store(line.rate, box->enteredValue());
    return true;
}

bool frmF113303::checkTax(const Line& line) {
    mv::AmountBox* box = amount(line.tax);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    // Compared with the value box of the same line as it stands on screen, not with the slip's
    // stored cell.
    if (!taxWithin(amount(line.value), box, QStringLiteral("Nilai Impor "))) return false;
    store(line.tax, box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113303::startNewSlip(const QString& provisional) {
    // A new slip needs both calls, one to create it and one to read it; a stored slip below needs
    // only the read.
    return startSlip(&CF113303::pCreateF113303Hdr, &CF113303::pGetF113303, provisional);
}

bool frmF113303::openStoredSlip(const QString& number) {
    return openSlip(&CF113303::pGetF113303, number);
}

void frmF113303::recompute() {
    // Uses slip_ without a test, as total() does, so a slip must be held before either is called.
    slip_->pHitPjk(1);
}

QVariant frmF113303::total() const {
    // Read from the record, not from the total's box, so it is only as current as the last
    // recompute().
    return slip_->rs22Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113303::firstIncomeBox() const {
    return fld(kGoods);
}

bool frmF113303::entryComplete() {
    // The test itself is the shared complete22(); this slip only supplies its two words.
    return complete22(QStringLiteral("Potong"), QStringLiteral("Dipotong"));
}
