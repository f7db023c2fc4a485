/*
 * Reads a partner file, sorts its lines into a list of valid and a list of refused ones, and
 * stores the valid ones in the partner table. Loading tests each line against the stored keys and
 * then against the rules of PartnerFile. The insert takes its partners from the cells of lvValid
 * and not from the file, so that list carries the data between the two steps and must hold every
 * text in full. The import button is enabled only for a file that was read to its end and gave at
 * least one valid line. All inserts of one run share an ActionScope.
 */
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
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/ReadOnlyList.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10028;

void showWithNumber(const mv::Error& e) {
    mv::msgBox(e.description() + QString::number(e.number()));
}

// The longest text a refused line's cell shows.
constexpr int kShownCell = 255;

// The ellipsis counts towards the limit: a text of 300 characters shows its first 254 and the
// sign, 255 together, while one of exactly 255 stays whole. It is meant for refused lines only,
// since their cells are never read back.
QString shownCell(const QString& text) {
    if (text.size() <= kShownCell) return text;
    return text.left(kShownCell - 1) + QChar(0x2026);
}

// Each column as wide as its heading and what it holds, a text column at
// most a third of the screen's common width; the remarks, last, take what
// they need.
void fitColumns(QTableWidget* list) {
    list->resizeColumnsToContents();
    QHeaderView* header = list->horizontalHeader();
    // Stops before the last column, which keeps the width of its contents.
    for (int c = 0; c + 1 < list->columnCount(); ++c) {
        const int heading = header->sectionSizeHint(c);
        // The cap applies to the contents and not to the heading. A column fitted to 500 with a
        // heading of 90 shrinks to 320, one fitted to 120 stays as it is, and a heading of 350
        // would still get its 350.
        header->resizeSection(c, std::max(heading, std::min(header->sectionSize(c), 320)));
    }
}

