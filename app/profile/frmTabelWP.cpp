/*
 * Shows the partner table page by page and lets the user add, change and delete partners.
 * loadCriterion reads the rows of the chosen kind into rsTabelWP_, ShowPage puts one page of them
 * in the list, and a clicked row is copied to the entry fields by FillEntry. The window is either
 * browsing or entering: cmdTambah_Click and cmdEdit_Click lock the list and open the entry, and
 * cmdSimpan_Click returns to browsing and reloads. List rows count from the top of the page, so
 * firstRowOfPage_ must be added to reach the recordset row. blnUbah_ separates a change from an
 * addition, and the old NPWP, name and address kept by FillEntry identify the row to change.
 */
#include "frmTabelWP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "IsValidNPWP.h"
#include "PartnerFile.h"
#include "PartnerKeys.h"
#include "PartnerTable.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/ChildPlacement.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// These two texts are more than captions: the list cell, the entry combo and the save all compare
// with them to tell kind 1 from kind 2.
const QString kPemungut = QStringLiteral("Pemungut");
const QString kBukanPemungut = QStringLiteral("Bukan Pemungut");

// A database null becomes an empty string, so callers can trim and compare without a test of their
// own.
QString textOf(const mv::Recordset& rs, const char* column) {
    const QVariant v = rs.value(QString::fromLatin1(column));
    return mv::vb::IsNull(v) ? QString() : v.toString();
}

// Columns of the list after the tick: the running number, then the partner.
enum ListColumn {
    // The values start at 0 after the tick column, so the widget column is the value plus 1:
    // ColNpwp is 1 and stands in table column 2.
    ColNo,
    ColNpwp,
    ColNama,
    ColAlamat,
    ColKodePos,
    ColTelepon,
    ColJenis,
    ColMerek,
    ColKodeFaktur
};

}  // namespace

frmTabelWP::frmTabelWP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTabelWP"));
    setWindowTitle(QStringLiteral("Tabel Wajib Pajak"));
    buildUi();
    // The reset and first load hang on the window's activation, not on the constructor. guarded
    // wraps them, as it does the click handlers below, so that an mv::Error does not leave the
    // event handler.
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activate(); }); });
}

frmTabelWP::~frmTabelWP() = default;

