/*
 * Turns the picked return kind, month and year into a list of correction numbers and deletes the
 * ticked ones. The constructor just builds and wires the widgets; activated() fills the selectors
 * with filling_ set, so that filling them does not start lookups, and then loads the list once.
 * Later choices go through RefreshDaftarSPT, which empties the list and asks CGeneralClass for the
 * latest correction. cmdHapusSPT_Click asks for that number again before each deletion and reloads
 * the list at the end. Drop-down positions must match CodeSets::kFamilyRecords, since the kind is
 * found by position.
 */
#include "frmHapusSPT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CGeneralClass.h"
#include "ChildFrame.h"
#include "CodeSets.h"
#include "DatePicker.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "mCommon.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10036;
const QString kInformasi = QStringLiteral("INFORMASI");

// The return kinds in the order of the drop-down.
using Kind = CodeSets::Family;

// The clamp keeps the index inside the table: an empty drop-down reports position -1, which
// becomes 0, the first kind. The reference points into the table, so callers may hold it while the
// drop-down changes.
const Kind& kindAt(int position) {
    return CodeSets::kFamilyRecords[static_cast<size_t>(
        std::clamp(position, 0, int(CodeSets::kFamilyRecords.size()) - 1))];
}

bool isCollector() {
    return shell().gJenisWP == u"Pemungut";
}

// Kinds flagged collectorStatus have a second caption, used when the taxpayer status is anything
// but "Pemungut". FillJenisSPT makes the same choice for the drop-down, so the two must change
// together.
QString rowTextOf(const Kind& k) {
    return k.collectorStatus && !isCollector() ? k.captions.rowNonCollector : k.captions.row;
}

// Handlers report an error by its description; the ones that act on data
// add its number.
}  // namespace

