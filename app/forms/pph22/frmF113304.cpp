/*
 * Builds and runs an entry window whose income grid follows the industry table in Family22, one
 * grid row per table line with price, tariff and PPh boxes. lines() turns the table's cell names
 * into box numbers, and the constructor uses these first to place the boxes and then to attach
 * their checks and the Enter order. A check either refuses the entry or hands the value to store()
 * under the box's number. Creating, reading and recalculating the slip is left to the base window
 * and the CF113304 object behind slip_.
 */
#include "frmF113304.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Cells22.h"
#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

// Runs during static initialisation and only hands over a factory. The factory must not run at
// this point: kBoxes below is not built yet, and a QWidget needs a QApplication.
const mv::WindowRegistration registration(QStringLiteral("frmF113304"), [](QWidget* parent) {
    return std::make_unique<frmF113304>(parent);
});

// The boxes and the slip's cells they show: line by line the sector
// where the user names it, the price, the tariff and the PPh, then the
// total and the remarks.
// clang-format off
const forms::BoxCells kBoxes{
    {4, "B13"},  {5, "B14"},  {6, "B15"},
    {7, "B23"},  {8, "B24"},  {9, "B25"},
    {10, "B33"}, {11, "B34"}, {12, "B35"},
    {13, "B43"}, {14, "B44"}, {15, "B45"},
    {16, "B52"}, {17, "B53"}, {18, "B54"}, {19, "B55"},
    {20, "B62"}, {21, "B63"}, {22, "B64"}, {23, "B65"},
    {24, "B72"}, {25, "B73"}, {26, "B74"}, {27, "B75"},
    {28, "JmlB5"}, {49, "INVOICE"},
};
// clang-format on
const int kRemarks = kBoxes.boxOf("INVOICE");
// Counts from 0, so it is the line numbered 5 on the window. It has three special rules: its text
// box stands without the "Sektor" label, its tariff may be 0, and its PPh needs the text filled
// in.
constexpr size_t kIndustryLine = 4;

}  // namespace

const forms::BoxCells& frmF113304::boxes() {
    return kBoxes;
}

// The boxes of each line: those of its cells in the slip's table.
const std::vector<frmF113304::Line>& frmF113304::lines() {
    // Built once, on the first call, and not changed afterwards. References to its elements
    // therefore stay valid for the whole run, which the constructor's check lambdas rely on.
    static const std::vector<Line> l = [] {
        // Cell "B13" gives box 4; a null cell name gives -1, the mark of a line without a text
        // box.
        const auto box = [](const char* cell) { return cell ? kBoxes.boxOf(cell) : -1; };
        std::vector<Line> out;
        // The values fill Line by position, so their order must stay text, price, rate, tax,
        // caption.
        for (const Family22::IndustryLine& line : Family22::industryLines())
            out.push_back({box(line.cells.sector), box(line.cells.base), box(line.cells.rate),
                           box(line.cells.tax), line.fixedSector});
        return out;
    }();
    return l;
}

