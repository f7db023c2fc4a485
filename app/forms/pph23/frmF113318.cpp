/*
 * Shows and edits one slip's bond attachment in a modal dialog over the slip window that hosts it.
 * The boxes are bound through boxCells() to the record of the host's CF113318 object, which
 * outlives the dialog and keeps the values; the date pickers are not bound, so load() and
 * setDates() copy them by hand. Each box that is left goes through checkCell(), which writes its
 * value to the attachment, runs pHitPjk(1) and refreshes the total in words. ok() checks the date
 * and the total, stores the attachment itself only for a new slip, and hands the total to the host
 * before closing.
 */
#include "frmF113318.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "CF113318.h"
#include "Cells2326.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "Shell.h"
#include "forms/common/SlipEntry.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Click.h"
#include "mv/EntryState.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Opened only by a slip window that carries the attachment, as its parent.
const mv::WindowRegistration registration(QStringLiteral("frmF113318"),
                                          [](QWidget* parent) -> std::unique_ptr<QWidget> {
                                              // The constructor takes the host by reference, so
                                              // the null case has to end here: a parent that is no
                                              // AttachmentHost gets no window at all.
                                              AttachmentHost* host = AttachmentHost::of(parent);
                                              if (!host) return nullptr;
                                              return std::make_unique<frmF113318>(*host, parent);
                                          });

// These three identify the attachment's row in load(); kForm also names the form for the print
// permission and the report call.
const QString kForm = QStringLiteral("F113318");
const QString kKind = QStringLiteral("06");
const QString kTaxKind = QStringLiteral("114");

// Text that is empty or not a whole number gives 0, not an error: " 07 " becomes 7, "" becomes 0.
int shellNumber(const QString& text) {
    return text.trimmed().toInt();
}
// Month, year and correction are read from the shell at each call and always under the PPh23
// article, also when the host is a Pasal 26 slip: both slips share that period.
int month() {
    return shellNumber(shell().period(CodeSets::Article::PPh23).month);
}
int year() {
    return shellNumber(shell().period(CodeSets::Article::PPh23).year);
}
int correction() {
    return shellNumber(shell().period(CodeSets::Article::PPh23).correction);
}
// "-" stands in for the number until the slip has one. build() then leaves the number box unbound,
// and ok() stores the attachment at once.
bool newSlip() {
    return shell().gNoBukti == QStringLiteral("-");
}

// The number boxes: the amounts, the rate.
constexpr int kAmounts[] = {12, 15, 16, 17, 18};
// Kept out of kAmounts because the rate has its own box type, its own binding format and an upper
// limit; checkCell() tests for both to know which boxes hold numbers.
constexpr int kRate = 14;
constexpr int kTotal = 19;
// Has no entry in boxCells(), since the words are no cell of the record: showWords() writes them
// into the box.
constexpr int kWords = 20;
constexpr int kRemarks = 22;

// A new attachment takes its dates from its slip; one without them starts
// where a new slip does.
QDate dateOf(const QVariant& v) {
    // The null test comes first and yields an invalid QDate, so a null cell and a value that is no
    // date both fall through to the same starting date.
    const QDate d = mv::vb::IsNull(v) ? QDate() : v.toDate();
    return d.isValid() ? d : EntryRules::startDate(month(), year());
}

}  // namespace

// The host slip window's help page, which has a section on the attachment.
int frmF113318::helpContext() const {
    // 10104 is the same page as frmF113308::kHelpContext; the two must be changed together.
    return host_.article() == AttachmentHost::Article::Pasal26 ? 10104 : 10098;
}

// The agent, the payee, the period and the number, then the bond's items.
const forms::BoxCells& frmF113318::boxCells() {
    // clang-format off
    static const forms::BoxCells boxes{
        {1, "NPWP"}, {2, "NMWP"}, {3, "ALM"}, {4, "NPWPLT"}, {5, "NMWPLT"}, {6, "ALMLT"},
        {7, "MS_PAJAK"}, {8, "TH_PAJAK"}, {9, "KD_PEMBETULAN_KE"}, {10, "NOBUKTIPTG"},
        {11, "a1"}, {12, "b1"}, {13, "c1"}, {14, "d1"}, {15, "h1"}, {16, "i1"}, {17, "j2"}, {18, "k2"},
        {19, "JML"}, {22, "INVOICE"},
    };
    // clang-format on
    return boxes;
}