// A cell that was never filled has no item; it reads as an empty text.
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
    // The path is meant to come from the file dialog, through cmdGetFile_Click, and not from
    // typing.
    mv::setEntryLocked(txtFileName, true);
    cmdLoad = new QPushButton(QStringLiteral("Tampilkan &Data"), this);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    fileRow->addWidget(cmdGetFile);
    fileRow->addWidget(txtFileName, 1);
    fileRow->addWidget(cmdLoad);
    root->addLayout(fileRow);

    // Both lists begin with a running number, so field i of the file stands in column i + 1. The
    // fill in cmdLoad_Click and the reading in cmdInsert_Click count on this order.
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
    lvValid =
        mv::readOnlyList(frame2, "lvValid",
                         fields + QStringList{QStringLiteral("No. Telepon"), QStringLiteral("Merek Usaha")});
    frame2Layout->addWidget(lvValid, 1);
    pb = new QProgressBar(frame2);
    pb->setObjectName(QStringLiteral("pb"));
    frame2Layout->addWidget(pb);
    root->addWidget(frame2, 1);

    auto* frame1 = new QGroupBox(QStringLiteral("Daftar Error Impor Tabel Wajib Pajak (Invalid)"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    lvErr = mv::readOnlyList(frame1, "lvErr",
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
    // Needs no try block like the two above, because cmdInsert_Click catches mv::Error itself.
    connect(cmdInsert, &QPushButton::clicked, this, &frmImportWP::cmdInsert_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });

    // The window opens even without a connection. Loading and inserting each try again when
    // connection_ is null.
    try {
        connection_ = std::make_unique<PartnerTable>();
    } catch (const mv::Error& e) {
        mv::msgBox(e.description());
    }
    cmdInsert->setEnabled(false);
    pb->hide();
}

// Defined here because the header only declares PartnerTable, and unique_ptr needs the complete
// type to delete it.
frmImportWP::~frmImportWP() = default;

bool frmImportWP::event(QEvent* event) {
    // Placed into its frame in the main window: a fixed border from then on.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Only takes over the path. The file is opened and checked in cmdLoad_Click, and the lists keep
// their contents until then.
void frmImportWP::cmdGetFile_Click() {
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Open;
    request.title = QStringLiteral("Get File");
    request.filter = QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)");
    request.directory = PartnerFile::lastFolder();
    const std::optional<QString> chosen = mv::fileDialogs().choose(request);
    if (chosen && !chosen->isEmpty()) {
        txtFileName->setText(*chosen);
        txtFileName->setCursorPosition(0);  // a long path shows its beginning
        PartnerFile::rememberFolder(*chosen);
    }
}

void frmImportWP::cmdLoad_Click() {
    const auto warning = [](const QString& text) {
        mv::msgBox(text, mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("WARNING"));
    };
    const QString fileName = txtFileName->text();
    if (fileName.isEmpty()) {
        mv::info(QStringLiteral("Nama File Masih Kosong!"));
        cmdGetFile->setFocus();
        return;
    }
    // The earlier result goes before the new file is examined. Every early return below therefore
    // leaves empty lists and a disabled import button, and rows of a former file cannot be
    // inserted under the new name.
    lvValid->setRowCount(0);
    lvErr->setRowCount(0);
    cmdInsert->setEnabled(false);
    QFile file(fileName);
    if (!file.exists()) {
        warning(QStringLiteral("Nama File tidak valid"));
        txtFileName->clear();
        cmdGetFile->setFocus();
        return;
    }
    // The error goes to the handler in the constructor, which shows it with its number.
    if (!file.open(QIODevice::ReadOnly)) throw mv::Error(mv::err::DataError, file.errorString());
    const PartnerFile::Contents contents = PartnerFile::read(file.readAll());
    file.close();
    // The file is refused as a whole here, before any line is split and before the database is
    // asked.
    if (!contents.refusal.isEmpty()) {
        warning(contents.refusal);
        return;
    }

    mv::BusyCursor busy;
    if (!connection_) connection_ = std::make_unique<PartnerTable>();
    // One read of all keys replaces a query for each line. The set is not extended by the lines of
    // the file, so two lines for the same new partner both pass this test, and the table's unique
    // keys refuse the second during the insert.
    const PartnerTable::Keys stored = connection_->keys();

    // The lines are sorted first and put into the lists at the end, in one
    // pass each, so that a large file loads in seconds.
    struct Line {
        QStringList fields;
        QString remarks;
    };
    QList<Line> valid;
    QList<Line> refused;
    bool complete = true;
    {
        // The scope ends with this block, so the progress display is over before the lists are
        // filled.
        mv::ProgressScope progress(QStringLiteral("Membaca File Tabel Wajib Pajak..."),
                                   contents.lines.size());
        for (qsizetype i = 0; i < contents.lines.size(); ++i) {
            std::optional<QStringList> fields = PartnerFile::splitLine(contents.lines.at(i));
            // A line that cannot be split ends the reading. The lines before it are still shown,
            // but complete keeps them from being imported.
            if (!fields) {
                complete = false;
                break;
            }
            // The stored keys are asked first. A partner already in the table gets this one
            // remark, and its fields are not checked any further.
            if (stored.contains(fields->at(PartnerFile::Npwp), fields->at(PartnerFile::Nama),
                                fields->at(PartnerFile::Alamat))) {
                refused.append({std::move(*fields), QStringLiteral("NPWP Sudah Ada; ")});
            } else {
                QString remarks;
                // Fills remarks for a line it refuses; that text becomes the last column of lvErr.
                if (PartnerFile::Cek_Validitas(*fields, remarks))
                    valid.append({std::move(*fields), {}});
                else
                    refused.append({std::move(*fields), remarks});
            }
            if (!progress.step(i + 1)) return;  // cancelled: the lists stay empty
        }
    }

    // A refused line may be a whole file without separators, or a field of
    // megabytes: its cells show the beginning only.
    const auto fill = [](QTableWidget* list, const QList<Line>& lines, bool withRemarks) {
        // Without repainting for each cell, a long list fills much faster. Updates have to be
        // turned on again at the end, or the list would stay unpainted.
        list->setUpdatesEnabled(false);
        list->setRowCount(static_cast<int>(lines.size()));
        for (int r = 0; r < lines.size(); ++r) {
            const Line& l = lines.at(r);
            list->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            for (int c = 0; c < PartnerFile::kFieldCount; ++c)
                list->setItem(
                    r, c + 1,
                    new QTableWidgetItem(withRemarks ? shownCell(l.fields.value(c)) : l.fields.value(c)));
            // Column 0 holds the number and the next kFieldCount columns hold the fields, so the
            // remarks follow directly after them.
            if (withRemarks) list->setItem(r, PartnerFile::kFieldCount + 1, new QTableWidgetItem(l.remarks));
        }
        fitColumns(list);
        list->setUpdatesEnabled(true);
    };
    fill(lvValid, valid, false);
    fill(lvErr, refused, true);
    if (!complete)
        warning(QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas Dari File Yang Akan Diimpor"));
    // Nothing of a file that stopped half-way is imported: it must be
    // corrected and shown again first.
    cmdInsert->setEnabled(complete && lvValid->rowCount() > 0);
}

// Stores the rows of lvValid one by one within one scope. A duplicate is put to the user, who may
// skip it or stop there; any other database error gives up the whole run.
void frmImportWP::cmdInsert_Click() {
    const int total = lvValid->rowCount();
    pb->setRange(0, total);
    pb->setValue(0);
    pb->show();
    // Opened outside the try block, so that the catch below can still mark it as failed.
    mv::ActionScope scope;
    try {
        if (!connection_) connection_ = std::make_unique<PartnerTable>();
        for (int r = 0; r < total; ++r) {
            PartnerTable::Partner p;
            // The 1 steps over the running number in column 0.
            p.npwp = cell(lvValid, r, 1 + PartnerFile::Npwp);
            p.nama = cell(lvValid, r, 1 + PartnerFile::Nama);
            p.kodeFaktur = cell(lvValid, r, 1 + PartnerFile::KodeFaktur);
            // toInt gives 0 for a text that is not a number, and this replaces the default kind of
            // a new Partner.
            p.jenis = cell(lvValid, r, 1 + PartnerFile::JenisWp).toInt();
            p.alamat = cell(lvValid, r, 1 + PartnerFile::Alamat);
            p.kodePos = cell(lvValid, r, 1 + PartnerFile::KodePos);
            p.telepon = cell(lvValid, r, 1 + PartnerFile::Telepon);
            p.merekUsaha = cell(lvValid, r, 1 + PartnerFile::MerekUsaha);
            try {
                connection_->insertPrepared(p);
            } catch (const mv::Error& e) {
                // Only a duplicate is handled at the row. Everything else is thrown on to the
                // outer catch, which ends the loop.
                if (e.number() != mv::err::DuplicateKey) throw;
                if (mv::msgBox(QStringLiteral("NPWP: ") + p.npwp +
                                   QStringLiteral("  Sudah Ada , Lanjutkan Proses Selanjutnya??"),
                               mv::Buttons::YesNo, mv::Icon::Exclamation,
                               QStringLiteral("KONFIRMASI")) != mv::Answer::Yes) {
                    // The partners stored before the refused one are kept.
                    pb->hide();
                    // Committing without a call to fail is what keeps the rows inserted so far.
                    scope.commit();
                    return;
                }
            }
            // Reached after a skipped duplicate as well, so the bar counts rows handled and not
            // rows stored.
            pb->setValue(r + 1);
            // Repaints at every 256th row with user input held back. Otherwise a click on the load
            // button could empty lvValid while this loop is still reading its cells.
            if ((r + 1) % 256 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (const mv::Error& e) {
        // Any other failure keeps nothing of this import.
        scope.fail(mv::Message{
            e.description() + QString::number(e.number()), mv::Buttons::Ok, mv::Icon::None, {}, 0});
        // The order matters: without fail before it, this commit would keep the rows already
        // inserted, as it does after a declined duplicate.
        scope.commit();
        return;
    }
    // The commit can fail too, and the message of success must not appear then.
    if (!scope.commit()) return;
    mv::msgBox(QStringLiteral("Insert Tabel Wajib Pajak Selesai"), mv::Buttons::Ok, mv::Icon::Information,
               QStringLiteral("INFORMASI"));
    pb->hide();
}

namespace {
// Lets the window be built from its name, which matches the object name set in the constructor.
const mv::WindowRegistration kImportWP(QStringLiteral("frmImportWP"),
                                       [](QWidget* parent) { return std::make_unique<frmImportWP>(parent); });
}  // namespace
