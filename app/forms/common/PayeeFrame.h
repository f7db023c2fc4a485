#pragma once
// The counterparty of a slip or a payment (the payee withheld, an importer):
// its NPWP box, its name and address boxes, and the one routine every
// window runs when the user leaves them. The NPWP is checked by
// SlipEntry::checkPayeeNpwp; here the boxes follow the answer: a payee
// without NPWP opens name and address to typing, a registered partner fills
// and locks them, an unknown NPWP opens the new-partner dialog.
//
// A window builds one from its own controls and record setters whenever it
// runs a check (the controls may be rebuilt after construction).

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace mv {
class NpwpBox;
}

struct PayeeFrame {
    mv::NpwpBox* npwp = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* address = nullptr;
    // Where the focus goes once name and address are known (a registered
    // partner, or the name box left while the address is locked).
    QWidget* next = nullptr;
    // The window that opens the new-partner dialog, and its code for the
    // partner dialogs (gKdFormPemanggil).
    QWidget* owner = nullptr;
    QString partnerCode;
    // "Nama <who> Harus Diisi", "Alamat <who> Harus Diisi".
    QString who = QStringLiteral("WP");
    // The record's cells.
    std::function<void(const QString&)> setNpwp, setName, setAddress;
    // The focus back into the NPWP box (with its text selected).
    std::function<void()> focusNpwp;

    // Leaving the NPWP box: true when the counterparty is accepted.
    bool checkNpwp() const;
    // Leaving the name box: tested and stored only while the address box is
    // open to typing.
    bool checkName() const;
    bool checkAddress() const;
    // Name and address locked (read-only, out of the Tab order) or open.
    void lock(bool locked) const;
    QString nameText() const;     // trimmed
    QString addressText() const;  // trimmed
};