// Keeps references to the host and its attachment, so both must outlive the dialog. The order of
// the body matters: build() binds boxes through binding_, so that must exist first, and load()
// fills and enables widgets that build() makes.
frmF113318::frmF113318(AttachmentHost& host, QWidget* parent)
    : QDialog(parent), host_(host), attachment_(host.attachment()) {
    setObjectName(QStringLiteral("frmF113318"));
    setWindowTitle(
        QStringLiteral("LAMPIRAN BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23/26 ATAS BUNGA & DISKONTO "
                       "OBLIGASI YANG TIDAK DIPERDAGANGKAN"));
    setModal(true);
    binding_ = new mv::RecordBinding(this);
    build();
    // The caption is long: the dialog opens wide enough for the title bar
    // to show it whole (in a bold face, with room for the frame's buttons).
    QFont bold = font();
    bold.setBold(true);
    const QSize hint = sizeHint();
    // The 160 pixels are the room beside the caption. With a caption 900 wide and a hint of 700
    // the dialog opens 1060 wide; a hint above 1060 would win.
    resize(std::max(hint.width(), QFontMetrics(bold).horizontalAdvance(windowTitle()) + 160), hint.height());
    mv::Help::bindKey(this, helpContext());
    load();
}

frmF113318::~frmF113318() = default;

// The cast is unchecked, so the index must be one made by number() in build(): 12 and 14 to 18.
// The others, the total in box 19 among them, are plain line edits.
mv::AmountBox* frmF113318::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld(index));
}

// ---- Layout -----------------------------------------------------------------

