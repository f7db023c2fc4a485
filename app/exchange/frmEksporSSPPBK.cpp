/*
 * Lists the payment slips and transfers stored for the chosen article, month and year, and exports
 * them to a file. The three choices feed pRefreshList, which runs one query per list and rebuilds
 * both tables; it is reached from the combo boxes' change signals, the field validators and the
 * window's activation. The export passes the same choices to CEksporSSPPBK rather than the rows on
 * screen, and uses the lists just to see whether there is anything to export.
 */
#include "frmEksporSSPPBK.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CEksporSSPPBK.h"
#include "CPBK.h"
#include "CSSP.h"
#include "ChildFrame.h"
#include "CodeSets.h"
#include "ExchangeWindows.h"
#include "PaymentCodes.h"
#include "Shell.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/FormActivation.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/ReadOnlyList.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10137;

// The picker offers the families that are built, in the order of their
// records, each holding its article.
void fillFamilies(QComboBox* box) {
    for (const CodeSets::Family& f : CodeSets::kFamilyRecords)
        if (CodeSets::isOffered(f.article)) box->addItem(f.captions.picker, f.article);
}

// A box without a selection has position -1 and yields null, so callers must test the result.
// Otherwise the article stored with the entry leads back to its family, which keeps the lookup
// independent of the entry's position: families that are not offered shift the positions in the
// box.
const CodeSets::Family* familyAt(const QComboBox* box, int pos) {
    return pos < 0 ? nullptr : CodeSets::familyOfArticle(box->itemData(pos).toInt());
}

// A null amount is shown as 0; amounts appear as whole numbers with their thousands grouped,
// aligned right so the digits line up.
QTableWidgetItem* amountItem(const QVariant& v) {
    auto* it = new QTableWidgetItem(mv::vb::Format(v.isNull() ? QVariant(0) : v, QStringLiteral("#,##0")));
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}

// Takes a column that arrives as a date with time or as a plain date; null gives an empty text.
QString dateOf(const QVariant& v) {
    if (v.isNull()) return {};
    return mv::stored::dateText(v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
}

}  // namespace

