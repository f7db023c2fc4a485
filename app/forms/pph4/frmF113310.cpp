/*
 * Enters a slip of eight interest rows, all driven by the table in rows(): the constructor lays
 * out and wires the boxes from it, boxCells() ties them to the slip's cells, and the checks write
 * accepted entries back through setCell. Opening a slip runs variant() first, then reads the slip,
 * then afterLoad(), which takes the placement and the certificates from it. bSKB_ remembers which
 * rows hold a certificate; setRowExemption and the gross and rate checks keep the tax of those
 * rows at 0.
 */
#include "frmF113310.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Cells4_2.h"
#include "frmInputSKB.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113310"), [](QWidget* parent) {
    return std::make_unique<frmF113310>(parent);
});

const QString kForm = QStringLiteral("F113310");
const QString kCaption =
    QStringLiteral("BUKTI PEMOTONGAN PPh BUNGA DEPOSITO/TABUNGAN, DISKONTO SBI, JASA GIRO (FINAL)");

// Serves as the index into the box list in setCell, so the order here and there has to stay the
// same.
enum Column { Gross, Rate, Tax };

constexpr int kKind = 25;  // the further income's kind (row 6)
constexpr int kRemarks = 15;

}  // namespace

// The numbers are the gross, rate and tax boxes, then the certificate index and the placement
// pair. Certificates count from 0 with -1 for none, placements from 1 with 0 for none, so the
// savings row has certificate 4 but placement 5. The row without a caption is the one whose kind
// the user types.
const std::array<frmF113310::Row, 8>& frmF113310::rows() {
    static const std::array<Row, 8> r{{
        {"Deposito Berjangka\na. Rupiah", 58, 57, 56, 0, 1},
        {"b. Valuta Asing dengan Premi Forward", 55, 54, 53, 1, 2},
        {"c. Valuta Asing tanpa Premi Forward", 52, 51, 50, 2, 3},
        {"Sertifikat Deposito", 49, 48, 47, 3, 4},
        {"T a b u n g a n", 36, 45, 46, 4, 5},
        {"Sertifikat Bank Indonesia", 35, 33, 32, 5, 0},
        {"Jasa Giro", 22, 23, 24, -1, 0},
        {nullptr, 26, 27, 28, -1, 0},
    }};
    return r;
}

// The boxes of the slip's cells: each row's, then the further income's kind.
const forms::BoxCells& frmF113310::boxCells() {
    // Takes the box numbers from rows(), so they are written in one place; only the cell names are
    // added here. Box 57, the rate of row 1a, thus shows B1A4.
    const auto& r = rows();
    static const forms::BoxCells boxes{
        {r[0].gross, "B1A3"}, {r[0].rate, "B1A4"}, {r[0].tax, "B1A5"},   {r[1].gross, "B1B3"},
        {r[1].rate, "B1B4"},  {r[1].tax, "B1B5"},  {r[2].gross, "B1C3"}, {r[2].rate, "B1C4"},
        {r[2].tax, "B1C5"},   {r[3].gross, "B23"}, {r[3].rate, "B24"},   {r[3].tax, "B25"},
        {r[4].gross, "B33"},  {r[4].rate, "B34"},  {r[4].tax, "B35"},    {r[5].gross, "B43"},
        {r[5].rate, "B44"},   {r[5].tax, "B45"},   {r[6].gross, "B53"},  {r[6].rate, "B54"},
        {r[6].tax, "B55"},    {r[7].gross, "B63"}, {r[7].rate, "B64"},   {r[7].tax, "B65"},
        {kKind, "B62"},
    };
    return boxes;
}

