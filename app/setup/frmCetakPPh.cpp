#include "frmCetakPPh.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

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
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/ReportDispatcher.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace vb = mv::vb;

namespace {

constexpr int kHelpContext = 10032;
const QString kInformasi = QStringLiteral("INFORMASI");

QString descriptionKey(const QString& taxKind, const QString& kind) {
    return taxKind + u'\x1' + kind;
}

}  // namespace

frmCetakPPh::frmCetakPPh(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCetakPPh"));
    setWindowTitle(QStringLiteral("Cetak SPT REd Evuv"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    auto* articles = new QGroupBox(this);
    auto* articleRow = new QHBoxLayout(articles);
    for (int i = 0; i < 5; ++i) {
        optPajak[i] =
            new QRadioButton(CodeSets::kFamilyRecords[static_cast<size_t>(i)].captions.print, articles);
        optPajak[i]->setObjectName(QStringLiteral("optPajak_%1").arg(i));
        articleRow->addWidget(optPajak[i]);
    }
    optPajak[0]->setChecked(true);
    root->addWidget(articles);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    dtMsPjk = new QDateEdit(frame);
    dtMsPjk->setObjectName(QStringLiteral("dtMsPjk"));
    dtMsPjk->setDisplayFormat(QStringLiteral("MM/yyyy"));
    DatePicker::tabLeaves(dtMsPjk);
    txtKdPemb = new QLineEdit(frame);
    txtKdPemb->setObjectName(QStringLiteral("txtKdPemb"));
    txtKdPemb->setAlignment(Qt::AlignCenter);
    mv::KeyFilter::digits(2).apply(txtKdPemb);
    txtKdPemb->setMaximumWidth(60);
    auto* periodLabel = new QLabel(QStringLiteral("Zuvu Pajak / Tahun Pajak :"), frame);
    periodLabel->setBuddy(dtMsPjk);
    auto* corrLabel = new QLabel(QStringLiteral("Kode Pembetulan :"), frame);
    corrLabel->setBuddy(txtKdPemb);
    grid->addWidget(periodLabel, 0, 0);
    grid->addWidget(dtMsPjk, 0, 1);
    grid->addWidget(corrLabel, 0, 2);
    grid->addWidget(txtKdPemb, 0, 3);

    chkMode = new QCheckBox(QStringLiteral("&Filter Data :"), frame);
    chkMode->setObjectName(QStringLiteral("chkMode"));
    const char* filterCaptions[] = {"&Daftar Bukti Potong/Pungut", "Form &Induk",
                                    "&Bukti Pemotongan/Pemungutan"};
    for (int i = 0; i < 3; ++i) {
        chkFilter[i] = new QCheckBox(QLatin1String(filterCaptions[i]), frame);
        chkFilter[i]->setObjectName(QStringLiteral("chkFilter_%1").arg(i));
        chkFilter[i]->setEnabled(false);
    }
    grid->addWidget(chkMode, 1, 0);
    grid->addWidget(chkFilter[1], 1, 1);
    grid->addWidget(chkFilter[0], 1, 2, 1, 2);
    grid->addWidget(chkFilter[2], 2, 1, 1, 3);

    chkFtrNoBukti = new QCheckBox(QStringLiteral("Parameter :"), frame);
    chkFtrNoBukti->setObjectName(QStringLiteral("chkFtrNoBukti"));
    chkFtrNoBukti->setEnabled(false);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Nomor"), frame));
    for (int i = 0; i < 2; ++i) {
        txtNoBukti[i] = new QLineEdit(frame);
        txtNoBukti[i]->setObjectName(QStringLiteral("txtNoBukti_%1").arg(i));
        txtNoBukti[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mv::KeyFilter::digits(15).apply(txtNoBukti[i]);
        range->addWidget(txtNoBukti[i]);
        if (i == 0) range->addWidget(new QLabel(QStringLiteral("s/d  Nomor"), frame));
    }
    grid->addWidget(chkFtrNoBukti, 3, 0);
    grid->addLayout(range, 3, 1, 1, 3);
    chkPrint = new QCheckBox(QStringLiteral("Cetak Langsung Ke Printer (Tanpa Preview)"), frame);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    grid->addWidget(chkPrint, 4, 0, 1, 4);
    root->addWidget(frame);

    lvData = new mv::CheckListView(this);
    lvData->setObjectName(QStringLiteral("lvData"));
    lvData->setPageSize(0);
    lvData->setHeaders({QString(), QStringLiteral("Uraian"), QStringLiteral("Zuvu Pajak"),
                        QStringLiteral("Thn. Pajak"), QStringLiteral("No Bukti"),
                        QStringLiteral("Pembetulan"), QStringLiteral("Kode Form")});
    // Tab leaves the list for "Pilih Semua" rather than walking its cells.
    lvData->setTabKeyNavigation(false);
    // The period, number, correction and form columns as wide as their
    // texts; the description takes the width they leave and wraps in it, its
    // row as high as it needs (the descriptions of PPh 15 run past the width
    // of a screen).
    QHeaderView* columns = lvData->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    columns->setStretchLastSection(false);
    lvData->setWordWrap(true);
    lvData->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    root->addWidget(lvData, 1);

    auto* bottom = new QHBoxLayout;
    chkAll = new QCheckBox(QStringLiteral("&Pilih Semua"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    bottom->addWidget(chkAll);
    bottom->addStretch();
    cmdBtn0 = mv::addButton(bottom, this, "cmdBtn_0", QStringLiteral("&Cetak"));
    cmdBtn2 = mv::addButton(bottom, this, "cmdBtn_2", QStringLiteral("&Tutup"));
    cmdBtn3 = mv::addButton(bottom, this, "cmdBtn_3", QStringLiteral("&Help"));
    root->addLayout(bottom);
    resize(1040, 480);

    QWidget* order[] = {optPajak[0],  optPajak[1],   optPajak[2],   optPajak[3],   optPajak[4],
                        dtMsPjk,      txtKdPemb,     chkMode,       chkFilter[1],  chkFilter[0],
                        chkFilter[2], chkFtrNoBukti, txtNoBukti[0], txtNoBukti[1], chkPrint,
                        lvData,       chkAll,        cmdBtn0,       cmdBtn2,       cmdBtn3};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Opening: the range closed, correction 0, the descriptions, the date
    // check, then the first period and its list.
    setRangeOpen(false);
    txtKdPemb->setText(QStringLiteral("0"));
    mv::guarded([this] {
        mv::Recordset kinds = query_.aGetList();
        if (kinds.isNull() || kinds.isEmpty()) return;
        for (kinds.moveFirst(); !kinds.eof(); kinds.moveNext()) {
            const QString key = descriptionKey(vb::CStr(kinds.value(QStringLiteral("KD_JENIS_PAJAK"))),
                                               vb::CStr(kinds.value(QStringLiteral("KD_DOK_SPT"))));
            if (!descriptions_.contains(key))
                descriptions_.insert(key, vb::CStr(kinds.value(QStringLiteral("URAIAN"))));
        }
    });
    if (CheckDateFormat())
        mv::guarded([this] { InitZuvuPajak(); });
    else
        refused_ = true;
    opening_ = false;

    for (QRadioButton* o : optPajak)
        mv::onClick(o, [this] { mv::guarded([this] { RefreshDaftarCetak(); }); });
    connect(dtMsPjk, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (opening_) return;
        period_ = d.toString(QStringLiteral("MM/yyyy"));
        mv::guarded([this] { RefreshDaftarCetak(); });
    });
    mv::onClick(chkMode, [this] { mv::guarded([this] { chkMode_Click(); }); });
    for (int i = 0; i < 3; ++i)
        mv::onClick(chkFilter[i], [this, i] { mv::guarded([this, i] { chkFilter_Click(i); }); });
    mv::onClick(chkFtrNoBukti, [this] { mv::guarded([this] { chkFtrNoBukti_Click(); }); });
    mv::onClick(chkAll, [this] { mv::guarded([this] { chkAll_Click(); }); });
    // A row ticked or cleared by the user: the box shows whether every row
    // is ticked.
    connect(lvData, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != 0 || lvData->rowTotal() == 0) return;
        bool all = true;
        for (int r = 0; r < lvData->rowTotal() && all; ++r) all = lvData->isTickedRow(r);
        // The box alone: its click would tick or clear every row.
        const QSignalBlocker quiet(chkAll);
        chkAll->setChecked(all);
    });
    connect(cmdBtn0, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdCetak_Click(); }); });
    connect(cmdBtn2, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdBtn3, &QPushButton::clicked, this, [] { SetingSPT::ShowHelp(1, kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    for (QLineEdit* box : {txtKdPemb, txtNoBukti[0], txtNoBukti[1]}) box->installEventFilter(this);
}

void frmCetakPPh::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A wrong date format closes this window alone; the program goes on.
    if (refused_) QTimer::singleShot(0, this, [this] { mv::CloseQuery::closeWindow(this); });
}

bool frmCetakPPh::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (box == txtKdPemb) {
            if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
            mv::guarded([this] { RefreshDaftarCetak(); });
        } else if (box->isEnabled()) {
            if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("1"));
            if (box == txtNoBukti[1]) mv::guarded([this] { RefreshDaftarCetak(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmCetakPPh::CheckDateFormat() {
    if (mv::Settings::shortDatePatternInUse().toUpper() == u"DD/MM/YYYY") return true;
    mv::msgBox(
        QStringLiteral("Format Tanggal Pada Sistem Komputer Tidak Sesuai, Silahkan Ubah Dahulu Ke Format "
                       "'DD/MM/YYYY'"),
        mv::Buttons::Ok, mv::Icon::Information, kInformasi);
    mCommon::OpenRegionalSettings();
    return false;
}

void frmCetakPPh::InitZuvuPajak() {
    const QDate today = mv::clock().today();
    dtMsPjk->setDate(today);
    period_ = today.toString(QStringLiteral("MM/yyyy"));
    RefreshDaftarCetak();
}

int frmCetakPPh::articleIndex() const {
    for (int i = 0; i < 5; ++i)
        if (optPajak[i]->isChecked()) return i;
    return 0;
}

void frmCetakPPh::setRangeOpen(bool open) {
    for (QLineEdit* box : txtNoBukti) {
        box->setEnabled(open);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, palette().color(open ? QPalette::Base : QPalette::ToolTipBase));
        box->setPalette(p);
        box->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
        box->setText(open ? (box == txtNoBukti[0] ? QStringLiteral("1") : QStringLiteral("100")) : QString());
    }
}

void frmCetakPPh::RefreshDaftarCetak() {
    mv::BusyCursor busy;
    rowKinds_.clear();
    const CodeSets::Family& a = CodeSets::kFamilyRecords[static_cast<size_t>(articleIndex())];
    mv::Recordset rs;
    {
        cCetakPPh q;
        rs = q.aListZuvuPajak(QString(a.returnForm), chkMode->isChecked(), chkFilter[1]->isChecked(), period_,
                              chkFilter[0]->isChecked(), chkFilter[2]->isChecked(), txtKdPemb->text(),
                              shell().gJenisWP, chkFtrNoBukti->isChecked(), txtNoBukti[0]->text().trimmed(),
                              txtNoBukti[1]->text().trimmed());
    }
    lvData->setRows({});
    if (rs.isNull()) throw mv::Error(91, QStringLiteral("Object variable or With block variable not set"));
    QList<mv::CheckListView::Row> rows;
    if (!rs.isEmpty()) rs.moveFirst();
    for (; !rs.eof(); rs.moveNext()) {
        const QString form = vb::CStr(rs.value(QStringLiteral("KD_FORM")));
        // Payment inputs and the PPh 24 credit sheet have no printout.
        const CodeSets::FormCode* code = CodeSets::findForm(form);
        if (code && !code->printed) continue;
        const QString kind = vb::CStr(rs.value(QStringLiteral("JENIS_DOKUMEN")));
        const bool perValue = form == u"D113202" || form == u"D113207";
        const QString descriptionKind = form == u"D113202"   ? QStringLiteral("07")
                                        : form == u"D113207" ? QStringLiteral("09")
                                                             : kind;
        rowKinds_ << (perValue ? kind : QString());
        // The lists of one period, one per commodity or stock exchange, are
        // told apart by the name each holds.
        QString description = descriptions_.value(descriptionKey(QString(a.taxKind), descriptionKind));
        if (perValue) {
            const QString name = cCetakPPh::filterItem(vb::CStr(rs.value(QStringLiteral("DAT_FORM"))));
            if (!name.isEmpty()) description += QStringLiteral(" - ") + name;
        }
        rows.append(
            {QString::number(rows.size()),
             {description, vb::CStr(rs.value(QStringLiteral("MS_PAJAK"))),
              vb::CStr(rs.value(QStringLiteral("TH_PAJAK"))), vb::CStr(rs.value(QStringLiteral("NOBUKTI"))),
              vb::CStr(rs.value(QStringLiteral("KD_PEMBETULAN_KE"))), form}});
    }
    lvData->setRows(rows);
    // Every row comes unticked, and so does the box that ticks them all.
    const QSignalBlocker quiet(chkAll);
    chkAll->setChecked(false);
}

void frmCetakPPh::chkMode_Click() {
    const bool on = chkMode->isChecked();
    for (QCheckBox* box : chkFilter) {
        box->setEnabled(on);
        if (!on) box->setChecked(false);
    }
    if (!on) {
        chkFtrNoBukti->setEnabled(false);
        chkFtrNoBukti->setChecked(false);
        setRangeOpen(false);
    }
    RefreshDaftarCetak();
}

void frmCetakPPh::chkFilter_Click(int index) {
    if (index == 2) {
        chkFtrNoBukti->setEnabled(chkFilter[2]->isChecked());
        chkFtrNoBukti->setChecked(false);
        setRangeOpen(false);
    }
    RefreshDaftarCetak();
}

void frmCetakPPh::chkFtrNoBukti_Click() {
    const bool on = chkFtrNoBukti->isChecked();
    setRangeOpen(on);
    if (on) txtNoBukti[0]->setFocus(Qt::OtherFocusReason);
    RefreshDaftarCetak();
}

void frmCetakPPh::chkAll_Click() {
    if (lvData->rowTotal() == 0) {
        chkAll->setChecked(false);
        return;
    }
    const bool on = chkAll->isChecked();
    const QSignalBlocker quiet(lvData);
    for (int r = 0; r < lvData->rowTotal(); ++r) lvData->setTickedRow(r, on);
}

QString frmCetakPPh::filterText(int row) const {
    const QDate period = dtMsPjk->date();
    return query_.listFilter(shell().gNPWP, lvData->item(row, 6)->text(), period.month(), period.year(),
                             vb::CInt(txtKdPemb->text().trimmed()), rowKinds_.value(row));
}

void frmCetakPPh::cmdCetak_Click() {
    if (lvData->rowTotal() == 0) {
        mv::msgBox(QStringLiteral("Tidak Ada Data Yang Dapat Dicetak"), mv::Buttons::Ok,
                   mv::Icon::Information, kInformasi);
        return;
    }
    QList<int> ticked;
    for (int r = 0; r < lvData->rowTotal(); ++r)
        if (lvData->isTickedRow(r)) ticked << r;
    if (ticked.isEmpty()) {
        mv::msgBox(QStringLiteral("Pilih Data Yang Akan Dicetak"), mv::Buttons::Ok, mv::Icon::Information,
                   kInformasi);
        return;
    }
    const QDate period = dtMsPjk->date();
    const qint16 correction = vb::CInt(txtKdPemb->text().trimmed());
    mv::ProgressScope progress(QStringLiteral("Mencetak %1 Dari %2 Dokumen").arg(1).arg(ticked.size()),
                               ticked.size());
    for (int i = 0; i < ticked.size(); ++i) {
        // Cancelling stops before the next document.
        if (!progress.step(i)) break;
        const int row = ticked[i];
        mv::PrintRequest r;
        r.npwp = shell().gNPWP;
        r.formCode = lvData->item(row, 6)->text();
        r.month = period.month();
        r.year = period.year();
        r.slipNumber = lvData->item(row, 4)->text();
        r.correction = correction;
        r.filter = filterText(row);
        r.officer = true;
        r.dateOption = 1;
        auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
        if (!out) return;
        if (chkPrint->isChecked())
            out->pCetakSPTLNG(r);
        else
            out->pCetakSPT(r);
    }
    progress.step(ticked.size());
}

namespace {
const mv::WindowRegistration kCetakPPh(QStringLiteral("frmCetakPPh"),
                                       [](QWidget* parent) { return std::make_unique<frmCetakPPh>(parent); });
}  // namespace
