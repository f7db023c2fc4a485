/*
 * Runs the entry window of a withholding slip or tax payment, while slipRecord(), recompute() and
 * storeSlip() supply its record, taxes and storing. The constructor builds the upper group;
 * finishLayout() then adds the rows under the income boxes, the buttons and the checks. Activation
 * starts a provisional slip or opens a stored one and binds its record to the boxes. Leaving a
 * checked box runs its rule and rewrites the total in words. Saving repeats the tests, stores
 * inside one ActionScope, then closes the window or activates it again. The mode flags and the
 * current slip number are shared with other windows through shell().
 */
#include "PayeeSlipWindow.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

#include "DatePicker.h"
#include "EntryRules.h"
#include "Shell.h"
#include "StoredValues.h"
#include "WorkWindow.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/PayeeFrame.h"
#include "forms/common/SlipEntry.h"
#include "frmDaftarWajibPajak.h"
#include "frmMenu.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FitText.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/KeptTyping.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/RateBox.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

QString boxName(const SlipFamily& family, int index) {
    return family.boxPrefix + QString::number(index);
}

}  // namespace

// Construction ends with the upper group. finishLayout() has to follow before the window is first
// activated, because activate() uses the save button and the words box made there.
PayeeSlipWindow::PayeeSlipWindow(const SlipFamily& family, const QString& formCode, const QString& caption,
                                 int helpContext, const Boxes& boxes, QWidget* parent)
    : QWidget(parent), family_(family), formCode_(formCode), helpContext_(helpContext), boxes_(boxes) {
    setObjectName(QStringLiteral("frm") + formCode);
    setWindowTitle(caption);
    // Must exist before buildUpper(), which binds its boxes as it makes them.
    binding_ = new mv::RecordBinding(this);
    buildUpper(caption);
    mv::FormActivation::attach(this, [this] { activate(); });
    mv::Help::bindKey(this, helpContext_);
}

PayeeSlipWindow::~PayeeSlipWindow() = default;

// The period is read from the shell at each call, so a change there shows at once. Text that is no
// number gives 0, here and in the two methods below.
int PayeeSlipWindow::month() const {
    return shell().period(family_.article).month.trimmed().toInt();
}
int PayeeSlipWindow::year() const {
    return shell().period(family_.article).year.trimmed().toInt();
}
int PayeeSlipWindow::correction() const {
    return shell().period(family_.article).correction.trimmed().toInt();
}

void PayeeSlipWindow::warn(const QString& text) {
    EntryBoxes::warn(text);
}

void PayeeSlipWindow::warnIncomplete() {
    warn(
        QStringLiteral("*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi "
                       "Dengan Lengkap !\r\n** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama "
                       "Dengan Nol "));
}

bool PayeeSlipWindow::refusedAsNumber(mv::AmountBox* box) {
    return EntryBoxes::refusedAsNumber(box);
}

// With a base of 1000, a tax of 50 passes, 0 is refused with low and 1000 with high. With a base
// of 0, a tax above 0 is refused with noBase, or with high when noBase is empty. The refusal is
// recognised by its text, so low and high must not be empty.
bool PayeeSlipWindow::taxAccepted(double base, double tax, const QString& low, const QString& high,
                                  const QString& noBase) {
    QString refusal;
    if (base != 0 && tax <= 0)
        refusal = low;
    else if (base != 0 && tax >= base)
        refusal = high;
    else if (base == 0 && tax > 0)
        refusal = noBase.isEmpty() ? high : noBase;
    if (refusal.isEmpty()) return true;
    mv::info(refusal);
    return false;
}

// The number test comes first because enteredOf() reads text that is no number as 0, which would
// then be judged as a zero rate.
bool PayeeSlipWindow::rateAccepted(mv::AmountBox* box, bool zeroAllowed) {
    if (refusedAsNumber(box)) return false;
    const auto refused = storedValues::rateRefusal(enteredOf(box), zeroAllowed);
    if (refused) mv::info(*refused);
    return !refused;
}

double PayeeSlipWindow::valueOf(const mv::AmountBox* box) {
    return EntryBoxes::shown(box);
}

double PayeeSlipWindow::enteredOf(const mv::AmountBox* box) {
    return EntryBoxes::entered(box);
}

QString PayeeSlipWindow::payeeName() const {
    return fld(boxes_.payeeName)->text().trimmed();
}
QString PayeeSlipWindow::payeeAddress() const {
    return fld(boxes_.payeeAddress)->text().trimmed();
}
QString PayeeSlipWindow::numberText() const {
    return fld(boxes_.number)->text().trimmed();
}

// ---- Layout -----------------------------------------------------------------

