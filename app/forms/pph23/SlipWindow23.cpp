#include "SlipWindow23.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CF113306.h"
#include "CF113306_2009.h"
#include "CGeneralClass.h"
#include "Regulations2326.h"
#include "Shell.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Click.h"
#include "mv/EntryState.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/PickOnly.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"

namespace {

const QString kForm = QStringLiteral("F113306");
const QString kAttachmentForm = QStringLiteral("F113318");
const QString kAttachmentKind = QStringLiteral("06");
const QString kTaxKind = QStringLiteral("114");
const QString kLow = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString kHigh =
    QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto");
const QString kNetLow =
    QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString kNoKind = QStringLiteral("Jenis Jasa Harus Diisi");

mv::AmountBox* amount(QLineEdit* box) {
    return static_cast<mv::AmountBox*>(box);
}

}  // namespace

template <class Slip>
SlipWindow23<Slip>::SlipWindow23(const SlipLayout23& layout, const cells::Table& cells, QWidget* parent)
    : Base(QString::fromLatin1(layout.formCode),
           QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23"), kHelpContext, layout.boxes, parent),
      layout_(layout),
      cells_(cells),
      boxes_(boxCellsOf(layout.rows)) {
    build();
    walkRows();
}

template <class Slip>
SlipWindow23<Slip>::~SlipWindow23() = default;

template <class Slip>
void SlipWindow23<Slip>::build() {
    QGridLayout* g = this->incomeGrid();
    QWidget* frame = this->incomeFrame();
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
    const auto field = [](const forms::BoxCell& b) { return QString::fromLatin1(b.cell); };
    int r = 1;
    for (const SlipRow23& row : layout_.rows) {
        g->addWidget(new QLabel(QString::fromLatin1(row.number), frame), r, 0, Qt::AlignTop | Qt::AlignRight);
        if (row.gross.box < 0) {
            // The heading of the other services, which names their regulation.
            auto* caption = new QLabel(QString::fromLatin1(row.caption), frame);
            if (row.label) caption->setObjectName(QString::fromLatin1(row.label));
            g->addWidget(caption, r, 1, 1, 5);
            servicesCaption_ = caption;
            ++r;
            continue;
        }
        const bool attachmentRow = row.gross.box == layout_.attachmentGross;
        QLabel* caption = nullptr;
        if (row.kind >= 0) {
            auto* cell = new QWidget(frame);
            auto* line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 0, 0, 0);
            if (*row.caption) line->addWidget(new QLabel(QString::fromLatin1(row.caption), cell));
            auto* combo = new QComboBox(cell);
            combo->setObjectName(QStringLiteral("cmbJasa_%1").arg(row.kind));
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(30);
            mv::pickOnly(combo);
            combo->installEventFilter(this);
            // A long service name is read whole from the box's tooltip.
            QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                             [combo](const QString& text) { combo->setToolTip(text); });
            line->addWidget(combo, 1);
            kinds_[row.kind] = combo;
            g->addWidget(cell, r, 1);
        } else {
            caption = new QLabel(QString::fromLatin1(row.caption), frame);
            if (row.label) caption->setObjectName(QString::fromLatin1(row.label));
            caption->setWordWrap(true);
            if (!attachmentRow) g->addWidget(caption, r, 1);
        }
        if (attachmentRow) {
            // Made before the row's boxes: the button comes after row 2 in
            // the Tab order.
            cmdLampiran_ = new QPushButton(QStringLiteral("&Lampiran Bukti Potong Pasal 23"), frame);
            cmdLampiran_->setObjectName(QStringLiteral("cmdLampiran"));
            cmdLampiran_->setAutoDefault(false);
            // The attachment dialog is opened by its registered name; until it
            // is registered the button offers nothing.
            cmdLampiran_->setEnabled(AttachmentHost::dialogAvailable());
            QObject::connect(cmdLampiran_, &QPushButton::clicked, this,
                             [this] { mv::guarded([this] { openAttachment(); }); });
            // The button stands beside its caption, which wraps in the room
            // the button leaves it: laid over the caption's cell, it covered
            // the caption's end once the column grew narrow.
            auto* line = new QHBoxLayout;
            line->setContentsMargins(0, 0, 0, 0);
            if (caption) line->addWidget(caption, 1);
            line->addWidget(cmdLampiran_, 0, Qt::AlignRight);
            g->addLayout(line, r, 1);
        }
        g->addWidget(this->amountBox(row.gross.box, field(row.gross), false, !attachmentRow), r, 2,
                     Qt::AlignBottom);
        if (row.net.box >= 0)
            g->addWidget(this->amountBox(row.net.box, field(row.net), true, true), r, 3, Qt::AlignBottom);
        g->addWidget(this->amountBox(row.rate.box, field(row.rate), true, true), r, 4, Qt::AlignBottom);
        g->addWidget(this->amountBox(row.tax.box, field(row.tax), false, true), r, 5, Qt::AlignBottom);
        ++r;
    }
    g->setColumnStretch(1, 4);
    for (int c = 2; c < 6; ++c) g->setColumnStretch(c, 1);
    this->finishLayout(5);

    for (const SlipRow23& row : layout_.rows) {
        if (row.gross.box < 0) continue;
        for (int box : {row.gross.box, row.net.box, row.rate.box, row.tax.box}) {
            if (box < 0 || box == layout_.attachmentGross) continue;
            mv::Validation::attach(fld(box), [this, &row, box] {
                if (!hasSlip()) return true;
                const bool ok = checkBox(row, box);
                this->refreshWords();
                return ok;
            });
        }
    }
    for (int k = 0; k < 3; ++k) {
        mv::onClick(kinds_[k], [this, k] {
            if (filling_ || !hasSlip()) return;
            applyKind(k);
        });
    }
    if (layout_.servicesByDate)
        QObject::connect(this->dateBox(), &QDateEdit::dateChanged, this,
                         [this](const QDate& date) { mv::guarded([this, date] { dateMoved(date); }); });
}

