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
const QString kAttachmentForm = QStringLiteral("F113318");
const QString kNetLow =
    QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");

using Row = frmF113308::Row;

// The income rows as the form prints them; rows 8 and 9 take an estimated
// net income.
const Row kRows[] = {
    {"Dividen", 11, -1, 12, 13},
    {"Bunga", 14, -1, 15, 16},
    {"Royalti", 17, -1, 18, 19},
    {"Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain\npenghasilan atas pengalihan tanah "
     "dan atau bangunan",
     20, -1, 21, 22},
    {"Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", 23, -1, 24, 25},
    {"Hadiah dan Penghargaan", 26, -1, 27, 28},
    {"Pensiun dan pembayaran berkala", 29, -1, 30, 31},
    {"Penjualan harta di Indonesia", 32, 33, 34, 35},
    {"Premi asuransi / reasuransi", 36, 37, 38, 39},
    {"Penghasilan kena pajak BUT sesudah dikurangi pajak", 40, -1, 41, 42},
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
    int r = 1;
    for (const Row& row : kRows) {
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(r), frame), r, 0, Qt::AlignTop | Qt::AlignRight);
        auto* caption = new QLabel(QString::fromLatin1(row.caption), frame);
        if (row.gross == 14) {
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
        const auto field = [](int box) {
            return QString::fromLatin1(Family2326::cellAt(Family2326::cellsF113308(), box));
        };
        g->addWidget(amountBox(row.gross, field(row.gross), false, true), r, 2, Qt::AlignBottom);
        if (row.net >= 0) g->addWidget(amountBox(row.net, field(row.net), true, true), r, 3, Qt::AlignBottom);
        g->addWidget(amountBox(row.rate, field(row.rate), true, true), r, 4, Qt::AlignBottom);
        g->addWidget(amountBox(row.tax, field(row.tax), false, true), r, 5, Qt::AlignBottom);
        ++r;
    }
    g->setColumnStretch(1, 4);
    for (int c = 2; c < 6; ++c) g->setColumnStretch(c, 1);
    finishLayout(5);
    // Row 1 leads on to the attachment button, which comes before row 2.
    setTabOrder(fld(13), cmdLampiran_);
    setTabOrder(cmdLampiran_, fld(14));

    QList<std::pair<QLineEdit*, QLineEdit*>> treaty;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        for (int box : {row.gross, row.net, row.rate, row.tax}) {
            if (box < 0) continue;
            mv::Validation::attach(fld(box), [this, &row, box] {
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
        to(row.gross, fld(row.net >= 0 ? row.net : row.rate));
        if (row.net >= 0) to(row.net, fld(row.rate));
        to(row.rate, fld(row.tax));
        to(row.tax, i == 0                      ? static_cast<QWidget*>(cmdLampiran_)
                    : i + 1 == std::size(kRows) ? fld(46)
                                                : fld(kRows[i + 1].gross));
        treaty.append(std::pair{fld(row.rate), fld(row.gross)});
    }
    noteTreatyRates(treaty);
    connect(cmdLampiran_, &QPushButton::clicked, this, [this] { openAttachment(); });
}

frmF113308::~frmF113308() = default;

void frmF113308::set(int box, const QVariant& value) {
    const auto* cell = box < 0 ? nullptr : cells::cellOfBox(Family2326::cellsF113308(), box);
    if (cell && cell->setter) (slip_.get()->*cell->setter)(value);
}

double frmF113308::grossOf(const Row& row) const {
    return valueOf(static_cast<mv::AmountBox*>(fld(row.gross)));
}

// The check of a box of the income table: the number test, then the box's
// own rule and its setter; after either outcome the slip is normalised again.
bool frmF113308::checkBox(const Row& row, int box) {
    auto* amount = static_cast<mv::AmountBox*>(fld(box));
    if (refusedAsNumber(amount)) return false;
    const bool isRate = box == row.rate;
    const bool isNet = box == row.net;
    if (isRate && valueOf(amount) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    if (!isRate && !isNet) amount->setMaxLength(19);
    bool ok = true;
    const double entered = enteredOf(amount);
    if (box == row.gross) {
        set(row.gross, entered);
    } else if (isRate) {
        if (entered <= 0) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            ok = false;
        } else {
            set(row.rate, entered);
        }
    } else if (isNet) {
        if (entered > 100) {
            mv::info(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
            ok = false;
        } else if (entered <= 0 && grossOf(row) > 0) {
            mv::info(kNetLow);
            ok = false;
        } else {
            set(row.net, entered);
        }
    } else {
        const double g = grossOf(row);
        if (g != 0 && entered <= 0) {
            mv::info(QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            ok = false;
        } else if ((g != 0 && entered >= g) || (entered > 0 && g == 0)) {
            mv::info(QStringLiteral(
                "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto"));
            ok = false;
        } else if (row.net >= 0 && g > 0 && enteredOf(static_cast<mv::AmountBox*>(fld(row.net))) <= 0) {
            mv::info(kNetLow);
            mv::Validation::redirect(fld(row.net));
            ok = false;
        } else {
            set(row.tax, entered);
        }
    }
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
        mv::ActionScope scope;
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
    slip_->aA22(total);
    recompute();
    refreshWords();
}

// The attachment the user opened is filed with the slip's payee and number
// in the save's action; one left alone follows a renumbering through the
// slip's own save.
bool frmF113308::beforeStore() {
    if (!lampiran_) return true;
    return stampAttachment(month(), year(), correction(), npwpBox()->digits(), payeeName(), payeeAddress(),
                           slip_->rs2326Form().value(QStringLiteral("NOBUKTI")));
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113308::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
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

bool frmF113308::discardBeside(const QString& provisional) {
    const Shell& s = shell();
    CF113318 fresh;
    CF113318& attachment = objF113318 ? *objF113318 : fresh;
    return attachment.pDelete(s.gNPWP, kAttachmentForm, month(), year(), correction(), provisional);
}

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
    const QString sum = fld(43)->text().trimmed();
    if (payeeAddress().isEmpty() || payeeName().isEmpty() || numberText().isEmpty() || sum.isEmpty() ||
        sum == u"0") {
        warnIncomplete();
        return false;
    }
    return true;
}