void PayeeSlipWindow::buildUpper(const QString&) {
    auto* outer = new QVBoxLayout(this);
    // The slip scrolls in a main window of a small screen; the buttons that
    // finishLayout() puts below it stay in sight.
    page_ = scrolledPage(outer, this);
    auto* slip = new QVBoxLayout(page_);
    slip->setContentsMargins(0, 0, 0, 0);
    auto* upper = new QGroupBox(page_);
    // The grid has captions in columns 0 and 2 and boxes in 1 and 3; rows 0 to 3 hold title, NPWP,
    // name and address, and row 4 the line both parties share. placeParties() relies on these
    // positions.
    auto* g = new QGridLayout(upper);
    partiesGrid_ = g;
    // Boxes made here start locked and are entered in fld_ under their index. The number box is
    // opened further down, and the payee's name and address are opened by the NPWP check.
    const auto text = [this, upper](int index, const QString& field, mv::RecordBinding::Format format) {
        auto* box = new QLineEdit(upper);
        box->setObjectName(boxName(family_, index));
        binding_->bind(box, field, format);
        mv::setEntryLocked(box, true);
        fld_.insert(index, box);
        return box;
    };

    g->addWidget(new QLabel(family_.agentTitle, upper), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), upper), 1, 0);
    text(boxes_.agentNpwp, QStringLiteral("NPWP"), mv::RecordBinding::Npwp)->setMaxLength(20);
    // A layout of its own, so that placePartnerButton() can put the partner button beside this
    // box.
    agentNpwpLine_ = new QHBoxLayout;
    agentNpwpLine_->addWidget(fld(boxes_.agentNpwp));
    g->addLayout(agentNpwpLine_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nama"), upper), 2, 0);
    g->addWidget(text(boxes_.agentName, QStringLiteral("NmWP"), mv::RecordBinding::Text), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), upper), 3, 0);
    g->addWidget(text(boxes_.agentAddress, family_.agentAddressField, mv::RecordBinding::Text), 3, 1);

    g->addWidget(new QLabel(family_.payeeTitle, upper), 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), upper), 1, 2);
    auto* npwpLine = new QHBoxLayout;
    payeeNpwpLine_ = npwpLine;
    npwp_ = new mv::NpwpBox(upper);
    npwp_->setObjectName(QStringLiteral("mskNPWPLT"));
    npwpLine->addWidget(npwp_);
    cmdWP_ = new QPushButton(QStringLiteral("Tabel &WP"), upper);
    cmdWP_->setObjectName(family_.partnerButton);
    // Tab passes the button by on its way from the NPWP to the name. placePartnerButton() makes it
    // a Tab stop where the agent is picked.
    cmdWP_->setFocusPolicy(Qt::ClickFocus);
    cmdWP_->setAutoDefault(false);
    npwpLine->addWidget(cmdWP_);
    g->addLayout(npwpLine, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Nama"), upper), 2, 2);
    g->addWidget(text(boxes_.payeeName, QStringLiteral("NmWPLT"), mv::RecordBinding::Text), 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), upper), 3, 2);
    g->addWidget(text(boxes_.payeeAddress, family_.payeeAddressField, mv::RecordBinding::Text), 3, 3);
    SlipEntry::textFilter(50).apply(fld(boxes_.payeeName));
    SlipEntry::textFilter(255).apply(fld(boxes_.payeeAddress));

    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), upper));
    for (auto [index, field] : {std::pair{boxes_.month, "MS_PAJAK"}, {boxes_.year, "TH_PAJAK"}}) {
        QLineEdit* b = text(index, QString::fromLatin1(field), mv::RecordBinding::Whole);
        b->setAlignment(Qt::AlignCenter);
        b->setMaximumWidth(60);
        line->addWidget(b);
    }
    line->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), upper));
    QLineEdit* corr = text(boxes_.correction, QStringLiteral("KD_PEMBETULAN_KE"), mv::RecordBinding::Whole);
    corr->setAlignment(Qt::AlignCenter);
    corr->setMaximumWidth(50);
    line->addWidget(corr);
    line->addWidget(new QLabel(family_.numberLabel, upper));
    QLineEdit* number = text(boxes_.number, family_.ssp ? QStringLiteral("NTTP") : QStringLiteral("NoBukti"),
                             mv::RecordBinding::Text);
    mv::setEntryLocked(number, false);
    if (family_.ssp) {
        mv::KeyFilter::digits(16).apply(number);
        // Wide enough to show all sixteen digits that checkNtpp() demands, with 16 pixels over for
        // the frame and margins.
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000000")) +
                                16);
    } else {
        SlipEntry::textFilter(30).apply(number);
    }
    line->addWidget(number, 1);
    line->addWidget(new QLabel(family_.dateLabel, upper));
    date_ = new QDateEdit(upper);
    date_->setObjectName(family_.datePicker);
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date_->setCalendarPopup(true);
    DatePicker::tabLeaves(date_);
    line->addWidget(date_);
    g->addLayout(line, 4, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    slip->addWidget(upper);

    incomeFrame_ = new QGroupBox(page_);
    incomeGrid_ = new QGridLayout(incomeFrame_);
    slip->addWidget(incomeFrame_);
}

mv::AmountBox* PayeeSlipWindow::amountBox(int index, const QString& field, bool rate, bool editable) {
    return amountBox(rate ? new mv::RateBox(incomeFrame_) : new mv::AmountBox(incomeFrame_), index, field,
                     rate, editable);
}

