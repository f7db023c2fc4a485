/*
 * Runs a small modal dialog that accepts a code of exactly three characters from a box filtered to
 * digits. The OK handler puts the trimmed text in strKdKPP, checks it, and sets blnOK just before
 * it accepts; the Cancel handler resets both and rejects. The opener reads these two public fields
 * after the dialog has closed.
 */
#include "frmPindahKPP.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mv/KeyFilter.h"
#include "mv/MessageService.h"

frmPindahKPP::frmPindahKPP(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPindahKPP"));
    setWindowTitle(QStringLiteral("Pindah KPP"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Input Kode KPP Baru :"), this);
    label->setObjectName(QStringLiteral("lblNewKPP"));
    txtNewKppCode = new QLineEdit(this);
    txtNewKppCode->setObjectName(QStringLiteral("txtNewKppCode"));
    // The filter limits what goes into the box, but a shorter code such as "12" can still be
    // entered; cmdOK_Click checks the length for that reason.
    mv::KeyFilter::digits(3).apply(txtNewKppCode);
    txtNewKppCode->installEventFilter(this);
    row->addWidget(label);
    row->addWidget(txtNewKppCode);
    root->addLayout(row);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdOK, cmdCancel}) {
        // Without this, Enter could press a button of the dialog, as QDialog buttons are
        // auto-default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmPindahKPP::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPindahKPP::cmdCancel_Click);
}

void frmPindahKPP::cmdOK_Click() {
    // The code is stored before it is checked, so a refused text also stays in strKdKPP until the
    // next click. Whether a code counts is told by blnOK, not by a filled strKdKPP.
    strKdKPP = txtNewKppCode->text().trimmed();
    const QString title = QStringLiteral("INFORMASI");
    if (strKdKPP.isEmpty()) {
        mv::msgBox(QStringLiteral("Kode KPP Baru Harus Diisi"), mv::Buttons::Ok, mv::Icon::Information,
                   title);
        return;
    }
    if (strKdKPP.size() != 3) {
        mv::msgBox(QStringLiteral("Kode KPP Baru Harus Tiga Digit Angka"), mv::Buttons::Ok,
                   mv::Icon::Information, title);
        return;
    }
    // The result must be set before accept(), which ends the dialog and lets the opener read it.
    blnOK = true;
    accept();
}

void frmPindahKPP::cmdCancel_Click() {
    strKdKPP.clear();
    blnOK = false;
    reject();
}

// Enter in the code box acts like Tab: it moves the focus on and is consumed here, so the dialog
// itself never sees the key.
bool frmPindahKPP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNewKppCode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