void frmTabelWP::buildUi() {
    resize(mv::twipsToPixels(11160), mv::twipsToPixels(7980));
    auto* root = new QVBoxLayout(this);

    auto* criteria = new QHBoxLayout;
    criteria->addWidget(new QLabel(QStringLiteral("Jenis Wajib Pajak :"), this));
    cmbKriteria = new QComboBox(this);
    cmbKriteria->setObjectName(QStringLiteral("cmbKriteria"));
    cmbKriteria->addItems({QStringLiteral("<Semua Kriteria>"), kPemungut, kBukanPemungut});
    criteria->addWidget(cmbKriteria);
    criteria->addStretch();
    root->addLayout(criteria);

    lvTabelWP = new mv::CheckListView(this);
    lvTabelWP->setObjectName(QStringLiteral("lvTabelWP"));
    lvTabelWP->setHeaders({QString(), QStringLiteral("No."), QStringLiteral("NPWP WP"),
                           QStringLiteral("Nama WP"), QStringLiteral("Alamat"), QStringLiteral("Kode Pos WP"),
                           QStringLiteral("Telepon"), QStringLiteral("Jenis WP"),
                           QStringLiteral("Merek Usaha"), QStringLiteral("Kode Faktur")});
    // Widths are in twips, one for each of the ten headers including the tick column; a new column
    // needs an entry here and a higher loop limit.
    const int widths[] = {300, 1000, 2000, 3000, 3000, 1440, 1440, 1440, 1440, 1440};
    for (int c = 0; c < 10; ++c) lvTabelWP->setColumnWidth(c, mv::twipsToPixels(widths[c]));
    // One line a partner, and the NPWP and the kind always whole: they are
    // what tells two partners apart.
    lvTabelWP->setWordWrap(false);
    const QFontMetrics metrics(lvTabelWP->font());
    // Widens a column to its longest expected text plus some room, and never narrows it, because
    // the larger of the present and the needed width is taken.
    const auto fit = [this, &metrics](int column, const QString& widest) {
        const int needed = metrics.horizontalAdvance(widest) + 2 * metrics.averageCharWidth() + 4;
        lvTabelWP->setColumnWidth(column, std::max(lvTabelWP->columnWidth(column), needed));
    };
    fit(1 + ColNpwp, QStringLiteral("00.000.000.0-000.000"));
    fit(1 + ColJenis, kBukanPemungut);
    root->addWidget(lvTabelWP, 1);

    auto* paging = new QHBoxLayout;
    chkAll = new QCheckBox(QStringLiteral("Pilih Semua"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    paging->addWidget(chkAll);
    paging->addStretch();
    paging->addWidget(new QLabel(QStringLiteral("Jumlah Data Per Halaman :"), this));
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setAlignment(Qt::AlignCenter);
    // The comma is let through because pageSizeOfBox reads the text as a number that may have a
    // fraction.
    PartnerKeys::only(QStringLiteral("0123456789,"), 4).apply(txtData);
    txtData->installEventFilter(this);
    paging->addWidget(txtData);
    // The button is added to the row as it is created, so the order of these calls is the order on
    // screen; the page display is therefore created between the two pairs.
    auto pageButton = [this, paging](QPushButton*& slot, const char* name, const QString& caption) {
        slot = new QPushButton(caption, this);
        slot->setObjectName(QString::fromLatin1(name));
        paging->addWidget(slot);
    };
    pageButton(cmdFirstLast[0], "cmdFirstLast_0", QStringLiteral("|<"));
    pageButton(cmdNextPrevPg[0], "cmdNextPrevPg_0", QStringLiteral("<"));
    txtPage = new QLineEdit(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setAlignment(Qt::AlignCenter);
    mv::setEntryLocked(txtPage, true);  // a display only
    txtPage->setMinimumWidth(mv::twipsToPixels(3000));
    paging->addWidget(txtPage);
    pageButton(cmdNextPrevPg[1], "cmdNextPrevPg_1", QStringLiteral(">"));
    pageButton(cmdFirstLast[1], "cmdFirstLast_1", QStringLiteral(">|"));
    root->addLayout(paging);

    auto* entry = new QGridLayout;
    mskNPWP = new mv::NpwpBox(this);
    mskNPWP->setObjectName(QStringLiteral("mskNPWP"));
    // Index 1 belongs to the address, which is a several-line box, so txtFld[1] stays null and
    // loops over the array must test for it.
    for (int i = 0; i < 6; ++i) {
        if (i == 1) continue;
        txtFld[i] = new QLineEdit(this);
        txtFld[i]->setObjectName(QStringLiteral("txtFld_%1").arg(i));
    }
    txtAlamat = new QPlainTextEdit(this);
    txtAlamat->setObjectName(QStringLiteral("txtFld_1"));
    txtAlamat->setTabChangesFocus(true);
    txtAlamat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAlamat->installEventFilter(this);
    PartnerKeys::upperText(50).apply(txtFld[0]);
    PartnerKeys::apply(PartnerKeys::upperText(255), txtAlamat);
    PartnerKeys::only(QStringLiteral("0123456789,"), 5).apply(txtFld[2]);
    PartnerKeys::only(QStringLiteral("0123456789,"), 30).apply(txtFld[3]);
    PartnerKeys::upperText(30).apply(txtFld[4]);
    PartnerKeys::upperText(9).apply(txtFld[5]);
    cmbJenisWP = new QComboBox(this);
    cmbJenisWP->setObjectName(QStringLiteral("cmbJenisWP"));
    cmbJenisWP->addItems({kPemungut, kBukanPemungut});
    cmbJenisWP->installEventFilter(this);
    entry->addWidget(new QLabel(QStringLiteral("NPWP"), this), 0, 0);
    entry->addWidget(mskNPWP, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("Nama WP"), this), 1, 0);
    entry->addWidget(txtFld[0], 1, 1);
    entry->addWidget(new QLabel(QStringLiteral("Alamat WP"), this), 2, 0);
    entry->addWidget(txtAlamat, 2, 1, 3, 1);
    entry->addWidget(new QLabel(QStringLiteral("Kode Pos "), this), 0, 2);
    entry->addWidget(txtFld[2], 0, 3);
    entry->addWidget(new QLabel(QStringLiteral("No. Telepon"), this), 1, 2);
    entry->addWidget(txtFld[3], 1, 3);
    entry->addWidget(new QLabel(QStringLiteral("Merek Usaha"), this), 2, 2);
    entry->addWidget(txtFld[4], 2, 3);
    entry->addWidget(new QLabel(QStringLiteral("Jenis WP"), this), 3, 2);
    entry->addWidget(cmbJenisWP, 3, 3);
    entry->addWidget(new QLabel(QStringLiteral("Kode Faktur"), this), 4, 2);
    entry->addWidget(txtFld[5], 4, 3);
    root->addLayout(entry);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](QPushButton*& slot, const char* name, const QString& caption) {
        slot = new QPushButton(caption, this);
        slot->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(slot);
    };
    button(cmdTambah, "cmdTambah", QStringLiteral("&Tambah"));
    button(cmdEdit, "cmdEdit", QStringLiteral("&Ubah"));
    button(cmdSimpan, "cmdSimpan", QStringLiteral("&Simpan"));
    button(cmdHapus, "cmdHapus", QStringLiteral("&Hapus"));
    buttons->addStretch();
    button(cmdTutup, "cmdTutup", QStringLiteral("Tutu&p"));
    root->addLayout(buttons);

    // Disabled entry fields read on the tooltip background.
    QList<QWidget*> entryFields{mskNPWP,   txtFld[0], txtAlamat,  txtFld[2],
                                txtFld[3], txtFld[4], cmbJenisWP, txtFld[5]};
    for (QWidget* w : entryFields) {
        QPalette p = w->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::ToolTipBase));
        // Given without a colour group, this sets blue text for the active, inactive and disabled
        // states alike, whereas the line above changes the disabled background alone.
        p.setColor(QPalette::Text, Qt::blue);
        w->setPalette(p);
    }
    for (QWidget* w : {static_cast<QWidget*>(mskNPWP), static_cast<QWidget*>(txtFld[0]),
                       static_cast<QWidget*>(txtFld[2]), static_cast<QWidget*>(txtFld[3]),
                       static_cast<QWidget*>(txtFld[4]), static_cast<QWidget*>(txtFld[5])})
        mv::Validation::enterMovesOn(w);
    // The entry fields cause no validation, so the user can move among them while the NPWP is
    // still incomplete. The check is made up for in cmdSimpan_Click.
    for (QWidget* w : entryFields) mv::Validation::setCausesValidation(w, false);
    for (QWidget* w : {static_cast<QWidget*>(cmbKriteria), static_cast<QWidget*>(txtData),
                       static_cast<QWidget*>(txtPage), static_cast<QWidget*>(cmdTutup)})
        mv::Validation::setCausesValidation(w, false);
    mv::Validation::attach(mskNPWP, [this] {
        // The result starts as false, so an error caught by guarded counts as a failed check and
        // not as a passed one.
        bool ok = false;
        mv::guarded([&] { ok = mskNPWP_Validate(); });
        return ok;
    });
    mv::Validation::attach(txtData, [this] {
        bool ok = false;
        mv::guarded([&] { ok = applyPageSize(); });
        return ok;
    });

    // The list gives the Tab order, each widget linked to the one before it. txtPage is left out
    // because nothing is typed there.
    QList<QWidget*> order{
        cmbKriteria,     lvTabelWP, chkAll,    txtData,   cmdFirstLast[0], cmdNextPrevPg[0], cmdNextPrevPg[1],
        cmdFirstLast[1], mskNPWP,   txtFld[0], txtAlamat, txtFld[2],       txtFld[3],        txtFld[4],
        cmbJenisWP,      txtFld[5], cmdTambah, cmdEdit,   cmdSimpan,       cmdHapus,         cmdTutup};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    mv::onClick(cmbKriteria, [this] { mv::guarded([this] { loadCriterion(); }); });
    mv::onClick(chkAll, [this] { mv::guarded([this] { selectAll(); }); });
    // The press is handled separately because the click itself can flip the check box. By the time
    // of cellClicked the earlier tick state could no longer be read from the item.
    connect(lvTabelWP, &QTableWidget::cellPressed, this, [this](int row, int) { rowPressed(row); });
    connect(lvTabelWP, &QTableWidget::cellClicked, this,
            [this](int row, int) { mv::guarded([this, row] { rowClicked(row); }); });
    connect(cmdFirstLast[0], &QPushButton::clicked, this,
            [this] { mv::guarded([this] { firstLast(false); }); });
    connect(cmdFirstLast[1], &QPushButton::clicked, this,
            [this] { mv::guarded([this] { firstLast(true); }); });
    connect(cmdNextPrevPg[0], &QPushButton::clicked, this,
            [this] { mv::guarded([this] { nextPrev(false); }); });
    connect(cmdNextPrevPg[1], &QPushButton::clicked, this,
            [this] { mv::guarded([this] { nextPrev(true); }); });
    connect(cmdTambah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdTambah_Click(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdEdit_Click(); }); });
    connect(cmdSimpan, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdSimpan_Click(); }); });
    connect(cmdHapus, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdHapus_Click(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
}

// Puts the window back to its starting state: browsing, 50 rows a page, page 1, all kinds. The
// page size must be in its box before loadCriterion, which reads it from there.
void frmTabelWP::activate() {
    blnUbah_ = false;
    SetBrowseControls(true);
    SetButtons(true, true, false, true);
    SetEntryEnabled(false);
    txtData->setText(QStringLiteral("50"));
    dblHalaman_ = 1;
    {
        // The signal is blocked so that resetting the criterion does not start a load of its own
        // before the one at the end.
        const QSignalBlocker block(cmbKriteria);
        cmbKriteria->setCurrentIndex(0);
    }
    {
        const QSignalBlocker block(cmbJenisWP);
        cmbJenisWP->setCurrentText(kPemungut);
    }
    loadCriterion();
}

void frmTabelWP::loadCriterion() {
    // The old rows are dropped first, so if the query throws, no rows of the former criterion stay
    // behind in the recordset.
    rsTabelWP_ = mv::Recordset();
    SetButtons(true, true, false, true);
    SetEntryEnabled(false);
    dblHalaman_ = 1;
    PartnerTable table;
    // The combo index serves as the filter: 0 for all, 1 for Pemungut, 2 for Bukan Pemungut. The
    // order of the combo items must therefore stay as it is.
    rsTabelWP_ = table.list(cmbKriteria->currentIndex());
    if (auto size = pageSizeOfBox()) ShowPage(*size);
}

// Reads the rows per page from the box at each use, so no separate copy can go stale. Empty text
// and anything that rounds to zero or less, such as 0.4, give the message and no value; callers
// then leave the page as it is.
std::optional<int> frmTabelWP::pageSizeOfBox() {
    const QString text = txtData->text().trimmed();
    if (!text.isEmpty()) {
        // A typed fraction counts as the whole number nearest to it.
        const qint32 size = mv::vb::CLng(mv::vb::CDbl(text));
        if (size > 0) return size;
    }
    mv::info(QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
    return std::nullopt;
}

// A new page size starts again at page 1, because the old page number would point at other rows.
bool frmTabelWP::applyPageSize() {
    const auto size = pageSizeOfBox();
    if (!size) return false;
    dblHalaman_ = 1;
    ShowPage(*size);
    return true;
}

// Rounds up: 120 rows at 50 a page give 2 full pages and a rest of 20, so 3 pages, while 100 rows
// give 2. An empty table counts as one page. pageSize must be above zero, which pageSizeOfBox
// ensures.
int frmTabelWP::pageCount(int pageSize) const {
    const int n = rsTabelWP_ ? rsTabelWP_.recordCount() : 0;
    if (n == 0) return 1;
    return n / pageSize + (n % pageSize != 0 ? 1 : 0);
}

// Fills the list with the page in dblHalaman_. With 120 rows and 50 a page, page 3 starts at
// recordset row 100 and shows 20 lines, numbered 1 to 20. The list is emptied first, so with no
// rows it stays blank.
void frmTabelWP::ShowPage(int pageSize) {
    lvTabelWP->setRows({});
    const int n = rsTabelWP_ ? rsTabelWP_.recordCount() : 0;
    if (n == 0) {
        dblHalaman_ = 1;
        txtPage->setText(QStringLiteral("Halaman 1 Dari 1 Halaman"));
        cmbKriteria->setFocus();
        return;
    }
    // The product is formed in 64 bits, since a large page number times a large page size could
    // overflow an int.
    const qint64 first = qint64(dblHalaman_ - 1) * pageSize;
    // A page beyond the end falls back to the starting state: page 2 at 200 a page would begin at
    // row 200 of 120. activate calls ShowPage again, but for page 1, which begins at row 0, so
    // this cannot repeat.
    if (first >= n) {
        activate();
        return;
    }
    // Kept for the methods that turn a list row back into a recordset row; it is valid for the
    // page now shown.
    firstRowOfPage_ = static_cast<int>(first);
    QList<mv::CheckListView::Row> rows;
    for (int i = firstRowOfPage_; i < n && rows.size() < pageSize; ++i) {
        rsTabelWP_.setPosition(i);
        const QString jenis = textOf(rsTabelWP_, "JENIS_WP_PARTNER").trimmed();
        // The row key is the position in the recordset and so differs between pages, while the
        // visible number starts at 1 on each page.
        rows.append(
            {QString::number(i),
             {QString::number(rows.size() + 1),
              mv::vb::Format(textOf(rsTabelWP_, "NPWP_PARTNER"), QStringLiteral("@@.@@@.@@@.@-@@@.@@@")),
              textOf(rsTabelWP_, "NAMA_WP_PARTNER").trimmed(), textOf(rsTabelWP_, "ALAMAT_PARTNER").trimmed(),
              textOf(rsTabelWP_, "KODE_POS_PARTNER").trimmed(),
              textOf(rsTabelWP_, "TELEPON_PARTNER").trimmed(),
              jenis == QStringLiteral("1") ? kPemungut : kBukanPemungut,
              textOf(rsTabelWP_, "MEREK_USAHA_PARTNER").trimmed(),
              textOf(rsTabelWP_, "KODE_FAKTUR_PARTNER").trimmed()}});
    }
    lvTabelWP->setRows(rows);
    txtPage->setText(QStringLiteral("Halaman %1 Dari %2 Halaman").arg(dblHalaman_).arg(pageCount(pageSize)));
    cmbKriteria->setFocus();
}

// The last page is worked out from the size now in the box, so a size that was just typed is taken
// into account.
void frmTabelWP::firstLast(bool last) {
    const auto size = pageSizeOfBox();
    if (!size) return;
    dblHalaman_ = last ? pageCount(*size) : 1;
    ShowPage(*size);
}

// At the first or last page the call does nothing, which keeps dblHalaman_ between 1 and the page
// count.
void frmTabelWP::nextPrev(bool next) {
    const auto size = pageSizeOfBox();
    if (!size) return;
    const int m = pageCount(*size);
    if (next && dblHalaman_ < m) {
        ++dblHalaman_;
        ShowPage(*size);
    } else if (!next && dblHalaman_ > 1) {
        --dblHalaman_;
        ShowPage(*size);
    }
}

// With an empty list the box may not stay ticked. Unticking it from code calls this method again,
// and selecting_ stops that inner call.
void frmTabelWP::selectAll() {
    if (selecting_) return;
    if (lvTabelWP->rowCount() == 0) {
        if (chkAll->isChecked()) {
            selecting_ = true;
            chkAll->setChecked(false);
            selecting_ = false;
        }
        return;
    }
    lvTabelWP->tickAllOnPage(chkAll->isChecked());
}

// Returns row numbers within the page, not recordset positions; cmdHapus_Click adds
// firstRowOfPage_ to them.
QList<int> frmTabelWP::tickedRows() const {
    // Only the shown page is ever ticked; its lines stand in page order.
    QList<int> rows;
    const QStringList onPage = lvTabelWP->keysOnPage();
    for (int r = 0; r < onPage.size(); ++r)
        if (lvTabelWP->isTicked(onPage[r])) rows.append(r);
    return rows;
}

// Remembers the tick as it was before the click, for rowClicked. A press outside the filled rows
// counts as not ticked.
void frmTabelWP::rowPressed(int row) {
    const QStringList keys = lvTabelWP->keysOnPage();
    pressedTicked_ = row >= 0 && row < keys.size() && lvTabelWP->isTicked(keys[row]);
}

// Makes a click on a row choose that row alone: all ticks are removed, then the row is ticked and
// shown in the entry. A click on a row that was already ticked leaves it unticked and clears the
// entry. Several ticks at once thus come from chkAll, not from clicking.
void frmTabelWP::rowClicked(int row) {
    const QStringList keys = lvTabelWP->keysOnPage();
    if (row < 0 || row >= keys.size()) return;
    const bool wasTicked = pressedTicked_;
    if (chkAll->isChecked()) chkAll->setChecked(false);  // unticks the page
    for (int r = 0; r < lvTabelWP->rowCount(); ++r)
        if (QTableWidgetItem* it = lvTabelWP->item(r, 0)) it->setCheckState(Qt::Unchecked);
    if (wasTicked) {
        FillEntry(false);
    } else {
        lvTabelWP->item(row, 0)->setCheckState(Qt::Checked);
        FillEntry(true, row);
    }
}

// Switched off during an addition or a change, so that page, criterion and ticks cannot move while
// the entry is being filled.
void frmTabelWP::SetBrowseControls(bool first, bool previous, bool next, bool last, bool criteria,
                                   bool selectAll, bool pageSize, bool pageBox, bool list) {
    cmdFirstLast[0]->setEnabled(first);
    cmdNextPrevPg[0]->setEnabled(previous);
    cmdNextPrevPg[1]->setEnabled(next);
    cmdFirstLast[1]->setEnabled(last);
    cmbKriteria->setEnabled(criteria);
    chkAll->setEnabled(selectAll);
    txtData->setEnabled(pageSize);
    txtPage->setEnabled(pageBox);
    lvTabelWP->setEnabled(list);
}

// Two patterns are in use: browsing enables all but Simpan, and entering enables Simpan alone.
void frmTabelWP::SetButtons(bool tambah, bool ubah, bool simpan, bool hapus) {
    cmdTambah->setEnabled(tambah);
    cmdEdit->setEnabled(ubah);
    cmdSimpan->setEnabled(simpan);
    cmdHapus->setEnabled(hapus);
}

void frmTabelWP::SetEntryEnabled(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(mskNPWP), static_cast<QWidget*>(txtFld[0]),
                       static_cast<QWidget*>(txtAlamat), static_cast<QWidget*>(txtFld[2]),
                       static_cast<QWidget*>(txtFld[3]), static_cast<QWidget*>(txtFld[4]),
                       static_cast<QWidget*>(cmbJenisWP), static_cast<QWidget*>(txtFld[5])})
        w->setEnabled(on);
}

