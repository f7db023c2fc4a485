/*
 * Lets the user back up, compact or restore the database file that the data source names, from
 * three tabs of one window. Activation reads the file's path through GetCurrentDbase; choosing a
 * file fills backupFile_ or restoreFile_, and SetButtons then opens the matching action. Each
 * button's action asks for a confirmation, leaves the file work to DbaseMaintenance under a busy
 * cursor and reports the Result it gets back. A successful restore ends by having the main window
 * start again, which closes this window too.
 */
#include "frmMaintainDbase.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ChildFrame.h"
#include "DbaseMaintenance.h"
#include "frmMenu.h"
#include "mv/BusyCursor.h"
#include "mv/ChildPlacement.h"
#include "mv/DataSource.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"

namespace {

const QString kInformasi = QStringLiteral("INFORMASI");
const QString kKonfirmasi = QStringLiteral("KONFIRMASI");
const QString kWarning = QStringLiteral("WARNING");
// The dialogs open on the program's own database files, ".db", and offer
// ".mdb" copies beside them.
const QString kFilter = QStringLiteral("File DataBase (*.db);;Ms. Acces File (*.mdb)");

// The window's own text (where it has one), the reason of the failure and
// what was left as it was, each on a line of its own.
QString withReason(const QString& text, const QString& reason, const QString& unchanged) {
    // An empty text or reason is skipped, so it leaves no blank line, while the sentence on what
    // stayed unchanged is always added. An empty text, reason "R" and unchanged "U" give "R\r\nU".
    QStringList lines;
    for (const QString& line : {text, reason})
        if (!line.isEmpty()) lines << line;
    lines << unchanged;
    return lines.join(QStringLiteral("\r\n"));
}

// Lets the registry build the window from its name; the unique_ptr hands the ownership to whoever
// asked for it.
mv::WindowRegistration registration(QStringLiteral("frmMaintainDbase"), [](QWidget* parent) {
    return std::make_unique<frmMaintainDbase>(parent);
});

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QLineEdit* pathBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Locked because the actions work with current_, backupFile_ and restoreFile_, not with the
    // box texts: a path typed here would be shown but have no effect.
    mv::setEntryLocked(box, true);
    return box;
}

}  // namespace

