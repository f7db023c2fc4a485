/*
 * Imports payment slips and transfers from a file in two steps, Load and Insert. Load checks the
 * lines of the chosen file against the article, the period and the payments already stored, and
 * sorts them into a valid and an invalid list. Insert reads the valid rows back out of the list
 * widget and stores them together with the return's update in one ActionScope. The lists, path_
 * and the enabled buttons hold the state between the steps, so a change of article or period
 * throws away the rows loaded before.
 */
#include "frmImporSSPPBK.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CGeneralClass.h"
#include "CImporSSPPBK.h"
#include "ChildFrame.h"
#include "CodeSets.h"
#include "ExchangeWindows.h"
#include "PaymentCodes.h"
#include "Shell.h"
#include "SspPbkFile.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Progress.h"
#include "mv/ReadOnlyList.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10135;

// These titles head both lists. After the number there are eight, which must agree with
// SspPbkFile::kFieldCount, since the rows are written by that count; the error list adds its
// message column behind them.
const QStringList kColumns{QStringLiteral("No."),
                           QStringLiteral("Kode Pasal SSP / PBK"),
                           QStringLiteral("Zuvu Pajak"),
                           QStringLiteral("Tahun Pajak"),
                           QStringLiteral("NTPP SSP / Nomor Bukti PBK"),
                           QStringLiteral("Tanggal Setor SSP / Tanggal Berlaku PBK"),
                           QStringLiteral("Jumlah SSP Yang Dibayar / Jumlah PBK"),
                           QStringLiteral("Kode MAP SSP"),
                           QStringLiteral("Kode Jenis Setoran SSP")};

}  // namespace

