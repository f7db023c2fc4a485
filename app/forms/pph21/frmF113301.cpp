#include "forms/pph21/frmF113301.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "CF113301.h"
#include "Cells2126.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/common/CellBinding.h"
#include "forms/common/SlipEntry.h"
#include "forms/pph21/frmInputPTKP.h"
#include "frmDaftarWajibPajak.h"
#include "frmInputDataWP.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/BusyCursor.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FitText.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/PickOnly.h"
#include "mv/RateBox.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kAmounts[] = {6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24};
constexpr int kRates[] = {23, 31, 33, 34, 35, 36, 37, 38, 39};
// Boxes the user never types into: the agent, the period, the rows the
// PTKP dialog fills, the rates the brackets decide, the total.
constexpr int kLocked[] = {0,  1,  29, 63, 64, 28, 6,  31, 7,  33, 11,
                           34, 13, 35, 15, 16, 36, 17, 38, 20, 21, 25};

// A tax box and the gross box it is compared with.
const QHash<int, int>& grossOfTax() {
    static const QHash<int, int> m{{7, 6},   {11, 10}, {13, 12}, {15, 14},
                                   {17, 16}, {19, 18}, {21, 20}, {24, 22}};
    return m;
}
// Rate boxes that must not be 0 once their row has a gross amount.
const QHash<int, int>& grossOfRate() {
    static const QHash<int, int> m{{23, 22}, {37, 18}, {39, 22}};
    return m;
}

}  // namespace

// The slip's boxes and the cells they show, in the order of the slip's table.
const forms::BoxCells& frmF113301::boxCells() {
    static const forms::BoxCells boxes{
        {0, "NPWP"},      {1, "NmWP"},      {29, "ALM"},
        {63, "MS_PAJAK"}, {64, "TH_PAJAK"}, {28, "KD_PEMBETULAN_KE"},
        {4, "NMWPLT"},    {5, "ALMLT"},     {2, "NoBukti"},
        {6, "B13"},       {31, "B15"},      {7, "B16"},
        {10, "B33"},      {33, "B35"},      {11, "B36"},
        {12, "B43"},      {34, "B45"},      {13, "B46"},
        {14, "B53"},      {35, "B55"},      {15, "B56"},
        {16, "B63"},      {36, "B65"},      {17, "B66"},
        {18, "B73"},      {37, "B75"},      {19, "B76"},
        {20, "B83"},      {38, "B85"},      {21, "B86"},
        {22, "B93"},      {23, "B94"},      {39, "B95"},
        {24, "B96"},      {25, "JmlB6"},    {49, "INVOICE"},
    };
    return boxes;
}

namespace {

// The boxes that hand a typed amount or rate to the slip: those of the
// cells its normalisation keeps (a gross, a tariff, a net share, a tax).
const std::vector<int>& typedBoxes() {
    static const std::vector<int> out = [] {
        std::vector<int> boxes;
        for (const forms::BoxCell& b : frmF113301::boxCells().all())
            if (cells::cellNamed(Family2126::cellsF113301(), b.cell)->norm != cells::Norm::None)
                boxes.push_back(b.box);
        return boxes;
    }();
    return out;
}

bool contains(const int* begin, const int* end, int v) {
    return std::find(begin, end, v) != end;
}

// A rate as the "0.00" display rounds it.
double asShown(double v) {
    const QString shown = mv::vb::Format(v, QStringLiteral("0.00"), mv::vb::displayLocale());
    return mv::vb::parseDisplayNumber(shown, mv::vb::displayLocale()).value_or(v);
}

}  // namespace

frmF113301::frmF113301(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmF113301"));
    setWindowTitle(QStringLiteral("BUKTI PEMOTONGAN PPH PASAL 21"));
    buildUi();
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
}

frmF113301::~frmF113301() = default;

mv::AmountBox* frmF113301::amount(int index) const {
    return qobject_cast<mv::AmountBox*>(box(index));
}

int frmF113301::month() const {
    return shell().period(CodeSets::Article::PPh21).month.toInt();
}
int frmF113301::year() const {
    return shell().period(CodeSets::Article::PPh21).year.toInt();
}
int frmF113301::correction() const {
    return shell().period(CodeSets::Article::PPh21).correction.toInt();
}