void frmF113318::build() {
    // Makes the widgets in screen order, then wires them. The Tab order, the checks and the Enter
    // moves look boxes up with fld(), so they have to come after every box has been registered in
    // fld_.
    auto* outer = new QVBoxLayout(this);
    // Each box shows the cell the window's map gives it.
    const auto cellOf = [](int index) { return frmF113318::boxCells().cellAt(index); };
    // Makes a text box, registers it under its index and locks it unless it is editable. With
    // bound false the cell name is null and the box is never tied to the record, so it stays empty
    // even though the map has a cell for it.
    const auto text = [this, cellOf](QWidget* in, int index, mv::RecordBinding::Format format, bool editable,
                                     bool bound = true) {
        const char* field = bound ? cellOf(index) : nullptr;
        auto* box = new QLineEdit(in);
        box->setObjectName(QStringLiteral("txtFld_%1").arg(index));
        if (field) binding_->bind(box, QString::fromLatin1(field), format);
        mv::setEntryLocked(box, !editable);
        fld_.insert(index, box);
        return box;
    };
    // The number counterpart of text(). A minus sign is refused by default; box 17 lifts that
    // below. The edit length is set for amounts only, leaving the rate box its own.
    const auto number = [this, cellOf](QWidget* in, int index, bool rate) {
        const char* field = cellOf(index);
        mv::AmountBox* box = rate ? static_cast<mv::AmountBox*>(new mv::RateBox3(in)) : new mv::AmountBox(in);
        box->setObjectName(QStringLiteral("txtFld_%1").arg(index));
        box->setSignAllowed(false);
        if (!rate) box->setEditLength(15);
        binding_->bind(box, QString::fromLatin1(field),
                       rate ? mv::RecordBinding::Rate : mv::RecordBinding::Amount);
        fld_.insert(index, box);
        return box;
    };
    // The pickers go neither into fld_ nor into the binding: they are reached through their own
    // members, and setDates() carries their values.
    const auto picker = [](QWidget* in, const char* name) {
        auto* d = new QDateEdit(in);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        DatePicker::tabLeaves(d);
        return d;
    };

    // Agent, payee, period and slip.
    auto* upper = new QGroupBox(this);
    auto* g = new QGridLayout(upper);
    g->addWidget(new QLabel(QStringLiteral("Pemotong Pajak :"), upper), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), upper), 1, 0);
    g->addWidget(text(upper, 1, mv::RecordBinding::Npwp, false), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nama"), upper), 2, 0);
    g->addWidget(text(upper, 2, mv::RecordBinding::Text, false), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), upper), 3, 0);
    g->addWidget(text(upper, 3, mv::RecordBinding::Text, false), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Wajib Pajak Dipotong :"), upper), 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), upper), 1, 2);
    g->addWidget(text(upper, 4, mv::RecordBinding::Npwp, false), 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Nama"), upper), 2, 2);
    g->addWidget(text(upper, 5, mv::RecordBinding::Text, false), 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), upper), 3, 2);
    g->addWidget(text(upper, 6, mv::RecordBinding::Text, false), 3, 3);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), upper));
    for (int index : {7, 8}) {
        QLineEdit* b = text(upper, index, mv::RecordBinding::Whole, false);
        b->setAlignment(Qt::AlignCenter);
        b->setMaximumWidth(60);
        line->addWidget(b);
    }
    line->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), upper));
    QLineEdit* corr = text(upper, 9, mv::RecordBinding::Whole, false);
    corr->setAlignment(Qt::AlignCenter);
    corr->setMaximumWidth(50);
    line->addWidget(corr);
    line->addWidget(new QLabel(QStringLiteral("Nomor Bukti"), upper));
    // A new slip has no number yet: its box stays empty.
    line->addWidget(text(upper, 10, mv::RecordBinding::Text, false, !newSlip()), 1);
    g->addLayout(line, 4, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    outer->addWidget(upper);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QHBoxLayout(frame1);
    f1->addWidget(new QLabel(QStringLiteral("Tanggal Pemotongan"), frame1));
    dtpPotong_ = picker(frame1, "DTPicker6");
    f1->addWidget(dtpPotong_);
    f1->addSpacing(24);
    f1->addWidget(new QLabel(QStringLiteral("Pemotongan PPh  :"), frame1));
    opt23_ = new QRadioButton(QStringLiteral("Pasal 23"), frame1);
    opt23_->setObjectName(QStringLiteral("optPPh_0"));
    opt26_ = new QRadioButton(QStringLiteral("Pasal 26"), frame1);
    opt26_->setObjectName(QStringLiteral("optPPh_1"));
    f1->addWidget(opt23_);
    f1->addWidget(opt26_);
    f1->addStretch();
    outer->addWidget(frame1);

    // The bond.
    auto* bond = new QGroupBox(this);
    auto* b = new QGridLayout(bond);
    auto* h1 = new QLabel(QStringLiteral("Uraian\n(1)"), bond);
    h1->setAlignment(Qt::AlignCenter);
    auto* h2 = new QLabel(QStringLiteral("Bunga/Diskonto\n(Rp)\n(2)"), bond);
    h2->setAlignment(Qt::AlignCenter);
    b->addWidget(h1, 0, 0, 1, 2);
    b->addWidget(h2, 0, 3);
    int r = 1;
    // Adds one line and moves r on, so the calls below must stay in form order. A box in column 2
    // leaves its caption two columns, one in column 3 leaves it three. Items a to k take rows 1 to
    // 11, the total row 12, and the words and the remark rows 13 and 14.
    const auto item = [&](const char* caption, QWidget* box, int column = 2) {
        b->addWidget(new QLabel(QString::fromUtf8(caption), bond), r, 0, 1, column == 2 ? 2 : 3);
        b->addWidget(box, r, column);
        ++r;
    };
    item("a. Nama obligasi", text(bond, 11, mv::RecordBinding::Text, true));
    item("b. Jumlah nilai nominal", number(bond, 12, false));
    item("c. Nomor seri", text(bond, 13, mv::RecordBinding::Text, true));
    item("d. Tingkat bunga/tahun (%)", number(bond, kRate, true));
    dtpDue_ = picker(bond, "DTPicker3");
    item("e. Tanggal jatuh tempo bunga", dtpDue_);
    dtpBought_ = picker(bond, "DTPicker1");
    item("f. Tanggal perolehan", dtpBought_);
    dtpSold_ = picker(bond, "DTPicker2");
    item("g. Tanggal penjualan", dtpSold_);
    item("h. Jumlah harga perolehan bersih (tanpa bunga)", number(bond, 15, false));
    item("i. Jumlah harga jual bersih (tanpa bunga)", number(bond, 16, false));
    mv::AmountBox* discount = number(bond, 17, false);
    discount->setNegativeInParentheses(true);
    // A discount below 0 (a sale under the purchase price) is typed over
    // with its minus sign, which the box would otherwise drop.
    discount->setSignAllowed(true);
    item("j. Diskonto (i - h)", discount, 3);
    item("k. Bunga", number(bond, 18, false), 3);
    QLineEdit* total = text(bond, kTotal, mv::RecordBinding::AmountParenthesised, false);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item("Jumlah", total, 3);
    b->addWidget(new QLabel(QStringLiteral("Terbilang"), bond), r, 0);
    b->addWidget(text(bond, kWords, mv::RecordBinding::Text, false), r, 1, 1, 3);
    ++r;
    b->addWidget(new QLabel(QStringLiteral("Keterangan"), bond), r, 0);
    b->addWidget(text(bond, kRemarks, mv::RecordBinding::Text, true), r, 1, 1, 3);
    b->setColumnStretch(1, 3);
    b->setColumnStretch(2, 2);
    b->setColumnStretch(3, 2);
    for (int index : {11, 13}) SlipEntry::textFilter(50).apply(fld(index));
    SlipEntry::textFilter(100).apply(fld(kRemarks));
    outer->addWidget(bond);

    check1_ = new QCheckBox(
        QStringLiteral("PPh Pasal 23/tidak dipotong (Pasal 23 Ayat (4) Huruf a dan d Undang-Undang PPh)"),
        this);
    check1_->setObjectName(QStringLiteral("Check1"));
    outer->addWidget(check1_);

    auto* buttons = new QHBoxLayout;
    cmdCetak_ = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak_->setObjectName(QStringLiteral("cmdCetak"));
    cmdSimpan_ = new QPushButton(QStringLiteral("&Ok"), this);
    cmdSimpan_->setObjectName(QStringLiteral("cmdSimpan"));
    cmdTutup_ = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup_->setObjectName(QStringLiteral("cmdTutup"));
    cmdHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addStretch();
    for (QPushButton* button : {cmdCetak_, cmdSimpan_, cmdTutup_, cmdHelp_}) {
        // Push buttons in a QDialog are auto-default, so Enter in a box would press one of them.
        // It has to move to the next box instead.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    // The Tab order of the form.
    QWidget* order[] = {dtpPotong_, fld(11),   fld(12),  fld(13), fld(14), dtpDue_, dtpBought_,
                        dtpSold_,   fld(15),   fld(16),  fld(17), fld(18), fld(22), cmdCetak_,
                        cmdSimpan_, cmdTutup_, cmdHelp_, opt23_,  opt26_,  check1_};
    // Links each widget to the one before it, so a new box has to be put at its place in the list,
    // not added by a separate call.
    for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // The cells: each box's check, then the Enter move of the form.
    for (int index : {11, 12, 13, kRate, 15, 16, 17, 18, kRemarks})
        mv::Validation::attach(fld(index), [this, index] { return checkCell(index); });
    // The remark box is missing here on purpose: where Enter leads from it depends on whether Ok
    // is enabled, which only load() knows.
    const std::pair<QWidget*, QWidget*> next[] = {
        {dtpPotong_, fld(11)}, {fld(11), fld(12)},    {fld(12), fld(13)},     {fld(13), fld(14)},
        {fld(14), dtpDue_},    {dtpDue_, dtpBought_}, {dtpBought_, dtpSold_}, {dtpSold_, fld(15)},
        {fld(15), fld(16)},    {fld(16), fld(17)},    {fld(17), fld(18)},     {fld(18), fld(kRemarks)},
    };
    for (const auto& [from, to] : next) mv::Validation::enterMovesTo(from, to);
    // Each picker gives its date to the attachment when it is left.
    for (QDateEdit* d : {dtpPotong_, dtpDue_, dtpBought_, dtpSold_})
        mv::Validation::attach(d, [this] {
            // Writes all four dates whichever picker was left. Returning true means a date never
            // holds the focus back; the withholding date is checked against the period only in
            // ok().
            setDates();
            return true;
        });

    // Without this, a cell that checkCell() refuses would keep the user from closing the dialog or
    // opening the help.
    for (QWidget* w : {static_cast<QWidget*>(cmdTutup_), static_cast<QWidget*>(cmdHelp_)})
        mv::Validation::setCausesValidation(w, false);
    // The mark goes to the attachment as 1 or 0, and pHitPjk(1) follows at once, as it does after
    // each cell in checkCell().
    mv::onClick(check1_, [this] {
        attachment_.aOPTPPHPS23(check1_->isChecked() ? 1 : 0);
        attachment_.pHitPjk(1);
    });
    connect(cmdSimpan_, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdCetak_, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { mv::Help::show(helpContext()); });
}

// Over the host window, as the slip windows sit over the main window.
void frmF113318::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Places the dialog at its first showing only, so a later show leaves it where the user moved
    // it.
    if (placed_) return;
    placed_ = true;
    QWidget* host = parentWidget();
    if (!host) return;
    const QPoint origin = host->mapToGlobal(QPoint(0, 0));
    // Centred on the host by the frame's size, 2 pixels to the right: a host 1000 wide and a frame
    // of 800 give an offset of 100 + 2 = 102.
    QPoint at = origin + QPoint((host->width() - frameGeometry().width()) / 2 + 2,
                                (host->height() - frameGeometry().height()) / 2);
    if (const QScreen* screen = host->screen()) {
        const QRect room = screen->availableGeometry();
        // std::clamp needs a lower bound that is not above the upper one, hence the inner max. On
        // a screen from 0 to 1279 a frame 1400 wide would give an upper bound of -121; max makes
        // it 0, and the dialog starts at the left edge.
        at.setX(
            std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - frameGeometry().width())));
        at.setY(
            std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - frameGeometry().height())));
    }
    move(at);
}