// Enter walks each row from gross through net income and tariff to the tax,
// then to the next row: to its services kind, to the attachment button when
// its gross comes from the attachment, else to its gross; the last row's tax
// goes on to the remarks.
template <class Slip>
void SlipWindow23<Slip>::walkRows() {
    const auto to = [this](int box, QWidget* next) { mv::Validation::enterMovesTo(fld(box), next); };
    const auto rows = layout_.rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SlipRow23& row = rows[i];
        if (row.gross.box < 0) continue;
        if (row.gross.box != layout_.attachmentGross)
            to(row.gross.box, fld(row.net.box >= 0 ? row.net.box : row.rate.box));
        if (row.net.box >= 0) to(row.net.box, fld(row.rate.box));
        to(row.rate.box, fld(row.tax.box));
        const SlipRow23* next = nullptr;
        for (size_t j = i + 1; j < rows.size() && !next; ++j)
            if (rows[j].gross.box >= 0) next = &rows[j];
        QWidget* target = !next                                        ? fld(layout_.boxes.remarks)
                          : next->kind >= 0                            ? kinds_[next->kind]
                          : next->gross.box == layout_.attachmentGross ? static_cast<QWidget*>(cmdLampiran_)
                                                                       : fld(next->gross.box);
        to(row.tax.box, target);
    }
}

template <class Slip>
bool SlipWindow23<Slip>::from2009() const {
    return layout_.pmk244 && this->year() > 2008;
}

template <class Slip>
forms::BoxCells SlipWindow23<Slip>::boxCellsOf(std::span<const SlipRow23> rows) {
    forms::BoxCells out;
    for (const SlipRow23& row : rows)
        for (const forms::BoxCell& b : {row.gross, row.net, row.rate, row.tax})
            if (b.box >= 0) out = out.with({b});
    return out;
}

template <class Slip>
void SlipWindow23<Slip>::set(const char* cell, const QVariant& value) {
    if (cell) slip_->set(cell, value);
}

template <class Slip>
double SlipWindow23<Slip>::grossOf(const SlipRow23& row) const {
    return Base::valueOf(amount(fld(row.gross.box)));
}

