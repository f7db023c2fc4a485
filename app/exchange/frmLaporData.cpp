/*
 * Reports one tax return per run. The three pickers feed TampilDaftarSPT, which lists the
 * corrections of the chosen return; ticking a row runs HitungJumlahSPT, which weighs due tax
 * against payments and leaves its verdict in bolDapatLapor_, the nil flags, dJmlNKLB_ and
 * computedRow_. cmdEkspor_Click reads that state, settles the file path with the user and hands
 * the work to CLaporData. Rebuilding the list drops the tick and the verdict, so the tick has to
 * come after the last picker change. A taxpayer with the status "Bukan Pemungut" reports a family
 * that depends on collector status without any amounts.
 */
#include "frmLaporData.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "CGeneralClass.h"
#include "CLaporData.h"
#include "ChildFrame.h"
#include "CodeSets.h"
#include "DatePicker.h"
#include "FamilyDescriptor.h"
#include "ReportingAmounts.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "mv/BusyCursor.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10203;
const QString kInformasi = QStringLiteral("INFORMASI");
// The order of the entries matters: cmdEkspor_Click compares the chosen filter with the first one
// to decide between .csv and .txt.
const QString kFilter = QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)");

using Kind = CodeSets::Family;

// The picker offers the families that are built, each holding its article.
const Kind& kindAt(const QComboBox* box, int position) {
    // A box without a selection reports -1, which is read as the first item. An article that no
    // family owns falls back to the first record, so callers get a valid reference in either case.
    const Kind* k = CodeSets::familyOfArticle(box->itemData(std::max(position, 0)).toInt());
    return k ? *k : CodeSets::kFamilyRecords[0];
}

bool isCollector() {
    return FamilyDescriptor::of(CodeSets::TaxKind::PPh22).isCollector(shell().gJenisWP);
}

// Compares with one exact text, while isCollector asks the family descriptor. The two are separate
// tests, so do not replace one by the negation of the other.
bool isNonCollector() {
    return shell().gJenisWP == u"Bukan Pemungut";
}

QString amountText(double v) {
    return mv::vb::Format(v, QStringLiteral("#,##0"));
}

// Text that does not parse raises a type mismatch instead of yielding 0, because 0 is a real
// correction number and would pick the original return.
int number(const QString& text) {
    const std::optional<qint32> n = mv::stored::parseInteger(text.trimmed());
    if (!n) throw mv::typeMismatchError();
    return *n;
}

}  // namespace