frmF113310::frmF113310(QWidget* parent)
    : SlipWindow4_2(kForm, QStringLiteral("03"), kCaption, kHelpContext,
                    Boxes{1, 0, 3, 9, 10, 8, 5, 4, 11, 29, kRemarks, QStringLiteral("JmlB5")}, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.",
                           "Uraian",
                           "",
                           "Tempat\nPenyimpanan",
                           "Jumlah Bruto Bunga /\nDiskonto / Jasa Giro (Rp.)",
                           "Tarif\n(%)",
                           "PPh Yang Dipotong\n(Rp.)"};
    for (int c = 0; c < 7; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
    }
    // The three time-deposit rows share the number 1, so the printed numbers lag behind the row
    // index: index 3 prints 2. and index 7 prints 6.
    const char* numbers[] = {"1.", "", "", "2.", "3.", "4.", "5.", "6."};
    for (int r = 0; r < 8; ++r) {
        const Row& row = rows()[size_t(r)];
        const int line = r + 1;
        g->addWidget(new QLabel(QString::fromLatin1(numbers[r]), frame), line, 0,
                     Qt::AlignRight | Qt::AlignTop);
        if (row.caption) {
            g->addWidget(new QLabel(QString::fromLatin1(row.caption), frame), line, 1);
        } else {
            auto* kindLine = new QHBoxLayout;
            kindLine->addWidget(new QLabel(QStringLiteral("Jenis Penghasilan"), frame));
            kindLine->addWidget(textBox(kKind, QStringLiteral("B62"), 50), 1);
            g->addLayout(kindLine, line, 1);
        }
        if (row.skb >= 0) {
            auto* b = new QPushButton(QStringLiteral("SKB PPh"), frame);
            b->setObjectName(QStringLiteral("cmdSKB_%1").arg(row.skb));
            b->setAutoDefault(false);
            // Buttons are kept by certificate index, not by grid row, because setRowExemption,
            // openSkb and variant() work with that index.
            cmdSKB_[size_t(row.skb)] = b;
            g->addWidget(b, line, 2);
            const int k = row.skb;
            connect(b, &QPushButton::clicked, this, [this, k] { openSkb(k); });
        }
        if (row.place > 0) {
            // Each pair gets its own parent and button group, so a choice in one row does not undo
            // the choice in another.
            auto* pair = new QGroupBox(frame);
            pair->setFlat(true);
            auto* h = new QHBoxLayout(pair);
            h->setContentsMargins(2, 0, 2, 0);
            auto* dn = new QRadioButton(QStringLiteral("DN"), pair);
            dn->setObjectName(QStringLiteral("OptDN_%1").arg(row.place));
            auto* ln = new QRadioButton(QStringLiteral("LN"), pair);
            ln->setObjectName(QStringLiteral("OptLN_%1").arg(row.place));
            h->addWidget(dn);
            h->addWidget(ln);
            auto* group = new QButtonGroup(pair);
            group->addButton(dn);
            group->addButton(ln);
            // The placement numbers start at 1, so element 0 of both arrays stays null; loops over
            // them have to run from 1 to 5.
            optDN_[size_t(row.place)] = dn;
            optLN_[size_t(row.place)] = ln;
            const int i = row.place;
            // clicked comes from the user's click and not from setChecked, so showing the stored
            // placement in afterLoad does not write it back to the slip. Both buttons report in
            // the same sense: true for DN, false for LN.
            connect(dn, &QRadioButton::clicked, this, [this, i, dn] { placed(i, dn->isChecked()); });
            connect(ln, &QRadioButton::clicked, this, [this, i, ln] { placed(i, !ln->isChecked()); });
            g->addWidget(pair, line, 3);
        }
        const auto cellOf = [](int box) { return QString::fromLatin1(boxCells().cellAt(box)); };
        g->addWidget(amountBox(row.gross, cellOf(row.gross), false, true), line, 4);
        g->addWidget(amountBox(row.rate, cellOf(row.rate), true, true), line, 5);
        g->addWidget(amountBox(row.tax, cellOf(row.tax), false, true), line, 6);
    }
    g->setColumnStretch(1, 4);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(5, 1);
    g->setColumnStretch(6, 2);
    finishLayout(6);

    for (int r = 0; r < 8; ++r) {
        const Row& row = rows()[size_t(r)];
        check(fld(row.gross), [this, r] { return checkGross(r); });
        check(fld(row.rate), [this, r] { return checkRate(r); });
        check(fld(row.tax), [this, r] { return checkTax(r); });
        mv::Validation::enterMovesTo(fld(row.gross), fld(row.rate));
        mv::Validation::enterMovesTo(fld(row.rate), fld(row.tax));
        // On to the next row's first stop: its certificate button (passed
        // over when disabled), else its first box.
        QWidget* next = fld(kRemarks);
        // Traced: after the tax of row 1a comes certificate button 1; after index 5 comes box 22,
        // the gross of a row without a certificate; after index 6 comes the kind box; after index
        // 7 the remarks.
        if (r < 7) {
            const Row& after = rows()[size_t(r + 1)];
            next = after.skb >= 0 ? static_cast<QWidget*>(cmdSKB_[size_t(after.skb)])
                   : r + 1 == 7   ? fld(kKind)
                                  : fld(after.gross);
        }
        mv::Validation::enterMovesTo(fld(row.tax), next);
    }
    // An empty kind is accepted here, since the last row may be unused; checkTax asks for it once
    // that row has a tax above 0.
    check(fld(kKind), [this] {
        slip_->aB62(fld(kKind)->text());
        return true;
    });
    // Box 26 is the gross of the last row in rows(); the number has to change along with that
    // table.
    mv::Validation::enterMovesTo(fld(kKind), fld(26));
}

frmF113310::~frmF113310() = default;

