/*
 * Builds the entry window of the PPh 26 slip on top of the shared payee slip window. The form
 * shows ten income rows, but just rows 5 to 7 are tied to cells and can be typed in; kRows and
 * kFirstUsed lead from a row to its boxes, and boxCells() from a box to its cell. The row checks
 * test an entry, store it in slip_ and recompute. startNewSlip() or openStoredSlip() has to fill
 * slip_ first, because the checks, recompute() and total() dereference it without a test.
 */
#include "frmF113308_A.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "CF113308_A.h"
#include "Cells2126.h"
#include "Shell.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

// Static initialisation registers a factory under the class name, so the window can be created
// from that string alone.
const mv::WindowRegistration registration(QStringLiteral("frmF113308_A"), [](QWidget* parent) {
    return std::make_unique<frmF113308_A>(parent);
});

// The boxes of the ten rows: gross, estimated net (-1 for none), rate, tax.
struct RowBoxes {
    int gross, net, rate, tax;
};
// Indexed from 0, so the printed row 5 is kRows[4], with gross 16, rate 17 and tax 18. Just rows 8
// and 9 have a net box. The numbers of the used rows must agree with boxCells(), or an entry would
// be stored in another cell.
const RowBoxes kRows[10] = {{4, -1, 5, 6},    {7, -1, 8, 9},    {10, -1, 11, 12}, {13, -1, 14, 15},
                            {16, -1, 17, 18}, {19, -1, 20, 21}, {22, -1, 23, 24}, {25, 26, 27, 28},
                            {29, 30, 31, 32}, {33, -1, 34, 35}};
// Rows 5 to 7 are the slip's (index 4 to 6 above); the others show no
// cell.
constexpr int kFirstUsed = 4;

// Gives an empty string for a box without a cell, which is how the boxes of the seven unused rows
// are created unbound.
QString fieldOf(int box) {
    const char* cell = frmF113308_A::boxCells().cellAt(box);
    return cell ? QString::fromLatin1(cell) : QString();
}

}  // namespace

// The slip's boxes and the cells they show.
const forms::BoxCells& frmF113308_A::boxCells() {
    // Built on the first call and then reused, which lets the base-class initialiser use it before
    // the constructor body runs. The used rows take three numbers each: 16 to 18, 19 to 21 and 22
    // to 24.
    static const forms::BoxCells boxes{
        {40, "NPWP"},
        {39, "NoBukti"},
        {41, "NmWP"},
        {44, "ALM"},
        {63, "MS_PAJAK"},
        {64, "TH_PAJAK"},
        {38, "KD_PEMBETULAN_KE"},
        {2, "ALMLT"},
        {16, "A52"},
        {17, "A54"},
        {18, "A55"},
        {19, "A62"},
        {20, "A64"},
        {21, "A65"},
        {22, "A72"},
        {23, "A74"},
        {24, "A75"},
        {36, "JMLA5"},
        {37, "NMWPLT"},
        {49, "INVOICE"},
    };
    return boxes;
}

// Ten captions in the order of kRows; the constructor indexes both lists with the same r, so a
// caption added, removed or moved here needs the same change there.
QStringList frmF113308_A::rowCaptions() {
    return {
        QStringLiteral("   1.            Dividen"),
        QStringLiteral("   2.            Bunga"),
        QStringLiteral("   3.            Royalti"),
        QStringLiteral(
            "   4.            Sewa dan penghasilan lain sehubungan dengan penggunaan harta selain\n"
            "          penghasilan atas pengalihan tanah dan atau bangunan"),
        QStringLiteral("   5.            Imbalan sehubungan dengan jasa,pekerjaan, dan kegiatan"),
        QStringLiteral("   6.            Hadiah dan penghargaan"),
        QStringLiteral("   7.            Pensiun dan pembayaran berkala"),
        QStringLiteral("   8.            Penjualan harta di Indonesia"),
        QStringLiteral("   9.            Premi asuransi / reasuransi"),
        QStringLiteral("    10.           Penghasilan kena pajak BUT sesudah dikurangi Pajak"),
    };
}

// Trims each line, then cuts the first at its first blank: "   1.            Dividen" becomes "1."
// and "Dividen". Row 4 gives "4." and a text of two lines, still joined by a line break. A caption
// therefore needs a blank between its number and its words, and none inside the number.
std::pair<QString, QString> frmF113308_A::splitCaption(const QString& caption) {
    QStringList lines = caption.split(u'\n');
    for (QString& line : lines) line = line.trimmed();
    const qsizetype blank = lines.first().indexOf(u' ');
    const QString number = lines.first().left(blank);
    lines.first() = lines.first().mid(blank).trimmed();
    return {number, lines.join(u'\n')};
}

