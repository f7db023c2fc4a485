/*
 * Takes a new partner's name, address, post code and telephone in a modal dialog and runs it
 * through two stages: store, then hand-off. Leaving a box runs leaveBox, which refuses an empty
 * name or address and refreshes the OK button through updateOk. Command1_Click builds the record,
 * inserts it inside an ActionScope, copies NPWP, name and address to the shell and delivers them
 * to the receiver. The flag stored_ links the two stages: it remembers a finished insert, so that
 * a repeated OK goes straight to the hand-off.
 */
#include "frmInputDataWP.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "PartnerKeys.h"
#include "PartnerReceiver.h"
#include "PartnerTable.h"
#include "Shell.h"
#include "mv/ActionScope.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Validation.h"

frmInputDataWP::frmInputDataWP(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInputDataWP"));
    setWindowTitle(QStringLiteral("Input Data Wajib Pajak"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Fasilitas Pemasukan Data Wajib Pajak"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* form = new QFormLayout(frame);
    // The NPWP shows with its mask, as every NPWP box does.
    npwp_ = new mv::NpwpBox(frame);
    txtfld[0] = npwp_;
    // Slot 0 already holds the NPWP box, so the loop creates boxes for 1, 3 and 4 but names and
    // filters slot 0 as well. Slot 2 stays null because the address has its own widget; code that
    // walks txtfld must skip it.
    for (int i = 0; i < 5; ++i) {
        if (i == 2) continue;
        if (i != 0) txtfld[i] = new QLineEdit(frame);
        txtfld[i]->setObjectName(QStringLiteral("txtfld_%1").arg(i));
        txtfld[i]->installEventFilter(this);
    }
    txtAlamat = new QPlainTextEdit(frame);
    // The address box carries the object name of the skipped slot, so the names run from txtfld_0
    // to txtfld_4 without a gap.
    txtAlamat->setObjectName(QStringLiteral("txtfld_2"));
    txtAlamat->setTabChangesFocus(true);
    txtAlamat->installEventFilter(this);

    // The NPWP comes from the calling window only.
    mv::setEntryLocked(npwp_, true);
    PartnerKeys::upperText(50).apply(txtfld[1]);
    PartnerKeys::apply(PartnerKeys::upperText(255), txtAlamat);
    PartnerKeys::only(QStringLiteral("0123456789-"), 5).apply(txtfld[3]);
    PartnerKeys::only(QStringLiteral("0123456789-"), 15).apply(txtfld[4]);

    form->addRow(QStringLiteral("NPWP      :"), txtfld[0]);
    form->addRow(QStringLiteral("Nama        :"), txtfld[1]);
    form->addRow(QStringLiteral("Alamat      :"), txtAlamat);
    form->addRow(QStringLiteral("Kode Pos  :"), txtfld[3]);
    form->addRow(QStringLiteral("Telepon    :"), txtfld[4]);
    root->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // OK starts disabled and is switched by updateOk, which runs when leaveBox checks a box, not
    // at each typed character.
    Command1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("&Batal"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command1, Command2}) {
        // Push buttons in a QDialog are auto-default, so Enter could press one of them; this turns
        // that off.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    // Batal causes no validation, so the dialog can be given up while the name or address is still
    // empty.
    mv::Validation::setCausesValidation(Command2, false);
    for (QWidget* box : {static_cast<QWidget*>(txtfld[1]), static_cast<QWidget*>(txtAlamat),
                         static_cast<QWidget*>(txtfld[3]), static_cast<QWidget*>(txtfld[4])})
        mv::Validation::attach(box, [this, box] { return leaveBox(box); });
    setTabOrder(txtfld[1], txtAlamat);
    setTabOrder(txtAlamat, txtfld[3]);
    setTabOrder(txtfld[3], txtfld[4]);
    setTabOrder(txtfld[4], Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, txtfld[0]);

    connect(Command1, &QPushButton::clicked, this, &frmInputDataWP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    const Shell& s = shell();
    // In any other mode the locked NPWP box stays empty.
    if (s.gModeInputWP[1] == 1) npwp_->setDigits(s.gNPWPBaru);
}

void frmInputDataWP::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtfld[1]->setFocus();
}

// Gives the address as one trimmed line. The pair "\r\n" is replaced before the single characters,
// so it leaves one blank and not two. "JL. MAWAR 1\nBANDUNG" becomes "JL. MAWAR 1 BANDUNG", and an
// address of line breaks alone becomes empty.
QString frmInputDataWP::addressText() const {
    QString a = txtAlamat->toPlainText();
    a.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    a.replace(u'\n', u' ');
    a.replace(u'\r', u' ');
    return a.trimmed();
}

void frmInputDataWP::updateOk() {
    Command1->setEnabled(!txtfld[1]->text().trimmed().isEmpty() && !addressText().isEmpty());
}

// Post code and telephone pass unchecked. The button is refreshed on both outcomes, so emptying
// the name disables OK again.
bool frmInputDataWP::leaveBox(QWidget* box) {
    bool ok = true;
    if (box == txtfld[1] && txtfld[1]->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Nama WP Harus Diisi"));
        ok = false;
    } else if (box == txtAlamat && addressText().isEmpty()) {
        mv::info(QStringLiteral("Alamat WP Harus Diisi"));
        ok = false;
    }
    updateOk();
    return ok;
}

void frmInputDataWP::Command1_Click() {
    const Shell& s = shell();
    PartnerTable::Partner p;
    p.npwp = npwp_->digits();
    p.nama = txtfld[1]->text().trimmed();
    p.alamat = addressText();
    p.kodePos = txtfld[3]->text().trimmed();
    p.telepon = txtfld[4]->text().trimmed();
    // The dialog has no box for the invoice code or the brand, so both are filled with a dash.
    p.kodeFaktur = QStringLiteral("-");
    p.merekUsaha = QStringLiteral("-");
    // The PPh 22 SSP lists ask for the collector's own NPWP.
    const bool collectorList =
        s.gKdFormPemanggil == QStringLiteral("D113202") || s.gKdFormPemanggil == QStringLiteral("D113203");
    p.jenis = collectorList ? 1 : 2;

    if (!stored_) {
        mv::ActionScope scope;
        try {
            PartnerTable table;
            table.insert(p);
        } catch (const mv::Error& e) {
            scope.fail(mv::Message{e.description(), mv::Buttons::Ok, mv::Icon::None, {}, 0});
        }
        // When the commit fails, stored_ is still false and the next OK tries the insert again.
        if (!scope.commit()) return;
        stored_ = true;
    }

    Shell& shellState = shell();
    // The shell values are set before the delivery, so they are already in place while the
    // receiver runs.
    shellState.gNPWPPartner = p.npwp;
    shellState.gNamaPartner = p.nama;
    shellState.gAlamatPartner = p.alamat;
    // A hand-off that failed keeps the dialog open, after its message.
    const bool delivered = mv::guarded([&] {
        PartnerReceiver::deliver({p.npwp, p.nama, p.alamat}, PartnerReceiver::Source::NewPartnerDialog);
        return true;
    });
    if (delivered) accept();
}

bool frmInputDataWP::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter) {
            // Enter moves on from the name, post code and telephone; in the address and the NPWP
            // box it is swallowed without moving.
            if (watched == txtfld[1] || watched == txtfld[3] || watched == txtfld[4]) focusNextChild();
            return true;  // the address takes no line break, and Enter never presses a button
        }
    }
    return QDialog::eventFilter(watched, event);
}
