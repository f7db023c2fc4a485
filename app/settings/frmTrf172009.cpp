/*
 * Shows the four-layer scale that Tarif17UU36 loads, and lets the user change and save it. The
 * constructor builds the boxes locked; the first activation loads the scale and enters the view
 * state. &Ubah unlocks the boxes, and &Simpan asks, then has UpdTarif gather the lower bounds and
 * rates for the save. setEditing is the one switch between viewing and editing, and it relies on
 * loaded_, so load must run before it.
 */
#include "frmTrf172009.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "ChildFrame.h"
#include "RateFields.h"
#include "Tarif17UU36.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/Database.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

using RateFields::label;

// A namespace-scope object: its constructor runs at static initialisation and enters the factory
// under the window's name.
const mv::WindowRegistration registration(QStringLiteral("frmTrf172009"), [](QWidget* parent) {
    auto w = std::make_unique<frmTrf172009>(parent);
    // The window leaves the main menus as they are.
    w->setProperty("morvane.locksMenus", false);
    return w;
});

}  // namespace

frmTrf172009::frmTrf172009(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTrf172009"));
    setWindowTitle(QStringLiteral("SETTNG TARIF Ps. 17 UU PPh No. 36 Tahun 2008"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    root->addWidget(label(this, QStringLiteral("Perhitungan Pasal 17 UU PPh No. 36 Tahun2008 :"), true));
    auto* grid = new QGridLayout;
    grid->addWidget(label(this, QStringLiteral("Lapisan Penghasilan"), true), 0, 0, 1, 4, Qt::AlignCenter);
    grid->addWidget(label(this, QStringLiteral("Nilai Tarif"), true), 0, 4, 1, 2, Qt::AlignCenter);
    // The index serves both as the array slot and as the end of the object name, so box 7 is
    // txtPs17_7 in slot 7.
    const auto bound = [this](int i) {
        const QByteArray name = "txtPs17_" + QByteArray::number(i);
        txtPs17[static_cast<size_t>(i)] = RateFields::boundBox(this, name.constData(), 19, true);
        return txtPs17[static_cast<size_t>(i)];
    };
    // Created row by row, lower bound, upper bound, rate: the Tab order.
    for (int layer = 0; layer < 4; ++layer) {
        // Grid row 0 holds the headings.
        const int row = layer + 1;
        QLabel* over = label(this, QStringLiteral("Jumlah Penghasilan Diatas Rp."));
        over->setWordWrap(false);
        grid->addWidget(over, row, 0);
        grid->addWidget(bound(5 + 2 * layer), row, 1);
        // The last layer has no upper end. Layers 0 to 2 take the bound pairs 5 and 6, 7 and 8, 9
        // and 10; layer 3 takes 11 alone.
        if (layer < 3) {
            grid->addWidget(label(this, QStringLiteral("s.d. Rp.")), row, 2);
            grid->addWidget(bound(6 + 2 * layer), row, 3);
        }
        const QByteArray name = "txtPs17_" + QByteArray::number(layer);
        mv::RateBox* rate = RateFields::rateBox(this, name.constData(), true);
        rate->setMaximumWidth(60);
        txtPs17[static_cast<size_t>(layer)] = rate;
        grid->addWidget(rate, row, 4);
        grid->addWidget(label(this, QStringLiteral("%")), row, 5);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    root->addLayout(grid);

    root->addSpacing(8);
    RateFields::addPasal17Incomes(root, this);

    auto* buttons = new QHBoxLayout;
    cmdUbah = mv::addButton(buttons, this, "cmdUbah", QStringLiteral("&Ubah"));
    cmdSimpan = mv::addButton(buttons, this, "cmdSimpan", QStringLiteral("&Simpan"));
    buttons->addStretch();
    cmdClose = mv::addButton(buttons, this, "cmdClose", QStringLiteral("&Tutup"));
    root->addLayout(buttons);
    mv::Validation::setCausesValidation(cmdClose, false);

    // Passed as a function so that the checks see the state at the moment they run, not the one at
    // construction.
    const auto editing = [this] { return editing_; };
    for (int i = 0; i < 4; ++i) RateFields::checkRate(txtPs17[static_cast<size_t>(i)], editing);
    // Box 5 has no bound before it, so the loop starts at 6 and ties each bound to its
    // predecessor, 7 to 6 for instance.
    for (int i = 6; i <= 11; ++i)
        RateFields::checkBound(txtPs17[static_cast<size_t>(i)], txtPs17[static_cast<size_t>(i - 1)], editing);

    // Each layer row: lower bound, upper bound, rate; then the buttons.
    const int order[] = {5, 6, 0, 7, 8, 1, 9, 10, 2, 11, 3};
    // Links neighbours of the list pairwise: 5 to 6, 6 to 0, 0 to 7 and so on, up to 11 to 3.
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(txtPs17[static_cast<size_t>(order[k - 1])], txtPs17[static_cast<size_t>(order[k])]);
    setTabOrder(txtPs17[3], cmdUbah);
    setTabOrder(cmdUbah, cmdSimpan);
    setTabOrder(cmdSimpan, cmdClose);

    connect(cmdUbah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdUbah_Click(); }); });
    connect(cmdSimpan, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdSimpan_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });

    // Slot 4 stays null, hence the test before use.
    for (mv::AmountBox* box : txtPs17)
        if (box) mv::setEntryLocked(box, true);
    cmdSimpan->setEnabled(false);
    resize(560, 520);
}