template <class Slip>
const SlipRow23& SlipWindow23<Slip>::kindRow(int k) const {
    for (const SlipRow23& r : layout_.rows)
        if (r.kind == k) return r;
    Q_UNREACHABLE();
}

// The check of a box of the income table: the number test, then the box's
// own rule and its setter; after either outcome of the rule the slip is
// normalised again.
template <class Slip>
bool SlipWindow23<Slip>::checkBox(const SlipRow23& row, int box) {
    mv::AmountBox* a = amount(fld(box));
    if (Base::refusedAsNumber(a)) return false;
    const bool isRate = box == row.rate.box;
    const bool isNet = box == row.net.box;
    if (isRate && Base::valueOf(a) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    if (!isRate && !isNet) a->setMaxLength(19);
    bool ok = true;
    if (box == row.gross.box) {
        set(row.gross.cell, Base::enteredOf(a));
    } else if (isRate) {
        if (Base::enteredOf(a) <= 0) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
            ok = false;
        } else {
            set(row.rate.cell, Base::enteredOf(a));
        }
    } else if (isNet) {
        const double n = Base::enteredOf(a);
        if (n > 100) {
            mv::info(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
            ok = false;
        } else if (n <= 0 && grossOf(row) > 0 && (row.kind < 0 || !from2009())) {
            mv::info(kNetLow);
            ok = false;
        } else {
            set(row.net.cell, n);
        }
    } else {
        ok = checkTax(row);
    }
    recompute();
    return ok;
}

template <class Slip>
bool SlipWindow23<Slip>::checkTax(const SlipRow23& row) {
    const double g = grossOf(row);
    const double t = Base::enteredOf(amount(fld(row.tax.box)));
    if (g != 0 && t <= 0) {
        mv::info(kLow);
        return false;
    }
    if ((g != 0 && t >= g) || (t > 0 && g == 0)) {
        mv::info(kHigh);
        return false;
    }
    const bool netRow = row.net.box >= 0 && (row.rent || !from2009());
    if (netRow && g > 0 && Base::enteredOf(amount(fld(row.net.box))) <= 0) {
        mv::info(kNetLow);
        mv::Validation::redirect(fld(row.net.box));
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
            fld(row.net.box)->setText(QStringLiteral("0"));
            set(row.net.cell, 0.0);
            filling_ = true;
            combo->setCurrentIndex(-1);
            filling_ = false;
            set(Family2326::codeCell(cellTable(), row.kind), QStringLiteral("00"));
        }
    }
    set(row.tax.cell, t);
    return true;
}

// The kind shown in a services box becomes its row's: its code, and its rate
// as the row's net income (the older layout, and the 2009 layout up to tax
// year 2008) or tariff (2009 layout from 2009). The no-kind item clears the
// row's gross.
template <class Slip>
bool SlipWindow23<Slip>::applyKind(int k) {
    const SlipRow23& row = kindRow(k);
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
    set(Family2326::codeCell(cellTable(), k), kind->code);
    if (kind->code == u"00") set(row.gross.cell, 0.0);
    if (!from2009()) {
        set(row.net.cell, kind->rate);
    } else {
        set(row.net.cell, 0.0);
        this->lockRate(fld(row.net.box), true);
        set(row.rate.cell, kind->rate);
    }
    recompute();
    this->refreshWords();
    return true;
}

template <class Slip>
bool SlipWindow23<Slip>::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int k = 0; k < 3; ++k) {
            if (watched != kinds_[k] ||
                !(key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab))
                continue;
            if (hasSlip() && applyKind(k)) fld(kindRow(k).gross.box)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return Base::eventFilter(watched, event);
}

