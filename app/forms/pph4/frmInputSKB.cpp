/*
 * Asks for one certificate number in a modal dialog and leaves the answer in public members for
 * the caller. exec sets the starting state from strNoSKB and the period, then the tick box decides
 * whether a number can be typed. Both buttons fill strOutput, so bOK has to be read first to know
 * whether the answer counts.
 */
#include "frmInputSKB.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Shell.h"
#include "forms/common/SlipEntry.h"
#include "mv/EntryState.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmInputSKB"), [](QWidget* parent) {
    return std::make_unique<frmInputSKB>(parent);
});

}  // namespace

frmInputSKB::frmInputSKB(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInputSKB"));
    setWindowTitle(QStringLiteral("Input Nomor Surat Keterangan Bebas (SKB)"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    chkSKB_ = new QCheckBox(QStringLiteral("SKB Kep. Orvenda No.KEP-217/PJ./2001"), this);
    chkSKB_->setObjectName(QStringLiteral("chkSKB"));
    outer->addWidget(chkSKB_);
    auto* frame = new QGroupBox(QStringLiteral("Masukkan Nomor SKB Yang Berlaku :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* inner = new QVBoxLayout(frame);
    txtNoSKB_ = new QLineEdit(frame);
    txtNoSKB_->setObjectName(QStringLiteral("txtNoSKB"));
    txtNoSKB_->setMinimumWidth(360);
    SlipEntry::textFilter(100).apply(txtNoSKB_);
    inner->addWidget(txtNoSKB_);
    outer->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdTutup_ = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup_->setObjectName(QStringLiteral("cmdTutup"));
    // Without this, Enter in the number box could press a button of the dialog instead of just
    // moving on to "&Ok".
    for (QPushButton* b : {cmdOk_, cmdTutup_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Lets the user close the dialog while the number is still empty, without checkNumber holding
    // the focus.
    mv::Validation::setCausesValidation(cmdTutup_, false);
    mv::Validation::attach(txtNoSKB_, [this] { return checkNumber(); });
    mv::Validation::enterMovesTo(txtNoSKB_, cmdOk_);
    mv::Help::bindKey(this, kHelpContext);

    // The clicked signal answers the user only, not setChecked, which is why exec calls ticked or
    // enable itself.
    connect(chkSKB_, &QCheckBox::clicked, this, [this](bool on) { ticked(on); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { shut(); });
}

int frmInputSKB::exec() {
    txtNoSKB_->setText(strNoSKB);
    if (!shell().period(CodeSets::Article::PPh4_2).active) {
        enable(false, false, false);
    } else if (!strNoSKB.isEmpty()) {
        chkSKB_->setChecked(true);
        ticked(true);
    } else {
        chkSKB_->setChecked(false);
        enable(true, false, true);
    }
    return QDialog::exec();
}

// The check box, the number box and "&Ok" together; a shut number box is
// locked and tinted.
void frmInputSKB::enable(bool check, bool number, bool ok) {
    chkSKB_->setEnabled(check);
    txtNoSKB_->setEnabled(number);
    mv::setEntryLocked(txtNoSKB_, !number);
    cmdOk_->setEnabled(ok);
}

void frmInputSKB::ticked(bool on) {
    if (on) {
        // Enabling comes before the focus call, because a disabled box cannot take the focus.
        enable(true, true, true);
        txtNoSKB_->setFocus(Qt::OtherFocusReason);
        txtNoSKB_->selectAll();
    } else {
        enable(true, false, true);
        // Clearing here is what makes "&Ok" on an unticked box return an empty strOutput.
        txtNoSKB_->clear();
        chkSKB_->setFocus(Qt::OtherFocusReason);
    }
}

bool frmInputSKB::checkNumber() {
    // A locked or unticked number box has nothing to check and must not hold the user.
    if (!txtNoSKB_->isEnabled() || !chkSKB_->isChecked()) return true;
    if (txtNoSKB_->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Nomor Bukti SKB Yang Berlaku Harus Diisi"));
        return false;
    }
    return true;
}

void frmInputSKB::confirm() {
    // Repeats the test of checkNumber, so that no path to "&Ok" can confirm a ticked box with a
    // blank number.
    if (chkSKB_->isChecked() && txtNoSKB_->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Nomor SKB Yang Berlaku Harus Diisi"));
        return;
    }
    strOutput = txtNoSKB_->text().trimmed().toUpper();
    bOK = true;
    accept();
}

void frmInputSKB::shut() {
    strOutput = txtNoSKB_->text().trimmed().toUpper();
    bOK = false;
    reject();
}
