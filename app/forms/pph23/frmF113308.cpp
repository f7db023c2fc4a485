/*
 * Builds the PPh 26 slip from one table, kRows, which drives the widgets, the checks, the Enter
 * order and the map of boxes to cells. A value that passes checkBox is written to slip_, after
 * which the slip is recomputed and the words are refreshed. A second object, objF113318, holds the
 * attachment behind row 2; the total it reports becomes that row's gross, and lampiran_ remembers
 * that the user opened it so that saving can stamp it with the payee and number. Starting or
 * opening a slip replaces both objects and clears the flag.
 */
#include "frmF113308.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Cells2326.h"
#include "Shell.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113308"), [](QWidget* parent) {
    return std::make_unique<frmF113308>(parent);
});

const QString kForm = QStringLiteral("F113308");
const QString kKind = QStringLiteral("05");
const QString kTaxKind = QStringLiteral("114");
// The attachment is stored under its own form code but shares the slip's period and number.
const QString kAttachmentForm = QStringLiteral("F113318");
// Shown from two places in checkBox: when the net income itself is entered, and when a tax is
// entered while the net income is still missing.
const QString kNetLow =
    QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");

using Row = frmF113308::Row;

// No box in a row's column.
constexpr forms::BoxCell kNo{-1, nullptr};

// The income rows as the form prints them, each box with the cell it shows;
// rows 8 and 9 take an estimated net income.
const Row kRows[] = {
    {"Dividen", {11, "A12"}, kNo, {12, "A14"}, {13, "A15"}},
    {"Bunga", {14, "A22"}, kNo, {15, "A24"}, {16, "A25"}},
    {"Royalti", {17, "A32"}, kNo, {18, "A34"}, {19, "A35"}},
    {"Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain\npenghasilan atas pengalihan tanah "
     "dan atau bangunan",
     {20, "A42"},
     kNo,
     {21, "A44"},
     {22, "A45"}},
    {"Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", {23, "A52"}, kNo, {24, "A54"}, {25, "A55"}},
    {"Hadiah dan Penghargaan", {26, "A62"}, kNo, {27, "A64"}, {28, "A65"}},
    {"Pensiun dan pembayaran berkala", {29, "A72"}, kNo, {30, "A74"}, {31, "A75"}},
    {"Penjualan harta di Indonesia", {32, "A82"}, {33, "A83"}, {34, "A84"}, {35, "A85"}},
    {"Premi asuransi / reasuransi", {36, "A92"}, {37, "A93"}, {38, "A94"}, {39, "A95"}},
    {"Penghasilan kena pajak BUT sesudah dikurangi pajak", {40, "A102"}, kNo, {41, "A104"}, {42, "A105"}},
};

}  // namespace