// ---- Loading ---------------------------------------------------------------------

void frmF113318::load() {
    const Shell& s = shell();
    const bool pasal26 = host_.article() == AttachmentHost::Article::Pasal26;
    // An inactive period only blocks Ok; the boxes can still be read. The Enter move set at the
    // end of this method relies on this state, so it has to be decided first.
    if (!s.period(CodeSets::Article::PPh23).active) cmdSimpan_->setEnabled(false);
    // The host's article fixes the choice: the other button is disabled, so the pair shows the
    // article and cannot change it.
    opt23_->setEnabled(!pasal26);
    opt26_->setEnabled(pasal26);
    (pasal26 ? opt26_ : opt23_)->setChecked(true);
    cmdCetak_->setVisible(s.gModeUbah == 1);
    cmdCetak_->setEnabled(mv::canPrintAll({kForm}));

    // The stored row comes in at the first opening for the slip; later the
    // attachment is shown as the user left it, so that what the slip's cell
    // took from it and what its save stores agree.
    if (!attachment_.rs2326Form()) {
        // The old values are taken over only after the row has been fetched, and a failure of
        // either step ends the loading.
        if (!attachment_.pGetF113318Induk(s.gNPWP, kForm, kKind, month(), year(), correction(), s.gNoBukti,
                                          kTaxKind) ||
            !attachment_.pAssignOldValues()) {
            // load() runs inside the constructor, before the dialog is shown, so a direct reject()
            // would have nothing to close. The zero timer lets it run once the event loop does,
            // and having the dialog as context drops it if the dialog is gone by then.
            QTimer::singleShot(0, this, [this] { reject(); });
            return;
        }
    }
    const QVariant notWithheld = attachment_.aOPTPPHPS23();
    // A null cell leaves the box as built, unticked; any number other than 0 ticks it.
    if (!mv::vb::IsNull(notWithheld)) check1_->setChecked(mv::vb::CDbl(notWithheld) != 0);
    if (pasal26) {
        // The mark belongs to Pasal 23 alone. Unticked and hidden, it cannot lift the check on the
        // total in ok() for a Pasal 26 slip.
        check1_->setChecked(false);
        check1_->setVisible(false);
    }
    // Runs before the record is shown, and showWords() comes after both, since it looks at the
    // text of the total box that the binding fills.
    attachment_.pHitPjk(1);
    binding_->setRecord(attachment_.rs2326Form());
    dtpPotong_->setDate(dateOf(attachment_.aTGL_POTONG()));
    dtpDue_->setDate(dateOf(attachment_.aE1()));
    dtpBought_->setDate(dateOf(attachment_.aF1()));
    dtpSold_->setDate(dateOf(attachment_.aG1()));
    showWords();
    // A return that may not be changed: the remark leads on to the close.
    mv::Validation::enterMovesTo(fld(kRemarks), cmdSimpan_->isEnabled() ? cmdSimpan_ : cmdTutup_);
    dtpPotong_->setFocus(Qt::OtherFocusReason);
}

