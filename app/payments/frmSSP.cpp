/*
 * Shows the slips an open return asks to be paid and the slips already paid, each list with its
 * total, and lets the user add, change, view or delete the paid ones. The constructor takes the
 * taxpayer, article and period from the shell, and activate fills both lists. Changes go through
 * SspEntry or the detail dialog and end in RefreshList, which reads the store again instead of
 * patching rows. No slip objects are kept: chosenSlip rebuilds one from the cells of the selected
 * row, so the cell formats written by RefreshList and read by chosenSlip must agree. editable_
 * governs adding, deleting and the count written on closing.
 */
#include "frmSSP.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "CSSP.h"
#include "PaymentCodes.h"
#include "Shell.h"
#include "SspDueList.h"
#include "frmSSPDetail.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

namespace vb = mv::vb;

// Positions of the paid list; the entry dialog's keys stand at 1, 3, 5, 7, 8.
enum PaidColumn { ColNo, ColTgl, ColMasa, ColMapLama, ColMapBaru, ColKjs, ColNilai, ColNtpp, ColKey };

// Builds one list with a caption and a width in twips for each column. A width of 0 leaves the
// column alone, as for the hidden key. rightAligned reaches only the header, so whoever adds rows
// must align their cells too.
QTreeWidget* reportList(QWidget* parent, const char* name, const QStringList& headers,
                        const QList<int>& twips, const QList<int>& rightAligned) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1StringView(name));
    list->setRootIsDecorated(false);
    // Lets the view measure one row and use its height for the rest; this holds as long as no row
    // gets a taller cell.
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels(headers);
    // At least the width the header needs, so that no caption is clipped.
    for (int c = 0; c < twips.size(); ++c)
        if (twips[c] > 0)
            list->setColumnWidth(c,
                                 std::max(mv::twipsToPixels(twips[c]), list->header()->sectionSizeHint(c)));
    for (int c : rightAligned) list->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return list;
}

QLineEdit* totalBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setAlignment(Qt::AlignRight);
    // Locked against typing; the text comes only from the method that fills the list above the
    // box.
    mv::setEntryLocked(box, true);
    return box;
}

}  // namespace

frmSSP::frmSSP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSSP"));
    setWindowTitle(QStringLiteral("Daftar SSP"));
    Shell& s = shell();
    // Comes first because the period is looked up by the article's key.
    ret_.article = PaymentCodes::articleOfReturnForm(s.gKdForm);
    // With no period found, month_, year_ and correction_ stay 0 and editable_ stays false, so the
    // window opens for viewing only.
    if (const Shell::Period* p = s.findPeriod(CodeSets::articleKey(ret_.article))) {
        month_ = vb::CInt(p->month);
        year_ = vb::CInt(p->year);
        correction_ = vb::CInt(p->correction);
        editable_ = p->active;
    }
    // The taxpayer and the period are copied here once, while the form code is read from the shell
    // again at each query. The window thus relies on the shell keeping the same form while it is
    // open.
    ret_.npwp = s.gNPWP;
    ret_.period = PaymentCodes::periodText(month_, year_);
    buildUi();
    mv::FormActivation::attach(this, [this] { activate(); });
}

frmSSP::~frmSSP() = default;

