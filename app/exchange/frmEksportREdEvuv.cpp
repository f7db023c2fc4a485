/*
 * Exports withholding slips for the articles ticked in a tree, one CEksporBP call per article. The
 * tree is built from kNodes, and an item's position is what leads back to its article, so the two
 * must keep the same order. The folder button fills a locked box, and the export button reads the
 * tree and the boxes when clicked, so the controls themselves hold all the state of the window.
 */
#include "frmEksportREdEvuv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CEksporBP.h"
#include "ChildFrame.h"
#include "ExchangeWindows.h"
#include "Shell.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10031;

struct Node {
    const char* key;
    const char* text;
    int article;
};
// The export indexes this table with the item's place in the tree: the third item, at index 2, is
// article 23. Sorting the tree or adding items from elsewhere would export the wrong article.
const Node kNodes[5] = {{"Psl21", "REd Evuv Pasal 21 dan/atau Pasal 26", 21},
                        {"Psl22", "REd Evuv Pasal 22", 22},
                        {"Psl23", "REd Evuv Pasal 23 dan/atau Pasal 26", 23},
                        {"Psl4", "REd Evuv Pasal 4 Ayat (2)", 4},
                        {"Psl15", "REd Evuv Pasal 15", 15}};

}  // namespace

// Fills the tree and the entry boxes, then starts with today's month and year, correction 0 and
// the home folder. No article is ticked at first, so the user has to choose one.
frmEksportREdEvuv::frmEksportREdEvuv(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmEksportREdEvuv"));
    setWindowTitle(QStringLiteral("Ekspor Bukti Potong REd Evuv"));
    auto* root = new QHBoxLayout(this);
    TvJnsPasal = new QTreeWidget(this);
    TvJnsPasal->setObjectName(QStringLiteral("TvJnsPasal"));
    TvJnsPasal->setHeaderHidden(true);
    TvJnsPasal->setRootIsDecorated(false);
    for (const Node& n : kNodes) {
        auto* item = new QTreeWidgetItem(TvJnsPasal, {QString::fromLatin1(n.text)});
        item->setData(0, Qt::UserRole, QString::fromLatin1(n.key));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    TvJnsPasal->setCurrentItem(TvJnsPasal->topLevelItem(0));
    // The width is measured in the font in use, with 60 pixels added beside the text.
    TvJnsPasal->setMinimumWidth(
        TvJnsPasal->fontMetrics().horizontalAdvance(QString::fromLatin1(kNodes[2].text)) + 60);
    root->addWidget(TvJnsPasal, 1);

    auto* right = new QVBoxLayout;
    auto* grid = new QGridLayout;
    cmbMsPajak = ExchangeWindows::monthBox(this);
    DtThPajak = ExchangeWindows::yearBox(this);
    TxtPembetulan = new QLineEdit(this);
    TxtPembetulan->setObjectName(QStringLiteral("TxtPembetulan"));
    // Holds the entry to digits, as the text is converted to a number at export.
    mv::KeyFilter::digits().apply(TxtPembetulan);
    DrctyLokasi = new QLineEdit(this);
    DrctyLokasi->setObjectName(QStringLiteral("DrctyLokasi"));
    mv::setEntryLocked(DrctyLokasi, true);
    cmdLokasi = new QPushButton(QStringLiteral("..."), this);
    cmdLokasi->setObjectName(QStringLiteral("cmdLokasi"));
    // The folder is chosen, never typed: the box says so.
    const QString choose = QStringLiteral("Pilih Folder Penyimpanan Dengan Tombol \"...\"");
    DrctyLokasi->setToolTip(choose);
    cmdLokasi->setToolTip(choose);
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label("Zuvu Pajak :", cmbMsPajak), 0, 0);
    grid->addWidget(cmbMsPajak, 0, 1);
    grid->addWidget(label("Tahun Pajak :", DtThPajak), 1, 0);
    grid->addWidget(DtThPajak, 1, 1);
    grid->addWidget(label("Pembetulan :", TxtPembetulan), 2, 0);
    grid->addWidget(TxtPembetulan, 2, 1);
    // The buddy is the button, so the label's Alt+L goes to the control that can be used and not
    // to the locked box.
    grid->addWidget(label("&Lokasi Penyimpanan :", cmdLokasi), 3, 0, 1, 2);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(DrctyLokasi, 1);
    folderRow->addWidget(cmdLokasi);
    grid->addLayout(folderRow, 4, 0, 1, 2);
    right->addLayout(grid);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    cmdEkspor = new QPushButton(QStringLiteral("&Export"), this);
    cmdEkspor->setObjectName(QStringLiteral("cmdEkspor"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    buttons->addWidget(cmdEkspor);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdTutup);
    right->addLayout(buttons);
    root->addLayout(right, 1);
    resize(640, 300);

    setTabOrder(TvJnsPasal, cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, TxtPembetulan);
    setTabOrder(TxtPembetulan, cmdLokasi);
    setTabOrder(cmdLokasi, cmdEkspor);
    setTabOrder(cmdEkspor, cmdHelp);
    setTabOrder(cmdHelp, cmdTutup);
    mv::Validation::enterMovesTo(TvJnsPasal, cmbMsPajak);
    mv::Validation::enterMovesTo(cmbMsPajak, DtThPajak);
    mv::Validation::enterMovesTo(DtThPajak, TxtPembetulan);
    mv::Validation::enterMovesOn(TxtPembetulan);
    // A box left blank falls back to 0, the value it started with.
    mv::Validation::attach(TxtPembetulan, [this] {
        if (TxtPembetulan->text().trimmed().isEmpty()) TxtPembetulan->setText(QStringLiteral("0"));
        return true;
    });

    const QDate today = mv::clock().today();
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    DtThPajak->setDate(today);
    TxtPembetulan->setText(QStringLiteral("0"));
    DrctyLokasi->setText(QDir::homePath());

    connect(cmdLokasi, &QPushButton::clicked, this,
            mv::guardedSlot(this, &frmEksportREdEvuv::cmdLokasi_Click));
    connect(cmdEkspor, &QPushButton::clicked, this,
            mv::guardedSlot(this, &frmEksportREdEvuv::cmdEkspor_Click));
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
}

bool frmEksportREdEvuv::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Opens at the folder now set. A dismissed dialog or an empty answer keeps that folder.
void frmEksportREdEvuv::cmdLokasi_Click() {
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Folder;
    request.title = QStringLiteral("Lokasi Penyimpanan");
    request.directory = DrctyLokasi->text();
    const std::optional<QString> chosen = mv::fileDialogs().choose(request);
    if (chosen && !chosen->isEmpty()) DrctyLokasi->setText(*chosen);
}

// Collects the ticks, asks for consent, converts the correction, then exports in tree order. The
// checks stand before the loop, so stopping at one of them exports nothing.
void frmEksportREdEvuv::cmdEkspor_Click() {
    // Gathered up front, since the loop below unticks items as it goes.
    QList<QTreeWidgetItem*> ticked;
    for (int i = 0; i < TvJnsPasal->topLevelItemCount(); ++i)
        if (TvJnsPasal->topLevelItem(i)->checkState(0) == Qt::Checked) ticked << TvJnsPasal->topLevelItem(i);
    if (ticked.isEmpty()) {
        mv::info(QStringLiteral("Pilih Pasal Yang Akan Di Ekspor"));
        return;
    }
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Di Ekspor ?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    // Done here too, so the conversion below does not get a blank text.
    if (TxtPembetulan->text().trimmed().isEmpty()) TxtPembetulan->setText(QStringLiteral("0"));
    // A correction beyond a whole number of 16 bits raises the overflow
    // before any article is exported.
    const int correction = mv::vb::CInt(QVariant(TxtPembetulan->text()));
    const Shell& s = shell();
    for (QTreeWidgetItem* item : ticked) {
        const int at = TvJnsPasal->indexOfTopLevelItem(item);
        {
            // Each article gets an exporter and a busy cursor of its own, both gone before its
            // tick is cleared.
            mv::BusyCursor busy;
            CEksporBP ex;
            // The month goes over as the text shown in the box and the year as digits, and the
            // folder without outer blanks.
            ex.pEksporPPh(s.gNPWP, kNodes[at].article, cmbMsPajak->currentText(),
                          QString::number(DtThPajak->date().year()), correction,
                          DrctyLokasi->text().trimmed(), s.gJenisWP);
        }
        // Cleared one by one as each call returns: if the second of three calls raises an error,
        // the first article is unticked and the other two stay ticked for another run.
        item->setCheckState(0, Qt::Unchecked);
    }
}

namespace {
// The registry knows the window by this name, which matches the object name set in the
// constructor.
const mv::WindowRegistration kEksportREdEvuv(QStringLiteral("frmEksportREdEvuv"), [](QWidget* parent) {
    return std::make_unique<frmEksportREdEvuv>(parent);
});
}  // namespace
