/*
 * Builds the rows and boxes the SSP windows share, and holds their common steps for checking a
 * tax, moving on after a save and closing. The builders enter their txtfld_N boxes in the caller's
 * hash and bind those that show a record field. markTyped and nextEntry later walk that hash, so
 * they reach only boxes already entered. Boxes is passed by value, yet its copies share one
 * binding and one hash. nextEntry and closeEntry both set the shell's mode flags before the window
 * goes away.
 */
#include "forms/common/SspWindowParts.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "DatePicker.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/SlipEntry.h"
#include "mv/AmountBox.h"
#include "mv/CheckListView.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace SspWindowParts {

// An index must be used once per window: a second insert under it replaces the first box in the
// hash, though that box stays a child of its parent.
QLineEdit* Boxes::display(QWidget* parent, int index, const char* field, mv::RecordBinding::Format format) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtfld_%1").arg(index));
    binding->bind(box, QString::fromLatin1(field), format);
    mv::setEntryLocked(box, true);
    fld.insert(index, box);
    return box;
}

// Nineteen characters hold the fifteen digits with their four separators, as in
// 999,999,999,999,999.
mv::AmountBox* Boxes::amount(QWidget* parent, int index, const char* field) {
    auto* box = new mv::AmountBox(parent);
    box->setObjectName(QStringLiteral("txtfld_%1").arg(index));
    box->setSignAllowed(false);
    box->setEditLength(15);
    box->setMaxLength(19);
    binding->bind(box, QString::fromLatin1(field), mv::RecordBinding::Amount);
    fld.insert(index, box);
    return box;
}

// The layout comes back without a parent, so the caller has to add it to its own. The date is
// neither bound nor entered in the hash: nextEntry does not clear it, and the caller works with it
// through the returned pointer.
PaymentLine paymentLine(Boxes boxes, QWidget* parent) {
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), parent));
    for (const auto& [index, field] : {std::pair{26, "MS_PAJAK"}, std::pair{27, "TH_PAJAK"}}) {
        QLineEdit* box = boxes.display(parent, index, field, mv::RecordBinding::Whole);
        box->setAlignment(Qt::AlignCenter);
        box->setMaximumWidth(60);
        line->addWidget(box);
    }
    line->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), parent));
    QLineEdit* corr = boxes.display(parent, 28, "KD_PEMBETULAN_KE", mv::RecordBinding::Whole);
    corr->setAlignment(Qt::AlignCenter);
    corr->setMaximumWidth(50);
    line->addWidget(corr);
    line->addWidget(new QLabel(QStringLiteral("NTPP"), parent));
    auto* ntpp = new QLineEdit(parent);
    ntpp->setObjectName(QStringLiteral("txtfld_0"));
    boxes.binding->bind(ntpp, QStringLiteral("NTTP"));
    // The NTPP is sixteen digits: neither a typed nor a pasted comma enters.
    mv::KeyFilter::digits(16).apply(ntpp);
    boxes.fld.insert(0, ntpp);
    // Room for all sixteen digits in the current font, plus 16 pixels to spare.
    ntpp->setMinimumWidth(ntpp->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000000")) + 16);
    line->addWidget(ntpp, 1);
    line->addWidget(new QLabel(QStringLiteral("Tanggal Pembayaran SSP"), parent));
    auto* date = new QDateEdit(parent);
    date->setObjectName(QStringLiteral("DTPicker3"));
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date->setCalendarPopup(true);
    DatePicker::tabLeaves(date);
    line->addWidget(date);
    return {line, ntpp, date};
}

// With a gross of 1000, a tax of 0 gets the first message and a tax of 1000 the second; with a
// gross of 0, a tax of 5 gets the second. Both 0 is accepted and gives an optional that holds 0,
// so callers must test whether it has a value, not the value itself.
std::optional<double> acceptedTax(const mv::AmountBox* tax, const mv::AmountBox* gross,
                                  const QString& notAboveZero, const QString& notBelowGross) {
    if (EntryBoxes::refusedAsNumber(tax)) return std::nullopt;
    const double p = tax->enteredValue().toDouble();
    const double g = EntryBoxes::shown(gross);
    if (p <= 0 && g != 0) {
        mv::info(notAboveZero);
        return std::nullopt;
    }
    if ((g != 0 && g <= p) || (g == 0 && p > 0)) {
        mv::info(notBelowGross);
        return std::nullopt;
    }
    // Cut only after the checks: 999.7 against a gross of 1000 passes and gives 999.
    return std::floor(p);
}