// Empties the entry fields but not the kept old NPWP, name and address; those count only while
// blnUbah_ is true.
void frmTabelWP::ClearEntry() {
    for (QLineEdit* box : txtFld)
        if (box) box->clear();
    txtAlamat->clear();
    const QString mask = mskNPWP->inputMask();
    // The input mask is lifted while the box is cleared and then put back unchanged, so it has to
    // be read beforehand.
    mskNPWP->setInputMask(QString());
    mskNPWP->clear();
    mskNPWP->setInputMask(mask);
    cmbJenisWP->setCurrentText(kPemungut);
}

// Copies a list row to the entry and keeps its old identity for a later update. The row is counted
// within the page, and the cell helper adds 1 to skip the tick column.
void frmTabelWP::FillEntry(bool show, int row) {
    if (!show) {
        ClearEntry();
        return;
    }
    auto cell = [this, row](int column) {
        const QTableWidgetItem* it = lvTabelWP->item(row, column + 1);
        return it ? it->text().trimmed() : QString();
    };
    mskNPWP->setDigits(cell(ColNpwp));
    txtFld[0]->setText(cell(ColNama));
    txtAlamat->setPlainText(cell(ColAlamat));
    txtFld[2]->setText(cell(ColKodePos));
    txtFld[3]->setText(cell(ColTelepon));
    txtFld[4]->setText(cell(ColMerek));
    txtFld[5]->setText(cell(ColKodeFaktur));
    cmbJenisWP->setCurrentText(cell(ColJenis) == kPemungut ? kPemungut : kBukanPemungut);
    // The row the change is written into: the one shown, as stored.
    rsTabelWP_.setPosition(firstRowOfPage_ + row);
    // Read back from the box and not from the cell, which shows dots and a dash; mskNPWP_Validate
    // can then compare it with digits() directly.
    strNPWPLama_ = mskNPWP->digits();
    strNamaLama_ = textOf(rsTabelWP_, "NAMA_WP_PARTNER").trimmed();
    strAlamatLama_ = textOf(rsTabelWP_, "ALAMAT_PARTNER").trimmed();
}