// Builds the widgets and their connections but loads no data; the pickers and the list stay empty
// until activated() fills them.
frmLaporData::frmLaporData(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmLaporData"));
    setWindowTitle(QStringLiteral("Pelaporan Data SPT REd Evuv Ke Kantor Pelayanan Pajak (KPP)"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    auto* pickers = new QHBoxLayout;
    cmbSPT = new QComboBox(this);
    cmbSPT->setObjectName(QStringLiteral("cmbSPT"));
    mv::pickOnly(cmbSPT);
    // Wide enough for the longest kind before the items are filled in.
    cmbSPT->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Index 3 is taken to hold the longest caption, so a reordered record table or a longer
    // caption elsewhere needs a new index here.
    cmbSPT->setMinimumContentsLength(int(CodeSets::kFamilyRecords[3].captions.picker.size()) + 1);
    cmbMsPajak = new QComboBox(this);
    cmbMsPajak->setObjectName(QStringLiteral("cmbMsPajak"));
    mv::pickOnly(cmbMsPajak);
    DtThPajak = new QDateEdit(this);
    DtThPajak->setObjectName(QStringLiteral("DtThPajak"));
    DtThPajak->setLocale(mv::vb::displayLocale());
    DtThPajak->setDisplayFormat(QStringLiteral("yyyy"));
    DatePicker::tabLeaves(DtThPajak);
    mv::addLabelled(pickers, this, QStringLiteral("&Jenis SPT REd Evuv :"), cmbSPT);
    pickers->addSpacing(12);
    mv::addLabelled(pickers, this, QStringLiteral("&Zuvu Pajak :"), cmbMsPajak);
    pickers->addSpacing(12);
    mv::addLabelled(pickers, this, QStringLiteral("Tahun &Pajak :"), DtThPajak);
    pickers->addStretch();
    root->addLayout(pickers);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* inFrame = new QVBoxLayout(frame);
    lvData = new QTreeWidget(frame);
    lvData->setObjectName(QStringLiteral("lvData"));
    lvData->setRootIsDecorated(false);
    lvData->setUniformRowHeights(true);
    lvData->setHeaderLabels({QStringLiteral("Uraian"), QStringLiteral("Zuvu Pajak"),
                             QStringLiteral("Tahun Pajak"), QStringLiteral("Pembetulan"),
                             QStringLiteral("Kode Form")});
    lvData->header()->setStretchLastSection(false);
    lvData->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= 4; ++c) lvData->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Five rows without scrolling.
    const int rowHeight = lvData->fontMetrics().height() + 8;
    lvData->setMinimumHeight(lvData->header()->sizeHint().height() + 5 * rowHeight +
                             2 * lvData->frameWidth() + 4);
    lvData->setMinimumWidth(
        lvData->fontMetrics().horizontalAdvance(
            QStringLiteral("  Data SSP REd Evuv Pasal 22 Zuvu Pajak Tahun Pajak Pembetulan Kode Form ")) +
        80);
    // The filter lets eventFilter see the Space key before the list handles it.
    lvData->installEventFilter(this);
    inFrame->addWidget(lvData, 1);

    auto* amounts = new QGridLayout;
    const char* captions[] = {"Jumlah PPh Terutang (Rp.)", "Jumlah SSP (Rp.)", "Jumlah PBK (Rp.)",
                              "(Jumlah PPh Terutang) - (Jumlah SSP + PBK)  (Rp.)"};
    // Addresses of the members, so that the loop below can store each new box in its own field;
    // captions, boxes and names must keep the same order.
    QLineEdit** boxes[] = {&txtSPT, &txtSSP, &txtPBK, &txtTotal};
    const char* names[] = {"txtSPT", "txtSSP", "txtPBK", "txtTotal"};
    for (int i = 0; i < 4; ++i) {
        Label2[i] = new QLabel(QLatin1StringView(captions[i]), frame);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        auto* box = new QLineEdit(frame);
        box->setObjectName(QLatin1StringView(names[i]));
        mv::setEntryLocked(box, true);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The sample text has parentheses because an overpayment is shown in them.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("(999.999.999.999)")) + 24);
        *boxes[i] = box;
        amounts->addWidget(Label2[i], i, 0);
        amounts->addWidget(box, i, 1);
    }
    amounts->setColumnStretch(0, 1);
    inFrame->addLayout(amounts);
    Line1 = new QFrame(frame);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    inFrame->addWidget(Line1);
    root->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    cmdEkspor = mv::addButton(buttons, this, "cmdEkspor",
                              QStringLiteral("&Lapor Data SPT Ke Kantor Pelayan Pajak (KPP)"));
    buttons->addStretch();
    cmdHelp = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    cmdTutup = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    root->addLayout(buttons);

    setTabOrder(cmbSPT, cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, cmdEkspor);
    setTabOrder(cmdEkspor, lvData);
    setTabOrder(lvData, cmdHelp);
    setTabOrder(cmdHelp, cmdTutup);

    // Leaving a picker by Enter or Tab takes its choice: the list is built
    // again, then the focus moves on.
    const std::pair<QWidget*, QWidget*> moves[] = {
        {cmbSPT, cmbMsPajak}, {cmbMsPajak, DtThPajak}, {DtThPajak, cmdEkspor}};
    // The callback returns true whatever happens to the rebuild, so a failed lookup does not hold
    // the focus in the picker.
    for (const auto& [box, next] : moves) {
        mv::Validation::attach(box, [this] {
            mv::guarded([this] { TampilDaftarSPT(); });
            return true;
        });
        mv::Validation::enterMovesTo(box, next);
    }
    mv::onClick(cmbSPT,
                [this] { mv::guarded([this] { TampilDaftarSPT(); }, mv::ErrorText::DescriptionAndNumber); });
    mv::onClick(cmbMsPajak,
                [this] { mv::guarded([this] { TampilDaftarSPT(); }, mv::ErrorText::DescriptionAndNumber); });
    // This signal also fires when code sets the date, which is why activated() raises filling_
    // while it prepares the pickers.
    connect(DtThPajak, &QDateEdit::dateChanged, this, [this] { mv::guarded([this] { TampilDaftarSPT(); }); });
    connect(lvData, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { mv::guarded([this, item] { lvData_Click(item); }); });
    connect(cmdEkspor, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdEkspor_Click(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdTutup_Click(); }); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });
}

// The reparenting event is the point at which the window is put into its frame, so the fixed size
// is applied here and not in the constructor.
bool frmLaporData::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

