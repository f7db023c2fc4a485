#include "frmF113306_2009.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CGeneralClass.h"
#include "Shell.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Click.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113306_2009"), [](QWidget* parent) {
    return std::make_unique<frmF113306_2009>(parent);
});

const QString kForm = QStringLiteral("F113306");
const QString kKind = QStringLiteral("03");
const QString kTaxKind = QStringLiteral("114");
const QString kLow = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString kHigh =
    QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto");
const QString kNetLow =
    QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString kNoKind = QStringLiteral("Jenis Jasa Harus Diisi");

using Row = frmF113306_2009::Row;

// The income rows as the form prints them; rows 8a to 8c are the other
// services of line 7d.
const Row kRows[] = {
    {"1.", "Dividen", 11, -1, 50, 12, "A13", nullptr, "A15", "A16", -1, false},
    {"2.", "Bunga", 13, -1, 51, 14, "A23", nullptr, "A25", "A26", -1, false},
    {"3.", "Bunga/Diskonto Obligasi", 15, -1, 52, 16, "A33", nullptr, "A35", "A36", -1, false},
    {"4.", "Royalti", 17, -1, 53, 18, "A43", nullptr, "A45", "A46", -1, false},
    {"5.", "Hadiah dan Penghargaan", 19, -1, 54, 20, "A53", nullptr, "A55", "A56", -1, false},
    {"6.",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta **)\na. khusus kendaraan angkutan darat",
     21, 22, 55, 23, "A63a", "A64a", "A65a", "A66a", -1, true},
    {"", "b. selain angkutan darat", 24, 25, 56, 26, "A63b", "A64b", "A65b", "A66b", -1, true},
    {"7.",
     "Jasa Teknik, Jasa Manajemen, Jasa Konsultansi dan jasa lain sesuai PER-70/PJ/2007 :\na. Jasa Teknik",
     27, 28, 57, 29, "A73a", "A74a", "A75a", "A76a", -1, false},
    {"", "b. Jasa Manajemen", 30, 31, 58, 32, "A73b", "A74b", "A75b", "A76b", -1, false},
    {"", "c. Jasa Konsultasi kecuali konsultasi konstruksi", 33, 34, 59, 35, "A73c", "A74c", "A75c", "A76c",
     -1, false},
    {"1.", "d. Jasa lain : ***)", 37, 38, 60, 39, "A8a3", "A8a4", "A8a5", "A8a6", 0, false},
    {"2.", "", 41, 42, 61, 43, "A8b3", "A8b4", "A8b5", "A8b6", 1, false},
    {"3.", "", 45, 46, 62, 47, "A8c3", "A8c4", "A8c5", "A8c6", 2, false},
};
const char* const kCodeCells[] = {"A8a2", "A8b2", "A8c2"};

}  // namespace