// The words box is bound to no field, so its text has to be set by the window; the remark follows
// `field` through the binding.
QLineEdit* remarkRows(Boxes boxes, QWidget* owner, QVBoxLayout* root, const QString& label,
                      const QString& field) {
    auto* lower = new QGridLayout;
    lower->addWidget(new QLabel(QStringLiteral("Terbilang"), owner), 0, 0);
    auto* words = new QLineEdit(owner);
    words->setObjectName(QStringLiteral("txtfld_9"));
    mv::setEntryLocked(words, true);
    boxes.fld.insert(9, words);
    lower->addWidget(words, 0, 1);
    lower->addWidget(new QLabel(label, owner), 1, 0);
    auto* remark = new QLineEdit(owner);
    remark->setObjectName(QStringLiteral("txtfld_13"));
    boxes.binding->bind(remark, field);
    SlipEntry::textFilter(100).apply(remark);
    boxes.fld.insert(13, remark);
    lower->addWidget(remark, 1, 1);
    root->addLayout(lower);
    return remark;
}

// Goes by each box's lock at the time of the call, so it belongs after the boxes are built and
// locked.
void markTyped(const QHash<int, QLineEdit*>& fld) {
    for (QLineEdit* box : fld) {
        if (mv::isEntryLocked(box)) continue;
        QPalette p = box->palette();
        p.setColor(QPalette::Text, Qt::blue);
        box->setPalette(p);
    }
}

Commands commandRow(QWidget* owner, QVBoxLayout* root) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Commands c{new QPushButton(QStringLiteral("&Simpan"), owner),
               new QPushButton(QStringLiteral("&Tutup"), owner),
               new QPushButton(QStringLiteral("&Help"), owner)};
    c.save->setObjectName(QStringLiteral("cmdSimpan"));
    c.close->setObjectName(QStringLiteral("cmdTutup"));
    c.help->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {c.save, c.close, c.help}) {
        // In a dialog, Enter pressed in a box would otherwise trigger one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    mv::Validation::setCausesValidation(c.close, false);
    mv::Validation::setCausesValidation(c.help, false);
    return c;
}

// gModeUbah decides: 0 means a new payment, and every box in the hash is emptied, locked ones too.
// Otherwise the window is asked to close, and on false the caller must not activate it again.
bool nextEntry(QWidget* window, const QHash<int, QLineEdit*>& fld) {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    if (s.gModeUbah == 0) {
        for (QLineEdit* box : fld) box->clear();
        return true;
    }
    // Reset before the close, so that code run by it already finds the flag at 0.
    s.gModeUbah = 0;
    mv::CloseQuery::closeWindow(window);
    return false;
}

// Both callbacks are called unconditionally, so neither may be empty, and `discard` itself has to
// tell whether there is anything to discard. It runs before `release`, while the payment is still
// held.
void closeEntry(QWidget* window, bool& closing, const std::function<void()>& discard,
                const std::function<void()>& release, const QString& listWindow) {
    if (closing) return;
    // Set before the callbacks, so a close they set off returns at once. Nothing here resets it; a
    // window that is shown again must do so itself.
    closing = true;
    discard();
    release();
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    window->hide();
    if (mv::WindowRegistry::contains(listWindow)) openWorkWindow(listWindow);
}

mv::CheckListView* listView(QWidget* owner) {
    auto* view = new mv::CheckListView(owner);
    view->setObjectName(QStringLiteral("lvFinal"));
    view->setTickMode(mv::CheckListView::TickMode::Window);
    view->setTabKeyNavigation(false);
    return view;
}

// The blue is set here because markTyped passes over locked boxes. `align` should carry only the
// horizontal part, as the vertical centring is added to it.
QLineEdit* headerBox(Boxes boxes, QWidget* parent, int index, const char* field,
                     mv::RecordBinding::Format format, Qt::Alignment align) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QStringLiteral("txtfld_%1").arg(index));
    b->setAlignment(align | Qt::AlignVCenter);
    QPalette p = b->palette();
    p.setColor(QPalette::Text, Qt::blue);
    b->setPalette(p);
    mv::setEntryLocked(b, true);
    boxes.binding->bind(b, QString::fromLatin1(field), format);
    boxes.fld.insert(index, b);
    return b;
}

// For example, 1234567 gives "1,234,567" and 0 gives "0", not an empty text.
QString amountText(double v) {
    return mv::vb::Format(v, QStringLiteral("#,##0"));
}

}  // namespace SspWindowParts