bool frmLaporData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvData && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space && lvData->currentItem()) {
            // Space ticks the row as a click does.
            mv::guarded([this] { lvData_Click(lvData->currentItem()); });
            // Reporting the key as handled keeps the list from acting on it a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Puts the screen back to its starting state: today's period, the first offered family and a fresh
// list. A tick or period chosen before is lost.
void frmLaporData::activated() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    // Filling and selecting would otherwise rebuild the list, with its lookup, several times and
    // from half-filled pickers. The flag must be lowered again before the one rebuild at the end.
    filling_ = true;
    cmbMsPajak->clear();
    // The position is the month minus one, and the two-digit text, such as "03" for March, goes
    // into the file name and to the writer.
    for (int m = 1; m <= 12; ++m) cmbMsPajak->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    const QDate today = mv::clock().today();
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    // The maximum comes first: a screen left open past midnight still has yesterday as its limit,
    // and the new date would be cut back to it.
    DtThPajak->setMaximumDate(today);
    DtThPajak->setDate(today);
    cmbSPT->clear();
    // The article number travels as item data; kindAt reads it back, so positions in the box need
    // not match positions in the record table.
    for (const Kind& k : CodeSets::kFamilyRecords)
        if (CodeSets::isOffered(k.article)) cmbSPT->addItem(k.captions.picker, k.article);
    cmbSPT->setCurrentIndex(0);
    filling_ = false;
    TampilDaftarSPT();
    cmbSPT->setFocus(Qt::OtherFocusReason);
}

void frmLaporData::showAmounts(bool shown) {
    for (QWidget* w :
         {static_cast<QWidget*>(txtSPT), static_cast<QWidget*>(txtSSP), static_cast<QWidget*>(txtPBK),
          static_cast<QWidget*>(txtTotal), static_cast<QWidget*>(Line1)})
        w->setVisible(shown);
    for (QLabel* l : Label2) l->setVisible(shown);
}

// Blank boxes mean that nothing has been computed, unlike a computed amount of zero, which shows
// as "0".
void frmLaporData::clearAmounts() {
    for (QLineEdit* box : {txtSPT, txtSSP, txtPBK, txtTotal}) box->clear();
}