frmF113306_2009::frmF113306_2009(QWidget* parent)
    : PayeeSlipWindowOf(QStringLiteral("F113306_2009"),
                        QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23"), kHelpContext,
                        Boxes{1, 2, 3, 4, 5, 6, 9, 10, 7, 48, 63, QStringLiteral("JMLA6")}, parent) {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    const char* heads[] = {"No.\n(1)",
                           "Jenis Penghasilan\n(2)",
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
        g->addWidget(new QLabel(QString::fromLatin1(row.number), frame), r, 0, Qt::AlignTop | Qt::AlignRight);
        if (row.kind >= 0) {
            auto* cell = new QWidget(frame);
            auto* line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 0, 0, 0);
            if (*row.caption) {
                auto* caption = new QLabel(QString::fromLatin1(row.caption), cell);
                line->addWidget(caption);
            }
            auto* combo = new QComboBox(cell);
            combo->setObjectName(QStringLiteral("cmbJasa_%1").arg(row.kind));
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(30);
            mv::pickOnly(combo);
            combo->installEventFilter(this);
            line->addWidget(combo, 1);
            kinds_[row.kind] = combo;
            g->addWidget(cell, r, 1);
        } else {
            auto* caption = new QLabel(QString::fromLatin1(row.caption), frame);
            caption->setWordWrap(true);
            g->addWidget(caption, r, 1);
        }
        const auto field = [](const char* cell) { return cell ? QString::fromLatin1(cell) : QString(); };
        g->addWidget(amountBox(row.gross, field(row.grossCell), false, row.gross != 15), r, 2,
                     Qt::AlignBottom);
        if (row.net >= 0)
            g->addWidget(amountBox(row.net, field(row.netCell), true, true), r, 3, Qt::AlignBottom);
        g->addWidget(amountBox(row.rate, field(row.rateCell), true, true), r, 4, Qt::AlignBottom);
        g->addWidget(amountBox(row.tax, field(row.taxCell), false, true), r, 5, Qt::AlignBottom);
        if (row.gross == 15) {
            auto* attachment = new QPushButton(QStringLiteral("&Lampiran Bukti Potong Pasal 23"), frame);
            attachment->setObjectName(QStringLiteral("cmdLampiran"));
            attachment->setAutoDefault(false);
            // The attachment dialog is opened by its registered name; until it
            // is registered the button offers nothing.
            attachment->setEnabled(mv::WindowRegistry::contains(QStringLiteral("frmF113318")));
            g->addWidget(attachment, r, 1, Qt::AlignRight);
        }
        ++r;
    }
    g->setColumnStretch(1, 4);
    for (int c = 2; c < 6; ++c) g->setColumnStretch(c, 1);
    finishLayout(5);

    for (const Row& row : kRows) {
        for (int box : {row.gross, row.net, row.rate, row.tax}) {
            if (box < 0 || box == 15) continue;
            mv::Validation::attach(fld(box), [this, &row, box] {
                if (!hasSlip()) return true;
                const bool ok = checkBox(row, box);
                refreshWords();
                return ok;
            });
        }
    }
    // Enter walks each row from gross through net income and tariff to the
    // tax, then to the next row; row 2's tax goes to the attachment button,
    // 7c's and the other services' taxes to the next services kind.
    const auto to = [this](int box, QWidget* next) { mv::Validation::enterMovesTo(fld(box), next); };
    QWidget* lampiran = findChild<QWidget*>(QStringLiteral("cmdLampiran"));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        if (row.gross != 15) to(row.gross, fld(row.net >= 0 ? row.net : row.rate));
        if (row.net >= 0) to(row.net, fld(row.rate));
        to(row.rate, fld(row.tax));
        QWidget* next = nullptr;
        if (row.tax == 14)
            next = lampiran;
        else if (row.tax == 35)
            next = kinds_[0];
        else if (row.kind >= 0 && row.kind < 2)
            next = kinds_[row.kind + 1];
        else if (row.kind == 2)
            next = fld(63);
        else
            next = fld(kRows[i + 1].gross);
        to(row.tax, next);
    }
    for (int k = 0; k < 3; ++k) {
        mv::onClick(kinds_[k], [this, k] {
            if (filling_ || !hasSlip()) return;
            applyKind(k);
        });
    }
}

frmF113306_2009::~frmF113306_2009() = default;

bool frmF113306_2009::from2009() const {
    return year() > 2008;
}

void frmF113306_2009::set(const char* cell, const QVariant& value) {
    using Setter = void (CF113306_2009::*)(const QVariant&);
    static const QHash<QString, Setter> setters{
        {"A13", &CF113306_2009::aA13},   {"A15", &CF113306_2009::aA15},   {"A16", &CF113306_2009::aA16},
        {"A23", &CF113306_2009::aA23},   {"A25", &CF113306_2009::aA25},   {"A26", &CF113306_2009::aA26},
        {"A35", &CF113306_2009::aA35},   {"A43", &CF113306_2009::aA43},   {"A45", &CF113306_2009::aA45},
        {"A46", &CF113306_2009::aA46},   {"A53", &CF113306_2009::aA53},   {"A55", &CF113306_2009::aA55},
        {"A56", &CF113306_2009::aA56},   {"A63a", &CF113306_2009::aA63a}, {"A64a", &CF113306_2009::aA64a},
        {"A65a", &CF113306_2009::aA65a}, {"A66a", &CF113306_2009::aA66a}, {"A63b", &CF113306_2009::aA63b},
        {"A64b", &CF113306_2009::aA64b}, {"A65b", &CF113306_2009::aA65b}, {"A66b", &CF113306_2009::aA66b},
        {"A73a", &CF113306_2009::aA73a}, {"A74a", &CF113306_2009::aA74a}, {"A75a", &CF113306_2009::aA75a},
        {"A76a", &CF113306_2009::aA76a}, {"A73b", &CF113306_2009::aA73b}, {"A74b", &CF113306_2009::aA74b},
        {"A75b", &CF113306_2009::aA75b}, {"A76b", &CF113306_2009::aA76b}, {"A73c", &CF113306_2009::aA73c},
        {"A74c", &CF113306_2009::aA74c}, {"A75c", &CF113306_2009::aA75c}, {"A76c", &CF113306_2009::aA76c},
        {"A8a2", &CF113306_2009::aA8a2}, {"A8a3", &CF113306_2009::aA8a3}, {"A8a4", &CF113306_2009::aA8a4},
        {"A8a5", &CF113306_2009::aA8a5}, {"A8a6", &CF113306_2009::aA8a6}, {"A8b2", &CF113306_2009::aA8b2},
        {"A8b3", &CF113306_2009::aA8b3}, {"A8b4", &CF113306_2009::aA8b4}, {"A8b5", &CF113306_2009::aA8b5},
        {"A8b6", &CF113306_2009::aA8b6}, {"A8c2", &CF113306_2009::aA8c2}, {"A8c3", &CF113306_2009::aA8c3},
        {"A8c4", &CF113306_2009::aA8c4}, {"A8c5", &CF113306_2009::aA8c5}, {"A8c6", &CF113306_2009::aA8c6},
    };
    const QString name = QString::fromLatin1(cell);
    if (name == u"A36") {
        slip_->aA36(value.toDouble());
        return;
    }
    if (const Setter s = setters.value(name)) (slip_.get()->*s)(value);
}