// The older layout: the user moved the deduction date. Into another
// regulation's period, the kinds are filled from its list and each row takes
// the list's first item (the no-kind item, so kinds and gross amounts are
// cleared); within one period nothing changes. The dates the window sets
// itself are the slip's own, whose regulation the kinds already follow.
template <class Slip>
void SlipWindow23<Slip>::dateMoved(const QDate& date) {
    if (!hasSlip() || filling_ || !date.isValid()) return;
    const services::Regulation& regulation = services::regulationOn(date, services::Forms::Older);
    if (&regulation == regulation_) return;
    if (!readList(date)) return;
    fillKinds();
    if (list_.isEmpty()) return;  // nothing to apply; the next move tries again
    for (int k = 0; k < 3; ++k) {
        filling_ = true;
        kinds_[k]->setCurrentIndex(0);
        filling_ = false;
        applyKind(k);
    }
    servicesCaption_->setText(QString::fromLatin1(regulation.slipCaption));
    regulation_ = &regulation;
}

// ---- The slip ---------------------------------------------------------------------

template <class Slip>
bool SlipWindow23<Slip>::startNewSlip(const QString& provisional) {
    slip_ = std::make_unique<Slip>();
    attachment_ = std::make_unique<CF113318>();
    attachmentUsed_ = false;
    if (!this->startProvisional([&] { return createSlip(provisional); },
                                [&] { return loadSlip(provisional); },
                                [&] { return deleteProvisional(provisional) && discardBeside(provisional); }))
        return false;
    this->readyForEntry(true);
    return afterLoad();
}

template <class Slip>
bool SlipWindow23<Slip>::openStoredSlip(const QString& number) {
    slip_ = std::make_unique<Slip>();
    attachment_ = std::make_unique<CF113318>();
    attachmentUsed_ = false;
    if (!loadSlip(number)) return false;
    this->readyForEntry(false);
    return afterLoad();
}

template <class Slip>
void SlipWindow23<Slip>::releaseSlip() {
    Base::releaseSlip();
    attachment_.reset();
}

// The deduction date the window shows for the slip.
template <class Slip>
QDate SlipWindow23<Slip>::slipDate() const {
    return this->shownDate(slip_->aTGL_POTONG());
}

// The services list in force fills the three kinds; from 2009 the services
// rows of the 2009 layout take no net income.
template <class Slip>
bool SlipWindow23<Slip>::afterLoad() {
    const QDate date = slipDate();
    if (layout_.servicesByDate) {
        const services::Regulation& regulation = services::regulationOn(date, services::Forms::Older);
        regulation_ = &regulation;
        servicesCaption_->setText(QString::fromLatin1(regulation.slipCaption));
    }
    readList(date);
    fillKinds();
    // A return that may not be changed: the remarks lead on to the print.
    mv::Validation::enterMovesTo(fld(layout_.boxes.remarks),
                                 this->saveButton()->isEnabled() ? this->saveButton() : this->printButton());
    const bool y2009 = from2009();
    for (const SlipRow23& row : layout_.rows) {
        if (row.net.box < 0 || row.rent) continue;
        this->lockRate(fld(row.net.box), y2009);
    }
    return true;
}

// The services list of the deduction date (older layout) or of the tax year;
// false when it could not be read (told once), the kinds then offer nothing.
template <class Slip>
bool SlipWindow23<Slip>::readList(const QDate& date) {
    CGeneralClass general;
    mv::Recordset rs = layout_.servicesByDate ? general.rsListJasa(date.day(), date.month(), date.year())
                                              : general.rsJasaLain(this->year());
    list_.clear();
    if (rs.isNull()) {
        // The list of the date shows its own failure; that of the tax year
        // leaves it to the window.
        if (!layout_.servicesByDate) mv::showError(QStringLiteral("Daftar Jasa Lain Tidak Dapat Dibaca"));
        return false;
    }
    if (rs.recordCount() > 0) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant code = rs.value(QStringLiteral("KODE_KOMODITI"));
            const QVariant name = rs.value(QStringLiteral("NAMA_KOMODITI"));
            const QVariant rate = rs.value(QStringLiteral("TARIF_NETTO"));
            list_.append({mv::vb::IsNull(code) ? QStringLiteral("00") : code.toString().trimmed(),
                          mv::vb::IsNull(name) ? QString() : name.toString().trimmed(),
                          mv::vb::IsNull(rate) ? 0.0 : mv::vb::CDbl(rate)});
        }
    }
    return true;
}

