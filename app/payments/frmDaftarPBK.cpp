/*
 * Lists the transfers of one return with their total, and starts adding, editing and deleting
 * them. The constructor takes the return into `return_` and builds the widgets; `activated` fills
 * the list when the window is activated and again after a delete. New and edit put their choice
 * into the shell's mode fields and `gNoBukti`, then `handOver` opens the entry window and closes
 * this one. Closing the list of an editable return also runs `pHitJumlahPBK`.
 */
#include "frmDaftarPBK.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CPBK.h"
#include "ChildFrame.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "frmMenu.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

namespace vb = mv::vb;

// An empty value shows an empty cell.
QString cell(const QVariant& v, const QString& pattern = {}) {
    // Only text is tested for blanks; a number 0 is not empty and still shows as "0".
    if (vb::IsNull(v) || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) return {};
    if (pattern.isEmpty()) return vb::CStr(v);
    return vb::Format(v, pattern);
}

}  // namespace

// For a form code of no article `return_` stays empty, so the methods that read it test it first.
frmDaftarPBK::frmDaftarPBK(QWidget* parent) : QWidget(parent), return_(TransferReturn::current()) {
    setObjectName(QStringLiteral("frmDaftarPBK"));
    setWindowTitle(QStringLiteral("Daftar Pemindah Bukuan"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    lstPBK = new QTreeWidget(this);
    lstPBK->setObjectName(QStringLiteral("lstPBK"));
    lstPBK->setRootIsDecorated(false);
    lstPBK->setUniformRowHeights(true);
    lstPBK->setAllColumnsShowFocus(true);
    lstPBK->setSelectionMode(QAbstractItemView::SingleSelection);
    struct Column {
        const char* header;
        int twips;
        bool right;
    };
    // The order is tied to `activated`, which fills the cells by position, keeps the stored number
    // in column 1 and right-aligns column 5. `right` here aligns the header only. A new column
    // also needs the loop bound of 6 raised.
    static constexpr Column kColumns[] = {
        {"No.", 480, false},          {"No. Pemindahbukuan", 3000, false}, {"Zuvu Pajak", 1000, false},
        {"Tahun Pajak", 1200, false}, {"Tanggal Berlaku", 1800, false},    {"Jumlah PBK", 2000, true}};
    QStringList headers;
    for (const Column& c : kColumns) headers << QLatin1StringView(c.header);
    lstPBK->setHeaderLabels(headers);
    for (int i = 0; i < 6; ++i) {
        // Never narrower than the header's caption in the font in use.
        const int caption = lstPBK->header()->fontMetrics().horizontalAdvance(headers[i]) + 16;
        lstPBK->setColumnWidth(i, std::max(mv::twipsToPixels(kColumns[i].twips), caption));
        if (kColumns[i].right) lstPBK->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
    lstPBK->header()->setStretchLastSection(false);
    root->addWidget(lstPBK, 1);

    auto* bottom = new QHBoxLayout;
    cmdBaru = mv::addButton(bottom, this, "cmdBaru", QStringLiteral("&Baru"));
    cmdUbah = mv::addButton(bottom, this, "cmdUbah", QStringLiteral("&Ubah"));
    cmdHapus = mv::addButton(bottom, this, "cmdHapus", QStringLiteral("&Hapus"));
    cmdTutup = mv::addButton(bottom, this, "cmdTutup", QStringLiteral("&Tutup"));
    // "&Hapus" holds the H: help takes the P, as in the self-paid lists.
    cmdHelp = mv::addButton(bottom, this, "cmdHelp", QStringLiteral("Hel&p"));
    bottom->addStretch();
    auto* label = new QLabel(QStringLiteral("Jumlah PBK (Rp.) :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    txtJmlPBK = new QLineEdit(this);
    txtJmlPBK->setObjectName(QStringLiteral("txtJmlPBK"));
    txtJmlPBK->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtJmlPBK->setMinimumWidth(mv::twipsToPixels(2000));
    mv::setEntryLocked(txtJmlPBK, true);
    label->setBuddy(txtJmlPBK);
    bottom->addWidget(label);
    bottom->addWidget(txtJmlPBK);
    root->addLayout(bottom);
    setMinimumSize(mv::twipsToPixels(9825), mv::twipsToPixels(6105));
    resize(minimumSize());

    // Qt does not support exceptions leaving a slot, so the handlers run inside `mv::guarded`.
    connect(cmdBaru, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdBaru_Click(); }); });
    connect(cmdUbah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdUbah_Click(); }); });
    connect(cmdHapus, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdHapus_Click(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { SetingSPT::ShowHelp(1, kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });
}

bool frmDaftarPBK::event(QEvent* event) {
    // Qt sends this event after the widget has received its new parent. The constructor would be
    // too early for a window that is put into its frame later.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

void frmDaftarPBK::activated() {
    if (!return_) return;
    const bool editable = return_->editable;
    // A return that may not be edited can still be opened for viewing with the same button;
    // `cmdUbah_Click` sets the same modes under either caption.
    cmdUbah->setText(editable ? QStringLiteral("&Ubah") : QStringLiteral("&Lihat"));
    cmdBaru->setEnabled(editable);
    cmdHapus->setEnabled(editable);
    setWindowTitle(QStringLiteral("DAFTAR PEMINDAH BUKUAN ") + return_->captionTail);

    // Cleared before the query, so when it gives no result the list is empty and the total 0, not
    // left over from the last filling.
    lstPBK->clear();
    double total = 0;
    {
        CPBK pbk;
        if (pbk.pGetDaftarPBK(shell().gNPWP, return_->article, return_->month, return_->year)) {
            mv::Recordset rs = pbk.rsPBKForm();
            QList<QTreeWidgetItem*> rows;
            rows.reserve(rs.recordCount());
            int n = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                const QVariant amount = rs.value(QStringLiteral("JumlahPBK"));
                auto* row = new QTreeWidgetItem(QStringList{
                    QString::number(++n), cell(rs.value(QStringLiteral("NoBuktiPBK"))),
                    cell(rs.value(QStringLiteral("MsPjkPBK"))), cell(rs.value(QStringLiteral("ThPjkPBK"))),
                    cell(rs.value(QStringLiteral("TanggalBerlaku")), QStringLiteral("dd/MM/yyyy")),
                    cell(amount, QStringLiteral("#,##0"))});
                // The number handed on is the stored one, blanks and all.
                row->setData(1, Qt::UserRole, rs.value(QStringLiteral("NoBuktiPBK")));
                row->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
                rows << row;
                // A null amount adds nothing. The sum uses the stored values, not the rounded
                // texts: 10.4 and 10.4 show as 10 and 10, but the total as 21.
                if (!vb::IsNull(amount)) total += amount.toDouble();
            }
            // The tree takes ownership of the rows here, and `clear` deletes them at the next
            // filling.
            lstPBK->addTopLevelItems(rows);
        }
    }
    // The focus goes to a button that is enabled in either case, since `cmdBaru` is disabled when
    // the return may not be edited.
    txtJmlPBK->setText(vb::Format(total, QStringLiteral("#,##0")));
    (editable ? cmdBaru : cmdUbah)->setFocus(Qt::OtherFocusReason);
}

// Callers set the shell's mode fields and `gNoBukti` first, because the entry window is created
// and opened in here.
void frmDaftarPBK::handOver() {
    frmMenu* menu = frmMenu::instance();
    // The pointer owns the entry window until `openChild` receives it. If the menu or the entry is
    // missing, the return frees it and this list stays open.
    std::unique_ptr<QWidget> entry = mv::WindowRegistry::create(QStringLiteral("frmPBK"));
    if (!menu || !entry) return;
    // The entry window opens first, so the menus stay locked across the
    // hand-over.
    menu->openChild(entry.release());
    mv::CloseQuery::closeWindow(this);
}

void frmDaftarPBK::cmdBaru_Click() {
    if (!return_) return;
    Shell& s = shell();
    // New is 1, 0, 0 in these three fields; edit is 0, 1, 1. Each handler sets all three, so no
    // value remains from an earlier choice.
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    {
        // A provisional transfer left behind (by a crash) is replaced by a
        // fresh one with today's dates and the profile as it stands.
        mv::ActionScope scope;
        // "-" stands in for the number of a provisional transfer. The delete, the create and
        // `gNoBukti` below must use the same text, or the entry window would be pointed at another
        // record.
        CPBK pbk;
        // A failed look-up or write was told on the scope.
        if (pbk.pDelPBKNew(s.gNPWP, return_->article, QStringLiteral("-"), return_->month, return_->year))
            pbk.pCreateNewPBK(return_->article, QStringLiteral("-"), return_->month, return_->year);
        // The new record must be committed before the entry window opens; after a failure the user
        // stays in the list.
        if (!scope.commit()) return;
    }
    s.gNoBukti = QStringLiteral("-");
    handOver();
}

void frmDaftarPBK::cmdUbah_Click() {
    QTreeWidgetItem* row = lstPBK->currentItem();
    // An item can remain current after Ctrl+click has deselected it, so being current is not
    // enough.
    if (!row || !row->isSelected()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    Shell& s = shell();
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    s.gNoBukti = vb::CStr(row->data(1, Qt::UserRole));
    handOver();
}

void frmDaftarPBK::cmdHapus_Click() {
    if (!return_) return;
    QTreeWidgetItem* row = lstPBK->currentItem();
    if (!row || !row->isSelected()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    // Asked before the scope opens, so no action is held open while the user decides.
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    Shell& s = shell();
    s.gNoBukti = vb::CStr(row->data(1, Qt::UserRole));
    // Declared outside the block because the result is reported after the scope and the busy
    // cursor have ended.
    std::optional<int> deleted;
    {
        mv::BusyCursor busy;
        mv::ActionScope scope(mv::ActionKind::Delete);
        CPBK pbk;
        deleted = pbk.pDelPBKNew(s.gNPWP, return_->article, s.gNoBukti, return_->month, return_->year);
        // The commit stands first so that it runs even when `deleted` is empty; the reverse order
        // would skip it.
        if (!scope.commit() || !deleted) return;
    }
    // Zero deleted rows is not a failure: it has its own message, and the list is still read
    // again.
    mv::info(*deleted > 0 ? QStringLiteral("Data Berhasil Dihapus")
                          : QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
    // Reading afresh renumbers the rows from 1 and sums the total again.
    activated();
}

void frmDaftarPBK::closeEvent(QCloseEvent* event) {
    // The returns inside leave only the lambda, so the event is accepted even when there is
    // nothing to recalculate.
    mv::guarded([this] {
        if (!return_ || !return_->editable) return;
        const Shell& s = shell();
        CPBK pbk;
        pbk.pHitJumlahPBK(s.gNPWP, s.gKdForm, return_->month, return_->year, return_->correction);
    });
    event->accept();
}

namespace {
// Registers the window under its name during static initialisation, so it can be created by name,
// as `handOver` does with "frmPBK".
const mv::WindowRegistration kDaftarPBK(QStringLiteral("frmDaftarPBK"), [](QWidget* parent) {
    return std::make_unique<frmDaftarPBK>(parent);
});
}  // namespace
