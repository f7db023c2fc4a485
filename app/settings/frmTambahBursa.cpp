#include "frmTambahBursa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "CF113311.h"
#include "mv/ChildPlacement.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"

// The codes 33 to 44, 58 to 64, 91 to 96 and 123 to 127.
QString frmTambahBursa::refusedPunctuation() {
    QString s;
    for (const auto& [from, to] :
         {std::pair{33, 44}, std::pair{58, 64}, std::pair{91, 96}, std::pair{123, 127}})
        for (int c = from; c <= to; ++c) s += QChar(c);
    return s;
}

frmTambahBursa::frmTambahBursa(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTambahBursa"));
    setWindowTitle(QStringLiteral("Input Nama Bursa Efek"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* root = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setMinimumWidth(mv::twipsToPixels(4000));
    mv::KeyFilter::upperText(50, refusedPunctuation()).apply(Text1_0);
    mv::addLabelled(row, this, QStringLiteral("Nama Bursa :"), Text1_0)
        ->setObjectName(QStringLiteral("Label1_0"));
    root->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = mv::addButton(buttons, this, "cmdOK", QStringLiteral("&Ok"));
    cmdCancel = mv::addButton(buttons, this, "cmdCancel", QStringLiteral("&Batal"));
    root->addLayout(buttons);

    mv::Validation::setCausesValidation(cmdCancel, false);
    mv::Validation::attach(Text1_0, [this] { return checkName(); });
    mv::Validation::enterMovesTo(Text1_0, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

// Whether the name may be stored: given and not yet held. A check that
// could not run showed its own message and accepts nothing.
bool frmTambahBursa::checkName() {
    const QString name = Text1_0->text().trimmed();
    if (name.isEmpty()) {
        mv::info(QStringLiteral("Nama Bursa Harus Diisi"));
        return false;
    }
    const std::optional<bool> free = CF113311().pBursaFree(name);
    if (!free) return false;
    if (!*free) {
        mv::info(QStringLiteral("Nama Bursa Tersebut Telah Terdaftar"));
        return false;
    }
    return true;
}

void frmTambahBursa::cmdOK_Click() {
    // A click from the box ran the check on leaving it; Space or an access
    // key on "&Ok" after Enter did too, and it runs once more for a name
    // changed in between.
    if (!checkName()) {
        Text1_0->setFocus();
        return;
    }
    if (!CF113311().addBursa(Text1_0->text().trimmed())) return;  // its message showed; the dialog stays
    bOK_ = true;
    accept();
}