frmMaintainDbase::frmMaintainDbase(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMaintainDbase"));
    setWindowTitle(QStringLiteral("Maintain DataBase"));
    // Closing destroys the window, so the chosen paths last only as long as it is open.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* top = new QVBoxLayout(this);
    auto* current = new QHBoxLayout;
    current->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Current DataBase :"), this));
    txtCurrentDbase_ = pathBox(QStringLiteral("txtCurrentDbase"), this);
    current->addWidget(txtCurrentDbase_, 1);
    top->addLayout(current);

    ssTabMaintain_ = new QTabWidget(this);
    ssTabMaintain_->setObjectName(QStringLiteral("ssTabMaintain"));
    top->addWidget(ssTabMaintain_);

    // "Backup DataBase"
    auto* backupTab = new QWidget;
    auto* frame2 = new QGroupBox(backupTab);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(label(QStringLiteral("Label2_0"),
                        QStringLiteral("Tentukan Nama dan Lokasi File Yang Akan Di Backup :"), frame2),
                  0, 0, 1, 2);
    txtFileName_ = pathBox(QStringLiteral("txtFileName"), frame2);
    f2->addWidget(txtFileName_, 1, 0);
    cmdFileName_ = button(QStringLiteral("cmdFileName"), QStringLiteral("&File Name"), frame2);
    f2->addWidget(cmdFileName_, 1, 1);
    cmdBackup_ = button(QStringLiteral("cmdBackup"), QStringLiteral("&Backup"), frame2);
    f2->addWidget(cmdBackup_, 2, 1);
    (new QVBoxLayout(backupTab))->addWidget(frame2);
    ssTabMaintain_->addTab(backupTab, QStringLiteral("Backup DataBase"));

    // "Compact DataBase"
    auto* compactTab = new QWidget;
    auto* frame1 = new QGroupBox(compactTab);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(frame1);
    f1->addWidget(label(QStringLiteral("Label3"),
                        QStringLiteral("Informasi Sebelum Proses Compact DataBase :"), frame1));
    f1->addWidget(label(
        QStringLiteral("Label4"),
        QStringLiteral("1. Pastikan DataBase tidak sedang dibuka atau diakses oleh User lain"), frame1));
    f1->addWidget(
        label(QStringLiteral("Label5"),
              QStringLiteral("2. Sebaiknya DataBase di Backup terlebih dahulu sebelum melakukan proses "
                             "Compact DataBase"),
              frame1));
    cmdRepair_ = button(QStringLiteral("cmdRepair"), QStringLiteral("&Compact "), frame1);
    f1->addWidget(cmdRepair_, 0, Qt::AlignRight);
    (new QVBoxLayout(compactTab))->addWidget(frame1);
    ssTabMaintain_->addTab(compactTab, QStringLiteral("Compact DataBase"));

    // "Restore DataBase"
    auto* restoreTab = new QWidget;
    auto* frame3 = new QGroupBox(restoreTab);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QGridLayout(frame3);
    f3->addWidget(label(QStringLiteral("Label2_1"),
                        QStringLiteral("Tentukan Nama dan Lokasi File Yang Akan Di Restore :"), frame3),
                  0, 0, 1, 2);
    txtFileNameRestore_ = pathBox(QStringLiteral("txtFileNameRestore"), frame3);
    f3->addWidget(txtFileNameRestore_, 1, 0);
    cmdFileRestore_ = button(QStringLiteral("cmdFileRestore"), QStringLiteral("&File Name"), frame3);
    f3->addWidget(cmdFileRestore_, 1, 1);
    cmdRestore_ = button(QStringLiteral("cmdRestore"), QStringLiteral("&Restore"), frame3);
    f3->addWidget(cmdRestore_, 2, 1);
    (new QVBoxLayout(restoreTab))->addWidget(frame3);
    ssTabMaintain_->addTab(restoreTab, QStringLiteral("Restore DataBase"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cmdHelp = button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), this);
    auto* cmdTutup = button(QStringLiteral("cmdTutup"), QStringLiteral("&Tutup"), this);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdTutup);
    top->addLayout(buttons);

    connect(cmdFileName_, &QPushButton::clicked, this, [this] { cmdFileName_Click(); });
    connect(cmdFileRestore_, &QPushButton::clicked, this, [this] { cmdFileRestore_Click(); });
    connect(cmdBackup_, &QPushButton::clicked, this, [this] { cmdBackup_Click(); });
    connect(cmdRepair_, &QPushButton::clicked, this, [this] { cmdRepair_Click(); });
    connect(cmdRestore_, &QPushButton::clicked, this, [this] { cmdRestore_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] {
        // In the main window the parent is the MDI frame, and closing the frame takes this window
        // with it. Without a frame the window closes itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    mv::Help::bindKey(this, kHelpContext);

    setMinimumSize(mv::twipsToPixels(7500), mv::twipsToPixels(4200));
    ssTabMaintain_->setCurrentIndex(0);
    // Backup and Restore start disabled, as each needs a file chosen first; Compact needs none and
    // is open from the start.
    openingButtons();
    // The constructor does not read the path itself: current_ stays empty until GetCurrentDbase
    // first succeeds.
    mv::FormActivation::attach(this, [this] { GetCurrentDbase(); });
}

bool frmMaintainDbase::event(QEvent* event) {
    // Placed into its frame in the main window: a fixed border from then on.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    // The event is not used up here, so QWidget still does its own work on a change of parent.
    return QWidget::event(event);
}

// The arguments go by tab: backup file, backup, compact, restore file, restore. In this class's
// own calls only backup and restore ever change, and they are never enabled together.
void frmMaintainDbase::SetButtons(bool fileName, bool backup, bool repair, bool fileRestore, bool restore) {
    cmdFileName_->setEnabled(fileName);
    cmdBackup_->setEnabled(backup);
    cmdRepair_->setEnabled(repair);
    cmdFileRestore_->setEnabled(fileRestore);
    cmdRestore_->setEnabled(restore);
}

bool frmMaintainDbase::GetCurrentDbase() {
    const auto entry = mv::DataSource::find();
    // Without an entry current_ and the box keep what they held, and the caller gets false while
    // the window is still there. The timer has the window as its context, so it does nothing if
    // the window is destroyed earlier.
    if (!entry) {
        mv::msgBox(
            QStringLiteral(
                "WINDOWS CRITCAL ERROR!!\r\nSilahkan Hubungi Administrator Kantor Pelayanan Pajak (KPP)"),
            mv::Buttons::Ok, mv::Icon::Exclamation, kWarning);
        // Closed once the activation that asked is over.
        QTimer::singleShot(0, this, [this] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
        });
        return false;
    }
    // current_ keeps the path as the data source gives it, for the file work; only the box gets
    // the native spelling, which on Windows shows C:/data/a.db with backslashes.
    current_ = entry->database;
    txtCurrentDbase_->setText(QDir::toNativeSeparators(current_));
    return true;
}

