/*
 * Enters, changes or merely shows one payment slip in a modal dialog. The constructor takes the
 * taxpayer and period from the shell, reads the permitted pairs of codes into choices_, and fills
 * the fields with a new slip's defaults, over which loadChosen lays the stored slip if one was
 * chosen. The code boxes are locked and get their content from pick or loadChosen; pickedOldCode_
 * goes along with them, because the box shows two codes in one text. Every change of a field runs
 * updateSave, which alone decides whether Save is enabled, and cmdSave_Click then hands the fields
 * to SspEntry.
 */
#include "frmSSPDetail.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "CSSP.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "PaymentCodes.h"
#include "Shell.h"
#include "mv/AmountBox.h"
#include "mv/ChildPlacement.h"
#include "mv/EntryState.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace {

namespace vb = mv::vb;
const QString kInformasi = QStringLiteral("INFORMASI");

// A null column becomes an empty text, which updateSave treats as not filled in.
QString textOf(const mv::Recordset& rs, const char* column) {
    const QVariant v = rs.value(QLatin1StringView(column));
    return vb::IsNull(v) ? QString() : v.toString();
}

}  // namespace

frmSSPDetail::frmSSPDetail(QWidget* parent, std::optional<SspSlip> chosen)
    : QDialog(parent), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("frmSSPDetail"));
    setWindowTitle(QStringLiteral("Surat Setoran Pajak (SSP)"));
    // Replaces the default flags outright, so just a fixed frame, a title and a close box remain.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Shell& s = shell();
    ret_.article = PaymentCodes::articleOfReturnForm(s.gKdForm);
    // The period may not be found. Month and year are then 0 and editable_ is false, so the dialog
    // still opens but cannot save.
    const Shell::Period* p = s.findPeriod(CodeSets::articleKey(ret_.article));
    const int month = p ? vb::CInt(p->month) : 0;
    const int year = p ? vb::CInt(p->year) : 0;
    ret_.npwp = s.gNPWP;
    ret_.period = PaymentCodes::periodText(month, year);
    // Month 0 makes this an invalid date, which is why isValid is asked before it is put into the
    // picker.
    firstDay_ = QDate(year, month, 1);
    editable_ = p && p->active;
    buildUi();

    txtNPWP->setText(vb::Format(s.gNPWP, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")));
    txtNamaWP->setText(s.gNamaWP);
    txtAlamat->setText(s.gAlamatWP);
    // A new slip is one of the open return: its period is the return's, and
    // its payment date starts where a new slip's date does.
    dtMsPjk->setDate(firstDay_.isValid() ? firstDay_ : mv::clock().today());
    dtTglSetor->setDate(EntryRules::startDate(month, year));
    // A zero counts as not filled in, so a new slip cannot be saved before an amount is entered.
    txtJumlahBayar->setValue(0.0);
    CSSP ssp;
    mv::Recordset rs = ssp.aListMAP(s.gKdForm);
    // After a failed read choices_ stays empty and the pick list has no rows, so a new slip cannot
    // get its codes.
    if (rs)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            choices_.append({textOf(rs, "KDMAP_LAMA"), textOf(rs, "KDMAP_BARU"), textOf(rs, "KD_JNS_BYR"),
                             textOf(rs, "NMMAP") + QStringLiteral(" (") + textOf(rs, "NMJNSBYR") + u')'});
    if (chosen_) loadChosen();
    // Setting a field to the value it already has sends no signal, so the button's state is
    // settled once by hand.
    updateSave();
    cmdLovMAP->setFocus();
}

frmSSPDetail::~frmSSPDetail() = default;

void frmSSPDetail::buildUi() {
    auto* root = new QVBoxLayout(this);
    // The lock stops typing, not setText: a text set by code still sends textChanged, and so
    // reaches updateSave.
    auto readOnly = [this](QLineEdit*& box, const char* name) {
        box = new QLineEdit(this);
        box->setObjectName(QLatin1StringView(name));
        mv::setEntryLocked(box, true);
    };
    auto* frame1 = new QGroupBox(QStringLiteral("Detail Wajib Pajak"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(frame1);
    readOnly(txtNPWP, "txtNPWP");
    readOnly(txtNamaWP, "txtNamaWP");
    readOnly(txtAlamat, "txtAlamat");
    g1->addWidget(new QLabel(QStringLiteral("NPWP"), frame1), 0, 0);
    g1->addWidget(txtNPWP, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("Nama WP"), frame1), 1, 0);
    g1->addWidget(txtNamaWP, 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("Alamat"), frame1), 2, 0);
    g1->addWidget(txtAlamat, 2, 1);
    root->addWidget(frame1);

    auto* frame2 = new QGroupBox(QStringLiteral("Uraian SSP"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g2 = new QGridLayout(frame2);
    readOnly(txtMAP, "txtMAP");
    cmdLovMAP = new QPushButton(QStringLiteral("..."), frame2);
    cmdLovMAP->setObjectName(QStringLiteral("cmdLovMAP"));
    readOnly(txtKdJnsByr, "txtKdJnsByr");
    lblUraian = new QLabel(frame2);
    lblUraian->setObjectName(QStringLiteral("lblUraian"));
    lblUraian->setFrameShape(QFrame::Box);
    lblUraian->setWordWrap(true);
    // The window keeps its size: room for the two lines of the longer
    // payment names (a lump-sum severance), which were cut at top and bottom.
    lblUraian->setMinimumHeight(2 * lblUraian->fontMetrics().lineSpacing() + 2 * lblUraian->frameWidth() + 2);
    dtMsPjk = new QDateEdit(frame2);
    dtMsPjk->setObjectName(QStringLiteral("dtMsPjk"));
    dtMsPjk->setLocale(vb::displayLocale());
    // The day is neither shown nor used: updateSave compares month and year, and cmdSave_Click
    // builds the period from those two.
    dtMsPjk->setDisplayFormat(QStringLiteral("MMMM  -  yyyy"));
    DatePicker::tabLeaves(dtMsPjk);
    txtNTPP = new QLineEdit(frame2);
    txtNTPP->setObjectName(QStringLiteral("txtNTPP"));
    // Keeps the entry to digits and to 16 of them; that there are not fewer is left to updateSave.
    mv::KeyFilter::digits(16).apply(txtNTPP);
    txtJumlahBayar = new mv::AmountBox(frame2);
    txtJumlahBayar->setObjectName(QStringLiteral("txtJumlahBayar"));
    // With no sign, no decimals and an edit length of 15, a typed amount is a whole number below
    // 10^15, which a double holds exactly.
    txtJumlahBayar->setSignAllowed(false);
    txtJumlahBayar->setEditLength(15);
    txtJumlahBayar->setDecimalsAllowed(false);
    dtTglSetor = new QDateEdit(frame2);
    dtTglSetor->setObjectName(QStringLiteral("dtTglSetor"));
    dtTglSetor->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtTglSetor->setCalendarPopup(true);
    DatePicker::tabLeaves(dtTglSetor);
    int row = 0;
    // Each call takes the next row of the grid, so the order of the calls is the order on the
    // screen. A field without a side button spans the button's column as well.
    auto line = [&](const QString& label, QWidget* w, QWidget* extra = nullptr) {
        g2->addWidget(new QLabel(label, frame2), row, 0);
        g2->addWidget(w, row, 1, 1, extra ? 1 : 2);
        if (extra) g2->addWidget(extra, row, 2);
        ++row;
    };
    line(QStringLiteral("MAP/ Kode Jenis Pajak"), txtMAP, cmdLovMAP);
    line(QStringLiteral("Kode Jenis Setoran"), txtKdJnsByr);
    line(QStringLiteral("Uraian Pembayaran"), lblUraian);
    line(QStringLiteral("Zuvu Pajak - Tahun Pajak"), dtMsPjk);
    line(QStringLiteral("NTPP"), txtNTPP);
    line(QStringLiteral("Jumlah Pembayaran (Rp)"), txtJumlahBayar);
    line(QStringLiteral("Tanggal Setor"), dtTglSetor);
    g2->setColumnStretch(1, 1);
    root->addWidget(frame2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto button = [&](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1StringView(name));
        // In a QDialog push buttons are auto-default unless told otherwise, and Enter in a field
        // would then press one. keyPressEvent holds Enter back as the second half of this rule.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    };
    button(cmdSave, "cmdSave", QStringLiteral("&Simpan"));
    button(cmdClose, "cmdClose", QStringLiteral("&Tutup"));
    button(cmdHelp, "cmdHelp", QStringLiteral("&Help"));
    root->addLayout(buttons);

    // The pick list lies over the controls under the MAP box.
    lstData = new QListWidget(this);
    lstData->setObjectName(QStringLiteral("lstData"));
    // A child widget that is not hidden would appear together with the dialog. The list is in no
    // layout, so it has no part in the size computed below, and toggleList places it by hand.
    lstData->hide();

    const QSize least(mv::twipsToPixels(9405), mv::twipsToPixels(4875));
    setFixedSize(sizeHint().expandedTo(least));

    setTabOrder(cmdLovMAP, dtMsPjk);
    setTabOrder(dtMsPjk, txtNTPP);
    setTabOrder(txtNTPP, txtJumlahBayar);
    setTabOrder(txtJumlahBayar, dtTglSetor);
    setTabOrder(dtTglSetor, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    setTabOrder(cmdClose, cmdHelp);

    connect(cmdLovMAP, &QPushButton::clicked, this, [this] { toggleList(); });
    // Where the desktop style activates on a single click, one click sends both this signal and
    // the next. The second pick of the same row only sets the same values again.
    connect(lstData, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { pick(lstData->row(it)); });
    connect(lstData, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* it) { pick(lstData->row(it)); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        if (lstData->isVisible())
            hideList();
        else
            mv::Help::show(kHelpContext);
    });
    mv::Help::bindKey(this, kHelpContext);
    // The cast gives the braced list one element type; AmountBox is a line edit of its own class.
    for (QLineEdit* box : {txtMAP, txtKdJnsByr, txtNTPP, static_cast<QLineEdit*>(txtJumlahBayar)})
        connect(box, &QLineEdit::textChanged, this, [this] { updateSave(); });
    for (QDateEdit* d : {dtMsPjk, dtTglSetor}) {
        connect(d, &QDateEdit::dateChanged, this, [this] { updateSave(); });
        // QDateEdit has no returnPressed signal as the line edits have, so eventFilter moves the
        // focus on when Enter is pressed here.
        d->installEventFilter(this);
    }
    connect(txtNTPP, &QLineEdit::returnPressed, this, [this] { txtJumlahBayar->setFocus(); });
    connect(txtJumlahBayar, &QLineEdit::returnPressed, this, [this] { dtTglSetor->setFocus(); });
    cmdLovMAP->installEventFilter(this);
    lstData->installEventFilter(this);
}

// Looks the slip up by its period, codes, NTPP, date and key together. If nothing is found, the
// fields keep the defaults set by the constructor, but chosen_ stays set, so a Save still counts
// as a change of that slip.
void frmSSPDetail::loadChosen() {
    CSSP ssp;
    mv::Recordset rs = ssp.aGetSSP(ret_.article, ret_.npwp, ret_.period, chosen_->map, chosen_->ntpp,
                                   chosen_->kjs, chosen_->date, chosen_->key);
    // A slip whose pair has no reference row opens as a new slip would.
    if (!rs || rs.isEmpty()) return;
    const QString stored = textOf(rs, "KdMAP");
    // Kept apart from the box, which shows both codes: a new code 222222 with the old code 1111
    // reads 222222(1111), and only 1111 is to be stored.
    pickedOldCode_ = stored;
    txtMAP->setText(textOf(rs, "KDMAP_BARU") + u'(' + stored + u')');
    txtKdJnsByr->setText(textOf(rs, "KdJnsStr"));
    lblUraian->setText(textOf(rs, "NMMAP") + u' ' + textOf(rs, "NMJNSBYR"));
    const QString period = textOf(rs, "MsPjk");
    // 032024 becomes 1 March 2024. If that is not the month of the open return, updateSave keeps
    // Save disabled until the picker is set to it.
    if (period.size() >= 6) dtMsPjk->setDate(QDate(period.right(4).toInt(), period.left(2).toInt(), 1));
    txtNTPP->setText(textOf(rs, "NTPP"));
    const QVariant amount = rs.value(QStringLiteral("JmlByr"));
    // A null amount leaves the zero set by the constructor, and with it a disabled Save.
    if (!vb::IsNull(amount)) txtJumlahBayar->setValue(vb::CDbl(amount));
    const QVariant day = rs.value(QStringLiteral("TglSSP"));
    if (!vb::IsNull(day)) dtTglSetor->setDate(day.toDate());
}

// Runs through the conditions in a fixed order and stops at the first that fails. For a return of
// March 2024 firstDay_ is 01/03/2024: a payment date of 29/02/2024 is refused, while 01/03/2024
// passes. cmdSave_Click does not repeat these tests, so a new condition belongs here.
void frmSSPDetail::updateSave() {
    const QDate period = dtMsPjk->date();
    const QVariant amount = txtJumlahBayar->enteredValue();
    const QString month = firstDay_.toString(QStringLiteral("MM/yyyy"));
    // The first condition not met, for the disabled button's tooltip: the
    // button alone would not tell the user what is missing.
    QString missing;
    // Stands first because without a period firstDay_ is invalid; editable_ is false in that case,
    // and the comparisons with firstDay_ are not reached.
    if (!editable_)
        missing = QStringLiteral("SPT Zuvu %1 Hanya Dapat Dilihat").arg(month);
    else if (period.month() != firstDay_.month() || period.year() != firstDay_.year())
        missing = QStringLiteral("Zuvu Pajak - Tahun Pajak Harus %1").arg(month);
    else if (dtTglSetor->date() < firstDay_)
        missing = QStringLiteral("Tanggal Setor Paling Awal %1")
                      .arg(firstDay_.toString(QStringLiteral("dd/MM/yyyy")));
    else if (txtMAP->text().trimmed().isEmpty())
        missing = QStringLiteral("Kode MAP Belum Diisi");
    else if (txtKdJnsByr->text().trimmed().isEmpty())
        missing = QStringLiteral("Kode Jenis Setoran Belum Diisi");
    else if (txtNTPP->text().trimmed().size() != 16)
        missing = QStringLiteral("NTPP Harus 16 Karakter");
    else if (txtJumlahBayar->text().trimmed().isEmpty() || vb::IsNull(amount) || vb::CDbl(amount) == 0)
        missing = QStringLiteral("Jumlah Pembayaran Belum Diisi");
    // One text drives both: an empty one enables the button and clears its tooltip.
    cmdSave->setEnabled(missing.isEmpty());
    cmdSave->setToolTip(missing);
}

// Opens or closes the pick list. The focus is left where it is on opening; the Down key on the
// button then leads into the list through eventFilter.
void frmSSPDetail::toggleList() {
    if (lstData->isVisible()) {
        hideList();
        return;
    }
    // Filled anew at each opening, in the order of choices_. pick uses the row number as index
    // into choices_, so the list must not be sorted or filtered on its own.
    lstData->clear();
    for (const Choice& c : choices_)
        lstData->addItem(c.newCode + u'(' + c.oldCode + QStringLiteral(")-") + c.kjs + u' ' + c.names);
    // The box lies in the group frame and the list in the dialog, so the position has to be
    // converted. With a corner at 120, 150 in a dialog of 640 by 420, the list becomes 508 wide
    // and 258 high, ending 12 pixels short of both edges.
    const QPoint at = txtMAP->mapTo(this, QPoint(0, txtMAP->height()));
    lstData->setGeometry(at.x(), at.y(), width() - at.x() - 12, height() - at.y() - 12);
    lstData->show();
    // Puts the list on top of its siblings, which would otherwise be able to cover it.
    lstData->raise();
}

void frmSSPDetail::hideList() {
    lstData->hide();
    // Hiding a widget that has the focus lets Qt pass it to the next one in the tab order; this
    // brings it back to the button that opened the list.
    cmdLovMAP->setFocus();
}

void frmSSPDetail::pick(int row) {
    // Enter in a list without a current row passes -1, which ends here with nothing changed.
    if (row < 0 || row >= choices_.size()) return;
    // The codes come from the reference row itself, whatever their widths.
    const Choice& c = choices_[row];
    lstData->hide();
    pickedOldCode_ = c.oldCode;
    txtMAP->setText(c.newCode + u'(' + c.oldCode + u')');
    txtKdJnsByr->setText(c.kjs);
    lblUraian->setText(c.names.trimmed());
    dtMsPjk->setFocus();
}

// Can be reached only while Save is enabled, so the fields have already passed updateSave.
void frmSSPDetail::cmdSave_Click() {
    if (lstData->isVisible()) lstData->hide();
    const mv::Answer a =
        mv::msgBox(QStringLiteral("Apakah Data SSP Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    // Cancel returns to the dialog with the entries kept, whereas No closes it without saving.
    if (a == mv::Answer::Cancel) return;
    if (a != mv::Answer::Yes) {
        done(QDialog::Rejected);
        return;
    }
    SspSlip slip;
    slip.map = pickedOldCode_;
    slip.kjs = txtKdJnsByr->text().trimmed();
    slip.ntpp = txtNTPP->text().trimmed();
    slip.date = dtTglSetor->date();
    // Int drops a fraction, should a loaded amount have one: 1500.75 is saved as 1500.
    slip.amount = vb::Int(vb::CDbl(txtJumlahBayar->enteredValue()));
    // A copy, so that ret_ keeps the period of the open return whatever the save gives.
    SspReturn r = ret_;
    r.period = PaymentCodes::periodText(dtMsPjk->date().month(), dtMsPjk->date().year());
    // The slip as it was chosen goes along as the second argument, and null marks a new one. The
    // old values are needed because the user may have changed the very fields that identify the
    // slip.
    switch (SspEntry::save(r, chosen_ ? &*chosen_ : nullptr, slip)) {
        case SspEntry::Outcome::Done:
            mv::msgBox(QStringLiteral("Data Berhasil Disimpan"), mv::Buttons::Ok, mv::Icon::Information,
                       kInformasi);
            done(QDialog::Accepted);
            return;
        // This and the outcomes below leave the dialog open with its fields as entered, so the
        // user can correct them and save again.
        case SspEntry::Outcome::Duplicate:
            mv::msgBox(QStringLiteral("Data SSP Tersebut Sudah Ada"), mv::Buttons::Ok, mv::Icon::Information,
                       kInformasi);
            return;
        case SspEntry::Outcome::Gone:
            mv::msgBox(QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"), mv::Buttons::Ok,
                       mv::Icon::Information, kInformasi);
            return;
        case SspEntry::Outcome::Failed:
            return;
    }
}

// Sees the keys of the pick button, the pick list and both date fields before they do. Returning
// true ends a key here; the other events go on to the widget itself.
bool frmSSPDetail::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == cmdLovMAP && key->key() == Qt::Key_Down && lstData->isVisible() &&
            lstData->count() > 0) {
            lstData->setFocus();
            // A freshly filled list has no current row, so the first one is taken and Enter has
            // something to pick.
            if (lstData->currentRow() < 0) lstData->setCurrentRow(0);
            return true;
        }
        // Taken before the list sees it, so that itemActivated does not follow and pick the row a
        // second time.
        if (watched == lstData && enter) {
            pick(lstData->currentRow());
            return true;
        }
        // A key in a date field means that the user has moved on, so the list goes without moving
        // the focus, which hideList would do.
        if ((watched == dtMsPjk || watched == dtTglSetor) && lstData->isVisible()) lstData->hide();
        if (enter && watched == dtMsPjk) {
            txtNTPP->setFocus();
            return true;
        }
        if (enter && watched == dtTglSetor) {
            (cmdSave->isEnabled() ? static_cast<QWidget*>(cmdSave) : cmdLovMAP)->setFocus();
            return true;
        }
    }
    // Covers arriving at the period field by mouse or Tab, before any key is pressed there.
    if (event->type() == QEvent::FocusIn && watched == dtMsPjk && lstData->isVisible()) lstData->hide();
    return QDialog::eventFilter(watched, event);
}

void frmSSPDetail::keyPressEvent(QKeyEvent* event) {
    // Esc only hides the pick list; the window closes by its buttons and its
    // close box. Enter presses no default button.
    if (event->key() == Qt::Key_Escape) {
        if (lstData->isVisible()) hideList();
        // Without this return QDialog would take Esc as a rejection and close the window, losing
        // the entries.
        return;
    }
    // A line edit lets Enter through to the dialog even after returnPressed has moved the focus,
    // so it ends here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}
