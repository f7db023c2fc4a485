/*
 * Shows the stored partners in a grid, searches them by name or NPWP, and passes the picked one
 * on. A full load and a search both put their result into current_ and then rebuild the grid from
 * it, so a grid row number is also a record position; the OK button depends on that. The table is
 * opened when the dialog is first shown, not in the constructor. The pick is written to the
 * shell's partner fields first and then delivered through PartnerReceiver. The button handlers and
 * the first load run inside mv::guarded.
 */
#include "frmDaftarWajibPajak.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "PartnerReceiver.h"
#include "PartnerTable.h"
#include "Shell.h"
#include "mv/ChildPlacement.h"
#include "mv/Click.h"
#include "mv/Error.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/SpareWidth.h"
#include "mv/Vb.h"

namespace {

// A NULL column becomes an empty text, so the grid and the pick need no check of their own. It
// reads the record the set stands on, so the caller has to position the set first.
QString textOf(const mv::Recordset& rs, int column) {
    const QVariant v = rs.value(column);
    return mv::vb::IsNull(v) ? QString() : v.toString();
}

}  // namespace

frmDaftarWajibPajak::frmDaftarWajibPajak(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDaftarWajibPajak"));
    setWindowTitle(QStringLiteral("Daftar Wajib Pajak"));
    setModal(true);
    auto* root = new QVBoxLayout(this);

    auto* frame1 = new QGroupBox(QStringLiteral("Daftar Wajib Pajak Dipotong"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    TabelData1 = new QTableWidget(frame1);
    TabelData1->setObjectName(QStringLiteral("TabelData1"));
    TabelData1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelData1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelData1->verticalHeader()->setVisible(false);
    TabelData1->setWordWrap(false);  // one line a partner
    frame1Layout->addWidget(TabelData1);
    root->addWidget(frame1, 1);

    auto* frame2 = new QGroupBox(QStringLiteral("Pencarian Wajib Pajak "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    searchGrid_ = new QGridLayout(frame2);
    Option1 = new QRadioButton(QStringLiteral("Nama Wajib Pajak    :"), frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("NPWP Wajib Pajak  :"), frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* group = new QButtonGroup(this);
    group->addButton(Option1);
    group->addButton(Option2);
    txtQuery = new QLineEdit(frame2);
    txtQuery->setObjectName(QStringLiteral("txtQuery"));
    txtQuery->installEventFilter(this);
    cmdCari = new QPushButton(QStringLiteral("&Cari"), frame2);
    cmdCari->setObjectName(QStringLiteral("cmdCari"));
    Command1 = new QPushButton(QStringLiteral("&Tampilkan Semua Data"), frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    searchGrid_->addWidget(Option1, 0, 0);
    searchGrid_->addWidget(Option2, 1, 0);
    searchGrid_->addWidget(Command1, 2, 0, 1, 3);
    placeQuery(0);
    root->addWidget(frame2);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    root->addWidget(cmdOK, 0, Qt::AlignRight);
    // QDialog makes its push buttons auto-default, and Enter would then click one of them. With
    // that off, Enter in the query box is left to eventFilter, which starts the search.
    for (QPushButton* b : {cmdCari, Command1, cmdOK}) b->setAutoDefault(false);

    mv::onClick(Option1, [this] { placeQuery(0); });
    mv::onClick(Option2, [this] { placeQuery(1); });
    connect(cmdCari, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdCari_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { mv::guarded([this] { LoadPartnerList(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdOK_Click(); }); });
    // Gives the empty grid its headings and widths before the first load. It has to come after
    // TabelData1 is created.
    InitPartnerGrid();
}

// Defined here because the header only declares PartnerTable, and unique_ptr needs the complete
// type to delete it.
frmDaftarWajibPajak::~frmDaftarWajibPajak() = default;

// Row 0 belongs to the name option and row 1 to the NPWP option. A layout takes a widget out of
// its old cell when it is added again, so the box and its button move instead of appearing twice.
void frmDaftarWajibPajak::placeQuery(int row) {
    // The query box stands beside the option that is chosen.
    searchGrid_->addWidget(txtQuery, row, 1);
    searchGrid_->addWidget(cmdCari, row, 2);
}

void frmDaftarWajibPajak::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can be shown more than once. The flag is set before the load, so a load that fails
    // is not repeated at the next showing; the button for all data runs it again on request.
    if (loaded_) return;
    loaded_ = true;
    mv::guarded([this] { LoadPartnerList(); });
    // Comes after the load because the width it asks for includes the name column, which fillGrid
    // has just fitted to the names.
    fitToRows();
}

// Brings the grid back to no rows and five headed columns. Both ways of filling call it before
// fillGrid, and a search without a result leaves the grid in this state.
void frmDaftarWajibPajak::InitPartnerGrid() {
    // clear() removes the headings together with the cells, which is why they are set again below.
    TabelData1->clear();
    TabelData1->setRowCount(0);
    TabelData1->setColumnCount(5);
    TabelData1->setHorizontalHeaderLabels({QStringLiteral("NPWP"), QStringLiteral("NAMA WP"),
                                           QStringLiteral("ALAMAT WP"), QStringLiteral("KODE POS"),
                                           QStringLiteral("TELEPON")});
    for (int c = 0; c < 5; ++c) TabelData1->setColumnWidth(c, mv::twipsToPixels(2000));
    // A whole NPWP, formatted, in the first column.
    TabelData1->setColumnWidth(0, std::max(TabelData1->columnWidth(0), npwpWidth()));
    // The address, often the longest text, takes the room the columns leave.
    mv::giveSpareWidth(TabelData1, 2);
}

// Measures a sample of 20 characters, 15 digits and 5 separators, the same shape that the mask in
// fillGrid produces. If the mask changes, the sample has to change with it.
int frmDaftarWajibPajak::npwpWidth() const {
    const int margin =
        2 * TabelData1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TabelData1) + 12;
    return TabelData1->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + margin;
}

void frmDaftarWajibPajak::fitToRows() {
    // Twelve rows and more below the headings, and the whole NPWP and name
    // beside the other three columns: the grid asks for that much room once,
    // and the window takes its size from it, centred where it stood.
    const int rows = TabelData1->horizontalHeader()->sizeHint().height() +
                     13 * TabelData1->verticalHeader()->defaultSectionSize() + 2 * TabelData1->frameWidth() +
                     TabelData1->horizontalScrollBar()->sizeHint().height();
    int columns = 2 * TabelData1->frameWidth() + TabelData1->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < TabelData1->columnCount(); ++c) columns += TabelData1->columnWidth(c);
    const QPoint centre = geometry().center();
    // The minimum size exists only for the adjustSize call: it forces the layout to give the grid
    // this room. It is lifted right after, so the user can still make the window smaller.
    TabelData1->setMinimumSize(columns, rows);
    adjustSize();
    TabelData1->setMinimumSize(0, 0);
    QRect r = geometry();
    r.moveCenter(centre);
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // Keeps the window inside the usable screen. With room from 0 to 1919 and a width of 1000,
        // the left edge is at most 919. For a window wider than the room, min gives a value left
        // of the screen and the outer max brings it back to room.left(), so the top left corner
        // stays visible.
        r.moveLeft(std::max(room.left(), std::min(r.left(), room.right() - r.width())));
        r.moveTop(std::max(room.top(), std::min(r.top(), room.bottom() - r.height())));
    }
    move(r.topLeft());
}

void frmDaftarWajibPajak::fillGrid(bool formatNpwp) {
    // Grid row i shows record i of the current set: the pick counts on it.
    const int n = current_.recordCount();
    // The rows have to exist before setItem can fill their cells.
    TabelData1->setRowCount(n);
    int r = 0;
    for (current_.moveFirst(); !current_.eof(); current_.moveNext(), ++r) {
        for (int c = 0; c < 5; ++c) {
            QString text = textOf(current_, c);
            if (c == 0 && formatNpwp) text = mv::vb::Format(text, QStringLiteral("@@.@@@.@@@.@-@@@.@@@"));
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            TabelData1->setItem(r, c, item);
        }
    }
    // Every name whole; the column never narrower than the others.
    TabelData1->resizeColumnToContents(1);
    TabelData1->setColumnWidth(1, std::max(TabelData1->columnWidth(1), mv::twipsToPixels(2000)));
}

// Opens a new connection for each full load. If opening or reading fails, the error leaves before
// current_ and the grid are touched, so the two still match each other.
void frmDaftarWajibPajak::LoadPartnerList() {
    connection_ = std::make_unique<PartnerTable>();
    current_ = connection_->pickerRows();
    InitPartnerGrid();
    fillGrid(true);
}

void frmDaftarWajibPajak::cmdCari_Click() {
    if (!Option1->isChecked() && !Option2->isChecked())
        return mv::info(QStringLiteral("Pilih Kriteria Pencarian"));
    const QString text = txtQuery->text().trimmed();
    if (text.isEmpty()) return mv::info(QStringLiteral("Anda Belum Menentukan Kriteria Pencarian"));
    // A search reuses the open connection and opens one only when no earlier attempt succeeded.
    if (!connection_) connection_ = std::make_unique<PartnerTable>();
    // The set is replaced before the test for an empty result. After a search that found nothing,
    // current_ is empty as well, so OK cannot pick from the earlier list.
    current_ = connection_->pickerSearch(Option1->isChecked(), text);
    InitPartnerGrid();
    if (current_.isEmpty())
        return mv::info(QStringLiteral("Data Dengan Kriteria Tersebut Tidak Berhasil Ditemukan"));
    fillGrid(false);
}

void frmDaftarWajibPajak::cmdOK_Click() {
    const QList<QTableWidgetSelectionRange> ranges = TabelData1->selectedRanges();
    // With several rows selected, the bottom row of the last range counts. No selection gives -1,
    // which the test below turns into closing without a pick.
    const int row = ranges.isEmpty() ? -1 : ranges.last().bottomRow();
    // Nothing picked (an empty list, a search that found nothing, no row
    // chosen): the calling window keeps what the user typed in it.
    if (!current_ || row < 0 || row >= current_.recordCount()) {
        accept();
        return;
    }
    // The row number serves directly as record position, which holds as long as the grid keeps the
    // order in which fillGrid read the set.
    current_.setPosition(row);
    // A partner without an address (or name) is handed over with an empty
    // one rather than refused.
    const PartnerPick pick{textOf(current_, 0), textOf(current_, 1), textOf(current_, 2)};
    Shell& s = shell();
    // The shell fields are set before deliver, so a receiver that reads them already finds the new
    // partner.
    s.gNPWPPartner = pick.npwp;
    s.gNamaPartner = pick.nama;
    s.gAlamatPartner = pick.alamat;
    PartnerReceiver::deliver(pick, PartnerReceiver::Source::Picker);
    accept();
}

bool frmDaftarWajibPajak::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtQuery && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            mv::guarded([this] { cmdCari_Click(); });
            // Returning true ends the key press here. Otherwise the line edit would pass Enter on
            // to the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