// The path up to the last separator, with further closing separators cut off. "/data/a.db" gives
// "/data"; "/a.db" gives "/", because the loop stops at a single character and so never empties
// the root.
QString frmMaintainDbase::GetDbaseFolder(const QString& path) {
    QString folder = QFileInfo(path).path();
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

// A cancelled dialog and an empty name both come back as nothing, so the callers return at once
// and the file chosen earlier stands.
std::optional<QString> frmMaintainDbase::chooseFile(bool forRestore, const QString& title) {
    mv::FileDialogRequest request;
    // The Save kind lets the user name a file that does not exist yet, as a new backup needs; a
    // restore picks one to open.
    request.kind = forRestore ? mv::FileDialogRequest::Open : mv::FileDialogRequest::Save;
    request.title = title;
    // In the folder of the database, where its copies usually are.
    request.directory = current_.isEmpty() ? QDir::homePath() : QFileInfo(current_).absolutePath();
    request.filter = kFilter;
    // The backup asks its own question about a file that exists.
    request.confirmOverwrite = false;
    const auto chosen = mv::fileDialogs().choose(request);
    // A cancelled dialog has no value and passes through without a message; only a value with
    // empty text is told to the user.
    if (chosen && chosen->isEmpty()) {
        mv::msgBox(QStringLiteral("Nama File Masih Kosong"), mv::Buttons::Ok, mv::Icon::Information,
                   kInformasi);
        return std::nullopt;
    }
    return chosen;
}

void frmMaintainDbase::cmdFileName_Click() {
    const auto chosen =
        chooseFile(false, QStringLiteral("Tentukan Lokasi Dan Nama File Database Yang Akan Dibackup"));
    if (!chosen) return;
    backupFile_ = *chosen;
    txtFileName_->setText(QDir::toNativeSeparators(backupFile_));
    // Choosing a backup file opens Backup and shuts Restore, so only the action whose file was
    // chosen last can be pressed. A restore file chosen earlier stays in its box, but must be
    // chosen again before Restore opens.
    SetButtons(true, true, true, true, false);
}

void frmMaintainDbase::cmdFileRestore_Click() {
    const auto chosen =
        chooseFile(true, QStringLiteral("Tentukan Lokasi Dan Nama File Database Yang Akan Direstore"));
    if (!chosen) return;
    restoreFile_ = *chosen;
    txtFileNameRestore_->setText(QDir::toNativeSeparators(restoreFile_));
    // The reverse of cmdFileName_Click: Restore opens and Backup shuts, even if a backup file is
    // still shown.
    SetButtons(true, false, true, true, true);
}

void frmMaintainDbase::cmdBackup_Click() {
    // The copy must not land on the file it is read from, so the two paths are compared before
    // anything is asked or written.
    if (DbaseMaintenance::samePath(backupFile_, current_)) {
        mv::msgBox(
            QStringLiteral("Proses Backup DataBase Tidak Dapat Dilakukan\r\n(File Yang Akan Di Backup Sama "
                           "Dengan File Asli)"),
            mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        return;
    }
    if (mv::msgBox(QStringLiteral("Apakah DataBase Akan Di Backup?"), mv::Buttons::YesNo, mv::Icon::Question,
                   kKonfirmasi) != mv::Answer::Yes)
        return;
    const QString success = QStringLiteral("Backup DataBase Berhasil Dengan Nama File : [%1]")
                                .arg(QDir::toNativeSeparators(backupFile_));
    DbaseMaintenance::Result copied;
    {
        // The inner block ends the busy cursor before a message box can appear.
        mv::BusyCursor busy;
        // The first try goes without leave to overwrite, and the copy itself reports through
        // `exists` that the file is there. The second try, after a Yes, passes true.
        copied = DbaseMaintenance::backup(current_, backupFile_, false);
    }
    // The question about replacing is asked only of a file that is there;
    // any other failure is told with its reason.
    if (!copied && copied.exists) {
        if (mv::msgBox(QStringLiteral("File [%1] Telah Ada, Apakah File Tersebut Akan Di OverWrite?")
                           .arg(QDir::toNativeSeparators(backupFile_)),
                       mv::Buttons::YesNo, mv::Icon::Question, kKonfirmasi) != mv::Answer::Yes)
            return;
        mv::BusyCursor busy;
        copied = DbaseMaintenance::backup(current_, backupFile_, true);
    }
    // Judges whichever try ran last. After a failure the buttons stay as they are, so the user can
    // press Backup again for the same file.
    if (!copied) {
        mv::msgBox(withReason(QStringLiteral("Critical Error in Copying File"), copied.error,
                              DbaseMaintenance::backupUnchangedText()),
                   mv::Buttons::Ok, mv::Icon::Exclamation, kWarning);
        return;
    }
    mv::msgBox(success, mv::Buttons::Ok, mv::Icon::Information, kInformasi);
    // Backup is disabled again until a file is chosen anew.
    openingButtons();
}

void frmMaintainDbase::cmdRepair_Click() {
    if (mv::msgBox(QStringLiteral("Apakah Proses Repair Basis Data Tersebut Akan Dilakukan?"),
                   mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIMASI")) == mv::Answer::Yes)
        CompactDbase();
}

// Asks no question itself; cmdRepair_Click has done so, and any other caller has to. It needs
// current_ to be set, as it works on that file.
bool frmMaintainDbase::CompactDbase() {
    DbaseMaintenance::Result compacted;
    {
        mv::BusyCursor busy;
        compacted = DbaseMaintenance::compact(current_);
    }
    if (!compacted) {
        // There is no text of the window's own here, so the message starts with the reason.
        mv::msgBox(withReason(QString(), compacted.error, DbaseMaintenance::compactUnchangedText()));
        return false;
    }
    mv::msgBox(QStringLiteral("Proses Compact Basis Data Berhasil"), mv::Buttons::Ok, mv::Icon::Information,
               kInformasi);
    return true;
}

void frmMaintainDbase::cmdRestore_Click() {
    // Restoring the database from itself is refused before the question, as in cmdBackup_Click.
    if (DbaseMaintenance::samePath(restoreFile_, current_)) {
        mv::msgBox(
            QStringLiteral("Proses Restore DataBase Tidak Dapat Dilakukan\r\n(File Yang Akan Di Restore Sama "
                           "Dengan File Asli)"),
            mv::Buttons::Ok, mv::Icon::Information, kInformasi);
        return;
    }
    if (mv::msgBox(QStringLiteral(
                       "Apakah DataBase Akan Di Restore?,\r\n(Jika YA Maka Database Saat Ini Akan DiHapus "
                       "dan Diganti Dengan Database Yang Akan Direstore Tersebut)"),
                   mv::Buttons::YesNo, mv::Icon::Question, kKonfirmasi) != mv::Answer::Yes)
        return;
    DbaseMaintenance::Result restored;
    {
        mv::BusyCursor busy;
        // Source first and target second, as in backup; here the database in use is the target.
        restored = DbaseMaintenance::restore(restoreFile_, current_);
    }
    if (!restored) {
        mv::msgBox(withReason(QStringLiteral("Critical Error in Restoring Database File"), restored.error,
                              DbaseMaintenance::restoreUnchangedText()),
                   mv::Buttons::Ok, mv::Icon::Exclamation, kWarning);
        // Unlike a failed backup, a failed restore disables its button, so the file has to be
        // chosen again before another try.
        openingButtons();
        return;
    }
    mv::msgBox(QStringLiteral("Restore DataBase Berhasil\r\nSilahkan Login Kembali"), mv::Buttons::Ok,
               mv::Icon::Information, kInformasi);
    // Message and buttons come before the restart: startAgain closes this window, so nothing after
    // that call may touch its members.
    openingButtons();
    // The profile, the user and every window were the replaced database's:
    // the program starts again over the restored one, and this window closes
    // with the others.
    if (frmMenu* main = frmMenu::instance()) main->startAgain();
}