// Builds the controls, sets today's period and connects the change signals after that, so that
// setting the start values does not start a query through them. Filling the lists is left to the
// activation handler attached last.
frmEksporSSPPBK::frmEksporSSPPBK(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmEksporSSPPBK"));
    setWindowTitle(QStringLiteral("Ekspor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    cmbSPT = new QComboBox(this);
    cmbSPT->setObjectName(QStringLiteral("cmbSPT"));
    fillFamilies(cmbSPT);
    mv::pickOnly(cmbSPT);
    cmbMsPajak = ExchangeWindows::monthBox(this);
    DtThPajak = ExchangeWindows::yearBox(this);
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setBuddy(buddy);
        return l;
    };
    top->addWidget(label("Jenis Pasal SPT REd Evuv :", cmbSPT), 0, 0);
    top->addWidget(cmbSPT, 0, 1);
    top->addWidget(label("Zuvu Pajak :", cmbMsPajak), 1, 0);
    top->addWidget(cmbMsPajak, 1, 1);
    top->addWidget(label("Tahun Pajak :", DtThPajak), 2, 0);
    top->addWidget(DtThPajak, 2, 1);
    top->setColumnStretch(2, 1);
    root->addLayout(top);

    // The order of the titles is the column numbering that pRefreshList writes to, 0 to 6 here and
    // 0 to 5 in the list below; a title moved here must move there too.
    lstSSP =
        mv::readOnlyList(this, "lstSSP",
                         {QStringLiteral("No."), QStringLiteral("Tgl. SSP"), QStringLiteral("Zuvu Pajak"),
                          QStringLiteral("MAP"), QStringLiteral("Kode Jenis Setoran"),
                          QStringLiteral("Nilai SSP (Rp)"), QStringLiteral("NTPP")});
    lstPBK = mv::readOnlyList(
        this, "lstPBK",
        {QStringLiteral("No."), QStringLiteral("No. Pemindahbukuan"), QStringLiteral("Zuvu Pajak"),
         QStringLiteral("Tahun Pajak"), QStringLiteral("Tanggal Berlaku"), QStringLiteral("Jumlah PBK")});
    root->addWidget(label("Daftar Surat Setoran Pajak (SSP) :", lstSSP));
    root->addWidget(lstSSP, 1);
    root->addWidget(label("Daftar Bukti Pemindah Bukuan (PBK) :", lstPBK));
    root->addWidget(lstPBK, 1);

    auto* bottom = new QHBoxLayout;
    cmdEkspor = new QPushButton(QStringLiteral("&Ekspor"), this);
    cmdEkspor->setObjectName(QStringLiteral("cmdEkspor"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    bottom->addStretch();
    bottom->addWidget(cmdEkspor);
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdTutup);
    root->addLayout(bottom);
    resize(760, 560);

    setTabOrder(cmbSPT, cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, lstSSP);
    setTabOrder(lstSSP, lstPBK);
    setTabOrder(lstPBK, cmdEkspor);
    setTabOrder(cmdEkspor, cmdHelp);
    setTabOrder(cmdHelp, cmdTutup);
    mv::Validation::enterMovesTo(cmbSPT, cmbMsPajak);
    mv::Validation::enterMovesTo(cmbMsPajak, DtThPajak);
    mv::Validation::enterMovesTo(DtThPajak, lstSSP);
    // The handler returns true whatever was entered; it is here for the refresh. The year box has
    // no change signal connected, so this is how a newly entered year reaches the lists while the
    // window stays active.
    for (QWidget* box :
         {static_cast<QWidget*>(cmbSPT), static_cast<QWidget*>(cmbMsPajak), static_cast<QWidget*>(DtThPajak)})
        mv::Validation::attach(box, [this] {
            pRefreshList();
            return true;
        });

    // The month box counts from 0, so March is index 2; the reading side adds the 1 again.
    const QDate today = mv::clock().today();
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    cmbSPT->setCurrentIndex(0);
    DtThPajak->setMaximumDate(today);
    DtThPajak->setDate(today);
    connect(cmbSPT, &QComboBox::currentIndexChanged, this, [this] { pRefreshList(); });
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, [this] { pRefreshList(); });
    connect(cmdEkspor, &QPushButton::clicked, this, mv::guardedSlot(this, &frmEksporSSPPBK::cmdEkspor_Click));
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    mv::FormActivation::attach(this, [this] { pRefreshList(); });
}

bool frmEksporSSPPBK::event(QEvent* event) {
    // Runs each time the window gets another parent, and the event still goes on to QWidget.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Runs both queries for the period on screen. Without a family the form is empty and the article
// 0, and the queries still run with those values.
void frmEksporSSPPBK::pRefreshList() {
    const int pos = cmbSPT->currentIndex();
    const CodeSets::Family* family = familyAt(cmbSPT, pos);
    const QString form = family ? QString(family->returnForm) : QString();
    const int article = family ? family->article : 0;
    const int month = cmbMsPajak->currentIndex() + 1;
    const int year = DtThPajak->date().year();
    const QString npwp = shell().gNPWP;
    // Emptied before the queries, so a query without a result leaves an empty list and not the
    // rows of the former choice.
    lstSSP->setRowCount(0);
    lstPBK->setRowCount(0);
    {
        CSSP ssp;
        mv::Recordset rs = ssp.aListSSP(npwp, PaymentCodes::periodText(month, year), form);
        if (rs && !rs.isEmpty()) {
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                const int r = lstSSP->rowCount();
                lstSSP->insertRow(r);
                const QString period = rs.value(QStringLiteral("MsPjk")).toString();
                // The first two characters are the month and the last four the year: 032024
                // becomes 1 March 2024. Text that gives no valid date leaves the cell blank.
                const QDate first(period.right(4).toInt(), period.left(2).toInt(), 1);
                lstSSP->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
                lstSSP->setItem(r, 1, new QTableWidgetItem(dateOf(rs.value(QStringLiteral("TglSSP")))));
                lstSSP->setItem(
                    r, 2, new QTableWidgetItem(first.isValid() ? mv::stored::dateText(first) : QString()));
                lstSSP->setItem(r, 3, new QTableWidgetItem(rs.value(QStringLiteral("KdMAP")).toString()));
                lstSSP->setItem(r, 4, new QTableWidgetItem(rs.value(QStringLiteral("KdJnsStr")).toString()));
                lstSSP->setItem(r, 5, amountItem(rs.value(QStringLiteral("JmlByr"))));
                lstSSP->setItem(r, 6, new QTableWidgetItem(rs.value(QStringLiteral("NTPP")).toString()));
            }
        }
    }
    {
        CPBK pbk;
        // The transfers are asked for by article number and numeric period, where the slips take
        // the form and a period text. A false result leaves the list empty.
        if (pbk.pGetDaftarPBK(npwp, article, month, year)) {
            mv::Recordset rs = pbk.rsPBKForm();
            if (rs && !rs.isEmpty()) {
                for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                    const int r = lstPBK->rowCount();
                    lstPBK->insertRow(r);
                    const QVariant day = rs.value(QStringLiteral("TanggalBerlaku"));
                    lstPBK->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
                    lstPBK->setItem(r, 1,
                                    new QTableWidgetItem(rs.value(QStringLiteral("NoBuktiPBK")).toString()));
                    lstPBK->setItem(r, 2,
                                    new QTableWidgetItem(rs.value(QStringLiteral("MsPjkPBK")).toString()));
                    lstPBK->setItem(r, 3,
                                    new QTableWidgetItem(rs.value(QStringLiteral("ThPjkPBK")).toString()));
                    // A transfer without an effective date is shown with today's date, while a
                    // slip without a date gets a blank cell.
                    lstPBK->setItem(
                        r, 4,
                        new QTableWidgetItem(day.isNull() ? mv::stored::dateText(mv::clock().today())
                                                          : dateOf(day)));
                    lstPBK->setItem(r, 5, amountItem(rs.value(QStringLiteral("JumlahPBK"))));
                }
            }
        }
    }
    lstSSP->resizeColumnsToContents();
    lstPBK->resizeColumnsToContents();
}