frmF113308::frmF113308(QWidget* parent)
    : PayeeSlipWindowOf(kForm, QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26"), kHelpContext,
                        Boxes{1, 2, 3, 4, 5, 6, 9, 10, 7, 43, 46, QStringLiteral("JMLA5")}, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.\n(1)",
                           "Uraian\n(2)",
                           "Jumlah Penghasilan Bruto\n(Rp)\n(3)",
                           "Perkiraan Penghasilan Neto (%)\n(4)",
                           "Tarif (%)\n(5)",
                           "PPh yang dipotong\n(Rp)\n(6)"};
    for (int c = 0; c < 6; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        h->setWordWrap(true);
        g->addWidget(h, 0, c);
    }
    // r is both the grid row and the printed number; it starts at 1 because grid row 0 holds the
    // headings.
    int r = 1;
    for (const Row& row : kRows) {
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(r), frame), r, 0, Qt::AlignTop | Qt::AlignRight);
        auto* caption = new QLabel(QString::fromLatin1(row.caption), frame);
        // Row 2 is recognised by its gross box, 14. Renumbering that box means changing this test
        // and the tab order below as well.
        if (row.gross.box == 14) {
            // Row 2's caption holds the attachment button in its parentheses.
            auto* cell = new QWidget(frame);
            auto* line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(caption);
            line->addWidget(new QLabel(QStringLiteral("("), cell));
            cmdLampiran_ = new QPushButton(QStringLiteral("&Lampiran Bukti Potong Pasal 26"), cell);
            cmdLampiran_->setObjectName(QStringLiteral("cmdLampiran"));
            cmdLampiran_->setAutoDefault(false);
            line->addWidget(cmdLampiran_);
            line->addWidget(new QLabel(QStringLiteral(")"), cell));
            line->addStretch();
            g->addWidget(cell, r, 1);
        } else {
            // A caption of two lines keeps them as the form prints them.
            caption->setWordWrap(!QString::fromLatin1(row.caption).contains(u'\n'));
            g->addWidget(caption, r, 1);
        }
        const auto field = [](const forms::BoxCell& b) { return QString::fromLatin1(b.cell); };
        g->addWidget(amountBox(row.gross.box, field(row.gross), false, true), r, 2, Qt::AlignBottom);
        // Rows 8 and 9 have a net income box; in the other rows its number is -1 and the column
        // stays empty.
        if (row.net.box >= 0)
            g->addWidget(amountBox(row.net.box, field(row.net), true, true), r, 3, Qt::AlignBottom);
        g->addWidget(amountBox(row.rate.box, field(row.rate), true, true), r, 4, Qt::AlignBottom);
        g->addWidget(amountBox(row.tax.box, field(row.tax), false, true), r, 5, Qt::AlignBottom);
        ++r;
    }
    // The caption column takes 4 of 8 stretch parts, half of the spare width, and the four amount
    // columns share the rest.
    g->setColumnStretch(1, 4);
    for (int c = 2; c < 6; ++c) g->setColumnStretch(c, 1);
    finishLayout(5);
    // Row 1 leads on to the attachment button, which comes before row 2.
    setTabOrder(fld(13), cmdLampiran_);
    // setTabOrder places its second widget right after the first, so the pairs have to be chained:
    // 13 to the button, then the button to 14.
    setTabOrder(cmdLampiran_, fld(14));

    QList<std::pair<QLineEdit*, QLineEdit*>> treaty;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        // The handlers below keep a reference to this row after the loop has ended. That works
        // because it refers to an element of the static table kRows; a local copy of the row would
        // leave them dangling.
        const Row& row = kRows[i];
        for (int box : {row.gross.box, row.net.box, row.rate.box, row.tax.box}) {
            if (box < 0) continue;
            mv::Validation::attach(fld(box), [this, &row, box] {
                // Without a slip there is nothing to write to, so the value is accepted unchecked
                // and checkBox never reaches an empty slip_.
                if (!hasSlip()) return true;
                const bool ok = checkBox(row, box);
                refreshWords();
                return ok;
            });
        }
        // Enter walks each row from gross through net income and tariff to
        // the tax, then to the next row; row 1's tax goes to the attachment
        // button, row 10's to the remarks.
        const auto to = [this](int box, QWidget* next) { mv::Validation::enterMovesTo(fld(box), next); };
        // Row 1 goes 11, 12, 13 and then to the button. Row 8, which has a net income box, goes
        // 32, 33, 34, 35 and then to 36, the gross of row 9.
        to(row.gross.box, fld(row.net.box >= 0 ? row.net.box : row.rate.box));
        if (row.net.box >= 0) to(row.net.box, fld(row.rate.box));
        to(row.rate.box, fld(row.tax.box));
        // The cast gives the branches a common type; a button pointer and a box pointer would not
        // convert to one another.
        to(row.tax.box, i == 0                      ? static_cast<QWidget*>(cmdLampiran_)
                        : i + 1 == std::size(kRows) ? fld(46)
                                                    : fld(kRows[i + 1].gross.box));
        treaty.append(std::pair{fld(row.rate.box), fld(row.gross.box)});
    }
    noteTreatyRates(treaty);
    connect(cmdLampiran_, &QPushButton::clicked, this, [this] { openAttachment(); });
}

frmF113308::~frmF113308() = default;

// Cells are addressed by name so that one check can serve the whole table; a null name, as in kNo,
// is ignored.
void frmF113308::set(const char* cell, const QVariant& value) {
    if (cell) slip_->set(cell, value);
}