void frmF113301::buildUi() {
    auto* root = new QVBoxLayout(this);
    // The slip scrolls in a main window of a small screen; the buttons below
    // it stay in sight.
    auto* slip = new QVBoxLayout(scrolledPage(root, this));
    slip->setContentsMargins(0, 0, 0, 0);
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    const auto makeBox = [this](int i) {
        QLineEdit* b = nullptr;
        if (contains(std::begin(kAmounts), std::end(kAmounts), i) || i == 25) {
            auto* a = new mv::AmountBox(this);
            a->setSignAllowed(false);
            a->setEditLength(15);
            a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            b = a;
        } else if (contains(std::begin(kRates), std::end(kRates), i)) {
            auto* r = new mv::RateBox(this);
            r->setSignAllowed(false);
            r->setEditLength(5);
            r->setAlignment(Qt::AlignCenter);
            b = r;
        } else {
            b = new QLineEdit(this);
        }
        b->setObjectName(QStringLiteral("txtfld_%1").arg(i));
        QPalette p = b->palette();
        p.setColor(QPalette::Text, Qt::blue);
        b->setPalette(p);
        txtfld.insert(i, b);
        return b;
    };
    for (const forms::BoxCell& b : boxCells().all())
        binding_.bind(makeBox(b.box), QString::fromLatin1(b.cell),
                      boxFormat(cells::cellNamed(Family2126::cellsF113301(), b.cell)->display));
    // The agent's name is the profile's (activate), as the slip's printout
    // shows it, also on a slip stored before the profile was renamed.
    binding_.unbind(box(1));
    for (int i : {63, 64, 28}) box(i)->setAlignment(Qt::AlignCenter);
    SlipEntry::textFilter(50).apply(box(4));
    SlipEntry::textFilter(255).apply(box(5));
    SlipEntry::textFilter(30).apply(box(2));
    SlipEntry::textFilter(100).apply(box(49));

    // The agent and the period.
    auto* agent = new QGroupBox(QStringLiteral("Pemotong Pajak :"), this);
    auto* ag = new QGridLayout(agent);
    ag->addWidget(label(QStringLiteral("N.P.W.P")), 0, 0);
    ag->addWidget(box(0), 0, 1);
    ag->addWidget(label(QStringLiteral("Zuvu Pajak")), 0, 2);
    ag->addWidget(box(63), 0, 3);
    ag->addWidget(box(64), 0, 4);
    ag->addWidget(label(QStringLiteral("Kode Pembetulan")), 0, 5);
    ag->addWidget(box(28), 0, 6);
    ag->addWidget(label(QStringLiteral("Nama")), 1, 0);
    ag->addWidget(box(1), 1, 1, 1, 6);
    ag->addWidget(label(QStringLiteral("Alamat")), 2, 0);
    ag->addWidget(box(29), 2, 1, 1, 6);
    ag->setColumnStretch(1, 3);
    slip->addWidget(agent);

    // The payee and the slip's number and date.
    auto* payee = new QGroupBox(QStringLiteral("Wajib Pajak Dipotong :"), this);
    auto* pg = new QGridLayout(payee);
    mskNPWPLT = new mv::NpwpBox(this);
    mskNPWPLT->setObjectName(QStringLiteral("mskNPWPLT"));
    Command1 = new QPushButton(QStringLiteral("Tabel &WP"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    DTPicker2 = new QDateEdit(this);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setCalendarPopup(true);
    DTPicker2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DatePicker::tabLeaves(DTPicker2);
    pg->addWidget(label(QStringLiteral("N.P.W.P")), 0, 0);
    pg->addWidget(mskNPWPLT, 0, 1);
    pg->addWidget(Command1, 0, 2);
    pg->addWidget(label(QStringLiteral("Nomor Bukti")), 0, 3);
    pg->addWidget(box(2), 0, 4);
    pg->addWidget(label(QStringLiteral("Nama")), 1, 0);
    pg->addWidget(box(4), 1, 1, 1, 2);
    pg->addWidget(label(QStringLiteral("Tanggal Pemotongan")), 1, 3);
    pg->addWidget(DTPicker2, 1, 4);
    pg->addWidget(label(QStringLiteral("Alamat")), 2, 0);
    pg->addWidget(box(5), 2, 1, 1, 4);
    pg->setColumnStretch(1, 2);
    pg->setColumnStretch(4, 1);
    slip->addWidget(payee);

    // The eight income rows.
    auto* rows = new QGroupBox(this);
    auto* rg = new QGridLayout(rows);
    const QStringList heads{QStringLiteral("No."),
                            QStringLiteral("Jenis Penghasilan"),
                            QStringLiteral("Jumlah Penghasilan\nBruto (Rp.)"),
                            QStringLiteral("Perkiraan Penghasilan\nNeto (%)"),
                            QStringLiteral("Tarif\n(%)"),
                            QStringLiteral("PPh yang dipotong\n(Rp.)")};
    for (int c = 0; c < heads.size(); ++c) {
        QLabel* h = label(heads[c]);
        h->setAlignment(Qt::AlignCenter);
        rg->addWidget(h, 0, c);
        QLabel* n = label(QString::number(c + 1));
        n->setAlignment(Qt::AlignCenter);
        rg->addWidget(n, 1, c);
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    mv::pickOnly(Combo1);
    mv::pickOnly(Combo2);
    const QString captions[] = {QStringLiteral("&Perhitungan"), QStringLiteral("P&erhitungan"),
                                QStringLiteral("Pe&rhitungan")};
    for (int i = 0; i < 3; ++i) {
        cmdPerhitungan[i] = new QPushButton(captions[i], this);
        cmdPerhitungan[i]->setObjectName(QStringLiteral("cmdPerhitungan_%1").arg(i));
        cmdPerhitungan[i]->setAutoDefault(false);
        connect(cmdPerhitungan[i], &QPushButton::clicked, this, [this, i] { openPtkp(i); });
    }
    struct Row {
        QWidget* kind;
        int gross, net, rate, tax;
        QPushButton* button;
    };
    const Row table[] = {
        {Combo1, 6, -1, 31, 7, cmdPerhitungan[0]},
        {label(QStringLiteral("Hadiah atau Penghargaan")), 10, -1, 33, 11, nullptr},
        {label(QStringLiteral("Komisi Petugas Dinas Luar Asuransi")), 12, -1, 34, 13, nullptr},
        {label(QStringLiteral("Komisi Petugas Penjaja Barang Dagangan")), 14, -1, 35, 15, nullptr},
        {label(QStringLiteral("Komisi Distributor MLM/direct selling")), 16, -1, 36, 17, cmdPerhitungan[1]},
        {label(QStringLiteral("Penarikan Dana pada Dana Pensiun")), 18, -1, 37, 19, nullptr},
        {Combo2, 20, -1, 38, 21, cmdPerhitungan[2]},
        {label(QStringLiteral("Honorarium atau Imbalan lainnya yang dibayarkan kepada Tenaga Ahli")), 22, 23,
         39, 24, nullptr},
    };
    for (int r = 0; r < 8; ++r) {
        const Row& row = table[r];
        const int line = r + 2;
        rg->addWidget(label(QStringLiteral("%1.").arg(r + 1)), line, 0);
        if (auto* l = qobject_cast<QLabel*>(row.kind)) l->setWordWrap(true);
        rg->addWidget(row.kind, line, 1);
        rg->addWidget(box(row.gross), line, 2);
        if (row.net >= 0) rg->addWidget(box(row.net), line, 3);
        rg->addWidget(box(row.rate), line, 4);
        rg->addWidget(box(row.tax), line, 5);
        if (row.button) rg->addWidget(row.button, line, 6);
    }
    for (int i : {33, 34, 35, 36, 38})
        box(i)->setToolTip(QStringLiteral("Perhitungan Tarif PPh Pasal 17 (Progressif)"));
    for (int i : {18, 19}) box(i)->setToolTip(QStringLiteral("Input Manual"));
    rg->addWidget(label(QStringLiteral("Jumlah")), 10, 1);
    rg->addWidget(box(25), 10, 5);
    rg->setColumnStretch(1, 3);
    rg->setColumnStretch(2, 1);
    rg->setColumnStretch(5, 1);
    slip->addWidget(rows);

    auto* words = new QGridLayout;
    txtTerbilang = new QLineEdit(this);
    txtTerbilang->setObjectName(QStringLiteral("txtTerbilang"));
    words->addWidget(label(QStringLiteral("Terbilang")), 0, 0);
    words->addWidget(txtTerbilang, 0, 1);
    words->addWidget(label(QStringLiteral("Keterangan")), 1, 0);
    words->addWidget(box(49), 1, 1);
    words->addWidget(label(QStringLiteral("*) Lihat petunjuk pengisian")), 2, 1);
    slip->addLayout(words);

    auto* buttons = new QHBoxLayout;
    cmdSimpan = new QPushButton(QStringLiteral("&Simpan"), this);
    cmdSimpan->setObjectName(QStringLiteral("cmdSimpan"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdCetak = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak->setObjectName(QStringLiteral("cmdCetak"));
    cmdCetak->setVisible(false);
    buttons->addStretch();
    for (QPushButton* b : {cmdCetak, cmdSimpan, cmdTutup, cmdHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    // Entry states: read-only boxes locked; row 6's rate takes typing but
    // Tab passes it by.
    for (int i : kLocked) mv::setEntryLocked(box(i), true);
    mv::setEntryLocked(txtTerbilang, true);
    // A long amount in words is drawn smaller and read from its beginning.
    mv::fitTextInBox(txtTerbilang);
    {
        QLineEdit* b = box(37);
        QPalette p = b->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        b->setPalette(p);
        b->setFocusPolicy(Qt::ClickFocus);
    }

    // Tab order: the payee, the number and date, then the rows as the
    // next-focus table runs them, the remark, the buttons.
    QList<QWidget*> order{
        mskNPWPLT,         Command1, box(4),    box(5),   box(2),  DTPicker2, Combo1,
        cmdPerhitungan[0], box(6),   box(31),   box(7),   box(10), box(33),   box(11),
        box(12),           box(34),  box(13),   box(14),  box(35), box(15),   cmdPerhitungan[1],
        box(16),           box(36),  box(17),   box(18),  box(37), box(19),   Combo2,
        cmdPerhitungan[2], box(20),  box(38),   box(21),  box(22), box(23),   box(39),
        box(24),           box(49),  cmdSimpan, cmdTutup, cmdHelp, cmdCetak};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    // Checks and next-focus table.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdTutup), static_cast<QWidget*>(cmdHelp), static_cast<QWidget*>(Command1)})
        mv::Validation::setCausesValidation(w, false);
    // However the NPWP box is left (Enter, Tab, a click elsewhere) its
    // check and partner lookup run, and the taxes follow the NPWP taken.
    // Tab acts as Enter there: the next control in the Tab order is "Tabel
    // &WP", which checks no box it takes the focus from.
    mv::Validation::attach(mskNPWPLT, [this] {
        return guarded([this] {
            const bool ok = checkNpwp();
            recompute();
            return ok;
        });
    });
    mv::Validation::setTabActsAsEnter(mskNPWPLT);
    mv::Validation::attach(box(2), [this] { return guarded([this] { return checkNumber(); }); });
    mv::Validation::attach(box(4), [this] { return guarded([this] { return checkName(); }); });
    mv::Validation::attach(box(5), [this] { return guarded([this] { return checkAddress(); }); });
    for (const int i : typedBoxes())
        mv::Validation::attach(box(i), [this, i] { return guarded([this, i] { return checkAmount(i); }); });
    mv::Validation::attach(box(49), [this] {
        return guarded([this] {
            slip_->aINVOICE(box(49)->text());
            return recompute();
        });
    });
    mv::Validation::attach(Combo1, [this] {
        if (slip_) slip_->aCMB1(Combo1->currentIndex());
        return true;
    });
    mv::Validation::attach(Combo2, [this] {
        guarded([this] { takeKind8(); });
        return true;
    });
    connect(Combo2, &QComboBox::activated, this, [this] { guarded([this] { takeKind8(); }); });
    mv::Validation::attach(DTPicker2, [this] {
        if (slip_) slip_->aDtP(QDateTime(DTPicker2->date(), QTime(0, 0)));
        return true;
    });
    mv::Validation::setNextFocus(
        this,
        {{"mskNPWPLT", "txtfld_2"},      {"txtfld_2", "DTPicker2"},         {"txtfld_4", "txtfld_5"},
         {"txtfld_5", "txtfld_2"},       {"txtfld_6", "txtfld_31"},         {"txtfld_7", "txtfld_10"},
         {"txtfld_10", "txtfld_12"},     {"txtfld_11", "txtfld_12"},        {"txtfld_12", "txtfld_14"},
         {"txtfld_13", "txtfld_14"},     {"txtfld_14", "cmdPerhitungan_1"}, {"txtfld_15", "cmdPerhitungan_1"},
         {"txtfld_16", "txtfld_36"},     {"txtfld_17", "txtfld_18"},        {"txtfld_18", "txtfld_19"},
         {"txtfld_19", "Combo2"},        {"txtfld_20", "txtfld_38"},        {"txtfld_21", "txtfld_22"},
         {"txtfld_22", "txtfld_23"},     {"txtfld_23", "txtfld_39"},        {"txtfld_24", "txtfld_49"},
         {"txtfld_31", "txtfld_7"},      {"txtfld_33", "txtfld_11"},        {"txtfld_34", "txtfld_13"},
         {"txtfld_35", "txtfld_15"},     {"txtfld_36", "txtfld_17"},        {"txtfld_37", "txtfld_19"},
         {"txtfld_38", "txtfld_21"},     {"txtfld_39", "txtfld_24"},        {"txtfld_49", "cmdSimpan"},
         {"Combo1", "cmdPerhitungan_0"}, {"Combo2", "cmdPerhitungan_2"},    {"DTPicker2", "Combo1"}});

    connect(box(25), &QLineEdit::textChanged, this, [this] { refreshWords(); });
    connect(cmdSimpan, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    connect(cmdCetak, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([this] { showPartnerTable(); }); });
    resize(mv::twipsToPixels(11400), mv::twipsToPixels(9600));
}

// ---- Activation and the slip's lifecycle ------------------------------------

void frmF113301::activate() {
    if (slip_ && besidePtkpTable_) {
        if (!ptkpTable_) besidePtkpTable_ = false;
        return;
    }
    const Shell& s = shell();
    cmdSimpan->setEnabled(s.period(CodeSets::Article::PPh21).active);
    mv::setEntryLocked({box(4), box(5)}, true);
    const QStringList kinds1{QStringLiteral("Upah Harian/Mingguan"), QStringLiteral("Upah Satuan"),
                             QStringLiteral("Upah Borongan/Uang Saku Harian")};
    const QStringList kinds8{
        QStringLiteral("Pegawai Honorer"),
        QStringLiteral("Mantan Pegawai Penerima Jasa Produksi,Tantiem,Gratifikasi,Bonus"),
        QStringLiteral("Penerima Honorarium atau Imbalan Lainnya")};
    const auto fill = [](QComboBox* c, const QStringList& items) {
        c->clear();
        c->addItems(items);
    };
    bool loaded = true;
    if (s.gModeBaru == 1) {
        loaded = startNewSlip();
        fill(Combo1, kinds1);
        fill(Combo2, kinds8);
        Combo1->setCurrentIndex(0);
        Combo2->setCurrentIndex(0);
    } else if (s.gModeDaftar == 1) {
        cmdCetak->setVisible(true);
        cmdCetak->setEnabled(mv::printingAvailable());
        loaded = openStoredSlip();
        fill(Combo1, kinds1);
        fill(Combo2, kinds8);
        if (loaded) {
            Combo1->setCurrentIndex(slip_->aCMB1());
            Combo2->setCurrentIndex(slip_->aCMB8());
        }
    }
    if (!loaded) {
        // Nothing to show or save: the window closes after the class's one
        // message, and no provisional row is left behind.
        releaseSlip();
        binding_.setRecord(mv::Recordset());
        QTimer::singleShot(0, this, [this] { mv::CloseQuery::closeWindow(this); });
        return;
    }
    if (!slip_) return;
    const QVariant dtp = slip_->aDtP();
    const QDate stored = mv::vb::IsNull(dtp) ? QDate() : dtp.toDate();
    DTPicker2->setDate(s.gModeBaru == 1 || !stored.isValid() ? EntryRules::startDate(month(), year())
                                                             : stored);
    // The slip holds the day it shows: the PTKP dialog and the honoraria
    // row take their PTKP period by it before the user leaves the picker.
    slip_->aDtP(QDateTime(DTPicker2->date(), QTime(0, 0)));
    bindBoxes();
    box(1)->setText(s.gNamaWP);
    // The provisional number is never shown: the user types one or takes the
    // proposal.
    if (s.gModeBaru == 1) box(2)->clear();
    refreshWords();
    const QVariant npwp = slip_->rs2126Form().value(QStringLiteral("NPWPLT"));
    mskNPWPLT->setDigits(mv::vb::IsNull(npwp) ? QString() : npwp.toString());
    // Entering the box selects its whole text, so typing replaces it. A child
    // window only now becoming the active one gives the focus to its own
    // choice afterwards: take it back once the event loop runs.
    const auto enterNpwp = [box = mskNPWPLT] {
        box->setFocus();
        box->selectAll();
    };
    enterNpwp();
    QTimer::singleShot(0, mskNPWPLT, enterNpwp);
}

bool frmF113301::startNewSlip() {
    Shell& s = shell();
    slip_ = std::make_unique<CF113301>();
    provisional_ = kProvisional;
    s.gNoBukti = kProvisional;
    mskNPWPLT->clear();
    if (!slip_->pCreateF113301Hdr(s.gNPWP, s.gNamaWP, month(), year(), kProvisional, correction(),
                                  s.gAlamatWP))
        return false;
    if (!slip_->pGetDataF113301(s.gNPWP, month(), year(), kProvisional, correction())) {
        // The provisional row started here goes again: the window closes.
        mv::ActionScope scope;
        if (slip_->pDelF113301(s.gNPWP, month(), year(), correction(), kProvisional)) scope.commit();
        return false;
    }
    slip_->getTaxRate();
    slip_->pAssignStatus(true, false, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk3302(1);
    return true;
}

bool frmF113301::openStoredSlip() {
    const Shell& s = shell();
    slip_ = std::make_unique<CF113301>();
    if (!slip_->pGetEditF113301(s.gNPWP, month(), year(), s.gNoBukti, correction())) return false;
    slip_->pAssignStatus(false, true, false);
    slip_->pAssignOldValues();
    slip_->pHitPjk3302(1);
    return true;
}

void frmF113301::bindBoxes() {
    binding_.setRecord(slip_->rs2126Form());
}

void frmF113301::refreshWords() {
    const QVariant total = amount(25)->value();
    if (mv::vb::IsNull(total)) return;
    if (const auto line = EntryRules::wordsLine(total)) txtTerbilang->setText(*line);
}

void frmF113301::releaseSlip() {
    slip_.reset();
}

// A computation that failed (its error already shown) leaves the box
// unsettled, so a save pressed from it does not go on with the old totals.
bool frmF113301::recompute() {
    return !slip_ || slip_->pHitPjk3302(1);
}

// The honoraria row's tax depends on its kind: a kind picked works the tax
// out again at once, so the tax shown (and saved) is always the kind's.
void frmF113301::takeKind8() {
    if (!slip_ || Combo2->currentIndex() < 0 || Combo2->currentIndex() == slip_->aCMB8()) return;
    slip_->aCMB8(Combo2->currentIndex());
    const bool worked = slip_->pHitPPhKind8();
    recompute();
    if (!worked && slip_->ptkpMissing()) showPtkpTable();
}

// A refused value still leaves the slip normalised, as every check does.
bool frmF113301::refuse() {
    recompute();
    return false;
}

// ---- Field checks -------------------------------------------------------------

bool frmF113301::checkNpwp() {
    Shell& s = shell();
    const QString digits = mskNPWPLT->digits();
    const SlipEntry::Payee payee = SlipEntry::checkPayeeNpwp(digits);
    switch (payee.kind) {
        case SlipEntry::Payee::WithoutNpwp:
            slip_->aNPWPLT(digits);
            mskNPWPLT->setDigits(digits);
            mv::setEntryLocked({box(4), box(5)}, false);
            box(4)->setFocus(Qt::OtherFocusReason);
            return true;
        case SlipEntry::Payee::Registered:
            s.gNPWPPartner = payee.npwp;
            s.gNamaPartner = payee.name;
            s.gAlamatPartner = payee.address;
            slip_->aNPWPLT(payee.npwp);
            slip_->aNMWPLT(payee.name);
            slip_->aALM(payee.address);
            mskNPWPLT->setDigits(payee.npwp);
            box(4)->setText(payee.name);
            box(5)->setText(payee.address);
            mv::setEntryLocked({box(4), box(5)}, true);
            box(2)->setFocus(Qt::OtherFocusReason);
            return true;
        case SlipEntry::Payee::Unregistered: {
            s.gKdFormPemanggil = partnerCode();
            s.gModeInputWP[1] = 1;
            s.gNPWPBaru = digits;
            mskNPWPLT->clear();
            box(4)->clear();
            box(5)->clear();
            frmInputDataWP dialog(this);
            dialog.exec();
            mskNPWPLT->setFocus(Qt::OtherFocusReason);
            return false;
        }
        case SlipEntry::Payee::Refused:
            break;
    }
    return false;
}

bool frmF113301::checkNumber() {
    const Shell& s = shell();
    const auto number = SlipEntry::completeNumber(
        box(2)->text(), 21, [this] { return slip_->getNoBuktiHdr(year(), correction()); });
    if (!number) return false;
    if (!number->proposed) {
        const mv::Recordset found = slip_->pCheckNoBukti(s.gNPWP, year(), number->text, correction());
        if (!found) return refuse();
        if (!SlipEntry::numberFree(found, s.gModeUbah == 1, s.gNoBukti)) {
            SlipEntry::showNumberTaken();
            box(2)->setText(s.gModeUbah == 1 ? s.gNoBukti : QString());
            return refuse();
        }
    }
    slip_->aNoBukti(number->text);
    box(2)->setText(number->text);
    return recompute();
}

bool frmF113301::checkName() {
    // A partner from the table brings its own name: nothing to take.
    if (mv::isEntryLocked(box(5))) {
        box(2)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const QString name = box(4)->text().trimmed();
    if (name.isEmpty()) {
        mv::info(QStringLiteral("Nama WP Harus Diisi"));
        return refuse();
    }
    slip_->aNMWPLT(name);
    return recompute();
}

bool frmF113301::checkAddress() {
    const QString address = box(5)->text().trimmed();
    if (address.isEmpty()) {
        mv::info(QStringLiteral("Alamat WP Harus Diisi"));
        return refuse();
    }
    slip_->aALM(address);
    return recompute();
}

bool frmF113301::checkAmount(int index) {
    if (!slip_) return true;
    const QVariant entered = amount(index)->enteredValue();
    if (mv::vb::IsNull(entered)) {
        mv::msgBox(QStringLiteral("Invalid Number Format"), mv::Buttons::Ok, mv::Icon::Critical,
                   QStringLiteral("WARNING"));
        return false;
    }
    const double value = entered.toDouble();
    if (index == 23 && asShown(value) > 100) {
        mv::info(QStringLiteral("Tarif Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
        return false;
    }
    if (index != 23 && contains(std::begin(kRates), std::end(kRates), index) && asShown(value) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    const auto grossOf = [this](int i) {
        const QVariant g = amount(i)->value();
        return mv::vb::IsNull(g) ? 0.0 : g.toDouble();
    };
    if (grossOfTax().contains(index)) {
        const double g = grossOf(grossOfTax().value(index));
        QString refusal;
        if (g != 0 && value <= 0)
            refusal = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        else if ((g != 0 && value >= g) || (g == 0 && value > 0))
            refusal = QStringLiteral(
                "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto");
        if (!refusal.isEmpty()) {
            mv::info(refusal);
            return refuse();
        }
    }
    if (grossOfRate().contains(index) && grossOf(grossOfRate().value(index)) != 0 && value <= 0) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        return refuse();
    }
    // A computation that failed on the way (its error shown) leaves the box
    // unsettled, so that a save pressed from it goes no further.
    const int errors = SlipDocument::errorsShown();
    slip_->set(boxCells().cellAt(index), value);
    if (SlipDocument::errorsShown() != errors) return refuse();
    return recompute();
}

// ---- Save, close, print -------------------------------------------------------

void frmF113301::save() {
    Shell& s = shell();
    if (!slip_) return;
    // The save works on what the boxes show: the box still being typed in
    // gives its value as leaving it would, and a number box never visited
    // takes the number it proposes when left empty.
    if (!mv::Validation::checkFocused(this) || !slip_) return;
    if (box(2)->text().trimmed().isEmpty() && !mv::Validation::validate(box(2))) {
        box(2)->setFocus();
        return;
    }
    if (!EntryRules::dateInPeriod(DTPicker2->date(), month(), year())) {
        mv::info(QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        DTPicker2->setFocus();
        return;
    }
    const QString number = box(2)->text().trimmed();
    if (!number.isEmpty()) {
        const mv::Recordset found = slip_->pCheckNoBukti(s.gNPWP, year(), number, correction());
        if (!found) return;
        if (!SlipEntry::numberFree(found, s.gModeUbah == 1, s.gNoBukti)) {
            SlipEntry::showNumberTaken();
            box(2)->setText(s.gModeUbah == 1 ? s.gNoBukti : QString());
            box(2)->setFocus();
            return;
        }
    }
    if (number.isEmpty() || box(4)->text().trimmed().isEmpty() || box(5)->text().trimmed().isEmpty()) {
        mv::msgBox(
            QStringLiteral("Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi "
                           "Dengan Lengkap !"),
            mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("PERINGATAN"));
        return;
    }
    const auto nothing = [this](int i) {
        const QString t = box(i)->text().trimmed();
        return t.isEmpty() || t == u"0";
    };
    if (nothing(25) && nothing(6) && nothing(16) && nothing(20)) {
        mv::msgBox(QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!"),
                   mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("PERINGATAN"));
        return;
    }
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == mv::Answer::Cancel) return;
    if (answer == mv::Answer::Yes) {
        const QString digits = mskNPWPLT->digits();
        const QString name = box(4)->text().trimmed();
        const QString address = box(5)->text().trimmed();
        bool landed = false;
        {
            mv::BusyCursor busy;
            mv::ActionScope scope;
            // The date checked above is the date stored.
            slip_->aDtP(QDateTime(DTPicker2->date(), QTime(0, 0)));
            slip_->aNPWPLT(digits);
            slip_->aNMWPLT(name);
            slip_->aALM(address);
            const bool ok = slip_->pUpdate() && SlipEntry::addPartnerWithoutNpwp(digits, name, address);
            if (ok)
                landed = scope.commit();
            else
                scope.rollback();
        }
        // A save that did not land keeps the slip on screen to be saved again.
        if (!landed) return;
        releaseSlip();
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
    } else {
        slip_->pDelF113301(s.gNPWP, month(), year(), correction(), provisional_);
        releaseSlip();
    }
    if (s.gModeDaftar == 1) {
        mv::CloseQuery::closeWindow(this);
        return;
    }
    activate();
}

void frmF113301::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        guarded([this] {
            Shell& s = shell();
            s.gModeBaru = 1;
            s.gModeDaftar = 0;
            s.gModeUbah = 0;
            if (s.gNoBukti != kProvisional) {
                openWorkWindow(QStringLiteral("frmD113201"));
            } else if (slip_) {
                // The provisional row belongs to the object that started it.
                slip_->pDelF113301(s.gNPWP, month(), year(), correction(), provisional_);
            }
        });
        releaseSlip();
    }
    QWidget::closeEvent(event);
}

void frmF113301::print() {
    const Shell& s = shell();
    auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    if (!out) return;
    mv::PrintRequest r;
    r.npwp = s.gNPWP;
    r.formCode = QStringLiteral("F113301");
    r.month = month();
    r.year = year();
    r.slipNumber = s.gNoBukti;
    r.correction = correction();
    r.filter = QString();
    r.officer = true;
    r.dateOption = 1;
    out->pCetakSPT(r);
}

void frmF113301::openPtkp(int optCase) {
    if (!slip_) return;
    bool missing = false;
    {
        frmInputPTKP dialog(this, optCase, *slip_);
        dialog.exec();
        missing = dialog.ptkpMissing();
    }
    refreshWords();
    cmdPerhitungan[optCase]->setFocus();
    if (missing) showPtkpTable();
}

// The message asked the user to complete the table: the slip stays open as
// typed, the table opens beside it (or comes forward when it is open), and
// the computation is asked again from the slip once the period is there.
// Only for a user who may open the reference tables from the menu.
void frmF113301::showPtkpTable() {
    if (!shell().gHakMenu[QStringLiteral("mnuTabelReferensi")]) return;
    ptkpTable_ = bringWorkWindow(QStringLiteral("frmSettingPTKP"));
    besidePtkpTable_ = ptkpTable_ != nullptr;
}

void frmF113301::showPartnerTable() {
    Shell& s = shell();
    s.gKdFormPemanggil = partnerCode();
    {
        frmDaftarWajibPajak picker(this);
        picker.exec();
    }
    mskNPWPLT->setFocus();
}

void frmF113301::receivePartner(const PartnerPick& partner, Source) {
    putMasked(mskNPWPLT, partner.npwp);
    putNameAddress(box(4), box(5), partner, true);
    // The slip holds the partner picked at once, and its taxes follow that
    // NPWP.
    if (!slip_) return;
    slip_->aNPWPLT(mskNPWPLT->digits());
    slip_->aNMWPLT(box(4)->text().trimmed());
    slip_->aALM(box(5)->text().trimmed());
    recompute();
}

namespace {
const mv::WindowRegistration kRegistration(QStringLiteral("frmF113301"), [](QWidget* parent) {
    return std::make_unique<frmF113301>(parent);
});
}  // namespace
