/*
 * Lists the oil and gas commodities with their rates and opens one dialog for both adding and
 * changing. fillList() reads the table at each activation and after a dialog that reports success,
 * filling the visible rows and rates_ side by side. rowClicked() keeps at most one row ticked, and
 * cmdUbah_Click() looks for that tick to know what to change. The row position is thus the link
 * between the list and rates_, and the two must be refilled together.
 */
#include "frmMaintainKomoditi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CGeneralClass.h"
#include "ChildFrame.h"
#include "ListColumns.h"
#include "frmTambahKomoditi.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace vb = mv::vb;

namespace {

constexpr int kHelpContext = 10190;
constexpr int kWholeRows = 9;  // the rows the list shows whole

const mv::WindowRegistration registration(QStringLiteral("frmMaintainKomoditi"), [](QWidget* parent) {
    return std::make_unique<frmMaintainKomoditi>(parent);
});

}  // namespace

frmMaintainKomoditi::frmMaintainKomoditi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMaintainKomoditi"));
    setWindowTitle(QStringLiteral("Form Maintain Komoditi Migas PPh Pasal 22"));
    auto* root = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Nama Komoditi :"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    root->addWidget(caption);
    lvKomoditi = new mv::CheckListView(this);
    lvKomoditi->setObjectName(QStringLiteral("lvKomoditi"));
    lvKomoditi->setTickMode(mv::CheckListView::TickMode::Window);
    lvKomoditi->setHeaders({QString(), QStringLiteral("Nomor Urut"), QStringLiteral("Nama Komoditi"),
                            QStringLiteral("Tarif (%)")});
    const int total = ListColumns::setWidths(lvKomoditi, {300, 1000, 5000, 800});
    lvKomoditi->setColumnAlignment(3, Qt::AlignCenter);
    // The list is 2805 twips high: below its headings that holds nine whole
    // rows of 255 twips. Our rows are taller, so the list takes the room of
    // its headings and nine whole rows (a fresh database's commodities show
    // without a scroll bar), never less than its 2805 twips.
    const int rows = lvKomoditi->horizontalHeader()->sizeHint().height() +
                     kWholeRows * lvKomoditi->verticalHeader()->defaultSectionSize() +
                     2 * lvKomoditi->frameWidth();
    // The 20 pixels beyond the columns and the frame widen the list further. This is a minimum,
    // not a fixed size, so the layout may still make the list larger.
    lvKomoditi->setMinimumSize(total + 2 * lvKomoditi->frameWidth() + 20,
                               std::max(rows, mv::twipsToPixels(2805)));
    root->addWidget(lvKomoditi);
    auto* buttons = new QHBoxLayout;
    cmdTambah = mv::addButton(buttons, this, "cmdTambah", QStringLiteral("&Tambah"));
    cmdUbah = mv::addButton(buttons, this, "cmdUbah", QStringLiteral("&Ubah"));
    buttons->addStretch();
    cmdTutup = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("Tutu&p"));
    cmdHelp = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    root->addLayout(buttons);
    setTabOrder(lvKomoditi, cmdTambah);
    setTabOrder(cmdTambah, cmdUbah);
    setTabOrder(cmdUbah, cmdTutup);
    setTabOrder(cmdTutup, cmdHelp);

    connect(lvKomoditi, &mv::CheckListView::rowClicked, this, &frmMaintainKomoditi::rowClicked);
    connect(cmdTambah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdTambah_Click(); }); });
    connect(cmdUbah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdUbah_Click(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { fillList(); }); });
}

bool frmMaintainKomoditi::event(QEvent* event) {
    // Runs at each change of parent, after Qt has set the new one; the event is then handled by
    // QWidget as usual.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Every activation shows the commodities as they are now, by name.
void frmMaintainKomoditi::fillList() {
    mv::BusyCursor busy;
    QList<mv::CheckListView::Row> rows;
    // Emptied together with the rows: each record appends once to both, so rates_[i] belongs to
    // list row i. A record skipped in one but not the other would shift every later rate.
    rates_.clear();
    // A recordset that tests false skips the loop and leaves both the list and rates_ empty.
    for (mv::Recordset rs = CGeneralClass().pGetKomoditi(); rs && !rs.eof(); rs.moveNext()) {
        const QString n = QString::number(rows.size() + 1);
        // A null rate is replaced by 0 before the conversion, so such a commodity is listed with a
        // rate of zero.
        const double rate = vb::CDbl(vb::IsNull(rs.value(QStringLiteral("TARIF_NETTO")))
                                         ? QVariant(0)
                                         : rs.value(QStringLiteral("TARIF_NETTO")));
        rates_.append(rate);
        // The cell holds the rate rounded to two decimals, while rates_ keeps the number itself.
        // That is why cmdUbah_Click() takes the rate from rates_ and not from the cell.
        rows.append({n,
                     {n, vb::CStr(rs.value(QStringLiteral("NAMA_KOMODITI"))).trimmed(),
                      vb::Format(rate, QStringLiteral("0.00"))}});
    }
    lvKomoditi->setRows(rows);
}

// A click or Space toggles its own line and clears every other.
void frmMaintainKomoditi::rowClicked(int row) {
    // Must be read before the loop changes the ticks. Clicking the ticked row gives false and
    // clears everything; clicking another row gives true and moves the tick there.
    const bool tick = !lvKomoditi->isTickedRow(row);
    for (int r = 0; r < lvKomoditi->rowTotal(); ++r) lvKomoditi->setTickedRow(r, r == row && tick);
}

void frmMaintainKomoditi::cmdTambah_Click() {
    frmTambahKomoditi dialog(this);
    // Tells the dialog to add; cmdUbah_Click() sets the same flag to true to change.
    dialog.bAdEdit = false;
    dialog.exec();
    if (dialog.bOK()) fillList();
}

// Changes the ticked commodity, wherever the current line is.
void frmMaintainKomoditi::cmdUbah_Click() {
    int ticked = -1;
    // Stops at the first ticked row. A list without rows, or without a tick, leaves -1 and ends in
    // the message below.
    for (int r = 0; r < lvKomoditi->rowTotal() && ticked < 0; ++r)
        if (lvKomoditi->isTickedRow(r)) ticked = r;
    if (ticked < 0) {
        mv::info(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return;
    }
    // Column 2 is the name: column 0 has the empty heading and column 1 the running number.
    // fillList() trimmed the text, so the dialog gets the name without outer blanks.
    const QString name = lvKomoditi->item(ticked, 2)->text();
    frmTambahKomoditi dialog(this);
    dialog.bAdEdit = true;
    dialog.strKomoditi = name;
    // QList::value gives 0 for a position outside the list instead of failing.
    dialog.dTarifKomoditi = rates_.value(ticked);
    // The old name goes in beside strKomoditi, and all of it before exec(), which returns only
    // when the dialog is closed.
    dialog.setOldKomoditi(name);
    dialog.exec();
    if (dialog.bOK()) fillList();
}