// No selector is filled and no lookup is made here. Both wait for activated(), which needs the
// signal connections made below to be guarded by filling_.
frmHapusSPT::frmHapusSPT(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmHapusSPT"));
    setWindowTitle(QStringLiteral("Hapus SPT REd Evuv"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    auto* selectors = new QHBoxLayout;
    cmbSPT = new QComboBox(this);
    cmbSPT->setObjectName(QStringLiteral("cmbSPT"));
    mv::pickOnly(cmbSPT);
    cmbBln = new QComboBox(this);
    cmbBln->setObjectName(QStringLiteral("cmbBln"));
    mv::pickOnly(cmbBln);
    dtpThPajak = new QDateEdit(this);
    dtpThPajak->setObjectName(QStringLiteral("dtpThPajak"));
    dtpThPajak->setLocale(mv::vb::displayLocale());
    dtpThPajak->setDisplayFormat(QStringLiteral("yyyy"));
    DatePicker::tabLeaves(dtpThPajak);
    mv::addLabelled(selectors, this, QStringLiteral("Jenis SPT REd Evuv :"), cmbSPT);
    selectors->addSpacing(12);
    mv::addLabelled(selectors, this, QStringLiteral("Zuvu Pajak :"), cmbBln);
    selectors->addSpacing(12);
    mv::addLabelled(selectors, this, QStringLiteral("Tahun Pajak :"), dtpThPajak);
    selectors->addStretch();
    root->addLayout(selectors);

    lvData = new mv::CheckListView(this);
    lvData->setObjectName(QStringLiteral("lvData"));
    lvData->setTickMode(mv::CheckListView::TickMode::Window);
    lvData->setHeaders({QString(), QStringLiteral("Uraian"), QStringLiteral("Zuvu Pajak"),
                        QStringLiteral("Tahun Pajak"), QStringLiteral("Pembetulan"),
                        QStringLiteral("Kode Form")});
    // Columns 2 to 4 hold month, year and correction as numbers, in the order in which
    // FillDaftarSPT writes its cells. cmdHapusSPT_Click reads the correction back from column 4,
    // so moving a column means changing all three places.
    for (int c = 2; c <= 4; ++c) lvData->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    lvData->setSelectionMode(QAbstractItemView::SingleSelection);
    lvData->setWordWrap(false);
    lvData->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lvData->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int c = 2; c <= 5; ++c)
        lvData->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    root->addWidget(lvData, 1);

    auto* bottom = new QHBoxLayout;
    chkAll = new QCheckBox(QStringLiteral("&Pilih Semua"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    bottom->addWidget(chkAll);
    bottom->addStretch();
    cmdHapusSPT = mv::addButton(bottom, this, "cmdHapusSPT", QStringLiteral("&Hapus SPT"));
    cmdKeluar = mv::addButton(bottom, this, "cmdKeluar", QStringLiteral("&Tutup"));
    cmdHelp = mv::addButton(bottom, this, "cmdHelp", QStringLiteral("H&elp"));
    root->addLayout(bottom);
    resize(680, 360);

    setTabOrder(cmbSPT, cmbBln);
    setTabOrder(cmbBln, dtpThPajak);
    setTabOrder(dtpThPajak, lvData);
    setTabOrder(lvData, chkAll);
    setTabOrder(chkAll, cmdHapusSPT);
    setTabOrder(cmdHapusSPT, cmdKeluar);
    setTabOrder(cmdKeluar, cmdHelp);

    // The three selectors hand their key presses to eventFilter first, which is what lets Enter
    // walk through them.
    for (QWidget* w :
         {static_cast<QWidget*>(cmbSPT), static_cast<QWidget*>(cmbBln), static_cast<QWidget*>(dtpThPajak)})
        w->installEventFilter(this);
    mv::onClick(cmbSPT, [this] { mv::guarded([this] { RefreshDaftarSPT(); }); });
    mv::onClick(cmbBln, [this] { mv::guarded([this] { RefreshDaftarSPT(); }); });
    // QDateEdit sends dateChanged for a date set by code as well as by the user, so InitTahunPajak
    // would start a lookup from here if filling_ were not set.
    connect(dtpThPajak, &QDateEdit::dateChanged, this,
            [this] { mv::guarded([this] { RefreshDaftarSPT(); }); });
    connect(lvData, &mv::CheckListView::rowClicked, this,
            [this](int row) { mv::guarded([this, row] { lvData_Click(row); }); });
    mv::onClick(chkAll, [this] { mv::guarded([this] { chkAll_Click(); }); });
    connect(cmdHapusSPT, &QPushButton::clicked, this,
            [this] { mv::guarded([this] { cmdHapusSPT_Click(); }, mv::ErrorText::DescriptionAndNumber); });
    connect(cmdKeluar, &QPushButton::clicked, this,
            [this] { mv::guarded([this] { cmdKeluar_Click(); }, mv::ErrorText::DescriptionAndNumber); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { SetingSPT::ShowHelp(1, kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });
}

// Qt sends ParentChange when the widget is put into another parent, so the fixed frame is applied
// at that moment and not in the constructor.
bool frmHapusSPT::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Handles just Enter and Return; other keys and events go to the base class. The watched widget
// decides the next stop, and anything that is neither cmbSPT nor cmbBln counts as the year picker.
bool frmHapusSPT::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter takes the choice and moves on: kind, month, year, then
            // the deletion button.
            QWidget* next = watched == cmbSPT   ? static_cast<QWidget*>(cmbBln)
                            : watched == cmbBln ? static_cast<QWidget*>(dtpThPajak)
                                                : static_cast<QWidget*>(cmdHapusSPT);
            // The list is reloaded before the focus moves, so the deletion button is reached with
            // rows that match the selectors. Returning true below keeps the key from the selector
            // itself.
            mv::guarded([this] { RefreshDaftarSPT(); }, mv::ErrorText::DescriptionAndNumber);
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Puts the window back to its starting state: current month, current year, first kind. The mode
// flags of the shell are set to the same values again in cmdKeluar_Click.
void frmHapusSPT::activated() {
    chkAll->setChecked(false);
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    // While this is set RefreshDaftarSPT returns at once. Without it, lookups could run with
    // selectors that are only half filled, such as a month without a kind. It must be cleared
    // before the refresh below, or the list would stay empty.
    filling_ = true;
    FillZuvuPajak();
    InitTahunPajak();
    FillJenisSPT();
    filling_ = false;
    RefreshDaftarSPT();
    cmbSPT->setFocus(Qt::OtherFocusReason);
}

// Adds one entry per family record in table order. Sorting the entries or putting another one in
// front would make kindAt return the wrong kind, and with it the wrong return to delete.
void frmHapusSPT::FillJenisSPT() {
    cmbSPT->clear();
    for (const Kind& k : CodeSets::kFamilyRecords)
        cmbSPT->addItem(k.collectorStatus && !isCollector() ? k.captions.pickerNonCollector
                                                            : k.captions.picker);
    cmbSPT->setCurrentIndex(0);
}

void frmHapusSPT::FillZuvuPajak() {
    cmbBln->clear();
    // Months are written with two digits, "01" to "12". In March the current month is 3, so index
    // 2 is selected, which shows "03".
    for (int m = 1; m <= 12; ++m) cmbBln->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cmbBln->setCurrentIndex(mv::clock().today().month() - 1);
}

void frmHapusSPT::InitTahunPajak() {
    const QDate today = mv::clock().today();
    // The limit is today, so a later year cannot be chosen: while today lies in 2009, the picker
    // stops at 2009.
    dtpThPajak->setMaximumDate(today);
    dtpThPajak->setDate(today);
}

// Reads the number from the shown text, so "06" gives 6. An empty drop-down gives 0.
int frmHapusSPT::month() const {
    return cmbBln->currentText().toInt();
}

int frmHapusSPT::year() const {
    return dtpThPajak->date().year();
}

// Tests for the exact status "Bukan Pemungut", whereas isCollector() tests for "Pemungut". A third
// status value would thus get the non-collector captions but the "SPT" wording.
bool frmHapusSPT::sspWording() const {
    return shell().gJenisWP == u"Bukan Pemungut" && kindAt(cmbSPT->currentIndex()).article == 22;
}

// The bracket is left open on purpose of the callers' text: one closes it with " )", the others
// append the correction number first. June 2009 ends in "06/2009".
QString frmHapusSPT::periodText() const {
    return QStringLiteral("(%1 Untuk Zuvu Pajak: %2/%3")
        .arg(cmbSPT->currentText(), cmbBln->currentText())
        .arg(year());
}

void frmHapusSPT::RefreshDaftarSPT() {
    if (filling_) return;
    mv::BusyCursor busy;
    chkAll->setChecked(false);
    // The old rows go before the lookup, so a failed one leaves an empty list and not the rows of
    // the period chosen before.
    lvData->setRows({});
    FillDaftarSPT();
}

void frmHapusSPT::FillDaftarSPT() {
    const Kind& k = kindAt(cmbSPT->currentIndex());
    CGeneralClass general;
    const int latest = general.aMaxKdPembetulan(shell().gNPWP, k.taxKind, month(), k.returnForm, year());
    // A failed lookup lists nothing: a row "0" would offer correction 0 for
    // deletion while later corrections may exist.
    if (latest < 0) return;
    QList<mv::CheckListView::Row> rows;
    // The rows are counted down from the latest number and not read one by one: latest 2 gives
    // rows 2, 1 and 0, and latest 0 gives a single row. The falling order matters to
    // cmdHapusSPT_Click, which works through the ticks from the top.
    for (int n = latest; n >= 0; --n)
        rows.append({QString::number(n),
                     {rowTextOf(k), QString::number(month()), QString::number(year()), QString::number(n),
                      k.returnForm}});
    lvData->setRows(rows);
}

// Copies the state of the box to the rows. With an empty list the box is unticked again, so it
// never claims a selection that does not exist.
void frmHapusSPT::chkAll_Click() {
    if (lvData->rowTotal() == 0) {
        if (chkAll->isChecked()) chkAll->setChecked(false);
        return;
    }
    for (int r = 0; r < lvData->rowTotal(); ++r) lvData->setTickedRow(r, chkAll->isChecked());
}

// A click on a row makes the selection exclusive: the other rows lose their ticks and the clicked
// one is flipped. Clicking the only ticked row therefore leaves nothing ticked. Several rows are
// ticked together through chkAll.
void frmHapusSPT::lvData_Click(int row) {
    chkAll->setChecked(false);
    if (lvData->rowTotal() == 0) return;
    const bool ticked = lvData->isTickedRow(row);
    for (int r = 0; r < lvData->rowTotal(); ++r)
        if (r != row) lvData->setTickedRow(r, false);
    lvData->setTickedRow(row, !ticked);
}

// Checks the input in steps: no rows, then no ticks, each with its own message. After that the
// ticked corrections are handled one at a time, and the first failure or refused number ends the
// loop.
void frmHapusSPT::cmdHapusSPT_Click() {
    const Kind& k = kindAt(cmbSPT->currentIndex());
    const QString what = sspWording() ? QStringLiteral("SSP PPh Pasal 22") : QStringLiteral("SPT");
    const int rowCount = lvData->rowTotal();
    if (rowCount == 0) {
        mv::msgBox(QStringLiteral("Tidak Ada Data %1 Yang Dapat Dihapus\r\n").arg(what) + periodText() +
                       QStringLiteral(" )"),
                   mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        RefreshDaftarSPT();
        return;
    }
    bool anyTicked = false;
    for (int r = 0; r < rowCount && !anyTicked; ++r) anyTicked = lvData->isTickedRow(r);
    if (!anyTicked) {
        mv::msgBox(QStringLiteral("Pilih Data %1 Yang Akan Dihapus !").arg(what), mv::Buttons::Ok,
                   mv::Icon::Information, kInformasi);
        return;
    }

    Shell& s = shell();
    // The rows are read before the loop: the list is rebuilt only after it.
    QStringList ticked;
    for (int r = 0; r < rowCount; ++r)
        if (lvData->isTickedRow(r)) ticked << lvData->item(r, 4)->text();
    for (const QString& n : ticked) {
        // The latest number is looked up anew on each pass, because a deletion changes it. With 2,
        // 1 and 0 ticked, 1 passes the test below only after 2 is gone.
        CGeneralClass general;
        const int latest = general.aMaxKdPembetulan(s.gNPWP, k.taxKind, month(), k.returnForm, year());
        // A lookup that failed has shown its message: nothing is deleted.
        if (latest == CGeneralClass::kQueryFailed) break;
        // Keeps the stored corrections without gaps. If the user answers No for 2, the loop goes
        // on to 1, finds that 2 is still the latest, shows this message and stops.
        if (n.toInt() != latest) {
            mv::msgBox(
                QStringLiteral("Data %1 Pembetulan Ke: %2 Tersebut Bukan Data Pembetulan Terakhir, \r\n"
                               "Pilih Data %1 Yang Akan Dihapus Dengan Kode Pembetulan Terakhir\r\n")
                        .arg(what, n) +
                    periodText() + QStringLiteral(" Dan Pembetulan Ke: %1)").arg(n),
                mv::Buttons::Ok, mv::Icon::Information, kInformasi);
            break;
        }
        if (mv::msgBox(QStringLiteral("Apakah Data %1 Pembetulan Ke: %2 Tersebut Akan Dihapus?").arg(what, n),
                       mv::Buttons::YesNo, mv::Icon::Question,
                       QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
            continue;
        // Declared outside the block so that the busy cursor ends with the block, before the
        // result is shown in a message box.
        bool deleted = false;
        {
            mv::BusyCursor busy;
            deleted = general.pDelete(s.gNPWP, k.taxKind, month(), year(), n.toInt());
        }
        // The deletion reported its failure; the list shows what is left.
        if (!deleted) break;
        mv::msgBox(QStringLiteral("Data Berhasil Dihapus\r\n") + periodText() +
                       QStringLiteral(" Dan Pembetulan Ke: %1)").arg(n),
                   mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        // Work windows of the deleted period cannot open until it is set up
        // again, whatever correction the context holds.
        Shell::Period& p = s.period(k.article);
        // The period texts are compared as numbers, so "6", "06" and " 6 " all match June. The
        // menu of the article is switched off only if the shell holds the deleted month and year.
        if (p.month.trimmed().toInt() == month() && p.year.trimmed().toInt() == year())
            mCommon::SetArticleMenu(k.article, false);
    }
    // Reached after a break as well, so the list is reloaded even when just some of the ticked
    // corrections were deleted.
    RefreshDaftarSPT();
}

void frmHapusSPT::cmdKeluar_Click() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    mv::CloseQuery::closeWindow(this);
}

namespace {
// Constructed with the program's other static objects; it registers a factory for the window under
// this name, so no other code has to create the class directly.
const mv::WindowRegistration kHapusSPT(QStringLiteral("frmHapusSPT"),
                                       [](QWidget* parent) { return std::make_unique<frmHapusSPT>(parent); });
}  // namespace
