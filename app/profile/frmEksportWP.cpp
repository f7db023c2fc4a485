/*
 * Lists the partner table and writes it to a text file with a title line and one line for each
 * partner. Loading fills snapshot_ and enables the export; the export then works from that
 * snapshot without asking the database again, so the file matches the list on screen. The file's
 * text is built completely in memory and written in one step at the end. An error at any row bars
 * that write, even when the user chooses to go on.
 */
#include "frmEksportWP.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ChildFrame.h"
#include "PartnerFile.h"
#include "PartnerTable.h"
#include "mv/CloseQuery.h"
#include "mv/Error.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/OwnerOnlyFile.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10030;

// List columns and the file field each one shows (not the file's order).
constexpr int kListFields[] = {PartnerFile::Npwp,    PartnerFile::Nama,      PartnerFile::Alamat,
                               PartnerFile::Telepon, PartnerFile::KodePos,   PartnerFile::KodeFaktur,
                               PartnerFile::JenisWp, PartnerFile::MerekUsaha};

void showWithNumber(const mv::Error& e) {
    mv::msgBox(e.description() + QString::number(e.number()));
}

}  // namespace

frmEksportWP::frmEksportWP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmEksportWP"));
    setWindowTitle(QStringLiteral("Eksport Tabel Wajib Pajak"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Daftar Tabel Wajib Pajak :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    cmdLoad = new QPushButton(QStringLiteral("&Load"), frame);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    cmdEksport = new QPushButton(QStringLiteral("&Eksport"), frame);
    cmdEksport->setObjectName(QStringLiteral("cmdEksport"));
    top->addWidget(cmdLoad);
    top->addWidget(cmdEksport);
    top->addStretch();
    frameLayout->addLayout(top);
    lvView = new QTableWidget(frame);
    lvView->setObjectName(QStringLiteral("lvView"));
    lvView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvView->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvView->verticalHeader()->setVisible(false);
    lvView->setWordWrap(false);
    lvView->setColumnCount(8);
    lvView->setHorizontalHeaderLabels({QStringLiteral("NPWP"), QStringLiteral("Nama WP"),
                                       QStringLiteral("Alamat WP"), QStringLiteral("Telepon WP"),
                                       QStringLiteral("Kode Pos WP"), QStringLiteral("Kode Faktur"),
                                       QStringLiteral("Jenis WP"), QStringLiteral("Merek Usaha")});
    frameLayout->addWidget(lvView, 1);
    pb = new QProgressBar(frame);
    pb->setObjectName(QStringLiteral("pb"));
    frameLayout->addWidget(pb);
    root->addWidget(frame, 1);
    auto* bottom = new QHBoxLayout;
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdClose = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);
    resize(800, 500);

    connect(cmdLoad, &QPushButton::clicked, this,
            mv::guardedSlot(this, &frmEksportWP::cmdLoad_Click, mv::ErrorText::DescriptionAndNumber));
    connect(cmdEksport, &QPushButton::clicked, this, mv::guardedSlot(this, &frmEksportWP::cmdEksport_Click));
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });

    // A failed connection is reported, but the window still opens with connection_ null;
    // cmdLoad_Click then tries to connect again.
    try {
        connection_ = std::make_unique<PartnerTable>();
    } catch (const mv::Error& e) {
        showWithNumber(e);
    }
    // Stays off until a load has brought rows into snapshot_, the source of the export.
    cmdEksport->setEnabled(false);
    pb->hide();
}

// Defined here because the header only declares PartnerTable, and unique_ptr needs the complete
// type to delete it.
frmEksportWP::~frmEksportWP() = default;