mv::AmountBox* frmF113310::amount(int index) const {
    // The cast is unchecked, so the index has to be one of the gross, rate or tax boxes; kKind and
    // kRemarks are text boxes.
    return static_cast<mv::AmountBox*>(fld(index));
}

// Hands a value to the slip's `set` of the cell of the row's box in that
// column.
void frmF113310::setCell(const Row& row, int column, const QVariant& v) {
    // In the order of Column. A box that boxCells() does not know yields a null cell name and is
    // passed over.
    const int boxes[] = {row.gross, row.rate, row.tax};
    if (const char* cell = boxCells().cellAt(boxes[column])) slip_->set(cell, v);
}

// ---- Variant, certificates, placement --------------------------------------------

// The caption and the buttons of the variant the window opens in: a
// non-resident payee has no placement and no certificate; a slip without a
// variant keeps the plain caption and every button.
void frmF113310::variant() {
    // Reads the payee's variant from the shell rather than from the slip, which is why it can run
    // before the slip is created or read.
    const int v = shell().gJenisBP;
    setWindowTitle(v == 1   ? kCaption + QStringLiteral("(WAJIB PAJAK DALAM NEGERI)")
                   : v == 2 ? kCaption + QStringLiteral("(WAJIB PAJAK LUAR NEGERI)")
                            : kCaption);
    for (int i = 1; i <= 5; ++i) {
        for (QRadioButton* b : {optDN_[size_t(i)], optLN_[size_t(i)]}) {
            b->setEnabled(v != 2);
            if (v == 2) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
        }
    }
    for (QPushButton* b : cmdSKB_) b->setEnabled(v != 2);
}

bool frmF113310::afterLoad() {
    // The placement as the slip holds it (a resident payee's slip).
    if (mv::vb::CLng(slip_->rs4_2Form().value(QStringLiteral("OPTWP"))) == 1) {
        // The slip's placement list counts from 0 and the button arrays from 1, hence the i - 1:
        // pair 1 reads entry 0.
        const auto& ticks = Family4_2::placementsF113310();
        for (int i = 1; i <= 5; ++i) {
            optDN_[size_t(i)]->setChecked(slip_->tick(ticks[size_t(i - 1)].home) == 1);
            optLN_[size_t(i)]->setChecked(slip_->tick(ticks[size_t(i - 1)].abroad) == 1);
        }
    }
    // Runs for rows without a certificate too, so their tax boxes are unlocked again and their tax
    // is worked out from rate and gross at each load.
    for (int k = 0; k < 6; ++k) {
        bSKB_[size_t(k)] = !slip_->aGetNoSKB(k).trimmed().isEmpty();
        setRowExemption(k, bSKB_[size_t(k)]);
    }
    return true;
}

// A row with a certificate withholds nothing: its tax box is locked at 0;
// without one the tax is the row's rate times its gross again.
void frmF113310::setRowExemption(int k, bool exempt) {
    // Finds the row by its certificate index. The pointer is used below without a test, so k has
    // to be one of 0 to 5, each of which occurs once in rows().
    const Row* row = nullptr;
    for (const Row& r : rows())
        if (r.skb == k) row = &r;
    mv::setEntryLocked(fld(row->tax), exempt);
    if (exempt) {
        setCell(*row, Tax, 0);
    } else {
        // Works from the slip's cells, not from the text on the screen. A gross of 1,000,000 at a
        // rate of 20 gives 20 / 100 x 1,000,000 = 200,000.
        const mv::Recordset rs = slip_->rs4_2Form();
        const double gross = mv::vb::CDbl(rs.value(QString::fromLatin1(boxCells().cellAt(row->gross))));
        const double rate = mv::vb::CDbl(rs.value(QString::fromLatin1(boxCells().cellAt(row->rate))));
        setCell(*row, Tax, rate / 100 * gross);
    }
    // The row's tax has just changed in either branch, so the slip is computed again, with the
    // same call as recompute().
    slip_->pHitPjk(1);
}

void frmF113310::openSkb(int k) {
    if (!hasSlip()) return;
    frmInputSKB dialog(this);
    dialog.strNoSKB = slip_->aGetNoSKB(k);
    dialog.exec();
    // A cancelled dialog leaves the certificate, the lock and the tax as they were.
    if (!dialog.bOK) return;
    slip_->set(Family4_2::certificatesF113310()[size_t(k)], dialog.strOutput);
    // Confirming a blank number removes the exemption: the flag goes false, and the call below
    // unlocks the tax box and works the tax out again.
    bSKB_[size_t(k)] = !dialog.strOutput.trimmed().isEmpty();
    setRowExemption(k, bSKB_[size_t(k)]);
    refreshWords();
}