// The kinds offer the list's names; a stored slip shows its kinds (a code
// the list lacks, and the no-kind code, show no text).
template <class Slip>
void SlipWindow23<Slip>::fillKinds() {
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
        const QVariant stored =
            slip_->rs2326Form().value(QString::fromLatin1(Family2326::codeCell(cellTable(), k)));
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

template <class Slip>
void SlipWindow23<Slip>::recompute() {
    slip_->pHitPjk(1);
}

template <class Slip>
bool SlipWindow23<Slip>::deleteProvisional(const QString& provisional) {
    const Shell& s = shell();
    Slip fresh;
    Slip& slip = slip_ ? *slip_ : fresh;
    return slip.pDelete(s.gNPWP, kForm, QStringLiteral("03"), this->month(), this->year(), this->correction(),
                        provisional, kTaxKind);
}

// A discarded new slip takes its attachment under the provisional number.
template <class Slip>
bool SlipWindow23<Slip>::discardBeside(const QString& provisional) {
    const Shell& s = shell();
    CF113318 fresh;
    CF113318& attachment = attachment_ ? *attachment_ : fresh;
    return attachment.pDelete(s.gNPWP, kAttachmentForm, this->month(), this->year(), this->correction(),
                              provisional);
}

// Inside the save's action: an attachment opened since the slip started
// takes the slip's payee and number.
template <class Slip>
bool SlipWindow23<Slip>::beforeStore() {
    if (!attachmentUsed_) return true;
    return this->stampAttachment(this->month(), this->year(), this->correction(), this->npwpBox()->digits(),
                                 this->payeeName(), this->payeeAddress(),
                                 slip_->rs2326Form().value(QStringLiteral("NOBUKTI")));
}

template <class Slip>
void SlipWindow23<Slip>::openAttachment() {
    if (!hasSlip()) return;
    Shell& s = shell();
    attachmentUsed_ = true;
    s.gKdFormPemanggil = QString::fromLatin1(layout_.formCode);
    {
        mv::ActionScope scope;
        if (!(attachment_->pCreateF113318HdrInduk(kAttachmentForm, s.gNPWP, s.gNamaWP, s.gAlamatWP,
                                                  s.gNPWPPartner, s.gNamaPartner, s.gAlamatPartner,
                                                  this->month(), this->year(), this->correction(), s.gNoBukti,
                                                  this->dateBox()->date(), kAttachmentKind, kTaxKind, 0, 0) &&
              scope.commit())) {
            cmdLampiran_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    AttachmentHost::openDialog(this);
    cmdLampiran_->setFocus(Qt::OtherFocusReason);
}

template <class Slip>
void SlipWindow23<Slip>::takeAttachmentTotal(double total) {
    if (!hasSlip()) return;
    slip_->aA33(total);
    recompute();
    this->refreshWords();
}

template <class Slip>
QVariant SlipWindow23<Slip>::total() const {
    return slip_->rs2326Form().value(QStringLiteral("JMLA6"));
}

template <class Slip>
bool SlipWindow23<Slip>::editingNumber() const {
    return shell().gModeUbah == 1;
}

template <class Slip>
QWidget* SlipWindow23<Slip>::firstIncomeBox() const {
    return fld(layout_.rows.front().gross.box);
}

template <class Slip>
bool SlipWindow23<Slip>::entryComplete() {
    for (const SlipRow23& row : layout_.rows) {
        if (row.kind < 0) continue;
        if (grossOf(row) > 0 && kinds_[row.kind]->currentText().trimmed().isEmpty()) {
            mv::info(kNoKind);
            kinds_[row.kind]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    const QString sum = fld(layout_.boxes.total)->text().trimmed();
    if (this->payeeAddress().isEmpty() || this->payeeName().isEmpty() || this->numberText().isEmpty() ||
        sum.isEmpty() || sum == u"0") {
        Base::warnIncomplete();
        return false;
    }
    return true;
}

template class SlipWindow23<CF113306>;
template class SlipWindow23<CF113306_2009>;
