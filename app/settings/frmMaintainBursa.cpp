/*
 * Lists the stock exchanges with at most one ticked row and opens a dialog to add another. Each
 * activation of the window reads the table afresh through fillList(), and so does an add that the
 * dialog reports as done. Clicks on a row come back to the window as rowClicked(), which works out
 * the ticks for the whole list.
 */
#include "frmMaintainBursa.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CF113311.h"
#include "ChildFrame.h"
#include "ListColumns.h"
#include "frmTambahBursa.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10189;

const mv::WindowRegistration registration(QStringLiteral("frmMaintainBursa"), [](QWidget* parent) {
    return std::make_unique<frmMaintainBursa>(parent);
});

QPushButton* button(QBoxLayout* row, QWidget* parent, const char* name, const QString& caption) {
    QPushButton* b = mv::addButton(row, parent, name, caption);
    b->setFixedSize(mv::twipsToPixels(1215), mv::twipsToPixels(375));
    return b;
}

}  // namespace

frmMaintainBursa::frmMaintainBursa(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMaintainBursa"));
    setWindowTitle(QStringLiteral("Form Maintain Bursa Efek"));
    auto* root = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Nama Bursa :"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    root->addWidget(caption);
    lvBursa = new mv::CheckListView(this);
    lvBursa->setObjectName(QStringLiteral("lvBursa"));
    lvBursa->setTickMode(mv::CheckListView::TickMode::Window);
    lvBursa->setHeaders({QString(), QStringLiteral("Nomor Urut"), QStringLiteral("Nama Bursa")});
    const int total = ListColumns::setWidths(lvBursa, {300, 1000, 5800});
    // The width is fixed, so it must hold the columns from the start: the larger of 6855 twips and
    // the column total plus the frame on both sides and 2 pixels.
    lvBursa->setFixedSize(std::max(mv::twipsToPixels(6855), total + 2 * lvBursa->frameWidth() + 2),
                          mv::twipsToPixels(2805));
    root->addWidget(lvBursa);
    auto* buttons = new QHBoxLayout;
    cmdTambah = button(buttons, this, "cmdTambah", QStringLiteral("&Tambah"));
    buttons->addStretch();
    cmdTutup = button(buttons, this, "cmdTutup", QStringLiteral("T&utup"));
    cmdHelp = button(buttons, this, "cmdHelp", QStringLiteral("Hel&p"));
    root->addLayout(buttons);
    setTabOrder(lvBursa, cmdTambah);
    setTabOrder(cmdTambah, cmdTutup);
    setTabOrder(cmdTutup, cmdHelp);

    connect(lvBursa, &mv::CheckListView::rowClicked, this, &frmMaintainBursa::rowClicked);
    connect(cmdTambah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdTambah_Click(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { fillList(); }); });
}

bool frmMaintainBursa::event(QEvent* event) {
    // Qt sends ParentChange after the widget has got its new parent, so this runs again whenever
    // the window is moved to another one. The event still goes on to QWidget.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Every activation shows the table as it is now.
void frmMaintainBursa::fillList() {
    mv::BusyCursor busy;
    QList<mv::CheckListView::Row> rows;
    // A recordset that tests false skips the loop, and the list is then set to no rows.
    for (mv::Recordset rs = CF113311().getBursa(); rs && !rs.eof(); rs.moveNext()) {
        // The number is taken before the append, so the first row gets 1. It is a position in the
        // list, not a stored code, and serves as the row's key too.
        const QString n = QString::number(rows.size() + 1);
        rows.append({n, {n, mv::vb::CStr(rs.value(QStringLiteral("BURSA"))).trimmed()}});
    }
    lvBursa->setRows(rows);
}

// A click toggles its own line and clears every other.
void frmMaintainBursa::rowClicked(int row) {
    // Read before the loop, which overwrites the ticks. With row 2 ticked, a click on row 2 clears
    // all rows; a click on row 0 leaves only row 0 ticked.
    const bool tick = !lvBursa->isTickedRow(row);
    for (int r = 0; r < lvBursa->rowTotal(); ++r) lvBursa->setTickedRow(r, r == row && tick);
}

void frmMaintainBursa::cmdTambah_Click() {
    frmTambahBursa dialog(this);
    dialog.exec();
    // The dialog's own flag decides about the refill, not the result of exec().
    if (dialog.bOK()) fillList();
}
