#pragma once
// The boxes every SSP entry and list window builds alike: the period, NTPP
// and payment-date line, the amount boxes, the words and remark rows, the
// command row, the blue of typed values, the way back to the list when an
// entry closes, and the list header's boxes. Each window lays its parties
// out itself and keeps its own checks.

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "mv/RecordBinding.h"

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace mv {
class AmountBox;
class CheckListView;
}  // namespace mv

namespace SspWindowParts {

// The window's boxes by their index (txtfld_N) and the binding they show
// the open payment through.
struct Boxes {
    mv::RecordBinding* binding;
    QHash<int, QLineEdit*>& fld;

    // A locked box that shows a field of the payment.
    QLineEdit* display(QWidget* parent, int index, const char* field, mv::RecordBinding::Format format);
    // An amount box of the payment: unsigned, fifteen digits typed.
    mv::AmountBox* amount(QWidget* parent, int index, const char* field);
};

// "Zuvu Pajak" month and year, "Kode Pembetulan", the NTPP (txtfld_0,
// sixteen digits) and "Tanggal Pembayaran SSP" (DTPicker3) in one line.
struct PaymentLine {
    QHBoxLayout* layout;
    QLineEdit* ntpp;
    QDateEdit* date;
};
PaymentLine paymentLine(Boxes boxes, QWidget* parent);

// The tax typed beside the gross, whole rupiahs: above 0 and below the
// gross, or both 0. Nothing when refused (the refusal told: no number, not
// above zero, or not below the gross).
std::optional<double> acceptedTax(const mv::AmountBox* tax, const mv::AmountBox* gross,
                                  const QString& notAboveZero, const QString& notBelowGross);

// "Terbilang" (txtfld_9, locked) and the remark row (txtfld_13, a hundred
// characters) under `label`, added to `root`; gives the remark box.
QLineEdit* remarkRows(Boxes boxes, QWidget* owner, QVBoxLayout* root, const QString& label,
                      const QString& field);

// Typed values show in blue; a box that only shows a value keeps the locked
// look of every window (and gets the blue back when unlocked).
void markTyped(const QHash<int, QLineEdit*>& fld);

// "&Simpan", "&Tutup" and "&Help" at the right of a row added to `root`;
// closing and help do not wait for the box being left to be checked.
struct Commands {
    QPushButton* save;
    QPushButton* close;
    QPushButton* help;
};
Commands commandRow(QWidget* owner, QVBoxLayout* root);

// After a save or a No: a new payment waits in the window (its boxes
// cleared; true, the caller activates it again), or, when a stored payment
// was open, the window closes.
bool nextEntry(QWidget* window, const QHash<int, QLineEdit*>& fld);

// The window closes once: a new payment's placeholder is discarded, the
// open payment let go, the shell leaves every entry mode, the window hides
// and its list, where it is registered, shows again.
void closeEntry(QWidget* window, bool& closing, const std::function<void()>& discard,
                const std::function<void()>& release, const QString& listWindow);

// The list view of a list window (lvFinal): ticks as the window has them;
// Tab leaves it for the paging and the commands.
mv::CheckListView* listView(QWidget* owner);

// A box of a list's header: locked, its value in blue, aligned as given
// (vertically centred), showing a field of the header record.
QLineEdit* headerBox(Boxes boxes, QWidget* parent, int index, const char* field,
                     mv::RecordBinding::Format format, Qt::Alignment align);

// The width of a list column given in twips.
constexpr int twips(int twips) {
    return twips / 15;
}
// An amount as a list line shows it ("#,##0").
QString amountText(double v);

}  // namespace SspWindowParts