// Puts the total into words. An empty total box, a total that cannot be read or an amount without
// a words line ends it early and leaves the line as it stands.
void frmF113318::showWords() {
    if (fld(kTotal)->text().trimmed().isEmpty()) return;
    const auto total = attachment_.aJML();
    if (!total) return;
    if (const auto words = EntryRules::wordsLine(*total)) fld(kWords)->setText(*words);
}

// The way back from the pickers to the attachment; load() is the way in. A further date needs a
// line in both.
void frmF113318::setDates() {
    attachment_.aTGL_POTONG(dtpPotong_->date());
    attachment_.aE1(dtpDue_->date());
    attachment_.aF1(dtpBought_->date());
    attachment_.aG1(dtpSold_->date());
}

// ---- Cells -----------------------------------------------------------------------

bool frmF113318::checkCell(int index) {
    const bool isNumber =
        index == kRate || std::find(std::begin(kAmounts), std::end(kAmounts), index) != std::end(kAmounts);
    QVariant entered;
    if (isNumber) {
        entered = amount(index)->enteredValue();
        if (!entered.isValid()) {
            mv::msgBox(QStringLiteral("Invalid Number Format"), mv::Buttons::Ok, mv::Icon::Critical,
                       QStringLiteral("WARNING"));
            return false;
        }
        // Tested after rounding to two decimals, so that a rate which would show as 100.00 is
        // refused too: 99.996 rounds to 100.00 and fails, 99.994 rounds to 99.99 and passes.
        if (index == kRate && mv::vb::RoundAsFormat(entered.toDouble(), 2) >= 100) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
            return false;
        }
    }
    bool ok = true;
    const QString typed = fld(index)->text();
    switch (index) {
        case 11:
            // The bond's name and, below, its serial number are required. An empty one is not
            // written, so the attachment keeps the earlier value while the user is held in the
            // box.
            if (typed.isEmpty()) {
                mv::info(QStringLiteral("Nama Obligasi Harus Diisi"));
                ok = false;
            } else {
                attachment_.aA1(typed);
            }
            break;
        case 13:
            if (typed.isEmpty()) {
                mv::info(QStringLiteral("Nomor Seri Obligasi Harus Diisi"));
                ok = false;
            } else {
                attachment_.aC1(typed);
            }
            break;
        case 12:
            attachment_.aB1(entered);
            break;
        case kRate:
            attachment_.aD1(entered);
            break;
        case 15:
            attachment_.aH1(entered);
            break;
        case 16:
            attachment_.aI1(entered);
            break;
        case 17:
            attachment_.aJ2(entered);
            break;
        case 18:
            attachment_.aK2(entered);
            break;
        case kRemarks:
            attachment_.aINVOICE(typed);
            break;
        default:
            break;
    }
    // The order counts: the new value must be in the attachment before pHitPjk(1), and showWords()
    // reads the total after it.
    attachment_.pHitPjk(1);
    showWords();
    return ok;
}