void frmSSP::buildUi() {
    auto* root = new QVBoxLayout(this);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1StringView(name));
        return l;
    };
    root->addWidget(
        label("Label1_1", QStringLiteral("Daftar Surat Setoran Pajak Yang Harus Dibayar (Berdasarkan "
                                         "Kode MAP dan Kode Jenis Setoran Pada SPT Induk):")));
    lvSSPDibayar = reportList(this, "lvSSPDibayar",
                              {QStringLiteral("No."), QStringLiteral("Kode MAP(Lama) / Kode Jenis Setoran"),
                               QStringLiteral("Kode MAP(Baru) / Kode Jenis Setoran"),
                               QStringLiteral("Jumlah SSP Yang Harus Dibayar (Rp.)")},
                              {700, 3200, 3200, 3400}, {3});
    // Nothing can be chosen in the list of slips due, since the buttons act on the paid list
    // alone.
    lvSSPDibayar->setSelectionMode(QAbstractItemView::NoSelection);
    root->addWidget(lvSSPDibayar, 1);
    auto* due = new QHBoxLayout;
    due->addStretch();
    due->addWidget(label("Label1_3", QStringLiteral("Jumlah Total (Rp.) :")));
    txtJmlDbyr = totalBox(this, "txtJmlDbyr");
    due->addWidget(txtJmlDbyr);
    root->addLayout(due);

    root->addWidget(label("Label1_2", QStringLiteral("Daftar Surat Setoran Pajak Yang Telah Dibayar:")));
    lstSSP = reportList(this, "lstSSP",
                        {QStringLiteral("No."), QStringLiteral("Tgl. SSP"), QStringLiteral("Zuvu Pajak"),
                         QStringLiteral("Kode MAP (Lama)"), QStringLiteral("Kode MAP (Baru)"),
                         QStringLiteral("Kode Jenis Setoran"), QStringLiteral("Nilai SSP (Rp)"),
                         QStringLiteral("NTPP"), QStringLiteral("TableKey")},
                        {1000, 1200, 1500, 1500, 1600, 1650, 2600, 2000, 0}, {ColNilai});
    // The key stays in the row, out of sight, so that chosenSlip can hand it on with the visible
    // cells.
    lstSSP->setColumnHidden(ColKey, true);
    // The period column holds the longest month name with its year whole.
    {
        const QLocale locale = vb::displayLocale();
        // Qt's item views inset the text of a cell by the focus frame margin plus one pixel on
        // either side. The same inset is added to the measured text, or the longest month would be
        // cut short with dots.
        const int margin =
            2 * (lstSSP->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstSSP) + 1);
        int widest = 0;
        // Measures the text in the shape RefreshList writes it, month name, space and four digits,
        // and in the same locale. If that shape changes, this must change with it.
        for (int m = 1; m <= 12; ++m)
            widest =
                std::max(widest, lstSSP->fontMetrics().horizontalAdvance(
                                     locale.monthName(m, QLocale::LongFormat) + QStringLiteral(" 0000")));
        lstSSP->setColumnWidth(ColMasa, std::max(lstSSP->columnWidth(ColMasa), widest + margin + 2));
    }
    root->addWidget(lstSSP, 2);
    auto* paid = new QHBoxLayout;
    paid->addStretch();
    paid->addWidget(label("Label1_0", QStringLiteral("Jumlah Total SSP (Rp.) :")));
    txtJmlSSP = totalBox(this, "txtJmlSSP");
    paid->addWidget(txtJmlSSP);
    root->addLayout(paid);

    auto* buttons = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1StringView(name));
        buttons->addWidget(b);
    };
    button(cmdNew, "cmdNew", QStringLiteral("&Baru"));
    button(cmdEdit, "cmdEdit", QStringLiteral("&Ubah"));
    button(cmdDel, "cmdDel", QStringLiteral("Ha&pus"));
    button(cmdClose, "cmdClose", QStringLiteral("&Tutup"));
    button(cmdHelp, "cmdHelp", QStringLiteral("&Help"));
    buttons->addStretch();
    root->addLayout(buttons);

    // Wide enough for both lists' columns, so that the amounts show whole.
    int columns = 0;
    // Takes the wider of the two lists. It has to run after the period column has been widened
    // above, because the window is then fixed and cannot be stretched by the user.
    for (const QTreeWidget* list : {lvSSPDibayar, lstSSP}) {
        int sum = 0;
        for (int c = 0; c < list->columnCount(); ++c)
            if (!list->isColumnHidden(c)) sum += list->columnWidth(c);
        columns = std::max(columns, sum + 2 * list->frameWidth() + 30);
    }
    setFixedSize(
        sizeHint().expandedTo(QSize(std::max(mv::twipsToPixels(11190), columns), mv::twipsToPixels(8805))));

    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    // A double click or Enter on a row opens the slip.
    connect(lstSSP, &QTreeWidget::itemActivated, this, [this] { cmdEdit_Click(); });
    mv::Help::bindKey(this, kHelpContext);
}