frmF113308_A::frmF113308_A(QWidget* parent)
    : PayeeSlipWindowOf(QStringLiteral("F113308_A"), QStringLiteral("BUKTI PEMOTONGAN PPH PASAL 26"),
                        kHelpContext, SlipFamily2126::boxes(boxCells(), "JmlA5"), parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.",
                           "Uraian",
                           "Jumlah Penghasilan Bruto (Rp.)",
                           "Perkiraan Penghasilan Neto",
                           "Tarif (%)",
                           "PPh yang dipotong (Rp.)"};
    for (int c = 0; c < 6; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(c < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        h->setWordWrap(true);
        g->addWidget(h, 0, c);
        auto* n = new QLabel(QString::number(c + 1), frame);
        n->setAlignment(c < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        g->addWidget(n, 1, c);
    }
    const QStringList captions = rowCaptions();
    for (int r = 0; r < 10; ++r) {
        // The blanks of a caption place its number and its lines on the
        // printed form; here the number and the text take columns of their
        // own, so every line starts under the first and the numbers align.
        const auto [number, words] = splitCaption(captions[r]);
        // As many lines as its caption, so that the number stands level
        // with the caption's first line.
        auto* no = new QLabel(number + QString(words.count(u'\n'), u'\n'), frame);
        no->setObjectName(QStringLiteral("lblNo_%1").arg(r + 1));
        no->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(no, r + 2, 0);
        auto* caption = new QLabel(words, frame);
        caption->setObjectName(QStringLiteral("lblUraian_%1").arg(r + 1));
        // Plain text keeps the line break inside row 4's caption and stops QLabel from guessing at
        // rich text.
        caption->setTextFormat(Qt::PlainText);
        g->addWidget(caption, r + 2, 1);
        const RowBoxes& b = kRows[r];
        // True for r 4 to 6. The other rows get boxes that cannot be typed in, so the window still
        // shows the whole form.
        const bool used = r >= kFirstUsed && r < kFirstUsed + 3;
        g->addWidget(amountBox(b.gross, fieldOf(b.gross), false, used), r + 2, 2);
        // The net boxes, 26 and 30, are shown for the form's sake: they have no cell and cannot be
        // typed in.
        if (b.net >= 0) g->addWidget(amountBox(b.net, QString(), true, false), r + 2, 3);
        g->addWidget(amountBox(b.rate, fieldOf(b.rate), true, used), r + 2, 4);
        g->addWidget(amountBox(b.tax, fieldOf(b.tax), false, used), r + 2, 5);
    }
    g->setColumnStretch(1, 4);
    for (int c = 2; c < 6; ++c) g->setColumnStretch(c, 1);
    finishLayout(5);

    // Here row counts the used rows from 0, so the checks add kFirstUsed again to reach kRows.
    // Enter walks 16, 17, 18, then 19 and so on to 24, and from the last tax to box 49, the
    // INVOICE box.
    for (int row = 0; row < 3; ++row) {
        const RowBoxes& b = kRows[kFirstUsed + row];
        // The lambdas capture row by value, because the loop variable is gone by the time a check
        // runs.
        check(
            fld(b.gross), [this, row] { return checkGross(row); }, false);
        check(
            fld(b.rate), [this, row] { return checkRate(row); }, false);
        check(
            fld(b.tax), [this, row] { return checkTax(row); }, false);
        mv::Validation::enterMovesTo(fld(b.gross), fld(b.rate));
        mv::Validation::enterMovesTo(fld(b.rate), fld(b.tax));
        mv::Validation::enterMovesTo(fld(b.tax), row < 2 ? fld(kRows[kFirstUsed + row + 1].gross) : fld(49));
    }
    // Each pair holds the rate first and the gross of the same row second: 17 with 16, 20 with 19,
    // 23 with 22. Both are plain line edits, so the compiler would not notice a swap.
    QList<std::pair<QLineEdit*, QLineEdit*>> treaty;
    for (int row = 0; row < 3; ++row)
        treaty.append(std::pair{fld(kRows[kFirstUsed + row].rate), fld(kRows[kFirstUsed + row].gross)});
    noteTreatyRates(treaty);
}

frmF113308_A::~frmF113308_A() = default;

// ---- Rows 5 to 7 --------------------------------------------------------------

bool frmF113308_A::checkGross(int row) {
    auto* box = static_cast<mv::AmountBox*>(fld(kRows[kFirstUsed + row].gross));
    if (refusedAsNumber(box)) return false;
    slip_->set(boxCells().cellAt(kRows[kFirstUsed + row].gross), enteredOf(box));
    recompute();
    return true;
}

// Stores a rate above 0 and below 100. A rate of 100 or more returns at once; one of 0 or less is
// not stored, yet the slip is still recomputed, from the rate it already held.
bool frmF113308_A::checkRate(int row) {
    auto* box = static_cast<mv::AmountBox*>(fld(kRows[kFirstUsed + row].rate));
    if (refusedAsNumber(box)) return false;
    if (valueOf(box) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    const bool ok = enteredOf(box) > 0;
    if (ok) {
        slip_->set(boxCells().cellAt(kRows[kFirstUsed + row].rate), enteredOf(box));
    } else {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
    }
    recompute();
    return ok;
}

// With a gross of 5,000,000 a tax of 1,000,000 is stored, while 0 and 5,000,000 are refused.
// Without a gross, a tax of 0 passes and anything above it is refused.
bool frmF113308_A::checkTax(int row) {
    const RowBoxes& b = kRows[kFirstUsed + row];
    auto* box = static_cast<mv::AmountBox*>(fld(b.tax));
    if (refusedAsNumber(box)) return false;
    const double gross = valueOf(static_cast<mv::AmountBox*>(fld(b.gross)));
    const double tax = enteredOf(box);
    bool ok = true;
    if (gross != 0 && tax <= 0) {
        mv::info(QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        ok = false;
    } else if ((gross != 0 && tax >= gross) || (gross == 0 && tax > 0)) {
        mv::info(
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan "
                           "Bruto "));
        ok = false;
    }
    // A refused tax stays out of the slip, so the recomputation that follows works from the tax
    // held before.
    if (ok) slip_->set(boxCells().cellAt(b.tax), tax);
    recompute();
    return ok;
}

// ---- Slip ------------------------------------------------------------------------

bool frmF113308_A::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113308_A>();
    {
        // The inner block ends this scope before the slip is read back and before the deleting
        // scope below can open.
        mv::ActionScope scope;
        if (!slip_->pCreateF113308Hdr(s.gNPWP, s.gNamaWP, month(), year(), provisional, correction(),
                                      s.gAlamatWP) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetDataF113308(s.gNPWP, month(), year(), provisional, correction())) {
        // The provisional row started here goes again: the window closes.
        mv::ActionScope scope;
        // The delete takes the correction before the number, the reverse of the create and read
        // calls.
        if (slip_->pDelF113308_A(s.gNPWP, month(), year(), correction(), provisional)) scope.commit();
        return false;
    }
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return true;
}

// Follows the tail of startNewSlip() with two differences: getTaxRate() is not called, and the
// second status flag is set in place of the first.
bool frmF113308_A::openStoredSlip(const QString& number) {
    slip_ = std::make_unique<CF113308_A>();
    if (!slip_->pGetEditF113308(shell().gNPWP, month(), year(), number, correction())) return false;
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return true;
}

void frmF113308_A::recompute() {
    slip_->pHitPjk(1);
}
// Before a slip exists a temporary object does the delete, which works because the full key is
// passed in.
bool frmF113308_A::deleteProvisional(const QString& provisional) {
    return slip_ ? slip_->pDelF113308_A(shell().gNPWP, month(), year(), correction(), provisional)
                 : CF113308_A().pDelF113308_A(shell().gNPWP, month(), year(), correction(), provisional);
}
QVariant frmF113308_A::total() const {
    return slip_->aJmlA5();
}
bool frmF113308_A::editingNumber() const {
    return shell().gModeDaftar == 1;
}
// Box 16 is the gross of printed row 5, the first row that can be typed in.
QWidget* frmF113308_A::firstIncomeBox() const {
    return fld(16);
}

// Reads the total as shown in box 36, where an empty text counts like "0". One message covers both
// a missing identity and a zero total, so the two cases share one test.
bool frmF113308_A::entryComplete() {
    const QString total = fld(36)->text().trimmed();
    if (payeeAddress().isEmpty() || payeeName().isEmpty() || numberText().isEmpty() || total.isEmpty() ||
        total == u"0") {
        warn(QStringLiteral(
            "*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi "
            "Dengan Lengkap !\r\n** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama "
            "Dengan Nol "));
        return false;
    }
    return true;
}