// ---- Ok, print -------------------------------------------------------------------

void frmF113318::ok() {
    // The date is checked first and gets the focus back, as the pickers themselves accept a date
    // outside the period.
    if (!EntryRules::dateInPeriod(dtpPotong_->date(), month(), year())) {
        mv::info(QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        dtpPotong_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A total that cannot be read refuses, and so does one below 0: it would
    // give the slip a negative gross and tax.
    const auto total = attachment_.aJML();
    if (!total) return;
    // With the mark ticked a total of 0 or less may pass, because the host is then given 0.0 and
    // not the total. A total that cannot be read has been refused above in either case.
    if (*total <= 0 && !check1_->isChecked()) {
        mv::msgBox(QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
                   mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("PERINGATAN"));
        return;
    }
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == mv::Answer::Cancel) return;
    // No closes without giving the host a total; Cancel goes back to the entry. Neither undoes
    // what checkCell() has already written to the attachment.
    if (answer == mv::Answer::No) {
        reject();
        return;
    }
    // Taken again here for a picker that has not been left yet, and before the store below, so
    // that the stored row has the dates on screen.
    setDates();
    // A new slip's attachment is stored now, under "-"; a stored slip's goes
    // with the slip's save.
    if (newSlip()) {
        mv::ActionScope scope;
        // commit() is reached only if the update succeeded. If either fails the dialog stays open
        // and the host gets no total.
        if (!(attachment_.pUpdate() && scope.commit())) return;
    }
    // The host learns of the mark only through the figure: a total of 5,000,000 arrives as
    // 5,000,000 when unticked and as 0.0 when ticked.
    const bool notWithheld = host_.article() == AttachmentHost::Article::Pasal23 && check1_->isChecked();
    host_.takeAttachmentTotal(notWithheld ? 0.0 : *total);
    accept();
}

// Prints the slip under the number shown in box 10, which is bound only for a slip that has one.
// load() shows the button only while gModeUbah is 1. Without a dispatcher nothing happens.
void frmF113318::print() {
    auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    if (!out) return;
    out->pCetakSPT(
        {shell().gNPWP, kForm, month(), year(), fld(10)->text().trimmed(), correction(), QString(), true, 1});
}