// Builds the window and ends in the state without a file, where Load and Insert are disabled. The
// start values are set after the period signals are connected; that changes nothing, as the
// handler returns while both lists are empty.
frmImporSSPPBK::frmImporSSPPBK(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmImporSSPPBK"));
    setWindowTitle(QStringLiteral("Impor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)"));
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* frameArticle = new QGroupBox(QStringLiteral("Pilih SSP/PBK Yang Akan Di impor :"), this);
    auto* articles = new QVBoxLayout(frameArticle);
    for (int i = 0; i < 5; ++i) {
        const CodeSets::Family& family = CodeSets::kFamilyRecords[static_cast<size_t>(i)];
        optPasal[i] = new QRadioButton(family.captions.payments, frameArticle);
        optPasal[i]->setObjectName(QStringLiteral("optPasal_%1").arg(i));
        // The article travels with the button, so GetPasal does not depend on the button's
        // position.
        optPasal[i]->setProperty("article", family.article);
        // A family is offered once it is built.
        optPasal[i]->setEnabled(CodeSets::isOffered(family.article));
        articles->addWidget(optPasal[i]);
        // The clicked signal comes from the user and not from setChecked, so the preselection
        // below does not run this. It drops the file as well as the rows, and a click on the
        // article already chosen does the same.
        connect(optPasal[i], &QRadioButton::clicked, this, [this] {
            clearLists();
            txtFileName->clear();
            path_.clear();
            cmdLoad->setEnabled(false);
            cmdInsert->setEnabled(false);
        });
    }
    top->addWidget(frameArticle);
    auto* period = new QGridLayout;
    auto* lblMonth = new QLabel(QStringLiteral("Zuvu Pajak"), this);
    cmbMsPajak = ExchangeWindows::monthBox(this);
    auto* lblYear = new QLabel(QStringLiteral("Tahun Pajak"), this);
    DtThPajak = ExchangeWindows::yearBox(this);
    period->addWidget(lblMonth, 0, 0);
    period->addWidget(cmbMsPajak, 0, 1);
    period->addWidget(lblYear, 1, 0);
    period->addWidget(DtThPajak, 1, 1);
    period->setRowStretch(2, 1);
    top->addLayout(period);
    top->addStretch();
    root->addLayout(top);

    fileFrame_ = new ExchangeWindows::FileFrame(this);
    txtFileName = fileFrame_->txtFileName;
    cmdBrowse = fileFrame_->cmdBrowse;
    cmdLoad = fileFrame_->cmdLoad;
    root->addWidget(fileFrame_);

    auto* frameValid = new QGroupBox(QStringLiteral("Daftar Data Hasil Load Yang Valid :"), this);
    auto* validLayout = new QVBoxLayout(frameValid);
    lvImport = mv::readOnlyList(frameValid, "lvImport", kColumns);
    validLayout->addWidget(lvImport, 1);
    auto* insertRow = new QHBoxLayout;
    cmdInsert = new QPushButton(QStringLiteral("&Impor Data Ke Database"), frameValid);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    pbImpor = new QProgressBar(frameValid);
    pbImpor->setObjectName(QStringLiteral("pbImpor"));
    lblPBInsert = new QLabel(frameValid);
    lblPBInsert->setObjectName(QStringLiteral("lblPBInsert"));
    insertRow->addWidget(cmdInsert);
    insertRow->addWidget(lblPBInsert);
    insertRow->addWidget(pbImpor, 1);
    validLayout->addLayout(insertRow);
    root->addWidget(frameValid, 1);

    auto* frameError = new QGroupBox(QStringLiteral("Daftar Data Hasil Load Yang Invalid (Error) :"), this);
    auto* errorLayout = new QVBoxLayout(frameError);
    // One column more than the valid list, at index kFieldCount + 1, for the reason of the
    // refusal.
    lvError = mv::readOnlyList(frameError, "lvError",
                               kColumns + QStringList{QStringLiteral("Keterangan Tidak Valid")});
    errorLayout->addWidget(lvError, 1);
    pbLoad = new QProgressBar(frameError);
    pbLoad->setObjectName(QStringLiteral("pbLoad"));
    lblPBLoad = new QLabel(frameError);
    lblPBLoad->setObjectName(QStringLiteral("lblPBLoad"));
    errorLayout->addWidget(lblPBLoad);
    errorLayout->addWidget(pbLoad);
    root->addWidget(frameError, 1);

    auto* bottom = new QHBoxLayout;
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdTutup);
    root->addLayout(bottom);
    resize(980, 640);

    // Enter or Tab on an article goes to the month, then the year, then the
    // file button.
    setTabOrder(optPasal[0], cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, cmdBrowse);
    setTabOrder(cmdBrowse, cmdLoad);
    setTabOrder(cmdLoad, lvImport);
    setTabOrder(lvImport, cmdInsert);
    setTabOrder(cmdInsert, lvError);
    setTabOrder(lvError, cmdHelp);
    setTabOrder(cmdHelp, cmdTutup);
    for (QRadioButton* o : optPasal) {
        mv::Validation::enterMovesTo(o, cmbMsPajak);
        // The Tab chain holds only the first option; Tab on any other one
        // must leave the group for the month too.
        mv::Validation::setTabActsAsEnter(o);
    }
    mv::Validation::enterMovesTo(cmbMsPajak, DtThPajak);
    mv::Validation::enterMovesTo(DtThPajak, cmdBrowse);

    connect(cmdBrowse, &QPushButton::clicked, this, mv::guardedSlot(this, &frmImporSSPPBK::cmdBrowse_Click));
    connect(cmdLoad, &QPushButton::clicked, this, mv::guardedSlot(this, &frmImporSSPPBK::cmdLoad_Click));
    connect(cmdInsert, &QPushButton::clicked, this, mv::guardedSlot(this, &frmImporSSPPBK::cmdInsert_Click));
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    // Rows checked against one period must not be stored under another.
    const auto periodChanged = [this] {
        if (lvImport->rowCount() == 0 && lvError->rowCount() == 0) return;
        // path_ and the Load button are left as they are, so the same file can be loaded again for
        // the new period.
        clearLists();
        cmdInsert->setEnabled(false);
    };
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, periodChanged);
    connect(DtThPajak, &QDateEdit::dateChanged, this, periodChanged);

    const QDate today = mv::clock().today();
    optPasal[0]->setChecked(true);
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    DtThPajak->setDate(today);
    SetButtons(true, false, false);
    pbImpor->hide();
    lblPBInsert->hide();
    pbLoad->hide();
    lblPBLoad->hide();
}

bool frmImporSSPPBK::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Gives 0 when no article is checked, which Load tests for.
int frmImporSSPPBK::GetPasal() const {
    for (const QRadioButton* o : optPasal)
        if (o->isChecked()) return o->property("article").toInt();
    return 0;
}

// The states in use are browse alone without a file, browse and load once a file is chosen, and
// all three after a Load that found at least one valid row.
void frmImporSSPPBK::SetButtons(bool browse, bool load, bool insert) {
    cmdBrowse->setEnabled(browse);
    cmdLoad->setEnabled(load);
    cmdInsert->setEnabled(insert);
}

int frmImporSSPPBK::month() const {
    return cmbMsPajak->currentIndex() + 1;
}
int frmImporSSPPBK::year() const {
    return DtThPajak->date().year();
}