// The Boxes values are positional. The total has a box of its own here, the one for JmlB5 (28),
// and total() reads the same cell.
frmF113304::frmF113304(QWidget* parent)
    : SlipWindow22(
          QString(Family22::kIndustrySlip), QStringLiteral("03"),
          QStringLiteral("BUKTI PEMUNGUTAN PPh Pasal 22 (Oleh Badan Usaha Industri /Eksportir Tertentu )"),
          kHelpContext,
          Boxes{30, 29, 1, 63, 64, 38, 2, 3, 0, kBoxes.boxOf("JmlB5"), kRemarks, QStringLiteral("JmlB5")},
          kBoxes, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No", "Uraian", "Harga\n(Rp)", "Tarif\n(%)", "PPh yang dipungut\n(Rp)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
        auto* n = new QLabel(QString::number(c + 1), frame);
        n->setAlignment(Qt::AlignCenter);
        g->addWidget(n, 1, c);
    }
    g->addWidget(new QLabel(QStringLiteral("JENIS INDUSTRI:"), frame), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("PENJUALAN BRUTO:"), frame), 2, 2);
    int row = 3;
    // The grid row runs apart from the line index because the second group's caption takes a row.
    // Indexes 0 to 4 fall on rows 3 to 7, the caption on row 8 and index 5 on row 9.
    for (size_t r = 0; r < lines().size(); ++r) {
        const Line& line = lines()[r];
        if (r == 5) {
            g->addWidget(new QLabel(QStringLiteral("INDUSTRI/EKSPORTIR"), frame), row, 1);
            g->addWidget(new QLabel(QStringLiteral("PEMBELIAN BRUTO :"), frame), row, 2);
            ++row;
        }
        g->addWidget(new QLabel(QStringLiteral("%1").arg(r + 1), frame), row, 0, Qt::AlignCenter);
        if (line.text < 0) {
            g->addWidget(new QLabel(QString::fromLatin1(line.caption), frame), row, 1);
        } else if (r == kIndustryLine) {
            g->addWidget(textBox(line.text, field(line.text), 50), row, 1);
        } else {
            auto* sector = new QHBoxLayout;
            sector->addWidget(new QLabel(QStringLiteral("Sektor"), frame));
            sector->addWidget(textBox(line.text, field(line.text), 50), 1);
            g->addLayout(sector, row, 1);
        }
        g->addWidget(amountBox(line.price, field(line.price), false, true), row, 2);
        g->addWidget(amountBox(line.rate, field(line.rate), true, true), row, 3);
        g->addWidget(amountBox(line.tax, field(line.tax), false, true), row, 4);
        ++row;
    }
    g->setColumnStretch(1, 4);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 2);
    finishLayout(4);
    // This window's close button.
    if (auto* close = findChild<QPushButton*>(QStringLiteral("cmdTutup")))
        close->setObjectName(QStringLiteral("cmdClose"));

    // A second pass, because Enter on a line's PPh leads to a box of the line after it, which does
    // not exist while the first loop is still placing boxes.
    for (size_t r = 0; r < lines().size(); ++r) {
        const Line& line = lines()[r];
        if (line.text >= 0) {
            QLineEdit* text = fld(line.text);
            check(text, [this, &line, text] {
                store(line.text, text->text());
                return true;
            });
            mv::Validation::enterMovesTo(text, fld(line.price));
        }
        check(fld(line.price), [this, &line] { return checkPrice(line); });
        check(fld(line.rate), [this, r] { return checkRate(r); });
        check(fld(line.tax), [this, r] { return checkTax(r); });
        mv::Validation::enterMovesTo(fld(line.price), fld(line.rate));
        mv::Validation::enterMovesTo(fld(line.rate), fld(line.tax));
        // Goes to the next line's text box if it has one, otherwise straight to its price; the
        // last line leads to the remarks.
        QWidget* next = r + 1 < lines().size()
                            ? fld(lines()[r + 1].text >= 0 ? lines()[r + 1].text : lines()[r + 1].price)
                            : fld(kRemarks);
        mv::Validation::enterMovesTo(fld(line.tax), next);
    }
}

frmF113304::~frmF113304() = default;

mv::AmountBox* frmF113304::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

bool frmF113304::checkPrice(const Line& line) {
    mv::AmountBox* box = amount(line.price);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    store(line.price, box->enteredValue());
    return true;
}

// Line 5 without a price takes a tariff of 0.
bool frmF113304::checkRate(size_t r) {
    const Line& line = lines()[r];
    mv::AmountBox* box = amount(line.rate);
    const bool zeroAllowed = r == kIndustryLine && valueOf(amount(line.price)) == 0;
    if (!rateAccepted(box, zeroAllowed)) return false;
    store(line.rate, box->enteredValue());
    return true;
}

// A PPh on line 5 without its industry sends the user to the industry box
// and is not taken.
bool frmF113304::checkTax(size_t r) {
    const Line& line = lines()[r];
    mv::AmountBox* box = amount(line.tax);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    if (r == kIndustryLine && fld(line.text)->text().isEmpty() && valueOf(box) != 0) {
        mv::info(QStringLiteral("Jenis Industri Harus Diisi"));
        mv::Validation::redirect(fld(line.text));
        return false;
    }
    if (!taxWithin(amount(line.price), box, QStringLiteral("Harga"))) return false;
    store(line.tax, box->enteredValue());
    return true;
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113304::startNewSlip(const QString& provisional) {
    return startSlip(&CF113304::pCreateF113304Hdr, &CF113304::pGetF113304, provisional);
}

bool frmF113304::openStoredSlip(const QString& number) {
    return openSlip(&CF113304::pGetF113304, number);
}

// Uses slip_ without testing it, so a slip must be open when this is called; the same goes for
// total().
void frmF113304::recompute() {
    slip_->pHitPjk3304(1);
}

QVariant frmF113304::total() const {
    return slip_->rs22Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113304::firstIncomeBox() const {
    return fld(lines()[0].price);
}

bool frmF113304::entryComplete() {
    return complete22(QStringLiteral("Potong"), QStringLiteral("Dipotong"));
}