bool frmTrf172009::event(QEvent* event) {
    // Qt sends ParentChange after the new parent is in place, so the frame that makeFixed works on
    // is already there.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Only the first activation loads and shows the view state: coming back
// from another window during an edit leaves the edit as it was.
void frmTrf172009::activated() {
    if (activatedOnce_) return;
    // Set before load(), whose error message can take the activation away and bring it back; a
    // second load must not start then.
    activatedOnce_ = true;
    load();
    // Follows load() because it reads loaded_, and goes before the focus call because a disabled
    // button can't take the focus.
    setEditing(false);
    cmdUbah->setFocus();
}

void frmTrf172009::load() {
    mv::BusyCursor busy;
    std::optional<Tarif17UU36::Scale> scale;
    try {
        scale = Tarif17UU36::load(mv::Connection::current());
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    // After a failed read the boxes keep their values, and loaded_ keeps both &Ubah and &Simpan
    // disabled.
    loaded_ = scale.has_value();
    if (!scale) return;
    for (int i = 0; i < 4; ++i)
        txtPs17[static_cast<size_t>(i)]->setValue(scale->rates[static_cast<size_t>(i)]);
    // Each inner bound ends one layer and starts the next.
    const int fields[4][2] = {{5, 5}, {6, 7}, {8, 9}, {10, 11}};
    // bounds[1] goes to boxes 6 and 7, the end of the first layer and the start of the second.
    // bounds[0] has box 5 alone, which is therefore listed twice.
    for (int b = 0; b < 4; ++b)
        for (int f : fields[b])
            txtPs17[static_cast<size_t>(f)]->setValue(scale->bounds[static_cast<size_t>(b)]);
}

void frmTrf172009::setEditing(bool editing) {
    editing_ = editing;
    for (mv::AmountBox* box : txtPs17)
        if (box) mv::setEntryLocked(box, !editing);
    // A scale that could not be read is never saved over.
    cmdUbah->setEnabled(!editing && loaded_);
    cmdSimpan->setEnabled(editing && loaded_);
}

void frmTrf172009::cmdUbah_Click() {
    setEditing(true);
    txtPs17[5]->setFocus();
}

void frmTrf172009::cmdSimpan_Click() {
    const mv::Answer a =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    // Cancel leaves the edit running. No falls through to the view state without reloading, so the
    // typed values stay on screen unsaved.
    if (a == mv::Answer::Cancel) return;
    if (a == mv::Answer::Yes) {
        if (!UpdTarif(17)) return;  // the one message was shown; the edit goes on
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
    }
    setEditing(false);
    cmdUbah->setFocus();
}

bool frmTrf172009::UpdTarif(qint16 article) {
    if (article != 17) return false;
    const auto number = [this](int i) { return txtPs17[static_cast<size_t>(i)]->value().toDouble(); };
    // Only the lower bounds are read. A number typed into 6, 8 or 10 is not saved; the next
    // layer's lower bound in 7, 9 or 11 counts.
    const std::array<double, 4> bounds = {number(5), number(7), number(9), number(11)};
    const std::array<double, 4> rates = {number(0), number(1), number(2), number(3)};
    try {
        // A database error becomes one message and false, which keeps cmdSimpan_Click in the edit
        // state.
        return Tarif17UU36::save(mv::Connection::current(), bounds, rates);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}