// The number is the row's place in the list counted from 1, and GetImportRow relies on that:
// number 3 stands in table row 2. A missing field would become an empty cell.
void frmImporSSPPBK::AddValidRow(const QStringList& fields, int number) {
    const int r = lvImport->rowCount();
    lvImport->insertRow(r);
    lvImport->setItem(r, 0, new QTableWidgetItem(QString::number(number)));
    for (int c = 0; c < SspPbkFile::kFieldCount; ++c)
        lvImport->setItem(r, c + 1, new QTableWidgetItem(fields.value(c)));
}

void frmImporSSPPBK::AddInvalidRow(const QStringList& fields, int number, const QString& message) {
    const int r = lvError->rowCount();
    lvError->insertRow(r);
    lvError->setItem(r, 0, new QTableWidgetItem(QString::number(number)));
    for (int c = 0; c < SspPbkFile::kFieldCount; ++c)
        lvError->setItem(r, c + 1, new QTableWidgetItem(fields.value(c)));
    lvError->setItem(r, SspPbkFile::kFieldCount + 1, new QTableWidgetItem(message));
}

// The reverse of AddValidRow: takes the number from 1 and reads the fields from column 1 on, past
// the number column. What is stored is therefore the text in the cells, so changing how they are
// shown changes the import.
QStringList frmImporSSPPBK::GetImportRow(int number) const {
    QStringList fields;
    for (int c = 1; c <= SspPbkFile::kFieldCount; ++c) {
        const QTableWidgetItem* it = lvImport->item(number - 1, c);
        fields << (it ? it->text() : QString());
    }
    return fields;
}

void frmImporSSPPBK::clearLists() {
    lvImport->setRowCount(0);
    lvError->setRowCount(0);
}

// The common way back after a failed Load and after a finished import. The browse button is
// enabled before it gets the focus, as a disabled button does not take it.
void frmImporSSPPBK::backToNoFile() {
    clearLists();
    txtFileName->clear();
    path_.clear();
    SetButtons(true, false, false);
    cmdBrowse->setFocus();
}

void frmImporSSPPBK::cmdBrowse_Click() {
    const std::optional<QString> chosen =
        fileFrame_->browse(QDir::homePath(), QStringLiteral("Nama File Masih Kosong"));
    if (!chosen) return;
    path_ = *chosen;
    // Rows of an earlier Load may still be in view; switching Insert off keeps them from being
    // stored in the name of the new file.
    SetButtons(true, true, false);
    cmdLoad->setFocus();
}

// Fetches the stored payments, reads the file whole, then sorts its lines into the two lists. The
// failures handled after the article check go through backToNoFile, so the file has to be chosen
// again.
void frmImporSSPPBK::cmdLoad_Click() {
    const int article = GetPasal();
    if (article == 0) {
        mv::info(QStringLiteral("Pilih Jenis SSP / PBK Yang Akan Di Impor"));
        return;
    }
    mv::BusyCursor busy;
    clearLists();
    const QString npwp = shell().gNPWP;
    SspPbkFile::StoredPayments stored;
    {
        CImporSSPPBK imp;
        const mv::Recordset pbk = imp.pGetPBK(npwp, article, month(), year());
        const mv::Recordset ssp = imp.pGetSSP(npwp, article, PaymentCodes::periodText(month(), year()));
        if (!pbk || !ssp) {  // the class has told why
            backToNoFile();
            return;
        }
        stored = SspPbkFile::StoredPayments::from(ssp, pbk);
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        mv::msgBox(file.errorString());
        backToNoFile();
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty()) {
        mv::info(QStringLiteral("File Yang Akan DiImpor Masih Kosong (Tidak Ada Isinya)"));
        backToNoFile();
        return;
    }
    int valid = 0;
    int invalid = 0;
    // Repainting is off while rows are added one by one, and must be turned on again on each way
    // out of the loop.
    lvImport->setUpdatesEnabled(false);
    lvError->setUpdatesEnabled(false);
    for (const SspPbkFile::Line& line : SspPbkFile::readLines(bytes)) {
        // One line with a wrong count ends the Load and discards the rows already listed; a line
        // with the right count but refused content just goes to the error list.
        if (line.fields.size() != SspPbkFile::kFieldCount) {
            lvImport->setUpdatesEnabled(true);
            lvError->setUpdatesEnabled(true);
            mv::msgBox(
                QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas File Yang Akan DiImpor !! "
                               "(Baris Ke: %1)\r\n\r\nProses Impor SSP Dan PBK Dibatalkan")
                    .arg(line.number),
                mv::Buttons::Ok, mv::Icon::Critical, QStringLiteral("PERINGATAN"));
            backToNoFile();
            return;
        }
        QString message;
        if (SspPbkFile::ValidateRow(line.fields, article, month(), year(), stored, message)) {
            AddValidRow(line.fields, ++valid);
        } else {
            // The list number counts refused rows and this one counts lines of the file, so the
            // message is what leads back to the source line.
            message += QStringLiteral("(Baris Ke: %1)").arg(line.number);
            AddInvalidRow(line.fields, ++invalid, message);
        }
    }
    lvImport->setUpdatesEnabled(true);
    lvError->setUpdatesEnabled(true);
    SetButtons(true, true, valid > 0);
    // A disabled button cannot take the focus, so it moves just when there is something to store.
    if (valid > 0) cmdInsert->setFocus();
}