double frmF113306_2009::grossOf(const Row& row) const {
    return valueOf(static_cast<mv::AmountBox*>(fld(row.gross)));
}

// The check of a box of the income table: the number test, then the box's
// own rule and its setter; after either outcome of the rule the slip is
// normalised again.
bool frmF113306_2009::checkBox(const Row& row, int box) {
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
    if (box == row.gross) {
        set(row.grossCell, enteredOf(amount));
    } else if (isRate) {
        if (enteredOf(amount) <= 0) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            ok = false;
        } else {
            set(row.rateCell, enteredOf(amount));
        }
    } else if (isNet) {
        const double n = enteredOf(amount);
        if (n > 100) {
            mv::info(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
            ok = false;
        } else if (n <= 0 && grossOf(row) > 0 && (row.kind < 0 || !from2009())) {
            mv::info(kNetLow);
            ok = false;
        } else {
            set(row.netCell, n);
        }
    } else {
        ok = checkTax(row);
    }
    recompute();
    return ok;
}

bool frmF113306_2009::checkTax(const Row& row) {
    const double g = grossOf(row);
    const double t = enteredOf(static_cast<mv::AmountBox*>(fld(row.tax)));
    if (g != 0 && t <= 0) {
        mv::info(kLow);
        return false;
    }
    if ((g != 0 && t >= g) || (t > 0 && g == 0)) {
        mv::info(kHigh);
        return false;
    }
    const bool netRow = row.net >= 0 && (row.rent || !from2009());
    if (netRow && g > 0 && enteredOf(static_cast<mv::AmountBox*>(fld(row.net))) <= 0) {
        mv::info(kNetLow);
        mv::Validation::redirect(fld(row.net));
        return false;
    }
    if (row.kind >= 0) {
        QComboBox* combo = kinds_[row.kind];
        if (t > 0 && combo->currentText().trimmed().isEmpty()) {
            mv::info(kNoKind);
            mv::Validation::redirect(combo);
            return false;
        }
        if (t <= 0) {
            // A row left without tax loses its kind.
            fld(row.net)->setText(QStringLiteral("0"));
            set(row.netCell, 0.0);
            filling_ = true;
            combo->setCurrentIndex(-1);
            filling_ = false;
            set(kCodeCells[row.kind], QStringLiteral("00"));
        }
    }
    set(row.taxCell, t);
    return true;
}

// The kind shown in a services box becomes its row's: its code, and its rate
// as the row's net income (tax years up to 2008) or tariff (from 2009). The
// no-kind item clears the row's gross.
bool frmF113306_2009::applyKind(int k) {
    const Row* row = nullptr;
    for (const Row& r : kRows)
        if (r.kind == k) row = &r;
    const QString name = kinds_[k]->currentText().trimmed();
    const Kind* kind = nullptr;
    for (const Kind& candidate : list_)
        if (candidate.name == name) {
            kind = &candidate;
            break;
        }
    if (!kind) {
        mv::msgBox(QStringLiteral("Jenis Jasa \"%1\" Tidak Ada Dalam Daftar Jasa").arg(name), mv::Buttons::Ok,
                   mv::Icon::None, QString());
        return false;
    }
    set(kCodeCells[k], kind->code);
    if (kind->code == u"00") set(row->grossCell, 0.0);
    if (!from2009()) {
        set(row->netCell, kind->rate);
    } else {
        set(row->netCell, 0.0);
        mv::setEntryLocked(fld(row->net), true);
        fld(row->net)->setEnabled(false);
        set(row->rateCell, kind->rate);
    }
    recompute();
    refreshWords();
    return true;
}