// Starts an addition. It relies on blnUbah_ being false, which activate and a finished save see
// to.
void frmTabelWP::cmdTambah_Click() {
    for (int r = 0; r < lvTabelWP->rowCount(); ++r)
        if (QTableWidgetItem* it = lvTabelWP->item(r, 0)) it->setCheckState(Qt::Unchecked);
    ClearEntry();
    SetBrowseControls(false);
    SetButtons(false, false, true, false);
    SetEntryEnabled(true);
    // Must follow ClearEntry, which sets the combo to Pemungut; a new partner starts as Bukan
    // Pemungut.
    cmbJenisWP->setCurrentText(kBukanPemungut);
    mskNPWP->setFocus();
}

// Needs exactly one ticked row. With none or several it stops before any state changes, so the
// window keeps browsing.
void frmTabelWP::cmdEdit_Click() {
    const QList<int> ticked = tickedRows();
    if (ticked.isEmpty()) return mv::info(QStringLiteral("Pilih Data Yang Akan Diubah !"));
    if (ticked.size() > 1) return mv::info(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
    // The entry always holds the ticked row, however it was ticked.
    FillEntry(true, ticked.first());
    blnUbah_ = true;
    SetBrowseControls(false);
    SetButtons(false, false, true, false);
    SetEntryEnabled(true);
    mskNPWP->setFocus();
}

// Checks the NPWP from the cheapest test to the database lookup, with one message for the first
// fault found. The length test must come before the office code is cut out by position.
bool frmTabelWP::mskNPWP_Validate() {
    const QString npwp = mskNPWP->digits().trimmed();
    if (npwp.isEmpty()) {
        mv::info(QStringLiteral("NPWP WP Harus Diisi"));
        return false;
    }
    if (npwp.size() != 15) {
        mv::info(QStringLiteral("Panjang Data NPWP WP Harus 15 Digit"));
        return false;
    }
    // A nil NPWP may be shared by several partners, so it skips the remaining tests; IsEntryValid
    // looks for its duplicates by name and address.
    if (PartnerFile::isNilNpwp(npwp)) return true;
    if (npwp.mid(9, 3) == QStringLiteral("000")) {
        mv::info(QStringLiteral("Kode KPP Tidak Valid"));
        return false;
    }
    if (!IsValidNPWP(npwp)) {
        mv::info(QStringLiteral("NPWP Tidak Valid"));
        return false;
    }
    PartnerTable table;
    // A number already in the table is refused, except when a partner being changed keeps its own.
    if (table.hasNpwp(npwp) && (!blnUbah_ || npwp != strNPWPLama_)) {
        mv::info(QStringLiteral("NPWP WP Tersebut Telah Terdaftar, Silahkan Ganti NPWP Tersebut"));
        return false;
    }
    return true;
}

// Line breaks become blanks so the address is a single line, the pair first so that it gives one
// blank. The check and the save both use this text, so what is compared is also what is stored.
QString frmTabelWP::addressText() const {
    QString a = txtAlamat->toPlainText();
    a.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    a.replace(u'\n', u' ');
    a.replace(u'\r', u' ');
    return a.trimmed();
}

bool frmTabelWP::IsEntryValid() {
    // A name or address of blanks only would be stored empty: it counts as
    // not filled in.
    if (txtFld[0]->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Nama WP Harus Diisi"));
        txtFld[0]->setFocus();
        return false;
    }
    if (addressText().isEmpty()) {
        mv::info(QStringLiteral("Alamat WP Harus Diisi"));
        txtAlamat->setFocus();
        return false;
    }
    const QString npwp = mskNPWP->digits();
    if (PartnerFile::isNilNpwp(npwp)) {
        const QString name = txtFld[0]->text().trimmed();
        const QString address = addressText();
        PartnerTable table;
        // A changed partner that keeps NPWP, name and address would find itself in the table, so
        // the lookup is skipped when all three are as before.
        const bool unchanged =
            blnUbah_ && npwp == strNPWPLama_ && name == strNamaLama_ && address == strAlamatLama_;
        if (!unchanged && table.hasPartner(npwp, name, address)) {
            mv::info(QStringLiteral("NPWP Nihil Dengan : \r\n\r\nNama     : ") + name +
                     QStringLiteral("\r\nAlamat   : ") + address +
                     QStringLiteral("\r\n\r\nTersebut Telah Terdaftar"));
            mskNPWP->setFocus();
            return false;
        }
    }
    return true;
}

// Cancel goes back to the entry with everything kept. No drops the entry and returns to browsing
// without storing. Yes stores first and reaches the same return path once the commit has
// succeeded.
void frmTabelWP::cmdSimpan_Click() {
    // The NPWP check runs before any save, wherever the focus came from.
    if (!mskNPWP_Validate()) {
        mskNPWP->setFocus();
        return;
    }
    if (!IsEntryValid()) return;
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == mv::Answer::Cancel) {
        mskNPWP->setFocus();
        return;
    }
    if (answer == mv::Answer::Yes) {
        PartnerTable::Partner p;
        p.npwp = mskNPWP->digits();
        p.nama = txtFld[0]->text().trimmed();
        p.kodeFaktur = txtFld[5]->text().trimmed();
        p.kodePos = txtFld[2]->text().trimmed();
        p.telepon = txtFld[3]->text().trimmed();
        p.merekUsaha = txtFld[4]->text().trimmed();
        p.alamat = addressText();
        p.jenis = cmbJenisWP->currentText() == kPemungut ? 1 : 2;
        mv::ActionScope scope;
        try {
            PartnerTable table;
            // The change passes the old NPWP, name and address together, since a nil NPWP alone
            // does not single out one partner.
            if (blnUbah_)
                table.update(strNPWPLama_, strNamaLama_, strAlamatLama_, p);
            else
                table.insert(p);
        } catch (const mv::Error& e) {
            scope.fail(e);
        }
        // A partner that did not land stays in the entry, nothing lost.
        if (!scope.commit()) return;
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
    }
    // The browse controls are enabled before the reload because ShowPage sets the focus to
    // cmbKriteria, and a disabled widget cannot take it. The buttons and the entry fields are
    // reset by loadCriterion.
    SetBrowseControls(true);
    ClearEntry();
    blnUbah_ = false;
    loadCriterion();
}