// Takes a box already made, so a slip can pass its own kind of AmountBox. With an empty field the
// box is registered under its index but not bound, so a change of record does not fill it.
mv::AmountBox* PayeeSlipWindow::amountBox(mv::AmountBox* box, int index, const QString& field, bool rate,
                                          bool editable) {
    box->setObjectName(boxName(family_, index));
    box->setSignAllowed(false);
    box->setEditLength(rate ? 5 : 15);
    if (rate) box->setAlignment(Qt::AlignCenter);
    if (!field.isEmpty())
        binding_->bind(box, field, rate ? mv::RecordBinding::Rate : mv::RecordBinding::Amount);
    mv::setEntryLocked(box, !editable);
    fld_.insert(index, box);
    return box;
}

// The lock, the enabled state and the display format change together: a locked rate is greyed and
// bound as Whole, an open one is bound as Rate. Changing one of them alone would leave the box
// half open.
void PayeeSlipWindow::lockRate(QLineEdit* box, bool locked) {
    mv::setEntryLocked(box, locked);
    box->setEnabled(!locked);
    binding_->setFormat(box, locked ? mv::RecordBinding::Whole : mv::RecordBinding::Rate);
}

QLineEdit* PayeeSlipWindow::textBox(int index, const QString& field, int maxLength) {
    auto* box = new QLineEdit(incomeFrame_);
    box->setObjectName(boxName(family_, index));
    binding_->bind(box, field, mv::RecordBinding::Text);
    SlipEntry::textFilter(maxLength).apply(box);
    fld_.insert(index, box);
    return box;
}

// Rearranges the grid that buildUpper() made, and may run once at most, since it creates new
// widgets. The taxpayer's plain NPWP box is hidden but stays registered and bound, so fld() still
// finds it; a locked masked box takes its place. Once ownNpwp_ is set, showSlip() fills it and
// placePartnerButton() leaves the button where it is.
void PayeeSlipWindow::placeParties(const Parties& parties) {
    QGridLayout* g = partiesGrid_;
    QWidget* upper = g->parentWidget();
    QLineEdit* plain = fld(boxes_.agentNpwp);
    g->removeWidget(plain);
    plain->hide();
    ownNpwp_ = new mv::NpwpBox(upper);
    mv::setEntryLocked(ownNpwp_, true);
    auto* ownButton = new QPushButton(QStringLiteral("Tabel &WP"), upper);
    ownButton->setFocusPolicy(Qt::ClickFocus);
    ownButton->setAutoDefault(false);
    ownButton->hide();
    auto* ownLine = new QHBoxLayout;
    ownLine->addWidget(ownNpwp_);
    ownLine->addWidget(ownButton);

    const bool left = parties.side == Counterparty::Left;
    // The boxes move and the captions stay. With the counterparty on the left its boxes go to
    // column 1 and the taxpayer's to column 3; otherwise it is the other way round.
    const int theirs = left ? 1 : 3, ours = left ? 3 : 1;
    // The payee's NPWP box and button sit in a nested layout. removeItem() hands that item to the
    // caller without deleting it, and addItem() below gives it back to the grid.
    QLayoutItem* payeeLine = g->itemAtPosition(1, 3);
    g->removeItem(payeeLine);
    QWidget* boxes[] = {fld(boxes_.payeeName), fld(boxes_.payeeAddress), fld(boxes_.agentName),
                        fld(boxes_.agentAddress)};
    // All four leave the grid before one is put back, so no cell holds two boxes on the way.
    for (QWidget* w : boxes) g->removeWidget(w);
    g->addItem(payeeLine, 1, theirs);
    g->addLayout(ownLine, 1, ours);
    // Pass 0 puts the name boxes, entries 0 and 2, into grid row 2; pass 1 puts the address boxes,
    // entries 1 and 3, into grid row 3.
    for (int row : {0, 1}) {
        g->addWidget(boxes[row], row + 2, theirs);
        g->addWidget(boxes[row + 2], row + 2, ours);
    }
    // Object names follow the side of the window, not the party: the left box is mskNPWP and the
    // right one mskNPWPLT, whoever stands there. The two buttons are named by side as well.
    npwp_->setObjectName(left ? QStringLiteral("mskNPWP") : QStringLiteral("mskNPWPLT"));
    ownNpwp_->setObjectName(left ? QStringLiteral("mskNPWPLT") : QStringLiteral("mskNPWP"));
    cmdWP_->setObjectName(left ? parties.leftButton : parties.rightButton);
    ownButton->setObjectName(left ? parties.rightButton : parties.leftButton);
    who_ = parties.who;
    if (parties.side == Counterparty::Neither) {
        // With this flag checkNpwp() accepts at once, and receivePartner() fills the boxes without
        // touching the record.
        noCounterparty_ = true;
        mv::setEntryLocked(npwp_, true);
    }
}