// Asks for the file first and for consent second. The early returns come before CEksporSSPPBK is
// called, so leaving at one of them exports nothing.
void frmEksporSSPPBK::cmdEkspor_Click() {
    if (lstSSP->rowCount() == 0 && lstPBK->rowCount() == 0) {
        mv::info(QStringLiteral("Tidak Ada Data SSP Dan PBK Yang Dapat Diekspor"));
        return;
    }
    // Cleared first, so a cancelled dialog does not leave the name from the export before.
    fileName_.clear();
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Save;
    request.title = QStringLiteral("Tentukan Lokasi Dan Nama File Yang Akan Diekspor");
    request.directory = QDir::homePath();
    request.filter = QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)");
    request.confirmOverwrite = false;  // the question below is the only one
    const std::optional<QString> chosen = mv::fileDialogs().choose(request);
    if (!chosen) return;
    // No value means the dialog was dismissed and needs no message; an empty one means it was
    // answered without a name.
    if (chosen->isEmpty()) {
        mv::info(QStringLiteral("Nama File Masih Kosong"));
        return;
    }
    fileName_ = *chosen;
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Diekspor?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    CEksporSSPPBK::Result r;
    {
        // The scope ends the busy cursor before the result message opens.
        mv::BusyCursor busy;
        const int pos = cmbSPT->currentIndex();
        CEksporSSPPBK ex;
        r = ex.pEksporSSPPBK(shell().gNPWP, familyAt(cmbSPT, pos) ? familyAt(cmbSPT, pos)->article : 0,
                             cmbMsPajak->currentIndex() + 1, DtThPajak->date().year(), fileName_);
    }
    // The numbers of what the file holds, which can be fewer than the lists.
    if (r.written)
        mv::info(QStringLiteral("Data Berhasil Diekspor (SSP = %1 Record Data Dan PBK = %2 Record Data)")
                     .arg(r.ssp)
                     .arg(r.pbk));
}

namespace {
// Constructing this constant registers the factory while the program's static objects are set up;
// the name is the key that stands for the window.
const mv::WindowRegistration kEksporSSPPBK(QStringLiteral("frmEksporSSPPBK"), [](QWidget* parent) {
    return std::make_unique<frmEksporSSPPBK>(parent);
});
}  // namespace