void frmF113310::placed(int i, bool domestic) {
    if (!hasSlip()) return;
    // The pair of row i: its domestic tick, then its abroad tick.
    const Family4_2::Placement& ticks = Family4_2::placementsF113310()[size_t(i - 1)];
    // Both ticks are written at each choice, so that one is 1 and the other 0, never both 1.
    slip_->set(ticks.home, domestic ? 1 : 0);
    slip_->set(ticks.abroad, domestic ? 0 : 1);
}

// ---- Cells --------------------------------------------------------------------------

bool frmF113310::checkGross(int r) {
    const Row& row = rows()[size_t(r)];
    mv::AmountBox* box = amount(row.gross);
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    setCell(row, Gross, box->enteredValue());
    // Comes after the gross is handed over, so that an exempt row ends with a tax of 0 whatever
    // the slip does with a new gross. checkRate does the same after the rate.
    if (row.skb >= 0 && bSKB_[size_t(row.skb)]) setCell(row, Tax, 0);
    return true;
}

bool frmF113310::checkRate(int r) {
    const Row& row = rows()[size_t(r)];
    mv::AmountBox* box = amount(row.rate);
    if (!rateAccepted(box)) return false;
    setCell(row, Rate, box->enteredValue());
    if (row.skb >= 0 && bSKB_[size_t(row.skb)]) setCell(row, Tax, 0);
    return true;
}

bool frmF113310::checkTax(int r) {
    const Row& row = rows()[size_t(r)];
    mv::AmountBox* box = amount(row.tax);
    // Has to come first: a locked box belongs to a row with a certificate, and its 0 is not an
    // entry to be measured against the gross.
    if (mv::isEntryLocked(box)) return true;
    if (refusedAsNumber(box)) return false;
    box->setMaxLength(19);
    const double t = enteredOf(box);
    // Index 7 is the row whose kind is typed by the user; the other rows have a fixed caption. A
    // tax of 0 passes without a kind.
    if (r == 7 && fld(kKind)->text().trimmed().isEmpty() && t > 0) {
        mv::info(QStringLiteral("Jenis Penghasilan Harus Diisi"));
        mv::Validation::redirect(fld(kKind));
        return false;
    }
    if (!taxAccepted(
            valueOf(amount(row.gross)), t,
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto")))
        return false;
    setCell(row, Tax, box->enteredValue());
    return true;
}

// ---- The slip -------------------------------------------------------------------------

bool frmF113310::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    variant();
    slip_ = std::make_unique<CF113310>();
    {
        mv::ActionScope scope;
        // Unlike the read below, the creation is given the payee's variant as well, so the new
        // header is made for a resident or a non-resident payee.
        if (!slip_->pCreateF113310Hdr(s.gNPWP, form(), kind(), month(), year(), correction(), provisional,
                                      taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor, s.gJenisBP) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetF113310(s.gNPWP, form(), kind(), month(), year(), correction(), provisional, taxKind())) {
        // The first scope has already committed the header, so a failed read has to remove it
        // explicitly. The window does not open, whether or not the deletion succeeds.
        mv::ActionScope scope;
        if (deleteProvisional(provisional)) scope.commit();
        return false;
    }
    // Computed before the rates are fetched and again after the old values are assigned.
    // afterLoad() stays last, since it reads certificates and gross amounts from the slip and may
    // change taxes.
    slip_->pHitPjk(1);
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return afterLoad();
}

bool frmF113310::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    variant();
    slip_ = std::make_unique<CF113310>();
    if (!slip_->pGetF113310(s.gNPWP, form(), kind(), month(), year(), correction(), number, taxKind()))
        return false;
    // A read that succeeds may still have found no slip, so this is a test of its own, made before
    // the slip is computed.
    if (!slipFound()) return false;
    slip_->pHitPjk(1);
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return afterLoad();
}

void frmF113310::recompute() {
    slip_->pHitPjk(1);
}

QVariant frmF113310::total() const {
    return slip_->rs4_2Form().value(QStringLiteral("JmlB5"));
}

QWidget* frmF113310::firstIncomeBox() const {
    // The walk through the rows starts at the certificate button of row 1a, ahead of its gross
    // box.
    return cmdSKB_[0];
}

// The number, the payee and a gross sum above 0; the taxes may all be 0 (rows
// with a certificate).
bool frmF113310::entryComplete() {
    // Adds up the gross boxes instead of asking total(), because a slip whose rows are all exempt
    // has a total tax of 0 and is still complete: a gross of 5,000,000 with a certificate passes.
    // A gross that is not a number stops the check at once.
    double sum = 0;
    for (const Row& row : rows()) {
        if (refusedAsNumber(amount(row.gross))) return false;
        sum += enteredOf(amount(row.gross));
    }
    if (sum <= 0 || numberText().isEmpty() || payeeName().isEmpty() || payeeAddress().isEmpty()) {
        warnIncomplete4_2();
        return false;
    }
    return true;
}