// Rebuilds the list for the current pickers. The old rows and the verdict are dropped before the
// lookup, so an early return leaves nothing that could be reported.
void frmLaporData::TampilDaftarSPT() {
    if (filling_) return;
    mv::BusyCursor busy;
    clearAmounts();
    lvData->clear();
    computedRow_ = -1;
    bolDapatLapor_ = false;
    showAmounts(true);
    const int position = cmbSPT->currentIndex();
    const Kind& k = kindAt(cmbSPT, position);
    QString label = k.captions.row;
    // For these families a taxpayer who is not a collector gets another row caption, and the
    // amount boxes are hidden.
    if (k.collectorStatus && !isCollector()) {
        label = k.captions.rowNonCollector;
        showAmounts(false);
    }
    const int month = cmbMsPajak->currentIndex() + 1;
    const int year = DtThPajak->date().year();
    CGeneralClass general;
    const int latest = general.aMaxKdPembetulan(shell().gNPWP, k.taxKind, month, k.returnForm, year);
    // A failed lookup has told its message and lists nothing: a made-up row
    // "0" could be reported while later corrections exist.
    if (latest < 0) return;
    // Newest first: a latest correction of 2 gives the rows 2, 1 and 0, where 0 is the original
    // return. With a latest of 0 there is one row.
    for (int c = latest; c >= 0; --c) {
        // HitungJumlahSPT and cmdEkspor_Click read these texts back by column number: 1 month, 2
        // year, 3 correction, 4 form. Moving a column means changing them too.
        auto* item = new QTreeWidgetItem(
            lvData, {label, QString::number(month), QString::number(year), QString::number(c), k.returnForm});
        // The row is not user-checkable, so Qt does not toggle the box itself; lvData_Click does
        // it. With that flag set, a click on the box would be toggled twice.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
        for (int col = 1; col <= 3; ++col) item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Keeps at most one row ticked. A click on the ticked row unticks it, and the call at the end then
// clears the amounts.
void frmLaporData::lvData_Click(QTreeWidgetItem* item) {
    if (!item || lvData->topLevelItemCount() == 0) return;
    for (int r = 0; r < lvData->topLevelItemCount(); ++r) {
        QTreeWidgetItem* other = lvData->topLevelItem(r);
        if (other != item) other->setCheckState(0, Qt::Unchecked);
    }
    const bool ticked = item->checkState(0) != Qt::Checked;
    item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    lvData->setCurrentItem(item);
    HitungJumlahSPT(item, ticked);
}

// Both flags are set together so that they cannot contradict each other: (1, 0) is a nil return,
// (0, 1) one with amounts.
void frmLaporData::SetStatusSPT(quint8 nihil, quint8 tidakNihil) {
    btNihil_ = nihil;
    btTidakNihil_ = tidakNihil;
}

// Computes the amounts of the ticked row and decides whether it may be reported. computedRow_ is
// set last, so a failure or an exception on the way leaves -1 and the report command refuses.
void frmLaporData::HitungJumlahSPT(QTreeWidgetItem* item, bool ticked) {
    // Nothing of an earlier tick stands until this row has been computed.
    bolDapatLapor_ = false;
    computedRow_ = -1;
    clearAmounts();
    if (!ticked) return;
    const QString form = item->text(4).trimmed();
    const Kind* family = CodeSets::familyOfReturnForm(form);
    // Holds for a family's main return form where collector status counts and the taxpayer is not
    // a collector; no amounts are computed then.
    const bool nonCollectorPPh22 =
        family && form == family->returnForm && family->collectorStatus && !isCollector();
    ReturnAmounts a;
    if (!nonCollectorPPh22) {
        const int month = number(item->text(1));
        const int year = number(item->text(2));
        const int corr = number(item->text(3));
        if (std::unique_ptr<ReportingAmount> family = ReportingAmounts::instance().create(form)) {
            // Assumes a return with amounts first and corrects this once the result says it is
            // nil.
            SetStatusSPT(0, 1);
            const std::optional<ReturnAmounts> computed =
                family->compute(shell().gNPWP, month, year, corr, cmbMsPajak->currentText(),
                                QString::number(DtThPajak->date().year()));
            // Without a result the boxes stay blank and the row is not reportable.
            if (!computed) return;
            a = *computed;
            if (a.nil) SetStatusSPT(1, 0);
            // Stored without its sign; the writer receives it as its last argument.
            dJmlNKLB_ = std::abs(a.dueTax);
        }
    } else if (isNonCollector()) {
        // The row counts as handled although bolDapatLapor_ stays false; cmdEkspor_Click lets it
        // through by its own exemption test.
        computedRow_ = lvData->indexOfTopLevelItem(item);
        return;
    }
    // Due tax of 1,000,000 against 600,000 SSP and 500,000 PBK gives -100,000: reportable, shown
    // as 100,000 in parentheses. The fraction is dropped before the test, so a shortfall of 0.4
    // becomes 0 and counts as paid.
    const double difference = mv::vb::Int(a.dueTax - (a.pbk + a.ssp));
    txtSPT->setText(amountText(a.dueTax));
    txtSSP->setText(amountText(a.ssp));
    txtPBK->setText(amountText(a.pbk));
    bolDapatLapor_ = difference <= 0;
    txtTotal->setText(difference < 0 ? u'(' + amountText(-difference) + u')' : amountText(difference));
    computedRow_ = lvData->indexOfTopLevelItem(item);
}

// Works through its checks in order: rows present, one ticked, paid or exempt, file name
// unchanged, user agrees. Each failed check ends the command before anything is written.
void frmLaporData::cmdEkspor_Click() {
    const int position = cmbSPT->currentIndex();
    const Kind& k = kindAt(cmbSPT, position);
    if (lvData->topLevelItemCount() == 0) {
        mv::msgBox(isNonCollector() && k.collectorStatus
                       ? QStringLiteral("Tidak Ada Data SSP REd Evuv Pasal 22 Yang Dapat Dilaporkan Ke KPP")
                       : QStringLiteral("Tidak Ada Data SPT REd Evuv Yang Dapat Dilaporkan Ke KPP"),
                   mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        return;
    }
    QTreeWidgetItem* ticked = nullptr;
    for (int r = 0; r < lvData->topLevelItemCount() && !ticked; ++r)
        if (lvData->topLevelItem(r)->checkState(0) == Qt::Checked) ticked = lvData->topLevelItem(r);
    // The row reported is the one whose amounts were computed.
    // Without a tick every row names the same return kind.
    QTreeWidgetItem* row = computedRow_ >= 0 ? lvData->topLevelItem(computedRow_)
                           : ticked          ? ticked
                                             : lvData->topLevelItem(0);
    // An exempt row has no computed amounts, so the payment test further down is skipped for it.
    const bool exempt =
        isNonCollector() && row && k.collectorStatus && row->text(4).trimmed() == k.returnForm;
    if (!ticked) {
        mv::msgBox(exempt ? QStringLiteral("Pilih Data SSP PPh Pasal 22 Zuvu Yang Akan Dilaporkan Ke KPP")
                          : QStringLiteral("Pilih Data SPT REd Evuv Yang Akan Dilaporkan Ke KPP"),
                   mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        return;
    }
    if (!exempt && (!bolDapatLapor_ || computedRow_ < 0)) {
        mv::msgBox(
            QStringLiteral("* (Jumlah PPh Terutang) Masih Lebih Besar Dari (Jumlah SSP + Jumlah PBK) Yang "
                           "Dibayarkan\r\n* Status Pelaporan Data : SPT Kurang Bayar\r\n\r\n"
                           "Proses Pelaporan Data SPT Tidak Dapat Dilakukan"),
            mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        return;
    }
    // Status 0 stands for an exempt or nil return, 1 for one with amounts, and 2 is left when
    // neither flag was set.
    const quint8 status = exempt ? 0 : btNihil_ == 1 ? 0 : btTidakNihil_ == 1 ? 1 : 2;
    const QString correction = row->text(3).trimmed();
    // Joins taxpayer number, month, year, correction and form without separators: March 2009,
    // correction 1 gives the number followed by "0320091" and the form.
    const QString name = shell().gNPWP + cmbMsPajak->currentText() +
                         QString::number(DtThPajak->date().year()) + QString::number(number(correction)) +
                         k.returnForm;

    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Save;
    request.title = QStringLiteral("Tentukan Lokasi Dan Nama File Data SPT Yang Akan Dilaporkan Ke KPP");
    request.directory = QDir::homePath();
    request.fileName = name;
    request.filter = kFilter;
    request.selectedFilter = mv::filterEntries(kFilter).first();
    request.confirmOverwrite = false;  // asked below, once
    const std::optional<mv::FileDialogChoice> choice = mv::fileDialogs().chooseFile(request);
    if (!choice) return;
    const QString path = choice->path;
    if (path.isEmpty()) {
        mv::msgBox(QStringLiteral("Nama File Masih Kosong"), mv::Buttons::Ok, mv::Icon::Information,
                   kInformasi);
        return;
    }
    QString folder = QFileInfo(path).absolutePath();
    // A drive or file system root already ends in a slash; without the cut, the comparison below
    // would see two and refuse a correct name.
    if (folder.endsWith(u'/')) folder.chop(1);
    const QString extension = choice->filter == mv::filterEntries(kFilter).first() ? QStringLiteral(".csv")
                                                                                   : QStringLiteral(".txt");
    // The key of the file comes from its name, so the name must be the one
    // proposed; only the folder and the file type are the user's.
    if (path != folder + u'/' + name + extension) {
        mv::msgBox(QStringLiteral("Nama File Pelaporan Data Tidak Valid"), mv::Buttons::Ok,
                   mv::Icon::Information, kInformasi);
        return;
    }
    // One question serves both cases: it asks about overwriting if the file exists and otherwise
    // just confirms the report.
    const QString question =
        QFileInfo::exists(path)
            ? QStringLiteral("File [") + path +
                  QStringLiteral("] Telah Ada, \r\nApakah File Tersebut Akan Di OverWrite?")
            : QStringLiteral("Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?");
    if (mv::msgBox(question, mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) !=
        mv::Answer::Yes)
        return;

    mv::BusyCursor busy;
    CLaporData writer;
    const QString month = cmbMsPajak->currentText();
    const QString year = QString::number(DtThPajak->date().year());
    const qint16 corr = static_cast<qint16>(number(correction));
    const Shell& s = shell();
    // The return's own layout picks the member of a family with two.
    const CodeSets::Layout layout =
        CodeSets::hasLayouts(k.returnForm)
            ? SetingSPT::LayoutOfSPT(row->text(1), row->text(2), correction, s.gNPWP, k.returnForm)
            : CodeSets::Layout{};
    writer.pEksporDataSPT(k.article, layout, month, year, corr, path, s.gJenisWP, status, s.gNPWP, dJmlNKLB_);
}

// Leaves the shared mode flags as activated() set them, so the next screen does not start in list
// or edit mode.
void frmLaporData::cmdTutup_Click() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    mv::CloseQuery::closeWindow(this);
}

namespace {
// Registered during static initialisation, so the window can be created by its name.
const mv::WindowRegistration kLaporData(QStringLiteral("frmLaporData"), [](QWidget* parent) {
    return std::make_unique<frmLaporData>(parent);
});
}  // namespace