bool frmF113306_2009::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int k = 0; k < 3; ++k) {
            if (watched != kinds_[k] ||
                !(key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab))
                continue;
            if (hasSlip() && applyKind(k)) {
                for (const Row& r : kRows)
                    if (r.kind == k) fld(r.gross)->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
    }
    return PayeeSlipWindow::eventFilter(watched, event);
}

// ---- The slip ---------------------------------------------------------------------

bool frmF113306_2009::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113306_2009>();
    {
        mv::ActionScope scope;
        if (!slip_->pCreateF113306_2009Hdr(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                           kTaxKind, s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor) ||
            !scope.commit())
            return false;
    }
    if (!slip_->pGetF113306_2009(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional,
                                 kTaxKind)) {
        mv::ActionScope scope;
        if (deleteProvisional(provisional)) scope.commit();
        return false;
    }
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return afterLoad();
}

bool frmF113306_2009::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113306_2009>();
    if (!slip_->pGetF113306_2009(s.gNPWP, kForm, kKind, month(), year(), correction(), number, kTaxKind))
        return false;
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk(1);
    return afterLoad();
}

// The services list of the tax year fills the three kinds; from 2009 the
// services rows take no net income.
bool frmF113306_2009::afterLoad() {
    mv::Recordset rs = CGeneralClass().rsJasaLain(year());
    list_.clear();
    if (!rs.isNull() && rs.recordCount() > 0) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant code = rs.value(QStringLiteral("KODE_KOMODITI"));
            const QVariant name = rs.value(QStringLiteral("NAMA_KOMODITI"));
            const QVariant rate = rs.value(QStringLiteral("TARIF_NETTO"));
            list_.append({mv::vb::IsNull(code) ? QStringLiteral("00") : code.toString().trimmed(),
                          mv::vb::IsNull(name) ? QString() : name.toString().trimmed(),
                          mv::vb::IsNull(rate) ? 0.0 : mv::vb::CDbl(rate)});
        }
    }
    fillKinds();
    // A return that may not be changed: the remarks lead on to the print.
    mv::Validation::enterMovesTo(fld(63), saveButton()->isEnabled() ? saveButton() : printButton());
    const bool y2009 = from2009();
    for (const Row& row : kRows) {
        if (row.net < 0 || row.rent) continue;
        mv::setEntryLocked(fld(row.net), y2009);
        fld(row.net)->setEnabled(!y2009);
    }
    return true;
}

void frmF113306_2009::fillKinds() {
    const Shell& s = shell();
    filling_ = true;
    for (int k = 0; k < 3; ++k) {
        QComboBox* combo = kinds_[k];
        combo->clear();
        for (const Kind& kind : list_) {
            combo->addItem(kind.name);
            combo->setItemData(combo->count() - 1, kind.name, Qt::ToolTipRole);
        }
        combo->setCurrentIndex(-1);
        if (s.gModeBaru == 1 || s.gModeUbah != 1) continue;
        const QVariant stored = slip_->rs2326Form().value(QString::fromLatin1(kCodeCells[k]));
        const QString code = mv::vb::IsNull(stored) ? QString() : stored.toString().trimmed();
        if (code == u"00") continue;
        for (int i = 0; i < list_.size(); ++i)
            if (list_.at(i).code == code) {
                combo->setCurrentIndex(i);
                break;
            }
    }
    filling_ = false;
}

void frmF113306_2009::recompute() {
    slip_->pHitPjk(1);
}

bool frmF113306_2009::deleteProvisional(const QString& provisional) {
    const Shell& s = shell();
    CF113306_2009 fresh;
    CF113306_2009& slip = slip_ ? *slip_ : fresh;
    return slip.pDelete(s.gNPWP, kForm, kKind, month(), year(), correction(), provisional, kTaxKind);
}

QVariant frmF113306_2009::total() const {
    return slip_->rs2326Form().value(QStringLiteral("JMLA6"));
}

bool frmF113306_2009::editingNumber() const {
    return shell().gModeUbah == 1;
}

QWidget* frmF113306_2009::firstIncomeBox() const {
    return fld(11);
}

bool frmF113306_2009::entryComplete() {
    for (const Row& row : kRows) {
        if (row.kind < 0) continue;
        if (grossOf(row) > 0 && kinds_[row.kind]->currentText().trimmed().isEmpty()) {
            mv::info(kNoKind);
            kinds_[row.kind]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    const QString sum = fld(48)->text().trimmed();
    if (payeeAddress().isEmpty() || payeeName().isEmpty() || numberText().isEmpty() || sum.isEmpty() ||
        sum == u"0") {
        warnIncomplete();
        return false;
    }
    return true;
}