// Stores the valid rows after a question and a check that the return exists. A stop or a reported
// failure keeps the lists and the file as they are, so the import can be tried again; success
// clears them.
void frmImporSSPPBK::cmdInsert_Click() {
    int stored = 0;
    int skipped = 0;
    const int n = lvImport->rowCount();
    if (n == 0) return;
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan DiImpor Ke Dalam Basis Data ?"),
                   mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    const int article = GetPasal();
    const CodeSets::Family* family = CodeSets::familyOfArticle(article);
    if (!family) return;
    const QString npwp = shell().gNPWP;
    const QString form = family->returnForm;
    {
        CImporSSPPBK check;
        const int latest = check.aMaxKdPembetulan(npwp, form, month(), year());
        // Tested ahead of the check below, which takes every negative result for a missing return.
        if (latest == CGeneralClass::kQueryFailed) return;  // shown by the class
        if (latest < 0) {
            mv::info(QString(family->captions.row) + QStringLiteral(" Tidak Ada Pada Basis Data, ") +
                     QStringLiteral("\r\nProses Impor SSP/PBK Tidak Dapat Dilakukan Sebelum SPT Dibuat"));
            return;
        }
        mv::BusyCursor busy;
        pbImpor->setRange(0, n);
        pbImpor->setValue(0);
        pbImpor->show();
        lblPBInsert->setText(QStringLiteral("Proses Impor Data ......."));
        lblPBInsert->show();
        // Each way out after this point has to call it, or the bar stays in the window.
        const auto hideProgress = [this] {
            pbImpor->hide();
            lblPBInsert->hide();
        };
        // Every row and the return update land together or not at all.
        mv::ActionScope scope;
        {
            mv::ProgressScope progress(QStringLiteral("Proses Impor Data ......."), n);
            CImporSSPPBK imp;
            for (int i = 1; i <= n; ++i) {
                pbImpor->setValue(i);
                const CImporSSPPBK::Outcome outcome = imp.pImporSSPPBK(GetImportRow(i), month(), year());
                // A failed row and a stopped progress end alike: if row 5 of 10 fails, the four
                // rows before it are taken back too.
                if (outcome == CImporSSPPBK::Outcome::Failed || !progress.step(i)) {
                    scope.rollback();
                    hideProgress();
                    return;
                }
                // Failed has left the loop above, so what is not Stored counts as skipped.
                ++(outcome == CImporSSPPBK::Outcome::Stored ? stored : skipped);
            }
            lblPBInsert->setText(QStringLiteral("Proses Update Daftar dan SPT ......."));
            // Draws the new text at once, since the update that follows holds up the event loop
            // that would otherwise do it.
            lblPBInsert->repaint();
            const bool updated = imp.pUpdateSPT(npwp, article, month(), year());
            if (!updated) {
                scope.rollback();
                hideProgress();
                return;
            }
        }
        // Without a commit no success is reported, and the rows stay listed.
        if (!scope.commit()) {
            hideProgress();
            return;
        }
        hideProgress();
    }
    // Reported after the block, when the busy cursor and the scope are gone.
    mv::info(ExchangeWindows::importedText(stored, skipped));
    backToNoFile();
}

namespace {
// Makes the window available under its name; the factory passes ownership on with the unique_ptr.
const mv::WindowRegistration kImporSSPPBK(QStringLiteral("frmImporSSPPBK"), [](QWidget* parent) {
    return std::make_unique<frmImporSSPPBK>(parent);
});
}  // namespace