forms::BoxCells frmF113308::boxCells() {
    forms::BoxCells out;
    // Collects the boxes 11 to 42, 32 in total: eight rows of three and two rows of four. The map
    // is built anew on each call and returned by value.
    for (const Row& row : kRows)
        for (const forms::BoxCell& b : {row.gross, row.net, row.rate, row.tax})
            if (b.box >= 0) out = out.with({b});
    return out;
}

// Takes the gross from its box, so the rules for net income and tax compare with what the user
// sees there.
double frmF113308::grossOf(const Row& row) const {
    return valueOf(static_cast<mv::AmountBox*>(fld(row.gross.box)));
}

// The check of a box of the income table: the number test, then the box's
// own rule and its setter; after either outcome the slip is normalised again.
bool frmF113308::checkBox(const Row& row, int box) {
    auto* amount = static_cast<mv::AmountBox*>(fld(box));
    // This refusal and the one for a tariff of 100 or more return at once, without recomputing.
    // The later refusals only clear ok and still run through recompute at the end.
    if (refusedAsNumber(amount)) return false;
    // The kind of box is found by comparing numbers. A row without net income has -1 there, which
    // cannot match because boxes below 0 get no handler.
    const bool isRate = box == row.rate.box;
    const bool isNet = box == row.net.box;
    if (isRate && valueOf(amount) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    // Only gross and tax get the length limit; it is set before the value is read, since a line
    // edit cuts text beyond its maximum length.
    if (!isRate && !isNet) amount->setMaxLength(19);
    bool ok = true;
    const double entered = enteredOf(amount);
    if (box == row.gross.box) {
        set(row.gross.cell, entered);
    } else if (isRate) {
        if (entered <= 0) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            ok = false;
        } else {
            set(row.rate.cell, entered);
        }
    } else if (isNet) {
        // A net income of exactly 100 % is allowed. Zero is refused only while the row has a gross
        // above 0, so an unused row can keep its 0.
        if (entered > 100) {
            mv::info(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
            ok = false;
        } else if (entered <= 0 && grossOf(row) > 0) {
            mv::info(kNetLow);
            ok = false;
        } else {
            set(row.net.cell, entered);
        }
    } else {
        // With a gross of 1,000 a tax of 999 passes this comparison, while 0 and 1,000 are
        // refused. With a gross of 0 a positive tax is refused, but 0 is accepted.
        const double g = grossOf(row);
        if (g != 0 && entered <= 0) {
            mv::info(QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            ok = false;
        } else if ((g != 0 && entered >= g) || (entered > 0 && g == 0)) {
            mv::info(QStringLiteral(
                "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto"));
            ok = false;
        } else if (row.net.box >= 0 && g > 0 &&
                   enteredOf(static_cast<mv::AmountBox*>(fld(row.net.box))) <= 0) {
            mv::info(kNetLow);
            // The value to correct is the net income and not the tax just entered, so the user is
            // sent to that box.
            mv::Validation::redirect(fld(row.net.box));
            ok = false;
        } else {
            set(row.tax.cell, entered);
        }
    }
    // Runs after a refusal too; the setter was skipped in that case, so the slip is recomputed
    // from the values it already held.
    recompute();
    return ok;
}

// ---- The attachment ----------------------------------------------------------------

void frmF113308::openAttachment() {
    if (!hasSlip()) return;
    Shell& s = shell();
    lampiran_ = true;
    s.gKdFormPemanggil = kForm;
    {
        // The inner block ends the action before the dialog opens. If the header cannot be
        // created, commit is not tried, and in either failure the method leaves without showing
        // the dialog.
        mv::ActionScope scope;
        // Payee and number are taken from the shell at this point; beforeStore stamps the
        // attachment again from the window's boxes and the slip, so later edits reach it.
        if (!(objF113318->pCreateF113318HdrInduk(kAttachmentForm, s.gNPWP, s.gNamaWP, s.gAlamatWP,
                                                 s.gNPWPPartner, s.gNamaPartner, s.gAlamatPartner, month(),
                                                 year(), correction(), s.gNoBukti, dateBox()->date(),
                                                 QStringLiteral("06"), kTaxKind, 1, 0) &&
              scope.commit()))
            return;
    }
    AttachmentHost::openDialog(this);
    cmdLampiran_->setFocus(Qt::OtherFocusReason);
}

void frmF113308::takeAttachmentTotal(double total) {
    if (!hasSlip()) return;
    // A22 is the gross cell of row 2. The total is set on the slip directly, without checkBox, so
    // the recompute and the refresh of the words have to follow here, in that order.
    slip_->aA22(total);
    recompute();
    refreshWords();
}

// The attachment the user opened is filed with the slip's payee and number
// in the save's action; one left alone follows a renumbering through the
// slip's own save.
bool frmF113308::beforeStore() {
    // False from the stamping is passed on to the caller. The number comes from the slip's record,
    // while the payee comes from the boxes.
    if (!lampiran_) return true;
    return stampAttachment(month(), year(), correction(), npwpBox()->digits(), payeeName(), payeeAddress(),
                           slip_->rs2326Form().value(QStringLiteral("NOBUKTI")));
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113308::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    // Slip and attachment objects are both replaced before the steps below use them, and the flag
    // is cleared because it described the previous slip.
    slip_ = std::make_unique<CF113308>();
    objF113318 = std::make_unique<CF113318>();
    lampiran_ = false;
    if (!startProvisional(
            [&] {
                return slip_->pCreateF113308Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(),
                                                provisional, kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP,
                                                s.gTglSetor);
            },
            [&] {
                return slip_->pGetF113308(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                          kTaxKind);
            },
            [&] { return deleteProvisional(provisional); }))
        return false;
    readyForEntry(true);
    return afterLoad();
}

bool frmF113308::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    // The previous slip is dropped before the load is tried, so after a failed load slip_ holds
    // the new object and not the old slip.
    slip_ = std::make_unique<CF113308>();
    objF113318 = std::make_unique<CF113318>();
    lampiran_ = false;
    if (!slip_->pGetF113308(s.gNPWP, kForm, kKind, month(), year(), correction(), number, kTaxKind))
        return false;
    readyForEntry(false);
    return afterLoad();
}