// Qt sends ParentChange once the new parent is in place, so makeFixed can already reach the frame
// from this widget. The event still goes on to QWidget.
bool frmEksportWP::event(QEvent* event) {
    // Placed into its frame in the main window: a fixed border from then on.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Reads all partners into snapshot_ and copies them into the list. The set is kept afterwards,
// because cmdEksport_Click walks through it again.
void frmEksportWP::cmdLoad_Click() {
    lvView->setRowCount(0);
    if (!connection_) connection_ = std::make_unique<PartnerTable>();
    snapshot_ = connection_->exportRows();
    if (snapshot_.isEmpty()) {
        // Goes back to the set the window starts with, so the export's test of snapshot_ treats an
        // empty table like one that was never loaded.
        snapshot_ = mv::Recordset();
        mv::msgBox(QStringLiteral("Data WP Masih Kosong"), mv::Buttons::Ok, mv::Icon::Information,
                   QStringLiteral("INFORMASI"));
        return;
    }
    lvView->setRowCount(snapshot_.recordCount());
    int r = 0;
    for (snapshot_.moveFirst(); !snapshot_.eof(); snapshot_.moveNext(), ++r) {
        for (int c = 0; c < 8; ++c) {
            // exportRows returns its columns in the order of the partner file, so a PartnerFile
            // index also selects a column of the record. List column 3, for example, shows the
            // field PartnerFile::Telepon. The headings set in the constructor have to follow the
            // order of kListFields.
            const QVariant v = snapshot_.value(kListFields[c]);
            lvView->setItem(r, c, new QTableWidgetItem(mv::vb::IsNull(v) ? QString() : mv::vb::CStr(v)));
        }
    }
    lvView->resizeColumnsToContents();
    cmdEksport->setEnabled(true);
}

void frmEksportWP::pPilihFileEkspor() {
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Save;
    request.title = QStringLiteral("Tentukan Lokasi dan Nama File Yang Akan Diekspor");
    request.filter = QStringLiteral("Ms. Excel CSV File (*.csv);;Text Files (*.txt)");
    request.directory = PartnerFile::lastFolder();
    const std::optional<QString> chosen = mv::fileDialogs().choose(request);
    // A missing value and an empty name both count as no choice: neither the name nor the
    // remembered folder changes then.
    if (chosen && !chosen->isEmpty()) {
        fileName_ = *chosen;
        PartnerFile::rememberFolder(*chosen);
    }
}

// The questions about the name and about overwriting come first, so a refusal there ends the
// export before any row is read.
void frmEksportWP::cmdEksport_Click() {
    // An error from the dialog is shown but does not end the export by itself; the checks of
    // fileName_ below decide that.
    try {
        pPilihFileEkspor();
    } catch (const mv::Error& e) {
        mv::msgBox(e.description(), mv::Buttons::Ok, mv::Icon::Information);
    }

    // After a failed step the user may let the export go on, but the file is
    // then never written and no success is reported.
    bool failed = false;
    // Sets failed before it asks, so the answer cannot undo it. Yes only lets the loop visit the
    // remaining partners, which gives each further one that cannot be written its own message.
    auto goOn = [&failed](const QString& description) {
        failed = true;
        return mv::msgBox(QStringLiteral("There is error ") + description +
                              QStringLiteral("\r\nDo You Want to Continue This Process?"),
                          mv::Buttons::YesNo, mv::Icon::Question,
                          QStringLiteral("Confirm")) == mv::Answer::Yes;
    };

    if (!fileName_.isEmpty() && QFileInfo::exists(fileName_)) {
        // The old file is replaced only once the new one is complete.
        if (mv::msgBox(QStringLiteral("File [") + fileName_ +
                           QStringLiteral("] Telah ada , Apakah File Tersebut Akan di OverWrite?"),
                       mv::Buttons::YesNo, mv::Icon::Question,
                       QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
            return;
    }
    if (fileName_.isEmpty()) {
        mv::msgBox(QStringLiteral("Nama File Masih Kosong!"), mv::Buttons::Ok, mv::Icon::Information,
                   QStringLiteral("INFORMASI"));
        return;
    }

    // The title line passes through the same encoding and line ending as the partner lines, so the
    // whole file has one form.
    QByteArray text = PartnerFile::encode(PartnerFile::kTitleLine + QStringLiteral("\r\n"));

    const int total = snapshot_ ? snapshot_.recordCount() : 0;
    pb->setRange(0, total);
    pb->setValue(0);
    pb->show();

    int written = 0;
    if (snapshot_) {
        for (snapshot_.moveFirst(); !snapshot_.eof(); snapshot_.moveNext()) {
            try {
                QVariantList values;
                // Column c of the record is field c of the file, so the values need no reordering
                // here, unlike in the list.
                for (int c = 0; c < PartnerFile::kFieldCount; ++c) values.append(snapshot_.value(c));
                // A partner that the file cannot hold as stored (a ";", a
                // character outside the code page) is named, never written
                // changed.
                text += PartnerFile::encode(PartnerFile::partnerLine(values) + QStringLiteral("\r\n"));
            } catch (const mv::Error& e) {
                // On Yes the partner is left out of text and the loop goes on with the next one.
                if (!goOn(e.description())) return;
            }
            // Refused partners count too, so the bar reaches its end whatever happened to the
            // single rows.
            pb->setValue(++written);
            // Lets the window repaint at every 256th row, so twice for 600 rows. User input is
            // held back: a click on Load in between would replace snapshot_ while this loop is
            // walking through it.
            if (written % 256 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }

    if (!failed) {
        // NPWPs and addresses: readable by the user alone from the first byte.
        QString why;
        // This is the only write to the chosen file. Until here an existing file of that name has
        // not been touched.
        if (!mv::writeOwnerOnly(fileName_, text, &why)) {
            if (!goOn(why)) return;
        } else {
            mv::msgBox(QStringLiteral("Eksport Tabel Wajib Pajak Berhasil"), mv::Buttons::Ok,
                       mv::Icon::Information, QStringLiteral("INFORMASI"));
        }
    }
    pb->hide();
}

namespace {
// Ties the window's name to a function that builds it, so it can be opened by name without its
// class being known. The text is the same as the object name set in the constructor.
const mv::WindowRegistration kEksportWP(QStringLiteral("frmEksportWP"), [](QWidget* parent) {
    return std::make_unique<frmEksportWP>(parent);
});
}  // namespace