// Each step sets its result outright, so running it again gives the same window with fresh lists.
void frmSSP::activate() {
    if (!editable_) {
        // The button stays enabled under its new caption: the detail dialog opens the slip all the
        // same and keeps its own Save disabled for such a return.
        cmdEdit->setText(QStringLiteral("&Lihat"));
        cmdNew->setEnabled(false);
        cmdDel->setEnabled(false);
    }
    fillDueList();
    RefreshList();
    const Shell& s = shell();
    setWindowTitle(QStringLiteral("Daftar SSP : %1 (%2)")
                       .arg(s.gNamaWP, vb::Format(s.gNPWP, QStringLiteral("@@.@@@.@@@.@-@@@.@@@"))));
}

// Rows, numbering and total all come ready from SspDueList, so nothing is summed here. Only
// activate calls this; F5 and changes to the paid slips leave the upper list as it stands.
void frmSSP::fillDueList() {
    lvSSPDibayar->clear();
    txtJmlDbyr->setText(QStringLiteral("0"));
    const SspDueList::Result due =
        SspDueList::ofReturn(shell().gKdForm, ret_.npwp, month_, year_, correction_);
    const QLocale locale = vb::displayLocale();
    for (const SspDueList::Row& r : due.rows) {
        auto* item = new QTreeWidgetItem(lvSSPDibayar, {QString::number(r.number), r.oldPair, r.newPair,
                                                        SspDueList::amountText(r.amount, locale)});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    txtJmlDbyr->setText(SspDueList::amountText(due.total, locale));
}

// Reads the paid slips by column name and rebuilds rows, numbers and total. The selection goes
// with the old rows, so after each run the user has to choose a slip again.
void frmSSP::RefreshList() {
    lstSSP->clear();
    CSSP ssp;
    mv::Recordset rs = ssp.aListSSP(ret_.npwp, ret_.period, shell().gKdForm);
    // After a failed read no part of a list stands beside an old total.
    if (!rs) {
        txtJmlSSP->clear();
        return;
    }
    const QLocale locale = vb::displayLocale();
    double total = 0;
    int number = 0;
    QList<QTreeWidgetItem*> items;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // One empty cell for each PaidColumn. A null date, amount or key leaves its cell empty
        // rather than showing a zero or a made-up value.
        QStringList cells(9);
        cells[ColNo] = QString::number(++number);
        const QVariant day = rs.value(QStringLiteral("TglSSP"));
        if (!vb::IsNull(day)) cells[ColTgl] = day.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString period = rs.value(QStringLiteral("MsPjk")).toString();
        // The first two characters are the month and the last four the year: 032024 gives month 3
        // and 2024, shown with the month's full name. A shorter text leaves the cell empty, so
        // month and year are not cut from the same characters.
        if (period.size() >= 6)
            cells[ColMasa] =
                locale.monthName(period.left(2).toInt(), QLocale::LongFormat) + u' ' + period.right(4);
        cells[ColMapLama] = rs.value(QStringLiteral("KdMAP")).toString();
        cells[ColMapBaru] = rs.value(QStringLiteral("KDMAP_BARU")).toString();
        cells[ColKjs] = rs.value(QStringLiteral("KdJnsStr")).toString();
        const QVariant amount = rs.value(QStringLiteral("JmlByr"));
        // A slip with a null amount still gets its row and number but adds nothing to the total.
        if (!vb::IsNull(amount)) {
            cells[ColNilai] = SspDueList::amountText(vb::CDbl(amount), locale);
            total += vb::CDbl(amount);
        }
        cells[ColNtpp] = rs.value(QStringLiteral("NTPP")).toString();
        const QVariant key = rs.value(QStringLiteral("TableKey"));
        if (!vb::IsNull(key)) cells[ColKey] = vb::CStr(key);
        auto* item = new QTreeWidgetItem(cells);
        item->setTextAlignment(ColNilai, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    // The rows are gathered first and added in one call, which spares the view an update for each
    // of them. From here the tree owns them and deletes them at the next clear.
    lstSSP->addTopLevelItems(items);
    txtJmlSSP->setText(SspDueList::amountText(total, locale));
}

// Rebuilds the chosen slip from the texts of its row. The current row counts only if it is also
// selected, since a row can stay current after its selection has been taken away. The amount is
// not filled in.
std::optional<SspSlip> frmSSP::chosenSlip() const {
    const QTreeWidgetItem* item = lstSSP->currentItem();
    if (!item || !item->isSelected()) return std::nullopt;
    SspSlip s;
    // The format must be the one RefreshList wrote; an empty cell gives an invalid date.
    s.date = QDate::fromString(item->text(ColTgl), QStringLiteral("dd/MM/yyyy"));
    // The old MAP code goes into the slip, as it does in the detail dialog on saving; the new code
    // is only shown.
    s.map = item->text(ColMapLama);
    s.kjs = item->text(ColKjs);
    s.ntpp = item->text(ColNtpp);
    // An empty key cell becomes 0.
    s.key = item->text(ColKey).toDouble();
    return s;
}

// Without a slip the dialog enters a new one; with a slip it changes or shows that one. exec
// blocks until the dialog closes, so the list is read only after the dialog has done its work.
void frmSSP::openDetail(std::optional<SspSlip> slip) {
    frmSSPDetail dialog(this, std::move(slip));
    // Centred on the main window.
    const QWidget* main = window();
    // The dialog fixed its size in its constructor, so its rectangle is already right before it is
    // shown. With the main window centred at 800, 500, a dialog of 600 by 400 starts near 500,
    // 300.
    dialog.move(main->geometry().center() - dialog.rect().center());
    dialog.exec();
    // Read again whatever the dialog's result, so a slip changed elsewhere in the meantime shows
    // up even after a cancel.
    RefreshList();
}

void frmSSP::cmdNew_Click() {
    openDetail(std::nullopt);
}

// Serves the button under both of its captions, and the double click or Enter on a row.
void frmSSP::cmdEdit_Click() {
    if (lstSSP->topLevelItemCount() == 0)
        return mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
    const auto slip = chosenSlip();
    if (!slip) return mv::info(QStringLiteral("Pilih Data Yang Akan Di Ubah!"));
    // The row may be older than the store, so the slip is looked up before the dialog opens. Done
    // returns at once because openDetail refreshes the list itself; the other outcomes fall
    // through to the refresh below, which drops a row that is gone.
    switch (SspEntry::stillStored(ret_, *slip)) {
        case SspEntry::Outcome::Done:
            openDetail(slip);
            return;
        case SspEntry::Outcome::Gone:
            mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
            break;
        default:
            break;
    }
    RefreshList();
}

// Does not test editable_ itself: for a return that may only be viewed, activate has disabled the
// button.
void frmSSP::cmdDel_Click() {
    if (lstSSP->topLevelItemCount() == 0)
        return mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
    const auto slip = chosenSlip();
    if (!slip) return mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus!"));
    if (mv::msgBox(QStringLiteral("Apakah Data SSP Tersebut Akan Dihapus?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    switch (SspEntry::remove(ret_, *slip)) {
        case SspEntry::Outcome::Done:
            mv::info(QStringLiteral("Data Berhasil Dihapus"));
            break;
        case SspEntry::Outcome::Gone:
            mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
            break;
        default:
            break;
    }
    // Runs after a failure as well, so the list shows what the store holds and not what the
    // deletion was meant to leave.
    RefreshList();
}

void frmSSP::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        // Only the paid list and its total are read again. Returning without the base call ends
        // the key's handling here.
        RefreshList();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmSSP::closeEvent(QCloseEvent* event) {
    // The count follows the slips only when the return may be edited.
    if (editable_ && !counted_) {
        // Set before the count, so a further close event on the same window does not count a
        // second time.
        counted_ = true;
        CSSP ssp;
        ssp.pHitJumlahSSP(ret_.npwp, shell().gKdForm, month_, year_, correction_);
    }
    // Passed on whatever the count gave, so the count does not hold the window open.
    QWidget::closeEvent(event);
}

namespace {
// Registers the factory under the same name the constructor sets as object name.
const mv::WindowRegistration kSSP(QStringLiteral("frmSSP"),
                                  [](QWidget* parent) { return std::make_unique<frmSSP>(parent); });
}  // namespace