// Call once, after the income boxes are in the grid: the rows added here start at its rowCount(),
// and firstIncomeBox() must already have its answer, as Enter in the date box leads there.
void PayeeSlipWindow::finishLayout(int totalColumn) {
    QGridLayout* g = incomeGrid_;
    int r = g->rowCount();
    // A one-row slip has no sum row: its tax is the total.
    if (boxes_.total >= 0) {
        g->addWidget(new QLabel(QStringLiteral("Jumlah"), incomeFrame_), r, 1);
        g->addWidget(amountBox(boxes_.total, boxes_.totalField, false, false), r, totalColumn);
        ++r;
    }
    g->addWidget(new QLabel(QStringLiteral("Terbilang"), incomeFrame_), r, 0, 1, 1);
    terbilang_ = new QLineEdit(incomeFrame_);
    terbilang_->setObjectName(family_.wordsBox);
    mv::setEntryLocked(terbilang_, true);
    // A long amount in words is drawn smaller and read from its beginning.
    mv::fitTextInBox(terbilang_);
    g->addWidget(terbilang_, r, 1, 1, totalColumn);
    ++r;
    g->addWidget(new QLabel(QStringLiteral("Keterangan"), incomeFrame_), r, 0, 1, 1);
    auto* remarks = new QLineEdit(incomeFrame_);
    remarks->setObjectName(boxName(family_, boxes_.remarks));
    binding_->bind(remarks, QStringLiteral("INVOICE"), mv::RecordBinding::Text);
    SlipEntry::textFilter(100).apply(remarks);
    fld_.insert(boxes_.remarks, remarks);
    g->addWidget(remarks, r, 1, 1, totalColumn);

    auto* buttons = new QHBoxLayout;
    cmdCetak_ = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak_->setObjectName(family_.printButton);
    cmdSimpan_ = new QPushButton(QStringLiteral("&Simpan"), this);
    cmdSimpan_->setObjectName(family_.saveButton);
    cmdTutup_ = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup_->setObjectName(QStringLiteral("cmdTutup"));
    cmdHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addStretch();
    for (QPushButton* b : {cmdCetak_, cmdSimpan_, cmdTutup_, cmdHelp_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Room left over stays below the slip, above the buttons.
    static_cast<QVBoxLayout*>(page_->layout())->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    // Stays hidden until activate() opens a stored slip of a family that is no SSP; a new slip has
    // nothing stored to print.
    cmdCetak_->setVisible(false);
    cmdCetak_->setEnabled(mv::canPrintAll({printCode()}));
    // Clicking one of these leaves the current box without its check, so a value that would be
    // refused cannot keep the user from closing, reading the help or picking a partner.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdTutup_), static_cast<QWidget*>(cmdHelp_), static_cast<QWidget*>(cmdWP_)})
        mv::Validation::setCausesValidation(w, false);

    // However the NPWP box is left (Enter, Tab, a click elsewhere) its
    // check and partner lookup run, and the taxes follow the NPWP taken.
    check(npwp_, [this] { return checkNpwp(); });
    mv::Validation::enterMovesOn(npwp_);
    check(fld(boxes_.payeeName), [this] { return checkName(); });
    mv::Validation::enterMovesTo(fld(boxes_.payeeName), fld(boxes_.payeeAddress));
    check(fld(boxes_.payeeAddress), [this] { return checkAddress(); });
    mv::Validation::enterMovesTo(fld(boxes_.payeeAddress), fld(boxes_.number));
    check(fld(boxes_.number), [this] { return checkNumber(); });
    mv::Validation::enterMovesTo(fld(boxes_.number), date_);
    // The date is attached directly and not through check(): it is stored without a recompute or
    // new words, and it is never refused here. save() tests it against the period.
    mv::Validation::attach(date_, [this] {
        if (hasSlip()) setDate(date_->date());
        return true;
    });
    mv::Validation::enterMovesTo(date_, firstIncomeBox());
    check(remarks, [this, remarks] {
        setRemarks(remarks->text());
        return true;
    });
    mv::Validation::enterMovesTo(remarks, cmdSimpan_);

    connect(cmdWP_, &QPushButton::clicked, this, [this] { pickPartner(); });
    connect(cmdSimpan_, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCetak_, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { mv::Help::show(helpContext_); });
}

// Without a slip the box may be left freely. hasSlip() is asked again after the rule because a
// rule can open a dialog, as checkNpwp() does for an unknown NPWP, and the slip may be gone when
// it returns. The recompute runs after a refusal too, so the taxes match whatever the rule left in
// the record.
void PayeeSlipWindow::check(QWidget* box, std::function<bool()> rule, bool recomputeAfter) {
    mv::Validation::attach(box, [this, rule = std::move(rule), recomputeAfter] {
        if (!hasSlip()) return true;
        const bool ok = rule();
        if (recomputeAfter && hasSlip()) recompute();
        refreshWords();
        return ok;
    });
}

// The new row is committed in its own scope, which ends before load() reads the row back. When the
// load fails that commit can no longer be undone, so a second action discards the row. False means
// there is no slip to work on, whichever step failed.
bool PayeeSlipWindow::startProvisional(const std::function<bool()>& create, const std::function<bool()>& load,
                                       const std::function<bool()>& discard) {
    {
        mv::ActionScope scope;
        if (!create() || !scope.commit()) return false;
    }
    if (load()) return true;
    mv::ActionScope scope;
    if (discard()) scope.commit();
    return false;
}

// Without a slip an empty recordset is bound, which detaches the boxes from the record they showed
// before.
void PayeeSlipWindow::rebind() {
    binding_->setRecord(hasSlip() ? slipRecord() : mv::Recordset());
}

void PayeeSlipWindow::refreshWords() {
    if (!hasSlip()) return;
    // A slip whose start found no row has no total to put into words.
    if (const mv::Recordset rs = slipRecord(); !rs || rs.position() < 0) return;
    // When wordsLine() has no answer the words already shown stay.
    if (const auto w = EntryRules::wordsLine(total())) terbilang_->setText(*w);
}

// Pairs a rate box with the gross box that decides whether the treaty note is shown. The gross box
// must be an mv::AmountBox, because eventFilter() casts it to one unchecked.
void PayeeSlipWindow::noteTreatyRates(const QList<std::pair<QLineEdit*, QLineEdit*>>& rateAndGross) {
    for (const auto& [rate, gross] : rateAndGross) {
        treatyGross_.insert(rate, gross);
        rate->installEventFilter(this);
    }
}

bool PayeeSlipWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && treatyGross_.contains(watched)) {
        // The note is meant for a user arriving by Tab, Backtab or mouse. Focus that comes back
        // when a message box closes has another reason, so the note does not call itself up again.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason) {
            // After the box left has been checked: its refusal takes the focus back.
            QPointer<QLineEdit> rate = static_cast<QLineEdit*>(watched);
            QPointer<QLineEdit> gross = treatyGross_.value(watched);
            QTimer::singleShot(0, this, [rate, gross] {
                // The timer fires after this event has ended, so both boxes are held by guarded
                // pointers and may be null by now. A rate box without the focus means that the box
                // left before it was refused, or that the user has moved on.
                if (!rate || !gross || !rate->hasFocus()) return;
                if (valueOf(static_cast<mv::AmountBox*>(gross.data())) > 0) {
                    // The user is on the way to typing the tariff: what is
                    // typed while the note is up lands in the box after it.
                    const mv::KeptTyping typing;
                    mv::info(
                        QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak "
                                       "Berganda (P3B)"));
                }
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Opening ------------------------------------------------------------------

void PayeeSlipWindow::activate() {
    Shell& s = shell();
    // A period that is not active can be looked at but not saved.
    if (!s.period(family_.article).active) cmdSimpan_->setEnabled(false);
    // Name and address stay shut until checkNpwp() has settled the NPWP; a payee without one opens
    // them.
    lockPayee(true);
    bool loaded = true;
    // The flag for a new slip is asked first, and gModeDaftar counts only when it is not set. With
    // neither set nothing is loaded, and the slip already held is shown again.
    if (s.gModeBaru == 1) {
        // The provisional number is kept twice: provisional_ marks a row to delete on No or on
        // closing, and gNoBukti lets closeEvent() tell a new slip from a stored one.
        provisional_ = family_.provisional;
        s.gNoBukti = family_.provisional;
        loaded = startNewSlip(family_.provisional);
        npwp_->setDigits(QString());
    } else if (s.gModeDaftar == 1) {
        provisional_.reset();
        loaded = openStoredSlip(s.gNoBukti);
        cmdCetak_->setVisible(!family_.ssp);
    }
    placePartnerButton();
    // The taxpayer's own name is the profile's, as the slip's printout shows
    // it, also on a slip stored before the profile was renamed. A collector
    // picked in the agent's group is the slip's own.
    binding_->unbind(fld(boxes_.agentName));
    if (agentPicked()) binding_->bind(fld(boxes_.agentName), QStringLiteral("NmWP"), mv::RecordBinding::Text);
    if (!loaded) {
        // Nothing to show or save: the window closes after the class's one
        // message (a new slip's provisional row goes with it).
        provisional_.reset();
        binding_->setRecord(mv::Recordset());
        // Closing waits for the event loop, so the window is not closed from inside its own
        // activation.
        QTimer::singleShot(0, this, [this] { mv::CloseQuery::closeWindow(this); });
        return;
    }
    showSlip();
}

void PayeeSlipWindow::showSlip() {
    const mv::Recordset rs = hasSlip() ? slipRecord() : mv::Recordset();
    binding_->setRecord(rs);
    if (!agentPicked()) fld(boxes_.agentName)->setText(shell().gNamaWP);
    // A new slip's record carries the provisional number, which the user should not see. The box
    // is cleared after setRecord(), which would fill it again.
    if (shell().gModeBaru == 1) fld(boxes_.number)->clear();
    QVariant date;
    QString npwp, agentNpwp;
    // Without a current row the date stays null and both NPWP texts stay empty, so the boxes below
    // are reset and do not keep the previous slip's values.
    if (rs && rs.position() >= 0) {
        date = rs.value(family_.dateField);
        const QVariant lt = rs.value(QStringLiteral("NPWPLT"));
        if (!mv::vb::IsNull(lt)) npwp = mv::vb::CStr(lt);
        if (ownNpwp_) {
            const QVariant own = rs.value(QStringLiteral("NPWP"));
            if (!mv::vb::IsNull(own)) agentNpwp = mv::vb::CStr(own);
        }
    }
    date_->setDate(shownDate(date));
    refreshWords();
    npwp_->setDigits(npwp);
    if (ownNpwp_) ownNpwp_->setDigits(agentNpwp);
    showAgentWhole();
    focusNpwp();
}

// A new slip takes the period's start date even when its row already holds one. A stored slip
// falls back to it when its date is null or invalid.
QDate PayeeSlipWindow::shownDate(const QVariant& stored) const {
    const QDate date = mv::vb::IsNull(stored) ? QDate() : stored.toDate();
    if (shell().gModeBaru == 1 || !date.isValid()) return EntryRules::startDate(month(), year());
    return date;
}

// The withholding agent's name and address are shown, never typed: each box
// is made wide enough for its whole text, up to the screen's width.
void PayeeSlipWindow::showAgentWhole() {
    const QScreen* screen = this->screen();
    // Three fifths of the usable screen width at most: 1920 pixels allow 1152. Without a screen
    // the limit is 800.
    const int most = screen ? screen->availableGeometry().width() * 3 / 5 : 800;
    for (int index : {boxes_.agentName, boxes_.agentAddress}) {
        QLineEdit* box = fld(index);
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QMargins text = box->textMargins();
        // The text, its margins and 6 pixels to spare; sizeFromContents() then adds the frame that
        // the current style draws.
        const int inner = box->fontMetrics().horizontalAdvance(box->text()) + text.left() + text.right() + 6;
        const int whole =
            box->style()
                ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, box->height()), box)
                .width();
        box->setMinimumWidth(std::min(whole, most));
        // A text longer than the limit is shown from its beginning, not from its end.
        box->setCursorPosition(0);
    }
}

// The NPWP box takes the focus with its whole text selected, so that the
// digits typed fill the mask from its start. A window that picks the agent
// starts at its "Tabel &WP".
void PayeeSlipWindow::focusNpwp() {
    if (agentPicked()) {
        cmdWP_->setFocus(Qt::OtherFocusReason);
        return;
    }
    npwp_->setFocus(Qt::OtherFocusReason);
    npwp_->selectAll();
}

void PayeeSlipWindow::lockPayee(bool locked) {
    payeeFrame().lock(locked);
}

// The setters write to the slip's record and do not ask hasSlip() themselves; the name and address
// rules rely on check() having asked it. The lambdas hold this window, so a frame must not outlive
// it.
PayeeFrame PayeeSlipWindow::payeeFrame() {
    PayeeFrame f;
    f.npwp = npwp_;
    f.name = fld(boxes_.payeeName);
    f.address = fld(boxes_.payeeAddress);
    f.next = fld(boxes_.number);
    f.owner = this;
    f.partnerCode = partnerCode();
    f.who = who_;
    f.setNpwp = [this](const QString& v) { setPayeeNpwp(v); };
    f.setName = [this](const QString& v) { setPayeeName(v); };
    f.setAddress = [this](const QString& v) { setPayeeAddress(v); };
    f.focusNpwp = [this] { focusNpwp(); };
    return f;
}

// "Tabel &WP" stands beside the NPWP box of the group it fills.
void PayeeSlipWindow::placePartnerButton() {
    // placeParties() has already given the button its place and name.
    if (ownNpwp_) return;
    // addWidget() takes the button out of the layout that held it before. Where the agent is
    // picked, the payee's NPWP box is locked and disabled, so the button becomes the Tab stop in
    // its stead.
    const bool agent = agentPicked();
    (agent ? agentNpwpLine_ : payeeNpwpLine_)->addWidget(cmdWP_);
    cmdWP_->setFocusPolicy(agent ? Qt::StrongFocus : Qt::ClickFocus);
    mv::setEntryLocked(npwp_, agent);
    npwp_->setEnabled(!agent);
}

// ---- Payee, number ------------------------------------------------------------

bool PayeeSlipWindow::checkNpwp() {
    // Nothing to look up without a slip, for a slip that names no counterparty, or where the agent
    // is picked by button.
    if (!hasSlip() || noCounterparty_ || agentPicked()) return true;
    return payeeFrame().checkNpwp();
}

bool PayeeSlipWindow::checkName() {
    return payeeFrame().checkName();
}

bool PayeeSlipWindow::checkAddress() {
    return payeeFrame().checkAddress();
}

bool PayeeSlipWindow::checkNtpp() {
    QLineEdit* box = fld(boxes_.number);
    const QString ntpp = box->text().trimmed();
    if (ntpp.isEmpty()) {
        mv::info(QStringLiteral("NTPP Harus Diisi"));
        return false;
    }
    if (ntpp.size() != 16) {
        mv::info(QStringLiteral("Data NTPP Harus 16 Digit"));
        return false;
    }
    // The trimmed text goes back into the box, so the box and the record hold the same sixteen
    // digits.
    box->setText(ntpp);
    // The all-zero NTPP may repeat.
    if (ntpp != QStringLiteral("0000000000000000")) {
        const mv::Recordset found = numberLookup(ntpp);
        if (!found) return false;  // the lookup said why
        if (!SlipEntry::numberFree(found, editingNumber(), shell().gNoBukti)) {
            mv::info(QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
            // An edited payment falls back to its own number, a new one to an empty box; the
            // number already in use does not stay on screen.
            box->setText(editingNumber() ? shell().gNoBukti : QString());
            return false;
        }
    }
    setNumber(ntpp);
    return true;
}

bool PayeeSlipWindow::checkNumber() {
    if (family_.ssp) return checkNtpp();
    QLineEdit* box = fld(boxes_.number);
    const auto number =
        SlipEntry::completeNumber(box->text(), family_.article, [this] { return proposedNumber(); });
    if (!number) return false;
    box->setText(number->text);
    // A proposed number is taken without a lookup here. save() looks it up before the question, so
    // it is still tested before it is stored.
    if (!number->proposed) {
        const mv::Recordset found = numberLookup(number->text);
        if (!found) return false;  // the lookup said why
        if (!SlipEntry::numberFree(found, editingNumber(), shell().gNoBukti)) {
            SlipEntry::showNumberTaken();
            box->setText(editingNumber() ? shell().gNoBukti : QString());
            return false;
        }
    }
    // Where Enter leads depends on the number just accepted, so it is set anew at each check. An
    // edited slip that keeps its own number goes to ownNumberNext() if that names a widget; in all
    // other cases the date box follows.
    QWidget* next = editingNumber() && number->text == shell().gNoBukti ? ownNumberNext() : nullptr;
    mv::Validation::enterMovesTo(box, next ? next : date_);
    setNumber(number->text);
    return true;
}

void PayeeSlipWindow::pickPartner() {
    // The code tells the dialog which window is asking, so it must be in the shell before the
    // dialog opens. The result of exec() is not used.
    shell().gKdFormPemanggil = partnerCode();
    frmDaftarWajibPajak picker(this);
    picker.exec();
    focusNpwp();
}

void PayeeSlipWindow::receivePartner(const PartnerPick& partner, Source) {
    if (agentPicked()) {
        putPlainFormatted(fld(boxes_.agentNpwp), partner.npwp);
        putNameAddress(fld(boxes_.agentName), fld(boxes_.agentAddress), partner, true);
        return;
    }
    // The mask is emptied first, so that no digits of the previous NPWP remain beside the new
    // ones.
    resetMask(npwp_);
    putMasked(npwp_, partner.npwp);
    putNameAddress(fld(boxes_.payeeName), fld(boxes_.payeeAddress), partner, true);
    // The slip holds the partner picked at once, and its taxes follow that
    // NPWP.
    if (!hasSlip() || noCounterparty_) return;
    // Text set by the program runs no leave check, so the setters are called here. The values are
    // read back from the boxes, which keeps the record equal to what is shown.
    setPayeeNpwp(npwp_->digits());
    setPayeeName(payeeName());
    setPayeeAddress(payeeAddress());
    recompute();
    refreshWords();
}

// ---- Save, No, close ------------------------------------------------------------

void PayeeSlipWindow::save() {
    if (!hasSlip()) return;
    // The tests run in a fixed order: the focused box, an empty number, saveAllowed(), the date, a
    // number in use, entryComplete(). The first that fails returns before the question is asked.
    Shell& s = shell();
    // The save works on what the boxes show: the box still being typed in
    // gives its value as leaving it would, and a number box never visited
    // takes the number it proposes when left empty.
    if (!mv::Validation::checkFocused(this) || !hasSlip()) return;
    if (!family_.ssp && numberText().isEmpty() && !mv::Validation::validate(fld(boxes_.number))) {
        fld(boxes_.number)->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!saveAllowed()) return;
    // A number found taken: the number box holds the edited slip's own
    // number again (empty for a new slip, which leaving it then proposes)
    // and takes the focus.
    const auto offerAnotherNumber = [&] {
        fld(boxes_.number)->setText(s.gModeUbah == 1 ? s.gNoBukti : QString());
        fld(boxes_.number)->setFocus(Qt::OtherFocusReason);
    };
    if (family_.ssp) {
        // A payment from the first day of the tax month on; no upper bound.
        if (date_->date() < QDate(year(), month(), 1)) {
            mv::info(dateRefusal());
            date_->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!checkNtpp()) {
            fld(boxes_.number)->setFocus(Qt::OtherFocusReason);
            return;
        }
    } else if (!EntryRules::dateInPeriod(date_->date(), month(), year())) {
        mv::info(dateRefusal());
        date_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!family_.ssp) {
        // Looked up again even after checkNumber(): a proposed number has not been looked up yet,
        // and a typed one may have been taken since.
        const mv::Recordset found = numberLookup(numberText());
        if (!found) return;  // the lookup said why; the number typed stays
        if (!SlipEntry::numberFree(found, s.gModeUbah == 1, s.gNoBukti)) {
            SlipEntry::showNumberTaken();
            offerAnotherNumber();
            return;
        }
    }
    if (!entryComplete()) return;

    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == mv::Answer::Yes) {
        // The result outlives the block, while the busy cursor and the action end with it, so the
        // messages below appear with the normal cursor and outside the action.
        bool landed = false;
        {
            mv::BusyCursor busy;
            mv::ActionScope scope;
            const QString digits = npwp_->digits();
            // The record is set from the boxes once more, which also covers values whose boxes
            // were never left.
            setPayeeNpwp(digits);
            setPayeeName(payeeName());
            setPayeeAddress(payeeAddress());
            setDate(date_->date());
            // The chain stops at its first failure, so commit() is reached when the slip is stored
            // and, where asked for, the partner without NPWP is registered. Both land together or
            // not at all.
            landed = beforeStore() && storeSlip() &&
                     (!registersPartner() ||
                      SlipEntry::addPartnerWithoutNpwp(digits, payeeName(), payeeAddress())) &&
                     scope.commit();
        }
        // A save that did not land keeps the slip on screen to be saved again.
        if (!landed) {
            saveDidNotLand();
            // Another window or program saved a slip under the number while
            // the question was open, and the save said so: the number box
            // is offered for another number, as after the check above.
            if (!family_.ssp && hasSlip()) {
                const mv::Recordset found = numberLookup(numberText());
                if (found && !SlipEntry::numberFree(found, s.gModeUbah == 1, s.gNoBukti))
                    offerAnotherNumber();
            }
            return;
        }
        // Released before the message, so that focus changes while it is open find no slip and
        // check() lets them pass.
        releaseSlip();
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
    } else if (answer == mv::Answer::No) {
        // Set for a new slip alone, so No on a stored slip deletes nothing. The provisional row
        // and what lies beside it go in one action; if that fails the slip stays open.
        if (provisional_) {
            mv::ActionScope scope;
            if (!(deleteProvisional(*provisional_) && discardBeside(*provisional_) && scope.commit())) return;
        }
        releaseSlip();
    } else {
        // Cancel keeps the slip and the values typed. When cancelFocus() names no widget the focus
        // stays where it is.
        if (QWidget* next = cancelFocus()) next->setFocus(Qt::OtherFocusReason);
        return;
    }
    afterAnswer();
}

void PayeeSlipWindow::afterAnswer() {
    // A slip opened from the list closes its window after Yes or No. Otherwise the window is
    // activated again, which in new mode starts the next provisional slip.
    if (shell().gModeDaftar == 1) {
        mv::CloseQuery::closeWindow(this);
        return;
    }
    activate();
}

void PayeeSlipWindow::closeEvent(QCloseEvent* event) {
    // The steps that end the slip run once, even if a further close event arrives, for instance
    // while the list is being opened.
    if (!closing_) {
        closing_ = true;
        Shell& s = shell();
        // The shared flags return to new mode, so the mode of this slip does not carry over to the
        // next window that reads them.
        s.gModeBaru = 1;
        s.gModeDaftar = 0;
        s.gModeUbah = 0;
        hide();
        // Any number but the provisional one means that a stored slip was open, so there is no row
        // to discard and the list comes back.
        if (s.gNoBukti != family_.provisional) {
            showList();
        } else {
            // activate() empties provisional_ when a slip could not be loaded, so nothing is
            // deleted here after a failed start.
            if (provisional_) {
                mv::ActionScope scope;
                if (deleteProvisional(*provisional_) && discardBeside(*provisional_)) scope.commit();
            }
            // An SSP's window always goes back to its list.
            if (family_.ssp) showList();
        }
        releaseSlip();
        binding_->setRecord(mv::Recordset());
    }
    QWidget::closeEvent(event);
}

void PayeeSlipWindow::showList() {
    frmMenu* menu = frmMenu::instance();
    // Without the main menu or a registered list window the slip closes and no list opens; no
    // message is shown.
    if (!menu || !mv::WindowRegistry::contains(family_.listWindow)) return;
    // release() gives up ownership of the new list window, which passes to the menu.
    if (auto list = mv::WindowRegistry::create(family_.listWindow, nullptr)) menu->openChild(list.release());
}

void PayeeSlipWindow::print() {
    const Shell& s = shell();
    auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    // When no report dispatcher can be made, the button does nothing.
    if (!out) return;
    // The number comes from the shell and not from the box, so printing asks for the slip under
    // its stored number even while another is being typed.
    out->pCetakSPT({s.gNPWP, printCode(), month(), year(), s.gNoBukti, correction(), QString(), true, 1});
}