bool frmF113308::afterLoad() {
    // A return that may not be changed: the remarks lead on to the print.
    mv::Validation::enterMovesTo(fld(46), saveButton()->isEnabled() ? saveButton() : printButton());
    return true;
}

// Extends the base's release with the window's own state, so neither an attachment object nor its
// flag outlives the slip.
void frmF113308::releaseSlip() {
    PayeeSlipWindowOf::releaseSlip();
    objF113318.reset();
    lampiran_ = false;
}

void frmF113308::recompute() {
    slip_->pHitPjk(1);
}

bool frmF113308::deleteProvisional(const QString& provisional) {
    const Shell& s = shell();
    CF113308 fresh;
    CF113308& slip = slip_ ? *slip_ : fresh;
    return slip.pDelete(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional, kTaxKind);
}

// Removes the attachment filed under the same provisional number. Its key has no kind or tax kind,
// unlike the slip's, and a temporary object is used when none is held.
bool frmF113308::discardBeside(const QString& provisional) {
    const Shell& s = shell();
    CF113318 fresh;
    CF113318& attachment = objF113318 ? *objF113318 : fresh;
    return attachment.pDelete(s.gNPWP, kAttachmentForm, month(), year(), correction(), provisional);
}

// Taken from the slip's record, which recompute works on, and not from the total box; slip_ must
// be set.
QVariant frmF113308::total() const {
    return slip_->rs2326Form().value(QStringLiteral("JMLA5"));
}

bool frmF113308::editingNumber() const {
    return shell().gModeUbah == 1;
}

QWidget* frmF113308::firstIncomeBox() const {
    return fld(11);
}

bool frmF113308::entryComplete() {
    // The total is judged by the text of box 43: empty or "0" counts as incomplete, so a slip
    // whose total shows 0 is turned back along with one that lacks an address, name or number.
    const QString sum = fld(43)->text().trimmed();
    if (payeeAddress().isEmpty() || payeeName().isEmpty() || numberText().isEmpty() || sum.isEmpty() ||
        sum == u"0") {
        warnIncomplete();
        return false;
    }
    return true;
}
