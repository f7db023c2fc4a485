/*
 * Lists the taxpayer's payment slips of one article between two dates, with their sum, narrowed by
 * a MAP code and a payment type if chosen. A choice of article runs articleSteps, which refills
 * both code boxes and then the list; a change of date or code goes straight to pIsiRekapSSP and
 * refills the list alone. The two paths share article_, the article last chosen, and filling_,
 * which keeps the box signals quiet during a refill.
 */
#include "frmRekafSSP.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "CSSP.h"
#include "CodeSets.h"
#include "DatePicker.h"
#include "Shell.h"
#include "SspDueList.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

namespace vb = mv::vb;
// The entry at index 0 of both code boxes. pIsiRekapSSP tells it by its index and not by its text,
// so it must stay first.
const QString kSemua = QStringLiteral("<Semua>");

}  // namespace

frmRekafSSP::frmRekafSSP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRekafSSP"));
    setWindowTitle(QStringLiteral("Rekaf Pembayaran Surat Setoran Pajak (SPP)"));
    buildUi();
    // The constructor only builds the controls; the first reading of codes and slips is left to
    // the activation step.
    mv::FormActivation::attach(this, [this] { articleSteps(); });
}

frmRekafSSP::~frmRekafSSP() = default;

void frmRekafSSP::buildUi() {
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cmbPasal = new QComboBox(this);
    cmbPasal->setObjectName(QStringLiteral("cmbPasal"));
    // The article number travels as the item's data, and articleSteps reads it back from there;
    // the caption is for display only.
    for (const CodeSets::Family& family : CodeSets::kFamilyRecords)
        cmbPasal->addItem(QString(family.captions.row), family.article);
    auto picker = [this](QDateEdit*& d, const char* name) {
        // Both pickers start on the same fixed date, not on today or on the period of an open
        // return, so the user sets the range for each recap.
        d = new QDateEdit(QDate(2003, 9, 5), this);
        d->setObjectName(QLatin1StringView(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        DatePicker::tabLeaves(d);
    };
    picker(dtZuvuPajak1, "dtZuvuPajak1");
    picker(dtZuvuPajak2, "dtZuvuPajak2");
    cmbMAP = new QComboBox(this);
    cmbMAP->setObjectName(QStringLiteral("cmbMAP"));
    cmbKJS = new QComboBox(this);
    cmbKJS->setObjectName(QStringLiteral("cmbKJS"));
    grid->addWidget(new QLabel(QStringLiteral("Kode Pasal    :"), this), 0, 0);
    grid->addWidget(cmbPasal, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Tanggal SSP :"), this), 1, 0);
    grid->addWidget(dtZuvuPajak1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("s.d."), this), 1, 2);
    grid->addWidget(dtZuvuPajak2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Kode MAP :"), this), 2, 0);
    grid->addWidget(cmbMAP, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kode Jenis Setoran :"), this), 3, 0);
    grid->addWidget(cmbKJS, 3, 1);
    grid->setColumnStretch(4, 1);
    root->addLayout(grid);

    lvSSP = new QTreeWidget(this);
    lvSSP->setObjectName(QStringLiteral("lvSSP"));
    lvSSP->setRootIsDecorated(false);
    lvSSP->setAllColumnsShowFocus(true);
    lvSSP->setHeaderLabels({QStringLiteral("Nomor"), QStringLiteral("Kode MAP"),
                            QStringLiteral("Kode Jenis Setoran"), QStringLiteral("Tanggal Pembayaran"),
                            QStringLiteral("NTPP"), QStringLiteral("Jumlah Nominal SSP (Rp.)")});
    const int widths[] = {900, 1200, 1800, 1900, 2200, 2600};
    int columns = 0;
    for (int c = 0; c < 6; ++c) {
        // The set width is only a minimum: a header that needs more gets it. The real widths are
        // summed, because the window below is fixed at a size that must hold them.
        lvSSP->setColumnWidth(c, std::max(mv::twipsToPixels(widths[c]), lvSSP->header()->sectionSizeHint(c)));
        columns += lvSSP->columnWidth(c);
    }
    lvSSP->headerItem()->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    root->addWidget(lvSSP, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("Jumlah Total Pembayaran SSP (Rp.) :"), this));
    txtJumlah = new QLineEdit(this);
    txtJumlah->setObjectName(QStringLiteral("txtJumlah"));
    mv::setEntryLocked(txtJumlah, true);
    txtJumlah->setAlignment(Qt::AlignRight);
    bottom->addWidget(txtJumlah);
    root->addLayout(bottom);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdTutup);
    root->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(
        QSize(std::max(mv::twipsToPixels(10800), columns + 60), mv::twipsToPixels(6600))));

    // The activated signal comes from a choice by the user, even of the entry already shown, and
    // not from code that moves the index. Choosing the same article again therefore reads the
    // codes anew and resets both boxes.
    connect(cmbPasal, &QComboBox::activated, this, [this] { articleSteps(); });
    for (QComboBox* box : {cmbMAP, cmbKJS})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // Clearing and refilling a box moves its index by itself. Without this test a change
            // of article would run several queries, some of them with codes of the old article
            // beside the new one.
            if (!filling_) pIsiRekapSSP();
        });
    for (QDateEdit* d : {dtZuvuPajak1, dtZuvuPajak2})
        connect(d, &QDateEdit::dateChanged, this, [this] { pIsiRekapSSP(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    mv::Help::bindKey(this, kHelpContext);
}

// Takes over the article, refills both code boxes with filling_ set, and then runs one query for
// the whole change. With no entry current in cmbPasal, article_ keeps its last value, which is 21
// at the start.
void frmRekafSSP::articleSteps() {
    if (cmbPasal->currentIndex() >= 0) article_ = cmbPasal->currentData().toInt();
    filling_ = true;
    {
        // The block ends the life of this object before pIsiRekapSSP makes its own.
        CSSP ssp;
        fillCodes(cmbMAP, ssp.aRekapMAP(article_));
        fillCodes(cmbKJS, ssp.aRekapKJS(article_));
    }
    cmbMAP->setCurrentIndex(0);
    cmbKJS->setCurrentIndex(0);
    filling_ = false;
    // Called by hand because the index signals were held back above.
    pIsiRekapSSP();
}

void frmRekafSSP::fillCodes(QComboBox* box, mv::Recordset codes) {
    box->clear();
    // Added before the test of the recordset, so that a failed read still leaves a box with a
    // usable entry.
    box->addItem(kSemua);
    if (!codes) return;  // told by the store
    for (codes.moveFirst(); !codes.eof(); codes.moveNext()) box->addItem(codes.value(0).toString());
}

void frmRekafSSP::pIsiRekapSSP() {
    lvSSP->clear();
    // Index 0 and no selection (-1) both become an empty text, so the caption of kSemua is not
    // passed on as if it were a code.
    const auto chosen = [](QComboBox* box) {
        return box->currentIndex() > 0 ? box->currentText() : QString();
    };
    CSSP ssp;
    mv::Recordset rs = ssp.aRekapSSP(shell().gNPWP, article_, dtZuvuPajak1->date(), dtZuvuPajak2->date(),
                                     chosen(cmbMAP), chosen(cmbKJS));
    // A recap that cannot be read shows nothing beside an old total; the
    // store has told why.
    if (!rs) {
        txtJumlah->clear();
        return;
    }
    const QLocale locale = vb::displayLocale();
    double total = 0;
    int number = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The fields are read by position: 0 MAP code, 1 payment type, 2 date, 3 NTPP, 4 amount. A
        // change in the column order of aRekapSSP must be followed here.
        const double amount = vb::CDbl(rs.value(4));
        auto* item = new QTreeWidgetItem(
            lvSSP, {QString::number(++number), rs.value(0).toString(), rs.value(1).toString(),
                    rs.value(2).toDate().toString(QStringLiteral("dd/MM/yyyy")), rs.value(3).toString(),
                    SspDueList::amountText(amount, locale)});
        item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        // The sum is taken from the values as read, not from the formatted cells, so it does not
        // depend on the display locale.
        total += amount;
    }
    txtJumlah->setText(SspDueList::amountText(total, locale));
}

namespace {
// Built before main runs; it hands the registry the window's name together with a factory that
// makes it.
const mv::WindowRegistration kRekafSSP(QStringLiteral("frmRekafSSP"),
                                       [](QWidget* parent) { return std::make_unique<frmRekafSSP>(parent); });
}  // namespace
