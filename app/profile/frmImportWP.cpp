#include "frmImportWP.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ChildFrame.h"
#include "PartnerFile.h"
#include "PartnerTable.h"
#include "mv/CloseQuery.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/Error.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10028;

void showWithNumber(const mv::Error& e) {
    mv::msgBox(e.description() + QString::number(e.number()));
}

QTableWidget* makeList(QWidget* parent, const char* name, const QStringList& headers) {
    auto* list = new QTableWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->setVisible(false);
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHorizontalHeaderLabels(headers);
    list->setWordWrap(false);
    return list;
}

QString cell(const QTableWidget* list, int row, int column) {
    const QTableWidgetItem* it = list->item(row, column);
    return it ? it->text() : QString();
}

}  // namespace

frmImportWP::frmImportWP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmImportWP"));
    setWindowTitle(QStringLiteral("Impor Tabel Wajib Pajak"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    cmdGetFile = new QPushButton(QStringLiteral("&Cari File"), this);
    cmdGetFile->setObjectName(QStringLiteral("cmdGetFile"));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setReadOnly(true);
    cmdLoad = new QPushButton(QStringLiteral("Tampilkan &Data"), this);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    fileRow->addWidget(cmdGetFile);
    fileRow->addWidget(txtFileName, 1);
    fileRow->addWidget(cmdLoad);
    root->addLayout(fileRow);

    const QStringList fields{QStringLiteral("Nomor"),    QStringLiteral("NPWP"),
                             QStringLiteral("Nama WP"),  QStringLiteral("Kode Faktur"),
                             QStringLiteral("Jenis WP"), QStringLiteral("Alamat WP"),
                             QStringLiteral("Kode Pos")};
    auto* frame2 = new QGroupBox(QStringLiteral("Daftar Impor Tabel Wajib Pajak (Valid)"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frame2Layout = new QVBoxLayout(frame2);
    cmdInsert = new QPushButton(QStringLiteral("&Impor Data Ke Database"), frame2);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    frame2Layout->addWidget(cmdInsert, 0, Qt::AlignLeft);
    lvValid = makeList(frame2, "lvValid",
                       fields + QStringList{QStringLiteral("No. Telepon"), QStringLiteral("Merek Usaha")});
    frame2Layout->addWidget(lvValid, 1);
    pb = new QProgressBar(frame2);
    pb->setObjectName(QStringLiteral("pb"));
    frame2Layout->addWidget(pb);
    root->addWidget(frame2, 1);

    auto* frame1 = new QGroupBox(QStringLiteral("Daftar Error Impor Tabel Wajib Pajak (Invalid)"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    lvErr = makeList(frame1, "lvErr",
                     fields + QStringList{QStringLiteral("No. Telpon"), QStringLiteral("Merek Usaha"),
                                          QStringLiteral("Keterangan")});
    frame1Layout->addWidget(lvErr, 1);
    root->addWidget(frame1, 1);

    auto* bottom = new QHBoxLayout;
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdClose = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);
    resize(900, 600);

    connect(cmdGetFile, &QPushButton::clicked, this, [this] {
        try {
            cmdGetFile_Click();
        } catch (const mv::Error& e) {
            mv::msgBox(e.description());
        }
    });
    connect(cmdLoad, &QPushButton::clicked, this, [this] {
        try {
            cmdLoad_Click();
        } catch (const mv::Error& e) {
            showWithNumber(e);
        }
    });
    connect(cmdInsert, &QPushButton::clicked, this, &frmImportWP::cmdInsert_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });

    try {
        connection_ = std::make_unique<PartnerTable>();
    } catch (const mv::Error& e) {
        mv::msgBox(e.description());
    }
    cmdInsert->setEnabled(false);
    pb->hide();
}

frmImportWP::~frmImportWP() = default;

bool frmImportWP::event(QEvent* event) {
    // Placed into its frame in the main window: a fixed border from then on.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

void frmImportWP::cmdGetFile_Click() {
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Open;
    request.title = QStringLiteral("Get File");
    request.filter = QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)");
    const std::optional<QString> chosen = mv::fileDialogs().choose(request);
    if (chosen && !chosen->isEmpty()) txtFileName->setText(*chosen);
}

void frmImportWP::addLine(QTableWidget* list, const QStringList& fields, const QString& remarks) {
    const int row = list->rowCount();
    list->insertRow(row);
    list->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    for (int c = 0; c < PartnerFile::kFieldCount; ++c)
        list->setItem(row, c + 1, new QTableWidgetItem(fields.value(c)));
    if (list == lvErr) list->setItem(row, PartnerFile::kFieldCount + 1, new QTableWidgetItem(remarks));
}

void frmImportWP::cmdLoad_Click() {
    const auto info = [](const QString& text) {
        mv::msgBox(text, mv::Buttons::Ok, mv::Icon::Information, QStringLiteral("INFORMASI"));
    };
    const auto warning = [](const QString& text) {
        mv::msgBox(text, mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("WARNING"));
    };
    const QString fileName = txtFileName->text();
    if (fileName.isEmpty()) {
        info(QStringLiteral("Nama File Masih Kosong!"));
        cmdGetFile->setFocus();
        return;
    }
    lvValid->setRowCount(0);
    lvErr->setRowCount(0);
    QFile file(fileName);
    if (!file.exists()) {
        warning(QStringLiteral("Nama File tidak valid"));
        txtFileName->clear();
        cmdGetFile->setFocus();
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) throw mv::Error(mv::err::DataError, file.errorString());
    const QStringList lines = PartnerFile::lines(PartnerFile::decode(file.readAll()));
    file.close();

    mv::BusyCursor busy;
    if (!connection_) connection_ = std::make_unique<PartnerTable>();
    // However the load ends, the lists draw again with their columns fitted
    // to what they now hold.
    struct Redraw {
        QTableWidget* lists[2];
        Redraw(QTableWidget* a, QTableWidget* b) : lists{a, b} {
            for (QTableWidget* l : lists) l->setUpdatesEnabled(false);
        }
        ~Redraw() {
            for (QTableWidget* l : lists) {
                l->setUpdatesEnabled(true);
                l->resizeColumnsToContents();
            }
        }
    } redraw(lvValid, lvErr);
    bool complete = true;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        std::optional<QStringList> fields = PartnerFile::splitLine(lines.at(i));
        if (!fields) {
            warning(
                QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas Dari File Yang Akan Diimpor"));
            complete = false;
            break;
        }
        if (connection_->contains(fields->at(PartnerFile::Npwp), fields->at(PartnerFile::Nama),
                                  fields->at(PartnerFile::Alamat))) {
            addLine(lvErr, *fields, QStringLiteral("NPWP Sudah Ada; "));
            continue;
        }
        QString remarks;
        if (PartnerFile::Cek_Validitas(*fields, remarks))
            addLine(lvValid, *fields, {});
        else
            addLine(lvErr, *fields, remarks);
        if (i % 256 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Nothing of a file that stopped half-way is imported: it must be
    // corrected and shown again first.
    cmdInsert->setEnabled(complete && lvValid->rowCount() > 0);
}

void frmImportWP::cmdInsert_Click() {
    const int total = lvValid->rowCount();
    pb->setRange(0, total);
    pb->setValue(0);
    pb->show();
    mv::ActionScope scope;
    try {
        if (!connection_) connection_ = std::make_unique<PartnerTable>();
        for (int r = 0; r < total; ++r) {
            PartnerTable::Partner p;
            p.npwp = cell(lvValid, r, 1 + PartnerFile::Npwp);
            p.nama = cell(lvValid, r, 1 + PartnerFile::Nama);
            p.kodeFaktur = cell(lvValid, r, 1 + PartnerFile::KodeFaktur);
            p.jenis = cell(lvValid, r, 1 + PartnerFile::JenisWp).toInt();
            p.alamat = cell(lvValid, r, 1 + PartnerFile::Alamat);
            p.kodePos = cell(lvValid, r, 1 + PartnerFile::KodePos);
            p.telepon = cell(lvValid, r, 1 + PartnerFile::Telepon);
            p.merekUsaha = cell(lvValid, r, 1 + PartnerFile::MerekUsaha);
            try {
                connection_->insertPrepared(p);
            } catch (const mv::Error& e) {
                if (e.number() != mv::err::DuplicateKey) throw;
                if (mv::msgBox(QStringLiteral("NPWP: ") + p.npwp +
                                   QStringLiteral("  Sudah Ada , Lanjutkan Proses Selanjutnya??"),
                               mv::Buttons::YesNo, mv::Icon::Exclamation,
                               QStringLiteral("KONFIRMASI")) != mv::Answer::Yes) {
                    // The partners stored before the refused one are kept.
                    pb->hide();
                    scope.commit();
                    return;
                }
            }
            pb->setValue(r + 1);
            if ((r + 1) % 256 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (const mv::Error& e) {
        // Any other failure keeps nothing of this import.
        scope.fail(mv::Message{
            e.description() + QString::number(e.number()), mv::Buttons::Ok, mv::Icon::None, {}, 0});
        scope.commit();
        return;
    }
    if (!scope.commit()) return;
    mv::msgBox(QStringLiteral("Insert Tabel Wajib Pajak Selesai"), mv::Buttons::Ok, mv::Icon::Information,
               QStringLiteral("INFORMASI"));
    pb->hide();
}

namespace {
const mv::WindowRegistration kImportWP(QStringLiteral("frmImportWP"),
                                       [](QWidget* parent) { return std::make_unique<frmImportWP>(parent); });
}  // namespace
