/*
 * Asks for a month, year and correction, and opens the older import window for that period.
 * Periods from November 2008 on are turned away with a message. The pickers return to today's
 * period at each activation, so a choice does not outlast a switch to another window. On Next the
 * import window receives its period before it is shown, and then the picker closes.
 */
#include "frmpilihmasapajak.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChildFrame.h"
#include "ExchangeWindows.h"
#include "frmImportREdEvuvPer42.h"
#include "frmMenu.h"
#include "mv/CloseQuery.h"
#include "mv/Guarded.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

frmpilihmasapajak::frmpilihmasapajak(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmpilihmasapajak"));
    setWindowTitle(QStringLiteral("Pilih Zuvu Pajak"));
    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Pilih Zuvu Pajak yang akan di impor"), this);
    auto* grid = new QGridLayout(frame);
    cmbMsPajak = ExchangeWindows::monthBox(frame);
    DtThPajak = ExchangeWindows::yearBox(frame);
    TxtPembetulan = new QLineEdit(frame);
    TxtPembetulan->setObjectName(QStringLiteral("TxtPembetulan"));
    mv::KeyFilter::digits(2).apply(TxtPembetulan);
    grid->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), frame), 0, 0);
    grid->addWidget(cmbMsPajak, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tahun Pajak"), frame), 1, 0);
    grid->addWidget(DtThPajak, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pembetulan"), frame), 2, 0);
    grid->addWidget(TxtPembetulan, 2, 1);
    root->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    cmdLanjutkan = new QPushButton(QStringLiteral("&Next"), this);
    cmdLanjutkan->setObjectName(QStringLiteral("cmdLanjutkan"));
    cmdCancelWizard = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancelWizard->setObjectName(QStringLiteral("cmdCancelWizard"));
    buttons->addStretch();
    buttons->addWidget(cmdLanjutkan);
    buttons->addWidget(cmdCancelWizard);
    root->addLayout(buttons);
    mv::Validation::enterMovesTo(cmbMsPajak, DtThPajak);
    mv::Validation::enterMovesTo(DtThPajak, TxtPembetulan);
    mv::Validation::enterMovesTo(TxtPembetulan, cmdLanjutkan);
    // An emptied box is put back to "0", the original return, once the user leaves it.
    connect(TxtPembetulan, &QLineEdit::editingFinished, this, [this] {
        if (TxtPembetulan->text().isEmpty()) TxtPembetulan->setText(QStringLiteral("0"));
    });
    connect(cmdLanjutkan, &QPushButton::clicked, this,
            mv::guardedSlot(this, &frmpilihmasapajak::cmdLanjutkan_Click));
    connect(cmdCancelWizard, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    // Gives the pickers a valid period even before the first activation.
    setToday();
}

bool frmpilihmasapajak::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    // Today's period at each activation.
    if (event->type() == QEvent::WindowActivate) setToday();
    return QWidget::event(event);
}

// The month box is addressed from 0, so January is position 0; cmdLanjutkan_Click adds the 1 back.
void frmpilihmasapajak::setToday() {
    const QDate today = mv::clock().today();
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    DtThPajak->setDate(today);
    TxtPembetulan->setText(QStringLiteral("0"));
}

void frmpilihmasapajak::cmdLanjutkan_Click() {
    const int month = cmbMsPajak->currentIndex() + 1;
    const int year = DtThPajak->date().year();
    // October 2008 passes; November 2008 and any month of 2009 are refused. The picker stays open
    // so that another period can be chosen.
    if (year > 2008 || (year == 2008 && month >= 11)) {
        mv::info(QStringLiteral(" Impor sesuai dengan Per-42 belum dapat dilaksanakan"));
        return;
    }
    // Created without a parent and held by the unique_ptr, so an exception in setPeriod destroys
    // it; release() then passes it on.
    auto older = std::make_unique<frmImportREdEvuvPer42>(nullptr, frmImportREdEvuvPer42::Mode::Older);
    older->setPeriod(month, year, TxtPembetulan->text().toInt());
    frmMenu* menu = frmMenu::instance();
    if (!menu) {
        // With no main menu running, the window goes out with the signal, whose receiver has to
        // show and own it. The picker does not close on this path.
        emit periodChosen(older.release());
        return;
    }
    // The older window opens first, so the menus stay locked across the
    // hand-over.
    menu->openChild(older.release());
    mv::CloseQuery::closeWindow(this);
}

namespace {
const mv::WindowRegistration kPicker(QStringLiteral("frmpilihmasapajak"), [](QWidget* parent) {
    return std::make_unique<frmpilihmasapajak>(parent);
});
// The older import window is also registered under its own name and can be opened without the
// picker; setPeriod is not called then.
const mv::WindowRegistration kOlder(QStringLiteral("frmImportREdEvuv"), [](QWidget* parent) {
    return std::make_unique<frmImportREdEvuvPer42>(parent, frmImportREdEvuvPer42::Mode::Older);
});
}  // namespace