void frmTabelWP::cmdHapus_Click() {
    const QList<int> ticked = tickedRows();
    if (ticked.isEmpty()) return mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus !"));
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    {
        // One scope covers all ticked rows, and its block ends before the success message is
        // shown. If an mv::Error interrupts the loop, the rows after it are not tried.
        mv::ActionScope scope(mv::ActionKind::Delete);
        try {
            PartnerTable table;
            for (int r : ticked) {
                rsTabelWP_.setPosition(firstRowOfPage_ + r);
                // The values go out as they are stored, without the trimming done for display, so
                // they can still match the row they came from.
                table.remove(textOf(rsTabelWP_, "NPWP_PARTNER"), textOf(rsTabelWP_, "NAMA_WP_PARTNER"),
                             textOf(rsTabelWP_, "ALAMAT_PARTNER"));
            }
        } catch (const mv::Error& e) {
            scope.fail(e);
        }
        // After a failed commit the list and its ticks stay, and the user can try again.
        if (!scope.commit()) return;
    }
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
    chkAll->setChecked(false);
    ClearEntry();
    SetButtons(true, true, false, true);
    SetEntryEnabled(false);
    loadCriterion();
}

bool frmTabelWP::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == txtAlamat && enter) return true;  // no line break is typed
        // Enter and Tab both lead from the kind to the invoice code. Shift+Tab normally arrives as
        // Key_Backtab and is left to Qt.
        if (watched == cmbJenisWP && (enter || key->key() == Qt::Key_Tab)) {
            txtFld[5]->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (watched == txtData && enter) {
            // Enter applies the size while the focus is still in the box. The result is not needed
            // here, as applyPageSize shows its own message.
            mv::guarded([this] { applyPageSize(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
// This static object registers the window under its name when the program starts, together with a
// function that builds it on request, so the name in the string is the key for opening it.
const mv::WindowRegistration kTabelWP(QStringLiteral("frmTabelWP"),
                                      [](QWidget* parent) { return std::make_unique<frmTabelWP>(parent); });
}  // namespace
